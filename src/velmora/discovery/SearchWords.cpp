/*
 * Folds text for matching and packs the folded pieces into a single byte block. foldForSearch
 * decomposes, case-folds, drops non-spacing marks and turns every other non-alphanumeric run into
 * one space. The Source constructor folds the names, generic name, keywords, program, desktop ID
 * and action names into pieces, and the list constructor packs them. The block holds a wide flag
 * byte and a piece-count byte, then a 16-bit end offset per piece, then the text at one or two
 * bytes per unit. fromBytes checks such a block when it is read back through QDataStream.
 */
#include "velmora/discovery/SearchWords.h"

#include <QDataStream>

#include <malloc.h>

#include <algorithm>
#include <cstring>

namespace velmora {

namespace {

// End offsets are stored as 16-bit values, so the text of a block is capped at 65535 units.
constexpr qsizetype kMaxUnits = 0xffff;

} // namespace

// For example, "Café-Bar" decomposes to "Cafe" plus a combining accent and "-Bar". Folding gives
// "cafe bar": the accent is dropped and the dash becomes a space.
QString foldForSearch(QStringView text, qsizetype maxLength)
{
    // The input is cut to maxLength units before decomposition, which may lengthen it.
    const QString decomposed = text.first(std::min(text.size(), maxLength))
                                   .toString()
                                   .normalized(QString::NormalizationForm_KD)
                                   .toCaseFolded();
    QString out;
    out.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        char32_t code = decomposed.at(i).unicode();
        qsizetype units = 1;
        // A surrogate pair is joined so that category checks see the real code point.
        if (QChar::isHighSurrogate(code) && i + 1 < decomposed.size() &&
            decomposed.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(decomposed.at(i), decomposed.at(i + 1));
            units = 2;
        }
        if (QChar::category(code) == QChar::Mark_NonSpacing) {
            i += units - 1;
            continue;
        }
        if (QChar::isLetterOrNumber(code)) {
            out.append(decomposed.mid(i, units));
        } else if (!out.isEmpty() && !out.endsWith(QLatin1Char(' '))) {
            out.append(QLatin1Char(' '));
        }
        i += units - 1;
    }
    if (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    out.squeeze();
    return out;
}

// The lambda serves both storage widths, widening each unit to a UTF-16 code unit.
QString FoldedView::toString() const
{
    return visit([](const auto *text, qsizetype size) {
        QString out(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            out[i] = QChar(char16_t(text[i]));
        return out;
    });
}

SearchWords::SearchWords(const Source &source)
{
    QString names = source.name;
    // The unlocalized name is added only when it differs. The bound of 2 * kMaxFieldLength + 1
    // covers both names and the space.
    if (!source.englishName.isEmpty() && source.englishName != source.name)
        names += QLatin1Char(' ') + source.englishName.left(kMaxFieldLength);
    QStringList pieces;
    pieces.reserve(FieldCount + std::min(source.actionNames.size(), kMaxActions));
    pieces.append(foldForSearch(names, 2 * kMaxFieldLength + 1));
    pieces.append(foldForSearch(source.genericName, kMaxFieldLength));
    // Only as many keywords as the bound reads are joined at all.
    QString keywords;
    // Stops once the joined text reaches the bound, and each keyword is itself cut to the bound.
    for (const QString &keyword : source.keywords) {
        if (keywords.size() >= kMaxKeywordsLength)
            break;
        if (!keywords.isEmpty())
            keywords += QLatin1Char(' ');
        keywords += QStringView(keyword).first(std::min(keyword.size(), kMaxKeywordsLength));
    }
    pieces.append(foldForSearch(keywords, kMaxKeywordsLength));
    pieces.append(foldForSearch(source.program, kMaxFieldLength));
    pieces.append(foldForSearch(source.desktopID, kMaxFieldLength));
    for (qsizetype a = 0; a < source.actionNames.size() && a < kMaxActions; ++a)
        pieces.append(foldForSearch(source.actionNames.at(a), kMaxFieldLength));
    *this = SearchWords(pieces);
}

// Text is stored at one byte per unit unless some unit exceeds 0xff. A single wide unit makes the
// whole block two bytes per unit.
SearchWords::SearchWords(const QStringList &foldedPieces)
{
    const qsizetype count = std::min<qsizetype>(foldedPieces.size(), FieldCount + kMaxActions);
    bool wide = false;
    qsizetype units = 0;
    for (qsizetype i = 0; i < count; ++i) {
        for (const QChar c : foldedPieces.at(i))
            wide = wide || c.unicode() > 0xff;
        units += foldedPieces.at(i).size();
    }
    // When every piece is empty, m_block stays empty.
    if (units == 0)
        return; // nothing to match: no block at all
    // Folding may grow a text many times over (one ligature → many letters): past the
    // table's reach the rest is cut.
    units = std::min(units, kMaxUnits);
    const qsizetype header = kHeader + 2 * count;
    m_block = QByteArray(header + units * (wide ? 2 : 1), Qt::Uninitialized);
    char *block = m_block.data();
    block[0] = char(wide);
    block[1] = char(count);
    qsizetype end = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QString &piece = foldedPieces.at(i);
        // Pieces past the cap get a size of zero, so the ends never decrease. For example, with a
        // 70000-unit first piece, its end is 65535 and all later ends repeat it.
        const qsizetype size = std::min(piece.size(), units - end);
        if (wide) {
            std::memcpy(block + header + 2 * end, piece.utf16(), size_t(size) * 2);
        } else {
            for (qsizetype u = 0; u < size; ++u)
                block[header + end + u] = char(uchar(piece.at(u).unicode()));
        }
        end += size;
        // The end is written in native byte order.
        const quint16 stored = quint16(end);
        std::memcpy(block + kHeader + 2 * i, &stored, sizeof stored);
    }
}

qsizetype SearchWords::actionCount() const
{
    return std::max<qsizetype>(0, pieceCount() - FieldCount);
}

SearchWords SearchWords::withShownName(QStringView shownName) const
{
    QStringList pieces;
    // At least FieldCount pieces are rebuilt, so even an empty block gets a first piece to take
    // the name.
    const qsizetype count = std::max<qsizetype>(pieceCount(), FieldCount);
    for (qsizetype i = 0; i < count; ++i)
        pieces.append(piece(i).toString());
    const QString shown = foldForSearch(shownName, kMaxFieldLength);
    // The shown name is put in front of the first piece. For example, "web browser" and "firefox"
    // give "web browser firefox".
    if (!shown.isEmpty() && pieces.first() != shown)
        pieces.first() =
            pieces.first().isEmpty() ? shown : shown + QLatin1Char(' ') + pieces.first();
    return SearchWords(pieces);
}

qsizetype SearchWords::allocatedBytes() const
{
    if (m_block.isEmpty())
        return 0;
    // The chunk's own size word beside what it can hold.
    return qsizetype(malloc_usable_size(const_cast<void *>(blockAddress()))) +
           qsizetype(sizeof(size_t));
}

const void *SearchWords::blockAddress() const
{
    // This is the start of the array's heap allocation, its header, not data(). That address is
    // what malloc_usable_size needs.
    return const_cast<QByteArray &>(m_block).data_ptr().d_ptr();
}

SearchWords SearchWords::fromBytes(const QByteArray &bytes)
{
    SearchWords words;
    if (bytes.size() < kHeader)
        return words;
    const char *block = bytes.constData();
    const qsizetype count = uchar(block[1]);
    const qsizetype header = kHeader + 2 * count;
    // Anything malformed yields empty words. That covers a width flag other than 0 or 1, a count
    // outside FieldCount to FieldCount + kMaxActions, or bytes shorter than the offsets.
    if ((block[0] != 0 && block[0] != 1) || count < FieldCount ||
        count > FieldCount + kMaxActions || bytes.size() < header)
        return words;
    qsizetype end = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype next = endAt(block, i);
        // Ends must not decrease.
        if (next < end)
            return words;
        end = next;
    }
    // The size must match exactly. For example, a wide block whose last end is 10 must be the
    // header plus 20 bytes.
    if (bytes.size() != header + end * (block[0] ? 2 : 1))
        return words;
    words.m_block = bytes;
    words.m_block.squeeze(); // thousands are held: no slack from reading
    return words;
}

QDataStream &operator<<(QDataStream &out, const SearchWords &words)
{
    return out << words.bytes();
}

QDataStream &operator>>(QDataStream &in, SearchWords &words)
{
    QByteArray bytes;
    in >> bytes;
    words = SearchWords::fromBytes(bytes);
    // Empty bytes are a valid empty value. Non-empty bytes that fail validation mark the stream as
    // corrupt.
    if (!bytes.isEmpty() && words.isEmpty())
        in.setStatus(QDataStream::ReadCorruptData);
    return in;
}

} // namespace velmora
