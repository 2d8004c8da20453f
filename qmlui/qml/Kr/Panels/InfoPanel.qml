import QtQuick 2.15
import Kr.Controls 1.0

// The room information box of the top bar: the chosen room's name and access code (one row at
// most), the connection state and a status line.
Rectangle {
    id: infoPanel
    width: 310
    height: 60
    border.width: 1
    border.color: config.infoBorderColor
    gradient: Gradient {
        GradientStop { position: 0.0; color: config.infoShadeColor }
        GradientStop { position: 0.2; color: config.infoLightColor }
    }

    property int fontSize: 12
    property string imgConnected: "qrc:/Images/Resources/online-green.png"
    property string imgDisconnected: "qrc:/Images/Resources/offline-grey.png"
    property alias info: infoModel
    property alias list: infoList
    property alias statusText: status.text

    function tr(text) { return translator ? translator.translate(text) + translator.emptyString : text }

    // The row keeps the room's name and code; its lines are put together by the delegate, so
    // they follow a language switch.
    function setInfo(roomName, accessCode) { setRow(roomName, accessCode, false) }
    // A placeholder row (no room chosen): its texts are given untranslated.
    function setPlaceholderInfo(roomName, accessCode) { setRow(roomName, accessCode, true) }
    function setRow(roomName, accessCode, placeholder) {
        var row = { "roomName": String(roomName), "accessCode": String(accessCode), "placeholder": placeholder }
        if (infoModel.count === 0)
            infoModel.append(row)
        else
            infoModel.set(0, row)
    }
    function clear() { infoModel.clear() }
    function currentAccessCode() { return infoModel.count > 0 && !infoModel.get(0).placeholder ? infoModel.get(0).accessCode : "" }
    function hasRow() { return infoModel.count > 0 }
    // A status text given as it is (already in the user's language, or a name).
    function setConnectedStatusText(text) {
        status.text = text
        status.font.italic = false
    }
    function restorConnectedStatusText() {
        status.text = Qt.binding(function () { return tr(QT_TRANSLATE_NOOP("", "You are currently in this Meeting")) })
        status.font.italic = true
    }
    function setConnectedStatusTextAsRecording() {
        status.text = Qt.binding(function () { return tr(QT_TRANSLATE_NOOP("", "You are currently watching this recording")) })
        status.font.italic = true
    }

    ListModel { id: infoModel }

    ListView {
        id: infoList
        objectName: "infoList"
        anchors { fill: parent; leftMargin: 10; topMargin: 4 }
        model: infoModel
        interactive: false
        delegate: Item {
            width: lines.width
            height: lines.height
            Column {
                id: lines
                Text {
                    objectName: "infoTitle"
                    text: infoPanel.tr(QT_TRANSLATE_NOOP("", "<b>Room:</b> %1")).arg(PlainText.escape(model.placeholder ? infoPanel.tr(model.roomName) : model.roomName))
                    textFormat: Text.StyledText
                    font.pixelSize: infoPanel.fontSize
                }
                Text {
                    objectName: "infoDescription"
                    text: infoPanel.tr(QT_TRANSLATE_NOOP("", "<b>Access Code:</b> %1")).arg(PlainText.escape(model.placeholder ? infoPanel.tr(model.accessCode) : model.accessCode))
                    textFormat: Text.StyledText
                    font.pixelSize: infoPanel.fontSize
                }
            }
            MouseArea { anchors.fill: parent; onClicked: infoList.currentIndex = index }
        }
    }
    Image {
        id: connectionImage
        objectName: "connectionImage"
        anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
        width: 16; height: 16
        source: infoPanel.imgDisconnected
    }
    Text {
        id: status
        objectName: "statusText"
        anchors { left: parent.left; leftMargin: 8; bottom: parent.bottom; bottomMargin: 5 }
        font.pixelSize: infoPanel.fontSize
        font.italic: true
        visible: false
        text: infoPanel.tr(QT_TRANSLATE_NOOP("", "You are currently in this Meeting"))
    }

    states: [
        State {
            name: "connected"
            PropertyChanges { target: connectionImage; source: infoPanel.imgConnected }
            PropertyChanges { target: status; visible: true }
        },
        State {
            name: "disconnected"
            PropertyChanges { target: connectionImage; source: infoPanel.imgDisconnected }
            PropertyChanges { target: status; visible: false }
        }
    ]
}
