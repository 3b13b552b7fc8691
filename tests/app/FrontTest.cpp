// The `velmora` command's front, run as a process: what it hands to a running launcher
// over the socket and what it leaves to the full program (a fake one that records its
// arguments).

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// Socket file name the front looks for inside XDG_RUNTIME_DIR; the fake launcher and the stale
// socket are both placed at this name in the test's own runtime folder, so a row only passes if
// the front uses it.
constexpr const char *kSocketName = "org.velmora.Launcher.socket";

// A launcher that answers "ok" to each line, as the real one does.
class FakeLauncher : public QObject {
public:
    // Listens as soon as it is built, so the socket exists before the front starts; a failed
    // listen records a test failure and returns from the constructor with no server.
    explicit FakeLauncher(const QString &path)
    {
        // UserAccessOption limits the socket file to the owning user.
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        QVERIFY2(m_server.listen(path), qPrintable(m_server.errorString()));
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *socket = m_server.nextPendingConnection()) {
                // The handler waits until a whole line has arrived, records it without its
                // newline, replies ok and disconnects, so each connection is answered once.
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                    if (!socket->canReadLine())
                        return;
                    messages.append(QString::fromUtf8(socket->readLine()).trimmed());
                    socket->write("ok\n");
                    socket->flush();
                    socket->disconnectFromServer();
                });
                // Sockets are deleted once their front hangs up, which the event loop carries out
                // later.
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // Lines received, in arrival order; tests compare the whole list, so an extra or missing
    // message fails the row.
    QStringList messages;

private:
    QLocalServer m_server;
};

// A socket file nobody listens on any more: what a launcher that crashed leaves behind.
bool leaveStaleSocket(const QString &path)
{
    // Binding creates the socket file; closing without listen or unlink leaves the file on disk
    // with nothing accepting on it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    // The size plus one copies the terminating null of the encoded path as well.
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()) + 1);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    // False if the bind failed, for example because a file already sits at the path; the caller
    // checks it with QVERIFY.
    return bound;
}

} // namespace

class FrontTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every row: it rebuilds bin/velmora and its fake full program in the shared
    // temporary folder and clears the marker, so no row sees what the previous one left.
    void init()
    {
        QVERIFY(m_root.isValid());
        m_runtime = m_root.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(m_runtime));
        // The front beside a fake full program, as in the build tree.
        m_front = m_root.filePath(QStringLiteral("bin/velmora"));
        QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("bin"))));
        // QFile::copy does not overwrite, so the previous row's copy is removed first.
        QFile::remove(m_front);
        // VELMORA_FRONT names the built front; when it is unset the copy fails and the row stops
        // here.
        QVERIFY(QFile::copy(qEnvironmentVariable("VELMORA_FRONT"), m_front));
        m_marker = m_root.filePath(QStringLiteral("ran"));
        QFile::remove(m_marker);
        QFile app(m_root.filePath(QStringLiteral("bin/velmora-app")));
        QVERIFY(app.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The fake full program writes its own path and then each argument, each followed by a
        // bar: run with --toggle --verbose it writes <root>/bin/velmora-app|--toggle|--verbose|.
        app.write("#!/bin/sh\nprintf '%s|' \"$0\" \"$@\" > \"" + QFile::encodeName(m_marker) +
                  "\"\n");
        app.close();
        app.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Runs after every row, so the file left by the stale row cannot make the next row's listen or
    // bind fail.
    void cleanup() { QFile::remove(QDir(m_runtime).filePath(QLatin1String(kSocketName))); }

    void requests_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("launcher");  // "running", "stale", "none" or "no runtime dir"
        QTest::addColumn<QString>("delivered"); // what the launcher got, if anything
        QTest::addColumn<bool>("fullProgram");  // whether the full program ran instead
        const QStringList none;
        QTest::newRow("toggle") << QStringList{"--toggle"} << "running"
                                << "toggle" << false;
        QTest::newRow("show") << QStringList{"--show"} << "running"
                              << "show" << false;
        QTest::newRow("hide") << QStringList{"--hide"} << "running"
                              << "hide" << false;
        // Started with no arguments while a launcher runs, the front sends reopen.
        QTest::newRow("second start") << none << "running"
                                      << "reopen" << false;
        QTest::newRow("nothing running") << QStringList{"--toggle"} << "none"
                                         << "" << true;
        QTest::newRow("launcher gone, socket left") << QStringList{"--toggle"} << "stale"
                                                    << "" << true;
        QTest::newRow("first start") << none << "none"
                                     << "" << true;
        QTest::newRow("no runtime folder") << QStringList{"--show"} << "no runtime dir"
                                           << "" << true;
        // Even with a launcher listening, these rows go to the full program and the launcher must
        // receive nothing.
        QTest::newRow("other commands") << QStringList{"--version"} << "running"
                                        << "" << true;
        QTest::newRow("action with more") << QStringList{"--toggle", "--verbose"} << "running"
                                          << "" << true;
        QTest::newRow("headless command") << QStringList{"calc", "1+1"} << "running"
                                          << "" << true;
    }
    // A desktop shortcut starts the front with a token; the launcher needs it to take focus.
    void startupTokenTravelsWithTheRequest_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("delivered");
        QTest::newRow("Wayland activation token")
            << QStringList{"XDG_ACTIVATION_TOKEN=abc123"} << "toggle abc123";
        QTest::newRow("X11 startup ID")
            << QStringList{"DESKTOP_STARTUP_ID=gnome-shell-1-host-velmora-0_TIME4242"}
            << "toggle gnome-shell-1-host-velmora-0_TIME4242";
        // With both variables set, only the Wayland token is sent.
        QTest::newRow("the Wayland token wins")
            << QStringList{"DESKTOP_STARTUP_ID=x11id", "XDG_ACTIVATION_TOKEN=wl"} << "toggle wl";
        QTest::newRow("a token that is no plain word is dropped")
            << QStringList{"XDG_ACTIVATION_TOKEN=two words"} << "toggle";
        QTest::newRow("none") << QStringList() << "toggle";
    }
    void startupTokenTravelsWithTheRequest()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, delivered);
        const QString socket = QDir(m_runtime).filePath(QLatin1String(kSocketName));
        FakeLauncher running(socket);
        QProcess front;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Tokens inherited from the session running the tests are removed so only the row's
        // entries reach the front.
        env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
        env.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
        for (const QString &entry : environment)
            env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        front.setProcessEnvironment(env);
        front.start(m_front, {QStringLiteral("--toggle")});
        QVERIFY(front.waitForStarted());
        // QTRY_COMPARE_WITH_TIMEOUT processes events while it polls, which lets the FakeLauncher
        // in this thread accept and answer; up to 10 seconds are allowed.
        QTRY_COMPARE_WITH_TIMEOUT(front.state(), QProcess::NotRunning, 10000);
        QCOMPARE(front.exitCode(), 0);
        QCOMPARE(running.messages, QStringList{delivered});
    }

    void requests()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, launcher);
        QFETCH(QString, delivered);
        QFETCH(bool, fullProgram);

        const QString socket = QDir(m_runtime).filePath(QLatin1String(kSocketName));
        std::unique_ptr<FakeLauncher> running;
        // running starts a listening FakeLauncher, stale leaves only the file, and the other two
        // rows create nothing.
        if (launcher == QLatin1String("running"))
            running = std::make_unique<FakeLauncher>(socket);
        else if (launcher == QLatin1String("stale"))
            QVERIFY(leaveStaleSocket(socket));

        QProcess front;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
        env.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
        if (launcher == QLatin1String("no runtime dir"))
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
        front.setProcessEnvironment(env);
        front.start(m_front, arguments);
        QVERIFY(front.waitForStarted());
        // The fake launcher answers on this thread's event loop.
        QTRY_COMPARE_WITH_TIMEOUT(front.state(), QProcess::NotRunning, 10000);
        QCOMPARE(front.exitStatus(), QProcess::NormalExit);
        // Every row expects exit code 0, also when the full program ran; the fake script ends with
        // its printf.
        QCOMPARE(front.exitCode(), 0);

        // Messages are checked only where a launcher was running; stale and none rows have nobody
        // to receive them.
        if (running)
            QCOMPARE(running->messages,
                     delivered.isEmpty() ? QStringList() : QStringList{delivered});
        // The marker exists exactly when the full program ran, because init removes it before each
        // row.
        QCOMPARE(QFile::exists(m_marker), fullProgram);
        if (fullProgram) {
            QFile marker(m_marker);
            QVERIFY(marker.open(QIODevice::ReadOnly));
            // Every argument reaches the full program unchanged.
            const QString expected =
                m_root.filePath(QStringLiteral("bin/velmora-app")) + u'|' +
                (arguments.isEmpty() ? QString() : arguments.join(u'|') + u'|');
            QCOMPARE(QString::fromUtf8(marker.readAll()), expected);
        }
    }

    // With the fake full program deleted, the front must exit with 127 and say so on standard
    // error; no socket or environment is prepared for --version.
    void missingFullProgramIsReported()
    {
        QVERIFY(QFile::remove(m_root.filePath(QStringLiteral("bin/velmora-app"))));
        QProcess front;
        front.start(m_front, {QStringLiteral("--version")});
        QVERIFY(front.waitForFinished(10000));
        QCOMPARE(front.exitCode(), 127);
        QVERIFY(front.readAllStandardError().contains("the launcher program is missing"));
    }

private:
    // Created once for the whole test object; every row reuses it, with init refreshing its
    // contents.
    QTemporaryDir m_root;
    QString m_runtime;
    QString m_front;
    QString m_marker;
};

QTEST_GUILESS_MAIN(FrontTest)
#include "FrontTest.moc"
