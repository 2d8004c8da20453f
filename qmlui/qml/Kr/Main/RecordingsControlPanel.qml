import QtQuick 2.15
import KrProxyWidgets 1.0

// The recordings' playback bar along the bottom of the centre, shown while a recording plays.
Rectangle {
    id: panel
    height: 30
    color: "#eeeeee"
    visible: false
    // "default", "disabled", "recording", "playing" or "stopped".
    property string toolBarState: "disabled"
    function setToolBarState(name) { toolBarState = name }
    KrRecordedVideoSlider {
        objectName: "recordedVideoSlider"
        anchors { fill: parent; leftMargin: 40; rightMargin: 8; topMargin: 4; bottomMargin: 4 }
    }
}
