/*
 * Watches a set of folders through one inotify descriptor and collects what changed until a caller
 * takes it. setDirectories() reconciles the watch set and returns the folders newly added.
 * readEvents(), driven by a QSocketNotifier, drains the descriptor and records changed names per
 * folder, changes to a folder itself, or an everything flag when the event queue overflows; it
 * then emits changed() once. takeChanges() hands over that record and resets it. Two maps stay in
 * step, path to descriptor and descriptor to paths, because inotify returns the same descriptor
 * for one directory reached through several paths.
 */
#include "velmora/discovery/DirectoryWatcher.h"

#include "kestrelkit/FileName.h"

#include <QFile>
#include <QSet>
#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

namespace velmora {

namespace {
// IN_ONLYDIR makes adding a watch fail for anything that is not a directory. The SELF events
// report the folder itself being deleted or moved.
constexpr uint32_t kMask = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB |
                           IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
}

DirectoryWatcher::DirectoryWatcher(QObject *parent)
    : QObject(parent)
    , m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    m_changes.everything = false;
    // When inotify_init1 fails there is no notifier and setDirectories() adds nothing, so the
    // watcher stays silent.
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &DirectoryWatcher::readEvents);
    }
}

DirectoryWatcher::~DirectoryWatcher()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QStringList DirectoryWatcher::setDirectories(const QStringList &directories)
{
    QStringList added;
    if (m_fd < 0)
        return added;
    const QSet<QString> wanted(directories.cbegin(), directories.cend());
    for (auto it = m_watchByPath.begin(); it != m_watchByPath.end();) {
        if (wanted.contains(it.key())) {
            ++it;
            continue;
        }
        QStringList &paths = m_pathsByWatch[it.value()];
        paths.removeOne(it.key());
        // A descriptor shared by several paths is removed from the kernel only when its last path
        // goes.
        if (paths.isEmpty()) {
            inotify_rm_watch(m_fd, it.value());
            m_pathsByWatch.remove(it.value());
        }
        it = m_watchByPath.erase(it);
    }
    for (const QString &dir : wanted) {
        if (m_watchByPath.contains(dir))
            continue;
        const int wd = inotify_add_watch(m_fd, kestrelkit::encodeFileName(dir).constData(), kMask);
        // A folder that cannot be watched, a missing one for instance, is not recorded, so a later
        // call tries it again.
        if (wd < 0)
            continue;
        m_watchByPath.insert(dir, wd);
        m_pathsByWatch[wd].append(dir);
        added.append(dir);
    }
    return added;
}

FolderChanges DirectoryWatcher::takeChanges()
{
    FolderChanges out = std::move(m_changes);
    m_changes = {};
    m_changes.everything = false;
    return out;
}

void DirectoryWatcher::forgetWatch(int wd)
{
    for (const QString &path : m_pathsByWatch.take(wd))
        m_watchByPath.remove(path);
}

void DirectoryWatcher::readEvents()
{
    alignas(inotify_event) char buffer[16384];
    bool any = false;
    for (;;) {
        // The descriptor is non-blocking, so this loop drains every queued event and ends when
        // read() reports nothing left.
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            break;
        }
        any = true;
        for (ssize_t offset = 0; offset + ssize_t(sizeof(inotify_event)) <= n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
            // Each record is a fixed header followed by `len` bytes of name, so the offset moves
            // past both.
            offset += ssize_t(sizeof(inotify_event)) + event->len;
            if (event->mask & IN_Q_OVERFLOW) {
                // An overflow means events were lost, and only the everything flag can describe
                // that.
                m_changes.everything = true;
                continue;
            }
            const QStringList paths = m_pathsByWatch.value(event->wd);
            for (const QString &path : paths) {
                const QByteArray folder = kestrelkit::encodeFileName(path);
                if (event->len > 0 && event->name[0])
                    m_changes.names[folder].insert(QByteArray(event->name));
                else
                    m_changes.folders.insert(folder); // the folder itself changed
            }
            // The kernel dropped this watch (folder deleted or unmounted): forget it so a
            // folder created again at that path is watched anew.
            if (event->mask & IN_IGNORED)
                forgetWatch(event->wd);
        }
    }
    if (any)
        emit changed();
}

} // namespace velmora
