#include "kestrelkit/FileName.h"

namespace kestrelkit {

namespace {

constexpr char32_t kKeptFirst = 0xF780; // stands for byte 0x80
constexpr char32_t kKeptLast = 0xF7FF;  // stands for byte 0xFF

bool isKept(char32_t c)
{
    return c >= kKeptFirst && c <= kKeptLast;
}

bool continuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// The code point of the well-formed UTF-8 sequence at data[i], and its length; 0 when the
// bytes there are not one (overlong forms, surrogates and values past U+10FFFF included).
int sequenceAt(const unsigned char *data, qsizetype size, qsizetype i, char32_t &out)
{
    const unsigned char b = data[i];
    int length = 0;
    char32_t min = 0;
    if (b < 0x80) {
        out = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        length = 2, min = 0x80, out = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        length = 3, min = 0x800, out = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, out = b & 0x07;
    } else {
        return 0;
    }
    if (i + length > size)
        return 0;
    for (int k = 1; k < length; ++k) {
        if (!continuation(data[i + k]))
            return 0;
        out = (out << 6) | (data[i + k] & 0x3F);
    }
    if (out < min || out > 0x10FFFF || (out >= 0xD800 && out <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString decodeFileName(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    QString out;
    out.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        char32_t c = 0;
        const int length = sequenceAt(data, size, i, c);
        // A name that really holds one of the stand-in characters is kept byte by byte
        // too, or it would read back as other bytes.
        if (length == 0 || isKept(c)) {
            const int count = length == 0 ? 1 : length;
            for (int k = 0; k < count; ++k)
                out.append(QChar(char16_t(kKeptFirst + (data[i + k] - 0x80))));
            i += count;
            continue;
        }
        if (c < 0x10000) {
            out.append(QChar(char16_t(c)));
        } else {
            out.append(QChar(QChar::highSurrogate(c)));
            out.append(QChar(QChar::lowSurrogate(c)));
        }
        i += length;
    }
    return out;
}

QByteArray encodeFileName(const QString &name)
{
    QByteArray out;
    out.reserve(name.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (!isKept(c))
            continue;
        out += QStringView(name).mid(runStart, i - runStart).toUtf8();
        out += char(c - kKeptFirst + 0x80);
        runStart = i + 1;
    }
    out += QStringView(name).mid(runStart).toUtf8();
    return out;
}

QString displayFileName(const QString &name)
{
    QString out = name;
    for (QChar &c : out) {
        if (isKept(c.unicode()))
            c = QChar::ReplacementCharacter;
    }
    return out;
}

QString fileUrl(const QString &path)
{
    return QStringLiteral("file://") +
           QString::fromLatin1(encodeFileName(path).toPercentEncoding("/"));
}

} // namespace kestrelkit
