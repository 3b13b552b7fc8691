import QtQuick
import Velmora.Launcher

// The launcher window's root: the launcher page over a rounded translucent background.
// Focus scopes down to the search field, so typing lands there.
FocusScope {
    id: root

    required property var settings
    required property var window
    required property LauncherScreen launcherModel

    anchors.fill: parent
    focus: true

    // Arabic, Hebrew and other right-to-left languages mirror the whole screen; Qt turns
    // the application right-to-left from its own translation of the user's language.
    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        radius: root.settings.fullscreen ? 0 : 28
        // Opaque enough that tiles and text stay legible over any window behind.
        color: Theme.backdrop
        border.width: root.settings.fullscreen ? 0 : 1
        border.color: Theme.dark ? Qt.rgba(1, 1, 1, 0.15) : Qt.rgba(0, 0, 0, 0.12)
    }

    LauncherView {
        anchors.fill: parent
        focus: true
        screen: root.launcherModel
        settings: root.settings
        window: root.window
    }
}
