// The launcher's D-Bus interface, on a private bus started for the test.
#include "velmora/app/LauncherBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QProcess>
#include <QTest>

using namespace velmora;

// Runs each test against the private daemon started in initTestCase. Every test makes its own
// LauncherBus and connections, and cleanup tears the connections down again.
class LauncherBusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // --nofork keeps the daemon as the child that QProcess owns, so cleanupTestCase can kill
        // it. --print-address writes the bus address as the first line of its output.
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
        // A machine without the daemon skips every test instead of failing.
        if (!m_daemon.waitForStarted())
            QSKIP("dbus-daemon is not installed (scripts/setup.sh installs it)");
        // Waits up to 5 seconds for the address line. Without it, m_address stays empty and no
        // connection can be made.
        QVERIFY(m_daemon.waitForReadyRead(5000));
        // readLine takes only the first line, and trimmed drops its newline so connectToBus gets a
        // bare address.
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());
    }

    void cleanupTestCase()
    {
        // Killing the daemon ends the bus for every test at once. waitForFinished reaps the
        // process before the test binary exits.
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    // Each row gives a D-Bus method, its arguments and the single entry the recorder must log. The
    // Search rows pass non-ASCII text with a plus sign, and a null QString, which must arrive as
    // "search:" with nothing after it.
    void methodsReachTheLauncher_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Toggle") << "Toggle" << QVariantList{} << "toggle";
        QTest::newRow("Show") << "Show" << QVariantList{} << "show";
        QTest::newRow("Hide") << "Hide" << QVariantList{} << "hide";
        QTest::newRow("Search") << "Search" << QVariantList{QStringLiteral("päint 2+2")}
                                << "search:päint 2+2";
        QTest::newRow("Search, empty") << "Search" << QVariantList{QString()} << "search:";
    }

    void methodsReachTheLauncher()
    {
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, expected);

        QStringList calls;
        // recorder captures calls by reference, so calls is declared first and outlives the
        // service.
        LauncherBus service(recorder(calls));
        // On failure registerOn returns false and errorString says why, and the message is printed
        // with the failed check.
        QVERIFY2(service.registerOn(connection(QStringLiteral("launcher"))),
                 qPrintable(service.errorString()));

        // Another client, as a desktop extension or a script would be.
        QDBusConnection client = connection(QStringLiteral("client"));
        // Confirms the name is visible from a second connection before calling it.
        QVERIFY(client.interface()->isServiceRegistered(
            QString::fromLatin1(LauncherBus::kServiceName)));
        QDBusMessage call =
            QDBusMessage::createMethodCall(QString::fromLatin1(LauncherBus::kServiceName),
                                           QString::fromLatin1(LauncherBus::kObjectPath),
                                           QStringLiteral("org.velmora.Launcher"), method);
        // A QString argument is sent as a D-Bus string, which is the type Search takes.
        call.setArguments(arguments);
        // Asynchronous: the service answers from this thread's event loop.
        client.asyncCall(call);
        // QTRY_COMPARE runs the event loop until the list matches or times out. Exact equality
        // also catches a call delivered twice.
        QTRY_COMPARE(calls, QStringList{expected});
    }

    void introspectionShowsTheInterface()
    {
        QStringList calls;
        LauncherBus service(recorder(calls));
        QVERIFY(service.registerOn(connection(QStringLiteral("launcher"))));
        QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(LauncherBus::kServiceName),
            QString::fromLatin1(LauncherBus::kObjectPath),
            QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
        // The reply is read as a single string holding the introspection XML.
        QDBusPendingReply<QString> reply = connection(QStringLiteral("client")).asyncCall(call);
        // Spins the event loop so the service, which lives on this thread, can answer.
        QTRY_VERIFY(reply.isFinished());
        const QString xml = reply.value();
        QVERIFY2(xml.contains(QStringLiteral("<interface name=\"org.velmora.Launcher\">")),
                 qPrintable(xml));
        // Each of the four methods must appear as its own method element.
        for (const char *method : {"Toggle", "Show", "Hide", "Search"})
            QVERIFY2(xml.contains(
                         QStringLiteral("<method name=\"%1\"").arg(QString::fromLatin1(method))),
                     method);
        // Search's one argument must be an input string named text.
        QVERIFY(xml.contains(QStringLiteral("<arg name=\"text\" type=\"s\" direction=\"in\"/>")));
    }

    void aSecondOwnerIsRefusedAndTheFirstKeepsServing()
    {
        QStringList first;
        QStringList second;
        LauncherBus owner(recorder(first));
        QVERIFY(owner.registerOn(connection(QStringLiteral("launcher"))));
        LauncherBus intruder(recorder(second));
        // The name is already held by owner's connection, so the second registration fails and
        // reports why.
        QVERIFY(!intruder.registerOn(connection(QStringLiteral("intruder"))));
        QVERIFY2(intruder.errorString().contains(QStringLiteral("already owned")),
                 qPrintable(intruder.errorString()));

        QDBusConnection client = connection(QStringLiteral("client"));
        client.asyncCall(QDBusMessage::createMethodCall(
            QString::fromLatin1(LauncherBus::kServiceName),
            QString::fromLatin1(LauncherBus::kObjectPath), QStringLiteral("org.velmora.Launcher"),
            QStringLiteral("Toggle")));
        QTRY_COMPARE(first, QStringList{QStringLiteral("toggle")});
        // The refused service must not receive calls meant for the owner.
        QVERIFY(second.isEmpty());
    }

    void theNameIsReleasedWithTheService()
    {
        QStringList calls;
        {
            // Both connections stay open until cleanup, so the name can only be freed by this
            // service's destructor at the end of the block.
            LauncherBus service(recorder(calls));
            QVERIFY(service.registerOn(connection(QStringLiteral("launcher"))));
        }
        LauncherBus next(recorder(calls));
        QVERIFY2(next.registerOn(connection(QStringLiteral("launcher"))),
                 qPrintable(next.errorString()));
    }

    void noBusIsReportedNotFatal()
    {
        QStringList calls;
        LauncherBus service(recorder(calls));
        // A socket path that does not exist yields a connection that is not connected. registerOn
        // must report it and return false rather than abort.
        QDBusConnection none = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/velmora-bus"), QStringLiteral("none"));
        QVERIFY(!service.registerOn(none));
        QVERIFY2(service.errorString().contains(QStringLiteral("no D-Bus session bus")),
                 qPrintable(service.errorString()));
        // Drops the named connection from Qt's registry; connection() did not record it for
        // cleanup.
        QDBusConnection::disconnectFromBus(QStringLiteral("none"));
    }

    // Runs after every test function and every data row. Disconnecting each connection that
    // connection() made frees any bus name it held.
    void cleanup()
    {
        for (const QString &name : std::as_const(m_connections))
            QDBusConnection::disconnectFromBus(name);
        m_connections.clear();
    }

private:
    // A fresh connection per test, so names and objects never carry over.
    QDBusConnection connection(const QString &role)
    {
        // connectToBus returns the existing connection for a name already in use, so a serial
        // makes each name unique. For example "launcher" then "client" become "launcher1" and
        // "client2".
        const QString name = role + QString::number(++m_serial);
        m_connections.append(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

    // Each action appends its own tag to calls, captured by reference. Search appends "search:"
    // followed by the text, so the empty search gives "search:".
    static LauncherBus::Actions recorder(QStringList &calls)
    {
        return {
            .toggle = [&calls] { calls.append(QStringLiteral("toggle")); },
            .show = [&calls] { calls.append(QStringLiteral("show")); },
            .hide = [&calls] { calls.append(QStringLiteral("hide")); },
            .search =
                [&calls](const QString &text) { calls.append(QStringLiteral("search:") + text); },
        };
    }

    QProcess m_daemon;
    // The address read from the daemon; every connection in the tests is made to it.
    QString m_address;
    QStringList m_connections;
    // Only grows, so names stay unique across all tests of a run.
    int m_serial = 0;
};

QTEST_GUILESS_MAIN(LauncherBusTest)
#include "LauncherBusTest.moc"
