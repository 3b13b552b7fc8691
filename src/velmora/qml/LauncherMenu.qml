import QtQuick
import QtQuick.Controls
import Velmora.Launcher

// The launcher menu under the "…" button.
PopoverMenu {
    id: launcherMenu
    required property LauncherScreen screen
    required property var settings

    SymbolMenu {
        symbol: "viewfinder"
        title: qsTr("View")
        SymbolMenuItem {
            text: qsTr("Grid")
            symbol: "square.grid.2x2"
            checkable: true
            checked: launcherMenu.screen.viewObject.viewType === "grid"
            onTriggered: launcherMenu.screen.chooseViewType("grid")
        }
        SymbolMenuItem {
            text: qsTr("List")
            symbol: "rectangle.grid.1x2"
            checkable: true
            checked: launcherMenu.screen.viewObject.viewType === "list"
            onTriggered: launcherMenu.screen.chooseViewType("list")
        }
    }
    SymbolMenuItem {
        text: qsTr("Full Screen")
        symbol: "arrow.up.left.and.arrow.down.right"
        checkable: true
        checked: launcherMenu.settings.fullscreen
        onTriggered: launcherMenu.settings.fullscreen = checked
    }
    MenuSeparator {}
    SymbolMenuItem {
        text: qsTr("Settings")
        shortcutText: "Ctrl+,"
        symbol: "gear"
        onTriggered: launcherMenu.screen.showSettings()
    }
    SymbolMenuItem {
        text: qsTr("Send Feedback")
        symbol: "envelope"
        onTriggered: launcherMenu.screen.sendFeedback()
    }
    SymbolMenuItem {
        text: qsTr("Check for Updates")
        symbol: "arrow.triangle.2.circlepath"
        onTriggered: launcherMenu.screen.checkForUpdates()
    }
    MenuSeparator {}
    SymbolMenuItem {
        text: qsTr("Quit")
        shortcutText: "Ctrl+Q"
        onTriggered: launcherMenu.screen.quit()
    }
}
