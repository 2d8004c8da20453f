import QtQuick 2.15
import KrProxyWidgets 1.0
import Kr.Controls 1.0

// The presentation area over the room page: the whiteboard on the left, the remote shared screen
// on the right and a splitter between them. Its three states say what shows; the split state
// follows the split rule. The scene hands in its facades and the functions it offers the area
// through `scene` (showPresentationTab, showPresentationRect, activateTab, tr, the share buttons).
Item {
    id: presentationRect
    objectName: "whiteBoardTab"
    opacity: 0.0

    property QtObject config: null
    property QtObject sessionOptions: null
    property QtObject windowManager: null
    property QtObject accountInfo: null
    property var scene: null

    property string strWhiteboardOnly: "whiteboardOnly"
    property string strSharedScreenOnly: "sharedScreenOnly"
    property string strWhiteboardAndSharedScreen: "whiteboardAndSharedScreen"
    // What the floating view tool bar shows; the scene binds its buttons to these.
    property bool viewButtonsVisible: false
    property bool splitButtonsEnabled: false
    property string zoomText: "100%"
    property bool scalingToggled: false

    property alias sharedScreen: sharedScreen
    property alias whiteBoard: whiteBoard
    property alias splitter: whiteboardSplitter
    property alias splitRatio: whiteboardSplitter.splitRatio

    state: strWhiteboardOnly
    states: [
        State { name: presentationRect.strWhiteboardOnly },
        State { name: presentationRect.strSharedScreenOnly },
        State { name: presentationRect.strWhiteboardAndSharedScreen }
    ]

    // The scene's operations; without a scene (a document on its own) nothing is asked.
    function call(name, args) { return scene ? scene[name].apply(scene, args || []) : undefined }
    function tr(text) { var t = call("tr", [text]); return t === undefined ? text : t }
    function inSession() { return sessionOptions && sessionOptions.isSessionInProgress === true }
    function hasPresenter() { return sessionOptions && sessionOptions.hasPresenter === true }
    function isPresenter() { return sessionOptions && sessionOptions.isPresenter === true }
    function wbSharing() { return sessionOptions && sessionOptions.isWbSharing === true }
    function paused() { return sessionOptions && sessionOptions.isPresentationPaused() === true }
    function canWb() { return accountInfo && accountInfo.canWb === true }
    function isModerator() {
        return sessionOptions && (sessionOptions.isLocalParticipantHost() === true
                                  || sessionOptions.isModeratorFull() === true
                                  || sessionOptions.isModeratorLimited() === true)
    }

    // The splitter's x for the split state, or -1 for no position (the splitter stays).
    function getSplitPosition() {
        if (!wbSharing() && hasPresenter())
            return (isPresenter() || !inSession()) ? width : -1
        if (hasPresenter() && !isPresenter()) {
            var w = sharedScreen.widthROI()
            if (w > 0 && w < width / 2)
                return width - whiteboardSplitter.width - w
            return width * whiteboardSplitter.splitRatio
        }
        return width
    }
    function moveToSplitPosition() {
        var x = getSplitPosition()
        if (x >= 0)
            whiteboardSplitter.x = x
    }
    // Enters a state and places the splitter as the state says.
    function goTo(name) {
        state = name
        if (name === strWhiteboardOnly)
            whiteboardSplitter.x = width
        else if (name === strSharedScreenOnly)
            // At the left edge, from where the board can be dragged back into view.
            whiteboardSplitter.x = 0
        else
            moveToSplitPosition()
    }
    function followSplitRule() {
        if (state === strWhiteboardAndSharedScreen)
            moveToSplitPosition()
    }
    onWidthChanged: {
        if (state === strWhiteboardOnly)
            whiteboardSplitter.x = width
        followSplitRule()
    }

    // The end of a drag: the ratio is kept; a narrow region pulls the splitter back to its width.
    function splitterReleased() {
        if (width > 0)
            whiteboardSplitter.splitRatio = whiteboardSplitter.x / width
        followSplitRule()
    }
    function showBoardOnly() {
        goTo(strWhiteboardOnly)
        whiteboardSplitter.x = width - whiteboardSplitter.width
    }
    function showSplit() { goTo(strWhiteboardAndSharedScreen) }
    function showScreenOnly() { goTo(strSharedScreenOnly) }
    function updateViewButtons() {
        viewButtonsVisible = canWb() && inSession() && (hasPresenter() || wbSharing())
        if (viewButtonsVisible) {
            var x = getSplitPosition()
            if (x > 0)
                whiteboardSplitter.x = x
        }
    }

    function resizeWhiteboardTab() {
        if (inSession() && hasPresenter() && !isPresenter()) {
            goTo(wbSharing() ? strWhiteboardAndSharedScreen : strSharedScreenOnly)
        } else {
            whiteboardSplitter.x = width
            goTo(strWhiteboardOnly)
        }
    }

    function presenterText() {
        return tr(QT_TRANSLATE_NOOP("", "<b>Presenter:</b> %1")).arg(PlainText.escape(sessionOptions.currentPresenterName()))
    }
    function handlePresenterChange() {
        if (hasPresenter() && !isPresenter()) {
            goTo(wbSharing() && !paused() ? strWhiteboardAndSharedScreen : strSharedScreenOnly)
            call("showPresentationTab", [true])
            call("showPresentationRect", [true])
            call("activateTab", ["presentation"])
            splitButtonsEnabled = true
            call("setShareScreenButtonsEnabled", [isModerator() && inSession()])
            call("setRoomStatusText", [presenterText()])
            sharedScreen.enableScalingIfRemoteShareTooLarge()
            scalingToggled = sharedScreen.isScaled()
            if (scalingToggled)
                call("showScalingToolTip", [tr(QT_TRANSLATE_NOOP("", "Click here to enable or disable scaling of the shared screen"))])
            opacity = 1.0
            sharedScreen.visible = true
        } else if (hasPresenter() && isPresenter()) {
            call("hidePresentationHints")
            call("showPresentationTab", [canWb()])
            splitButtonsEnabled = false
            call("setRoomStatusText", [presenterText()])
            call("setShareScreenButtonsEnabled", [inSession()])
            sharedScreen.visible = false
        } else {
            whiteboardSplitter.splitRatio = 0.5
            call("hidePresentationHints")
            call("showPresentationTab", [canWb()])
            splitButtonsEnabled = false
            call("setShareScreenIdleImage")
            call("restoreRoomStatusText")
            call("setShareScreenButtonsEnabled", [isModerator() && inSession()])
            if (accountInfo && accountInfo.isValidated !== true) {
                if (wbSharing())
                    call("setWhiteboardPanelVisible", [true])
                else
                    call("showPresentationRect", [false])
            }
            goTo(strWhiteboardOnly)
        }
        updateViewButtons()
    }

    Rectangle {
        anchors.fill: parent
        color: presentationRect.config ? presentationRect.config.blackColor : "black"
        clip: true

        WhiteBoard {
            id: whiteBoard
            objectName: "whiteBoard"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: whiteboardSplitter.left }
            // Its tool bars have widths of their own: clipped to the board, none shows a strip of
            // itself over the splitter while the shared screen takes the whole area.
            clip: true
            config: presentationRect.config
            visible: false
        }

        Rectangle {
            id: whiteboardSplitter
            objectName: "whiteboardSplitter"
            property real splitRatio: 0.5
            onSplitRatioChanged: presentationRect.followSplitRule()
            x: presentationRect.width
            width: 10
            height: parent.height
            color: presentationRect.config ? presentationRect.config.frameColor : "#cccccc"
            border.color: presentationRect.config ? presentationRect.config.outerColor : "#999999"
            border.width: 4
            clip: true
            Rectangle {
                anchors.centerIn: parent
                width: 4; height: 40
                color: parent.color
                border.color: parent.border.color
                border.width: 1
            }
            MouseArea {
                id: splitterMouse
                objectName: "splitterMouse"
                anchors.fill: parent
                drag { target: whiteboardSplitter; axis: Drag.XAxis; minimumX: 0; maximumX: presentationRect.width - whiteboardSplitter.width }
                onReleased: presentationRect.splitterReleased()
                KrCursorArea { anchors.fill: parent; shape: Qt.SplitHCursor }
            }
        }

        Rectangle {
            id: sharedScreenRect
            objectName: "sharedScreenRect"
            anchors { left: whiteboardSplitter.right; right: parent.right; top: whiteboardSplitter.top; bottom: whiteboardSplitter.bottom }
            color: presentationRect.config ? presentationRect.config.blackColor : "black"
            KrSharedScreen {
                id: sharedScreen
                objectName: "sharedScreen"
                anchors.fill: parent
            }
        }
    }

    Connections {
        target: sharedScreen
        function onSharingChanged() {
            var sharing = sharedScreen.isSharingScreen === true
            if (sharing && presentationRect.hasPresenter() && presentationRect.isPresenter()) {
                presentationRect.call("setShareScreenImage", [presentationRect.config.imgMediaPause])
            } else if (sharing && presentationRect.hasPresenter() && !presentationRect.isPresenter()) {
                presentationRect.goTo(presentationRect.wbSharing() && !presentationRect.paused()
                                      ? presentationRect.strWhiteboardAndSharedScreen
                                      : presentationRect.strSharedScreenOnly)
                presentationRect.splitButtonsEnabled = true
                if (sharedScreen.isScaled())
                    presentationRect.zoomText = "Fit"
            } else {
                if (sharing && presentationRect.isPresenter())
                    presentationRect.call("setShareScreenImage", [presentationRect.config.imgMediaPause])
                presentationRect.goTo(presentationRect.strWhiteboardOnly)
                presentationRect.splitButtonsEnabled = false
            }
        }
        function onSharedScreenRoiChanged() {
            whiteboardSplitter.splitRatio = 0.5
            presentationRect.handlePresenterChange()
        }
        function onControlChanged() {
            presentationRect.scalingToggled = false
            sharedScreen.disableScaling()
        }
        function onShowHideToolbarsToolTip() { presentationRect.call("showToolbarsBalloon") }
    }
}
