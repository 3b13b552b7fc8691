/*
 * Works out what the settings and onboarding views show about the toggle shortcut from three
 * inputs: the recorded keys, the backend's binding state and the desktop. setKeys and the three
 * state setters only store their input and emit changed. Every property is computed anew on each
 * read from m_keys, m_state, the desktop's owner lookup and whether the GNOME shortcut exists, so
 * there is no cached result to go stale. working, headline and fixKind check in the same order: no
 * keys, then keys the desktop takes, then an installed GNOME shortcut, then the backend state.
 * Both GNOME actions leave any error in actionError and emit changed whether they succeed or not.
 */
#include "velmora/settings/HotKeyGuide.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>

namespace velmora {

namespace {

const QString kToggleCommand = QStringLiteral("velmora --toggle");

} // namespace

HotKeyGuide::HotKeyGuide(DesktopShortcuts desktop, Gnome gnome,
                         std::function<void(const QString &)> copyToClipboard, QObject *parent)
    : QObject(parent)
    , m_desktop(std::move(desktop))
    , m_gnome(std::move(gnome))
    , m_copy(std::move(copyToClipboard))
{
}

std::unique_ptr<HotKeyGuide> HotKeyGuide::forSession(QObject *parent)
{
    Gnome gnome;
    gnome.isInstalled = &GnomeCustomShortcut::isInstalled;
    // The GNOME shortcut always runs kToggleCommand under a fixed name; only the keys vary.
    gnome.install = [](QKeyCombination keys, QString *error) {
        return GnomeCustomShortcut::install(QStringLiteral("Velmora Launcher"), kToggleCommand,
                                            keys, error);
    };
    gnome.remove = &GnomeCustomShortcut::remove;
    return std::make_unique<HotKeyGuide>(
        DesktopShortcuts::forSession(), std::move(gnome),
        [](const QString &text) {
            // When no clipboard is available, the text is dropped.
            if (QClipboard *clipboard = QGuiApplication::clipboard())
                clipboard->setText(text);
        },
        parent);
}

void HotKeyGuide::setKeys(std::optional<QKeyCombination> keys)
{
    m_keys = keys;
    emit changed();
}

void HotKeyGuide::setPending()
{
    m_state = State::pending;
    m_reason.clear();
    emit changed();
}

void HotKeyGuide::setBound()
{
    m_state = State::bound;
    m_reason.clear();
    emit changed();
}

void HotKeyGuide::setFailed(const QString &reason)
{
    m_state = State::failed;
    m_reason = reason;
    emit changed();
}

std::optional<QString> HotKeyGuide::owner() const
{
    // Without keys nothing can own them, so the answer is none.
    return m_keys ? m_desktop.ownerOf(*m_keys) : std::nullopt;
}

QString HotKeyGuide::keysText() const
{
    // Native text with spaces around each plus. For example, Ctrl+Space is shown as "Ctrl +
    // Space".
    return m_keys ? QKeySequence(*m_keys)
                        .toString(QKeySequence::NativeText)
                        .replace(u'+', QStringLiteral(" + "))
                  : QString();
}

bool HotKeyGuide::working() const
{
    // A binding the desktop accepted still never fires when the desktop itself takes
    // the keys first.
    if (!m_keys || owner())
        return false;
    // An installed GNOME shortcut counts as working even while the backend reports pending or
    // failed.
    return m_state == State::bound || viaGnomeShortcut();
}

bool HotKeyGuide::viaGnomeShortcut() const
{
    return m_desktop.desktop() == DesktopShortcuts::Desktop::gnome && gnomeShortcutInstalled();
}

QString HotKeyGuide::headline() const
{
    if (!m_keys)
        return tr("No shortcut is set.");
    if (const auto taken = owner())
        return tr("%1 belongs to %2, so it never reaches Velmora.").arg(keysText(), *taken);
    // The GNOME message takes the place of the pending or failed text, but a bound backend keeps
    // its own message.
    if (m_state != State::bound && viaGnomeShortcut())
        return tr("Press %1 to open Velmora (a GNOME keyboard shortcut runs it).").arg(keysText());
    switch (m_state) {
    case State::pending:
        return tr("Checking whether %1 reaches Velmora…").arg(keysText());
    case State::bound:
        return tr("Press %1 to open Velmora.").arg(keysText());
    case State::failed:
        break;
    }
    return tr("%1 does not work here: %2").arg(keysText(), m_reason);
}

QString HotKeyGuide::fixKind() const
{
    // While the GNOME shortcut is installed the kind stays "gnome" even though working is true, so
    // that the view can offer to remove it.
    if (viaGnomeShortcut())
        return QStringLiteral("gnome"); // offers the removal
    if (working() || checking())
        return {};
    switch (m_desktop.desktop()) {
    case DesktopShortcuts::Desktop::gnome:
        return QStringLiteral("gnome");
    case DesktopShortcuts::Desktop::sway:
    case DesktopShortcuts::Desktop::hyprland:
        // Without keys there is no config line to show, so the bare command is offered instead.
        return m_keys ? QStringLiteral("configLine") : QStringLiteral("command");
    case DesktopShortcuts::Desktop::plasma:
        return QStringLiteral("portal");
    default:
        return QStringLiteral("command");
    }
}

QString HotKeyGuide::fixText() const
{
    const QString kind = fixKind();
    // An installed shortcut gets the "added" text. Otherwise the text depends on whether the
    // desktop owns the keys, which asks the user to record other keys first.
    if (kind == QLatin1String("gnome") && viaGnomeShortcut())
        return tr("Velmora added a GNOME keyboard shortcut that runs \"%1\".").arg(kToggleCommand);
    if (kind == QLatin1String("gnome"))
        return owner() ? tr("Record another key above, then add it as a GNOME keyboard shortcut "
                            "that runs \"%1\".")
                             .arg(kToggleCommand)
                       : tr("Add a GNOME keyboard shortcut that runs \"%1\"; Velmora changes "
                            "nothing in GNOME's settings unless you press Add.")
                             .arg(kToggleCommand);
    if (kind == QLatin1String("configLine"))
        return tr("Add this line to your configuration and reload it:");
    if (kind == QLatin1String("portal"))
        return tr("Allow Velmora's shortcut when Plasma asks, or set it in System Settings › "
                  "Shortcuts › Velmora Launcher.");
    if (kind == QLatin1String("command"))
        return tr("Bind \"%1\" to a key in your desktop's keyboard settings.").arg(kToggleCommand);
    return {};
}

QString HotKeyGuide::configLine() const
{
    return m_keys ? m_desktop.configLine(*m_keys, kToggleCommand) : QString();
}

bool HotKeyGuide::gnomeShortcutInstalled() const
{
    // A missing isInstalled function counts as not installed.
    return m_gnome.isInstalled && m_gnome.isInstalled();
}

void HotKeyGuide::copyConfigLine()
{
    const QString line = configLine();
    // Without keys configLine is empty, so the bare toggle command is copied instead.
    if (m_copy)
        m_copy(line.isEmpty() ? kToggleCommand : line);
}

void HotKeyGuide::addGnomeShortcut()
{
    // Cleared first so that an error from an earlier attempt does not remain after a success.
    m_actionError.clear();
    if (!m_keys)
        m_actionError = tr("Record a shortcut first.");
    else if (!m_gnome.install || !m_gnome.install(*m_keys, &m_actionError)) {
        // Used when the install fails without filling in a reason, or when no install function was
        // given.
        if (m_actionError.isEmpty())
            m_actionError = tr("GNOME's keyboard settings could not be changed.");
    }
    // Emitted on success too, because gnomeShortcutInstalled and the texts that depend on it may
    // have changed.
    emit changed();
}

void HotKeyGuide::removeGnomeShortcut()
{
    m_actionError.clear();
    if (!m_gnome.remove || !m_gnome.remove(&m_actionError)) {
        if (m_actionError.isEmpty())
            m_actionError = tr("GNOME's keyboard settings could not be changed.");
    }
    emit changed();
}

} // namespace velmora
