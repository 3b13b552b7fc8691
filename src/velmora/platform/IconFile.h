#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora {

// Reading the files an icon comes from (desktop entries, image files) without trusting
// them: only regular files are opened, opening never waits (a FIFO or a device named by
// Icon= would hang the reader forever), and no more than `maxBytes` are read.
namespace IconFile {

inline constexpr qint64 kMaxImageBytes = 8 * 1024 * 1024;
inline constexpr qint64 kMaxEntryBytes = 256 * 1024;

// The whole content of `path` (symbolic links followed); none when it is not a regular
// file, cannot be read, or is larger than `maxBytes`.
[[nodiscard]] std::optional<QByteArray> read(const QString &path, qint64 maxBytes);

// The modification time of the regular file at `path` in nanoseconds, for cache keys;
// none when it is no regular file.
[[nodiscard]] std::optional<qint64> modified(const QString &path);

} // namespace IconFile

} // namespace velmora
