#pragma once

#include "velmora/launcher/GridElement.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmora {

// The rows of the virtual grid the screen builds: only those near the visible part of the
// grid, each with its place in content coordinates. Updates are made in place: a row that
// stays keeps its delegate and is told only what changed, so typing or scrolling never
// rebuilds the whole grid. Main thread only.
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
        RowIndexRole, // the row's index in virtualGrid
        RowTopRole,
        RowHeightRole,
        IsFirstRole, // a header's category is the first of the header order
        IsLastRole,  // ... or the last
    };

    using QAbstractListModel::QAbstractListModel;

    // Shows rows [first, last) of `grid`, placed at `tops` with `heights` (one per grid
    // row). The grid is read now and not kept. `gridChanged` false (a scroll) re-reads
    // only the rows that come into the range.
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
        int rowIndex = 0;
        double top = 0;
        double height = 0;
    };
    [[nodiscard]] Entry entryFor(const GridRow &row, int rowIndex) const;
    // The roles of `next` that differ from `current`; empty when nothing does.
    [[nodiscard]] static QList<int> changedRoles(const Entry &current, const Entry &next);

    QList<Entry> m_entries;
    QList<Category *> m_headerOrder;
    CellInfo m_cellInfo;
    int m_first = 0;
};

} // namespace velmora
