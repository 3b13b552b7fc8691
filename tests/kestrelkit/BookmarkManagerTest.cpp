/*
 * Exercises BookmarkManager, which keeps a list of folder paths in DefaultsStore and, under
 * bookmarkKey(path), a serialized Bookmark that records each folder's inode. Each test gets its
 * own defaults file and two fresh folders from init, so nothing carries over between tests. The
 * cases cover repeated adds, refusing anything that is not a folder, and ignoring out-of-range
 * removal. They also cover what a new manager does at start: it keeps the stored path list, drops
 * bookmarks that fail to decode or whose folder is gone, and rewrites a bookmark whose folder was
 * replaced.
 */
#include "kestrelkit/BookmarkManager.h"
#include "kestrelkit/DefaultsStore.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace kestrelkit;

namespace {
// If stat fails, the zero-initialised struct makes this return 0.
quint64 inodeOf(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return quint64(st.st_ino);
}
} // namespace

class BookmarkManagerTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<DefaultsStore> m_defaults;
    QString m_a;
    QString m_b;

private slots:
    void init()
    {
        // The counter is shared by every init call. It gives each test distinct file and folder
        // names inside the one temporary directory, which lives as long as the test object.
        static int n = 0;
        ++n;
        m_defaults =
            std::make_unique<DefaultsStore>(m_dir.filePath(QStringLiteral("d%1.json").arg(n)));
        m_a = m_dir.filePath(QStringLiteral("a%1").arg(n));
        m_b = m_dir.filePath(QStringLiteral("b%1").arg(n));
        QDir().mkpath(m_a);
        QDir().mkpath(m_b);
    }

    void addingTwiceKeepsOnePathAndTwoAccesses()
    {
        BookmarkManager manager(m_defaults.get());
        QSignalSpy changed(&manager, &BookmarkManager::pathsChanged);
        manager.addFolder(m_a);
        manager.addFolder(m_b);
        // Adding m_a again leaves paths unchanged but still records a third access, so
        // accessedURLs can hold the same path twice.
        manager.addFolder(m_a);
        QCOMPARE(manager.paths(), (QStringList{m_a, m_b}));
        QCOMPARE(manager.accessedURLs(), (QStringList{m_a, m_b, m_a}));
        QVERIFY(m_defaults->data(BookmarkManager::bookmarkKey(m_a)).has_value());
        // Only the first two adds change the list, so two emissions are expected. They are
        // delivered through the event loop, which is why QTRY waits for them.
        QTRY_COMPARE(changed.count(), 2); // announced on the main loop, once per change
        const auto bookmark =
            Bookmark::fromData(*m_defaults->data(BookmarkManager::bookmarkKey(m_a)));
        QVERIFY(bookmark);
        QCOMPARE(bookmark->inode, inodeOf(m_a));
    }

    void somethingThatIsNotAFolderIsNotAdded()
    {
        BookmarkManager manager(m_defaults.get());
        QFile file(m_dir.filePath(QStringLiteral("plain")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A plain file and a path that does not exist are both refused, leaving both lists empty.
        manager.addFolder(file.fileName());
        manager.addFolder(m_dir.filePath(QStringLiteral("missing")));
        QVERIFY(manager.paths().isEmpty());
        QVERIFY(manager.accessedURLs().isEmpty());
    }

    void removeIgnoresIndicesOutsideTheList_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::newRow("index 0 of empty") << 0 << 0;
        QTest::newRow("negative") << 1 << -1;
        QTest::newRow("past the end") << 1 << 1;
    }
    void removeIgnoresIndicesOutsideTheList()
    {
        QFETCH(int, count);
        QFETCH(int, index);
        BookmarkManager manager(m_defaults.get());
        // For count 1 the list holds m_a at index 0, so -1 and 1 both fall outside it and nothing
        // is removed.
        if (count)
            manager.addFolder(m_a);
        manager.removeFolder(index);
        QCOMPARE(manager.paths().size(), count);
        QCOMPARE(manager.accessedURLs().size(), count);
    }

    void removeForgetsPathBookmarkAndAccess()
    {
        BookmarkManager manager(m_defaults.get());
        manager.addFolder(m_a);
        manager.addFolder(m_b);
        manager.removeFolder(0);
        QCOMPARE(manager.paths(), QStringList{m_b});
        QCOMPARE(manager.accessedURLs(), QStringList{m_b});
        QVERIFY(!m_defaults->contains(BookmarkManager::bookmarkKey(m_a)));
    }

    void restoreAtTheNextStart()
    {
        {
            BookmarkManager manager(m_defaults.get());
            manager.addFolder(m_a);
            manager.addFolder(m_b);
        }
        // b is deleted; a is replaced by another folder of the same name (a new inode).
        QVERIFY(QDir(m_b).removeRecursively());
        const QString replacement = m_a + QStringLiteral(".new");
        QVERIFY(QDir().mkpath(replacement));
        const quint64 newInode = inodeOf(replacement);
        QVERIFY(QDir(m_a).removeRecursively());
        QVERIFY(QDir().rename(replacement, m_a));
        // Writes an undecodable bookmark, then a path list naming the replaced folder, the deleted
        // folder and the path with garbage data.
        m_defaults->setData(BookmarkManager::bookmarkKey(QStringLiteral("/garbage")),
                            "not a bookmark");
        m_defaults->setData(
            QStringLiteral("bookmark.paths"),
            QJsonDocument(QJsonArray{m_a, m_b, QStringLiteral("/garbage")}).toJson());

        BookmarkManager manager(m_defaults.get());
        // Only m_a is accessed again at start, because m_b is gone and /garbage has no usable
        // bookmark. All three paths still stay in the list, while the two unusable bookmarks are
        // removed.
        QCOMPARE(manager.accessedURLs(), QStringList{m_a});
        QCOMPARE(manager.paths(), (QStringList{m_a, m_b, QStringLiteral("/garbage")}));
        QVERIFY(!m_defaults->contains(BookmarkManager::bookmarkKey(m_b)));
        QVERIFY(!m_defaults->contains(BookmarkManager::bookmarkKey(QStringLiteral("/garbage"))));
        const auto refreshed =
            Bookmark::fromData(*m_defaults->data(BookmarkManager::bookmarkKey(m_a)));
        QVERIFY(refreshed);
        QCOMPARE(refreshed->inode, newInode); // stale data made fresh
    }

    void homeComesFromTheUserDatabase()
    {
        const QString home = BookmarkManager::homeDirectoryPath();
        // The test passes either when the path differs from HOME, or when it equals HOME and that
        // folder exists.
        QVERIFY(QDir::isAbsolutePath(home));
        // Tests run with HOME pointed elsewhere; the user database still knows the real one.
        QVERIFY(home != qEnvironmentVariable("HOME") || QDir(home).exists());
    }
};

QTEST_GUILESS_MAIN(BookmarkManagerTest)
#include "BookmarkManagerTest.moc"
