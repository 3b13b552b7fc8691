// The hot key through the XDG GlobalShortcuts portal, against a fake portal on a private
// session bus: the session and binding handshake as Plasma 5.27 wants it, press and
// release, refusals and answers that bind less than asked.

#include "velmora/platform/HotKey.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <csignal>

using namespace velmora;

namespace {

// The well-known name, object path and interface where the client looks for the portal.
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

// One entry of the portal's a(sa{sv}) lists.
struct Shortcut {
    QString id;
    QVariantMap options;
};

// Marshals one entry as a D-Bus struct (sa{sv}). This lets replies and qdbus_cast handle
// QList<Shortcut>, once init() has registered the type.
QDBusArgument &operator<<(QDBusArgument &arg, const Shortcut &shortcut)
{
    arg.beginStructure();
    arg << shortcut.id << shortcut.options;
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, Shortcut &shortcut)
{
    arg.beginStructure();
    arg >> shortcut.id >> shortcut.options;
    arg.endStructure();
    return arg;
}

} // namespace

Q_DECLARE_METATYPE(Shortcut)

namespace {

// The value arrives as a raw QDBusArgument and is demarshalled into entries. The ids are sorted so
// comparisons do not depend on the order the client sent them in.
QStringList idsOf(const QVariant &value)
{
    QStringList ids;
    for (const Shortcut &shortcut : qdbus_cast<QList<Shortcut>>(value.value<QDBusArgument>()))
        ids << shortcut.id;
    ids.sort();
    return ids;
}

// How the fake desktop answers BindShortcuts.
enum class BindAnswer { everything, nothing, firstOnly };

} // namespace

Q_DECLARE_METATYPE(BindAnswer)

namespace {

// Answers the calls a portal gets; lives on its own thread and bus connection, so the
// client's blocking probe can be served.
class FakePortal : public QDBusVirtualObject {
    Q_OBJECT
public:
    // Only the address is kept here; the connection itself is opened in start(), on the portal's
    // thread.
    explicit FakePortal(QString address)
        : m_address(std::move(address))
    {
    }

    // Set before the client starts; read on the portal's thread.
    uint sessionResponse = 0;
    // Controls how many of the requested ids the BindShortcuts answer keeps.
    BindAnswer bindAnswer = BindAnswer::everything;
    QStringList heldAlready; // what ListShortcuts reports before any binding

    QString session;                       // the session handle handed out
    QString sessionToken;                  // the session_handle_token asked for
    QStringList sessionShortcuts;          // ids passed to CreateSession
    QStringList calls;                     // GlobalShortcuts methods, in order
    QHash<QString, QString> boundTriggers; // id -> preferred trigger

    // No introspection data is offered; the client calls methods without it.
    QString introspect(const QString &) const override { return {}; }

    // Each GlobalShortcuts call is answered in two steps: a reply carrying a request object path,
    // then a Response signal on that path with a code and results. Every call is logged in
    // `calls`.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QString member = message.member();
        // Every property read gets uint 1, whichever property is asked for.
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") &&
            member == QLatin1String("Get")) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(uint(1)))));
            return true;
        }
        // Messages on other interfaces are left unhandled.
        if (message.interface() != kInterface)
            return false;
        // Each GlobalShortcuts method takes its options map as the last argument.
        const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().constLast());
        const QString request =
            requestPath(message, options.value(QStringLiteral("handle_token")).toString());
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        calls << member;
        QVariantMap results;
        // Only CreateSession can answer non-zero, using sessionResponse; 0 means success.
        uint code = 0;
        if (member == QLatin1String("CreateSession")) {
            code = sessionResponse;
            sessionToken = options.value(QStringLiteral("session_handle_token")).toString();
            sessionShortcuts = idsOf(options.value(QStringLiteral("shortcuts")));
            // For example, token "velmora" gives ".../session/fake/velmora"; the test later sends
            // key signals for this handle.
            session =
                QStringLiteral("/org/freedesktop/portal/desktop/session/fake/%1").arg(sessionToken);
            results.insert(QStringLiteral("session_handle"), session);
        } else if (member == QLatin1String("ListShortcuts")) {
            // Shortcuts listed in heldAlready are reported as already bound before any
            // BindShortcuts.
            results.insert(QStringLiteral("shortcuts"), answer(heldAlready));
        } else if (member == QLatin1String("BindShortcuts")) {
            // Argument 0 is the session handle and argument 1 the shortcut list. Each requested
            // trigger is recorded so the test can check its text.
            QStringList ids;
            for (const Shortcut &shortcut :
                 qdbus_cast<QList<Shortcut>>(message.arguments().at(1).value<QDBusArgument>())) {
                ids << shortcut.id;
                boundTriggers.insert(
                    shortcut.id,
                    shortcut.options.value(QStringLiteral("preferred_trigger")).toString());
            }
            // Sorting makes firstOnly predictable: for showSearch and toggleLauncher it keeps only
            // showSearch.
            ids.sort();
            if (bindAnswer == BindAnswer::nothing)
                ids.clear();
            else if (bindAnswer == BindAnswer::firstOnly)
                ids = ids.mid(0, 1);
            results.insert(QStringLiteral("shortcuts"), answer(ids));
        }
        QDBusMessage response = QDBusMessage::createSignal(
            request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        // The signal carries (u, a{sv}): the response code, then the results map.
        response << code << results;
        connection.send(response);
        return true;
    }

    // The desktop saw the keys of `id` go down or up.
    void emitKey(const QString &sessionHandle, const QString &id, bool down)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            kPath, kInterface, down ? QStringLiteral("Activated") : QStringLiteral("Deactivated"));
        signal << QVariant::fromValue(QDBusObjectPath(sessionHandle)) << id << qulonglong(1)
               << QVariantMap();
        QDBusConnection(QStringLiteral("portal")).send(signal);
    }

public slots:
    // Runs on the portal's thread, which therefore owns the named connection. The name is
    // requested last, so a client that sees it already finds the object registered.
    void start()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("portal"));
        QVERIFY(bus.isConnected());
        QVERIFY(bus.registerVirtualObject(kPath, this));
        QVERIFY(bus.registerService(kService));
    }

private:
    // Every entry reports the trigger description "Alt+Space", whatever its id; the `registered`
    // signal's text is checked against it.
    static QVariant answer(const QStringList &ids)
    {
        QList<Shortcut> list;
        for (const QString &id : ids)
            list.append(
                {id, {{QStringLiteral("trigger_description"), QStringLiteral("Alt+Space")}}});
        return QVariant::fromValue(list);
    }

    // A unique name such as ":1.23" loses its colon and has dots replaced, giving
    // ".../request/1_23/<token>".
    static QString requestPath(const QDBusMessage &message, const QString &token)
    {
        QString sender = message.service().mid(1);
        sender.replace(u'.', u'_');
        return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    }

    QString m_address;
};

} // namespace

class HotKeyPortalTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // --print-address writes the bus address to stdout. --nofork keeps the daemon as this
        // child process, so kill() in cleanupTestCase stops it.
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
        if (!m_daemon.waitForStarted())
            QSKIP("dbus-daemon is not installed (scripts/setup.sh installs it)");
        // Waits up to 5 s for the line holding the address.
        QVERIFY(m_daemon.waitForReadyRead(5000));
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());
        // Before anything asks for the session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    }

    void cleanupTestCase()
    {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    // Each test gets a fresh portal and thread, so recorded calls and answers never carry over.
    // The portal stays off the bus until startPortal.
    void init()
    {
        qDBusRegisterMetaType<Shortcut>();
        qDBusRegisterMetaType<QList<Shortcut>>();
        m_portalThread = new QThread;
        m_portal = new FakePortal(m_address);
        m_portal->moveToThread(m_portalThread);
        m_portalThread->start();
    }

    void cleanup()
    {
        // The named connection was opened on the portal's thread, so it is torn down there. The
        // call blocks until that is done, and the objects are deleted only after the thread has
        // stopped.
        QMetaObject::invokeMethod(
            m_portal,
            [] {
                QDBusConnection bus(QStringLiteral("portal"));
                if (!bus.isConnected())
                    return; // never started
                bus.unregisterService(kService);
                bus.unregisterObject(kPath);
                QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
            },
            Qt::BlockingQueuedConnection);
        m_portalThread->quit();
        m_portalThread->wait();
        delete m_portal;
        delete m_portalThread;
    }

    // The portal object exists but has not called start(), so the name has no owner.
    void noPortalNoBackend()
    {
        // Nobody owns the portal's name yet.
        QVERIFY(!createPortalHotKey());
    }

    void bindsAndReportsPressAndRelease()
    {
        startPortal(0);
        auto key = createPortalHotKey();
        QVERIFY(key);
        QCOMPARE(key->backendName(), QStringLiteral("GlobalShortcuts portal"));
        QSignalSpy pressed(key.get(), &HotKey::pressed);
        QSignalSpy activated(key.get(), &HotKey::activated);
        QSignalSpy failed(key.get(), &HotKey::registrationFailed);
        QSignalSpy registered(key.get(), &HotKey::registered);
        QVERIFY(key->registerShortcut(QStringLiteral("toggleLauncher"),
                                      QKeyCombination(Qt::AltModifier, Qt::Key_Space)));
        // Registration completes asynchronously, after the portal's Response signal has been
        // handled.
        QTRY_COMPARE(registered.count(), 1);
        QCOMPARE(registered.first().at(1).toString(), QStringLiteral("Alt+Space"));
        // The preferred trigger is sent as "ALT+space", while the reported description is
        // "Alt+Space".
        QCOMPARE(portalValue([this] {
                     return m_portal->boundTriggers.value(QStringLiteral("toggleLauncher"));
                 }),
                 QStringLiteral("ALT+space"));
        // Plasma 5.27 binds only what CreateSession already named, keys its settings by the
        // session token, and is asked what it holds before anything is bound.
        QCOMPARE(portalValue([this] { return m_portal->sessionShortcuts.join(u','); }),
                 QStringLiteral("toggleLauncher"));
        QCOMPARE(portalValue([this] { return m_portal->sessionToken; }), QStringLiteral("velmora"));
        QCOMPARE(portalValue([this] { return m_portal->calls.join(u','); }),
                 QStringLiteral("CreateSession,ListShortcuts,BindShortcuts"));
        // The handle the client was given, used to aim the key signals at its session.
        const QString session = portalValue([this] { return m_portal->session; });

        // Another session's key is not ours.
        emitKey(QStringLiteral("/org/freedesktop/portal/desktop/session/fake/other"),
                QStringLiteral("toggleLauncher"), true);
        emitKey(session, QStringLiteral("toggleLauncher"), true);
        // Only this one press is counted; the earlier signal for the other session is ignored.
        QTRY_COMPARE(pressed.count(), 1);
        QCOMPARE(activated.count(), 0); // the launcher acts on release
        emitKey(session, QStringLiteral("toggleLauncher"), false);
        QTRY_COMPARE(activated.count(), 1);
        QCOMPARE(activated.first().first().toString(), QStringLiteral("toggleLauncher"));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(failed.count(), 0);

        // Unregistered: the portal's keys no longer reach us.
        key->unregisterShortcut(QStringLiteral("toggleLauncher"));
        emitKey(session, QStringLiteral("toggleLauncher"), false);
        // Gives a stray activation time to arrive before checking that none did.
        QTest::qWait(200);
        QCOMPARE(activated.count(), 1);
    }

    void heldShortcutsAreNotBoundAgain()
    {
        // The portal already reports toggleLauncher as held, so registration should succeed from
        // the ListShortcuts answer alone.
        startPortal(0, BindAnswer::everything, {QStringLiteral("toggleLauncher")});
        auto key = createPortalHotKey();
        QVERIFY(key);
        QSignalSpy registered(key.get(), &HotKey::registered);
        QVERIFY(key->registerShortcut(QStringLiteral("toggleLauncher"),
                                      QKeyCombination(Qt::AltModifier, Qt::Key_Space)));
        QTRY_COMPARE(registered.count(), 1);
        // Leaves time for a late BindShortcuts call to show up in `calls`.
        QTest::qWait(100);
        // Binding again would open the desktop's shortcut dialog at every start.
        QCOMPARE(portalValue([this] { return m_portal->calls.join(u','); }),
                 QStringLiteral("CreateSession,ListShortcuts"));
    }

    // `unbound` is the text lastError() should end with: the ids left unbound, sorted and joined
    // with ", ".
    void bindingLessThanAskedIsAFailure_data()
    {
        QTest::addColumn<BindAnswer>("answer");
        QTest::addColumn<QString>("unbound");
        QTest::newRow("empty answer") << BindAnswer::nothing << "showSearch, toggleLauncher";
        // firstOnly keeps showSearch, the first sorted id, so only toggleLauncher stays unbound.
        QTest::newRow("partial answer") << BindAnswer::firstOnly << "toggleLauncher";
    }

    void bindingLessThanAskedIsAFailure()
    {
        QFETCH(BindAnswer, answer);
        QFETCH(QString, unbound);
        startPortal(0, answer);
        auto key = createPortalHotKey();
        QVERIFY(key);
        QSignalSpy failed(key.get(), &HotKey::registrationFailed);
        QSignalSpy registered(key.get(), &HotKey::registered);
        key->registerShortcut(QStringLiteral("showSearch"),
                              QKeyCombination(Qt::MetaModifier, Qt::Key_S));
        key->registerShortcut(QStringLiteral("toggleLauncher"),
                              QKeyCombination(Qt::AltModifier, Qt::Key_Space));
        // With two names requested, at least two failures are expected before lastError() is
        // checked.
        QTRY_VERIFY(failed.count() >= 2);
        QVERIFY2(key->lastError().endsWith(unbound), qPrintable(key->lastError()));
        QCOMPARE(registered.count(), 0);
    }

    // The portal binds nothing, so the wrapper must build the second backend with the factory and
    // register the name there. The portal's failure must not reach the caller.
    void failedPortalFallsBackToSecondBackend()
    {
        startPortal(0, BindAnswer::nothing);
        auto portal = createPortalHotKey();
        QVERIFY(portal);
        HotKey *second = nullptr;
        auto key = HotKey::withFallback(std::move(portal), [&second] {
            auto made = std::make_unique<RecordingHotKey>();
            second = made.get();
            return made;
        });
        QSignalSpy failed(key.get(), &HotKey::registrationFailed);
        QSignalSpy activated(key.get(), &HotKey::activated);
        QVERIFY(key->registerShortcut(QStringLiteral("toggleLauncher"),
                                      QKeyCombination(Qt::AltModifier, Qt::Key_Space)));
        // `second` is set only once the factory runs, which happens after the portal's answer
        // arrives.
        QTRY_VERIFY(second);
        QCOMPARE(key->backendName(), QStringLiteral("recording"));
        QCOMPARE(static_cast<RecordingHotKey *>(second)->names, QStringList{"toggleLauncher"});
        QCOMPARE(failed.count(), 0);
        // An activation from the second backend must be forwarded through the wrapper.
        emit second->activated(QStringLiteral("toggleLauncher"));
        QCOMPARE(activated.count(), 1);
    }

    void refusedSessionIsReported()
    {
        // A non-zero code makes the CreateSession answer a refusal.
        startPortal(2);
        auto key = createPortalHotKey();
        QVERIFY(key);
        QSignalSpy failed(key.get(), &HotKey::registrationFailed);
        QVERIFY(key->registerShortcut(
            QStringLiteral("toggleLauncher"),
            QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_K)));
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("toggleLauncher"));
        QVERIFY(!key->lastError().isEmpty());
    }

private:
    // A backend that accepts everything, standing in for the X11 grab.
    class RecordingHotKey final : public HotKey {
    public:
        // Built with no parent.
        RecordingHotKey()
            : HotKey(nullptr)
        {
        }
        bool registerShortcut(const QString &name, QKeyCombination) override
        {
            names << name;
            return true;
        }
        void unregisterShortcut(const QString &name) override { names.removeAll(name); }
        [[nodiscard]] QString backendName() const override { return QStringLiteral("recording"); }
        QStringList names;
    };

    // Sets the fake's answers and starts it on its own thread. The call blocks until the name is
    // registered, so the client created next can find it.
    void startPortal(uint sessionResponse, BindAnswer bindAnswer = BindAnswer::everything,
                     const QStringList &heldAlready = {})
    {
        QMetaObject::invokeMethod(
            m_portal,
            [=, this] {
                m_portal->sessionResponse = sessionResponse;
                m_portal->bindAnswer = bindAnswer;
                m_portal->heldAlready = heldAlready;
                m_portal->start();
            },
            Qt::BlockingQueuedConnection);
    }

    // Reads portal state on the portal's thread to avoid racing handleMessage. The blocking call
    // keeps `value` alive for the lambda that captures it by reference.
    template <typename F> QString portalValue(F read)
    {
        QString value;
        QMetaObject::invokeMethod(
            m_portal, [&] { value = read(); }, Qt::BlockingQueuedConnection);
        return value;
    }

    // Blocking, so the signal is sent before the test goes on to wait for its effect.
    void emitKey(const QString &session, const QString &id, bool down)
    {
        QMetaObject::invokeMethod(
            m_portal, [=, this] { m_portal->emitKey(session, id, down); },
            Qt::BlockingQueuedConnection);
    }

    QProcess m_daemon;
    QString m_address;
    QThread *m_portalThread = nullptr;
    FakePortal *m_portal = nullptr;
};

QTEST_GUILESS_MAIN(HotKeyPortalTest)
#include "HotKeyPortalTest.moc"
