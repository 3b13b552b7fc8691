import QtQuick
import Velmora.Launcher

// One place in a row of tiles: an application's tile, or nothing where the row ends early.
Loader {
    required property LauncherScreen screen
    required property var cell
    required property int row
    required property int column
    required property bool listMode
    required property bool selected

    active: !!cell && cell.kind === "app"
    sourceComponent: AppItemView {
        // A loaded item is a child of its Loader.
        readonly property GridCell gridCell: parent as GridCell
        screen: gridCell.screen
        cell: gridCell.cell
        row: gridCell.row
        column: gridCell.column
        listMode: gridCell.listMode
        selected: gridCell.selected
    }
}
