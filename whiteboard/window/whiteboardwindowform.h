/*
 * Holds the widgets and actions of the whiteboard window as one flat set of public pointers, so
 * the window's code can reach each by name without searching the object tree. The pointers start
 * out null and mean something only once setupUi has run. The window's picture code reads them
 * through m_ui: it connects the background actions to slots, sets the check marks of the five
 * style actions and refills the library menu. Slots that can run before the form exists test
 * m_formBuilt first, because dereferencing a member earlier would crash.
 */
#pragma once
// WhiteBoardWindowForm: the whiteboard window's form, built in code the way the form compiler
// would: every menu command as an action (90 of them, parent the window), the menu bar with its
// menus, the five form tool bars, the central frames the workbook tabs go into and the right-hand
// History and Bookmarks boxes. setupUi builds it once; retranslateUi sets every text, tool tip,
// title and form shortcut again, on a language change too. Connections are the window's.

#include <QtCore/QList>

// Forward declarations are enough here because the class holds nothing but pointers. A source file
// that calls into a member must include that Qt header itself, as the picture code does with QMenu
// for the library menu.
class QAction;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QListWidget;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class QVBoxLayout;
class QWidget;

namespace KR {

// Raw pointers with no destructor: destroying this object deletes no widget or action, and copying
// it copies only the addresses. After the window's widgets are gone the members dangle, so the
// form must not be used past that point.
class WhiteBoardWindowForm
{
public:
    // Actions, in declared order.
    QAction *actionRemoveShape = nullptr;
    QAction *actionSave = nullptr;
    QAction *actionClose = nullptr;
    QAction *actionNew = nullptr;
    QAction *actionSnapToGrid = nullptr;
    QAction *actionFlipShape45 = nullptr;
    QAction *actionFlipShape315 = nullptr;
    QAction *actionSet_Canvas_Size = nullptr;
    QAction *actionMirrorShapeHorizontally = nullptr;
    QAction *actionMirrorShapeVertically = nullptr;
    QAction *actionZOrderBringToFront = nullptr;
    QAction *actionZOrderSendToBack = nullptr;
    QAction *actionZoomOut = nullptr;
    QAction *actionZoomIn = nullptr;
    QAction *actionScaleOneToOne = nullptr;
    // Triggers clearBackGroundImage, which pushes a command instead of changing the slide
    // directly.
    QAction *actionBackgroundClear = nullptr;
    QAction *actionUndo = nullptr;
    QAction *actionRedo = nullptr;
    QAction *actionOpen = nullptr;
    QAction *actionSaveAs = nullptr;
    QAction *actionCut = nullptr;
    QAction *actionCopy = nullptr;
    QAction *actionPaste = nullptr;
    QAction *actionPasteIntoNew = nullptr;
    QAction *actionSelectAll = nullptr;
    QAction *actionDeselectAll = nullptr;
    QAction *actionFitToWindow = nullptr;
    QAction *actionShow_Grid = nullptr;
    QAction *actionResize = nullptr;
    QAction *actionReset = nullptr;
    QAction *actionRotate90 = nullptr;
    QAction *actionRotate270 = nullptr;
    QAction *actionRotate180 = nullptr;
    QAction *actionRotateCustom = nullptr;
    QAction *actionHelpTopics = nullptr;
    QAction *actionTutorials = nullptr;
    QAction *actionLocateToolbars = nullptr;
    QAction *actionAbout = nullptr;
    QAction *actionFitToWidth = nullptr;
    QAction *actionFitToHeight = nullptr;
    QAction *actionShow_History_Panel = nullptr;
    QAction *actionSetPolygonClosed = nullptr;
    QAction *actionShow_Bookmarks = nullptr;
    QAction *actionRestoreImageToOriginalSize = nullptr;
    QAction *actionNewWorkbook = nullptr;
    QAction *actionListen = nullptr;
    QAction *actionConnect_to_server = nullptr;
    QAction *actionBackgroundFromFile = nullptr;
    QAction *actionBackgroundFromClipboard = nullptr;
    // This action and the four after it show one choice between them: checkBackgroundStyle checks
    // the one that matches the slide's style and unchecks the rest. All five share the slot
    // backgroundStyleChanged, which tells them apart by sender(), so a sixth style needs a branch
    // there and a line in checkBackgroundStyle.
    QAction *actionBackgroundNotScaled = nullptr;
    QAction *actionBackgroundScaled = nullptr;
    QAction *actionBackgroundStretched = nullptr;
    QAction *actionBackgroundCentered = nullptr;
    QAction *actionBackgroundTiled = nullptr;
    QAction *actionDuplicateSlide = nullptr;
    QAction *actionDelete_Empty_Slides = nullptr;
    QAction *actionPause_Presentation = nullptr;
    QAction *actionHide_Connect_Menu = nullptr;
    QAction *actionZOrderBringForward = nullptr;
    QAction *actionZOrderSendBackward = nullptr;
    QAction *actionRemoveAll = nullptr;
    QAction *actionResume_Session = nullptr;
    QAction *actionPointerButton = nullptr;
    QAction *actionSwapColors = nullptr;
    QAction *actionDefaultColors = nullptr;
    QAction *actionPromoteToPresenter = nullptr;
    QAction *actionStop_Presenting = nullptr;
    QAction *actionTake_Presentation = nullptr;
    QAction *actionMake_Me_Moderator = nullptr;
    QAction *actionMake_Me_Presenter = nullptr;
    QAction *actionLose_connection = nullptr;
    QAction *actionTake_Presentation_2 = nullptr;
    QAction *actionPause_Presentation_debug = nullptr;
    QAction *actionSave_Slide_as_Image = nullptr;
    QAction *actionNew_Bpmn_Slide = nullptr;
    QAction *actionPrint_Slide = nullptr;
    QAction *actionAdd_Unknown_Command = nullptr;
    QAction *actionAllow_Student_Pointers = nullptr;
    QAction *actionPointersDialog = nullptr;
    QAction *actionAdd_Movie_Shape = nullptr;
    QAction *actionDuplicate_Shared_Slide_for_Guests = nullptr;
    QAction *actionNew_Snapshot_from_Slide = nullptr;
    QAction *actionCompress_Workbook = nullptr;
    QAction *actionSave_As_Compressed_Workbook = nullptr;
    QAction *actionConfigure_Text = nullptr;
    QAction *actionUse_Cloud_Image_Storage = nullptr;
    QAction *actionUpload_Workbook_to_Cloud = nullptr;
    // Does nothing for the presenter or without a connection, as reloadCurrentDocument returns
    // early in both cases.
    QAction *actionReload_Slide = nullptr;
    QAction *actionBackgroundFromURL = nullptr;
    // Starts the test download, the only kind that is tried again after a network error.
    QAction *actionTest_Cloud_Access = nullptr;

    QWidget *centralWidget = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QFrame *frameCentral = nullptr;
    QHBoxLayout *centralHorLayout = nullptr;
    QFrame *frameSubCentral = nullptr;
    QHBoxLayout *subCentralHorLayout = nullptr;
    QFrame *frameRight = nullptr;
    QVBoxLayout *verticalLayoutRight = nullptr;
    QGroupBox *undoStackGroupBox = nullptr;
    QVBoxLayout *historyVLayout = nullptr;
    QGroupBox *bookmarkGroupBox = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QListWidget *bookmarkListWidget = nullptr;
    QFrame *bookmarkButtonFrame = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QPushButton *btnAddBookmark = nullptr;
    QPushButton *btnRemoveBookmark = nullptr;

    QToolBar *MainToolBar = nullptr;
    QToolBar *editToolbar = nullptr;
    QToolBar *viewToolBar = nullptr;
    QToolBar *sessionToolBar = nullptr;
    QToolBar *shapeToolbar = nullptr;

    QMenuBar *menuBar = nullptr;
    QMenu *menuFile = nullptr;
    QMenu *menuDocument = nullptr;
    QMenu *menuBackground = nullptr;
    // Its entries come from the backgrounds folder. slotRefreshBackgroundImagesList removes every
    // action in it before filling it again, so a fixed entry added here would vanish at the next
    // change of the folder.
    QMenu *menuFrom_Library_2 = nullptr;
    QMenu *menuView = nullptr;
    QMenu *menuObjects = nullptr;
    QMenu *menu_Settings = nullptr;
    QMenu *menuPresenting = nullptr;
    QMenu *menuConnect = nullptr;

    // Must run before anything dereferences a member, since all of them are null until then.
    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);
    // Every action of the form, in declared order.
    QList<QAction *> actions() const;
    // Written by hand, not derived: it equals the number of QAction members above, so adding or
    // dropping an action means changing it too.
    static constexpr int ActionCount = 90;
};

} // namespace KR
