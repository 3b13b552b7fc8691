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
    [[nodiscard]] std::optional<Field> bestPrefixMatch(const QStringList &queryWords) const;
    // The desktop actions (indexes into the item's actions) the query names: every query
    // word starts a word of the action's name or of the application's names, and one at
    // least starts a word of the action's name, so the application's name alone lists none.
    [[nodiscard]] QList<int> matchingActions(const QStringList &queryWords) const;
    // Every query word starts a word of the name or generic name, words of four letters
    // or more allowing one edit (typed, dropped, extra or swapped letter).
    [[nodiscard]] bool typoMatch(const QStringList &queryWords) const;

    // Memory the folded text takes, for the benchmark.
    [[nodiscard]] qsizetype byteSize() const;

private:
    void computeWordStarts();

    QString m_fields[FieldCount];
    // The folded name of each desktop action, in the item's order.
    QStringList m_actionWords;
    // Per field, one bit per first letter of its words (folded into 64 bits): a query
    // word whose first letter has no bit cannot start a word there, which spares most
    // comparisons of a keystroke.
    quint64 m_wordStarts[FieldCount] = {};
};

// Case and diacritics folded ("Café-Bar" → "cafe bar"): words split at anything that is
// not a letter or digit, joined by one space. At most `maxLength` characters are read.
[[nodiscard]] QString foldForSearch(QStringView text, qsizetype maxLength);
// The folded words of a query.
[[nodiscard]] QStringList searchQueryWords(const QString &text);
// One insertion, deletion, substitution or swap of neighbours turns `a` into `b`, or they
// are equal.
[[nodiscard]] bool withinOneEdit(QStringView a, QStringView b);

} // namespace velmora
