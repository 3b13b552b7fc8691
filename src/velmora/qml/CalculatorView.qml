import QtQuick

// The calculator card: "input = result"; nothing when there is no result to show.
Column {
    id: card
    required property string input
    required property string result
    required property bool copied

    visible: result !== ""
    spacing: 8

    Rectangle { width: card.width; height: 1; color: Theme.divider }
    Column {
        spacing: 4
        topPadding: 8
        bottomPadding: 8
        leftPadding: 2
        Row {
            spacing: 8
            Text { text: qsTr("Calculator"); font.pixelSize: 12; font.bold: true; color: Theme.text }
            Text {
                objectName: "calculatorCopied"
                visible: card.copied
                text: qsTr("Copied")
                font.pixelSize: 12
                color: Theme.secondary
            }
        }
        Row {
            spacing: 10
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("%1 equals %2").arg(card.input).arg(card.result)
            Text { text: card.input; font.pixelSize: 28; color: Theme.text }
            Text { text: "="; font.pixelSize: 28; color: Theme.secondary }
            TextEdit {
                objectName: "calculatorResult"
                text: card.result
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                font.pixelSize: 28
                color: Theme.text
            }
        }
    }
}
