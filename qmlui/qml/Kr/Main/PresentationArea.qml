import QtQuick 2.15
import KrProxyWidgets 1.0

// The presentation area over the room page: the shared screen and the whiteboard's workbook area.
// The split between them comes later.
Item {
    id: presentation
    objectName: "whiteBoardTab"
    property alias sharedScreen: sharedScreen

    function getSplitPosition() { return width }
    function resizeWhiteboardTab() {}
    function handlePresenterChange() {}

    KrSharedScreen {
        id: sharedScreen
        objectName: "sharedScreen"
        anchors.fill: parent
    }
    Item {
        id: workbookRect
        objectName: "workbookRect"
        anchors.fill: parent
        visible: false
    }
}
