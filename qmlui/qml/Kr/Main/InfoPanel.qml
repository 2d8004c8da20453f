import QtQuick 2.15

// The room information box of the top bar: the chosen room's name and access code (one row at
// most) and the connection state.
Rectangle {
    id: infoPanel
    width: 310
    height: 60
    radius: 4
    border.color: "#999999"
    border.width: 1
    color: "white"

    property int fontSize: 12
    property string imgConnected: "qrc:/Images/Resources/online-green.png"
    property string imgDisconnected: "qrc:/Images/Resources/offline-grey.png"
    property alias info: infoModel
    property alias list: infoList
    property string statusText: ""
    property bool connected: false

    function tr(text) { return typeof translator !== "undefined" ? translator.translate(text) + translator.emptyString : text }

    function setInfo(roomName, accessCode) {
        var row = { "title": tr("<b>Room:</b> %1").arg(roomName),
                    "description": tr("<b>Access Code:</b> %1").arg(accessCode),
                    "accessCode": accessCode }
        if (infoModel.count === 0)
            infoModel.append(row)
        else
            infoModel.set(0, row)
    }
    function clear() { infoModel.clear() }
    function currentAccessCode() { return infoModel.count > 0 ? infoModel.get(0).accessCode : "" }
    function hasRow() { return infoModel.count > 0 }
    function setConnectedStatusText(text) { statusText = text }

    ListModel { id: infoModel }

    ListView {
        id: infoList
        anchors { fill: parent; leftMargin: 28; topMargin: 4 }
        model: infoModel
        interactive: false
        delegate: Column {
            Text { text: model.title; textFormat: Text.StyledText; font.pixelSize: infoPanel.fontSize }
            Text { text: model.description; textFormat: Text.StyledText; font.pixelSize: infoPanel.fontSize }
        }
    }
    Image {
        x: 6; y: 6; width: 16; height: 16
        source: infoPanel.connected ? infoPanel.imgConnected : infoPanel.imgDisconnected
    }
    Text {
        anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
        text: infoPanel.statusText
        font.pixelSize: infoPanel.fontSize - 2
    }
}
