import QtQuick
import QtQuick.Controls
import Velmora.Launcher

// The strip of category buttons shown while Alt is held or a category is chosen.
ListView {
    id: strip

    required property LauncherScreen screen
    required property bool fullscreen

    orientation: ListView.Horizontal
    spacing: 8
    leftMargin: fullscreen ? 30 : 18
    rightMargin: leftMargin
    height: 34
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: screen.categoryListEntries
    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTr("Categories")

    delegate: Rectangle {
        id: button
        required property var modelData
        required property int index
        // The strip by the attached view: a delegate cannot name the file's ids.
        readonly property LauncherScreen screen: (ListView.view as CategoryListView).screen
        height: 30
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        width: content.implicitWidth + 12
        radius: 8
        color: modelData.chosen ? Theme.accent : Theme.material
        Accessible.role: Accessible.PageTab
        Accessible.name: button.modelData.label
        Accessible.selectable: true
        Accessible.selected: button.modelData.chosen
        Accessible.onPressAction: button.screen.chooseCategory(button.modelData.categoryUUID)
        onXChanged: button.screen.setCategoryStripFrame(button.index, button.x, button.width)
        onWidthChanged: button.screen.setCategoryStripFrame(button.index, button.x, button.width)
        Component.onCompleted: button.screen.setCategoryStripFrame(button.index, button.x, button.width)

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 4
            SymbolImage {
                visible: button.modelData.systemIconName !== ""
                screen: button.screen
                name: button.modelData.systemIconName
                size: 14
                color: label.color
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: label
                text: button.modelData.label
                color: button.modelData.chosen ? "white" : Theme.text
                font.pixelSize: 13
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: button.screen.chooseCategory(button.modelData.categoryUUID)
        }
    }

    // Alt and a digit scroll the strip through the screen's scroll registry, animated.
    Component.onCompleted: strip.screen.attachCategoryStrip(strip)
}
