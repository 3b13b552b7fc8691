/*
 * Keeps a list of folder paths in a defaults store, with a JSON bookmark for each one (path,
 * device and inode) under "bookmark: <path>". Each folder that resolves is held open as a
 * directory descriptor in m_accessed until stopAccessing, removeFolder or the destructor closes
 * it. resolve checks a stored bookmark against the folder now at its path. It deletes a bookmark
 * that no longer resolves and rewrites one whose device or inode changed. The path list itself
 * changes only through addFolder, removeFolder and setPaths.
 */
#include "kestrelkit/BookmarkManager.h"

#include "kestrelkit/DeveloperMessage.h"
#include "kestrelkit/DefaultsStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrelkit {

QByteArray Bookmark::toData() const
{
    // Device and inode are written as strings because a JSON number is a double and cannot hold
    // every 64-bit value exactly.
    return QJsonDocument(QJsonObject{{QStringLiteral("path"), path},
                                     {QStringLiteral("device"), QString::number(device)},
                                     {QStringLiteral("inode"), QString::number(inode)}})
        .toJson(QJsonDocument::Compact);
}

std::optional<Bookmark> Bookmark::fromData(const QByteArray &data)
{
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    bool deviceOk = false;
    bool inodeOk = false;
    Bookmark b{o.value(QStringLiteral("path")).toString(),
               o.value(QStringLiteral("device")).toString().toULongLong(&deviceOk),
               o.value(QStringLiteral("inode")).toString().toULongLong(&inodeOk)};
    // Gives nothing for JSON that is not an object, for an empty or relative path, or for device
    // or inode strings that do not parse as unsigned numbers.
    if (b.path.isEmpty() || !QDir::isAbsolutePath(b.path) || !deviceOk || !inodeOk)
        return std::nullopt;
    return b;
}

std::optional<Bookmark> Bookmark::create(const QString &path, QString *error)
{
    // stat follows symbolic links, so a link to a folder passes. error is filled only when the
    // caller passes a pointer.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    if (!S_ISDIR(st.st_mode)) {
        if (error)
            *error = QStringLiteral("Not a folder");
        return std::nullopt;
    }
    // The stored path is made absolute and cleaned: "a/../b/" read from /home becomes "/home/b".
    return Bookmark{QDir::cleanPath(QDir(path).absolutePath()), quint64(st.st_dev),
                    quint64(st.st_ino)};
}

BookmarkManager::BookmarkManager(DefaultsStore *defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_paths(QStringLiteral("bookmark.paths"), {}, defaults)
{
    // Any change to the stored list, through this object or the store, emits pathsChanged.
    m_paths.setObserver(this, [this] { emit pathsChanged(); });
    // Restore: paths whose bookmark no longer resolves stay listed until removed.
    for (const QString &path : paths()) {
        if (const auto url = resolve(path))
            startAccessing(*url);
    }
}

BookmarkManager::~BookmarkManager()
{
    // Closes every descriptor still held, the only place this happens for folders never stopped.
    for (const Access &a : m_accessed)
        ::close(a.fd);
    m_accessed.clear();
}

BookmarkManager &BookmarkManager::shared()
{
    static BookmarkManager *manager = new BookmarkManager;
    return *manager;
}

QString BookmarkManager::bookmarkKey(const QString &path)
{
    return QStringLiteral("bookmark: ") + path;
}

QStringList BookmarkManager::paths() const
{
    return m_paths.get();
}

QStringList BookmarkManager::accessedURLs() const
{
    QStringList out;
    for (const Access &a : m_accessed)
        out.append(a.path);
    return out;
}

void BookmarkManager::setPaths(const QStringList &paths)
{
    m_paths.set(paths);
}

std::optional<QString> BookmarkManager::resolve(const QString &path)
{
    // A null store pointer falls back to the standard store, the same rule as in addFolder and
    // removeFolder.
    DefaultsStore &store = m_defaults ? *m_defaults : DefaultsStore::standard();
    const QString key = bookmarkKey(path);
    const auto data = store.data(key);
    if (!data)
        return std::nullopt;
    const auto bookmark = Bookmark::fromData(*data);
    // A bookmark that fails to parse is handled like a folder that no longer exists.
    const auto current = bookmark ? Bookmark::create(bookmark->path) : std::nullopt;
    if (!current) {
        // Only the bookmark entry is deleted; the path stays in the list, so paths() can name
        // folders that resolve to nothing.
        store.remove(key);
        return std::nullopt;
    }
    // The folder exists at the path but with a different device or inode. The bookmark is
    // rewritten with the new ids, so the next resolve finds it current.
    const bool stale = current->device != bookmark->device || current->inode != bookmark->inode;
    if (stale)
        store.setData(bookmarkKey(current->path), current->toData());
    return current->path;
}

bool BookmarkManager::startAccessing(const QString &path)
{
    // O_DIRECTORY makes the open fail for anything that is not a folder, and O_CLOEXEC keeps the
    // descriptor out of started child processes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    m_accessed.push_back(Access{path, fd});
    return true;
}

void BookmarkManager::stopAccessing(const QString &path)
{
    // Closes and drops only the first entry with this path.
    for (auto it = m_accessed.begin(); it != m_accessed.end(); ++it) {
        if (it->path == path) {
            ::close(it->fd);
            m_accessed.erase(it);
            return;
        }
    }
}

void BookmarkManager::addFolder(const QString &rawPath)
{
    // Cleaned the same way Bookmark::create cleans, so the list entry and the bookmark key match.
    const QString path = QDir::cleanPath(QDir(rawPath).absolutePath());
    if (!startAccessing(path))
        return;
    // startAccessing appended it; it counts once created below.
    Access opened = m_accessed.back();
    // The descriptor is held aside so that, if the bookmark cannot be made, no entry is left in
    // m_accessed and the descriptor is closed below.
    m_accessed.pop_back();
    QString error;
    const auto bookmark = Bookmark::create(path, &error);
    if (!bookmark) {
        DeveloperMessage::print(
            QStringLiteral("Failed to create bookmark for %1: %2").arg(path, error));
        ::close(opened.fd);
        return;
    }
    DefaultsStore &store = m_defaults ? *m_defaults : DefaultsStore::standard();
    store.setData(bookmarkKey(path), bookmark->toData());
    QStringList list = paths();
    // A path already in the list is not added a second time; its bookmark is still rewritten.
    if (!list.contains(path)) {
        list.append(path);
        setPaths(list);
    }
    m_accessed.push_back(opened);
}

void BookmarkManager::removeFolder(int index)
{
    QStringList list = paths();
    // An index out of range changes nothing.
    if (index < 0 || index >= list.size())
        return;
    const QString path = list.at(index);
    if (const auto url = resolve(path))
        stopAccessing(*url);
    DefaultsStore &store = m_defaults ? *m_defaults : DefaultsStore::standard();
    store.remove(bookmarkKey(path));
    list.removeAt(index);
    setPaths(list);
}

QString BookmarkManager::homeDirectoryPath()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf can return -1 when there is no limit, hence the 16384-byte fallback buffer.
    QByteArray buffer(size > 0 ? size : 16384, Qt::Uninitialized);
    passwd pwd{};
    passwd *result = nullptr;
    if (getpwuid_r(getuid(), &pwd, buffer.data(), static_cast<std::size_t>(buffer.size()),
                   &result) == 0 &&
        result && result->pw_dir && *result->pw_dir)
        return QFile::decodeName(result->pw_dir);
    // Used when the password lookup fails or gives an empty home folder.
    return QDir::homePath();
}

} // namespace kestrelkit
