// LauncherViewObject state: category lists, search, ranking order and change handlers.

#include "LauncherFixture.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <limits>

using namespace velmora;
using namespace velmora::test;

namespace {

// Largest order value; giving it to Hidden sorts that category after every other one, including
// Not Categorized at kMax - 1.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// One category of everything the search examples need, plus Hidden.
struct SearchLibrary {
    // Creates the categories and applications first, then hands the model one content entry per
    // category, so every search test starts from the same nine applications.
    explicit SearchLibrary(LauncherFixture &f)
    {
        tools = f.category(QStringLiteral("Tools"), 1);
        other = f.category(QStringLiteral("Other"), 2);
        hidden = f.category(QStringLiteral("Hidden"), kMax, ReservedType::hidden);
        // Each tuple is display name, bundle identifier and category; Hidden holds only "Note",
        // which lets the ranking rows show hidden matches going last.
        for (const auto &[name, bundle, category] :
             std::initializer_list<std::tuple<const char *, const char *, Category *>>{
                 {"Keynote", "com.apple.Keynote", tools},
                 {"Notes", "com.apple.Notes", tools},
                 {"Sound Mixer", "org.audio.mixer", tools},
                 {"SoundMix", "org.audio.soundmix", tools},
                 {"Visa", "com.bank.visa", other},
                 {"Safari", "com.apple.Safari", other},
                 {"Zzzzz Bar", "org.z.x", other},
                 {"Cafe\u0301 Bar", "org.cafe.x", other},
                 {"Note", "org.hidden.note", hidden},
             }) {
            f.app(QString::fromUtf8(name), category, QString::fromUtf8(bundle));
        }
        LauncherContent content;
        // Groups records by scanning the store once per category, so each list keeps the store's
        // order rather than any sorted order.
        for (Category *c : {tools, other, hidden}) {
            QList<AppRecord *> apps;
            for (AppRecord *r : f.store->allAppRecords())
                if (r->category() == c)
                    apps.append(r);
            content.append({c, apps});
        }
        // Content must be set after all apps exist; records created later would not appear in the
        // model.
        f.model->setLauncherContent(content);
    }
    Category *tools;
    Category *other;
    Category *hidden;
};

} // namespace

class LauncherViewObjectTest : public QObject {
    Q_OBJECT

private slots:
    void sortedCategoryLists();
    void search_data();
    void search();
    void focusedCategoryNarrowsTheSearch();
    void searchTextChangeResetsTheHighlightLater();
    void predictionOrdersEachCategory();
    void searchIndexIsReadyBeforeTheFirstKey();
    void showHiddenGroupPullsTheHighlightBack();
    void viewTypeIsAPlainStringInTheDefaults();
    void searchCards();
    void definitionsAreLookedUpOffTheGuiThread();
    void storedLibraryIsShownBeforeDiscovery();
    void statusIsPublishedAndPrinted();
};

// Categories are passed out of order to show that sorting uses their order value: Pinned (-1),
// Games (1), Not Categorized (kMax - 1), Hidden (kMax).
void LauncherViewObjectTest::sortedCategoryLists()
{
    LauncherFixture f;
    Category *hidden = f.category(QStringLiteral("Hidden"), kMax, ReservedType::hidden);
    Category *pinned = f.category(QStringLiteral("Pinned"), -1, ReservedType::pinned);
    Category *games = f.category(QStringLiteral("Games"), 1);
    Category *none =
        f.category(QStringLiteral("Not Categorized"), kMax - 1, ReservedType::notCategorized);
    // The spy is attached before the content is set; the single emission proves one content change
    // raises one sortedCategoriesChanged.
    QSignalSpy sorted(f.model.get(), &LauncherViewObject::sortedCategoriesChanged);
    f.model->setLauncherContent({{hidden, {}}, {pinned, {}}, {games, {}}, {none, {}}});
    QCOMPARE(sorted.count(), 1);
    QCOMPARE(f.model->sortedCategories(), (QList<Category *>{pinned, games, none, hidden}));
    // All three reserved types are filtered out, leaving Games as the only plain category.
    QCOMPARE(f.model->sortedAndFilteredCategories(), QList<Category *>{games});
    // The QML-facing property is read through the meta-object, so it also checks that each
    // category reaches QML as a map with a "title" key.
    const QVariantList forQml = f.model->property("sortedAndFilteredCategories").toList();
    QCOMPARE(forQml.size(), 1);
    QCOMPARE(forQml.first().toMap().value(QStringLiteral("title")).toString(),
             QStringLiteral("Games"));
}

void LauncherViewObjectTest::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    // Text of only whitespace is trimmed to nothing, so it is not a search and yields no results.
    QTest::newRow("spaces only") << "  \t " << QStringList{};
    // Only the query loses its space: "soundmix" then matches SoundMix but not "Sound Mixer",
    // whose name still has the space.
    QTest::newRow("inner space is dropped") << "Sound Mix" << QStringList{"SoundMix"};
    QTest::newRow("capitals") << "SAF" << QStringList{"Safari"};
    // Both names match; Safari ranks first because "sa" starts at position 0 in it and at 2 in
    // Visa.
    QTest::newRow("capitals rank like lower case") << "SA" << QStringList{"Safari", "Visa"};
    // Notes matches at position 0 and Keynote at 3, while the hidden Note also matches at 0 but is
    // still placed after both.
    QTest::newRow("match position, hidden last")
        << "note" << QStringList{"Notes", "Keynote", "Note"};
    QTest::newRow("bundle identifier piece") << "mixer" << QStringList{"Sound Mixer"};
    // "bar" starts at character 5 in the accented name but at code unit 6, the same as in "Zzzzz
    // Bar"; the accented name leads only when position counts characters.
    QTest::newRow("characters, not code units")
        << "bar" << QStringList{"Cafe\u0301 Bar", "Zzzzz Bar"};
    QTest::newRow("no match") << "qqq" << QStringList{};
}

void LauncherViewObjectTest::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    LauncherFixture f;
    SearchLibrary library(f);
    f.model->setSearchText(text);
    QCOMPARE(f.namesOf(f.model->searchResults()), expected);
    // isSearching follows the trimmed text, so the spaces-only row must report false.
    QCOMPARE(f.model->isSearching(), !text.trimmed().isEmpty());
    // The grid follows at once: the search grid has no header rows.
    if (f.model->isSearching()) {
        QCOMPARE(f.model->gridIsSearch(), true);
        int tiles = 0;
        // Counts only app elements, so the grid must hold exactly one tile per expected result.
        for (const GridRow &row : f.model->virtualGrid())
            for (const GridElement &e : row)
                tiles += e.isApp();
        QCOMPARE(tiles, expected.size());
    } else {
        QCOMPARE(f.model->virtualGrid().first().first().isCategoryHeader(), true);
    }
}

void LauncherViewObjectTest::focusedCategoryNarrowsTheSearch()
{
    LauncherFixture f;
    SearchLibrary library(f);
    f.model->setSearchText(QStringLiteral("a"));
    // Runs the highlight reset queued by the search text change first; otherwise it would zero the
    // highlight later and hide whether focusing resets it.
    QCoreApplication::processEvents();
    f.model->setHighlightItemX(1);
    f.model->setHighlightItemY(2);
    f.model->setShowingCategoryHeaderIndex(3);
    f.model->setFocusedCategory(library.other);
    // Only Other's four apps remain; "a" sits at position 1 in Safari and Café Bar, 3 in Visa and
    // 7 in Zzzzz Bar.
    QCOMPARE(f.namesOf(f.model->searchResults()),
             (QStringList{"Safari", "Cafe\u0301 Bar", "Visa", "Zzzzz Bar"}));
    QCOMPARE(f.model->highlightItemX(), 0);
    QCOMPARE(f.model->highlightItemY(), 0);
    QCOMPARE(f.model->showingCategoryHeaderIndex(), std::nullopt);
    QCOMPARE(f.model->focusedCategoryUUID(), library.other->categoryUUID());

    // Without a search the grid shows only the focused category.
    f.model->setSearchText(QString());
    QCOMPARE(f.model->virtualGrid().first().first().category(), library.other);
    for (const GridRow &row : f.model->virtualGrid())
        QVERIFY(!row.first().isCategoryHeader() || row.first().category() == library.other);
}

void LauncherViewObjectTest::searchTextChangeResetsTheHighlightLater()
{
    LauncherFixture f;
    SearchLibrary library(f);
    f.model->setHighlightItemX(2);
    f.model->setHighlightItemY(3);
    f.model->setSearchText(QStringLiteral("o"));
    // The reset is queued rather than applied in setSearchText, so the old Y survives until the
    // event loop runs.
    QCOMPARE(f.model->highlightItemY(), 3); // not yet
    QCoreApplication::processEvents();
    QCOMPARE(f.model->highlightItemX(), 0);
    QCOMPARE(f.model->highlightItemY(), 0);
}

void LauncherViewObjectTest::predictionOrdersEachCategory()
{
    LauncherFixture f;
    SearchLibrary library(f);
    const QList<AppRecord *> before = f.model->appsOf(library.tools);
    // Before any prediction, Tools lists its apps in name order.
    QCOMPARE(f.namesOf(before), (QStringList{"Keynote", "Notes", "Sound Mixer", "SoundMix"}));
    // Sound Mixer is listed twice: the first entry counts. Keynote is not listed at all.
    f.model->predictionListDidChange({{before[2]->path(), 0.5},
                                      {before[3]->path(), 0.9},
                                      {before[1]->path(), 0.5},
                                      {before[2]->path(), 5.0}});
    // Scores give SoundMix 0.9, Notes 0.5 and Sound Mixer 0.5; if the later 5.0 entry counted,
    // Sound Mixer would lead. The unlisted Keynote goes last, and the 0.5 tie puts Notes ahead of
    // Sound Mixer although the list names Sound Mixer first.
    QCOMPARE(f.namesOf(f.model->appsOf(library.tools)),
             (QStringList{"SoundMix", "Notes", "Sound Mixer", "Keynote"}));
    // The grid follows the new order: the first application row starts with SoundMix.
    QCOMPARE(f.model->virtualGrid().at(1).first().appRecord()->displayName(),
             QStringLiteral("SoundMix"));
    // The prediction list names only Tools apps, yet Other keeps all four of its applications.
    QCOMPARE(f.namesOf(f.model->appsOf(library.other)).size(), 4);
}

void LauncherViewObjectTest::searchIndexIsReadyBeforeTheFirstKey()
{
    LauncherFixture f;
    SearchLibrary library(f);
    // Built once the change is handled, not by the next keystroke.
    QTRY_VERIFY(f.model->searchIndexIsReady());
    const QList<AppRecord *> tools = f.model->appsOf(library.tools);
    f.model->predictionListDidChange({{tools[3]->path(), 0.9}, {tools[2]->path(), 0.5}});
    // A prediction change marks the index stale synchronously, before the rebuild finishes.
    QVERIFY(!f.model->searchIndexIsReady());
    QTRY_VERIFY(f.model->searchIndexIsReady());
    // The rebuilt index follows the new order: SoundMix now comes before Sound Mixer.
    f.model->setSearchText(QStringLiteral("sound"));
    // Both names match "sound" at position 0, so their order comes from the prediction scores (0.9
    // against 0.5).
    QCOMPARE(f.namesOf(f.model->searchResults()), (QStringList{"SoundMix", "Sound Mixer"}));
}

void LauncherViewObjectTest::showHiddenGroupPullsTheHighlightBack()
{
    LauncherFixture f;
    SearchLibrary library(f);
    f.model->setTotalWidth(400); // 3 columns
    QCoreApplication::processEvents();
    const int rows = f.model->rowCount();
    // Puts the highlight well past the last row to see where showing the hidden group clamps it.
    f.model->setHighlightItemY(rows + 4);
    f.model->setShowHiddenGroup(true);
    // The clamp lands on rows - 2, worked out from the row count taken before the hidden group was
    // added.
    QCOMPARE(f.model->highlightItemY(), rows - 2);
    QVERIFY(f.model->rowCount() > rows); // the Hidden applications are shown now
    f.model->setHighlightItemY(1);
    f.model->setShowHiddenGroup(false);
    // A Y that is already in range is left unchanged when the group is hidden again.
    QCOMPARE(f.model->highlightItemY(), 1);
    QCOMPARE(f.model->rowCount(), rows);
}

void LauncherViewObjectTest::viewTypeIsAPlainStringInTheDefaults()
{
    LauncherFixture f;
    QCOMPARE(f.model->viewType(), LauncherViewType::grid);
    QSignalSpy changed(f.model.get(), &LauncherViewObject::viewTypeChanged);
    f.model->setViewType(LauncherViewType::list);
    // The view type is stored in the defaults as a plain JSON string, not as an enum number.
    QCOMPARE(f.defaults->plainValue(QStringLiteral("Launcher.viewType")),
             QJsonValue(QStringLiteral("list")));
    // viewTypeChanged arrives asynchronously, so the spy has to wait for it.
    QVERIFY(changed.wait(1000));
    // Read anew on every access: another writer's value counts, garbage reads as grid.
    f.defaults->setPlainValue(QStringLiteral("Launcher.viewType"), QStringLiteral("grid"));
    QCOMPARE(f.model->viewTypeRaw(), QStringLiteral("grid"));
    f.defaults->setPlainValue(QStringLiteral("Launcher.viewType"), QStringLiteral("tiles"));
    // An unknown stored string such as "tiles" falls back to grid rather than failing.
    QCOMPARE(f.model->viewType(), LauncherViewType::grid);
}

void LauncherViewObjectTest::searchCards()
{
    LauncherFixture f;
    f.model->setSearchText(QStringLiteral(" 2+3 "));
    // The card input is the trimmed search text, and the calculator evaluates it: "2+3" gives "5".
    QCOMPARE(f.model->searchCardInputText(), QStringLiteral("2+3"));
    QCOMPARE(f.model->calculatorResult(), QStringLiteral("5"));
    f.model->setSearchText(QStringLiteral("5"));
    // A bare number is not treated as a calculation, so no result is shown.
    QCOMPARE(f.model->calculatorResult(), QString());
    f.model->setSearchText(QString());
    QCOMPARE(f.model->calculatorResult(), QString());
    QCOMPARE(f.model->dictionaryDefinition(), QString());
}

// The dictionary is slow for a keystroke: it answers from a worker, and an answer for a
// text that was typed over never reaches the screen.
void LauncherViewObjectTest::definitionsAreLookedUpOffTheGuiThread()
{
    LauncherFixture f;
    QSemaphore slowStarted;
    QSemaphore slowMayAnswer;
    std::atomic<bool> onGuiThread = false;
    QThread *gui = QThread::currentThread();
    // The lookup records whether it ever ran on the GUI thread and blocks "slow" on a semaphore,
    // so the test decides when that stale answer arrives.
    f.model->setDefinitionLookup([&](const QString &term) -> std::optional<QString> {
        onGuiThread = onGuiThread || QThread::currentThread() == gui;
        if (term == QLatin1String("slow")) {
            slowStarted.release();
            slowMayAnswer.acquire();
            return QStringLiteral("stale");
        }
        return QStringLiteral("meaning of ") + term;
    });
    QSignalSpy changed(f.model.get(), &LauncherViewObject::dictionaryDefinitionChanged);

    f.model->setSearchText(QStringLiteral("slow"));
    QCOMPARE(f.model->dictionaryDefinition(), QString()); // not waited for
    // Waits until the worker is inside the slow lookup, so "word" is typed while "slow" is still
    // pending.
    QVERIFY(slowStarted.tryAcquire(1, 5000));
    f.model->setSearchText(QStringLiteral("word"));
    QTRY_COMPARE(f.model->dictionaryDefinition(), QStringLiteral("meaning of word"));
    slowMayAnswer.release();
    // Lets the blocked "slow" lookup finish; processEvents then delivers its queued answer, which
    // must be dropped because "word" replaced that text.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(f.model->dictionaryDefinition(), QStringLiteral("meaning of word"));
    QVERIFY(!onGuiThread);

    // Leaving the search clears the card at once.
    f.model->setSearchText(QString());
    QCOMPARE(f.model->dictionaryDefinition(), QString());
    // Two emissions: one when "meaning of word" arrived and one for the clear; the dropped stale
    // answer emitted nothing.
    QCOMPARE(changed.size(), 2);
}

// A cold start draws the stored library at once; discovery's first list, when it finds the
// same applications, changes nothing on screen, and when it differs, replaces it.
void LauncherViewObjectTest::storedLibraryIsShownBeforeDiscovery()
{
    LauncherFixture f;
    Category *tools = f.category(QStringLiteral("Tools"), 1);
    Category *games = f.category(QStringLiteral("Games"), 2);
    AppRecord *zed = f.app(QStringLiteral("Zed"), tools);
    AppRecord *alpha = f.app(QStringLiteral("alpha"), tools);
    AppRecord *chess = f.app(QStringLiteral("Chess"), games);
    // Saving the context makes these records the stored library, while the model still has no
    // content.
    QVERIFY(f.context().save());
    QVERIFY(f.model->launcherContent().isEmpty());

    f.model->showStoredLibrary();
    QCOMPARE(f.titlesOf(f.model->sortedCategories()),
             (QStringList{QStringLiteral("Tools"), QStringLiteral("Games")}));
    // Apps are ordered without regard to case: "alpha" comes before "Zed", although 'Z' sorts
    // before 'a' by code unit.
    QCOMPARE(f.model->appsOf(tools), (QList<AppRecord *>{alpha, zed}));
    QCOMPARE(f.model->appsOf(games), (QList<AppRecord *>{chess}));
    QVERIFY(f.model->rowCount() > 0);
    // The ranking model takes the stored states over, and the saves it causes run a pass
    // with no discovered list yet: the stored library stays.
    f.settle();
    QCOMPARE(f.model->appsOf(tools), (QList<AppRecord *>{alpha, zed}));

    QSignalSpy grids(f.model.get(), &LauncherViewObject::virtualGridChanged);
    const auto asFound = [](const AppRecord *record) {
        return item(record->displayName(), record->bundleID(), record->path());
    };
    QSignalSpy synchronized(f.model.get(), &LauncherViewObject::synchronizationFinished);
    // The discovered list holds the same three apps as the stored library, in a different order.
    f.model->discoverServiceDidUpdate({asFound(alpha), asFound(chess), asFound(zed)});
    QVERIFY(synchronized.wait(5000));
    // A matching first discovery list must not rebuild the grid, so no virtualGridChanged is seen.
    QCOMPARE(grids.size(), 0);
    f.settle();
    QCOMPARE(f.model->appsOf(tools), (QList<AppRecord *>{alpha, zed}));

    // Uninstalled since: the next list drops it.
    f.model->discoverServiceDidUpdate({asFound(alpha), asFound(chess)});
    // Applies the differing list straight away, so the check below sees zed removed without
    // waiting.
    f.model->applyPendingResults();
    f.settle();
    QCOMPARE(f.model->appsOf(tools), (QList<AppRecord *>{alpha}));
    QVERIFY(grids.size() > 0);
}

void LauncherViewObjectTest::statusIsPublishedAndPrinted()
{
    LauncherFixture f;
    QSignalSpy changed(f.model.get(), &LauncherViewObject::spotlightStatusChanged);
    f.model->discoverServiceDidUpdateStatus(SpotlightStatus::indexing);
    QCOMPARE(f.model->spotlightStatus(), SpotlightStatus::indexing);
    // Read through the meta-object, the status becomes its name as a string, for QML.
    QCOMPARE(f.model->property("spotlightStatus").toString(), QStringLiteral("indexing"));
    QCOMPARE(changed.count(), 1);
    // The fixture captures printed lines, so the status is both published and printed once.
    QCOMPARE(f.output, QStringList{QStringLiteral("indexing")});
}

QTEST_GUILESS_MAIN(LauncherViewObjectTest)
#include "LauncherViewObjectTest.moc"
