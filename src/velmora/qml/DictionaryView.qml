import QtQuick

// The dictionary card: at most five selectable lines of the definition.
Column {
    id: card
    required property string definition

    visible: definition !== ""
    spacing: 8

    Rectangle { width: card.width; height: 1; color: Theme.divider }
    Column {
        width: card.width
        spacing: 4
        topPadding: 8
        bottomPadding: 8
        leftPadding: 2
        Text { text: qsTr("Dictionary"); font.pixelSize: 12; font.bold: true; color: Theme.text }
        Item {
            width: parent.width - 4
            height: shownText.height
            clip: true
            // What is read: at most five whole lines, the last one elided.
            Text {
                id: shownText
                objectName: "dictionaryDefinition"
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Definition")
                Accessible.description: text
                width: parent.width
                text: card.definition
                wrapMode: Text.Wrap
                maximumLineCount: 5
                elide: Text.ElideRight
                font.pixelSize: 14
                color: Theme.text
            }
            // The same text laid over it, invisible but for its selection, keeps the
            // definition selectable (Text cannot select).
            TextEdit {
                width: parent.width
                text: card.definition
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font: shownText.font
                color: "transparent"
                selectedTextColor: "transparent"
                selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g,
                                        Theme.accent.b, 0.35)
            }
        }
    }
}
