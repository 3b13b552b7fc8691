/*
 * Binds shortcuts through the desktop portal's GlobalShortcuts interface on the session D-Bus and
 * turns its signals into HotKey's pressed and activated. Every registration adds to one table of
 * names and keys. The first registration opens a session, and each later one lists the table and,
 * when needed, binds the whole table again. Each portal method answers later on its own Request
 * object, so every call subscribes to that object's Response before sending. The answer goes to
 * one of three response slots, and these end in succeed or fail for every shortcut held. A call
 * refused at the D-Bus level ends in fail the same way, except ListShortcuts, which falls back to
 * binding.
 */
#include "velmora/platform/HotKey.h"

#include "kestrelkit/Logger.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHash>
#include <QKeySequence>
#include <QRandomGenerator>
#include <QSet>

#include <functional>

namespace velmora {

namespace {

// The portal's bus name, object path and interfaces; every call and signal subscription below
// addresses these.
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// One entry of BindShortcuts' a(sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap options;
};

// Marshals one entry as the D-Bus structure (s a{sv}): the shortcut id, then its option map. The
// field order must match that signature.
QDBusArgument &operator<<(QDBusArgument &arg, const PortalShortcut &shortcut)
{
    arg.beginStructure();
    arg << shortcut.id << shortcut.options;
    arg.endStructure();
    return arg;
}

// Reads the same structure back, in the same order, from the "shortcuts" list in the portal's
// answers.
const QDBusArgument &operator>>(const QDBusArgument &arg, PortalShortcut &shortcut)
{
    arg.beginStructure();
    arg >> shortcut.id >> shortcut.options;
    arg.endStructure();
    return arg;
}

} // namespace
} // namespace velmora

// Lets PortalShortcut travel inside QVariant, which QVariant::fromValue in the calls and
// qdbus_cast in shortcutsIn rely on.
Q_DECLARE_METATYPE(velmora::PortalShortcut)

namespace velmora {

namespace {

// The trigger in the XDG shortcuts format: "ALT+space", "CTRL+SHIFT+a", "LOGO+F1".
QString preferredTrigger(QKeyCombination combination)
{
    // Modifiers always come out in the order CTRL, ALT, SHIFT, LOGO, whatever order the user typed
    // them in; for example Shift+Ctrl+A gives "CTRL+SHIFT+a".
    QStringList parts;
    const auto mods = combination.keyboardModifiers();
    if (mods & Qt::ControlModifier)
        parts << QStringLiteral("CTRL");
    if (mods & Qt::AltModifier)
        parts << QStringLiteral("ALT");
    if (mods & Qt::ShiftModifier)
        parts << QStringLiteral("SHIFT");
    if (mods & Qt::MetaModifier)
        parts << QStringLiteral("LOGO");
    const Qt::Key key = combination.key();
    // Qt's portable name of the key alone. A one-character name such as "A" is lowercased, a
    // longer one such as "F1" stays as it is, and Space is spelled out because Qt writes "Space".
    QString name = QKeySequence(key).toString(QKeySequence::PortableText);
    if (key == Qt::Key_Space)
        name = QStringLiteral("space");
    else if (name.size() == 1)
        name = name.toLower();
    parts << name;
    return parts.join(u'+');
}

// The same token at every start: Plasma names the shortcuts' component after the
// session, and a new name each time would open its settings page each time.
const QString kSessionToken = QStringLiteral("velmora");

// A fresh handle_token for each call: "velmora" followed by a random 32-bit number. It names the
// Request object the answer comes on, so calls in flight get different paths.
QString token()
{
    return QStringLiteral("velmora%1").arg(QRandomGenerator::global()->generate());
}

// The "shortcuts" result comes either still wrapped in a QDBusArgument, when QtDBus demarshalled
// it without knowing its type, or already as a typed list. Both forms yield the same entries, and
// a missing value yields an empty list.
QList<PortalShortcut> shortcutsIn(const QVariant &value)
{
    if (value.canConvert<QDBusArgument>())
        return qdbus_cast<QList<PortalShortcut>>(value.value<QDBusArgument>());
    return value.value<QList<PortalShortcut>>();
}

// The portal's handshake: CreateSession (with the shortcuts, for Plasma 5.27), then
// ListShortcuts, and BindShortcuts only when the desktop does not hold them all yet, so
// that nothing asks the user again at every start. Success only when the desktop's
// answer names every shortcut.
class HotKeyPortal final : public HotKey {
    Q_OBJECT
public:
    HotKeyPortal()
        : HotKey(nullptr)
        , m_bus(QDBusConnection::sessionBus())
    {
        // Registered before any call marshals a shortcut list, because the list travels as a
        // custom D-Bus type.
        qDBusRegisterMetaType<PortalShortcut>();
        qDBusRegisterMetaType<QList<PortalShortcut>>();
        // The whole message: QtDBus does not match the (o, s, t, a{sv}) signature to a
        // typed slot, and a failed connect would leave the key silently dead.
        for (const char *member : {"Activated", "Deactivated"}) {
            // A failed subscription is only logged; registration still goes ahead, but the key
            // would never report a press.
            if (!m_bus.connect(kService, kPath, kInterface, QLatin1String(member), this,
                               SLOT(onShortcutSignal(QDBusMessage))))
                m_log.error(QStringLiteral("Cannot listen to the portal's %1 signal")
                                .arg(QLatin1String(member)));
        }
    }

    // Always true here; the desktop's verdict arrives later through registered or
    // registrationFailed. While a CreateSession is pending, a new name only joins the table. The
    // list that follows the session's answer checks the whole table as it stands then, so names
    // added in the meantime are covered.
    bool registerShortcut(const QString &name, QKeyCombination combination) override
    {
        m_shortcuts.insert(name, combination);
        if (m_session.path().isEmpty()) {
            if (!m_creating)
                createSession();
        } else {
            // With a session open, the table is listed rather than bound outright, so a shortcut
            // the desktop already holds is not offered to the user again.
            listShortcuts();
        }
        return true;
    }

    void unregisterShortcut(const QString &name) override
    {
        // Binds the remaining table again. Removing the last shortcut, or removing one before any
        // session exists, sends nothing to the portal.
        if (m_shortcuts.remove(name) > 0 && !m_session.path().isEmpty() && !m_shortcuts.isEmpty())
            bind();
    }

    [[nodiscard]] QString backendName() const override
    {
        return QStringLiteral("GlobalShortcuts portal");
    }

private slots:
    // Activated: the keys went down; Deactivated: released, which is when we act.
    void onShortcutSignal(const QDBusMessage &message)
    {
        // The signal carries the session handle, shortcut id, timestamp and options; only the
        // first two are read. A signal for another session or for an id not in the table is
        // dropped.
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() < 2)
            return;
        const QDBusObjectPath session = arguments.at(0).value<QDBusObjectPath>();
        const QString id = arguments.at(1).toString();
        if (session != m_session || !m_shortcuts.contains(id))
            return;
        if (message.member() == QLatin1String("Activated"))
            emit pressed(id);
        else
            emit activated(id);
    }

    void onSessionResponse(uint code, const QVariantMap &results)
    {
        // Cleared before anything else, so that after a refusal the next registerShortcut opens a
        // new session.
        m_creating = false;
        if (code != 0) {
            fail(QStringLiteral("The desktop declined a global shortcut session"));
            return;
        }
        // session_handle may come as an object path or as a plain string; both end up in
        // m_session, which gates the signal filter and every later call.
        const QVariant handle = results.value(QStringLiteral("session_handle"));
        m_session = QDBusObjectPath(handle.canConvert<QDBusObjectPath>()
                                        ? handle.value<QDBusObjectPath>().path()
                                        : handle.toString());
        if (m_session.path().isEmpty()) {
            fail(QStringLiteral("The desktop opened a global shortcut session without a handle"));
            return;
        }
        listShortcuts();
    }

    // Answer to ListShortcuts. A zero code whose list names every table id means the desktop
    // already holds them all, so no BindShortcuts is sent.
    void onListResponse(uint code, const QVariantMap &results)
    {
        // A desktop that cannot list is asked to bind; the bind's answer decides.
        if (code == 0 && missingFrom(results).isEmpty())
            succeed(results, QStringLiteral("already held by the desktop"));
        else
            bind();
    }

    // Answer to BindShortcuts. Even with a zero code, a returned list that leaves out table ids
    // fails every shortcut, and the reason names the missing ids in sorted order.
    void onBindResponse(uint code, const QVariantMap &results)
    {
        if (code != 0) {
            fail(QStringLiteral("The desktop did not bind the shortcut"));
            return;
        }
        const QStringList missing = missingFrom(results);
        if (!missing.isEmpty()) {
            fail(QStringLiteral("The desktop's answer does not bind %1")
                     .arg(missing.join(QStringLiteral(", "))));
            return;
        }
        succeed(results, QStringLiteral("bound"));
    }

private:
    // The portal answers on a Request object whose path is known in advance; subscribe
    // before calling so the answer cannot be missed.
    QString expectRequest(const QString &handleToken, const char *slot)
    {
        // The request path is built from the connection's unique name. For example, ":1.42" drops
        // its colon and swaps dots for underscores to give "1_42", so the path is
        // ".../request/1_42/" followed by the token.
        QString sender = m_bus.baseService().mid(1);
        sender.replace(u'.', u'_');
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, handleToken);
        // Subscribed before the call is sent; each token is new, so each subscription watches its
        // own path.
        m_bus.connect(kService, path, kRequestInterface, QStringLiteral("Response"), this, slot);
        return path;
    }

    // Every table entry becomes one request entry: the name serves as both id and description, and
    // the keys go as the preferred trigger, which the desktop may override.
    [[nodiscard]] QList<PortalShortcut> requested() const
    {
        QList<PortalShortcut> list;
        for (auto it = m_shortcuts.cbegin(); it != m_shortcuts.cend(); ++it) {
            list.append({it.key(),
                         {{QStringLiteral("description"), it.key()},
                          {QStringLiteral("preferred_trigger"), preferredTrigger(it.value())}}});
        }
        return list;
    }

    // Our shortcuts that the desktop's "shortcuts" answer leaves out.
    [[nodiscard]] QStringList missingFrom(const QVariantMap &results) const
    {
        // Ids the desktop reports holding; entries it returns that are not in the table are
        // ignored.
        QSet<QString> held;
        for (const PortalShortcut &shortcut :
             shortcutsIn(results.value(QStringLiteral("shortcuts"))))
            held.insert(shortcut.id);
        QStringList missing;
        for (auto it = m_shortcuts.cbegin(); it != m_shortcuts.cend(); ++it) {
            if (!held.contains(it.key()))
                missing << it.key();
        }
        // Sorted so the failure message lists names in a stable order, since QHash iteration order
        // is unspecified.
        missing.sort();
        return missing;
    }

    void createSession()
    {
        // Set here so that registerShortcut does not open a second session while this one is
        // pending.
        m_creating = true;
        const QString handle = token();
        expectRequest(handle, SLOT(onSessionResponse(uint, QVariantMap)));
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                           QStringLiteral("CreateSession"));
        // The table travels with CreateSession too, alongside the fixed session token and this
        // call's handle token.
        call << QVariantMap{{QStringLiteral("handle_token"), handle},
                            {QStringLiteral("session_handle_token"), kSessionToken},
                            {QStringLiteral("shortcuts"), QVariant::fromValue(requested())}};
        watch(m_bus.asyncCall(call));
    }

    void listShortcuts()
    {
        const QString handle = token();
        expectRequest(handle, SLOT(onListResponse(uint, QVariantMap)));
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                           QStringLiteral("ListShortcuts"));
        call << QVariant::fromValue(m_session)
             << QVariantMap{{QStringLiteral("handle_token"), handle}};
        // If the portal refuses the ListShortcuts call itself, BindShortcuts is sent instead, and
        // its answer decides.
        watch(m_bus.asyncCall(call), [this] { bind(); });
    }

    void bind()
    {
        const QString handle = token();
        expectRequest(handle, SLOT(onBindResponse(uint, QVariantMap)));
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                           QStringLiteral("BindShortcuts"));
        // BindShortcuts takes, in order: the session, the whole table, an empty parent-window
        // identifier, and options holding the handle token.
        call << QVariant::fromValue(m_session) << QVariant::fromValue(requested()) << QString()
             << QVariantMap{{QStringLiteral("handle_token"), handle}};
        watch(m_bus.asyncCall(call));
    }

    // A call the portal refuses outright fails the registration, unless `onError`
    // says what to do instead.
    void watch(const QDBusPendingCall &pending, std::function<void()> onError = {})
    {
        // Parented to this backend and deleted after it reports. This covers only D-Bus level
        // errors; a nonzero response code arrives through the Request slots instead.
        auto *watcher = new QDBusPendingCallWatcher(pending, this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, onError = std::move(onError)](QDBusPendingCallWatcher *w) {
                    if (w->isError()) {
                        if (onError)
                            onError();
                        else
                            fail(w->error().message());
                    }
                    w->deleteLater();
                });
    }

    // Clears the last error, then logs and emits registered for every table entry, using the
    // desktop's trigger_description for that id when the answer has one and an empty trigger
    // otherwise.
    void succeed(const QVariantMap &results, const QString &how)
    {
        setLastError({});
        QHash<QString, QString> described;
        for (const PortalShortcut &shortcut :
             shortcutsIn(results.value(QStringLiteral("shortcuts"))))
            described.insert(
                shortcut.id,
                shortcut.options.value(QStringLiteral("trigger_description")).toString());
        for (auto it = m_shortcuts.cbegin(); it != m_shortcuts.cend(); ++it) {
            const QString trigger = described.value(it.key());
            m_log.info(QStringLiteral("Shortcut %1 %2 through the portal%3")
                           .arg(it.key(), how,
                                trigger.isEmpty() ? QString() : QStringLiteral(": ") + trigger));
            emit registered(it.key(), trigger);
        }
    }

    // One reason is applied to every shortcut in the table, because they all share the one portal
    // session.
    void fail(const QString &reason)
    {
        setLastError(reason);
        m_log.error(reason);
        for (auto it = m_shortcuts.cbegin(); it != m_shortcuts.cend(); ++it)
            emit registrationFailed(it.key(), reason);
    }

    kestrelkit::Logger m_log{QStringLiteral("HotKey")};
    QDBusConnection m_bus;
    // Empty until CreateSession succeeds. It decides which call registerShortcut makes and which
    // incoming signals count.
    QDBusObjectPath m_session;
    // True only while a CreateSession answer is pending.
    bool m_creating = false;
    // Name to keys for every registered shortcut; each request to the portal sends the whole
    // table.
    QHash<QString, QKeyCombination> m_shortcuts;
};

} // namespace

// Returns null when no session bus is connected, or when the portal does not answer a Get of the
// GlobalShortcuts version within 500 ms. The blocking call caps the start-up cost at that timeout.
std::unique_ptr<HotKey> createPortalHotKey()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return nullptr;
    // Offered when the interface answers for its version.
    QDBusMessage query = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    query << kInterface << QStringLiteral("version");
    const QDBusMessage reply = bus.call(query, QDBus::Block, 500);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return nullptr;
    return std::make_unique<HotKeyPortal>();
}

} // namespace velmora

#include "HotKeyPortal.moc"
