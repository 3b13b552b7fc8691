/*
 * Walks the scope folders to gather applications: `.app` bundles and `.desktop` entries, with the
 * folders to watch and a fresh cache for the next pass. `scan` makes one `Pass`, feeds it each
 * scope in order, then takes its result. The pass reuses the previous cache's sorted listings and
 * parsed entries unless the recorded changes touch them. Its sets of visited folders, seen bundles
 * and claimed desktop IDs span all scopes, so earlier scopes take precedence. Watch folders are
 * ordered so that folders holding applications come before the rest.
 */
#include "velmora/discovery/IndexScanner.h"

#include "velmora/discovery/AppBundleReader.h"
#include "velmora/discovery/DesktopEntryReader.h"

#include "kestrelkit/FileName.h"
#include "kestrelkit/Logger.h"

#include <QDir>
#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace velmora {

// Once `everything` is set it stays set. Names are united per folder, e.g. {a:{x}} merged with
// {a:{y}, b:{z}} gives {a:{x,y}, b:{z}}.
void FolderChanges::merge(const FolderChanges &other)
{
    everything = everything || other.everything;
    for (auto it = other.names.cbegin(); it != other.names.cend(); ++it)
        names[it.key()].unite(it.value());
    folders.unite(other.folders);
}

namespace {

using FileStat = IndexScanner::FileStat;
using Child = IndexScanner::Child;

// Uses `stat`, not `lstat`, so links are followed. The time is folded into nanoseconds, e.g. 2 s
// and 5 ns give 2000000005. On failure `out` is left untouched.
bool statPath(const QByteArray &path, FileStat &out)
{
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return false;
    out.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    out.size = st.st_size;
    out.inode = st.st_ino;
    out.device = st.st_dev;
    out.isDir = S_ISDIR(st.st_mode);
    out.isFile = S_ISREG(st.st_mode);
    return true;
}

// The type flags are not compared; a change to any of the four identity fields counts as a
// different file.
bool sameFile(const FileStat &a, const FileStat &b)
{
    return a.mtimeNs == b.mtimeNs && a.size == b.size && a.inode == b.inode && a.device == b.device;
}

// Byte-wise order of the raw names; both the sort in `listFolder` and the binary search in
// `patchListing` depend on this same order.
bool byName(const Child &a, const Child &b)
{
    return a.name < b.name;
}

// A sorted listing with each entry stat'ed (links followed); vanished entries are left out.
std::vector<Child> listFolder(const QByteArray &path)
{
    std::vector<Child> children;
    DIR *dir = ::opendir(path.constData());
    // An unopenable folder lists as empty, the same as an empty one.
    if (!dir)
        return children;
    while (const dirent *e = ::readdir(dir)) {
        // Skips only "." and ".."; other hidden names are kept.
        if (e->d_name[0] == '.' &&
            (e->d_name[1] == 0 || (e->d_name[1] == '.' && e->d_name[2] == 0)))
            continue;
        Child child{QByteArray(e->d_name), {}};
        // An entry that vanished between readdir and stat, or a dangling link, fails here and is
        // dropped.
        if (statPath(path + '/' + child.name, child.stat))
            children.push_back(std::move(child));
    }
    ::closedir(dir);
    std::sort(children.begin(), children.end(), byName);
    return children;
}

// The previous listing with only the named entries looked at again.
std::vector<Child> patchListing(std::vector<Child> children, const QByteArray &path,
                                const QSet<QByteArray> &names)
{
    // Each changed name is stat'ed again. It replaces, inserts or removes its entry, e.g. listing
    // [a,c] with names {b,c}, where b now exists and c is gone, gives [a,b].
    for (const QByteArray &name : names) {
        Child child{name, {}};
        const bool exists = statPath(path + '/' + name, child.stat);
        // Inserting at the lower bound keeps the listing sorted for later patches.
        auto it = std::lower_bound(children.begin(), children.end(), child, byName);
        const bool listed = it != children.end() && it->name == name;
        if (exists && listed)
            *it = std::move(child);
        else if (exists)
            children.insert(it, std::move(child));
        else if (listed)
            children.erase(it);
    }
    return children;
}

const kestrelkit::Logger &logger()
{
    // Built once on first use; the static's initialization is thread-safe.
    static const kestrelkit::Logger instance(QString::fromLatin1(kestrelkit::kBundleIdentifier),
                                             QStringLiteral("AppDiscoverService"));
    return instance;
}

// Skipped entries each get a line, up to this many per pass; the rest are counted.
constexpr int kSkipLinesPerPass = 20;

// The state of one scan. The sets of visited folders, seen bundles and claimed IDs live for the
// whole pass, not per scope.
class Pass {
public:
    Pass(const IndexScanner::Options &options, const IndexScanner::Cache &old,
         const FolderChanges &changes)
        : m_options(options)
        , m_old(old)
        , m_changes(changes)
    {
    }

    void scanScope(const QString &scope)
    {
        // Cleaning makes paths such as "/x/apps/" and "/x/apps" give the same cache and watch
        // keys.
        const QString clean = QDir::cleanPath(scope);
        const QByteArray encoded = kestrelkit::encodeFileName(clean);
        FileStat st;
        if (!statPath(encoded, st) || !st.isDir) {
            // Missing (or a file): watch the nearest existing folder above it, so the
            // scope is picked up when it appears.
            watchNearestAncestor(clean);
            return;
        }
        // Scopes start with an empty ID prefix, so an entry directly in a scope has its bare file
        // name as desktop ID.
        walk(encoded, QByteArray(), st, 0);
    }

    IndexScanner::Result takeResult()
    {
        // Folders without applications go after every primary folder of every scope.
        m_result.watchDirectories += m_otherFolders;
        // With 25 skips, 20 lines were logged and this reports 5 more.
        if (m_skipped > kSkipLinesPerPass)
            logger().notice(QStringLiteral("%1 more entries were skipped in this scan")
                                .arg(m_skipped - kSkipLinesPerPass));
        return std::move(m_result);
    }

private:
    void watchNearestAncestor(QString path)
    {
        // Climbs one level at a time, e.g. missing "/opt/x/apps" and "/opt/x" lead to watching
        // "/opt". Reaching "/" watches nothing.
        while (!path.isEmpty() && path != QLatin1String("/")) {
            path = QDir::cleanPath(path + QLatin1String("/.."));
            FileStat st;
            if (statPath(kestrelkit::encodeFileName(path), st) && st.isDir) {
                m_result.watchDirectories.append(path);
                return;
            }
        }
    }

    std::vector<Child> listing(const QByteArray &dir)
    {
        const auto old = m_old.folders.constFind(dir);
        std::vector<Child> children;
        // A folder is listed afresh when uncached, flagged whole or when everything changed. It is
        // patched when only some names changed, and reused otherwise. Only listings used here
        // enter the new cache, so folders not reached drop out.
        if (old == m_old.folders.constEnd() || m_changes.everything ||
            m_changes.folders.contains(dir))
            children = listFolder(dir);
        else if (const auto names = m_changes.names.constFind(dir);
                 names != m_changes.names.constEnd())
            children = patchListing(*old, dir, *names);
        else
            children = *old;
        m_result.cache.folders.insert(dir, children);
        return children;
    }

    // `dirStat` is the folder's stat taken before listing; it gives both the visited key and the
    // recorded time.
    void walk(const QByteArray &dir, const QByteArray &idPrefix, const FileStat &dirStat, int depth)
    {
        // Symlinked folders are followed, but each real folder is entered once.
        if (!m_visited.insert({dirStat.device, dirStat.inode}).second)
            return;
        const QString dirPath = kestrelkit::decodeFileName(dir);
        m_result.folderMtimes.insert(dirPath, dirStat.mtimeNs);
        // The counts before the children let the folder be inserted ahead of any primary subfolder
        // added while recursing, so parents precede children.
        const qsizetype itemsBefore = m_result.items.size();
        const qsizetype primaryAt = m_result.watchDirectories.size();
        for (const Child &child : listing(dir)) {
            const QByteArray path = dir + '/' + child.name;
            // A `.app` folder is taken as a bundle and never walked as an ordinary folder.
            if (child.stat.isDir && child.name.endsWith(".app")) {
                // An alias of a bundle seen already is the same application.
                if (m_bundles.insert({child.stat.device, child.stat.inode}).second)
                    addBundle(resolved(path));
            } else if (child.name.endsWith(".desktop") && !child.stat.isDir) {
                if (child.stat.isFile)
                    addDesktopEntry(path, kestrelkit::decodeFileName(idPrefix + child.name),
                                    child.stat);
                else
                    skip(path, QStringLiteral("not a regular file"));
            } else if (child.stat.isDir) {
                // With `maxDepth` 8, folders at depth 8 are walked but their subfolders are
                // skipped. A subfolder adds its name and '-' to the ID, so kde/foo.desktop becomes
                // "kde-foo.desktop".
                if (depth < m_options.maxDepth)
                    walk(path, idPrefix + child.name + '-', child.stat, depth + 1);
                else
                    skip(path, QStringLiteral("folder not searched: deeper than %1 levels")
                                   .arg(m_options.maxDepth));
            }
        }
        // Where applications are (and the scopes themselves) is watched before the rest.
        if (depth == 0 || m_result.items.size() > itemsBefore)
            m_result.watchDirectories.insert(primaryAt, dirPath);
        else
            m_otherFolders.append(dirPath);
    }

    // A bundle that is itself a symbolic link is listed by the path it points to; the
    // folders above stay as the scope names them, as stored records know them.
    static QByteArray resolved(const QByteArray &path)
    {
        struct stat st {};
        // `lstat` sees the link itself. On any failure the path is kept as given.
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        char *real = ::realpath(path.constData(), nullptr);
        if (!real)
            return path;
        QByteArray out(real);
        ::free(real);
        return out;
    }

    void skip(const QByteArray &path, const QString &reason)
    {
        // The counter rises on every skip so `takeResult` can report the overflow.
        if (++m_skipped <= kSkipLinesPerPass)
            logger().notice(
                QStringLiteral("Skipped %1: %2")
                    .arg(kestrelkit::displayFileName(kestrelkit::decodeFileName(path)), reason));
    }

    // Reuses the cached entry when no change event names the bundle or its Contents folder.
    // Otherwise it re-reads only if Info.plist's stat differs from the cached one. An unreadable
    // bundle is still cached, with a null item, so it is not read again until Info.plist changes.
    void addBundle(const QByteArray &bundle)
    {
        const QString bundlePath = kestrelkit::decodeFileName(bundle);
        const QByteArray contents = bundle + "/Contents";
        m_result.watchDirectories.append(bundlePath);
        const auto cached = m_old.files.constFind(bundlePath);
        IndexScanner::CacheEntry entry;
        if (cached != m_old.files.constEnd() && !m_changes.touches(bundle) &&
            !m_changes.touches(contents)) {
            entry = *cached; // nothing happened in or under the bundle folder
        } else {
            FileStat st;
            // A bundle without Info.plist is neither cached nor has Contents watched, so it is
            // checked again every pass.
            if (!statPath(contents + "/Info.plist", st) || !st.isFile) {
                skip(bundle, QStringLiteral("no regular file Contents/Info.plist"));
                return;
            }
            if (cached != m_old.files.constEnd() && sameFile(cached->stat, st)) {
                entry = *cached;
            } else {
                // Counts read attempts, failures included.
                ++m_result.parsedCount;
                entry.stat = st;
                QString why;
                if (auto item = AppBundleReader::read(bundlePath, &why)) {
                    entry.item = std::make_shared<const MetadataItem>(std::move(*item));
                    entry.displayable = true;
                } else
                    skip(bundle, why);
            }
        }
        // Watching Contents makes Info.plist edits arrive as changes to that folder.
        m_result.watchDirectories.append(kestrelkit::decodeFileName(contents));
        if (entry.item && entry.displayable)
            m_result.items.append(entry.item);
        m_result.cache.files.insert(bundlePath, std::move(entry));
    }

    void addDesktopEntry(const QByteArray &file, const QString &desktopID, const FileStat &st)
    {
        // A desktop file ID already claimed by a folder of higher precedence shadows this copy.
        if (m_claimedIDs.contains(desktopID))
            return;
        const QString path = kestrelkit::decodeFileName(file);
        IndexScanner::CacheEntry entry;
        const auto cached = m_old.files.constFind(path);
        // The ID must match as well: the same file reached through a different prefix gets a
        // different desktop ID.
        if (cached != m_old.files.constEnd() && sameFile(cached->stat, st) &&
            cached->desktopID == desktopID) {
            entry = *cached;
        } else {
            ++m_result.parsedCount;
            entry.stat = st;
            entry.desktopID = desktopID;
            QString why;
            if (auto parsed = DesktopEntryReader::read(path, desktopID, m_options.currentDesktop,
                                                       &m_programs, &why)) {
                // Only a successful read claims the ID. A read that fails with an empty reason is
                // cached quietly and shadows nothing.
                entry.shadows = true;
                entry.displayable = parsed->displayable;
                entry.programs = std::move(parsed->programs);
                entry.item = std::make_shared<const MetadataItem>(std::move(parsed->item));
            } else if (!why.isEmpty()) {
                skip(file, why);
            }
        }
        // The claim is made for cached and fresh entries alike, and for entries that are not
        // displayable, so a hidden entry still hides later copies.
        if (entry.shadows)
            m_claimedIDs.insert(desktopID);
        // Program presence is checked on every pass and never cached.
        if (entry.item && entry.displayable && m_programs.allExist(entry.programs))
            m_result.items.append(entry.item);
        m_result.cache.files.insert(path, std::move(entry));
    }

    const IndexScanner::Options &m_options;
    const IndexScanner::Cache &m_old;
    const FolderChanges &m_changes;
    IndexScanner::Result m_result;
    // Keys are (device, inode) pairs.
    std::set<std::pair<quint64, quint64>> m_visited;
    std::set<std::pair<quint64, quint64>> m_bundles;
    int m_skipped = 0;
    QStringList m_otherFolders;
    QSet<QString> m_claimedIDs;
    ProgramLookup m_programs;
};

} // namespace

// Scope order is precedence order for desktop IDs. `removeDuplicates` keeps first occurrences, so
// the primary-first order of the watch list survives.
IndexScanner::Result IndexScanner::scan(const QStringList &scopes, const Options &options,
                                        const Cache &cache, const FolderChanges &changes)
{
    Pass pass(options, cache, changes);
    for (const QString &scope : scopes)
        pass.scanScope(scope);
    Result result = pass.takeResult();
    result.watchDirectories.removeDuplicates();
    return result;
}

} // namespace velmora
