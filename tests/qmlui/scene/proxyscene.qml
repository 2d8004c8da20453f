import QtQuick 2.15
import KrProxyWidgets 1.0

// One of each host item with behaviour of its own.
Rectangle {
    width: 700; height: 500
    KrChatInput { objectName: "input"; x: 10; y: 10; width: 200; height: 40 }
    KrChatTextBrowser { objectName: "browser"; x: 10; y: 60; width: 200; height: 80 }
    KrChatScrollButton { objectName: "scroll"; x: 220; y: 10; width: 24; height: 24 }
    KrChatComboBox { objectName: "combo"; x: 250; y: 10; width: 120; height: 24 }
    KrAudioInputSlider { objectName: "mic"; x: 10; y: 150; width: 100; height: 21 }
    KrAudioOutputSlider { objectName: "speaker"; x: 120; y: 150; width: 100; height: 21 }
    KrRecordedVideoSlider { x: 10; y: 180; width: 300; height: 20 }
    WbMainToolBar { objectName: "mainBar"; x: 10; y: 210; width: 300; height: 30 }
    WbHistory { objectName: "history"; x: 400; y: 60; width: 200; height: 200 }
    KrRecordedVideosList { objectName: "recordings"; x: 10; y: 250; width: 300; height: 100 }
    KrHandRaiseList { objectName: "hands"; x: 400; y: 300; width: 200; height: 100 }
    KrParticipantList { objectName: "participants"; x: 400; y: 410; width: 200; height: 80 }
}
