import QtQuick
import Velmora.Launcher

// One row of the grid, as LauncherScreen.visibleRows describes it: a category's header or
// a row of tiles. Rows are slots that are rebound as the grid scrolls and changes, so each
// part is built the first time the slot shows it and kept after; a free slot is hidden.
Item {
    id: gridRow
    required property LauncherScreen screen
    required property bool listMode
    required property string kind
    required property string categoryUUID
    required property string displayTitle
    required property string systemIconName
    required property string reservedType
    required property bool isFirst
    required property bool isLast
    required property var cells
    required property int rowIndex
    required property real rowTop
    required property real rowHeight
    // The category whose header takes the keyboard focus once it is built (after a move).
    property string headerFocusRequest: ""

    signal headerMoved(string categoryUUID)
    signal headerFocusTaken()

    visible: rowIndex >= 0
    readonly property bool isHeader: kind === "header"

    KeptLoader {
        id: headerPart
        wanted: gridRow.visible && gridRow.isHeader
        visible: gridRow.isHeader
        width: gridRow.width
        height: gridRow.height
        sourceComponent: headerRow
    }
    KeptLoader {
        id: tilesPart
        wanted: gridRow.visible && !gridRow.isHeader
        visible: !gridRow.isHeader
        width: gridRow.width
        height: gridRow.height
        sourceComponent: appRow
    }

    Component {
        id: headerRow
        SectionTitleView {
            // A loaded item is a child of its Loader, itself a child of the row.
            readonly property GridRow gridRow: parent.parent as GridRow
            screen: gridRow.screen
            categoryUUID: gridRow.categoryUUID
            displayTitle: gridRow.displayTitle
            systemIconName: gridRow.systemIconName
            reservedType: gridRow.reservedType
            isFirst: gridRow.isFirst
            isLast: gridRow.isLast
            listMode: gridRow.listMode
            height: gridRow.height - 4
            takesFocus: gridRow.headerFocusRequest !== "" && gridRow.categoryUUID === gridRow.headerFocusRequest
            onCategoryMoved: (uuid) => gridRow.headerMoved(uuid)
            onFocusTaken: gridRow.headerFocusTaken()
        }
    }
    Component {
        id: appRow
        Row {
            id: tiles
            readonly property GridRow gridRow: parent.parent as GridRow
            readonly property LauncherViewObject vo: gridRow.screen.viewObject
            spacing: vo.gridSpacing
            Repeater {
                // One place per column, whatever the row holds: new cells rebind the tiles
                // instead of replacing them; places past the row's end are hidden.
                model: tiles.gridRow.listMode ? 1 : Math.max(1, tiles.vo.gridColumnCount)
                GridCell {
                    // Cells are children of the Row, in the part's Loader, in the row.
                    readonly property GridRow gridRow: parent.parent.parent as GridRow
                    readonly property LauncherViewObject vo: gridRow.screen.viewObject
                    required property int index
                    visible: index < gridRow.cells.length
                    width: gridRow.screen.cellWidth
                    height: gridRow.height - (gridRow.listMode ? 0 : vo.gridSpacing)
                    screen: gridRow.screen
                    cell: gridRow.cells[index] ?? null
                    row: gridRow.rowIndex
                    column: index
                    listMode: gridRow.listMode
                    selected: vo.highlightItemY === gridRow.rowIndex && vo.highlightItemX === index
                }
            }
        }
    }
}
