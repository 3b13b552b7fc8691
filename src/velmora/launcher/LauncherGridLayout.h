#pragma once

#include "velmora/launcher/ScrollViewProxy.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmora {

class LauncherGridModel;
class LauncherViewObject;

// The grid's geometry: the width it is given (debounced, less the side margins), every
// row's top and height, the rows built near the viewport, and the one scroll tracker
// (the proxy of the grid's scroll area and the pinned header it follows). Main thread only.
class LauncherGridLayout final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the launcher screen")
    Q_PROPERTY(bool hasScrollView READ hasScrollView NOTIFY scrollViewChanged)
    // The rows the grid builds: those near the viewport (LauncherGridModel's roles).
    Q_PROPERTY(QAbstractItemModel *visibleRows READ visibleRows CONSTANT)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY layoutChanged)
    Q_PROPERTY(double cellWidth READ cellWidth NOTIFY layoutChanged)
    // The margin on each side of the grid: what the width handling took off, once per side.
    Q_PROPERTY(double sideMargin READ sideMargin NOTIFY layoutChanged)
    // The height of a tile's name line and of a header row: fixed defaults that the row
    // layout uses (tests set their own).
    Q_PROPERTY(double labelHeight READ labelHeight WRITE setLabelHeight NOTIFY layoutChanged)
    Q_PROPERTY(double headerHeight READ headerHeight WRITE setHeaderHeight NOTIFY layoutChanged)

public:
    static constexpr int kResizeDebounceMs = 100;
    static constexpr double kSideMarginShare = 0.05;
    static constexpr double kRowBuildMargin = 200;
    // Space between a tile's icon and its name; a header's bottom margin.
    static constexpr double kTileLabelGap = 6;
    static constexpr double kHeaderBottomMargin = 4;
    // Room above the first row, so that a highlighted tile's outline and glow in the top
    // row are not cut by the scroll area's edge.
    static constexpr double kGridTopInset = 8;
    // A list row: a 45-high icon, 4 around the content, 4 above and below.
    static constexpr double kListRowHeight = 45 + 2 * 4 + 2 * 4;

    explicit LauncherGridLayout(LauncherViewObject &viewObject, QObject *parent = nullptr);

    [[nodiscard]] LauncherGridModel &rowsModel() const { return *m_visibleRows; }
    [[nodiscard]] QAbstractItemModel *visibleRows() const;
    // One top and one height per row of virtualGrid, in content coordinates.
    [[nodiscard]] const QList<double> &rowTops() const { return m_rowTops; }
    [[nodiscard]] const QList<double> &rowHeights() const { return m_rowHeights; }
    [[nodiscard]] double contentHeight() const { return m_contentHeight; }
    [[nodiscard]] double cellWidth() const { return m_cellWidth; }
    [[nodiscard]] double sideMargin() const { return m_sideMargin; }
    [[nodiscard]] double labelHeight() const { return m_labelHeight; }
    void setLabelHeight(double height);
    [[nodiscard]] double headerHeight() const { return m_headerHeight; }
    void setHeaderHeight(double height);

    // The part of the grid on screen, in content coordinates: rows within
    // kRowBuildMargin of it are in visibleRows.
    Q_INVOKABLE void setViewport(double top, double height);
    // Row tops and heights from the grid, and the headers' frames into the proxy.
    void layoutGrid();
    // The frame of the tile `id` names in the current grid (the proxy's frame source).
    [[nodiscard]] std::optional<QRectF> tileFrame(const ScrollId &id);

    // The top bar's width: applied at once when first shown, then debounced.
    Q_INVOKABLE void widthShown(double width);
    Q_INVOKABLE void widthChanged(double width);

    // --- the scroll tracker ---
    [[nodiscard]] bool hasScrollView() const;
    [[nodiscard]] std::optional<ScrollViewProxy> savedProxy() const { return m_savedProxy; }
    [[nodiscard]] ScrollViewProxy *proxy() { return m_savedProxy ? &*m_savedProxy : nullptr; }
    // The grid's scroll reader was shown: keeps its proxy (a fresh one on first use)
    // attached to `target`; null detaches nothing and only saves the proxy.
    Q_INVOKABLE void saveProxy(QObject *target);
    // saveProxy() with the grid's Flickable adapted; its offset drives trackScrollOffset().
    Q_INVOKABLE void attachFlickable(QObject *flickable);
    Q_INVOKABLE void registerHeader(const QString &categoryUUID, double x, double y, double width,
                                    double height);
    // The grid's vertical offset changed: track the pinned header.
    Q_INVOKABLE void trackScrollOffset(double offset);
    Q_INVOKABLE void scrollToTop(bool animated = true);
    void scrollToHiddenHeader();
    void setAnimationsEnabled(bool enabled);

signals:
    void layoutChanged();
    void scrollViewChanged();
    // A debounced width was applied.
    void widthApplied();

private:
    void updateVisibleRows(bool gridChanged);
    void applyWidth(double width);

    QPointer<LauncherViewObject> m_viewObject;
    LauncherGridModel *m_visibleRows;
    std::optional<ScrollViewProxy> m_savedProxy;
    bool m_animationsEnabled = true;
    QTimer m_resizeTimer;
    double m_pendingWidth = 0;
    QList<double> m_rowTops;
    QList<double> m_rowHeights;
    double m_contentHeight = 0;
    double m_spacing = 0;
    // Each tile's row and column in the current grid, built on the first look-up.
    QHash<ScrollId, std::pair<int, int>> m_cellPlaces;
    bool m_cellPlacesValid = false;
    double m_viewportTop = 0;
    double m_viewportHeight = 0;
    double m_cellWidth = 0;
    double m_sideMargin = 0;
    double m_labelHeight = 16;
    double m_headerHeight = 38;
};

} // namespace velmora
