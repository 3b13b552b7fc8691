import QtQuick
import QtQuick.Controls
import Velmora
import Velmora.Settings

// A round button with a symbol, on a translucent disc with a soft shadow.
AbstractButton {
    id: root

    property string symbol
    property string accessibleName
    // The button Return presses while no other button has the keyboard: it wears the focus
    // ring then, so a keyboard user always sees what Return will do.
    property bool defaultAction: false
    readonly property bool showsFocus: visualFocus
                                       || (defaultAction && !(Window.activeFocusItem instanceof AbstractButton))

    implicitWidth: 56
    implicitHeight: 56
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    SystemPalette { id: pal; colorGroup: SystemPalette.Active }
    // A focused button takes Return as a press, as Space does.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Item {
        Rectangle {
            x: 1; y: 3
            width: parent.width; height: parent.height
            radius: width / 2
            color: "#000000"
            opacity: Theme.dark ? 0.4 : 0.14
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: root.down ? Qt.darker(pal.button, 1.12) : root.hovered ? Qt.lighter(pal.button, 1.04) : pal.button
            border.color: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.12)
            border.width: 1
        }
        // Outside the disc, in the highlight colour: visible on the light and the dark tour.
        Rectangle {
            objectName: "focusRing"
            visible: root.showsFocus
            anchors.fill: parent
            anchors.margins: -4
            radius: width / 2
            color: "transparent"
            border.color: pal.highlight
            border.width: 3
        }
    }
    contentItem: SymbolIcon {
        // Back and forward point the other way in a right-to-left layout.
        name: !root.mirrored ? root.symbol
              : root.symbol === "arrow.right" ? "arrow.left"
              : root.symbol === "arrow.left" ? "arrow.right" : root.symbol
        size: 28
        color: pal.buttonText
    }
}
