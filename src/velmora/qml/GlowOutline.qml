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

    // Made only while shown: every tile carries an outline, and the software renderer keeps
    // an image of each rounded rectangle's corners whether it is shown or not.
    Loader {
        id: drawn
        anchors.fill: parent
        active: outline.visible
        sourceComponent: bands
    }
    Binding {
        target: drawn.item
        property: "radius"
        value: outline.radius
        when: drawn.status === Loader.Ready
    }
    Component {
        id: bands
        Item {
            id: lines
            property real radius: 0
            Band { spread: 5; strength: 0.10; baseRadius: lines.radius }
            Band { spread: 3.5; strength: 0.14; baseRadius: lines.radius }
            Band { spread: 2; strength: 0.2; baseRadius: lines.radius }
            Rectangle {
                anchors.fill: parent
                radius: lines.radius
                color: "transparent"
                border.width: 2
                border.color: Theme.accent
            }
        }
    }
}
