/*
 * Backs a title-and-symbol popover for one Category. The title field writes each edit into the
 * category at once. The symbol list is filtered by a case-sensitive search and marks the entry
 * that the stored icon name maps to. Every write goes through the Category setters and is followed
 * by categoryEdited(). The editor keeps no copy of the icon name, so the selection is recomputed
 * from the category on each read.
 */
#include "velmora/launcher/SectionTitleEditor.h"

#include "velmora/library/Category.h"

namespace velmora {

SectionTitleEditor::SectionTitleEditor(Category *category, QStringList allSymbols, Resolver resolve,
                                       QObject *parent)
    : QObject(parent)
    , m_category(category)
    , m_allSymbols(std::move(allSymbols))
    , m_resolve(std::move(resolve))
{
    // Opening writes nothing: only what the user types reaches the record.
    m_initialTitle = m_category->title().isEmpty() ? tr("Untitled") : m_category->title();
    m_localTitle = m_initialTitle;
}

void SectionTitleEditor::setLocalTitle(const QString &title)
{
    if (m_localTitle == title)
        return;
    m_localTitle = title;
    emit localTitleChanged();
    m_category->setTitle(title.trimmed().isEmpty() ? m_initialTitle : title);
    emit categoryEdited();
}

void SectionTitleEditor::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
    // The selected symbol's position in filteredSymbols moves with the filter, so its index is
    // announced again.
    emit selectedIndexChanged();
}

QStringList SectionTitleEditor::filteredSymbols() const
{
    // A whitespace-only search lists everything, but a non-blank one is matched untrimmed, so
    // "fire " does not match "fire".
    if (m_searchText.trimmed().isEmpty())
        return m_allSymbols;
    QStringList matches;
    for (const QString &name : m_allSymbols)
        if (name.contains(m_searchText, Qt::CaseSensitive))
            matches.append(name);
    return matches;
}

QString SectionTitleEditor::systemIconName() const
{
    return m_category->systemIconName();
}

QString SectionTitleEditor::selectedSymbol() const
{
    const QString stored = m_category->systemIconName();
    if (m_allSymbols.contains(stored))
        return stored;
    const QString drawn = m_resolve && !stored.isEmpty() ? m_resolve(stored) : QString();
    return m_allSymbols.contains(drawn) ? drawn : QString();
}

int SectionTitleEditor::selectedIndex() const
{
    const QString selected = selectedSymbol();
    return selected.isEmpty() ? -1 : int(filteredSymbols().indexOf(selected));
}

void SectionTitleEditor::chooseSymbol(const QString &name)
{
    if (m_category->systemIconName() == name)
        return;
    m_category->setSystemIconName(name);
    emit systemIconNameChanged();
    emit selectedIndexChanged();
    emit categoryEdited();
}

} // namespace velmora
