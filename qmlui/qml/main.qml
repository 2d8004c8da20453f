import QtQuick 2.15
import KrProxyWidgets 1.0
import KrSceneHost 1.0
import Kr.Main 1.0
import Kr.Web 1.0
import Kr.Controls 1.0
import Kr.Panels 1.0
import Kr.Dialogs 1.0

// The main window's scene: the top bar with the room information and the join buttons, the room
// page with the presentation area over it, the side column with the sharing and audio buttons, the
// session tool bar and the side panels; the room list, the account element and the balloons above.
// The main window sets the context properties (the list models, "translator", "login") before it
// loads this document and finds the facades below by their object names.
Rectangle {
    id: mainRect
    width: config.minWidth
    height: config.minHeight
    focus: true
    color: config.outerColor

    property bool useWebWbInPanel: false
    property bool didShowAllToolBars: true
    property bool needPresentation: false

    function tr(text) { return translator ? translator.translate(text) + translator.emptyString : text }
    function inSession() { return sessionOptions.isSessionInProgress === true }

    // The buttons' state, whichever button kit they are built from (the scene's first buttons or
    // the common controls).
    function setButtonProperty(button, names, value) {
        if (!button)
            return
        for (var i = 0; i < names.length; ++i) {
            if (names[i] in button) {
                button[names[i]] = value
                return
            }
        }
    }
    function setButtonEnabled(button, on) { setButtonProperty(button, ["isEnabled", "enabled"], on) }
    function setButtonImage(button, image) { setButtonProperty(button, ["imagePath", "image"], image) }
    // A label given as its untranslated text: it stays bound, so it follows a language switch.
    function setButtonLabel(button, source) {
        setButtonProperty(button, ["label", "text"], Qt.binding(function () { return mainRect.tr(source) }))
    }
    function setButtonToggled(button, on) { setButtonProperty(button, ["isToggled", "toggled"], on) }
    function setLockImage(locked) {
        if ("locked" in btnLockMeeting)
            btnLockMeeting.locked = locked
        else
            setButtonImage(btnLockMeeting, locked ? config.imgCloseLock : config.imgOpenLock)
    }
    function setProperty(target, name, value) {
        if (target && name in target)
            target[name] = value
    }
    function setRecordAllowed(allowed) {
        var button = sessionToolBar.recordToggleButton
        if (!button)
            return
        setButtonEnabled(button, allowed)
        setButtonImage(button, allowed ? "qrc:/Images/Resources/record-start.png" : "qrc:/Images/Resources/record-stop.png")
    }
    function isModerator() {
        return sessionOptions.isLocalParticipantHost() === true || sessionOptions.isModeratorFull() === true
            || sessionOptions.isModeratorLimited() === true
    }
    // The small mini button and the lock button for moderators, the tall mini button otherwise.
    function setModeratorButtons(moderator) {
        btnSwitchToMiniToolBar.visible = !moderator
        btnSwitchToMiniToolBarSmall.visible = moderator
        btnLockMeeting.visible = moderator
    }
    function presenterStatusText() {
        return mainRect.tr(QT_TRANSLATE_NOOP("", "<b>Presenter:</b> %1")).arg(PlainText.escape(sessionOptions.currentPresenterName()))
    }
    function loadRoomPage(code, afterValidate) { webManageSession.initializeUrl(code, afterValidate === true) }
    function blankRoomPage() { webManageSession.blankUrl() }

    // --- Functions the scene's components call ---
    function resizeToWindow() {
        mainRect.width = windowManager.width
        mainRect.height = windowManager.height
        resizeWhiteboardTab()
        sessionSidebar.resizePanels()
    }
    function getSplitPosition() { return whiteBoardTab.getSplitPosition() }
    function resizeWhiteboardTab() { whiteBoardTab.resizeWhiteboardTab() }
    function handlePresenterChange() { whiteBoardTab.handlePresenterChange() }
    function switchToMiniToolbarMode() {
        windowManager.switchToMiniToolbarMode()
        windowManager.setMiniToolBarPos(settings.readInt(config.strMiniToolBarX, 0),
                                        settings.readInt(config.strMiniToolBarY, 0))
    }
    function hideAllToolBars() {
        sessionRect.hide()
        sessionControlRect.hide()
        recordingsControl.visible = false
        didShowAllToolBars = false
    }
    function showAllToolBars() {
        sessionRect.show()
        sessionControlRect.show()
        recordingsControl.visible = recordingOptions.isPlayingRecording === true
        didShowAllToolBars = true
    }
    // Commands for the room page: every value is JSON-encoded, so that a quote or a brace in a
    // room name or tab cannot change the script the page runs.
    function sendCmd(command) {
        var text = typeof command === "string" ? command : JSON.stringify(command)
        webManageSession.callJS("Ext.app.onCmd(" + text + ")")
    }
    function activateTab(tab) { sendCmd({ action: "activateTab", tab: String(tab) }) }
    function showPresentationTab(show) {
        sendCmd({ action: "showTab", tab: "presentation", visible: show === true })
    }
    // --- What the presentation area asks of the scene's controls ---
    function setShareScreenButtonsEnabled(enabled) {
        mainRect.setButtonEnabled(btnShareScreen, enabled)
        mainRect.setButtonEnabled(btnShareScreenContext, enabled)
    }
    function shareScreenIdleImage() { return accountDialog.canWb ? config.imgStartScreenShare : config.imgWorkplaceAdd }
    function setShareScreenIdleImage() { setButtonImage(btnShareScreen, shareScreenIdleImage()) }
    function setShareScreenImage(image) { setButtonImage(btnShareScreen, image) }
    function setRoomStatusText(text) { sessionInfoBox.setConnectedStatusText(text) }
    function restoreRoomStatusText() { sessionInfoBox.restorConnectedStatusText() }
    function showScalingToolTip(text) {
        var button = viewToolBar.scalingButton
        if (button)
            windowManager.showToolTip(button.width, button.height, text, button)
    }
    function showPresentationRect(show) {
        centerRect.state = show ? "presentation" : "roominfo"
        windowManager.setWbPasteEnabled(show)
    }
    // A validated account: the room list takes the focus, the whiteboard's buttons, panel and
    // splitter follow the account's whiteboard right, the side column and the top bar open and the
    // room page loads the current room (or goes blank).
    function accountValidated() {
        sessionDialog.setFocus()
        sessionDialog.setButton()
        if (!sessionDialog.isOpened && sessionDialog.onLaunchLoad !== true)
            sessionDialog.show()
        var wb = accountDialog.canWb === true
        sessionButtonRowRect.state = (!wb || sessionOptions.isValidatedGuest() === true) ? "wbBtnHidden" : "wbBtnVisible"
        showPresentationTab(wb)
        setWhiteboardPanelVisible(wb)
        whiteBoardTab.splitter.visible = wb
        sessionRect.show()
        sessionControlRect.show()
        if (sessionDialog.currentIndex >= 0) {
            loadRoomPage(KrSessionListModel.getAccessCode(sessionDialog.currentIndex), true)
        } else {
            webManageSession.blankUrl()
            if (sessionDialog.firstValidation !== true)
                sessionDialog.needClean = true
        }
        setProperty(sessionDialog, "onLaunchLoad", false)
        sessionDialog.firstValidation = false
    }
    function useWebWb(flag) { setWhiteboardPanelVisible(true) }
    function setWhiteboardPanelVisible(visible) {
        whiteBoardTab.whiteBoard.visible = visible
        sessionOptions.sendLog("whiteBoard.visible= " + visible)
    }

    // --- Non-visual elements ---
    Config { id: config; objectName: "config" }
    KrSettings { id: settings }
    KrNotifications { id: notifications; objectName: "notifications" }
    KrWindowManager {
        id: windowManager
        objectName: "windowManager"
        minimumWidth: config.minWidth
        minimumHeight: config.minHeight
        onSizeChanged: mainRect.resizeToWindow()
    }
    KrRecordingOptions { id: recordingOptions; objectName: "recordingOptions" }
    KrSessionOptions {
        id: sessionOptions
        objectName: "sessionOptions"
        property bool isHandRaiseToggled: false
        property bool isScreenSharingToggled: false
        onIsHandRaiseToggledChanged: mainRect.setButtonToggled(sessionToolBar.raiseHandToggleButton, sessionOptions.isHandRaised() === true)

        // A muted participant without rights cannot unmute from here.
        function checkMuted() {
            mainRect.setButtonToggled(btnMic, sessionOptions.isMyVoipMuted === true)
            mainRect.setButtonEnabled(btnMic, mainRect.inSession() && (sessionOptions.isMyVoipMuted !== true || mainRect.isModerator()))
        }
        function checkModeratorPermissions() {
            var host = sessionOptions.isLocalParticipantHost() === true
            var full = host || sessionOptions.isModeratorFull() === true
            var limited = !full && sessionOptions.isModeratorLimited() === true
            if (full || limited) {
                mainRect.setProperty(sessionToolBar.raiseHandToggleButton, "visible", true)
                sessionToolBar.state = full ? "connectedHost" : "connectedGuest"
                if (full) {
                    mainRect.setProperty(sessionToolBar.recordToggleButton, "visible", host)
                    mainRect.setProperty(sessionToolBar.audioTuningWizardButton, "visible", !host)
                }
            } else {
                mainRect.setProperty(sessionSidebar, "isShowingHandRaise", false)
                sessionToolBar.state = "connectedGuest"
            }
            if (windowManager.isParticipantPanelUndocked() !== true)
                sessionSidebar.showParticipants()
            mainRect.setModeratorButtons(full || limited)
            checkMuted()
        }
    }

    // Every place not covered by a control shows the arrow.
    MouseArea {
        anchors.fill: parent
        z: -1
        KrCursorArea { anchors.fill: parent; shape: Qt.ArrowCursor }
    }

    // --- Top bar ---
    Rectangle {
        id: sessionControlRect
        objectName: "sessionControlRect"
        anchors { top: parent.top; left: parent.left; right: parent.right; rightMargin: sessionRect.state === "hidden" ? 0 : 240 }
        height: 70
        gradient: Gradient {
            GradientStop { position: 0.0; color: "white" }
            GradientStop { position: 0.5; color: config.frameColor }
        }
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: "#666666" }

        function show() { state = "opened" }
        function hide() { state = "hidden" }
        state: "opened"
        states: [
            State { name: "opened"; PropertyChanges { target: sessionControlRect; height: 70 } },
            State {
                name: "hidden"
                PropertyChanges { target: sessionControlRect; height: 10 }
                PropertyChanges { target: roomsButtonOverlay; visible: false }
                PropertyChanges { target: sessionInfoBox; visible: false }
                PropertyChanges { target: joinButtonsOverlay; visible: false }
                PropertyChanges { target: sideRectBackground; visible: false }
            }
        ]
        transitions: [
            Transition { to: "opened"; NumberAnimation { properties: "height"; duration: 300; easing.type: Easing.OutCubic } },
            Transition { to: "hidden"; NumberAnimation { properties: "height"; duration: 300; easing.type: Easing.InCubic } }
        ]

        InfoPanel {
            id: sessionInfoBox
            objectName: "sessionInfoBox"
            anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -6; top: parent.top; bottom: parent.bottom; topMargin: 4; bottomMargin: 4 }

            function updateSessionInfo() {
                if (mainRect.inSession())
                    return
                var rows = sessionOptions.rowCount
                if ((config.recentRoomNumber !== "" && rows > 0) || sessionDialog.currentRoom) {
                    setInfo(config.recentRoomName, config.recentRoomNumber)
                } else if (rows === 0) {
                    setPlaceholderInfo(QT_TRANSLATE_NOOP("", "None Selected"), QT_TRANSLATE_NOOP("", "Please Add a Room"))
                    config.recentRoomName = ""
                    config.recentRoomNumber = ""
                }
            }
            function removeSessionInfo() { setPlaceholderInfo(QT_TRANSLATE_NOOP("", "None Selected"), QT_TRANSLATE_NOOP("", "Please Select a Room")) }
            // The recording that plays (its title and number; an empty number while none plays):
            // the box shows it, while the recent room stays the room chosen before it.
            property string recordingName: ""
            property string recordingNumber: ""
            function showRecent() {
                if (recordingNumber !== "")
                    setInfo(recordingName, recordingNumber)
                else
                    setInfo(config.recentRoomName, config.recentRoomNumber)
            }
            Component.onCompleted: removeSessionInfo()
        }

    }

    // --- Centre: the room page with the presentation area over it ---
    Rectangle {
        id: centerRect
        objectName: "centerRect"
        anchors { top: sessionControlRect.bottom; left: parent.left; right: sessionRect.left; bottom: parent.bottom }
        color: config.outerColor
        state: "roominfo"
        states: [
            State { name: "roominfo"; PropertyChanges { target: whiteBoardTab; opacity: 0.0 } },
            State { name: "presentation"; PropertyChanges { target: whiteBoardTab; opacity: 1.0 } }
        ]

        Rectangle {
            id: tabFrame
            anchors { fill: parent; margins: 4; bottomMargin: 4 + (recordingsControl.visible ? recordingsControl.height : 0) }
            color: "transparent"
            border.color: config.tabBorderColor
            border.width: 1
            WebPanel {
                id: webManageSession
                objectName: "webManageSession"
                anchors { fill: parent; margins: 1 }
                visible: !libraryPanel.shown
            }
            PresentationArea {
                id: whiteBoardTab
                anchors { fill: parent; topMargin: 30; margins: 1 }
                visible: !libraryPanel.shown
                config: config
                sessionOptions: sessionOptions
                windowManager: windowManager
                accountInfo: accountDialog
                scene: mainRect
            }
        }
        // Above the hosted shared screen and whiteboard widgets.
        Overlay {
            id: viewToolBarOverlay
            anchors { top: parent.top; right: parent.right; topMargin: 4; rightMargin: 20 }
            // The view tool bar acts on the presentation, which the library panel hides.
            visible: !libraryPanel.shown
            width: viewToolBar.width
            height: viewToolBar.height
            z: 10
            ViewToolBar {
                id: viewToolBar
                area: whiteBoardTab
                scene: mainRect
                config: config
                windowManager: windowManager
                sessionOptions: sessionOptions
            }
        }
        // The main window's lists over the room page (the room menus and the File menu open it).
        LibraryPanel {
            id: libraryPanel
            objectName: "libraryPanel"
            anchors.fill: tabFrame
            z: 5
        }
        Connections {
            target: windowManager
            function onLibraryPanelRequested(list) {
                sessionDialog.hide()
                libraryPanel.open(list)
            }
        }
        RecordingsControlPanel {
            id: recordingsControl
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            sceneConfig: config
            recordingFacade: recordingOptions
            sendPageCmd: mainRect.sendCmd
        }
    }

    // --- Side column ---
    Rectangle {
        id: sideRectBackground
        x: mainRect.width - 240; y: 0; width: 240; height: 70
        gradient: Gradient {
            GradientStop { position: 0.0; color: "white" }
            GradientStop { position: 0.5; color: config.frameColor }
        }
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: config.tabBorderColor }
    }
    Rectangle {
        x: sessionRect.x; y: 70; width: mainRect.width - sessionRect.x; height: 32
        border.color: config.frameColor
        border.width: 1
        gradient: Gradient {
            GradientStop { position: 0.0; color: config.panelColor }
            GradientStop { position: 0.5; color: config.frameColor }
        }
    }

    Item {
        id: sideRect
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: sessionRect.width

        Row {
            id: sessionButtonRowRect
            objectName: "sessionButtonRowRect"
            // The buttons of either state leave the column's last 2 pixels free, as its first 2:
            // the last one (Mini), flush with the window's right edge, lost its right border
            // against the window's.
            x: 2; y: 3; height: 62
            spacing: 1
            state: "wbBtnHidden"
            states: [
                State {
                    name: "wbBtnVisible"
                    PropertyChanges { target: btnShareScreen; width: 53; isBold: false; imagePath: config.imgWorkplaceAdd; imageWidth: 16; imageHeight: 16 }
                    PropertyChanges { target: btnWhiteBoard; visible: true }
                    PropertyChanges { target: btnWhiteBoardContext; visible: true }
                    PropertyChanges { target: btnSwitchToMiniToolBar; width: 32 }
                    PropertyChanges { target: btnSwitchToMiniToolBarSmall; width: 32 }
                    PropertyChanges { target: btnLockMeeting; width: 32 }
                },
                State {
                    name: "wbBtnHidden"
                    PropertyChanges { target: btnShareScreen; width: 91; isBold: true; imagePath: config.imgWorkplaceAdd; imageWidth: 24; imageHeight: 24 }
                    PropertyChanges { target: btnWhiteBoard; visible: false }
                    PropertyChanges { target: btnWhiteBoardContext; visible: false }
                    PropertyChanges { target: btnSwitchToMiniToolBar; width: 70 }
                    PropertyChanges { target: btnSwitchToMiniToolBarSmall; width: 70 }
                    PropertyChanges { target: btnLockMeeting; width: 70 }
                }
            ]

            TextImageButton {
                id: btnShareScreen
                objectName: "btnShareScreen"
                width: 53; height: 60
                fontSize: 12
                imagePath: config.imgStartScreenShare
                label: mainRect.tr(QT_TRANSLATE_NOOP("", " Share\nScreen"))
                isEnabled: false
                onClicked: {
                    var sharing = whiteBoardTab.sharedScreen.isSharingScreen === true
                    var paused = sessionOptions.isPresentationPaused() === true
                    var wb = accountDialog.canWb
                    if (mainRect.inSession() && !sharing && paused) {
                        sessionOptions.startSharing()
                    } else if (mainRect.inSession() && sharing && !paused) {
                        sessionOptions.pauseSharing()
                        imagePath = wb ? config.imgMediaPause : config.imgMediaPause24x24
                    } else if (mainRect.inSession() && sharing && paused) {
                        sessionOptions.resumeSharing()
                        imagePath = wb ? config.imgMediaPlay : config.imgMediaPlay24x24
                    } else {
                        imagePath = wb ? config.imgStartScreenShare : config.imgWorkplaceAdd
                    }
                }
            }
            ImageButton {
                id: btnShareScreenContext
                objectName: "btnShareScreenContext"
                width: 21; height: 60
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
                label: mainRect.tr(QT_TRANSLATE_NOOP("", "Share\nBoard"))
                isEnabled: false
                onClicked: {
                    var sharing = sessionOptions.isWbSharing === true
                    var paused = sessionOptions.isWbSharingPaused === true
                    if (!sharing && !paused) {
                        sessionOptions.startWbSharing()
                        mainRect.activateTab("presentation")
                    } else if (sharing && !paused) {
                        sessionOptions.pauseWbSharing()
                    } else if (sharing && paused) {
                        sessionOptions.resumeWbSharing()
                    }
                }
            }
            ImageButton {
                id: btnWhiteBoardContext
                objectName: "btnWhiteBoardContext"
                width: 21; height: 60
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
                TextImageButton {
                    id: btnSwitchToMiniToolBar
                    objectName: "btnSwitchToMiniToolBar"
                    width: 32; height: 60
                    fontSize: 12
                    imagePath: config.imgMiniMode
                    label: mainRect.tr(QT_TRANSLATE_NOOP("", "Mini"))
                    onClicked: if (windowManager.isNormalWindowMode()) mainRect.switchToMiniToolbarMode()
                }
                ImageButton {
                    id: btnSwitchToMiniToolBarSmall
                    objectName: "btnSwitchToMiniToolBarSmall"
                    width: 32; height: 29
                    imagePath: config.imgMiniMode
                    visible: false
                    onClicked: if (windowManager.isNormalWindowMode()) mainRect.switchToMiniToolbarMode()
                }
                ImageButton {
                    id: btnLockMeeting
                    objectName: "btnLockMeeting"
                    width: 32; height: 30
                    property bool locked: false
                    imagePath: locked ? config.imgCloseLock : config.imgOpenLock
                    visible: false
                    onClicked: sessionOptions.toggleLockSession()
                }
            }
        }

        Item {
            id: sessionToolbarRect
            anchors { top: sessionButtonRowRect.bottom; topMargin: 5 }
            x: 0; width: 240; height: 32
            clip: true
            SessionToolBar { id: sessionToolBar; objectName: "sessionToolBar"; x: 0; y: 0 }
        }
    }

    Rectangle {
        id: sessionRect
        objectName: "sessionRect"
        anchors { top: parent.top; topMargin: 103; bottom: parent.bottom; right: parent.right }
        width: 240
        border.color: config.frameColor
        border.width: 1
        color: config.panelColor
        clip: true

        function show() { state = "opened" }
        function hide() { state = "hidden" }
        state: "opened"
        states: [
            State { name: "opened"; PropertyChanges { target: sessionRect; width: 240 } },
            State {
                name: "hidden"
                PropertyChanges { target: sessionRect; width: 10 }
                PropertyChanges { target: sessionSidebar; visible: false }
                PropertyChanges { target: sessionButtonRowRect; visible: false }
                PropertyChanges { target: sessionToolbarRect; visible: false }
            }
        ]
        transitions: [
            Transition {
                to: "opened"
                SequentialAnimation {
                    NumberAnimation { properties: "width"; duration: 300; easing.type: Easing.InCubic }
                    ScriptAction { script: mainRect.resizeWhiteboardTab() }
                }
            },
            Transition {
                to: "hidden"
                SequentialAnimation {
                    NumberAnimation { properties: "width"; duration: 300; easing.type: Easing.OutCubic }
                    ScriptAction { script: mainRect.resizeWhiteboardTab() }
                }
            }
        ]

        SessionSidebarPanel {
            id: sessionSidebar
            anchors { fill: parent; margins: 10 }

            function hideWhenAllHidden() {
                if (!isShowingParticipants && !isShowingHandRaise && !isShowingTextChat && !isShowingFeedback)
                    sessionRect.hide()
            }
            onParticipantsVisibleChanged: hideWhenAllHidden()
            onHandRaiseVisibleChanged: hideWhenAllHidden()
            onTextChatVisibleChanged: hideWhenAllHidden()
            onFeedbackVisibleChanged: hideWhenAllHidden()
        }
    }

    // --- Overlays ---
    // The room list and the rooms button lie above the hosted widgets (the room page): the dimming
    // panel takes the clicks over the page while the button stays clickable above it.
    Overlay {
        id: sessionDialogOverlay
        anchors.fill: parent
        z: 3
        visible: sessionDialog.isShown
        SessionListDialog {
            id: sessionDialog
            objectName: "sessionDialog"
            anchors.fill: parent
            onLoadComplete: sessionInfoBox.updateSessionInfo()
            onItemSelected: if (mainRect.inSession()) sessionOptions.endSession(false)
            onIndexChanged: {
                if (mainRect.inSession())
                    return
                if (config.recentRoomNumber !== "")
                    webManageSession.initializeUrl(config.recentRoomNumber, false)
                else if (currentIndex >= 0)
                    webManageSession.initializeUrl(KrSessionListModel.getAccessCode(currentIndex), false)
            }
            onJoinRoom: sessionOptions.startSession(joinClickedAccessCode)
            onLeaveRoom: sessionOptions.leaveSession()
        }
    }
    Overlay {
        id: roomsButtonOverlay
        z: 200
        width: 70; height: 40
        x: 10
        y: (70 - height) / 2
        TextImageButton {
            id: btnListRooms
            objectName: "btnListRooms"
            anchors.fill: parent
            imagePath: config.imgRooms
            label: mainRect.tr(QT_TRANSLATE_NOOP("", "Rooms"))
            fontSize: 14
            isTooltipEnabled: true
            tooltipText: mainRect.tr(QT_TRANSLATE_NOOP("", "Show or Hide Your Room List"))
            onClicked: {
                sessionDialog.setShow()
                sessionDialog.toggle()
                if (sessionDialog.isOpened)
                    sessionDialog.setFocus()
            }
        }
    }
    // The top bar's join buttons lie above the room list's overlay, as the rooms button does: a
    // click on Join joins also while the list (or its fading dimming) is over the scene, instead
    // of only closing the list.
    Overlay {
        id: joinButtonsOverlay
        objectName: "joinButtonsOverlay"
        z: 200
        width: 70; height: 40
        x: sessionControlRect.x + sessionControlRect.width - 41 - 50
        y: sessionControlRect.y + (70 - height) / 2
        TextImageButton {
            id: btnJoinSelectedSession
            objectName: "btnJoinSelectedSession"
            // Placed, not anchored: the overlay's content loses its parent before it goes.
            x: 0; y: 0; width: 50; height: 40
            label: mainRect.tr(QT_TRANSLATE_NOOP("", "Join"))
            fontSize: 14
            imagePath: config.imgJoin
            onClicked: {
                if (mainRect.inSession()) {
                    sessionOptions.leaveSessionPromptForEnd()
                    return
                }
                // The room the box shows, else the room the list highlights, else the room last
                // chosen; with none of them (the account was just cleared, no room yet) the
                // user is told what to do.
                var code = sessionInfoBox.hasRow() ? String(sessionInfoBox.currentAccessCode()) : ""
                if (code === "" && sessionDialog.currentIndex >= 0)
                    code = String(KrSessionListModel.getAccessCode(sessionDialog.currentIndex))
                if (code === "")
                    code = String(config.recentRoomNumber)
                if (code === "") {
                    sessionOptions.sendLog("Join: no room chosen, nothing joined")
                    windowManager.showToolTip(btnJoinSelectedSession.width, btnJoinSelectedSession.height,
                                              mainRect.tr(QT_TRANSLATE_NOOP("", "Choose a room in the room list, or join a meeting by its access code.")),
                                              btnJoinSelectedSession)
                    return
                }
                sessionOptions.startSession(code)
                btnJoinSelectedSession.isEnabled = false
                btnJoinOtherMeeting.isEnabled = false
            }
        }
        ImageButton {
            id: btnJoinOtherMeeting
            objectName: "btnJoinOtherMeeting"
            x: 50; y: 0; width: 20; height: 40
            imagePath: config.imgNavDown
            onClicked: windowManager.showJoinRoomsMenu(btnJoinOtherMeeting)
        }
    }
    AccountInfoDialog {
        id: accountDialog
        anchors.fill: parent
        z: 4
        roomList: sessionDialog
        roomInfoBox: sessionInfoBox
        roomsButton: btnListRooms
        buttonRow: sessionButtonRowRect
        busySpinner: workingSpinner
        onPresentationTabRequested: mainRect.showPresentationTab(show)
        onValidated: mainRect.accountValidated()
    }
    WorkingSpinner {
        id: workingSpinner
        objectName: "workingSpinner"
        z: 5
    }

    // The balloon pointing at the floating tool bar's show-or-hide button, with the ring around
    // the button above it. It lies above the hosted widgets and above the room list's overlay;
    // its overlay shows only while the balloon does, so that it takes no clicks otherwise.
    property bool toolbarsBalloonShown: false
    onToolbarsBalloonShownChanged: {
        if (toolbarsBalloonShown)
            balloonTimer.restart()
        else
            balloonTimer.stop()
    }
    Overlay {
        id: hideToolbarsBalloonOverlay
        objectName: "hideToolbarsBalloonOverlay"
        z: 2000
        x: centerRect.x + centerRect.width - 50
        y: centerRect.y + 39 - 5 - hideToolbarsBalloonRect2.height
        width: hideToolbarsBalloonRect.width
        height: hideToolbarsBalloonRect.y + hideToolbarsBalloonRect.height
        visible: mainRect.toolbarsBalloonShown
        Rectangle {
            id: hideToolbarsBalloonRect2
            objectName: "hideToolbarsBalloonRect2"
            x: 0; y: 0
            width: 28; height: 28
            color: "transparent"
            border.color: "red"
            border.width: 2
            radius: 5
            visible: mainRect.toolbarsBalloonShown
        }
        Rectangle {
            id: hideToolbarsBalloonRect
            objectName: "hideToolbarsBalloonRect"
            x: 0; y: hideToolbarsBalloonRect2.height + 5
            width: 127; height: 35
            color: config.tooltipBackgroundColor
            border.color: config.tooltipBorderColor
            border.width: 1
            radius: 5
            visible: mainRect.toolbarsBalloonShown
            Text {
                x: 5; y: 5
                text: mainRect.tr(QT_TRANSLATE_NOOP("", "Click here to maximize\nthe presentation area."))
                font.pixelSize: 10
            }
            MouseArea { anchors.fill: parent; onClicked: mainRect.hideToolbarsBalloon() }
            Timer { id: balloonTimer; objectName: "balloonTimer"; interval: 7000; repeat: false; onTriggered: mainRect.hideToolbarsBalloon() }
        }
    }
    // One hint at a time: the balloon waits while a tool tip (the scaling button's) shows.
    property bool toolbarsBalloonPending: false
    Timer {
        id: balloonWaitTimer
        objectName: "balloonWaitTimer"
        interval: 200; repeat: true
        running: mainRect.toolbarsBalloonPending
        onTriggered: {
            if (windowManager.isToolTipShown())
                return
            mainRect.toolbarsBalloonPending = false
            mainRect.toolbarsBalloonShown = true
        }
    }
    function showToolbarsBalloon() {
        if (windowManager.isToolTipShown())
            toolbarsBalloonPending = true
        else
            toolbarsBalloonShown = true
    }
    function hideToolbarsBalloon() {
        toolbarsBalloonPending = false
        toolbarsBalloonShown = false
    }
    // The shared screen's hints go with it: none stays once the presentation is over.
    function hidePresentationHints() {
        hideToolbarsBalloon()
        windowManager.hideToolTip()
    }

    // --- Reactions to the facades ---
    function onJoined() {
        if (isModerator()) {
            setShareScreenButtonsEnabled(true)
            setShareScreenIdleImage()
            mainRect.setButtonEnabled(btnWhiteBoard, true)
            mainRect.setButtonEnabled(btnWhiteBoardContext, true)
            mainRect.setButtonImage(btnWhiteBoard, config.imgStartWhiteboard)
        }
        mainRect.setButtonEnabled(btnSpeaker, true)
        mainRect.setButtonImage(btnJoinSelectedSession, config.imgLeave)
        mainRect.setButtonLabel(btnJoinSelectedSession, QT_TRANSLATE_NOOP("", "Leave"))
        mainRect.setButtonEnabled(btnJoinSelectedSession, true)
        setProperty(sessionSidebar.textChatComboItem, "visible", true)
        workingSpinner.visible = false
        sessionDialog.hide()
        setProperty(sessionDialog, "isHiddenOnSelected", false)
        setProperty(sessionDialog, "lastRoomSelectedIndex", sessionDialog.currentIndex)

        var name = String(sessionOptions.currentSessionName())
        var code = String(sessionOptions.currentAccessCode())
        var playback = sessionOptions.isPlaybackAccessCode(code) === true
        sessionDialog.currentConnectedRoomAccessCode = code
        // A recording's number is no room: a playback keeps the room chosen before it.
        if (name.length > 1 && !playback) {
            config.recentRoomName = name
            config.recentRoomNumber = String(sessionOptions.lastDialedNumber())
            config.addDialedNumber(config.recentRoomNumber)
        }
        sessionInfoBox.recordingName = playback ? name : ""
        sessionInfoBox.recordingNumber = playback ? code : ""
        sessionInfoBox.showRecent()
        if (!playback) {
            sessionOptions.checkModeratorPermissions()
            loadRoomPage(code, false)
            sessionInfoBox.setInfo(name, code)
            sessionSidebar.showParticipants()
            sessionSidebar.showTextChat()
        } else {
            accountDialog.canWb = true
            if (config.recentRoomNumber !== "")
                loadRoomPage(config.recentRoomNumber, false)
        }
        if (windowManager.isHandRaisePanelUndocked() === true)
            setProperty(sessionSidebar, "isShowingHandRaise", false)
        setRecordAllowed(sessionOptions.canRecord === true)
        var full = sessionOptions.isLocalParticipantHost() === true || sessionOptions.isModeratorFull() === true
        setModeratorButtons(full)
        sessionInfoBox.state = "connected"
        sendCmd({ action: "sessionEnter" })
        sessionOptions.checkMuted()
        if (sessionOptions.hasPresenter === true)
            setRoomStatusText(presenterStatusText())
        if (sessionOptions.hasFeedbackUrl() === true)
            sessionSidebar.showFeedbackPanel()
        else
            sessionSidebar.hideFeedbackPanel()
        recordingsControl.setLimitedControls(sessionOptions.GetRecLimitControls() !== true)
    }
    function onLeft() {
        whiteBoardTab.splitRatio = 0.5
        mainRect.setButtonImage(btnWhiteBoard, config.imgStartWhiteboard)
        setShareScreenIdleImage()
        mainRect.setButtonEnabled(btnMic, false)
        mainRect.setButtonToggled(btnMic, false)
        mainRect.setButtonEnabled(btnSpeaker, false)
        setShareScreenButtonsEnabled(false)
        mainRect.setButtonEnabled(btnWhiteBoard, false)
        mainRect.setButtonEnabled(btnWhiteBoardContext, false)
        mainRect.setButtonImage(btnJoinSelectedSession, config.imgJoin)
        mainRect.setButtonLabel(btnJoinSelectedSession, QT_TRANSLATE_NOOP("", "Join"))
        sessionDialog.currentConnectedRoomAccessCode = ""
        setProperty(sessionDialog, "isHiddenOnSelected", true)
        sessionInfoBox.state = "disconnected"
        sendCmd({ action: "sessionLeave" })
        sessionToolBar.state = "default"
        if (accountDialog.isValidated !== true)
            sessionDialog.hide()
        setProperty(sessionSidebar, "isShowingHandRaise", false)
        setProperty(sessionSidebar, "participantCount", 0)
        sessionInfoBox.recordingNumber = ""
        sessionInfoBox.updateSessionInfo()
        var rows = sessionOptions.rowCount
        if (config.recentRoomNumber !== "" && rows > 0)
            loadRoomPage(config.recentRoomNumber, false)
        else if (rows < 1)
            loadRoomPage("none", false)
        else if (sessionDialog.currentRoom)
            loadRoomPage(sessionDialog.currentRoom.accessCode, false)
        showPresentationRect(false)
        activateTab("overview")
        whiteBoardTab.goTo(whiteBoardTab.strWhiteboardOnly)
        whiteBoardTab.splitButtonsEnabled = false
        recordingsControl.setToolBarState("disabled")
        recordingsControl.visible = false
        sessionDialog.selectRecent2()
        setModeratorButtons(false)
        whiteBoardTab.sharedScreen.disableScaling()
        whiteBoardTab.scalingToggled = false
        windowManager.repaintView()
        sessionSidebar.hideFeedbackPanel()
    }
    Connections {
        target: sessionOptions
        function onConnectedChanged() {
            mainRect.resizeWhiteboardTab()
            mainRect.setButtonEnabled(btnJoinSelectedSession, true)
            mainRect.setButtonEnabled(btnJoinOtherMeeting, true)
            if (mainRect.inSession())
                mainRect.onJoined()
            else
                mainRect.onLeft()
            whiteBoardTab.moveToSplitPosition()
            whiteBoardTab.updateViewButtons()
            sessionSidebar.setTextChatFontSize(config.lastTextChatFontSize)
            mainRect.setButtonToggled(sessionToolBar.raiseHandToggleButton, false)
            sessionDialog.checkConnectedSession()
            sessionDialog.hideAllJoinButtons()
            sessionSidebar.resizePanels()
        }
        function onConnectingChanged() {
            var on = sessionOptions.isConnecting !== true || mainRect.inSession()
            mainRect.setButtonEnabled(btnJoinSelectedSession, on)
            mainRect.setButtonEnabled(btnJoinOtherMeeting, on)
        }
        function onConnectError() {
            workingSpinner.visible = false
            mainRect.setButtonImage(btnJoinSelectedSession, config.imgJoin)
            mainRect.setButtonLabel(btnJoinSelectedSession, QT_TRANSLATE_NOOP("", "Join"))
            mainRect.setButtonEnabled(btnJoinSelectedSession, true)
            mainRect.setButtonEnabled(btnJoinOtherMeeting, true)
        }
        function onOfflineModeChanged() {
            var online = sessionOptions.isOfflineMode() !== true
            mainRect.setButtonEnabled(btnJoinSelectedSession, online)
            mainRect.setButtonEnabled(btnJoinOtherMeeting, online)
            mainRect.setButtonEnabled(btnListRooms, online)
            if (!online)
                sessionDialog.hide()
        }
        function onIsModeratorChanged() {
            sessionOptions.checkModeratorPermissions()
            var moderator = mainRect.isModerator()
            mainRect.setShareScreenButtonsEnabled(moderator)
            mainRect.setButtonEnabled(btnWhiteBoard, moderator)
            mainRect.setButtonEnabled(btnWhiteBoardContext, moderator)
        }
        function onPresenterChanged() { mainRect.handlePresenterChange() }
        // The share-screen picture tells the user's own sharing: another participant's
        // presentation pausing, resuming or changing its display leaves it idle.
        function onPresentationPaused() {
            if (sessionOptions.isPresenter === true)
                mainRect.setButtonImage(btnShareScreen, accountDialog.canWb ? config.imgMediaPlay : config.imgMediaPlay24x24)
            else
                mainRect.setShareScreenIdleImage()
            if (sessionOptions.isWbSharing === true && sessionOptions.isPresenter !== true)
                whiteBoardTab.goTo(whiteBoardTab.strWhiteboardOnly)
        }
        function onPresentationResume() {
            if (sessionOptions.isPresenter === true)
                mainRect.setButtonImage(btnShareScreen, accountDialog.canWb ? config.imgMediaPause : config.imgMediaPause24x24)
            else
                mainRect.setShareScreenIdleImage()
            if (sessionOptions.isPresenter !== true)
                whiteBoardTab.goTo(sessionOptions.isWbSharing === true ? whiteBoardTab.strWhiteboardAndSharedScreen
                                                                       : whiteBoardTab.strSharedScreenOnly)
        }
        function onSharedScreenSplitChanged() {
            if (sessionOptions.isWbSharing === true && whiteBoardTab.sharedScreen.isSharingScreen === true
                    && sessionOptions.isPresentationPaused() !== true && sessionOptions.hasPresenter === true
                    && sessionOptions.isPresenter !== true)
                whiteBoardTab.goTo(whiteBoardTab.strWhiteboardAndSharedScreen)
        }
        function onWbSharingChanged() {
            var sharing = sessionOptions.isWbSharing === true
            var remoteScreen = whiteBoardTab.sharedScreen.isSharingScreen === true
                    && sessionOptions.isPresentationPaused() !== true && sessionOptions.hasPresenter === true
                    && sessionOptions.isPresenter !== true
            if (sharing) {
                mainRect.setWhiteboardPanelVisible(true)
                whiteBoardTab.goTo(remoteScreen ? whiteBoardTab.strWhiteboardAndSharedScreen : whiteBoardTab.strWhiteboardOnly)
                mainRect.showPresentationTab(true)
                mainRect.showPresentationRect(true)
                mainRect.activateTab("presentation")
            } else if (remoteScreen) {
                whiteBoardTab.goTo(whiteBoardTab.strSharedScreenOnly)
            } else {
                whiteBoardTab.whiteBoard.showToolbars()
            }
            if (!sharing) {
                if (!accountDialog.canWb)
                    mainRect.setWhiteboardPanelVisible(false)
                mainRect.setButtonImage(btnWhiteBoard, config.imgStartWhiteboard)
                mainRect.setButtonLabel(btnWhiteBoard, QT_TRANSLATE_NOOP("", "Share\nBoard"))
            }
            whiteBoardTab.updateViewButtons()
            whiteBoardTab.moveToSplitPosition()
            windowManager.repaintView()
        }
        function onWbSharingPausedChanged() {
            mainRect.setButtonImage(btnWhiteBoard, sessionOptions.isWbSharingPaused === true ? config.imgMediaPlay : config.imgMediaPause)
        }
        function onMyVoipMuteChanged() { sessionOptions.checkMuted() }
        function onRaiseHandGrantedChanged() { sessionOptions.checkMuted() }
        function onRaiseHandChanged() { mainRect.setButtonToggled(sessionToolBar.raiseHandToggleButton, sessionOptions.isHandRaised() === true) }
        // A moderator in a conference with voice sees the raised hands without asking (unless the
        // list is in a window of its own); the list goes when that right goes.
        function onHandRaiseListShownChanged() {
            if (sessionOptions.isHandRaiseListShown() === true) {
                if (windowManager.isHandRaisePanelUndocked() !== true)
                    sessionRect.show()
                sessionSidebar.showHandRaiseList()
            } else {
                mainRect.setProperty(sessionSidebar, "isShowingHandRaise", false)
                sessionSidebar.resizePanels()
            }
        }
        function onIsRecordingSessionChanged() {
            var recording = sessionOptions.isRecordingSession === true
            recordingsControl.setToolBarState(recording ? "recording" : "stopped")
            mainRect.setButtonToggled(sessionToolBar.recordToggleButton, recording)
            mainRect.setProperty(sessionToolBar.recordingAnimation, "visible", recording)
        }
        function onWbOpened() {
            mainRect.setProperty(sessionDialog, "onLaunchLoad", true)
            sessionDialog.hide()
            mainRect.showPresentationTab(true)
            mainRect.showPresentationRect(true)
        }
        function onSessionAdded() { sessionDialog.updateSessionListIndex() }
        function onSessionRemoved() { sessionDialog.doRemoved() }
        function onSessionLockedChanged() { mainRect.setLockImage(sessionOptions.isSessionLocked() === true) }
        function onLockSessionComplete() { mainRect.setLockImage(true) }
        function onUnlockSessionComplete() { mainRect.setLockImage(false) }
        function onSetFeedbackTitle() { sessionSidebar.setFeedbackTitle(sessionOptions.GetFeedbackTitle()) }
        function onShowFeedback() { sessionSidebar.showFeedbackPanel() }
        function onHideFeedback() { sessionSidebar.hideFeedbackPanel() }
        function onSetFeedbackHeight() {
            if (sessionSidebar.feedbackVisible)
                sessionSidebar.setFeedbackBrowserHeight(sessionOptions.GetFeedbackHeight())
        }
    }
    Connections {
        target: recordingOptions
        function onIsPlayingRecordingChanged() {
            if (recordingOptions.isPlayingRecording === true) {
                accountDialog.canWb = true
                recordingsControl.visible = true
                recordingsControl.show()
                recordingsControl.setToolBarState("playing")
                sessionToolBar.state = "connectedPlayback"
                mainRect.showPresentationTab(true)
                mainRect.showPresentationRect(true)
                mainRect.needPresentation = true
                sessionInfoBox.setConnectedStatusTextAsRecording()
            } else {
                recordingsControl.setToolBarState("stopped")
                sessionToolBar.state = "default"
                mainRect.showPresentationTab(accountDialog.canWb)
                mainRect.showPresentationRect(accountDialog.canWb)
                if (accountDialog.isValidated === true)
                    sessionDialog.show()
                mainRect.restoreRoomStatusText()
            }
        }
    }
    Connections {
        target: windowManager
        function onCurrentHostWhiteBoardSlideChanged() {
            mainRect.showPresentationTab(true)
            mainRect.showPresentationRect(true)
        }
        function onCurrentWbWorkbookChanged() {
            if (windowManager.isCurrentTabSharedWb())
                whiteBoardTab.whiteBoard.hideToolbars()
            else
                whiteBoardTab.whiteBoard.showToolbars()
        }
        function onShowWhiteBoardTab() { mainRect.activateTab("presentation") }
        function onSetWebWbVisible() {
            sessionOptions.sendLog("In onSetWebWbVisible: useWebWb=" + windowManager.useWebWb())
        }
        function onUndockedParticipantsPanelClosed() {
            sessionSidebar.toggleParticipants()
            sessionRect.show()
            settings.writeSetting("participantPanelUndocked", false)
        }
        function onUndockedHandRaisePanelClosed() {
            sessionSidebar.toggleHandRaiseList()
            sessionRect.show()
            settings.writeSetting("handRaisePanelUndocked", false)
            mainRect.setProperty(sessionToolBar.raiseHandToggleButton, "visible", true)
        }
        function onUndockedTextChatPanelClosed() {
            sessionSidebar.toggleTextChat()
            sessionRect.show()
            settings.writeSetting("textChatPanelUndocked", false)
        }
        function onParticipantPanelMoved() { mainRect.storePanelPlace("participantPanel", "participant", false) }
        function onParticipantPanelResized() { mainRect.storePanelPlace("participantPanel", "participant", true) }
        function onHandRaisePanelMoved() { mainRect.storePanelPlace("handRaisePanel", "handRaise", false) }
        function onHandRaisePanelResized() { mainRect.storePanelPlace("handRaisePanel", "handRaise", true) }
        function onTextChatPanelMoved() { mainRect.storePanelPlace("textChatPanel", "textChat", false) }
        function onTextChatPanelResized() { mainRect.storePanelPlace("textChatPanel", "textChat", true) }
        function onFeedbackPanelMoved() { mainRect.storePanelPlace("feedbackPanel", "feedback", false, "2") }
        function onFeedbackPanelResized() { mainRect.storePanelPlace("feedbackPanel", "feedback", true, "2") }
        function onMiniToolBarMoved() {
            settings.writeSetting("miniToolBarXupdated2", windowManager.miniToolBarX())
            settings.writeSetting("miniToolBarYupdated2", windowManager.miniToolBarY())
        }
        function onWindowModeChanged() {
            if (!windowManager.isParticipantPanelUndocked())
                sessionSidebar.showParticipants()
            if (!windowManager.isHandRaisePanelUndocked())
                sessionSidebar.showHandRaiseList()
            if (!windowManager.isChatPanelUndocked())
                sessionSidebar.showTextChat()
            var feedback = sessionOptions.hasFeedbackUrl() === true
            if (feedback && windowManager.isFeedbackPanelUndocked())
                windowManager.hideUndockedFeedbackPanel()
            if (feedback)
                sessionSidebar.showFeedbackPanel()
            mainRect.setProperty(sessionToolBar.raiseHandToggleButton, "visible", true)
            if (windowManager.isMiniToolbarMode())
                windowManager.setMiniToolBarPos(settings.readInt(config.strMiniToolBarX, 0),
                                                settings.readInt(config.strMiniToolBarY, 0))
        }
    }
    // Writes a panel's place ("...X"/"...Y") or size ("...W"/"...H") under its keys.
    function storePanelPlace(key, getter, size, suffix) {
        var a = size ? "W" : "X", b = size ? "H" : "Y", tail = suffix || ""
        settings.writeSetting(key + a + tail, windowManager[getter + "Panel" + a]())
        settings.writeSetting(key + b + tail, windowManager[getter + "Panel" + b]())
    }
    Component.onCompleted: setModeratorButtons(false)

    // --- Commands from the main window and the embedded pages ---
    function dispatchCommand(text) {
        var cmd
        try {
            cmd = JSON.parse(text)
        } catch (e) {
            return false
        }
        if (!cmd || typeof cmd !== "object" || typeof cmd.action !== "string")
            return false
        var str = function(value) { return value === undefined || value === null ? "" : String(value) }
        switch (cmd.action) {
        case "loadpresentation":
            accountDialog.canWb = true
            showPresentationTab(true); showPresentationRect(true); activateTab("presentation")
            needPresentation = true
            break
        case "presentation": showPresentationRect(true); break
        case "roomInfo": showPresentationRect(false); break
        case "useWebWb": useWebWb(cmd.webWb); break
        case "hideList":
            if (str(cmd.ac).length > 1)
                sessionDialog.updateSessionListIndex2(str(cmd.name))
            sessionDialog.setHidden()
            break
        case "unhideList": sessionDialog.unsetHidden(); break
        case "recordings":
            showPresentationRect(false)
            recordingsControl.visible = true
            break
        case "roomRename":
            config.recentRoomName = str(cmd.name)
            sessionInfoBox.setInfo(str(cmd.name), str(cmd.ac))
            break
        case "recSelected":
            recordingsControl.setToolBarState(cmd.selected === true && cmd.trash !== true ? "default" : "disabled")
            break
        case "playback":
            if (str(cmd.number) !== "") {
                accountDialog.canWb = true
                sessionOptions.startGuestSession(str(cmd.number), "", "")
            }
            break
        case "playFail": recordingsControl.setToolBarState("stopped"); break
        case "helpReady": sendCmd({ action: "showHelp", collapse: config.isWebHelpPanelCollapsed === true }); break
        case "showHelp": config.isWebHelpPanelCollapsed = cmd.collapse === true; break
        case "showOffline":
            showPresentationTab(accountDialog.canWb)
            showPresentationRect(true)
            whiteBoardTab.whiteBoard.showToolbars()
            setWhiteboardPanelVisible(true)
            activateTab("presentation")
            break
        case "doneLoading":
            showPresentationTab(accountDialog.canWb)
            sessionInfoBox.showRecent()
            if (needPresentation) {
                showPresentationTab(true); showPresentationRect(true); activateTab("presentation")
                needPresentation = false
            }
            viewToolBar.changeDirectoryVisible = whiteBoardTab.opacity !== 1.0
                    && accountDialog.facade.isHVKAccount() === true && accountDialog.facade.isHostAccount() === true
            break
        case "addNewRoom": sessionDialog.addNewRoom(); break
        case "downloadFiles": sessionOptions.downloadFiles(text); break
        case "uploadFiles": sessionOptions.uploadFiles(str(cmd.url), text); break
        case "updateItem": sessionOptions.updateItem(str(cmd.filename), str(cmd.text)); break
        case "openFile": case "openFileDialog": case "getItem": case "deleteFile":
            sessionOptions[cmd.action](str(cmd.filename))
            break
        case "listFiles": case "tryGoOnline":
            sessionOptions[cmd.action]()
            break
        case "checkIfOnline": case "hangUpCall": case "muteMic": case "unmuteMic": case "installPacketCaptureDriver":
        case "startPacketCapture": case "stopPacketCapture": case "uploadLastCapture": case "getInfo": case "downloadUpdate":
            sessionOptions[cmd.action](str(cmd.id))
            break
        case "dialAccessCode": sessionOptions.dialAccessCode(str(cmd.id), str(cmd.accessCode)); break
        default:
            return false
        }
        return true
    }
    Connections {
        target: notifications
        function onGenericCmd(cmd) { mainRect.dispatchCommand(cmd) }
        function onParticipantJoined() { sessionSidebar.updateParticipantCount() }
        function onParticipantDisconnected() { sessionSidebar.updateParticipantCount() }
    }
}
