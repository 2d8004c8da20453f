import QtQuick 2.15
import Kr.Controls 1.0 as Controls

// The floating view tool bar over the presentation area: view buttons, scaling and zoom of the
// shared screen, the capture, the grading folder, reloading the tabs and the show-or-hide-toolbars
// button, always the rightmost. Hidden buttons take no room.
Rectangle {
    id: centerFloatToolbar
    objectName: "centerFloatToolbar"
    property Item area: null            // the presentation area
    property var scene: null            // the main scene's functions
    property QtObject config: null
    property QtObject windowManager: null
    property QtObject sessionOptions: null
    property alias changeDirectoryVisible: btnChangeDirectory.visible
    property alias scalingButton: btnToggleScaling
    readonly property bool areaShown: area !== null && area.opacity === 1.0

    color: "transparent"
    height: 32
    width: row.width + 8

    // The scene's operations; without a scene (a document on its own) nothing is asked.
    function call(name, args) { return scene ? scene[name].apply(scene, args || []) : undefined }
    function tr(text) { var t = call("tr", [text]); return t === undefined ? text : t }
    function zoom(inwards) {
        var screen = area.sharedScreen
        if (screen.isSharingScreen !== true)
            return
        if (inwards)
            screen.zoomIn()
        else
            screen.zoomOut()
        var z = screen.getZoom()
        area.zoomText = z > 0 ? z + "%" : "Fit"
    }

    Row {
        id: row
        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
        spacing: 10

        Row {
            id: wbSplitterRow
            objectName: "wbSplitterRow"
            spacing: 2
            visible: centerFloatToolbar.area !== null && centerFloatToolbar.area.viewButtonsVisible
            Controls.ImageButton {
                objectName: "btnWhiteboardOnly"
                width: 24; height: 24
                imageWidth: 16; imageHeight: 16
                isTooltipEnabled: true
                imagePath: centerFloatToolbar.config ? centerFloatToolbar.config.imgWhiteBoard24x24 : ""
                tooltipText: centerFloatToolbar.tr(QT_TRANSLATE_NOOP("", "Show Board Only"))
                onClicked: centerFloatToolbar.area.showBoardOnly()
            }
            Controls.ImageButton {
                objectName: "btnSplitWhiteboardSharedScreen"
                width: 24; height: 24
                imageWidth: 16; imageHeight: 16
                isTooltipEnabled: true
                isEnabled: centerFloatToolbar.area !== null && centerFloatToolbar.area.splitButtonsEnabled
                imagePath: centerFloatToolbar.config ? centerFloatToolbar.config.imgSplitMode : ""
                tooltipText: centerFloatToolbar.tr(QT_TRANSLATE_NOOP("", "Show Screen and Board"))
                onClicked: centerFloatToolbar.area.showSplit()
            }
            Controls.ImageButton {
                objectName: "btnSharedScreenOnly"
                width: 24; height: 24
                imageWidth: 16; imageHeight: 16
                isTooltipEnabled: true
                isEnabled: centerFloatToolbar.area !== null && centerFloatToolbar.area.splitButtonsEnabled
                imagePath: centerFloatToolbar.config ? centerFloatToolbar.config.imgScreenShare24x24 : ""
                tooltipText: centerFloatToolbar.tr(QT_TRANSLATE_NOOP("", "Show Screen Only"))
                onClicked: centerFloatToolbar.area.showScreenOnly()
            }
        }
        Controls.ImageButton {
            id: btnToggleScaling
            objectName: "btnToggleScaling"
            width: 24; height: 24
            imageWidth: 16; imageHeight: 16
            isTooltipEnabled: true
            visible: centerFloatToolbar.areaShown
            isToggleEnabled: true
            Component.onCompleted: isToggled = centerFloatToolbar.area !== null && centerFloatToolbar.area.sharedScreen.isScaled()
            Connections {
                target: centerFloatToolbar.area
                function onScalingToggledChanged() { btnToggleScaling.isToggled = centerFloatToolbar.area.scalingToggled }
            }
            imagePath: centerFloatToolbar.config ? centerFloatToolbar.config.imgScreenScaled : ""
            tooltipText: centerFloatToolbar.tr(QT_TRANSLATE_NOOP("", "Toggle Scaling for Shared Screen Viewer"))
            onClicked: {
                var area = centerFloatToolbar.area
                area.scalingToggled = isToggled
                if (isToggled) {
                    area.sharedScreen.enableScaling()
                    area.zoomText = "Fit"
                } else {
                    area.sharedScreen.disableScaling()
                    area.zoomText = "100%"
                }
            }
        }
        Controls.ImageButton {
            objectName: "btnScaleDown"
            width: 24; height: 24
            imageWidth: 16; imageHeight: 16
            isTooltipEnabled: true
            visible: centerFloatToolbar.areaShown
            imagePath: "qrc:/wb/Resources/arrow-down.png"
            tooltipText: centerFloatToolbar.tr(QT_TRANSLATE_NOOP("", "Zoom Out Shared Screen Viewer"))
            onClicked: centerFloatToolbar.zoom(false)
        }
        Text {
            objectName: "btnScaleText"
            width: 24; height: 24
            visible: centerFloatToolbar.areaShown
            text: centerFloatToolbar.area ? centerFloatToolbar.area.zoomText : "100%"
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 10
            color: "white"
        }
        Controls.ImageButton {
            objectName: "btnScaleUp"
            width: 24; height: 24
            imageWidth: 16; imageHeight: 16
            isTooltipEnabled: true
            visible: centerFloatToolbar.areaShown
            imagePath: "qrc:/wb/Resources/arrow-up.png"
            tooltipText: centerFloatToolbar.tr(QT_TRANSLATE_NOOP("", "Zoom In Shared Screen Viewer"))
            onClicked: centerFloatToolbar.zoom(true)
        }
        Controls.ImageButton {
            objectName: "btnSaveScreenCapture"
            width: 24; height: 24
            imageWidth: 16; imageHeight: 16
            isTooltipEnabled: true
            visible: centerFloatToolbar.areaShown
            imagePath: centerFloatToolbar.config ? centerFloatToolbar.config.imgCamera2 : ""
            tooltipText: centerFloatToolbar.tr(QT_TRANSLATE_NOOP("", "Save Screen Capture of Presentation Area"))
            onClicked: {
                centerFloatToolbar.call("showPresentationTab", [true])
                centerFloatToolbar.call("showPresentationRect", [true])
                centerFloatToolbar.windowManager.captureAndSavePresentation()
            }
        }
        Controls.ImageButton {
            id: btnChangeDirectory
            objectName: "btnChangeDirectory"
            width: 24; height: 24
            imageWidth: 16; imageHeight: 16
            isTooltipEnabled: true
            visible: false
            imagePath: "qrc:/wb/Resources/fileopen.png"
            tooltipText: centerFloatToolbar.tr(QT_TRANSLATE_NOOP("", "Change Grading Directory"))
            onClicked: centerFloatToolbar.sessionOptions.changeDirectory()
        }
        Controls.ImageButton {
            objectName: "btnRefreshTabs"
            width: 24; height: 24
            imageWidth: 16; imageHeight: 16
            isTooltipEnabled: true
            visible: !centerFloatToolbar.areaShown
            imagePath: "qrc:/Images/Resources/refresh.png"
            tooltipText: centerFloatToolbar.tr(QT_TRANSLATE_NOOP("", "Reload Tabs"))
            onClicked: centerFloatToolbar.area.sharedScreen.refreshTabs()
        }
        Controls.ImageButton {
            objectName: "btnToggleShowToolbars"
            width: 24; height: 24
            imageWidth: 16; imageHeight: 16
            isTooltipEnabled: true
            imagePath: centerFloatToolbar.config ? centerFloatToolbar.config.imgWindowZoom : ""
            tooltipText: centerFloatToolbar.tr(QT_TRANSLATE_NOOP("", "Show or Hide Toolbars"))
            onClicked: {
                centerFloatToolbar.call("hideToolbarsBalloon")
                if (centerFloatToolbar.scene && centerFloatToolbar.scene.didShowAllToolBars)
                    centerFloatToolbar.call("hideAllToolBars")
                else
                    centerFloatToolbar.call("showAllToolBars")
            }
        }
    }
}
