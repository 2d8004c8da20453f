import QtQuick 2.15
import KrProxyWidgets 1.0

// The side panel's chat items.
Rectangle {
    width: 400; height: 300
    KrChatInput { objectName: "input"; x: 10; y: 10; width: 300; height: 60 }
    KrChatTextBrowser { objectName: "browser"; x: 10; y: 80; width: 300; height: 100 }
}
