// LauncherViewObject, second part: the virtual grid, the keyboard highlight and launching.

#include "velmora/launcher/LauncherViewObject.h"

#include "velmora/launcher/GridScroller.h"
#include "velmora/launcher/LauncherGridModel.h"
#include "velmora/library/AppRecord.h"
#include "velmora/library/Category.h"
#include "velmora/library/DataModel.h"
#include "velmora/ranking/AccessRank.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace velmora {

namespace {

// Tile width bounds, in the same units as totalWidth; columnCount picks the column count from
// whichever pair applies, the zoomed pair giving smaller tiles and so more columns.
constexpr double kNarrowestTile = 100;
constexpr double kWidestTile = 120;
constexpr double kNarrowestZoomedTile = 50;
constexpr double kWidestZoomedTile = 80;

// The two tileOf overloads let appendRows take either a list of records, which are wrapped as
// application tiles, or a list of grid elements, which are copied unchanged.
GridElement tileOf(AppRecord *record)
{
    return GridElement::app(record);
}

const GridElement &tileOf(const GridElement &element)
{
    return element;
}

// Rows of `columns` tiles, the last one filled with spacers.
template <typename Tiles> void appendRows(VirtualGrid &grid, const Tiles &tiles, int columns)
{
    // Worked example: 7 tiles in 3 columns give rows [0 1 2], [3 4 5] and [6, spacer, spacer]; no
    // tiles give no rows. `columns` must be at least 1, or `start` never advances; columnCount
    // guarantees this.
    for (qsizetype start = 0; start < tiles.size(); start += columns) {
        GridRow row;
        row.reserve(columns);
        const qsizetype end = std::min(tiles.size(), start + columns);
        for (qsizetype i = start; i < end; ++i)
            row.append(tileOf(tiles.at(i)));
        while (row.size() < columns)
            row.append(GridElement::spacer());
        grid.append(std::move(row));
    }
}

} // namespace

// List view has no gaps. Otherwise the gap is a share of the width: 1000 wide gives 50 normally
// and 10 zoomed.
double LauncherViewObject::gridSpacing() const
{
    if (viewType() == LauncherViewType::list)
        return 0;
    return m_totalWidth * (m_zoomMode ? 0.01 : 0.05);
}

// Has a side effect: the first call, or any change of width, zoom or view type that alters the
// result, records the new count and queues a highlight reset.
int LauncherViewObject::columnCount()
{
    if (viewType() == LauncherViewType::list)
        return 1;
    const double width = m_totalWidth;
    const double spacing = gridSpacing();
    const double narrowest = m_zoomMode ? kNarrowestZoomedTile : kNarrowestTile;
    const double widest = m_zoomMode ? kWidestZoomedTile : kWidestTile;
    // `a` is the most columns whose tiles stay at least `narrowest` wide; `b` is the fewest that
    // keep them at most `widest`. For width 1000 unzoomed (spacing 50): a = floor(1050/150) = 7
    // and b = ceil(1050/170) = 7, so 7. Zoomed (spacing 10): a = 16 and b = 12, so 16.
    const double a = std::floor((width + spacing) / (narrowest + spacing));
    const double b = std::ceil((width + spacing) / (widest + spacing));
    const double larger = std::max(a, b);
    // A negative or absurd width (a screen bug) must not overflow the int.
    const int count = !(larger >= 2) ? 1 : int(std::min(larger, 10000.0));
    if (count != m_oldColumnCount) {
        m_oldColumnCount = count;
        // Queued rather than called, so the reset runs after the grid being built has been stored,
        // not against the old grid.
        QMetaObject::invokeMethod(this, &LauncherViewObject::resetHighlight, Qt::QueuedConnection);
    }
    return count;
}

VirtualGrid LauncherViewObject::makeVirtualGrid()
{
    // Unlike rebuildGrid, this leaves gridIsSearch untouched.
    return isSearching() ? makeSearchGrid() : makeCategoryGrid();
}

VirtualGrid LauncherViewObject::makeCategoryGrid()
{
    const int columns = columnCount();
    m_gridColumnCount = columns;
    // Keyed by pointer. The pointers to each section's list stay valid only while
    // m_launcherContent is not modified during this build.
    QHash<const Category *, const QList<AppRecord *> *> appsByCategory;
    for (const LauncherSection &section : std::as_const(m_launcherContent))
        appsByCategory.insert(section.category, &section.apps);
    VirtualGrid grid;
    for (Category *category : std::as_const(m_sortedCategories)) {
        // With a focused category, every other category is skipped, compared by equality rather
        // than identity.
        if (m_focusedCategory && !(*m_focusedCategory == *category))
            continue;
        // Each shown category gets a one-cell header row, even when it has no applications in the
        // content.
        grid.append(GridRow{GridElement::categoryHeader(category)});
        // A hidden group that is not shown keeps its header and contributes no tiles.
        if (category->reservedType() == ReservedType::hidden && !m_showHiddenGroup)
            continue;
        if (const QList<AppRecord *> *apps = appsByCategory.value(category))
            appendRows(grid, *apps, columns);
    }
    return grid;
}

VirtualGrid LauncherViewObject::makeSearchGrid()
{
    const int columns = columnCount();
    m_gridColumnCount = columns;
    VirtualGrid grid;
    appendRows(grid, m_searchElements, columns);
    return grid;
}

void LauncherViewObject::rebuildGrid()
{
    // Inside a batch, the build is only marked as owed; the outermost endGridBatch does it.
    if (m_gridBatch > 0) {
        m_gridBatchDirty = true;
        return;
    }
    const bool searching = isSearching();
    // This path always publishes the new grid, even when its cells equal the old ones; only
    // endGridBatch compares them.
    VirtualGrid grid = searching ? makeSearchGrid() : makeCategoryGrid();
    m_gridIsSearch = searching;
    setVirtualGrid(std::move(grid));
}

namespace {

// The same records in the same places: what the screen draws would not change.
bool sameCells(const VirtualGrid &a, const VirtualGrid &b)
{
    // Compares identity only: kind, record and category pointers, and action ID. A renamed record
    // in the same place counts as the same cell.
    if (a.size() != b.size())
        return false;
    for (qsizetype row = 0; row < a.size(); ++row) {
        const GridRow &x = a.at(row);
        const GridRow &y = b.at(row);
        if (x.size() != y.size())
            return false;
        for (qsizetype column = 0; column < x.size(); ++column) {
            const GridElement &p = x.at(column);
            const GridElement &q = y.at(column);
            if (p.kind() != q.kind() || p.appRecord() != q.appRecord() ||
                p.category() != q.category() || p.actionID() != q.actionID())
                return false;
        }
    }
    return true;
}

} // namespace

void LauncherViewObject::beginGridBatch()
{
    ++m_gridBatch;
}

void LauncherViewObject::endGridBatch()
{
    // Only the outermost end builds, and only when a rebuild was requested. An unmatched end, with
    // the counter already at 0, does nothing instead of going negative.
    if (m_gridBatch == 0 || --m_gridBatch > 0 || !m_gridBatchDirty)
        return;
    m_gridBatchDirty = false;
    const bool searching = isSearching();
    VirtualGrid grid = searching ? makeSearchGrid() : makeCategoryGrid();
    // Nothing is announced when the grid kind and every cell are unchanged, so the screen is not
    // told to redraw an identical grid.
    if (searching == m_gridIsSearch && sameCells(grid, m_virtualGrid))
        return;
    m_gridIsSearch = searching;
    setVirtualGrid(std::move(grid));
}

// Both indexes are bounds-checked per row, since a header row has one cell while tile rows have
// `columns` cells.
const GridElement *LauncherViewObject::cellAt(int row, int column) const
{
    if (row < 0 || row >= m_virtualGrid.size())
        return nullptr;
    const GridRow &cells = m_virtualGrid.at(row);
    if (column < 0 || column >= cells.size())
        return nullptr;
    return &cells.at(column);
}

std::optional<GridElement> LauncherViewObject::highlightedElement() const
{
    // Example: with the highlight at column 3 of a one-cell header row, the column is out of
    // range, so the header itself is returned.
    const int y = m_highlightItemY;
    if (y < 0 || y >= m_virtualGrid.size())
        return std::nullopt;
    const GridRow &row = m_virtualGrid.at(y);
    if (m_highlightItemX >= 0 && m_highlightItemX < row.size())
        return row.at(m_highlightItemX);
    // Outside the row: a header row is highlighted whatever the column.
    if (!row.isEmpty() && !row.first().isApp())
        return row.first();
    return std::nullopt;
}

std::optional<GridElement> LauncherViewObject::elementAboveHighlight() const
{
    // Looks up the exact cell one row up in the same column, with no header fallback; it is none
    // on the top row and past the end of a shorter row.
    if (const GridElement *element = cellAt(m_highlightItemY - 1, m_highlightItemX))
        return *element;
    return std::nullopt;
}

namespace {

// Marks a vertical move in progress and announces its end, so the header rule runs once
// on the row where the move stopped.
class HighlightMove {
public:
    // Every return from a vertical move goes through the destructor. It clears the flag before
    // emitting, so handlers of highlightMoveFinished see isMovingHighlight false and may apply the
    // header rule.
    HighlightMove(bool &moving, std::function<void()> finished)
        : m_moving(moving)
        , m_finished(std::move(finished))
    {
        m_moving = true;
    }
    ~HighlightMove()
    {
        m_moving = false;
        m_finished();
    }
    HighlightMove(const HighlightMove &) = delete;
    HighlightMove &operator=(const HighlightMove &) = delete;

private:
    bool &m_moving;
    std::function<void()> m_finished;
};

} // namespace

void LauncherViewObject::moveHighlightUp(GridScroller &scroller)
{
    const HighlightMove moving(m_movingHighlight, [this] { emit highlightMoveFinished(); });
    setHighlightItemY(std::max(m_highlightItemY - 1, 0));
    // Walks upward over headers and slides left over spacers until it reaches a tile or row 0.
    // Example: header A, [a1 a2 a3], header B, [b1 …]; moving up from b1 passes header B and stops
    // on a1.
    for (;;) {
        if (m_highlightItemY == 0)
            break;
        const auto element = highlightedElement();
        if (!element || element->isApp())
            break;
        if (element->isCategoryHeader()) {
            setHighlightItemY(std::max(m_highlightItemY - 1, 0));
        } else {
            if (m_highlightItemX == 0)
                break; // a spacer in the first column: no row is built that way
            setHighlightItemX(std::max(m_highlightItemX - 1, 0));
        }
    }
    const auto element = highlightedElement();
    if (!element || !element->isApp())
        return;
    // When the tile sits right under a header, the header is centred so that the category title
    // stays in view.
    const auto above = elementAboveHighlight();
    if (above && above->isCategoryHeader())
        scroller.scrollTo(scrollIdOf(*above->category()), Alignment::center, true);
    else
        scroller.scrollTo(scrollIdOfTile(*element), Alignment::center, true);
}

void LauncherViewObject::moveHighlightDown(GridScroller &scroller)
{
    const HighlightMove moving(m_movingHighlight, [this] { emit highlightMoveFinished(); });
    // With an empty grid the target row becomes -1; highlightedElement then finds nothing and no
    // scroll happens.
    const int rows = int(m_virtualGrid.size());
    setHighlightItemY(std::min(m_highlightItemY + 1, rows - 1));
    for (;;) {
        const auto element = highlightedElement();
        if (!element || element->isApp())
            break;
        // Spacers only trail a row, so stepping left reaches that row's last tile.
        if (element->isSpacer()) {
            if (m_highlightItemX == 0)
                break;
            setHighlightItemX(std::max(m_highlightItemX - 1, 0));
            continue;
        }
        const Category *category = element->category();
        // A collapsed hidden group has no tiles under its header, so the highlight goes back to
        // the row above it and stops.
        if (category->reservedType() == ReservedType::hidden && !m_showHiddenGroup) {
            setHighlightItemY(std::max(m_highlightItemY - 1, 0));
            break;
        }
        // A header in the last row has nothing below it: stay on it.
        if (m_highlightItemY >= rows - 1)
            break;
        // Otherwise it steps over the header onto the first tile row of that category.
        setHighlightItemY(std::min(m_highlightItemY + 1, rows - 1));
    }
    const auto element = highlightedElement();
    if (element && element->isApp())
        scroller.scrollTo(scrollIdOfTile(*element), Alignment::center, true);
}

void LauncherViewObject::moveHighlightRight()
{
    // The move clamps to the last column. Landing on a trailing spacer undoes the step. On a
    // header row the column may grow past the row, and the header stays highlighted.
    setHighlightItemX(std::min(m_highlightItemX + 1, columnCount() - 1));
    const auto element = highlightedElement();
    if (element && element->isSpacer())
        setHighlightItemX(std::max(m_highlightItemX - 1, 0));
}

void LauncherViewObject::moveHighlightLeft()
{
    // No spacer check is needed: spacers only trail a row, so the cell to the left is a tile.
    setHighlightItemX(std::max(m_highlightItemX - 1, 0));
}

void LauncherViewObject::resetHighlight()
{
    setHighlightItemY(0);
    setHighlightItemX(0);
}

void LauncherViewObject::applyHeaderRule()
{
    // Only headers: a spacer under the highlight is the move's business (it slides left).
    const auto element = highlightedElement();
    // A header on the last row stays highlighted, since there is no row below it to step to.
    if (element && element->isCategoryHeader() && m_highlightItemY < m_virtualGrid.size() - 1)
        setHighlightItemY(m_highlightItemY + 1);
}

std::optional<int> LauncherViewObject::shortcutNumber(int row, int column, bool searchGrid)
{
    const GridElement *element = cellAt(row, column);
    if (!element || !element->isApp())
        return std::nullopt;
    const int columns = columnCount();
    // The category grid skips one row for the leading header. With 7 columns, row 1 column 2 is
    // position 2 (number 3), and row 2 column 2 is position 9 (number 0). In the search grid, row
    // 0 column 0 is position 0 (number 1).
    const qint64 position =
        searchGrid ? qint64(row) * columns + column : qint64(row - 1) * columns + column;
    const Category *category = element->appRecord()->category();
    // Outside search, only tiles of the first sorted category, or of the focused category, are
    // numbered. Categories are matched by sortOrder, not by pointer.
    const bool eligible =
        searchGrid ||
        (category && !m_sortedCategories.isEmpty() &&
         category->sortOrder() == m_sortedCategories.first()->sortOrder()) ||
        (category && m_focusedCategory && m_focusedCategory->sortOrder() == category->sortOrder());
    if (!eligible || position < 0 || position > 9)
        return std::nullopt;
    // Positions 0–8 map to digits 1–9 and position 9 maps to 0, following the keyboard's digit
    // row.
    return position == 9 ? 0 : int(position + 1);
}

int LauncherViewObject::shortcutNumberAt(int row, int column)
{
    // Uses the kind of the stored grid, so the numbers match what is drawn.
    return shortcutNumber(row, column, m_gridIsSearch).value_or(-1);
}

QVariantMap LauncherViewObject::elementAt(int row, int column) const
{
    const GridElement *element = cellAt(row, column);
    // Outside the grid, an empty map is returned.
    return element ? LauncherGridModel::cellData(*element) : QVariantMap();
}

// ---- launching ----

void LauncherViewObject::launch(AppRecord *record, const QString &trigger,
                                const DismissWindow &dismissWindow, const QString &actionID)
{
    // A null record only dismisses the window. The work is queued, so it starts after this call
    // returns and after dismissWindow has run.
    if (record) {
        QMetaObject::invokeMethod(
            this,
            [this, record, trigger, actionID] {
                const QString path = record->path();
                // The visit counts even when the opening fails.
                whenFinished(
                    m_accessRank->recordVisit(path), [this, record, path, trigger, actionID] {
                        const OperationResult opened =
                            actionID.isEmpty() ? record->open() : record->openAction(actionID);
                        if (opened) {
                            if (m_analytics)
                                m_analytics(QStringLiteral("Launcher.launchApp"),
                                            {{QStringLiteral("by"), trigger}});
                        } else {
                            // On failure the error goes to developer output and no analytics
                            // signal is sent.
                            say(opened.error());
                        }
                        // Emitted on success and on failure alike, with the outcome.
                        emit launchFinished(path, opened.ok());
                    });
            },
            Qt::QueuedConnection);
    }
    // The window goes away at once, without waiting for the application.
    if (dismissWindow)
        dismissWindow();
}

bool LauncherViewObject::launchElement(const std::optional<GridElement> &element,
                                       const QString &trigger, const DismissWindow &dismissWindow)
{
    // Only application tiles launch; headers, spacers and empty cells return false. The element's
    // action ID is passed along, so an action tile from the search starts its action.
    if (!element || !element->isApp())
        return false;
    launch(element->appRecord(), trigger, dismissWindow, element->actionID());
    return true;
}

bool LauncherViewObject::launchHighlighted(const DismissWindow &dismissWindow)
{
    return launchElement(highlightedElement(), QStringLiteral("Enter"), dismissWindow);
}

bool LauncherViewObject::launchTile(int row, int column, const DismissWindow &dismissWindow)
{
    const GridElement *element = cellAt(row, column);
    return launchElement(element ? std::optional<GridElement>(*element) : std::nullopt,
                         QStringLiteral("DoubleClick"), dismissWindow);
}

bool LauncherViewObject::launchCommandNumber(const QString &key, bool numbersShown,
                                             const DismissWindow &dismissWindow)
{
    // A grid built for the other mode would number tiles that are not what the user sees, so
    // nothing launches.
    if (!numbersShown || m_gridIsSearch != isSearching())
        return false;
    // Positions 0-9 lie within the first eleven rows whatever the column count.
    const int rows = int(std::min<qsizetype>(m_virtualGrid.size(), 11));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < m_virtualGrid.at(row).size(); ++column) {
            const auto number = shortcutNumber(row, column, m_gridIsSearch);
            // Compared as text, so the key "0" matches position 9.
            if (number && QString::number(*number) == key) {
                return launchElement(m_virtualGrid.at(row).at(column),
                                     QStringLiteral("Command-Shortcut"), dismissWindow);
            }
        }
    }
    return false;
}

bool LauncherViewObject::launchHighlighted()
{
    // The QML overloads turn dismissal into the dismissWindow signal.
    return launchHighlighted([this] { emit dismissWindow(); });
}

bool LauncherViewObject::launchTile(int row, int column)
{
    return launchTile(row, column, [this] { emit dismissWindow(); });
}

bool LauncherViewObject::launchCommandNumber(const QString &key, bool numbersShown)
{
    return launchCommandNumber(key, numbersShown, [this] { emit dismissWindow(); });
}

bool LauncherViewObject::launchAction(const QString &path, const QString &actionID)
{
    AppRecord *record = m_store->appRecord(path);
    // An empty action ID is refused here, so this entry point never falls back to opening the
    // application itself.
    if (!record || actionID.isEmpty())
        return false;
    launch(
        record, QStringLiteral("Action"), [this] { emit dismissWindow(); }, actionID);
    return true;
}

} // namespace velmora
