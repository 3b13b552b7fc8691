/*
 * Obtains xdg_activation_v1 tokens from the compositor for launches and uses a received token to
 * raise the launcher's window. requestToken builds a token object on a private event queue, fills
 * in the seat serial, surface and app id, commits, and waits a few round trips on that queue for
 * the done event. prepare asks for a token while the window is visible; take hands that one out
 * once, or asks for a surfaceless one.
 */
#include "velmora/platform/LaunchActivation.h"

#include "kestrelkit/Logger.h"

#include <QGuiApplication>
#include <QWaylandClientExtensionTemplate>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include "qwayland-xdg-activation-v1.h"

#include <wayland-client.h>

namespace velmora {

namespace {

constexpr int kXdgActivationVersion = 1;
// Round trips to wait for the token: the compositor answers within the first.
constexpr int kMaxRoundTrips = 3;

class XdgActivation final : public QWaylandClientExtensionTemplate<XdgActivation>,
                            public QtWayland::xdg_activation_v1 {
public:
    // Binding happens at construction; isActive stays false when the compositor lacks the global,
    // and every method then gives up.
    XdgActivation()
        : QWaylandClientExtensionTemplate<XdgActivation>(kXdgActivationVersion)
    {
        initialize();
    }
    ~XdgActivation() override
    {
        if (isInitialized())
            destroy();
    }
};

class Token final : public QtWayland::xdg_activation_token_v1 {
public:
    using QtWayland::xdg_activation_token_v1::xdg_activation_token_v1;
    // Sends the token object's destroy request, so a Token lives only for one request.
    ~Token() override { destroy(); }

    QString value;
    bool done = false;

protected:
    void xdg_activation_token_v1_done(const QString &token) override
    {
        value = token;
        done = true;
    }
};

void *integrationResource(const char *name)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? native->nativeResourceForIntegration(name) : nullptr;
}

wl_surface *surfaceOf(QWindow *window)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    // A hidden window has no surface to tie a token to, so none is returned.
    if (!native || !window || !window->isVisible())
        return nullptr;
    return static_cast<wl_surface *>(native->nativeResourceForWindow("surface", window));
}

// xdg_activation_v1 tokens, requested for the launcher's surface with the serial of the
// user's latest input, which is what compositors check before they hand focus on.
class LaunchActivationWayland final : public LaunchActivation {
public:
    explicit LaunchActivationWayland(wl_display *display)
        : m_display(display)
        , m_queue(wl_display_create_queue(display))
    {
    }

    ~LaunchActivationWayland() override { wl_event_queue_destroy(m_queue); }

    void prepare(QWindow *window) override { m_prepared = requestToken(surfaceOf(window)); }

    StartupId take() override
    {
        // The prepared token is spent by one take; a second take requests a new one without a
        // surface.
        QString token = std::exchange(m_prepared, QString());
        if (token.isEmpty())
            token = requestToken(nullptr);
        return {token, true};
    }

    // Wayland has no launch feedback message; the token is all.
    void announce(const StartupId &, const LaunchDetails &) override {}
    void withdraw(const QString &) override {}

    bool activateWith(QWindow *window, const QString &token) override
    {
        wl_surface *surface = surfaceOf(window);
        // Activation needs a live surface, a token and the bound global; false tells the caller
        // nothing was sent.
        if (!surface || token.isEmpty() || !m_activation.isActive())
            return false;
        m_activation.activate(token, surface);
        wl_display_flush(m_display);
        return true;
    }

private:
    QString requestToken(wl_surface *surface)
    {
        if (!m_activation.isActive())
            return {};
        ::xdg_activation_token_v1 *raw = m_activation.get_activation_token();
        // Its answer goes to a queue of our own, so waiting for it dispatches nothing
        // else of Qt's.
        wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(raw), m_queue);
        Token token(raw);
        auto *seat = static_cast<wl_seat *>(integrationResource("wl_seat"));
        // Qt's integration hands out the serial as a pointer-sized number; zero means there is
        // none yet, and the serial is then left out.
        const auto serial = uint32_t(quintptr(integrationResource("serial")));
        if (seat && serial)
            token.set_serial(serial, seat);
        if (surface)
            token.set_surface(surface);
        const QString appId = QGuiApplication::desktopFileName();
        if (!appId.isEmpty())
            token.set_app_id(appId);
        // Serial, surface and app id must be set before commit; the compositor answers the commit
        // with done.
        token.commit();
        // Only the private queue is dispatched, so done arrives here or not at all; a failed round
        // trip ends the wait and leaves the value empty.
        for (int i = 0; i < kMaxRoundTrips && !token.done; ++i) {
            if (wl_display_roundtrip_queue(m_display, m_queue) < 0)
                break;
        }
        if (!token.done)
            m_log.error(QStringLiteral("The compositor gave no activation token"));
        return token.value;
    }

    kestrelkit::Logger m_log{QStringLiteral("LaunchActivation")};
    wl_display *m_display;
    wl_event_queue *m_queue;
    XdgActivation m_activation;
    QString m_prepared;
};

} // namespace

std::unique_ptr<LaunchActivation> createWaylandLaunchActivation()
{
    auto *display = static_cast<wl_display *>(integrationResource("wl_display"));
    if (!display)
        return nullptr;
    return std::make_unique<LaunchActivationWayland>(display);
}

} // namespace velmora
