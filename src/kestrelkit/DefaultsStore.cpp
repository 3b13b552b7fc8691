/*
 * Implements a key-value store in one JSON file that several processes share. Each read takes the
 * in-process mutex and calls Impl::refresh, which re-parses the file only when its stat stamp
 * changed since the last read. Each write takes the mutex, then a lock file for other processes,
 * forces a re-read under that lock, applies the change to a copy and atomically replaces the file
 * with QSaveFile. A file that fails to parse is renamed aside and the store starts empty. The
 * process-wide standard store is created lazily and can be replaced.
 */
#include "kestrelkit/DefaultsStore.h"

#include "kestrelkit/Logger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstdio>
#include <mutex>

#include <sys/stat.h>

namespace kestrelkit {

namespace {

const Logger &log()
{
    static const Logger logger(QStringLiteral("Kestrelkit/Defaults"));
    return logger;
}

// On disk: {"entries": {KEY: {"data": BASE64} | {"value": JSON}}}
constexpr auto kEntries = "entries";
constexpr auto kData = "data";
constexpr auto kValue = "value";

// Every write replaces the file (new inode), so inode + size + mtime tell a change.
struct FileStamp {
    // A missing file gets the default stamp, so two checks that both find no file compare equal
    // and trigger no reload.
    bool exists = false;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 mtimeNs = 0;
    bool operator==(const FileStamp &) const = default;
};

// Any stat failure, including a missing file, yields the default stamp.
FileStamp stampOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, quint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

std::mutex standardMutex;
std::unique_ptr<DefaultsStore> standardStore;

} // namespace

// The cache and stamp are mutable so that const reads can reload them.
struct DefaultsStore::Impl {
    QString path;
    mutable QMutex mutex;
    mutable QJsonObject entries;
    mutable FileStamp loadedStamp;
    mutable bool loadedOnce = false;

    // Reloads when the file changed since the last read. Caller holds `mutex`.
    void refresh(bool force = false) const
    {
        const FileStamp stamp = stampOf(path);
        // force skips the stamp check; write() uses it so a change another process made just
        // before the lock was taken is not lost.
        if (!force && loadedOnce && stamp == loadedStamp)
            return;
        loadedOnce = true;
        loadedStamp = stamp;
        // Cleared first, so a missing, unreadable or corrupt file leaves the store empty rather
        // than showing old entries.
        entries = {};
        if (!stamp.exists)
            return;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            log().error(
                QStringLiteral("Cannot read defaults file %1: %2").arg(path, file.errorString()));
            return;
        }
        const QByteArray bytes = file.readAll();
        file.close();
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
        // Anything other than an object holding an "entries" object counts as corrupt.
        if (error.error != QJsonParseError::NoError || !doc.isObject() ||
            !doc.object().value(QLatin1String(kEntries)).isObject()) {
            moveAsideCorrupt(error.error != QJsonParseError::NoError
                                 ? error.errorString()
                                 : QStringLiteral("not a defaults file"));
            return;
        }
        entries = doc.object().value(QLatin1String(kEntries)).toObject();
    }

    void moveAsideCorrupt(const QString &reason) const
    {
        // The suffix is the UTC time down to milliseconds, so repeated moves get distinct names.
        const QString aside =
            path + QStringLiteral(".corrupt-") +
            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmsszzz"));
        const bool moved = QFile::rename(path, aside);
        const QString message =
            moved ? QStringLiteral("The defaults file %1 could not be read (%2); it was moved to "
                                   "%3 and the settings start empty.")
                        .arg(path, reason, aside)
                  : QStringLiteral("The defaults file %1 could not be read (%2) and could not be "
                                   "moved aside; the settings start empty.")
                        .arg(path, reason);
        std::fprintf(stderr, "%s\n", qPrintable(message));
        log().error(message);
        // Records the stamp after the move, so the next read does not try the same corrupt file
        // again; if the rename failed, the unchanged stamp likewise stops re-reading until the
        // file changes.
        loadedStamp = stampOf(path);
    }

    // Read-modify-write under the cross-process lock. Caller holds `mutex`.
    template <typename Change> bool write(Change change)
    {
        const QString dir = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(dir)) {
            log().error(QStringLiteral("Cannot create folder %1 for the defaults").arg(dir));
            return false;
        }
        QLockFile lock(path + QStringLiteral(".lock"));
        // A lock older than 10 s counts as stale and may be taken over; waiting gives up after 5
        // s.
        lock.setStaleLockTime(10000);
        if (!lock.tryLock(5000)) {
            log().error(QStringLiteral("Timed out waiting for the defaults lock of %1").arg(path));
            return false;
        }
        refresh(true);
        QJsonObject updated = entries;
        change(updated);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            log().error(
                QStringLiteral("Cannot write defaults file %1: %2").arg(path, file.errorString()));
            return false;
        }
        QJsonObject root;
        root.insert(QLatin1String(kEntries), updated);
        file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
        if (!file.commit()) {
            log().error(
                QStringLiteral("Cannot write defaults file %1: %2").arg(path, file.errorString()));
            return false;
        }
        entries = updated;
        // The stamp of the file just written, so the next read does not parse this process's own
        // write again.
        loadedStamp = stampOf(path);
        return true;
    }
};

DefaultsStore::DefaultsStore(QString filePath)
    : d(std::make_unique<Impl>())
{
    d->path = std::move(filePath);
}

DefaultsStore::~DefaultsStore() = default;

// An empty or relative XDG_CONFIG_HOME is ignored in favour of ~/.config.
QString DefaultsStore::standardPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/velmora/defaults.json");
}

// Created on first use under standardMutex; resetStandard destroys this store and installs a new
// one.
DefaultsStore &DefaultsStore::standard()
{
    std::lock_guard lock(standardMutex);
    if (!standardStore)
        standardStore = std::make_unique<DefaultsStore>(standardPath());
    return *standardStore;
}

void DefaultsStore::resetStandard(const QString &filePath)
{
    std::lock_guard lock(standardMutex);
    standardStore = std::make_unique<DefaultsStore>(filePath);
}

const QString &DefaultsStore::filePath() const
{
    return d->path;
}

std::optional<QByteArray> DefaultsStore::data(const QString &key) const
{
    QMutexLocker lock(&d->mutex);
    d->refresh();
    const QJsonValue entry = d->entries.value(key);
    if (!entry.isObject())
        return std::nullopt;
    const QJsonValue data = entry.toObject().value(QLatin1String(kData));
    if (!data.isString())
        return std::nullopt;
    // Strict decoding: invalid base64 makes the entry read as absent instead of as partial bytes.
    auto decoded = QByteArray::fromBase64Encoding(data.toString().toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

std::optional<QJsonValue> DefaultsStore::plainValue(const QString &key) const
{
    QMutexLocker lock(&d->mutex);
    d->refresh();
    const QJsonValue entry = d->entries.value(key);
    // A data entry holds only "data", so it never reads as a plain value, and a plain entry never
    // reads as data.
    if (!entry.isObject() || !entry.toObject().contains(QLatin1String(kValue)))
        return std::nullopt;
    return entry.toObject().value(QLatin1String(kValue));
}

bool DefaultsStore::contains(const QString &key) const
{
    QMutexLocker lock(&d->mutex);
    d->refresh();
    return d->entries.contains(key);
}

QStringList DefaultsStore::keys() const
{
    QMutexLocker lock(&d->mutex);
    d->refresh();
    return d->entries.keys();
}

bool DefaultsStore::setData(const QString &key, const QByteArray &bytes)
{
    return setEntry(key,
                    QJsonObject{{QLatin1String(kData), QString::fromLatin1(bytes.toBase64())}});
}

bool DefaultsStore::setPlainValue(const QString &key, const QJsonValue &value)
{
    return setEntry(key, QJsonObject{{QLatin1String(kValue), value}});
}

bool DefaultsStore::setEntry(const QString &key, const QJsonObject &entry)
{
    QMutexLocker lock(&d->mutex);
    // Settings are stored again and again with the value they already have (every show
    // stores a few): such a write would only cost a lock, a rewrite and two fsyncs.
    d->refresh();
    // The refresh above makes this comparison use the file's current contents.
    if (d->entries.value(key) == entry)
        return true;
    return d->write([&](QJsonObject &entries) { entries.insert(key, entry); });
}

bool DefaultsStore::remove(const QString &key)
{
    QMutexLocker lock(&d->mutex);
    d->refresh();
    // Removing a key that is not there succeeds without writing.
    if (!d->entries.contains(key))
        return true;
    return d->write([&](QJsonObject &entries) { entries.remove(key); });
}

// For true: the array encodes to "[true]", and mid(1, size - 2) strips the brackets to give
// "true".
QByteArray encodeJsonValue(const QJsonValue &value)
{
    // QJsonDocument only holds arrays and objects: encode inside an array, then unwrap.
    QByteArray bytes = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return bytes.mid(1, bytes.size() - 2);
}

// The brackets let scalars parse on their own; requiring exactly one element rejects input such as
// "1,2".
std::optional<QJsonValue> decodeJsonValue(const QByteArray &bytes)
{
    if (bytes.trimmed().isEmpty())
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson('[' + bytes + ']', &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return std::nullopt;
    return doc.array().at(0);
}

} // namespace kestrelkit
