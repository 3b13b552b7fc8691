#pragma once

#include <QByteArray>
#include <QString>

namespace kestrelkit {

// File names on Linux are bytes, most of them UTF-8. A byte that is not part of valid UTF-8
// is kept in the text as a private-use character (U+F780 + byte - 0x80), so a path decoded
// here opens the same file again after a trip through QString, the store or JSON. QFile's
// own encoding replaces such bytes with U+FFFD and loses the file.

// The path as text, lossless.
[[nodiscard]] QString decodeFileName(const QByteArray &bytes);
// The bytes decodeFileName() read; plain UTF-8 for text that holds no kept bytes.
[[nodiscard]] QByteArray encodeFileName(const QString &name);
// For people: each kept byte shown as U+FFFD.
[[nodiscard]] QString displayFileName(const QString &name);
// A file:// URL naming the file's own bytes.
[[nodiscard]] QString fileUrl(const QString &path);

} // namespace kestrelkit
