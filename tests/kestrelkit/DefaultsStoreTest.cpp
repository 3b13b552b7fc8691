/*
 * Tests DefaultsStore, a key-value store kept as one JSON file that several store objects may
 * share by path, as separate processes would. Raw JSON data and plain JSON values are separate
 * kinds of entry: reading one kind under a key that holds the other returns nothing. Writes made
 * through one object are seen at the other's next read, and two objects writing at once lose no
 * keys. A file that cannot be read as the expected JSON is renamed aside with a .corrupt- suffix
 * and the store starts empty. decodeJsonValue and encodeJsonValue must round-trip exactly one JSON
 * value.
 */
#include "kestrelkit/DefaultsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>

#include <thread>
#include <vector>

using kestrelkit::DefaultsStore;

class DefaultsStoreTest : public QObject {
    Q_OBJECT
private slots:
    void dataAndPlainValuesAreKeptApart()
    {
        QTemporaryDir dir;
        DefaultsStore store(dir.filePath("defaults.json"));
        QVERIFY(store.setData("a", "true"));
        QVERIFY(store.setPlainValue("b", true));
        QCOMPARE(store.data("a"), std::optional<QByteArray>("true"));
        QVERIFY(!store.plainValue("a"));
        QCOMPARE(store.plainValue("b"), std::optional<QJsonValue>(true));
        QVERIFY(!store.data("b"));
    }

    // Storing the value an entry already has leaves the file alone (no rewrite, no fsync);
    // a different value, or one another process changed meanwhile, is written.
    void unchangedValuesAreNotRewritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("defaults.json");
        DefaultsStore store(path);
        DefaultsStore other(path);
        QVERIFY(store.setData("a", "1"));
        QVERIFY(store.setPlainValue("b", 2));
        // A rewrite replaces the file atomically: a new inode.
        const auto inode = [&] {
            struct stat info {};
            ::stat(QFile::encodeName(path).constData(), &info);
            return info.st_ino;
        };
        const auto written = inode();

        QVERIFY(store.setData("a", "1"));
        QVERIFY(store.setPlainValue("b", 2));
        // Storing the values that are already there performs no write, so the inode is the same.
        QCOMPARE(inode(), written);

        QVERIFY(store.setPlainValue("b", 3));
        QVERIFY(inode() != written);
        // other changes b to 4, while store last wrote 3. Setting 3 again is still written because
        // the file now differs, and other reads that 3 back.
        QVERIFY(other.setPlainValue("b", 4));
        QVERIFY(store.setPlainValue("b", 3));
        QCOMPARE(other.plainValue("b"), std::optional<QJsonValue>(3));
    }

    void missingFileReadsEmptyAndCreatesNothing()
    {
        QTemporaryDir dir;
        DefaultsStore store(dir.filePath("sub/defaults.json"));
        QVERIFY(!store.data("x"));
        QVERIFY(store.keys().isEmpty());
        // Reads create neither the file nor its missing sub folder.
        QVERIFY(!QFile::exists(dir.filePath("sub/defaults.json")));
    }

    void anotherProcessesWriteIsSeenAtNextRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("defaults.json");
        DefaultsStore first(path);
        DefaultsStore second(path); // stands for another process: its own cache
        QVERIFY(first.setData("k", "1"));
        QCOMPARE(second.data("k"), std::optional<QByteArray>("1"));
        QVERIFY(second.setData("k", "22"));
        QCOMPARE(first.data("k"), std::optional<QByteArray>("22"));
        QVERIFY(second.remove("k"));
        QVERIFY(!first.contains("k"));
    }

    void writesFromTwoStoresLoseNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("defaults.json");
        // Two objects on one path, each writing 40 distinct keys from its own thread. A lost
        // update would leave fewer than 80 keys in the file.
        DefaultsStore a(path), b(path);
        std::thread ta([&] {
            for (int i = 0; i < 40; ++i)
                a.setData(QStringLiteral("a%1").arg(i), "1");
        });
        std::thread tb([&] {
            for (int i = 0; i < 40; ++i)
                b.setData(QStringLiteral("b%1").arg(i), "2");
        });
        ta.join();
        tb.join();
        DefaultsStore check(path);
        QCOMPARE(check.keys().size(), 80);
    }

    void garbageFileIsMovedAsideAndStoreStartsEmpty_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The length 11 is given explicitly so the embedded zero byte and what follows it are
        // kept.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe garbage", 11);
        QTest::newRow("truncated json") << QByteArray("{\"entries\": {\"a\": ");
        // Valid JSON, but an array rather than the object holding entries.
        QTest::newRow("json of another shape") << QByteArray("[1, 2, 3]");
    }
    void garbageFileIsMovedAsideAndStoreStartsEmpty()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("defaults.json");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();

        DefaultsStore store(path);
        QVERIFY(!store.data("a"));
        // Exactly one aside copy must exist, and it must hold the original bytes unchanged.
        const QStringList aside = QDir(dir.path()).entryList({"defaults.json.corrupt-*"});
        QCOMPARE(aside.size(), 1);
        QFile kept(dir.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content); // nothing lost
        QVERIFY(store.setData("a", "1"));
        // A fresh object reading the file shows that the store writes a usable file again after
        // moving the bad one aside.
        QCOMPARE(DefaultsStore(path).data("a"), std::optional<QByteArray>("1"));
    }

    void jsonValueCoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("bool") << QByteArray("true") << true;
        QTest::newRow("number") << QByteArray("640") << true;
        QTest::newRow("string") << QByteArray("\"grid\"") << true;
        QTest::newRow("array") << QByteArray("[\"/opt\"]") << true;
        // Rejected inputs include text that is not one whole JSON value, even text that would
        // parse once wrapped in brackets.
        QTest::newRow("two values") << QByteArray("1,2") << false;
        QTest::newRow("bracket injection") << QByteArray("1],[2") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("bare word") << QByteArray("yes") << false;
    }
    void jsonValueCoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        const auto decoded = kestrelkit::decodeJsonValue(bytes);
        QCOMPARE(decoded.has_value(), valid);
        // Valid inputs must re-encode to exactly the same bytes, with no added spaces or newlines.
        if (valid)
            QCOMPARE(kestrelkit::encodeJsonValue(*decoded), bytes);
    }
};

QTEST_GUILESS_MAIN(DefaultsStoreTest)
#include "DefaultsStoreTest.moc"
