/*
 * Picks the protocol's activation by Qt's platform name, keeps a process-wide pointer to the one
 * launches use, and remembers the session's value of each variable the launcher sets for itself.
 */
#include "velmora/platform/LaunchActivation.h"

#include <QGuiApplication>

namespace velmora {

namespace {

// Not owned; whoever calls setCurrent keeps the object alive.
LaunchActivation *g_current = nullptr;

// Keyed by variable name; nullopt means the variable was unset when first changed.
QHash<QByteArray, std::optional<QByteArray>> &ownVariables()
{
    static QHash<QByteArray, std::optional<QByteArray>> variables;
    return variables;
}

} // namespace

LaunchActivation::~LaunchActivation() = default;

std::unique_ptr<LaunchActivation> LaunchActivation::createForPlatform()
{
    const QString platform = QGuiApplication::platformName();
    // Wayland platform names include variants such as wayland-egl, hence the prefix match.
    if (platform == QLatin1String("xcb"))
        return createX11LaunchActivation();
    if (platform.startsWith(QLatin1String("wayland")))
        return createWaylandLaunchActivation();
    return nullptr;
}

LaunchActivation *LaunchActivation::current()
{
    return g_current;
}

void LaunchActivation::setCurrent(LaunchActivation *activation)
{
    g_current = activation;
}

void LaunchEnvironment::setForSelf(const char *name, const QByteArray &value)
{
    // The first value is the one the session gave us; later changes keep it.
    if (!ownVariables().contains(name))
        ownVariables().insert(name, qEnvironmentVariableIsSet(name)
                                        ? std::optional<QByteArray>(qgetenv(name))
                                        : std::nullopt);
    qputenv(name, value);
}

QHash<QByteArray, std::optional<QByteArray>> LaunchEnvironment::restoredForChildren()
{
    return ownVariables();
}

} // namespace velmora
