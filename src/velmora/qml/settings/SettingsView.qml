import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora
import Velmora.Settings

// The tab bar (symbol over label, as a toolbar) and the selected tab's view.
Item {
    id: root

    required property SettingsTabController tabs
    required property GeneralSettingsModel general
    required property FoldersSettingsModel folders
    required property AboutModel about

    readonly property alias toolbarHeight: toolbar.height
    implicitWidth: tabs.preferredWidth
    implicitHeight: toolbar.height + tabs.preferredHeight

    // Arabic, Hebrew and other right-to-left languages mirror the whole screen; Qt turns
    // the application right-to-left from its own translation of the user's language.
    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    SystemPalette { id: pal; colorGroup: SystemPalette.Active }

    // The keys a settings window answers everywhere: Escape closes it, Ctrl+Q quits.
    Shortcut {
        sequence: "Escape"
        onActivated: if (root.Window.window) root.Window.window.hide()
    }
    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: Qt.quit()
    }

    Rectangle {
        anchors.fill: parent
        color: pal.window
    }

    Rectangle {
        id: toolbar
        objectName: "settingsToolbar"
        width: parent.width
        height: 64
        color: Qt.darker(pal.window, Theme.dark ? 0.85 : 1.03)

        Row {
            anchors.centerIn: parent
            spacing: 4

            Repeater {
                model: root.tabs

                delegate: AbstractButton {
                    id: tabButton
                    required property int index
                    required property string title
                    required property string symbol
                    // In the Row, in the toolbar, in this view.
                    readonly property SettingsView view: parent.parent.parent as SettingsView

                    objectName: "settingsTab" + index
                    // Wider where a language's word for the tab is longer than the English one.
                    width: Math.max(84, contentItem.implicitWidth + 16)
                    height: 54
                    checkable: false
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.PageTab
                    Accessible.name: title
                    Accessible.selectable: true
                    Accessible.selected: selected
                    onClicked: view.tabs.currentIndex = index

                    readonly property bool selected: view.tabs.currentIndex === index

                    SystemPalette { id: tabPalette; colorGroup: SystemPalette.Active }

                    background: Rectangle {
                        radius: 8
                        // The keyboard focus shows as an outline in the accent colour.
                        border.width: tabButton.visualFocus ? 2 : 0
                        border.color: Theme.brandAccent
                        color: tabButton.selected
                               ? Qt.rgba(tabPalette.highlight.r, tabPalette.highlight.g, tabPalette.highlight.b, 0.16)
                               : tabButton.hovered ? Qt.rgba(tabPalette.windowText.r, tabPalette.windowText.g, tabPalette.windowText.b, 0.06)
                                                   : "transparent"
                    }
                    contentItem: Column {
                        spacing: 2
                        topPadding: 6
                        SymbolIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: tabButton.symbol
                            accessibleName: tabButton.title
                            size: 22
                            color: tabButton.selected ? Theme.brandAccent : tabPalette.windowText
                        }
                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: tabButton.title
                            font.pixelSize: 12
                            color: tabButton.selected ? Theme.brandAccent : tabPalette.windowText
                        }
                    }
                }
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.12)
        }
    }

    StackLayout {
        id: stack
        objectName: "settingsStack"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: root.tabs.preferredHeight
        currentIndex: root.tabs.currentIndex

        GeneralSettingsView { settings: root.general }
        FoldersSettingsView { folders: root.folders }
        AboutSettingsView { about: root.about }
    }
}
