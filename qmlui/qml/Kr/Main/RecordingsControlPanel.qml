import QtQuick 2.15
import KrProxyWidgets 1.0

// The playback bar along the bottom of the centre: the position slider and the recordings tool
// bar. A click on the handle strip opens or closes it.
Item {
    id: panel
    height: 10
    state: "hidden"
    clip: true

    property QtObject sceneConfig: null
    property QtObject recordingFacade: null
    property var sendPageCmd: null
    property alias toolbar: toolBar
    // The tool bar's state: "default", "disabled", "recording", "playing" or "stopped".
    property alias toolBarState: toolBar.state

    function setToolBarState(name) { toolBar.state = name }
    function show() { state = "opened" }
    function hide() { state = "hidden" }
    function toggle() { state = state === "hidden" ? "opened" : "hidden" }
    function setLimitedControls(visible) {
        toolBar.setLimitedControls(visible)
        sliderRow.visible = visible
    }
    // A recording shorter than a minute has no minutes to show.
    function durationText(text) { return text === "00:00" ? "<1min" : text }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        clip: true
        border.width: 1
        border.color: panel.sceneConfig ? panel.sceneConfig.frameColor : "#cccccc"
        gradient: Gradient {
            GradientStop { position: 0.0; color: panel.sceneConfig ? panel.sceneConfig.panelColor : "#eeeeee" }
            GradientStop { position: 0.5; color: panel.sceneConfig ? panel.sceneConfig.frameColor : "#cccccc" }
        }
    }

    MouseArea {
        objectName: "handle"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 8
        onClicked: panel.toggle()
        KrCursorArea { anchors.fill: parent; shape: Qt.OpenHandCursor }
    }

    Column {
        id: contents
        objectName: "contents"
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 10; rightMargin: 10; topMargin: 10 }
        spacing: 17
        opacity: 0

        Item {
            id: sliderRow
            objectName: "sliderRow"
            width: parent.width
            height: 4
            KrRecordedVideoSlider {
                id: slider
                objectName: "recordedVideoSlider"
                anchors.fill: parent
                onPlayDurationChanged: toolBar.duration = panel.durationText(slider.playDuration)
                onPlayPositionChanged: toolBar.position = slider.playPosition
            }
        }
        RecordingsToolBar {
            id: toolBar
            objectName: "recordingsToolBar"
            anchors.horizontalCenter: parent.horizontalCenter
            recordingOptions: panel.recordingFacade
            config: panel.sceneConfig
            sendCmd: panel.sendPageCmd
        }
    }

    states: [
        State { name: "opened"; PropertyChanges { target: panel; height: 70 } PropertyChanges { target: contents; opacity: 1 } },
        State { name: "hidden"; PropertyChanges { target: panel; height: 10 } PropertyChanges { target: contents; opacity: 0 } }
    ]
    transitions: [
        Transition {
            to: "opened"
            NumberAnimation { target: panel; property: "height"; duration: 150; easing.type: Easing.InCubic }
            NumberAnimation { target: contents; property: "opacity"; duration: 150 }
        },
        Transition {
            to: "hidden"
            NumberAnimation { target: panel; property: "height"; duration: 150; easing.type: Easing.OutCubic }
            NumberAnimation { target: contents; property: "opacity"; duration: 150 }
        }
    ]
}
