/*
 * Checks how DataModel refuses a store it cannot use and what each kind of refusal does to the
 * files. Unreadable or foreign files are reported as Unreadable and are moved aside with their
 * companions by handleOpenFailure, never by opening alone, while a store with a newer schema is
 * left byte for byte. The tests also cover fields the model cannot decode, the default store path
 * and the shared instance. They exercise the whole startup path by running the store-open probe as
 * a child process with XDG_DATA_HOME pointed at a temporary folder.
 */
#include "velmora/library/AppRecord.h"
#include "velmora/library/Category.h"
#include "velmora/library/DataModel.h"
#include "velmora/library/ModelContext.h"

#include "kestrelkit/Logger.h"

#include "StoreFixture.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

namespace {

// Returns an empty array when the file cannot be opened, so a vanished file compares as empty
// content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates missing parent folders first, which is needed when the store sits in a Velmora
    // subfolder of a temporary data home.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Builds a valid 1.0.1 store and raises its recorded schema version to 1.2.0, above the 1.1.0 that
// migration produces, so open must report it as newer.
void buildNewerStore(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(buildStoreFromFixture(QStringLiteral("store-1.0.1.sql"), path));
    SqlFile sql(path);
    QVERIFY(sql.exec("UPDATE StoreMetadata SET value = '1.2.0' WHERE key = 'schemaVersion'"));
}

struct ProbeRun {
    int exitCode = -1;
    QString output;
};

// Runs the probe with XDG_DATA_HOME set, so it opens dataHome/Velmora/Velmora.sqlite. A crash
// yields exit code -1, and only standard output is kept.
ProbeRun runProbe(const QString &dataHome)
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(VELMORA_STORE_OPEN_PROBE), {});
    probe.waitForFinished(30000);
    return {probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1,
            QString::fromUtf8(probe.readAllStandardOutput())};
}

} // namespace

class StoreRecoveryTest : public QObject {
    Q_OBJECT

private slots:
    void unreadableFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text") << QByteArray("These are my notes, not a database.\n");
        // 8192 bytes of one repeated value, with no SQLite header at all.
        QTest::newRow("garbage") << QByteArray(8192, '\xA5');
        // The 16-byte SQLite magic string followed by zeros up to 100 bytes, the size of the
        // database header, with nothing after it.
        QTest::newRow("truncated header")
            << QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\0');
    }

    void unreadableFilesAreRefused()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velmora.sqlite"));
        writeFile(path, content);
        DataModel::OpenError error;
        QVERIFY(!DataModel::open(path, &error));
        QCOMPARE(error.kind, DataModel::OpenError::Kind::Unreadable);
        QVERIFY(!error.message.isEmpty());
        // Opening alone moves nothing.
        QCOMPARE(readAll(path), content);
    }

    void foreignDatabaseIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velmora.sqlite"));
        // A valid SQLite file without the store's tables. The temporary SqlFile closes at the end
        // of the statement, before the model opens the file.
        SqlFile(path).exec("CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES('keep me');");
        DataModel::OpenError error;
        QVERIFY(!DataModel::open(path, &error));
        QCOMPARE(error.kind, DataModel::OpenError::Kind::Unreadable);
        QVERIFY2(error.message.contains(QStringLiteral("not a Velmora store")),
                 qPrintable(error.message));
    }

    void unreadableStoreIsMovedAsideWithCompanions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velmora.sqlite"));
        writeFile(path, "garbage");
        writeFile(path + QStringLiteral("-wal"), "wal");
        writeFile(path + QStringLiteral("-shm"), "shm");

        DataModel::OpenError error;
        QVERIFY(!DataModel::open(path, &error));
        // handleOpenFailure moves the files and returns the new path, which starts with the
        // original path plus ".corrupt-". The -wal companion must carry the same name plus "-wal".
        const QString aside = DataModel::handleOpenFailure(path, error);
        QVERIFY(aside.startsWith(path + QStringLiteral(".corrupt-")));
        QCOMPARE(readAll(aside), QByteArray("garbage"));
        QCOMPARE(readAll(aside + QStringLiteral("-wal")), QByteArray("wal"));
        QVERIFY(QFile::exists(aside + QStringLiteral("-shm")));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));

        // The next start begins with an empty store.
        auto model = DataModel::open(path);
        QVERIFY(model);
        // Opening the original path again creates a new, empty store.
        QVERIFY(model->allCategories().isEmpty());
    }

    void newerStoreIsLeftExactlyWhereItIs()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velmora.sqlite"));
        buildNewerStore(path);
        const QByteArray before = readAll(path);
        const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files);

        DataModel::OpenError error;
        QVERIFY(!DataModel::open(path, &error));
        QCOMPARE(error.kind, DataModel::OpenError::Kind::NewerVersion);
        QVERIFY2(error.message.contains(QStringLiteral("1.2.0")), qPrintable(error.message));
        // An empty path from handleOpenFailure means nothing was moved. The store's bytes and the
        // folder listing must match what was there before.
        QCOMPARE(DataModel::handleOpenFailure(path, error), QString());
        QCOMPARE(readAll(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), filesBefore);
    }

    void undecodableRankStateLoadsAfreshAndKeepsItsText()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velmora.sqlite"));
        {
            auto model = DataModel::open(path);
            QVERIFY(model);
            Category *category = model->mainContext().insertCategory(
                {QStringLiteral("Tools"), QStringLiteral("folder"), 0, {}, {}});
            model->mainContext().insertAppRecord({QStringLiteral("Broken"),
                                                  QStringLiteral("org.b"),
                                                  QStringLiteral("/b.desktop"),
                                                  category,
                                                  {}});
            QVERIFY(model->mainContext().save());
        }
        const QString broken = QStringLiteral("{\"nextVisits\":{},\"visitNumber\":\"many\"}");
        // Writes a rankState whose visitNumber is a string instead of a number, directly behind
        // the model's back.
        QVERIFY(SqlFile(path).exec("UPDATE AppRecord SET rankState = '" + broken.toUtf8() + "'"));

        // Counts only Error entries in the DataModel log category that mention this record's path,
        // so unrelated log lines do not change the count.
        const auto logged = [] {
            int count = 0;
            for (const kestrelkit::LogEntry &entry : kestrelkit::LogStore::shared().allEntries())
                count += entry.category == QLatin1String("DataModel") &&
                         entry.level == kestrelkit::LogLevel::Error &&
                         entry.message.contains(QStringLiteral("/b.desktop"));
            return count;
        };
        const int loggedBefore = logged();
        auto model = DataModel::open(path);
        QVERIFY(model);
        AppRecord *record = model->appRecord(QStringLiteral("/b.desktop"));
        QVERIFY(record);
        // The state is read twice, yet the count below may grow by only one, so the decode failure
        // is logged once per load and not once per read.
        QVERIFY(record->rankState().isEmpty());
        QVERIFY(record->rankState().isEmpty());
        QCOMPARE(logged(), loggedBefore + 1);

        // Writing another field keeps the stored text.
        record->setDisplayName(QStringLiteral("Renamed"));
        QVERIFY(model->mainContext().save());
        // The stored text must still equal the exact broken JSON, so saving another field does not
        // rewrite rankState.
        QCOMPARE(SqlFile(path).value("SELECT rankState FROM AppRecord"), broken);

        // Setting a state replaces it, even the initial one.
        record->setRankState(RankState{});
        // Setting an empty state over one that already loaded as empty still counts as a change
        // and writes the default state's JSON.
        QVERIFY(model->mainContext().hasChanges());
        QVERIFY(model->mainContext().save());
        QCOMPARE(SqlFile(path).value("SELECT rankState FROM AppRecord"),
                 QString::fromUtf8(RankState{}.toJson()));
    }

    void unknownReservedTypeIsKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velmora.sqlite"));
        {
            auto model = DataModel::open(path);
            QVERIFY(model);
            model->mainContext().insertCategory(
                {QStringLiteral("Faves"), QStringLiteral("star"), 0, {}, {}});
            QVERIFY(model->mainContext().save());
        }
        QVERIFY(SqlFile(path).exec("UPDATE Category SET reservedType = 'favourites'"));
        auto model = DataModel::open(path);
        QVERIFY(model);
        Category *category = model->allCategories().first();
        // The unknown "favourites" loads as no reserved type, yet saving the title change writes
        // the raw text back unchanged.
        QCOMPARE(category->reservedType(), std::nullopt);
        category->setTitle(QStringLiteral("Favourites"));
        QVERIFY(model->mainContext().save());
        QCOMPARE(SqlFile(path).value("SELECT title || '|' || reservedType FROM Category"),
                 QStringLiteral("Favourites|favourites"));
    }

    void defaultPathFollowsXdgDataHome()
    {
        // The previous value is saved so it can be put back at the end.
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", "/tmp/velmora-xdg-data");
        // With XDG_DATA_HOME set, the store lives in a Velmora folder under it. Without the
        // variable the path falls back to ~/.local/share.
        QCOMPARE(DataModel::defaultStorePath(),
                 QStringLiteral("/tmp/velmora-xdg-data/Velmora/Velmora.sqlite"));
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(DataModel::defaultStorePath(),
                 QDir::homePath() + QStringLiteral("/.local/share/Velmora/Velmora.sqlite"));
        qputenv("XDG_DATA_HOME", saved);
    }

    void sharedOpensOnceAndCanBeReplaced()
    {
        // The first call opens the store at the default path, and later calls return the same
        // object.
        DataModel &first = DataModel::shared();
        QCOMPARE(first.path(), DataModel::defaultStorePath());
        QCOMPARE(&DataModel::shared(), &first);
        QTemporaryDir dir;
        auto replacement = DataModel::open(dir.filePath(QStringLiteral("Other.sqlite")));
        // The raw pointer is taken before ownership passes to setShared.
        DataModel *raw = replacement.get();
        DataModel::setShared(std::move(replacement));
        QCOMPARE(&DataModel::shared(), raw);
        DataModel::setShared(nullptr);
    }

    void processExitsWhenTheStoreCannotBeOpened()
    {
        QTemporaryDir dataHome;
        const QString path = dataHome.filePath(QStringLiteral("Velmora/Velmora.sqlite"));
        writeFile(path, "not a store");

        // The probe must print the failure, exit non-zero, never reach its "opened" line and leave
        // exactly one moved-aside copy.
        const ProbeRun failed = runProbe(dataHome.path());
        QVERIFY(failed.exitCode != 0);
        QVERIFY2(failed.output.startsWith(QStringLiteral("Failed to create model container: ")),
                 qPrintable(failed.output));
        QVERIFY(!failed.output.contains(QStringLiteral("opened")));
        QCOMPARE(QDir(dataHome.filePath(QStringLiteral("Velmora")))
                     .entryList({QStringLiteral("Velmora.sqlite.corrupt-*")}, QDir::Files)
                     .size(),
                 1);

        // A second start in the same data home finds no store and opens a fresh one. The output
        // must be exactly "opened" plus the newline that puts adds.
        const ProbeRun next = runProbe(dataHome.path());
        QCOMPARE(next.exitCode, 0);
        QCOMPARE(next.output, QStringLiteral("opened\n"));
    }

    void processExitsAndKeepsANewerStore()
    {
        QTemporaryDir dataHome;
        const QString path = dataHome.filePath(QStringLiteral("Velmora/Velmora.sqlite"));
        buildNewerStore(path);
        const QByteArray before = readAll(path);

        // Two starts in a row: the newer store is refused each time and is never moved or
        // rewritten, so the second start sees the same file.
        for (int run = 0; run < 2; ++run) {
            const ProbeRun refused = runProbe(dataHome.path());
            QVERIFY(refused.exitCode != 0);
            QVERIFY2(refused.output.contains(QStringLiteral("newer version")),
                     qPrintable(refused.output));
            QCOMPARE(readAll(path), before);
        }
        // Only the store file remains, with no moved-aside copy and no log or shared-memory
        // companion left behind.
        QCOMPARE(QDir(dataHome.filePath(QStringLiteral("Velmora"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("Velmora.sqlite")});
    }
};

QTEST_GUILESS_MAIN(StoreRecoveryTest)
#include "StoreRecoveryTest.moc"
