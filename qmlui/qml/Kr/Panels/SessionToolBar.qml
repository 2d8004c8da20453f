import QtQuick 2.15
import Kr.Controls 1.0

// The session tool bar under the side column's buttons: audio tuning, recording, showing the
// panels, raising the hand, screen annotation, support and call information. The main scene and
// the mini tool bar both use it; it works with their facades, window manager, settings and side
// panels (ids and context names of the document that holds it).
Row {
    id: toolBar
    spacing: 1

    property alias audioTuningWizardButton: btnAudioTuningWizard
    property alias recordToggleButton: btnRecord
    property alias recordingAnimation: animRecordDot
    property alias raiseHandToggleButton: btnToggleRaiseHand
    property alias dockWidgetsButton: btnShowParticipantsAndChat
    property alias annotationToggleButton: btnToggleAnnotationToolBar

    signal toggleRecordClicked()
    signal showParticipantsAndChatClicked()
    signal toggleHandRaiseClicked()
    signal showSupportDialogClicked()

    function tr(text) { return translator ? translator.translate(text) + translator.emptyString : text }
    function inSession() { return sessionOptions.isSessionInProgress === true }

    ImageButton {
        id: btnAudioTuningWizard
        objectName: "btnAudioTuningWizard"
        width: 39; height: 32
        imagePath: "qrc:/Images/Resources/headset_24x24.png"
        imageWidth: 24; imageHeight: 24
        isTooltipEnabled: true
        tooltipText: toolBar.tr(QT_TRANSLATE_NOOP("", "Switch to Audio Tuning Wizard"))
        onClicked: windowManager.showAudioTuningWizardDialog()
    }
    ImageButton {
        id: btnRecord
        objectName: "btnRecord"
        width: 39; height: 32
        visible: false
        isToggleEnabled: true
        imagePath: isToggled ? "qrc:/Images/Resources/record-stop.png" : "qrc:/Images/Resources/record-start.png"
        imageWidth: 24; imageHeight: 24
        isTooltipEnabled: true
        tooltipText: toolBar.tr(QT_TRANSLATE_NOOP("", "Start or Stop Recording the Meeting"))
        onClicked: {
            toolBar.toggleRecordClicked()
            if (!toolBar.inSession())
                return
            if (isToggled)
                recordingOptions.recordSession()
            else
                recordingOptions.stopRecording()
        }
        AnimatedImage {
            id: animRecordDot
            objectName: "animRecordDot"
            anchors.centerIn: parent
            width: 16; height: 16
            z: 3
            source: "qrc:/Images/Resources/record-dot.gif"
            visible: false
            playing: visible
        }
    }
    ImageButton {
        id: btnShowParticipantsAndChat
        objectName: "btnShowParticipantsAndChat"
        width: 39; height: 32
        imagePath: "qrc:/Images/Resources/participant_list_text_chat_24x24.png"
        imageWidth: 24; imageHeight: 24
        isTooltipEnabled: true
        tooltipText: toolBar.tr(QT_TRANSLATE_NOOP("", "Show Participant List, Hand Raise List and Text Chat"))
        onClicked: {
            toolBar.showParticipantsAndChatClicked()
            var feedback = sessionOptions.hasFeedbackUrl()
            if (windowManager.isNormalWindowMode()) {
                windowManager.hideUndockedParticipantPanel()
                windowManager.hideUndockedChatPanel()
                windowManager.hideUndockedHandRaisePanel()
                if (feedback)
                    windowManager.hideUndockedFeedbackPanel()
            }
            sessionSidebar.showParticipants()
            sessionSidebar.showHandRaiseList()
            sessionSidebar.showTextChat()
            if (feedback)
                sessionSidebar.showFeedbackPanel()
        }
    }
    ImageButton {
        id: btnToggleRaiseHand
        objectName: "btnToggleRaiseHand"
        width: 39; height: 32
        isEnabled: false
        isToggleEnabled: true
        imagePath: isToggled ? "qrc:/Images/Resources/hand-lower.png" : "qrc:/Images/Resources/hand-raise.png"
        imageWidth: 24; imageHeight: 24
        isTooltipEnabled: true
        tooltipText: toolBar.tr(QT_TRANSLATE_NOOP("", "Raise or Lower Your Hand"))
        onClicked: {
            toolBar.toggleHandRaiseClicked()
            if (isToggled) {
                sessionOptions.raiseHand()
                sessionOptions.isHandRaiseToggled = true
                sessionSidebar.showHandRaiseList()
            } else {
                sessionOptions.lowerHand()
                sessionOptions.isHandRaiseToggled = false
            }
        }
    }
    ImageButton {
        id: btnToggleAnnotationToolBar
        objectName: "btnToggleAnnotationToolBar"
        width: 39; height: 32
        imagePath: "qrc:/Images/Resources/annotate_24x24.png"
        imageWidth: 24; imageHeight: 24
        isTooltipEnabled: true
        tooltipText: toolBar.tr(QT_TRANSLATE_NOOP("", "Annotate Your Screen"))
        onClicked: {
            windowManager.setMiniToolBarPos(settings.readInt(config.strMiniToolBarX),
                                            settings.readInt(config.strMiniToolBarY))
            windowManager.showAnnotationToolBar(true)
        }
    }
    ImageButton {
        id: btnShowSupportDialog
        objectName: "btnShowSupportDialog"
        width: 39; height: 32
        imagePath: "qrc:/Images/Resources/support_24x24.png"
        imageWidth: 24; imageHeight: 24
        isTooltipEnabled: true
        tooltipText: toolBar.tr(QT_TRANSLATE_NOOP("", "Show the Support Dialog"))
        onClicked: {
            toolBar.showSupportDialogClicked()
            windowManager.showSupportDialog()
        }
    }
    ImageButton {
        id: btnShowCallInfo
        objectName: "btnShowCallInfo"
        width: 39; height: 32
        imagePath: "qrc:/Images/Resources/information_24x24.png"
        imageWidth: 24; imageHeight: 24
        isTooltipEnabled: true
        tooltipText: toolBar.tr(QT_TRANSLATE_NOOP("", "Show the Call Information Dialog"))
        onClicked: windowManager.showInfoDialog()
    }

    states: [
        State {
            name: "default"
            PropertyChanges { target: btnToggleRaiseHand; isEnabled: false; isToggled: false }
            PropertyChanges { target: btnAudioTuningWizard; visible: true }
            PropertyChanges { target: btnRecord; visible: false }
        },
        State {
            name: "connectedHost"
            PropertyChanges { target: btnToggleRaiseHand; isEnabled: true }
            PropertyChanges { target: btnAudioTuningWizard; visible: false }
            PropertyChanges { target: btnRecord; visible: true; isEnabled: true; isToggled: false }
        },
        State {
            name: "connectedGuest"
            PropertyChanges { target: btnToggleRaiseHand; isEnabled: true }
            PropertyChanges { target: btnAudioTuningWizard; visible: true }
            PropertyChanges { target: btnRecord; visible: false }
        },
        State {
            name: "connectedPlayback"
            PropertyChanges { target: btnToggleRaiseHand; isEnabled: false }
            PropertyChanges { target: btnAudioTuningWizard; visible: true }
            PropertyChanges { target: btnRecord; visible: false }
        }
    ]
    Component.onCompleted: state = "default"
}
