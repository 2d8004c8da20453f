#pragma once
// The names that the scene's documents and the C++ side share, each written once, beside the
// element module's table of types (krelementmodule.h):
// - the widgets of the registry: a host item shows the widget registered under its name (the main
//   window and the whiteboard window register them under these names);
// - the scene's objects: the context properties set on the client's views and the objects of the
//   main scene that C++ finds by object name.
// The documents keep spelling the names; C++ takes them from here. To add a name, add an
// enumerator and its row (in the same place; the rows follow the enumeration).

#include <QtCore/QFlags>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QObject;

enum class KrSceneWidget {
    // The main window's buttons, lists and phone.
    AddSessionButton,
    JoinSessionButton,
    DisconnectButton,
    DisconnectAllButton,
    ShareStartButton,
    ShareResumeButton,
    SharePauseButton,
    LockButton,
    InviteButton,
    HandRaiseCheckBox,
    RecordingsList,
    MyRecordingsList,
    AudioTuningButton,
    ParticipantList,
    HandRaiseList,
    SessionTable,
    Phone,
    MainToolBar,
    // The chat dock's widgets.
    ChatToComboBox,
    ChatToLabel,
    ChatTextBrowser,
    ChatInput,
    ChatScrollButton,
    ChatSendButton,
    // The audio tuning wizard's sliders and the viewer's playback slider.
    SliderMic,
    SliderSpeaker,
    PlaybackSlider,
    // The whiteboard window's pieces.
    WbMainToolBar,
    WbEditToolBar,
    WbViewToolBar,
    WbShapeToolBar,
    WbColorToolBar,
    WbPropertiesToolBar,
    WbSessionToolBar,
    WbPaintToolBar,
    WbHistory,
    WbCustomHistory,
    WbMenuBar,
    WbWorkbookBar,
    // Shown by the generic items, named by their object names in the main scene.
    WebView,
    FeedbackWebView,
    SharedScreen,
};

enum class KrSceneObject {
    // Facades and elements of the main scene (object names).
    SessionOptions,
    RecordingOptions,
    AccountInfo,
    WindowManager,
    Notifications,
    AccountDialog,
    SharedScreen,
    SessionSidebar,
    WhiteBoardTab,
    WorkbookRect,
    // Set by C++ only (context properties).
    Translator,
    Login,
    SessionListModel,
    ParticipantListModel,
    HandRaiseListModel,
    VipParticipantListModel,
    MyRecordedVideoListModel,
    ModeratorListModel,
    RecordDialog,
};

// The secondary views that get a scene object as a context property when their document loads.
enum class KrSceneView {
    MiniToolBar = 0x1,
    TextChatPanel = 0x2,
    ParticipantPanel = 0x4,
    HandRaisePanel = 0x8,
};
Q_DECLARE_FLAGS(KrSceneViews, KrSceneView)
Q_DECLARE_OPERATORS_FOR_FLAGS(KrSceneViews)

namespace KrSceneNames {

struct WidgetRow
{
    KrSceneWidget id;
    const char *name;
    // The element type whose items show the widget (in their first state; the history item shows
    // the custom list on request, the playback slider once the viewer exists); null for none.
    const char *elementType;
};

struct ObjectRow
{
    KrSceneObject id;
    const char *name;
    // The secondary views that get it as a context property.
    KrSceneViews views;
    // Set on those views only when it exists (otherwise set as null, so documents read null).
    bool onlyWhenFound;
};

QString widget(KrSceneWidget id);
QString object(KrSceneObject id);
const WidgetRow *widgetRows(int *count);
const ObjectRow *objectRows(int *count);
QStringList widgetNames();

// The object of the main scene under id's object name: the root itself or its first descendant of
// that name; null without a root or without such an object.
QObject *findInScene(QObject *root, KrSceneObject id);

} // namespace KrSceneNames
