import QtQuick 2.15

// A turning grey star shown while something is on its way. It hides itself after 15 seconds
// in case nobody calls hide().
Item {
    id: spinner
    width: 80
    height: 80
    anchors.centerIn: parent
    visible: false

    function show() {
        rotationAnimation.restart()
        safetyTimer.restart()
        visible = true
    }
    function hide() {
        rotationAnimation.stop()
        safetyTimer.stop()
        visible = false
    }

    Item {
        id: star
        anchors.fill: parent
        Rectangle { anchors.centerIn: parent; width: 4; height: 80; color: "#999" }
        Repeater {
            model: [30, 60, 90, 120, 150, 180]
            Rectangle { anchors.centerIn: parent; width: 80; height: 4; color: "#999"; rotation: modelData }
        }
        RotationAnimation on rotation {
            id: rotationAnimation
            from: 0
            to: 180
            duration: 1000
            loops: Animation.Infinite
            running: false
        }
    }

    Timer {
        id: safetyTimer
        objectName: "safetyTimer"
        interval: 15000
        repeat: false
        onTriggered: spinner.hide()
    }
}
