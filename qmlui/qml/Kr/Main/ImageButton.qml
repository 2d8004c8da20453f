import QtQuick 2.15

// A square button with a picture; a toggle button keeps its pressed state until clicked again.
Rectangle {
    id: button
    property string image: ""
    property int imageWidth: 16
    property int imageHeight: 16
    property bool isToggleButton: false
    property bool toggled: false
    property string tooltip: ""
    signal clicked()

    radius: 3
    border.color: "#999999"
    border.width: 1
    color: mouse.pressed || toggled ? "#cccccc" : "white"
    opacity: enabled ? 1.0 : 0.5

    Image {
        anchors.centerIn: parent
        width: button.imageWidth
        height: button.imageHeight
        source: button.image
        fillMode: Image.PreserveAspectFit
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: button.enabled
        onClicked: {
            if (button.isToggleButton)
                button.toggled = !button.toggled
            button.clicked()
        }
    }
}
