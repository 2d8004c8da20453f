import QtQuick 2.15
import Kr.Controls 1.0

// The room list that drops down under the rooms button over a dimmed scene: the user's rooms with
// their codes, moderator and seat counts and a join or leave button each, and the most recent room
// or playback at the bottom. Choosing a room loads its page into the room page and makes it the
// recent room. It works with the scene's facades, configuration, room information box and room
// page (ids of the main scene).
Item {
    id: sessionDialog

    property alias currentRoom: roomList.currentItem
    property alias currentIndex: roomList.currentIndex
    property alias listView: roomList
    property alias listFocus: roomList.focus
    property alias listRect: sessionListRect
    property string imgTripoint: "/Images/Resources/tripoint-up.png"
    property bool isRecentNumberSelected: false
    property bool isHiddenOnSelected: true
    property bool isOpened: state === "opened"
    // True while the panel shows or fades out; the overlay that carries it follows this.
    property bool isShown: true
    property int lastRoomSelectedIndex: -1
    property int fontSize: 12
    property bool onLaunchLoad: false
    property bool firstLoad: true
    property bool firstValidation: true
    property bool needClean: false
    property string currentConnectedRoomAccessCode: ""
    property string joinClickedAccessCode: ""
    property bool forceHide: false
    property bool recentHighlighted: false

    // The join buttons take clicks unless a connection is being made outside a meeting. The
    // facade announces its changes by signals only.
    property bool joinEnabled: true
    function updateJoinEnabled() { joinEnabled = sessionOptions.isConnecting !== true || inSession() }

    signal itemSelected()
    signal loadComplete()
    signal indexChanged()
    signal joinRoom()
    signal leaveRoom()

    function tr(text) { return translator ? translator.translate(text) + translator.emptyString : text }
    function inSession() { return sessionOptions.isSessionInProgress === true }
    function isModerator() {
        return sessionOptions.isLocalParticipantHost() || sessionOptions.isModeratorFull()
                || sessionOptions.isModeratorLimited()
    }
    function loadRoomPage(code) { mainRect.loadRoomPage(code, false) }
    function blankRoomPage() { mainRect.blankRoomPage() }
    function showRoomPage() {
        mainRect.showPresentationRect(false)
        mainRect.activateTab("overview")
    }
    function rowName(index) {
        var item = index >= 0 ? roomList.itemAtIndex(index) : null
        return item ? item.roomName : ""
    }

    function hide() { state = "closed" }
    function setHidden() { forceHide = true; state = "closed" }
    function unsetHidden() { forceHide = false }
    function show() { state = forceHide ? "closed" : "opened" }
    function toggle() { state = (forceHide || state === "opened") ? "closed" : "opened" }
    function setShow() { firstLoad = false }
    function setFocus() { roomList.forceActiveFocus() }
    function updateSessionList() { KrSessionListModel.updateSessionList() }
    function setButton() { btnAddRoom.visible = true }
    function setAddRoomButtonVisible(visible) { btnAddRoom.visible = visible }

    function doRemoved() {
        config.isCustomNumberSelected = false
        show()
        roomList.currentIndex = -1
        config.indexLastSessionOnStartup = -1
        recentHighlighted = false
        config.recentRoomNumber = ""
        config.recentRoomName = ""
        sessionInfoBox.setInfo("", "")
        blankRoomPage()
    }
    function doClean() {
        needClean = false
        config.isCustomNumberSelected = false
        show()
        KrSessionListModel.setCurrentIndex(0)
        roomList.currentIndex = 0
        recentHighlighted = false
        config.recentRoomNumber = KrSessionListModel.getCurrentAccessCode()
        config.indexLastSessionOnStartup = KrSessionListModel.getCurrentIndex()
        config.recentRoomName = rowName(roomList.currentIndex)
        blankRoomPage()
        sessionInfoBox.setInfo(config.recentRoomName, config.recentRoomNumber)
    }
    // A room was added: it becomes current and its page loads.
    function updateSessionListIndex() {
        roomList.forceActiveFocus()
        roomList.currentIndex = KrSessionListModel.getCurrentIndex()
        config.recentRoomNumber = KrSessionListModel.getCurrentAccessCode()
        config.indexLastSessionOnStartup = KrSessionListModel.getCurrentIndex()
        config.recentRoomName = rowName(roomList.currentIndex)
        recentHighlighted = false
        sessionInfoBox.setInfo(config.recentRoomName, config.recentRoomNumber)
        hide()
        loadRoomPage(KrSessionListModel.getCurrentAccessCode())
    }
    // The page entered a room by itself.
    function updateSessionListIndex2(name) {
        roomList.forceActiveFocus()
        roomList.currentIndex = KrSessionListModel.getCurrentIndex()
        config.recentRoomNumber = KrSessionListModel.getCurrentAccessCode()
        config.recentRoomName = name
        config.addDialedNumber(config.recentRoomNumber)
        recentHighlighted = false
        sessionInfoBox.setInfo(config.recentRoomName, config.recentRoomNumber)
        hide()
        loadRoomPage(KrSessionListModel.getCurrentAccessCode())
        roomList.focus = false
    }
    function selectRecent() {
        roomList.currentIndex = -1
        config.indexLastSessionOnStartup = -1
        recentHighlighted = true
        KrSessionListModel.setCurrentRoomAccessCode(config.recentRoomNumber)
    }
    function selectRecent2() {
        config.indexLastSessionOnStartup = roomList.currentIndex
        recentHighlighted = false
        KrSessionListModel.setCurrentRoomAccessCode(config.recentRoomNumber)
    }
    // What the list highlights is what the room information box shows and Join joins: the recent
    // room's row where the list has it, else the recent entry; with no recent room yet (the first
    // sign-in), the highlighted row becomes the recent room.
    function highlightRecentRoom() {
        var rows = KrSessionListModel.rowCount()
        if (config.recentRoomNumber === "") {
            if (roomList.currentIndex >= 0 && roomList.currentIndex < rows) {
                config.recentRoomNumber = String(KrSessionListModel.getAccessCode(roomList.currentIndex))
                config.recentRoomName = String(KrSessionListModel.getName(roomList.currentIndex))
            }
            return
        }
        for (var i = 0; i < rows; ++i) {
            if (String(KrSessionListModel.getAccessCode(i)) === String(config.recentRoomNumber)) {
                roomList.currentIndex = i
                return
            }
        }
        roomList.currentIndex = -1
        recentHighlighted = true
    }
    function checkConnectedSession() { KrSessionListModel.checkConnectedSession() }
    // Room creation is the window manager's menu work.
    function createSession() { return windowManager.createSession() }
    function addNewRoom() {
        if (!accountDialog.isValidated)
            return
        if (createSession() === 1) {
            toggle()
            if (isOpened)
                setFocus()
        }
    }
    function showRoomActions() { createSession() }
    function hideAllJoinButtons() {
        var rows = KrSessionListModel.rowCount()
        for (var i = 0; i < rows; ++i)
            KrSessionListModel.setIsVisible(i, currentConnectedRoomAccessCode === KrSessionListModel.getAccessCode(i))
    }
    function setJoinButtonVisible(index, visible) { KrSessionListModel.setIsVisible(index, visible) }
    function selectRow(index) {
        roomList.currentIndex = index
        var code = KrSessionListModel.getAccessCode(index)
        sessionInfoBox.setInfo(rowName(index), code)
        return code
    }

    Connections {
        target: sessionOptions
        ignoreUnknownSignals: true
        function onConnectingChanged() { sessionDialog.updateJoinEnabled() }
        function onConnectedChanged() { sessionDialog.updateJoinEnabled() }
    }

    Connections {
        target: KrSessionListModel
        function onListLoaded() {
            if (sessionOptions.rowCount < 1 && !sessionDialog.inSession()) {
                KrSessionListModel.setCurrentRoomAccessCode("none")
                sessionDialog.loadComplete()
                sessionDialog.loadRoomPage("none")
                if (sessionDialog.firstLoad)
                    sessionDialog.hide()
                sessionDialog.firstLoad = true
            } else {
                sessionDialog.firstLoad = true
                if (sessionDialog.needClean)
                    sessionDialog.doClean()
                if (!config.isCustomNumberSelected) {
                    var stored = config.indexLastSessionOnStartup
                    roomList.currentIndex = stored < KrSessionListModel.rowCount() ? stored : 0
                    sessionDialog.highlightRecentRoom()
                }
                sessionDialog.lastRoomSelectedIndex = roomList.currentIndex
                sessionDialog.loadComplete()
                if (config.isCustomNumberSelected && roomList.currentIndex < 0)
                    sessionDialog.recentHighlighted = true
                KrSessionListModel.setCurrentRoomAccessCode(config.recentRoomNumber)
                sessionDialog.loadRoomPage(config.recentRoomNumber)
            }
            sessionDialog.needClean = false
            sessionDialog.checkConnectedSession()
            sessionDialog.hideAllJoinButtons()
            if (KrSessionListModel.hideList())
                sessionDialog.hide()
        }
    }

    // Dims the scene while the list is open; a click closes it.
    BlurPanel {
        id: dimming
        objectName: "sessionDialogDimming"
        anchors.fill: parent
        onClicked: sessionDialog.hide()
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            onEntered: sessionDialog.hideAllJoinButtons()
        }
    }

    Rectangle {
        id: sessionListRect
        objectName: "sessionListRect"
        anchors { top: parent.top; topMargin: 60; left: parent.left; leftMargin: 10; bottom: parent.bottom; bottomMargin: 30 }
        width: 300
        radius: 10
        color: config.frameColor

        // Nothing passes through the panel.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

        Image {
            anchors { bottom: parent.top; left: parent.left; leftMargin: 20 }
            source: sessionDialog.imgTripoint.length > 0 ? "qrc:" + sessionDialog.imgTripoint : ""
        }

        Rectangle {
            id: titleBar
            anchors { top: parent.top; left: parent.left; right: parent.right; margins: 10 }
            height: 40
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#666666" }
                GradientStop { position: 0.45; color: "#333333" }
                GradientStop { position: 0.55; color: "black" }
            }
            Text {
                anchors.centerIn: parent
                text: sessionDialog.tr(QT_TRANSLATE_NOOP("", "Choose a Room"))
                color: "white"
                font.bold: true
                font.pixelSize: sessionDialog.fontSize
            }
            ImageButton {
                id: btnAddRoom
                objectName: "btnAddRoom"
                anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                width: 20; height: 20
                imagePath: "qrc:/Images/Resources/add-black.png"
                imageWidth: 16; imageHeight: 16
                isTooltipEnabled: true
                tooltipText: sessionDialog.tr(QT_TRANSLATE_NOOP("", "Add a Room"))
                visible: false
                onClicked: sessionDialog.showRoomActions()
            }
            // The room actions beside adding a room: hosting, editing the chosen room, inviting
            // and the planned meetings (the window manager's room-actions menu).
            ImageButton {
                id: btnRoomActions
                objectName: "btnRoomActions"
                anchors { right: btnAddRoom.left; rightMargin: 2; verticalCenter: parent.verticalCenter }
                width: 14; height: 20
                imagePath: "qrc:/Images/Resources/nav-down.png"
                isTooltipEnabled: true
                tooltipText: sessionDialog.tr(QT_TRANSLATE_NOOP("", "Room Actions"))
                visible: btnAddRoom.visible
                onClicked: windowManager.showRoomActionsContextMenu(0, 0, btnRoomActions)
            }
        }

        Rectangle {
            id: listFrame
            anchors { top: titleBar.bottom; left: parent.left; right: parent.right; bottom: recentTitleBar.top
                      leftMargin: 10; rightMargin: 10; bottomMargin: 10 }
            color: config.innerColor
            clip: true
            MouseArea { anchors.fill: parent; onClicked: roomList.forceActiveFocus() }

            ListView {
                id: roomList
                objectName: "roomList"
                anchors.fill: parent
                model: KrSessionListModel
                focus: true
                currentIndex: -1
                highlight: ListHighlighter { width: roomList.width }
                highlightMoveDuration: config.highlightSpeed
                highlightFollowsCurrentItem: true
                delegate: roomDelegate
                onCurrentIndexChanged: {
                    KrSessionListModel.setCurrentIndex(currentIndex)
                    sessionDialog.indexChanged()
                }
                Keys.onReturnPressed: enterRow()
                Keys.onEnterPressed: enterRow()
                Keys.onEscapePressed: {
                    currentIndex = sessionDialog.lastRoomSelectedIndex
                    sessionDialog.hide()
                }
                function enterRow() {
                    if (currentIndex < 0)
                        return
                    var code = sessionDialog.selectRow(currentIndex)
                    config.recentRoomNumber = code
                    config.recentRoomName = sessionDialog.rowName(currentIndex)
                    config.indexLastSessionOnStartup = currentIndex
                    sessionDialog.itemSelected()
                    sessionDialog.hide()
                    sessionDialog.loadRoomPage(code)
                    mainRect.showPresentationRect(false)
                }
            }
            ScrollBar {
                target: roomList
                visible: roomList.count * 49 > roomList.height
            }
        }

        Rectangle {
            id: recentTitleBar
            objectName: "recentTitleBar"
            anchors { left: parent.left; right: parent.right; bottom: recentEntry.top; leftMargin: 10; rightMargin: 10 }
            height: 40
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#666666" }
                GradientStop { position: 0.45; color: "#333333" }
                GradientStop { position: 0.55; color: "black" }
            }
            property string title: sessionOptions.isPlaybackAccessCode(config.recentRoomNumber)
                                   ? sessionDialog.tr(QT_TRANSLATE_NOOP("", "Recent Playback"))
                                   : sessionDialog.tr(QT_TRANSLATE_NOOP("", "Recent Room"))
            Text {
                objectName: "recentTitle"
                anchors.centerIn: parent
                text: recentTitleBar.title
                color: "white"
                font.bold: true
                font.pixelSize: sessionDialog.fontSize
            }
        }

        Rectangle {
            id: recentEntry
            objectName: "recentEntry"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
            height: recentLines.height + 20
            color: "transparent"
            property bool isConnectedRoom: sessionDialog.currentConnectedRoomAccessCode !== ""
                                           && sessionDialog.currentConnectedRoomAccessCode === config.recentRoomNumber
            ListHighlighter {
                objectName: "recentHighlight"
                anchors.fill: parent
                visible: sessionDialog.recentHighlighted
            }
            Column {
                id: recentLines
                x: 10; y: 10
                width: parent.width - 20
                Text {
                    width: parent.width; wrapMode: Text.Wrap; textFormat: Text.StyledText
                    font.pixelSize: sessionDialog.fontSize
                    text: sessionDialog.tr(QT_TRANSLATE_NOOP("", "<b>Name:</b> %1")).arg(PlainText.escape(config.recentRoomName))
                }
                Text {
                    width: parent.width; wrapMode: Text.Wrap; textFormat: Text.StyledText
                    font.pixelSize: sessionDialog.fontSize
                    text: sessionDialog.tr(QT_TRANSLATE_NOOP("", "<b>Access Code:</b> %1")).arg(PlainText.escape(config.recentRoomNumber))
                }
            }
            MouseArea {
                id: recentArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    if (config.recentRoomNumber === "")
                        return
                    sessionDialog.isRecentNumberSelected = true
                    config.isCustomNumberSelected = true
                    sessionDialog.selectRecent()
                    sessionInfoBox.setInfo(config.recentRoomName, config.recentRoomNumber)
                    sessionDialog.hide()
                    sessionDialog.loadRoomPage(config.recentRoomNumber)
                    mainRect.showPresentationRect(false)
                }
            }
            Column {
                objectName: "recentJoinArea"
                anchors { top: parent.top; right: parent.right; rightMargin: 10; topMargin: 4 }
                visible: recentArea.containsMouse || recentJoin.clickArea.containsMouse
                ImageButton {
                    id: recentJoin
                    width: 22; height: 22
                    imageWidth: 16; imageHeight: 16
                    imagePath: recentEntry.isConnectedRoom ? "qrc:/Images/Resources/leave.png"
                                                           : "qrc:/Images/Resources/join.png"
                    onClicked: {
                        if (recentEntry.isConnectedRoom) {
                            sessionDialog.leaveRoom()
                        } else {
                            sessionDialog.joinClickedAccessCode = config.recentRoomNumber
                            sessionDialog.joinRoom()
                        }
                    }
                }
                Text {
                    anchors.horizontalCenter: recentJoin.horizontalCenter
                    font.pixelSize: 10
                    text: recentEntry.isConnectedRoom ? sessionDialog.tr(QT_TRANSLATE_NOOP("", "Leave")) : sessionDialog.tr(QT_TRANSLATE_NOOP("", "Join"))
                }
            }
        }
    }

    Component {
        id: roomDelegate
        Item {
            id: row
            width: roomList.width
            height: lines.height + 20
            property string roomName: model.name
            property string roomCode: model.accessCode

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: sessionDialog.setJoinButtonVisible(index, true)
                onExited: if (!joinButton.clickArea.containsMouse) sessionDialog.hideAllJoinButtons()
                onClicked: {
                    sessionOptions.setNewRoom(false)
                    sessionDialog.itemSelected()
                    if (!sessionDialog.inSession()) {
                        sessionDialog.isRecentNumberSelected = false
                        config.isCustomNumberSelected = false
                        sessionDialog.recentHighlighted = false
                        roomList.currentIndex = index
                        config.recentRoomName = row.roomName
                        config.recentRoomNumber = row.roomCode
                        sessionDialog.loadRoomPage(row.roomCode)
                        if (sessionDialog.isHiddenOnSelected) {
                            sessionDialog.hide()
                            sessionDialog.lastRoomSelectedIndex = index
                            config.indexLastSessionOnStartup = index
                            sessionInfoBox.setInfo(row.roomName, row.roomCode)
                        }
                    }
                    sessionDialog.showRoomPage()
                }
            }
            Column {
                id: lines
                x: 10; y: 10
                width: parent.width - 20
                Text {
                    width: parent.width; wrapMode: Text.Wrap; textFormat: Text.StyledText
                    font.pixelSize: sessionDialog.fontSize
                    text: sessionDialog.tr(QT_TRANSLATE_NOOP("", "<b>Name:</b> %1")).arg(PlainText.escape(row.roomName))
                }
                Text {
                    width: parent.width; wrapMode: Text.Wrap; textFormat: Text.StyledText
                    font.pixelSize: sessionDialog.fontSize
                    text: sessionDialog.tr(QT_TRANSLATE_NOOP("", "<b>Access Code:</b> %1")).arg(PlainText.escape(row.roomCode))
                }
            }
            Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: config.frameColor }
            Row {
                anchors { right: parent.right; rightMargin: 55; bottom: parent.bottom; bottomMargin: 10 }
                spacing: 4
                NumberCounter {
                    id: moderatorCounter
                    objectName: "moderatorCounter"
                    color: "red"
                    isClearedOnZero: true
                    count: model.moderatorCount
                }
                NumberCounter {
                    id: seatCounter
                    objectName: "seatCounter"
                    color: "black"
                    isClearedOnZero: true
                    count: model.seatCount
                }
            }
            Timer {
                interval: 7000; running: true; repeat: false
                onTriggered: { moderatorCounter.state = "fadeOut"; seatCounter.state = "fadeOut" }
            }
            Column {
                objectName: "joinArea"
                anchors { top: parent.top; right: parent.right; rightMargin: 10; topMargin: 4 }
                visible: model.isVisible
                ImageButton {
                    id: joinButton
                    objectName: "joinButton"
                    width: 22; height: 22
                    imageWidth: 16; imageHeight: 16
                    imagePath: model.isConnected ? "qrc:/Images/Resources/leave.png" : "qrc:/Images/Resources/join.png"
                    isEnabled: sessionDialog.joinEnabled
                    onClicked: {
                        if (row.roomCode === sessionDialog.currentConnectedRoomAccessCode) {
                            if (sessionDialog.isModerator())
                                moderatorCounter.decrement()
                            seatCounter.decrement()
                            sessionDialog.leaveRoom()
                        } else {
                            sessionDialog.joinClickedAccessCode = row.roomCode
                            sessionDialog.joinRoom()
                        }
                        btnJoinSelectedSession.isEnabled = false
                        btnJoinOtherMeeting.isEnabled = false
                        sessionDialog.hideAllJoinButtons()
                    }
                }
                Text {
                    anchors.horizontalCenter: joinButton.horizontalCenter
                    font.pixelSize: 10
                    text: model.isConnected ? sessionDialog.tr(QT_TRANSLATE_NOOP("", "Leave")) : sessionDialog.tr(QT_TRANSLATE_NOOP("", "Join"))
                }
            }
        }
    }

    state: "opened"
    states: [
        State { name: "opened"; PropertyChanges { target: sessionListRect; opacity: 1.0 }
                PropertyChanges { target: dimming; visible: true } },
        State { name: "closed"; PropertyChanges { target: sessionListRect; opacity: 0.0 }
                PropertyChanges { target: dimming; visible: false } }
    ]
    transitions: [
        Transition {
            to: "opened"
            ScriptAction { script: sessionDialog.isShown = true }
        },
        Transition {
            from: "opened"; to: "closed"
            SequentialAnimation {
                NumberAnimation { target: sessionListRect; property: "opacity"; duration: 300 }
                ScriptAction { script: sessionDialog.isShown = false }
            }
        }
    ]
    onStateChanged: {
        if (state === "opened") {
            isShown = true
            KrSessionListModel.updateSessionList()
            if (!isRecentNumberSelected)
                roomList.currentIndex = lastRoomSelectedIndex
            roomList.forceActiveFocus()
        }
    }
    Component.onCompleted: show()
}
