import QtQuick
import Velmora.Launcher

// One place in a row of tiles: an application's tile, or nothing where the row ends early.
// The tile is built the first time the place shows an application and kept after: the
// place is rebound as the grid changes.
KeptLoader {
    required property LauncherScreen screen
    required property var cell
    required property int row
    required property int column
    required property bool listMode
    required property bool selected

    readonly property bool showsApp: !!cell && cell.kind === "app"
    wanted: showsApp
    sourceComponent: AppItemView {
        // A loaded item is a child of its Loader.
        readonly property GridCell gridCell: parent as GridCell
        visible: gridCell.showsApp
        screen: gridCell.screen
        // An empty cell while the place shows no application: the kept tile shows nothing.
        cell: gridCell.showsApp ? gridCell.cell : ({})
        row: gridCell.row
        column: gridCell.column
        listMode: gridCell.listMode
        selected: gridCell.selected && gridCell.showsApp
    }
}
