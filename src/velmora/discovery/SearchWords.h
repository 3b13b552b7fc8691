#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstring>

class QDataStream;

namespace velmora {

// Case and diacritics folded ("Café-Bar" → "cafe bar"): words split at anything that is
// not a letter or digit, joined by one space. At most `maxLength` characters are read.
[[nodiscard]] QString foldForSearch(QStringView text, qsizetype maxLength);

// One piece of folded text as stored: Latin-1 bytes or UTF-16 units.
class FoldedView {
public:
    FoldedView() = default;
    FoldedView(const uchar *narrow, qsizetype size)
        : m_data(narrow)
        , m_size(size)
    {
    }
    FoldedView(const char16_t *wide, qsizetype size)
        : m_data(wide)
        , m_size(size)
        , m_wide(true)
    {
    }

    [[nodiscard]] qsizetype size() const { return m_size; }
    [[nodiscard]] bool isEmpty() const { return m_size == 0; }
    // Calls `f(pointer, size)` with the text in its own width.
    template <typename F> decltype(auto) visit(F &&f) const
    {
        if (m_wide)
            return f(static_cast<const char16_t *>(m_data), m_size);
        return f(static_cast<const uchar *>(m_data), m_size);
    }
    [[nodiscard]] QString toString() const;

private:
    const void *m_data = nullptr;
    qsizetype m_size = 0;
    bool m_wide = false;
};

// The folded words of everything search matches in one application beyond its key: its
// names, generic name, keywords, program, desktop-file ID and the names of its desktop
// actions. Folded once when the entry is read, and held in one shared block so that copies
// (discovery's item, the launcher's index) cost nothing: a small table of piece ends, then
// the text, in Latin-1 when every character fits (nearly every entry), else UTF-16.
class SearchWords {
public:
    // In the order of match quality, best first.
    enum Field { Name = 0, GenericName, Keywords, Program, DesktopID, FieldCount };

    // Cost bounds for hostile entries: longer text is cut before folding.
    static constexpr qsizetype kMaxFieldLength = 256;
    static constexpr qsizetype kMaxKeywordsLength = 1024;
    static constexpr qsizetype kMaxActions = 32;

    // What an entry says, unfolded.
    struct Source {
        QString name;        // in the current language
        QString englishName; // Name without a locale; left out when it equals `name`
        QString genericName;
        QStringList keywords;
        QString program;
        QString desktopID; // without ".desktop"
        QStringList actionNames;
    };

    SearchWords() = default;
    explicit SearchWords(const Source &source);

    [[nodiscard]] bool isEmpty() const { return m_block.isEmpty(); }
    [[nodiscard]] FoldedView field(Field field) const { return piece(field); }
    [[nodiscard]] qsizetype actionCount() const;
    [[nodiscard]] FoldedView action(qsizetype index) const { return piece(FieldCount + index); }
    // The same words with `shownName` folded in front of the names.
    [[nodiscard]] SearchWords withShownName(QStringView shownName) const;

    // Heap bytes of the block as the allocator hands them out (header and slack included);
    // shared copies hold the same block.
    [[nodiscard]] qsizetype allocatedBytes() const;
    [[nodiscard]] const void *blockAddress() const;

    // The stored form, and back; a block that does not hold together reads as empty.
    [[nodiscard]] const QByteArray &bytes() const { return m_block; }
    [[nodiscard]] static SearchWords fromBytes(const QByteArray &bytes);

    friend bool operator==(const SearchWords &a, const SearchWords &b)
    {
        return a.m_block == b.m_block;
    }

private:
    // The block: one byte "wide", one byte piece count, the pieces' ends (16 bits, in text
    // units from the text's start), then the text. Read on every keystroke: kept inline.
    static constexpr qsizetype kHeader = 2;

    explicit SearchWords(const QStringList &foldedPieces);
    [[nodiscard]] qsizetype pieceCount() const
    {
        return m_block.isEmpty() ? 0 : qsizetype(uchar(m_block.constData()[1]));
    }
    [[nodiscard]] static qsizetype endAt(const char *block, qsizetype index)
    {
        quint16 end = 0;
        std::memcpy(&end, block + kHeader + 2 * index, sizeof end);
        return end;
    }
    [[nodiscard]] FoldedView piece(qsizetype index) const
    {
        const qsizetype count = pieceCount();
        if (index < 0 || index >= count)
            return {};
        const char *block = m_block.constData();
        const char *text = block + kHeader + 2 * count;
        const qsizetype begin = index == 0 ? 0 : endAt(block, index - 1);
        const qsizetype size = endAt(block, index) - begin;
        if (block[0])
            return {reinterpret_cast<const char16_t *>(text) + begin, size};
        return {reinterpret_cast<const uchar *>(text) + begin, size};
    }

    QByteArray m_block;
};

QDataStream &operator<<(QDataStream &out, const SearchWords &words);
QDataStream &operator>>(QDataStream &in, SearchWords &words);

} // namespace velmora
