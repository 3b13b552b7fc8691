/*
 * Indexes every icon file of a theme, its inherited themes, hicolor and the pixmaps folders once,
 * in the constructor, into a map from icon name to candidate files; lookup then only reads that
 * map and scores each candidate with distance. Each candidate carries its theme's rank in the
 * inheritance chain, so a file from an earlier theme beats one from a later theme whatever the
 * sizes. shared keeps one built theme per name and search-path list for the life of the process.
 */
#include "velmora/platform/IconTheme.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

#include <limits>
#include <map>
#include <mutex>
#include <vector>

namespace velmora {

namespace {

// Sizes of one theme folder, in device pixels once its Scale is applied; scalable comes from
// Type=Scalable.
struct Directory {
    int size = 0;
    int minSize = 0;
    int maxSize = 0;
    bool scalable = false;
};

// One file that can stand for an icon name; pixmaps candidates carry a zero-sized Directory.
struct Candidate {
    QString file;
    Directory directory;
    int rank = 0; // position of its theme in the inheritance chain
};

// How far a candidate is from what is wanted; lower is better. Vector images render at
// any size; a raster image is best a little larger than needed and worst much smaller.
qint64 distance(const Candidate &candidate, int size)
{
    // The rank sits above bit 40, beyond any in-rank term (at most 2^20 plus an int difference),
    // so rank decides first. Example at size 48, rank 1: a 64 px PNG scores 2^40+2+16, a 32 px PNG
    // 2^40+2^20+16, and an SVG in a scalable folder 2^40.
    const qint64 chain = qint64(candidate.rank) << 40;
    const Directory &d = candidate.directory;
    if (candidate.file.endsWith(QLatin1String(".svg")) ||
        candidate.file.endsWith(QLatin1String(".svgz")))
        return chain + (d.scalable || d.size >= size ? 0 : 1);
    if (d.size >= size)
        return chain + 2 + (d.size - size);
    return chain + (qint64(1) << 20) + (size - d.size);
}

// A value holding commas comes back as a string list, any other as one string; both become trimmed
// items, e.g. "Adwaita, hicolor" gives Adwaita and hicolor.
QStringList listValue(const QSettings &settings, const QString &key)
{
    const QVariant value = settings.value(key);
    QStringList list = value.typeId() == QMetaType::QStringList
                           ? value.toStringList()
                           : value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &item : list)
        item = item.trimmed();
    return list;
}

} // namespace

struct IconTheme::Index {
    QHash<QString, std::vector<Candidate>> byName;
};

IconTheme::IconTheme(const QString &name, const QStringList &searchPaths)
    : m_index(std::make_unique<Index>())
{
    QStringList chain{name};
    // Breadth first through Inherits=, each theme once; hicolor always last.
    for (int i = 0; i < chain.size() && i < 32; ++i) {
        for (const QString &base : searchPaths) {
            const QString indexFile =
                base + QLatin1Char('/') + chain.at(i) + QStringLiteral("/index.theme");
            if (!QFileInfo(indexFile).isFile())
                continue;
            const QSettings index(indexFile, QSettings::IniFormat);
            for (const QString &parent : listValue(index, QStringLiteral("Icon Theme/Inherits"))) {
                if (!chain.contains(parent) && parent != QLatin1String("hicolor"))
                    chain << parent;
            }
            break;
        }
    }
    chain.removeAll(QStringLiteral("hicolor"));
    chain << QStringLiteral("hicolor");

    // Unlike the first pass, every search path holding the theme's index.theme adds its folders,
    // all under the same rank.
    for (int rank = 0; rank < chain.size(); ++rank) {
        for (const QString &base : searchPaths) {
            const QString root = base + QLatin1Char('/') + chain.at(rank);
            const QString indexFile = root + QStringLiteral("/index.theme");
            if (!QFileInfo(indexFile).isFile())
                continue;
            const QSettings index(indexFile, QSettings::IniFormat);
            QStringList folders = listValue(index, QStringLiteral("Icon Theme/Directories"));
            folders << listValue(index, QStringLiteral("Icon Theme/ScaledDirectories"));
            for (const QString &folder : folders) {
                // Folders drawn at a scale above 1 are for HiDPI lookups by scale; sizes
                // here are already in device pixels, so their own size is what counts.
                const QString group = folder + QLatin1Char('/');
                Directory d;
                const int scale =
                    std::max(1, index.value(group + QStringLiteral("Scale"), 1).toInt());
                // Example: Size=24 with Scale=2 gives a folder size of 48.
                d.size = index.value(group + QStringLiteral("Size")).toInt() * scale;
                d.minSize = index.value(group + QStringLiteral("MinSize"), d.size).toInt() * scale;
                d.maxSize = index.value(group + QStringLiteral("MaxSize"), d.size).toInt() * scale;
                d.scalable = index.value(group + QStringLiteral("Type")).toString() ==
                             QLatin1String("Scalable");
                const QDir dir(root + QLatin1Char('/') + folder);
                const QStringList files =
                    dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.svg"),
                                   QStringLiteral("*.svgz"), QStringLiteral("*.xpm")},
                                  QDir::Files | QDir::Readable);
                for (const QString &file : files) {
                    // The name is the file name without its last extension, e.g. firefox.png is
                    // indexed as firefox.
                    const QString icon = file.left(file.lastIndexOf(QLatin1Char('.')));
                    m_index->byName[icon].push_back({dir.filePath(file), d, rank});
                }
            }
        }
    }
    // Icons in no theme, ranked after every theme.
    const int last = int(chain.size());
    for (const QString &base : searchPaths) {
        // The pixmaps folder is the sibling of each search path, e.g. /usr/share/icons gives
        // /usr/share/pixmaps.
        const QDir pixmaps(QFileInfo(base).path() + QStringLiteral("/pixmaps"));
        for (const QString &file : pixmaps.entryList(
                 {QStringLiteral("*.png"), QStringLiteral("*.svg"), QStringLiteral("*.xpm")},
                 QDir::Files | QDir::Readable)) {
            const QString icon = file.left(file.lastIndexOf(QLatin1Char('.')));
            m_index->byName[icon].push_back({pixmaps.filePath(file), Directory{}, last});
        }
    }
}

IconTheme::~IconTheme() = default;

// Scores every candidate of the name; the strict comparison keeps the first of equal scores, so
// index order (search path, then folder) breaks ties. Empty for an unknown name.
QString IconTheme::lookup(const QString &icon, int size) const
{
    const auto found = m_index->byName.constFind(icon);
    if (found == m_index->byName.constEnd())
        return {};
    const Candidate *best = nullptr;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const Candidate &candidate : *found) {
        const qint64 d = distance(candidate, size);
        if (d < bestDistance) {
            best = &candidate;
            bestDistance = d;
        }
    }
    return best ? best->file : QString();
}

std::shared_ptr<const IconTheme> IconTheme::shared(const QString &name,
                                                   const QStringList &searchPaths)
{
    static std::mutex mutex;
    static std::map<QString, std::shared_ptr<const IconTheme>> themes;
    // Newlines separate the parts of the key, so the same name with other search paths gives
    // another theme. The lock is held while a theme is built, so concurrent first callers build it
    // once; entries are never removed.
    const QString key = name + QLatin1Char('\n') + searchPaths.join(QLatin1Char('\n'));
    const std::lock_guard lock(mutex);
    std::shared_ptr<const IconTheme> &theme = themes[key];
    if (!theme)
        theme = std::make_shared<const IconTheme>(name, searchPaths);
    return theme;
}

} // namespace velmora
