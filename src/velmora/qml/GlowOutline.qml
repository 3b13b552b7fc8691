import QtQuick

// The keyboard highlight's outline: an accent line 2 wide with a soft accent glow of about
// 5 px on both sides of it. Qt 6.4 offers no shadow effect without the Qt 5 compatibility
// module, so the glow is a few translucent bands that fade outwards.
Item {
    id: outline

    property real radius: 0

    Repeater {
        model: [{ spread: 5, alpha: 0.10 }, { spread: 3.5, alpha: 0.14 }, { spread: 2, alpha: 0.2 }]
        Rectangle {
            required property var modelData
            anchors.fill: parent
            anchors.margins: -modelData.spread
            radius: outline.radius + modelData.spread
            color: "transparent"
            border.width: 2 * modelData.spread
            border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, modelData.alpha)
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: outline.radius
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
    }
}
