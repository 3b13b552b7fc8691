/*
 * Builds a launcher view object for tests over throwaway resources. A temporary directory holds
 * the defaults file and the SQLite store, a ranking model runs on a manual clock, and the
 * launchpad database is the one passed in or an empty one. LauncherFixture wires these into a
 * LauncherEnvironment and collects the view object's output lines in a list. synchronize and
 * settle run the asynchronous passes to an end, while category and app insert records into the
 * main context. Free helpers build search items, record scroll requests and wait on futures.
 */
#pragma once

// A view model over a temporary store, defaults and ranking model; never the user's.

#include "velmora/discovery/LaunchpadDatabase.h"
#include "velmora/discovery/MDSearchItem.h"
#include "velmora/launcher/GridScroller.h"
#include "velmora/launcher/LauncherViewObject.h"
#include "velmora/library/AppRecord.h"
#include "velmora/library/Category.h"
#include "velmora/library/DataModel.h"
#include "velmora/library/ModelContext.h"
#include "velmora/ranking/AccessRank.h"
#include "velmora/ranking/AccessRankClock.h"

#include "kestrelkit/DefaultsStore.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace velmora::test {

// storeCategory stays empty unless a value is passed.
inline MDSearchItem item(const QString &name, const QString &bundleID, const QString &path,
                         std::optional<StoreCategory> storeCategory = std::nullopt)
{
    MDSearchItem result;
    result.displayName = name;
    result.bundleID = bundleID;
    result.path = path;
    result.storeCategory = storeCategory;
    return result;
}

// Records every scroll request of the keyboard moves.
class RecordingScroller final : public GridScroller {
public:
    // The id is appended before the checks, so a failed check still leaves the request in the
    // list.
    void scrollTo(const ScrollId &id, Alignment alignment, bool animated) override
    {
        requests.append(id.description());
        QCOMPARE(alignment, Alignment::center);
        QVERIFY(animated);
    }
    QStringList requests;
};

// Waits on the main loop until the future is done (reports queued before it are delivered).
template <typename T> void await(const QFuture<T> &future)
{
    // The spy is connected before setFuture, so a finished signal that setFuture itself leads to
    // is not missed; count() > 0 covers that case, and otherwise wait() runs the event loop for up
    // to five seconds.
    QFutureWatcher<T> watcher;
    QSignalSpy finished(&watcher, &QFutureWatcherBase::finished);
    watcher.setFuture(future);
    QVERIFY(finished.count() > 0 || finished.wait(5000));
}

class LauncherFixture {
public:
    // The defaults store and data model must exist before the ranking model and the environment
    // take raw pointers to them, so the order of these steps matters.
    explicit LauncherFixture(std::unique_ptr<LaunchpadDatabase> launchpad = {},
                             LauncherEnvironment extra = {})
    {
        QVERIFY(dir.isValid());
        defaults = std::make_unique<kestrelkit::DefaultsStore>(
            dir.filePath(QStringLiteral("defaults.json")));
        DataModel::OpenError error;
        store = DataModel::open(dir.filePath(QStringLiteral("Velmora/Velmora.sqlite")), &error);
        QVERIFY2(store, qPrintable(error.message));
        // Medium list stability, a limit of 1000 and a manual clock starting at 1.7e9 keep the
        // ranking independent of the real time.
        rank = std::make_unique<AccessRank>(
            ListStability::medium, 1000,
            AccessRankModel::Environment{defaults.get(), std::make_shared<ManualClock>(1.7e9)});
        // Without a database from the caller, an empty one is built from three empty row lists.
        this->launchpad =
            launchpad ? std::move(launchpad) : LaunchpadDatabase::fromRows({}, {}, {});
        // Fields the caller set in extra are kept, but these five are always overwritten with the
        // fixture's own objects.
        LauncherEnvironment environment = std::move(extra);
        environment.store = store.get();
        environment.accessRank = rank.get();
        environment.launchpad = this->launchpad.get();
        environment.defaults = defaults.get();
        // The lambda captures this, so the fixture must outlive the model; model is declared last
        // and so is destroyed first.
        environment.standardOutput = [this](const QString &line) { output.append(line); };
        model = std::make_unique<LauncherViewObject>(std::move(environment));
    }

    ModelContext &context() const { return store->mainContext(); }

    // Runs one pass now and waits until the ranking model has taken the states over.
    void synchronize()
    {
        // QSignalSpy::wait only sees a signal emitted while it waits, so this expects the pass to
        // finish after synchronizeCategories returns.
        QSignalSpy finished(model.get(), &LauncherViewObject::synchronizationFinished);
        model->synchronizeCategories();
        QVERIFY(finished.wait(5000));
    }

    // Lets queued passes, saves and ranking reports run until nothing moves.
    void settle()
    {
        // Each round lets the ranking model go idle and runs queued events, and stops once no pass
        // is updating and the main context holds no unsaved changes; 50 rounds bound the loop.
        for (int round = 0; round < 50; ++round) {
            await(rank->whenIdle());
            QCoreApplication::processEvents();
            if (!model->updating() && !context().hasChanges())
                return;
            // The wait results are ignored because the next round checks the state again.
            if (model->updating()) {
                QSignalSpy finished(model.get(), &LauncherViewObject::synchronizationFinished);
                finished.wait(1000);
            } else if (context().isWriting()) {
                // The autosave is written on another thread.
                QSignalSpy saved(&context(), &ModelContext::didSave);
                saved.wait(1000);
            }
        }
        QFAIL("the model did not come to rest");
    }

    Category *category(const QString &title, std::int64_t sortOrder,
                       std::optional<ReservedType> type = std::nullopt) const
    {
        // New categories get the folder icon and a default last field.
        return context().insertCategory({title, QStringLiteral("folder"), sortOrder, type, {}});
    }

    AppRecord *app(const QString &name, Category *category, const QString &bundleID = {}) const
    {
        // Without a bundle ID, "Foo Bar" gives org.test.FooBar; the path /apps/<name>.desktop
        // matches the tests' path() helper.
        const QString bundle = bundleID.isEmpty() ? QStringLiteral("org.test.") +
                                                        QString(name).remove(QLatin1Char(' '))
                                                  : bundleID;
        return context().insertAppRecord(
            {name,
             bundle,
             QStringLiteral("/apps/") + name + QStringLiteral(".desktop"),
             category,
             {}});
    }

    QStringList titlesOf(const QList<Category *> &categories) const
    {
        QStringList titles;
        for (const Category *c : categories)
            titles.append(c->title());
        return titles;
    }

    QStringList namesOf(const QList<AppRecord *> &apps) const
    {
        QStringList names;
        for (const AppRecord *a : apps)
            names.append(a->displayName());
        return names;
    }

    // Declared first, the directory is destroyed last, so its files outlive every object that uses
    // them.
    QTemporaryDir dir;
    std::unique_ptr<kestrelkit::DefaultsStore> defaults;
    std::unique_ptr<DataModel> store;
    std::unique_ptr<AccessRank> rank;
    std::unique_ptr<LaunchpadDatabase> launchpad;
    std::unique_ptr<LauncherViewObject> model;
    QStringList output;
};

} // namespace velmora::test
