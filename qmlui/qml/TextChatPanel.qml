import QtQuick 2.15
import KrProxyWidgets 1.0
import Kr.Controls 1.0

// The undocked text chat: its items take the chat widgets out of the side panel; closing the
// window docks them again. It keeps its own copy of the chat font size (stored under the same key
// as the main scene's), so a size chosen here does not change the main scene's remembered value.
Item {
    id: panel
    width: 240
    height: 240

    property color frameColor: "#cccccc"
    property color panelColor: "#eeeeee"
    property int fontSize: 12
    property string strLastTextChatFontSize: "last_textchat_font_size"
    property int lastTextChatFontSize: isKeyEmpty(strLastTextChatFontSize) ? 10 : settings.readInt(strLastTextChatFontSize)
    property string imgFontSmaller: "qrc:/Images/Resources/font-smaller.png"
    property string imgFontNormal: "qrc:/Images/Resources/font-normal.png"
    property string imgFontBigger: "qrc:/Images/Resources/font-bigger.png"
    property string imgSaveToFile: "qrc:/Images/Resources/disk_blue.png"
    property string imgPrint: "qrc:/Images/Resources/printer3.png"

    function isKeyEmpty(key) { return settings.readString(key) === "" }
    function storeFontSize() { lastTextChatFontSize = chatInput.getFontSize() }
    onLastTextChatFontSizeChanged: settings.writeSetting(strLastTextChatFontSize, lastTextChatFontSize)

    KrSettings { id: settings }

    Connections {
        target: typeof sessionOptions !== "undefined" ? sessionOptions : null
        ignoreUnknownSignals: true
        function onConnectedChanged() { recipientRow.visible = true }
    }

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
            text: "Text Chat"
            font.bold: true
            font.pixelSize: 12
        }
        Row {
            anchors.right: parent.right
            spacing: 4
            ImageButton {
                width: 20; height: 20
                imagePath: panel.imgSaveToFile
                imageWidth: 16; imageHeight: 16
                onClicked: sessionOptions.saveChatToFile()
            }
            ImageButton {
                width: 20; height: 20
                imagePath: panel.imgPrint
                onClicked: sessionOptions.printChat()
            }
            ImageButton {
                objectName: "fontSmaller"
                width: 20; height: 20
                imagePath: panel.imgFontSmaller
                onClicked: { chatText.decreaseFontSize(2); chatInput.decreaseFontSize(2); panel.storeFontSize() }
            }
            ImageButton {
                objectName: "fontNormal"
                width: 20; height: 20
                imagePath: panel.imgFontNormal
                onClicked: { chatText.setFontSize(10); chatInput.setFontSize(10); panel.storeFontSize() }
            }
            ImageButton {
                objectName: "fontBigger"
                width: 20; height: 20
                imagePath: panel.imgFontBigger
                onClicked: { chatText.increaseFontSize(2); chatInput.increaseFontSize(2); panel.storeFontSize() }
            }
        }
    }

    Rectangle {
        id: recipientRow
        objectName: "recipientRow"
        anchors { left: parent.left; right: parent.right; top: header.bottom }
        height: 30
        clip: true
        z: 3
        color: panel.panelColor
        KrChatComboBox {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            height: 24
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: recipientRow.bottom; bottom: inputRow.top }
        color: panel.panelColor
        clip: true
        Rectangle {
            id: chatFrame
            anchors { fill: parent; leftMargin: 4; rightMargin: 4; topMargin: 4; bottomMargin: 18 }
            border.width: 1
            border.color: panel.frameColor
            KrChatTextBrowser {
                id: chatText
                anchors { fill: parent; margins: 1 }
            }
        }
        KrChatToLabel {
            anchors { left: parent.left; leftMargin: 4; top: chatFrame.bottom; topMargin: 4 }
            width: parent.width - 8; height: 12
        }
    }

    Rectangle {
        id: inputRow
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        // Taller while the input's placeholder needs more lines (a language's longer reason).
        height: Math.max(50, chatInput.placeholderHeight + 10)
        color: panel.panelColor
        Rectangle {
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: parent.right
                      rightMargin: 32; margins: 4 }
            border.width: 1
            border.color: panel.frameColor
            KrChatInput {
                id: chatInput
                anchors { fill: parent; margins: 1 }
            }
            KrCursorArea { anchors.fill: parent; shape: Qt.IBeamCursor }
        }
        Item {
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: 30
            Column {
                anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                spacing: 4
                KrChatScrollButton { width: 16; height: 16 }
                KrChatButton { width: 16; height: 16 }
            }
        }
    }
}
