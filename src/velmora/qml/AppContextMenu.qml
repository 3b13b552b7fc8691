import QtQuick
import QtQuick.Controls
import Velmora.Launcher

// The desktop actions and the eight entries of a tile's menu; what they show comes from LauncherScreen.appMenu().
PopoverMenu {
    id: contextMenu

    required property LauncherScreen screen
    required property string path
    property var info: ({})

    // The entry's desktop actions ("New Window", ...), launched as a visit of the app.
    Repeater {
        model: contextMenu.info.actions || []
        SymbolMenuItem {
            required property var modelData
            text: modelData.name
            onTriggered: {
                const owner = menu as AppContextMenu
                owner.screen.viewObject.launchAction(owner.path, modelData.id)
            }
        }
    }
    MenuSeparator {
        visible: (contextMenu.info.actions || []).length > 0
        height: visible ? implicitHeight : 0
    }
    SymbolMenuItem {
        text: qsTr("Show in File Manager")
        symbol: "folder.fill"
        onTriggered: contextMenu.screen.revealApp(contextMenu.path)
    }
    MenuSeparator {}
    AppCategoryMenu {
        title: qsTr("Category")
        screen: contextMenu.screen
        path: contextMenu.path
        categories: contextMenu.info.categories || []
    }
    SymbolMenuItem {
        text: qsTr("New Category")
        onTriggered: contextMenu.screen.newCategoryForApp(contextMenu.path)
    }
    SymbolMenuItem {
        text: qsTr("Remove from Category")
        visible: !!contextMenu.info.canRemove
        height: visible ? implicitHeight : 0
        onTriggered: contextMenu.screen.removeAppFromCategory(contextMenu.path)
    }
    MenuSeparator {}
    SymbolMenuItem {
        text: contextMenu.info.pinLabel || ""
        symbol: contextMenu.info.pinSymbol || ""
        onTriggered: contextMenu.screen.togglePin(contextMenu.path)
    }
    SymbolMenuItem {
        text: contextMenu.info.hideLabel || ""
        symbol: contextMenu.info.hideSymbol || ""
        onTriggered: contextMenu.screen.toggleHide(contextMenu.path)
    }
}
