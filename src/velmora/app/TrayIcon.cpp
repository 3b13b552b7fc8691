/*
 * Puts the launcher's icon in the system tray, with a context menu for showing the launcher,
 * opening the settings and quitting. A plain click emits the same clicked signal as the Show
 * Launcher entry; the other two entries only emit signals for the owner to act on. The icon is
 * built even when no tray exists, and showMessage stays silent unless a tray exists and the icon
 * is visible.
 */
#include "velmora/app/TrayIcon.h"

#include "kestrelkit/Logger.h"

#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace velmora {

TrayIcon::TrayIcon(QObject *parent)
    : QObject(parent)
    , m_menu(std::make_unique<QMenu>())
    , m_icon(new QSystemTrayIcon(QIcon(QStringLiteral(":/velmora/MenubarIcon.svg")), this))
{
    m_icon->setToolTip(QStringLiteral("Velmora Launcher"));
    m_menu->addAction(tr("Show Launcher"), this, &TrayIcon::clicked);
    m_menu->addAction(tr("Settings…"), this, &TrayIcon::settingsRequested);
    m_menu->addSeparator();
    m_menu->addAction(tr("Quit Velmora Launcher"), this, &TrayIcon::quitRequested);
    // QSystemTrayIcon does not take ownership of its context menu, so m_menu must outlive the
    // icon.
    m_icon->setContextMenu(m_menu.get());
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason why) {
                // Only a plain click shows the launcher; other activations, such as a double click
                // or a context click, are ignored here.
                if (why == QSystemTrayIcon::Trigger)
                    emit clicked();
            });
    // The icon is still created and kept, so it can appear if a tray starts later.
    if (!isTrayAvailable()) {
        kestrelkit::Logger(QStringLiteral("TrayIcon"))
            .notice(
                QStringLiteral("No system tray on this desktop; the icon appears when one starts"));
    }
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::setVisible(bool visible)
{
    m_icon->setVisible(visible);
}

bool TrayIcon::isVisible() const
{
    return m_icon->isVisible();
}

bool TrayIcon::isTrayAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::showMessage(const QString &title, const QString &message)
{
    // Without a tray, or with the icon hidden, the message is dropped without any notice.
    if (isTrayAvailable() && m_icon->isVisible())
        m_icon->showMessage(title, message);
}

} // namespace velmora
