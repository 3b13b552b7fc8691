/*
 * Keeps a list model of reusable row slots for the part of the virtual grid near the viewport.
 * update() clamps the requested range and matches existing slots to grid rows by rowIndex. Rows
 * coming into range take free slots, preferring one that last showed the same kind of row;
 * leftover slots are marked free with rowIndex -1, and new slots are appended only when no free
 * slot is left. restack() then orders the shown slots first, in grid order. entryFor() and
 * cellData() turn a grid row into role values, and rebind() uses changedRoles() so that
 * dataChanged names only the roles that really differ.
 */
#include "velmora/launcher/LauncherGridModel.h"

#include "velmora/library/AppRecord.h"
#include "velmora/library/Category.h"

#include "kestrelkit/FileName.h"

#include <algorithm>

namespace velmora {

LauncherGridModel::Entry LauncherGridModel::entryFor(const GridRow &row, int rowIndex) const
{
    // rowIndex, top and height stay at their defaults here; the make lambda in update() fills them
    // in.
    Entry entry;
    // A row counts as a header only when it holds exactly one element and that element is a
    // category header; any other row, an empty one included, becomes an apps row.
    const Category *header =
        row.size() == 1 && row.first().isCategoryHeader() ? row.first().category() : nullptr;
    if (header) {
        entry.header = true;
        entry.categoryUUID = header->categoryUUID();
        entry.title = header->title();
        entry.displayTitle = header->displayTitle();
        entry.systemIconName = header->systemIconName();
        entry.reservedType = header->reservedType() ? rawValue(*header->reservedType()) : QString();
        // This compares the categories with Category's ==, not the pointers; with an empty header
        // order both flags stay false.
        entry.isFirst = !m_headerOrder.isEmpty() && *m_headerOrder.first() == *header;
        entry.isLast = !m_headerOrder.isEmpty() && *m_headerOrder.last() == *header;
        return entry;
    }
    entry.cells.reserve(row.size());
    for (int column = 0; column < row.size(); ++column) {
        QVariantMap cell = cellData(row[column]);
        // The cell-info callback runs only for app cells and gets the grid row and column, so
        // spacer cells carry only cellData's keys.
        if (m_cellInfo && row[column].isApp())
            m_cellInfo(rowIndex, column, cell);
        entry.cells.append(cell);
    }
    return entry;
}

QList<int> LauncherGridModel::changedRoles(const Entry &current, const Entry &next)
{
    // Each Entry field maps to exactly one role. Cells are compared as whole QVariantLists, so any
    // key that the cell-info callback changes in any cell of the row marks CellsRole.
    QList<int> roles;
    if (current.header != next.header)
        roles.append(KindRole);
    if (current.categoryUUID != next.categoryUUID)
        roles.append(CategoryUUIDRole);
    if (current.title != next.title)
        roles.append(TitleRole);
    if (current.displayTitle != next.displayTitle)
        roles.append(DisplayTitleRole);
    if (current.systemIconName != next.systemIconName)
        roles.append(SystemIconNameRole);
    if (current.reservedType != next.reservedType)
        roles.append(ReservedTypeRole);
    if (current.cells != next.cells)
        roles.append(CellsRole);
    if (current.isFirst != next.isFirst)
        roles.append(IsFirstRole);
    if (current.isLast != next.isLast)
        roles.append(IsLastRole);
    if (current.rowIndex != next.rowIndex)
        roles.append(RowIndexRole);
    if (current.top != next.top)
        roles.append(RowTopRole);
    if (current.height != next.height)
        roles.append(RowHeightRole);
    return roles;
}

void LauncherGridModel::rebind(int slot, Entry next)
{
    const QList<int> roles = changedRoles(m_entries.at(slot), next);
    // When nothing differs, the stored entry is not replaced and no signal is sent, so a rebind
    // that offers identical content costs the delegate nothing.
    if (roles.isEmpty())
        return;
    m_entries[slot] = std::move(next);
    emit dataChanged(index(slot), index(slot), roles);
}

void LauncherGridModel::update(const VirtualGrid &grid, const QList<double> &tops,
                               const QList<double> &heights, int first, int last, bool gridChanged)
{
    // rows is the shortest of the three lists, so tops.at and heights.at never read past the end.
    // For example, with 10 grid rows and 8 tops, rows is 8, and first -3 with last 20 becomes [0,
    // 8). Clamping last to at least first keeps the range empty rather than negative.
    const int rows = int(std::min({grid.size(), tops.size(), heights.size()}));
    first = std::clamp(first, 0, rows);
    last = std::clamp(last, first, rows);
    const auto make = [&](int row) {
        Entry entry = entryFor(grid.at(row), row);
        entry.rowIndex = row;
        entry.top = tops.at(row);
        entry.height = heights.at(row);
        return entry;
    };

    // A row keeps the slot it has (matched by its index in the grid: when the grid changes
    // under it, only the changed roles are announced); the other slots are free.
    QList<int> slotOf(last - first, -1);
    QList<int> freeSlots;
    for (int slot = 0; slot < int(m_entries.size()); ++slot) {
        const int row = m_entries.at(slot).rowIndex;
        // If two slots carry the same rowIndex, only the first keeps the row; the other is treated
        // as free.
        if (row >= first && row < last && slotOf.at(row - first) < 0) {
            slotOf[row - first] = slot;
            // On a scroll (gridChanged false), a kept slot is not rebuilt and keeps whatever
            // content it was last given.
            if (gridChanged)
                rebind(slot, make(row));
        } else {
            freeSlots.append(slot);
        }
    }

    QList<Entry> added;
    for (int row = first; row < last; ++row) {
        if (slotOf.at(row - first) >= 0)
            continue;
        Entry next = make(row);
        // A slot that showed the same kind of row has that part built already.
        auto free = std::find_if(freeSlots.begin(), freeSlots.end(), [&](int slot) {
            return m_entries.at(slot).header == next.header;
        });
        if (free == freeSlots.end())
            free = freeSlots.begin();
        // With no free slot left, the row is queued for appending, so the slot count grows only
        // when more rows are in range at once than ever before.
        if (free == freeSlots.end()) {
            added.append(std::move(next));
            continue;
        }
        const int slot = *free;
        freeSlots.erase(free);
        rebind(slot, std::move(next));
    }
    // A leftover slot keeps its old content and only gets rowIndex -1, so changedRoles reports
    // RowIndexRole alone, or nothing if the slot was already free.
    for (int slot : std::as_const(freeSlots)) {
        Entry freed = m_entries.at(slot);
        freed.rowIndex = -1;
        rebind(slot, std::move(freed));
    }
    // The new slots are appended at the end; restack() below moves them into grid order.
    if (!added.isEmpty()) {
        const int size = int(m_entries.size());
        beginInsertRows({}, size, size + int(added.size()) - 1);
        m_entries.append(added);
        endInsertRows();
    }
    restack();
}

void LauncherGridModel::restack()
{
    // Shown slots sort by ascending rowIndex and come before free ones. before() is false whenever
    // `a` is free, so free slots are never reordered among themselves.
    const auto before = [](const Entry &a, const Entry &b) {
        return a.rowIndex >= 0 && (b.rowIndex < 0 || a.rowIndex < b.rowIndex);
    };
    // This is a selection sort that moves one slot per step. For example, rowIndex [5, -1, 3]: at
    // place 0 the smallest shown row is in slot 2, which moves to 0, giving [3, 5, -1]; place 1
    // then finds nothing to move.
    for (int place = 0; place < int(m_entries.size()); ++place) {
        int next = place;
        for (int slot = place + 1; slot < int(m_entries.size()); ++slot) {
            if (before(m_entries.at(slot), m_entries.at(next)))
                next = slot;
        }
        if (next == place)
            continue;
        // `next` is always after `place`, so the destination is simply `place`; Qt's +1 adjustment
        // applies only to moves toward the end.
        beginMoveRows({}, next, next, {}, place);
        m_entries.move(next, place);
        endMoveRows();
    }
}

int LauncherGridModel::rowCount(const QModelIndex &parent) const
{
    // As a flat list, the model gives a valid parent no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariantMap LauncherGridModel::cellData(const GridElement &element)
{
    QVariantMap cell;
    // The app record is checked first, so an action cell (which also has an app record) is an app
    // cell with extra keys.
    if (const AppRecord *app = element.appRecord()) {
        cell.insert(QStringLiteral("kind"), QStringLiteral("app"));
        cell.insert(QStringLiteral("path"), app->path());
        // What a drag carries: a real file URL ("#", "?" and "%" in a path are escaped).
        cell.insert(QStringLiteral("fileUrl"), kestrelkit::fileUrl(app->path()));
        cell.insert(QStringLiteral("bundleID"), app->bundleID());
        if (element.isAction()) {
            // Named under its application, as it is started in the application's name.
            cell.insert(QStringLiteral("displayName"),
                        app->shownName() + QStringLiteral(" — ") + element.actionName());
            cell.insert(QStringLiteral("actionID"), element.actionID());
        } else {
            cell.insert(QStringLiteral("displayName"), app->shownName());
        }
    } else if (const Category *category = element.category()) {
        cell.insert(QStringLiteral("kind"), QStringLiteral("categoryHeader"));
        cell.insert(QStringLiteral("categoryUUID"), category->categoryUUID());
        cell.insert(QStringLiteral("title"), category->title());
        cell.insert(QStringLiteral("displayTitle"), category->displayTitle());
    } else {
        // Anything that is neither an app nor a category is reported as a spacer.
        cell.insert(QStringLiteral("kind"), QStringLiteral("spacer"));
    }
    return cell;
}

QVariant LauncherGridModel::data(const QModelIndex &index, int role) const
{
    // A row past the end gives an empty QVariant instead of reading out of range.
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case KindRole:
        return entry.header ? QStringLiteral("header") : QStringLiteral("apps");
    case CategoryUUIDRole:
        return entry.categoryUUID;
    case TitleRole:
        return entry.title;
    case DisplayTitleRole:
        return entry.displayTitle;
    case SystemIconNameRole:
        return entry.systemIconName;
    case ReservedTypeRole:
        return entry.reservedType;
    case CellsRole:
        return entry.cells;
    case RowIndexRole:
        return entry.rowIndex;
    case RowTopRole:
        return entry.top;
    case RowHeightRole:
        return entry.height;
    case IsFirstRole:
        return entry.isFirst;
    case IsLastRole:
        return entry.isLast;
    default:
        return {};
    }
}

QHash<int, QByteArray> LauncherGridModel::roleNames() const
{
    // These names are the role names the QML delegates bind to.
    return {
        {KindRole, "kind"},
        {CategoryUUIDRole, "categoryUUID"},
        {TitleRole, "title"},
        {DisplayTitleRole, "displayTitle"},
        {SystemIconNameRole, "systemIconName"},
        {ReservedTypeRole, "reservedType"},
        {CellsRole, "cells"},
        {RowIndexRole, "rowIndex"},
        {RowTopRole, "rowTop"},
        {RowHeightRole, "rowHeight"},
        {IsFirstRole, "isFirst"},
        {IsLastRole, "isLast"},
    };
}

} // namespace velmora
