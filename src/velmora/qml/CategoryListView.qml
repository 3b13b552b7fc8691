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
    model: screen.categoryStrip
    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTr("Categories")

    delegate: Rectangle {
        id: button
        required property string categoryUUID
        required property string label
        required property string systemIconName
        required property bool chosen
        required property int index
        // The strip by the attached view: a delegate cannot name the file's ids.
        readonly property LauncherScreen screen: (ListView.view as CategoryListView).screen
        height: 30
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        width: content.implicitWidth + 12
        radius: 8
        color: button.chosen ? Theme.accent : Theme.material
        Accessible.role: Accessible.PageTab
        Accessible.name: button.label
        Accessible.selectable: true
        Accessible.selected: button.chosen
        Accessible.onPressAction: button.screen.categoryStrip.choose(button.categoryUUID)
        onXChanged: button.screen.setCategoryStripFrame(button.index, button.x, button.width)
        onWidthChanged: button.screen.setCategoryStripFrame(button.index, button.x, button.width)
        Component.onCompleted: button.screen.setCategoryStripFrame(button.index, button.x, button.width)

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 4
            SymbolImage {
                visible: button.systemIconName !== ""
                screen: button.screen
                name: button.systemIconName
                size: 14
                color: labelText.color
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: labelText
                text: button.label
                color: button.chosen ? "white" : Theme.text
                font.pixelSize: 13
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: button.screen.categoryStrip.choose(button.categoryUUID)
        }
    }

    // Alt and a digit scroll the strip through the screen's scroll registry, animated.
    Component.onCompleted: strip.screen.attachCategoryStrip(strip)
}
