import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Launcher

// The launcher screen: search bar and menu, the category list, the discovery warning,
// and the grid (or the search results and cards). Behaviour lives in LauncherScreen.
FocusScope {
    id: view

    required property LauncherScreen screen
    required property var settings
    required property var window

    readonly property LauncherViewObject vo: screen.viewObject
    readonly property real sideMargin: screen.sideMargin
    readonly property bool listMode: vo.viewType === "list"
    readonly property bool fullscreen: settings.fullscreen


    Connections {
        target: view.screen
        function onFocusSearchField() { searchField.forceActiveFocus() }
    }
    Connections {
        target: view.window
        // The reset runs as the window is shown, before it can receive keys: run on
        // activation, it wiped letters typed between the map and the focus-in.
        // Hiding runs the same reset without animation, so the first frame of the next show
        // is already the reset one.
        function onVisibleChanged() {
            if (view.window.visible)
                view.screen.keyWindowReset()
            else
                view.screen.resetWhileHidden()
        }
        function onActiveChanged() {
            if (view.window.active)
                searchField.forceActiveFocus()
        }
        function onContainsPointerChanged() { view.screen.pointerInWindow(view.window.containsPointer) }
        // A closed menu hands the keys back to the search field.
        function onShowingPopoverChanged() {
            if (!view.window.showingPopover)
                searchField.forceActiveFocus()
        }
    }
    Connections {
        target: view.settings
        function onFullscreenChanged() { view.screen.fullScreenChanged() }
    }
    Shortcut { sequence: "Ctrl+,"; onActivated: view.screen.showSettings() }
    Shortcut { sequence: "Ctrl+Q"; onActivated: view.screen.quit() }
    // Without a mouse: F10 opens the launcher menu, the Menu key or Shift+F10 the menu of
    // the highlighted tile (which also moves the app to another category).
    Shortcut { sequence: "F10"; onActivated: launcherMenu.popup(menuButton, 0, menuButton.height) }
    Shortcut {
        sequences: ["Menu", "Shift+F10"]
        onActivated: {
            const cell = view.vo.elementAt(view.vo.highlightItemY, view.vo.highlightItemX)
            if (!cell.path)
                return
            const menu = keyboardTileMenu.createObject(view, { screen: view.screen, path: cell.path,
                                                               info: view.screen.appMenu(cell.path) })
            menu.closed.connect(menu.destroy)
            menu.popup(view.width / 2 - menu.width / 2, view.height / 3)
        }
    }
    Component {
        id: keyboardTileMenu
        AppContextMenu {}
    }

    // File drags over the screen only open the drop list; a drop here is refused.
    DropArea {
        anchors.fill: parent
        keys: ["text/uri-list"]
        onEntered: { closeDropList.stop(); view.vo.showDropList = true }
        onExited: closeDropList.restart()
        onDropped: (drop) => { drop.accepted = false }
    }
    // Leaving the screen for one of the drop targets is not leaving the launcher.
    Timer {
        id: closeDropList
        interval: 80
        onTriggered: if (!dropTargets.anyTarget) view.vo.showDropList = false
    }

    ColumnLayout {
        id: stack
        anchors.fill: parent
        spacing: 8
        opacity: view.vo.showDropList ? 0 : 1

        // --- the top bar ---
        Item {
            id: topBar
            Layout.fillWidth: true
            implicitHeight: view.fullscreen ? capsule.height + 50 : barRow.implicitHeight + 36
            onWidthChanged: if (width > 0) view.screen.widthChanged(width)
            Component.onCompleted: view.screen.widthShown(width)

            // The search row is 300 wide; the capsule adds 10 on every side.
            Rectangle {
                id: capsule
                objectName: view.fullscreen ? "searchCapsule" : ""
                visible: view.fullscreen
                width: 300 + 2 * 10
                height: barRow.implicitHeight + 2 * 10
                radius: height / 2
                x: (parent.width - width) / 2
                y: 30
                color: Qt.rgba(0.5, 0.5, 0.5, 0.2)
            }
            RowLayout {
                id: barRow
                objectName: "searchRow"
                spacing: 10
                x: view.fullscreen ? capsule.x + 10 : 18
                width: view.fullscreen ? 300 : parent.width - 36
                y: view.fullscreen ? capsule.y + (capsule.height - height) / 2 : 18

                SymbolImage {
                    screen: view.screen
                    name: "magnifyingglass"
                    size: view.fullscreen ? 18 : 24
                    color: Theme.secondary
                }
                TextField {
                    id: searchField
                    objectName: "searchField"
                    Layout.fillWidth: true
                    focus: true
                    placeholderText: qsTr("Search")
                    placeholderTextColor: Theme.secondary
                    color: Theme.text
                    font.pixelSize: view.fullscreen ? 15 : 22
                    background: null
                    leftPadding: 0
                    text: view.vo.searchText
                    onTextEdited: view.vo.searchText = text
                    onAccepted: view.screen.submitSearch()
                    // The caret blinks for ten seconds after an edit or a show, then stays lit,
                    // as GNOME's does: an idle launcher then draws no frames at all.
                    cursorDelegate: Rectangle {
                        id: caret
                        // The delegate is a child of the field it draws the caret of.
                        readonly property TextField field: parent as TextField
                        property int toggles: 0
                        width: 1
                        color: Theme.text
                        visible: field.activeFocus && field.selectionStart === field.selectionEnd
                        function restart() { opacity = 1; toggles = 0; blink.restart() }
                        Connections {
                            target: caret.field
                            function onCursorPositionChanged() { caret.restart() }
                            function onActiveFocusChanged() { caret.restart() }
                        }
                        Timer {
                            id: blink
                            interval: Math.max(100, Application.styleHints.cursorFlashTime / 2)
                            repeat: true
                            running: caret.field.activeFocus && Application.styleHints.cursorFlashTime > 0
                            onTriggered: {
                                caret.opacity = caret.opacity > 0 ? 0 : 1
                                caret.toggles += 1
                                if (caret.toggles >= 20 && caret.opacity > 0)
                                    stop()
                            }
                        }
                    }
                    Accessible.name: qsTr("Search applications")
                    Accessible.searchEdit: true
                    // Read out after each keystroke: how many applications the search found.
                    Accessible.description: view.vo.isSearching
                                            ? qsTr("%n result(s)", "", view.vo.searchResultCount) : ""
                    // Ctrl+C without a selection copies the calculator answer.
                    Keys.onPressed: (event) => {
                        if (event.matches(StandardKey.Copy) && searchField.selectedText === ""
                                && view.screen.copyCalculatorResult())
                            event.accepted = true
                    }
                }
                ToolButton {
                    id: menuButton
                    objectName: "menuButton"
                    flat: true
                    implicitWidth: 32
                    implicitHeight: 32
                    focusPolicy: Qt.NoFocus
                    background: Rectangle {
                        radius: 8
                        color: menuButton.down || menuButton.hovered || launcherMenu.visible
                               ? Theme.material : "transparent"
                    }
                    contentItem: SymbolImage {
                        screen: view.screen
                        name: "ellipsis.circle"
                        size: view.fullscreen ? 18 : 24
                        color: Theme.secondary
                    }
                    onClicked: launcherMenu.popup(menuButton, 0, menuButton.height)
                    Accessible.name: qsTr("Launcher Menu")
                    Accessible.role: Accessible.ButtonMenu
                }
            }
            LauncherMenu {
                id: launcherMenu
                objectName: "launcherMenu"
                screen: view.screen
                settings: view.settings
            }
        }

        // --- the category list ---
        Item {
            Layout.fillWidth: true
            // Full screen: 4 above and below the list, then a gap of 20.
            Layout.topMargin: view.fullscreen ? 4 : 0
            Layout.bottomMargin: shown ? (view.fullscreen ? 4 + 20 : 12) : 0
            readonly property bool shown: view.screen.categoryListShown
            Layout.preferredHeight: shown ? 34 : 0
            opacity: shown ? 1 : 0
            clip: true
            Behavior on Layout.preferredHeight { enabled: view.screen.animationsEnabled; NumberAnimation { duration: 200; easing.type: Easing.InQuad } }
            Behavior on opacity { enabled: view.screen.animationsEnabled; NumberAnimation { duration: 200; easing.type: Easing.InQuad } }

            CategoryListView {
                objectName: "categoryList"
                anchors.fill: parent
                screen: view.screen
                fullscreen: view.fullscreen
            }
        }

        // --- the answer to the last action (update check, failed reveal or mail) ---
        Rectangle {
            objectName: "launcherMessage"
            visible: view.screen.message !== ""
            Layout.fillWidth: true
            Layout.leftMargin: view.sideMargin
            Layout.rightMargin: view.sideMargin
            implicitHeight: messageText.implicitHeight + 16
            radius: 8
            color: Theme.material
            Text {
                id: messageText
                anchors.fill: parent
                anchors.margins: 8
                text: view.screen.message
                color: Theme.text
                wrapMode: Text.Wrap
                font.pixelSize: 13
            }
            MouseArea {
                anchors.fill: parent
                onClicked: view.screen.dismissMessage()
            }
        }

        // --- the discovery warning ---
        Rectangle {
            objectName: "discoveryWarning"
            visible: view.vo.spotlightError
            Layout.fillWidth: true
            Layout.leftMargin: view.sideMargin
            Layout.rightMargin: view.sideMargin
            implicitHeight: warningColumn.implicitHeight + 20
            radius: 8
            color: Qt.rgba(1, 0.23, 0.19, 0.2)
            ColumnLayout {
                id: warningColumn
                anchors.fill: parent
                anchors.margins: 10
                spacing: 8
                Text {
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: view.screen.warningText
                    color: "#ff3b30"
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                }
                Button {
                    objectName: "openFolderSettingsButton"
                    text: view.screen.warningActionText
                    onClicked: view.screen.openFolderSettings()
                }
            }
        }

        // --- a change that could not be saved ---
        Rectangle {
            objectName: "storeProblem"
            visible: view.vo.storeProblem !== ""
            Layout.fillWidth: true
            Layout.leftMargin: view.sideMargin
            Layout.rightMargin: view.sideMargin
            implicitHeight: storeProblemText.implicitHeight + 20
            radius: 8
            color: Qt.rgba(1, 0.23, 0.19, 0.2)
            Accessible.role: Accessible.StaticText
            Accessible.name: storeProblemText.text
            Text {
                id: storeProblemText
                anchors.fill: parent
                anchors.margins: 10
                text: view.vo.storeProblem
                color: "#ff3b30"
                wrapMode: Text.Wrap
                font.pixelSize: 13
            }
        }

        // --- the grid ---
        Item {
            id: gridArea
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            // The header of the category scrolled under the top edge, with the fade.
            readonly property var pinned: view.screen.pinnedHeader
            // At the very top the pinned header would sit exactly on the real one.
            readonly property bool decorated: pinned.categoryUUID !== undefined && grid.contentY > 1
            readonly property real pinnedHeight: 38
            readonly property real fadeHeight: 15

            // Under the pinned header the grid is not drawn at all, so the header lies on the
            // window's own background (painting a band there would stack a second fill on the
            // translucent one). The software renderer has no masks: a clip does the hiding.
            Item {
                id: gridClip
                anchors.fill: parent
                anchors.topMargin: gridArea.decorated ? gridArea.pinnedHeight : 0
                clip: gridArea.decorated

                GridContent {
                    id: grid
                    // Still laid out over the whole area: only the drawing is cut.
                    y: -gridClip.anchors.topMargin
                    width: gridArea.width
                    height: gridArea.height
                    screen: view.screen
                    sideMargin: view.sideMargin
                    listMode: view.listMode
                }
            }
            // Below the header the content fades in under a veil of the window's fill. Kept
            // faint: over the translucent window any fill reads as a lighter stripe.
            Rectangle {
                objectName: "pinnedFade"
                visible: gridArea.decorated
                y: gridArea.pinnedHeight
                width: parent.width
                height: gridArea.fadeHeight
                gradient: Gradient {
                    GradientStop {
                        position: 0.0
                        color: Qt.rgba(Theme.backdrop.r, Theme.backdrop.g, Theme.backdrop.b, 0.5)
                    }
                    GradientStop {
                        position: 1.0
                        color: Qt.rgba(Theme.backdrop.r, Theme.backdrop.g, Theme.backdrop.b, 0)
                    }
                }
            }
            PinnedHeader {
                active: gridArea.decorated
                x: view.sideMargin
                width: parent.width - 2 * view.sideMargin
                height: 38
                screen: view.screen
                listMode: view.listMode
            }
        }
    }

    CategoryDropTargetView {
        id: dropTargets
        anchors.fill: parent
        visible: view.vo.showDropList
        screen: view.screen
    }
}
