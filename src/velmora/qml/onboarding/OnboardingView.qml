import QtQuick
import Velmora
import Velmora.Settings

// The tour's content: the welcome page, or a page's picture beside its panel, 800 x 500
// in the middle of its window.
Item {
    id: root

    required property OnboardingController controller

    implicitWidth: 800
    implicitHeight: 500

    // Arabic, Hebrew and other right-to-left languages mirror the whole screen; Qt turns
    // the application right-to-left from its own translation of the user's language.
    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    SystemPalette { id: pal; colorGroup: SystemPalette.Active }

    // The keys of the tour: Return and the arrow towards the next page go on (Return
    // finishes on the last page), the other arrow goes back.
    focus: true
    Keys.onReturnPressed: root.controller.isFinal ? root.controller.finish() : root.controller.nextPage()
    Keys.onEnterPressed: root.controller.isFinal ? root.controller.finish() : root.controller.nextPage()
    // Right to left the pages run leftwards, as the arrow buttons show.
    function forward() { if (!root.controller.isFinal) root.controller.nextPage() }
    function back() { if (!root.controller.isWelcome) root.controller.previousPage() }
    Keys.onRightPressed: root.LayoutMirroring.enabled ? root.back() : root.forward()
    Keys.onLeftPressed: root.LayoutMirroring.enabled ? root.forward() : root.back()

    // The window's background, across its whole width.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: root.controller.isWelcome ? Theme.welcomeTop : Theme.onboardingExtend }
            GradientStop { position: 1; color: root.controller.isWelcome ? Theme.welcomeBottom : Theme.onboardingExtend }
        }
    }

    // The tour itself is 800 x 500, centred in its window.
    Item {
        id: tour
        width: 800
        height: 500
        anchors.centerIn: parent

        PageWelcome {
            objectName: "pageWelcome"
            anchors.fill: parent
            visible: root.controller.isWelcome
            controller: root.controller
        }

        Item {
            id: explained
            anchors.fill: parent
            visible: !root.controller.isWelcome

            Rectangle {
                anchors.fill: parent
                color: Theme.onboardingExtend
                opacity: 0.9
            }

            // Right to left, the picture is drawn mirrored (texts kept readable) and the
            // picture and the panel change sides; plain x values do not mirror by themselves.
            readonly property bool rightToLeft: root.LayoutMirroring.enabled
            function placed(x, width) { return rightToLeft ? explained.width - x - width : x }

            Image {
                id: picture
                objectName: "pagePicture"
                x: explained.placed(0, width)
                width: 470
                height: parent.height
                source: root.controller.picture === "" ? ""
                        : "art/" + root.controller.picture + (explained.rightToLeft ? "-rtl" : "") + ".svg"
                sourceSize.width: 560 * 2
                sourceSize.height: 500 * 2
                fillMode: Image.PreserveAspectCrop
                horizontalAlignment: explained.rightToLeft ? Image.AlignRight : Image.AlignLeft
                clip: true
                smooth: true
            }
            // Opaque up to 80 % of the picture's width, then fading into the background.
            Rectangle {
                x: explained.placed(picture.width * 0.8, width)
                width: picture.width * 0.2 + 1
                height: picture.height
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: explained.rightToLeft ? Theme.onboardingExtend : "transparent" }
                    GradientStop { position: 1; color: explained.rightToLeft ? "transparent" : Theme.onboardingExtend }
                }
            }

            // The panel with the page's content, a little shadow under it.
            Rectangle {
                x: panel.x + (explained.rightToLeft ? -2 : 2)
                y: panel.y + 6
                width: panel.width
                height: panel.height
                radius: panel.radius
                color: "#000000"
                opacity: Theme.dark ? 0.35 : 0.12
            }
            Rectangle {
                id: panel
                x: explained.placed(430, width)
                y: 30
                width: 340
                height: parent.height - 60
                radius: 18
                color: Qt.rgba(pal.window.r, pal.window.g, pal.window.b, 0.92)
                border.color: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.08)

                OnboardingPageView {
                    id: pageView
                    anchors.fill: parent
                    anchors.margins: 20
                    controller: root.controller
                    transform: Translate { id: slide }
                }
            }
        }
    }

    // A page enters from below and fades in (ease in and out, half a second).
    Connections {
        target: root.controller
        function onCurrentPageChanged() {
            if (root.controller.animationsEnabled)
                enter.restart()
        }
    }
    ParallelAnimation {
        id: enter
        NumberAnimation { target: pageView; property: "opacity"; from: 0; to: 1; duration: 500; easing.type: Easing.InOutQuad }
        NumberAnimation { target: slide; property: "y"; from: 24; to: 0; duration: 500; easing.type: Easing.InOutQuad }
        NumberAnimation { target: picture; property: "opacity"; from: 0.2; to: 1; duration: 500; easing.type: Easing.InOutQuad }
    }
}
