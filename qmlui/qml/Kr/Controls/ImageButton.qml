import QtQuick 2.15
import KrProxyWidgets 1.0

// The picture button of every tool bar. A toggle button flips isToggled before it emits clicked,
// so handlers see the new state. A disabled button shows a grey veil and swallows clicks, so
// nothing beneath it reacts either.
Item {
    id: button
    width: 100
    height: 30

    property alias imagePath: image.source
    property alias imageWidth: image.width
    property alias imageHeight: image.height
    property alias imageRotation: image.rotation
    property alias imageAnchors: image.anchors
    property alias clickArea: mouseArea
    property bool isToggleEnabled: false
    property bool isToggled: false
    property bool isEnabled: true
    property bool isTooltipEnabled: false
    property string tooltipText: "Tooltip message"
    property bool hideOnExit: false

    property Gradient pressedGradient: Gradient {
        GradientStop { position: 0.0; color: "#FF95C0E0" }
        GradientStop { position: 0.39; color: "#FF7FB8E4" }
        GradientStop { position: 1.0; color: "#FFCCF4FF" }
    }
    property Gradient unpressedGradient: Gradient {
        GradientStop { position: 0.0; color: "#FFCCF4FF" }
        GradientStop { position: 0.6; color: "#FF73B2E2" }
        GradientStop { position: 1.0; color: "#FF95C0E0" }
    }
    property Gradient hoverGradient: Gradient {
        GradientStop { position: 0.0; color: "#FFD6FFFF" }
        GradientStop { position: 0.6; color: "#FF7DBCEC" }
        GradientStop { position: 1.0; color: "#FFA1CAEA" }
    }

    signal clicked()

    function restingGradient() { return isToggled ? pressedGradient : unpressedGradient }

    onIsToggledChanged: if (isToggleEnabled) face.gradient = restingGradient()

    Rectangle {
        id: face
        objectName: "face"
        anchors.fill: parent
        clip: true
        border.width: 2
        border.color: "#FF115A8E"
        radius: 4
        gradient: button.unpressedGradient
        activeFocusOnTab: false

        Image {
            id: image
            anchors.centerIn: parent
            fillMode: Image.PreserveAspectFit
        }

        // Takes the clicks the button's own area does not (while disabled), so they never reach
        // what lies beneath.
        MouseArea {
            objectName: "blockingArea"
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        MouseArea {
            id: mouseArea
            objectName: "clickArea"
            anchors.fill: parent
            hoverEnabled: true
            enabled: button.isEnabled
            KrCursorArea { anchors.fill: parent; shape: Qt.ArrowCursor }

            onEntered: {
                if (button.isTooltipEnabled)
                    tooltipTimer.restart()
                if (button.isEnabled && !pressed && !button.isToggled)
                    face.gradient = button.hoverGradient
            }
            onExited: {
                tooltipTimer.stop()
                if (button.hideOnExit)
                    face.visible = false
                if (button.isEnabled && !pressed && !button.isToggled)
                    face.gradient = button.unpressedGradient
            }
            onPressed: face.gradient = button.pressedGradient
            onReleased: face.gradient = button.isToggled ? button.pressedGradient
                                                         : (containsMouse ? button.hoverGradient : button.unpressedGradient)
            onCanceled: face.gradient = button.restingGradient()
            onClicked: {
                if (button.isToggleEnabled)
                    button.isToggled = !button.isToggled
                if (button.isEnabled)
                    face.forceActiveFocus()
                button.clicked()
            }
        }

        Rectangle {
            id: veil
            objectName: "veil"
            anchors.fill: parent
            z: 2
            color: "#cccccc"
            opacity: 0.4
            visible: !button.isEnabled
        }
    }

    Timer {
        id: tooltipTimer
        objectName: "tooltipTimer"
        interval: 1000
        repeat: false
        onTriggered: if (typeof windowManager !== "undefined" && windowManager) windowManager.showToolTip(button.tooltipText)
    }
}
