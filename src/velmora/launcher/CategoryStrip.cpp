/*
 * Exposes the launcher's category buttons as a QML list model and as a plain variant list: an All
 * button first, then each category that is not hidden and has applications, in the view object's
 * sorted order. Rows are rebuilt from the view object when its sorted categories, content or
 * focused category change, and when presented flips. Refresh either patches only the chosen flags
 * in place or resets the whole model. Digit presses and choose() only ask the view object to focus
 * a category, and the focus signal then brings the rows up to date.
 */
#include "velmora/launcher/CategoryStrip.h"

#include "velmora/launcher/LauncherViewObject.h"
#include "velmora/library/Category.h"

namespace velmora {

CategoryStrip::CategoryStrip(LauncherViewObject &viewObject, QObject *parent)
    : QAbstractListModel(parent)
    , m_viewObject(&viewObject)
{
    // All three view-object signals lead into refresh, so any change of order, content or focus
    // produces new rows.
    for (auto signal :
         {&LauncherViewObject::sortedCategoriesChanged, &LauncherViewObject::launcherContentChanged,
          &LauncherViewObject::focusedCategoryChanged})
        connect(&viewObject, signal, this, &CategoryStrip::refresh);
    // The first rows and shown state are assigned directly, not through refresh, so construction
    // emits no reset, shownChanged or changed signals.
    m_entries = buildEntries();
    m_shown = isShown();
}

int CategoryStrip::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant CategoryStrip::data(const QModelIndex &index, int role) const
{
    // An invalid or out-of-range index yields an invalid QVariant instead of a read past the list.
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const Entry &entry = m_entries[index.row()];
    switch (role) {
    case CategoryUUIDRole:
        return entry.categoryUUID;
    case LabelRole:
        return entry.label;
    case SystemIconNameRole:
        return entry.systemIconName;
    case ChosenRole:
        return entry.chosen;
    default:
        return {};
    }
}

QHash<int, QByteArray> CategoryStrip::roleNames() const
{
    return {
        {CategoryUUIDRole, "categoryUUID"},
        {LabelRole, "label"},
        {SystemIconNameRole, "systemIconName"},
        {ChosenRole, "chosen"},
    };
}

void CategoryStrip::setPresented(bool presented)
{
    // Setting the same value returns early, so presentedChanged and the refresh happen only on a
    // real change.
    if (m_presented == presented)
        return;
    m_presented = presented;
    emit presentedChanged();
    // Presented feeds isShown, so refresh checks shown again and emits shownChanged if it flipped.
    refresh();
}

bool CategoryStrip::isShown() const
{
    // A destroyed view object counts as having no focused category, so only presented can keep the
    // strip shown.
    return m_presented || (m_viewObject && m_viewObject->focusedCategory());
}

QVariantList CategoryStrip::entries() const
{
    QVariantList list;
    for (const Entry &entry : m_entries)
        list.append(QVariantMap{
            {QStringLiteral("categoryUUID"), entry.categoryUUID},
            {QStringLiteral("label"), entry.label},
            {QStringLiteral("systemIconName"), entry.systemIconName},
            {QStringLiteral("chosen"), entry.chosen},
        });
    return list;
}

QString CategoryStrip::optionKey(int digit)
{
    // For example, optionKey(3) gives the translated "Alt+3".
    return tr("Alt+%1").arg(digit);
}

std::optional<int> CategoryStrip::optionDigit(qsizetype index)
{
    // Offered indexes 0 to 7 map to digits 2 to 9 and index 8 maps to 0. Index 9 and later get no
    // key, so index 3 gives 5.
    if (index <= 7)
        return int(index) + 2;
    if (index == 8)
        return 0;
    return std::nullopt;
}

QList<Category *> CategoryStrip::offeredCategories() const
{
    QList<Category *> offered;
    // Hidden reserved categories and categories without applications are skipped, so optionDigit's
    // index counts only buttons that appear.
    for (Category *category : m_viewObject->sortedCategories()) {
        if (category->reservedType() == ReservedType::hidden)
            continue;
        if (m_viewObject->appsOf(category).isEmpty())
            continue;
        offered.append(category);
    }
    return offered;
}

QList<CategoryStrip::Entry> CategoryStrip::buildEntries() const
{
    const Category *focused = m_viewObject->focusedCategory();
    QList<Entry> entries;
    // The All row has an empty UUID and icon and is chosen exactly when no category is focused.
    // Its label carries the Alt+1 key.
    entries.append({QString(), tr("All") + u' ' + optionKey(1), QString(), focused == nullptr});
    const QList<Category *> offered = offeredCategories();
    for (qsizetype i = 0; i < offered.size(); ++i) {
        const Category *category = offered[i];
        QString label = category->displayTitle();
        // Only the first nine offered categories get a key suffix; later ones show the bare title.
        if (const auto digit = optionDigit(i))
            label += u' ' + optionKey(*digit);
        entries.append({category->categoryUUID(), label, category->systemIconName(),
                        focused && *focused == *category});
    }
    return entries;
}

void CategoryStrip::refresh()
{
    if (!m_viewObject)
        return;
    QList<Entry> next = buildEntries();
    // Two lists count as the same buttons when the counts match and every row matches in UUID,
    // label and icon; chosen is left out of the comparison.
    const bool sameButtons =
        next.size() == m_entries.size() &&
        std::equal(next.begin(), next.end(), m_entries.begin(), [](const Entry &a, const Entry &b) {
            return a.categoryUUID == b.categoryUUID && a.label == b.label &&
                   a.systemIconName == b.systemIconName;
        });
    // A focus move changes only chosen flags, so each flipped row gets a dataChanged for
    // ChosenRole alone. Moving from All to a category touches two rows, and the existing delegates
    // stay.
    if (sameButtons) {
        for (int i = 0; i < next.size(); ++i) {
            if (next[i].chosen == m_entries[i].chosen)
                continue;
            m_entries[i].chosen = next[i].chosen;
            emit dataChanged(index(i), index(i), {ChosenRole});
        }
    } else {
        // Any other difference replaces the whole list with a model reset.
        beginResetModel();
        m_entries = std::move(next);
        endResetModel();
    }
    if (const bool shown = isShown(); shown != m_shown) {
        m_shown = shown;
        emit shownChanged();
    }
    // changed fires on every refresh, even when nothing differed.
    emit changed();
}

void CategoryStrip::choose(const QString &categoryUUID)
{
    // Focus changes by UUID in the view object. The rows follow through the focusedCategoryChanged
    // connection made in the constructor.
    m_viewObject->focusCategory(categoryUUID);
}

void CategoryStrip::digitPressed(const QString &digit)
{
    // Digits are ignored unless the strip is presented.
    if (!m_presented)
        return;
    // Alt+1 clears the focus, which chooses All, and asks for row 0.
    if (digit == QLatin1String("1")) {
        m_viewObject->setFocusedCategory(nullptr);
        emit scrollRequested(0);
        return;
    }
    const QList<Category *> offered = offeredCategories();
    // The offered list is built the same way buildEntries builds it, so each digit reaches the
    // category it labelled. The scroll index is i + 1 because All holds row 0, so digit "4"
    // matches i = 2 and scrolls to row 3. A digit that matches nothing does nothing.
    for (qsizetype i = 0; i < offered.size(); ++i) {
        const auto key = optionDigit(i);
        if (key && QString::number(*key) == digit) {
            m_viewObject->setFocusedCategory(offered[i]);
            emit scrollRequested(int(i) + 1);
            return;
        }
    }
}

} // namespace velmora
