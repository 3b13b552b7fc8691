/*
 * Tests a LogStore that Logger objects append to and that readers query by sequence number or by
 * date. Each Logger is built with two strings and a pointer to the store it writes into. The tests
 * read results back through allEntries, entriesAfterSequence and entriesAfter. They cover
 * concurrent appends from several threads, dropping the oldest entries when the store is full, the
 * call-site prefix added by the metadata helpers, and mirroring new entries to stderr.
 */
#include "kestrelkit/Logger.h"

#include <QTemporaryDir>
#include <QTest>

#include <thread>

#include <fcntl.h>
#include <unistd.h>

using namespace kestrelkit;

class LoggerTest : public QObject {
    Q_OBJECT

private slots:
    // Four threads each log 2000 numbered messages through their own Logger, using the thread
    // index as the category. The store must end up with 8000 entries numbered 1 to 8000 in the
    // order they were stored. Each thread's messages must keep their loop order, and dates must
    // never go backwards.
    void entriesFromManyThreadsKeepOneOrder()
    {
        LogStore store;
        constexpr int kThreads = 4;
        constexpr int kPerThread = 2000;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            // The store is captured by reference, which is sound only because every thread is
            // joined before the store leaves scope.
            threads.emplace_back([&store, t] {
                const Logger logger(QStringLiteral("org.velmora.Launcher"), QString::number(t),
                                    &store);
                for (int i = 0; i < kPerThread; ++i)
                    logger.info(QString::number(i));
            });
        }
        for (auto &th : threads)
            th.join();

        const auto entries = store.allEntries();
        QCOMPARE(entries.size(), std::size_t(kThreads * kPerThread));
        // next[t] is the next message number expected from thread t. The category parses back to t
        // because it was written with QString::number(t).
        std::vector<int> next(kThreads, 0);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Sequences start at 1, so the entry at index i must carry i + 1. This means there are
            // no gaps or repeats across threads.
            QCOMPARE(entries[i].sequence, std::uint64_t(i + 1));
            const int t = entries[i].category.toInt();
            QCOMPARE(entries[i].message.toInt(), next[t]++); // each thread's order kept
            if (i > 0)
                QVERIFY(entries[i - 1].date <= entries[i].date);
        }
    }

    void readsFromASequenceOrADate()
    {
        LogStore store;
        const Logger logger(QStringLiteral("s"), QStringLiteral("c"), &store);
        logger.info(QStringLiteral("one"));
        // The cut-off lies 1 ms after the first entry was logged. The 5 ms wait makes sure both
        // later entries are dated after it, so entriesAfter(between) returns exactly two.
        const QDateTime between = QDateTime::currentDateTimeUtc().addMSecs(1);
        QTest::qWait(5);
        logger.error(QStringLiteral("two"));
        logger.fault(QStringLiteral("three"));

        QCOMPARE(store.lastSequence(), std::uint64_t(3));
        // entriesAfterSequence(n) returns entries whose sequence is above n. After 1 it gives
        // "two" and "three", after 3 (the last) it gives nothing, and after 0 it gives all three.
        const auto afterFirst = store.entriesAfterSequence(1);
        QCOMPARE(afterFirst.size(), std::size_t(2));
        QCOMPARE(afterFirst.front().message, QStringLiteral("two"));
        QCOMPARE(afterFirst.front().level, LogLevel::Error);
        QVERIFY(store.entriesAfterSequence(3).empty());
        QCOMPARE(store.entriesAfterSequence(0).size(), std::size_t(3));
        QCOMPARE(store.entriesAfter(between).size(), std::size_t(2));
    }

    void aFullStoreDropsTheOldest()
    {
        // The store is built with capacity 3 and then receives five entries. Sequences 1 and 2 are
        // dropped, so "3" comes first and droppedCount is 2.
        LogStore store(3);
        const Logger logger(QStringLiteral("s"), QStringLiteral("c"), &store);
        for (int i = 1; i <= 5; ++i)
            logger.info(QString::number(i));
        const auto entries = store.allEntries();
        QCOMPARE(entries.size(), std::size_t(3));
        QCOMPARE(entries.front().message, QStringLiteral("3"));
        QCOMPARE(store.droppedCount(), std::uint64_t(2));
        // A reader that fell behind the dropped ones gets what is left.
        QCOMPARE(store.entriesAfterSequence(1).size(), std::size_t(3));
        // Only sequence 5 lies after 4 among the entries kept.
        QCOMPARE(store.entriesAfterSequence(4).size(), std::size_t(1));
    }

    // "which" indexes the fns array in the test below, and "level" is the LogLevel each helper
    // must record, stored as an int.
    void metadataHelpersPrefixTheCallSite_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("level");
        QTest::newRow("fault") << 0 << int(LogLevel::Fault);
        QTest::newRow("error") << 1 << int(LogLevel::Error);
        QTest::newRow("notice") << 2 << int(LogLevel::Notice);
        QTest::newRow("info") << 3 << int(LogLevel::Info);
        QTest::newRow("debug") << 4 << int(LogLevel::Debug);
    }
    void metadataHelpersPrefixTheCallSite()
    {
        QFETCH(int, which);
        QFETCH(int, level);
        LogStore store;
        const Logger logger(QStringLiteral("s"), QStringLiteral("c"), &store);
        using Fn =
            void (Logger::*)(const QString &, const char *, unsigned long, unsigned long) const;
        // The array order must match the "which" values of the data rows, from fault (0) to debug
        // (4).
        const Fn fns[] = {&Logger::faultWithMetadata, &Logger::errorWithMetadata,
                          &Logger::noticeWithMetadata, &Logger::infoWithMetadata,
                          &Logger::debugWithMetadata};
        (logger.*fns[which])(QStringLiteral("hello"), "reload()", 42, 7);
        const auto entries = store.allEntries();
        QCOMPARE(entries.size(), std::size_t(1));
        // The helper puts the call-site text and both numbers in parentheses, separated by colons,
        // ahead of the message.
        QCOMPARE(entries[0].message, QStringLiteral("(reload():42:7) hello"));
        QCOMPARE(int(entries[0].level), level);
    }

    void mirrorWritesToStderrFromItsOwnThreadInOrder()
    {
        QTemporaryDir dir;
        const QByteArray path = dir.filePath("stderr.txt").toLocal8Bit();
        // Duplicating fd 2 keeps the real stderr so it can be restored. dup2 then points fd 2 at
        // the temporary file, so the mirror writes land there.
        const int saved = ::dup(2);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
        {
            LogStore store;
            const Logger logger(QStringLiteral("org.velmora.Launcher"), QStringLiteral("Test"),
                                &store);
            // This line is logged before mirroring is switched on, so it must not reach the file.
            // That is why exactly 50 lines are expected.
            logger.info(QStringLiteral("before the mirror"));
            store.setMirrorToStderr(true);
            QVERIFY(store.mirrorsToStderr());
            for (int i = 0; i < 50; ++i)
                logger.info(QStringLiteral("line %1").arg(i));
            // Mirroring writes asynchronously, so the test polls until at least 50 × 30 bytes
            // exist. Each expected line holds at least the 30-odd characters checked below.
            QTRY_VERIFY(QFile(QString::fromLocal8Bit(path)).size() > 0 &&
                        QFile(QString::fromLocal8Bit(path)).size() >= 50 * 30);
            // Flushing happens before the store is destroyed and before fd 2 is restored, so every
            // mirrored line ends up in the temporary file.
            store.flushMirror();
        }
        ::dup2(saved, 2);
        ::close(saved);

        QFile file(QString::fromLocal8Bit(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // trimmed() drops the final newline, so split yields exactly one element per logged line.
        const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
        QCOMPARE(lines.size(), 50);
        for (int i = 0; i < 50; ++i) {
            QVERIFY2(lines[i].endsWith("line " + QByteArray::number(i)), lines[i].constData());
            QVERIFY(lines[i].contains("info [org.velmora.Launcher Test]"));
        }
    }
};

QTEST_GUILESS_MAIN(LoggerTest)
#include "LoggerTest.moc"
