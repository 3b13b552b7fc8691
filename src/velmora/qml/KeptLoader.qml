import QtQuick

// A Loader that builds its item the first time it is wanted and keeps it after: rebound
// rows and places show and hide parts as the grid changes, and rebuilding them is the cost
// being avoided.
Loader {
    property bool wanted: false
    active: false
    onWantedChanged: if (wanted) active = true
    Component.onCompleted: if (wanted) active = true
}
