import QtQuick
import QtQuick.Controls
import Velmora.Launcher

// The scrolling grid: rows of virtualGrid placed at the tops LauncherScreen computed,
// each built only while near the visible area; in search mode the cards follow.
Flickable {
    id: flick
    objectName: "gridFlickable"

    required property LauncherScreen screen
    required property real sideMargin
    required property bool listMode

    readonly property LauncherViewObject vo: screen.viewObject
    readonly property bool showNoResults: vo.isSearching && vo.searchResultCount === 0
    // The category a header moved by Ctrl+Up/Down, until its header has the focus again
    // (cleared on the next turn: not while the header's binding is being settled).
    property string headerFocusRequest: ""
    Timer {
        id: focusRequestDone
        interval: 0
        onTriggered: flick.headerFocusRequest = ""
    }
    function headerFocusSettled() { focusRequestDone.restart() }

    contentWidth: width
    contentHeight: screen.contentHeight + extras.height + Math.max(sideMargin, 1)
    boundsBehavior: Flickable.StopAtBounds
    // Kept clear of the window's rounded bottom corner.
    ScrollBar.vertical: ScrollBar { bottomPadding: 22 }
    Accessible.role: Accessible.List
    Accessible.name: vo.isSearching ? qsTr("Search Results") : qsTr("Applications")

    Component.onCompleted: {
        screen.attachFlickable(flick)
        screen.gridShown()
        screen.setViewport(contentY, height)
    }
    onContentYChanged: screen.setViewport(contentY, height)
    onHeightChanged: screen.setViewport(contentY, height)

    // Only the rows near the viewport exist; the screen adds and removes them as the grid
    // scrolls or changes, and a row that stays is updated in place.
    Repeater {
        model: flick.screen.visibleRows
        delegate: GridRow {
            // Rows are children of the Flickable's content item, itself a child of the grid.
            readonly property GridContent grid: parent.parent as GridContent
            screen: grid.screen
            listMode: grid.listMode
            x: grid.sideMargin
            y: rowTop
            width: grid.width - 2 * grid.sideMargin
            height: rowHeight
            headerFocusRequest: grid.headerFocusRequest
            onHeaderMoved: (uuid) => grid.headerFocusRequest = uuid
            onHeaderFocusTaken: grid.headerFocusSettled()
        }
    }

    // Search extras: the no-results line, then the cards.
    Column {
        id: extras
        x: flick.sideMargin
        y: flick.screen.contentHeight
        width: flick.width - 2 * flick.sideMargin
        visible: flick.vo.isSearching
        height: visible ? implicitHeight : 0
        spacing: 8

        Text {
            objectName: "noResults"
            visible: flick.showNoResults
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            topPadding: 12
            bottomPadding: 12
            text: flick.screen.noResultsText
            color: Theme.secondary
            font.pixelSize: 17
        }
        CalculatorView {
            objectName: "calculatorCard"
            width: parent.width
            input: flick.vo.searchCardInput
            result: flick.vo.calculatorResult
            copied: flick.screen.calculatorCopied
        }
        DictionaryView {
            objectName: "dictionaryCard"
            width: parent.width
            definition: flick.vo.dictionaryDefinition
        }
    }
}
