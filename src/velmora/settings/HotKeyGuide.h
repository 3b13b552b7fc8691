#pragma once

#include "velmora/platform/DesktopShortcuts.h"

#include <QKeyCombination>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velmora {

// Whether the toggle shortcut really reaches the launcher on this desktop, and when it
// does not, the fix that fits the desktop: a GNOME custom shortcut (added only when the
// user asks), the line for a sway or Hyprland configuration, the portal's approval on
// Plasma, else the command to bind. Shown by the onboarding's last page and the
// settings' shortcut row.
class HotKeyGuide : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application")
    Q_PROPERTY(bool working READ working NOTIFY changed)
    Q_PROPERTY(bool checking READ checking NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString fixKind READ fixKind NOTIFY changed)
    Q_PROPERTY(QString fixText READ fixText NOTIFY changed)
    Q_PROPERTY(QString configLine READ configLine NOTIFY changed)
    Q_PROPERTY(bool gnomeShortcutInstalled READ gnomeShortcutInstalled NOTIFY changed)
    Q_PROPERTY(QString actionError READ actionError NOTIFY changed)
public:
    // The desktop's settings, replaceable in tests.
    struct Gnome {
        std::function<bool()> isInstalled;
        std::function<bool(QKeyCombination, QString *error)> install;
        std::function<bool(QString *error)> remove;
    };

    HotKeyGuide(DesktopShortcuts desktop, Gnome gnome,
                std::function<void(const QString &)> copyToClipboard, QObject *parent = nullptr);
    // The running session's desktop and GNOME's real settings.
    [[nodiscard]] static std::unique_ptr<HotKeyGuide> forSession(QObject *parent = nullptr);

    // The shortcut the launcher asks for; none when the user cleared it.
    void setKeys(std::optional<QKeyCombination> keys);
    // The backend's answer: asked and waiting, bound, or failed with a reason.
    void setPending();
    void setBound();
    void setFailed(const QString &reason);

    [[nodiscard]] bool working() const;
    [[nodiscard]] bool checking() const { return m_state == State::pending && !owner(); }
    [[nodiscard]] QString headline() const;
    // "gnome", "configLine", "portal", "command"; empty while the shortcut works.
    [[nodiscard]] QString fixKind() const;
    [[nodiscard]] QString fixText() const;
    [[nodiscard]] QString configLine() const;
    [[nodiscard]] bool gnomeShortcutInstalled() const;
    [[nodiscard]] QString actionError() const { return m_actionError; }

    Q_INVOKABLE void copyConfigLine();
    // Adds the GNOME shortcut; called only from the button the user pressed.
    Q_INVOKABLE void addGnomeShortcut();
    Q_INVOKABLE void removeGnomeShortcut();

signals:
    void changed();

private:
    enum class State { pending, bound, failed };

    [[nodiscard]] std::optional<QString> owner() const;
    [[nodiscard]] QString keysText() const;
    [[nodiscard]] bool viaGnomeShortcut() const;

    DesktopShortcuts m_desktop;
    Gnome m_gnome;
    std::function<void(const QString &)> m_copy;
    std::optional<QKeyCombination> m_keys;
    State m_state = State::pending;
    QString m_reason;
    QString m_actionError;
};

} // namespace velmora
