import QtQuick 2.15
import KrProxyWidgets 1.0
import Kr.Controls 1.0

// The library panel over the room page: one of the main window's lists hosted in the scene, the
// planned meetings with their add, join and invite buttons, the account's recordings or the
// how-to videos. While it shows, the room page and the presentation area beneath it are hidden
// (the hosted page would otherwise lie above it); its close button gives them back. It works
// with the scene's configuration (id of the main scene).
Rectangle {
    id: libraryPanel

    // "meetings", "recordings", "videos", or empty while closed.
    property string list: ""
    readonly property bool shown: list !== ""
    property int fontSize: 12

    function tr(text) { return translator ? translator.translate(text) + translator.emptyString : text }
    function open(which) { list = which }
    function close() { list = "" }
    function title() {
        if (list === "meetings")
            return tr(QT_TRANSLATE_NOOP("", "My Meetings"))
        if (list === "recordings")
            return tr(QT_TRANSLATE_NOOP("", "My Recordings"))
        if (list === "videos")
            return tr(QT_TRANSLATE_NOOP("", "How-to Videos"))
        return ""
    }

    visible: shown
    onListChanged: sessionOptions.sendLog(list !== "" ? "Library panel: showing the " + list + " list" : "Library panel: closed")
    color: config.innerColor
    border.color: config.tabBorderColor
    border.width: 1

    // Nothing passes through the panel to the scene beneath.
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

    Rectangle {
        id: titleBar
        anchors { top: parent.top; left: parent.left; right: parent.right; margins: 1 }
        height: 30
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#666666" }
            GradientStop { position: 0.45; color: "#333333" }
            GradientStop { position: 0.55; color: "black" }
        }
        Text {
            objectName: "libraryTitle"
            anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
            text: libraryPanel.title()
            color: "white"
            font.bold: true
            font.pixelSize: libraryPanel.fontSize
        }
        ImageButton {
            id: btnCloseLibrary
            objectName: "btnCloseLibrary"
            anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
            width: 22; height: 22
            imagePath: "qrc:/Images/Resources/nav-cross.png"
            imageWidth: 16; imageHeight: 16
            isTooltipEnabled: true
            tooltipText: libraryPanel.tr(QT_TRANSLATE_NOOP("", "Close"))
            onClicked: libraryPanel.close()
        }
    }

    Item {
        id: listArea
        anchors { top: titleBar.bottom; left: parent.left; right: parent.right; bottom: meetingButtons.top; margins: 6 }

        KrSessionListWidget {
            objectName: "libraryMeetings"
            anchors.fill: parent
            visible: libraryPanel.list === "meetings"
        }
        KrMyRecordedVideosList {
            objectName: "libraryRecordings"
            anchors.fill: parent
            visible: libraryPanel.list === "recordings"
        }
        KrRecordedVideosList {
            objectName: "libraryVideos"
            anchors.fill: parent
            visible: libraryPanel.list === "videos"
        }
    }

    // The planned meetings' own buttons: add a meeting, join one, invite others.
    Row {
        id: meetingButtons
        objectName: "libraryMeetingButtons"
        anchors { left: parent.left; bottom: parent.bottom; margins: 6 }
        height: libraryPanel.list === "meetings" ? 30 : 0
        visible: libraryPanel.list === "meetings"
        spacing: 6
        KrAddSessionButton { width: 160; height: 30 }
        KrJoinSessionButton { width: 160; height: 30 }
        KrInviteButton { width: 160; height: 30 }
    }
}
