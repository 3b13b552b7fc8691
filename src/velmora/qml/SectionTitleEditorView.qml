import QtQuick
import QtQuick.Controls
import Velmora.Launcher

// The header's editor: a live title and the symbol picker (500 x 200).
Column {
    id: editorView

    required property LauncherScreen screen
    required property var editor

    spacing: 8
    padding: 12

    Row {
        spacing: 8
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Title:")
            color: Theme.text
            font.pixelSize: 13
        }
        TextField {
            objectName: "titleField"
            Accessible.name: qsTr("Title")
            width: 500 - 50
            // The fields follow the launcher's palette, not the style's light default.
            palette.base: Theme.dark ? "#2c2c2e" : "#ffffff"
            palette.text: Theme.text
            palette.placeholderText: Theme.secondary
            placeholderText: editorView.editor ? editorView.editor.initialTitle : ""
            text: editorView.editor ? editorView.editor.localTitle : ""
            onTextEdited: editorView.editor.localTitle = text
            // Typing goes to the title as soon as the editor opens.
            Component.onCompleted: forceActiveFocus()
        }
    }
    Rectangle { width: 500; height: 1; color: Theme.divider }

    GridView {
        id: symbols
        objectName: "symbolGrid"
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Icons")
        width: 500
        height: 200
        clip: true
        model: editorView.editor ? editorView.editor.filteredSymbols : []
        // Adaptive columns of 32 to 45 points.
        readonly property int columns: Math.ceil((width - 8) / 45)
        cellWidth: (width - 8) / columns
        cellHeight: 40
        leftMargin: 4
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

        delegate: Item {
            id: symbolCell
            required property string modelData
            // The grid sits directly in the editor view.
            readonly property SectionTitleEditorView picker: GridView.view.parent as SectionTitleEditorView
            width: (GridView.view as GridView).cellWidth
            height: (GridView.view as GridView).cellHeight
            // Marked by the glyph the stored name draws as ("flame.fill" is listed by its
            // catalogue name).
            readonly property bool chosen: picker.editor && modelData === picker.editor.selectedSymbol
            objectName: symbolCell.chosen ? "chosenSymbol" : ""
            Accessible.role: Accessible.ListItem
            Accessible.name: symbolCell.modelData
            Accessible.selectable: true
            Accessible.selected: chosen
            Accessible.onPressAction: symbolCell.picker.editor.chooseSymbol(symbolCell.modelData)

            Rectangle {
                anchors.centerIn: parent
                width: 36
                height: 36
                radius: 8
                color: symbolCell.chosen ? "#0a84ff" : "transparent"
            }
            Text {
                anchors.centerIn: parent
                text: symbolCell.picker.screen.symbolGlyph(symbolCell.modelData)
                font.family: "Material Icons"
                font.pixelSize: 26
                color: symbolCell.chosen ? "white" : Theme.text
            }
            MouseArea {
                id: cellMouse
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: (event) => {
                    if (event.button === Qt.RightButton)
                        cellMenu.popup()
                    else
                        symbolCell.picker.editor.chooseSymbol(symbolCell.modelData)
                }
            }
            ToolTip.visible: cellMouse.containsMouse
            ToolTip.delay: 600
            ToolTip.text: modelData
            Menu {
                id: cellMenu
                MenuItem { text: symbolCell.modelData; enabled: false }
                MenuItem {
                    text: qsTr("Copy Name")
                    onTriggered: symbolCell.picker.screen.copyText(symbolCell.modelData)
                }
            }
        }
        // Opens on the current symbol; the cells exist only after the first layout.
        function showChosen() {
            if (editorView.editor && editorView.editor.selectedIndex >= 0)
                positionViewAtIndex(editorView.editor.selectedIndex, GridView.Center)
        }
        Timer { running: true; interval: 0; onTriggered: symbols.showChosen() }
    }
    TextField {
        objectName: "symbolSearch"
        Accessible.name: qsTr("Search Icons")
        Accessible.searchEdit: true
        width: 500
        palette.base: Theme.dark ? "#2c2c2e" : "#ffffff"
        palette.text: Theme.text
        palette.placeholderText: Theme.secondary
        placeholderText: qsTr("Search")
        onTextEdited: editorView.editor.searchText = text
    }
}
