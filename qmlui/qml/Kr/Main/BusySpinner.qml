import QtQuick 2.15

// A turning ring shown while the account is being validated.
Item {
    id: spinner
    width: 32
    height: 32
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: "#6699cc"
        border.width: 3
        RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite; running: spinner.visible }
        Rectangle { width: 6; height: 6; radius: 3; color: "#336699"; x: parent.width / 2 - 3; y: 0 }
    }
}
