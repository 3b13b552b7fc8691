/*
 * Launches a desktop entry through Workspace after a real key press on the X display, then checks
 * what the started process and the desktop see. The entry's Exec dumps its environment with env -0
 * into a .part file and renames it, so readEnvironment never reads half a file. The child's
 * DESKTOP_STARTUP_ID must end in the X server time of the window's last key event, and
 * launcher-only variables must not reach it. A startup-notification "new:" message must appear on
 * the root window only when StartupNotify is true; StartupMessageListener gathers those messages
 * over its own X connection.
 */
#include "velmora/platform/LaunchActivation.h"
#include "velmora/platform/Workspace.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QInputEvent>
#include <QProcess>
#include <QRasterWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// X11 headers last: their macros clash with Qt's names.
#include <X11/Xlib.h>

using namespace velmora;

namespace {

// Listens on the root window, from a connection of its own, for the startup-notification
// messages the desktop would see, and reassembles them.
class StartupMessageListener {
public:
    // A separate X connection reads root-window events independently of Qt's. If XOpenDisplay
    // fails, isOpen is false and messages must not be called. XSync applies the event selection
    // before any launch can happen.
    StartupMessageListener()
        : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            return;
        XSelectInput(m_display, DefaultRootWindow(m_display), PropertyChangeMask);
        m_begin = XInternAtom(m_display, "_NET_STARTUP_INFO_BEGIN", False);
        m_more = XInternAtom(m_display, "_NET_STARTUP_INFO", False);
        XSync(m_display, False);
    }
    ~StartupMessageListener()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    [[nodiscard]] bool isOpen() const { return m_display != nullptr; }

    // Every complete message received so far.
    QStringList messages()
    {
        // Format 8 client messages carry 20 bytes each. A message arrives as a BEGIN chunk and
        // then _NET_STARTUP_INFO chunks, and the chunk holding the terminating NUL is shorter than
        // 20, which ends it. A 45-byte message arrives as 20, 20 and 5 bytes; one of exactly 40
        // ends with an empty chunk.
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type != ClientMessage || event.xclient.format != 8)
                continue;
            // A BEGIN chunk discards any unfinished message; chunks of every other type are
            // skipped.
            if (event.xclient.message_type == m_begin)
                m_partial.clear();
            else if (event.xclient.message_type != m_more)
                continue;
            const char *bytes = event.xclient.data.b;
            // A full chunk contains no NUL, so the length is capped at the 20 data bytes.
            const QByteArray chunk(bytes, qsizetype(qstrnlen(bytes, 20)));
            m_partial += chunk;
            if (chunk.size() < 20) {
                m_complete << QString::fromUtf8(m_partial);
                m_partial.clear();
            }
        }
        // Complete messages accumulate, so each call returns everything received so far, not only
        // new messages.
        return m_complete;
    }

private:
    Display *m_display;
    Atom m_begin = 0;
    Atom m_more = 0;
    QByteArray m_partial;
    QStringList m_complete;
};

// The launcher's window: remembers the X server time of the last key event it got
// (the release follows the press that triggers a launch).
class TriggerWindow : public QRasterWindow {
public:
    // The timestamp of the last key event, which is compared with the _TIME suffix of the child's
    // startup id.
    ulong lastKeyTime = 0;
    // Set on release, so the test knows both events of the keystroke have arrived.
    bool released = false;

protected:
    void keyPressEvent(QKeyEvent *event) override { lastKeyTime = event->timestamp(); }
    void keyReleaseEvent(QKeyEvent *event) override
    {
        lastKeyTime = event->timestamp();
        released = true;
    }
};

// env -0 ends each entry with a NUL, and each entry is split at its first '=', so values may
// themselves contain '='. Pieces with no '=' or a leading one are skipped. A file that cannot be
// opened gives an empty hash, which the caller treats as not yet written.
QHash<QString, QString> readEnvironment(const QString &file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QString> values;
    for (const QByteArray &line : input.readAll().split('\0')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            values.insert(QString::fromUtf8(line.left(equals)),
                          QString::fromUtf8(line.mid(equals + 1)));
    }
    return values;
}

} // namespace

// Launches a fixture application through the workspace after a real key press on a
// private Xvfb display, and reads the environment the application was started with.
class LaunchActivationX11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display");
        // The activation and workspace are installed globally and both are cleared in
        // cleanupTestCase, before the members they point to are destroyed.
        m_activation = createX11LaunchActivation();
        QVERIFY(m_activation);
        LaunchActivation::setCurrent(m_activation.get());
        AppWorkspace::setCurrent(&m_workspace);
        // What the launcher does for itself stays its own.
        qputenv("DESKTOP_STARTUP_ID", "launcher-own-id_TIME1");
        // The session value must reach the child unchanged, while the setForSelf values and the
        // launcher's own startup id must not.
        qputenv("VELMORA_PROBE_INHERITED", "session");
        LaunchEnvironment::setForSelf("VELMORA_PROBE_INHERITED", "launcher-only");
        LaunchEnvironment::setForSelf("VELMORA_PROBE_ADDED", "launcher-only");
    }

    void cleanupTestCase()
    {
        LaunchActivation::setCurrent(nullptr);
        AppWorkspace::setCurrent(nullptr);
    }

    void launchCarriesStartupIdWithTriggerTime_data()
    {
        QTest::addColumn<bool>("startupNotify");
        QTest::newRow("entry asks for startup notification") << true;
        QTest::newRow("entry does not ask") << false;
    }

    void launchCarriesStartupIdWithTriggerTime()
    {
        QFETCH(bool, startupNotify);
        StartupMessageListener listener;
        QVERIFY(listener.isOpen());

        TriggerWindow window;
        window.resize(200, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Focus is set and waited for, so the keystroke sent next reaches this window.
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                           QString::number(window.winId())});
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("key"), QStringLiteral("--window"),
                                    QString::number(window.winId()), QStringLiteral("a")}),
                 0);
        QTRY_VERIFY(window.released);
        QVERIFY(window.lastKeyTime != 0);
        // prepare is called only after the release has arrived, so lastKeyTime is final. The
        // launched id must end with it: a key time of 12345 gives "_TIME12345".
        m_activation->prepare(&window);

        QTemporaryDir folder;
        const QString envFile = folder.filePath(QStringLiteral("env"));
        const QString entry = folder.filePath(QStringLiteral("probe.desktop"));
        QFile file(entry);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The child writes env.part and then renames it, so the file appears either complete or
        // not at all.
        file.write("[Desktop Entry]\nType=Application\nName=Probe App\nIcon=probe\n"
                   "Exec=sh -c 'env -0 > " +
                   QFile::encodeName(envFile) + ".part && mv " + QFile::encodeName(envFile) +
                   ".part " + QFile::encodeName(envFile) +
                   "'\nStartupNotify=" + (startupNotify ? "true" : "false") + "\n");
        file.close();

        const OperationResult opened = m_workspace.open(entry);
        QVERIFY2(opened.ok(), qPrintable(opened.error()));
        // Polls until the child has written its environment.
        QTRY_VERIFY(!readEnvironment(envFile).isEmpty());
        const QHash<QString, QString> env = readEnvironment(envFile);

        const QString id = env.value(QStringLiteral("DESKTOP_STARTUP_ID"));
        QVERIFY2(id.endsWith(QStringLiteral("_TIME%1").arg(window.lastKeyTime)), qPrintable(id));
        QVERIFY(id != QLatin1String("launcher-own-id_TIME1"));
        // On X11 the launch carries a startup id but no activation token.
        QVERIFY(!env.contains(QStringLiteral("XDG_ACTIVATION_TOKEN")));
        QCOMPARE(env.value(QStringLiteral("VELMORA_PROBE_INHERITED")), QStringLiteral("session"));
        QVERIFY(!env.contains(QStringLiteral("VELMORA_PROBE_ADDED")));

        // The desktop hears of the launch only when the entry wants launch feedback.
        const QString announced = QStringLiteral("new: ID=\"%1\"").arg(id);
        if (startupNotify) {
            QTRY_VERIFY(!listener.messages().isEmpty());
            const QString message = listener.messages().constFirst();
            QVERIFY2(message.startsWith(announced), qPrintable(message));
            QVERIFY2(message.contains(QStringLiteral("NAME=\"Probe App\"")), qPrintable(message));
            QVERIFY2(message.contains(QStringLiteral("APPLICATION_ID=\"%1\"").arg(entry)),
                     qPrintable(message));
        } else {
            // When no message is expected there is nothing to poll for, so the test waits a fixed
            // 200 ms and then checks that none arrived.
            QTest::qWait(200);
            QCOMPARE(listener.messages(), QStringList());
        }
    }

    void eachLaunchHasItsOwnId()
    {
        // Each take yields a fresh id. The id may hold no whitespace or double quote, because it
        // is written inside ID="..." in the startup message.
        const StartupId first = m_activation->take();
        const StartupId second = m_activation->take();
        QVERIFY(!first.isEmpty());
        QVERIFY(first.id != second.id);
        QVERIFY(!first.activationToken);
        QVERIFY(!first.id.contains(QRegularExpression(QStringLiteral("[\\s\"]"))));
    }

private:
    Workspace m_workspace;
    std::unique_ptr<LaunchActivation> m_activation;
};

QTEST_MAIN(LaunchActivationX11Test)
#include "LaunchActivationX11Test.moc"
