// LauncherScreen: the screen's reactions, resets, category list, tile and header actions.

#include "LauncherFixture.h"

#include "velmora/launcher/LauncherGridModel.h"
#include "velmora/launcher/LauncherScreen.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "kestrelkit/NotificationCenter.h"

#include <algorithm>
#include <limits>

using namespace velmora;
using namespace velmora::test;

namespace {

// Width passed to setTotalWidth in the Library setups; with it Games' three apps fit on one row,
// as the row layouts traced in the tests below take for granted.
constexpr double kThreeColumns = 400;

// The screen receives key presses and menu events as notifications here, and the tests check its
// reactions right after post returns.
void post(const char *name, const QVariantMap &userInfo = {})
{
    kestrelkit::NotificationCenter::defaultCenter().post(QString::fromLatin1(name), userInfo);
}

// Pinned (p1, p2), Games (g1..g3), Tools (t1), Hidden (h1), Not Categorized (n1).
struct Library {
    explicit Library(LauncherFixture &f)
    {
        // The content is set by hand: no synchronisation pass may replace it after a save.
        QObject::disconnect(f.store.get(), &DataModel::didSave, f.model.get(), nullptr);
        // Reserved categories sit at the ends of the int64 range, Pinned at the minimum, Hidden
        // one below the maximum and Not Categorized at the maximum, so ordinary orders such as 1
        // and 4 fall between them.
        pinned = f.category(QStringLiteral("Pinned"), std::numeric_limits<std::int64_t>::min(),
                            ReservedType::pinned);
        games = f.category(QStringLiteral("Games"), 1);
        tools = f.category(QStringLiteral("Tools"), 4);
        hidden = f.category(QStringLiteral("Hidden"), std::numeric_limits<std::int64_t>::max() - 1,
                            ReservedType::hidden);
        notCategorized =
            f.category(QStringLiteral("Not Categorized"), std::numeric_limits<std::int64_t>::max(),
                       ReservedType::notCategorized);
        // Content lists categories in display order; Games is entry 1 and the loop below fills it
        // with g1, g2, g3.
        LauncherContent content{
            {pinned, {f.app(QStringLiteral("p1"), pinned), f.app(QStringLiteral("p2"), pinned)}},
            {games, {}},
            {tools, {f.app(QStringLiteral("t1"), tools)}},
            {hidden, {f.app(QStringLiteral("h1"), hidden)}},
            {notCategorized, {f.app(QStringLiteral("n1"), notCategorized)}}};
        for (int i = 1; i <= 3; ++i)
            content[1].apps.append(f.app(QStringLiteral("g%1").arg(i), games));
        f.model->setLauncherContent(content);
        f.model->setTotalWidth(kThreeColumns);
        // Saved so the records are on disk; processEvents then delivers what the save queued
        // before a test starts.
        QVERIFY(f.context().save());
        QCoreApplication::processEvents();
    }
    // Raw pointers into the fixture's main context, valid while the fixture lives.
    Category *pinned, *games, *tools, *hidden, *notCategorized;
};

// An entry without a label key gives an empty string.
QStringList labels(const QVariantList &entries)
{
    QStringList result;
    for (const QVariant &entry : entries)
        result.append(entry.toMap().value(QStringLiteral("label")).toString());
    return result;
}

// Builds the same path LauncherFixture::app gives, so tests can find a record by its name.
QString path(const QString &name)
{
    return QStringLiteral("/apps/") + name + QStringLiteral(".desktop");
}

} // namespace

// A horizontal list as the category strip's scroll area: ten buttons 100 wide, 200 of
// them visible, with margins of 18 on both sides.
class FakeStrip : public QObject {
    Q_OBJECT
    Q_PROPERTY(double contentX MEMBER m_contentX NOTIFY contentXChanged)
    Q_PROPERTY(double contentY MEMBER m_contentY NOTIFY contentYChanged)
    Q_PROPERTY(double width MEMBER m_width CONSTANT)
    Q_PROPERTY(double height MEMBER m_height CONSTANT)
    Q_PROPERTY(double contentWidth MEMBER m_contentWidth CONSTANT)
    Q_PROPERTY(double contentHeight MEMBER m_height CONSTANT)
    Q_PROPERTY(double originX MEMBER m_originX CONSTANT)
    Q_PROPERTY(double leftMargin MEMBER m_margin CONSTANT)
    Q_PROPERTY(double rightMargin MEMBER m_margin CONSTANT)
public:
    // Starts scrolled to 400, the value optionDigits treats as "the strip did not move".
    double m_contentX = 400;
    double m_contentY = 0;
    double m_width = 200;
    double m_height = 34;
    double m_contentWidth = 1000;
    double m_originX = 0;
    // Because of this margin, scrolling to the strip's start shows the margin and puts contentX at
    // -18, the expected value for All.
    double m_margin = 18;

    // Button i spans i * 100 to i * 100 + 100; for Games at index 2 the centre is 250, and
    // centring it in the 200-wide view gives contentX 250 - 100 = 150.
    void attachTo(LauncherScreen &screen)
    {
        screen.attachCategoryStrip(this);
        for (int i = 0; i < 10; ++i)
            screen.setCategoryStripFrame(i, 100.0 * i, 100);
    }

signals:
    void contentXChanged();
    void contentYChanged();
};

class LauncherScreenTest : public QObject {
    Q_OBJECT

private slots:
    void categoryListOffersNonEmptyVisibleCategories();
    void categoryListDigitsStopAfterTheNinth();
    void optionDigits_data();
    void optionDigits();
    void modifierKeysDriveTheScreenState();
    void arrowsNeedTheScrollProxy();
    void presentationResetOnViewTypeChange();
    void choosingTheViewInUseKeepsTheScreen();
    void keyWindowResetClearsEverything();
    void resetsBuildTheGridOnce();
    void headerRuleStepsOffAHeader();
    void arrowsAcrossHeaders_data();
    void arrowsAcrossHeaders();
    void appActions_data();
    void appActions();
    void actionsOnWhatIsGoneAnswer_data();
    void actionsOnWhatIsGoneAnswer();
    void categoryStripChangesInPlace();
    void removeFromCategoryDeletesTheEmptiedCategory();
    void newCategoryTakesTheNextSortOrder_data();
    void newCategoryTakesTheNextSortOrder();
    void appMenuOffersOrdinaryCategories();
    void headerMovesSwapNeighbours();
    void pinnedHeaderFollowsTheScrollOffset();
    void layoutRegistersEveryCellForKeyboardScrolls();
    void visibleRowsFollowTheViewport();
    void visibleRowsUpdateInPlace();
    void headerPlaceFollowsANewLastCategory();
    void tilesCarryTheirShortcutNumbers_data();
    void tilesCarryTheirShortcutNumbers();
    void dropClosesAtOnceAndMovesOnTheNextTurn();
    void dragCarriesARealFileUrl_data();
    void dragCarriesARealFileUrl();
    void widthIsDebounced();
    void texts_data();
    void texts();
    void warningOpensTheFolderSettings();
    void badgesNameThePlatformKeys();
    void presetSearchSurvivesOneReset();
    void tileDescriptionsGiveThePlace_data();
    void tileDescriptionsGiveThePlace();
    void returnCopiesTheCalculatorAnswer_data();
    void returnCopiesTheCalculatorAnswer();
    void menuPostsItsNotifications();
    void failedActionsAnswerOnScreen();
    void messageStaysUnderThePointer();
};

// Music has no apps and Hidden is reserved, so neither gets a button; the digits follow the
// offered order, with All at 1.
void LauncherScreenTest::categoryListOffersNonEmptyVisibleCategories()
{
    LauncherFixture f;
    Library lib(f);
    Category *music = f.category(QStringLiteral("Music"), 2); // empty: not offered
    Q_UNUSED(music);
    f.model->rebuildCategoryLists();
    LauncherScreen screen(*f.model);
    QCOMPARE(labels(screen.categoryListEntries()),
             (QStringList{QStringLiteral("All Alt+1"), QStringLiteral("Pinned Alt+2"),
                          QStringLiteral("Games Alt+3"), QStringLiteral("Tools Alt+4"),
                          QStringLiteral("Not Categorized Alt+5")}));
    // With no focused category, the All entry is the chosen one.
    QVERIFY(screen.categoryListEntries().first().toMap().value(QStringLiteral("chosen")).toBool());
}

void LauncherScreenTest::categoryListDigitsStopAfterTheNinth()
{
    LauncherFixture f;
    LauncherContent content;
    // Eleven categories plus All make twelve entries: All takes Alt+1, C1 to C8 take 2 to 9, C9
    // takes 0, and C10 and C11 get no digit.
    for (int i = 1; i <= 11; ++i) {
        Category *c = f.category(QStringLiteral("C%1").arg(i), i);
        content.append({c, {f.app(QStringLiteral("app%1").arg(i), c)}});
    }
    f.model->setLauncherContent(content);
    LauncherScreen screen(*f.model);
    const QStringList list = labels(screen.categoryListEntries());
    QCOMPARE(list.size(), 12);
    QCOMPARE(list[9], QStringLiteral("C9 Alt+0"));
    QCOMPARE(list[10], QStringLiteral("C10"));
    QCOMPARE(list[11], QStringLiteral("C11"));

    // With the list presented, key 0 focuses the tenth entry, C9.
    screen.setCategoryListPresented(true);
    post("keyboardPressedOptionNumberSet", {{QStringLiteral("key"), QStringLiteral("0")}});
    QCOMPARE(f.model->focusedCategory()->title(), QStringLiteral("C9"));
}

void LauncherScreenTest::optionDigits_data()
{
    QTest::addColumn<bool>("presented");
    QTest::addColumn<QVariantMap>("userInfo");
    QTest::addColumn<QString>("focused"); // title, "" for none, "-" unchanged (Tools)
    // The strip's contentX once scrolled: the chosen button in the centre, or the strip's
    // start (its margin shown) for All.
    QTest::addColumn<double>("stripX");

    const auto key = [](const QVariant &v) { return QVariantMap{{QStringLiteral("key"), v}}; };
    // Key 3 maps to the third entry (All, Pinned, Games), whose centre at 250 puts contentX at
    // 150.
    QTest::newRow("3 chooses the second offered")
        << true << key(QStringLiteral("3")) << "Games" << 150.0;
    // Key 1 is All: no focused category, and the strip returns to its start at -18.
    QTest::newRow("1 returns to All") << true << key(QStringLiteral("1")) << "" << -18.0;
    // In the rows from here on the key is ignored, Tools stays focused and the strip stays at 400.
    QTest::newRow("not presented: ignored") << false << key(QStringLiteral("3")) << "-" << 400.0;
    QTest::newRow("no button for 7") << true << key(QStringLiteral("7")) << "-" << 400.0;
    QTest::newRow("no user info") << true << QVariantMap() << "-" << 400.0;
    QTest::newRow("key not a string") << true << key(3) << "-" << 400.0;
}

void LauncherScreenTest::optionDigits()
{
    QFETCH(bool, presented);
    QFETCH(QVariantMap, userInfo);
    QFETCH(QString, focused);
    QFETCH(double, stripX);
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    FakeStrip strip;
    strip.attachTo(screen);
    f.model->setFocusedCategory(lib.tools);
    screen.setCategoryListPresented(presented);

    post("keyboardPressedOptionNumberSet", userInfo);
    QCoreApplication::processEvents();

    // "-" stands for the Tools focus set before the key.
    const QString expected = focused == QLatin1String("-") ? QStringLiteral("Tools") : focused;
    QCOMPARE(f.model->focusedCategory() ? f.model->focusedCategory()->title() : QString(),
             expected);
    // The list counts as shown when presented or when a category is focused, so the not-presented
    // row still shows it for Tools.
    QCOMPARE(screen.categoryListShown(), presented || !expected.isEmpty());
    // Only rows that scroll check for the animation being under way.
    if (stripX != 400.0) {
        // Animated: still on its way right after the key.
        QVERIFY2(strip.m_contentX > stripX && strip.m_contentX <= 400.0,
                 qPrintable(QString::number(strip.m_contentX)));
    }
    // QTRY_COMPARE waits for the animation to land, and the qWait(50) check after it makes sure
    // the strip then stays put.
    QTRY_COMPARE(strip.m_contentX, stripX);
    QTest::qWait(50);
    QCOMPARE(strip.m_contentX, stripX);
}

void LauncherScreenTest::modifierKeysDriveTheScreenState()
{
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    // Each press and release is handled within post: Ctrl shows key tips, Alt presents the list,
    // Shift turns on zoom.
    post("keyboardPressedCommand");
    QVERIFY(screen.showCommandKeyTips());
    post("keyboardReleasedCommand");
    QVERIFY(!screen.showCommandKeyTips());
    post("keyboardPressedOption");
    QVERIFY(screen.isCategoryListPresented());
    QVERIFY(screen.categoryListShown());
    post("keyboardReleasedOption");
    QVERIFY(!screen.categoryListShown());
    post("keyboardPressedShift");
    QVERIFY(f.model->zoomMode());
    post("keyboardReleasedShift");
    QVERIFY(!f.model->zoomMode());

    // Releasing Alt after choosing a category keeps the list.
    post("keyboardPressedOption");
    screen.chooseCategory(lib.games->categoryUUID());
    post("keyboardReleasedOption");
    QVERIFY(screen.categoryListShown());
}

void LauncherScreenTest::arrowsNeedTheScrollProxy()
{
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    // Before saveProxy no arrow moves the highlight.
    const int y = f.model->highlightItemY();
    post("keyboardPressedDown");
    post("keyboardPressedRight");
    QCOMPARE(f.model->highlightItemY(), y);
    QCOMPARE(f.model->highlightItemX(), 0);

    // Saving even a null proxy enables the arrow keys.
    screen.saveProxy(nullptr);
    post("keyboardPressedRight");
    QCOMPARE(f.model->highlightItemX(), 1);
    // Two Lefts from column 1 leave the highlight at column 0.
    post("keyboardPressedLeft");
    post("keyboardPressedLeft");
    QCOMPARE(f.model->highlightItemX(), 0);
    post("keyboardPressedDown");
    QVERIFY(f.model->highlightItemY() > y);
}

void LauncherScreenTest::presentationResetOnViewTypeChange()
{
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    f.model->setFocusedCategory(lib.games);
    f.model->setHighlightItemX(1);
    screen.setShowCommandKeyTips(true);
    screen.setCategoryListPresented(true);

    // Changing the view type resets focus, highlight, key tips and the list presentation.
    screen.chooseViewType(QStringLiteral("list"));
    QCoreApplication::processEvents(); // the defaults observer reports on the next turn

    QCOMPARE(f.model->viewTypeRaw(), QStringLiteral("list"));
    QCOMPARE(f.model->focusedCategory(), nullptr);
    QCOMPARE(f.model->highlightItemX(), 0);
    QCOMPARE(f.model->highlightItemY(), 1); // the header rule: row 0 is a header
    QVERIFY(!screen.showCommandKeyTips());
    QVERIFY(!screen.isCategoryListPresented());
    QCOMPARE(f.model->gridColumnCount(), 1);
}

void LauncherScreenTest::choosingTheViewInUseKeepsTheScreen()
{
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    QSignalSpy changed(f.model.get(), &LauncherViewObject::viewTypeChanged);
    f.model->setFocusedCategory(lib.games);
    f.model->setHighlightItemX(1);

    // Choosing the type already in use must change nothing: no viewTypeChanged, and focus and
    // highlight stay.
    screen.chooseViewType(f.model->viewTypeRaw());
    QCoreApplication::processEvents(); // the defaults observer reports on the next turn

    QCOMPARE(changed.size(), 0);
    QCOMPARE(f.model->focusedCategory(), lib.games);
    QCOMPARE(f.model->highlightItemX(), 1);
}

void LauncherScreenTest::keyWindowResetClearsEverything()
{
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    QSignalSpy focus(&screen, &LauncherScreen::focusSearchField);
    f.model->setZoomMode(true);
    f.model->setSearchText(QStringLiteral("g"));
    f.model->setShowDropList(true);
    f.model->setShowHiddenGroup(true);
    f.model->setFocusedCategory(lib.games);
    screen.setShowCommandKeyTips(true);
    screen.setCategoryListPresented(true);

    // One reset clears zoom, search, drop list, hidden group, focus, key tips and list, asks once
    // for the search field's focus and sets the pinned header index to 0.
    screen.keyWindowReset();

    QCOMPARE(focus.size(), 1);
    QVERIFY(!f.model->zoomMode());
    QCOMPARE(f.model->searchText(), QString());
    QVERIFY(!f.model->showDropList());
    QVERIFY(!f.model->showHiddenGroup());
    QCOMPARE(f.model->focusedCategory(), nullptr);
    QVERIFY(!screen.showCommandKeyTips());
    QVERIFY(!screen.categoryListShown());
    QCOMPARE(f.model->showingCategoryHeaderIndex(), std::optional<int>(0));
    QCOMPARE(f.model->highlightItemX(), 0);
}

// A show after a search must not paint the stale grid and then each step of the reset:
// one build, and none at all when the grid is already what the reset gives.
void LauncherScreenTest::resetsBuildTheGridOnce()
{
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    f.model->setZoomMode(true);
    f.model->setSearchText(QStringLiteral("g"));
    f.model->setShowHiddenGroup(true);
    f.model->setFocusedCategory(lib.games);
    QSignalSpy grids(f.model.get(), &LauncherViewObject::virtualGridChanged);

    // Four settings change, yet the reset announces a single grid build.
    screen.keyWindowReset();
    QCOMPARE(grids.size(), 1);
    QVERIFY(!f.model->gridIsSearch());
    const int rows = f.model->rowCount();

    // A second reset and a presentation reset change nothing, so no build is announced and the row
    // count stays.
    screen.keyWindowReset();
    screen.presentationReset();
    QCOMPARE(grids.size(), 1);
    QCOMPARE(f.model->rowCount(), rows);

    // A real change inside a reset is still announced.
    f.model->setFocusedCategory(lib.games);
    grids.clear();
    screen.presentationReset();
    QCOMPARE(grids.size(), 1);
    QCOMPARE(f.model->focusedCategory(), nullptr);
}

void LauncherScreenTest::headerRuleStepsOffAHeader()
{
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    // Rows: [Pinned] p1 p2 | [Games] g1 g2 g3 | [Tools] t1 | [Not Categorized] n1
    f.model->setHighlightItemY(2);
    QCOMPARE(f.model->highlightItemY(), 3);
    const int last = f.model->rowCount() - 1;
    f.model->setHighlightItemY(last);
    QCOMPARE(f.model->highlightItemY(), last);
}

void LauncherScreenTest::arrowsAcrossHeaders_data()
{
    QTest::addColumn<QString>("viewType");
    QTest::addColumn<QString>("keys"); // U D L R, from the first tile
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // Grid of 5: [A] / a1-a5 / a6 a7 . . . / [B] / b1 . . . . / [Hidden] (collapsed).
    QTest::newRow("down slides left off spacers") << "grid"
                                                  << "RRRRD" << 2 << 1;
    // From row 1 column 0: RRRR reaches a5 at column 4; D lands on a spacer in row 2 and slides
    // left to a7 at column 1; another D skips B's header at row 3 and slides to b1 at column 0.
    QTest::newRow("down skips a header") << "grid"
                                         << "RRRRDD" << 4 << 0;
    // A third D would reach the collapsed Hidden header, so the highlight stays on b1.
    QTest::newRow("down stops above collapsed Hidden") << "grid"
                                                       << "RRRRDDD" << 4 << 0;
    // U from b1 skips B's header back to row 2, keeping column 0.
    QTest::newRow("up from there stops") << "grid"
                                         << "RRRRDDDU" << 2 << 0;
    // DDU goes a1 to a6 to b1 and back to a6.
    QTest::newRow("up skips a header") << "grid"
                                       << "DDU" << 2 << 0;
    // U from row 1 lands on A's header at row 0, and the header rule sends it back to row 1.
    QTest::newRow("up at the first row") << "grid"
                                         << "U" << 1 << 0;
    // RR then D lands on a spacer at column 2 and slides to a7 at column 1; U then reaches a2 at
    // row 1, column 1.
    QTest::newRow("up within a category") << "grid"
                                          << "RRDU" << 1 << 1;
    // List: [A] / a1 .. a7 / [B] / b1 / [Hidden].
    QTest::newRow("list: down skips a header") << "list"
                                               << "DDDDDDD" << 9 << 0;
    // U from b1 skips row 8 back to a7 at row 7.
    QTest::newRow("list: up skips a header") << "list"
                                             << "DDDDDDDU" << 7 << 0;
    // Two Ds beyond b1 still end there, above Hidden.
    QTest::newRow("list: down stops above Hidden") << "list"
                                                   << "DDDDDDDDD" << 9 << 0;
    // With one column R changes nothing, and U from row 1 bounces off A's header.
    QTest::newRow("list: right never moves") << "list"
                                             << "RRU" << 1 << 0;
}

// The header rule reacts after a move: it neither undoes an Up over a header nor loops.
void LauncherScreenTest::arrowsAcrossHeaders()
{
    QFETCH(QString, viewType);
    QFETCH(QString, keys);
    QFETCH(int, row);
    QFETCH(int, column);
    LauncherFixture f;
    // Disconnected so no synchronization pass replaces the hand-made content.
    QObject::disconnect(f.store.get(), &DataModel::didSave, f.model.get(), nullptr);
    Category *a = f.category(QStringLiteral("A"), 1);
    Category *b = f.category(QStringLiteral("B"), 2);
    Category *hidden =
        f.category(QStringLiteral("Hidden"), std::numeric_limits<std::int64_t>::max() - 1,
                   ReservedType::hidden);
    LauncherContent content{{a, {}},
                            {b, {f.app(QStringLiteral("b1"), b)}},
                            {hidden, {f.app(QStringLiteral("h1"), hidden)}}};
    for (int i = 1; i <= 7; ++i)
        content[0].apps.append(f.app(QStringLiteral("a%1").arg(i), a));
    f.model->setLauncherContent(content);
    // Width 630 gives five columns in grid view, as checked below.
    f.model->setTotalWidth(630);
    f.model->setViewTypeRaw(viewType);
    f.model->rebuildGrid();
    LauncherScreen screen(*f.model);
    screen.saveProxy(nullptr);
    QCOMPARE(f.model->gridColumnCount(), viewType == QLatin1String("list") ? 1 : 5);
    // Every key string assumes the highlight starts on the first tile, row 1.
    f.model->resetHighlight();
    f.model->applyHeaderRule(); // already on row 0: no change for the screen to react to
    QCOMPARE(f.model->highlightItemY(), 1);

    const QHash<QChar, const char *> names{{u'U', "keyboardPressedUp"},
                                           {u'D', "keyboardPressedDown"},
                                           {u'L', "keyboardPressedLeft"},
                                           {u'R', "keyboardPressedRight"}};
    for (QChar key : keys)
        post(names.value(key));
    QCOMPARE(f.model->highlightItemY(), row);
    QCOMPARE(f.model->highlightItemX(), column);
    // Wherever the keys end, the highlight must rest on an application, not a header or spacer.
    QVERIFY(f.model->highlightedElement() && f.model->highlightedElement()->isApp());
}

void LauncherScreenTest::appActions_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("category");

    QTest::newRow("pin from a user category") << "t1"
                                              << "pin"
                                              << "Pinned";
    // Toggling pin on an app already in Pinned sends it to Not Categorized.
    QTest::newRow("unpin goes to Not Categorized") << "p1"
                                                   << "pin"
                                                   << "Not Categorized";
    QTest::newRow("hide from Pinned") << "p1"
                                      << "hide"
                                      << "Hidden";
    // Toggling hide on a hidden app likewise sends it to Not Categorized.
    QTest::newRow("unhide goes to Not Categorized") << "h1"
                                                    << "hide"
                                                    << "Not Categorized";
    // Any other action text is a category title, looked up and assigned.
    QTest::newRow("picker moves") << "n1"
                                  << "Games"
                                  << "Games";
}

void LauncherScreenTest::appActions()
{
    QFETCH(QString, app);
    QFETCH(QString, action);
    QFETCH(QString, category);
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    if (action == QLatin1String("pin"))
        screen.togglePin(path(app));
    else if (action == QLatin1String("hide"))
        screen.toggleHide(path(app));
    else
        screen.setAppCategory(path(app), f.store->categoryWithTitle(action)->categoryUUID());

    QVERIFY(!f.context().hasChanges()); // saved
    // Read back from a second store on the same file: the change reached the disk.
    auto reopened = DataModel::open(f.store->path());
    QVERIFY(reopened);
    QCOMPARE(reopened->appRecord(path(app))->category()->title(), category);
}

// A menu opened before discovery removed its application (or another window deleted the
// category) must not do nothing in silence.
void LauncherScreenTest::actionsOnWhatIsGoneAnswer_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("app");

    // "gone" gives /apps/gone.desktop, a path no record has.
    QTest::newRow("pin, gone application") << "pin"
                                           << "gone";
    QTest::newRow("hide, gone application") << "hide"
                                            << "gone";
    QTest::newRow("remove, gone application") << "remove"
                                              << "gone";
    QTest::newRow("new category, gone application") << "new"
                                                    << "gone";
    QTest::newRow("move, gone application") << "move"
                                            << "gone";
    // t1 exists, but the target UUID matches no category.
    QTest::newRow("move to a gone category") << "moveToGone"
                                             << "t1";
    // An unknown header UUID; no application is involved, so app is empty.
    QTest::newRow("move a gone header") << "header"
                                        << "";
}

void LauncherScreenTest::actionsOnWhatIsGoneAnswer()
{
    QFETCH(QString, action);
    QFETCH(QString, app);
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    QSignalSpy records(&screen, &LauncherScreen::recordsChanged);
    const QString games = lib.games->categoryUUID();
    // A well-formed UUID string that no category in the store is given.
    const QString gone = QStringLiteral("{00000000-0000-0000-0000-00000000dead}");
    if (action == QLatin1String("pin"))
        screen.togglePin(path(app));
    else if (action == QLatin1String("hide"))
        screen.toggleHide(path(app));
    else if (action == QLatin1String("remove"))
        screen.removeAppFromCategory(path(app));
    else if (action == QLatin1String("new"))
        screen.newCategoryForApp(path(app));
    else if (action == QLatin1String("move"))
        screen.setAppCategory(path(app), games);
    else if (action == QLatin1String("moveToGone"))
        screen.setAppCategory(path(app), gone);
    else
        screen.moveCategory(gone, true, false);

    // Every case must leave a message, emit no recordsChanged and leave nothing unsaved.
    QVERIFY2(!screen.message().isEmpty(), qPrintable(action));
    QCOMPARE(records.count(), 0);
    QVERIFY(!f.context().hasChanges());
    // When a real application is involved (t1), it stays in Tools.
    if (!app.isEmpty() && app != QLatin1String("gone"))
        QCOMPARE(f.store->appRecord(path(app))->category(), lib.tools);
}

// Choosing in the strip changes two buttons, not the list: the strip keeps its scroll
// place and its delegates.
void LauncherScreenTest::categoryStripChangesInPlace()
{
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    CategoryStrip &strip = *screen.categoryStrip();
    // The tester checks the strip model's invariants on each change it makes.
    QAbstractItemModelTester tester(&strip, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(&strip, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&strip, &QAbstractItemModel::dataChanged);
    QSignalSpy shown(&strip, &CategoryStrip::shownChanged);
    // Collects every row whose ChosenRole is true; exactly one is expected each time.
    const auto chosenRow = [&] {
        QList<int> chosen;
        for (int i = 0; i < strip.rowCount(); ++i)
            if (strip.index(i).data(CategoryStrip::ChosenRole).toBool())
                chosen.append(i);
        return chosen;
    };
    QCOMPARE(chosenRow(), QList<int>{0});
    QVERIFY(!strip.isShown());

    // Choosing Games changes two rows, the formerly chosen All and the new Games, without a reset,
    // and shows the strip once.
    screen.chooseCategory(lib.games->categoryUUID());
    QCOMPARE(reset.count(), 0);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(chosenRow(), QList<int>{2}); // All, Pinned, Games
    QCOMPARE(strip.index(2).data(CategoryStrip::LabelRole).toString(),
             QStringLiteral("Games Alt+3"));
    QVERIFY(strip.isShown());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(screen.categoryListEntries().size(), strip.rowCount());

    // A category emptied of its applications leaves the strip: a new list.
    screen.removeAppFromCategory(path(QStringLiteral("t1")));
    f.model->rebuildCategoryLists();
    f.model->setLauncherContent({{lib.pinned, f.model->appsOf(lib.pinned)},
                                 {lib.games, f.model->appsOf(lib.games)},
                                 {lib.notCategorized, f.model->appsOf(lib.notCategorized)}});
    // The content without Tools changes the row count, so the strip is reset and the digits close
    // up: Not Categorized becomes Alt+4.
    QVERIFY(reset.count() > 0);
    QCOMPARE(labels(screen.categoryListEntries()),
             (QStringList{QStringLiteral("All Alt+1"), QStringLiteral("Pinned Alt+2"),
                          QStringLiteral("Games Alt+3"), QStringLiteral("Not Categorized Alt+4")}));
}

void LauncherScreenTest::removeFromCategoryDeletesTheEmptiedCategory()
{
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    // t1 was Tools' only app, so removing it both moves it to Not Categorized and deletes Tools,
    // while Games, which keeps its apps, stays.
    screen.removeAppFromCategory(path(QStringLiteral("t1")));
    QCOMPARE(f.store->appRecord(path(QStringLiteral("t1")))->category(), lib.notCategorized);
    QVERIFY(lib.tools->isDeleted());
    QVERIFY(!lib.games->isDeleted());
}

void LauncherScreenTest::newCategoryTakesTheNextSortOrder_data()
{
    QTest::addColumn<QList<int>>("orders");
    QTest::addColumn<int>("expected");
    // The new order is one past the highest ordinary order: max(1, 4, 2) + 1 = 5, -3 + 1 = -2, and
    // 1 when only the reserved Not Categorized exists, whose order is not counted.
    QTest::newRow("1, 4, 2") << QList<int>{1, 4, 2} << 5;
    QTest::newRow("none") << QList<int>{} << 1;
    QTest::newRow("negative") << QList<int>{-3} << -2;
}

void LauncherScreenTest::newCategoryTakesTheNextSortOrder()
{
    QFETCH(QList<int>, orders);
    QFETCH(int, expected);
    LauncherFixture f;
    QObject::disconnect(f.store.get(), &DataModel::didSave, f.model.get(), nullptr);
    Category *notCategorized =
        f.category(QStringLiteral("Not Categorized"), std::numeric_limits<std::int64_t>::max(),
                   ReservedType::notCategorized);
    LauncherContent content{{notCategorized, {f.app(QStringLiteral("x"), notCategorized)}}};
    for (int order : orders) {
        Category *c = f.category(QStringLiteral("C%1").arg(order), order);
        // Each category gets one app so it is not empty; order + 10 keeps the app names apart from
        // x.
        content.append({c, {f.app(QStringLiteral("a%1").arg(order + 10), c)}});
    }
    f.model->setLauncherContent(content);
    LauncherScreen screen(*f.model);
    screen.newCategoryForApp(path(QStringLiteral("x")));
    const Category *created = f.store->appRecord(path(QStringLiteral("x")))->category();
    QCOMPARE(created->title(), QStringLiteral("Untitled"));
    QCOMPARE(created->sortOrder(), std::int64_t(expected));
    QCOMPARE(created->systemIconName(), QStringLiteral("folder"));
    QVERIFY(!created->reservedType());
    // newCategoryForApp saves its change at once.
    QVERIFY(!f.context().hasChanges());
}

void LauncherScreenTest::appMenuOffersOrdinaryCategories()
{
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    // A pinned app cannot be removed from its category, and its menu offers only the ordinary
    // categories Games and Tools, none of them marked.
    const QVariantMap pinnedMenu = screen.appMenu(path(QStringLiteral("p1")));
    QVERIFY(!pinnedMenu.value(QStringLiteral("canRemove")).toBool());
    QCOMPARE(pinnedMenu.value(QStringLiteral("pinLabel")).toString(), QStringLiteral("Unpin"));
    QCOMPARE(pinnedMenu.value(QStringLiteral("hideLabel")).toString(), QStringLiteral("Hide"));
    QStringList titles;
    for (const QVariant &c : pinnedMenu.value(QStringLiteral("categories")).toList()) {
        titles.append(c.toMap().value(QStringLiteral("title")).toString());
        QVERIFY(!c.toMap().value(QStringLiteral("marked")).toBool());
    }
    QCOMPARE(titles, (QStringList{QStringLiteral("Games"), QStringLiteral("Tools")}));

    // t1 can be removed, and Tools, the second entry, is marked as its current category.
    const QVariantMap toolMenu = screen.appMenu(path(QStringLiteral("t1")));
    QVERIFY(toolMenu.value(QStringLiteral("canRemove")).toBool());
    QCOMPARE(toolMenu.value(QStringLiteral("pinSymbol")).toString(), QStringLiteral("pin.fill"));
    QVERIFY(toolMenu.value(QStringLiteral("categories"))
                .toList()[1]
                .toMap()
                .value(QStringLiteral("marked"))
                .toBool());
    // A hidden app's hide toggle reads Unhide.
    QCOMPARE(
        screen.appMenu(path(QStringLiteral("h1"))).value(QStringLiteral("hideLabel")).toString(),
        QStringLiteral("Unhide"));
}

void LauncherScreenTest::headerMovesSwapNeighbours()
{
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    // Only ordinary categories take part: Games is first, Tools is last.
    const QVariantMap games = screen.headerPlace(lib.games->categoryUUID(), false);
    QVERIFY(games.value(QStringLiteral("isFirst")).toBool());
    QVERIFY(!games.value(QStringLiteral("isLast")).toBool());
    QVERIFY(screen.headerPlace(lib.tools->categoryUUID(), false)
                .value(QStringLiteral("isLast"))
                .toBool());

    // Moving Tools up swaps the two sort orders, 4 and 1, and saves; moving the first category up,
    // or the reserved Pinned at all, changes nothing.
    screen.moveCategory(lib.games->categoryUUID(), true, false); // first: nothing
    QCOMPARE(lib.games->sortOrder(), 1);
    screen.moveCategory(lib.tools->categoryUUID(), true, false);
    QCOMPARE(lib.tools->sortOrder(), 1);
    QCOMPARE(lib.games->sortOrder(), 4);
    QVERIFY(!f.context().hasChanges());
    screen.moveCategory(lib.pinned->categoryUUID(), false, true); // not in the list: nothing
    QCOMPARE(lib.pinned->sortOrder(), std::numeric_limits<std::int64_t>::min());
}

void LauncherScreenTest::pinnedHeaderFollowsTheScrollOffset()
{
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    screen.trackScrollOffset(500); // no proxy: only cleared
    QCOMPARE(f.model->showingCategoryHeaderIndex(), std::nullopt);

    screen.saveProxy(nullptr);
    // The third argument, 0, 300 and 900, is the position the scroll offsets below are compared
    // with.
    screen.registerHeader(lib.pinned->categoryUUID(), 0, 0, 300, 40);
    screen.registerHeader(lib.games->categoryUUID(), 0, 300, 300, 40);
    // Tools not laid out yet (0); Not Categorized far below.
    screen.registerHeader(lib.notCategorized->categoryUUID(), 0, 900, 300, 40);

    // At 0 no header has been scrolled past, so none is pinned; at 10 Pinned is, and at 400 Games,
    // which starts at 300.
    screen.trackScrollOffset(0);
    QCOMPARE(f.model->showingCategoryHeaderIndex(), std::nullopt);
    screen.trackScrollOffset(10);
    QCOMPARE(f.model->showingCategoryHeaderIndex(), std::optional<int>(0));
    QCOMPARE(screen.pinnedHeader().value(QStringLiteral("displayTitle")).toString(),
             QStringLiteral("Pinned"));
    screen.trackScrollOffset(400);
    QCOMPARE(f.model->showingCategoryHeaderIndex(), std::optional<int>(1));
    // One announcement per scroll step at most, none while the pinned header stays.
    QSignalSpy announced(f.model.get(), &LauncherViewObject::showingCategoryHeaderIndexChanged);
    // 420 is still between Games and Not Categorized, so nothing is announced.
    screen.trackScrollOffset(420);
    QCOMPARE(announced.size(), 0);
    screen.trackScrollOffset(1000); // Tools and Hidden are unregistered: skipped
    QCOMPARE(f.model->showingCategoryHeaderIndex(), std::optional<int>(4));
    QCOMPARE(announced.size(), 1);

    // A scroll step announces at most one change, however many headers lie above it.
    QSignalSpy changes(f.model.get(), &LauncherViewObject::showingCategoryHeaderIndexChanged);
    // 1000 to 1001 keeps index 4, while 1001 to 400 and back announce once each.
    screen.trackScrollOffset(1001);
    QCOMPARE(changes.size(), 0);
    screen.trackScrollOffset(400);
    QCOMPARE(changes.size(), 1);
    screen.trackScrollOffset(1000);
    QCOMPARE(changes.size(), 2);

    // During a search no pinned header is offered.
    f.model->setSearchText(QStringLiteral("g"));
    QVERIFY(screen.pinnedHeader().isEmpty());
}

void LauncherScreenTest::layoutRegistersEveryCellForKeyboardScrolls()
{
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    screen.saveProxy(nullptr);
    screen.setHeaderHeight(30);
    screen.setLabelHeight(10);
    const auto proxy = *screen.savedProxy();
    const QList<double> tops = screen.rowTops();
    QCOMPARE(tops.size(), f.model->rowCount());
    // A header row takes its height plus the bottom margin; a tile row takes the cell width, label
    // gap, label height 10 and grid spacing.
    const double header = 30 + LauncherGridLayout::kHeaderBottomMargin;
    const double inset = LauncherGridLayout::kGridTopInset;
    QCOMPARE(tops[0], inset);
    QCOMPARE(tops[1], inset + header);
    // p1 sits in row 1, right below Pinned's header.
    QCOMPARE(proxy.getPosition(ScrollId(path(QStringLiteral("p1")))), inset + header);
    // Tools' header is the fifth row: two headers and two application rows above it.
    const double tile =
        screen.cellWidth() + LauncherGridLayout::kTileLabelGap + 10 + f.model->gridSpacing();
    QCOMPARE(proxy.getPosition(ScrollId(QUuid::fromString(lib.tools->categoryUUID()))),
             inset + 2 * header + 2 * tile);
    // Five headers and four tile rows: Pinned, Games, Tools and Not Categorized each have one row
    // of tiles.
    QCOMPARE(screen.contentHeight(), inset + 5 * header + 4 * tile); // the folded Hidden header too
}

namespace {

// Inverts roleNames so roles can be looked up by name; value() gives 0 for a name the model lacks.
QHash<QByteArray, int> rolesOf(const QAbstractItemModel &model)
{
    QHash<QByteArray, int> roles;
    const auto names = model.roleNames();
    for (auto it = names.begin(); it != names.end(); ++it)
        roles.insert(it.value(), it.key());
    return roles;
}

// The grid rows a slot of the screen's rows shows, in slot order (free slots left out).
QList<int> shownRows(const QAbstractItemModel &rows)
{
    // A rowIndex below 0 marks a free slot.
    const int role = rolesOf(rows).value("rowIndex");
    QList<int> shown;
    for (int i = 0; i < rows.rowCount(); ++i) {
        const int row = rows.data(rows.index(i, 0), role).toInt();
        if (row >= 0)
            shown.append(row);
    }
    return shown;
}

// The screen's rows show exactly the grid rows reaching into the viewport's band, in
// order and before any free slot, each with its place and its cells as the view object
// reads them.
void verifyWindow(const LauncherScreen &screen, const LauncherViewObject &model, double top,
                  double height)
{
    const QAbstractItemModel &rows = *screen.visibleRows();
    const auto roles = rolesOf(rows);
    const QList<double> tops = screen.rowTops();
    const QList<double> heights = screen.rowHeights();
    QList<int> expected;
    for (int i = 0; i < tops.size(); ++i) {
        const double y = tops[i];
        // A row is expected when it overlaps the viewport widened by kRowBuildMargin at both ends:
        // its bottom below top − margin and its top at most bottom + margin.
        if (y + heights[i] > top - LauncherGridLayout::kRowBuildMargin &&
            y <= top + height + LauncherGridLayout::kRowBuildMargin)
            expected.append(i);
    }
    QList<int> shown;
    bool freeSlotSeen = false;
    for (int i = 0; i < rows.rowCount(); ++i) {
        const QModelIndex index = rows.index(i, 0);
        const int row = rows.data(index, roles["rowIndex"]).toInt();
        if (row < 0) {
            freeSlotSeen = true;
            continue;
        }
        // All free slots must come after the shown rows.
        QVERIFY2(!freeSlotSeen, "a shown row after a free slot");
        shown.append(row);
        QCOMPARE(rows.data(index, roles["rowTop"]).toDouble(), tops[row]);
        QCOMPARE(rows.data(index, roles["rowHeight"]).toDouble(), heights[row]);
        const bool header = rows.data(index, roles["kind"]).toString() == QLatin1String("header");
        // A header row carries only its category's UUID, compared with the first element of that
        // grid row.
        if (header) {
            QCOMPARE(rows.data(index, roles["categoryUUID"]).toString(),
                     model.virtualGrid().at(row).first().category()->categoryUUID());
            continue;
        }
        const QVariantList cells = rows.data(index, roles["cells"]).toList();
        QCOMPARE(cells.size(), model.virtualGrid().at(row).size());
        // A tile's cell is the element plus what the screen adds (its badge, its place).
        for (int column = 0; column < cells.size(); ++column) {
            const QVariantMap cell = cells[column].toMap();
            const QVariantMap element = model.elementAt(row, column);
            // Each key of the view object's element must match in the cell; extra keys in the cell
            // are allowed.
            for (auto it = element.begin(); it != element.end(); ++it)
                QCOMPARE(cell.value(it.key()), it.value());
        }
    }
    QCOMPARE(shown, expected);
}

// The library above on a screen with fixed header and label heights, its rows checked
// by the model tester throughout.
struct RowsFixture {
    // Members are built in declaration order before this body runs, so the tester already watches
    // the rows when the heights are set.
    RowsFixture()
    {
        screen.setHeaderHeight(30);
        screen.setLabelHeight(10);
    }
    LauncherFixture f;
    Library lib{f};
    LauncherScreen screen{*f.model};
    QAbstractItemModelTester tester{screen.visibleRows(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest};
};

} // namespace

void LauncherScreenTest::visibleRowsFollowTheViewport()
{
    RowsFixture rows;
    LauncherFixture &f = rows.f;
    LauncherScreen &screen = rows.screen;
    // More than six rows lets the viewport below be smaller than the grid.
    QVERIFY(f.model->rowCount() > 6);
    const double total = screen.contentHeight();
    // value(1) reads row 1, a tile row below Pinned's header.
    const double rowHeight = screen.rowHeights().value(1);
    // A viewport smaller than the grid, so that scrolling adds and drops rows at both ends.
    const double viewport =
        std::max(1.0, total - 2 * LauncherGridLayout::kRowBuildMargin - 3 * rowHeight);
    // The tops cover the start, partial scrolls, the end and past it, with jumps back to 0 in
    // between.
    for (double top : {0.0, rowHeight, 2.5 * rowHeight, total, 0.0, total + 1000, 0.0}) {
        screen.setViewport(top, viewport);
        verifyWindow(screen, *f.model, top, viewport);
        // Stops at the first failing window, since a failed QCOMPARE inside verifyWindow returns
        // only from it.
        if (QTest::currentTestFailed())
            return;
    }
    // Scrolled 1000 past the content, no slot shows a row.
    screen.setViewport(total + 1000, viewport);
    QCOMPARE(shownRows(*screen.visibleRows()), QList<int>());
}

void LauncherScreenTest::visibleRowsUpdateInPlace()
{
    RowsFixture fixture;
    LauncherFixture &f = fixture.f;
    Library &lib = fixture.lib;
    LauncherScreen &screen = fixture.screen;
    // A viewport 10000 high shows every row.
    screen.setViewport(0, 10000);
    QAbstractItemModel &rows = *screen.visibleRows();
    const auto roles = rolesOf(rows);
    QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    // The persistent index stays valid at row 0 only if rows are neither removed nor reset.
    const QPersistentModelIndex first(rows.index(0, 0));
    const int before = rows.rowCount();

    // Typing: the grid shrinks to the results; rows that stay are changed, not rebuilt, and
    // the others are freed, not removed.
    f.model->setSearchText(QStringLiteral("g"));
    verifyWindow(screen, *f.model, 0, 10000);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(shownRows(rows).size(), f.model->rowCount());
    QVERIFY(f.model->rowCount() < before);
    QVERIFY(first.isValid());
    QCOMPARE(first.row(), 0);
    QVERIFY(changed.count() > 0);

    // And back: the freed slots show the rows again.
    f.model->setSearchText(QString());
    verifyWindow(screen, *f.model, 0, 10000);
    // The slot count is back to before: the freed slots were reused, none were added.
    QCOMPARE(rows.rowCount(), before);
    QCOMPARE(inserted.count() + removed.count(), 0);

    // A rename reaches the header row as a change of its titles only.
    f.model->setSearchText(QString());
    changed.clear();
    removed.clear();
    inserted.clear();
    lib.games->setTitle(QStringLiteral("Play"));
    // The rename is pushed through by rebuilding the lists and setting the same content again.
    f.model->rebuildCategoryLists();
    f.model->setLauncherContent(f.model->launcherContent());
    verifyWindow(screen, *f.model, 0, 10000);
    QCOMPARE(removed.count() + inserted.count(), 0);
    bool titleChanged = false;
    // Each dataChanged carries (topLeft, bottomRight, roles); the row now titled Play must name
    // title and not cells.
    for (const QList<QVariant> &arguments : std::as_const(changed)) {
        const QModelIndex index = arguments.at(0).toModelIndex();
        const auto changedRoles = arguments.at(2).value<QList<int>>();
        if (rows.data(index, roles["title"]).toString() == QLatin1String("Play")) {
            titleChanged = true;
            QVERIFY(changedRoles.contains(roles["title"]));
            QVERIFY(!changedRoles.contains(roles["cells"]));
        }
    }
    QVERIFY(titleChanged);
}

// The header arrows read isFirst/isLast from the rows: a category added at the end must
// reach the previously last header as a change, not only on a rebuild of its row.
void LauncherScreenTest::headerPlaceFollowsANewLastCategory()
{
    LauncherFixture f;
    QObject::disconnect(f.store.get(), &DataModel::didSave, f.model.get(), nullptr);
    Category *a = f.category(QStringLiteral("A"), 1);
    Category *b = f.category(QStringLiteral("B"), 2);
    AppRecord *a1 = f.app(QStringLiteral("a1"), a);
    AppRecord *a2 = f.app(QStringLiteral("a2"), a);
    AppRecord *b1 = f.app(QStringLiteral("b1"), b);
    f.model->setLauncherContent({{a, {a1, a2}}, {b, {b1}}});
    f.model->setTotalWidth(kThreeColumns);
    LauncherScreen screen(*f.model);
    screen.setHeaderHeight(30); // lays the rows out
    screen.setViewport(0, 10000);
    QAbstractItemModel &rows = *screen.visibleRows();
    const auto roles = rolesOf(rows);
    // Returns (isFirst, isLast) of the shown row for the category, or (false, false) when no shown
    // row has it.
    const auto placeOf = [&](const Category *category) {
        for (int i = 0; i < rows.rowCount(); ++i) {
            const QModelIndex index = rows.index(i, 0);
            if (index.data(roles.value("rowIndex")).toInt() >= 0 &&
                index.data(roles.value("categoryUUID")).toString() == category->categoryUUID())
                return std::pair(index.data(roles.value("isFirst")).toBool(),
                                 index.data(roles.value("isLast")).toBool());
        }
        return std::pair(false, false);
    };
    QCOMPARE(placeOf(a), std::pair(true, false));
    QCOMPARE(placeOf(b), std::pair(false, true));

    // a2 moves into a new category; with didSave disconnected, the content is set by hand with the
    // new category last.
    screen.newCategoryForApp(a2->path());
    Category *created = a2->category();
    QVERIFY(created != a);
    f.model->setLauncherContent({{a, {a1}}, {b, {b1}}, {created, {a2}}});

    QCOMPARE(placeOf(b), std::pair(false, false));
    QCOMPARE(placeOf(created), std::pair(false, true));
}

// A tile's badge and description come with its cell: they follow a search or a focused
// category as a change of the row, with nothing for the tile to call back.
void LauncherScreenTest::tilesCarryTheirShortcutNumbers_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("focusGames");
    QTest::addColumn<QStringList>("numbered"); // app names, in shortcut order

    // Without search or focus only the first category, Pinned, is numbered; in a search the
    // results; with Games focused its three apps.
    QTest::newRow("all: the first category") << "" << false << QStringList{"p1", "p2"};
    QTest::newRow("search: the results") << "g" << false << QStringList{"g1", "g2", "g3"};
    QTest::newRow("focused category") << "" << true << QStringList{"g1", "g2", "g3"};
}

void LauncherScreenTest::tilesCarryTheirShortcutNumbers()
{
    QFETCH(QString, search);
    QFETCH(bool, focusGames);
    QFETCH(QStringList, numbered);
    RowsFixture fixture;
    LauncherFixture &f = fixture.f;
    LauncherScreen &screen = fixture.screen;
    screen.setViewport(0, 10000);
    QAbstractItemModel &rows = *screen.visibleRows();
    const auto roles = rolesOf(rows);
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);

    f.model->setSearchText(search);
    if (focusGames)
        f.model->setFocusedCategory(fixture.lib.games);
    // After a search or a focus change, the badges arrive as dataChanged on the rows.
    if (!search.isEmpty() || focusGames)
        QVERIFY(!changed.isEmpty());

    QMap<int, QString> badges;
    int apps = 0;
    for (int i = 0; i < rows.rowCount(); ++i) {
        const QModelIndex index = rows.index(i, 0);
        const int row = index.data(roles["rowIndex"]).toInt();
        if (row < 0)
            continue; // a free slot keeps what it showed last
        const QVariantList cells = index.data(roles["cells"]).toList();
        for (int column = 0; column < cells.size(); ++column) {
            const QVariantMap cell = cells[column].toMap();
            if (cell.value(QStringLiteral("kind")) != QLatin1String("app"))
                continue;
            ++apps;
            QCOMPARE(cell.value(QStringLiteral("description")).toString(),
                     screen.tileDescription(row, column));
            QVERIFY(!cell.value(QStringLiteral("name")).toString().isEmpty());
            // The -2 default marks a missing key, so an unnumbered cell must carry exactly -1 and
            // no badge.
            const int number = cell.value(QStringLiteral("shortcutNumber"), -2).toInt();
            const QString badge = cell.value(QStringLiteral("shortcutBadge")).toString();
            if (number < 0) {
                QCOMPARE(number, -1);
                QCOMPARE(badge, QString());
                continue;
            }
            // A number may appear only once.
            QVERIFY2(!badges.contains(number), qPrintable(badge));
            QCOMPARE(badge, LauncherScreen::commandBadge(number));
            badges.insert(number, cell.value(QStringLiteral("path")).toString());
        }
    }
    QVERIFY(apps > 0);
    QStringList expected;
    for (const QString &name : std::as_const(numbered))
        expected.append(path(name));
    // QMap orders by number, so the paths come out in shortcut order.
    QCOMPARE(badges.values(), expected);
}

void LauncherScreenTest::dropClosesAtOnceAndMovesOnTheNextTurn()
{
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    f.model->setShowDropList(true);
    // The drop list closes at once, but the move waits for the next turn of the event loop.
    screen.dropOnCategory(QUrl::fromLocalFile(path(QStringLiteral("n1"))),
                          lib.games->categoryUUID());
    QVERIFY(!f.model->showDropList());
    QCOMPARE(f.store->appRecord(path(QStringLiteral("n1")))->category(), lib.notCategorized);
    QCoreApplication::processEvents();
    QCOMPARE(f.store->appRecord(path(QStringLiteral("n1")))->category(), lib.games);

    // A file no record has moves nothing: Games keeps g1 to g3 plus n1, four apps.
    screen.dropOnCategory(QUrl::fromLocalFile(QStringLiteral("/nowhere.desktop")),
                          lib.games->categoryUUID());
    QCoreApplication::processEvents();
    QCOMPARE(lib.games->apps().size(), 4);
}

void LauncherScreenTest::dragCarriesARealFileUrl_data()
{
    QTest::addColumn<QString>("name");
    // Names whose characters have meaning in URLs or need percent-encoding.
    QTest::newRow("hash") << "C# Studio";
    QTest::newRow("question mark") << "What?";
    QTest::newRow("percent") << "100%20 sure";
    QTest::newRow("non-ASCII") << QStringLiteral("K\u00e4se");
}

// The URL a tile drags must name its own file, whatever the path holds.
void LauncherScreenTest::dragCarriesARealFileUrl()
{
    QFETCH(QString, name);
    LauncherFixture f;
    Category *tools = f.category(QStringLiteral("Tools"), 1);
    AppRecord *app = f.app(name, tools);
    const QVariantMap cell = LauncherGridModel::cellData(GridElement::app(app));
    // StrictMode rejects a malformed URL, and the local file must round-trip to the record's path
    // exactly.
    const QUrl url(cell.value(QStringLiteral("fileUrl")).toString(), QUrl::StrictMode);
    QVERIFY(url.isValid());
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), app->path());
}

void LauncherScreenTest::widthIsDebounced()
{
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    QSignalSpy widths(f.model.get(), &LauncherViewObject::totalWidthChanged);
    QSignalSpy focus(&screen, &LauncherScreen::focusSearchField);
    // A shown width applies at once at 90 percent, 1000 to 900.
    screen.widthShown(1000);
    QCOMPARE(f.model->totalWidth(), 900.0);
    // Changes are debounced: only the last, 800, lands as 720, followed by one focus of the search
    // field.
    for (double w : {1010.0, 1020.0, 800.0})
        screen.widthChanged(w);
    QCOMPARE(f.model->totalWidth(), 900.0);
    QVERIFY(focus.wait(1000));
    QCOMPARE(f.model->totalWidth(), 720.0);
    // Two width changes: one for the shown width, one for the debounced change.
    QCOMPARE(widths.size(), 2);
    QCOMPARE(focus.size(), 1);
}

void LauncherScreenTest::texts_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("tileName");
    QTest::newRow("bundle") << "Safari.app"
                            << "Safari";
    QTest::newRow("plain") << "Mail"
                           << "Mail";
    // tileName cuts at the first .app, so "My.app Helper.app" gives My.
    QTest::newRow("inner") << "My.app Helper.app"
                           << "My";
}

void LauncherScreenTest::texts()
{
    QFETCH(QString, input);
    QFETCH(QString, tileName);
    QCOMPARE(LauncherScreen::tileName(input), tileName);

    LauncherFixture f;
    LauncherScreen screen(*f.model);
    // The no-results text trims the spaces and newline around the search.
    f.model->setSearchText(QStringLiteral("  zzqx \n"));
    QCOMPARE(screen.noResultsText(), QStringLiteral("No Results for \"zzqx\""));
}

void LauncherScreenTest::tileDescriptionsGiveThePlace_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("showHidden");
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("description");

    // A description gives the place in the category and its title, pinned or hidden apps add a
    // word, and a search counts over the results only, with no title.
    QTest::newRow("first of a category") << "" << false << "g1"
                                         << "1 of 3, Games";
    QTest::newRow("last of a full row") << "" << false << "g3"
                                        << "3 of 3, Games";
    QTest::newRow("alone in its category") << "" << false << "t1"
                                           << "1 of 1, Tools";
    QTest::newRow("pinned") << "" << false << "p2"
                            << "2 of 2, Pinned, pinned";
    QTest::newRow("hidden, unfolded") << "" << true << "h1"
                                      << "1 of 1, Hidden, hidden";
    QTest::newRow("search counts the results") << "g" << false << "g2"
                                               << "2 of 3";
}

void LauncherScreenTest::tileDescriptionsGiveThePlace()
{
    QFETCH(QString, search);
    QFETCH(bool, showHidden);
    QFETCH(QString, app);
    QFETCH(QString, description);
    LauncherFixture f;
    Library lib(f);
    LauncherScreen screen(*f.model);
    f.model->setShowHiddenGroup(showHidden);
    f.model->setSearchText(search);
    f.model->rebuildGrid();

    int found = 0;
    const VirtualGrid &grid = f.model->virtualGrid();
    // Searches the grid for the app's single tile and checks its description.
    for (int row = 0; row < grid.size(); ++row) {
        for (int column = 0; column < grid[row].size(); ++column) {
            const AppRecord *record = grid[row][column].appRecord();
            if (!record || record->path() != path(app))
                continue;
            ++found;
            QCOMPARE(screen.tileDescription(row, column), description);
        }
    }
    QCOMPARE(found, 1);
    // Not a tile: nothing to say.
    QCOMPARE(screen.tileDescription(0, 99), QString());
    QCOMPARE(screen.tileDescription(-1, 0), QString());
}

void LauncherScreenTest::warningOpensTheFolderSettings()
{
    LauncherFixture f;
    LauncherScreen screen(*f.model);
    // The advice names this platform's folders, not a Spotlight command.
    const QString text = LauncherScreen::warningText();
    QVERIFY2(text.contains(QStringLiteral("/usr/share/applications")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("mdutil")), qPrintable(text));
    QSignalSpy posted(&kestrelkit::NotificationCenter::defaultCenter(),
                      &kestrelkit::NotificationCenter::posted);
    screen.openFolderSettings();
    QStringList names;
    for (const auto &args : posted)
        names.append(args.at(0).toString());
    QCOMPARE(names, (QStringList{QStringLiteral("showSettingsWindow"),
                                 QStringLiteral("showPreferencePermissions")}));
}

void LauncherScreenTest::badgesNameThePlatformKeys()
{
    // Ctrl is the command modifier in badges; 0 gets its own badge as Ctrl+0.
    QCOMPARE(LauncherScreen::commandBadge(3), QStringLiteral("Ctrl+3"));
    QCOMPARE(LauncherScreen::commandBadge(0), QStringLiteral("Ctrl+0"));
}

void LauncherScreenTest::presetSearchSurvivesOneReset()
{
    LauncherFixture f;
    LauncherScreen screen(*f.model);
    f.model->setSearchText(QStringLiteral("left over"));
    // A search asked for from outside: the reset that comes with showing the window must
    // not wipe it, and only that one reset keeps it.
    screen.presetSearch(QStringLiteral("gimp"));
    screen.keyWindowReset();
    QCOMPARE(f.model->searchText(), QStringLiteral("gimp"));
    screen.keyWindowReset();
    QCOMPARE(f.model->searchText(), QString());
}

void LauncherScreenTest::returnCopiesTheCalculatorAnswer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("copied");
    QTest::addColumn<bool>("handled");
    // 2+3 has a calculator card and no matching app, so Return copies 5; 2*3 also matches the app
    // "2*3 Tool", which Return launches instead; zzqx and a bare 5 get no card, so Return is not
    // handled.
    QTest::newRow("card, no application") << "2+3" << QStringList{"5"} << true;
    QTest::newRow("highlighted application launches instead") << "2*3" << QStringList{} << true;
    QTest::newRow("no card") << "zzqx" << QStringList{} << false;
    QTest::newRow("plain number has no card") << "5" << QStringList{} << false;
}

void LauncherScreenTest::returnCopiesTheCalculatorAnswer()
{
    QFETCH(QString, text);
    QFETCH(QStringList, copied);
    LauncherFixture f;
    f.model->setLauncherContent(
        {{f.category(QStringLiteral("Tools"), 1), {f.app(QStringLiteral("2*3 Tool"), nullptr)}}});
    QStringList clipboard;
    LauncherScreenHooks hooks;
    hooks.copyToClipboard = [&clipboard](const QString &text) { clipboard.append(text); };
    LauncherScreen screen(*f.model, hooks);
    QSignalSpy confirmation(&screen, &LauncherScreen::calculatorCopiedChanged);
    f.model->setSearchText(text);
    QTEST(screen.submitSearch(), "handled");
    QCOMPARE(clipboard, copied);
    QCOMPARE(screen.calculatorCopied(), !copied.isEmpty());
    if (!copied.isEmpty()) // the confirmation goes away by itself
        QTRY_COMPARE(screen.calculatorCopied(), false);
    // Two changes when copied: the confirmation turning on and going off.
    QCOMPARE(confirmation.count(), copied.isEmpty() ? 0 : 2);
    // Ctrl+C with the card shown copies the same answer.
    QCOMPARE(screen.copyCalculatorResult(), !copied.isEmpty() || text == QLatin1String("2*3"));
}

void LauncherScreenTest::menuPostsItsNotifications()
{
    LauncherFixture f;
    LauncherScreen screen(*f.model);
    QSignalSpy posted(&kestrelkit::NotificationCenter::defaultCenter(),
                      &kestrelkit::NotificationCenter::posted);
    screen.showSettings();
    screen.checkForUpdates();
    screen.fullScreenChanged();
    QStringList names;
    for (const auto &args : posted)
        names.append(args.at(0).toString());
    QCOMPARE(names,
             (QStringList{QStringLiteral("showSettingsWindow"), QStringLiteral("checkUpdate"),
                          QStringLiteral("updateFullScreen")}));
}

// Reveal and feedback fail outside the program (no file manager, no mail program): what
// they answer must reach the screen, not only the log.
void LauncherScreenTest::failedActionsAnswerOnScreen()
{
    LauncherFixture f;
    LauncherScreenHooks hooks;
    // The sendFeedback hook stores its callback here so the test can answer it later.
    std::function<void(const QString &)> pendingMail;
    hooks.reveal = [](const QString &path, const std::function<void(const QString &)> &answer) {
        answer(QStringLiteral("cannot show ") + path);
    };
    hooks.sendFeedback = [&pendingMail](std::function<void(const QString &)> answer) {
        pendingMail = std::move(answer); // answered later, as the archive is made
    };
    LauncherScreen screen(*f.model, hooks);
    QSignalSpy changed(&screen, &LauncherScreen::messageChanged);

    screen.revealApp(QStringLiteral("/apps/x.desktop"));
    QCOMPARE(screen.message(), QStringLiteral("cannot show /apps/x.desktop"));
    screen.sendFeedback();
    QVERIFY(pendingMail);
    pendingMail(QStringLiteral("no mail program"));
    QCOMPARE(screen.message(), QStringLiteral("no mail program"));
    screen.dismissMessage();
    QCOMPARE(screen.message(), QString());
    // Three messageChanged: the reveal answer, the mail answer and the dismissal.
    QCOMPARE(changed.size(), 3);
}

// A message going by itself pulls the grid up: not while the pointer is over the window
// (it may be aiming at a header), and not in a later showing.
void LauncherScreenTest::messageStaysUnderThePointer()
{
    LauncherFixture f;
    LauncherScreen screen(*f.model);
    // A short lifetime of 30; the 120 wait below is well past it, so the message staying proves
    // the pointer holds it.
    screen.setMessageLifetime(30);
    const QString text = QStringLiteral("Updates come from your package manager.");

    screen.showMessage(text); // nothing holds it: it goes
    QTRY_COMPARE(screen.message(), QString());

    screen.pointerInWindow(true);
    screen.showMessage(text);
    QTest::qWait(120);
    QCOMPARE(screen.message(), text);
    screen.pointerInWindow(false); // its time starts when the pointer leaves
    QCOMPARE(screen.message(), text);
    QTRY_COMPARE(screen.message(), QString());

    screen.pointerInWindow(true);
    screen.showMessage(text);
    screen.resetWhileHidden(); // the showing it answered has ended
    QCOMPARE(screen.message(), QString());
    screen.showMessage(text); // hiding also let go of the pointer's hold
    QTRY_COMPARE(screen.message(), QString());
}

// Runs on a QCoreApplication with no GUI; the moc include supplies the meta-objects of FakeStrip
// and the test class.
QTEST_GUILESS_MAIN(LauncherScreenTest)
#include "LauncherScreenTest.moc"
