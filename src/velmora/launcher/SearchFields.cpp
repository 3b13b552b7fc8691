#include "velmora/launcher/SearchFields.h"

#include "velmora/discovery/MetadataItem.h"

namespace velmora {

namespace {

// `word` starts a word of the space-separated `words`. Walks the word starts rather than
// searching the whole text: fields are short and a one-letter query occurs everywhere.
bool startsAWord(QStringView words, QStringView word)
{
    if (word.isEmpty())
        return false;
    const QChar first = word.front();
    const qsizetype last = words.size() - word.size();
    const QChar *text = words.data();
    for (qsizetype at = 0; at <= last;) {
        if (text[at] == first && words.sliced(at, word.size()) == word)
            return true;
        while (at < last && text[at] != QLatin1Char(' '))
            ++at;
        at += 1;
    }
    return false;
}

// Within one edit of the start of a word of `words`.
bool nearlyStartsAWord(QStringView words, QStringView word)
{
    qsizetype begin = 0;
    while (begin < words.size()) {
        qsizetype end = words.indexOf(QLatin1Char(' '), begin);
        if (end < 0)
            end = words.size();
        const QStringView candidate = words.mid(begin, end - begin);
        // Both sides of four letters or more: a guess from three letters is noise.
        for (qsizetype length = word.size() - 1; length <= word.size() + 1; ++length) {
            if (length >= 4 && length <= candidate.size() &&
                withinOneEdit(word, candidate.first(length)))
                return true;
        }
        begin = end + 1;
    }
    return false;
}

// Letters and digits get bits of their own (a plain code modulo 64 would put the digits,
// which most names hold, on "p" to "y"); anything else shares the rest.
unsigned bitIndex(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return u - u'a';
    if (u >= u'0' && u <= u'9')
        return 26 + (u - u'0');
    return 36 + u % 28;
}

quint64 startBit(QChar first)
{
    return quint64(1) << bitIndex(first);
}

quint64 pairBit(QChar first, QChar second)
{
    return quint64(1) << ((bitIndex(first) * 37u + bitIndex(second)) % 64);
}

WordStarts startsOfWord(QStringView word)
{
    WordStarts starts;
    starts.letters = startBit(word.front());
    if (word.size() > 1)
        starts.pairs = pairBit(word.at(0), word.at(1));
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

QString foldForSearch(QStringView text, qsizetype maxLength)
{
    const QString decomposed = text.first(std::min(text.size(), maxLength))
                                   .toString()
                                   .normalized(QString::NormalizationForm_KD)
                                   .toCaseFolded();
    QString out;
    out.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        char32_t code = decomposed.at(i).unicode();
        qsizetype units = 1;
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

void WordStarts::addWords(QStringView words)
{
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words.at(i) == QLatin1Char(' ') || (i > 0 && words.at(i - 1) != QLatin1Char(' ')))
            continue;
        letters |= startBit(words.at(i));
        if (i + 1 < words.size() && words.at(i + 1) != QLatin1Char(' '))
            pairs |= pairBit(words.at(i), words.at(i + 1));
    }
}

SearchQuery::SearchQuery(const QString &text)
    : m_words(foldForSearch(text, SearchFields::kMaxFieldLength)
                  .split(QLatin1Char(' '), Qt::SkipEmptyParts))
{
    m_starts.reserve(m_words.size());
    for (const QString &word : std::as_const(m_words)) {
        m_starts.append(startsOfWord(word));
        m_needed |= m_starts.last();
    }
}

bool withinOneEdit(QStringView a, QStringView b)
{
    const qsizetype la = a.size();
    const qsizetype lb = b.size();
    if (la - lb > 1 || lb - la > 1)
        return false;
    qsizetype i = 0;
    while (i < la && i < lb && a.at(i) == b.at(i))
        ++i;
    if (i == la && i == lb)
        return true;
    if (la == lb) {
        if (a.sliced(i + 1) == b.sliced(i + 1))
            return true; // one letter replaced
        return i + 1 < la && a.at(i) == b.at(i + 1) && a.at(i + 1) == b.at(i) &&
               a.sliced(i + 2) == b.sliced(i + 2); // neighbours swapped
    }
    if (la < lb)
        return a.sliced(i) == b.sliced(i + 1); // one letter missing from a
    return a.sliced(i + 1) == b.sliced(i);     // one letter too many in a
}

SearchFields::SearchFields(const QString &shownName, const MetadataItem *item)
{
    QString names = shownName;
    if (item && !item->unlocalizedName.isEmpty() && item->unlocalizedName != shownName)
        names += QLatin1Char(' ') + item->unlocalizedName.left(kMaxFieldLength);
    m_fields[Name] = foldForSearch(names, 2 * kMaxFieldLength + 1);
    if (!item) {
        computeWordStarts();
        return;
    }
    m_fields[GenericName] = foldForSearch(item->genericName, kMaxFieldLength);
    m_fields[Keywords] = foldForSearch(item->keywords.join(QLatin1Char(' ')), kMaxKeywordsLength);
    m_fields[Program] = foldForSearch(item->program, kMaxFieldLength);
    m_fields[DesktopID] = foldForSearch(desktopIDWithoutSuffix(*item), kMaxFieldLength);
    m_actionWords.reserve(item->actions.size());
    for (const DesktopAction &action : item->actions)
        m_actionWords.append(foldForSearch(action.name, kMaxFieldLength));
    computeWordStarts();
}

void SearchFields::computeWordStarts()
{
    for (int f = Name; f < FieldCount; ++f)
        m_starts[f].addWords(m_fields[f]);
    m_actionStarts.reserve(m_actionWords.size());
    for (const QString &action : std::as_const(m_actionWords)) {
        m_actionStarts.append(WordStarts());
        m_actionStarts.last().addWords(action);
        m_anyActionStarts |= m_actionStarts.last();
    }
    for (const Field f : {Name, GenericName}) {
        const QString &words = m_fields[f];
        for (qsizetype i = 1; i < words.size(); ++i) {
            if (words.at(i) != QLatin1Char(' ') && (i == 1 || words.at(i - 2) == QLatin1Char(' ')))
                m_typoLetters |= startBit(words.at(i));
        }
        m_typoLetters |= m_starts[f].letters;
    }
}

WordStarts SearchFields::allStarts() const
{
    WordStarts all;
    for (const WordStarts &starts : m_starts)
        all |= starts;
    for (const WordStarts &starts : m_actionStarts)
        all |= starts;
    return all;
}

std::optional<SearchFields::Field> SearchFields::bestPrefixMatch(const SearchQuery &query) const
{
    if (query.isEmpty())
        return std::nullopt;
    const QStringList &queryWords = query.words();
    for (int f = Name; f < FieldCount; ++f) {
        if (!m_starts[f].covers(query.needed()))
            continue;
        const QString &words = m_fields[f];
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
    const QString &names = m_fields[Name];
    for (qsizetype a = 0; a < m_actionWords.size() && a < 32; ++a) {
        // Every word must start a word of this action or of the names, one at least of
        // the action.
        const WordStarts &starts = m_actionStarts.at(a);
        WordStarts either = starts;
        either |= m_starts[Name];
        if (!either.covers(query.needed()))
            continue;
        bool anyInAction = false;
        for (qsizetype w = 0; w < queryWords.size() && !anyInAction; ++w)
            anyInAction = starts.covers(query.starts(w));
        if (!anyInAction)
            continue;
        const QString &action = m_actionWords.at(a);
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
    if (query.isEmpty())
        return false;
    const QStringList &queryWords = query.words();
    // One edit leaves a word's first letter in place, or moves its second there, or
    // replaces it and keeps the second: either way one of the candidate's first two
    // letters is one of the query word's first two.
    for (const QString &word : queryWords) {
        quint64 letters = startBit(word.front());
        if (word.size() > 1)
            letters |= startBit(word.at(1));
        if (!(m_typoLetters & letters))
            return false;
    }
    for (const QString &word : queryWords) {
        bool found = false;
        for (const Field f : {Name, GenericName}) {
            const QString &words = m_fields[f];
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

qsizetype SearchFields::byteSize() const
{
    qsizetype bytes = sizeof(*this);
    for (const QString &field : m_fields) {
        if (!field.isEmpty())
            bytes += field.capacity() * qsizetype(sizeof(QChar)) + 16; // the shared header
    }
    if (!m_actionWords.isEmpty())
        bytes += m_actionWords.capacity() * qsizetype(sizeof(QString)) + 16 +
                 m_actionStarts.capacity() * qsizetype(sizeof(WordStarts)) + 16;
    for (const QString &action : m_actionWords)
        bytes += action.capacity() * qsizetype(sizeof(QChar)) + 16;
    return bytes;
}

} // namespace velmora
