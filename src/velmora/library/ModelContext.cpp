/*
 * Keeps every Category and AppRecord of the store in memory and writes their changes back. load()
 * builds the objects from StoreFile rows. Setters and the insert and delete calls record ids in
 * inserted, changed and removed sets, and stamp each change with a rising counter. Changes
 * coalesce into one queued autosave, which copies the pending rows into a SaveBatch and writes
 * them in one transaction on a single-thread pool. save() instead waits for that write and then
 * writes on the caller's thread. After a write, finishBatch clears only what was not changed again
 * meanwhile; a failed write keeps everything pending and arms a back-off retry.
 */
#include "velmora/library/ModelContext.h"

#include "velmora/library/AppRecord.h"
#include "velmora/library/Category.h"
#include "velmora/library/StoreFile.h"

#include "kestrelkit/Logger.h"

#include <QMetaObject>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

const kestrelkit::Logger &logger()
{
    static const kestrelkit::Logger instance(QStringLiteral("DataModel"));
    return instance;
}

// Leaves reservedType unset: takeBatch fills in the known raw value or the kept unknown text.
CategoryRow rowOf(const Category &category)
{
    CategoryRow row;
    row.id = category.id();
    row.categoryUUID = category.categoryUUID();
    row.sortOrder = category.sortOrder();
    row.systemIconName = category.systemIconName();
    row.title = category.title();
    return row;
}

} // namespace

// A snapshot taken on the main thread. The id sets decide what finishBatch may clear, the rows are
// what the writer thread writes, and stamp is the change counter at the moment of taking.
struct ModelContext::SaveBatch {
    std::uint64_t stamp = 0;
    std::set<std::int64_t> insertedCategories, changedCategories, removedCategories;
    std::set<std::int64_t> insertedApps, changedApps, removedApps;
    std::vector<CategoryRow> categories;
    std::vector<AppRow> apps;
    std::vector<std::pair<std::int64_t, QByteArray>> rankStates;
};

ModelContext::ModelContext(std::unique_ptr<StoreFile> file)
    : m_file(std::move(file))
    , m_retryTimer(new QTimer(this))
    , m_writer(std::make_unique<QThreadPool>())
{
    // One thread, so autosave writes run strictly one after another on the connection.
    m_writer->setMaxThreadCount(1);
    // Single-shot: saveFailed starts it again, with a longer delay, after each failure.
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer, &QTimer::timeout, this, &ModelContext::retrySave);
}

ModelContext::~ModelContext()
{
    // The writer uses the connection: it ends before the connection closes.
    m_writer->waitForDone();
}

// Categories are read first so that each application row can be attached to its category by id. A
// read error returns at once, and the objects already created stay in the context.
OperationResult ModelContext::load()
{
    QString error;
    const bool categoriesRead = m_file->readCategories(
        [this](CategoryRow &&row) {
            auto category = std::unique_ptr<Category>(new Category(this, row.id));
            category->m_categoryUUID = std::move(row.categoryUUID);
            category->m_sortOrder = row.sortOrder;
            category->m_systemIconName = std::move(row.systemIconName);
            category->m_title = std::move(row.title);
            if (row.reservedType) {
                category->m_reservedType = reservedTypeFromRawValue(*row.reservedType);
                if (!category->m_reservedType) {
                    // Kept verbatim so that a later program that knows it finds it again.
                    logger().error(QStringLiteral("Category %1 has an unknown reserved type \"%2\"")
                                       .arg(row.id)
                                       .arg(*row.reservedType));
                    category->m_unknownReservedType = *row.reservedType;
                }
            }
            // New ids continue after the largest stored one: ids 3 and 7 give a next id of 8.
            m_nextCategoryId = std::max(m_nextCategoryId, row.id + 1);
            m_categories.emplace(row.id, std::move(category));
        },
        &error);
    if (!categoriesRead)
        return OperationResult::failure(error);

    const bool appsRead = m_file->readApps(
        [this](AppRow &&row) {
            auto record = std::unique_ptr<AppRecord>(new AppRecord(this, row.id));
            record->m_displayName = std::move(row.displayName);
            record->m_bundleID = std::move(row.bundleID);
            record->m_path = std::move(row.path);
            // Decoded on first use: most of the cost of opening a large store.
            record->m_rankStateJson = std::move(row.rankState);
            // Cleared here because records start out marked as decoded, which suits inserted
            // records that already hold a RankState.
            record->m_rankStateDecoded = false;
            const auto category = m_categories.find(row.category);
            // A record whose category id is missing keeps a null category. Once it is changed,
            // recordWithoutCategory holds back every save until it has a category.
            if (category != m_categories.end())
                record->attachTo(category->second.get());
            else
                logger().error(
                    QStringLiteral("%1 belongs to no stored category").arg(record->m_path));
            m_nextAppId = std::max(m_nextAppId, row.id + 1);
            // The path index allows several records per path and holds non-owning pointers into
            // m_apps.
            m_appsByPath.insert(record->m_path, record.get());
            m_apps.emplace(row.id, std::move(record));
        },
        &error);
    if (!appsRead)
        return OperationResult::failure(error);
    return OperationResult::success();
}

Category *ModelContext::insertCategory(const NewCategory &values)
{
    // Ids only ever increase, so a new row never shares an id with a pending removal.
    const std::int64_t id = m_nextCategoryId++;
    auto category = std::unique_ptr<Category>(new Category(this, id));
    category->m_categoryUUID =
        values.categoryUUID.isEmpty() ? Category::makeUUID() : values.categoryUUID;
    category->m_sortOrder = values.sortOrder;
    category->m_systemIconName = values.systemIconName;
    category->m_title = values.title;
    category->m_reservedType = values.reservedType;
    Category *result = category.get();
    m_categories.emplace(id, std::move(category));
    // Counted as inserted, not changed: noteChanged keeps later edits in this set, so the first
    // write is an insert of the current row.
    m_insertedCategories.insert(id);
    noteStamp(m_categoryStamps, id);
    scheduleSave();
    return result;
}

AppRecord *ModelContext::insertAppRecord(const NewAppRecord &values)
{
    const std::int64_t id = m_nextAppId++;
    auto record = std::unique_ptr<AppRecord>(new AppRecord(this, id));
    record->m_displayName = values.displayName;
    record->m_bundleID = values.bundleID;
    record->m_path = values.path;
    record->m_rankState = values.rankState;
    // Encoded now, so the stored text and the decoded state agree from the start.
    record->m_rankStateJson = values.rankState.toJson();
    // A null category is accepted here, but it blocks saving until the record has one.
    record->attachTo(values.category);
    AppRecord *result = record.get();
    m_appsByPath.insert(result->m_path, result);
    m_apps.emplace(id, std::move(record));
    m_insertedApps.insert(id);
    noteStamp(m_appStamps, id);
    scheduleSave();
    return result;
}

void ModelContext::deleteCategory(Category *category)
{
    // Null, foreign and already deleted categories are ignored, so a second delete has no effect.
    if (!category || category->m_context != this || category->m_deleted)
        return;
    const auto it = m_categories.find(category->id());
    const QList<AppRecord *> apps = category->m_apps;
    // Each application is detached and marked changed. Until each one is moved to another
    // category, recordWithoutCategory reports it and saves fail.
    for (AppRecord *record : apps) {
        record->attachTo(nullptr);
        noteChanged(record);
    }
    category->m_deleted = true;
    // The object moves to the deleted list rather than being freed, so pointers held elsewhere
    // stay valid with isDeleted() set.
    m_deletedCategories.push_back(std::move(it->second));
    m_categories.erase(it);
    // Its pending change and stamp are dropped. A category that was inserted but never written
    // needs no row removed, so it simply disappears.
    m_changedCategories.erase(category->id());
    m_categoryStamps.erase(category->id());
    // An insert being written still needs its delete.
    if (m_insertedCategories.erase(category->id()) == 0 ||
        (m_writing && m_writing->insertedCategories.contains(category->id())))
        m_removedCategories.insert(category->id());
    scheduleSave();
}

void ModelContext::deleteAppRecord(AppRecord *record)
{
    if (!record || record->m_context != this || record->m_deleted)
        return;
    const auto it = m_apps.find(record->id());
    record->attachTo(nullptr);
    // Removes only this record's entry, leaving other records with the same path indexed.
    m_appsByPath.remove(record->m_path, record);
    record->m_deleted = true;
    m_deletedApps.push_back(std::move(it->second));
    m_apps.erase(it);
    m_changedApps.erase(record->id());
    m_appStamps.erase(record->id());
    // Same rule as for categories: an insert still waiting to be written is dropped; otherwise a
    // delete is queued.
    if (m_insertedApps.erase(record->id()) == 0 ||
        (m_writing && m_writing->insertedApps.contains(record->id())))
        m_removedApps.insert(record->id());
    scheduleSave();
}

QList<Category *> ModelContext::fetchCategories() const
{
    QList<Category *> result;
    result.reserve(qsizetype(m_categories.size()));
    for (const auto &entry : m_categories)
        result.append(entry.second.get());
    return result;
}

QList<AppRecord *> ModelContext::fetchAppRecords() const
{
    QList<AppRecord *> result;
    result.reserve(qsizetype(m_apps.size()));
    for (const auto &entry : m_apps)
        result.append(entry.second.get());
    return result;
}

QList<AppRecord *> ModelContext::fetchAppRecords(const QString &path) const
{
    // Hash order is not defined, so the matches are sorted by id to give callers a stable first
    // element.
    QList<AppRecord *> result = m_appsByPath.values(path);
    std::sort(result.begin(), result.end(),
              [](const AppRecord *a, const AppRecord *b) { return a->id() < b->id(); });
    return result;
}

bool ModelContext::hasChanges() const
{
    // Only the six pending id sets count; stamps and the retry timer are not consulted.
    return !m_insertedCategories.empty() || !m_changedCategories.empty() ||
           !m_removedCategories.empty() || !m_insertedApps.empty() || !m_changedApps.empty() ||
           !m_removedApps.empty();
}

void ModelContext::noteStamp(std::map<std::int64_t, std::uint64_t> &stamps, std::int64_t id)
{
    // Pre-increment, so stamps start at 1 and any change made after takeBatch gets a stamp above
    // the batch's.
    stamps[id] = ++m_stamp;
}

void ModelContext::noteChanged(Category *category)
{
    // An id still pending insert stays only there, since the insert writes the full current row
    // anyway.
    if (!m_insertedCategories.contains(category->id()))
        m_changedCategories.insert(category->id());
    noteStamp(m_categoryStamps, category->id());
    scheduleSave();
}

void ModelContext::noteChanged(AppRecord *record)
{
    if (!m_insertedApps.contains(record->id()))
        m_changedApps.insert(record->id());
    noteStamp(m_appStamps, record->id());
    scheduleSave();
}

void ModelContext::notePathChange(AppRecord *record, const QString &oldPath)
{
    m_appsByPath.remove(oldPath, record);
    m_appsByPath.insert(record->m_path, record);
}

void ModelContext::scheduleSave()
{
    // At most one autosave is queued per turn of the event loop, however many changes arrive;
    // autosave clears the flag when it runs.
    if (m_saveScheduled)
        return;
    m_saveScheduled = true;
    QMetaObject::invokeMethod(this, &ModelContext::autosave, Qt::QueuedConnection);
}

void ModelContext::autosave()
{
    // Cleared first, so that changes made from here on queue another run.
    m_saveScheduled = false;
    if (m_writing || !hasChanges())
        return; // the write under way schedules the next one when it ends
    // Checked before anything is taken, so one record without a category keeps the whole batch
    // pending and the retry timer armed.
    if (const QString error = recordWithoutCategory(); !error.isEmpty()) {
        saveFailed(error);
        logger().error(QStringLiteral("Autosave failed: %1").arg(error));
        return;
    }
    // m_writing marks a write in progress: autosave, save and the delete calls all look at it
    // until finishWrite releases it.
    m_writing = takeBatch();
    auto *watcher = new QFutureWatcher<QString>(this);
    m_writeWatcher = watcher;
    // save() may finish this write itself and clear m_writeWatcher. The late finished signal then
    // finds another watcher, or none, and does nothing.
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher] {
        if (m_writeWatcher == watcher)
            finishWrite();
    });
    // The batch holds copies: the main thread may change the records meanwhile, and
    // nothing else touches the connection until finishWrite().
    watcher->setFuture(
        QtConcurrent::run(m_writer.get(), [file = m_file.get(), batch = m_writing.get()] {
            // Only pointers are captured: the batch lives in m_writing and the file in m_file
            // until finishWrite and the destructor's wait.
            return writeBatch(*file, *batch);
        }));
}

void ModelContext::finishWrite()
{
    // Taken with exchange so that finishWrite cannot run twice for one write. Waiting returns at
    // once from the signal, but blocks when save() calls it.
    QFutureWatcher<QString> *watcher = std::exchange(m_writeWatcher, nullptr);
    watcher->waitForFinished();
    const QString error = watcher->result();
    watcher->deleteLater();
    const std::unique_ptr<SaveBatch> batch = std::move(m_writing);
    finishBatch(*batch, error);
    if (error.isEmpty() && hasChanges())
        scheduleSave(); // changed while it was being written
}

QString ModelContext::recordWithoutCategory() const
{
    // A record without a category cannot be stored: its category is required.
    for (const std::set<std::int64_t> *ids : {&m_insertedApps, &m_changedApps}) {
        for (std::int64_t id : *ids) {
            const AppRecord &record = *m_apps.at(id);
            // A category that was deleted counts as none, since its row is about to be removed.
            if (!record.m_category || record.m_category->m_deleted)
                return QStringLiteral("The application %1 has no category.").arg(record.m_path);
        }
    }
    return {};
}

std::unique_ptr<ModelContext::SaveBatch> ModelContext::takeBatch() const
{
    auto batch = std::make_unique<SaveBatch>();
    // Compared in finishBatch with each id's latest stamp to find changes made after this point.
    batch->stamp = m_stamp;
    batch->insertedCategories = m_insertedCategories;
    batch->changedCategories = m_changedCategories;
    batch->removedCategories = m_removedCategories;
    batch->insertedApps = m_insertedApps;
    batch->changedApps = m_changedApps;
    batch->removedApps = m_removedApps;
    for (const std::set<std::int64_t> *ids : {&m_insertedCategories, &m_changedCategories}) {
        for (std::int64_t id : *ids) {
            const Category &category = *m_categories.at(id);
            CategoryRow row = rowOf(category);
            // A known reserved type is written as its raw value; an unknown one loaded earlier is
            // written back unchanged.
            if (category.m_reservedType)
                row.reservedType = rawValue(*category.m_reservedType);
            else if (!category.m_unknownReservedType.isEmpty())
                row.reservedType = category.m_unknownReservedType;
            batch->categories.push_back(std::move(row));
        }
    }
    for (const std::set<std::int64_t> *ids : {&m_insertedApps, &m_changedApps}) {
        const bool inserted = ids == &m_insertedApps;
        for (std::int64_t id : *ids) {
            const AppRecord &record = *m_apps.at(id);
            // A stored record whose only change is its rank state (m_changedValues exactly 2)
            // writes just that text. A value of 3, or 0 for a change noted by deleteCategory,
            // writes the whole row. Inserts are always whole rows.
            if (!inserted && record.m_changedValues == AppRecord::RankStateValue)
                batch->rankStates.emplace_back(id, record.m_rankStateJson);
            else
                batch->apps.push_back({id, record.m_displayName, record.m_bundleID, record.m_path,
                                       record.m_category->id(), record.m_rankStateJson});
        }
    }
    return batch;
}

QString ModelContext::writeBatch(StoreFile &file, const SaveBatch &batch)
{
    // Runs on the writer thread for autosave and on the caller's thread for save(); it touches
    // only the file and the batch.
    QString error;
    // Each step runs only while the previous ones succeeded. The first failure skips the rest and
    // leaves its message in error.
    bool ok = file.begin(&error);
    for (auto it = batch.categories.begin(); ok && it != batch.categories.end(); ++it)
        ok = file.writeCategory(*it, &error);
    for (auto it = batch.apps.begin(); ok && it != batch.apps.end(); ++it)
        ok = file.writeApp(*it, &error);
    for (auto it = batch.rankStates.begin(); ok && it != batch.rankStates.end(); ++it)
        ok = file.writeRankState(it->first, it->second, &error);
    for (auto it = batch.removedApps.begin(); ok && it != batch.removedApps.end(); ++it)
        ok = file.deleteApp(*it, &error);
    for (auto it = batch.removedCategories.begin(); ok && it != batch.removedCategories.end(); ++it)
        ok = file.deleteCategory(*it, &error);
    // Any failure, including the commit's, rolls the whole transaction back, so the file keeps
    // none of the batch.
    if (!ok || !file.commit(&error)) {
        file.rollback();
        // A failure that set no message still yields a non-empty error, which is what callers
        // test.
        return error.isEmpty() ? QStringLiteral("The store could not be written.") : error;
    }
    return {};
}

void ModelContext::finishBatch(const SaveBatch &batch, const QString &error)
{
    if (!error.isEmpty()) {
        saveFailed(error); // everything stays pending
        return;
    }
    // What changed again while the batch was written stays pending; a row that was
    // inserted by the batch is from now on only changed.
    const auto prune = [&batch](const std::set<std::int64_t> &written,
                                std::set<std::int64_t> &inserted, std::set<std::int64_t> &changed,
                                const std::map<std::int64_t, std::uint64_t> &stamps,
                                auto &&whenSaved) {
        for (std::int64_t id : written) {
            const auto stamp = stamps.find(id);
            // Example: batch stamp 10, and app 5 edited again at stamp 12; since 12 > 10, it stays
            // pending. An id with no stamp left, such as one deleted meanwhile, counts as written.
            const bool changedAgain = stamp != stamps.end() && stamp->second > batch.stamp;
            if (changedAgain) {
                if (inserted.erase(id) > 0)
                    changed.insert(id);
                continue;
            }
            inserted.erase(id);
            changed.erase(id);
            whenSaved(id);
        }
    };
    const auto appSaved = [this](std::int64_t id) {
        // The record may have been deleted while the batch was written, so it is looked up rather
        // than assumed.
        if (const auto it = m_apps.find(id); it != m_apps.end())
            it->second->m_changedValues = 0;
        m_appStamps.erase(id);
    };
    const auto categorySaved = [this](std::int64_t id) { m_categoryStamps.erase(id); };
    prune(batch.insertedCategories, m_insertedCategories, m_changedCategories, m_categoryStamps,
          categorySaved);
    prune(batch.changedCategories, m_insertedCategories, m_changedCategories, m_categoryStamps,
          categorySaved);
    prune(batch.insertedApps, m_insertedApps, m_changedApps, m_appStamps, appSaved);
    prune(batch.changedApps, m_insertedApps, m_changedApps, m_appStamps, appSaved);
    // Each id is removed at most once, so every written removal can be cleared outright.
    for (std::int64_t id : batch.removedApps)
        m_removedApps.erase(id);
    for (std::int64_t id : batch.removedCategories)
        m_removedCategories.erase(id);
    // Success also resets the retry back-off and announces the cleared error.
    clearSaveError();
    emit didSave();
}

// Synchronous save for callers that need the file written now, such as the model's destructor. It
// first waits for any autosave in flight, then writes on the caller's thread with the same batch
// steps.
OperationResult ModelContext::save()
{
    if (m_writing)
        finishWrite(); // one writer on the connection at a time, in order
    if (!hasChanges()) {
        clearSaveError(); // what failed was undone (deleted) meanwhile
        return OperationResult::success();
    }
    if (const QString error = recordWithoutCategory(); !error.isEmpty()) {
        saveFailed(error);
        return OperationResult::failure(error);
    }
    // No other write can be running here: finishWrite has just drained the pool, and only autosave
    // puts writes on it.
    const std::unique_ptr<SaveBatch> batch = takeBatch();
    const QString error = writeBatch(*m_file, *batch);
    finishBatch(*batch, error);
    if (!error.isEmpty())
        return OperationResult::failure(error);
    return OperationResult::success();
}

void ModelContext::clearSaveError()
{
    // Stops any pending retry and restarts the back-off from its shortest delay.
    m_retryTimer->stop();
    m_retries = 0;
    if (m_saveError.isEmpty())
        return;
    m_saveError.clear();
    logger().info(QStringLiteral("The store is saved again"));
    emit saveErrorChanged();
}

void ModelContext::saveFailed(const QString &error)
{
    // A full disk or a lock held elsewhere usually passes: the changes stay pending and
    // are written by a later attempt, whoever makes it.
    if (!m_retryTimer->isActive()) {
        m_retryTimer->start(m_retryInterval << std::min(m_retries, 5));
        ++m_retries;
    }
    // A repeated message is neither logged nor signalled again.
    if (error == m_saveError)
        return;
    m_saveError = error;
    logger().error(QStringLiteral("The store could not be saved: %1").arg(error));
    emit saveErrorChanged();
}

void ModelContext::retrySave()
{
    // Goes through autosave, so a retry yields to a write in progress and does nothing once no
    // changes remain.
    autosave();
}

} // namespace velmora
