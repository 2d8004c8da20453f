import QtQuick 2.15
import Test 1.0

// A combo box and a menu button hosted in the scene.
Rectangle {
    width: 400; height: 300
    Host { objectName: "combo"; x: 50; y: 40; width: 150; height: 26 }
    Host { objectName: "menuButton"; x: 220; y: 120; width: 100; height: 26 }
}
