import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Velmora.Launcher

// A category's header row: its icon and title; the fold button for Hidden; the edit and
// move controls on hover for ordinary categories.
Item {
    id: header
    objectName: (pinned ? "pinnedHeader:" : "header:") + displayTitle

    required property LauncherScreen screen
    required property string categoryUUID
    required property string displayTitle
    required property string systemIconName
    required property string reservedType
    required property bool listMode
    // The category's place among those its arrows move it through (notified by the model).
    required property bool isFirst
    required property bool isLast
    property bool pinned: false // the header pinned over the grid moves among its own list

    readonly property LauncherViewObject vo: screen.viewObject
    readonly property bool ordinary: reservedType === ""
    readonly property bool isHidden: reservedType === "hidden"

    implicitHeight: 38

    // Hidden folds its applications in and out; the others are plain headings.
    Accessible.role: isHidden ? Accessible.Button : Accessible.Heading
    Accessible.name: displayTitle
    Accessible.description: isHidden ? (vo.showHiddenGroup ? qsTr("Expanded") : qsTr("Collapsed")) : ""
    Accessible.onPressAction: if (isHidden) vo.showHiddenGroup = !vo.showHiddenGroup

    // Without a mouse: Tab reaches the headers that do something; Return opens the editor
    // (or folds Hidden), Ctrl+Up and Ctrl+Down move the category.
    activeFocusOnTab: (ordinary || isHidden) && !pinned
    // Rows are reused as the grid changes, so after a move the focus would stay with the
    // row, not the category: the grid sets takesFocus on the row that now shows it.
    signal categoryMoved(string categoryUUID)
    signal focusTaken()
    property bool takesFocus: false
    function takeFocusIfAsked() {
        if (takesFocus && !activeFocus) {
            forceActiveFocus()
            focusTaken()
        }
    }
    onTakesFocusChanged: takeFocusIfAsked()
    // A grid row is rebound to another category, or freed, as the grid scrolls: an editor
    // open on it closes rather than stay over another header.
    onCategoryUUIDChanged: popover.close()
    onVisibleChanged: if (!visible) popover.close()
    Component.onCompleted: takeFocusIfAsked()
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            if (isHidden)
                vo.showHiddenGroup = !vo.showHiddenGroup
            else
                popover.open()
            event.accepted = true
        } else if (ordinary && (event.modifiers & Qt.ControlModifier)
                   && (event.key === Qt.Key_Up || event.key === Qt.Key_Down)) {
            const up = event.key === Qt.Key_Up
            if (up ? !isFirst : !isLast) {
                const moved = categoryUUID
                screen.moveCategory(moved, up, pinned)
                header.categoryMoved(moved)
            }
            event.accepted = true
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: header.activeFocus
        color: "transparent"
        radius: 8
        border.width: 2
        border.color: Theme.accent
    }

    HoverHandler { id: hover }

    Row {
        id: title
        x: header.listMode ? 8 : (header.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        height: Math.max(30, implicitHeight)
        spacing: 6

        SymbolImage {
            screen: header.screen
            name: header.systemIconName
            size: 17
            color: Theme.secondary
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: header.displayTitle
            color: Theme.secondary
            font.pixelSize: 15
            font.bold: true
            anchors.verticalCenter: parent.verticalCenter
        }
        SymbolImage {
            visible: header.isHidden
            screen: header.screen
            name: header.vo.showHiddenGroup ? "chevron.down" : "chevron.left"
            size: 17
            color: Theme.secondary
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    MouseArea {
        x: title.x - 8
        width: title.width + 16
        height: parent.height
        enabled: header.isHidden
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: header.vo.showHiddenGroup = !header.vo.showHiddenGroup
    }

    // Edit and move controls spanning the free space after the title (and its padding of
    // 8): the pencil at its start, the arrows at its end.
    Item {
        id: controls
        objectName: controls.visible ? "headerControls" : ""
        visible: (hover.hovered || header.activeFocus) && header.ordinary
        opacity: 0.8
        x: title.x + title.width + 8
        width: Math.max(0, header.width - x)
        height: parent.height

        component ControlButton: ToolButton {
            id: button
            property string symbol
            required property LauncherScreen screen
            flat: true
            implicitWidth: 28
            implicitHeight: 28
            focusPolicy: Qt.NoFocus
            // Plain buttons: only a faint plate under the pointer, in either palette.
            background: Rectangle {
                radius: 6
                color: button.hovered && button.enabled ? Theme.material : "transparent"
            }
            contentItem: SymbolImage {
                screen: button.screen
                name: button.symbol
                size: 18
                font.bold: true
                color: Theme.secondary
                opacity: button.enabled ? 1 : 0.35
            }
        }
        ControlButton {
            objectName: "editButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            screen: header.screen
            symbol: "pencil.line"
            Accessible.name: qsTr("Edit Category")
            onClicked: popover.open()
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            ControlButton {
                objectName: "upButton"
                screen: header.screen
                symbol: "arrow.up"
                Accessible.name: qsTr("Move Up")
                enabled: !header.isFirst
                onClicked: header.screen.moveCategory(header.categoryUUID, true, header.pinned)
            }
            ControlButton {
                objectName: "downButton"
                screen: header.screen
                symbol: "arrow.down"
                Accessible.name: qsTr("Move Down")
                enabled: !header.isLast
                onClicked: header.screen.moveCategory(header.categoryUUID, false, header.pinned)
            }
        }
    }

    Popup {
        id: popover
        x: title.x + (title.width - width) / 2
        y: header.height
        padding: 0
        // Kept inside the launcher window: pushed up when the header is low.
        margins: 8
        modal: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        // While it is open, keys belong to the editor, not to the window's key routing.
        onOpened: if (header.Window.window) header.Window.window.showingPopover = true
        onClosed: if (header.Window.window) header.Window.window.showingPopover = false
        background: Rectangle {
            color: Theme.background
            radius: 10
            border.color: Theme.divider
        }
        contentItem: SectionTitleEditorLoader {
            active: popover.opened
            focus: true
            screen: header.screen
            categoryUUID: header.categoryUUID
        }
    }
}
