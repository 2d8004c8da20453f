import QtQuick 2.15
import KrProxyWidgets 1.0

// The undocked hand-raise list with its auto-accept box.
Rectangle {
    width: 240
    height: 240
    color: "#eeeeee"
    KrHandRaiseCheckBox { id: autoAccept; x: 4; y: 4; width: parent.width - 8; height: 22 }
    KrHandRaiseList {
        anchors { left: parent.left; right: parent.right; top: autoAccept.bottom; bottom: parent.bottom; margins: 4 }
    }
}
