/*
 * Gets an application's icon at a given size through three tiers. It tries the memory cache first,
 * then a PNG on disk named by a hash of theme, size and path, and last the workspace's icon lookup
 * and decoder, with a fallback icon. Disk copies record the desktop entry and the source image
 * they came from, each with its modification time in nanoseconds. A copy whose recorded times no
 * longer match is ignored and written again. The mutex guards only the memory cache; disk access
 * and decoding run without it.
 */
#include "velmora/platform/IconCache.h"

#include "velmora/platform/IconFile.h"
#include "velmora/platform/Workspace.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>

namespace velmora {

namespace {

// Stored in the PNG's text chunks, which come before the pixels: checking them reads a
// few hundred bytes.
constexpr auto kEntry = "velmora-entry";
constexpr auto kEntryTime = "velmora-entry-mtime";
constexpr auto kSource = "velmora-source";
constexpr auto kSourceTime = "velmora-source-mtime";

// Disk copies larger than 1 MiB are not read and count as missing.
constexpr qint64 kMaxCachedBytes = 1024 * 1024;

// Modification time in nanoseconds as decimal text. An empty path, or a file that is gone or not
// regular, gives an empty string, so an empty stored stamp still matches an empty path.
QString stamp(const QString &file)
{
    const std::optional<qint64> time = file.isEmpty() ? std::nullopt : IconFile::modified(file);
    return time ? QString::number(*time) : QString();
}

} // namespace

IconCache::IconCache(QString folder, qint64 memoryBudgetBytes)
    : m_folder(std::move(folder))
{
    // Costs are image sizes in bytes, so the budget counts bytes of pixel data.
    m_memory.setMaxCost(qsizetype(memoryBudgetBytes));
}

QString IconCache::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/velmora/icons");
}

qint64 IconCache::memoryBytes() const
{
    const std::lock_guard lock(m_mutex);
    return m_memory.totalCost();
}

QString IconCache::diskFile(const QString &key) const
{
    if (m_folder.isEmpty())
        return {};
    // SHA-1 of the key in hex (40 characters) plus ".png"; changing the theme or the size gives a
    // different file.
    return m_folder + QLatin1Char('/') +
           QString::fromLatin1(
               QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex()) +
           QStringLiteral(".png");
}

QImage IconCache::icon(const QString &path, int size)
{
    const QString key = Workspace::iconThemeName() + QLatin1Char('\n') + QString::number(size) +
                        QLatin1Char('\n') + path;
    {
        const std::lock_guard lock(m_mutex);
        // The lock covers only the lookup. Two threads that miss the same key may both decode it,
        // and the later insert replaces the earlier one.
        if (const QImage *hit = m_memory.object(key))
            return *hit;
    }
    const QString file = diskFile(key);
    QImage image = file.isEmpty() ? QImage() : fromDisk(file);
    if (image.isNull()) {
        const Workspace::IconSource source = Workspace::iconSource(path, size);
        QString used = source.file;
        image = used.isEmpty() ? QImage() : Workspace::imageFromFile(used, size);
        if (image.isNull()) {
            // When the workspace names no file, or that file fails to decode, the fallback icon is
            // used and recorded as the source.
            used = Workspace::fallbackIconFile(size);
            image = Workspace::imageFromFile(used, size);
        }
        if (!image.isNull() && !file.isEmpty())
            toDisk(file, image, source.entry, used);
    }
    if (!image.isNull()) {
        const std::lock_guard lock(m_mutex);
        // For example, a 48 by 48 image at 4 bytes per pixel costs 9216 bytes. Least recently used
        // entries are evicted once the budget is exceeded.
        m_memory.insert(key, new QImage(image), qsizetype(image.sizeInBytes()));
    }
    return image;
}

QImage IconCache::fromDisk(const QString &file) const
{
    const std::optional<QByteArray> bytes = IconFile::read(file, kMaxCachedBytes);
    if (!bytes)
        return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // Stale when the entry or the image it names changed (or went) since it was stored.
    const QString entry = reader.text(QLatin1String(kEntry));
    const QString source = reader.text(QLatin1String(kSource));
    // The stored source is checked as well as the two times. Every copy written by toDisk records
    // its source, so an empty one marks a file this cache did not tag.
    if (reader.text(QLatin1String(kEntryTime)) != stamp(entry) ||
        reader.text(QLatin1String(kSourceTime)) != stamp(source) || source.isEmpty())
        return {};
    // Pixels are decoded only after the text check passes.
    return reader.read();
}

void IconCache::toDisk(const QString &file, const QImage &image, const QString &entry,
                       const QString &source) const
{
    QImage tagged = image;
    // Only desktop entries and .app bundles are recorded as the entry to watch. For anything else
    // both entry tags stay empty, and only the source's time decides staleness.
    const bool isEntry =
        entry.endsWith(QLatin1String(".desktop")) || entry.endsWith(QLatin1String(".app"));
    tagged.setText(QLatin1String(kEntry), isEntry ? entry : QString());
    tagged.setText(QLatin1String(kEntryTime), isEntry ? stamp(entry) : QString());
    tagged.setText(QLatin1String(kSource), source);
    tagged.setText(QLatin1String(kSourceTime), stamp(source));
    QDir().mkpath(m_folder);
    // Atomic: a reader never sees half an icon, and a failed write costs only a decode.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return;
    QImageWriter writer(&out, "png");
    // The lowest nonzero compression level, chosen to keep writes quick.
    writer.setCompression(1);
    if (writer.write(tagged))
        out.commit();
}

} // namespace velmora
