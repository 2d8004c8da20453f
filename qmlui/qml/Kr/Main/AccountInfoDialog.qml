import QtQuick 2.15
import KrProxyWidgets 1.0

// The main scene's account element: shows nothing, owns the account facade ("accountInfo") and
// passes its validation results on to the login window (context property "login") and to the
// scene's pieces it is given.
Item {
    id: accountDialog
    objectName: "accountDialog"

    // The scene's pieces this element updates; each may be null.
    property Item roomList: null
    property Item roomInfoBox: null
    property Item roomsButton: null
    property Item buttonRow: null
    property Item busySpinner: null

    property alias canWb: accountInfo.canWb
    // Read when needed: the facade does not announce its changes.
    readonly property alias isValidated: accountInfo.isValidated
    property bool firstAccountInfoLoaded: false
    readonly property alias facade: accountInfo

    signal validated()
    signal accountInfoLoaded()
    // Three seconds after a successful validation: the room page's presentation tab follows the
    // account's whiteboard right.
    signal presentationTabRequested(bool show)

    function isKrEmployee() { return accountInfo.isKrEmployee() === true }
    function logout() { accountInfo.logout() }
    function showJoinMeeting() { accountInfo.showJoinMeeting() }

    // The login window is absent while the window builds the scene without one.
    function loginWindow() { return typeof login !== "undefined" ? login : null }

    function hideButtonRowWhiteboard() {
        if (buttonRow)
            buttonRow.state = "wbBtnHidden"
    }

    KrAccountInfo {
        id: accountInfo
        objectName: "accountInfo"

        onInfoUpdatedBeforeValidate: {
            var w = accountDialog.loginWindow()
            if (w)
                w.UpdateAccountInfo()
            if (!accountDialog.firstAccountInfoLoaded) {
                accountDialog.firstAccountInfoLoaded = true
                accountDialog.accountInfoLoaded()
            }
        }

        onValidateFail: {
            var w = accountDialog.loginWindow()
            if (w)
                w.ValidateFail()
            accountDialog.hideButtonRowWhiteboard()
            if (accountDialog.roomInfoBox)
                accountDialog.roomInfoBox.clear()
            if (accountInfo.installedUserType() === "Guest") {
                if (accountDialog.roomsButton)
                    accountDialog.roomsButton.enabled = false
                if (accountDialog.roomList)
                    accountDialog.roomList.hide()
            }
            if (w && w.getUsername() === "") {
                w.setName("Guest")
                w.setEmail("guest@guest.invalid")
            }
            if (accountDialog.roomList)
                accountDialog.roomList.setAddRoomButtonVisible(false)
            if (accountDialog.busySpinner)
                accountDialog.busySpinner.visible = false
        }

        onValidateSuccess: {
            var w = accountDialog.loginWindow()
            if (w) {
                w.ValidateSuccess()
                w.UpdateAccountInfo()
            }
            accountDialog.validated()
            validateTimer.restart()
            if (accountDialog.roomInfoBox)
                accountDialog.roomInfoBox.clear()
            var school = accountInfo.isHVKAccount()
            if (w) {
                if (accountInfo.isHostAccount()) {
                    w.setName(accountInfo.displayName)
                    w.setEmail(accountInfo.userName)
                } else if (school) {
                    w.setName(accountInfo.displayName)
                    w.setEmail(accountInfo.displayName)
                }
            }
            if (accountDialog.roomList)
                accountDialog.roomList.setAddRoomButtonVisible(!school)
            if (accountDialog.roomsButton)
                accountDialog.roomsButton.enabled = true
            if (accountDialog.busySpinner)
                accountDialog.busySpinner.visible = false
        }

        onClearInfo: {
            var w = accountDialog.loginWindow()
            if (w)
                w.ClearInfo()
            accountDialog.hideButtonRowWhiteboard()
        }
    }

    Timer {
        id: validateTimer
        objectName: "validateTimer"
        interval: 3000
        repeat: false
        onTriggered: accountDialog.presentationTabRequested(accountInfo.canWb)
    }
}
