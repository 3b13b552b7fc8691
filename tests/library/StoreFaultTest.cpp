// Passing conditions on real file systems (a full disk, a lock held by another
// connection, a read-only folder) never move the store aside or change a byte of it;
// failed saves stay pending, say why, and are retried.

#include "velmora/library/AppRecord.h"
#include "velmora/library/Category.h"
#include "velmora/library/DataModel.h"
#include "velmora/library/ModelContext.h"

#include "StoreFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

using namespace velmora;

namespace {

// The store and its companions, as bytes, so "nothing changed" can be checked exactly.
// A write that ran out of space may leave uncommitted frames past the end of the log,
// which SQLite ignores; `withLog` false leaves the log out for that case. The files are
// read by a child process: closing any descriptor of a file in this process would drop
// the locks the test holds on it (POSIX record locks belong to the process).
QByteArray snapshot(const QString &folder, bool withLog = true)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        const QString name = it.next();
        if (name.endsWith(QLatin1String("-shm")))
            continue; // shared memory of the lock, not data
        if (!withLog && name.endsWith(QLatin1String("-wal")))
            continue;
        names.append(name);
    }
    names.sort();
    QProcess hash;
    hash.start(QStringLiteral("sha256sum"), names);
    if (!hash.waitForFinished(10000) || hash.exitCode() != 0)
        return "sha256sum failed";
    return hash.readAllStandardOutput();
}

QStringList movedAside(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.corrupt-*")}, QDir::Files);
}

// A store with one category and one application, closed again.
void makeStore(const QString &path)
{
    auto store = DataModel::open(path);
    QVERIFY(store);
    Category *games = store->mainContext().insertCategory(
        {QStringLiteral("Games"), QStringLiteral("folder"), 1, std::nullopt, {}});
    store->mainContext().insertAppRecord({QStringLiteral("Chess"),
                                          QStringLiteral("org.chess"),
                                          QStringLiteral("/a/Chess"),
                                          games,
                                          {}});
    QVERIFY(store->mainContext().save());
}

// A small tmpfs of its own; only root may mount one.
class TmpfsMount {
public:
    explicit TmpfsMount(const QString &where, const char *size)
        : m_where(where)
    {
        const QByteArray options = QByteArray("size=") + size;
        m_mounted = ::mount("tmpfs", QFile::encodeName(where).constData(), "tmpfs", 0,
                            options.constData()) == 0;
    }
    ~TmpfsMount()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_where).constData(), MNT_DETACH);
    }
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    [[nodiscard]] bool mounted() const { return m_mounted; }
    bool remountReadOnly()
    {
        return ::mount("tmpfs", QFile::encodeName(m_where).constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QString m_where;
    bool m_mounted = false;
};

// Fills the file system holding `folder` until a write fails for lack of space.
QString fill(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("filler"));
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly))
        return {};
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    return path;
}

#define SKIP_UNLESS_ROOT()                                                                         \
    if (::geteuid() != 0)                                                                          \
        QSKIP("needs root to mount a tmpfs of its own (CI runs as root)");

} // namespace

class StoreFaultTest : public QObject {
    Q_OBJECT

private slots:
    void lockedStoreIsLeftAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velmora.sqlite"));
        makeStore(path);
        SqlFile holder(path);
        QVERIFY(holder.exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;"));
        const QByteArray before = snapshot(dir.path());

        DataModel::OpenError error;
        QVERIFY(!DataModel::open(path, &error));
        QCOMPARE(error.kind, DataModel::OpenError::Kind::Transient);
        QVERIFY2(error.message.contains(QLatin1String("locked")), qPrintable(error.message));
        QCOMPARE(DataModel::handleOpenFailure(path, error), QString());
        QCOMPARE(movedAside(dir.path()), QStringList());
        QCOMPARE(snapshot(dir.path()), before);
    }

    // The message the process prints before it ends, and the file left where it was.
    void startWithALockedStoreSaysSoAndMovesNothing()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Velmora"));
        const QString path = QDir(folder).filePath(QStringLiteral("Velmora.sqlite"));
        makeStore(path);
        SqlFile holder(path);
        QVERIFY(holder.exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;"));
        const QByteArray before = snapshot(folder);

        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.path());
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(VELMORA_STORE_OPEN_PROBE), {});
        QVERIFY(probe.waitForFinished(30000));
        const QString output = QString::fromUtf8(probe.readAllStandardOutput());
        QVERIFY2(probe.exitCode() != 0, qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("database is locked")), qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("left in place")), qPrintable(output));
        QVERIFY2(!output.contains(QLatin1String("moved")), qPrintable(output));
        QCOMPARE(movedAside(folder), QStringList());
        QCOMPARE(snapshot(folder), before);
    }

    void saveAgainstALockStaysPendingAndIsRetried()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velmora.sqlite"));
        makeStore(path);
        auto store = DataModel::open(path);
        QVERIFY(store);
        store->mainContext().setRetryInterval(50);
        const QByteArray before = snapshot(dir.path());
        QSignalSpy problem(store.get(), &DataModel::saveErrorChanged);
        QSignalSpy saved(store.get(), &DataModel::didSave);

        auto holder = std::make_unique<SqlFile>(path);
        QVERIFY(holder->exec("BEGIN EXCLUSIVE;"));
        store->mainContext().insertCategory(
            {QStringLiteral("Work"), QStringLiteral("folder"), 2, std::nullopt, {}});
        QVERIFY(!store->mainContext().save());
        QVERIFY2(store->saveError().contains(QLatin1String("locked")),
                 qPrintable(store->saveError()));
        QCOMPARE(problem.count(), 1);
        QVERIFY(store->mainContext().hasChanges());
        QCOMPARE(snapshot(dir.path()), before);

        holder->exec("COMMIT;");
        holder.reset();
        // Nobody saves again: the retry does.
        QTRY_VERIFY_WITH_TIMEOUT(saved.count() == 1, 10000);
        QVERIFY(store->saveError().isEmpty());
        QCOMPARE(problem.count(), 2);
        QVERIFY(!store->mainContext().hasChanges());
        store.reset();
        auto reopened = DataModel::open(path);
        QVERIFY(reopened);
        QVERIFY(reopened->categoryWithTitle(QStringLiteral("Work")));
    }

    // The same for the autosave, which is written on another thread: the failure is said,
    // nothing is dropped, and what changed meanwhile is saved with it.
    void autosaveAgainstALockStaysPendingAndIsRetried()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velmora.sqlite"));
        makeStore(path);
        auto store = DataModel::open(path);
        QVERIFY(store);
        store->mainContext().setRetryInterval(50);
        QSignalSpy problem(store.get(), &DataModel::saveErrorChanged);
        QSignalSpy saved(store.get(), &DataModel::didSave);

        auto holder = std::make_unique<SqlFile>(path);
        QVERIFY(holder->exec("BEGIN EXCLUSIVE;"));
        store->mainContext().insertCategory(
            {QStringLiteral("Work"), QStringLiteral("folder"), 2, std::nullopt, {}});
        QTRY_COMPARE_WITH_TIMEOUT(problem.count(), 1, 10000);
        QVERIFY(store->saveError().contains(QLatin1String("locked")));
        QVERIFY(store->mainContext().hasChanges());
        store->mainContext().insertCategory(
            {QStringLiteral("Play"), QStringLiteral("folder"), 3, std::nullopt, {}});
        QTest::qWait(200); // retries meanwhile fail too
        QCOMPARE(saved.count(), 0);

        holder->exec("COMMIT;");
        holder.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!store->mainContext().hasChanges(), 10000);
        QVERIFY(saved.count() >= 1);
        QVERIFY(store->saveError().isEmpty());
        store.reset();
        auto reopened = DataModel::open(path);
        QVERIFY(reopened);
        QVERIFY(reopened->categoryWithTitle(QStringLiteral("Work")));
        QVERIFY(reopened->categoryWithTitle(QStringLiteral("Play")));
    }

    void fullDiskLeavesTheStoreAndSavesOnceThereIsRoom()
    {
        SKIP_UNLESS_ROOT();
        QTemporaryDir dir;
        TmpfsMount disk(dir.path(), "1m");
        if (!disk.mounted())
            QSKIP("cannot mount a tmpfs here (no CAP_SYS_ADMIN)");
        const QString path = dir.filePath(QStringLiteral("Velmora.sqlite"));
        makeStore(path);

        // Saving into a full disk: pending, said, nothing written, then saved later.
        auto store = DataModel::open(path);
        QVERIFY(store);
        store->mainContext().setRetryInterval(50);
        const QString filler = fill(dir.path());
        QVERIFY(!filler.isEmpty());
        const QByteArray before = snapshot(dir.path(), false);
        for (int i = 0; i < 200; ++i)
            store->mainContext().insertCategory(
                {QStringLiteral("Category %1 ").arg(i) + QString(200, QLatin1Char('x')),
                 QStringLiteral("folder"),
                 10 + i,
                 std::nullopt,
                 {}});
        QVERIFY(!store->mainContext().save());
        QVERIFY2(!store->saveError().isEmpty(), "no reason given");
        QCOMPARE(snapshot(dir.path(), false), before);
        QVERIFY(QFile::remove(filler));
        QSignalSpy saved(store.get(), &DataModel::didSave);
        QTRY_VERIFY_WITH_TIMEOUT(saved.count() == 1, 10000);
        QVERIFY(store->saveError().isEmpty());
        QCOMPARE(store->allCategories().size(), 201);
        store.reset();

        // Opening on a full disk: refused as passing, never moved aside.
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        QVERIFY(!fill(dir.path()).isEmpty());
        const QByteArray full = snapshot(dir.path(), false);
        DataModel::OpenError error;
        auto refused = DataModel::open(path, &error);
        if (refused)
            QSKIP("SQLite opened the store without needing space here");
        QCOMPARE(error.kind, DataModel::OpenError::Kind::Transient);
        QCOMPARE(DataModel::handleOpenFailure(path, error), QString());
        QCOMPARE(movedAside(dir.path()), QStringList());
        QCOMPARE(snapshot(dir.path(), false), full);
        // SQLite may have made an empty log before it found no room: nothing in it.
        QCOMPARE(QFileInfo(path + QStringLiteral("-wal")).size(), 0);
    }

    void readOnlyFolderNeverMovesTheStore()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Velmora"));
        QVERIFY(QDir().mkpath(folder));
        std::unique_ptr<TmpfsMount> disk;
        if (::geteuid() == 0) {
            // Permissions do not stop root: make the file system itself read-only.
            disk = std::make_unique<TmpfsMount>(folder, "1m");
            if (!disk->mounted())
                QSKIP("cannot mount a tmpfs here (no CAP_SYS_ADMIN)");
        }
        const QString path = QDir(folder).filePath(QStringLiteral("Velmora.sqlite"));
        makeStore(path);
        if (disk)
            QVERIFY(disk->remountReadOnly());
        else
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const QByteArray before = snapshot(folder);

        DataModel::OpenError error;
        auto store = DataModel::open(path, &error);
        if (!store) {
            QCOMPARE(error.kind, DataModel::OpenError::Kind::Transient);
            QCOMPARE(DataModel::handleOpenFailure(path, error), QString());
        } else {
            // Opened for reading: a change is kept in memory and said not to be saved.
            store->mainContext().insertCategory(
                {QStringLiteral("Work"), QStringLiteral("folder"), 2, std::nullopt, {}});
            QVERIFY(!store->mainContext().save());
            QVERIFY(!store->saveError().isEmpty());
            QVERIFY(store->categoryWithTitle(QStringLiteral("Work")));
            store->mainContext().deleteCategory(store->categoryWithTitle(QStringLiteral("Work")));
            store.reset();
        }
        QCOMPARE(movedAside(folder), QStringList());
        QCOMPARE(snapshot(folder), before);
        if (!disk)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_GUILESS_MAIN(StoreFaultTest)
#include "StoreFaultTest.moc"
