import QtQuick
import Velmora.Settings

// The hot-key guide, loaded only where the launcher has one to give.
Loader {
    required property HotKeyGuide guide
    property int fontSize: 12

    sourceComponent: HotKeyGuideView {
        // A loaded item is a child of its Loader.
        readonly property HotKeyGuideLoader loader: parent as HotKeyGuideLoader
        guide: loader.guide
        fontSize: loader.fontSize
    }
}
