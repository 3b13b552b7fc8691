/*
 * Backs the General settings tab. Start at login is delegated to a shared StartAtLoginSwitch,
 * whose changed signal is forwarded. The menubar icon, dock icon and keyword flags live in the
 * defaults store and are read anew on every get. Each setter first compares the new value with the
 * stored one, so its signal fires only when the stored value changes.
 */
#include "velmora/settings/GeneralSettingsModel.h"

#include "velmora/launcher/SearchFields.h"
#include "velmora/settings/ShortcutRecorder.h"

#include "kestrelkit/Logger.h"
#include "kestrelkit/ObservableUserDefault.h"

namespace velmora {

namespace {

// A new accessor is built on every read and write, so no value is cached in this model between
// calls.
kestrelkit::ObservableUserDefault<bool> boolSetting(const char *key,
                                                    kestrelkit::DefaultsStore *store)
{
    return {QString::fromLatin1(key), true, store};
}

// A function-local static: it is built once, on first use, and shared by all instances.
const kestrelkit::Logger &logger()
{
    static const kestrelkit::Logger log(QStringLiteral("GeneralSettingsModel"));
    return log;
}

} // namespace

GeneralSettingsModel::GeneralSettingsModel(LoginItem loginItem, kestrelkit::DefaultsStore *store,
                                           QObject *parent)
    : GeneralSettingsModel(std::make_shared<StartAtLoginSwitch>(std::move(loginItem)), store,
                           parent)
{
}

GeneralSettingsModel::GeneralSettingsModel(std::shared_ptr<StartAtLoginSwitch> startAtLogin,
                                           kestrelkit::DefaultsStore *store, QObject *parent)
    : QObject(parent)
    , m_startAtLogin(std::move(startAtLogin))
    , m_store(store)
    , m_recorder(new ShortcutRecorder(store, this))
{
    // Also a refused change: a switch the user flipped must flip back.
    connect(m_startAtLogin.get(), &StartAtLoginSwitch::changed, this,
            &GeneralSettingsModel::isStartAtLoginEnableChanged);
}

void GeneralSettingsModel::setStartAtLoginEnable(bool on)
{
    // Skips the call when the switch already matches, so repeated writes from QML do not reach the
    // login item again.
    if (on != m_startAtLogin->isOn())
        m_startAtLogin->set(on);
}

bool GeneralSettingsModel::showMenubarIcon() const
{
    return boolSetting(kShowMenubarIconKey, m_store).get();
}

void GeneralSettingsModel::setShowMenubarIcon(bool show)
{
    if (show == showMenubarIcon())
        return;
    boolSetting(kShowMenubarIconKey, m_store).set(show);
    // Logged only on a real change, because the early return above filters repeats.
    logger().info(QStringLiteral("Menubar icon %1").arg(show ? u"shown" : u"hidden"));
    emit showMenubarIconChanged(show);
}

bool GeneralSettingsModel::showDockIcon() const
{
    return boolSetting(kShowDockIconKey, m_store).get();
}

void GeneralSettingsModel::setShowDockIcon(bool show)
{
    if (show == showDockIcon())
        return;
    boolSetting(kShowDockIconKey, m_store).set(show);
    logger().info(QStringLiteral("Dock icon %1").arg(show ? u"shown" : u"hidden"));
    emit showDockIconChanged(show);
}

bool GeneralSettingsModel::matchKeywords() const
{
    return boolSetting(kMatchKeywordsKey, m_store).get();
}

void GeneralSettingsModel::setMatchKeywords(bool on)
{
    if (on == matchKeywords())
        return;
    boolSetting(kMatchKeywordsKey, m_store).set(on);
    // Unlike the two icon signals, this one carries no value; listeners read matchKeywords again.
    emit matchKeywordsChanged();
}

} // namespace velmora
