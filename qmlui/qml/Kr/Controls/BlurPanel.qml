import QtQuick 2.15

// A dark veil: laid over part of a scene it dims it and takes its clicks.
Rectangle {
    id: panel
    width: 100
    height: 62
    color: "black"
    opacity: 0.5
    signal clicked()
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: panel.clicked()
    }
}
