import QtQuick
import QtQuick.Controls

// A menu entry with a symbol of the catalogue before its text, tinted like the text, and
// its key equivalent at the trailing edge. Entries without a symbol keep the symbol's room
// so that all texts of a menu line up.
MenuItem {
    id: control
    property string symbol
    property string shortcutText

    icon.source: "image://symbol/" + encodeURIComponent(symbol)
    icon.color: down || highlighted ? palette.highlightedText : palette.text

    contentItem: SymbolMenuItemContent {
        item: control
        shortcutText: control.shortcutText
    }
}
