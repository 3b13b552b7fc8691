#pragma once

#include "velmora/launcher/GridElement.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmora {

// The rows of the virtual grid the screen builds: only those near the visible part of the
// grid, each with its place in content coordinates. The model's rows are slots that are
// never removed: a grid row that leaves the range frees its slot (rowIndex -1, hidden) and a
// row that comes into it takes a free slot, one that showed the same kind of row if there is
// one, so typing and scrolling rebind existing delegates instead of creating new ones. Slots
// showing a row come first, in grid order (tab order follows the items' order).
// Main thread only.
// Not final: Qt 6.4's QML registration derives from every default-constructible type.
class LauncherGridModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
public:
    enum Role {
        KindRole = Qt::UserRole + 1, // "header" or "apps"
        CategoryUUIDRole,
        TitleRole,
        DisplayTitleRole,
        SystemIconNameRole,
        ReservedTypeRole, // raw value, or empty
        CellsRole,    // list of {kind, path, fileUrl, bundleID, displayName[, actionID]} ("app" or
                      // "spacer"), with what setCellInfo() adds
        RowIndexRole, // the row's index in virtualGrid; -1 for a free slot
        RowTopRole,
        RowHeightRole,
        IsFirstRole, // a header's category is the first of the header order
        IsLastRole,  // ... or the last
    };

    using QAbstractListModel::QAbstractListModel;

    // Shows rows [first, last) of `grid`, placed at `tops` with `heights` (one per grid
    // row). The grid is read now and not kept. `gridChanged` false (a scroll) re-reads
    // only the rows that come into the range. Slots are added when more rows are shown than
    // ever before, and never removed.
    void update(const VirtualGrid &grid, const QList<double> &tops, const QList<double> &heights,
                int first, int last, bool gridChanged = true);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The categories whose first and last a header row reports (isFirst, isLast); read at
    // the next update().
    void setHeaderOrder(const QList<Category *> &order) { m_headerOrder = order; }

    // Adds to an application cell what depends on the grid around it (its shortcut number,
    // its place); read for each row update() reads, so it must only change with the grid.
    using CellInfo = std::function<void(int row, int column, QVariantMap &cell)>;
    void setCellInfo(CellInfo info) { m_cellInfo = std::move(info); }

    // One cell as the screen reads it; an empty map outside the grid.
    [[nodiscard]] static QVariantMap cellData(const GridElement &element);

private:
    struct Entry {
        bool header = false;
        QString categoryUUID;
        QString title;
        QString displayTitle;
        QString systemIconName;
        QString reservedType;
        QVariantList cells;
        bool isFirst = false;
        bool isLast = false;
        int rowIndex = -1;
        double top = 0;
        double height = 0;
    };
    [[nodiscard]] Entry entryFor(const GridRow &row, int rowIndex) const;
    // The roles of `next` that differ from `current`; empty when nothing does.
    [[nodiscard]] static QList<int> changedRoles(const Entry &current, const Entry &next);
    // Rebinds slot `slot` to `next`, announcing only the roles that differ.
    void rebind(int slot, Entry next);
    // Moves the shown slots first, in grid order, the free ones after.
    void restack();

    QList<Entry> m_entries; // the slots
    QList<Category *> m_headerOrder;
    CellInfo m_cellInfo;
};

} // namespace velmora
