#pragma once

#include "velmora/discovery/SearchWords.h"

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
    void addWords(const FoldedView &words);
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

// The words of one application that search matches beyond its key, with what their words
// start with, made once per discovery update so that a keystroke only compares. The folded
// text itself is discovery's, shared.
class SearchFields {
public:
    using Field = SearchWords::Field;

    SearchFields() = default;
    // `shownName` is the name in the current language; `item` adds the words discovery
    // folded when it read the entry (a null item: the name alone).
    SearchFields(const QString &shownName, const MetadataItem *item);

    [[nodiscard]] const SearchWords &words() const { return m_words; }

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
    [[nodiscard]] const WordStarts &allStarts() const { return m_allStarts; }
    // The first letters of the actions' words: a query none of whose words starts with
    // one of them names no action.
    [[nodiscard]] quint64 actionLetters() const { return m_anyActionStarts.letters; }
    // With those of the names: every word of a query naming an action starts with one.
    [[nodiscard]] quint64 actionOrNameLetters() const
    {
        return m_anyActionStarts.letters | m_fieldLetters[SearchWords::Name];
    }
    // First and second letters of the words of the name and generic name, and the length
    // of their longest word (see typoLettersAllow).
    [[nodiscard]] quint64 typoLetters() const { return m_typoLetters; }
    [[nodiscard]] int longestWord() const { return m_longestWord; }

private:
    void computeWordStarts();

    SearchWords m_words;
    // First letters of the words of each field; the pairs are only kept for all together.
    quint64 m_fieldLetters[SearchWords::FieldCount] = {};
    WordStarts m_allStarts;
    WordStarts m_anyActionStarts;
    quint64 m_typoLetters = 0;
    quint8 m_longestWord = 0; // at most 255
};

// A word within one edit of another shares a letter with its first two, and is at most
// one letter shorter: an application whose typoLetters() lack one for some query word, or
// whose longest word is too short for it, is no typing error of the query.
[[nodiscard]] bool typoLettersAllow(quint64 typoLetters, int longestWord, const SearchQuery &query);

// One bit per character of `text` (letters and digits their own, anything else shared):
// a text lacking one of another's bits cannot contain it as a substring.
[[nodiscard]] quint64 lettersOf(QStringView text);

// One insertion, deletion, substitution or swap of neighbours turns `a` into `b`, or they
// are equal.
[[nodiscard]] bool withinOneEdit(QStringView a, QStringView b);

} // namespace velmora
