import QtQuick 2.15

// The session tool bar under the side column's buttons. Its buttons come later; the record button
// already holds the recording animation, shown while the meeting is recorded.
Item {
    id: toolBar
    width: 240
    height: 32
    property bool recording: false

    Item {
        id: btnRecord
        x: 4; y: 4; width: 24; height: 24
        AnimatedImage {
            id: animRecordDot
            objectName: "animRecordDot"
            anchors.centerIn: parent
            width: 16; height: 16
            z: 1
            source: "qrc:/Images/Resources/record-dot.gif"
            visible: toolBar.recording
            playing: visible
        }
    }
}
