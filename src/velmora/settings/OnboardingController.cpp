/*
 * Runs the onboarding tour: a current page that indexes a fixed table of per-page texts, symbols
 * and pictures, navigation that stays inside the table, and a flag that tells the view when to
 * play its welcome animation. Page texts are stored untranslated and translated on each read, and
 * two titles take the platform key names for %1. On the last page, the forward action finishes the
 * tour by emitting dismissRequested and then posting showMainWindow. The start-at-login switch is
 * shared, and its changed signal is forwarded.
 */
#include "velmora/settings/OnboardingController.h"

#include "kestrelkit/Logger.h"
#include "kestrelkit/NotificationCenter.h"

#include <QCoreApplication>

#include <array>

namespace velmora {

namespace {

using Page = OnboardingController::OnboardingPage;

// A null entry in lines is left out of the list. The other fields give empty strings when they are
// empty.
struct PageInfo {
    const char *picture;
    const char *symbol;
    const char *title; // %1: the key the page is about
    std::array<const char *, 2> lines;
    const char *indicator;
};

// Must equal the context given to each QT_TRANSLATE_NOOP below, so that the strings extracted for
// translation match the lookup at run time.
constexpr auto kContext = "velmora::OnboardingController";

// Same order as OnboardingPage; the welcome page has its own texts.
const std::array<PageInfo, 6> kPages{{
    {"", "", "", {nullptr, nullptr}, ""},
    {"Onboarding1Category",
     "menucard",
     QT_TRANSLATE_NOOP("velmora::OnboardingController", "Right click to"),
     {QT_TRANSLATE_NOOP("velmora::OnboardingController", "Add apps to categories."),
      QT_TRANSLATE_NOOP("velmora::OnboardingController", "Pin or hide apps.")},
     "1/4"},
    {"Onboarding2Section",
     "pencil.line",
     QT_TRANSLATE_NOOP("velmora::OnboardingController", "Click the pencil icon to"),
     {QT_TRANSLATE_NOOP("velmora::OnboardingController", "Edit section title."),
      QT_TRANSLATE_NOOP("velmora::OnboardingController", "Change section icon.")},
     "2/4"},
    {"Onboarding3Command",
     "command",
     QT_TRANSLATE_NOOP("velmora::OnboardingController", "%1 + number to"),
     {QT_TRANSLATE_NOOP("velmora::OnboardingController", "Quickly open top apps."), nullptr},
     "3/4"},
    {"Onboarding4Option",
     "option",
     QT_TRANSLATE_NOOP("velmora::OnboardingController", "%1 + number to"),
     {QT_TRANSLATE_NOOP("velmora::OnboardingController", "Quickly select app categories."),
      nullptr},
     "4/4"},
    {"Onboarding5Final",
     "fireworks",
     QT_TRANSLATE_NOOP("velmora::OnboardingController", "Launch Velmora by"),
     {nullptr, nullptr},
     ""},
}};

// No bounds check here; setCurrentPage keeps m_page within the six table entries.
const PageInfo &info(Page page)
{
    return kPages[std::size_t(page)];
}

QString translate(const char *text)
{
    // A null text, such as an absent second line, gives an empty string instead of a lookup.
    return text ? QCoreApplication::translate(kContext, text) : QString();
}

} // namespace

OnboardingController::KeyNames OnboardingController::platformKeyNames()
{
    // Ctrl and Alt do here what Command and Option do on a Mac.
    return {tr("Ctrl"), tr("Alt"), tr("Space")};
}

OnboardingController::OnboardingController(LoginItem loginItem, KeyNames keyNames, QObject *parent)
    : OnboardingController(std::make_shared<StartAtLoginSwitch>(std::move(loginItem)),
                           std::move(keyNames), parent)
{
}

OnboardingController::OnboardingController(std::shared_ptr<StartAtLoginSwitch> startAtLogin,
                                           KeyNames keyNames, QObject *parent)
    : QObject(parent)
    , m_keys(std::move(keyNames))
    , m_startAtLogin(std::move(startAtLogin))
{
    connect(m_startAtLogin.get(), &StartAtLoginSwitch::changed, this,
            &OnboardingController::isStartAtLoginEnableChanged);
}

void OnboardingController::setAnimationsEnabled(bool enabled)
{
    if (m_animationsEnabled == enabled)
        return;
    m_animationsEnabled = enabled;
    emit animationsEnabledChanged();
}

void OnboardingController::setCurrentPage(OnboardingPage page)
{
    // Out-of-range pages are rejected, and the current page is ignored, so the signal fires only
    // on a real move.
    if (page == m_page || int(page) < 0 || int(page) >= int(kPages.size()))
        return;
    m_page = page;
    emit currentPageChanged();
}

QString OnboardingController::symbol() const
{
    return QString::fromLatin1(info(m_page).symbol);
}

QString OnboardingController::title() const
{
    const QString text = translate(info(m_page).title);
    switch (m_page) {
    // For example, with the key name Ctrl, "%1 + number to" becomes "Ctrl + number to".
    case Page::commandAction:
        return text.arg(m_keys.command);
    case Page::optionAction:
        return text.arg(m_keys.option);
    default:
        return text;
    }
}

QStringList OnboardingController::lines() const
{
    QStringList out;
    // Only non-null lines are kept, so the command and option pages yield one line each and the
    // final page yields none.
    for (const char *line : info(m_page).lines)
        if (line)
            out.append(translate(line));
    return out;
}

QString OnboardingController::indicator() const
{
    return QString::fromLatin1(info(m_page).indicator);
}

QString OnboardingController::picture() const
{
    return QString::fromLatin1(info(m_page).picture);
}

QString OnboardingController::leftSymbol() const
{
    return isWelcome() ? QString() : QStringLiteral("arrow.left");
}

QString OnboardingController::rightSymbol() const
{
    return isFinal() ? QStringLiteral("checkmark") : QStringLiteral("arrow.right");
}

QString OnboardingController::welcomeTitle()
{
    return tr("Welcome to Velmora Launcher !");
}

QString OnboardingController::welcomeSubtitle()
{
    return tr("All your applications, one key away.");
}

QStringList OnboardingController::keyCaps() const
{
    // The key caps shown are the option key followed by space; with platformKeyNames that is Alt
    // and Space.
    return {m_keys.option, m_keys.space};
}

void OnboardingController::setStartAtLoginEnable(bool on)
{
    if (on != m_startAtLogin->isOn())
        m_startAtLogin->set(on);
}

void OnboardingController::previousPage()
{
    // Does nothing on the welcome page, so the page never goes below the first entry.
    if (!isWelcome())
        setCurrentPage(OnboardingPage(int(m_page) - 1));
}

void OnboardingController::nextPage()
{
    // On the final page this finishes instead of advancing, so the page never goes past the table.
    if (isFinal())
        finish();
    else
        setCurrentPage(OnboardingPage(int(m_page) + 1));
}

void OnboardingController::finish()
{
    kestrelkit::Logger(QStringLiteral("OnboardingController"))
        .info(QStringLiteral("Onboarding finished"));
    // The tour is dismissed before the main window is asked for.
    emit dismissRequested();
    kestrelkit::NotificationCenter::defaultCenter().post(QStringLiteral("showMainWindow"));
}

void OnboardingController::restart()
{
    setCurrentPage(OnboardingPage::welcome);
    // A tour that ended by hiding its window never saw it close: arm the welcome
    // animation again so that the next activation plays it.
    setAnimation(false);
    // Reloads the switch so that the restarted tour shows its current state.
    m_startAtLogin->reload();
}

void OnboardingController::windowBecameKey()
{
    // setAnimation emits only when the flag changes, so repeated key events cause no extra
    // signals.
    setAnimation(true);
}

void OnboardingController::windowWillClose()
{
    // Clearing the flag on close arms the animation for the next time the window becomes key.
    setAnimation(false);
}

void OnboardingController::setAnimation(bool on)
{
    if (on == m_animation)
        return;
    m_animation = on;
    emit velmoraAnimationChanged();
}

} // namespace velmora
