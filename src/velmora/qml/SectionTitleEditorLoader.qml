import QtQuick
import Velmora.Launcher

// The header's editor, created while its popover is open: a fresh editor each time.
Loader {
    required property LauncherScreen screen
    required property string categoryUUID

    sourceComponent: SectionTitleEditorView {
        // A loaded item is a child of its Loader.
        readonly property SectionTitleEditorLoader loader: parent as SectionTitleEditorLoader
        screen: loader.screen
        editor: loader.screen.makeEditor(loader.categoryUUID)
    }
}
