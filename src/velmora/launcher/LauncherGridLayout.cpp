/*
 * Lays out the launcher grid vertically from the view object's virtual grid: the cell width, each
 * row's top and height, and the content height. It also passes the rows within the viewport, plus
 * a margin, to the LauncherGridModel exposed as visibleRows. Layout runs again when the virtual
 * grid, the label height or the header height changes. Widths come through widthShown and
 * widthChanged and are debounced by a single-shot timer. A scroll proxy, made on the first attach
 * and then kept, gets header frames at each layout and tile frames on demand through tileFrame.
 * Its header positions choose the header index the view object shows pinned while scrolling.
 */
#include "velmora/launcher/LauncherGridLayout.h"

#include "velmora/launcher/FlickableScrollTarget.h"
#include "velmora/launcher/GridElement.h"
#include "velmora/launcher/LauncherGridModel.h"
#include "velmora/launcher/LauncherViewObject.h"
#include "velmora/launcher/LauncherViewType.h"
#include "velmora/launcher/ScrollTarget.h"
#include "velmora/library/Category.h"

#include <QUuid>

#include <algorithm>

namespace velmora {

namespace {

// The same string always maps to the same id. UUID-form strings become QUuid ids, and other text
// becomes a string id.
ScrollId headerScrollId(const QString &categoryUUID)
{
    const QUuid uuid = QUuid::fromString(categoryUUID);
    return uuid.isNull() ? ScrollId(categoryUUID) : ScrollId(uuid);
}

} // namespace

LauncherGridLayout::LauncherGridLayout(LauncherViewObject &viewObject, QObject *parent)
    : QObject(parent)
    , m_viewObject(&viewObject)
    , m_visibleRows(new LauncherGridModel(this))
{
    m_resizeTimer.setSingleShot(true);
    m_resizeTimer.setInterval(kResizeDebounceMs);
    // After kResizeDebounceMs without a new width, only the last pending width is applied.
    connect(&m_resizeTimer, &QTimer::timeout, this, [this] {
        applyWidth(m_pendingWidth);
        emit widthApplied();
    });
    connect(&viewObject, &LauncherViewObject::virtualGridChanged, this,
            &LauncherGridLayout::layoutGrid);
}

QAbstractItemModel *LauncherGridLayout::visibleRows() const
{
    return m_visibleRows;
}

void LauncherGridLayout::setLabelHeight(double height)
{
    if (qFuzzyCompare(m_labelHeight, height))
        return;
    m_labelHeight = height;
    layoutGrid();
}

void LauncherGridLayout::setHeaderHeight(double height)
{
    if (qFuzzyCompare(m_headerHeight, height))
        return;
    m_headerHeight = height;
    layoutGrid();
}

void LauncherGridLayout::layoutGrid()
{
    const VirtualGrid &grid = m_viewObject->virtualGrid();
    const bool list = m_viewObject->viewType() == LauncherViewType::list;
    const double spacing = m_viewObject->gridSpacing();
    // At least one column, so the division below cannot be by zero.
    const int columns = std::max(1, m_viewObject->gridColumnCount());
    const double width = m_viewObject->totalWidth();
    // Example: width 700, 4 columns and spacing 20 give (700 - 60) / 4 = 160. The result is never
    // below 1, and list mode uses the full width.
    m_cellWidth = list ? width : std::max(1.0, (width - (columns - 1) * spacing) / columns);
    const double tileHeight =
        list ? kListRowHeight : m_cellWidth + kTileLabelGap + m_labelHeight + spacing;

    m_rowTops.clear();
    m_rowHeights.clear();
    m_spacing = spacing;
    m_cellPlaces.clear();
    // Tile places are dropped here and rebuilt on the next tileFrame call.
    m_cellPlacesValid = false;
    // Headers are registered at once (a few dozen; the pinned header follows them and keeps
    // the last frame of one that left the grid); tiles are worked out when asked for.
    QList<std::pair<ScrollId, QRectF>> headers;
    double y = kGridTopInset;
    for (const GridRow &row : grid) {
        // A row counts as a header when its first element is a category header. An empty row is a
        // tile row.
        const bool header = !row.isEmpty() && row.first().isCategoryHeader();
        const double height = header ? m_headerHeight + kHeaderBottomMargin : tileHeight;
        m_rowTops.append(y);
        m_rowHeights.append(height);
        if (header)
            headers.append({scrollIdOf(*row.first().category()), QRectF(0, y, width, height)});
        y += height;
    }
    m_contentHeight = y;
    // Without a proxy, header frames are not kept anywhere.
    if (m_savedProxy)
        m_savedProxy->updateFrames(headers);
    emit layoutChanged();
    // true tells the model that the grid's contents changed, not just the viewport.
    updateVisibleRows(true);
}

std::optional<QRectF> LauncherGridLayout::tileFrame(const ScrollId &id)
{
    if (!m_cellPlacesValid) {
        // Once per grid, on the first look-up: typing lays out grids nobody scrolls in.
        const VirtualGrid &grid = m_viewObject->virtualGrid();
        m_cellPlaces.clear();
        // Bounded by m_rowTops as well, so the row index used below is always in range.
        for (int row = 0; row < int(std::min(grid.size(), m_rowTops.size())); ++row) {
            for (int column = 0; column < int(grid[row].size()); ++column) {
                const GridElement &element = grid[row][column];
                if (element.isApp())
                    m_cellPlaces.insert(scrollIdOfTile(element), {row, column});
            }
        }
        m_cellPlacesValid = true;
    }
    const auto place = m_cellPlaces.constFind(id);
    if (place == m_cellPlaces.cend())
        return std::nullopt;
    const auto [row, column] = *place;
    // Example: column 2, cell width 160 and spacing 20 give x = 360. The height is the row's full
    // height, which includes spacing in grid mode.
    return QRectF(column * (m_cellWidth + m_spacing), m_rowTops[row], m_cellWidth,
                  m_rowHeights[row]);
}

void LauncherGridLayout::setViewport(double top, double height)
{
    // Exact comparison; an unchanged viewport does nothing.
    if (top == m_viewportTop && height == m_viewportHeight)
        return;
    m_viewportTop = top;
    m_viewportHeight = height;
    updateVisibleRows(false);
}

void LauncherGridLayout::updateVisibleRows(bool gridChanged)
{
    // No rows before the first width: a zero width would lay out one column of everything.
    if (m_viewObject->totalWidth() <= 0) {
        m_visibleRows->update(m_viewObject->virtualGrid(), {}, {}, 0, 0);
        return;
    }
    // The band reaches kRowBuildMargin past each edge. A negative viewport height counts as zero.
    const double from = m_viewportTop - kRowBuildMargin;
    const double to = m_viewportTop + std::max(0.0, m_viewportHeight) + kRowBuildMargin;
    // The first row reaching into the band, and the first one starting below it.
    int first = int(std::upper_bound(m_rowTops.begin(), m_rowTops.end(), from) - m_rowTops.begin());
    // Example: tops [0, 100, 200], each row 100 high, and from = 150 give upper_bound index 2. Row
    // 1 ends at 200 > 150, so first becomes 1.
    if (first > 0 && m_rowTops[first - 1] + m_rowHeights[first - 1] > from)
        --first;
    // Exclusive end. A row starting exactly at `to` is included, because upper_bound skips equal
    // values.
    const int last =
        int(std::upper_bound(m_rowTops.begin(), m_rowTops.end(), to) - m_rowTops.begin());
    m_visibleRows->setHeaderOrder(m_viewObject->sortedAndFilteredCategories());
    m_visibleRows->update(m_viewObject->virtualGrid(), m_rowTops, m_rowHeights, first,
                          std::max(first, last), gridChanged);
}

void LauncherGridLayout::applyWidth(double width)
{
    const double margin = width * kSideMarginShare;
    // Adding 1 keeps qFuzzyCompare meaningful when either margin is 0.
    const bool marginChanged = !qFuzzyCompare(1 + m_sideMargin, 1 + margin);
    m_sideMargin = margin;
    // With share s, a width of 1000 gives a margin of 1000·s on each side and a total width of
    // 1000 − 2000·s.
    m_viewObject->setTotalWidth(width - 2 * margin);
    if (marginChanged)
        emit layoutChanged();
}

void LauncherGridLayout::widthShown(double width)
{
    // Applied at once so the first frame is laid out. widthChanged then reapplies the same width
    // after the debounce and emits widthApplied.
    applyWidth(width);
    widthChanged(width);
}

void LauncherGridLayout::widthChanged(double width)
{
    m_pendingWidth = width;
    // Each call restarts the countdown, so a burst of resizes applies only its last width.
    m_resizeTimer.start(); // restarting cancels the pending update
}

// --- the scroll tracker ---

bool LauncherGridLayout::hasScrollView() const
{
    return m_savedProxy && m_savedProxy->scrollView();
}

void LauncherGridLayout::saveProxy(QObject *target)
{
    if (!m_savedProxy) {
        // Created once and kept. The frame source holds a QPointer, so a destroyed layout answers
        // nullopt.
        m_savedProxy.emplace();
        m_savedProxy->setFrameSource(
            [layout = QPointer<LauncherGridLayout>(this)](const ScrollId &id) {
                return layout ? layout->tileFrame(id) : std::nullopt;
            });
    }
    if (auto *scrollTarget = qobject_cast<ScrollTarget *>(target)) {
        m_savedProxy->attachScrollView(scrollTarget);
        // Destroying the target emits scrollViewChanged so hasScrollView is read again.
        // UniqueConnection avoids duplicate emissions.
        connect(scrollTarget, &QObject::destroyed, this, &LauncherGridLayout::scrollViewChanged,
                Qt::UniqueConnection);
    }
    emit scrollViewChanged();
}

void LauncherGridLayout::attachFlickable(QObject *flickable)
{
    if (!flickable)
        return;
    if (m_savedProxy) {
        auto *current = qobject_cast<FlickableScrollTarget *>(m_savedProxy->scrollView());
        // Reattaching the same flickable is a no-op. A different one gets a new target parented to
        // this layout.
        if (current && current->flickable() == flickable)
            return;
    }
    auto *target = new FlickableScrollTarget(flickable, this);
    target->setAnimationsEnabled(m_animationsEnabled);
    connect(target, &ScrollTarget::contentOffsetChanged, this,
            [this](QPointF offset) { trackScrollOffset(offset.y()); });
    saveProxy(target);
    // Lays out again so the new proxy receives header frames.
    layoutGrid();
}

void LauncherGridLayout::setAnimationsEnabled(bool enabled)
{
    // Kept so that targets created later start with the same setting.
    m_animationsEnabled = enabled;
    if (m_savedProxy) {
        if (auto *target = qobject_cast<FlickableScrollTarget *>(m_savedProxy->scrollView()))
            target->setAnimationsEnabled(enabled);
    }
}

void LauncherGridLayout::registerHeader(const QString &categoryUUID, double x, double y,
                                        double width, double height)
{
    if (m_savedProxy)
        m_savedProxy->setFrame(headerScrollId(categoryUUID), QRectF(x, y, width, height));
}

void LauncherGridLayout::trackScrollOffset(double offset)
{
    if (!m_savedProxy) {
        m_viewObject->setShowingCategoryHeaderIndex(std::nullopt);
        return;
    }
    // Found first and set once: one change per scroll step at most, however many headers
    // have scrolled by.
    std::optional<int> showing;
    // A header counts as scrolled past when it lies above one point above the offset. A position
    // of 0 counts only for the first header. Example: offset 301 and headers at 0, 250 and 600
    // give index 1, and the loop stops at 600. A header exactly at the top changes nothing and the
    // loop goes on.
    const double top = offset - 1;
    const auto &sorted = m_viewObject->sortedCategories();
    for (int i = 0; i < sorted.size(); ++i) {
        const double y = m_savedProxy->getPosition(headerScrollId(sorted[i]->categoryUUID()));
        if ((y != 0 || i == 0) && y < top)
            showing = i;
        else if (y > top)
            break;
    }
    m_viewObject->setShowingCategoryHeaderIndex(showing);
}

void LauncherGridLayout::scrollToTop(bool animated)
{
    // Needs an attached scroll view as well as a proxy.
    if (m_savedProxy && m_savedProxy->scrollView())
        m_savedProxy->scrollTo(Alignment::top, animated);
}

void LauncherGridLayout::scrollToHiddenHeader()
{
    if (!m_savedProxy)
        return;
    // Centres the first hidden category in sorted order, with animation. If there is none, nothing
    // happens.
    for (const Category *category : m_viewObject->sortedCategories()) {
        if (category->reservedType() == ReservedType::hidden) {
            m_savedProxy->scrollTo(headerScrollId(category->categoryUUID()), Alignment::center,
                                   true);
            return;
        }
    }
}

} // namespace velmora
