/*
 * Saves and loads the scanner's cache entries, keyed by file path. A file holds a magic line, a
 * format number, the item layout string, the environment key, all entries serialized as one
 * payload, and the payload's MD5 digest. load() accepts entries only when all of these match. A
 * damaged file is renamed aside, while one written for another format, layout or environment is
 * only reported. save() serializes the entries first and writes through QSaveFile, so the file on
 * disk is replaced only on commit.
 */
#include "velmora/discovery/IndexCacheFile.h"

#include "velmora/discovery/DesktopEntryReader.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <glib.h>

#include <typeinfo>

namespace velmora {

// Beside DesktopAction's namespace, so QList's streaming finds them.
static QDataStream &operator<<(QDataStream &out, const DesktopAction &action)
{
    return out << action.id << action.name;
}

static QDataStream &operator>>(QDataStream &in, DesktopAction &action)
{
    return in >> action.id >> action.name;
}

namespace {

// Written without its terminating NUL, so 14 bytes begin every file.
constexpr char kMagic[] = "VELMORA-INDEX\n";
// Raise when the entry layout below changes; the item's fields are checked by themselves.
constexpr quint32 kFormat = 1;
// A fixed stream version keeps writer and reader in agreement whatever the Qt library's default
// is.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

// The item's field types in order: a field added, removed or retyped changes it.
QString itemLayout()
{
    // typeid names are implementation-defined, so this string is only compared for equality, never
    // parsed.
    QStringList types;
    MetadataItem item;
    MetadataItem::forEachField(
        item, [&types](auto &field) { types.append(QString::fromLatin1(typeid(field).name())); });
    return types.join(QLatin1Char(' '));
}

void writeEntry(QDataStream &out, const QString &path, const IndexScanner::CacheEntry &entry)
{
    const IndexScanner::FileStat &st = entry.stat;
    // This order is the file format: readEntry() reads the same fields in the same order, and the
    // final bool says whether item fields follow.
    out << path << st.mtimeNs << st.size << st.inode << st.device << st.isDir << st.isFile
        << entry.desktopID << entry.shadows << entry.displayable << entry.programs
        << bool(entry.item);
    if (entry.item)
        MetadataItem::forEachField(*entry.item, [&out](const auto &field) { out << field; });
}

bool readEntry(QDataStream &in, QString &path, IndexScanner::CacheEntry &entry)
{
    IndexScanner::FileStat &st = entry.stat;
    bool hasItem = false;
    in >> path >> st.mtimeNs >> st.size >> st.inode >> st.device >> st.isDir >> st.isFile >>
        entry.desktopID >> entry.shadows >> entry.displayable >> entry.programs >> hasItem;
    if (hasItem) {
        auto item = std::make_shared<MetadataItem>();
        MetadataItem::forEachField(*item, [&in](auto &field) { in >> field; });
        entry.item = std::move(item);
    }
    // Status is checked once, at the end. A read past the end leaves a non-Ok status that stays
    // set, so a short entry is still caught.
    return in.status() == QDataStream::Ok;
}

QString moveAside(const QString &path)
{
    // The name gets .corrupt- plus the UTC time to the millisecond. An empty result means the
    // rename failed and the file stayed where it was.
    const QString aside =
        path + QStringLiteral(".corrupt-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmsszzz"));
    return QFile::rename(path, aside) ? aside : QString();
}

} // namespace

QString IndexCacheFile::environmentKey(const QString &currentDesktop)
{
    QStringList languages;
    // Both parts change how entries parse: the desktop through OnlyShowIn and NotShowIn, the
    // languages through localized names. Example: desktop GNOME and languages de and C give GNOME,
    // a newline, then de:C.
    for (const gchar *const *name = g_get_language_names(); name && *name; ++name)
        languages.append(QString::fromUtf8(*name));
    return currentDesktop + QLatin1Char('\n') + languages.join(QLatin1Char(':'));
}

IndexCacheFile::Loaded IndexCacheFile::load(const QString &path, const QString &environment)
{
    Loaded loaded;
    QString why;
    const auto bytes = readSmallFile(QFile::encodeName(path), kMaxFileSize, &why);
    // A missing file is the normal first run and reports no problem. A file that exists but cannot
    // be read, or is too large, reports why and is left in place.
    if (!bytes) {
        if (QFileInfo::exists(path))
            loaded.problem = why;
        return loaded;
    }
    // Used only for damage: drops any entries read so far, records the reason and renames the file
    // aside.
    const auto corrupt = [&loaded, &path](const QString &reason) {
        loaded.files.clear();
        loaded.problem = reason;
        loaded.movedAside = moveAside(path);
        return loaded;
    };
    QDataStream in(*bytes);
    in.setVersion(kStreamVersion);
    QByteArray magic(sizeof(kMagic) - 1, Qt::Uninitialized);
    // readRawData returns the count it read, so a file shorter than the magic is caught too.
    if (in.readRawData(magic.data(), int(magic.size())) != magic.size() || magic != kMagic)
        return corrupt(QStringLiteral("not an index cache"));
    quint32 format = 0;
    QString layout;
    QString storedEnvironment;
    in >> format;
    if (in.status() != QDataStream::Ok)
        return corrupt(QStringLiteral("truncated"));
    // Another format is not damage: the file stays in place and no entries are loaded.
    if (format != kFormat) {
        loaded.problem = QStringLiteral("format %1, not %2").arg(format).arg(kFormat);
        return loaded;
    }
    QByteArray payload;
    QByteArray digest;
    in >> layout >> storedEnvironment >> payload >> digest;
    // The digest covers only the payload. Damage in the layout or environment strings shows up as
    // a mismatch or a stream error.
    if (in.status() != QDataStream::Ok ||
        QCryptographicHash::hash(payload, QCryptographicHash::Md5) != digest)
        return corrupt(QStringLiteral("damaged"));
    // A stale layout or environment is reported without moving the file aside.
    if (layout != itemLayout() || storedEnvironment != environment) {
        loaded.problem = QStringLiteral("written for another layout or environment");
        return loaded;
    }
    QDataStream entries(payload);
    entries.setVersion(kStreamVersion);
    quint32 count = 0;
    entries >> count;
    // count comes from the payload. One unreadable entry discards every entry loaded so far.
    for (quint32 i = 0; i < count; ++i) {
        QString file;
        IndexScanner::CacheEntry entry;
        if (!readEntry(entries, file, entry))
            return corrupt(QStringLiteral("damaged entry %1").arg(i));
        loaded.files.insert(file, std::move(entry));
    }
    return loaded;
}

bool IndexCacheFile::save(const QString &path, const Files &files, const QString &environment,
                          QString *why)
{
    // The payload stream is scoped so that it has finished writing before the digest is taken
    // below.
    QByteArray payload;
    {
        QDataStream entries(&payload, QIODevice::WriteOnly);
        entries.setVersion(kStreamVersion);
        entries << quint32(files.size());
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            writeEntry(entries, it.key(), it.value());
    }
    // A parent folder that cannot be created shows up as an open() failure below.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (why)
            *why = file.errorString();
        return false;
    }
    QDataStream out(&file);
    out.setVersion(kStreamVersion);
    out.writeRawData(kMagic, int(sizeof(kMagic) - 1));
    out << kFormat << itemLayout() << environment << payload
        << QCryptographicHash::hash(payload, QCryptographicHash::Md5);
    // Without commit(), QSaveFile discards its temporary file, so a failed write leaves any
    // earlier cache untouched.
    if (out.status() != QDataStream::Ok || !file.commit()) {
        if (why)
            *why = file.errorString();
        return false;
    }
    return true;
}

} // namespace velmora
