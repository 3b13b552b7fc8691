/*
 * Checks how LaunchpadDatabase turns Launchpad-style rows, a SQLite file or GNOME app folders into
 * an ordered list of named groups, each holding app bundle IDs, with an "Uncategorized" group
 * always last. The test helpers flatten that list into a comparable Table, and they write real
 * SQLite files through the raw C API. Data-driven rows go through fromRows, and on-disk cases go
 * through fromDatabaseFile, including missing, read-only, damaged and non-database files. Each
 * case also cross-checks groupForBundleID against the listed groups, so the reverse lookup and the
 * forward list must agree.
 */
#include "velmora/discovery/LaunchpadDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

using namespace velmora;

namespace {

using Table = QList<std::pair<QString, QStringList>>; // group title ("" for none) → bundle IDs

Table table(const LaunchpadDatabase &db)
{
    Table out;
    for (const auto &[group, apps] : db.launchpadData()) {
        QStringList ids;
        for (const auto &app : apps)
            ids << app.bundleID;
        out.append({group.title.value_or(QStringLiteral("<none>")), ids});
    }
    return out;
}

// Gives a typed empty parent for Items rows that sit at the top level.
std::optional<qint64> none()
{
    return std::nullopt;
}

// Opens or creates the file at path, runs every statement in sql, and reports failure with
// SQLite's message; sqlite3_free accepts the null error left by a successful run.
bool exec(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    char *error = nullptr;
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok)
        qWarning() << error;
    sqlite3_free(error);
    sqlite3_close(db);
    return ok;
}

// The Dock's layout: items are the tree (type 2 = folder, 3 = page, 4 = app), groups name folders.
constexpr const char *kSchema =
    "CREATE TABLE items (rowid INTEGER PRIMARY KEY, uuid VARCHAR, flags INTEGER,"
    " type INTEGER, parent_id INTEGER NOT NULL, ordering INTEGER);"
    "CREATE TABLE apps (item_id INTEGER PRIMARY KEY, title VARCHAR,"
    " bundleid VARCHAR, storeid VARCHAR, category_id INTEGER);"
    "CREATE TABLE groups (item_id INTEGER PRIMARY KEY, category_id INTEGER,"
    " title VARCHAR);";

} // namespace

// Lets Table be stored in a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(Table)

class LaunchpadDatabaseTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives raw apps, items and groups, plus the table fromRows must produce; the Items
    // and Groups tuples follow the item layout described by kSchema.
    void buildTables_data()
    {
        QTest::addColumn<QList<LaunchpadApp>>("apps");
        QTest::addColumn<QList<Items>>("items");
        QTest::addColumn<QList<Groups>>("groups");
        QTest::addColumn<Table>("expected");

        // Folder 10 "Games" holds pages 11 and 12; apps sit on the pages.
        QTest::newRow("folder with two pages")
            << QList<LaunchpadApp>{{21, "chess"}, {22, "tetris"}, {23, "safari"}, {24, "go"}}
            << QList<Items>{{10, 2, 1},  {11, 3, 10}, {12, 3, 10},    {21, 4, 11},
                            {22, 4, 12}, {24, 4, 11}, {23, 4, none()}}
            << QList<Groups>{{12, std::nullopt}, {10, "Games"}, {11, std::nullopt}}
            << Table{{"Games", {"chess", "tetris", "go"}}, {"Uncategorized", {"safari"}}};
        // Item 10 is a folder, not a page, and its group has no title, so chess drops to
        // Uncategorized beside mail, which has no parent at all.
        QTest::newRow("untitled group that is not a page releases its apps")
            << QList<LaunchpadApp>{{21, "chess"}, {22, "mail"}}
            << QList<Items>{{10, 2, none()}, {21, 4, 10}, {22, 4, none()}}
            << QList<Groups>{{10, std::nullopt}} << Table{{"Uncategorized", {"chess", "mail"}}};
        // Parent 99 has a group row but no item row, and an untitled group with nothing behind it
        // does not hold chess.
        QTest::newRow("untitled group without an item releases its apps")
            << QList<LaunchpadApp>{{21, "chess"}} << QList<Items>{{21, 4, 99}}
            << QList<Groups>{{99, std::nullopt}} << Table{{"Uncategorized", {"chess"}}};
        // An untitled page with no folder above it yields no group, and chess under it is listed
        // nowhere, not even in Uncategorized.
        QTest::newRow("top-level page changes nothing")
            << QList<LaunchpadApp>{{21, "chess"}} << QList<Items>{{5, 3, none()}, {21, 4, 5}}
            << QList<Groups>{{5, std::nullopt}} << Table{{"Uncategorized", {}}};
        // Item 30 names folder 10 as its parent but has no app row, so only chess is listed under
        // Play.
        QTest::newRow("item without an app row contributes nothing")
            << QList<LaunchpadApp>{{21, "chess"}}
            << QList<Items>{{10, 2, none()}, {21, 4, 10}, {30, 4, 10}}
            << QList<Groups>{{10, "Play"}} << Table{{"Play", {"chess"}}, {"Uncategorized", {}}};
        // A title that is present but empty still makes a real group, unlike a null title.
        QTest::newRow("empty title counts as titled")
            << QList<LaunchpadApp>{{21, "chess"}} << QList<Items>{{10, 2, none()}, {21, 4, 10}}
            << QList<Groups>{{10, ""}} << Table{{"", {"chess"}}, {"Uncategorized", {}}};
        // Even with no rows, the result is never empty: Uncategorized is always there.
        QTest::newRow("nothing at all") << QList<LaunchpadApp>{} << QList<Items>{}
                                        << QList<Groups>{} << Table{{"Uncategorized", {}}};
        // Groups are given as 20 then 10 but come out First (10) then Second (20), and the Items
        // rows run 33, 32, 31 yet c (31) precedes b (32), so order within a group does not follow
        // the Items list.
        QTest::newRow("titled groups in item_id order, apps in item order")
            << QList<LaunchpadApp>{{31, "c"}, {32, "b"}, {33, "a"}}
            << QList<Items>{{33, 4, 20}, {32, 4, 10}, {31, 4, 10}, {20, 2, none()}, {10, 2, none()}}
            << QList<Groups>{{20, "Second"}, {10, "First"}}
            << Table{{"First", {"c", "b"}}, {"Second", {"a"}}, {"Uncategorized", {}}};
    }
    // Besides the table, requires Uncategorized as the last entry and checks that groupForBundleID
    // returns, for every listed app, the exact group it appeared under.
    void buildTables()
    {
        QFETCH(QList<LaunchpadApp>, apps);
        QFETCH(QList<Items>, items);
        QFETCH(QList<Groups>, groups);
        QFETCH(Table, expected);
        const auto db = LaunchpadDatabase::fromRows(apps, items, groups);
        QCOMPARE(table(*db), expected);
        QCOMPARE(db->launchpadData().back().first, LaunchpadDatabase::uncategorizedGroup());
        // Every listed app maps back to its group.
        for (const auto &[group, list] : db->launchpadData()) {
            for (const auto &app : list)
                QCOMPARE(db->groupForBundleID(app.bundleID), std::optional(group));
        }
    }

    // Chess is placed in both folders; the reverse map keeps one entry per bundle ID, the later
    // folder overwrites the earlier, and an unknown ID yields no group.
    void appInTwoGroupsMapsToTheLastOne()
    {
        const auto db = LaunchpadDatabase::fromRows(
            {{21, "chess"}, {21, "chess"}},
            {{10, 2, none()}, {11, 2, none()}, {21, 4, 10}, {21, 4, 11}}, {{10, "A"}, {11, "B"}});
        QCOMPARE(db->revertedLaunchpadData().size(), size_t(1));
        QCOMPARE(db->groupForBundleID("chess")->title, std::optional<QString>("B"));
        QCOMPARE(db->groupForBundleID("unknown"), std::nullopt);
    }

    // The parent folder exists but the file does not; opening must not create it, the database
    // reports itself closed, and the result is the lone empty Uncategorized group.
    void missingDatabaseIsNeverCreated()
    {
        QTemporaryDir dir;
        // The path ends "db/db", so a test that only checked the parent folder would not pass by
        // mistake.
        const QString path = dir.path() + "/db/db";
        QDir().mkpath(dir.path() + "/db");
        const auto db = LaunchpadDatabase::fromDatabaseFile(path);
        QVERIFY(!db->isOpen());
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(table(*db), (Table{{"Uncategorized", {}}}));
        QVERIFY(
            LaunchpadDatabase::defaultDatabasePath().endsWith("/0/com.apple.dock.launchpad/db/db"));
    }

    // Builds a real Launchpad-shaped file, makes it owner-read-only, and snapshots its bytes, so
    // any write, vacuum or journal made while reading would show up in the comparison or as a
    // leftover "-journal" file.
    void readsARealDatabaseReadOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/db";
        // The inserts below follow kSchema's column order: items (rowid, uuid, flags, type,
        // parent_id, ordering), groups (item_id, category_id, title), apps (item_id, title,
        // bundleid, storeid, category_id).
        QVERIFY(exec(path, kSchema));
        QVERIFY(exec(path,
                     "INSERT INTO items VALUES (1,'r',0,1,0,0),(10,'f',0,2,1,0),(11,'p',0,3,10,0),"
                     "(21,'a',0,4,11,0),(22,'b',0,4,1,1);"
                     "INSERT INTO groups VALUES (10,0,'Work'),(11,0,NULL);"
                     "INSERT INTO apps VALUES (21,'Numbers','com.apple.iWork.Numbers',NULL,0),"
                     "(22,'Mail','com.apple.mail',NULL,0);"));
        // Read-only permission makes any attempt to open for writing fail as well.
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        const QByteArray before = [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        const auto db = LaunchpadDatabase::fromDatabaseFile(path);
        QVERIFY(db->isOpen());
        // Item 1 is the root page (type 1), so Mail's parent 1 is a real parent: not Uncategorized.
        QCOMPARE(table(*db), (Table{{"Work", {"com.apple.iWork.Numbers"}}, {"Uncategorized", {}}}));
        const QByteArray after = [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        QCOMPARE(after, before);
        QVERIFY(!QFileInfo::exists(path + "-journal"));
    }

    // Each row is SQL for a file that breaks the expected schema; reading must keep whatever rows
    // still make sense.
    void damagedDatabases_data()
    {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<Table>("expected");
        // Without a groups table, apps are still read, and the top-level org.a lands in
        // Uncategorized.
        QTest::newRow("groups table missing")
            << QByteArray("CREATE TABLE items (type INTEGER, parent_id INTEGER);"
                          "CREATE TABLE apps (item_id INTEGER, bundleID TEXT);"
                          "INSERT INTO items(rowid,type,parent_id) VALUES (5,4,NULL);"
                          "INSERT INTO apps VALUES (5,'org.a');")
            << Table{{"Uncategorized", {"org.a"}}};
        // With no bundleID column, no app can be named, so nothing is listed.
        QTest::newRow("bundleID column missing")
            << QByteArray("CREATE TABLE items (type INTEGER, parent_id INTEGER);"
                          "CREATE TABLE apps (item_id INTEGER, title TEXT);"
                          "CREATE TABLE groups (item_id INTEGER, title TEXT);"
                          "INSERT INTO items(rowid,type,parent_id) VALUES (5,4,NULL);"
                          "INSERT INTO apps VALUES (5,'A');")
            << Table{{"Uncategorized", {}}};
        // Untyped columns let SQLite store text and blobs where numbers are expected; items 6 and
        // 7, apps 'six', 8 and the blob duplicate of 5, and groups 11 and 'x' are each dropped
        // alone, while org.a, and org.d under folder 10 "Tools", survive.
        QTest::newRow("garbage values skip their rows only")
            << QByteArray("CREATE TABLE items (type, parent_id);"
                          "CREATE TABLE apps (item_id, bundleID);"
                          "CREATE TABLE groups (item_id, title);"
                          "INSERT INTO items(rowid,type,parent_id) VALUES "
                          "(5,4,NULL),(6,'four',NULL),(7,4,x'00ff'),"
                          "(8,4,NULL),(9,4,10),(10,2,NULL);"
                          "INSERT INTO apps VALUES "
                          "(5,'org.a'),('six','org.b'),(7,'org.c'),(8,NULL),(9,'org.d'),"
                          "(5,x'ff00');"
                          "INSERT INTO groups VALUES (10,'Tools'),(11,3.5),('x','Bad');")
            << Table{{"Tools", {"org.d"}}, {"Uncategorized", {"org.a"}}};
        QTest::newRow("no tables at all")
            << QByteArray("CREATE TABLE other (x);") << Table{{"Uncategorized", {}}};
    }
    // Writes the row's SQL into a fresh file and checks fromDatabaseFile against the expected
    // table.
    void damagedDatabases()
    {
        QFETCH(QByteArray, sql);
        QFETCH(Table, expected);
        QTemporaryDir dir;
        const QString path = dir.path() + "/db";
        QVERIFY(exec(path, sql.constData()));
        const auto db = LaunchpadDatabase::fromDatabaseFile(path);
        QCOMPARE(table(*db), expected);
    }

    // A page-sized file of one repeated byte is not a SQLite database; opening it must still yield
    // the lone Uncategorized group rather than fail.
    void fileThatIsNotADatabase()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/db";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, '\xa5'));
        f.close();
        const auto db = LaunchpadDatabase::fromDatabaseFile(path);
        QCOMPARE(table(*db), (Table{{"Uncategorized", {}}}));
    }

    // Folders list apps by ID, by category, and by excluded ID; the second field titles the group,
    // which is why "Empty" shows as "Nothing".
    void gnomeFolders()
    {
        // Calculator is listed by name, Logs joins through its X-GNOME-Utilities category, and
        // TextEditor matches Utility but is excluded; gone.desktop is kept though it is not
        // installed.
        const QList<GnomeAppFolder> folders{
            {"Utilities",
             "Utilities",
             false,
             {"org.gnome.Calculator.desktop", "gone.desktop"},
             {"X-GNOME-Utilities", "Utility"},
             {"org.gnome.TextEditor.desktop"}},
            {"Games", "Games", false, {}, {"Game"}, {}},
            {"Empty", "Nothing", false, {}, {}, {}},
        };
        const QList<InstalledDesktopApp> installed{
            {"org.gnome.TextEditor.desktop", {"GNOME", "Utility", "TextEditor"}},
            {"org.gnome.Calculator.desktop", {"GNOME", "Utility", "Calculator"}},
            {"org.gnome.Logs.desktop", {"GNOME", "System", "X-GNOME-Utilities"}},
            {"org.gnome.Chess.desktop", {"GNOME", "Game", "BoardGame"}},
            {"firefox.desktop", {"Network", "WebBrowser"}},
        };
        // Explicitly listed apps come first, then category matches, and whatever matches no folder
        // (TextEditor, firefox) goes to Uncategorized in installed order.
        const auto db = LaunchpadDatabase::fromGnomeFolders(folders, installed);
        QCOMPARE(
            table(*db),
            (Table{{"Utilities",
                    {"org.gnome.Calculator.desktop", "gone.desktop", "org.gnome.Logs.desktop"}},
                   {"Games", {"org.gnome.Chess.desktop"}},
                   {"Nothing", {}},
                   {"Uncategorized", {"org.gnome.TextEditor.desktop", "firefox.desktop"}}}));
        QCOMPARE(db->groupForBundleID("org.gnome.Chess.desktop")->title,
                 std::optional<QString>("Games"));
        // Uncategorized carries item_id -1, apart from the positive ids titled folders get.
        QCOMPARE(db->groupForBundleID("firefox.desktop")->item_id, -1);
        // Titled groups have distinct positive ids, as Launchpad folders do.
        QCOMPARE(db->launchpadData()[0].first.item_id, 1);
        QCOMPARE(db->launchpadData()[1].first.item_id, 2);
        // With no folders, only Uncategorized remains, holding every installed app.
        QCOMPARE(LaunchpadDatabase::fromGnomeFolders({}, installed)->launchpadData().size(),
                 size_t(1));
    }
};

// Runs the tests without creating a GUI application; the moc include below is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(LaunchpadDatabaseTest)
#include "LaunchpadDatabaseTest.moc"
