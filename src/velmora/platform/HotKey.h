#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

// A global shortcut, registered by name, that fires when it is released. Backends:
// X11 key grabs, the XDG GlobalShortcuts portal; where neither can bind,
// `velmora --toggle` remains the way in.
class HotKey : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Binds `combination` under `name`, replacing an earlier binding of that name.
    // False (and `lastError()` says why) when the desktop refuses it; a backend that
    // answers later (the portal) reports through `registrationFailed`.
    virtual bool registerShortcut(const QString &name, QKeyCombination combination) = 0;
    virtual void unregisterShortcut(const QString &name) = 0;
    [[nodiscard]] virtual QString backendName() const = 0;
    [[nodiscard]] QString lastError() const { return m_lastError; }

    // The backend that fits this session: the portal in a Wayland session when it offers
    // global shortcuts (falling back to X11 grabs when it fails and the launcher runs
    // through XWayland), X11 grabs on an X display; none when neither is there.
    [[nodiscard]] static std::unique_ptr<HotKey> createForSession();
    // Tries `first`; when it fails a shortcut, `makeSecond` builds the backend that
    // takes over all shortcuts (none: the failure stands).
    [[nodiscard]] static std::unique_ptr<HotKey>
    withFallback(std::unique_ptr<HotKey> first,
                 std::function<std::unique_ptr<HotKey>()> makeSecond);
    // A session bus that can be reached without starting one: D-Bus autolaunch would
    // leave stray daemons behind and cost seconds at start-up.
    [[nodiscard]] static bool sessionBusReachable();

    // "Alt+Space" and back; none for text that names no single key with modifiers.
    [[nodiscard]] static std::optional<QKeyCombination> parse(const QString &text);
    [[nodiscard]] static QString toText(QKeyCombination combination);

signals:
    // The shortcut's keys went down (repeats excluded); the action waits for `activated`.
    void pressed(const QString &name);
    // After the key of the shortcut went up.
    void activated(const QString &name);
    void registrationFailed(const QString &name, const QString &reason);
    // The desktop confirmed the binding (the portal answers later than
    // `registerShortcut` returns); `trigger` is its own description of the keys, if any.
    void registered(const QString &name, const QString &trigger);

protected:
    void setLastError(const QString &error) { m_lastError = error; }

private:
    QString m_lastError;
};

// Defined in HotKeyX11.cpp and HotKeyPortal.cpp; none when the facility is absent.
[[nodiscard]] std::unique_ptr<HotKey> createX11HotKey();
[[nodiscard]] std::unique_ptr<HotKey> createPortalHotKey();

} // namespace velmora
