import QtQuick.Controls

// A submenu whose entry in the parent menu shows a symbol of the catalogue.
Menu {
    property string symbol
}
