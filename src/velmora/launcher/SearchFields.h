#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace velmora {

struct MetadataItem;

// The defaults key of the General setting "Match keywords and descriptions" (on by
// default); off, search is the substring search of names and identifiers alone.
inline constexpr char kMatchKeywordsKey[] = "settings.matchKeywordsAndDescriptions";

// What the words of a text start with, folded into 64 bits each: a query word whose first
// letter, or first two letters, have no bit cannot start a word there. Testing these spares
// nearly all string comparisons of a keystroke.
struct WordStarts {
    quint64 letters = 0;
    quint64 pairs = 0;

    // Adds every word of space-separated `words`.
    void addWords(QStringView words);
    [[nodiscard]] bool covers(const WordStarts &needed) const
    {
        return (letters & needed.letters) == needed.letters &&
               (pairs & needed.pairs) == needed.pairs;
    }
    WordStarts &operator|=(const WordStarts &other)
    {
        letters |= other.letters;
        pairs |= other.pairs;
        return *this;
    }
};

// A query's folded words and their starts, made once per keystroke.
class SearchQuery {
public:
    explicit SearchQuery(const QString &text);

    [[nodiscard]] bool isEmpty() const { return m_words.isEmpty(); }
    [[nodiscard]] const QStringList &words() const { return m_words; }
    // The starts of word `i`, and of all words together.
    [[nodiscard]] const WordStarts &starts(qsizetype i) const { return m_starts.at(i); }
    [[nodiscard]] const WordStarts &needed() const { return m_needed; }

private:
    QStringList m_words;
    QList<WordStarts> m_starts;
    WordStarts m_needed;
};

// The words of one application that search matches beyond its key, folded once per
// discovery update so that a keystroke only compares. Each field holds folded words
// separated by single spaces.
class SearchFields {
public:
    // In the order of match quality, best first.
    enum Field { Name = 0, GenericName, Keywords, Program, DesktopID, FieldCount };

    // Cost bounds for hostile entries: longer text is cut before folding.
    static constexpr qsizetype kMaxFieldLength = 256;
    static constexpr qsizetype kMaxKeywordsLength = 1024;

    SearchFields() = default;
    // `shownName` is the name in the current language; the item adds its unlocalized
    // name, GenericName, Keywords, program and desktop-file ID (all optional).
    SearchFields(const QString &shownName, const MetadataItem *item);

    [[nodiscard]] const QString &field(Field field) const { return m_fields[field]; }

    // The best field in which every query word is the start of a word; none if no field.
    [[nodiscard]] std::optional<Field> bestPrefixMatch(const SearchQuery &query) const;
    // The desktop actions the query names, one bit per index into the item's actions (the
    // first 32): every query word starts a word of the action's name or of the
    // application's names, and one at least starts a word of the action's name, so the
    // application's name alone lists none.
    [[nodiscard]] quint32 matchingActions(const SearchQuery &query) const;
    // Every query word starts a word of the name or generic name, words of four letters
    // or more allowing one edit (typed, dropped, extra or swapped letter).
    [[nodiscard]] bool typoMatch(const SearchQuery &query) const;
    // The starts of every field and action together: an entry whose union does not cover a
    // query can match it in no field and no action.
    [[nodiscard]] WordStarts allStarts() const;

    // Memory the folded text takes, for the benchmark.
    [[nodiscard]] qsizetype byteSize() const;

private:
    void computeWordStarts();

    QString m_fields[FieldCount];
    // The folded name of each desktop action, in the item's order, and its starts.
    QStringList m_actionWords;
    QList<WordStarts> m_actionStarts;
    WordStarts m_anyActionStarts;
    WordStarts m_starts[FieldCount];
    // First and second letters of the words of the name and generic name: a word within
    // one edit of another shares a letter with its first two (see typoMatch).
    quint64 m_typoLetters = 0;
};

// Case and diacritics folded ("Café-Bar" → "cafe bar"): words split at anything that is
// not a letter or digit, joined by one space. At most `maxLength` characters are read.
[[nodiscard]] QString foldForSearch(QStringView text, qsizetype maxLength);
// One insertion, deletion, substitution or swap of neighbours turns `a` into `b`, or they
// are equal.
[[nodiscard]] bool withinOneEdit(QStringView a, QStringView b);

} // namespace velmora
