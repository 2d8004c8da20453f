import QtQuick 2.15

// The floating tool tip's window content: its text in a small framed box; the window takes the
// item's size, which follows the text.
Item {
    id: toolTip
    property alias floatingText: label.text
    width: label.implicitWidth + 20
    height: label.implicitHeight + 10

    Config { id: config }

    Rectangle {
        anchors { fill: parent; leftMargin: 5; bottomMargin: 5; rightMargin: 2 }
        color: config.tooltipBackgroundColor
        border.width: 1
        border.color: config.tooltipBorderColor
        radius: 5
        Text {
            id: label
            objectName: "floatingTextLabel"
            anchors.centerIn: parent
            text: "Tooltip Text"
            font.pixelSize: 12
        }
    }
}
