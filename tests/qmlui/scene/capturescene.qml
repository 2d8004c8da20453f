import QtQuick 2.15

Rectangle {
    color: "blue"
    Rectangle {
        objectName: "whiteBoardTab"
        x: 50; y: 60; width: 200; height: 100
        color: "red"
    }
}
