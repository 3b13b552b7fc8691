/*
 * Tests the process-wide NotificationCenter returned by defaultCenter, which every test here
 * shares. Observers are added with a name, a context QObject and a callback taking a QVariantMap.
 * The tests check delivery to observers of the exact name, removal when the context is destroyed
 * or by token, and delivery on the main thread of a post made from another thread. Each test uses
 * its own notification name, so observers left from earlier tests are never triggered.
 */
#include "kestrelkit/NotificationCenter.h"

#include <QSignalSpy>
#include <QTest>

#include <thread>

using kestrelkit::NotificationCenter;

class NotificationCenterTest : public QObject {
    Q_OBJECT
private slots:
    void deliversByExactNameWithUserInfo()
    {
        QObject context;
        QStringList seen;
        auto &center = NotificationCenter::defaultCenter();
        center.addObserver("keyboardPressedCommandNumberSet", &context,
                           [&](const QVariantMap &info) { seen << info.value("key").toString(); });
        // The second name differs by one word and must not reach the observer.
        center.post("keyboardPressedCommandNumberSet", {{"key", "3"}});
        center.post("keyboardPressedOptionNumberSet", {{"key", "4"}});
        QCOMPARE(seen, QStringList{"3"});
    }

    void observerDiesWithItsContext()
    {
        int calls = 0;
        auto &center = NotificationCenter::defaultCenter();
        {
            QObject context;
            center.addObserver("showMainWindow", &context, [&](const QVariantMap &) { ++calls; });
            center.post("showMainWindow");
        }
        // The context was destroyed with the block, so this post must not call the lambda.
        center.post("showMainWindow");
        QCOMPARE(calls, 1);
    }

    void removedObserverIsNotCalled()
    {
        QObject context;
        int calls = 0;
        auto &center = NotificationCenter::defaultCenter();
        const int token =
            center.addObserver("checkUpdate", &context, [&](const QVariantMap &) { ++calls; });
        center.removeObserver(token);
        center.post("checkUpdate");
        QCOMPARE(calls, 0);
    }

    void postFromAnotherThreadArrivesOnTheMainThread()
    {
        QObject context;
        QThread *deliveredOn = nullptr;
        auto &center = NotificationCenter::defaultCenter();
        center.addObserver("updateFullScreen", &context,
                           [&](const QVariantMap &) { deliveredOn = QThread::currentThread(); });
        QSignalSpy spy(&center, &NotificationCenter::posted);
        // The post is queued for the main thread. The posting thread is joined first, and spy.wait
        // then runs the event loop that delivers it.
        std::thread([&] { center.post("updateFullScreen"); }).join();
        QVERIFY(spy.wait(1000));
        QCOMPARE(deliveredOn, QThread::currentThread());
    }
};

QTEST_GUILESS_MAIN(NotificationCenterTest)
#include "NotificationCenterTest.moc"
