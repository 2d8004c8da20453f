import QtQuick 2.15
import KrProxyWidgets 1.0
import Kr.Controls 1.0
import Kr.Panels 1.0

// The mini tool bar that replaces the main window while presenting: the side column's sharing and
// audio buttons and the session tool bar. It opens the panels as undocked windows and follows the
// main scene's facades, which the window manager sets as context properties.
Rectangle {
    id: miniToolBar
    width: 241
    height: 97
    color: config.panelColor
    gradient: Gradient {
        GradientStop { position: 0.0; color: "white" }
        GradientStop { position: 0.5; color: config.frameColor }
    }

    function tr(text) { return translator ? translator.translate(text) + translator.emptyString : text }
    function inSession() { return sessionOptions.isSessionInProgress === true }
    function isModerator() {
        return sessionOptions.isLocalParticipantHost() || sessionOptions.isModeratorFull()
                || sessionOptions.isModeratorLimited()
    }
    function isHostOrFullModerator() { return sessionOptions.isLocalParticipantHost() || sessionOptions.isModeratorFull() }
    function canWb() { return accountDialog ? accountDialog.canWb === true : false }
    function idleShareImage() { return canWb() ? config.imgStartScreenShare : config.imgWorkplaceAdd }
    // Stored panel geometry; y takes def when nothing is stored.
    function storedInt(key, def) { return config.isKeyEmpty(key) ? def : settings.readInt(key) }

    function checkWbAccess() {
        sessionButtonRowRect.state = (accountInfo.canWb === false || sessionOptions.isValidatedGuest() === true)
                ? "wbBtnHidden" : "wbBtnVisible"
    }
    function swapButton() {
        if (inSession()) {
            toolbar.state = isHostOrFullModerator() ? "connectedHost" : "connectedGuest"
        } else {
            toolbar.state = "default"
            toolbar.raiseHandToggleButton.isToggled = false
        }
    }
    function checkMuted() {
        btnMic.isEnabled = inSession() && (sessionOptions.canMic === true || sessionOptions.isHandRaiseGranted())
        btnMic.isToggled = sessionOptions.isMyVoipMuted === true
    }
    function undockParticipantPanel() {
        var w = storedInt(config.strParticipantPanelW, 220), h = storedInt(config.strParticipantPanelH, 220)
        windowManager.restoreParticipantView(storedInt(config.strParticipantPanelX, 0),
                                             storedInt(config.strParticipantPanelY, 30), w, h)
        windowManager.undockParticipantPanel()
        windowManager.setParticipantPanelSize(w, h)
        settings.writeSetting(config.strParticipantPanelUndocked, true)
    }
    function undockHandRaisePanel() {
        var w = storedInt(config.strHandRaisePanelW, 220), h = storedInt(config.strHandRaisePanelH, 220)
        windowManager.restoreHandRaiseView(storedInt(config.strHandRaisePanelX, 0),
                                           storedInt(config.strHandRaisePanelY, 270), w, h)
        windowManager.undockHandRaisePanel()
        windowManager.setHandRaisePanelSize(w, h)
        settings.writeSetting(config.strHandRaisePanelUndocked, true)
    }
    function undockTextChatPanel() {
        var w = storedInt(config.strTextChatPanelW, 220), h = storedInt(config.strTextChatPanelH, 220)
        windowManager.restoreTextChatView(storedInt(config.strTextChatPanelX, 0),
                                          storedInt(config.strTextChatPanelY, 510), w, h)
        windowManager.undockTextChatPanel()
        windowManager.setTextChatPanelSize(w, h)
        settings.writeSetting(config.strTextChatPanelUndocked, true)
    }
    function setLockImage() { btnLockMeeting.imagePath = sessionOptions.isSessionLocked() ? config.imgCloseLock : config.imgOpenLock }

    Config { id: config }
    KrSettings { id: settings }

    Row {
        id: sessionButtonRowRect
        objectName: "sessionButtonRowRect"
        x: 1; y: 1; height: 62
        spacing: 2
        state: "wbBtnVisible"
        states: [
            State {
                name: "wbBtnVisible"
                PropertyChanges { target: btnShareScreen; width: 53; isBold: false; imageWidth: 16; imageHeight: 16 }
                PropertyChanges { target: btnWhiteBoard; visible: true }
                PropertyChanges { target: btnWhiteBoardContext; visible: true }
                PropertyChanges { target: btnSwitchToMiniToolBar; width: 32 }
                PropertyChanges { target: btnLockMeeting; width: 32 }
            },
            State {
                name: "wbBtnHidden"
                PropertyChanges { target: btnShareScreen; width: 91; isBold: true; imageWidth: 24; imageHeight: 24 }
                PropertyChanges { target: btnWhiteBoard; visible: false }
                PropertyChanges { target: btnWhiteBoardContext; visible: false }
                PropertyChanges { target: btnSwitchToMiniToolBar; width: 71 }
                PropertyChanges { target: btnLockMeeting; width: 71 }
            }
        ]

        TextImageButton {
            id: btnShareScreen
            objectName: "btnShareScreen"
            width: 53; height: 60
            fontSize: 12
            imagePath: config.imgStartScreenShare
            label: miniToolBar.tr(QT_TRANSLATE_NOOP("", " Share\nScreen"))
            isEnabled: false
            onClicked: {
                var presenter = sessionOptions.isPresenter === true
                var paused = sessionOptions.isPresentationPaused() === true
                var wb = miniToolBar.canWb()
                if (miniToolBar.inSession() && !presenter && paused) {
                    sessionOptions.startSharing()
                } else if (miniToolBar.inSession() && presenter && !paused) {
                    sessionOptions.pauseSharing()
                    imagePath = wb ? config.imgMediaPause : config.imgMediaPause24x24
                } else if (miniToolBar.inSession() && presenter && paused) {
                    sessionOptions.resumeSharing()
                    imagePath = wb ? config.imgMediaPlay : config.imgMediaPlay24x24
                } else {
                    imagePath = miniToolBar.idleShareImage()
                }
            }
        }
        ImageButton {
            id: btnShareScreenContext
            objectName: "btnShareScreenContext"
            width: 22; height: 60
            imagePath: config.imgNavDown
            isEnabled: false
            onClicked: windowManager.showPresentationSettingsMenu(btnShareScreenContext)
        }
        TextImageButton {
            id: btnWhiteBoard
            objectName: "btnWhiteBoard"
            width: 53; height: 60
            fontSize: 12
            imagePath: config.imgStartWhiteboard
            label: miniToolBar.tr(QT_TRANSLATE_NOOP("", "Share\nBoard"))
            isEnabled: false
            onClicked: {
                var sharing = sessionOptions.isWbSharing === true
                var paused = sessionOptions.isWbSharingPaused === true
                if (!sharing && !paused)
                    sessionOptions.startWbSharing()
                else if (sharing && !paused)
                    sessionOptions.pauseWbSharing()
                else if (sharing && paused)
                    sessionOptions.resumeWbSharing()
            }
        }
        ImageButton {
            id: btnWhiteBoardContext
            objectName: "btnWhiteBoardContext"
            width: 22; height: 60
            imagePath: config.imgNavDown
            isEnabled: false
            onClicked: windowManager.showWhiteboardMenu(btnWhiteBoardContext)
        }
        Grid {
            columns: 2
            rowSpacing: 1
            ImageButton {
                id: btnSpeaker
                objectName: "btnSpeaker"
                width: 31; height: 29
                imageWidth: 24; imageHeight: 24
                isToggleEnabled: true
                imagePath: isToggled ? config.imgLoudSpeakerOff : config.imgLoudSpeaker
                isEnabled: false
                onIsToggledChanged: sessionOptions.muteSpeakers(isToggled)
            }
            ImageButton {
                id: btnSpeakerContext
                width: 20; height: 29
                imagePath: config.imgNavDown
                onClicked: windowManager.showOutputDevicesMenu(btnSpeakerContext)
            }
            ImageButton {
                id: btnMic
                objectName: "btnMic"
                width: 31; height: 30
                imageWidth: 24; imageHeight: 24
                isToggleEnabled: true
                imagePath: isToggled ? config.imgMicOff : config.imgMic
                isEnabled: false
                onClicked: {
                    if (isToggled)
                        sessionOptions.muteMyVoip()
                    else
                        sessionOptions.unmuteMyVoip()
                }
            }
            ImageButton {
                id: btnMicContext
                width: 20; height: 30
                imagePath: config.imgNavDown
                onClicked: windowManager.showInputDevicesMenu(btnMicContext)
            }
        }
        Column {
            spacing: 1
            ImageButton {
                id: btnSwitchToMiniToolBar
                objectName: "btnSwitchToMiniToolBar"
                width: 32; height: 60
                imagePath: config.imgMaxMode
                onClicked: if (!windowManager.isNormalWindowMode()) windowManager.switchToNormalWindowMode()
            }
            ImageButton {
                id: btnLockMeeting
                objectName: "btnLockMeeting"
                width: 32; height: 30
                imagePath: config.imgOpenLock
                visible: false
                onClicked: sessionOptions.toggleLockSession()
            }
        }
    }

    SessionToolBar {
        id: toolbar
        objectName: "toolbar"
        x: 1; y: 64
        onShowParticipantsAndChatClicked: {
            miniToolBar.undockParticipantPanel()
            miniToolBar.undockTextChatPanel()
            miniToolBar.undockHandRaisePanel()
            if (sessionOptions.hasFeedbackUrl())
                sessionSidebar.undockFeedbackPanel()
        }
        onToggleHandRaiseClicked: {
            if (raiseHandToggleButton.isToggled)
                sessionOptions.raiseHand()
            else
                sessionOptions.lowerHand()
        }
        onShowSupportDialogClicked: windowManager.showSupportDialog()
        Component.onCompleted: dockWidgetsButton.tooltipText = miniToolBar.tr(QT_TRANSLATE_NOOP("", "Show Floating Windows"))
    }

    Connections {
        target: windowManager
        function onUndockedParticipantsPanelClosed() { settings.writeSetting(config.strParticipantPanelUndocked, false) }
        function onUndockedHandRaisePanelClosed() { settings.writeSetting(config.strHandRaisePanelUndocked, false) }
        function onUndockedTextChatPanelClosed() { settings.writeSetting(config.strTextChatPanelUndocked, false) }
        function onWindowModeChanged() {
            var canRecord = sessionOptions.canRecord === true
            toolbar.recordToggleButton.isEnabled = canRecord
            toolbar.recordToggleButton.imagePath = canRecord ? "qrc:/Images/Resources/record-start.png"
                                                             : "qrc:/Images/Resources/record-stop.png"
        }
    }

    Connections {
        target: sessionOptions
        function onIsModeratorChanged() {
            var moderator = miniToolBar.isModerator()
            btnShareScreen.isEnabled = moderator
            btnShareScreenContext.isEnabled = moderator
            btnWhiteBoard.isEnabled = moderator
            btnWhiteBoardContext.isEnabled = moderator
        }
        function onConnectedChanged() {
            toolbar.recordingAnimation.visible = false
            miniToolBar.swapButton()
            miniToolBar.checkMuted()
            var code = sessionOptions.currentAccessCode()
            if (miniToolBar.inSession()) {
                var moderator = miniToolBar.isModerator()
                if (moderator) {
                    btnShareScreen.isEnabled = true
                    btnShareScreenContext.isEnabled = true
                    btnWhiteBoard.isEnabled = true
                    btnWhiteBoardContext.isEnabled = true
                    btnShareScreen.imagePath = miniToolBar.idleShareImage()
                    btnWhiteBoard.imagePath = config.imgStartWhiteboard
                }
                btnSpeaker.isEnabled = true
                if (sessionOptions.isPlaybackAccessCode(code))
                    toolbar.state = "connectedPlayback"
                else
                    toolbar.state = miniToolBar.isHostOrFullModerator() ? "connectedHost" : "connectedGuest"
                var lock = miniToolBar.isHostOrFullModerator()
                btnLockMeeting.visible = lock
                btnSwitchToMiniToolBar.height = lock ? 30 : 60
            } else {
                toolbar.state = "default"
                btnWhiteBoard.imagePath = config.imgStartWhiteboard
                btnShareScreen.imagePath = miniToolBar.idleShareImage()
                btnMic.isEnabled = false
                btnMic.isToggled = false
                btnSpeaker.isEnabled = false
                btnShareScreen.isEnabled = false
                btnShareScreenContext.isEnabled = false
                btnWhiteBoard.isEnabled = false
                btnWhiteBoardContext.isEnabled = false
                btnLockMeeting.visible = false
                btnSwitchToMiniToolBar.visible = true
                btnSwitchToMiniToolBar.height = 60
            }
            toolbar.raiseHandToggleButton.isToggled = false
        }
        function onMyVoipMuteChanged() { miniToolBar.checkMuted() }
        function onRaiseHandGrantedChanged() { miniToolBar.checkMuted() }
        function onIsRecordingSessionChanged() {
            var recording = sessionOptions.isRecordingSession === true
            toolbar.recordToggleButton.isToggled = recording
            toolbar.recordingAnimation.visible = recording
        }
        function onRaiseHandChanged() { toolbar.raiseHandToggleButton.isToggled = sessionOptions.isHandRaised() }
        // The share-screen picture tells the user's own sharing, not another participant's.
        function onPresentationPaused() {
            if (sessionOptions.isPresenter === true)
                btnShareScreen.imagePath = miniToolBar.canWb() ? config.imgMediaPlay : config.imgMediaPlay24x24
            else
                btnShareScreen.imagePath = miniToolBar.idleShareImage()
        }
        function onPresentationResume() {
            if (sessionOptions.isPresenter === true)
                btnShareScreen.imagePath = miniToolBar.canWb() ? config.imgMediaPause : config.imgMediaPause24x24
            else
                btnShareScreen.imagePath = miniToolBar.idleShareImage()
        }
        function onPresenterChanged() {
            var inSession = miniToolBar.inSession()
            var moderator = miniToolBar.isModerator()
            var enabled
            if (sessionOptions.isPresenter === true) {
                enabled = inSession
            } else {
                enabled = moderator && inSession
                if (sessionOptions.hasPresenter !== true)
                    btnShareScreen.imagePath = miniToolBar.idleShareImage()
            }
            btnShareScreen.isEnabled = enabled
            btnShareScreenContext.isEnabled = enabled
        }
        function onWbSharingPausedChanged() {
            btnWhiteBoard.imagePath = sessionOptions.isWbSharingPaused === true ? config.imgMediaPlay : config.imgMediaPause
        }
        function onWbSharingChanged() {
            if (sessionOptions.isWbSharing !== true)
                btnWhiteBoard.imagePath = config.imgStartWhiteboard
        }
        function onSessionLockedChanged() { miniToolBar.setLockImage() }
        function onLockSessionComplete() { miniToolBar.setLockImage() }
        function onUnlockSessionComplete() { miniToolBar.setLockImage() }
    }

    Connections {
        target: sharedScreen
        ignoreUnknownSignals: true
        function onSharingChanged() {
            if (sharedScreen.isSharingScreen === true && sessionOptions.isPresenter === true)
                btnShareScreen.imagePath = miniToolBar.canWb() ? config.imgMediaPause : config.imgMediaPause24x24
            else if (sharedScreen.isSharingScreen !== true)
                btnShareScreen.imagePath = miniToolBar.idleShareImage()
        }
    }

    Connections {
        target: accountInfo
        ignoreUnknownSignals: true
        function onValidateSuccess() { miniToolBar.checkWbAccess() }
        function onValidateFail() { miniToolBar.checkWbAccess() }
    }
}
