import QtQuick
import Velmora.Launcher

// The tile menu's category submenu: the app's category is checked; choosing another moves
// the app there.
SymbolMenu {
    id: categoryMenu

    required property LauncherScreen screen
    required property string path
    required property var categories

    symbol: "tag"

    Repeater {
        model: categoryMenu.categories
        SymbolMenuItem {
            required property var modelData
            text: modelData.menuText
            symbol: modelData.systemIconName
            checkable: true
            checked: modelData.marked
            onTriggered: {
                const owner = menu as AppCategoryMenu
                owner.screen.setAppCategory(owner.path, modelData.categoryUUID)
            }
        }
    }
}
