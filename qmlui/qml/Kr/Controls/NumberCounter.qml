import QtQuick 2.15

// A red badge with a count. increment() and decrement() stay within minimum and maximum; a count
// set directly is shown as it is. It can fade out a while after each change, and a count of 0 can
// clear it.
Rectangle {
    id: counter
    property int count: 0
    property int minimum: 0
    property int maximum: 1000
    property int fontSize: 10
    property int fadeTimeout: 5000
    property bool isFadedOut: false
    property bool isClearedOnZero: false
    property alias rectColor: counter.color
    property alias textColor: number.color
    property alias textValue: number.text

    width: number.width + 4
    height: number.height
    radius: 4
    color: "red"
    visible: false

    function reset() { count = 0 }
    function clear() { reset(); state = "fadeOut" }
    function increment() { if (count < maximum) count = count + 1 }
    function decrement() { if (count > minimum) count = count - 1 }

    onCountChanged: {
        number.text = count
        if (count !== 0) {
            visible = true
            state = "default"
            opacity = 1
            if (isFadedOut)
                fadeTimer.restart()
        } else if (isClearedOnZero) {
            clear()
        }
    }
    Component.onCompleted: visible = isClearedOnZero && count !== 0

    Text {
        id: number
        objectName: "number"
        anchors.centerIn: parent
        text: counter.count
        color: "white"
        font.bold: true
        font.pointSize: counter.fontSize
    }

    Timer {
        id: fadeTimer
        objectName: "fadeTimer"
        interval: counter.fadeTimeout
        repeat: false
        onTriggered: counter.state = "fadeOut"
    }

    states: [
        State { name: "default"; PropertyChanges { target: counter; opacity: 1 } },
        State { name: "fadeOut"; PropertyChanges { target: counter; opacity: 0 } }
    ]
    transitions: Transition {
        to: "fadeOut"
        NumberAnimation { properties: "opacity"; duration: 150 }
    }
}
