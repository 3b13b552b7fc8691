/*
 * Chooses the global hot-key backend for the session and can wrap two backends so that shortcuts
 * move from the first to the second when the first fails. FallbackHotKey re-emits the active
 * backend's signals as its own and remembers every name and combination it was asked for. On the
 * first failure, whether returned by a call or reported later by registrationFailed, it replaces
 * the backend once through the factory. createForSession prefers the portal under Wayland with a
 * reachable session bus, adding an X11 fallback when Qt runs on xcb. parse and toText convert
 * single-combination PortableText strings.
 */
#include "velmora/platform/HotKey.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QKeySequence>

namespace velmora {

namespace {

// Hands every shortcut to a second backend once the first one fails one of them.
class FallbackHotKey final : public HotKey {
public:
    // No QObject parent; the returned unique_ptr owns the wrapper.
    FallbackHotKey(std::unique_ptr<HotKey> first,
                   std::function<std::unique_ptr<HotKey>()> makeSecond)
        : HotKey(nullptr)
        , m_makeSecond(std::move(makeSecond))
    {
        adopt(std::move(first));
    }

    bool registerShortcut(const QString &name, QKeyCombination combination) override
    {
        // Recorded before the attempt, so a switch triggered by a later signal re-registers this
        // shortcut as well.
        m_shortcuts.insert(name, combination);
        if (m_active->registerShortcut(name, combination))
            return true;
        // switchOver refuses once a switch has already happened or when there is no factory, and
        // the current backend's error is reported instead.
        if (!switchOver(m_active->lastError())) {
            setLastError(m_active->lastError());
            return false;
        }
        if (m_active->registerShortcut(name, combination))
            return true;
        setLastError(m_active->lastError());
        return false;
    }

    void unregisterShortcut(const QString &name) override
    {
        // Forgotten here so that a later switch does not register it again.
        m_shortcuts.remove(name);
        m_active->unregisterShortcut(name);
    }

    [[nodiscard]] QString backendName() const override { return m_active->backendName(); }

private:
    void adopt(std::unique_ptr<HotKey> backend)
    {
        m_active = std::move(backend);
        HotKey *active = m_active.get();
        connect(active, &HotKey::pressed, this, &HotKey::pressed);
        connect(active, &HotKey::activated, this, &HotKey::activated);
        connect(active, &HotKey::registered, this, &HotKey::registered);
        connect(active, &HotKey::registrationFailed, this,
                [this, active](const QString &name, const QString &reason) {
                    // Ignores signals from a backend that has already been replaced and only
                    // awaits deletion.
                    if (active != m_active.get())
                        return;
                    // An asynchronous failure of the first backend triggers the switch; every
                    // remembered shortcut is then registered on the second, and each one that
                    // fails is reported with both reasons joined by "; ".
                    if (!m_switched && switchOver(reason)) {
                        for (auto it = m_shortcuts.cbegin(); it != m_shortcuts.cend(); ++it) {
                            if (!m_active->registerShortcut(it.key(), it.value()))
                                failWith(it.key(),
                                         reason + QStringLiteral("; ") + m_active->lastError());
                        }
                        return;
                    }
                    failWith(name, reason);
                });
    }

    // False when there is nothing to fall back to.
    bool switchOver(const QString &reason)
    {
        // At most one switch: m_switched is set before the factory runs, so a factory returning
        // null also uses up the switch.
        if (m_switched || !m_makeSecond)
            return false;
        m_switched = true;
        std::unique_ptr<HotKey> second = m_makeSecond();
        if (!second) {
            setLastError(reason);
            return false;
        }
        // The first backend may be inside its own signal: let it finish before it goes.
        m_active.release()->deleteLater();
        adopt(std::move(second));
        return true;
    }

    void failWith(const QString &name, const QString &reason)
    {
        setLastError(reason);
        emit registrationFailed(name, reason);
    }

    std::unique_ptr<HotKey> m_active;
    std::function<std::unique_ptr<HotKey>()> m_makeSecond;
    QHash<QString, QKeyCombination> m_shortcuts;
    bool m_switched = false;
};

} // namespace

// Wayland is assumed when XDG_SESSION_TYPE says so or WAYLAND_DISPLAY is set; null means no
// backend fits the session.
std::unique_ptr<HotKey> HotKey::createForSession()
{
    const bool wayland = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
                         qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    // Under XWayland the grab works while one of the session's X clients has focus,
    // which is better than nothing when the portal cannot bind.
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (wayland && sessionBusReachable()) {
        if (auto portal = createPortalHotKey()) {
            if (!x11)
                return portal;
            return withFallback(std::move(portal), [] { return createX11HotKey(); });
        }
    }
    if (x11)
        return createX11HotKey();
    return nullptr;
}

std::unique_ptr<HotKey> HotKey::withFallback(std::unique_ptr<HotKey> first,
                                             std::function<std::unique_ptr<HotKey>()> makeSecond)
{
    // Without a first backend, the factory's result is returned unwrapped.
    if (!first)
        return makeSecond ? makeSecond() : nullptr;
    return std::make_unique<FallbackHotKey>(std::move(first), std::move(makeSecond));
}

bool HotKey::sessionBusReachable()
{
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    // Addresses beginning with autolaunch: or disabled: count as no bus. Without the variable, the
    // standard $XDG_RUNTIME_DIR/bus socket must exist.
    if (!address.isEmpty())
        return !address.startsWith(QLatin1String("autolaunch:")) &&
               !address.startsWith(QLatin1String("disabled:"));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

std::optional<QKeyCombination> HotKey::parse(const QString &text)
{
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    // Exactly one combination is accepted: "Ctrl+K, Ctrl+C" and the empty string are rejected.
    if (sequence.count() != 1)
        return std::nullopt;
    const QKeyCombination combination = sequence[0];
    if (combination.key() == Qt::Key_unknown || combination.key() == 0)
        return std::nullopt;
    return combination;
}

QString HotKey::toText(QKeyCombination combination)
{
    return QKeySequence(combination).toString(QKeySequence::PortableText);
}

} // namespace velmora
