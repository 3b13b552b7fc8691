/*
 * Owns the settings and onboarding models and links them to the application delegate and the
 * settings store. The constructor builds the models, sharing one start-at-login switch between the
 * General tab and the onboarding, and one hot-key guide between the same two. connectTo records
 * the delegate, which the shortcut binder and the onboarding handlers use later, so it must run
 * before those fire. The two load methods put the QML views into the windows they are given and
 * keep each view's size matched to its window.
 */
#include "velmora/app/SettingsScreens.h"

#include "velmora/app/AppDelegate.h"
#include "velmora/app/PublicSettings.h"
#include "velmora/app/WindowContent.h"
#include "velmora/discovery/DiscoveryEnvironment.h"
#include "velmora/discovery/FolderManager.h"
#include "velmora/platform/HotKey.h"
#include "velmora/platform/LoginItem.h"
#include "velmora/settings/AboutModel.h"
#include "velmora/settings/FoldersSettingsModel.h"
#include "velmora/settings/GeneralSettingsModel.h"
#include "velmora/settings/HotKeyGuide.h"
#include "velmora/platform/MotionPreference.h"
#include "velmora/settings/OnboardingController.h"
#include "velmora/settings/SettingsTabController.h"
#include "velmora/settings/ShortcutRecorder.h"

#include "kestrelkit/BundleInfo.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>

namespace velmora {

namespace {
// The name under which the launcher's shortcut is both registered and unregistered with HotKey.
const QString kToggleLauncher = QStringLiteral("toggleLauncher");
}

// Members are initialised in the header's declaration order, so m_startAtLogin exists before the
// two models that share it, and m_hotKeyGuide is ready before the body below uses it.
SettingsScreens::SettingsScreens(PublicSettings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_tabs(std::make_unique<SettingsTabController>())
    , m_startAtLogin(std::make_shared<StartAtLoginSwitch>(LoginItem()))
    , m_general(std::make_unique<GeneralSettingsModel>(m_startAtLogin))
    , m_folders(std::make_unique<FoldersSettingsModel>(FolderManager::shared()))
    , m_about(std::make_unique<AboutModel>(kestrelkit::BundleInfo::main()))
    , m_onboarding(std::make_unique<OnboardingController>(m_startAtLogin))
    , m_hotKeyGuide(HotKeyGuide::forSession())
{
    // Both models get a raw pointer; the guide is owned by m_hotKeyGuide and lives as long as this
    // object.
    m_general->setHotKeyGuide(m_hotKeyGuide.get());
    m_onboarding->setHotKeyGuide(m_hotKeyGuide.get());
    m_onboarding->setAnimationsEnabled(MotionPreference::desktopWantsAnimations());
    // What discovery always searches, besides the user's own folders.
    QStringList scanned;
    // An empty list of user folders makes searchScopes return only the built-in scopes; entries
    // that are not existing directories are dropped before the Folders tab sees them.
    for (const QString &folder : DiscoveryEnvironment::fromProcess().searchScopes({}))
        if (QFileInfo(folder).isDir())
            scanned.append(folder);
    m_folders->setScannedFolders(scanned);

    // The settings models write the same defaults keys; PublicSettings announces the change
    // to the tray and the window policy.
    connect(m_general.get(), &GeneralSettingsModel::showMenubarIconChanged, this,
            [this](bool show) { m_settings.setShowMenubarIcon(show); });
    // Besides storing the value, raises and activates the settings window when the delegate has
    // one.
    connect(m_general.get(), &GeneralSettingsModel::showDockIconChanged, this, [this](bool show) {
        m_settings.setShowDockIcon(show);
        if (m_delegate && m_delegate->settingsWindow()) {
            m_delegate->settingsWindow()->raise();
            m_delegate->settingsWindow()->requestActivate();
        }
    });
}

SettingsScreens::~SettingsScreens() = default;

void SettingsScreens::connectTo(AppDelegate &delegate)
{
    m_delegate = &delegate;
    // The recorder belongs to the General model; the binder below runs for every sequence the user
    // records.
    ShortcutRecorder *recorder = m_general->shortcutRecorder();
    HotKeyGuide *guide = m_hotKeyGuide.get();
    // Only the first key combination of a sequence is used; an empty sequence yields no keys.
    const auto keysOf = [](const QKeySequence &sequence) {
        return sequence.isEmpty() ? std::nullopt : std::optional<QKeyCombination>(sequence[0]);
    };
    // Seeds the guide with the shortcut already on record, before any new recording.
    guide->setKeys(keysOf(recorder->keySequence()));
    recorder->setBinder(
        [this, guide, keysOf](const QKeySequence &sequence) -> std::optional<QString> {
            guide->setKeys(keysOf(sequence));
            HotKey *hotKey = m_delegate->hotKey();
            // No HotKey object is available, so the delegate's status text is the only explanation
            // there is to give.
            if (!hotKey) {
                guide->setFailed(m_delegate->hotKeyStatus());
                return m_delegate->hotKeyStatus();
            }
            // An empty sequence removes the shortcut; the guide was already told above that there
            // are no keys.
            if (sequence.isEmpty()) {
                hotKey->unregisterShortcut(kToggleLauncher);
                return std::nullopt;
            }
            // Marked pending before registering; the bound state comes later through the
            // delegate's hotKeyBound signal, connected below.
            guide->setPending();
            if (!hotKey->registerShortcut(kToggleLauncher, sequence[0])) {
                guide->setFailed(hotKey->lastError());
                return hotKey->lastError();
            }
            return std::nullopt;
        });
    // Only a non-empty status is passed on, so an empty one does not clear an error the recorder
    // already shows.
    connect(&delegate, &AppDelegate::hotKeyStatusChanged, recorder, [this, recorder, guide] {
        if (!m_delegate->hotKeyStatus().isEmpty()) {
            recorder->setBindingError(m_delegate->hotKeyStatus());
            guide->setFailed(m_delegate->hotKeyStatus());
        }
    });
    connect(&delegate, &AppDelegate::hotKeyBound, guide, &HotKeyGuide::setBound);
    connect(m_onboarding.get(), &OnboardingController::dismissRequested, this, [this] {
        if (QQuickWindow *window = m_delegate->onboardingWindow())
            window->hide();
    });
    // Restarting first makes a tour opened from About begin at its first step, on the screen under
    // the pointer.
    connect(m_about.get(), &AboutModel::onboardingRequested, this, [this] {
        m_onboarding->restart();
        if (QQuickWindow *window = m_delegate->onboardingWindow()) {
            AppDelegate::centerOnPointerScreen(*window);
            window->show();
            window->raise();
            window->requestActivate();
        }
    });
}

bool SettingsScreens::loadSettings(WindowContent &content, QQuickWindow &window)
{
    // QML sees the four models as properties named tabs, general, folders and about; these names
    // must match the view's.
    QQuickItem *root =
        content.load(window, QStringLiteral("Settings/SettingsView.qml"),
                     {{QStringLiteral("tabs"), QVariant::fromValue<QObject *>(m_tabs.get())},
                      {QStringLiteral("general"), QVariant::fromValue<QObject *>(m_general.get())},
                      {QStringLiteral("folders"), QVariant::fromValue<QObject *>(m_folders.get())},
                      {QStringLiteral("about"), QVariant::fromValue<QObject *>(m_about.get())}});
    // A null root means the view failed to load; the caller gets false and the window is left
    // untitled.
    if (!root)
        return false;
    window.setTitle(tr("Settings"));
    // The window follows the selected tab's size.
    const auto fit = [&window, root] {
        window.resize(int(root->implicitWidth()), int(root->implicitHeight()));
        root->setSize(QSizeF(root->implicitWidth(), root->implicitHeight()));
    };
    connect(root, &QQuickItem::implicitWidthChanged, &window, fit);
    connect(root, &QQuickItem::implicitHeightChanged, &window, fit);
    // Runs once now, because the signals above only fire on later changes.
    fit();
    return true;
}

void SettingsScreens::setAnimationsEnabled(bool enabled)
{
    m_onboarding->setAnimationsEnabled(enabled);
}

bool SettingsScreens::loadOnboarding(WindowContent &content, QQuickWindow &window)
{
    QQuickItem *root = content.load(
        window, QStringLiteral("Settings/OnboardingView.qml"),
        {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(m_onboarding.get())}});
    if (!root)
        return false;
    // Unlike the settings view, the onboarding follows the window's size rather than setting it.
    root->setSize(window.size());
    connect(&window, &QWindow::widthChanged, root,
            [root, &window] { root->setSize(window.size()); });
    connect(&window, &QWindow::heightChanged, root,
            [root, &window] { root->setSize(window.size()); });
    // Only becoming active is passed on; losing activation is ignored.
    connect(&window, &QWindow::activeChanged, m_onboarding.get(), [this, &window] {
        if (window.isActive())
            m_onboarding->windowBecameKey();
    });
    return true;
}

} // namespace velmora
