import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl

// The inside of a SymbolMenuItem: its own file, so that the label's ids are not created
// eagerly inside the item's deferred contentItem.
Item {
    id: root

    required property MenuItem item
    required property string shortcutText

    readonly property real leadingRoom: root.item.checkable && root.item.indicator
                                        ? root.item.indicator.width + root.item.spacing : 0
    readonly property real trailingRoom: root.item.subMenu && root.item.arrow
                                         ? root.item.arrow.width + root.item.spacing : 0
    implicitWidth: leadingRoom + label.implicitWidth
                   + (keys.text ? 24 + keys.implicitWidth : 0) + trailingRoom
    implicitHeight: Math.max(label.implicitHeight, keys.implicitHeight)

    IconLabel {
        id: label
        x: root.leadingRoom
        width: parent.width - x - root.trailingRoom - (keys.text ? keys.width + 24 : 0)
        height: parent.height
        spacing: root.item.spacing
        display: root.item.display
        alignment: Qt.AlignLeft | Qt.AlignVCenter
        icon: root.item.icon
        text: root.item.text
        font: root.item.font
        color: root.item.icon.color
    }
    Text {
        id: keys
        anchors.right: parent.right
        anchors.rightMargin: root.trailingRoom
        anchors.verticalCenter: parent.verticalCenter
        text: root.shortcutText
        font: root.item.font
        color: root.item.icon.color
        opacity: 0.7
    }
}
