/*
 * Moves this process's log entries into one file per launch, using a worker thread that owns the
 * file state. The queued calls hand tasks to the worker, which runs them in order and, once
 * periodic collection starts, also collects on a timer. A collection reads the store's entries
 * after a sequence cursor and keeps only the collected subsystems unless advanced logging is on.
 * It then formats them and appends them through a freshly opened descriptor. The crash path does
 * not queue: it takes the state mutex with a timeout and writes directly. Once crash handlers are
 * installed, an open descriptor is handed to CrashReporter. Files to remove are chosen by name
 * pattern, and symlinks are skipped.
 */
#include "kestrelkit/LogManager.h"

#include "kestrelkit/CrashReporter.h"
#include "kestrelkit/DefaultsStore.h"
#include "kestrelkit/LogFormat.h"
#include "kestrelkit/ObservableUserDefault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QPromise>
#include <QUuid>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kestrelkit {

namespace {

// Seven days: 7 × 24 × 3600 = 604800 seconds.
constexpr qint64 kMaxLogAgeSeconds = 604800;

// Forwards the application's deactivation to the manager (QGuiApplication lives above us,
// so its signal is found by name).
class ApplicationStateWatcher : public QObject {
    Q_OBJECT
public:
    ApplicationStateWatcher(LogManager *manager, QObject *parent)
        : QObject(parent)
        , m_manager(manager)
    {
    }
public slots:
    // Any state other than active (inactive, hidden or suspended) queues a collection.
    void stateChanged(Qt::ApplicationState state)
    {
        if (state != Qt::ApplicationActive)
            m_manager->applicationDidResignActive();
    }

private:
    LogManager *m_manager;
};

// Prefers birth time, then modification time. It returns nullopt when neither is known, and
// removeOldLogs() keeps such files.
std::optional<QDateTime> defaultCreationDate(const QString &path)
{
    const QFileInfo info(path);
    QDateTime birth = info.birthTime();
    if (birth.isValid())
        return birth;
    QDateTime modified = info.lastModified();
    if (modified.isValid())
        return modified;
    return std::nullopt;
}

// write() may take fewer bytes than asked, so it loops on the rest. An interrupted call is
// retried; any other failure or a zero-byte write returns false.
bool writeAll(int fd, const QByteArray &data)
{
    const char *p = data.constData();
    std::size_t left = static_cast<std::size_t>(data.size());
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Set once by installQtMessageHandler(); the handler reads them on whichever thread Qt logs from.
LogStore *g_qtMessageStore = nullptr;
QtMessageHandler g_previousQtHandler = nullptr;

// Warnings become Error, critical and fatal messages become Fault, debug and info keep their
// level, and any other type becomes Notice. The entry has an invalid date so the store stamps it.
// The previous handler still runs, so Qt's own output goes on as before.
void qtMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    LogLevel level = LogLevel::Notice;
    switch (type) {
    case QtDebugMsg:
        level = LogLevel::Debug;
        break;
    case QtInfoMsg:
        level = LogLevel::Info;
        break;
    case QtWarningMsg:
        level = LogLevel::Error;
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        level = LogLevel::Fault;
        break;
    }
    if (g_qtMessageStore) {
        g_qtMessageStore->append(
            LogEntry{QDateTime(), level, QStringLiteral("org.qt-project.Qt"),
                     QString::fromUtf8(context.category ? context.category : "default"), message});
    }
    if (g_previousQtHandler)
        g_previousQtHandler(type, context, message);
}

} // namespace

struct LogManager::Impl {
    LogManager *owner = nullptr;
    Environment env;
    LogStore *store = nullptr;
    Logger logger;
    ObservableUserDefault<bool> advancedLogging;
    QString folder;
    QString fileName;

    // Actor state: touched on the worker thread, or under `stateMutex` by the crash path.
    std::timed_mutex stateMutex;
    // Sequence of the last entry written to the file. It is 0 before the first batch, so the first
    // collection takes everything the store still holds.
    std::uint64_t cursor = 0;
    QDateTime lastLoggingTime;
    bool crashHandlersInstalled = false;
    // -1 while no descriptor is held for the signal path.
    int crashFd = -1;

    // The worker and its queue.
    std::mutex queueMutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    bool stopping = false;
    // False until startPeriodicCollection(); until then the worker wakes only for queued tasks.
    bool periodic = false;
    std::chrono::steady_clock::time_point nextCollection;
    std::thread worker;

    // Members are initialised in declaration order, so store must stay declared before logger,
    // which is built from it. The worker is started last, once every member it reads is set.
    Impl(LogManager *o, Environment e)
        : owner(o)
        , env(std::move(e))
        , store(env.store ? env.store : &LogStore::shared())
        , logger(LogManager::createLogger(QStringLiteral("Kestrelkit/LogManager.cpp"), store))
        , advancedLogging(QStringLiteral("log.advancedLogging"), false, env.defaults)
    {
        if (!env.now)
            env.now = [] { return QDateTime::currentDateTime(); };
        if (!env.creationDate)
            env.creationDate = defaultCreationDate;
        folder = env.logFolder.isEmpty() ? LogManager::defaultLogFolder() : env.logFolder;
        lastLoggingTime = env.now();
        QDir().mkpath(folder);
        // Fixed for the manager's life; the fresh UUID keeps two launches on the same day in
        // separate files.
        fileName = LogFormat::fileName(env.now().date(), QUuid::createUuid(), env.locale);
        worker = std::thread([this] { run(); });
    }

    // stopping is set under the queue lock, and run() checks the queue before the flag. So every
    // task queued before destruction still runs before the join returns.
    ~Impl()
    {
        {
            std::lock_guard lock(queueMutex);
            stopping = true;
        }
        wake.notify_all();
        worker.join();
        if (crashHandlersInstalled) {
            CrashReporter::clearExceptionSink();
            CrashReporter::setPreparedDescriptor(-1);
        }
    }

    QString filePath() const { return QDir(folder).filePath(fileName); }

    void enqueue(std::function<void()> task)
    {
        {
            std::lock_guard lock(queueMutex);
            queue.push_back(std::move(task));
        }
        wake.notify_one();
    }

    std::chrono::milliseconds interval() const
    {
        return advancedLogging.get() ? env.advancedInterval : env.interval;
    }

    // The queue lock is dropped around each task and each collection, so enqueue() never waits for
    // file I/O. Queued tasks go first; the periodic collection runs only when the queue is empty
    // and its deadline has passed.
    void run()
    {
        std::unique_lock lock(queueMutex);
        for (;;) {
            if (!queue.empty()) {
                auto task = std::move(queue.front());
                queue.pop_front();
                lock.unlock();
                task();
                lock.lock();
                continue;
            }
            if (stopping)
                return;
            if (periodic && std::chrono::steady_clock::now() >= nextCollection) {
                lock.unlock();
                collect();
                CrashReporter::refreshClock();
                // Read after the collection, so a change to advanced logging applies from the next
                // deadline on.
                const auto wait = interval();
                lock.lock();
                // The deadline counts from the end of the collection, so a slow write never causes
                // back-to-back collections.
                nextCollection = std::chrono::steady_clock::now() + wait;
                continue;
            }
            if (periodic)
                wake.wait_until(lock, nextCollection);
            else
                wake.wait(lock);
        }
    }

    // Copies the entries logged since the last written batch. Actor or crash path.
    void collect()
    {
        std::unique_lock lock(stateMutex);
        collectLocked();
    }

    // Caller holds stateMutex. When every fresh entry is filtered out, nothing is written and the
    // cursor stays where it was.
    void collectLocked()
    {
        const std::vector<LogEntry> fresh = store->entriesAfterSequence(cursor);
        if (fresh.empty())
            return;
        const bool everything = advancedLogging.get();
        const QStringList subsystems = LogManager::collectedSubsystems();
        // A fresh formatter for each batch, so its per-minute stamp cache starts empty.
        LogFormat::EntryFormatter formatter(env.locale);
        QString text;
        for (const LogEntry &e : fresh) {
            if (!everything && !subsystems.contains(e.subsystem))
                continue;
            formatter.append(text, e);
            text += QLatin1Char('\n');
        }
        if (text.isEmpty())
            return;
        // The cursor, not the clock, marks what was copied: an entry logged while this
        // batch was being written is not skipped.
        if (appendLocked(text)) {
            // The cursor jumps to the last fetched sequence, entries of skipped subsystems
            // included. After a failed write it stays put, and the same entries are tried again
            // next time.
            cursor = fresh.back().sequence;
            lastLoggingTime = env.now();
        }
    }

    // Appends to this launch's file; false (and an error entry) when it cannot.
    bool appendLocked(const QString &text)
    {
        const QByteArray data = text.toUtf8();
        const QByteArray path = QFile::encodeName(filePath());
        // The file is opened for each batch with O_APPEND and O_CREAT. It first appears with the
        // first successful batch, and each write lands at its end.
        const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            // The error goes to the store through logger, so it reaches the file only in a later
            // batch, if one succeeds.
            logger.error(QStringLiteral("Can't save new logs: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(errno))));
            return false;
        }
        const bool written = writeAll(fd, data);
        // Saved before close(), which may overwrite errno; the message uses close's errno only
        // when the write itself succeeded.
        const int writeErrno = errno;
        const bool closed = ::close(fd) == 0;
        if (!written || !closed) {
            logger.error(
                QStringLiteral("Can't save new logs: %1")
                    .arg(QString::fromLocal8Bit(std::strerror(written ? errno : writeErrno))));
            return false;
        }
        prepareCrashDescriptor(path);
        return true;
    }

    // Keeps a descriptor open for the signal path once the file exists.
    void prepareCrashDescriptor(const QByteArray &path)
    {
        // Opens only once handlers are installed and no descriptor is held. There is no O_CREAT,
        // as the file exists by then.
        if (!crashHandlersInstalled || crashFd >= 0)
            return;
        crashFd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (crashFd >= 0)
            CrashReporter::setPreparedDescriptor(crashFd);
    }

    // Used after the file is deleted: the next successful append recreates the file and opens a
    // new descriptor.
    void forgetCrashDescriptor()
    {
        if (crashFd >= 0 && crashHandlersInstalled)
            CrashReporter::setPreparedDescriptor(-1);
        crashFd = -1;
    }

    void appendTrailer(const char *trailer)
    {
        // One lock over both steps, so pending entries land before the trailer and the crash path
        // cannot write between them.
        std::unique_lock lock(stateMutex);
        collectLocked();
        appendLocked(QString::fromUtf8(trailer));
    }

    void removeOldLogs()
    {
        QDir dir(folder);
        if (!dir.exists() || !dir.isReadable()) {
            logger.error(
                QStringLiteral("Failed to remove old logs: %1 cannot be listed").arg(folder));
            return;
        }
        // Example: for a file created eight days ago, the creation date is before now minus 604800
        // s, so the file is removed. One created exactly seven days ago equals the limit and is
        // kept.
        const QDateTime limit = env.now().addSecs(-kMaxLogAgeSeconds);
        const QFileInfoList items = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo &item : items) {
            // Symlinks, and names that fileName() would not produce, are never touched.
            if (item.isSymLink() || !LogFormat::isLogFileName(item.fileName()))
                continue;
            const std::optional<QDateTime> created = env.creationDate(item.filePath());
            if (!created || *created >= limit)
                continue;
            QFile::remove(item.filePath());
            logger.info(QStringLiteral("Removed old log file: %1").arg(item.fileName()));
        }
    }

    void clearAllLogs()
    {
        // Held so that no crash record is written into a file while it is being deleted.
        std::unique_lock lock(stateMutex);
        QDir dir(folder);
        for (const QFileInfo &item : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (!item.isSymLink() && LogFormat::isLogFileName(item.fileName()))
                QFile::remove(item.filePath());
        }
        forgetCrashDescriptor();
    }

    // The terminate handler's path: outside the actor, so it must not wait for long.
    void recordException(const QString &record)
    {
        std::unique_lock lock(stateMutex, std::defer_lock);
        // If the worker keeps the lock for more than two seconds, the record is dropped instead of
        // holding up the crash.
        if (!lock.try_lock_for(std::chrono::seconds(2)))
            return;
        collectLocked();
        appendLocked(record);
        appendLocked(QString::fromUtf8(LogFormat::kCrashTrailer));
    }
};

LogManager &LogManager::shared()
{
    // Never destroyed: crash handlers and late loggers may still reach it at exit.
    static LogManager *manager = new LogManager;
    return *manager;
}

LogManager::LogManager(Environment environment)
    : d(std::make_unique<Impl>(this, std::move(environment)))
{
}

LogManager::LogManager()
    : LogManager(Environment{})
{
}

LogManager::~LogManager() = default;

QString LogManager::defaultLogFolder()
{
    // An empty or relative XDG_DATA_HOME is ignored, and ~/.local/share is used instead.
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/Velmora/logs");
}

Logger LogManager::createLogger(const QString &fileID, LogStore *store)
{
    // E.g. "Kestrelkit/LogManager.cpp" gives category "Kestrelkit/LogManager"; an id with no dot
    // is used whole.
    const qsizetype dot = fileID.indexOf(QLatin1Char('.'));
    return Logger(QString::fromLatin1(kBundleIdentifier), dot < 0 ? fileID : fileID.left(dot),
                  store);
}

QStringList LogManager::collectedSubsystems()
{
    return {QStringLiteral("com.apple.coredata"), QStringLiteral("com.apple.cameracapture"),
            QString::fromLatin1(kBundleIdentifier)};
}

void LogManager::start()
{
    // Marks where this launch's file begins to be kept: what the log shows after this line
    // was logged with crash records and Qt's own messages already in place.
    d->logger.info(QStringLiteral("Logging to %1").arg(logFilePath()));
    installCrashHandlers();
    installQtMessageHandler();
    watchApplicationState();
    startPeriodicCollection();
    removeOldLogs();
}

void LogManager::startPeriodicCollection()
{
    {
        std::lock_guard lock(d->queueMutex);
        d->periodic = true;
        // A deadline of now makes the first collection run as soon as the worker wakes.
        d->nextCollection = std::chrono::steady_clock::now();
    }
    d->wake.notify_one();
}

void LogManager::installCrashHandlers()
{
    {
        // Set under stateMutex, which every appendLocked() caller holds, so the next append sees
        // it. If the file already exists, the descriptor is opened now; otherwise it is opened
        // after the first successful append.
        std::lock_guard lock(d->stateMutex);
        d->crashHandlersInstalled = true;
        if (QFileInfo::exists(d->filePath()))
            d->prepareCrashDescriptor(QFile::encodeName(d->filePath()));
    }
    Impl *impl = d.get();
    // The sink keeps a raw Impl pointer; ~Impl clears the sink again.
    CrashReporter::install(d->filePath(), d->env.locale,
                           [impl](const QString &record) { impl->recordException(record); });
}

void LogManager::installQtMessageHandler()
{
    // Only the first manager to call this installs the handler; later calls do nothing.
    if (g_qtMessageStore)
        return;
    g_qtMessageStore = d->store;
    g_previousQtHandler = qInstallMessageHandler(qtMessageHandler);
}

void LogManager::watchApplicationState()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // The signal is looked up by signature at run time, since only a GUI application declares it.
    const int index =
        app->metaObject()->indexOfSignal("applicationStateChanged(Qt::ApplicationState)");
    if (index < 0)
        return; // no GUI application: nothing becomes inactive
    auto *watcher = new ApplicationStateWatcher(this, app);
    const QMetaMethod slot = watcher->metaObject()->method(
        watcher->metaObject()->indexOfSlot("stateChanged(Qt::ApplicationState)"));
    QObject::connect(app, app->metaObject()->method(index), watcher, slot);
}

void LogManager::collect()
{
    Impl *impl = d.get();
    d->enqueue([impl] {
        impl->collect();
        CrashReporter::refreshClock();
    });
}

void LogManager::removeOldLogs()
{
    Impl *impl = d.get();
    d->enqueue([impl] { impl->removeOldLogs(); });
}

QFuture<ZipResult> LogManager::zipLogs()
{
    // Held in a shared_ptr because the queued std::function must be copyable. It is started before
    // returning, so the future reports running at once.
    auto promise = std::make_shared<QPromise<ZipResult>>();
    QFuture<ZipResult> future = promise->future();
    promise->start();
    Impl *impl = d.get();
    d->enqueue([impl, promise] {
        impl->appendTrailer(LogFormat::kZipTrailer);
        promise->addResult(zipFolder(impl->folder, impl->env.tempFolder));
        promise->finish();
    });
    return future;
}

QFuture<void> LogManager::purgeOnQuit()
{
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    Impl *impl = d.get();
    d->enqueue([impl, promise] {
        impl->appendTrailer(LogFormat::kQuitTrailer);
        promise->finish();
    });
    return future;
}

QFuture<void> LogManager::clearAllLogs()
{
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    Impl *impl = d.get();
    d->enqueue([impl, promise] {
        impl->clearAllLogs();
        promise->finish();
    });
    return future;
}

void LogManager::waitForIdle()
{
    // Capturing locals by reference works because this call waits for the task to finish. The
    // worker runs tasks in order, so done is set only after everything queued earlier. Called from
    // a queued task, it would wait forever.
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    d->enqueue([&] {
        std::lock_guard lock(m);
        done = true;
        cv.notify_one();
    });
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return done; });
}

QString LogManager::logFolder() const
{
    return d->folder;
}
QString LogManager::logFileName() const
{
    return d->fileName;
}
QString LogManager::logFilePath() const
{
    return d->filePath();
}

QDateTime LogManager::lastLoggingTime() const
{
    // Locked because the worker and the crash path both write it.
    std::lock_guard lock(d->stateMutex);
    return d->lastLoggingTime;
}

bool LogManager::advancedLogging() const
{
    return d->advancedLogging.get();
}
void LogManager::setAdvancedLogging(bool on)
{
    d->advancedLogging.set(on);
}
std::chrono::milliseconds LogManager::collectionInterval() const
{
    return d->interval();
}

} // namespace kestrelkit

#include "LogManager.moc"
