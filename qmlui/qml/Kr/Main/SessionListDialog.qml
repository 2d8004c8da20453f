import QtQuick 2.15

// The room list that drops down under the rooms button over a dimmed scene. The list itself comes
// later; this keeps the panel's states and the functions the scene and the account element call.
Item {
    id: sessionDialog
    property bool isOpened: state === "opened"
    property bool firstLoad: true
    property bool forceHide: false
    property bool addRoomButtonVisible: false
    signal itemSelected()
    signal loadComplete()
    signal indexChanged()
    signal joinRoom()
    signal leaveRoom()

    state: "opened"
    states: [
        State { name: "opened"; PropertyChanges { target: dimming; visible: true } },
        State { name: "closed"; PropertyChanges { target: dimming; visible: false } }
    ]

    function hide() { state = "closed" }
    function setHidden() { forceHide = true; state = "closed" }
    function unsetHidden() { forceHide = false }
    function show() { state = forceHide ? "closed" : "opened" }
    function toggle() { state = (forceHide || state === "opened") ? "closed" : "opened" }
    function setShow() { firstLoad = false }
    function setFocus() { dimming.forceActiveFocus() }
    function setButton() { addRoomButtonVisible = true }
    function setAddRoomButtonVisible(visible) { addRoomButtonVisible = visible }

    // Covers the scene below the top bar and closes the list on a click.
    Rectangle {
        id: dimming
        objectName: "sessionDialogDimming"
        anchors { fill: parent; topMargin: 70 }
        color: "#80000000"
        MouseArea { anchors.fill: parent; onClicked: sessionDialog.hide() }
    }
}
