import QtQuick 2.15
import KrProxyWidgets 1.0

// The room page: the service's page for the chosen room in a hosted web view, which the main
// window finds by its object name.
Item {
    id: webPanel
    property string newObjName: "webView"
    property alias view: webView

    // An empty access code clears the page; any other text ("none" too) loads that room.
    function initializeUrl(accessCode, afterValidate) {
        if (accessCode !== undefined && accessCode !== null && String(accessCode) !== "")
            webView.initializeUrl(String(accessCode), afterValidate === true)
        else
            webView.blankUrl()
    }
    function setWbUrl() { webView.setWbUrl() }
    function blankUrl() { webView.blankUrl() }
    function callJS(js) { webView.callJS(js) }

    KrWebView {
        id: webView
        objectName: webPanel.newObjName
        anchors.fill: parent
    }
}
