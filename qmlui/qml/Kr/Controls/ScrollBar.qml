import QtQuick 2.15

// A thin scroll bar laid over the right edge of a list (target). The slider keeps a grabbable
// size: it never gets shorter than 30 pixels while the list is pulled past its top and never
// starts lower than 30 above the track's bottom.
Rectangle {
    id: scrollBar
    property variant target: null

    width: 8
    radius: 4
    color: "#d0d0d0"
    clip: true
    anchors {
        right: target ? target.right : undefined
        top: target ? target.top : undefined
        bottom: target ? target.bottom : undefined
        topMargin: 1
        bottomMargin: 1
    }

    readonly property real yPosition: target && target.visibleArea ? target.visibleArea.yPosition : 0
    readonly property real heightRatio: target && target.contentHeight > 0 ? target.height / target.contentHeight : 1

    function sliderY(trackHeight) {
        if (yPosition + heightRatio > 1 && yPosition > 0)
            return Math.max(0, Math.min(trackHeight - 30, trackHeight - sliderHeight(trackHeight)))
        return Math.max(0, Math.min(trackHeight - 30, yPosition * trackHeight))
    }
    function sliderHeight(trackHeight) {
        var top = Math.max(0, Math.min(trackHeight - 30, yPosition * trackHeight))
        var h = Math.min(heightRatio * trackHeight, trackHeight - top)
        if (yPosition < 0)
            return Math.max(30, h + (target ? target.height : 0) * yPosition)
        if (yPosition + heightRatio > 1)
            return Math.max(30, trackHeight * (1 - yPosition))
        return h
    }
    function clampContentY(y) {
        return Math.max(0, Math.min(target.contentHeight - target.height, y))
    }

    Item {
        id: track
        objectName: "track"
        anchors.fill: parent

        MouseArea {
            id: trackArea
            anchors.fill: parent
            property int direction: 0
            function page() {
                if (!scrollBar.target)
                    return
                scrollBar.target.contentY = scrollBar.clampContentY(scrollBar.target.contentY
                                                                    + direction * scrollBar.target.height)
                if (direction < 0 ? mouseY >= slider.y : mouseY < slider.y + slider.height)
                    pageTimer.stop()
            }
            onPressed: {
                if (mouse.y >= slider.y && mouse.y < slider.y + slider.height) {
                    direction = 0
                    return
                }
                direction = mouse.y < slider.y ? -1 : 1
                page()
                pageTimer.restart()
            }
            onReleased: pageTimer.stop()
            onCanceled: pageTimer.stop()
            Timer { id: pageTimer; interval: 20; repeat: true; onTriggered: trackArea.page() }
        }

        Rectangle {
            id: slider
            objectName: "slider"
            x: 0
            width: track.width
            y: scrollBar.sliderY(track.height)
            height: scrollBar.sliderHeight(track.height)
            color: "#909090"
            radius: 10

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                property real grabOffset: 0
                onPressed: grabOffset = mouse.y
                onPositionChanged: {
                    if (!scrollBar.target || !pressed)
                        return
                    var pos = mapToItem(track, mouse.x, mouse.y)
                    var top = Math.max(0, Math.min(track.height - slider.height, pos.y - grabOffset))
                    scrollBar.target.contentY = top * scrollBar.target.contentHeight / track.height
                }
            }
        }
    }
}
