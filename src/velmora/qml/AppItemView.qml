import QtQuick
import QtQuick.Controls
import Velmora.Launcher

// One application: a grid tile or a list row, with its badge, highlight and menu.
Item {
    id: tile
    // Found by the acceptance tests through the layout report.
    objectName: "tile:" + path + (cell.actionID ? "#" + cell.actionID : "")

    required property LauncherScreen screen
    required property var cell // {path, fileUrl, name, description, shortcutNumber, shortcutBadge[, actionID]}
    required property int row
    required property int column
    required property bool listMode
    property bool selected: false
    // The Ctrl+digit badge shows while Ctrl is held.
    readonly property bool showsBadge: screen.showCommandKeyTips && (cell.shortcutNumber ?? -1) >= 0

    readonly property string path: cell.path ?? ""
    readonly property string name: cell.name ?? ""
    // None for a kept tile whose place shows no application.
    readonly property url iconSource: path ? "image://appicon/" + encodeURIComponent(path) : ""

    // The keyboard highlight is the accessible focus: a screen reader follows it while
    // typing stays in the search field.
    Accessible.role: Accessible.ListItem
    Accessible.name: tile.name
    Accessible.description: tile.cell.description ?? ""
    Accessible.focusable: true
    Accessible.focused: tile.selected
    Accessible.selectable: true
    Accessible.selected: tile.selected
    Accessible.onPressAction: tile.screen.viewObject.launchTile(tile.row, tile.column)
    onSelectedChanged: if (selected) screen.tileHighlighted(tile)
    Component.onCompleted: if (selected) screen.tileHighlighted(tile)

    // --- grid tile ---
    Item {
        id: gridTile
        visible: !tile.listMode
        anchors.fill: parent

        Item {
            id: iconBox
            objectName: tile.selected ? "highlightedIcon" : ""
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: Math.min(parent.width, parent.height - label.height - 6)
            height: width

            Image {
                anchors.fill: parent
                source: tile.listMode || iconBox.width <= 0 ? "" : tile.iconSource
                asynchronous: true
                cache: false
                fillMode: Image.PreserveAspectFit
                // Decoded at the drawn size (Qt multiplies by the device pixel ratio).
                sourceSize.width: Math.ceil(iconBox.width)
                sourceSize.height: Math.ceil(iconBox.height)
                smooth: true
            }
            // The highlight: an accent outline with a glow, inset 3 % into the icon.
            GlowOutline {
                objectName: "highlightOutline"
                visible: tile.selected
                anchors.fill: parent
                anchors.margins: iconBox.height * 0.03
                radius: iconBox.height * 0.27
            }
            Badge {
                visible: tile.showsBadge
                text: tile.cell.shortcutBadge ?? ""
            }
        }
        Text {
            id: label
            anchors.top: iconBox.bottom
            anchors.topMargin: 6
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.name
            color: Theme.text
            font.pixelSize: 13
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    // --- list row ---
    Item {
        visible: tile.listMode
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 4

        // Outline and glow only: the row itself keeps the window's background.
        GlowOutline {
            objectName: "highlightOutline"
            anchors.fill: parent
            visible: tile.selected
            radius: height * 0.28
        }
        Row {
            anchors.fill: parent
            anchors.margins: 4
            spacing: 12
            Image {
                width: 45
                height: 45
                source: tile.listMode ? tile.iconSource : ""
                asynchronous: true
                cache: false
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 45
                sourceSize.height: 45
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: tile.name
                color: Theme.text
                font.pixelSize: 20
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Badge {
            visible: tile.showsBadge
            text: tile.cell.shortcutBadge ?? ""
        }
    }

    // The drag carries the application's file URL.
    Item {
        id: dragProxy
        Drag.dragType: Drag.Automatic
        Drag.supportedActions: Qt.CopyAction
        Drag.mimeData: { "text/uri-list": (tile.cell.fileUrl ?? "") + "\r\n" }
        Drag.active: mouse.drag.active
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        drag.target: dragProxy
        onPressed: (event) => {
            if (event.button === Qt.LeftButton)
                tile.screen.tileClicked(tile.row, tile.column)
        }
        onDoubleClicked: (event) => {
            if (event.button === Qt.LeftButton)
                tile.screen.viewObject.launchTile(tile.row, tile.column)
        }
        onClicked: (event) => {
            if (event.button === Qt.RightButton) {
                // Built on demand: a menu per tile would cost every visible tile a menu tree.
                const menu = contextMenu.createObject(tile, { screen: tile.screen, path: tile.path,
                                                               info: tile.screen.appMenu(tile.path) })
                menu.closed.connect(menu.destroy)
                menu.popup()
            }
        }
    }

    Component {
        id: contextMenu
        // Its required properties come with createObject: the component cannot name tile.
        AppContextMenu {}
    }
}
