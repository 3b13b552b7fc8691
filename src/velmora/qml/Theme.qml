pragma Singleton
import QtQuick

// The one set of colours of every screen, following the desktop's light or dark palette:
// the launcher's own, and the brand colours of settings and onboarding.
QtObject {
    readonly property SystemPalette palette: SystemPalette { colorGroup: SystemPalette.Active }
    readonly property bool dark: palette.window.hslLightness < 0.5

    // --- the launcher ---
    readonly property color text: dark ? "#f2f2f7" : "#1c1c1e"
    readonly property color secondary: dark ? Qt.rgba(0.92, 0.92, 0.96, 0.6) : Qt.rgba(0.24, 0.24, 0.26, 0.6)
    readonly property color accent: dark ? "#0a84ff" : "#007aff"
    readonly property color material: dark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.06)
    readonly property color background: dark ? "#1e1e20" : "#f4f4f6"
    // The launcher window's fill: a hint of the desktop behind, never enough to compete
    // with the launcher's own text.
    readonly property color backdrop: dark ? Qt.rgba(0.11, 0.11, 0.12, 0.9) : Qt.rgba(0.97, 0.97, 0.98, 0.9)
    readonly property color divider: dark ? Qt.rgba(1, 1, 1, 0.18) : Qt.rgba(0, 0, 0, 0.15)

    // --- settings and onboarding (the rest comes from the desktop's palette) ---
    readonly property color theme1: "#4F6BED"
    readonly property color theme2: "#7C5CFA"
    readonly property color theme3: "#2FB5A8"
    readonly property color theme4: "#F2A93B"
    readonly property color theme5: "#EF6A8A"
    readonly property color destructive: "#E5484D"
    readonly property color brandAccent: dark ? "#8CA0F7" : theme1
    readonly property color secondaryText: Qt.rgba(palette.windowText.r, palette.windowText.g,
                                                   palette.windowText.b, 0.66)
    readonly property color welcomeTop: dark ? "#23264A" : "#E4E8FB"
    readonly property color welcomeBottom: dark ? "#1A1B2E" : "#F3EEFD"
    readonly property color onboardingExtend: dark ? "#1B1E33" : "#E6E9F8"
}
