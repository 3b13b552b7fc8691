// Category synchronisation of LauncherViewObject: discovered items into records,
// categories and the launcher content.

#include "LauncherFixture.h"

#include <sqlite3.h>

#include <limits>

using namespace velmora;
using namespace velmora::test;

namespace {

// Largest signed 64-bit value. The hidden reserved category is expected to carry it as its sort
// order, and Not Categorized is expected at kMax - 1.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Shorthand for DataModel::reservedCategory. Callers QVERIFY the pointer wherever the category's
// existence is what is being checked.
Category *reserved(DataModel &store, ReservedType type)
{
    return store.reservedCategory(type);
}

// Returns each section's category title in launcherContent order, so one comparison checks both
// which categories are shown and their order. Every section must have a category, because it is
// dereferenced without a check.
QStringList contentTitles(const LauncherViewObject &model)
{
    QStringList titles;
    for (const LauncherSection &section : model.launcherContent())
        titles.append(section.category->title());
    return titles;
}

} // namespace

// Every slot apart from launchpadMode_data builds its own LauncherFixture, so no store, model or
// category is shared between slots.
class CategorySynchronizationTest : public QObject {
    Q_OBJECT

private slots:
    void gamesExampleAndItsRepeat();
    void movedBundleGetsASecondRecord();
    void missingStoreTitleIsError();
    void launchpadMode_data();
    void launchpadMode();
    void newCategoriesFollowTheLargestOrder();
    void storedApplicationNeverMoves();
    void emptyResultSetsErrorAndStillEnsuresReserved();
    void handsEveryStoredRankStateToTheRanking();
    void saveStartsOnePassAndTheChainComesToRest();
    void pendingResultsWaitForTheKeyWindow();
    void unchangedRankStateWritesNothing();
    void applicationWithoutCategoryIsRehomed();
    void failedSaveIsShownAndRetried();
};

// Two games items and one item with no store category. The pass must create the three reserved
// categories and a Games category, and put Tool under Not Categorized. A second pass over the same
// results must then add nothing.
void CategorySynchronizationTest::gamesExampleAndItsRepeat()
{
    LauncherFixture f;
    const MDSearchItemList results{
        item(QStringLiteral("Chess"), QStringLiteral("org.chess"), QStringLiteral("/a/Chess.app"),
             StoreCategory::games),
        item(QStringLiteral("Go"), QStringLiteral("org.go"), QStringLiteral("/a/Go.app"),
             StoreCategory::games),
        item(QStringLiteral("Tool"), QStringLiteral("org.tool"), QStringLiteral("/a/Tool.app")),
    };
    f.model->discoverServiceDidUpdate(results);
    // At this point the pass has only been requested, so its outcome is read after settle.
    QVERIFY(f.model->updating());
    f.settle();

    // Pinned is expected at -1, ahead of any user order. Hidden is expected at kMax, with Not
    // Categorized at kMax - 1 just before it.
    const struct {
        ReservedType type;
        const char *title;
        const char *icon;
        std::int64_t order;
    } expected[] = {
        {ReservedType::pinned, "Pinned", "pin.fill", -1},
        {ReservedType::hidden, "Hidden", "eye.slash.fill", kMax},
        {ReservedType::notCategorized, "Not Categorized", "ellipsis", kMax - 1},
    };
    for (const auto &e : expected) {
        Category *c = reserved(*f.store, e.type);
        QVERIFY(c);
        QCOMPARE(c->title(), QString::fromUtf8(e.title));
        QCOMPARE(c->systemIconName(), QString::fromUtf8(e.icon));
        QCOMPARE(c->sortOrder(), e.order);
        // 36 is the hyphenated text form of a UUID: 32 hex digits plus 4 hyphens.
        QCOMPARE(c->categoryUUID().size(), 36);
    }
    Category *games = f.store->categoryWithTitle(QStringLiteral("Games"));
    QVERIFY(games);
    // With no user category stored, the first new one is expected at 1. Compare
    // newCategoriesFollowTheLargestOrder, where existing orders 0, 7 and 3 lead to 8 and 9.
    QCOMPARE(games->sortOrder(), 1);
    QCOMPARE(games->reservedType(), std::nullopt);
    // Pinned and Hidden hold no application here and are expected to be absent. Games comes first
    // because 1 is less than kMax - 1.
    QCOMPARE(contentTitles(*f.model),
             (QStringList{QStringLiteral("Games"), QStringLiteral("Not Categorized")}));
    QCOMPARE(f.namesOf(f.model->appsOf(games)),
             (QStringList{QStringLiteral("Chess"), QStringLiteral("Go")}));
    QCOMPARE(f.namesOf(f.model->appsOf(reserved(*f.store, ReservedType::notCategorized))),
             QStringList{QStringLiteral("Tool")});
    // The filtered list is expected to drop Not Categorized even though Tool sits in it.
    QCOMPARE(f.model->sortedCategories().size(), 2);
    QCOMPARE(f.model->sortedAndFilteredCategories(), QList<Category *>{games});
    QCOMPARE(f.model->spotlightError(), false);

    // The same results again: nothing new, the same content.
    const auto categories = f.store->allCategories().size();
    const auto records = f.store->allAppRecords().size();
    f.model->updateCategories();
    f.settle();
    QCOMPARE(f.store->allCategories().size(), categories);
    QCOMPARE(f.store->allAppRecords().size(), records);
    QCOMPARE(contentTitles(*f.model),
             (QStringList{QStringLiteral("Games"), QStringLiteral("Not Categorized")}));
    QCOMPARE(f.model->appsOf(games).size(), 2);
    QVERIFY(f.output.isEmpty());
}

// Records are keyed by path. The same bundle ID at a new path gets its own record in Not
// Categorized, while the old record stays stored under its old path.
void CategorySynchronizationTest::movedBundleGetsASecondRecord()
{
    LauncherFixture f;
    Category *work = f.category(QStringLiteral("Work"), 1);
    AppRecord *old = f.context().insertAppRecord({QStringLiteral("Editor"),
                                                  QStringLiteral("org.editor"),
                                                  QStringLiteral("/old/Editor.app"),
                                                  work,
                                                  {}});
    f.model->discoverServiceDidUpdate({item(QStringLiteral("Editor"), QStringLiteral("org.editor"),
                                            QStringLiteral("/new/Editor.app"))});
    f.settle();

    QCOMPARE(f.store->allAppRecords().size(), 2);
    QVERIFY(f.store->appRecord(QStringLiteral("/old/Editor.app")) == old);
    AppRecord *moved = f.store->appRecord(QStringLiteral("/new/Editor.app"));
    QVERIFY(moved && moved != old);
    QCOMPARE(moved->category()->reservedType(), ReservedType::notCategorized);
    QCOMPARE(contentTitles(*f.model), QStringList{QStringLiteral("Not Categorized")});
    // The old record's path is not among the results, so Work is not expected to list it and drops
    // out of the content.
    QVERIFY(!f.model->appsOf(work).contains(old));
}

// When storeCategoryTitle gives no title, the items are expected in a single category titled
// Error, which takes that store category's symbol as its icon.
void CategorySynchronizationTest::missingStoreTitleIsError()
{
    LauncherEnvironment extra;
    // Only weather lacks a title; every other store category still gets localizedTitle.
    extra.storeCategoryTitle = [](StoreCategory c) -> std::optional<QString> {
        if (c == StoreCategory::weather)
            return std::nullopt;
        return localizedTitle(c);
    };
    LauncherFixture f({}, std::move(extra));
    f.model->discoverServiceDidUpdate(
        {item(QStringLiteral("Sky"), QStringLiteral("org.sky"), QStringLiteral("/a/Sky.app"),
              StoreCategory::weather),
         item(QStringLiteral("Rain"), QStringLiteral("org.rain"), QStringLiteral("/a/Rain.app"),
              StoreCategory::weather)});
    f.settle();
    Category *error = f.store->categoryWithTitle(QStringLiteral("Error"));
    QVERIFY(error);
    QCOMPARE(error->systemIconName(), symbolName(StoreCategory::weather));
    QCOMPARE(f.model->appsOf(error).size(), 2);
}

// Rows cover an application in a folder (with Work absent or already stored), one outside any
// folder, and one missing from the import. The last two expect Not Categorized.
void CategorySynchronizationTest::launchpadMode_data()
{
    QTest::addColumn<QString>("bundleID");
    QTest::addColumn<bool>("workExists");
    QTest::addColumn<QString>("expectedTitle");

    QTest::newRow("in a folder, new category") << "org.mail" << false << "Work";
    QTest::newRow("in a folder, existing category") << "org.mail" << true << "Work";
    QTest::newRow("in no folder") << "org.loose" << false << "Not Categorized";
    QTest::newRow("not in the import") << "org.unknown" << false << "Not Categorized";
}

void CategorySynchronizationTest::launchpadMode()
{
    QFETCH(QString, bundleID);
    QFETCH(bool, workExists);
    QFETCH(QString, expectedTitle);

    // Two folders, Work and Games, plus one application outside any folder.
    auto launchpad = LaunchpadDatabase::fromRows(
        {{10, QStringLiteral("org.mail")},
         {11, QStringLiteral("org.chess")},
         {12, QStringLiteral("org.loose")}},
        {{1, 2, std::nullopt}, {2, 2, std::nullopt}, {10, 4, 1}, {11, 4, 2}, {12, 4, std::nullopt}},
        {{1, QStringLiteral("Work")}, {2, QStringLiteral("Games")}});
    // The import must yield entries before the fixture takes it over. In the rows, org.mail's row
    // 10 has 1 (named Work) as its third field, org.chess's row 11 has 2 (Games), and org.loose's
    // row 12 has none.
    QVERIFY(launchpad->launchpadData().size() >= 2);
    LauncherFixture f(std::move(launchpad));
    // Work is stored beforehand, at order 4, only in the existing-category row. This tells reuse
    // of it apart from a new Work at order 1.
    Category *existing = workExists ? f.category(QStringLiteral("Work"), 4) : nullptr;

    // The item is tagged as a game, yet no Games category may appear, because with an import the
    // folder decides the category.
    f.model->discoverServiceDidUpdate({item(QStringLiteral("App"), bundleID,
                                            QStringLiteral("/a/App.app"), StoreCategory::games)});
    f.settle();
    AppRecord *record = f.store->appRecord(QStringLiteral("/a/App.app"));
    QVERIFY(record);
    QCOMPARE(record->category()->title(), expectedTitle);
    QVERIFY(!f.store->categoryWithTitle(QStringLiteral("Games"))); // store categories are not used
    // A folder category is expected to use the folder icon. An already stored Work must be reused
    // as the same object; otherwise the new Work gets order 1.
    if (expectedTitle == QLatin1String("Work")) {
        QCOMPARE(record->category()->systemIconName(), QStringLiteral("folder"));
        if (existing)
            QCOMPARE(record->category(), existing);
        else
            QCOMPARE(record->category()->sortOrder(), 1);
    }
}

// User orders 0, 7 and 3 give a largest of 7. So Paint's graphics_design category is expected at 8
// and Chess's Games at 9. The reserved -1 and kMax are not counted as the largest.
void CategorySynchronizationTest::newCategoriesFollowTheLargestOrder()
{
    LauncherFixture f;
    f.category(QStringLiteral("A"), 0);
    f.category(QStringLiteral("B"), 7);
    f.category(QStringLiteral("C"), 3);
    f.category(QStringLiteral("Pinned"), -1, ReservedType::pinned);
    f.category(QStringLiteral("Hidden"), kMax, ReservedType::hidden);
    f.model->discoverServiceDidUpdate({
        item(QStringLiteral("Paint"), QStringLiteral("org.paint"), QStringLiteral("/a/Paint.app"),
             StoreCategory::graphics_design),
        item(QStringLiteral("Chess"), QStringLiteral("org.chess"), QStringLiteral("/a/Chess.app"),
             StoreCategory::games),
        item(QStringLiteral("Draw"), QStringLiteral("org.draw"), QStringLiteral("/a/Draw.app"),
             StoreCategory::graphics_design),
    });
    f.settle();
    const Category *graphics = f.store->appRecord(QStringLiteral("/a/Paint.app"))->category();
    const Category *games = f.store->appRecord(QStringLiteral("/a/Chess.app"))->category();
    QCOMPARE(graphics->sortOrder(), 8);
    QCOMPARE(games->sortOrder(), 9);
    QCOMPARE(f.store->appRecord(QStringLiteral("/a/Draw.app"))->category(), graphics);
    // Only the missing reserved category was added.
    int pinned = 0;
    for (const Category *c : f.store->allCategories())
        pinned += c->reservedType() == ReservedType::pinned;
    QCOMPARE(pinned, 1);
    QVERIFY(reserved(*f.store, ReservedType::notCategorized));
}

// A stored path keeps its category, display name and bundle ID even when discovery reports a
// different name, bundle ID and store category. No Games category is created for it.
void CategorySynchronizationTest::storedApplicationNeverMoves()
{
    LauncherFixture f;
    Category *hidden = f.category(QStringLiteral("Hidden"), kMax, ReservedType::hidden);
    AppRecord *record = f.context().insertAppRecord({QStringLiteral("Old Name"),
                                                     QStringLiteral("org.old"),
                                                     QStringLiteral("/a/Chess.app"),
                                                     hidden,
                                                     {}});
    f.model->discoverServiceDidUpdate({item(QStringLiteral("Chess"), QStringLiteral("org.chess"),
                                            QStringLiteral("/a/Chess.app"), StoreCategory::games)});
    f.settle();
    QCOMPARE(record->category(), hidden);
    QCOMPARE(record->displayName(), QStringLiteral("Old Name"));
    QCOMPARE(record->bundleID(), QStringLiteral("org.old"));
    QVERIFY(!f.store->categoryWithTitle(QStringLiteral("Games")));
    QCOMPARE(contentTitles(*f.model), QStringList{QStringLiteral("Hidden")});
}

// An empty result raises spotlightError at once, with exactly one change signal. The pass still
// creates all three reserved categories and leaves the content and grid empty.
void CategorySynchronizationTest::emptyResultSetsErrorAndStillEnsuresReserved()
{
    LauncherFixture f;
    QSignalSpy error(f.model.get(), &LauncherViewObject::spotlightErrorChanged);
    f.model->discoverServiceDidUpdate({});
    QCOMPARE(f.model->spotlightError(), true);
    QCOMPARE(error.count(), 1);
    f.settle();
    QVERIFY(reserved(*f.store, ReservedType::pinned));
    QVERIFY(reserved(*f.store, ReservedType::hidden));
    QVERIFY(reserved(*f.store, ReservedType::notCategorized));
    QVERIFY(f.model->launcherContent().isEmpty());
    QVERIFY(f.model->virtualGrid().isEmpty());

    // Nothing was applied, so the next list is applied at once too.
    f.model->discoverServiceDidUpdate(
        {item(QStringLiteral("Tool"), QStringLiteral("org.tool"), QStringLiteral("/a/Tool.app"))});
    f.settle();
    // Unlike in pendingResultsWaitForTheKeyWindow, the second list is not held back: it is applied
    // without applyPendingResults.
    QCOMPARE(f.model->launcherContent().size(), 1);
    QCOMPARE(f.model->spotlightError(), true); // never cleared
}

// Gone.app is absent from the results, yet its stored RankState must still reach the ranking. So
// the ranking is expected to hold both paths, with Gone's 4 visits.
void CategorySynchronizationTest::handsEveryStoredRankStateToTheRanking()
{
    LauncherFixture f;
    Category *work = f.category(QStringLiteral("Work"), 1);
    // Of these values, only numberOfVisits is checked afterwards.
    RankState used;
    used.numberOfVisits = 4;
    used.visitNumber = 9;
    used.rank = 0;
    f.context().insertAppRecord({QStringLiteral("Gone"), QStringLiteral("org.gone"),
                                 QStringLiteral("/a/Gone.app"), work, used});
    f.model->discoverServiceDidUpdate(
        {item(QStringLiteral("Tool"), QStringLiteral("org.tool"), QStringLiteral("/a/Tool.app"))});
    f.settle();

    auto future = f.rank->items();
    await(future);
    const std::map<QString, RankState> items = future.result();
    QCOMPARE(items.size(), size_t(2)); // undiscovered records too
    QVERIFY(items.count(QStringLiteral("/a/Tool.app")));
    QCOMPARE(items.at(QStringLiteral("/a/Gone.app")).numberOfVisits, 4);
}

// A save requests one pass, and further requests while one is pending are ignored. A pass after a
// screen save must change nothing, so saves and passes stop feeding each other.
void CategorySynchronizationTest::saveStartsOnePassAndTheChainComesToRest()
{
    LauncherFixture f;
    f.model->discoverServiceDidUpdate(
        {item(QStringLiteral("Tool"), QStringLiteral("org.tool"), QStringLiteral("/a/Tool.app"))});
    f.settle();
    // The spy is attached after the first settle, so only passes started below are counted.
    QSignalSpy passes(f.model.get(), &LauncherViewObject::synchronizationFinished);

    // While a pass is requested, further saves are ignored.
    f.model->dbSaved();
    QVERIFY(f.model->updating());
    f.model->dbSaved();
    f.settle();
    QCOMPARE(passes.count(), 1);

    // A store change saved from the screen leads to a pass that changes nothing.
    AppRecord *tool = f.store->appRecord(QStringLiteral("/a/Tool.app"));
    Category *pinned = reserved(*f.store, ReservedType::pinned);
    // With a file URL of a stored path, addApp moves the record at once (checked before settle)
    // and requests a pass.
    f.model->addApp(QUrl::fromLocalFile(QStringLiteral("/a/Tool.app")), pinned);
    QCOMPARE(tool->category(), pinned);
    QVERIFY(f.model->updating());
    const auto records = f.store->allAppRecords().size();
    f.settle();
    QCOMPARE(passes.count(), 2);
    QCOMPARE(f.store->allAppRecords().size(), records);
    QCOMPARE(contentTitles(*f.model), QStringList{QStringLiteral("Pinned")});

    // Not a file URL, or an unknown path: nothing happens.
    f.model->addApp(QUrl(QStringLiteral("https://example.org/a/Tool.app")),
                    reserved(*f.store, ReservedType::hidden));
    f.model->addApp(QUrl::fromLocalFile(QStringLiteral("/a/Unknown.app")),
                    reserved(*f.store, ReservedType::hidden));
    QCOMPARE(tool->category(), pinned);
    // updating staying false shows that neither call requested a pass.
    QVERIFY(!f.model->updating());
}

// Once results have been applied, a new list is only stored as pending. spotlightResults keeps the
// single old item, and no pass starts until applyPendingResults.
void CategorySynchronizationTest::pendingResultsWaitForTheKeyWindow()
{
    LauncherFixture f;
    const auto tool =
        item(QStringLiteral("Tool"), QStringLiteral("org.tool"), QStringLiteral("/a/Tool.app"));
    const auto chess = item(QStringLiteral("Chess"), QStringLiteral("org.chess"),
                            QStringLiteral("/a/Chess.app"), StoreCategory::games);
    f.model->discoverServiceDidUpdate({tool});
    f.settle();

    f.model->discoverServiceDidUpdate({tool, chess});
    QCOMPARE(f.model->pendingSpotlightResults().size(), 2);
    QCOMPARE(f.model->spotlightResults().size(), 1);
    QVERIFY(!f.model->updating());
    QVERIFY(!f.store->appRecord(QStringLiteral("/a/Chess.app")));

    f.model->applyPendingResults();
    QVERIFY(f.model->updating());
    f.settle();
    QVERIFY(f.store->appRecord(QStringLiteral("/a/Chess.app")));
    QCOMPARE(f.model->spotlightResults().size(), 2);

    // The same list again: nothing to apply.
    f.model->applyPendingResults();
    // The pending list now equals the applied one, so no pass starts.
    QVERIFY(!f.model->updating());
}

// An identical state or an unknown path must neither save nor request a pass; a real change is
// saved.
void CategorySynchronizationTest::unchangedRankStateWritesNothing()
{
    LauncherFixture f;
    f.model->discoverServiceDidUpdate(
        {item(QStringLiteral("Tool"), QStringLiteral("org.tool"), QStringLiteral("/a/Tool.app"))});
    f.settle();
    AppRecord *tool = f.store->appRecord(QStringLiteral("/a/Tool.app"));
    QSignalSpy saved(f.store.get(), &DataModel::didSave);

    f.model->rankStateDidChange(tool->path(), tool->rankState());
    f.model->rankStateDidChange(QStringLiteral("/a/Unknown.app"), RankState{});
    // Lets queued work run first, so that a delayed save would still be counted.
    QCoreApplication::processEvents();
    QCOMPARE(saved.count(), 0);
    QVERIFY(!f.model->updating());

    RankState changed = tool->rankState();
    changed.numberOfVisits = 3;
    f.model->rankStateDidChange(tool->path(), changed);
    f.settle(); // the save starts a pass whose reports may save once more, then all rests
    QVERIFY(saved.count() >= 1);
    QCOMPARE(tool->rankState().numberOfVisits, 3);
}

// A record whose category row was deleted is expected in Not Categorized, with the move saved: no
// unsaved changes and no save error remain.
void CategorySynchronizationTest::applicationWithoutCategoryIsRehomed()
{
    LauncherFixture f;
    Category *work = f.category(QStringLiteral("Work"), 1);
    AppRecord *chess = f.context().insertAppRecord({QStringLiteral("Chess"),
                                                    QStringLiteral("org.chess"),
                                                    QStringLiteral("/a/Chess.app"),
                                                    work,
                                                    {}});
    // Saving first puts both rows in the store, so the deletion below removes a stored category.
    QVERIFY(f.context().save());
    f.context().deleteCategory(work); // the row is gone; the record stays
    f.model->discoverServiceDidUpdate({item(QStringLiteral("Chess"), QStringLiteral("org.chess"),
                                            QStringLiteral("/a/Chess.app"))});
    f.settle();
    QCOMPARE(chess->category(), reserved(*f.store, ReservedType::notCategorized));
    QCOMPARE(contentTitles(*f.model), QStringList{QStringLiteral("Not Categorized")});
    QVERIFY(!f.context().hasChanges());
    QCOMPARE(f.store->saveError(), QString());
}

// A second SQLite connection holds an exclusive lock while Tool is moved to Work. The failed save
// must appear in storeProblem, the screen must keep the move, and a retry must write it once the
// lock is gone.
void CategorySynchronizationTest::failedSaveIsShownAndRetried()
{
    LauncherFixture f;
    // A retry interval of 100 lets the retry land well within the 15000 ms wait below.
    f.context().setRetryInterval(100);
    Category *work = f.category(QStringLiteral("Work"), 1);
    f.model->discoverServiceDidUpdate(
        {item(QStringLiteral("Tool"), QStringLiteral("org.tool"), QStringLiteral("/a/Tool.app"))});
    f.settle();
    QCOMPARE(f.model->storeProblem(), QString());
    QSignalSpy problem(f.model.get(), &LauncherViewObject::storeProblemChanged);

    // Another program holds the store for writing while the user moves the application.
    sqlite3 *holder = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(f.store->path()).constData(), &holder), SQLITE_OK);
    // BEGIN EXCLUSIVE takes SQLite's exclusive lock immediately, so other connections cannot write
    // until COMMIT.
    QCOMPARE(sqlite3_exec(holder, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    f.model->addApp(QUrl::fromLocalFile(QStringLiteral("/a/Tool.app")), work);
    QVERIFY(problem.count() >= 1);
    QVERIFY2(f.model->storeProblem().contains(QLatin1String("could not be saved")),
             qPrintable(f.model->storeProblem()));
    QVERIFY2(f.model->storeProblem().contains(QLatin1String("locked")),
             qPrintable(f.model->storeProblem()));
    // The screen keeps the move while it waits to be written.
    QTRY_COMPARE(contentTitles(*f.model), QStringList{QStringLiteral("Work")});

    // Releasing the lock lets a later retry succeed; storeProblem is then polled for up to 15000
    // ms until it clears.
    sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    QTRY_COMPARE_WITH_TIMEOUT(f.model->storeProblem(), QString(), 15000);
    f.settle();
    const QString path = f.store->path();
    // Dropping the model and store and opening the file afresh shows that the move reached the
    // database file, not only memory.
    f.model.reset();
    f.store.reset();
    auto reopened = DataModel::open(path);
    QVERIFY(reopened);
    QCOMPARE(reopened->appRecord(QStringLiteral("/a/Tool.app"))->category()->title(),
             QStringLiteral("Work"));
}

// Runs the slots under a QCoreApplication without a GUI. The moc include below is needed because a
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(CategorySynchronizationTest)
#include "CategorySynchronizationTest.moc"
