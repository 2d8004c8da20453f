import QtQuick 2.15
import KrProxyWidgets 1.0
import KrSceneHost 1.0
import Test 1.0

// A scene with QML inputs and hosted widgets: chat input and view, a web view, a graphics view
// and a slider in a side column that can slide, and a dimming overlay over the web view.
Rectangle {
    id: root
    width: 800; height: 600
    color: "green"

    TextInput { objectName: "qmlFirst"; x: 10; y: 10; width: 200; height: 24; activeFocusOnTab: true; focus: true }
    KrChatInput { objectName: "input"; x: 10; y: 50; width: 300; height: 60 }
    Host { objectName: "slider"; x: 10; y: 120; width: 300; height: 30 }
    TextInput { objectName: "qmlSecond"; x: 10; y: 160; width: 200; height: 24; activeFocusOnTab: true }
    Host { objectName: "graphicsView"; x: 10; y: 200; width: 300; height: 200 }

    Item {
        id: column
        objectName: "column"
        x: 420; y: 0; width: 370; height: 600
        KrChatTextBrowser { objectName: "browser"; x: 0; y: 10; width: 360; height: 150 }
        KrWebView { objectName: "webView"; x: 0; y: 170; width: 360; height: 200 }
        Host { objectName: "marker"; x: 0; y: 380; width: 360; height: 100 }
        NumberAnimation { id: slide; objectName: "slide"; target: column; property: "x"; to: 20; duration: 300 }
    }

    Overlay {
        id: dim
        objectName: "dim"
        property int clicks: 0
        x: 420; y: 170; width: 360; height: 200
        visible: false
        Rectangle {
            anchors.fill: parent
            color: "#80000000"
            MouseArea { anchors.fill: parent; onClicked: dim.clicks++ }
        }
    }
}
