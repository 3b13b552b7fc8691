/*
 * Builds a DiscoveryEnvironment from the running process. It reads the home folder from the user
 * database, XDG_DATA_HOME and XDG_DATA_DIRS, the Flatpak and Snap export folders, the current
 * desktop and the cache path. The folder methods turn these values into ordered lists of cleaned,
 * unique paths, and apply the XDG defaults when a variable is empty.
 */
#include "velmora/discovery/DiscoveryEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace velmora {

namespace {

// The user database's home folder for the real user, else what Qt reports.
QString userHome()
{
    // getuid() is the real user, so a changed $HOME does not move this. QDir::homePath() covers
    // users without an entry or without a home field.
    if (const passwd *pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return QString::fromLocal8Bit(pw->pw_dir);
    return QDir::homePath();
}

// XDG base-directory values must be absolute; relative ones are ignored.
QString absoluteOrEmpty(const QString &path)
{
    // Example: a relative XDG_DATA_HOME becomes empty, and the $HOME/.local/share default applies.
    return QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
}

// Paths are compared after cleaning, so /usr/share/ and /usr/share land once, at the first one's
// place.
void appendUnique(QStringList &list, const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    if (!clean.isEmpty() && !list.contains(clean))
        list.append(clean);
}

} // namespace

DiscoveryEnvironment DiscoveryEnvironment::fromProcess()
{
    DiscoveryEnvironment env;
    env.homePath = userHome();
    env.xdgDataHome = absoluteOrEmpty(qEnvironmentVariable("XDG_DATA_HOME"));
    // Example: XDG_DATA_DIRS=/usr/share:share:/usr/share/ keeps /usr/share twice and drops share.
    // The duplicate is removed only later, by appendUnique.
    for (const QString &dir :
         qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString clean = absoluteOrEmpty(dir);
        if (!clean.isEmpty())
            env.xdgDataDirs.append(clean);
    }
    const QString dataHome = env.xdgDataHome.isEmpty()
                                 ? env.homePath + QStringLiteral("/.local/share")
                                 : env.xdgDataHome;
    env.exportFolders = {QStringLiteral("/var/lib/flatpak/exports/share/applications"),
                         dataHome + QStringLiteral("/flatpak/exports/share/applications"),
                         QStringLiteral("/var/lib/snapd/desktop/applications")};
    env.currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    env.indexCacheFile = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                         QStringLiteral("/velmora/index");
    return env;
}

QStringList DiscoveryEnvironment::xdgApplicationFolders() const
{
    QStringList folders;
    const QString dataHome =
        xdgDataHome.isEmpty() ? homePath + QStringLiteral("/.local/share") : xdgDataHome;
    appendUnique(folders, dataHome + QStringLiteral("/applications"));
    const QStringList dataDirs =
        xdgDataDirs.isEmpty()
            ? QStringList{QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")}
            : xdgDataDirs;
    for (const QString &dir : dataDirs)
        appendUnique(folders, dir + QStringLiteral("/applications"));
    for (const QString &exported : exportFolders) {
        // Export folders are checked on disk at each call, so one that appears later is picked up
        // by the next call.
        if (QFileInfo(exported).isDir())
            appendUnique(folders, exported);
    }
    return folders;
}

QStringList DiscoveryEnvironment::searchScopes(const QStringList &userFolders) const
{
    QStringList scopes;
    for (const QString &scope : fixedScopes)
        appendUnique(scopes, scope);
    appendUnique(scopes, homePath + QStringLiteral("/Applications"));
    for (const QString &folder : xdgApplicationFolders())
        appendUnique(scopes, folder);
    for (const QString &folder : userFolders)
        appendUnique(scopes, folder);
    return scopes;
}

} // namespace velmora
