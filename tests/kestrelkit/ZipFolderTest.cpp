/*
 * Exercises zipFolder, which packs a folder into <name>.zip inside a temporary folder and returns
 * a ZipResult. That result holds either the archive path or a CreateZipError with a kind and a
 * payload. Entry names start with the folder's own name, directories end in a slash, and hidden
 * files are kept. With no temporary folder passed, userArchiveFolder picks a velmora folder under
 * XDG_RUNTIME_DIR, else under XDG_CACHE_HOME, open only to its owner. Env must be alive around
 * those calls, since it sets both variables and restores them when destroyed.
 */
#include "kestrelkit/ZipFolder.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrelkit;

namespace {

using test::zipEntries;

// Creates missing parent folders first, so nested paths such as sub/b.txt work. A QVERIFY failure
// here returns only from this helper: the test is marked failed, but the caller carries on.
void write(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

// m_dir lasts for the whole test object, so files written by one slot or data row are still
// present in the next.
class ZipFolderTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void notAFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain file") << "file.txt";
        QTest::newRow("missing") << "nothing-here";
    }
    void notAFolder()
    {
        QFETCH(QString, name);
        write(m_dir.filePath(QStringLiteral("file.txt")), "x");
        // The plain file and the missing path fail the same way, each with the exact path passed
        // in as payload.
        const ZipResult r = zipFolder(m_dir.filePath(name), m_dir.path());
        QVERIFY(!r.ok());
        QCOMPARE(r.error()->kind(), CreateZipError::Kind::urlNotDirectory);
        QCOMPARE(r.error()->payload(), m_dir.filePath(name));
    }

    void zipsTheWholeTreeAndReplacesAnOlderArchive()
    {
        const QString folder = m_dir.filePath(QStringLiteral("src/logs"));
        write(folder + QStringLiteral("/a.log"), "alpha\n");
        write(folder + QStringLiteral("/sub/b.txt"), QByteArray(100000, 'b'));
        write(folder + QStringLiteral("/.hidden"), "h");
        // A link back to src, an ancestor of folder, forms a loop. The expected entries hold no
        // logs/loop, so the link adds nothing to the archive.
        QVERIFY(
            QFile::link(m_dir.filePath(QStringLiteral("src")), folder + QStringLiteral("/loop")));
        const QString temp = m_dir.filePath(QStringLiteral("tmp"));
        // A stale archive already sits at the destination name, and the result must replace it.
        write(temp + QStringLiteral("/logs.zip"), "an older archive");

        const ZipResult r = zipFolder(folder, temp);
        QVERIFY(r.ok());
        QCOMPARE(r.archivePath(), temp + QStringLiteral("/logs.zip"));
        const auto entries = zipEntries(r.archivePath());
        // Every name starts with "logs/", folders end in a slash and the hidden file is included.
        // The 100000-byte file checks that larger content comes back whole.
        QCOMPARE(entries.keys(),
                 (QStringList{QStringLiteral("logs/"), QStringLiteral("logs/.hidden"),
                              QStringLiteral("logs/a.log"), QStringLiteral("logs/sub/"),
                              QStringLiteral("logs/sub/b.txt")}));
        QCOMPARE(entries.value(QStringLiteral("logs/a.log")), QByteArray("alpha\n"));
        QCOMPARE(entries.value(QStringLiteral("logs/sub/b.txt")), QByteArray(100000, 'b'));
        // No staging files left behind.
        QCOMPARE(QDir(temp).entryList(QDir::Files), QStringList{QStringLiteral("logs.zip")});
    }

    void anEmptyFolderGivesAnArchiveWithItsFolder()
    {
        const QString folder = m_dir.filePath(QStringLiteral("empty"));
        QDir().mkpath(folder);
        const ZipResult r = zipFolder(folder, m_dir.path());
        QVERIFY(r.ok());
        QCOMPARE(zipEntries(r.archivePath()).keys(), QStringList{QStringLiteral("empty/")});
    }

    void anUnusableTemporaryFolderFailsToCreate()
    {
        const QString folder = m_dir.filePath(QStringLiteral("some"));
        write(folder + QStringLiteral("/x"), "x");
        // A temporary folder that does not exist gives failedToCreateZip rather than an archive.
        const ZipResult r = zipFolder(folder, m_dir.filePath(QStringLiteral("no/such/tmp")));
        QVERIFY(!r.ok());
        QCOMPARE(r.error()->kind(), CreateZipError::Kind::failedToCreateZip);
    }

    // Without a folder named by the caller the archive goes to the user's own folder,
    // never to a fixed name in the shared /tmp.
    void theDefaultFolderIsTheUsersOwn_data()
    {
        QTest::addColumn<bool>("withRuntime");
        QTest::addColumn<QString>("expectedBase");
        QTest::newRow("runtime folder") << true << "run";
        QTest::newRow("no runtime folder: cache") << false << "cache";
    }
    void theDefaultFolderIsTheUsersOwn()
    {
        QFETCH(bool, withRuntime);
        QFETCH(QString, expectedBase);
        QTemporaryDir root;
        const QString run = root.filePath(QStringLiteral("run"));
        QDir().mkpath(run);
        // An empty runtime value unsets XDG_RUNTIME_DIR through Env::set, so the second row must
        // fall back to the cache. Either way the archive lands at <base>/velmora/logs.zip.
        const Env env(withRuntime ? run : QString(), root.filePath(QStringLiteral("cache")));
        const QString folder = root.filePath(QStringLiteral("logs"));
        write(folder + QStringLiteral("/a.log"), "a");

        const ZipResult r = zipFolder(folder);
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.error()->description()));
        const QString own = root.filePath(expectedBase + QStringLiteral("/velmora"));
        QCOMPARE(r.archivePath(), own + QStringLiteral("/logs.zip"));
        // Masked with every permission bit, the folder must carry only the owner and user read,
        // write and execute flags, with nothing for group or others.
        QCOMPARE(QFileInfo(own).permissions() & kAllPermissions,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                     QFile::WriteUser | QFile::ExeUser);
        QCOMPARE(zipEntries(r.archivePath()).keys(),
                 (QStringList{QStringLiteral("logs/"), QStringLiteral("logs/a.log")}));
    }

    void anExistingOpenFolderIsClosedAndALinkIsRefused()
    {
        QTemporaryDir root;
        const QString run = root.filePath(QStringLiteral("run"));
        const QString cache = root.filePath(QStringLiteral("cache"));
        QDir().mkpath(run + QStringLiteral("/velmora"));
        // The folder exists beforehand and is readable by others; userArchiveFolder still picks it
        // and must remove that access.
        QFile::setPermissions(run + QStringLiteral("/velmora"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                  QFile::ReadOther | QFile::ExeOther);
        {
            // Scoped, so this Env restores the variables before the second one is set up.
            const Env env(run, cache);
            const auto folder = userArchiveFolder();
            QCOMPARE(folder, std::optional<QString>(run + QStringLiteral("/velmora")));
            QCOMPARE(QFileInfo(*folder).permissions() & QFile::ReadOther, QFile::Permissions());
        }
        // A link planted where the folder belongs is not followed; the cache serves instead.
        const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
        QDir().mkpath(elsewhere);
        QDir(run + QStringLiteral("/velmora")).removeRecursively();
        // With a link where the folder belongs, the runtime location is passed over and the cache
        // location is used.
        QVERIFY(QFile::link(elsewhere, run + QStringLiteral("/velmora")));
        const Env env(run, cache);
        QCOMPARE(userArchiveFolder(), std::optional<QString>(cache + QStringLiteral("/velmora")));
    }

    void noUsableFolderIsAFailureWithTheReason()
    {
        QTemporaryDir root;
        const QString blocked = root.filePath(QStringLiteral("file"));
        write(blocked, "not a folder");
        // No runtime folder, and a regular file where the cache folder would go: no location is
        // usable, and the payload must name the blocked path.
        const Env env(QString(), blocked);
        const QString folder = root.filePath(QStringLiteral("logs"));
        write(folder + QStringLiteral("/a.log"), "a");
        const ZipResult r = zipFolder(folder);
        QVERIFY(!r.ok());
        QCOMPARE(r.error()->kind(), CreateZipError::Kind::failedToCreateZip);
        QVERIFY2(r.error()->payload().contains(blocked), qPrintable(r.error()->payload()));
    }

private:
    // QFile::Permissions keeps read, write and execute as one hexadecimal digit each for owner,
    // user, group and other, so 0x7777 selects every such bit.
    static constexpr QFile::Permissions kAllPermissions = QFile::Permissions(0x7777);

    // XDG_RUNTIME_DIR and XDG_CACHE_HOME for one test, restored after it.
    class Env {
    public:
        Env(const QString &runtime, const QString &cache)
            : m_runtime(qgetenv("XDG_RUNTIME_DIR"))
            , m_cache(qgetenv("XDG_CACHE_HOME"))
        {
            set("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
            set("XDG_CACHE_HOME", cache.toLocal8Bit());
        }
        ~Env()
        {
            set("XDG_RUNTIME_DIR", m_runtime);
            set("XDG_CACHE_HOME", m_cache);
        }

    private:
        // An empty value unsets the variable instead of setting it empty. A variable that was
        // unset, or set to an empty value, therefore comes back unset.
        static void set(const char *name, const QByteArray &value)
        {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
        QByteArray m_runtime;
        QByteArray m_cache;
    };
};

QTEST_GUILESS_MAIN(ZipFolderTest)
#include "ZipFolderTest.moc"
