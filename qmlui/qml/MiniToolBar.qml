import QtQuick 2.15

// The mini tool bar's content.
Rectangle {
    width: 400
    height: 40
    color: "#eeeeee"
}
