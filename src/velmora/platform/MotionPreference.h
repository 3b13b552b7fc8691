#pragma once

#include <QString>

#include <optional>

namespace velmora {

// Whether the desktop asks for animations. GNOME says so with org.gnome.desktop.interface
// enable-animations, KDE with kdeglobals [KDE] AnimationDurationFactor (0: none). Either one
// turning them off turns ours off; a desktop that says nothing keeps them on.
class MotionPreference {
public:
    [[nodiscard]] static bool desktopWantsAnimations();

    // The parts, apart for tests. Nothing: that desktop's setting is not there.
    [[nodiscard]] static std::optional<bool> gnomeAnimations();
    [[nodiscard]] static std::optional<bool> kdeAnimations(const QString &kdeglobalsFile);
    // $XDG_CONFIG_HOME/kdeglobals or the first one of $XDG_CONFIG_DIRS; empty when none.
    [[nodiscard]] static QString kdeglobalsFile();
};

} // namespace velmora
