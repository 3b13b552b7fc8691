/*
 * Tests SingleInstance, which guards a launcher with a local socket. The first instance to listen
 * on a path owns it and emits messageReceived for each message a later start sends. The static
 * sendMessage and deliver calls act as the client side, with a deadline in milliseconds. Tests
 * cover the default path, the hand-over of messages in order, a stale socket file left by a dead
 * process, and a non-socket that must be moved aside rather than deleted. They also cover telling
 * a silent listener from none and dropping oversized input. Sends run on a pool thread because the
 * listening instance answers through this thread's event loop.
 */
#include "velmora/platform/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using velmora::SingleInstance;

class SingleInstanceTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Shared by the tests that need a fixed socket name; each test removes its listener when it
    // returns.
    QString socketPath() const { return m_dir.filePath(QStringLiteral("launcher.socket")); }

    // Sends from another thread, as another process would, while this one serves.
    bool sendWhileServing(const QString &message)
    {
        // The path and message are captured by value, since the lambda runs on a pool thread.
        auto sent = QtConcurrent::run([path = socketPath(), message] {
            return SingleInstance::sendMessage(path, message, 2000);
        });
        QElapsedTimer clock;
        clock.start();
        // Runs the event loop in 5 ms steps so the listener in this thread can accept and reply.
        // It gives up after 3 s, beyond sendMessage's 2 s deadline.
        while (!sent.isFinished() && clock.elapsed() < 3000)
            QTest::qWait(5);
        // Reading the result is only done once the send has finished; a send still running counts
        // as failure.
        return sent.isFinished() && sent.result();
    }

private slots:
    void defaultPathIsInTheRuntimeFolder()
    {
        // The socket file must sit directly in XDG_RUNTIME_DIR.
        QCOMPARE(QFileInfo(SingleInstance::defaultSocketPath()).absolutePath(),
                 QFileInfo(qEnvironmentVariable("XDG_RUNTIME_DIR")).absoluteFilePath());
    }

    void laterStartHandsOverItsMessage()
    {
        SingleInstance first(socketPath());
        QVERIFY(first.listen());
        QSignalSpy received(&first, &SingleInstance::messageReceived);

        SingleInstance second(socketPath());
        // The first instance holds the path, so the second cannot listen and has to send instead.
        QVERIFY(!second.listen());
        QVERIFY(sendWhileServing(QStringLiteral("toggle")));
        QVERIFY(sendWhileServing(QStringLiteral("reopen")));
        // Both messages arrive, in the order they were sent.
        QTRY_COMPARE(received.count(), 2);
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("toggle"));
        QCOMPARE(received.at(1).at(0).toString(), QStringLiteral("reopen"));
    }

    void nobodyListeningFailsAtOnce()
    {
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!SingleInstance::sendMessage(socketPath(), QStringLiteral("toggle"), 2000));
        // With no listener, the failure comes well before the 2 s deadline; here the bound is
        // under one second.
        QVERIFY(clock.elapsed() < 1000);
    }

    void staleSocketOfADeadInstanceIsReplaced()
    {
        // A socket file nobody listens on, as a crashed launcher leaves it.
        const QByteArray path = QFile::encodeName(socketPath());
        // bind creates the socket file; closing without listen leaves a file that refuses
        // connections. The zeroed address and the length minus one keep sun_path terminated.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        ::close(fd);
        QVERIFY(QFileInfo::exists(socketPath()));

        SingleInstance instance(socketPath());
        // listen must take the path over despite the existing file, and the new socket must then
        // serve.
        QVERIFY2(instance.listen(), qPrintable(instance.errorString()));
        QSignalSpy received(&instance, &SingleInstance::messageReceived);
        QVERIFY(sendWhileServing(QStringLiteral("show")));
        QTRY_COMPARE(received.count(), 1);
    }

    void whatIsNotASocketIsMovedAsideNotDeleted_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("a folder") << true;
        QTest::newRow("a file") << false;
    }

    void whatIsNotASocketIsMovedAsideNotDeleted()
    {
        QFETCH(bool, folder);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("launcher.socket"));
        // In the folder case the content to keep is inside it, so the whole folder must survive
        // the move.
        const QString inside = folder ? path + QStringLiteral("/keep.txt") : path;
        if (folder)
            QVERIFY(QDir().mkpath(path));
        QFile file(inside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("mine");
        file.close();

        SingleInstance instance(path);
        QVERIFY2(instance.listen(), qPrintable(instance.errorString()));
        const QStringList aside =
            QDir(dir.path()).entryList({QStringLiteral("launcher.socket.moved-*")});
        QCOMPARE(aside.size(), 1);
        QFile kept(dir.filePath(aside.first()) +
                   (folder ? QStringLiteral("/keep.txt") : QString()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("mine"));
    }

    // A listener that takes the connection and never answers costs the deadline, once.
    void silentInstanceIsToldApartQuickly()
    {
        // A plain QLocalServer accepts connections but never reads or answers.
        QLocalServer silent;
        QVERIFY(silent.listen(socketPath()));
        auto delivery = QtConcurrent::run([path = socketPath()] {
            QElapsedTimer clock;
            clock.start();
            const auto result = SingleInstance::deliver(path, QStringLiteral("toggle"), 300);
            // The elapsed time is returned with the result so the time spent can be checked here.
            return std::make_pair(result, clock.elapsed());
        });
        QTRY_VERIFY_WITH_TIMEOUT(delivery.isFinished(), 5000);
        QCOMPARE(delivery.result().first, SingleInstance::Delivery::noAnswer);
        // 600 ms is twice the 300 ms deadline, so the deadline must not have been spent twice.
        QVERIFY2(delivery.result().second < 600,
                 qPrintable(QString::number(delivery.result().second)));
        // No socket file at all is told apart from a silent one: nobodyListens, not noAnswer.
        QCOMPARE(SingleInstance::deliver(m_dir.filePath(QStringLiteral("none.socket")),
                                         QStringLiteral("toggle"), 300),
                 SingleInstance::Delivery::nobodyListens);
    }

    void oversizedGarbageIsDropped()
    {
        SingleInstance instance(socketPath());
        QVERIFY(instance.listen());
        QSignalSpy received(&instance, &SingleInstance::messageReceived);
        QLocalSocket client;
        client.connectToServer(socketPath());
        QVERIFY(client.waitForConnected(1000));
        // 4096 bytes of 'x' must make the instance close the connection without emitting anything.
        client.write(QByteArray(4096, 'x'));
        client.flush();
        QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(received.count(), 0);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
