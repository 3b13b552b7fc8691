#pragma once

#include "velmora/library/OperationResult.h"
#include "velmora/library/ReservedType.h"
#include "velmora/ranking/RankState.h"

#include <QFutureWatcher>
#include <QList>
#include <QMultiHash>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

class AppRecord;
class Category;
class StoreFile;

// What a new category is made of; an empty categoryUUID gets a fresh one.
struct NewCategory {
    QString title;
    QString systemIconName;
    std::int64_t sortOrder = 0;
    std::optional<ReservedType> reservedType;
    QString categoryUUID;
};

// What a new application record is made of; `category` is required.
struct NewAppRecord {
    QString displayName;
    QString bundleID;
    QString path;
    Category *category = nullptr;
    RankState rankState;
};

// The in-memory object graph of the store, one object per row. Every change is saved
// after the turn of the event loop that made it (changes made in one turn share one
// transaction), written by a writer thread so that a large save never holds up the main
// thread; save() writes at once. Main thread only.
class ModelContext : public QObject {
    Q_OBJECT

public:
    ~ModelContext() override;

    Category *insertCategory(const NewCategory &values);
    AppRecord *insertAppRecord(const NewAppRecord &values);
    // The category's applications lose their category; a save fails until each has
    // been given another one or deleted.
    void deleteCategory(Category *category);
    void deleteAppRecord(AppRecord *record);

    // Every live record in store order (insertion order).
    [[nodiscard]] QList<Category *> fetchCategories() const;
    [[nodiscard]] QList<AppRecord *> fetchAppRecords() const;
    // Records whose path equals `path` exactly, in store order.
    [[nodiscard]] QList<AppRecord *> fetchAppRecords(const QString &path) const;

    // True until a save has written every change, including while one is being written.
    [[nodiscard]] bool hasChanges() const;
    // A save is being written on the writer thread.
    [[nodiscard]] bool isWriting() const { return m_writing != nullptr; }
    // Writes the pending changes in one transaction (after any save being written) and
    // returns once they are stored; emits didSave() when it wrote something. Nothing pending: no
    // write, no signal. A failure keeps the changes pending, becomes saveError() and is retried on
    // a timer until a save succeeds.
    OperationResult save();

    // Why the last save failed; empty once a save succeeded.
    [[nodiscard]] const QString &saveError() const { return m_saveError; }
    // The first retry after a failure waits this long, each further one twice as long
    // (up to 32 times as long).
    void setRetryInterval(int milliseconds) { m_retryInterval = milliseconds; }

signals:
    void didSave();
    void saveErrorChanged();

private:
    friend class DataModel;
    friend class Category;
    friend class AppRecord;
    struct Loaded;
    struct SaveBatch;

    explicit ModelContext(std::unique_ptr<StoreFile> file);
    OperationResult load();
    void noteChanged(Category *category);
    void noteChanged(AppRecord *record);
    void notePathChange(AppRecord *record, const QString &oldPath);
    void scheduleSave();
    void autosave();
    void noteStamp(std::map<std::int64_t, std::uint64_t> &stamps, std::int64_t id);
    [[nodiscard]] QString recordWithoutCategory() const;
    [[nodiscard]] std::unique_ptr<SaveBatch> takeBatch() const;
    static QString writeBatch(StoreFile &file, const SaveBatch &batch);
    void finishBatch(const SaveBatch &batch, const QString &error);
    void finishWrite();
    void saveFailed(const QString &error);
    void clearSaveError();
    void retrySave();

    std::unique_ptr<StoreFile> m_file;
    std::map<std::int64_t, std::unique_ptr<Category>> m_categories;
    std::map<std::int64_t, std::unique_ptr<AppRecord>> m_apps;
    // Deleted objects stay allocated so that pointers held elsewhere never dangle.
    std::vector<std::unique_ptr<Category>> m_deletedCategories;
    std::vector<std::unique_ptr<AppRecord>> m_deletedApps;
    QMultiHash<QString, AppRecord *> m_appsByPath;

    std::set<std::int64_t> m_insertedCategories, m_changedCategories, m_removedCategories;
    std::set<std::int64_t> m_insertedApps, m_changedApps, m_removedApps;
    std::int64_t m_nextCategoryId = 1;
    std::int64_t m_nextAppId = 1;
    bool m_saveScheduled = false;
    QString m_saveError;
    QTimer *m_retryTimer = nullptr;
    int m_retryInterval = 1000;
    int m_retries = 0;

    // Each change takes the next stamp: a save prunes only what did not change again while
    // it was being written.
    std::uint64_t m_stamp = 0;
    std::map<std::int64_t, std::uint64_t> m_categoryStamps, m_appStamps;
    std::unique_ptr<SaveBatch> m_writing; // the batch on the writer thread, if any
    QFutureWatcher<QString> *m_writeWatcher = nullptr;
    std::unique_ptr<QThreadPool> m_writer;
};

} // namespace velmora
