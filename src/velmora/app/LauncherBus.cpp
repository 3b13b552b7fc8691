/*
 * Offers the launcher on the session bus. Its four scriptable slots forward to the callbacks given
 * at construction. registerOn exports the object and then takes the well-known name; if that fails
 * it undoes the export. On success it records the connection's name, so the destructor can
 * withdraw both the object and the name.
 */
#include "velmora/app/LauncherBus.h"

#include "kestrelkit/Logger.h"

#include <QDBusConnectionInterface>
#include <QDBusError>

namespace velmora {

namespace {

const kestrelkit::Logger &logger()
{
    // This is a function-local static, built on first use and shared by every LauncherBus.
    static const kestrelkit::Logger instance(QStringLiteral("LauncherBus"));
    return instance;
}

// An action left unset is ignored, so a bus call for it does nothing.
void run(const std::function<void()> &action)
{
    if (action)
        action();
}

} // namespace

LauncherBus::LauncherBus(Actions actions, QObject *parent)
    : QObject(parent)
    , m_actions(std::move(actions))
{
}

LauncherBus::~LauncherBus()
{
    // The name is empty unless registerOn succeeded, so a failed or skipped registration leaves
    // nothing to undo.
    if (m_connectionName.isEmpty())
        return;
    // The connection is looked up by its recorded name, because the one passed to registerOn is
    // not kept.
    QDBusConnection bus(m_connectionName);
    bus.unregisterObject(QString::fromLatin1(kObjectPath));
    bus.unregisterService(QString::fromLatin1(kServiceName));
}

bool LauncherBus::registerOn(QDBusConnection bus)
{
    if (!bus.isConnected()) {
        m_error = tr("no D-Bus session bus (%1)").arg(bus.lastError().message());
        return false;
    }
    const QString service = QString::fromLatin1(kServiceName);
    const QString path = QString::fromLatin1(kObjectPath);
    // Only Q_SCRIPTABLE slots are exported, so the four slots below are the whole bus interface.
    if (!bus.registerObject(path, this, QDBusConnection::ExportScriptableSlots)) {
        m_error = tr("cannot export %1: %2").arg(path, bus.lastError().message());
        return false;
    }
    // Queued requests would hand us the name later, behind another launcher's back:
    // either we own it now or we say so.
    const auto reply =
        bus.interface()->registerService(service, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    // An invalid reply is a bus error. A valid reply that is not ServiceRegistered means the name
    // already has an owner, because queueing is refused.
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        m_error = reply.isValid() ? tr("%1 is already owned on the bus").arg(service)
                                  : tr("cannot own %1: %2").arg(service, reply.error().message());
        // The export is rolled back, so a failure leaves this object unreachable on the bus.
        bus.unregisterObject(path);
        return false;
    }
    // This is set only after both steps have succeeded; the destructor relies on it.
    m_connectionName = bus.name();
    logger().info(QStringLiteral("Owns %1 on the session bus").arg(service));
    return true;
}

void LauncherBus::Toggle()
{
    run(m_actions.toggle);
}

void LauncherBus::Show()
{
    run(m_actions.show);
}

void LauncherBus::Hide()
{
    run(m_actions.hide);
}

void LauncherBus::Search(const QString &text)
{
    // As with run(), an unset search callback makes the call do nothing.
    if (m_actions.search)
        m_actions.search(text);
}

} // namespace velmora
