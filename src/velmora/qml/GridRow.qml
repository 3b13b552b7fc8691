import QtQuick
import Velmora.Launcher

// One row of the grid, as LauncherScreen.visibleRows describes it: a category's header or
// a row of tiles.
Loader {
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

    sourceComponent: kind === "header" ? headerRow : appRow

    Component {
        id: headerRow
        SectionTitleView {
            // A loaded item is a child of its Loader.
            readonly property GridRow gridRow: parent as GridRow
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
            readonly property GridRow gridRow: parent as GridRow
            readonly property LauncherViewObject vo: gridRow.screen.viewObject
            spacing: vo.gridSpacing
            Repeater {
                // A count, not the list: new cells update the tiles instead of replacing them.
                model: tiles.gridRow.cells.length
                GridCell {
                    // Cells are children of the Row, itself a child of this row's Loader.
                    readonly property GridRow gridRow: parent.parent as GridRow
                    readonly property LauncherViewObject vo: gridRow.screen.viewObject
                    required property int index
                    width: gridRow.screen.cellWidth
                    height: gridRow.height - (gridRow.listMode ? 0 : vo.gridSpacing)
                    screen: gridRow.screen
                    cell: gridRow.cells[index]
                    row: gridRow.rowIndex
                    column: index
                    listMode: gridRow.listMode
                    selected: vo.highlightItemY === gridRow.rowIndex && vo.highlightItemX === index
                }
            }
        }
    }
}
