import QtQuick 2.15
import KrProxyWidgets 1.0

// The undocked participant list.
Rectangle {
    width: 240
    height: 240
    color: "#eeeeee"
    KrParticipantList { anchors.fill: parent; anchors.margins: 2 }
}
