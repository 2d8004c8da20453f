import QtQuick 2.15
import KrProxyWidgets 1.0
import Kr.Controls 1.0 as Controls

// The whiteboard area: the whiteboard window's menu bar, tool bars, workbook tabs and history,
// hosted in a fixed layout. The tool-bar block folds away ("hideToolbars") and back.
Item {
    id: whiteBoard
    property QtObject config: null
    property string title: QT_TRANSLATE_NOOP("", "Whiteboard History")
    function tr(text) {
        return typeof translator !== "undefined" && translator ? translator.translate(text) + translator.emptyString : text
    }

    function hideToolbars() { state = "hideToolbars" }
    function showToolbars() { state = "showToolbars" }

    WbMenuBar {
        id: wbMenuBar
        objectName: "wbMenuBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 22
        z: 100
    }

    Item {
        id: toolbars
        objectName: "toolbars"
        anchors { left: parent.left; right: parent.right; top: wbMenuBar.bottom }
        height: 95
        clip: true
        z: 10

        WbMainToolBar { id: wbMainToolBar; objectName: "wbMainToolBar"; x: 0; y: 0; width: 105; height: 35; z: 10 }
        WbEditToolBar { id: wbEditToolBar; objectName: "wbEditToolBar"; x: 105; y: 0; width: 220; height: 35; z: 10 }
        WbViewToolBar { id: wbViewToolBar; objectName: "wbViewToolBar"; x: 325; y: 0; width: 280; height: 35; z: 10 }
        WbShapeToolBar {
            id: wbShapeToolBar
            objectName: "wbShapeToolBar"
            x: 605; y: 0
            width: Math.max(0, toolbars.width - 605); height: 35
            z: 11
        }
        WbColorToolBar { id: wbColorToolBar; objectName: "wbColorToolBar"; x: 0; y: 35; width: 293; height: 60; z: 10 }
        WbPropertiesToolBar {
            objectName: "wbPropertiesToolBar"
            x: 293; y: 35
            width: Math.max(0, toolbars.width - 293); height: 60
            z: 301
        }
    }

    WbSessionToolBar {
        id: wbSessionToolBar
        objectName: "wbSessionToolBar"
        anchors { left: parent.left; top: toolbars.bottom }
        width: 35; height: 110
        z: 10
    }

    Item {
        id: workbookRect
        objectName: "workbookRect"
        anchors { left: wbPaintToolBar.right; right: parent.right; top: toolbars.bottom; bottom: parent.bottom }
        z: 0
        WbWorkbookTabWidget {
            objectName: "wbWorkbookBar"
            anchors { fill: parent; rightMargin: 1; bottomMargin: 2 }
        }
        Rectangle {
            id: historyRect
            objectName: "historyRect"
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: 200
            z: 300
            visible: false
            border.color: whiteBoard.config ? whiteBoard.config.outerColor : "#999999"
            border.width: 1
            color: whiteBoard.config ? whiteBoard.config.panelColor : "#eeeeee"
            Text {
                x: 4; y: 4
                text: whiteBoard.tr(whiteBoard.title)
                font.bold: true
                font.pixelSize: 12
            }
            Controls.ImageButton {
                objectName: "btnCloseHistory"
                anchors { right: parent.right; top: parent.top; margins: 2 }
                width: 20; height: 20
                imageWidth: 16; imageHeight: 16
                imagePath: "qrc:/Images/Resources/nav-cross.png"
                onClicked: {
                    historyRect.visible = false
                    wbHistory.closeHistory()
                }
            }
            Rectangle {
                anchors { fill: parent; margins: 4; topMargin: 26 }
                color: "transparent"
                border.color: whiteBoard.config ? whiteBoard.config.frameColor : "#cccccc"
                border.width: 1
                clip: true
                WbHistory {
                    id: wbHistory
                    objectName: "wbHistoryWidget"
                    anchors { fill: parent; margins: 2 }
                    onShowHistory: historyRect.visible = true
                    onHideHistory: historyRect.visible = false
                }
            }
        }
    }

    // Declared last, so that its pop-up menus lie above everything.
    WbPaintToolBar {
        id: wbPaintToolBar
        objectName: "wbPaintToolBar"
        anchors { left: parent.left; top: wbSessionToolBar.bottom; bottom: parent.bottom }
        width: 35
        z: 10
    }

    states: [
        State { name: "hideToolbars"; PropertyChanges { target: toolbars; height: 0; visible: false } },
        State { name: "showToolbars"; PropertyChanges { target: toolbars; height: 95; visible: true } }
    ]
    transitions: [
        Transition {
            to: "hideToolbars"
            SequentialAnimation {
                NumberAnimation { target: toolbars; property: "height"; duration: 300; easing.type: Easing.OutCubic }
                PropertyAction { target: toolbars; property: "visible" }
            }
        },
        Transition {
            to: "showToolbars"
            SequentialAnimation {
                PropertyAction { target: toolbars; property: "visible" }
                NumberAnimation { target: toolbars; property: "height"; duration: 300; easing.type: Easing.InCubic }
            }
        }
    ]
}
