/*
 * Keeps the application index current by running scanner passes on a private one-thread pool and
 * handling their results on the thread that owns the query. start() creates the directory watcher
 * and launches the first pass. Watcher events go through scheduleScan(), which arms a single-shot
 * coalescing timer, or only sets changedDuringScan while a pass is running. runScan() gives the
 * worker copies of the scopes, options, memory cache and the folder changes collected so far.
 * finishScan() adopts the new cache, limits the watched folders to maxWatches, re-checks newly
 * watched folders, stores the results and emits the signals. Only one pass is in flight at a time.
 */
#include "velmora/discovery/MetadataQuery.h"

#include "velmora/discovery/DirectoryWatcher.h"
#include "velmora/discovery/IndexCacheFile.h"
#include "velmora/discovery/IndexScanner.h"

#include "kestrelkit/FileName.h"
#include "kestrelkit/Logger.h"

#include <QFile>

#include <algorithm>
#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <sys/stat.h>

namespace velmora {

namespace {

const kestrelkit::Logger &logger()
{
    static const kestrelkit::Logger instance(QString::fromLatin1(kestrelkit::kBundleIdentifier),
                                             QStringLiteral("AppDiscoverService"));
    return instance;
}

// One pass on the worker. The disk cache is read before the first pass only (later passes
// have the memory one) and written after any pass that read or dropped a file.
IndexScanner::Result scanWithDiskCache(const QStringList &scopes,
                                       const IndexScanner::Options &options,
                                       IndexScanner::Cache cache, const FolderChanges &changes,
                                       const QString &cacheFile, bool readDiskCache)
{
    // With no cache file the disk cache is neither read nor written, and the pass works from the
    // memory cache alone.
    if (cacheFile.isEmpty())
        return IndexScanner::scan(scopes, options, cache, changes);
    const QString environment = IndexCacheFile::environmentKey(options.currentDesktop);
    // readDiskCache is true only for the first pass of this object, and the file is only consulted
    // when the memory cache is still empty.
    if (readDiskCache && cache.files.isEmpty()) {
        IndexCacheFile::Loaded loaded = IndexCacheFile::load(cacheFile, environment);
        // An unreadable file that was moved aside is logged as an error. A problem without a move
        // is only logged as information.
        if (!loaded.movedAside.isEmpty())
            logger().error(QStringLiteral("Index cache %1 could not be read (%2); moved to %3")
                               .arg(cacheFile, loaded.problem, loaded.movedAside));
        else if (!loaded.problem.isEmpty())
            logger().info(
                QStringLiteral("Index cache %1 not used: %2").arg(cacheFile, loaded.problem));
        // Whatever the load returned becomes the starting cache for this pass.
        cache.files = std::move(loaded.files);
    }
    IndexScanner::Result result = IndexScanner::scan(scopes, options, cache, changes);
    // Entries carried over unparsed. For example, with 100 cached files, 99 results and 0 parsed,
    // kept is 99, which differs from 100, so a dropped file forces a save.
    const qsizetype kept = result.cache.files.size() - result.parsedCount;
    // An idle rescan that parsed nothing and dropped nothing leaves the file untouched.
    if (result.parsedCount > 0 || kept != cache.files.size()) {
        QString why;
        // A failed save is only logged: the pass result is returned either way.
        if (!IndexCacheFile::save(cacheFile, result.cache.files, environment, &why))
            logger().error(
                QStringLiteral("Could not write the index cache %1: %2").arg(cacheFile, why));
    }
    return result;
}

} // namespace

struct MetadataQuery::Impl {
    QStringList scopes;
    Options options;
    bool started = false;
    // Becomes true when the first pass ends. stop() does not clear it, so the last results stay
    // readable.
    bool finishedGathering = false;
    // Blocks a second pass. It is cleared in finishScan, also after stop().
    bool scanRunning = false;
    // Set by events that arrive during a pass, and by watched folders that turn out changed.
    // finishScan then schedules another pass.
    bool changedDuringScan = false;
    bool diskCacheRead = false;
    QList<MetadataItemPtr> results;
    // Copied into each pass and replaced by that pass's returned cache.
    IndexScanner::Cache cache;
    FolderChanges pending; // collected since the last pass started
    int parsedCount = 0;
    DirectoryWatcher *watcher = nullptr;
    QTimer *coalesce = nullptr;
    QTimer *unwatchedRescan = nullptr;
    // Folders found beyond maxWatches in the last pass. These are covered by the periodic full
    // rescan.
    qsizetype unwatched = 0;
    QThreadPool pool; // private, so a busy global pool never delays a rescan

    void finishScan(MetadataQuery *q, IndexScanner::Result result);
};

MetadataQuery::MetadataQuery(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Impl>())
{
    // A single thread means passes queued on the pool run one after another.
    d->pool.setMaxThreadCount(1);
    d->coalesce = new QTimer(this);
    d->coalesce->setSingleShot(true);
    connect(d->coalesce, &QTimer::timeout, this, [this] { runScan(); });
    d->unwatchedRescan = new QTimer(this);
    // Repeating timer, started only while some folders go unwatched.
    connect(d->unwatchedRescan, &QTimer::timeout, this, [this] {
        // Nothing tells us what changed in the folders we do not watch: list them all.
        d->pending.everything = true;
        scheduleScan();
    });
}

MetadataQuery::~MetadataQuery()
{
    // A running pass owns copies of everything it needs; wait so it never outlives us.
    d->pool.waitForDone();
}

// Each pass copies the scopes when it starts, so a later change reaches only the next pass.
void MetadataQuery::setSearchScopes(const QStringList &scopes)
{
    d->scopes = scopes;
}

QStringList MetadataQuery::searchScopes() const
{
    return d->scopes;
}

void MetadataQuery::setOptions(const Options &options)
{
    d->options = options;
}

// The watcher gets its folders only in finishScan, after a pass has listed them.
bool MetadataQuery::start()
{
    if (d->started || d->scopes.isEmpty())
        return false;
    d->started = true;
    d->watcher = new DirectoryWatcher(this);
    connect(d->watcher, &DirectoryWatcher::changed, this, [this] { scheduleScan(); });
    runScan();
    return true;
}

void MetadataQuery::stop()
{
    // A pass still running is not waited for. finishScan sees started is false and discards its
    // result, cache included.
    d->started = false;
    d->coalesce->stop();
    d->unwatchedRescan->stop();
    delete d->watcher;
    d->watcher = nullptr;
}

bool MetadataQuery::isStarted() const
{
    return d->started;
}

bool MetadataQuery::hasFinishedGathering() const
{
    return d->finishedGathering;
}

QList<MetadataItemPtr> MetadataQuery::results() const
{
    return d->results;
}

qsizetype MetadataQuery::resultCount() const
{
    return d->results.size();
}

int MetadataQuery::lastScanParsedCount() const
{
    return d->parsedCount;
}

qsizetype MetadataQuery::watchCount() const
{
    return d->watcher ? d->watcher->watchCount() : 0;
}

qsizetype MetadataQuery::unwatchedCount() const
{
    return d->unwatched;
}

void MetadataQuery::scheduleScan()
{
    if (!d->started)
        return;
    // Only a flag is set here. finishScan calls scheduleScan again once the pass ends.
    if (d->scanRunning) {
        d->changedDuringScan = true;
        return;
    }
    // Not restarted on later events: a steady stream of changes still gets a rescan
    // every interval instead of never.
    if (!d->coalesce->isActive())
        d->coalesce->start(d->options.coalesceMilliseconds);
}

void MetadataQuery::runScan()
{
    if (!d->started || d->scanRunning)
        return;
    d->scanRunning = true;
    d->changedDuringScan = false;
    // Merged into pending, which may already hold folders or the everything flag from finishScan
    // or the unwatched timer.
    if (d->watcher)
        d->pending.merge(d->watcher->takeChanges());
    FolderChanges changes = std::move(d->pending);
    // Reset so that changes arriving during this pass collect for the next one.
    d->pending = {};
    d->pending.everything = false;
    // One future watcher per pass, parented to the query. It is deleted after delivering its
    // result.
    auto *watcher = new QFutureWatcher<IndexScanner::Result>(this);
    connect(watcher, &QFutureWatcher<IndexScanner::Result>::finished, this, [this, watcher] {
        watcher->deleteLater();
        d->finishScan(this, watcher->result());
    });
    const IndexScanner::Options options{d->options.currentDesktop, d->options.maxDepth};
    // The flag is set at launch, so even a pass that fails to load the disk cache leaves later
    // passes on the memory cache.
    const bool readDiskCache = !d->diskCacheRead;
    d->diskCacheRead = true;
    // Everything the worker needs is captured by value, so the worker touches no member of d.
    watcher->setFuture(QtConcurrent::run(
        &d->pool, [scopes = d->scopes, options, cache = d->cache, changes = std::move(changes),
                   cacheFile = d->options.cacheFile, readDiskCache] {
            return scanWithDiskCache(scopes, options, cache, changes, cacheFile, readDiskCache);
        }));
}

void MetadataQuery::Impl::finishScan(MetadataQuery *q, IndexScanner::Result result)
{
    Impl *d = this;
    d->scanRunning = false;
    if (!d->started)
        return;
    d->cache = std::move(result.cache);
    d->parsedCount = result.parsedCount;
    // The scanner lists the folders that hold applications first: those are kept.
    const qsizetype found = result.watchDirectories.size();
    // For example, with 5000 folders found and maxWatches at 4096, unwatched is 904 and the list
    // is cut to its first 4096.
    const qsizetype unwatched = std::max<qsizetype>(0, found - d->options.maxWatches);
    if (unwatched > 0)
        result.watchDirectories.resize(d->options.maxWatches);
    // Logged only when the count changes, so passes with the same overflow stay quiet.
    if (unwatched != d->unwatched) {
        const kestrelkit::Logger &log = logger();
        if (unwatched > 0)
            log.notice(QStringLiteral("Watching %1 of %2 folders; the other %3 are searched again "
                                      "every %4 s")
                           .arg(d->options.maxWatches)
                           .arg(found)
                           .arg(unwatched)
                           .arg(d->options.unwatchedRescanMilliseconds / 1000.0));
        else
            log.notice(QStringLiteral("Watching all %1 folders again").arg(found));
    }
    d->unwatched = unwatched;
    // The timer is not restarted while it is active, so repeated passes do not push its interval
    // back.
    if (unwatched > 0 && !d->unwatchedRescan->isActive())
        d->unwatchedRescan->start(d->options.unwatchedRescanMilliseconds);
    else if (unwatched == 0)
        d->unwatchedRescan->stop();
    if (d->watcher) {
        // A folder first watched now may have changed between its listing and its watch:
        // compare its modification time with the one the pass saw, and look again if needed.
        for (const QString &added : d->watcher->setDirectories(result.watchDirectories)) {
            struct stat st {};
            const auto seen = result.folderMtimes.constFind(added);
            // Folders the pass recorded no modification time for are not checked.
            if (seen == result.folderMtimes.constEnd())
                continue;
            // The time is compared in nanoseconds. A failed stat counts as a change.
            if (::stat(kestrelkit::encodeFileName(added).constData(), &st) != 0 ||
                qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec != *seen) {
                d->pending.folders.insert(kestrelkit::encodeFileName(added));
                d->changedDuringScan = true;
            }
        }
    }
    const bool first = !d->finishedGathering;
    // Items are shared and immutable, so comparing the pointer lists tells whether any entry was
    // reparsed, added, dropped or reordered.
    const bool changed = first || result.items != d->results;
    d->results = std::move(result.items);
    d->finishedGathering = true;
    // The next pass is scheduled before the signals go out.
    if (d->changedDuringScan)
        q->scheduleScan();
    // The first pass always emits didFinishGathering, even with no results. Later passes emit
    // didUpdate only when the list differs.
    if (first)
        emit q->didFinishGathering();
    else if (changed)
        emit q->didUpdate();
}

} // namespace velmora
