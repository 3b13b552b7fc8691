import QtQuick
import Velmora.Launcher

// The header of the category scrolled under the grid's top edge (LauncherScreen.pinnedHeader);
// its arrows move the category among the pinned header's own list.
Loader {
    required property LauncherScreen screen
    required property bool listMode

    sourceComponent: SectionTitleView {
        // A loaded item is a child of its Loader.
        readonly property PinnedHeader loader: parent as PinnedHeader
        readonly property var category: loader.screen.pinnedHeader
        screen: loader.screen
        categoryUUID: category.categoryUUID
        displayTitle: category.displayTitle
        systemIconName: category.systemIconName
        reservedType: category.reservedType
        isFirst: category.isFirst
        isLast: category.isLast
        listMode: loader.listMode
        pinned: true
    }
}
