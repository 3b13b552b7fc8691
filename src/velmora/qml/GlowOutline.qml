import QtQuick

// The keyboard highlight's outline: an accent line 2 wide with a soft accent glow of about
// 5 px on both sides of it. Qt Quick's software renderer draws no shadows, so the glow is a
// few translucent bands that fade outwards.
Item {
    id: outline

    property real radius: 0

    component Band: Rectangle {
        id: band
        property real spread
        property real strength
        property real baseRadius
        anchors.fill: parent
        anchors.margins: -band.spread
        radius: band.baseRadius + band.spread
        color: "transparent"
        border.width: 2 * band.spread
        border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, band.strength)
    }

    Band { spread: 5; strength: 0.10; baseRadius: outline.radius }
    Band { spread: 3.5; strength: 0.14; baseRadius: outline.radius }
    Band { spread: 2; strength: 0.2; baseRadius: outline.radius }
    Rectangle {
        anchors.fill: parent
        radius: outline.radius
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
    }
}
