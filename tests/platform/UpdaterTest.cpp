/*
 * Tests Updater, which compares the version in a JSON feed with the running version and reports a
 * Result. evaluateFeed is checked directly on raw feed bytes. checkForUpdates is driven through a
 * DefaultsStore whose update.feedURL key names the feed, and its Result is read from the
 * checkFinished signal. Without a feed URL the result is NoFeed and points the user at the package
 * manager.
 */
#include "velmora/platform/Updater.h"

#include "kestrelkit/DefaultsStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using velmora::Updater;
using Kind = Updater::Result::Kind;

// Lets Kind be used as a QTest data column.
Q_DECLARE_METATYPE(velmora::Updater::Result::Kind)

class UpdaterTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Runs one check against a running version of 1.2.0. If no answer comes within five seconds,
    // it returns a Failed result, so the caller's comparison fails instead of hanging.
    Updater::Result check(kestrelkit::DefaultsStore &store)
    {
        Updater updater(QStringLiteral("1.2.0"), &store);
        QSignalSpy finished(&updater, &Updater::checkFinished);
        updater.checkForUpdates(true);
        if (!finished.wait(5000))
            return {Kind::Failed, {}, {}, QStringLiteral("no answer")};
        // checkFinished's first argument carries the Result inside a QVariant.
        return finished.at(0).at(0).value<Updater::Result>();
    }

private slots:
    // Registration lets QSignalSpy store Result values taken from checkFinished.
    void initTestCase() { qRegisterMetaType<Updater::Result>(); }

    void feedIsComparedWithTheRunningVersion_data()
    {
        QTest::addColumn<QByteArray>("feed");
        QTest::addColumn<Kind>("kind");
        // 1.10.0 is newer than 1.2.0 only when the parts are compared as numbers (10 > 2); as
        // text, "1.10" would sort first.
        QTest::newRow("newer") << QByteArray("{\"version\":\"1.10.0\",\"url\":\"https://x/y\"}")
                               << Kind::UpdateAvailable;
        // "1.2" counts as the same version as the running "1.2.0".
        QTest::newRow("same") << QByteArray("{\"version\":\"1.2\"}") << Kind::UpToDate;
        QTest::newRow("older") << QByteArray("{\"version\":\"1.1.9\"}") << Kind::UpToDate;
        // A feed without a version, or one that is not JSON, fails rather than reporting up to
        // date.
        QTest::newRow("no version") << QByteArray("{\"url\":\"https://x/y\"}") << Kind::Failed;
        QTest::newRow("not JSON") << QByteArray("<html>") << Kind::Failed;
    }
    void feedIsComparedWithTheRunningVersion()
    {
        QFETCH(QByteArray, feed);
        QFETCH(Kind, kind);
        QCOMPARE(Updater::evaluateFeed(feed, QStringLiteral("1.2.0")).kind, kind);
    }

    void withoutFeedUpdatesComeFromThePackageManager()
    {
        // The store's file does not exist, so no feed URL is set.
        kestrelkit::DefaultsStore store(m_dir.filePath(QStringLiteral("none.json")));
        const auto result = check(store);
        QCOMPARE(result.kind, Kind::NoFeed);
        QVERIFY(result.message.contains(QStringLiteral("package manager")));
    }

    void localFeedIsRead()
    {
        QFile feed(m_dir.filePath(QStringLiteral("feed.json")));
        QVERIFY(feed.open(QIODevice::WriteOnly));
        feed.write("{\"version\":\"2.0.0\",\"url\":\"https://example.org/velmora\"}");
        feed.close();
        kestrelkit::DefaultsStore store(m_dir.filePath(QStringLiteral("feed-defaults.json")));
        store.setData(QStringLiteral("update.feedURL"),
                      kestrelkit::encodeJsonValue(QUrl::fromLocalFile(feed.fileName()).toString()));
        const auto result = check(store);
        QCOMPARE(result.kind, Kind::UpdateAvailable);
        QCOMPARE(result.latestVersion, QStringLiteral("2.0.0"));
    }

    void unreachableFeedFails()
    {
        kestrelkit::DefaultsStore store(m_dir.filePath(QStringLiteral("missing-defaults.json")));
        store.setData(QStringLiteral("update.feedURL"),
                      kestrelkit::encodeJsonValue(
                          QUrl::fromLocalFile(m_dir.filePath("absent.json")).toString()));
        // A feed URL naming a file that does not exist gives Failed.
        QCOMPARE(check(store).kind, Kind::Failed);
    }
};

QTEST_GUILESS_MAIN(UpdaterTest)
#include "UpdaterTest.moc"
