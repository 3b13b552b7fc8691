#include "velmora/app/GuiStart.h"

#include "velmora/app/AppDelegate.h"
#include "velmora/app/AppIconProvider.h"
#include "velmora/app/GraphicsBackend.h"
#include "velmora/app/LauncherBus.h"
#include "velmora/app/PublicSettings.h"
#include "velmora/app/ScreenServices.h"
#include "velmora/app/SettingsScreens.h"
#include "velmora/app/StoreWait.h"
#include "velmora/app/StallProbe.h"
#include "velmora/app/TrayIcon.h"
#include "velmora/app/VelmoraWindow.h"
#include "velmora/app/WindowContent.h"
#include "velmora/discovery/AppDiscoverService.h"
#include "velmora/discovery/LaunchpadDatabase.h"
#include "velmora/front/HandOver.h"
#include "velmora/launcher/LauncherScreen.h"
#include "velmora/launcher/LauncherViewObject.h"
#include "velmora/library/AppRecord.h"
#include "velmora/library/AppWorkspace.h"
#include "velmora/library/DataModel.h"
#include "velmora/platform/HotKey.h"
#include "velmora/platform/LaunchActivation.h"
#include "velmora/platform/SingleInstance.h"
#include "velmora/platform/Updater.h"
#include "velmora/platform/WaylandSeat.h"
#include "velmora/platform/Workspace.h"
#include "velmora/platform/MotionWatcher.h"
#include "velmora/platform/SingleInstance.h"
#include "velmora/platform/Updater.h"
#include "velmora/settings/Translations.h"

#include "kestrelkit/Analytics.h"
#include "kestrelkit/BundleInfo.h"
#include "kestrelkit/LogManager.h"
#include "kestrelkit/Logger.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThreadPool>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Velmora_SettingsPlugin)

#include <algorithm>
#include <cstdio>

#include <malloc.h>

namespace velmora {

namespace {

// A running launcher answers within this time; a dead socket fails at once.
constexpr int kHandOverTimeoutMs = 1000;

// A desktop shortcut that runs `velmora --toggle` starts it with a token that lets a
// window take focus; the running launcher needs it for its own window.
QString startupToken()
{
    for (const char *name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        const QString token = qEnvironmentVariable(name);
        if (isHandOverToken(token))
            return token;
    }
    return {};
}

SingleInstance::Delivery handOver(const QString &message)
{
    const QString token = startupToken();
    return SingleInstance::deliver(SingleInstance::defaultSocketPath(),
                                   token.isEmpty() ? message : message + u' ' + token,
                                   kHandOverTimeoutMs);
}

int reportHungInstance()
{
    std::fprintf(stderr,
                 "velmora: another launcher listens on %s but did not answer within %d ms; it "
                 "seems to hang. End that process and start again.\n",
                 qPrintable(SingleInstance::defaultSocketPath()), kHandOverTimeoutMs);
    return 1;
}

// Before any application object exists: a throwaway QCoreApplication would run Qt's
// clean-up routines on destruction, which drop the accessibility handlers Qt Quick has
// registered, and screen readers would then see no window at all.
bool handOverWithoutApplication(const QString &message)
{
    const QString token = startupToken();
    const QString line = token.isEmpty() ? message : message + u' ' + token;
    return front::handOver(SingleInstance::defaultSocketPath().toStdString(), line.toStdString(),
                           kHandOverTimeoutMs);
}

} // namespace

bool isHandOverToken(const QString &token)
{
    if (token.isEmpty() || token.size() > 512)
        return false;
    return std::all_of(token.cbegin(), token.cend(),
                       [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7f; });
}

HandOver parseHandOver(const QString &message)
{
    const qsizetype space = message.indexOf(u' ');
    if (space < 0)
        return {message, {}};
    const QString token = message.mid(space + 1);
    return {message.left(space), isHandOverToken(token) ? token : QString()};
}

int runGui(int &argc, char **argv, const GuiRequest &request, const GuiTuning &tuning)
{
    // The common case of a second start: no GUI needed to pass the message on. An instance
    // that listens but never answers is told apart once the application exists, below.
    if (handOverWithoutApplication(request.message))
        return 0;

    // One malloc arena instead of one per thread: the discovery, icon and store workers
    // each left an arena of several MiB, mostly freed, behind after start-up (4 MiB of
    // private memory here at 5,000 apps; their allocations are short and per-thread caches
    // take the small ones). Before any thread exists.
    mallopt(M_ARENA_MAX, 1);

    // No session bus: libdbus and GIO would start one through autolaunch (seconds of
    // start-up and daemons left behind) as soon as anything asks. Ours alone: launched
    // applications see the session as it is.
    if (!HotKey::sessionBusReachable())
        LaunchEnvironment::setForSelf("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // On a Wayland display without a seat Qt 6.4's text-input context dereferences the
    // missing seat as the first text item is created. Ours alone as well.
    if (qEnvironmentVariableIsEmpty("QT_IM_MODULE") && waylandDisplayLacksSeat())
        LaunchEnvironment::setForSelf("QT_IM_MODULE", "none");

    applyGraphicsBackend();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    // No application display name: Qt would append it to every window title, and the
    // settings window is titled "Settings" alone.
    QApplication::setDesktopFileName(QStringLiteral("org.velmora.Launcher"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmora/AppIcon.svg")));
    // Before any window or text exists, so that everything is built in the user's language.
    installTranslations(app, QLocale());
    // Windows are hidden, never closed for good; only Quit ends the process.
    QApplication::setQuitOnLastWindowClosed(false);

    SingleInstance instance;
    if (!instance.listen()) {
        // Another start won the race, or the socket cannot be made.
        const SingleInstance::Delivery delivery = handOver(request.message);
        if (delivery == SingleInstance::Delivery::delivered)
            return 0;
        if (delivery == SingleInstance::Delivery::noAnswer)
            return reportHungInstance();
        std::fprintf(stderr, "velmora: %s\n", qPrintable(instance.errorString()));
        return 1;
    }

    // The analytics client and the log manager before anything else of ours runs: the
    // store, discovery and the windows then log with crash records and Qt's own messages
    // already going to this launch's log file.
    kestrelkit::Analytics::shared();
    kestrelkit::LogManager::shared().start();

    PublicSettings &settings = PublicSettings::shared();
    WindowContent content;
    content.engine().addImageProvider(QStringLiteral("appicon"), new AppIconProvider);

    // The store first: one that cannot be opened is moved aside (or left alone when it is
    // newer) and the process ends with the reason on standard output; one that is only
    // locked or out of space is waited for, with the reason on screen.
    if (!openSharedStoreOrWait())
        return 1;
    // The icon theme is settled here, on the main thread, before the icon workers use it.
    (void)Workspace::iconThemeName();
    // The launcher-folder import reads GSettings and may scan every installed entry: done
    // on a worker now, so the first synchronisation finds it built instead of waiting.
    QThreadPool::globalInstance()->start([] { (void)LaunchpadDatabase::shared(); });

    StallProbe::fromEnvironment(&app);
    LauncherViewObject viewObject(LauncherEnvironment::shared());
    viewObject.showStoredLibrary();
    viewObject.setAnalyticsSignal([](const QString &name, const QVariantMap &parameters) {
        kestrelkit::Analytics::shared().signalFromMap(name, parameters);
    });
    LauncherScreenHooks screenHooks;
    screenHooks.copyToClipboard = &ScreenServices::copyToClipboard;
    screenHooks.reveal = &ScreenServices::reveal;
    screenHooks.sendFeedback = &ScreenServices::sendFeedback;
    screenHooks.quit = [] { QCoreApplication::quit(); };
    screenHooks.accessibleFocus = [](QObject *item) {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    };
    screenHooks.discovery = &AppDiscoverService::shared();
    LauncherScreen launcherScreen(viewObject, screenHooks);
    MotionWatcher motion;
    launcherScreen.setAnimationsEnabled(motion.animationsEnabled());
    QObject::connect(&motion, &MotionWatcher::animationsEnabledChanged, &launcherScreen,
                     &LauncherScreen::setAnimationsEnabled);
    Updater updater(kestrelkit::BundleInfo::main().appVersion());

    AppDelegate::Hooks hooks;
    // Analytics and the log manager already run (above, before the store opened).
    hooks.startDiscovery = [] { AppDiscoverService::shared().start(); };
    hooks.checkForUpdates = [&updater](bool userInitiated) {
        updater.checkForUpdates(userInitiated);
    };
    hooks.buildLauncherContent = [&](VelmoraWindow &window) {
        content.loadLauncher(window, settings, &launcherScreen);
    };
    SettingsScreens settingsScreens(settings);
    settingsScreens.setAnimationsEnabled(motion.animationsEnabled());
    QObject::connect(&motion, &MotionWatcher::animationsEnabledChanged, &settingsScreens,
                     &SettingsScreens::setAnimationsEnabled);
    hooks.buildOnboardingContent = [&](QQuickWindow &window) {
        settingsScreens.loadOnboarding(content, window);
    };
    hooks.buildSettingsContent = [&](QQuickWindow &window) {
        settingsScreens.loadSettings(content, window);
    };
    hooks.createHotKey = [] { return HotKey::createForSession(); };
    hooks.quit = [] { QCoreApplication::quit(); };

    AppDelegate::Options options;
    // `velmora --hide` with nothing running starts the launcher hidden, like a login item.
    options.launchedAsLoginItem = request.loginItem || request.message == QLatin1String("hide");
    options.firstShowDelayMs = tuning.firstShowDelayMs;

    AppDelegate delegate(settings, std::move(hooks), options);
    settingsScreens.connectTo(delegate);
    // Startup identifiers for launched applications; taken while the window still
    // shows, before the launch hides it.
    const std::unique_ptr<LaunchActivation> activation = LaunchActivation::createForPlatform();
    LaunchActivation::setCurrent(activation.get());
    QObject::connect(&viewObject, &LauncherViewObject::dismissWindow, &delegate,
                     [&delegate, &activation] {
                         if (activation)
                             activation->prepare(delegate.window());
                     });
    QObject::connect(&viewObject, &LauncherViewObject::dismissWindow, &delegate,
                     &AppDelegate::hideLauncher);
    QObject::connect(&instance, &SingleInstance::messageReceived, &delegate,
                     [&delegate, &activation](const QString &received) {
                         const HandOver message = parseHandOver(received);
                         VelmoraWindow *window = delegate.window();
                         const bool wasVisible = window->isVisible();
                         delegate.handleInstanceMessage(message.action);
                         if (!activation || message.token.isEmpty() || !window->isVisible())
                             return;
                         // Compositors ignore an activation for a surface they have not
                         // mapped yet: a launcher this message showed is activated once
                         // its first frame is on screen.
                         if (wasVisible) {
                             activation->activateWith(window, message.token);
                             return;
                         }
                         QObject::connect(
                             window, &QQuickWindow::frameSwapped, window,
                             [&activation, window, token = message.token] {
                                 if (activation && window->isVisible())
                                     activation->activateWith(window, token);
                             },
                             Qt::SingleShotConnection);
                     });
    QObject::connect(
        &updater, &Updater::checkFinished, &delegate,
        [&delegate, &launcherScreen](const Updater::Result &result, bool userInitiated) {
            if (!userInitiated)
                return;
            // In the launcher itself: there may be no tray to show a balloon.
            launcherScreen.showMessage(result.message);
            if (delegate.statusBarItem())
                delegate.statusBarItem()->showMessage(QStringLiteral("Velmora Launcher"),
                                                      result.message);
        });
    LauncherBus bus({
        .toggle = [&delegate] { delegate.toggleLauncher(); },
        .show = [&delegate] { delegate.handleInstanceMessage(QStringLiteral("show")); },
        .hide = [&delegate] { delegate.hideLauncher(); },
        .search =
            [&](const QString &text) {
                // An active launcher has had its reset; one about to be shown gets it next.
                if (delegate.window() && delegate.window()->isActive()) {
                    viewObject.setSearchText(text);
                    return;
                }
                launcherScreen.presetSearch(text);
                delegate.handleInstanceMessage(QStringLiteral("show"));
            },
    });
    if (!bus.registerOn(QDBusConnection::sessionBus()))
        kestrelkit::Logger(QStringLiteral("LauncherBus"))
            .error(QStringLiteral("D-Bus interface not offered: ") + bus.errorString());
    delegate.applicationDidFinishLaunching();
    if (tuning.started)
        tuning.started(delegate);
    const int status = QApplication::exec();
    LaunchActivation::setCurrent(nullptr);
    return status;
}

} // namespace velmora
