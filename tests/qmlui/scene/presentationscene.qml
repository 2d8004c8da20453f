import QtQuick 2.15
import Kr.Main 1.0
import "qrc:/qml/qml"

// The presentation area and its floating view tool bar with stand-in facades the test sets.
Item {
    id: root
    width: 1010; height: 600
    property alias area: area
    property alias toolBar: toolBar
    property var calls: []
    function record(name) { calls.push(name) }
    function showPresentationTab(show) { record("showPresentationTab:" + show) }
    function showPresentationRect(show) { record("showPresentationRect:" + show) }
    function activateTab(tab) { record("activateTab:" + tab) }
    function setShareScreenButtonsEnabled(on) { record("shareButtons:" + on) }
    function setRoomStatusText(text) { record("status:" + text) }
    function restoreRoomStatusText() { record("restoreStatus") }
    function setShareScreenImage(image) { record("shareImage") }
    function setShareScreenIdleImage() { record("shareIdleImage") }
    function setWhiteboardPanelVisible(visible) { record("whiteboardPanel:" + visible) }
    function showScalingToolTip(text) { record("scalingTip") }
    function showToolbarsBalloon() { record("balloon") }
    function hideToolbarsBalloon() { record("hideBalloon") }
    function hidePresentationHints() { record("hideHints") }
    function hideAllToolBars() { record("hideToolBars") }
    function showAllToolBars() { record("showToolBars") }
    // Knows one German text, so that a translated text with its name filled in shows.
    function tr(text) { return text === "<b>Presenter:</b> %1" ? "<b>Vortragende:</b> %1" : text }

    QtObject {
        id: session
        objectName: "session"
        property bool isSessionInProgress: true
        property bool hasPresenter: false
        property bool isPresenter: false
        property bool isWbSharing: false
        property bool paused: false
        function isPresentationPaused() { return paused }
        function isLocalParticipantHost() { return false }
        function isModeratorFull() { return false }
        function isModeratorLimited() { return false }
        function currentPresenterName() { return "Ann <i>" }
    }
    QtObject {
        id: account
        objectName: "account"
        property bool canWb: true
        property bool isValidated: true
    }
    Config { id: config }

    PresentationArea {
        id: area
        x: 5; y: 0; width: 1000; height: 600
        config: config
        sessionOptions: session
        accountInfo: account
        scene: root
    }
    ViewToolBar {
        id: toolBar
        anchors { top: parent.top; right: parent.right }
        area: area
        scene: root
        config: config
        sessionOptions: session
    }
}
