/*
 * Checks two static HotKey helpers. One parses shortcut text into a single key combination and
 * prints it back unchanged. The other decides whether a session bus can be reached, using the bus
 * address variable and a "bus" socket in the runtime folder. Both environment variables are saved,
 * set for the call and put back afterwards.
 */
#include "velmora/platform/HotKey.h"

#include <QDir>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>

using velmora::HotKey;

class HotKeyTest : public QObject {
    Q_OBJECT
private slots:
    void shortcutText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("default") << "Alt+Space" << true << int(Qt::Key_Space)
                                 << int(Qt::AltModifier);
        QTest::newRow("three keys") << "Ctrl+Shift+K" << true << int(Qt::Key_K)
                                    << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Meta is the Super key")
            << "Meta+F2" << true << int(Qt::Key_F2) << int(Qt::MetaModifier);
        // Empty text, a sequence of two chords and plain words must all give no combination.
        QTest::newRow("empty") << "" << false << 0 << 0;
        QTest::newRow("two chords") << "Ctrl+K, Ctrl+L" << false << 0 << 0;
        QTest::newRow("words") << "not a key at all" << false << 0 << 0;
    }
    void shortcutText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const auto parsed = HotKey::parse(text);
        QCOMPARE(parsed.has_value(), valid);
        if (!valid)
            return;
        QCOMPARE(int(parsed->key()), key);
        QCOMPARE(int(parsed->keyboardModifiers()), modifiers);
        // Printing must return exactly the input, so modifiers come out in the same order, for
        // example "Ctrl+Shift+K".
        QCOMPARE(HotKey::toText(*parsed), text);
    }

    // A session bus counts only when it can be reached without D-Bus autolaunch.
    void sessionBus_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("runtimeSocket");
        QTest::addColumn<bool>("reachable");
        // A concrete address counts as reachable even with no socket present.
        QTest::newRow("address given") << "unix:path=/run/user/1000/bus" << false << true;
        // "autolaunch:" and "disabled:" are rejected even though a runtime socket exists.
        QTest::newRow("autolaunch asked for") << "autolaunch:" << true << false;
        QTest::newRow("disabled") << "disabled:" << true << false;
        // With no address, the "bus" socket in the runtime folder decides.
        QTest::newRow("no address, runtime socket") << "" << true << true;
        QTest::newRow("no address, no socket") << "" << false << false;
    }
    void sessionBus()
    {
        QFETCH(QString, address);
        QFETCH(bool, runtimeSocket);
        QFETCH(bool, reachable);
        QTemporaryDir runtime;
        // A listening QLocalServer creates a real socket file named "bus" in the temporary runtime
        // folder.
        QLocalServer bus;
        if (runtimeSocket)
            QVERIFY(bus.listen(runtime.filePath(QStringLiteral("bus"))));
        const QByteArray savedAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        const bool result = HotKey::sessionBusReachable();
        // Restored before comparing, so a failed check does not leave the changed values for later
        // tests.
        qputenv("DBUS_SESSION_BUS_ADDRESS", savedAddress);
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        QCOMPARE(result, reachable);
    }
};

QTEST_GUILESS_MAIN(HotKeyTest)
#include "HotKeyTest.moc"
