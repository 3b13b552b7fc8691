#pragma once

#include <QCache>
#include <QImage>
#include <QString>

#include <mutex>

namespace velmora {

// Application icons at the size they are drawn, kept twice: in memory up to a byte
// budget (least recently used go first), and on disk as small PNGs that remember the
// files they came from and their modification times, so a later start draws icons
// without parsing desktop entries or decoding theme images. Any thread.
class IconCache {
public:
    // `folder`: where the decoded icons are kept; empty keeps none on disk.
    IconCache(QString folder, qint64 memoryBudgetBytes);

    // The icon of the application at `path` at `size` x `size` device pixels.
    [[nodiscard]] QImage icon(const QString &path, int size);

    [[nodiscard]] qint64 memoryBytes() const;

    // $XDG_CACHE_HOME/velmora/icons
    [[nodiscard]] static QString defaultFolder();

private:
    [[nodiscard]] QString diskFile(const QString &key) const;
    [[nodiscard]] QImage fromDisk(const QString &file) const;
    void toDisk(const QString &file, const QImage &image, const QString &entry,
                const QString &source) const;

    QString m_folder;
    mutable std::mutex m_mutex;
    QCache<QString, QImage> m_memory;
};

} // namespace velmora
