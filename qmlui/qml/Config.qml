import QtQuick 2.15
import KrProxyWidgets 1.0

// The interface's remembered values, colours, image paths, sizes and the settings keys of the
// undocked windows' geometry. Each instance reads its keys once, when it is created, and writes a
// value back whenever it changes; instances do not see each other's changes.
Item {
    id: config
    visible: false

    KrSettings { id: settings }

    // --- Remembered values and their keys ---
    property string strRecentRoomName: "recent_room_name"
    property string strRecentRoomNumber: "recent_room_number"
    property string strCustomNumberSelected: "custom_number_selected"
    property string strLastSessionOnStartup: "last_session_on_startup_depr"
    property string strShowActionsOnConnect: "show_actions_on_connect_new2"
    property string strRecentDialedNumbers: "recent_dialed_numbers"
    property string strShowParticipantsOnStartup: "show_participants_on_startup"
    property string strShowHandRaiseOnStartup: "show_handraise_on_startup"
    property string strShowTextChatOnStartup: "show_textchat_on_startup"
    property string strLastTextChatFontSize: "last_textchat_font_size"
    property string strLastJoinName: "last_join_name"
    property string strLastJoinEmail: "last_join_email"
    property string strWebHelpPanelCollapsed: "web_help_panel_collapsed"

    property string recentRoomName: ""
    property string recentRoomNumber: ""
    property bool isCustomNumberSelected: false
    property int indexLastSessionOnStartup: 0
    property bool isShowingActionsOnConnected: false
    property string recentDialedNumbers: ""
    property bool isShowingParticipantsOnStartup: true
    property bool isShowingHandRaiseOnStartup: false
    property bool isShowingTextChatOnStartup: true
    property int lastTextChatFontSize: 10
    property string lastJoinName: ""
    property string lastJoinEmail: ""
    property bool isWebHelpPanelCollapsed: false

    // --- Keys of the undocked windows' geometry ---
    property string strParticipantPanelX: "participantPanelX"
    property string strParticipantPanelY: "participantPanelY"
    property string strParticipantPanelW: "participantPanelW"
    property string strParticipantPanelH: "participantPanelH"
    property string strHandRaisePanelX: "handRaisePanelX"
    property string strHandRaisePanelY: "handRaisePanelY"
    property string strHandRaisePanelW: "handRaisePanelW"
    property string strHandRaisePanelH: "handRaisePanelH"
    property string strTextChatPanelX: "textChatPanelX"
    property string strTextChatPanelY: "textChatPanelY"
    property string strTextChatPanelW: "textChatPanelW"
    property string strTextChatPanelH: "textChatPanelH"
    property string strFeedbackPanelX: "feedbackPanelX2"
    property string strFeedbackPanelY: "feedbackPanelY2"
    property string strFeedbackPanelW: "feedbackPanelW2"
    property string strFeedbackPanelH: "feedbackPanelH2"
    property string strMiniToolBarX: "miniToolBarXupdated2"
    property string strMiniToolBarY: "miniToolBarYupdated2"
    property string strParticipantPanelUndocked: "participantPanelUndocked"
    property string strHandRaisePanelUndocked: "handRaisePanelUndocked"
    property string strTextChatPanelUndocked: "textChatPanelUndocked"

    // --- Sizes and timings ---
    property int minWidth: 800
    property int minHeight: 600
    property int tooltipTimeout: 5000
    property int highlightSpeed: -1

    // --- Colours ---
    property color blackColor: "black"
    property color frameColor: "#cccccc"
    property color panelColor: "#eeeeee"
    property color innerColor: "#ffffff"
    property color outerColor: "#999999"
    property color clearColor: "transparent"
    property color titleColor: "#666666"
    property color successColor: "#339900"
    property color failureColor: "#993300"
    property color tabColor1: "#eeeeee"
    property color tabColor2: "#dddddd"
    property color tabColor3: "#cccccc"
    property color tabColor4: "#bbbbbb"
    property color tabColor5: "#aaaaaa"
    property color tabShinyColor: "white"
    property color tabBorderColor: "#666666"
    property color tabActiveColor: "#eeeeee"
    property color tabInactiveColor: "#cccccc"
    property color highlightColor1: "#99ccff"
    property color highlightColor2: "#6699cc"
    property color tooltipBackgroundColor: "#ffffcc"
    property color tooltipBorderColor: "#cccc99"
    property color groupBorderColor: "#999999"
    property color groupRectColor: "#ffffff"
    property color groupTitleRectColor: "#cccccc"
    property color groupTitleTextColor: "#336699"
    property color imageButtonBorderColor: "#999999"
    property color imageButtonBorderFocusColor: "#6699cc"
    property color imageButtonColor: "white"
    property color imageButtonDarkColor: "#cccccc"
    property color infoBorderColor: "#999999"
    property color infoLightColor: "white"
    property color infoShadeColor: "#cccccc"
    property color textboxBorderColor: "#666666"
    property color textboxBorderFocusColor: "#6699cc"
    property color textboxNormalRectColor: "white"
    property color textboxNormalTextColor: "black"
    property color textboxDisabledRectColor: "#cccccc"
    property color textboxDisabledTextColor: "#666666"
    property color textboxLabelColor: "#999999"
    property color buttonBorderColor: "#666666"
    property color buttonBorderFocusColor: "#6699cc"
    property color buttonColor0: "white"
    property color buttonColor1: "#eeeeee"
    property color buttonColor2: "#cccccc"
    property color buttonPressColor0: "white"
    property color buttonPressColor1: "#99ccff"
    property color buttonPressColor2: "#6699cc"

    // --- Image paths ---
    property string imgMediaPlay: "qrc:/Images/Resources/media_play_16x16.png"
    property string imgMediaPause: "qrc:/Images/Resources/media_pause_16x16.png"
    property string imgMediaPause24x24: "qrc:/Images/Resources/media_pause_24x24.png"
    property string imgMediaPlay24x24: "qrc:/Images/Resources/media_play_24x24.png"
    property string imgScreenShare24x24: "qrc:/Images/Resources/screen_share_24x24.png"
    property string imgWhiteBoard24x24: "qrc:/Images/Resources/whiteboard_24x24.png"
    property string imgStartScreenShare: "qrc:/Images/Resources/start_screen_share.png"
    property string imgStartWhiteboard: "qrc:/Images/Resources/start_whiteboard_24x24.png"
    property string imgLeave: "qrc:/Images/Resources/leave.png"
    property string imgJoin: "qrc:/Images/Resources/join.png"
    property string imgCloseLock: "qrc:/wb/Resources/closelock.png"
    property string imgOpenLock: "qrc:/wb/Resources/openlock.png"
    property string imgNavDown: "qrc:/Images/Resources/nav-down.png"
    property string imgWhiteBoard: "qrc:/Images/Resources/white-board.png"
    property string imgSplitMode: "qrc:/Images/Resources/split-mode.png"
    property string imgCamera2: "qrc:/wb/Resources/camera2.png"
    property string imgRooms: "qrc:/Images/Resources/rooms.png"
    property string imgLoudSpeaker: "qrc:/Images/Resources/loudspeaker.png"
    property string imgLoudSpeakerOff: "qrc:/Images/Resources/loudspeaker_off.png"
    property string imgMic: "qrc:/Images/Resources/microphone2.png"
    property string imgMicOff: "qrc:/Images/Resources/microphone2_off.png"
    property string imgMiniMode: "qrc:/Images/Resources/mini_mode2.png"
    property string imgMaxMode: "qrc:/Images/Resources/max_mode_2.png"
    property string imgNavRight: "/Images/Resources/nav-right.png"
    property string imgNavLeft: "/Images/Resources/nav-left.png"
    property string imgCheckEnable: "/Images/Resources/check-enable.png"
    property string imgWorkplaceAdd: "/Images/Resources/workplace_add_24x24.png"
    property string imgZoomIn: "qrc:/Images/Resources/zoom-in.png"
    property string imgZoomOut: "qrc:/Images/Resources/zoom-out.png"
    property string imgSharedScreen: "qrc:/Images/Resources/shared-screen.png"
    property string imgScreenScaled: "qrc:/Images/Resources/screen-scaled.png"
    property string imgWindowZoom: "qrc:/Images/Resources/window-zoom.png"

    // True once the stored values have been read: changes before that are not written back.
    property bool _loaded: false

    function isKeyEmpty(key) {
        return settings.readString(key) === ""
    }

    // A 1/0 flag; an empty key gives the default.
    function readFlag(key, defaultValue) {
        return isKeyEmpty(key) ? defaultValue : settings.readInt(key) === 1
    }

    function writeFlag(key, value) {
        if (_loaded)
            settings.writeSetting(key, value ? 1 : 0)
    }

    function write(key, value) {
        if (_loaded)
            settings.writeSetting(key, value)
    }

    // Newest first, comma-separated; a number already listed moves to the front.
    function addDialedNumber(number) {
        var entries = recentDialedNumbers.split(",")
        var index = entries.indexOf(number)
        if (index < 0) {
            recentDialedNumbers = number + "," + recentDialedNumbers
        } else {
            entries.splice(index, 1)
            entries.unshift(number)
            recentDialedNumbers = entries.join(",")
        }
    }

    function defaultKey(key, value) {
        if (isKeyEmpty(key))
            settings.writeSetting(key, value)
    }

    Component.onCompleted: {
        recentRoomName = settings.readString(strRecentRoomName)
        recentRoomNumber = settings.readString(strRecentRoomNumber)
        isCustomNumberSelected = settings.readBool(strCustomNumberSelected)
        indexLastSessionOnStartup = settings.readInt(strLastSessionOnStartup)
        isShowingActionsOnConnected = readFlag(strShowActionsOnConnect, false)
        recentDialedNumbers = settings.readString(strRecentDialedNumbers)
        isShowingParticipantsOnStartup = readFlag(strShowParticipantsOnStartup, true)
        isShowingHandRaiseOnStartup = readFlag(strShowHandRaiseOnStartup, false)
        isShowingTextChatOnStartup = readFlag(strShowTextChatOnStartup, true)
        lastTextChatFontSize = isKeyEmpty(strLastTextChatFontSize) ? 10 : settings.readInt(strLastTextChatFontSize)
        lastJoinName = settings.readString(strLastJoinName)
        lastJoinEmail = settings.readString(strLastJoinEmail)
        isWebHelpPanelCollapsed = readFlag(strWebHelpPanelCollapsed, false)

        defaultKey(strParticipantPanelW, 220)
        defaultKey(strParticipantPanelH, 220)
        defaultKey(strHandRaisePanelW, 220)
        defaultKey(strHandRaisePanelH, 220)
        defaultKey(strTextChatPanelW, 220)
        defaultKey(strTextChatPanelH, 220)
        defaultKey(strFeedbackPanelW, 220)
        defaultKey(strFeedbackPanelH, 50)
        defaultKey(strFeedbackPanelX, 220)
        defaultKey(strFeedbackPanelY, 0)
        _loaded = true
    }

    onRecentRoomNameChanged: write(strRecentRoomName, recentRoomName)
    onRecentRoomNumberChanged: write(strRecentRoomNumber, recentRoomNumber)
    onIsCustomNumberSelectedChanged: write(strCustomNumberSelected, isCustomNumberSelected)
    onIndexLastSessionOnStartupChanged: write(strLastSessionOnStartup, indexLastSessionOnStartup)
    onIsShowingActionsOnConnectedChanged: writeFlag(strShowActionsOnConnect, isShowingActionsOnConnected)
    onRecentDialedNumbersChanged: write(strRecentDialedNumbers, recentDialedNumbers)
    onIsShowingParticipantsOnStartupChanged: writeFlag(strShowParticipantsOnStartup, isShowingParticipantsOnStartup)
    onIsShowingHandRaiseOnStartupChanged: writeFlag(strShowHandRaiseOnStartup, isShowingHandRaiseOnStartup)
    onIsShowingTextChatOnStartupChanged: writeFlag(strShowTextChatOnStartup, isShowingTextChatOnStartup)
    onLastTextChatFontSizeChanged: write(strLastTextChatFontSize, lastTextChatFontSize)
    onLastJoinNameChanged: write(strLastJoinName, lastJoinName)
    onLastJoinEmailChanged: write(strLastJoinEmail, lastJoinEmail)
    onIsWebHelpPanelCollapsedChanged: writeFlag(strWebHelpPanelCollapsed, isWebHelpPanelCollapsed)
}
