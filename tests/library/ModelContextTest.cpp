/*
 * Tests for the persistence layer: a DataModel opened on an SQLite file in a temporary folder, its
 * main ModelContext inserting and changing categories and app records, and the saves that write
 * them. init deletes the file before every test and cleanup destroys the model, so each test
 * starts from an empty store. reopen destroys the model and opens the file again, so a test sees
 * only what reached disk. SqlFile reads or edits the file outside the model, to check what was
 * written or to change rows behind its back. The tests cover round trips, membership lists, change
 * tracking and didSave, autosave on a later event-loop turn and on another thread, deletion rules,
 * stable identifiers and lookup indexes.
 */
#include "velmora/library/AppRecord.h"
#include "velmora/library/Category.h"
#include "velmora/library/DataModel.h"
#include "velmora/library/ModelContext.h"

#include "StoreFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

namespace {

// Every field is set to a value other than its default, so a round trip that dropped any field
// would show. The timestamp has more significant digits than a double holds, and the weight is
// 1/3, so stored doubles must come back bit for bit.
RankState richState()
{
    RankState state;
    // Two entries under one key check that a list with more than one item survives storage.
    state.nextVisits[QStringLiteral("/a.desktop")] = {{QStringLiteral("/a.desktop"), 9, 2},
                                                      {QStringLiteral("/a.desktop"), 23, 7}};
    state.nextVisits[QStringLiteral("/b.desktop")] = {{QStringLiteral("/b.desktop"), 0, 1}};
    state.visitNumber = 41;
    state.numberOfVisits = 7;
    state.timeOfLastVisit = 1765443210.987654321;
    state.crfWeight = 1.0 / 3.0;
    state.rank = 3;
    return state;
}

} // namespace

class ModelContextTest : public QObject {
    Q_OBJECT

private:
    // The temporary folder lasts for the whole test class, so each test reuses it and relies on
    // init to remove the old file.
    QTemporaryDir m_dir;
    QString m_path;
    // Destroying the model closes the store; closingSavesWhatIsPending expects that to write any
    // changes still pending.
    std::unique_ptr<DataModel> m_model;

    ModelContext &context() { return m_model->mainContext(); }

    // The last field, empty here, is the category's UUID; recordsRoundTrip passes one explicitly
    // in that position.
    Category *addCategory(const QString &title, std::int64_t sortOrder = 0,
                          std::optional<ReservedType> reserved = std::nullopt)
    {
        return context().insertCategory({title, QStringLiteral("folder"), sortOrder, reserved, {}});
    }

    // Bundle ID and path are derived from the name, e.g. "Rich" gives "org.example.Rich" and
    // "/apps/Rich.desktop", which the tests then pass to appRecord for lookups.
    AppRecord *addApp(const QString &name, Category *category, const RankState &state = {})
    {
        return context().insertAppRecord(
            {name, QStringLiteral("org.example.") + name,
             QStringLiteral("/apps/") + name + QStringLiteral(".desktop"), category, state});
    }

    // The old model is destroyed before the new one opens the same file, so its pending changes
    // are written before they are read back.
    void reopen()
    {
        m_model.reset();
        DataModel::OpenError error;
        m_model = DataModel::open(m_path, &error);
        QVERIFY2(m_model, qPrintable(error.message));
    }

private slots:
    // Runs before every test. The "store" subfolder does not exist yet, so the first open must
    // create it.
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("store/Velmora.sqlite"));
        QFile::remove(m_path);
        m_model = DataModel::open(m_path);
        QVERIFY(m_model);
    }

    void cleanup() { m_model.reset(); }

    void firstOpenCreatesFolderAndEmptyStore()
    {
        QVERIFY(QFile::exists(m_path));
        QVERIFY(m_model->allCategories().isEmpty());
        QVERIFY(m_model->allAppRecords().isEmpty());
        QVERIFY(!context().hasChanges());
        // SqlFile opens its own connection, so these checks see the file's contents rather than
        // the model's objects.
        SqlFile sql(m_path);
        QCOMPARE(sql.value("SELECT value FROM StoreMetadata WHERE key = 'schemaVersion'"),
                 QStringLiteral("1.1.0"));
        QCOMPARE(sql.value("PRAGMA journal_mode"), QStringLiteral("wal"));
    }

    // Uses extreme sort orders (-1 and the int64 maximum), one category with a fixed UUID and one
    // without, and an app with a full rank state next to one with an empty state.
    void recordsRoundTrip()
    {
        Category *pinned = context().insertCategory(
            {QStringLiteral("Pinned"), QStringLiteral("pin.fill"), -1, ReservedType::pinned, {}});
        Category *hidden = context().insertCategory(
            {QStringLiteral("Hidden"), QStringLiteral("eye.slash.fill"),
             std::numeric_limits<std::int64_t>::max(), ReservedType::hidden,
             QStringLiteral("11111111-2222-3333-4444-555555555555")});
        addApp(QStringLiteral("Rich"), pinned, richState());
        addApp(QStringLiteral("Fresh"), hidden);
        // Identifier and UUID are read before the save, so the comparisons after reopening show
        // that saving keeps them.
        const std::int64_t pinnedId = pinned->id();
        const QString pinnedUUID = pinned->categoryUUID();
        QVERIFY(context().save());
        reopen();

        const QList<Category *> categories = m_model->allCategories();
        QCOMPARE(categories.size(), 2);
        QCOMPARE(categories[0]->id(), pinnedId);
        QCOMPARE(categories[0]->categoryUUID(), pinnedUUID);
        QCOMPARE(categories[0]->sortOrder(), -1);
        QCOMPARE(categories[0]->reservedType(), ReservedType::pinned);
        QCOMPARE(categories[1]->categoryUUID(),
                 QStringLiteral("11111111-2222-3333-4444-555555555555"));
        QCOMPARE(categories[1]->sortOrder(), std::numeric_limits<std::int64_t>::max());
        QCOMPARE(categories[1]->systemIconName(), QStringLiteral("eye.slash.fill"));

        const AppRecord *rich = m_model->appRecord(QStringLiteral("/apps/Rich.desktop"));
        QVERIFY(rich);
        // The app's category is compared by pointer, so after reopening the relationship must
        // resolve to the same object that allCategories returns.
        QCOMPARE(rich->category(), categories[0]);
        QVERIFY(rich->rankState() == richState());
        QCOMPARE(rich->rankState().crfWeight, 1.0 / 3.0);
        const AppRecord *fresh = m_model->appRecord(QStringLiteral("/apps/Fresh.desktop"));
        QVERIFY(fresh);
        QVERIFY(fresh->rankState().isEmpty());
        QCOMPARE(fresh->bundleID(), QStringLiteral("org.example.Fresh"));
    }

    void movingKeepsBothAppsListsRight()
    {
        Category *from = addCategory(QStringLiteral("From"));
        Category *to = addCategory(QStringLiteral("To"));
        AppRecord *stays = addApp(QStringLiteral("Stays"), from);
        AppRecord *moves = addApp(QStringLiteral("Moves"), from);
        // The list keeps insertion order, and the move below updates both lists at once, before
        // any save.
        QCOMPARE(from->apps(), (QList<AppRecord *>{stays, moves}));

        moves->setCategory(to);
        QCOMPARE(from->apps(), QList<AppRecord *>{stays});
        QCOMPARE(to->apps(), QList<AppRecord *>{moves});
        QCOMPARE(moves->category(), to);
        QVERIFY(context().save());

        // After reopening, each category's list is rebuilt from the stored rows.
        reopen();
        QCOMPARE(m_model->categoryWithTitle(QStringLiteral("From"))->apps().size(), 1);
        QCOMPARE(m_model->categoryWithTitle(QStringLiteral("To"))->apps().first()->displayName(),
                 QStringLiteral("Moves"));
    }

    // Only records whose values changed are written: a row changed behind the model's
    // back keeps that change when another record is saved.
    void saveWritesOnlyChangedRecords()
    {
        Category *category = addCategory(QStringLiteral("Tools"));
        AppRecord *one = addApp(QStringLiteral("One"), category);
        addApp(QStringLiteral("Two"), category);
        QVERIFY(context().save());
        {
            SqlFile sql(m_path);
            QVERIFY(sql.exec("UPDATE AppRecord SET displayName = 'Two (outside)' WHERE path = "
                             "'/apps/Two.desktop'"));
            // The category is never touched through the model, so its row must not be rewritten.
            QVERIFY(sql.exec("UPDATE Category SET systemIconName = 'hammer'"));
        }
        one->setDisplayName(QStringLiteral("One renamed"));
        QVERIFY(context().save());

        SqlFile sql(m_path);
        // Ordered by id: One was inserted first, so its row comes first.
        QCOMPARE(sql.rows("SELECT displayName FROM AppRecord ORDER BY id"),
                 (QStringList{QStringLiteral("One renamed"), QStringLiteral("Two (outside)")}));
        QCOMPARE(sql.value("SELECT systemIconName FROM Category"), QStringLiteral("hammer"));
    }

    void didSaveOnlyWhenSomethingWasWritten()
    {
        QSignalSpy saved(m_model.get(), &DataModel::didSave);
        // A save with nothing pending succeeds but emits no didSave.
        QVERIFY(context().save());
        QCOMPARE(saved.count(), 0);

        Category *category = addCategory(QStringLiteral("Tools"), 4);
        QVERIFY(context().hasChanges());
        QVERIFY(context().save());
        QCOMPARE(saved.count(), 1);
        QVERIFY(!context().hasChanges());

        // Setting the values a record already has is no change.
        category->setTitle(QStringLiteral("Tools"));
        category->setSortOrder(4);
        QVERIFY(!context().hasChanges());
        QVERIFY(context().save());
        QCOMPARE(saved.count(), 1);

        category->setSortOrder(5);
        QVERIFY(context().hasChanges());
    }

    // No save is called here: the context must save by itself on a later event-loop turn.
    void changesInOneTurnAreSavedTogetherOnTheNext()
    {
        QSignalSpy saved(m_model.get(), &DataModel::didSave);
        Category *category = addCategory(QStringLiteral("Games"));
        AppRecord *app = addApp(QStringLiteral("Mines"), category);
        app->setRankState(richState());
        category->setTitle(QStringLiteral("Puzzles"));
        // Still zero, because all four changes were made in the same turn.
        QCOMPARE(saved.count(), 0);

        // wait runs the event loop, which lets the queued autosave happen.
        QVERIFY(saved.wait(1000));
        QCOMPARE(saved.count(), 1);
        QVERIFY(!context().hasChanges());
        // Letting further queued events run shows that the four changes went into one save, not
        // several.
        QTest::qWait(20);
        QCOMPARE(saved.count(), 1);

        SqlFile sql(m_path);
        QCOMPARE(sql.value("SELECT title FROM Category"), QStringLiteral("Puzzles"));
        QCOMPARE(sql.value("SELECT count(*) FROM AppRecord"), QStringLiteral("1"));
    }

    // The autosave is written on another thread; whatever changes meanwhile is saved after
    // it, and a record inserted by that write and deleted meanwhile does not stay behind.
    void changesMadeWhileASaveIsWrittenAreKept()
    {
        // 2000 records make the next write long enough that the test can change things while it is
        // still running.
        Category *category = addCategory(QStringLiteral("All"));
        QList<AppRecord *> apps;
        for (int i = 0; i < 2000; ++i)
            apps.append(addApp(QStringLiteral("App%1").arg(i), category));
        // The explicit save stores all 2000 rows, so the next write carries only the rank changes
        // below.
        QVERIFY(context().save());

        RankState later = richState();
        // Rank 99 differs from richState's rank of 3, so App2's second change can be told apart
        // from its first.
        later.rank = 99;
        for (AppRecord *app : apps)
            app->setRankState(richState());
        apps[0]->setDisplayName(QStringLiteral("First"));
        AppRecord *shortLived = addApp(QStringLiteral("ShortLived"), category);
        // Only the context's own queued autosave: the write's end stays undelivered.
        QCoreApplication::sendPostedEvents(&context(), QEvent::MetaCall);
        // The autosave has started on the other thread and has not finished.
        QVERIFY(context().isWriting());

        apps[0]->setDisplayName(QStringLiteral("First again"));
        apps[1]->setDisplayName(QStringLiteral("Second"));
        apps[2]->setRankState(later);
        context().deleteAppRecord(shortLived);
        addApp(QStringLiteral("Newcomer"), category);
        QVERIFY(context().hasChanges());

        // QTRY polls for up to 10 seconds while running the event loop, which delivers the end of
        // the write and the follow-up save of the changes made meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(!context().hasChanges(), 10000);
        QVERIFY(!context().isWriting());
        QVERIFY(context().saveError().isEmpty());
        reopen();
        // 2000 apps plus Newcomer; ShortLived was inserted by the first write and deleted during
        // it.
        QCOMPARE(m_model->allAppRecords().size(), 2001);
        QVERIFY(!m_model->appRecord(QStringLiteral("/apps/ShortLived.desktop")));
        QVERIFY(m_model->appRecord(QStringLiteral("/apps/Newcomer.desktop")));
        QCOMPARE(m_model->appRecord(QStringLiteral("/apps/App0.desktop"))->displayName(),
                 QStringLiteral("First again"));
        QCOMPARE(m_model->appRecord(QStringLiteral("/apps/App1.desktop"))->displayName(),
                 QStringLiteral("Second"));
        QCOMPARE(m_model->appRecord(QStringLiteral("/apps/App2.desktop"))->rankState().rank, 99);
        // App3 received only the first-round change, which must still be on disk.
        QCOMPARE(m_model->appRecord(QStringLiteral("/apps/App3.desktop"))->rankState(),
                 richState());
    }

    void closingSavesWhatIsPending()
    {
        // Never saved explicitly: reopen destroys the model, which must write the new category.
        addCategory(QStringLiteral("Late"));
        reopen();
        QCOMPARE(m_model->allCategories().size(), 1);
        QCOMPARE(m_model->allCategories().first()->title(), QStringLiteral("Late"));
    }

    void deletingCategoryKeepsItsApplications()
    {
        Category *doomed = addCategory(QStringLiteral("Doomed"));
        Category *other = addCategory(QStringLiteral("Other"));
        AppRecord *app = addApp(QStringLiteral("Survivor"), doomed);
        QVERIFY(context().save());

        // Deleting a category marks it deleted and clears the category of its apps, but the apps
        // themselves stay.
        context().deleteCategory(doomed);
        QVERIFY(doomed->isDeleted());
        QCOMPARE(app->category(), nullptr);
        QVERIFY(!app->isDeleted());
        // The category is required: the save fails until the app has a new one.
        const OperationResult refused = context().save();
        QVERIFY(!refused);
        // The error names the path of the app that has no category.
        QVERIFY(refused.error().contains(QStringLiteral("/apps/Survivor.desktop")));

        app->setCategory(other);
        QVERIFY(context().save());
        reopen();
        QCOMPARE(m_model->allCategories().size(), 1);
        QCOMPARE(m_model->allAppRecords().size(), 1);
        QCOMPARE(m_model->allAppRecords().first()->category()->title(), QStringLiteral("Other"));
    }

    void deletingApplicationLeavesItsCategory()
    {
        Category *category = addCategory(QStringLiteral("Tools"));
        AppRecord *gone = addApp(QStringLiteral("Gone"), category);
        AppRecord *kept = addApp(QStringLiteral("Kept"), category);
        QVERIFY(context().save());
        context().deleteAppRecord(gone);
        QCOMPARE(category->apps(), QList<AppRecord *>{kept});
        // The path lookup stops finding the record as soon as it is deleted, before any save.
        QCOMPARE(m_model->appRecord(QStringLiteral("/apps/Gone.desktop")), nullptr);
        QVERIFY(context().save());
        reopen();
        QCOMPARE(m_model->allAppRecords().size(), 1);
        QCOMPARE(m_model->allCategories().size(), 1);
    }

    void insertedThenDeletedBeforeSaveWritesNothing()
    {
        QSignalSpy saved(m_model.get(), &DataModel::didSave);
        Category *category = addCategory(QStringLiteral("Brief"));
        context().deleteCategory(category);
        // A record inserted and deleted within the same pending set cancels out, leaving no
        // change.
        QVERIFY(!context().hasChanges());
        QVERIFY(context().save());
        QCOMPARE(saved.count(), 0);
    }

    void identityIsStableAcrossSaves()
    {
        Category *category = addCategory(QStringLiteral("Tools"));
        AppRecord *a = addApp(QStringLiteral("A"), category);
        AppRecord *b = addApp(QStringLiteral("B"), category);
        // Identifiers exist and differ right after insertion, before any save.
        QVERIFY(a->id() != b->id());
        const std::int64_t idA = a->id();
        QVERIFY(context().save());
        QCOMPARE(a->id(), idA);
        reopen();
        QCOMPARE(m_model->appRecord(QStringLiteral("/apps/A.desktop"))->id(), idA);
        // New records never reuse an identifier still in the file.
        AppRecord *c = addApp(QStringLiteral("C"), m_model->allCategories().first());
        QVERIFY(c->id() > idA);
    }

    // Two pinned categories share one title, and two apps share one path, to show which one each
    // lookup returns.
    void lookups()
    {
        addCategory(QStringLiteral("Tools"), 1);
        Category *pinnedA = addCategory(QStringLiteral("Pinned"), -1, ReservedType::pinned);
        addCategory(QStringLiteral("Pinned"), -2, ReservedType::pinned);
        Category *tools2 = addCategory(QStringLiteral("Tools 2"), 2);
        AppRecord *first = addApp(QStringLiteral("Mixer"), tools2);
        AppRecord *duplicate = addApp(QStringLiteral("Mixer"), pinnedA);

        // Returns pinnedA, the one inserted first, even though the other pinned category has the
        // lower sort order.
        QCOMPARE(m_model->reservedCategory(ReservedType::pinned), pinnedA);
        QCOMPARE(m_model->reservedCategory(ReservedType::hidden), nullptr);
        QCOMPARE(m_model->categoryWithTitle(QStringLiteral("Pinned")), pinnedA);
        QCOMPARE(m_model->categoryWithTitle(QStringLiteral("Tools 2")), tools2);
        // Title matching is exact: a difference in case finds nothing.
        QCOMPARE(m_model->categoryWithTitle(QStringLiteral("tools 2")), nullptr);
        QCOMPARE(m_model->allCategories().size(), 4);
        QCOMPARE(m_model->allAppRecords().size(), 2);

        QCOMPARE(m_model->appRecord(QStringLiteral("/apps/Mixer.desktop")), first);
        // Path matching is exact: a different case or a trailing slash finds nothing.
        QCOMPARE(m_model->appRecord(QStringLiteral("/apps/mixer.desktop")), nullptr);
        QCOMPARE(m_model->appRecord(QStringLiteral("/apps/Mixer.desktop/")), nullptr);
        // The path index follows a change of path.
        first->setPath(QStringLiteral("/apps/Moved.desktop"));
        // Once the first app leaves the shared path, the index gives that path to the other app.
        QCOMPARE(m_model->appRecord(QStringLiteral("/apps/Mixer.desktop")), duplicate);
        QCOMPARE(m_model->appRecord(QStringLiteral("/apps/Moved.desktop")), first);
    }

    // Untitled has no apps and is not reserved, so it is removed; Pinned is empty but reserved,
    // and Used has an app, so both are kept.
    void cleanUnusedCategoriesKeepsReservedAndUsed()
    {
        Category *pinned = addCategory(QStringLiteral("Pinned"), -1, ReservedType::pinned);
        addCategory(QStringLiteral("Untitled"), 5);
        Category *used = addCategory(QStringLiteral("Used"), 6);
        addApp(QStringLiteral("App"), used);
        QVERIFY(context().save());

        QSignalSpy saved(m_model.get(), &DataModel::didSave);
        m_model->cleanUnusedCategories();
        // cleanUnusedCategories saves by itself, which emits one didSave.
        QCOMPARE(saved.count(), 1);
        QCOMPARE(m_model->allCategories(), (QList<Category *>{pinned, used}));
        reopen();
        QStringList titles;
        for (const Category *category : m_model->allCategories())
            titles << category->title();
        QCOMPARE(titles, (QStringList{QStringLiteral("Pinned"), QStringLiteral("Used")}));
    }
};

// QTEST_GUILESS_MAIN provides a QCoreApplication, whose event loop the autosave tests need.
QTEST_GUILESS_MAIN(ModelContextTest)
#include "ModelContextTest.moc"
