import QtQuick 2.15
import KrProxyWidgets 1.0
import Kr.Main 1.0
import Kr.Controls 1.0
import Kr.Panels 1.0
import Kr.Dialogs 1.0
import KrSceneHost 1.0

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
    // Calls a facade operation that a later version of the facade brings; nothing until then.
    function callOptional(target, name, args) {
        if (target && typeof target[name] === "function")
            return target[name].apply(target, args || [])
        return undefined
    }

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
    function sendCmd(cmd) {
        if (typeof webView.callJS === "function")
            webView.callJS("Ext.app.onCmd(" + cmd + ")")
    }
    // Values reach the page JSON-encoded, so that no text can break out of the command.
    function activateTab(tab) { sendCmd(JSON.stringify({ "action": "activateTab", "tab": String(tab) })) }
    function showPresentationTab(show) {
        sendCmd(JSON.stringify({ "action": "showTab", "tab": "presentation", "visible": show === true }))
    }
    function showPresentationRect(show) {
        centerRect.state = show ? "presentation" : "roominfo"
        windowManager.setWbPasteEnabled(show)
    }
    function useWebWb(flag) { setWhiteboardPanelVisible(true) }
    function setWhiteboardPanelVisible(visible) {
        whiteBoardTab.visible = visible
        mainRect.callOptional(sessionOptions, "sendLog", ["whiteBoard.visible= " + visible])
    }

    // --- Non-visual elements ---
    Config { id: config }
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
        function checkMuted() {}
        function checkModeratorPermissions() {}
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
                PropertyChanges { target: btnJoinSelectedSession; visible: false }
                PropertyChanges { target: btnJoinOtherMeeting; visible: false }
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
                    setInfo(mainRect.tr("None Selected"), mainRect.tr("Please Add a Room"))
                    config.recentRoomName = ""
                    config.recentRoomNumber = ""
                }
            }
            function removeSessionInfo() { setInfo(mainRect.tr("None Selected"), mainRect.tr("Please Select a Room")) }
            Component.onCompleted: removeSessionInfo()
        }

        TextImageButton {
            id: btnJoinSelectedSession
            objectName: "btnJoinSelectedSession"
            width: 50; height: 40
            anchors { right: parent.right; rightMargin: 41; verticalCenter: parent.verticalCenter }
            label: mainRect.tr("Join")
            fontSize: 14
            imagePath: config.imgJoin
            onClicked: {
                if (mainRect.inSession()) {
                    sessionOptions.leaveSessionPromptForEnd()
                    return
                }
                // Nothing to join while the box shows no room (the account was just cleared).
                if (!sessionInfoBox.hasRow())
                    return
                sessionOptions.startSession(sessionInfoBox.currentAccessCode())
                btnJoinSelectedSession.isEnabled = false
                btnJoinOtherMeeting.isEnabled = false
            }
        }
        ImageButton {
            id: btnJoinOtherMeeting
            objectName: "btnJoinOtherMeeting"
            width: 20; height: 40
            anchors { left: btnJoinSelectedSession.right; verticalCenter: parent.verticalCenter }
            imagePath: config.imgNavDown
            onClicked: windowManager.showJoinRoomsMenu(btnJoinOtherMeeting)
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
            KrWebView {
                id: webView
                objectName: "webView"
                anchors { fill: parent; margins: 1 }
            }
            PresentationArea {
                id: whiteBoardTab
                anchors { fill: parent; topMargin: 30; margins: 1 }
            }
        }
        RecordingsControlPanel {
            id: recordingsControl
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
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
            x: 2; y: 3; height: 62
            spacing: 2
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
                    PropertyChanges { target: btnSwitchToMiniToolBar; width: 71 }
                    PropertyChanges { target: btnSwitchToMiniToolBarSmall; width: 71 }
                    PropertyChanges { target: btnLockMeeting; width: 71 }
                }
            ]

            TextImageButton {
                id: btnShareScreen
                objectName: "btnShareScreen"
                width: 53; height: 60
                fontSize: 12
                imagePath: config.imgStartScreenShare
                label: mainRect.tr(" Share\nScreen")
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
                label: mainRect.tr("Share\nBoard")
                isEnabled: false
                onClicked: {
                    var sharing = sessionOptions.isWbSharing === true
                    var paused = sessionOptions.isWbSharingPaused === true
                    if (!sharing && !paused) {
                        mainRect.callOptional(sessionOptions, "startWbSharing")
                        mainRect.activateTab("presentation")
                    } else if (sharing && !paused) {
                        mainRect.callOptional(sessionOptions, "pauseWbSharing")
                    } else if (sharing && paused) {
                        mainRect.callOptional(sessionOptions, "resumeWbSharing")
                    }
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
                TextImageButton {
                    id: btnSwitchToMiniToolBar
                    objectName: "btnSwitchToMiniToolBar"
                    width: 32; height: 60
                    fontSize: 12
                    imagePath: config.imgMiniMode
                    label: mainRect.tr("Mini")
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
                    webView.initializeUrl(config.recentRoomNumber, false)
                else if (currentIndex >= 0)
                    webView.initializeUrl(KrSessionListModel.getAccessCode(currentIndex), false)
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
            label: mainRect.tr("Rooms")
            fontSize: 14
            isTooltipEnabled: true
            tooltipText: mainRect.tr("Show or Hide Your Room List")
            onClicked: {
                sessionDialog.setShow()
                sessionDialog.toggle()
                if (sessionDialog.isOpened)
                    sessionDialog.setFocus()
            }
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
    }
    WorkingSpinner {
        id: workingSpinner
        objectName: "workingSpinner"
        z: 5
    }

    // The balloon pointing at the floating tool bar's show-or-hide button.
    Rectangle {
        id: hideToolbarsBalloonRect
        objectName: "hideToolbarsBalloonRect"
        z: 2000
        width: 127; height: 35
        x: centerRect.x + centerRect.width - 50
        y: centerRect.y + 39
        color: config.tooltipBackgroundColor
        border.color: config.tooltipBorderColor
        border.width: 1
        radius: 5
        visible: false
        onVisibleChanged: {
            if (visible)
                balloonTimer.restart()
            else
                balloonTimer.stop()
        }
        Text {
            x: 5; y: 5
            text: mainRect.tr("Click here to maximize\nthe presentation area.")
            font.pixelSize: 10
        }
        MouseArea { anchors.fill: parent; onClicked: mainRect.hideToolbarsBalloon() }
        Timer { id: balloonTimer; objectName: "balloonTimer"; interval: 7000; repeat: false; onTriggered: mainRect.hideToolbarsBalloon() }
    }
    Rectangle {
        id: hideToolbarsBalloonRect2
        objectName: "hideToolbarsBalloonRect2"
        z: 2000
        width: 28; height: 28
        x: hideToolbarsBalloonRect.x
        y: hideToolbarsBalloonRect.y - 5 - height
        color: "transparent"
        border.color: "red"
        border.width: 2
        radius: 5
        visible: false
    }
    function showToolbarsBalloon() {
        hideToolbarsBalloonRect.visible = true
        hideToolbarsBalloonRect2.visible = true
    }
    function hideToolbarsBalloon() {
        hideToolbarsBalloonRect.visible = false
        hideToolbarsBalloonRect2.visible = false
    }
    Connections {
        target: whiteBoardTab.sharedScreen
        ignoreUnknownSignals: true
        function onShowHideToolbarsToolTip() { mainRect.showToolbarsBalloon() }
    }
}
