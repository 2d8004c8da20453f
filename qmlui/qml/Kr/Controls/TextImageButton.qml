import QtQuick 2.15
import KrProxyWidgets 1.0

// A tool bar button with a picture over its label. Enter or Return while it has the focus is
// reported apart from clicks. A disabled button shows the grey veil and does not react.
Item {
    id: button
    width: 150
    height: 30

    property alias label: text.text
    property alias imagePath: image.source
    property alias imageWidth: image.width
    property alias imageHeight: image.height
    property alias textAnchors: text.anchors
    property alias textFontPixelSize: text.font.pixelSize
    property alias textFontBold: text.font.bold
    property int fontSize: 18
    property bool isBold: false
    property bool isEnabled: true
    property bool isTooltipEnabled: false
    property string tooltipText: "Tooltip message"
    property alias focusTarget: face
    property alias clickArea: mouseArea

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
    signal enterKeyPressed()

    Rectangle {
        id: face
        objectName: "face"
        anchors.fill: parent
        clip: true
        border.width: 2
        border.color: "#FF115A8E"
        radius: 4
        gradient: mouseArea.pressed ? button.pressedGradient
                                    : (hovered ? button.hoverGradient : button.unpressedGradient)
        property bool hovered: false

        Keys.onReturnPressed: button.enterKeyPressed()
        Keys.onEnterPressed: button.enterKeyPressed()

        Image {
            id: image
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 3 }
            fillMode: Image.PreserveAspectFit
        }
        // The label takes the room under the picture; a text longer than that (a longer
        // language, a larger font) is set smaller until it fits, never cut off.
        Text {
            id: text
            objectName: "label"
            anchors { left: parent.left; right: parent.right; top: image.bottom; bottom: parent.bottom; leftMargin: 2; rightMargin: 2; bottomMargin: 1 }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            text: "TextButton"
            font.pixelSize: button.fontSize
            font.bold: button.isBold
            fontSizeMode: Text.Fit
            minimumPixelSize: 6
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
                if (button.isEnabled && !pressed)
                    face.hovered = true
            }
            onExited: {
                tooltipTimer.stop()
                face.hovered = false
            }
            onClicked: {
                face.forceActiveFocus()
                button.clicked()
            }
        }

        Rectangle {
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
        onTriggered: {
            if (typeof windowManager !== "undefined" && windowManager)
                windowManager.showToolTip(face.width / 2, face.height, button.tooltipText, face)
        }
    }
}
