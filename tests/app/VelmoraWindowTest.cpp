/*
 * Tests VelmoraWindow, a frameless, transparent, always-on-top window. It covers how the window
 * centres itself on the pointer's screen and how setFrame and edge drags keep a minimum size while
 * holding the centre still. It also covers full-screen and windowed frames, and which key presses
 * become NotificationCenter posts instead of reaching the focused item. Each test gets a fresh
 * window with a KeySpy holding focus and a pointer source fixed at the primary screen's centre.
 * Posts are captured as "name" or "name:key" strings in m_posted, and key tests show the window
 * and wait for it before sending keys.
 */
#include "velmora/app/VelmoraWindow.h"

#include "kestrelkit/NotificationCenter.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using velmora::VelmoraWindow;

// Focus item that records which key events got through the window.
class KeySpy : public QQuickItem {
public:
    // Entries read "down N" or "up N", where N is the Qt::Key value, in the order they arrived.
    QStringList seen;

protected:
    void keyPressEvent(QKeyEvent *e) override { seen << QStringLiteral("down %1").arg(e->key()); }
    void keyReleaseEvent(QKeyEvent *e) override { seen << QStringLiteral("up %1").arg(e->key()); }
};

class VelmoraWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<VelmoraWindow> m_window;
    // Parented to the window's content item, so it is freed along with the window in cleanup().
    KeySpy *m_spy = nullptr;
    QStringList m_posted;
    // Kept so cleanup() can cut the link to the process-wide default center; without it, each
    // init() would add one more connection and every post would be recorded several times.
    QMetaObject::Connection m_recorder;

    QRect screenFrame() const { return QGuiApplication::primaryScreen()->geometry(); }

    // Builds a left-button mouse event from a global point. The window-local position is the
    // global point minus the window's top-left corner: a global (700,400) with the window at
    // (600,300) gives local (100,100). Release events carry no held buttons, as a real release
    // would.
    void sendMouse(QEvent::Type type, const QPointF &global)
    {
        const QPointF local = global - QPointF(m_window->position());
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &event);
    }

    // Drags from `from` (global) by `delta`, as a person pulling an edge would.
    void drag(const QPointF &from, const QPointF &delta)
    {
        // Two move steps, halfway and then the full distance, so the window sees motion between
        // press and release.
        sendMouse(QEvent::MouseButtonPress, from);
        sendMouse(QEvent::MouseMove, from + delta / 2);
        sendMouse(QEvent::MouseMove, from + delta);
        sendMouse(QEvent::MouseButtonRelease, from + delta);
    }

private slots:
    void init()
    {
        m_window = std::make_unique<VelmoraWindow>();
        const QPoint middle = screenFrame().center();
        // A fixed pointer at the primary screen's centre makes center() give the same result
        // wherever the real cursor is.
        m_window->setPointerSource([middle] { return middle; });
        m_spy = new KeySpy;
        m_spy->setParentItem(m_window->contentItem());
        m_spy->setFocus(true);
        m_posted.clear();
        m_recorder = connect(&kestrelkit::NotificationCenter::defaultCenter(),
                             &kestrelkit::NotificationCenter::posted, this,
                             [this](const QString &name, const QVariantMap &info) {
                                 // Posts that carry a "key" entry are recorded as name:key, such
                                 // as keyboardPressedCommandNumberSet:3, so the digit is checked
                                 // as well.
                                 m_posted << (info.contains(QStringLiteral("key"))
                                                  ? name + u':' +
                                                        info.value(QStringLiteral("key")).toString()
                                                  : name);
                             });
    }
    void cleanup()
    {
        disconnect(m_recorder);
        m_window.reset();
    }

    void isFramelessTranslucentAndOnTop()
    {
        QVERIFY(m_window->flags() & Qt::FramelessWindowHint);
        QVERIFY(m_window->flags() & Qt::WindowStaysOnTopHint);
        // The window type is Qt::Tool until the window is listed in the taskbar, which switches
        // the type to Qt::Window.
        QCOMPARE(m_window->flags() & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(m_window->color(), QColor(Qt::transparent));
        m_window->setListedInTaskbar(true);
        QCOMPARE(m_window->flags() & Qt::WindowType_Mask, Qt::Window);
    }

    void centerKeepsSizeOnPointerScreen()
    {
        m_window->resize(700, 600);
        // preciseCenter() is empty until center() has run; after that it holds the exact
        // floating-point centre that later resizes keep.
        QVERIFY(!m_window->preciseCenter());
        m_window->center();
        QCOMPARE(*m_window->preciseCenter(), QRectF(screenFrame()).center());
        QCOMPARE(m_window->geometry().size(), QSize(700, 600));
        QCOMPARE(QRectF(m_window->geometry()).center(), QRectF(screenFrame()).center());
    }

    // Screens are passed as plain frames so the lookup runs without real monitors: a primary
    // 1280x800 screen at the origin and a 1920x1080 screen to its right.
    void screenUnderPointer_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<bool>("hasPrimary");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("on the second screen")
            << QPoint(2000, 300) << true << QRect(1280, 0, 1920, 1080);
        QTest::newRow("on the first screen") << QPoint(10, 10) << true << QRect(0, 0, 1280, 800);
        // A pointer outside every frame falls back to the primary frame; with no frames and no
        // primary, the result is empty.
        QTest::newRow("off every screen: primary")
            << QPoint(-50, -50) << true << QRect(0, 0, 1280, 800);
        QTest::newRow("no screens at all") << QPoint(10, 10) << false << QRect();
    }
    void screenUnderPointer()
    {
        QFETCH(QPoint, pointer);
        QFETCH(bool, hasPrimary);
        QFETCH(QRect, expected);
        const QList<QRect> frames =
            hasPrimary ? QList<QRect>{{0, 0, 1280, 800}, {1280, 0, 1920, 1080}} : QList<QRect>{};
        const auto primary = hasPrimary ? std::optional<QRect>(frames.first()) : std::nullopt;
        const auto found = VelmoraWindow::screenFrameUnder(frames, pointer, primary);
        QCOMPARE(found.value_or(QRect()), expected);
    }

    // A request smaller than 640x580 is raised to that minimum one dimension at a time, so 500x700
    // becomes 640x700.
    void setFrameClampsAndKeepsCentre_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("300 x 300") << QSize(300, 300) << QSize(640, 580);
        QTest::newRow("narrow only") << QSize(500, 700) << QSize(640, 700);
        QTest::newRow("short only") << QSize(800, 100) << QSize(800, 580);
        QTest::newRow("large enough") << QSize(900, 650) << QSize(900, 650);
    }
    void setFrameClampsAndKeepsCentre()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        m_window->resize(700, 600);
        m_window->center();
        const QPointF centre = *m_window->preciseCenter();
        // The origin asked for is ignored.
        m_window->setFrame(QRect(QPoint(5, 7), requested));
        QCOMPARE(m_window->geometry().size(), expected);
        // The centre stays where center() put it, whatever origin and size were requested.
        QCOMPARE(QRectF(m_window->geometry()).center(), centre);
    }

    void draggingAnEdgeResizesSymmetrically_data()
    {
        QTest::addColumn<QString>("edge");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expectedChange"); // added to left, top, right, bottom
        // Resizing mirrors about the centre: pulling the right edge out by 100 moves each side out
        // by 50, a width gain of 100 with the centre unchanged. In the last row the window starts
        // 700 wide; pulling in by 200 would give 500, which is raised to 640, so each side moves
        // in by 30.
        QTest::newRow("right edge out by 100") << "right" << QPoint(100, 0) << QRect(-50, 0, 50, 0);
        QTest::newRow("left edge out by 100") << "left" << QPoint(-100, 0) << QRect(-50, 0, 50, 0);
        QTest::newRow("bottom edge out by 60") << "bottom" << QPoint(0, 60) << QRect(0, -30, 0, 30);
        QTest::newRow("right edge in past minimum")
            << "right" << QPoint(-200, 0) << QRect(30, 0, -30, 0);
    }
    void draggingAnEdgeResizesSymmetrically()
    {
        QFETCH(QString, edge);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expectedChange);
        m_window->resize(700, 600);
        m_window->center();
        const QRect before = m_window->geometry();
        // The grip sits one pixel inside the edge, so the press lands on the window.
        QPointF grip;
        if (edge == QLatin1String("right"))
            grip = QPointF(before.right() - 1, before.center().y());
        else if (edge == QLatin1String("left"))
            grip = QPointF(before.left() + 1, before.center().y());
        else
            grip = QPointF(before.center().x(), before.bottom() - 1);
        QSignalSpy userResized(m_window.get(), &VelmoraWindow::userResized);
        drag(grip, delta);
        const QRect after = m_window->geometry();
        // The size the user dragged to is the one to remember.
        QVERIFY(!userResized.isEmpty());
        // The signal carries the final size, which must match the geometry left after the drag.
        QCOMPARE(userResized.last().first().toSize(), after.size());
        QCOMPARE(after.left() - before.left(), expectedChange.x());
        QCOMPARE(after.top() - before.top(), expectedChange.y());
        QCOMPARE(after.right() - before.right(), expectedChange.width());
        QCOMPARE(after.bottom() - before.bottom(), expectedChange.height());
    }

    void fullScreenAndWindowedFrames()
    {
        m_window->resize(700, 600);
        m_window->center();
        QSignalSpy userResized(m_window.get(), &VelmoraWindow::userResized);
        m_window->applyFullScreenFrame();
        // The full-screen frame overhangs the screen by 2 pixels on every side: a 1920x1080 screen
        // gives a 1924x1084 frame at (-2,-2).
        QCOMPARE(m_window->geometry(), QRect(QPoint(-2, -2), screenFrame().size() + QSize(4, 4)));
        QVERIFY(!m_window->isResizable());
        // No edge resizing in full screen.
        const QRect full = m_window->geometry();
        // A drag that would shrink a windowed frame leaves the full-screen geometry unchanged.
        drag(QPointF(full.right() - 1, full.center().y()), QPointF(-100, 0));
        QCOMPARE(m_window->geometry(), full);

        m_window->applyWindowedFrame();
        QVERIFY(m_window->isResizable());
        // Leaving full screen returns to the 640x580 minimum centred on the screen, not to the
        // 700x600 set before.
        QCOMPARE(m_window->geometry().size(), QSize(640, 580));
        QCOMPARE(QRectF(m_window->geometry()).center(), QRectF(screenFrame()).center());
        // Neither frame is a size the user chose.
        QCOMPARE(userResized.count(), 0);
    }

    // Each row lists, in order, the posts from one keyClick, which also presses and releases its
    // modifier keys. Only Ctrl or Alt alone with a non-keypad digit, the plain arrows and plain
    // Escape are consumed; every other combination reaches the focus item. Modifier changes still
    // post their press and release names. Plain Escape also hides the window.
    void keyRouting_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("posted");
        QTest::addColumn<bool>("reachesFocus"); // the key itself, down and up
        QTest::addColumn<bool>("visibleAfter");
        const QStringList released{"keyboardReleasedCommand", "keyboardReleasedOption",
                                   "keyboardReleasedShift"};
        QTest::newRow("Ctrl+3 posts down and up")
            << int(Qt::Key_3) << int(Qt::ControlModifier)
            << QStringList{"keyboardPressedCommand", "keyboardPressedCommandNumberSet:3",
                           "keyboardPressedCommandNumberSet:3"} +
                   released
            << false << true;
        QTest::newRow("Alt+0") << int(Qt::Key_0) << int(Qt::AltModifier)
                               << QStringList{"keyboardPressedOption",
                                              "keyboardPressedOptionNumberSet:0",
                                              "keyboardPressedOptionNumberSet:0"} +
                                      released
                               << false << true;
        QTest::newRow("Shift+3 passes")
            << int(Qt::Key_3) << int(Qt::ShiftModifier)
            << QStringList{"keyboardPressedShift"} + released << true << true;
        QTest::newRow("Meta+3 passes")
            << int(Qt::Key_3) << int(Qt::MetaModifier) << released + released << true << true;
        QTest::newRow("Ctrl+Alt+3 passes")
            << int(Qt::Key_3) << int(Qt::ControlModifier | Qt::AltModifier)
            << QStringList{"keyboardPressedCommand"} + released +
                   QStringList{"keyboardPressedCommand"} + released
            << true << true;
        QTest::newRow("keypad 3 with Ctrl passes")
            << int(Qt::Key_3) << int(Qt::ControlModifier | Qt::KeypadModifier)
            << QStringList{"keyboardPressedCommand"} + released << true << true;
        QTest::newRow("plain 3 passes") << int(Qt::Key_3) << 0 << QStringList{} << true << true;
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << QStringList{"keyboardPressedUp"} << false
                            << true;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << QStringList{"keyboardPressedDown"}
                              << false << true;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << QStringList{"keyboardPressedLeft"}
                              << false << true;
        QTest::newRow("Right") << int(Qt::Key_Right) << 0 << QStringList{"keyboardPressedRight"}
                               << false << true;
        QTest::newRow("Ctrl+Up passes")
            << int(Qt::Key_Up) << int(Qt::ControlModifier)
            << QStringList{"keyboardPressedCommand"} + released << true << true;
        QTest::newRow("Escape posts and hides")
            << int(Qt::Key_Escape) << 0 << QStringList{"keyboardPressedEscape"} << false << false;
        QTest::newRow("Shift+Escape passes")
            << int(Qt::Key_Escape) << int(Qt::ShiftModifier)
            << QStringList{"keyboardPressedShift"} + released << true << true;
    }
    void keyRouting()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, posted);
        QFETCH(bool, reachesFocus);
        QFETCH(bool, visibleAfter);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_posted.clear();
        // Up arrow and Escape are consumed on key down only; their key up passes.
        QTest::keyClick(m_window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(m_posted, posted);
        // Only the key down is checked at the focus item, because the consumed Up and Escape keys
        // still let their key up through.
        QCOMPARE(m_spy->seen.contains(QStringLiteral("down %1").arg(key)), reachesFocus);
        QCOMPARE(m_window->isVisible(), visibleAfter);
    }

    void arrowsFollowAMirroredGrid()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // In right-to-left layout Left and Right swap while Up is unchanged; the direction is
        // restored before comparing, so a failure cannot carry it into later tests.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        m_posted.clear();
        QTest::keyClick(m_window.get(), Qt::Key_Left);
        QTest::keyClick(m_window.get(), Qt::Key_Right);
        QTest::keyClick(m_window.get(), Qt::Key_Up);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(m_posted,
                 (QStringList{"keyboardPressedRight", "keyboardPressedLeft", "keyboardPressedUp"}));
    }

    void altAloneAnnouncesPressThenRelease()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // As X11 reports them: each event carries the modifiers from before it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(m_window.get(), &press);
        QCoreApplication::sendEvent(m_window.get(), &release);
        // An Alt press alone posts the Option press, and its release posts every modifier release,
        // not just Option.
        QCOMPARE(m_posted, (QStringList{"keyboardPressedOption", "keyboardReleasedCommand",
                                        "keyboardReleasedOption", "keyboardReleasedShift"}));
        // Modifier changes are passed on too.
        QVERIFY(m_spy->seen.contains(QStringLiteral("down %1").arg(Qt::Key_Alt)));
    }

    void popoverSwallowsNothing()
    {
        // The setter emits once for a real change.
        QSignalSpy changed(m_window.get(), &VelmoraWindow::showingPopoverChanged);
        m_window->setShowingPopover(true);
        QCOMPARE(changed.count(), 1);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTest::keyClick(m_window.get(), Qt::Key_3, Qt::ControlModifier);
        QTest::keyClick(m_window.get(), Qt::Key_Down);
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        // With a popover showing, the window posts nothing, lets Ctrl+3 and Escape through, and
        // does not hide.
        QCOMPARE(m_posted, QStringList{});
        QVERIFY(m_spy->seen.contains(QStringLiteral("down %1").arg(Qt::Key_3)));
        QVERIFY(m_spy->seen.contains(QStringLiteral("down %1").arg(Qt::Key_Escape)));
        QVERIFY(m_window->isVisible());
    }

    void ctrlDigitIsNotTypedIntoTheSearchField()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // A real QML TextInput shows whether consumed keys would leak into typed text.
        component.setData("import QtQuick\nTextInput { width: 200; height: 30; focus: true }", {});
        auto *field = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(field, qPrintable(component.errorString()));
        field->setParentItem(m_window->contentItem());
        field->forceActiveFocus();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(m_window.get(), Qt::Key_3, Qt::ControlModifier);
        QTest::keyClick(m_window.get(), Qt::Key_3, Qt::AltModifier);
        for (char c : QByteArray("vim3"))
            QTest::keyClick(m_window.get(), c);
        // Ctrl+3 and Alt+3 must not type a 3, so the field holds only the plainly typed "vim3".
        QCOMPARE(field->property("text").toString(), QStringLiteral("vim3"));
        QVERIFY(m_posted.contains(QStringLiteral("keyboardPressedCommandNumberSet:3")));
        delete field;
    }

    void hidesWhenAnotherWindowBecomesActive()
    {
        m_window->show();
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QWindow other;
        other.resize(100, 100);
        other.show();
        other.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Losing activation hides the window; QTRY_VERIFY waits because the hide can come after
        // the activation change is reported.
        QTRY_VERIFY(!m_window->isVisible());
    }

    void closingOnlyHides()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // close() only hides the window, so the same window can be shown again.
        m_window->close();
        QVERIFY(!m_window->isVisible());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
};

QTEST_MAIN(VelmoraWindowTest)
#include "VelmoraWindowTest.moc"
