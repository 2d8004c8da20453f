import QtQuick 2.15
import Kr.Controls 1.0

// The buttons that move through a recording played back into the meeting view, and its time.
Row {
    id: toolBar
    spacing: 4
    state: "disabled"

    property QtObject recordingOptions: null
    property QtObject config: null
    // Sends a page command to the room page (the scene's sendCmd).
    property var sendCmd: null
    property string position: "00:00"
    property string duration: "00:00"
    property alias playButton: btnPlay

    function setLimitedControls(visible) {
        btnGotoBeginning.visible = visible
        btnLastSection.visible = visible
        btnNextSection.visible = visible
    }

    // Resumes a paused playback, or asks the page to play the recording it has selected.
    function playClicked() {
        if (btnPlay.isToggled) {
            if (recordingOptions && recordingOptions.isPlaybackPaused === true) {
                recordingOptions.resumePlayback()
            } else {
                if (config)
                    config.isCustomNumberSelected = true
                if (sendCmd)
                    sendCmd({ action: "playSelected" })
            }
        } else if (recordingOptions) {
            recordingOptions.pausePlayback()
        }
    }

    ImageButton {
        id: btnGotoBeginning
        objectName: "btnGotoBeginning"
        width: 28; height: 28; imageWidth: 24; imageHeight: 24
        imagePath: "qrc:/Images/Resources/media_beginning.png"
        onClicked: if (toolBar.recordingOptions) toolBar.recordingOptions.gotoBeginning()
    }
    ImageButton {
        id: btnLastSection
        objectName: "btnLastSection"
        width: 28; height: 28; imageWidth: 24; imageHeight: 24
        imagePath: "qrc:/Images/Resources/media_step_back.png"
        onClicked: if (toolBar.recordingOptions) toolBar.recordingOptions.lastSection()
    }
    ImageButton {
        id: btnPlay
        objectName: "btnPlay"
        width: 28; height: 28; imageWidth: 24; imageHeight: 24
        isToggleEnabled: true
        imagePath: isToggled ? "qrc:/Images/Resources/media_pause.png" : "qrc:/Images/Resources/media_play.png"
        onClicked: toolBar.playClicked()
    }
    ImageButton {
        id: btnStop
        objectName: "btnStop"
        width: 28; height: 28; imageWidth: 24; imageHeight: 24
        imagePath: "qrc:/Images/Resources/media_stop.png"
        onClicked: if (toolBar.recordingOptions) toolBar.recordingOptions.stopRecording()
    }
    ImageButton {
        id: btnNextSection
        objectName: "btnNextSection"
        width: 28; height: 28; imageWidth: 24; imageHeight: 24
        imagePath: "qrc:/Images/Resources/media_step_forward.png"
        onClicked: if (toolBar.recordingOptions) toolBar.recordingOptions.nextSection()
    }
    Rectangle {
        objectName: "timeDisplay"
        width: 112; height: 24
        anchors.verticalCenter: parent.verticalCenter
        color: "#360"
        border.width: 2
        border.color: toolBar.config ? toolBar.config.outerColor : "#999999"
        Text {
            objectName: "timeText"
            anchors.centerIn: parent
            color: "#9c0"
            font.pixelSize: 12
            text: toolBar.position + "/" + toolBar.duration
        }
    }

    Connections {
        target: toolBar.recordingOptions
        ignoreUnknownSignals: true
        function onIsPlayingRecordingChanged() {
            btnPlay.isToggled = toolBar.recordingOptions.isPlaybackPaused !== true
        }
    }

    states: [
        State {
            name: "default"
            PropertyChanges { target: btnGotoBeginning; isEnabled: false }
            PropertyChanges { target: btnLastSection; isEnabled: false }
            PropertyChanges { target: btnPlay; isEnabled: true; isToggled: false }
            PropertyChanges { target: btnStop; isEnabled: false }
            PropertyChanges { target: btnNextSection; isEnabled: false }
        },
        State {
            name: "playing"
            PropertyChanges { target: btnGotoBeginning; isEnabled: true }
            PropertyChanges { target: btnLastSection; isEnabled: true }
            PropertyChanges { target: btnPlay; isEnabled: true; isToggled: true }
            PropertyChanges { target: btnStop; isEnabled: true }
            PropertyChanges { target: btnNextSection; isEnabled: true }
        },
        State { name: "stopped"; extend: "disabled" },
        State { name: "recording"; extend: "disabled" },
        State {
            name: "disabled"
            PropertyChanges { target: btnGotoBeginning; isEnabled: false }
            PropertyChanges { target: btnLastSection; isEnabled: false }
            PropertyChanges { target: btnPlay; isEnabled: false; isToggled: false }
            PropertyChanges { target: btnStop; isEnabled: false }
            PropertyChanges { target: btnNextSection; isEnabled: false }
        }
    ]
}
