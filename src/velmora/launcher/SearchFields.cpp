#include "velmora/launcher/SearchFields.h"

#include "velmora/discovery/MetadataItem.h"

namespace velmora {

namespace {

// The stored text is Latin-1 or UTF-16, the query always UTF-16: one unit compares as
// one code unit either way.
template <typename Char> bool equalUnits(const Char *text, const char16_t *word, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        if (char16_t(text[i]) != word[i])
            return false;
    }
    return true;
}

// `word` starts a word of the space-separated text. Walks the word starts rather than
// searching the whole text: fields are short and a one-letter query occurs everywhere.
template <typename Char>
bool startsAWord(const Char *text, qsizetype size, const char16_t *word, qsizetype length)
{
    if (length == 0)
        return false;
    const qsizetype last = size - length;
    for (qsizetype at = 0; at <= last;) {
        if (char16_t(text[at]) == word[0] && equalUnits(text + at, word, length))
            return true;
        while (at < last && text[at] != Char(' '))
            ++at;
        at += 1;
    }
    return false;
}

bool startsAWord(const FoldedView &words, QStringView word)
{
    return words.visit([word](const auto *text, qsizetype size) {
        return startsAWord(text, size, word.utf16(), word.size());
    });
}

// One insertion, deletion, substitution or swap turns `a` into `b`.
template <typename A, typename B>
bool withinOneEdit(const A *a, qsizetype la, const B *b, qsizetype lb)
{
    if (la - lb > 1 || lb - la > 1)
        return false;
    const auto same = [](const auto *x, const auto *y, qsizetype n) {
        for (qsizetype k = 0; k < n; ++k) {
            if (char16_t(x[k]) != char16_t(y[k]))
                return false;
        }
        return true;
    };
    qsizetype i = 0;
    while (i < la && i < lb && char16_t(a[i]) == char16_t(b[i]))
        ++i;
    if (i == la && i == lb)
        return true;
    if (la == lb) {
        if (same(a + i + 1, b + i + 1, la - i - 1))
            return true; // one letter replaced
        return i + 1 < la && char16_t(a[i]) == char16_t(b[i + 1]) &&
               char16_t(a[i + 1]) == char16_t(b[i]) &&
               same(a + i + 2, b + i + 2, la - i - 2); // neighbours swapped
    }
    if (la < lb)
        return same(a + i, b + i + 1, la - i); // one letter missing from a
    return same(a + i + 1, b + i, lb - i);     // one letter too many in a
}

// Within one edit of the start of a word of the space-separated text.
bool nearlyStartsAWord(const FoldedView &words, QStringView word)
{
    return words.visit([word](const auto *text, qsizetype size) {
        qsizetype begin = 0;
        while (begin < size) {
            qsizetype end = begin;
            while (end < size && text[end] != ' ')
                ++end;
            const qsizetype candidate = end - begin;
            // One edit keeps one of the first two letters among the other's first two (see
            // typoMatch); both sides have four letters or more, a guess from three is noise.
            const char16_t c0 = char16_t(text[begin]);
            const char16_t c1 = candidate > 1 ? char16_t(text[begin + 1]) : 0;
            const char16_t w0 = word.at(0).unicode();
            const char16_t w1 = word.at(1).unicode();
            if (candidate < std::max<qsizetype>(4, word.size() - 1) ||
                (c0 != w0 && c0 != w1 && c1 != w0 && c1 != w1)) {
                begin = end + 1;
                continue;
            }
            for (qsizetype length = word.size() - 1; length <= word.size() + 1; ++length) {
                if (length >= 4 && length <= candidate &&
                    withinOneEdit(word.utf16(), word.size(), text + begin, length))
                    return true;
            }
            begin = end + 1;
        }
        return false;
    });
}

// Letters and digits get bits of their own (a plain code modulo 64 would put the digits,
// which most names hold, on "p" to "y"); anything else shares the rest.
unsigned bitIndex(char16_t u)
{
    if (u >= u'a' && u <= u'z')
        return u - u'a';
    if (u >= u'0' && u <= u'9')
        return 26 + (u - u'0');
    return 36 + u % 28;
}

quint64 startBit(char16_t first)
{
    return quint64(1) << bitIndex(first);
}

quint64 pairBit(char16_t first, char16_t second)
{
    return quint64(1) << ((bitIndex(first) * 37u + bitIndex(second)) % 64);
}

WordStarts startsOfWord(QStringView word)
{
    WordStarts starts;
    starts.letters = startBit(word.front().unicode());
    if (word.size() > 1)
        starts.pairs = pairBit(word.at(0).unicode(), word.at(1).unicode());
    return starts;
}

WordStarts startsOf(const FoldedView &words)
{
    WordStarts starts;
    starts.addWords(words);
    return starts;
}

QString desktopIDWithoutSuffix(const MetadataItem &item)
{
    QString id = item.bundleID;
    if (item.kind == MetadataItem::Kind::DesktopEntry && id.endsWith(QLatin1String(".desktop")))
        id.chop(8);
    return id;
}

} // namespace

void WordStarts::addWords(const FoldedView &words)
{
    words.visit([this](const auto *text, qsizetype size) {
        for (qsizetype i = 0; i < size; ++i) {
            if (text[i] == ' ' || (i > 0 && text[i - 1] != ' '))
                continue;
            letters |= startBit(char16_t(text[i]));
            if (i + 1 < size && text[i + 1] != ' ')
                pairs |= pairBit(char16_t(text[i]), char16_t(text[i + 1]));
        }
    });
}

SearchQuery::SearchQuery(const QString &text)
    : m_words(foldForSearch(text, SearchWords::kMaxFieldLength)
                  .split(QLatin1Char(' '), Qt::SkipEmptyParts))
{
    m_starts.reserve(m_words.size());
    for (const QString &word : std::as_const(m_words)) {
        m_starts.append(startsOfWord(word));
        m_needed |= m_starts.last();
    }
}

quint64 lettersOf(QStringView text)
{
    quint64 letters = 0;
    for (const QChar c : text)
        letters |= startBit(c.unicode());
    return letters;
}

bool withinOneEdit(QStringView a, QStringView b)
{
    return withinOneEdit(a.utf16(), a.size(), b.utf16(), b.size());
}

SearchFields::SearchFields(const QString &shownName, const MetadataItem *item)
{
    if (item && !item->searchWords.isEmpty()) {
        // Discovery's words, shared; a name shown other than the one read is added.
        m_words = shownName == item->displayName ? item->searchWords
                                                 : item->searchWords.withShownName(shownName);
    } else {
        SearchWords::Source source;
        source.name = shownName;
        if (item) {
            source.desktopID = desktopIDWithoutSuffix(*item);
            for (const DesktopAction &action : item->actions)
                source.actionNames.append(action.name);
        }
        m_words = SearchWords(source);
    }
    computeWordStarts();
}

void SearchFields::computeWordStarts()
{
    for (int f = SearchWords::Name; f < SearchWords::FieldCount; ++f) {
        const WordStarts starts = startsOf(m_words.field(Field(f)));
        m_fieldLetters[f] = starts.letters;
        m_allStarts |= starts;
    }
    for (qsizetype a = 0; a < m_words.actionCount(); ++a)
        m_anyActionStarts.addWords(m_words.action(a));
    m_allStarts |= m_anyActionStarts;
    for (const Field f : {SearchWords::Name, SearchWords::GenericName}) {
        m_words.field(f).visit([this](const auto *text, qsizetype size) {
            qsizetype wordStart = 0;
            for (qsizetype i = 0; i <= size; ++i) {
                if (i == size || text[i] == ' ') {
                    m_longestWord = quint8(std::min<qsizetype>(
                        255, std::max<qsizetype>(m_longestWord, i - wordStart)));
                    wordStart = i + 1;
                } else if (i <= 1 || text[i - 2] == ' ' || text[i - 1] == ' ') {
                    m_typoLetters |= startBit(char16_t(text[i]));
                }
            }
        });
    }
}

bool typoLettersAllow(quint64 typoLetters, int longestWord, const SearchQuery &query)
{
    // One edit leaves a word's first letter in place, or moves its second there, or
    // replaces it and keeps the second: either way one of the candidate's first two
    // letters is one of the query word's first two. A word matched without an edit is at
    // least as long as the query word; with one, at least four letters and one fewer.
    for (const QString &word : query.words()) {
        const qsizetype shortest =
            word.size() < 4 ? word.size() : std::max<qsizetype>(4, word.size() - 1);
        if (longestWord < std::min<qsizetype>(shortest, 255))
            return false;
        quint64 letters = startBit(word.front().unicode());
        if (word.size() > 1)
            letters |= startBit(word.at(1).unicode());
        if (!(typoLetters & letters))
            return false;
    }
    return !query.isEmpty();
}

std::optional<SearchFields::Field> SearchFields::bestPrefixMatch(const SearchQuery &query) const
{
    if (query.isEmpty())
        return std::nullopt;
    const QStringList &queryWords = query.words();
    for (int f = SearchWords::Name; f < SearchWords::FieldCount; ++f) {
        if ((m_fieldLetters[f] & query.needed().letters) != query.needed().letters)
            continue;
        const FoldedView words = m_words.field(Field(f));
        const bool all = std::all_of(queryWords.begin(), queryWords.end(),
                                     [&words](const QString &w) { return startsAWord(words, w); });
        if (all)
            return static_cast<Field>(f);
    }
    return std::nullopt;
}

quint32 SearchFields::matchingActions(const SearchQuery &query) const
{
    quint32 found = 0;
    const QStringList &queryWords = query.words();
    bool anyInActions = false;
    for (qsizetype w = 0; w < queryWords.size() && !anyInActions; ++w)
        anyInActions = m_anyActionStarts.covers(query.starts(w));
    if (!anyInActions)
        return found;
    const FoldedView names = m_words.field(SearchWords::Name);
    for (qsizetype a = 0; a < m_words.actionCount() && a < 32; ++a) {
        // Every word must start a word of this action or of the names, one at least of
        // the action.
        const FoldedView action = m_words.action(a);
        const WordStarts starts = startsOf(action);
        if (((starts.letters | m_fieldLetters[SearchWords::Name]) & query.needed().letters) !=
            query.needed().letters)
            continue;
        bool anyInAction = false;
        for (qsizetype w = 0; w < queryWords.size() && !anyInAction; ++w)
            anyInAction = starts.covers(query.starts(w));
        if (!anyInAction)
            continue;
        bool namesAction = false;
        bool all = true;
        for (const QString &word : queryWords) {
            if (startsAWord(action, word))
                namesAction = true;
            else if (!startsAWord(names, word)) {
                all = false;
                break;
            }
        }
        if (all && namesAction)
            found |= quint32(1) << a;
    }
    return found;
}

bool SearchFields::typoMatch(const SearchQuery &query) const
{
    if (!typoLettersAllow(m_typoLetters, m_longestWord, query))
        return false;
    const QStringList &queryWords = query.words();
    for (const QString &word : queryWords) {
        bool found = false;
        for (const Field f : {SearchWords::Name, SearchWords::GenericName}) {
            const FoldedView words = m_words.field(f);
            if (startsAWord(words, word) || (word.size() >= 4 && nearlyStartsAWord(words, word))) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

} // namespace velmora
