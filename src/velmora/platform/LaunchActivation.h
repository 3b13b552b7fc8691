#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class QWindow;

namespace velmora {

// One launch's startup identifier: what lets the started application take focus and
// lets the desktop show launch feedback.
struct StartupId {
    QString id;
    // An xdg_activation_v1 token (Wayland), passed as XDG_ACTIVATION_TOKEN as well;
    // otherwise an X11 startup-notification ID carrying the triggering event's time.
    bool activationToken = false;

    [[nodiscard]] bool isEmpty() const { return id.isEmpty(); }
};

// What the desktop is told about a launch.
struct LaunchDetails {
    QString name;          // the application's display name
    QString binary;        // the program it runs
    QString icon;          // Icon= of its desktop entry
    QString wmClass;       // StartupWMClass=
    QString applicationId; // the desktop entry's path
};

// Startup identifiers for launches made from the launcher's window, per display
// protocol. Main thread only.
class LaunchActivation {
public:
    virtual ~LaunchActivation();

    // Remembers the user's latest input in `window` as the launch's trigger. Called while
    // the window is still shown: a Wayland token is tied to a live surface.
    virtual void prepare(QWindow *window) = 0;
    // The identifier for the next launch; empty when the display offers none.
    [[nodiscard]] virtual StartupId take() = 0;
    // The launch is under way (the entry asked for startup notification).
    virtual void announce(const StartupId &id, const LaunchDetails &details) = 0;
    // The launch failed after `announce`: the desktop stops waiting for it.
    virtual void withdraw(const QString &id) = 0;
    // Brings `window` forward with a token the front was started with (a desktop
    // shortcut ran `velmora --toggle`); false when the display cannot use it.
    virtual bool activateWith(QWindow *window, const QString &token) = 0;

    // The one for the running display (X11 or Wayland); none for others (offscreen).
    [[nodiscard]] static std::unique_ptr<LaunchActivation> createForPlatform();

    // The one launches use; not owned, may be none.
    [[nodiscard]] static LaunchActivation *current();
    static void setCurrent(LaunchActivation *activation);
};

// Defined in LaunchActivationX11.cpp and LaunchActivationWayland.cpp; none when the
// facility is absent or another platform runs.
[[nodiscard]] std::unique_ptr<LaunchActivation> createX11LaunchActivation();
[[nodiscard]] std::unique_ptr<LaunchActivation> createWaylandLaunchActivation();

// The launcher's own environment, kept apart from what it hands to launched applications.
namespace LaunchEnvironment {
// Sets `name` for this process only; launched applications get the value it had before
// (or none).
void setForSelf(const char *name, const QByteArray &value);
// Every variable set that way, with the value launched applications get (none: unset).
[[nodiscard]] QHash<QByteArray, std::optional<QByteArray>> restoredForChildren();
} // namespace LaunchEnvironment

} // namespace velmora
