/*
 * Builds the widgets, actions, menus and toolbars of a QMainWindow and applies their translated
 * texts. One static table, kActions, describes the actions row by row; setupUi turns each row into
 * a QAction and stores it in the form field that the row names. The same objects then go into
 * menus and toolbars, so a single action can have several entries that share its state. setupUi
 * ends by calling retranslateUi, which walks the table again for the texts and can be repeated
 * after a language change. The created objects belong to the window's object tree while the form
 * keeps plain pointers, so those pointers are usable only after setupUi and only while the window
 * lives.
 */
#include "whiteboardwindowform.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

namespace KR {

namespace {

// Bits that a row combines in ActionRow::flags, hence powers of two. For example Checkable |
// Checked is 1 | 2 = 3: testing 3 against Disabled (4) gives 0, so such an action starts
// checkable, checked and enabled. With flags 0 the action is a plain enabled command.
enum ActionFlag { Checkable = 1, Checked = 2, Disabled = 4, AppShortcut = 8 };

// One line of the action table. Rows are written as positional values in this field order, and
// several neighbouring fields share the type const char *, so the compiler does not notice when,
// say, a shortcut and an icon change places.
struct ActionRow
{
    // Pointer to the form field that receives the action. It names a field rather than an object,
    // so the constant table can exist before any form does; this->*row.member picks the field of
    // one particular form. The fields must be accessible from namespace scope for the table to
    // compile.
    QAction *WhiteBoardWindowForm::*member;
    // Becomes the QObject name, which connectSlotsByName matches against slot names. It is typed
    // by hand next to the member pointer, and nothing ties the two together, so renaming an action
    // means changing both.
    const char *objectName;
    // Source text and translation key in one: changing it also means that existing translations of
    // the old wording no longer match. The ampersand marks the mnemonic letter, as in "&Undo".
    const char *text;
    // Null leaves the tooltip to Qt, which derives it from the action text without the ampersand
    // and the trailing dots: "&Canvas Size..." gives "Canvas Size".
    const char *toolTip;
    // The form's own shortcut, set again by every re-translation.
    const char *shortcut;
    // File name below the resource folder that wbIcon prepends; null means that the action gets no
    // icon.
    const char *icon;
    // The picture shown while the action is disabled.
    const char *disabledIcon;
    // ActionFlag bits for the starting state only. setupUi reads them once and retranslateUi does
    // not look at them, so a language change leaves checked and enabled states alone.
    int flags;
};

// Row order decides the order of creation and of the list returned by actions(), but not the
// position in menus or toolbars, which the fill calls in setupUi set. QT_TRANSLATE_NOOP leaves the
// string as it is and only marks it for lupdate; the lookup happens later through tr. Its context
// must stay the same as the one used there, or the lookup finds no translation.
const ActionRow kActions[] = {
    {&WhiteBoardWindowForm::actionRemoveShape, "actionRemoveShape", QT_TRANSLATE_NOOP("WhiteBoardWindow", "D&elete"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Delete"), nullptr, nullptr, nullptr, Disabled},
    {&WhiteBoardWindowForm::actionSave, "actionSave", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Save Workbook"), nullptr, nullptr, "filesavedisk.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionClose, "actionClose", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Close Workbook"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionNew, "actionNew", QT_TRANSLATE_NOOP("WhiteBoardWindow", "N&ew Slide"), nullptr, nullptr, "filenew.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionSnapToGrid, "actionSnapToGrid", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Snap to Grid"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Snap to grid"), nullptr, "snap-to-grid.png", nullptr, Checkable},
    {&WhiteBoardWindowForm::actionFlipShape45, "actionFlipShape45", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Rotate &45° Clockwise"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Rotate 45° degrees"), nullptr, "rotate-right-45.png", nullptr, Disabled},
    {&WhiteBoardWindowForm::actionFlipShape315, "actionFlipShape315", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Rotate 4&5° Counter-Clockwise"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Rotate 45° Counter-Clockwise"), nullptr, "rotate-left-45.png", nullptr, Disabled},
    {&WhiteBoardWindowForm::actionSet_Canvas_Size, "actionSet_Canvas_Size", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Canvas Size..."), nullptr, "Ctrl+Shift+R", nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionMirrorShapeHorizontally, "actionMirrorShapeHorizontally", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Flip &Horizontal"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Mirror shape horizontally"), nullptr, "mirror-horizontal.png", nullptr, Disabled},
    {&WhiteBoardWindowForm::actionMirrorShapeVertically, "actionMirrorShapeVertically", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Flip &Vertical"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Mirror shape vertically"), nullptr, "mirror-vertical.png", nullptr, Disabled},
    {&WhiteBoardWindowForm::actionZOrderBringToFront, "actionZOrderBringToFront", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Move to &Front"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Bring shape to the front in Z-Order"), nullptr, "bring-to-front.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionZOrderSendToBack, "actionZOrderSendToBack", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Move to &Back"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Send shape to back in Z-Order"), nullptr, "send-to-back.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionZoomOut, "actionZoomOut", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Zoom &Out"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Zoom Out"), nullptr, "zoom-out.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionZoomIn, "actionZoomIn", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Zoom &In"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Zoom In"), nullptr, "zoom-in.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionScaleOneToOne, "actionScaleOneToOne", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Zoom to &Actual Size"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Scale 1:1"), nullptr, "scale-one-to-one.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionBackgroundClear, "actionBackgroundClear", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Cle&ar background"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Clear background"), nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionUndo, "actionUndo", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Undo"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Undo"), nullptr, "undo.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionRedo, "actionRedo", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Redo"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Redo"), nullptr, "redo.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionOpen, "actionOpen", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Open Workbook..."), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Open Workbook"), nullptr, "fileopen.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionSaveAs, "actionSaveAs", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Save Workbook &As..."), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionCut, "actionCut", QT_TRANSLATE_NOOP("WhiteBoardWindow", "C&ut"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Cut"), nullptr, "cut.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionCopy, "actionCopy", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Copy"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Copy"), nullptr, "copy-wb.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionPaste, "actionPaste", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Paste"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Paste"), nullptr, "paste.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionPasteIntoNew, "actionPasteIntoNew", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Paste into &new slide"), nullptr, "Ctrl+Shift+V", nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionSelectAll, "actionSelectAll", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Select All"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionDeselectAll, "actionDeselectAll", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Deselect All"), nullptr, "Ctrl+D", nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionFitToWindow, "actionFitToWindow", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Fit To Window"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionShow_Grid, "actionShow_Grid", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Show &Grid"), nullptr, nullptr, "showgrid.png", nullptr, Checkable},
    {&WhiteBoardWindowForm::actionResize, "actionResize", QT_TRANSLATE_NOOP("WhiteBoardWindow", "R&esize..."), nullptr, nullptr, nullptr, nullptr, Disabled},
    {&WhiteBoardWindowForm::actionReset, "actionReset", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Reset..."), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionRotate90, "actionRotate90", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Rotate &90° Clockwise"), nullptr, nullptr, "rotate-right-90.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionRotate270, "actionRotate270", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Rotate 9&0° Counter-Clockwise"), nullptr, nullptr, "rotate-left-90.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionRotate180, "actionRotate180", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Rotate &180° Clockwise"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionRotateCustom, "actionRotateCustom", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Rotate C&ustom..."), nullptr, nullptr, "rotate.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionHelpTopics, "actionHelpTopics", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Help &Topics"), nullptr, nullptr, nullptr, nullptr, Disabled},
    {&WhiteBoardWindowForm::actionTutorials, "actionTutorials", QT_TRANSLATE_NOOP("WhiteBoardWindow", "T&utorials"), nullptr, nullptr, nullptr, nullptr, Disabled},
    {&WhiteBoardWindowForm::actionLocateToolbars, "actionLocateToolbars", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Rel&ocate Toolbars"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionAbout, "actionAbout", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&About..."), nullptr, nullptr, nullptr, nullptr, Disabled},
    {&WhiteBoardWindowForm::actionFitToWidth, "actionFitToWidth", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Fit to &Width"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Fit to Width"), nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionFitToHeight, "actionFitToHeight", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Fit to &Height"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Fit to Height"), nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionShow_History_Panel, "actionShow_History_Panel", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Show &History"), nullptr, "Ctrl+H", nullptr, nullptr, Checkable | Checked},
    {&WhiteBoardWindowForm::actionSetPolygonClosed, "actionSetPolygonClosed", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Cl&ose Polygon"), nullptr, nullptr, nullptr, nullptr, Checkable},
    {&WhiteBoardWindowForm::actionShow_Bookmarks, "actionShow_Bookmarks", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Show &Bookmarks"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Show Bookmarks"), "Ctrl+B", nullptr, nullptr, Checkable | Checked},
    {&WhiteBoardWindowForm::actionRestoreImageToOriginalSize, "actionRestoreImageToOriginalSize", QT_TRANSLATE_NOOP("WhiteBoardWindow", "RestoreImageToOriginalSize"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Restore To Original Size"), nullptr, "actual-size.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionNewWorkbook, "actionNewWorkbook", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&New Workbook"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionListen, "actionListen", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Listen for clients"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionConnect_to_server, "actionConnect_to_server", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Connect to server"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionBackgroundFromFile, "actionBackgroundFromFile", QT_TRANSLATE_NOOP("WhiteBoardWindow", "From &File..."), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionBackgroundFromClipboard, "actionBackgroundFromClipboard", QT_TRANSLATE_NOOP("WhiteBoardWindow", "From &Clipboard"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionBackgroundNotScaled, "actionBackgroundNotScaled", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Not Scaled"), nullptr, nullptr, nullptr, nullptr, Checkable},
    {&WhiteBoardWindowForm::actionBackgroundScaled, "actionBackgroundScaled", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Scaled"), nullptr, nullptr, nullptr, nullptr, Checkable},
    {&WhiteBoardWindowForm::actionBackgroundStretched, "actionBackgroundStretched", QT_TRANSLATE_NOOP("WhiteBoardWindow", "S&tretched"), nullptr, nullptr, nullptr, nullptr, Checkable},
    {&WhiteBoardWindowForm::actionBackgroundCentered, "actionBackgroundCentered", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Cente&red"), nullptr, nullptr, nullptr, nullptr, Checkable},
    {&WhiteBoardWindowForm::actionBackgroundTiled, "actionBackgroundTiled", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Tiled"), nullptr, nullptr, nullptr, nullptr, Checkable},
    {&WhiteBoardWindowForm::actionDuplicateSlide, "actionDuplicateSlide", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Du&plicate Slide"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionDelete_Empty_Slides, "actionDelete_Empty_Slides", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Dele&te Empty Slides"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionPause_Presentation, "actionPause_Presentation", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Pause Session"), nullptr, "Ctrl+P", "pause.png", nullptr, Disabled},
    {&WhiteBoardWindowForm::actionHide_Connect_Menu, "actionHide_Connect_Menu", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Hide Connect Menu"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionZOrderBringForward, "actionZOrderBringForward", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Bring Forward"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Bring shape forward in the Z-Order"), nullptr, "bring-forward.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionZOrderSendBackward, "actionZOrderSendBackward", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Send Backward"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Send shape backward in the Z-Order"), nullptr, "send-backward.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionRemoveAll, "actionRemoveAll", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Cle&ar Slide"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Clear Slide"), nullptr, "garbage.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionResume_Session, "actionResume_Session", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Start Sharing Board"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Resume Session"), nullptr, "play.png", nullptr, Disabled},
    {&WhiteBoardWindowForm::actionPointerButton, "actionPointerButton", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Pointer"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Pointer"), nullptr, "hand_point4.png", "hand_point4_disabled.png", Checkable | Disabled},
    {&WhiteBoardWindowForm::actionSwapColors, "actionSwapColors", QT_TRANSLATE_NOOP("WhiteBoardWindow", "swapColors"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Swap Colors"), "X", "switchArrow.png", nullptr, AppShortcut},
    {&WhiteBoardWindowForm::actionDefaultColors, "actionDefaultColors", QT_TRANSLATE_NOOP("WhiteBoardWindow", "defaultColors"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Reset to Default Colors"), "D, Ctrl+Shift+S", "balckandwhite.png", nullptr, AppShortcut},
    {&WhiteBoardWindowForm::actionPromoteToPresenter, "actionPromoteToPresenter", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Promote to Presenter"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Promote to Presenter"), nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionStop_Presenting, "actionStop_Presenting", QT_TRANSLATE_NOOP("WhiteBoardWindow", "S&top Sharing Board"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Stop Sharing Board"), nullptr, "stop-wb.png", "stop_disabled.png", Disabled},
    {&WhiteBoardWindowForm::actionTake_Presentation, "actionTake_Presentation", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Take Presentation"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Take Presentation"), nullptr, "take-presentation.png", nullptr, 0},
    {&WhiteBoardWindowForm::actionMake_Me_Moderator, "actionMake_Me_Moderator", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Make Me Moderator"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionMake_Me_Presenter, "actionMake_Me_Presenter", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Make Me Presenter"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionLose_connection, "actionLose_connection", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Lose connection"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionTake_Presentation_2, "actionTake_Presentation_2", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Take Presentation"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionPause_Presentation_debug, "actionPause_Presentation_debug", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Pause Presentation (debug)"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionSave_Slide_as_Image, "actionSave_Slide_as_Image", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Save Slide As &Image"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Save Slide As Image"), nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionNew_Bpmn_Slide, "actionNew_Bpmn_Slide", QT_TRANSLATE_NOOP("WhiteBoardWindow", "New BPMN Slide"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionPrint_Slide, "actionPrint_Slide", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Print Workbook..."), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Print Workbook"), nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionAdd_Unknown_Command, "actionAdd_Unknown_Command", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Add Unknown Command"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionAllow_Student_Pointers, "actionAllow_Student_Pointers", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Allow Student Pointers"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Allow Students to use pointers"), nullptr, nullptr, nullptr, Checkable},
    {&WhiteBoardWindowForm::actionPointersDialog, "actionPointersDialog", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Pointers"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionAdd_Movie_Shape, "actionAdd_Movie_Shape", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Add Movie Shape"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionDuplicate_Shared_Slide_for_Guests, "actionDuplicate_Shared_Slide_for_Guests", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Duplicate Shared Slide for Guests"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionNew_Snapshot_from_Slide, "actionNew_Snapshot_from_Slide", QT_TRANSLATE_NOOP("WhiteBoardWindow", "New Snapshot from Slide"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionCompress_Workbook, "actionCompress_Workbook", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Compress Workbook"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionSave_As_Compressed_Workbook, "actionSave_As_Compressed_Workbook", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Compress And Save Workbook..."), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionConfigure_Text, "actionConfigure_Text", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Configure Text Defaults..."), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionUse_Cloud_Image_Storage, "actionUse_Cloud_Image_Storage", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Open from Cloud"), nullptr, nullptr, nullptr, nullptr, Checkable},
    {&WhiteBoardWindowForm::actionUpload_Workbook_to_Cloud, "actionUpload_Workbook_to_Cloud", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Upload Workbook to Cloud"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionReload_Slide, "actionReload_Slide", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Reload Slide"), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionBackgroundFromURL, "actionBackgroundFromURL", QT_TRANSLATE_NOOP("WhiteBoardWindow", "From URL..."), nullptr, nullptr, nullptr, nullptr, 0},
    {&WhiteBoardWindowForm::actionTest_Cloud_Access, "actionTest_Cloud_Access", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Test Cloud Access"), nullptr, nullptr, nullptr, nullptr, 0},
};
// Stops the build when a row is added or dropped without adjusting ActionCount. It compares
// numbers only, so which field each row names still has to be checked by eye: a field without a
// row would not be assigned by setupUi.
static_assert(sizeof(kActions) / sizeof(kActions[0]) == WhiteBoardWindowForm::ActionCount,
              "one row per action of the form");

// Runtime half of QT_TRANSLATE_NOOP: looks up a table string under the context it was marked with.
// Without a matching translation, translate returns the source text, so the English wording is the
// fallback. The key is read as UTF-8, which matters for the degree signs in the rotation rows: the
// file's encoding has to keep them as UTF-8.
QString tr(const char *text)
{
    return QCoreApplication::translate("WhiteBoardWindow", text);
}

// Joins the resource folder and a bare file name, so "zoom-in.png" is loaded from
// ":/wb/Resources/zoom-in.png". Callers pass a real name; setupUi tests row.icon for null before
// it comes here.
QIcon wbIcon(const char *file)
{
    return QIcon(QStringLiteral(":/wb/Resources/") + QLatin1String(file));
}

// Creates a named, borderless frame that serves purely as a container. The parent owns it, but
// being a child does not place it in a layout: the caller still has to add it to one with
// addWidget. The raised shadow draws nothing as long as the shape is NoFrame.
QFrame *plainFrame(QWidget *parent, const char *name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// Creates a layout of the requested type and installs it on the widget, because the constructor
// receives that widget as its parent. A widget can have only one such layout, so call this once
// per widget. Spacing and margins are set to zero instead of the style's defaults; callers that
// want gaps override them afterwards, as the right-hand column does.
template <typename Layout> Layout *tightLayout(QWidget *on, const char *name)
{
    auto *layout = new Layout(on);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// Creates a toolbar and docks it at once. Bars in the same area line up in the order of the calls,
// so reordering the calls in setupUi reorders the bars on screen. The object name is also the key
// by which QMainWindow::saveState and restoreState recognise a bar, so renaming one loses its
// saved position.
QToolBar *formToolBar(QMainWindow *window, const char *name, Qt::ToolBarArea area)
{
    auto *bar = new QToolBar(window);
    bar->setObjectName(QLatin1String(name));
    window->addToolBar(area, bar);
    return bar;
}

// The parent given here only settles ownership. The menu becomes reachable when its menuAction()
// is added to the menu bar or to another menu, which setupUi does later.
QMenu *formMenu(QWidget *parent, const char *name)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

} // namespace

// Collects the actions by reading each row's field from this form, in table order. Call it after
// setupUi, since that is what fills the fields. The list holds the same pointers as the fields and
// does not own the actions.
QList<QAction *> WhiteBoardWindowForm::actions() const
{
    QList<QAction *> all;
    for (const ActionRow &row : kActions)
        all << this->*row.member;
    return all;
}

// Order matters throughout: the actions come first because the menus and toolbars are filled with
// them, retranslateUi needs every widget it names, and the slots are connected last. Call it once
// per window, as a second call would build another set of objects and overwrite the fields with
// it.
void WhiteBoardWindowForm::setupUi(QMainWindow *window)
{
    // A name chosen by the caller is kept; the default is set only when there is none.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("WhiteBoardWindow"));
    window->resize(882, 627);
    // With Ignored, a layout that holds this window disregards its size hint, and the zero minimum
    // on the next line puts no explicit lower bound on its size. The 882 by 627 above is just a
    // starting size.
    window->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    window->setMinimumSize(0, 0);
    window->setWindowIcon(wbIcon("quillmark-new-logo.png"));
    window->setDockNestingEnabled(true);
    // setDockOptions replaces the complete set of options, so whatever should stay on must be
    // listed here, including the nesting enabled just above. ForceTabbedDocks takes precedence
    // over nesting: each dock area holds a single stack of tabs.
    window->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks
                           | QMainWindow::AllowTabbedDocks | QMainWindow::ForceTabbedDocks);

    // First pass over the table: creates each action and gives it everything that does not depend
    // on the language. Text, tooltip and shortcut follow in retranslateUi, so they are set in one
    // place for the first display and for later language changes.
    for (const ActionRow &row : kActions) {
        // Owned by the window, not by the form or by the menus that show it. Deleting a menu or a
        // toolbar therefore leaves the action alive.
        auto *action = new QAction(window);
        action->setObjectName(QLatin1String(row.objectName));
        if (row.icon) {
            QIcon icon = wbIcon(row.icon);
            // Without a picture of its own, a disabled action is shown with a greyed version of
            // the normal icon that Qt generates.
            if (row.disabledIcon) {
                // A disabled action can still be checked or unchecked, and QIcon keeps a picture
                // for each combination of mode and state. The file is therefore registered for Off
                // here and for On below. The pointer action needs both, being checkable and
                // initially disabled. The empty QSize lets Qt take the size from the file.
                icon.addFile(QStringLiteral(":/wb/Resources/") + QLatin1String(row.disabledIcon), QSize(),
                             QIcon::Disabled, QIcon::Off);
                icon.addFile(QStringLiteral(":/wb/Resources/") + QLatin1String(row.disabledIcon), QSize(),
                             QIcon::Disabled, QIcon::On);
            }
            action->setIcon(icon);
        }
        // Comes before setChecked because only a checkable action can be checked. For the same
        // reason a row with Checked also has to carry Checkable, as the history and bookmarks rows
        // do.
        action->setCheckable(row.flags & Checkable);
        action->setChecked(row.flags & Checked);
        // The flag is inverted: an action is enabled unless its row says Disabled. Such actions
        // stay grey until other code calls setEnabled(true) on them.
        action->setEnabled(!(row.flags & Disabled));
        // An application shortcut works whichever window of the program is active. Other rows keep
        // Qt's default context, in which the shortcut works only while the window holding the
        // action is active.
        if (row.flags & AppShortcut)
            action->setShortcutContext(Qt::ApplicationShortcut);
        // Stores the new action in the field named by the row. The code below, including the fill
        // lists and retranslateUi, reads the actions through these fields.
        this->*row.member = action;
    }

    // From here the nesting runs centralWidget, frameCentral, frameSubCentral, frameRight, each
    // with its own tight layout. The parents are set now, while the frames are added to their
    // layouts only after the right-hand column is finished.
    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    horizontalLayout = tightLayout<QHBoxLayout>(centralWidget, "horizontalLayout");
    frameCentral = plainFrame(centralWidget, "frameCentral");
    frameCentral->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frameCentral->setAutoFillBackground(true);
    centralHorLayout = tightLayout<QHBoxLayout>(frameCentral, "centralHorLayout");
    frameSubCentral = plainFrame(frameCentral, "frameSubCentral");
    subCentralHorLayout = tightLayout<QHBoxLayout>(frameSubCentral, "subCentralHorLayout");
    frameRight = plainFrame(frameSubCentral, "frameRight");
    // Equal minimum and maximum widths pin the column at 155 pixels, while its height is free to
    // follow the window.
    frameRight->setMinimumSize(155, 0);
    frameRight->setMaximumSize(155, QWIDGETSIZE_MAX);
    verticalLayoutRight = tightLayout<QVBoxLayout>(frameRight, "verticalLayoutRight");
    // Overrides the zero values set by tightLayout: 2 pixels between the two group boxes and 17
    // pixels free above the first one.
    verticalLayoutRight->setSpacing(2);
    verticalLayoutRight->setContentsMargins(0, 17, 0, 0);

    // setupUi puts no widget into historyVLayout, so this box shows just its title until something
    // is added to that layout.
    undoStackGroupBox = new QGroupBox(frameRight);
    undoStackGroupBox->setObjectName(QStringLiteral("undoStackGroupBox"));
    undoStackGroupBox->setFlat(true);
    undoStackGroupBox->setAlignment(Qt::AlignCenter);
    historyVLayout = tightLayout<QVBoxLayout>(undoStackGroupBox, "historyVLayout");
    verticalLayoutRight->addWidget(undoStackGroupBox);

    bookmarkGroupBox = new QGroupBox(frameRight);
    bookmarkGroupBox->setObjectName(QStringLiteral("bookmarkGroupBox"));
    bookmarkGroupBox->setFlat(true);
    bookmarkGroupBox->setAlignment(Qt::AlignCenter);
    gridLayout_2 = tightLayout<QGridLayout>(bookmarkGroupBox, "gridLayout_2");
    bookmarkListWidget = new QListWidget(bookmarkGroupBox);
    bookmarkListWidget->setObjectName(QStringLiteral("bookmarkListWidget"));
    // Five pixels less than the 155 of frameRight, so the list fits inside the fixed column.
    // Change the two widths together.
    bookmarkListWidget->setFixedWidth(150);
    // Clicking or tabbing does not move the keyboard focus into the list, so the focus stays where
    // it was while bookmarks are picked.
    bookmarkListWidget->setFocusPolicy(Qt::NoFocus);
    bookmarkListWidget->setAlternatingRowColors(true);
    bookmarkListWidget->setMovement(QListView::Static);
    // Entries stay in the order in which they are inserted instead of being sorted by their text.
    bookmarkListWidget->setSortingEnabled(false);
    // The list sits in row 0 and the button frame in row 2 of the same column. Row 1 and column 0
    // stay empty and take no room, since the spacing is zero.
    gridLayout_2->addWidget(bookmarkListWidget, 0, 1);
    bookmarkButtonFrame = plainFrame(bookmarkGroupBox, "bookmarkButtonFrame");
    bookmarkButtonFrame->setLineWidth(0);
    horizontalLayout_3 = tightLayout<QHBoxLayout>(bookmarkButtonFrame, "horizontalLayout_3");
    horizontalLayout_3->setContentsMargins(3, 3, 3, 3);
    // The tuples carry the addresses of the two button fields, so that assigning through *button
    // fills the field itself; a copied pointer would leave the form without its buttons. List
    // order is screen order, add before remove. An icon of 24 pixels in a button of 28 leaves 2
    // pixels on each side.
    for (auto [button, name, icon] : {std::make_tuple(&btnAddBookmark, "btnAddBookmark", "bookmark-add.png"),
                                      std::make_tuple(&btnRemoveBookmark, "btnRemoveBookmark", "bookmark-remove.png")}) {
        *button = new QPushButton(bookmarkButtonFrame);
        (*button)->setObjectName(QLatin1String(name));
        (*button)->setFixedSize(28, 28);
        (*button)->setIcon(wbIcon(icon));
        (*button)->setIconSize(QSize(24, 24));
        horizontalLayout_3->addWidget(*button);
    }
    gridLayout_2->addWidget(bookmarkButtonFrame, 2, 1);
    verticalLayoutRight->addWidget(bookmarkGroupBox);

    // The frames are now hung into their layouts from the inside out, and setCentralWidget hands
    // the finished tree to the window, which takes ownership of it.
    subCentralHorLayout->addWidget(frameRight);
    centralHorLayout->addWidget(frameSubCentral);
    horizontalLayout->addWidget(frameCentral);
    window->setCentralWidget(centralWidget);

    MainToolBar = formToolBar(window, "MainToolBar", Qt::TopToolBarArea);
    MainToolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    MainToolBar->setMinimumSize(0, 0);
    // QWIDGETSIZE_MAX is Qt's value for no upper limit, so neither bound set here restricts the
    // bar's size.
    MainToolBar->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    MainToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    editToolbar = formToolBar(window, "editToolbar", Qt::TopToolBarArea);
    viewToolBar = formToolBar(window, "viewToolBar", Qt::TopToolBarArea);
    // The only bar docked on the left; the other four share the top area in the order in which
    // they are created.
    sessionToolBar = formToolBar(window, "sessionToolBar", Qt::LeftToolBarArea);
    shapeToolbar = formToolBar(window, "shapeToolbar", Qt::TopToolBarArea);
    // Only pictures are shown, so an action added to this bar should have an icon in its table
    // row. The eight placed there below all do.
    shapeToolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // Only an initial geometry: once setMenuBar is called, the window's layout positions the bar
    // and fits it to the window width.
    menuBar->setGeometry(QRect(0, 0, 882, 20));
    menuFile = formMenu(menuBar, "menuFile");
    menuDocument = formMenu(menuBar, "menuDocument");
    // The two nested menus take their enclosing menu as parent, which makes them die with it. They
    // still need a menuAction() entry in that menu to be visible.
    menuBackground = formMenu(menuDocument, "menuBackground");
    menuFrom_Library_2 = formMenu(menuBackground, "menuFrom_Library_2");
    menuView = formMenu(menuBar, "menuView");
    menuObjects = formMenu(menuBar, "menuObjects");
    menu_Settings = formMenu(menuBar, "menu_Settings");
    menuPresenting = formMenu(menuBar, "menuPresenting");
    menuConnect = formMenu(menuBar, "menuConnect");
    window->setMenuBar(menuBar);

    // Sets the left-to-right order of the top-level menus. The two submenus are left out because
    // they are reached through the Edit menu. Titles are still empty at this point; retranslateUi
    // sets them later, and the bar follows because a menu's title is the text of its menuAction().
    for (QMenu *menu : {menuFile, menuDocument, menuView, menuObjects, menu_Settings, menuPresenting, menuConnect})
        menuBar->addAction(menu->menuAction());

    // Null entries are separators.
    auto fill = [](QWidget *target, std::initializer_list<QAction *> entries) {
        // addAction belongs to QWidget and so works for menus and toolbars alike, but addSeparator
        // is declared separately in each class, which is why the target's type has to be found out
        // for null entries. Anything that is not a QMenu is cast to QToolBar unchecked, so pass
        // only these two kinds of widget.
        for (QAction *entry : entries) {
            if (entry)
                target->addAction(entry);
            else if (auto *menu = qobject_cast<QMenu *>(target))
                menu->addSeparator();
            else
                static_cast<QToolBar *>(target)->addSeparator();
        }
    };
    fill(menuFile, {actionNewWorkbook, actionNew, actionOpen, actionClose, nullptr, actionSave, actionSaveAs,
                    actionSave_Slide_as_Image, actionSave_As_Compressed_Workbook, actionUpload_Workbook_to_Cloud,
                    nullptr, actionTest_Cloud_Access, actionPrint_Slide});
    // A submenu is placed like any other action, through its menuAction(). Here the background
    // menu lands between the selection entries and the colour entries.
    fill(menuDocument, {actionUndo, actionRedo, nullptr, actionCut, actionCopy, actionPaste, actionPasteIntoNew,
                        actionRemoveShape, nullptr, actionDuplicateSlide, actionDuplicate_Shared_Slide_for_Guests,
                        actionNew_Snapshot_from_Slide, actionDelete_Empty_Slides, nullptr, actionRemoveAll, nullptr,
                        actionSelectAll, actionDeselectAll, nullptr, menuBackground->menuAction(), actionSwapColors,
                        actionDefaultColors});
    // setupUi does not join the five checkable entries at the end in a QActionGroup, so checking
    // one leaves the others as they are unless other code unchecks them.
    fill(menuBackground, {actionBackgroundFromFile, actionBackgroundFromURL, actionBackgroundFromClipboard,
                          menuFrom_Library_2->menuAction(), nullptr, actionBackgroundClear, nullptr,
                          actionBackgroundNotScaled, actionBackgroundScaled, actionBackgroundStretched,
                          actionBackgroundCentered, actionBackgroundTiled});
    // This is the submenu's only entry when setupUi returns. QMenu by default hides separators at
    // the edges of a menu, so there is nothing to choose until further actions are added.
    menuFrom_Library_2->addSeparator();
    fill(menuView, {actionZoomOut, actionZoomIn, actionScaleOneToOne, nullptr, actionFitToWindow, actionFitToWidth,
                    actionFitToHeight, nullptr, actionShow_Grid, actionSnapToGrid, actionReload_Slide});
    fill(menuObjects, {actionResize, actionSet_Canvas_Size, nullptr, actionZOrderBringForward,
                       actionZOrderSendBackward, actionZOrderBringToFront, actionZOrderSendToBack, nullptr,
                       actionSetPolygonClosed, nullptr, actionMirrorShapeHorizontally, actionMirrorShapeVertically,
                       nullptr, actionFlipShape45, actionFlipShape315, actionRotate90, actionRotate270,
                       actionRotate180, actionRotateCustom});
    // The leading null adds a separator at the top. By default QMenu does not draw it there, but
    // it becomes visible once an action is inserted in front of it.
    fill(menu_Settings, {nullptr, actionReset, actionShow_History_Panel, actionShow_Bookmarks,
                         actionUse_Cloud_Image_Storage, nullptr, actionPointersDialog, actionConfigure_Text});
    // These three actions start disabled and are also the content of sessionToolBar. Both places
    // show the same QAction objects, so enabling an action once updates the menu entry and the
    // button together.
    fill(menuPresenting, {actionResume_Session, actionStop_Presenting, actionPointerButton});
    fill(menuConnect, {actionListen, actionConnect_to_server, actionHide_Connect_Menu, actionPromoteToPresenter,
                       actionMake_Me_Moderator, actionMake_Me_Presenter, actionLose_connection,
                       actionTake_Presentation_2, actionPause_Presentation_debug, actionNew_Bpmn_Slide,
                       actionAdd_Unknown_Command, actionAllow_Student_Pointers, actionAdd_Movie_Shape});

    // The toolbars reuse actions that are already in the menus, so no second connection or state
    // needs keeping in step. Each action placed on a toolbar here has an icon in its row.
    fill(MainToolBar, {actionNew, actionOpen, actionSave});
    fill(editToolbar, {actionCut, actionCopy, actionPaste, nullptr, actionRemoveAll, nullptr, actionUndo, actionRedo});
    fill(viewToolBar, {actionZoomOut, actionZoomIn, actionScaleOneToOne, nullptr, actionShow_Grid, actionSnapToGrid});
    fill(sessionToolBar, {actionResume_Session, actionStop_Presenting, actionPointerButton});
    fill(shapeToolbar, {actionZOrderBringToFront, actionZOrderSendToBack, actionZOrderBringForward,
                        actionZOrderSendBackward, nullptr, actionFlipShape315, actionFlipShape45, nullptr,
                        actionMirrorShapeHorizontally, actionMirrorShapeVertically});

    // Has to follow the creation of every widget and action, because it dereferences them without
    // null checks.
    retranslateUi(window);
    // Searches the window's children by object name and connects slots of the window that follow
    // the pattern on_name_signal, so on_actionSave_triggered would be called by actionSave.
    // Running last has a second effect: the toggled signals emitted while the initial checks were
    // set do not reach slots connected here. Code that relies on the starting state must read it
    // from the action.
    QMetaObject::connectSlotsByName(window);
}

// Sets every language-dependent string and may run again whenever the translator changes, but only
// after setupUi. Texts that other code has put on these objects are overwritten, including the
// window title. The literal calls below let lupdate collect their strings directly, as
// QT_TRANSLATE_NOOP does for the table.
void WhiteBoardWindowForm::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(QCoreApplication::translate("WhiteBoardWindow", "MainWindow"));
    for (const ActionRow &row : kActions) {
        QAction *action = this->*row.member;
        action->setText(tr(row.text));
        // With a null entry the tooltip is left alone, so Qt keeps deriving it from the text just
        // set and it changes language with it.
        if (row.toolTip)
            action->setToolTip(tr(row.toolTip));
        // Rows without a shortcut keep whatever key other code has assigned, whereas rows with one
        // are reset to the table's key. The key string also goes through tr, but the table does
        // not mark it for lupdate, so it normally comes back unchanged. A shortcut takes effect
        // only when its action has been added to a widget, as fill does.
        if (row.shortcut)
            action->setShortcut(QKeySequence(tr(row.shortcut)));
    }
    undoStackGroupBox->setTitle(QCoreApplication::translate("WhiteBoardWindow", "History"));
    bookmarkGroupBox->setTitle(QCoreApplication::translate("WhiteBoardWindow", "Bookmarks"));
    // Ctrl+K is just text in this tooltip: no row of kActions has that key, so if the binding
    // changes, this string has to be edited by hand.
    btnAddBookmark->setToolTip(QCoreApplication::translate("WhiteBoardWindow", "Add bookmark (Ctrl+K)"));
    // An empty text keeps the button to its icon, which suits the fixed 28 by 28 size.
    btnAddBookmark->setText(QString());
    btnRemoveBookmark->setToolTip(QCoreApplication::translate("WhiteBoardWindow", "Remove bookmark"));
    btnRemoveBookmark->setText(QString());
    // A toolbar's window title names it in the main window's context menu for showing and hiding
    // bars, and on its title bar while it floats.
    MainToolBar->setWindowTitle(QCoreApplication::translate("WhiteBoardWindow", "File"));
    editToolbar->setWindowTitle(QCoreApplication::translate("WhiteBoardWindow", "Edit"));
    viewToolBar->setWindowTitle(QCoreApplication::translate("WhiteBoardWindow", "View"));
    sessionToolBar->setWindowTitle(QCoreApplication::translate("WhiteBoardWindow", "Session"));
    shapeToolbar->setWindowTitle(QCoreApplication::translate("WhiteBoardWindow", "Objects"));
    // Setting a menu's title updates its menuAction() as well, so the entries already in the menu
    // bar and in the parent menus change without being added again.
    menuFile->setTitle(QCoreApplication::translate("WhiteBoardWindow", "File"));
    menuDocument->setTitle(QCoreApplication::translate("WhiteBoardWindow", "Edit"));
    menuBackground->setTitle(QCoreApplication::translate("WhiteBoardWindow", "&Background"));
    menuFrom_Library_2->setTitle(QCoreApplication::translate("WhiteBoardWindow", "From Library"));
    menuView->setTitle(QCoreApplication::translate("WhiteBoardWindow", "View"));
    menuObjects->setTitle(QCoreApplication::translate("WhiteBoardWindow", "Objects"));
    menu_Settings->setTitle(QCoreApplication::translate("WhiteBoardWindow", "Settings"));
    menuPresenting->setTitle(QCoreApplication::translate("WhiteBoardWindow", "Sharing"));
    menuConnect->setTitle(QCoreApplication::translate("WhiteBoardWindow", "Connect"));
}

} // namespace KR
