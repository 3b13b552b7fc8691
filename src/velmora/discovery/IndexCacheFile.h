#pragma once

#include "velmora/discovery/IndexScanner.h"

#include <QHash>
#include <QString>

namespace velmora {

// The index's parsed files kept on disk between runs, so a cold start reads again only the
// files whose path, modification time, size or inode changed. Whatever else a parse
// depends on (the current desktop, the languages) is part of the file: when it differs,
// the whole cache is ignored and rewritten. Programs looked up on PATH are not stored:
// each pass looks them up again.
class IndexCacheFile {
public:
    using Files = QHash<QString, IndexScanner::CacheEntry>;

    struct Loaded {
        Files files;
        QString movedAside; // where an unreadable cache went; empty if none
        QString problem;    // why nothing was loaded; empty when loaded or absent
    };

    // The key of what a parse depends on beyond the file: the current desktop (OnlyShowIn,
    // NotShowIn) and the languages localized names are chosen by.
    [[nodiscard]] static QString environmentKey(const QString &currentDesktop);

    // An absent file, or one of another format or environment, gives nothing. A file that
    // cannot be read as a cache is renamed to <path>.corrupt-<UTC time>, never deleted.
    [[nodiscard]] static Loaded load(const QString &path, const QString &environment);
    // Written atomically (a temporary file renamed over the old one). False and `why` on
    // failure; the previous cache then stays as it was.
    static bool save(const QString &path, const Files &files, const QString &environment,
                     QString *why = nullptr);

    static constexpr qint64 kMaxFileSize = 256 * 1024 * 1024;
};

} // namespace velmora
