import QtQuick
import Velmora.Launcher

// One drop target: dropping an application's file URL moves it into the category.
DropArea {
    id: item

    required property LauncherScreen screen
    required property var category
    readonly property bool willDropToThis: containsDrag
    objectName: "dropTarget:" + category.displayTitle

    width: parent ? parent.width : 0
    height: label.implicitHeight + 24
    keys: ["text/uri-list"]
    Accessible.role: Accessible.ListItem
    Accessible.name: category.displayTitle

    onEntered: screen.viewObject.showDropList = true
    onDropped: (drop) => {
        if (drop.hasUrls && drop.urls.length > 0)
            item.screen.dropOnCategory(drop.urls[0], item.category.categoryUUID)
        else
            item.screen.viewObject.showDropList = false
        drop.accept(Qt.CopyAction)
    }

    Rectangle {
        anchors.fill: parent
        opacity: item.willDropToThis ? 0.5 : 0
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 0.5; color: Qt.rgba(0.5, 0.5, 0.5, 0.8) }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }
    Row {
        id: label
        anchors.centerIn: parent
        spacing: 8
        SymbolImage {
            screen: item.screen
            name: item.category.systemIconName
            size: 20
            color: Theme.text
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: item.category.displayTitle
            color: Theme.text
            font.pixelSize: 17
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
