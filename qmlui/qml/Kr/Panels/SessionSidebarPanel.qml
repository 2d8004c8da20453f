import QtQuick 2.15
import KrProxyWidgets 1.0
import Kr.Controls 1.0

// The side column's panels: the feedback page, then the participant list, the hand-raise list and
// the text chat, which share the column's height. The lists and the chat are the main window's
// own widgets; each panel can be hidden or undocked into a window of its own, which takes the
// widgets with it. Works with the scene's facades, configuration and settings (ids of the scene).
Item {
    id: sidebar
    objectName: "sessionSidebar"

    property alias isShowingParticipants: participantPanel.visible
    property alias isShowingHandRaise: handRaisePanel.visible
    property alias isShowingFeedback: feedbackPanel.visible
    property alias isShowingTextChat: textChatPanel.visible
    property alias textChatComboItem: chatComboItem
    property alias participantHeaderText: participantHeader.text
    property int participantCount: 0
    property int fontSize: 14
    property string imgUndockPanel: "qrc:/Images/Resources/panel-popout.png"
    property string imgHidePanel: "qrc:/Images/Resources/nav-cross.png"
    property string imgFontSmaller: "qrc:/Images/Resources/font-smaller.png"
    property string imgFontNormal: "qrc:/Images/Resources/font-normal.png"
    property string imgFontBigger: "qrc:/Images/Resources/font-bigger.png"
    property string imgSaveToFile: "qrc:/Images/Resources/disk_blue.png"

    signal participantsVisibleChanged()
    signal handRaiseVisibleChanged()
    signal textChatVisibleChanged()
    signal feedbackVisibleChanged()

    function tr(text) { return translator ? translator.translate(text) + translator.emptyString : text }

    function showParticipants() {
        participantPanel.visible = !windowManager.isParticipantPanelUndocked()
        resizePanels()
    }
    function toggleParticipants() { participantPanel.visible = !participantPanel.visible; resizePanels() }
    function showHandRaiseList() {
        handRaisePanel.visible = !windowManager.isHandRaisePanelUndocked()
        resizePanels()
    }
    function toggleHandRaiseList() { handRaisePanel.visible = !handRaisePanel.visible; resizePanels() }
    function showTextChat() {
        textChatPanel.visible = !windowManager.isChatPanelUndocked()
        resizePanels()
    }
    function toggleTextChat() { textChatPanel.visible = !textChatPanel.visible; resizePanels() }
    function showFeedbackPanel() {
        feedbackPanel.visible = true
        setFeedbackBrowserHeight(sessionOptions.GetFeedbackHeight())
    }
    function hideFeedbackPanel() {
        feedbackPanel.visible = false
        feedbackPanel.height = 0
        resizePanels()
    }
    function toggleFeedbackPanel() {
        if (feedbackPanel.visible) {
            feedbackPanel.visible = false
            feedbackPanel.height = 0
        } else {
            feedbackPanel.visible = true
            feedbackPanel.height = sessionOptions.GetFeedbackHeight() + 41
        }
        resizePanels()
    }
    function setFeedbackTitle(title) { feedbackHeader.text = title }
    function setFeedbackBrowserHeight(height) {
        feedbackPanel.height = height + 41
        resizePanels()
    }
    function updateParticipantCount() { participantCount = participantList.participantCount() }
    function setTextChatFontSize(size) {
        chatText.setFontSize(size)
        chatInput.setFontSize(size)
    }
    function storeChatFontSize() { config.lastTextChatFontSize = chatInput.getFontSize() }

    function undockParticipantPanel() {
        windowManager.undockParticipantPanel()
        windowManager.setParticipantPanelPos(settings.readInt(config.strParticipantPanelX),
                                             settings.readInt(config.strParticipantPanelY))
        windowManager.setParticipantPanelSize(settings.readInt(config.strParticipantPanelW),
                                              settings.readInt(config.strParticipantPanelH))
        settings.writeSetting(config.strParticipantPanelUndocked, true)
        toggleParticipants()
    }
    function undockHandRaisePanel() {
        windowManager.undockHandRaisePanel()
        windowManager.setHandRaisePanelPos(settings.readInt(config.strHandRaisePanelX),
                                           settings.readInt(config.strHandRaisePanelY))
        windowManager.setHandRaisePanelSize(settings.readInt(config.strHandRaisePanelW),
                                            settings.readInt(config.strHandRaisePanelH))
        settings.writeSetting(config.strHandRaisePanelUndocked, true)
        toggleHandRaiseList()
    }
    function undockTextChatPanel() {
        windowManager.undockTextChatPanel()
        windowManager.setTextChatPanelPos(settings.readInt(config.strTextChatPanelX),
                                          settings.readInt(config.strTextChatPanelY))
        windowManager.setTextChatPanelSize(settings.readInt(config.strTextChatPanelW),
                                           settings.readInt(config.strTextChatPanelH))
        settings.writeSetting(config.strTextChatPanelUndocked, true)
        toggleTextChat()
    }
    function undockFeedbackPanel() {
        windowManager.undockFeedbackPanel()
        toggleFeedbackPanel()
        windowManager.setFeedbackPanelPos(settings.readInt(config.strFeedbackPanelX),
                                          settings.readInt(config.strFeedbackPanelY))
        windowManager.setFeedbackPanelSize(settings.readInt(config.strFeedbackPanelW),
                                           settings.readInt(config.strFeedbackPanelH))
    }

    // The shown panels share the column's height; hidden ones keep their last height.
    function resizePanels() {
        var h = panelsColumn.height
        var p = participantPanel.visible, r = handRaisePanel.visible, c = textChatPanel.visible
        if (p && r && c) {
            participantPanel.height = h / 3 - 20
            handRaisePanel.height = h / 3 - 40
            textChatPanel.height = h / 3 + 40
        } else if (p && !r && !c) {
            participantPanel.height = h
        } else if (!p && r && !c) {
            handRaisePanel.height = h
        } else if (p && r && !c) {
            participantPanel.height = h / 2 + 40
            handRaisePanel.height = h / 2 - 50
        } else if (p && !r && c) {
            participantPanel.height = h / 2 - 50
            textChatPanel.height = h / 2 + 40
        } else if (!p && r && c) {
            handRaisePanel.height = h / 2 - 50
            textChatPanel.height = h / 2 + 40
        } else if (!p && !r && c) {
            textChatPanel.height = h
        }
    }

    onHeightChanged: resizePanels()

    // --- Feedback ---
    Item {
        id: feedbackPanel
        objectName: "feedbackPanel"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 0
        visible: false
        onVisibleChanged: sidebar.feedbackVisibleChanged()

        Text {
            id: feedbackHeader
            anchors { left: parent.left; top: parent.top }
            text: sidebar.tr(QT_TRANSLATE_NOOP("", "Feedback"))
            font.bold: true
            font.pixelSize: 14
        }
        Row {
            anchors { right: parent.right; top: parent.top }
            spacing: 4
            ImageButton {
                width: 20; height: 20
                imagePath: sidebar.imgUndockPanel
                isTooltipEnabled: true; tooltipText: sidebar.tr(QT_TRANSLATE_NOOP("", "Undock Panel"))
                onClicked: sidebar.undockFeedbackPanel()
            }
            ImageButton {
                width: 20; height: 20
                imagePath: sidebar.imgHidePanel
                isTooltipEnabled: true; tooltipText: sidebar.tr(QT_TRANSLATE_NOOP("", "Hide Panel"))
                onClicked: sidebar.toggleFeedbackPanel()
            }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: feedbackHeader.bottom; topMargin: 4 }
            height: Math.max(0, feedbackPanel.height - 40)
            border.width: 1
            border.color: config.frameColor
            color: "black"
            KrWebView {
                objectName: "feedbackWebView"
                anchors { fill: parent; margins: 1 }
            }
        }
    }

    // --- Participants, hand raise, text chat ---
    Column {
        id: panelsColumn
        objectName: "panelsColumn"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: sidebar.height - feedbackPanel.height
        spacing: 10
        onHeightChanged: sidebar.resizePanels()

        Item {
            id: participantPanel
            objectName: "participantPanel"
            width: parent.width
            height: 80
            onVisibleChanged: sidebar.participantsVisibleChanged()

            Text {
                id: participantHeader
                anchors { left: parent.left; top: parent.top }
                text: sidebar.tr(QT_TRANSLATE_NOOP("", "Participant List (%1)")).arg(sidebar.participantCount)
                font.bold: true
                font.pixelSize: 14
            }
            Row {
                anchors { right: parent.right; top: parent.top }
                spacing: 4
                ImageButton {
                    objectName: "undockParticipants"
                    width: 20; height: 20
                    imagePath: sidebar.imgUndockPanel
                    isTooltipEnabled: true; tooltipText: sidebar.tr(QT_TRANSLATE_NOOP("", "Undock Panel"))
                    onClicked: sidebar.undockParticipantPanel()
                }
                ImageButton {
                    width: 20; height: 20
                    imagePath: sidebar.imgHidePanel
                    isTooltipEnabled: true; tooltipText: sidebar.tr(QT_TRANSLATE_NOOP("", "Hide Panel"))
                    onClicked: sidebar.toggleParticipants()
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: participantHeader.bottom; topMargin: 4 }
                height: Math.max(0, participantPanel.height - 20)
                border.width: 1
                border.color: config.frameColor
                KrParticipantList {
                    id: participantList
                    objectName: "participantList"
                    anchors { fill: parent; margins: 1 }
                    onParticipantCountChanged: sidebar.updateParticipantCount()
                }
            }
        }

        Item {
            id: handRaisePanel
            objectName: "handRaisePanel"
            width: parent.width
            height: 100
            visible: false
            onVisibleChanged: sidebar.handRaiseVisibleChanged()

            Text {
                id: handRaiseHeader
                anchors { left: parent.left; top: parent.top }
                text: sidebar.tr(QT_TRANSLATE_NOOP("", "Hand Raise"))
                font.bold: true
                font.pixelSize: 14
            }
            Row {
                anchors { right: parent.right; top: parent.top }
                spacing: 4
                ImageButton {
                    width: 20; height: 20
                    imagePath: sidebar.imgUndockPanel
                    isTooltipEnabled: true; tooltipText: sidebar.tr(QT_TRANSLATE_NOOP("", "Undock Panel"))
                    onClicked: sidebar.undockHandRaisePanel()
                }
                ImageButton {
                    width: 20; height: 20
                    imagePath: sidebar.imgHidePanel
                    isTooltipEnabled: true; tooltipText: sidebar.tr(QT_TRANSLATE_NOOP("", "Hide Panel"))
                    onClicked: sidebar.toggleHandRaiseList()
                }
            }
            Column {
                anchors { left: parent.left; right: parent.right; top: handRaiseHeader.bottom; topMargin: 4 }
                spacing: 4
                Rectangle {
                    width: parent.width
                    height: Math.max(0, handRaisePanel.height - 40)
                    border.width: 1
                    border.color: config.frameColor
                    color: "black"
                    KrHandRaiseList {
                        objectName: "handRaiseList"
                        anchors { fill: parent; margins: 1 }
                    }
                }
                Item {
                    width: parent.width
                    height: 20
                    KrHandRaiseCheckBox { anchors.fill: parent }
                }
            }
        }

        Item {
            id: textChatPanel
            objectName: "textChatPanel"
            width: parent.width
            height: 220
            onVisibleChanged: sidebar.textChatVisibleChanged()

            Text {
                id: textChatHeader
                anchors { left: parent.left; top: parent.top }
                text: sidebar.tr(QT_TRANSLATE_NOOP("", "Text Chat"))
                font.bold: true
                font.pixelSize: 14
            }
            Row {
                anchors { right: parent.right; top: parent.top }
                spacing: 3
                ImageButton {
                    width: 20; height: 20
                    imagePath: sidebar.imgSaveToFile
                    imageWidth: 16; imageHeight: 16
                    onClicked: sessionOptions.saveChatToFile()
                }
                ImageButton {
                    objectName: "fontSmaller"
                    width: 20; height: 20
                    imagePath: sidebar.imgFontSmaller
                    isTooltipEnabled: true; tooltipText: sidebar.tr(QT_TRANSLATE_NOOP("", "Make Text Smaller"))
                    onClicked: { chatText.decreaseFontSize(2); chatInput.decreaseFontSize(2); sidebar.storeChatFontSize() }
                }
                ImageButton {
                    objectName: "fontNormal"
                    width: 20; height: 20
                    imagePath: sidebar.imgFontNormal
                    isTooltipEnabled: true; tooltipText: sidebar.tr(QT_TRANSLATE_NOOP("", "Reset Text Size"))
                    onClicked: { chatText.setFontSize(10); chatInput.setFontSize(10); sidebar.storeChatFontSize() }
                }
                ImageButton {
                    objectName: "fontBigger"
                    width: 20; height: 20
                    imagePath: sidebar.imgFontBigger
                    isTooltipEnabled: true; tooltipText: sidebar.tr(QT_TRANSLATE_NOOP("", "Make Text Bigger"))
                    onClicked: { chatText.increaseFontSize(2); chatInput.increaseFontSize(2); sidebar.storeChatFontSize() }
                }
                ImageButton {
                    objectName: "undockTextChat"
                    width: 20; height: 20
                    imagePath: sidebar.imgUndockPanel
                    isTooltipEnabled: true; tooltipText: sidebar.tr(QT_TRANSLATE_NOOP("", "Undock Panel"))
                    onClicked: sidebar.undockTextChatPanel()
                }
                ImageButton {
                    width: 20; height: 20
                    imagePath: sidebar.imgHidePanel
                    isTooltipEnabled: true; tooltipText: sidebar.tr(QT_TRANSLATE_NOOP("", "Hide Panel"))
                    onClicked: sidebar.toggleTextChat()
                }
            }
            Item {
                id: chatComboItem
                anchors { left: parent.left; right: parent.right; top: textChatHeader.bottom; topMargin: 4 }
                height: 24
                z: 3
                KrChatComboBox { anchors.fill: parent }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: chatComboItem.bottom; bottom: inputRow.top }
                color: config.panelColor
                Rectangle {
                    id: chatFrame
                    anchors { fill: parent; leftMargin: 4; rightMargin: 4; topMargin: 4; bottomMargin: 20 }
                    border.width: 1
                    border.color: config.frameColor
                    KrChatTextBrowser {
                        id: chatText
                        objectName: "chatTextBrowser"
                        anchors { fill: parent; margins: 1 }
                    }
                }
                KrChatToLabel {
                    anchors { left: parent.left; leftMargin: 4; top: chatFrame.bottom; topMargin: 4 }
                    width: parent.width - 8; height: Math.max(14, implicitHeight)
                }
            }
            Item {
                id: inputRow
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                // Taller while the input's placeholder needs more lines (a language's longer reason).
                height: Math.max(50, chatInput.placeholderHeight + 2)
                Rectangle {
                    id: inputFrame
                    width: 200; height: parent.height
                    border.width: 1
                    border.color: config.frameColor
                    KrChatInput {
                        id: chatInput
                        objectName: "chatInput"
                        anchors { fill: parent; margins: 1 }
                    }
                }
                Column {
                    anchors { left: inputFrame.right; verticalCenter: parent.verticalCenter }
                    width: 20; height: 40
                    spacing: 8
                    KrChatScrollButton { anchors.right: parent.right; width: 16; height: 16 }
                    KrChatButton { anchors.right: parent.right; width: 16; height: 16 }
                }
            }
        }
    }
}
