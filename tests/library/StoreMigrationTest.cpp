/*
 * Builds stores from SQL fixtures of older schema versions, opens them through DataModel and
 * checks what the migration to the current schema keeps, adds and refuses. Each test writes its
 * fixture into a temporary folder with SqlFile and opens it through the model. It then reopens the
 * raw file with SqlFile to read metadata and constraints the model does not expose. describe
 * flattens a loaded model to one comparable string per category, and kUuidForm is the identifier
 * shape each migrated category must carry.
 */
#include "velmora/library/AppRecord.h"
#include "velmora/library/Category.h"
#include "velmora/library/DataModel.h"

#include "StoreFixture.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

namespace {

// Uppercase hexadecimal in 8-4-4-4-12 groups, anchored at both ends, so a lowercase or braced
// identifier does not match.
const QRegularExpression
    kUuidForm(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));

// "title|icon|sortOrder|reservedType|apps" per category, in store order.
QStringList describe(const DataModel &model)
{
    QStringList result;
    for (const Category *category : model.allCategories()) {
        // Apps are sorted by display name so the line does not depend on the order the store
        // returns them in, while categories keep the order of allCategories.
        QStringList apps;
        for (const AppRecord *app : category->apps())
            apps << app->displayName();
        apps.sort();
        // The sort order gets its own arg call so it is formatted as a number, and a missing
        // reserved type shows as "-", as in the expected Developer Tools line.
        result << QStringLiteral("%1|%2|%3|%4|%5")
                      .arg(category->title(), category->systemIconName())
                      .arg(category->sortOrder())
                      .arg(category->reservedType() ? rawValue(*category->reservedType())
                                                    : QStringLiteral("-"),
                           apps.join(QLatin1Char(',')));
    }
    return result;
}

} // namespace

class StoreMigrationTest : public QObject {
    Q_OBJECT

private slots:
    void migratesFirstRelease()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velmora.sqlite"));
        QVERIFY(buildStoreFromFixture(QStringLiteral("store-1.0.0.sql"), path));

        DataModel::OpenError error;
        auto model = DataModel::open(path, &error);
        QVERIFY2(model, qPrintable(error.message));
        QCOMPARE(describe(*model),
                 (QStringList{
                     QStringLiteral("Pinned|pin.fill|-1|pinned|Terminal"),
                     QStringLiteral("Developer Tools|hammer|3|-|Code,Meld"),
                     QStringLiteral(
                         "Not Categorized|ellipsis|9223372036854775806|notCategorized|Xeyes")}));

        // Each category must carry an identifier of the right form, and a set of size three shows
        // that no two categories share one.
        QSet<QString> uuids;
        for (const Category *category : model->allCategories()) {
            QVERIFY2(kUuidForm.match(category->categoryUUID()).hasMatch(),
                     qPrintable(category->categoryUUID()));
            uuids.insert(category->categoryUUID());
        }
        QCOMPARE(uuids.size(), 3);

        // The rank state survives the migration bit for bit.
        const AppRecord *terminal =
            model->appRecord(QStringLiteral("/usr/share/applications/org.gnome.Terminal.desktop"));
        // The record is looked up by its desktop file path, and the rank values below must load
        // unchanged through the schema step.
        QVERIFY(terminal);
        QCOMPARE(terminal->rankState().visitNumber, 12);
        QCOMPARE(terminal->rankState().crfWeight, 0.1 + 0.2);
        QCOMPARE(terminal->rankState().timeOfLastVisit, 1765440000.123456);
        QCOMPARE(terminal->rankState()
                     .nextVisits.at(QStringLiteral("/usr/share/applications/code.desktop"))
                     .size(),
                 2u);
        model.reset();

        SqlFile sql(path);
        QCOMPARE(sql.value("SELECT value FROM StoreMetadata WHERE key = 'schemaVersion'"),
                 QStringLiteral("1.1.0"));
        // Required from now on: a category without an identifier is refused by the file itself.
        QVERIFY(!sql.exec(
            "INSERT INTO Category(sortOrder, systemIconName, title) VALUES(1, 'folder', 'X')"));
        QCOMPARE(sql.value("PRAGMA journal_mode"), QStringLiteral("wal"));

        // Opening again changes nothing: the identifiers are kept.
        const QStringList before = sql.rows("SELECT categoryUUID FROM Category ORDER BY id");
        // The second model is a temporary destroyed at the end of this statement, and the raw
        // connection stays open across it to read the identifiers again.
        QVERIFY(DataModel::open(path));
        QCOMPARE(sql.rows("SELECT categoryUUID FROM Category ORDER BY id"), before);
    }

    void migrationKeepsExistingIdentifiers()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velmora.sqlite"));
        // Games must keep the exact identifier from the fixture, while Music only needs one of the
        // right form.
        QVERIFY(buildStoreFromFixture(QStringLiteral("store-1.0.1.sql"), path));

        auto model = DataModel::open(path);
        QVERIFY(model);
        const QList<Category *> categories = model->allCategories();
        QCOMPARE(categories.size(), 2);
        QCOMPARE(categories[0]->title(), QStringLiteral("Games"));
        QCOMPARE(categories[0]->categoryUUID(),
                 QStringLiteral("0C7A3E52-9B1D-4F3A-8E2B-5D6C7A8B9C0D"));
        QCOMPARE(categories[1]->title(), QStringLiteral("Music"));
        QVERIFY(kUuidForm.match(categories[1]->categoryUUID()).hasMatch());
        QCOMPARE(categories[1]->apps().size(), 1);
        QCOMPARE(categories[1]->apps().first()->displayName(), QStringLiteral("Rhythmbox"));
    }

    // A migration that cannot finish leaves the file at its old version, so that the
    // recovery moves aside the original rather than a half-migrated file.
    void failedMigrationRollsBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velmora.sqlite"));
        QVERIFY(buildStoreFromFixture(QStringLiteral("store-1.0.0.sql"), path));
        {
            // The scope closes this connection before the model opens the file.
            SqlFile sql(path);
            // Damage that only shows during the migration: the column already exists.
            QVERIFY(sql.exec("ALTER TABLE Category ADD COLUMN categoryUUID TEXT"));
        }
        DataModel::OpenError error;
        QVERIFY(!DataModel::open(path, &error));
        QCOMPARE(error.kind, DataModel::OpenError::Kind::Unreadable);
        QVERIFY2(error.message.contains(QStringLiteral("Migration from schema 1.0.0 failed")),
                 qPrintable(error.message));
        // A fresh connection reads the version after the failed open, and finding 1.0.0 shows the
        // migration's changes were rolled back.
        SqlFile sql(path);
        QCOMPARE(sql.value("SELECT value FROM StoreMetadata WHERE key = 'schemaVersion'"),
                 QStringLiteral("1.0.0"));
    }
};

QTEST_GUILESS_MAIN(StoreMigrationTest)
#include "StoreMigrationTest.moc"
