import QtQuick 2.15

// A button with a picture above (or beside) its label.
Rectangle {
    id: button
    property string image: ""
    property int imageWidth: 16
    property int imageHeight: 16
    property string text: ""
    property int fontSize: 12
    property bool fontBold: false
    property int textMargin: 4
    property string tooltip: ""
    signal clicked()

    radius: 3
    border.color: "#666666"
    border.width: 1
    color: mouse.pressed ? "#99ccff" : "#eeeeee"
    opacity: enabled ? 1.0 : 0.5

    Image {
        id: picture
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
        width: button.imageWidth
        height: button.imageHeight
        source: button.image
        fillMode: Image.PreserveAspectFit
    }
    Text {
        anchors { horizontalCenter: parent.horizontalCenter; top: picture.bottom; topMargin: button.textMargin }
        horizontalAlignment: Text.AlignHCenter
        text: button.text
        font.pixelSize: button.fontSize
        font.bold: button.fontBold
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.clicked()
    }
}
