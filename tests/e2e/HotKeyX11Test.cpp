/*
 * Drives a real X11 global shortcut through xdotool on the test display. Before each test, init
 * creates a fresh HotKey and registers Alt+Space as "toggleLauncher"; cleanup destroys it, so its
 * grab is gone before the next test. The tests count pressed and activated signals to check that
 * the shortcut fires once, on release, whether lock keys are on or the key repeats. They also
 * check how a taken or released grab behaves between two instances.
 */
#include "velmora/platform/HotKey.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using velmora::HotKey;

// Drives the X11 grabs with xdotool on a private Xvfb display.
class HotKeyX11Test : public QObject {
    Q_OBJECT
    std::unique_ptr<HotKey> m_hotKey;

    // Runs xdotool to completion and fails the test if it exits non-zero.
    static void xdotool(const QStringList &args)
    {
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), args), 0);
    }

private slots:
    void initTestCase()
    {
        // Every test here needs the xcb platform; elsewhere the whole class is skipped.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display");
    }
    void init()
    {
        m_hotKey = velmora::createX11HotKey();
        QVERIFY(m_hotKey);
        QVERIFY2(m_hotKey->registerShortcut(QStringLiteral("toggleLauncher"),
                                            QKeyCombination(Qt::AltModifier, Qt::Key_Space)),
                 qPrintable(m_hotKey->lastError()));
    }
    void cleanup() { m_hotKey.reset(); }

    // The lock rows turn Caps Lock or Num Lock on before the shortcut and off after it, so the
    // grab must match with those modifier bits set and the display ends as it began. The last row
    // releases Alt before Space.
    void firesOnceOnRelease_data()
    {
        QTest::addColumn<QList<QStringList>>("strokes");
        QTest::newRow("tap") << QList<QStringList>{{"key", "alt+space"}};
        QTest::newRow("with Caps Lock on")
            << QList<QStringList>{{"key", "Caps_Lock"}, {"key", "alt+space"}, {"key", "Caps_Lock"}};
        QTest::newRow("with Num Lock on")
            << QList<QStringList>{{"key", "Num_Lock"}, {"key", "alt+space"}, {"key", "Num_Lock"}};
        QTest::newRow("Alt released first") << QList<QStringList>{
            {"keydown", "alt"}, {"keydown", "space"}, {"keyup", "alt"}, {"keyup", "space"}};
    }
    void firesOnceOnRelease()
    {
        QFETCH(QList<QStringList>, strokes);
        QSignalSpy pressed(m_hotKey.get(), &HotKey::pressed);
        QSignalSpy activated(m_hotKey.get(), &HotKey::activated);
        for (const QStringList &stroke : strokes)
            xdotool(stroke);
        // X events arrive asynchronously, so the count is polled until it reaches one; pressed
        // must also stay at one, whatever the stroke order.
        QTRY_COMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).toString(), QStringLiteral("toggleLauncher"));
        QCOMPARE(pressed.count(), 1);
    }

    void heldKeysFireOnceAfterRelease()
    {
        QSignalSpy pressed(m_hotKey.get(), &HotKey::pressed);
        QSignalSpy activated(m_hotKey.get(), &HotKey::activated);
        xdotool({"keydown", "alt+space"});
        // While the keys are held, auto-repeat sends further presses. None of them may activate,
        // and pressed stays at 1, so repeats are not counted.
        QTest::qWait(1200); // long enough for auto-repeat
        QCOMPARE(activated.count(), 0);
        xdotool({"keyup", "alt+space"});
        QTRY_COMPARE(activated.count(), 1);
        // Waits after the activation so that a late duplicate would still be caught.
        QTest::qWait(200);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(pressed.count(), 1);
    }

    void otherKeysAreIgnored()
    {
        QSignalSpy activated(m_hotKey.get(), &HotKey::activated);
        xdotool({"key", "space"});
        xdotool({"key", "ctrl+space"});
        // An absence cannot be polled for, so the test waits a fixed time before checking that
        // neither bare Space nor Ctrl+Space activated.
        QTest::qWait(200);
        QCOMPARE(activated.count(), 0);
    }

    void takenShortcutIsReportedNotFatal()
    {
        auto other = velmora::createX11HotKey();
        QVERIFY(other);
        // A second instance asking for the combination already grabbed must fail with an "already
        // taken" message.
        QVERIFY(!other->registerShortcut(QStringLiteral("toggleLauncher"),
                                         QKeyCombination(Qt::AltModifier, Qt::Key_Space)));
        QVERIFY2(other->lastError().contains(QStringLiteral("already taken")),
                 qPrintable(other->lastError()));
        // The first owner keeps working.
        QSignalSpy activated(m_hotKey.get(), &HotKey::activated);
        xdotool({"key", "alt+space"});
        QTRY_COMPARE(activated.count(), 1);
    }

    void unregisteredShortcutIsReleased()
    {
        // Once unregistered, the combination is free for another instance, which now receives the
        // key while the first receives nothing.
        m_hotKey->unregisterShortcut(QStringLiteral("toggleLauncher"));
        auto other = velmora::createX11HotKey();
        QVERIFY(other->registerShortcut(QStringLiteral("mine"),
                                        QKeyCombination(Qt::AltModifier, Qt::Key_Space)));
        QSignalSpy activated(m_hotKey.get(), &HotKey::activated);
        QSignalSpy otherActivated(other.get(), &HotKey::activated);
        xdotool({"key", "alt+space"});
        QTRY_COMPARE(otherActivated.count(), 1);
        QCOMPARE(activated.count(), 0);
    }
};

QTEST_MAIN(HotKeyX11Test)
#include "HotKeyX11Test.moc"
