/*
 * Keeps one launcher per session through a local socket. listen holds a lock file beside the
 * socket path while it probes for a live instance, clears or moves aside whatever sits at the
 * path, and opens a user-only QLocalServer. acceptConnections then reads one line per client,
 * answers "ok" and emits messageReceived. deliver is the client side: it connects, writes the
 * message and a newline, and waits for that answer, with every wait drawing on one deadline.
 */
#include "velmora/platform/SingleInstance.h"

#include "kestrelkit/Logger.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace velmora {

namespace {

// readLine below asks for one byte more than this, so a 64-byte message and its newline fit in one
// read.
constexpr int kMaxMessageLength = 64;

const kestrelkit::Logger &logger()
{
    static const kestrelkit::Logger log(QStringLiteral("SingleInstance"));
    return log;
}

// Answers within this time or is taken for dead.
constexpr int kProbeTimeoutMs = 500;

// A socket file alone proves nothing; only a connection accepted within kProbeTimeoutMs counts as
// a live instance.
bool someoneListens(const QString &path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    const bool alive = probe.waitForConnected(kProbeTimeoutMs);
    probe.abort();
    return alive;
}

} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject *parent)
    : QObject(parent)
    , m_path(socketPath.isEmpty() ? defaultSocketPath() : std::move(socketPath))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultSocketPath()
{
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(dir).filePath(QStringLiteral("org.velmora.Launcher.socket"));
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

bool SingleInstance::listen()
{
    // A repeated call after success returns true without touching the socket again.
    if (isListening())
        return true;
    // Two processes starting together must not both decide the socket is stale.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    // Waits up to five seconds for another starting process; the lock is released when `lock`
    // leaves scope, at every return.
    if (!lock.tryLock(5000)) {
        m_error = QStringLiteral("Cannot lock %1").arg(lock.fileName());
        logger().error(m_error);
        return false;
    }
    // The probe runs under the lock, so an instance that has just begun listening is seen here.
    if (someoneListens(m_path)) {
        m_error = QStringLiteral("Another instance is running");
        return false;
    }
    struct stat st {};
    // lstat examines a symlink itself rather than its target, so a link at the path is moved
    // aside, not followed.
    if (::lstat(QFile::encodeName(m_path).constData(), &st) == 0) {
        if (S_ISSOCK(st.st_mode)) {
            logger().info(QStringLiteral("Replacing the socket of an instance that is gone"));
            // The stale socket file is removed so the listen below can bind to the same path.
            QLocalServer::removeServer(m_path);
        } else {
            // Not ours to delete: keep it under another name and take the path.
            const QString aside =
                m_path + QStringLiteral(".moved-") +
                QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmsszzz"));
            // If QFile::rename fails, QDir::rename is tried before giving up.
            if (!QFile::rename(m_path, aside) && !QDir().rename(m_path, aside)) {
                m_error = QStringLiteral("%1 is in the way of the launcher's socket and cannot be "
                                         "moved aside")
                              .arg(m_path);
                logger().error(m_error);
                return false;
            }
            logger().notice(
                QStringLiteral("%1 was not a socket; moved it to %2").arg(m_path, aside));
        }
    }
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // On failure the server is deleted and m_server stays null, so isListening stays false and
    // listen may be called again.
    if (!server->listen(m_path)) {
        m_error = server->errorString();
        logger().error(QStringLiteral("Cannot listen on %1: %2").arg(m_path, m_error));
        delete server;
        return false;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::acceptConnections()
{
    // One newConnection signal can stand for several clients, so every pending one is taken.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Partial data waits for the next readyRead; more than 64 bytes with no newline drops
            // the client.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxMessageLength)
                    socket->abort(); // not one of ours
                return;
            }
            // trimmed removes the newline and surrounding spaces: "show\n" becomes "show".
            const QString message =
                QString::fromUtf8(socket->readLine(kMaxMessageLength + 1)).trimmed();
            // The answer is written and flushed before the signal is emitted, so the client's wait
            // does not depend on what the slots do.
            socket->write("ok\n");
            socket->flush();
            socket->disconnectFromServer();
            emit messageReceived(message);
        });
    }
}

SingleInstance::Delivery SingleInstance::deliver(const QString &socketPath, const QString &message,
                                                 int timeoutMs)
{
    // With timeoutMs 1000 and a connection taking 300 ms, writing and reading share the remaining
    // 700 ms.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return Delivery::nobodyListens;
    socket.write(message.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return Delivery::noAnswer;
    // The acknowledgement tells us the instance read the message, not just the kernel.
    while (!socket.canReadLine()) {
        // hasExpired ends the loop once the budget is spent, even when the answer arrives in
        // pieces.
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return Delivery::noAnswer;
    }
    // Any reply other than "ok" counts as noAnswer.
    return socket.readLine().trimmed() == "ok" ? Delivery::delivered : Delivery::noAnswer;
}

} // namespace velmora
