import QtQuick 2.15

// The floating tool tip's window content: its text in a small framed box.
Rectangle {
    property string floatingText: ""
    width: label.implicitWidth + 12
    height: label.implicitHeight + 8
    color: "#ffffcc"
    border.color: "#cccc99"
    Text {
        id: label
        anchors.centerIn: parent
        text: parent.floatingText
    }
}
