import QtQuick 2.15
import KrProxyWidgets 1.0

// The undocked hand-raise list with its auto-accept box; closing the window docks them again.
Item {
    id: panel
    width: 240
    height: 240

    property color frameColor: "#cccccc"
    property color panelColor: "#eeeeee"
    property int fontSize: 12

    function tr(text) { return translator ? translator.translate(text) + translator.emptyString : text }

    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 20
        gradient: Gradient {
            GradientStop { position: 0.0; color: panel.panelColor }
            GradientStop { position: 1.0; color: panel.frameColor }
        }
        Text {
            anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
            text: panel.tr(QT_TRANSLATE_NOOP("", "Hand Raise"))
            font.bold: true
            font.pixelSize: 12
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        color: panel.panelColor
        Column {
            id: column
            anchors { fill: parent; margins: 4 }
            spacing: 4
            Rectangle {
                width: column.width
                height: Math.max(0, column.height - 20)
                border.width: 1
                border.color: panel.frameColor
                color: "black"
                KrHandRaiseList {
                    objectName: "handRaiseList"
                    anchors { fill: parent; margins: 1 }
                }
            }
            Item {
                width: column.width
                height: 20
                KrHandRaiseCheckBox { anchors.fill: parent }
            }
        }
    }
}
