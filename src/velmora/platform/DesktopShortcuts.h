#pragma once

#include <QKeyCombination>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace velmora {

// What the desktop does with keys, and how its own shortcut settings can run
// `velmora --toggle` where no global hot key reaches the launcher.
class DesktopShortcuts {
public:
    enum class Desktop { gnome, plasma, sway, hyprland, openbox, other };

    // Where the desktop keeps what we read; tests point it at their own files and values.
    struct Sources {
        QString configHome; // $XDG_CONFIG_HOME
        // A GSettings string-array value, none when the schema or key is absent.
        std::function<std::optional<QStringList>(const QString &schema, const QString &key)>
            readStrv;
    };

    explicit DesktopShortcuts(Desktop desktop, Sources sources);

    // From XDG_CURRENT_DESKTOP (the first entry that names a desktop we know).
    [[nodiscard]] static Desktop detect(const QString &currentDesktop);
    // The running session's desktop, with the real settings and files behind it.
    [[nodiscard]] static DesktopShortcuts forSession();

    [[nodiscard]] Desktop desktop() const { return m_desktop; }

    // What of the desktop's own takes `keys` before the launcher could see them
    // ("GNOME's window menu", "KRunner"), in the user's language as it goes into a
    // translated sentence; none when nothing we know does.
    [[nodiscard]] std::optional<QString> ownerOf(QKeyCombination keys) const;

    // The line to add to a sway or Hyprland configuration; empty for other desktops.
    [[nodiscard]] QString configLine(QKeyCombination keys, const QString &command) const;

    // GNOME's accelerator text ("<Alt>space"); empty for keys it cannot name.
    [[nodiscard]] static QString gnomeAccelerator(QKeyCombination keys);

private:
    Desktop m_desktop;
    Sources m_sources;
};

// A custom keyboard shortcut in GNOME's settings (org.gnome.settings-daemon media-keys)
// that runs a command. Added only when the user asks, and removed again on request.
class GnomeCustomShortcut {
public:
    // The schema is installed (GNOME's settings daemon is there to honour it).
    [[nodiscard]] static bool available();
    [[nodiscard]] static bool isInstalled();
    // False with `error` set when GNOME's settings cannot be written.
    static bool install(const QString &name, const QString &command, QKeyCombination keys,
                        QString *error);
    static bool remove(QString *error);
};

} // namespace velmora
