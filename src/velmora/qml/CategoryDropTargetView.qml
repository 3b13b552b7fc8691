import QtQuick
import QtQuick.Controls
import Velmora.Launcher

// The drop targets shown while a file is dragged over the launcher: one per category.
Item {
    id: targets

    required property LauncherScreen screen
    readonly property bool anyTarget: hovered > 0
    property int hovered: 0

    Flickable {
        id: scroller
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 800)
        height: Math.min(parent.height, column.height)
        contentHeight: column.height
        interactive: column.height > targets.height
        clip: interactive
        // Shown from the start when the list does not fit, not only once scrolled.
        ScrollBar.vertical: ScrollBar {
            objectName: "dropListScrollBar"
            policy: scroller.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Column {
            id: column
            width: scroller.width

            FadedDivider {}
            Repeater {
                model: targets.screen.viewObject.sortedCategories
                Column {
                    id: entry
                    required property var modelData
                    // In the column, in the Flickable's content item, in the Flickable, in this view.
                    readonly property CategoryDropTargetView targets: parent.parent.parent.parent as CategoryDropTargetView
                    width: parent.width
                    DropListItem {
                        screen: entry.targets.screen
                        category: entry.modelData
                        onWillDropToThisChanged: entry.targets.hovered += willDropToThis ? 1 : -1
                    }
                    FadedDivider {}
                }
            }
        }
    }
}
