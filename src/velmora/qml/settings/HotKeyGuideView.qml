import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Settings
import Velmora

// Says whether the toggle shortcut reaches the launcher on this desktop and, when it
// does not, offers the desktop's own fix.
ColumnLayout {
    id: root

    required property HotKeyGuide guide
    property int fontSize: 12

    spacing: 4

    SystemPalette { id: pal; colorGroup: SystemPalette.Active }

    Label {
        objectName: "hotKeyHeadline"
        text: root.guide.headline
        color: root.guide.working || root.guide.checking ? pal.windowText : Theme.destructive
        font.pixelSize: root.fontSize
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Label {
        visible: text !== ""
        text: root.guide.fixText
        color: Theme.secondaryText
        font.pixelSize: root.fontSize
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    RowLayout {
        visible: root.guide.fixKind === "configLine" || root.guide.fixKind === "command"
        spacing: 4
        Layout.fillWidth: true
        TextField {
            readOnly: true
            selectByMouse: true
            text: root.guide.configLine !== "" ? root.guide.configLine : "velmora --toggle"
            font.family: "monospace"
            Layout.fillWidth: true
        }
        Button {
            objectName: "copyHotKeyFixButton"
            text: qsTr("Copy")
            onClicked: root.guide.copyConfigLine()
        }
    }
    Button {
        objectName: "gnomeShortcutButton"
        visible: root.guide.fixKind === "gnome"
        text: root.guide.gnomeShortcutInstalled ? qsTr("Remove GNOME Shortcut")
                                                : qsTr("Add GNOME Shortcut")
        onClicked: root.guide.gnomeShortcutInstalled ? root.guide.removeGnomeShortcut()
                                                     : root.guide.addGnomeShortcut()
    }
    Label {
        visible: text !== ""
        text: root.guide.actionError
        color: Theme.destructive
        font.pixelSize: root.fontSize
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
