/*
 * Opens the SQLite-backed library into a ModelContext and offers whole-library lookups over it.
 * open() builds a StoreFile, loads every row into a context and wraps it. shared() does this once
 * for the default path and ends the process on failure, after handleOpenFailure() has set an
 * unreadable file aside. The model forwards the context's save signals and saves any pending
 * changes when it is destroyed.
 */
#include "velmora/library/DataModel.h"

#include "kestrelkit/DeveloperMessage.h"
#include "velmora/library/AppRecord.h"
#include "velmora/library/Category.h"
#include "velmora/library/ModelContext.h"
#include "velmora/library/StoreFile.h"

#include "kestrelkit/Logger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

namespace velmora {

namespace {

const kestrelkit::Logger &logger()
{
    static const kestrelkit::Logger instance(QStringLiteral("DataModel"));
    return instance;
}

std::unique_ptr<DataModel> &sharedSlot()
{
    // Owns the shared model until the process exits or setShared() replaces it.
    static std::unique_ptr<DataModel> instance;
    return instance;
}

// Messages meant for the developer go to standard output, as the rest of the app does.
void printLine(const QString &text)
{
    DeveloperMessage::print(text);
}

} // namespace

DataModel::DataModel(QString path, std::unique_ptr<ModelContext> context)
    : m_path(std::move(path))
    , m_context(std::move(context))
{
    connect(m_context.get(), &ModelContext::didSave, this, &DataModel::didSave);
    connect(m_context.get(), &ModelContext::saveErrorChanged, this, &DataModel::saveErrorChanged);
}

QString DataModel::saveError() const
{
    return m_context->saveError();
}

DataModel::~DataModel()
{
    // Changes made in the event-loop turn that ends the process would otherwise be lost.
    if (m_context->hasChanges()) {
        // This save is synchronous and first waits for any autosave still being written.
        const OperationResult saved = m_context->save();
        if (!saved)
            logger().error(QStringLiteral("Pending changes were not saved: %1").arg(saved.error()));
    }
}

std::unique_ptr<DataModel> DataModel::open(const QString &path, OpenError *error)
{
    // A caller that passes no error still gets a place for the reason to be written.
    OpenError ignored;
    if (!error)
        error = &ignored;
    std::unique_ptr<StoreFile> file = StoreFile::open(path, error);
    if (!file)
        return nullptr;
    // Kept as a reference because ownership moves into the context next. The context is still
    // alive when a failed load asks whether the failure was transient.
    const StoreFile &connection = *file;
    auto context = std::unique_ptr<ModelContext>(new ModelContext(std::move(file)));
    const OperationResult loaded = context->load();
    if (!loaded) {
        *error = {connection.lastFailureIsTransient() ? OpenError::Kind::Transient
                                                      : OpenError::Kind::Unreadable,
                  loaded.error()};
        return nullptr;
    }
    logger().info(QStringLiteral("Opened the store at %1").arg(path));
    return std::unique_ptr<DataModel>(new DataModel(path, std::move(context)));
}

QString DataModel::defaultStorePath()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return {};
    return QDir(dataHome).filePath(QStringLiteral("Velmora/Velmora.sqlite"));
}

DataModel &DataModel::shared()
{
    std::unique_ptr<DataModel> &slot = sharedSlot();
    if (!slot) {
        // An empty path means there is no data folder, and the process ends before any open is
        // tried.
        const QString path = defaultStorePath();
        if (path.isEmpty()) {
            printLine(QStringLiteral("Could not find application support directory."));
            exitAfterOpenFailure();
        }
        OpenError error;
        slot = open(path, &error);
        if (!slot) {
            handleOpenFailure(path, error);
            exitAfterOpenFailure();
        }
    }
    return *slot;
}

void DataModel::setShared(std::unique_ptr<DataModel> model)
{
    sharedSlot() = std::move(model);
}

QString DataModel::handleOpenFailure(const QString &path, const OpenError &error)
{
    printLine(QStringLiteral("Failed to create model container: ") + error.message);
    logger().fault(QStringLiteral("Failed to create model container: %1").arg(error.message));
    // Transient failures leave the file untouched, so a later start can open it as it is.
    if (error.kind == OpenError::Kind::Transient) {
        printLine(
            QStringLiteral("The store %1 is left in place; nothing in it was changed.").arg(path));
        return {};
    }
    // A newer store must not be disturbed, and a missing file has nothing to move.
    if (error.kind == OpenError::Kind::NewerVersion || !QFile::exists(path))
        return {};

    // The suffix is the UTC time with milliseconds (yyyyMMddTHHmmsszzz), so two failures within
    // one second still get distinct names.
    const QString aside =
        path + QStringLiteral(".corrupt-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmsszzz"));
    // If the main file cannot be moved, the companions stay too and the empty result reports that
    // nothing moved.
    if (!QFile::rename(path, aside)) {
        printLine(QStringLiteral("Could not move the store %1 aside.").arg(path));
        return {};
    }
    // SQLite finds a journal by the database's name, so the companions move along.
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString companion = path + QLatin1String(suffix);
        if (QFile::exists(companion) && !QFile::rename(companion, aside + QLatin1String(suffix)))
            printLine(QStringLiteral("Could not move %1 aside.").arg(companion));
    }
    printLine(
        QStringLiteral("The store was moved to %1; the next start begins with an empty store.")
            .arg(aside));
    // Returned even when a companion failed to move; that failure is only printed.
    return aside;
}

void DataModel::exitAfterOpenFailure()
{
    std::exit(EXIT_FAILURE);
}

Category *DataModel::reservedCategory(ReservedType type) const
{
    for (Category *category : m_context->fetchCategories()) {
        if (category->reservedType() == type)
            return category;
    }
    return nullptr;
}

QList<Category *> DataModel::allCategories() const
{
    return m_context->fetchCategories();
}

QList<AppRecord *> DataModel::allAppRecords() const
{
    return m_context->fetchAppRecords();
}

AppRecord *DataModel::appRecord(const QString &path) const
{
    // fetchAppRecords sorts by id, so among records sharing a path the lowest id wins.
    const QList<AppRecord *> found = m_context->fetchAppRecords(path);
    return found.isEmpty() ? nullptr : found.first();
}

Category *DataModel::categoryWithTitle(const QString &title) const
{
    for (Category *category : m_context->fetchCategories()) {
        if (category->title() == title)
            return category;
    }
    return nullptr;
}

void DataModel::cleanUnusedCategories()
{
    // fetchCategories returns a list of its own, so deleting inside the loop does not disturb the
    // iteration. Only empty categories are deleted, so no record is left without a category.
    for (Category *category : m_context->fetchCategories()) {
        if (category->apps().isEmpty() && !category->reservedType())
            m_context->deleteCategory(category);
    }
    // Saved at once. A failure leaves the deletions pending for the retry.
    const OperationResult saved = m_context->save();
    if (!saved)
        printLine(QStringLiteral("Failed to clean unused categories: ") + saved.error());
}

} // namespace velmora
