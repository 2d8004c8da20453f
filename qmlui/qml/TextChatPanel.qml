import QtQuick 2.15
import KrProxyWidgets 1.0

// The undocked text chat: its items take the chat widgets out of the side panel.
Rectangle {
    width: 240
    height: 240
    color: "#eeeeee"
    Row {
        id: recipientRow
        x: 4; y: 4; height: 24; width: parent.width - 8
        KrChatToLabel { width: 30; height: parent.height }
        KrChatComboBox { width: parent.width - 30; height: parent.height }
    }
    KrChatTextBrowser {
        anchors { left: parent.left; right: parent.right; top: recipientRow.bottom; bottom: input.top; margins: 4 }
    }
    KrChatInput {
        id: input
        anchors { left: parent.left; right: send.left; bottom: parent.bottom; margins: 4 }
        height: 48
    }
    KrChatButton {
        id: send
        anchors { right: scroll.left; bottom: parent.bottom; margins: 4 }
        width: 48; height: 24
    }
    KrChatScrollButton {
        id: scroll
        anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
        width: 24; height: 24
    }
}
