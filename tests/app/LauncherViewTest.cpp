// The launcher screen in QML, offscreen, over a view model with a temporary store:
// typing, the search extras, tiles, badges, the category list and the header editor.

#include "../launcher/LauncherFixture.h"

#include "velmora/app/AppIconProvider.h"
#include "velmora/app/PublicSettings.h"
#include "velmora/app/VelmoraWindow.h"
#include "velmora/app/WindowContent.h"
#include "velmora/launcher/LauncherScreen.h"

#include "kestrelkit/NotificationCenter.h"

#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace velmora;
using namespace velmora::test;

namespace {

// Rows are built by a Repeater, so they are found through the visual tree.
QQuickItem *visibleItemNamed(QQuickItem *root, const QString &name)
{
    // Depth-first, pre-order: the first visible match wins. A hidden item is skipped together with
    // its whole subtree, so matches inside it are never found.
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = visibleItemNamed(child, name))
            return found;
    }
    return nullptr;
}

QList<QQuickItem *> itemsOfType(QQuickItem *root, const char *typeName)
{
    QList<QQuickItem *> found;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        // QML-defined types carry a generated suffix on their class name, so a prefix match is
        // used. The search descends into every child but keeps only visible matches.
        if (QString::fromLatin1(child->metaObject()->className())
                .startsWith(QLatin1String(typeName)) &&
            child->isVisible())
            found.append(child);
        found += itemsOfType(child, typeName);
    }
    return found;
}

// The grid's delegates by identity, shown or kept hidden for reuse: rows, their places,
// tiles and headers (not the pinned header above the grid).
QList<QQuickItem *> gridDelegates(QQuickItem *root)
{
    // Unlike itemsOfType, this keeps hidden items too, so delegates parked for reuse still count
    // as existing.
    QList<QQuickItem *> found;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        const QString type = QString::fromLatin1(child->metaObject()->className());
        if (type.startsWith(QLatin1String("GridRow")) ||
            type.startsWith(QLatin1String("GridCell")) ||
            type.startsWith(QLatin1String("AppItemView")) ||
            child->objectName().startsWith(QLatin1String("header:")))
            found.append(child);
        found += gridDelegates(child);
    }
    return found;
}

// Which grid delegates were made or destroyed since it was taken.
class DelegateCensus {
public:
    // Snapshots the delegates present now; changes() compares against it.
    explicit DelegateCensus(QQuickItem *root)
        : m_root(root)
    {
        for (QQuickItem *item : gridDelegates(root))
            m_known.append(item);
    }
    // An empty result means the same delegates exist as at the snapshot. A snapshot pointer gone
    // null reads "destroyed", and a current delegate missing from the snapshot reads "made" with
    // its class and objectName.
    [[nodiscard]] QStringList changes() const
    {
        QStringList changes;
        QSet<QObject *> alive;
        for (const QPointer<QQuickItem> &item : m_known) {
            if (item)
                alive.insert(item);
            else
                changes << QStringLiteral("destroyed");
        }
        for (QQuickItem *item : gridDelegates(m_root)) {
            if (!alive.contains(item))
                changes << QStringLiteral("made %1 %2")
                               .arg(QString::fromLatin1(item->metaObject()->className()),
                                    item->objectName());
        }
        return changes;
    }

private:
    QQuickItem *m_root;
    // QPointer turns null when its item is deleted, which is how destruction is detected without
    // dangling pointers.
    QList<QPointer<QQuickItem>> m_known;
};

void post(const char *name)
{
    // Posts on the shared default center, which the tests use to stand for the command and option
    // keys being pressed and released.
    kestrelkit::NotificationCenter::defaultCenter().post(QString::fromLatin1(name));
}

} // namespace

// Each test builds a Screen: a fixture store and model, the launcher loaded into a shown window,
// and helpers to find items and type.
class LauncherViewTest : public QObject {
    Q_OBJECT

    struct Screen {
        // `moreCategories`: that many further categories of one app each.
        explicit Screen(int moreCategories = 0)
            : settings(f.defaults.get())
        {
            // Keeps saves in the store from resetting the model's content. The tests set it
            // themselves, as resync in movedHeaderKeepsTheFocus does.
            QObject::disconnect(f.store.get(), &DataModel::didSave, f.model.get(), nullptr);
            Category *tools = f.category(QStringLiteral("Tools"), 1);
            Category *games = f.category(QStringLiteral("Games"), 2);
            // Tools gets four apps and Games two, giving the six tiles several tests wait for.
            LauncherContent content{{tools, {}}, {games, {}}};
            for (const char *name : {"Calculator", "Terminal", "Files", "Text Editor"})
                content[0].apps.append(f.app(QString::fromLatin1(name), tools));
            for (const char *name : {"Chess", "Mines"})
                content[1].apps.append(f.app(QString::fromLatin1(name), games));
            // Each extra category holds one app, so moreCategories 20 adds "More 0" to "More 19",
            // each with "App 0" to "App 19".
            for (int i = 0; i < moreCategories; ++i) {
                Category *more = f.category(QStringLiteral("More %1").arg(i), 3 + i);
                content.append({more, {f.app(QStringLiteral("App %1").arg(i), more)}});
            }
            f.model->setLauncherContent(content);
            screen = std::make_unique<LauncherScreen>(*f.model);
            // The engine takes ownership of the image provider.
            content_.engine().addImageProvider(QStringLiteral("appicon"), new AppIconProvider);
            window.resize(700, 600);
            QVERIFY(content_.loadLauncher(window, settings, screen.get()));
            window.show();
            QVERIFY(QTest::qWaitForWindowActive(&window)); // becoming key resets the screen first
            // Waits until the model has a layout width before the tests measure or click anything.
            QTRY_VERIFY(f.model->totalWidth() > 0);
            // The debounced width lands later and may reset the highlight: let it.
            QTest::qWait(3 * LauncherGridLayout::kResizeDebounceMs);
            // Delivers whatever the wait left queued, so each test starts from a settled screen.
            QCoreApplication::processEvents();
        }
        QObject *named(const char *name) const
        {
            // Finds the first descendant of any QObject type by objectName, so non-visual objects
            // such as the menu are found too, hidden or not.
            return window.contentItem()->findChild<QObject *>(QString::fromLatin1(name));
        }
        void type(const QByteArray &text)
        {
            // One key click per byte, which suits the ASCII text the tests type.
            for (char c : text)
                QTest::keyClick(&window, c);
        }

        // Members are built in this order and destroyed in reverse. settings reads from f, so f
        // must come first, and the window goes before the content and screen it shows.
        LauncherFixture f;
        PublicSettings settings;
        std::unique_ptr<LauncherScreen> screen;
        WindowContent content_;
        VelmoraWindow window;
    };

private slots:
    void tilesAndHeadersAreBuilt();
    void searchShowsResultsOrTheNoResultsLine();
    void calculatorCard();
    void commandShowsBadgesAndAltTheCategoryList();
    void clickMovesTheHighlight();
    void ctrlDigitIsNotTypedAndBackgroundFollowsFullScreen();
    void menuTakesEscapeAndClosesWithTheLauncher();
    void submenuEntryShowsTheSubmenusSymbol();
    void emptyDiscoveryOffersTheFolderSettings();
    void dropListShowsItsScrollBarWhenItDoesNotFit_data();
    void dropListShowsItsScrollBarWhenItDoesNotFit();
    void movedHeaderKeepsTheFocus();
    void typingRebindsTheTiles();
    void scrollingRebindsTheRows();
};

void LauncherViewTest::tilesAndHeadersAreBuilt()
{
    Screen s;
    // Four Tools apps plus two Games apps give six tiles, under at least one title per category.
    QTRY_COMPARE(itemsOfType(s.window.contentItem(), "AppItemView").size(), 6);
    QCOMPARE(itemsOfType(s.window.contentItem(), "SectionTitleView").size() >= 2, true);
}

void LauncherViewTest::searchShowsResultsOrTheNoResultsLine()
{
    Screen s;
    // "term" matches Terminal only among the six names ("Text Editor" does not contain it), hence
    // one tile.
    s.type("term");
    QCOMPARE(s.f.model->searchText(), QStringLiteral("term"));
    QTRY_COMPARE(itemsOfType(s.window.contentItem(), "AppItemView").size(), 1);
    auto *noResults = qobject_cast<QQuickItem *>(s.named("noResults"));
    QVERIFY(noResults);
    QVERIFY(!noResults->isVisible());

    // The search becomes "termzz", which matches nothing. The no-results line quotes the full
    // search text.
    s.type("zz");
    QTRY_VERIFY(noResults->isVisible());
    QCOMPARE(noResults->property("text").toString(), QStringLiteral("No Results for \"termzz\""));
    QCOMPARE(itemsOfType(s.window.contentItem(), "AppItemView").size(), 0);
}

void LauncherViewTest::calculatorCard()
{
    Screen s;
    // "2+3" shows the calculator card with 5.
    s.type("2+3");
    auto *card = qobject_cast<QQuickItem *>(s.named("calculatorCard"));
    QVERIFY(card);
    QTRY_VERIFY(card->isVisible());
    QCOMPARE(s.named("calculatorResult")->property("text").toString(), QStringLiteral("5"));
    // Ctrl+A selects the field's text, so the next key replaces it and the search becomes just
    // "5".
    QTest::keyClick(&s.window, Qt::Key_A, Qt::ControlModifier);
    s.type("5");
    QTRY_VERIFY(!card->isVisible()); // a plain number shows no card
}

void LauncherViewTest::commandShowsBadgesAndAltTheCategoryList()
{
    Screen s;
    QTRY_COMPARE(itemsOfType(s.window.contentItem(), "AppItemView").size(), 6);
    QCOMPARE(itemsOfType(s.window.contentItem(), "Badge").size(), 0);
    int numbered = 0;
    // Counts the grid cells the model gives a shortcut number (0 or more) across every row and
    // column. The badges shown must equal that count.
    for (int row = 0; row < s.f.model->rowCount(); ++row)
        for (int column = 0; column < s.f.model->gridColumnCount(); ++column)
            numbered += s.f.model->shortcutNumberAt(row, column) >= 0 ? 1 : 0;
    QVERIFY(numbered > 0);
    post("keyboardPressedCommand");
    QTRY_COMPARE(itemsOfType(s.window.contentItem(), "Badge").size(), numbered);
    for (QQuickItem *badge : itemsOfType(s.window.contentItem(), "Badge"))
        QVERIFY2(badge->property("text").toString().startsWith(QStringLiteral("Ctrl+")),
                 qPrintable(badge->property("text").toString()));
    post("keyboardReleasedCommand");
    QTRY_COMPARE(itemsOfType(s.window.contentItem(), "Badge").size(), 0);

    auto *list = qobject_cast<QQuickItem *>(s.named("categoryList"));
    QVERIFY(list);
    // The category list's parent sits at height 0 until the option key is held, then opens to 34.
    QCOMPARE(list->parentItem()->height(), 0.0);
    post("keyboardPressedOption");
    QTRY_COMPARE(list->parentItem()->height(), 34.0);
    post("keyboardReleasedOption");
    QTRY_COMPARE(list->parentItem()->height(), 0.0);
}

void LauncherViewTest::clickMovesTheHighlight()
{
    Screen s;
    QList<QQuickItem *> tiles;
    QTRY_COMPARE((tiles = itemsOfType(s.window.contentItem(), "AppItemView")).size(), 6);
    QQuickItem *third = nullptr;
    for (QQuickItem *tile : tiles)
        if (tile->property("row").toInt() == 1 && tile->property("column").toInt() == 2)
            third = tile;
    QVERIFY(third);
    // Clicks at the tile's horizontal centre, 20 px from its top.
    QTest::mouseClick(&s.window, Qt::LeftButton, {},
                      third->mapToScene(QPointF(third->width() / 2, 20)).toPoint());
    // Checked right after the click with no waiting: the model's highlight moves at once, Y being
    // the row and X the column. Only the tile's selected look may lag.
    QCOMPARE(s.f.model->highlightItemY(), 1);
    QCOMPARE(s.f.model->highlightItemX(), 2);
    QTRY_VERIFY(third->property("selected").toBool());
}

void LauncherViewTest::menuTakesEscapeAndClosesWithTheLauncher()
{
    Screen s;
    auto *button = qobject_cast<QQuickItem *>(s.named("menuButton"));
    QObject *menu = s.named("launcherMenu");
    QVERIFY(button && menu);
    // Opens the menu by clicking the centre of its button. It waits for the menu to report opened
    // and the window to report a popover.
    const auto openMenu = [&] {
        QTest::mouseClick(
            &s.window, Qt::LeftButton, {},
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QTRY_VERIFY(menu->property("opened").toBool());
        QVERIFY(s.window.showingPopover());
    };

    // Escape closes the menu only; the launcher stays.
    openMenu();
    QTest::keyClick(&s.window, Qt::Key_Escape);
    QTRY_VERIFY(!menu->property("visible").toBool());
    QVERIFY(s.window.isVisible());
    QVERIFY(!s.window.showingPopover());

    // Hiding the launcher closes the menu, so it does not come back open.
    openMenu();
    s.window.hide();
    QTRY_VERIFY(!menu->property("visible").toBool());
    QVERIFY(!s.window.showingPopover());
}

void LauncherViewTest::submenuEntryShowsTheSubmenusSymbol()
{
    // The menu draws a submenu's entry itself; the symbol is there only if the submenu is a
    // SymbolMenu.
    Screen s;
    QObject *menu = s.named("launcherMenu");
    QVERIFY(menu);
    QStringList symbols;
    // Walks every entry through the menu's itemAt. Only entries that carry a submenu contribute
    // their symbol, so exactly one such entry must exist.
    for (int i = 0; i < menu->property("count").toInt(); ++i) {
        QQuickItem *entry = nullptr;
        QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry),
                                          Q_ARG(int, i)));
        if (entry && entry->property("subMenu").value<QObject *>())
            symbols << entry->property("symbol").toString();
    }
    QCOMPARE(symbols, QStringList{QStringLiteral("viewfinder")});
}

void LauncherViewTest::emptyDiscoveryOffersTheFolderSettings()
{
    Screen s;
    auto *card = qobject_cast<QQuickItem *>(s.named("discoveryWarning"));
    QVERIFY(card);
    QVERIFY(!card->isVisible());
    // An empty discovery result is what makes the warning card appear.
    s.f.model->discoverServiceDidUpdate({});
    QTRY_VERIFY(card->isVisible());
    QSignalSpy posted(&kestrelkit::NotificationCenter::defaultCenter(),
                      &kestrelkit::NotificationCenter::posted);
    // Invoking clicked emits the button's signal directly, without a mouse event. The spy has
    // recorded every posted notification by name.
    QVERIFY(QMetaObject::invokeMethod(s.named("openFolderSettingsButton"), "clicked"));
    QStringList names;
    for (const auto &args : posted)
        names.append(args.at(0).toString());
    QVERIFY2(names.contains(QStringLiteral("showPreferencePermissions")),
             qPrintable(names.join(u',')));
}

void LauncherViewTest::dropListShowsItsScrollBarWhenItDoesNotFit_data()
{
    QTest::addColumn<int>("moreCategories");
    QTest::addColumn<bool>("shown");
    // With only the base two categories the list fits, but twenty more do not.
    QTest::newRow("fits") << 0 << false;
    QTest::newRow("does not fit") << 20 << true;
}

// Not only once scrolled: a list taller than the window shows at once that it scrolls.
void LauncherViewTest::dropListShowsItsScrollBarWhenItDoesNotFit()
{
    QFETCH(int, moreCategories);
    QFETCH(bool, shown);
    Screen s(moreCategories);
    s.f.model->setShowDropList(true);
    auto *bar = qobject_cast<QQuickItem *>(s.named("dropListScrollBar"));
    QVERIFY(bar);
    // The bar counts as drawn only if it and its handle are both visible and the handle is not
    // faded below 0.1 opacity.
    const auto drawn = [bar] {
        auto *handle = bar->property("contentItem").value<QQuickItem *>();
        return bar->isVisible() && handle && handle->isVisible() && handle->opacity() > 0.1;
    };
    if (shown)
        QTRY_VERIFY(drawn());
    // Checked again after 300 ms in both rows, so a bar that fades out after showing, or that
    // appears late, fails.
    QTest::qWait(300);
    QCOMPARE(drawn(), shown);
}

// Ctrl+Up/Down on a focused header moves its category, and the keyboard focus moves with
// it: the rows are reused, so it used to stay on the row (now another category's) or be
// dropped with it.
void LauncherViewTest::movedHeaderKeepsTheFocus()
{
    Screen s;
    // The store's did-save is not wired here: synchronisation hands the model its content.
    const auto resync = [&s] {
        LauncherContent content;
        QList<Category *> categories = s.f.model->sortedCategories();
        // Ordering by sortOrder lets the rebuilt content follow the move that Ctrl+Up/Down made in
        // the store.
        std::sort(categories.begin(), categories.end(), [](const Category *a, const Category *b) {
            return a->sortOrder() < b->sortOrder();
        });
        for (Category *category : categories)
            content.append({category, s.f.model->appsOf(category)});
        s.f.model->setLauncherContent(content);
    };
    const auto focusName = [&s] {
        QQuickItem *focus = s.window.activeFocusItem();
        // Empty when nothing has focus.
        return focus ? focus->objectName() : QString();
    };
    const auto header = [&s](const char *title) {
        return visibleItemNamed(s.window.contentItem(),
                                QStringLiteral("header:") + QLatin1String(title));
    };
    const auto headerTop = [&header](const char *title) {
        QQuickItem *item = header(title);
        // Gives -1 for a header not visible, so the >= 0 checks also prove the header exists.
        return item ? item->mapToScene(QPointF()).y() : -1.0;
    };
    QTRY_VERIFY(header("Tools"));
    header("Tools")->forceActiveFocus();
    QCOMPARE(focusName(), QStringLiteral("header:Tools"));

    // Ctrl+Down on the focused Tools header moves Tools below Games. After resync, Games must be
    // drawn above it and focus must still be on header:Tools.
    QTest::keyClick(&s.window, Qt::Key_Down, Qt::ControlModifier);
    resync();
    QTRY_VERIFY(headerTop("Games") >= 0 && headerTop("Games") < headerTop("Tools"));
    QTRY_COMPARE(focusName(), QStringLiteral("header:Tools"));

    QTest::keyClick(&s.window, Qt::Key_Up, Qt::ControlModifier);
    resync();
    QTRY_VERIFY(headerTop("Tools") >= 0 && headerTop("Tools") < headerTop("Games"));
    QTRY_COMPARE(focusName(), QStringLiteral("header:Tools"));
}

// Once the search grid's rows exist, keys that shrink, grow and empty it make and destroy
// no delegate: tiles and rows are rebound.
void LauncherViewTest::typingRebindsTheTiles()
{
    // Only "App 0" to "App 19" contain "app", so all the results are those extra apps.
    Screen s(20); // all of the results fit in the window
    s.type("app");
    const auto tiles = [&s] { return itemsOfType(s.window.contentItem(), "AppItemView").size(); };
    QTRY_COMPARE(tiles(), qsizetype(s.f.model->searchResultCount()));
    QVERIFY(tiles() >= 20);
    // Snapshots the delegates after the first search has built the rows.
    const DelegateCensus census(s.window.contentItem());
    QSet<qsizetype> shown;
    // The search text runs "app ", "app 1", "app ", "app", "appx", "app", "appp", shrinking,
    // emptying and regrowing the results.
    for (const char *key : {" ", "1", "\b", "\b", "x", "\b", "p"}) {
        if (*key == '\b')
            QTest::keyClick(&s.window, Qt::Key_Backspace);
        else
            s.type(key);
        QTRY_COMPARE(tiles(), qsizetype(s.f.model->searchResultCount()));
        // Collects distinct tile counts to show the keys really changed the grid.
        shown.insert(tiles());
        const QStringList changes = census.changes();
        QVERIFY2(changes.isEmpty(), qPrintable(s.f.model->searchText() + QStringLiteral(": ") +
                                               changes.join(QStringLiteral(", "))));
    }
    QVERIFY(shown.size() >= 3); // the keys did change the grid
}

// Scrolling through the grid a second time makes and destroys no delegate: rows that leave
// the viewport are rebound to those that come into it.
void LauncherViewTest::scrollingRebindsTheRows()
{
    Screen s(60);
    auto *flick = qobject_cast<QQuickItem *>(s.named("gridFlickable"));
    QVERIFY(flick);
    // Sixty one-app categories make the grid scroll more than 3000 px past the viewport.
    const double bottom = flick->property("contentHeight").toDouble() - flick->height();
    QVERIFY(bottom > 3000);
    const auto scrollTo = [flick](double y) {
        // Setting contentY and processing events makes the view lay out rows for that position
        // before the census is read.
        flick->setProperty("contentY", y);
        QCoreApplication::processEvents();
    };
    // The first pass builds what the viewport needs.
    for (double y = 0; y <= bottom; y += 40)
        scrollTo(y);
    scrollTo(0);
    // Back at the top, the last category's header must be out of view, so it being shown later
    // proves the scroll reached it.
    QVERIFY(!visibleItemNamed(s.window.contentItem(), QStringLiteral("header:More 59")));

    // Taken after the first pass, so the second pass must reuse everything the first one made.
    const DelegateCensus census(s.window.contentItem());
    for (double y = 0; y <= bottom; y += 40) {
        scrollTo(y);
        const QStringList changes = census.changes();
        QVERIFY2(changes.isEmpty(), qPrintable(QString::number(y) + QStringLiteral(": ") +
                                               changes.join(QStringLiteral(", "))));
    }
    scrollTo(bottom);
    QVERIFY(visibleItemNamed(s.window.contentItem(), QStringLiteral("header:More 59")));
}

// Needs a full GUI application, since the screen is shown in a window.
QTEST_MAIN(LauncherViewTest)
#include "LauncherViewTest.moc"

void LauncherViewTest::ctrlDigitIsNotTypedAndBackgroundFollowsFullScreen()
{
    Screen s;
    // "term" leaves one tile, so Ctrl+3 has no third tile to open.
    s.type("term");
    // No third tile to open: the shortcut is swallowed, not typed into the field.
    QTest::keyClick(&s.window, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(s.f.model->searchText(), QStringLiteral("term"));

    // The rounded background is the content's first item with a radius.
    QQuickItem *root = s.window.contentItem()->childItems().value(0);
    QVERIFY(root);
    QQuickItem *background = nullptr;
    for (QQuickItem *child : root->childItems()) {
        // Takes the first child of the content's first item that has a radius property.
        if (child->property("radius").isValid()) {
            background = child;
            break;
        }
    }
    QVERIFY(background);
    // 28 while windowed; switching the settings to fullscreen must bring it down to 0.
    QCOMPARE(background->property("radius").toDouble(), 28.0);
    s.settings.setFullscreen(true);
    QTRY_COMPARE(background->property("radius").toDouble(), 0.0);
}
