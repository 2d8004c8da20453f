// The window's own tool bars (Colors, Properties), the undo history panel, and the hand-over of
// every tool bar to the client's scene.

#include "whiteboardwindow.h"

#include "whiteboardwindowform.h"
#include "dialogs/rotatedialog.h"
#include "tools/colorpicker.h"
#include "tools/documenttoolbar.h"
#include "tools/wbcolorpickerlink.h"
#include "tools/wbtoolstate.h"

#include "whiteboard/document/document.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/undoview.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListView>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QUndoGroup>
#include <QtWidgets/QVBoxLayout>

namespace KR {

namespace {
// Used for the Colors and the drawing tool bar alike, so both look the same.
const char kColorToolBarStyle[] = "QToolBar { spacing: 0px; background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, "
                             "stop: 0 #dadbde, stop: 1 #f6f7fa);}";
} // namespace

// The tool state has to come first: the color picker's link is built on it, and the two tool bars
// after that are created by it. An existing tool state is kept.
void WhiteBoardWindow::createEditParts()
{
    if (!m_toolState)
        m_toolState = std::make_unique<WbToolState>(this);
    createColorToolBar();
    m_toolState->createPropertiesToolBar();
    m_toolState->createFontToolBar();
    createHistoryPanel();
    connectEditActions();
    // Parentless pieces the client's scene shows: the window deletes whichever are left.
    for (QWidget *piece : std::initializer_list<QWidget *>{m_colorsToolBar, m_historyView, m_customHistoryView})
        handOver(piece);
}

// Picker and link need each other, so the link is built first, handed to the picker's constructor,
// and then told about the picker. Only after that are the signals connected and the link given to
// the tool state.
void WhiteBoardWindow::createColorToolBar()
{
    m_colorsToolBar = new QToolBar(QStringLiteral("Colors"));
    m_colorsToolBar->setStyleSheet(QLatin1String(kColorToolBarStyle));
    m_colorsToolBar->setIconSize(QSize(24, 24));
    m_colorsToolBar->setObjectName(QStringLiteral("m_colorsToolbar"));
    m_pickerLink = std::make_unique<WbColorPickerLink>(m_toolState.get(), [this]() { RequestQmlViewUpdate(); });
    auto *picker = new ColorPicker(m_pickerLink.get(), this);
    m_pickerLink->setPicker(picker);
    // The tool bar takes over ownership of the picker, although it was created with the window as
    // parent.
    m_colorsToolBar->addWidget(picker);
    m_pickerLink->connectPicker();
    m_toolState->setPicker(m_pickerLink.get());
    // A factory that was set earlier is kept. The default starts the dialog from the item's
    // present rotation and position and ignores the parent widget it is offered.
    if (!m_rotateDialogFactory) {
        m_rotateDialogFactory = [](Document *slide, Item *item, QWidget *) -> QDialog * {
            return new RotateDialog(slide, item->rotation(), item->pos());
        };
    }
}

// Null until createColorToolBar() has made the link, so callers must check, as the two grid
// methods below do.
ColorPicker *WhiteBoardWindow::colorPicker() const
{
    return m_pickerLink ? m_pickerLink->colorPicker() : nullptr;
}

void WhiteBoardWindow::pickPrimaryGridColor(int n, int row)
{
    if (ColorPicker *picker = colorPicker())
        picker->selectPrimaryColorByKey(n, row);
}

void WhiteBoardWindow::pickSecondaryGridColor(int n, int row)
{
    if (ColorPicker *picker = colorPicker())
        picker->selectSecondaryColorByKey(n, row);
}

// Gives null while no drawing tool bar exists; unlike takePaintToolBar() it never creates one.
DocumentToolBar *WhiteBoardWindow::paintToolBar() const
{
    return qobject_cast<DocumentToolBar *>(m_paintToolBar.data());
}

// Creates the drawing tool bar on the first call and wires it to the window, the tool state and
// the current slide. Later calls skip all that and return the same bar, detached again from
// whichever parent it had.
DocumentToolBar *WhiteBoardWindow::takePaintToolBar()
{
    if (!m_paintToolBar) {
        auto *bar = new DocumentToolBar(this);
        m_paintToolBar = bar;
        bar->setStyleSheet(QLatin1String(kColorToolBarStyle));
        connect(bar, &DocumentToolBar::signalCurrentToolChanged, this, &WhiteBoardWindow::slotCurrentToolChanged);
        // Must precede the connection below, which uses the tool state.
        ensureForm();
        // The tool state is the receiver, so the connection ends with it and the lambda cannot run
        // after its deletion.
        connect(bar, &DocumentToolBar::signalPolygonToolChanged, m_toolState.get(),
                [this](Item::EItemStyle kind) { m_toolState->slotSetSidesFromItemStyle(kind); });
        // The tool state keeps these callbacks, while the bar is handed over and may be deleted
        // earlier. The guarded pointer is then null: the setters do nothing and the URL question
        // is answered with false.
        QPointer<DocumentToolBar> guarded(bar);
        WbToolState::DrawingToolBarLink link;
        link.setCurrentStyle = [guarded](int style) {
            if (guarded)
                guarded->setCurrentStyle(style);
        };
        link.setPolygonSides = [guarded](int sides) {
            if (guarded)
                guarded->setPolygonSides(sides);
        };
        link.isUrlTextChecked = [guarded]() { return guarded && guarded->isUrlTextChecked(); };
        m_toolState->setDrawingToolBarLink(link);
        handOver(bar);
        // The current slide follows the tools from now on; slides made later join as they become current.
        if (Document *slide = currentDocument())
            connect(bar, &DocumentToolBar::signalCurrentToolChanged, slide, &GraphicsScene::slotCurrentToolChanged,
                    Qt::UniqueConnection);
    }
    DocumentToolBar *bar = paintToolBar();
    bar->setParent(nullptr);
    return bar;
}

// Sets up two views of the history: the standard undo view, placed in the form's group box, and a
// plain list without a parent. It may run only once, because a second pass would connect the undo
// action again and a single click would undo two steps.
void WhiteBoardWindow::createHistoryPanel()
{
    m_historyView = new UndoView(m_ui->undoStackGroupBox);
    m_historyView->setEmptyLabel(QStringLiteral("New Slide"));
    if (m_ui->historyVLayout)
        m_ui->historyVLayout->addWidget(m_historyView);
    // The view follows the group's active stack, so it shows another history when a different
    // slide's stack becomes active.
    m_historyView->setUndoGroup(undoGroup());
    m_historyView->setCleanIcon(QIcon());
    m_customHistoryView = new QListView;
    // One line of text a row, as in the standard view: no row is asked for its size.
    m_customHistoryView->setUniformItemSizes(true);
    setHistoryView(m_historyView);
    setCustomHistoryView(m_customHistoryView);
    connect(m_ui->actionUndo, &QAction::triggered, this, &WhiteBoardWindow::undo);
    connect(m_ui->actionRedo, &QAction::triggered, this, &WhiteBoardWindow::redo);
    connect(undoGroup(), &UndoGroup::canRedoChanged, this, &WhiteBoardWindow::canRedoChanged);
    connect(undoGroup(), &UndoGroup::canUndoChanged, this, &WhiteBoardWindow::canUndoChanged);
    // Undo, redo and a click in the history move the participants' copies too, with or without
    // a meeting client (a window listening for another window on this machine sends as well).
    connect(undoGroup(), &UndoGroup::indexChanged, this, &WhiteBoardWindow::undoItemChanged, Qt::UniqueConnection);
}

// --- Hooks the slides call --------------------------------------------------------------------------------

void WhiteBoardWindow::setLineWidthGuard(bool on)
{
    // Without a tool state this hook and the similar ones below do nothing, so their callers need
    // no check. The exception is setPropertiesFromItemType(), which still sets the cursor.
    if (m_toolState)
        m_toolState->setWidthUpdating(on);
}

void WhiteBoardWindow::stepLineWidth(int step)
{
    if (m_toolState)
        m_toolState->adjustLineWidth(step);
}

void WhiteBoardWindow::setFontControlsEnabled(bool on)
{
    if (m_toolState)
        m_toolState->setFontControlsEnabled(on);
}

void WhiteBoardWindow::setPropertiesFromItemType(int tool, int previousTool, int style, int previousStyle)
{
    if (m_toolState)
        m_toolState->setPropertiesFromItemType(tool, previousTool, style, previousStyle);
    // Outside the check on purpose of order: the cursor follows the tool even when there are no
    // property controls to update.
    setToolCursor(tool, style);
}

void WhiteBoardWindow::setPropertiesFromItemStyle(int style)
{
    if (m_toolState)
        m_toolState->setPropertiesFromItemStyle(style);
}

void WhiteBoardWindow::setColorKeyHintsVisible(bool firstRow)
{
    if (m_toolState)
        m_toolState->setColorKeyHintsVisible(firstRow);
}

// Only the style matters here; the tool is ignored. With no current slide the method stops early
// and leaves the URL mini tool bar as it is. Otherwise the selection is dropped and that bar is
// hidden for every style but UrlStyle.
void WhiteBoardWindow::slotCurrentToolChanged(Item::EItem tool, Item::EItemStyle style)
{
    Q_UNUSED(tool)
    GraphicsScene *slide = currentScene();
    if (!slide)
        return;
    slide->clearSelection();
    if (style != Item::UrlStyle && urlMiniToolbar())
        urlMiniToolbar()->hide();
}

// The signal goes out whether or not the form is built, but the menu action is touched only once
// it exists. This call does not build the form.
void WhiteBoardWindow::setHistoryVisibility(bool visible)
{
    emit SignalHistoryIsVisibleChanged(visible);
    // Checked from code: triggered is not emitted, so this does not run twice.
    if (m_formBuilt)
        m_ui->actionShow_History_Panel->setChecked(visible);
}

// --- Hand-over to the client's scene ------------------------------------------------------------------------

QToolBar *WhiteBoardWindow::takeColorToolBar()
{
    // Building the form comes first because the tool bar pointer is used unchecked right after it.
    ensureForm();
    m_colorsToolBar->setParent(nullptr);
    return m_colorsToolBar;
}

QToolBar *WhiteBoardWindow::takePropertiesToolBar()
{
    ensureForm();
    QToolBar *bar = m_toolState->propertiesToolBar();
    bar->setParent(nullptr);
    return bar;
}

// removeToolBar() takes the bar out of the main window's layout and hides it but does not delete
// it, so the pointer stays valid. Clearing the parent then ends the window's ownership, and the
// receiver has to show the bar again.
QToolBar *WhiteBoardWindow::takeFormToolBar(QToolBar *bar)
{
    removeToolBar(bar);
    bar->setParent(nullptr);
    return bar;
}

QToolBar *WhiteBoardWindow::takeEditToolBar()
{
    ensureForm();
    return takeFormToolBar(m_ui->editToolbar);
}

// The names are the keys by which the scene finds each piece, so they must not change on one side
// alone. Asking for the list has an effect: it creates the drawing tool bar if needed and detaches
// it, while the other pieces are returned with their present parents.
QVector<QPair<QString, QWidget *>> WhiteBoardWindow::editScenePieces()
{
    ensureForm();
    // The scene shows one of the two history views at a time; it asks for either by name.
    return {
        {QStringLiteral("wbColorToolBar"), m_colorsToolBar},
        {QStringLiteral("wbPropertiesToolBar"), m_toolState->propertiesToolBar()},
        {QStringLiteral("wbPaintToolBar"), takePaintToolBar()},
        {QStringLiteral("wbHistoryWidget"), m_historyView},
        {QStringLiteral("wbCustomHistoryView"), m_customHistoryView},
    };
}

// Needs both the built form and a client. Repeated calls are harmless to the count, as Qt keeps a
// given filter object only once per watched object.
void WhiteBoardWindow::installToolBarEventFilters()
{
    if (!m_formBuilt || !m_client)
        return;
    m_colorsToolBar->installEventFilter(m_client);
    // Reaches the direct children, the picker among them, but not the widgets nested inside those.
    for (QObject *child : m_colorsToolBar->children())
        child->installEventFilter(m_client);
    for (QObject *bar : std::initializer_list<QObject *>{m_toolState->propertiesToolBar(), m_ui->MainToolBar,
                                                          m_ui->editToolbar, m_ui->viewToolBar})
        bar->installEventFilter(m_client);
}

void WhiteBoardWindow::removeToolBarEventFilters()
{
    if (!m_formBuilt || !m_client)
        return;
    // The Colors tool bar's children stay filtered: the client keeps watching the picker.
    for (QObject *bar : std::initializer_list<QObject *>{m_colorsToolBar, m_toolState->propertiesToolBar(),
                                                          m_ui->MainToolBar, m_ui->editToolbar, m_ui->viewToolBar})
        bar->removeEventFilter(m_client);
}

// Qt matches the saved bars by object name. The version 0 has to equal the one the state was saved
// with, otherwise restoreState() leaves the layout unchanged.
void WhiteBoardWindow::resetToolbarLocations()
{
    restoreState(m_defaultWindowState, 0);
}

} // namespace KR
