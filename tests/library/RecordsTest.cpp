/*
 * Tests the value behaviour of the record types, using one DataModel opened once for the whole
 * class and one shared category that new app records go into. Each test deletes the records it
 * inserts, so later data rows meet the same store, and no test calls save. Data-driven tests cover
 * raw-value decoding of ReservedType, equality and hashing of categories and app records, UUID
 * format, search keys, display titles of reserved categories, and opening an app through the
 * replaceable AppWorkspace. FakeWorkspace stands in for the workspace and logs each call as text.
 */
#include "velmora/library/AppRecord.h"
#include "velmora/library/AppWorkspace.h"
#include "velmora/library/Category.h"
#include "velmora/library/DataModel.h"
#include "velmora/library/ModelContext.h"

#include <unordered_map>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

namespace {

// Logs every call in order; loadIcon returns a red square of the requested size, and open fails
// with the failure text whenever that text is not empty.
class FakeWorkspace : public AppWorkspace {
public:
    QStringList calls;
    // Empty means open succeeds.
    QString failure;

    QImage loadIcon(const QString &path, int size) override
    {
        calls << QStringLiteral("icon %1 %2").arg(path).arg(size);
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::red);
        return image;
    }

    OperationResult open(const QString &path) override
    {
        calls << QStringLiteral("open %1").arg(path);
        return failure.isEmpty() ? OperationResult::success() : OperationResult::failure(failure);
    }
};

} // namespace

class RecordsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<DataModel> m_model;
    // Inserted once in initTestCase; every app record made by the app helper goes into it.
    Category *m_category = nullptr;

    ModelContext &context() { return m_model->mainContext(); }

    // Rows that share the default path "/a" don't clash, because each test deletes its record
    // before the next row runs.
    AppRecord *app(const QString &displayName, const QString &bundleID,
                   const QString &path = QStringLiteral("/a"))
    {
        return context().insertAppRecord({displayName, bundleID, path, m_category, {}});
    }

private slots:
    // Runs once before all tests, so the model and category are shared rather than rebuilt for
    // each row.
    void initTestCase()
    {
        m_model = DataModel::open(m_dir.filePath(QStringLiteral("Velmora.sqlite")));
        QVERIFY(m_model);
        m_category = context().insertCategory(
            {QStringLiteral("Tools"), QStringLiteral("folder"), 0, {}, {}});
    }

    void reservedTypeRawValues_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("type"); // -1: does not decode
        QTest::newRow("pinned") << "pinned" << int(ReservedType::pinned);
        QTest::newRow("hidden") << "hidden" << int(ReservedType::hidden);
        QTest::newRow("notCategorized") << "notCategorized" << int(ReservedType::notCategorized);
        // Decoding matches exactly: a different case, the display title, or an empty string gives
        // no value.
        QTest::newRow("other case") << "Pinned" << -1;
        QTest::newRow("title text") << "Not Categorized" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void reservedTypeRawValues()
    {
        QFETCH(QString, raw);
        QFETCH(int, type);
        const std::optional<ReservedType> decoded = reservedTypeFromRawValue(raw);
        // Mapping "no value" to -1 lets the int column hold both cases.
        QCOMPARE(decoded ? int(*decoded) : -1, type);
        // Encoding a decoded value must give back the exact raw string.
        if (decoded)
            QCOMPARE(rawValue(*decoded), raw);
    }

    void categoryEquality_data()
    {
        QTest::addColumn<QString>("uuidA");
        QTest::addColumn<qint64>("orderA");
        QTest::addColumn<QString>("uuidB");
        QTest::addColumn<qint64>("orderB");
        QTest::addColumn<bool>("equal");
        const QString u1 = QStringLiteral("AAAAAAAA-0000-0000-0000-000000000001");
        const QString u2 = QStringLiteral("AAAAAAAA-0000-0000-0000-000000000002");
        QTest::newRow("same uuid and order") << u1 << qint64(3) << u1 << qint64(3) << true;
        QTest::newRow("same uuid, other order") << u1 << qint64(3) << u1 << qint64(4) << false;
        QTest::newRow("other uuid, same order") << u1 << qint64(3) << u2 << qint64(3) << false;
        // UUIDs are compared case-sensitively, so the lower-case copy counts as a different
        // category.
        QTest::newRow("uuid differs in case")
            << u1 << qint64(3) << u1.toLower() << qint64(3) << false;
    }

    void categoryEquality()
    {
        QFETCH(QString, uuidA);
        QFETCH(qint64, orderA);
        QFETCH(QString, uuidB);
        QFETCH(qint64, orderB);
        QFETCH(bool, equal);
        // Titles, icons and reserved types play no part.
        Category *a = context().insertCategory(
            {QStringLiteral("A"), QStringLiteral("folder"), orderA, {}, uuidA});
        Category *b = context().insertCategory(
            {QStringLiteral("B"), QStringLiteral("hammer"), orderB, ReservedType::hidden, uuidB});
        QCOMPARE(*a == *b, equal);
        if (equal)
            QCOMPARE(qHash(*a), qHash(*b));
        // Both categories are deleted so that rows reusing the same UUID start from a store
        // holding only m_category.
        context().deleteCategory(a);
        context().deleteCategory(b);
    }

    void appRecordEquality_data()
    {
        QTest::addColumn<QString>("bundleA");
        QTest::addColumn<QString>("pathA");
        QTest::addColumn<QString>("bundleB");
        QTest::addColumn<QString>("pathB");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << "org.a"
                              << "/x/a.desktop"
                              << "org.a"
                              << "/x/a.desktop" << true;
        QTest::newRow("other path") << "org.a"
                                    << "/x/a.desktop"
                                    << "org.a"
                                    << "/y/a.desktop" << false;
        QTest::newRow("other bundle") << "org.a"
                                      << "/x/a.desktop"
                                      << "org.b"
                                      << "/x/a.desktop" << false;
        QTest::newRow("path case") << "org.a"
                                   << "/x/a.desktop"
                                   << "org.a"
                                   << "/x/A.desktop" << false;
    }

    void appRecordEquality()
    {
        QFETCH(QString, bundleA);
        QFETCH(QString, pathA);
        QFETCH(QString, bundleB);
        QFETCH(QString, pathB);
        QFETCH(bool, equal);
        // Display names and categories play no part.
        AppRecord *a = app(QStringLiteral("A"), bundleA, pathA);
        AppRecord *b = app(QStringLiteral("B"), bundleB, pathB);
        QCOMPARE(*a == *b, equal);
        if (equal)
            QCOMPARE(qHash(*a), qHash(*b));
        context().deleteAppRecord(a);
        context().deleteAppRecord(b);
    }

    void categoriesKeyAMapByValue()
    {
        // The launcher keys its content by category value.
        Category *a =
            context().insertCategory({QStringLiteral("A"), QStringLiteral("folder"), 1, {}, {}});
        Category *b =
            context().insertCategory({QStringLiteral("B"), QStringLiteral("folder"), 1, {}, {}});
        // CategoryHash and CategoryEqual hash and compare the categories the pointers lead to, so
        // two different pointers with equal values are one key.
        std::unordered_map<Category *, int, CategoryHash, CategoryEqual> content;
        content[a] = 1;
        content[b] = 2;
        QCOMPARE(content.size(), 2u);
        QCOMPARE(content.at(a), 1);
        // A different object with the same value finds the same entry.
        Category *twin = context().insertCategory(
            {QStringLiteral("Twin"), QStringLiteral("folder"), 1, {}, a->categoryUUID()});
        // twin has a's UUID and the same sort order of 1, so it finds a's entry even though its
        // title differs.
        QCOMPARE(content.at(twin), 1);
        context().deleteCategory(twin);
        context().deleteCategory(a);
        context().deleteCategory(b);
    }

    void newUUIDsAreWellFormedAndDistinct()
    {
        // A new UUID has 36 characters, is upper case, contains four dashes, and differs between
        // calls.
        const QString a = Category::makeUUID();
        QCOMPARE(a.size(), 36);
        QCOMPARE(a, a.toUpper());
        QCOMPARE(a.count(QLatin1Char('-')), 4);
        QVERIFY(a != Category::makeUUID());
    }

    // As the rows show, the key is the shown name if one is set, otherwise the display name,
    // lower-cased with each underscore or dash turned into one space, then a space and the
    // lower-cased last dot-separated piece of the bundle ID. "Sound_Mixer-Pro" with
    // "com.example.Mixer" gives "sound mixer pro mixer"; a trailing dot leaves an empty last
    // piece, giving "calc ".
    void searchKey_data()
    {
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("bundleID");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shownName");
        QTest::newRow("separators") << "Sound_Mixer-Pro"
                                    << "com.example.Mixer"
                                    << "sound mixer pro mixer"
                                    << "/a"
                                    << "";
        QTest::newRow("plain") << "Notes"
                               << "com.apple.Notes"
                               << "notes notes"
                               << "/a"
                               << "";
        QTest::newRow("no dot") << "Calc"
                                << "Calculator"
                                << "calc calculator"
                                << "/a"
                                << "";
        QTest::newRow("trailing dot") << "Calc"
                                      << "org.example."
                                      << "calc "
                                      << "/a"
                                      << "";
        QTest::newRow("doubled separators") << "a__b"
                                            << "x.Y"
                                            << "a  b y"
                                            << "/a"
                                            << "";
        QTest::newRow("non-ASCII") << "Éditeur"
                                   << "org.Ö"
                                   << "éditeur ö"
                                   << "/a"
                                   << "";
        // A desktop entry's ID: its last piece before ".desktop", also for stored IDs.
        QTest::newRow("desktop-file ID") << "Files"
                                         << "org.gnome.Nautilus.desktop"
                                         << "files nautilus"
                                         << "/usr/share/applications/org.gnome.Nautilus.desktop"
                                         << "";
        QTest::newRow("desktop-file ID with a dash")
            << "Firefox ESR"
            << "firefox-esr.desktop"
            << "firefox esr firefox-esr"
            << "/usr/share/applications/firefox-esr.desktop"
            << "";
        // The path here is not a desktop file, and the suffix is kept, so the last piece is
        // "desktop".
        QTest::newRow("bundle identifier ending in .desktop") << "Teams"
                                                              << "com.example.desktop"
                                                              << "teams desktop"
                                                              << "/Applications/Teams.app"
                                                              << "";
        // A non-empty shown name replaces the display name in the key, giving "zeichentabelle".
        QTest::newRow("name in the current language")
            << "Character Map"
            << "org.gnome.gucharmap.desktop"
            << "zeichentabelle gucharmap"
            << "/usr/share/applications/org.gnome.gucharmap.desktop"
            << "Zeichentabelle";
    }

    void searchKey()
    {
        QFETCH(QString, displayName);
        QFETCH(QString, bundleID);
        QFETCH(QString, key);
        QFETCH(QString, path);
        QFETCH(QString, shownName);
        AppRecord *record = app(displayName, bundleID, path);
        record->setShownName(shownName);
        QCOMPARE(record->searchKey(), key);
        QCOMPARE(record->bundleID(), bundleID); // the stored identifier stays as it is
        QCOMPARE(record->displayName(), displayName);
        context().deleteAppRecord(record);
    }

    // Reserved categories show a fixed title whatever title is stored; ordinary ones show the
    // stored title.
    void displayTitle_data()
    {
        QTest::addColumn<int>("type"); // -1: none
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("pinned") << int(ReservedType::pinned) << "Stored"
                                << "Pinned";
        QTest::newRow("hidden") << int(ReservedType::hidden) << "Stored"
                                << "Hidden";
        QTest::newRow("not categorized") << int(ReservedType::notCategorized) << "Stored"
                                         << "Not Categorized";
        QTest::newRow("ordinary") << -1 << "Stored"
                                  << "Stored";
    }

    void displayTitle()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        const std::optional<ReservedType> reserved =
            type < 0 ? std::nullopt : std::optional<ReservedType>(ReservedType(type));
        Category *category =
            context().insertCategory({title, QStringLiteral("folder"), 0, reserved, {}});
        QCOMPARE(category->displayTitle(), shown);
        context().deleteCategory(category);
    }

    void openGoesThroughTheWorkspace()
    {
        AppRecord *record = app(QStringLiteral("Mines"), QStringLiteral("org.gnome.Mines"),
                                QStringLiteral("/m.desktop"));
        // With no workspace set, open must fail; the fake is not installed yet, so this call is
        // not logged.
        AppWorkspace::setCurrent(nullptr);
        QVERIFY(!record->open());

        FakeWorkspace workspace;
        AppWorkspace::setCurrent(&workspace);
        QVERIFY(record->open());
        // The workspace's failure text must come back unchanged as the error.
        workspace.failure = QStringLiteral("Failed to execute child process");
        const OperationResult failed = record->open();
        QVERIFY(!failed);
        QCOMPARE(failed.error(), workspace.failure);
        // Two logged calls: the successful open and the failing one, both with the record's path.
        QCOMPARE(workspace.calls, (QStringList{QStringLiteral("open /m.desktop"),
                                               QStringLiteral("open /m.desktop")}));
        // workspace is local and goes away when the function returns, so it is unset before that.
        AppWorkspace::setCurrent(nullptr);
    }
};

// The event loop from QTEST_GUILESS_MAIN runs without a GUI, and the fake draws its icon with
// QImage.
QTEST_GUILESS_MAIN(RecordsTest)
#include "RecordsTest.moc"
