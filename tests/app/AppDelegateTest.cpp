/*
 * Tests AppDelegate's start-up, windows, toggling and stored settings. The hooks record a label
 * for each step in m_steps instead of doing the real work, and a FakeHotKey lets the test press
 * the shortcut. init gives each test a fresh defaults file and PublicSettings. start() builds the
 * delegate with its Options (login-item launch, launcher delay) and calls
 * applicationDidFinishLaunching, and cleanup destroys it. Checks read window visibility and
 * geometry, post notifications to the default NotificationCenter and call handleInstanceMessage
 * directly.
 */
#include "velmora/app/AppDelegate.h"

#include "velmora/app/PublicSettings.h"
#include "velmora/app/TrayIcon.h"
#include "velmora/app/VelmoraWindow.h"
#include "velmora/platform/HotKey.h"

#include "kestrelkit/DefaultsStore.h"
#include "kestrelkit/NotificationCenter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using velmora::AppDelegate;
using velmora::HotKey;
using velmora::PublicSettings;

// A hot key driven by the test.
class FakeHotKey : public HotKey {
public:
    // With accept false, registerShortcut fails and sets an error, as a shortcut taken by another
    // program would.
    bool accept = true;
    QString name;
    QKeyCombination combination;

    // Keeps the name and combination of the last successful registration, so tests can check what
    // AppDelegate asked for.
    bool registerShortcut(const QString &n, QKeyCombination c) override
    {
        if (!accept) {
            setLastError(QStringLiteral("Alt+Space is already taken by another program"));
            return false;
        }
        name = n;
        combination = c;
        return true;
    }
    void unregisterShortcut(const QString &) override {}
    QString backendName() const override { return QStringLiteral("fake"); }
    // Emits pressed and then activated with the last registered name, standing for a key going
    // down and being released.
    void pressAndRelease()
    {
        emit pressed(name);
        emit activated(name);
    }
};

class AppDelegateTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<kestrelkit::DefaultsStore> m_store;
    std::unique_ptr<PublicSettings> m_settings;
    std::unique_ptr<AppDelegate> m_delegate;
    // Non-owning: the delegate owns the hot key through the unique_ptr that createHotKey returns.
    // It stays null when m_noHotKey is set.
    FakeHotKey *m_hotKey = nullptr;
    QStringList m_steps;
    // Copied into the next FakeHotKey's accept; m_noHotKey instead makes createHotKey return null,
    // the case where no backend exists.
    bool m_hotKeyAccepts = true;
    bool m_noHotKey = false;
    QList<bool> m_updateChecks;

    // Each hook appends a label to m_steps, so tests can check which parts ran and in what order;
    // update checks are kept apart, with their user flag, in m_updateChecks.
    AppDelegate::Hooks hooks()
    {
        AppDelegate::Hooks h;
        h.startAnalytics = [this] { m_steps << "analytics"; };
        h.createLogManager = [this] { m_steps << "log manager"; };
        h.checkForUpdates = [this](bool user) { m_updateChecks << user; };
        h.startDiscovery = [this] { m_steps << "discovery"; };
        h.buildOnboardingContent = [this](QQuickWindow &) { m_steps << "onboarding window"; };
        h.buildLauncherContent = [this](velmora::VelmoraWindow &) { m_steps << "launcher window"; };
        h.buildSettingsContent = [this](QQuickWindow &) { m_steps << "settings window"; };
        h.createHotKey = [this]() -> std::unique_ptr<HotKey> {
            m_steps << "hot key";
            if (m_noHotKey)
                return nullptr;
            auto key = std::make_unique<FakeHotKey>();
            key->accept = m_hotKeyAccepts;
            m_hotKey = key.get();
            return key;
        };
        return h;
    }

    // The default is a normal (not login-item) launch with a 300 ms launcher delay. Assigning
    // m_delegate destroys any earlier delegate.
    AppDelegate &start(bool loginItem = false, int delayMs = 300)
    {
        m_delegate = std::make_unique<AppDelegate>(*m_settings, hooks(),
                                                   AppDelegate::Options{loginItem, delayMs});
        m_delegate->applicationDidFinishLaunching();
        return *m_delegate;
    }

    static void post(const char *name)
    {
        // Posts to the process-wide default center, which is where the tests expect the delegate's
        // reactions to come from.
        kestrelkit::NotificationCenter::defaultCenter().post(QString::fromLatin1(name));
    }
    static QRect screen() { return QGuiApplication::primaryScreen()->geometry(); }

private slots:
    void init()
    {
        const QString path = m_dir.filePath(QStringLiteral("defaults.json"));
        // Removing the file gives each test an empty defaults file, so earlier tests' settings,
        // such as a finished tour, do not carry over.
        QFile::remove(path);
        m_store = std::make_unique<kestrelkit::DefaultsStore>(path);
        m_settings = std::make_unique<PublicSettings>(m_store.get());
        m_steps.clear();
        m_updateChecks.clear();
        m_hotKeyAccepts = true;
        m_noHotKey = false;
        m_hotKey = nullptr;
    }
    // Destroying the delegate after each test keeps its windows and hot key out of the next test.
    void cleanup() { m_delegate.reset(); }

    void startUpRunsInOrder()
    {
        start();
        // The tour is shown on a first start, so it is built; Settings is not, yet.
        QCOMPARE(m_steps, (QStringList{"analytics", "log manager", "discovery", "onboarding window",
                                       "launcher window", "hot key"}));
        // Alt+Space is ShortcutRecorder's default, used because nothing is stored.
        QCOMPARE(m_hotKey->name, QStringLiteral("toggleLauncher"));
        QCOMPARE(m_hotKey->combination, QKeyCombination(Qt::AltModifier, Qt::Key_Space));
        QCOMPARE(m_delegate->settingsWindow()->title(), QStringLiteral("Settings"));
        QCOMPARE(m_delegate->settingsWindow()->size(), QSize(400, 300));
        QVERIFY(!m_delegate->settingsWindow()->isVisible());
        // 1000 x 500, unless the screen (800 x 600 offscreen) is narrower: it never starts
        // larger than the free part of its screen, title bar included.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize onboarding = m_delegate->onboardingWindow()->size();
        QCOMPARE(onboarding.height(), 500);
        // The range allows 16 pixels for the frame: with 800 available it accepts 784 to 800, and
        // on a screen 1016 or more wide only 1000.
        QVERIFY2(onboarding.width() <= std::min(1000, screen.width()) &&
                     onboarding.width() >= std::min(1000, screen.width() - 16),
                 qPrintable(QString::number(onboarding.width())));
    }

    // Windows that are not shown are not built: a finished tour never, Settings once it
    // is first opened, by whichever way it is shown.
    void contentIsBuiltOnFirstShow_data()
    {
        QTest::addColumn<bool>("byShowSettings");
        QTest::newRow("showSettings") << true;
        QTest::newRow("a plain show") << false;
    }
    void contentIsBuiltOnFirstShow()
    {
        QFETCH(bool, byShowSettings);
        m_settings->setIsOnboardingFinished(true);
        // No delay, so the launcher shows as soon as the event loop turns and the wait below is
        // short.
        start(false, 0);
        QTRY_VERIFY(m_delegate->window()->isVisible());
        QTest::qWait(50); // the finished tour's hide on the next turn
        QCOMPARE(m_steps.count(QStringLiteral("onboarding window")), 0);
        QCOMPARE(m_steps.count(QStringLiteral("settings window")), 0);
        // Two rounds: the second show must reuse the content built the first time.
        for (int i = 0; i < 2; ++i) {
            if (byShowSettings)
                m_delegate->showSettings();
            else
                m_delegate->settingsWindow()->show();
            QVERIFY(m_delegate->settingsWindow()->isVisible());
            m_delegate->settingsWindow()->hide();
        }
        QCOMPARE(m_steps.count(QStringLiteral("settings window")), 1);
        m_delegate->onboardingWindow()->show(); // reopened from About
        // The hand-made show builds the tour once, although the finished tour was never built at
        // start-up.
        QCOMPARE(m_steps.count(QStringLiteral("onboarding window")), 1);
    }

    // Settings is centred at the size its content gives it, which it learns when built.
    void settingsIsCentredAtItsContentSize()
    {
        m_settings->setIsOnboardingFinished(true);
        AppDelegate::Hooks h = hooks();
        // The hook stands in for QML content that sizes its window; the window must keep 300 x 200
        // and be centred by that size.
        h.buildSettingsContent = [](QQuickWindow &window) { window.resize(300, 200); };
        // Options{true, 0}: a login-item start with no delay, so no launcher shows.
        m_delegate = std::make_unique<AppDelegate>(*m_settings, h, AppDelegate::Options{true, 0});
        m_delegate->applicationDidFinishLaunching();
        m_delegate->showSettings();
        QWindow *settings = m_delegate->settingsWindow();
        QCOMPARE(settings->size(), QSize(300, 200));
        const QPoint centre = settings->geometry().center();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Only the horizontal centre is checked, with 8 pixels of tolerance.
        QVERIFY2(std::abs(centre.x() - available.center().x()) <= 8,
                 qPrintable(QString::number(centre.x())));
    }

    // A fixed panel: one size, and only the close button among the title bar's buttons.
    void onboardingIsAFixedPanel()
    {
        start();
        QWindow *tour = m_delegate->onboardingWindow();
        // Minimum and maximum both equal to the size pin the window to one size.
        QCOMPARE(tour->minimumSize(), tour->size());
        QCOMPARE(tour->maximumSize(), tour->size());
        QVERIFY(tour->flags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!tour->flags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!tour->flags().testFlag(Qt::WindowMaximizeButtonHint));
    }

    void firstLaunchShowsOnboardingOnly()
    {
        start();
        QVERIFY(m_delegate->onboardingWindow()->isVisible());
        // 450 ms is past the default 300 ms delay, so a launcher scheduled at start-up would
        // already be visible.
        QTest::qWait(450);
        QVERIFY(!m_delegate->window()->isVisible());
        QVERIFY(m_delegate->onboardingWindow()->isVisible());
    }

    void loginItemShowsNothing()
    {
        m_settings->setIsOnboardingFinished(true);
        start(true);
        // The same wait; a login-item start with a finished tour must show neither window.
        QTest::qWait(450);
        QVERIFY(!m_delegate->window()->isVisible());
        QVERIFY(!m_delegate->onboardingWindow()->isVisible());
    }

    void normalLaunchShowsLauncherAfterDelay()
    {
        m_settings->setIsOnboardingFinished(true);
        QElapsedTimer clock;
        clock.start();
        start();
        QVERIFY(!m_delegate->window()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(m_delegate->window()->isVisible(), 2000);
        // 290 rather than 300 leaves a small margin for timer precision.
        QVERIFY2(clock.elapsed() >= 290, qPrintable(QString::number(clock.elapsed())));
        // Centred on the whole screen geometry, not on the available part.
        QCOMPARE(QRectF(m_delegate->window()->geometry()).center(), QRectF(screen()).center());
        QVERIFY(!m_delegate->onboardingWindow()->isVisible());
    }

    void hotKeyFinishesOnboardingThenToggles()
    {
        start();
        // The first press during the tour finishes it: tour hidden, launcher shown, finished flag
        // stored.
        m_hotKey->pressAndRelease();
        QVERIFY(!m_delegate->onboardingWindow()->isVisible());
        QVERIFY(m_delegate->window()->isVisible());
        QVERIFY(m_settings->isOnboardingFinished());
        // Waits for activation, so the next press finds the launcher active and hides it.
        QVERIFY(QTest::qWaitForWindowActive(m_delegate->window()));
        m_hotKey->pressAndRelease();
        QVERIFY(!m_delegate->window()->isVisible());
        m_hotKey->pressAndRelease();
        QVERIFY(m_delegate->window()->isVisible());
    }

    // The toggle hides the application: Settings and a tour left open behind the launcher
    // go with it, so the focus returns to the window the user came from.
    void toggleHidesEveryWindow()
    {
        m_settings->setIsOnboardingFinished(true);
        start(true);
        m_delegate->showSettings();
        // The first press shows the launcher and leaves Settings open; the second, below, hides
        // all three windows.
        m_hotKey->pressAndRelease();
        QVERIFY(m_delegate->window()->isVisible());
        QVERIFY(m_delegate->settingsWindow()->isVisible());
        m_delegate->onboardingWindow()->show(); // reopened from About
        m_hotKey->pressAndRelease();
        QVERIFY(!m_delegate->window()->isVisible());
        QVERIFY(!m_delegate->settingsWindow()->isVisible());
        QVERIFY(!m_delegate->onboardingWindow()->isVisible());
    }

    // Shown but not (yet) active, as when the desktop refuses it the focus: the toggle
    // still hides it rather than showing it again.
    void toggleHidesShownLauncherWithoutFocus()
    {
        m_settings->setIsOnboardingFinished(true);
        start(true);
        QWindow other;
        other.resize(50, 50);
        other.show();
        other.requestActivate();
        // Another window takes the focus, so the launcher shown next is visible but not active.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        m_delegate->window()->show(); // no activation
        QVERIFY(!m_delegate->window()->isActive());
        // The launcher is hidden although it was never active: visibility alone decides here.
        m_delegate->handleInstanceMessage(QStringLiteral("toggle"));
        QVERIFY(!m_delegate->window()->isVisible());
    }

    // The key grab can take the focus away while the keys are held; what counts is
    // whether the launcher was in front when they went down.
    void hotKeyHidesWhenLauncherWasKeyAtPress()
    {
        m_settings->setIsOnboardingFinished(true);
        start(false, 0);
        QVERIFY(QTest::qWaitForWindowActive(m_delegate->window()));
        // The launcher is active at the press and loses the focus before the release; the toggle
        // still hides it.
        emit m_hotKey->pressed(QStringLiteral("toggleLauncher"));
        m_delegate->window()->hide(); // focus lost during the hold
        emit m_hotKey->activated(QStringLiteral("toggleLauncher"));
        QVERIFY(!m_delegate->window()->isVisible());
    }

    void withoutHotKeyTheToggleMessageStillWorks_data()
    {
        QTest::addColumn<bool>("backendMissing");
        QTest::newRow("no backend") << true;
        QTest::newRow("shortcut taken") << false;
    }
    void withoutHotKeyTheToggleMessageStillWorks()
    {
        QFETCH(bool, backendMissing);
        // Both rows make registration fail, one with no backend and one with a FakeHotKey that
        // refuses.
        m_noHotKey = backendMissing;
        m_hotKeyAccepts = false;
        m_settings->setIsOnboardingFinished(true);
        start(true);
        // The status text offers the command-line toggle as the way round the missing shortcut.
        QVERIFY(m_delegate->hotKeyStatus().contains(QStringLiteral("velmora --toggle")));
        m_delegate->handleInstanceMessage(QStringLiteral("toggle"));
        QVERIFY(m_delegate->window()->isVisible());
    }

    void instanceMessages()
    {
        m_settings->setIsOnboardingFinished(true);
        start(true);
        m_delegate->handleInstanceMessage(QStringLiteral("show"));
        QVERIFY(m_delegate->window()->isVisible());
        m_delegate->handleInstanceMessage(QStringLiteral("hide"));
        QVERIFY(!m_delegate->window()->isVisible());
        // "reopen" shows the launcher like "show".
        m_delegate->handleInstanceMessage(QStringLiteral("reopen"));
        QVERIFY(m_delegate->window()->isVisible());
        // An unknown message changes nothing: the launcher stays visible.
        m_delegate->handleInstanceMessage(QStringLiteral("bogus"));
        QVERIFY(m_delegate->window()->isVisible());
    }

    void reopenBeforeOnboardingShowsOnboarding()
    {
        start();
        m_delegate->onboardingWindow()->hide();
        // Before the tour is finished, a reopen brings back the tour, not the launcher.
        QVERIFY(m_delegate->applicationShouldHandleReopen());
        QVERIFY(m_delegate->onboardingWindow()->isVisible());
        QVERIFY(!m_delegate->window()->isVisible());
    }

    void showMainWindowFinishesOnboarding()
    {
        start();
        m_delegate->finishOnboarding();
        QVERIFY(!m_delegate->onboardingWindow()->isVisible());
        QVERIFY(m_delegate->window()->isVisible());
        QVERIFY(m_settings->isOnboardingFinished());
    }

    void showSettingsWindow()
    {
        start(true);
        m_delegate->window()->show();
        // The notification alone opens Settings and hides the launcher.
        post("showSettingsWindow");
        QVERIFY(m_delegate->settingsWindow()->isVisible());
        // The launcher floats above other windows: it goes, or it would hide Settings.
        QVERIFY(!m_delegate->window()->isVisible());
    }

    void checkUpdateAsksOnTheNextTurn()
    {
        start(true);
        post("checkUpdate");
        // The check is not made during post but on a later turn of the event loop; true marks it
        // as asked for by the user.
        QCOMPARE(m_updateChecks.size(), 0);
        QTRY_COMPARE(m_updateChecks, QList<bool>{true});
    }

    void updateFullScreenAppliesTheSettingsFrame()
    {
        m_settings->setIsOnboardingFinished(true);
        start(true);
        m_settings->setFullscreen(true);
        post("updateFullScreen");
        // The full-screen frame is the screen grown by 2 pixels on each side: an 800 x 600 screen
        // gives (-2, -2) and 804 x 604.
        QTRY_COMPARE(m_delegate->window()->geometry(),
                     QRect(QPoint(-2, -2), screen().size() + QSize(4, 4)));
        m_settings->setFullscreen(false);
        post("updateFullScreen");
        // Leaving full screen returns to the default 640 x 580.
        QTRY_COMPARE(m_delegate->window()->geometry().size(), QSize(640, 580));
    }

    void fullScreenSettingAppliesAtStart()
    {
        m_settings->setFullscreen(true);
        start(true);
        QCOMPARE(m_delegate->window()->geometry(),
                 QRect(QPoint(-2, -2), screen().size() + QSize(4, 4)));
        // A full-screen launcher cannot be resized.
        QVERIFY(!m_delegate->window()->isResizable());
    }

    void windowSizeIsStoredAndRestored_data()
    {
        QTest::addColumn<double>("storedWidth");
        QTest::addColumn<double>("storedHeight");
        QTest::addColumn<QSize>("created");
        QTest::newRow("defaults") << 640.0 << 580.0 << QSize(640, 580);
        QTest::newRow("stored larger size") << 700.0 << 590.0 << QSize(700, 590);
        // A stored size this small, here even negative, yields the default 640 x 580.
        QTest::newRow("stored too small") << 10.0 << -5.0 << QSize(640, 580);
    }
    void windowSizeIsStoredAndRestored()
    {
        QFETCH(double, storedWidth);
        QFETCH(double, storedHeight);
        QFETCH(QSize, created);
        m_settings->setWindowWidth(storedWidth);
        m_settings->setWindowHeight(storedHeight);
        start(true);
        QCOMPARE(m_delegate->window()->size(), created);
        // A size the program sets is not stored; the one the user drags to is.
        m_delegate->window()->setFrame(QRect(0, 0, 900, 700));
        QTest::qWait(50);
        QCOMPARE(m_settings->windowWidth(), storedWidth);
        // userResized stands for a drag by the user, and that size is stored after a short delay.
        emit m_delegate->window()->userResized(QSize(720, 600));
        QTRY_COMPARE(m_settings->windowWidth(), 720.0);
        QCOMPARE(m_settings->windowHeight(), 600.0);
    }

    // Dragging an edge resizes in many steps; the size is written once, when it ends.
    void windowSizeIsStoredOnceAResizeEnds()
    {
        start(true);
        QSignalSpy widths(m_settings.get(), &PublicSettings::windowWidthChanged);
        // Seven resize steps from 700 to 760, 20 ms apart.
        for (int width = 700; width <= 760; width += 10) {
            emit m_delegate->window()->userResized(QSize(width, 600));
            QTest::qWait(20);
        }
        QTRY_COMPARE(m_settings->windowWidth(), 760.0);
        // A second write would show up within these 400 ms; exactly one change must have been
        // made.
        QTest::qWait(400);
        QCOMPARE(widths.size(), 1);
    }

    void trayFollowsShowMenubarIcon()
    {
        m_settings->setShowMenubarIcon(false);
        start(true);
        QVERIFY(m_delegate->statusBarItem());
        QVERIFY(!m_delegate->statusBarItem()->isVisible());
        m_settings->setShowMenubarIcon(true);
        // The tray icon follows the setting while running, not just at start.
        QTRY_VERIFY(m_delegate->statusBarItem()->isVisible());
    }

    void dockIconChoosesTaskbarListing()
    {
        m_settings->setShowDockIcon(false);
        start(true);
        // A Tool window is kept off the taskbar; a plain Window is listed.
        QCOMPARE(m_delegate->window()->flags() & Qt::WindowType_Mask, Qt::Tool);
        m_settings->setShowDockIcon(true);
        QTRY_COMPARE(m_delegate->window()->flags() & Qt::WindowType_Mask, Qt::Window);
    }

    void storedShortcutIsUsed()
    {
        // Written to the standard store, not m_store, as JSON text, which is why the value is
        // quoted.
        kestrelkit::DefaultsStore::standard().setData(QStringLiteral("shortcut.toggleLauncher"),
                                                      "\"Ctrl+Alt+K\"");
        start(true);
        QCOMPARE(m_hotKey->combination,
                 QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_K));
        kestrelkit::DefaultsStore::standard().setData(QStringLiteral("shortcut.toggleLauncher"),
                                                      "\"not a key at all\"");
        // The old delegate goes first, so only one exists at a time.
        m_delegate.reset();
        start(true);
        QCOMPARE(m_hotKey->combination, QKeyCombination(Qt::AltModifier, Qt::Key_Space));
        // Removed because init does not reset the standard store, and later tests expect the
        // default shortcut.
        kestrelkit::DefaultsStore::standard().remove(QStringLiteral("shortcut.toggleLauncher"));
    }
};

QTEST_MAIN(AppDelegateTest)
#include "AppDelegateTest.moc"
