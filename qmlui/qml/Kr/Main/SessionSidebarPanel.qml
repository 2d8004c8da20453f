import QtQuick 2.15
import KrProxyWidgets 1.0

// The side panels: participants, raised hands, text chat and feedback. Each can be hidden; the
// scene collapses the side column when all four are.
Item {
    id: sidebar
    objectName: "sessionSidebar"
    property bool participantsVisible: true
    property bool handRaiseVisible: false
    property bool textChatVisible: true
    property bool feedbackVisible: false

    function resizePanels() {}

    Column {
        anchors.fill: parent
        spacing: 4
        KrParticipantList {
            objectName: "participantList"
            width: sidebar.width
            height: sidebar.participantsVisible ? Math.max(0, sidebar.height / 2 - 4) : 0
            visible: sidebar.participantsVisible
        }
        KrHandRaiseList {
            objectName: "handRaiseList"
            width: sidebar.width
            height: sidebar.handRaiseVisible ? 120 : 0
            visible: sidebar.handRaiseVisible
        }
        Item {
            id: textChat
            width: sidebar.width
            height: sidebar.textChatVisible ? 160 : 0
            visible: sidebar.textChatVisible
            KrChatToLabel { id: chatTo; x: 0; y: 0; width: 30; height: 22 }
            KrChatComboBox { x: 32; y: 0; width: parent.width - 32; height: 22 }
            KrChatTextBrowser { x: 0; y: 24; width: parent.width; height: parent.height - 76 }
            KrChatInput { x: 0; y: parent.height - 50; width: parent.width - 60; height: 50 }
            KrChatScrollButton { x: parent.width - 58; y: parent.height - 50; width: 26; height: 24 }
            KrChatButton { x: parent.width - 30; y: parent.height - 50; width: 30; height: 50 }
        }
        KrWebView {
            objectName: "feedbackWebView"
            width: sidebar.width
            height: sidebar.feedbackVisible ? 160 : 0
            visible: sidebar.feedbackVisible
        }
    }
}
