// The window's slide editing actions: undo and redo down to the slide's floor, selection, z order,
// rotation, mirroring, polygon sides and closing, the clipboard and removing shapes. Every change
// of a shape is one undo command of its own, pushed on the slide's stack and sent to the
// participants while sharing; no macro command is used, so each shape is one undo step.

#include "whiteboardwindow.h"

#include "whiteboardwindowform.h"
#include "workbookbar.h"
#include "tools/documenttoolbar.h"
#include "tools/wbcopydata.h"
#include "tools/wbtoolstate.h"

#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/commands/mirrorshapehorizontalcommand.h"
#include "whiteboard/commands/mirrorshapeverticalcommand.h"
#include "whiteboard/commands/removeshapecommand.h"
#include "whiteboard/commands/setshapeclosedcommand.h"
#include "whiteboard/commands/setshapepolygoncommand.h"
#include "whiteboard/commands/setshaperectcommand.h"
#include "whiteboard/commands/setshaperotateanglecommand.h"
#include "whiteboard/commands/setshapezordercommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/items/polygonshape.h"
#include "whiteboard/items/textshape.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/receiver/wbpastecallback.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/shapes/polygon.h"
#include "whiteboard/shapes/text.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QSet>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAction>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGraphicsItem>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTextEdit>

#include <algorithm>
#include <iterator>

namespace KR {

namespace {

// Shared by every window and slide of the process, never reset: each effective raise or lower
// moves it, so that shapes raised above the same neighbour do not end up level.
double s_zOrderBias = 0.0;

// False for no slide and for a slide without a view, so a caller that gets true may use the slide
// without a null check of its own.
bool isEditable(Document *slide)
{
    GraphicsView *view = slide ? slide->view() : nullptr;
    return view && view->isEditable();
}

// The whiteboard items of the selection (GraphicsScene::selectedShapes).
QList<Item *> selectedShapes(Document *slide)
{
    // No slide gives an empty list, which lets callers loop over the result without testing the
    // slide first.
    if (!slide)
        return {};
    // A selection of thousands of shapes made in parts is made whole first.
    slide->getUndoStack()->finishJump();
    // Read after finishJump(), as a list taken earlier could hold a part of the selection.
    return slide->selectedShapes();
}

} // namespace

// copy() writes under this type, and paste() and clipboardDataChanged() look for it, so the three
// must go through the same function.
QString WhiteBoardWindow::copyMimeType()
{
    return WbCopyData::mimeType();
}

double WhiteBoardWindow::zOrderBias()
{
    return s_zOrderBias;
}

// Replaces the one value that the windows of the process share, so the next raise or lower in
// another window works with it too.
void WhiteBoardWindow::setZOrderBias(double bias)
{
    s_zOrderBias = bias;
}

// Needs the built form in m_ui. These are plain connections without Qt::UniqueConnection, so a
// second call would make a click run its slot twice, and one removal or rotation would become two.
void WhiteBoardWindow::connectEditActions()
{
    WhiteBoardWindowForm *ui = m_ui.get();
    connect(ui->actionRestoreImageToOriginalSize, &QAction::triggered, this, &WhiteBoardWindow::setImageOriginalSize);
    // Bound to toggled, not triggered: the signal also comes when editSlideChanged() sets the
    // check mark from a slide, and snapToGrid() then writes that value to the current scene.
    connect(ui->actionSnapToGrid, &QAction::toggled, this, &WhiteBoardWindow::snapToGrid);
    // The four actions share one slot, which tells them apart by sender(). A new action needs a
    // branch there as well as an entry here.
    for (QAction *a : {ui->actionZOrderBringToFront, ui->actionZOrderSendToBack, ui->actionZOrderBringForward,
                       ui->actionZOrderSendBackward})
        connect(a, &QAction::triggered, this, &WhiteBoardWindow::setShapeZOrderLevel);
    connect(ui->actionRemoveShape, &QAction::triggered, this, &WhiteBoardWindow::removeShape);
    // One slot again for six actions; rotateShape() picks the angle, or the dialog, from the
    // sender.
    for (QAction *a : {ui->actionFlipShape45, ui->actionFlipShape315, ui->actionRotate90, ui->actionRotate180,
                       ui->actionRotate270, ui->actionRotateCustom})
        connect(a, &QAction::triggered, this, &WhiteBoardWindow::rotateShape);
    connect(ui->actionMirrorShapeHorizontally, &QAction::triggered, this, &WhiteBoardWindow::mirrorShapeHorizontally);
    connect(ui->actionMirrorShapeVertically, &QAction::triggered, this, &WhiteBoardWindow::mirrorShapeVertically);
    connect(ui->actionSetPolygonClosed, &QAction::triggered, this, &WhiteBoardWindow::setPolygonClosedOpen);
    connect(ui->actionCut, &QAction::triggered, this, &WhiteBoardWindow::cut);
    connect(ui->actionCopy, &QAction::triggered, this, &WhiteBoardWindow::copy);
    connect(ui->actionPaste, &QAction::triggered, this, &WhiteBoardWindow::paste);
    connect(ui->actionPasteIntoNew, &QAction::triggered, this, &WhiteBoardWindow::pasteIntoNew);
    connect(ui->actionSelectAll, &QAction::triggered, this, &WhiteBoardWindow::selectAll);
    connect(ui->actionDeselectAll, &QAction::triggered, this, &WhiteBoardWindow::deselectAll);
    connect(ui->actionRemoveAll, &QAction::triggered, this, &WhiteBoardWindow::removeAll);
    connect(ui->actionSwapColors, &QAction::triggered, this, &WhiteBoardWindow::swapColors);
    connect(ui->actionDefaultColors, &QAction::triggered, this, &WhiteBoardWindow::setToDefaultColors);
    connect(ui->actionShow_History_Panel, &QAction::triggered, this, [this](bool on) { setHistoryVisibility(on); });
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &WhiteBoardWindow::clipboardDataChanged);
}

// --- Undo and redo ----------------------------------------------------------------------------------------

void WhiteBoardWindow::undo()
{
    // The floor is the stack index below which undo may not go; a negative one means no floor.
    // With a floor of 3, index 4 can be undone to 3, and at index 3 the call returns before it
    // touches anything, a polygon in the making included.
    Document *slide = currentDocument();
    if (slide) {
        const UndoStack *stack = slide->getUndoStack();
        const int floor = stack->historyMode();
        if (floor >= 0 && stack->index() <= floor)
            return;
    }
    // At least two points are needed: one placed vertex and the rubber-band end. The polygon is
    // not on the undo stack yet, so this branch edits the points and returns without undoing a
    // command.
    if (slide && slide->tool() == Item::FreehandPolygonItem && isEditable(slide) && slide->pointPolygon().size() > 1) {
        // A freehand polygon in the making loses its last placed vertex; the rubber-band end stays.
        QPolygon points = slide->pointPolygon();
        // With points A, B, C and rubber band R, removing the last gives A, B, C, and writing R
        // over C gives A, B, R: vertex C is gone and the line still follows the pointer.
        const QPoint rubberBand = points.last();
        points.removeLast();
        points.last() = rubberBand;
        slide->setPointPolygon(points);
        // From A, R just R is left, which is no polygon, so the drawing is ended and undo goes
        // back to the commands on the stack.
        if (points.size() == 1) {
            slide->setPointPolygon(QPolygon());
            slide->finishPointPolygon();
            const UndoStack *stack = slide->getUndoStack();
            const int floor = stack->historyMode();
            // The stack did not change and announces nothing, so the action's state is worked out
            // here by the same rule as in canUndoChanged().
            m_ui->actionUndo->setEnabled(floor == -1 ? undoGroup()->canUndo() : stack->index() > floor);
        }
        updateActions();
        return;
    }
    if (slide && isEditable(slide)) {
        undoGroup()->undo();
        // A null rectangle asks the scene to redraw its whole area, whatever the undone command
        // touched.
        slide->update(QRectF());
    }
    updateActions();
}

void WhiteBoardWindow::redo()
{
    // No floor test is needed here: redo moves the index up, away from the floor.
    Document *slide = currentDocument();
    if (slide && isEditable(slide)) {
        undoGroup()->redo();
        updateActions();
    }
}

// The stack's own answer holds only without a floor. With floor 2 and index 2 there are still
// commands to undo, yet the action goes grey, in step with the early return in undo().
void WhiteBoardWindow::canUndoChanged(bool canUndo)
{
    // Stack signals may come before the form is built, when there are no actions to set.
    if (!m_formBuilt)
        return;
    Document *slide = currentDocument();
    if (!slide) {
        m_ui->actionUndo->setEnabled(canUndo);
        return;
    }
    const UndoStack *stack = slide->getUndoStack();
    const int floor = stack->historyMode();
    m_ui->actionUndo->setEnabled(floor == -1 ? canUndo : stack->index() > floor);
    // Refreshed along with undo, as a negative id means the slide has no background image to
    // clear; removeAll() passes -1 to drop one.
    m_ui->actionBackgroundClear->setEnabled(slide->backgroundImageId() >= 0);
}

void WhiteBoardWindow::canRedoChanged(bool canRedo)
{
    if (m_formBuilt)
        m_ui->actionRedo->setEnabled(canRedo);
}

// --- Selection --------------------------------------------------------------------------------------------

void WhiteBoardWindow::selectShape(bool)
{
    // The style, sides and width groups and the font controls are hidden when there is no
    // selection for them to act on. With shapes selected they stay as they are.
    Document *slide = currentDocument();
    if (!slide)
        return;
    slide->setPointerActive(2, 0);
    if (slide->selectedItems().isEmpty() && m_toolState) {
        m_toolState->setFontControlsVisible(false);
        // The casts give the three groups one common type, which the braced list needs; each may
        // be null and is tested in the loop.
        for (QWidget *group : {static_cast<QWidget *>(m_toolState->styleGroup()),
                               static_cast<QWidget *>(m_toolState->sidesGroup()),
                               static_cast<QWidget *>(m_toolState->widthGroup())}) {
            if (group)
                group->hide();
        }
    }
    slide->setSelectionMode(true);
}

void WhiteBoardWindow::selectAll()
{
    Document *slide = currentDocument();
    if (!isEditable(slide))
        return;
    slide->selectAll();
    updateActions();
}

void WhiteBoardWindow::deselectAll()
{
    Document *slide = currentDocument();
    if (!isEditable(slide))
        return;
    // Clearing the selection changes no shape and no undo state, so the shape actions are
    // refreshed and not the whole set that updateActions() covers.
    slide->clearSelection();
    if (m_toolState)
        m_toolState->updateShapeActions();
}

// --- Shape changes ----------------------------------------------------------------------------------------

void WhiteBoardWindow::setImageOriginalSize()
{
    // Works through the whole selection and passes over what is not an image. The old rect goes
    // into the command with the new one.
    Document *slide = currentDocument();
    for (Item *item : selectedShapes(slide)) {
        const auto *image = dynamic_cast<Image *>(item);
        if (!image)
            continue;
        const QRectF original = image->pictureRect();
        // A picture without width or height is left alone, as its rect would shrink the shape to
        // nothing.
        if (original.width() > 0 && original.height() > 0)
            pushCommand(std::make_unique<SetShapeRectCommand>(slide, item, item->rect(), original, true, -1));
    }
}

void WhiteBoardWindow::snapToGrid(bool on)
{
    if (GraphicsScene *slide = currentScene()) {
        slide->setSnapToGrid(on);
        slide->update();
    }
}

void WhiteBoardWindow::setShapeZOrderLevel()
{
    // Works on exactly one selected item, whose neighbours are the items its shape touches. Items
    // elsewhere on the slide do not count, so "to front" means in front of what overlaps it. The
    // direction comes from sender(), so the slot has to be reached through one of the four
    // connected actions.
    GraphicsScene *slide = currentScene();
    if (!slide || slide->selectedItems().size() != 1 || !m_formBuilt)
        return;
    QObject *from = sender();
    const bool toFront = from == m_ui->actionZOrderBringToFront;
    const bool forward = from == m_ui->actionZOrderBringForward;
    const bool toBack = from == m_ui->actionZOrderSendToBack;
    const bool backward = from == m_ui->actionZOrderSendBackward;
    QGraphicsItem *g = slide->selectedItems().first();
    // From the top of the stacking order down.
    const QList<QGraphicsItem *> colliding = g->collidingItems(Qt::IntersectsItemShape);
    const double old = g->zValue();
    double z = old;
    // Handles and pointers sit at 10000 and above and never take part.
    constexpr double Ceiling = 10000;
    // The list runs from the top down. With bias 0, a shape at 5 and neighbours at 7, 5 and 3,
    // backward skips 7, takes 4.99 from the 5 and stops; to back goes on to the 3 and ends at
    // 2.99.
    if (toBack || backward) {
        for (QGraphicsItem *other : colliding) {
            if (other->zValue() <= z && other->zValue() < Ceiling) {
                z = other->zValue() - 0.01 - s_zOrderBias;
                if (backward)
                    break;
            }
        }
        if (z != old)
            s_zOrderBias -= 0.00001;
    } else if (toFront || forward) {
        // Walked from the bottom up, the mirror image of lowering. With the same shape and
        // neighbours, forward skips 3 and stops at 5.01, while to front goes on to the 7 and ends
        // at 7.01.
        for (int i = colliding.size() - 1; i >= 0; --i) {
            QGraphicsItem *other = colliding.at(i);
            if (other->zValue() >= z && other->zValue() < Ceiling) {
                z = other->zValue() + 0.01 + s_zOrderBias;
                if (forward)
                    break;
            }
        }
        // The bias moves only when a neighbour was passed. Starting from 0, one shape raised above
        // a neighbour at 1 lands on 1.01 and the next on 1.01001, so the two keep a definite
        // order.
        if (z != old)
            s_zOrderBias += 0.00001;
    }
    if (Item *item = slide->itemFromGraphicsItem(g))
        pushCommand(std::make_unique<SetShapeZOrderCommand>(slide, item, item->zValue(), z, true, -1));
}

void WhiteBoardWindow::removeShape()
{
    // Passes true so that the link toolbar goes away together with a link text that is removed.
    Document *slide = currentDocument();
    removeShapes(slide, selectedShapes(slide), true);
}

// A large removal may still be under way when this returns, so callers must not count on the
// shapes being gone. An empty selection or no slide pushes nothing.
void WhiteBoardWindow::removeShapes(Document *slide, const QList<Item *> &selected, bool hideUrlBar)
{
    if (!slide || selected.isEmpty())
        return;
    // The selection Select All made lists the topmost shape first; the toolkit takes a shape off its
    // own list at a cost that grows with the number of shapes above it, so they go bottom first
    // (160k shapes: under a second in all instead of several).
    QList<Item *> shapes;
    // For a selection A, B, C with A on top the copy is C, B, A: C and B go in the run and A, the
    // topmost, goes last on its own.
    shapes.reserve(selected.size());
    std::copy(selected.crbegin(), selected.crend(), std::back_inserter(shapes));
    // One command a shape, each sent with its stack position, as the participants undo them one
    // by one. The stack and the selection announce the run once, not once a shape, and thousands
    // of shapes go in parts between turns of the event loop (nothing else reaches the stack before
    // the run is over: UndoStack::runInParts). The last shape goes on its own, so that the tools
    // show it alone before it goes, as when the shapes went one by one (they take its pen and brush).
    UndoStack *stack = slide->getUndoStack();
    // Used for the run and for the last shape alike. The text is looked at again after the push,
    // so this relies on the removed shape staying alive in its command, which undo needs as well.
    const auto remove = [this, slide, hideUrlBar](Item *item) {
        const auto *text = hideUrlBar ? dynamic_cast<TextShape *>(item) : nullptr;
        pushCommand(std::make_unique<RemoveShapeCommand>(slide, item, true, -1));
        if (text && text->isUrlLink() && urlMiniToolbar())
            urlMiniToolbar()->hide();
    };
    // A single shape needs no quiet run or batch; it goes at once and its signals come as usual.
    if (shapes.size() == 1) {
        remove(shapes.last());
        return;
    }
    // If the stack was quiet already, whoever made it so is left to end that, and the closing step
    // below does not call endQuietRun().
    const bool wasQuiet = stack->isQuiet();
    stack->beginQuietRun();
    slide->beginSelectionBatch();
    // The lambdas hold their own copies of the list and the flags, since the run can outlast this
    // call and its locals. The count leaves out the last shape. The second lambda closes the
    // selection batch and the quiet run first, so that removing that shape is announced normally.
    stack->runInParts(
        shapes.size() - 1, [remove, shapes](int i) { remove(shapes.at(i)); },
        [remove, shapes, slide, stack, wasQuiet] {
            slide->endSelectionBatch();
            if (!wasQuiet)
                stack->endQuietRun();
            remove(shapes.last());
        });
}

void WhiteBoardWindow::rotateShape()
{
    Document *slide = currentDocument();
    if (!slide || !m_formBuilt)
        return;
    // The sender decides between the dialog, which gets the first selected item only, and a fixed
    // angle for the whole selection.
    QObject *from = sender();
    if (from == m_ui->actionRotateCustom) {
        const QList<QGraphicsItem *> selected = slide->selectedItems();
        Item *item = selected.isEmpty() ? nullptr : slide->itemFromGraphicsItem(selected.first());
        if (!item || !m_rotateDialogFactory)
            return;
        // The factory hands over a new dialog, which the unique_ptr deletes on leaving this
        // branch; a factory that returns null means no dialog and no change.
        std::unique_ptr<QDialog> dialog(m_rotateDialogFactory(slide, item, m_owner));
        if (!dialog)
            return;
        dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
        WbDialogSeam::instance()->exec(dialog.get());
        update();
        return;
    }
    double angle = 0;
    // Angles are added clockwise to the present one, so 315 ends where 45 the other way would.
    if (from == m_ui->actionFlipShape315)
        angle = 315;
    else if (from == m_ui->actionFlipShape45)
        angle = 45;
    else if (from == m_ui->actionRotate90)
        angle = 90;
    else if (from == m_ui->actionRotate180)
        angle = 180;
    else if (from == m_ui->actionRotate270)
        angle = 270;
    rotateSelection(angle);
}

// Each item is turned and moved first, and then a command is pushed that holds the old and new
// angle and position, so that undo restores both. With no slide the loop runs over an empty list.
void WhiteBoardWindow::rotateSelection(double angle)
{
    Document *slide = currentDocument();
    for (QGraphicsItem *g : slide ? slide->selectedItems() : QList<QGraphicsItem *>()) {
        Item *item = slide->itemFromGraphicsItem(g);
        if (!item)
            continue;
        const double oldAngle = item->rotation();
        const QPointF oldPos = item->pos();
        // Turn about the centre of the shape's rect: whatever the rotation moved it by is undone.
        const QPointF before = g->mapToScene(item->rect().center());
        item->setRotation(oldAngle + angle);
        const QPointF after = g->mapToScene(item->rect().center());
        // Example: a 100 by 40 rect at position (0, 0) that turns by 90 about its own origin has
        // its centre go from (50, 20) to (-20, 50). The difference (70, -30) is added to the
        // position and the centre is back at (50, 20). The difference is in scene coordinates,
        // which suits items without a parent.
        item->setPos(item->pos() + (before - after));
        pushCommand(std::make_unique<SetShapeRotateAngleCommand>(slide, item, oldAngle, item->rotation(), oldPos,
                                                                 item->pos(), true, -1));
    }
}

// The slide keeps the number of sides first, whatever is selected; after that the toolbar follows
// and the selected polygons are rebuilt.
void WhiteBoardWindow::ngonpoly(int sides)
{
    Document *slide = currentDocument();
    if (!slide)
        return;
    slide->setPolygonSides(sides);
    // While the tool state is setting its own sides control the change is not the user's, so it
    // must not reshape the selected polygons or be echoed to the toolbar.
    if (m_toolState && m_toolState->isUpdatingSides())
        return;
    // The link is a callable that may be unset, so it is tested before the call.
    if (m_toolState && m_toolState->drawingToolBarLink().setPolygonSides)
        m_toolState->drawingToolBarLink().setPolygonSides(sides);
    for (Item *item : selectedShapes(slide)) {
        auto *polygon = dynamic_cast<PolygonShape *>(item);
        if (!polygon)
            continue;
        // The new outline is a regular polygon fitted to the item's present rect. The former
        // vertices are replaced, and the command keeps them for undo.
        pushCommand(std::make_unique<SetShapePolygonCommand>(slide, item, polygon->polygon(),
                                                             Polygon::regularPolygon(item->rect(), sides), true, -1));
    }
}

void WhiteBoardWindow::mirrorShapeHorizontally()
{
    Document *slide = currentDocument();
    if (!slide)
        return;
    for (Item *item : selectedShapes(slide))
        pushCommand(std::make_unique<MirrorShapeHorizontalCommand>(slide, item, true, -1));
    // Run once after the loop, so that the handles are set for the shapes as mirrored.
    slide->setItemHandles();
}

void WhiteBoardWindow::mirrorShapeVertically()
{
    Document *slide = currentDocument();
    if (!slide)
        return;
    for (Item *item : selectedShapes(slide))
        pushCommand(std::make_unique<MirrorShapeVerticalCommand>(slide, item, true, -1));
    slide->setItemHandles();
}

void WhiteBoardWindow::setPolygonClosedOpen()
{
    Document *slide = currentDocument();
    if (!slide || slide->selectedItems().size() != 1)
        return;
    // The cast also covers an item that is no whiteboard shape: a null pointer casts to null and
    // nothing is pushed.
    Item *item = slide->itemFromGraphicsItem(slide->selectedItems().first());
    auto *polygon = dynamic_cast<PolygonShape *>(item);
    // A toggle: the command gets the opposite of the present state, so a closed polygon opens and
    // an open one closes.
    if (polygon)
        pushCommand(std::make_unique<SetShapeClosedCommand>(slide, item, !polygon->isClosed(), true, -1));
}

// --- Clipboard --------------------------------------------------------------------------------------------

void WhiteBoardWindow::cut()
{
    Document *slide = currentDocument();
    if (!isEditable(slide))
        return;
    // The copy has to come first, as it reads the same selection that the removal then takes off
    // the slide.
    copy();
    removeShapes(slide, selectedShapes(slide), false);
}

void WhiteBoardWindow::copy()
{
    // Writes the selected shapes as one stream of records for paste(), with HTML and plain text
    // beside it for other programs. With nothing selected the clipboard is still replaced, by
    // content without shapes.
    Document *slide = currentDocument();
    if (!isEditable(slide))
        return;
    auto *book = dynamic_cast<Workbook *>(slide->workbook());
    WbSave2Array writer(this);
    QString html;
    QString text;
    for (Item *item : selectedShapes(slide)) {
        QVariantMap map = item->save();
        map.insert(QStringLiteral("commandId"), 1);
        // A copy carries what a record alone would lose: a text's own markup, a picture's bytes.
        const auto *image = dynamic_cast<Image *>(item);
        if (auto *shape = dynamic_cast<TextShape *>(item)) {
            map.insert(QStringLiteral("h"), shape->toHtml());
            // Overwritten by each text in turn, so of two selected texts other programs see the
            // later one; the whiteboard's own stream carries both.
            html = shape->toHtml();
            if (auto *textItem = dynamic_cast<Text *>(item))
                text = textItem->toPlainText();
        } else if (image && book) {
            map.insert(QStringLiteral("_tempDataCopyPaste"), book->imageStore()->entry(image->imageId()).bytes);
        }
        // The ids are 65535 and -1 instead of those of the slide, as the target is not known yet;
        // paste() gives the workbook and slide to its callback.
        writer.sendCommand(quint16(-1), quint16(-1), -1, -1, map);
    }
    auto *mime = new QMimeData;
    mime->setData(copyMimeType(), writer.data());
    // A null image becomes no shape: paste() looks at its own type first and turns away a null
    // picture.
    mime->setImageData(QImage());
    mime->setHtml(html);
    mime->setText(text);
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
    // paste() adds 10 before it places anything, so the first paste of this copy has an offset of
    // (10, 10) and the second (20, 20).
    setPasteOffset(QPointF(0, 0));
}

void WhiteBoardWindow::paste()
{
    // The formats are tried in a fixed order: copied shapes, files, a picture, plain text. The
    // first one present decides, and if it yields nothing the later ones are not tried; the
    // warning follows instead.
    Document *slide = currentDocument();
    if (!isEditable(slide) || !m_pasteEnabled)
        return;
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    setPasteOffset(pasteOffset() + QPointF(10, 10));
    bool done = false;
    const QByteArray copied = mime ? mime->data(copyMimeType()) : QByteArray();
    if (!copied.isEmpty()) {
        // Any program can put this type on the clipboard: a stream that is not wholly a run of
        // well-formed copied shapes pastes nothing at all.
        if (WbCopyData::isWellFormed(copied)) {
            // The callback must be set before read() and live through it, as the reader is given
            // only its address.
            WbPasteCallback callback(this, false, slide->workbookId(), slide->slideId());
            WbSave2Array reader(this, copied);
            reader.setReadCallback(&callback);
            reader.read();
            done = true;
        } else {
            SlotEmitDebugLogMessage(QStringLiteral("paste: copied shapes refused, the data is malformed"), true);
        }
    } else if (mime && mime->hasUrls()) {
        // Web addresses, folders and files that do not load as a picture are skipped one by one.
        // One picture that loads is enough to count as done; the warning appears only if none did.
        for (const QUrl &url : mime->urls()) {
            const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
            if (path.isEmpty() || !QFileInfo(path).isFile())
                continue;
            const QPixmap picture(path);
            if (picture.isNull())
                continue;
            slide->addImageShape(picture, true, QString(), QPointF());
            done = true;
        }
    } else if (mime && mime->hasImage()) {
        const QPixmap picture = QPixmap::fromImage(qvariant_cast<QImage>(mime->imageData()));
        if (!picture.isNull()) {
            slide->addImageShape(picture, true, QString(), QPointF());
            done = true;
        }
    } else if (mime && mime->hasText()) {
        pasteText(slide, mime->text());
        done = true;
    }
    if (!done) {
        QMessageBox box(QMessageBox::Warning, tr("Cannot Paste"),
                        QStringLiteral("E1010402: ") + tr("Cannot paste the information from the clipboard."),
                        QMessageBox::Ok, m_owner);
        WbDialogSeam::instance()->exec(&box);
    }
    slide->update();
}

void WhiteBoardWindow::pasteText(Document *slide, const QString &plain)
{
    // Escaped whole first, so that a pasted "&lt;" shows as typed; then the line breaks and tabs.
    QString t = plain.toHtmlEscaped();
    // Pairs of carriage return and line feed are reduced first, so that the next step makes one
    // break of them. "a", CR LF, tab, "b" becomes a, one break tag, four hard spaces, b.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1String("\n"), QLatin1String("<br/>"));
    t.replace(QLatin1String("\t"), QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;"));
    // A scratch document that is not shown; its width decides below whether the text has to be
    // wrapped.
    QTextDocument document;
    document.setPlainText(t);
    Text *text = slide->createTextItem(t, 1.0);
    if (!text)
        return;
    QTextCharFormat format;
    format.setFont(defaultTextFont());
    // An editor that is not shown serves to lay the default font over the whole markup. Select All
    // is needed because the format is merged into the cursor's selection; merging keeps the
    // properties the font does not set.
    QTextEdit editor;
    editor.setHtml(text->toHtml());
    editor.selectAll();
    QTextCursor cursor = editor.textCursor();
    cursor.mergeCharFormat(format);
    editor.mergeCurrentCharFormat(format);
    text->setHtml(editor.toHtml());
    // Text wider than the slide is wrapped at the slide's width; narrower text gets no fixed
    // width.
    if (slide->sceneRect().width() < document.size().width())
        text->setTextWidth(slide->sceneRect().width());
    // Set again after the width, so that the rendering fits the final layout. The command comes
    // last and puts the finished text on the stack as one undo step.
    text->setHtmlAndRender(text->toHtml());
    pushCommand(std::make_unique<AddShapeCommand>(slide, text, true, -1));
}

void WhiteBoardWindow::pasteIntoNew()
{
    // Must come first: paste() asks for the current document itself and so works on the new one.
    newDocument();
    paste();
}

void WhiteBoardWindow::clipboardDataChanged()
{
    if (!m_formBuilt)
        return;
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // The whiteboard's own type counts only if it holds bytes, while for the others their presence
    // is enough. The content is not examined here; paste() does that and reports what it cannot
    // use.
    const bool usable = mime
                        && (!mime->data(copyMimeType()).isEmpty() || mime->hasUrls() || mime->hasImage()
                            || mime->hasHtml() || mime->hasText());
    m_ui->actionPaste->setEnabled(usable);
}

// --- Removing everything ------------------------------------------------------------------------------------

void WhiteBoardWindow::removeAll()
{
    GraphicsScene *slide = currentScene();
    if (!slide)
        return;
    QMessageBox box(QMessageBox::Warning, tr("Remove All"),
                    tr("This action will remove everything on the slide and cannot be undone.\nDo you want to continue?"),
                    QMessageBox::Yes | QMessageBox::No, m_owner);
    // An answer other than Yes leaves the slide untouched.
    if (WbDialogSeam::instance()->exec(&box) != QMessageBox::Yes)
        return;
    if (slide->backgroundImageId() >= 0 || slide->hasBackgroundPixmap())
        slide->loadBackgroundImage(-1);
    // Shapes belong to the commands that added them; a shape no such command holds (a picture
    // placed without one, say) is the slide's own and goes with the clearing here.
    QSet<Item *> owned;
    UndoStack *stack = slide->getUndoStack();
    // Runs to count() and not to index(), so that shapes of undone commands still waiting for redo
    // are counted as owned too. Looking at the top level is enough, as no macro commands are used.
    for (int i = 0; i < stack->count(); ++i) {
        if (const auto *add = dynamic_cast<const AddShapeCommand *>(stack->command(i)))
            owned.insert(add->item());
    }
    QList<Item *> orphans;
    for (QGraphicsItem *g : slide->items()) {
        // Children leave the scene together with their parent and must not be taken off
        // separately.
        if (g->parentItem())
            continue;
        Item *item = slide->itemFromGraphicsItem(g);
        // removeItem() gives the item back to the caller, so a shape without an owning command
        // would leak if it were not noted as an orphan. Items that are no whiteboard shape are
        // taken off but not deleted.
        slide->removeItem(g);
        if (item && !owned.contains(item))
            orphans << item;
    }
    // Cleared after the shapes have left the scene and the orphans were told apart: clearing
    // deletes the commands, and the pointers in the owned set must not be used after that.
    stack->clear();
    qDeleteAll(orphans);
    const int workbookId = slide->workbookId();
    if (isPresenter()) {
        // While paused the message goes into the slide's queue, connected or not; otherwise it
        // needs a live connection. Index 0 matches the stack just emptied.
        WbNetworkImpl *out = isPresentationPaused() ? slide->pauseQueue() : activeNetwork();
        if (out && (isPresentationPaused() || out->isConnected()))
            out->sendUndoIndex(quint16(workbookId), quint16(slide->slideId()), 0, true);
    }
    // The loop above took everything off the scene, so the handles are put back last.
    slide->restoreItemHandles();
}

void WhiteBoardWindow::reloadTabs()
{
    if (m_workbookBar)
        m_workbookBar->reloadTabs();
}

// --- Keys ---------------------------------------------------------------------------------------------------

void WhiteBoardWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->key() == Qt::Key_Home)
            reloadTabs();
        else
            QMainWindow::keyPressEvent(event);
    }
    if (currentDocument() && event->key() == Qt::Key_Return)
        QMainWindow::keyPressEvent(event);
    else if (event->key() == Qt::Key_X)
        swapColors();
    else if (event->key() == Qt::Key_D)
        setToDefaultColors();
    else
        QMainWindow::keyPressEvent(event);
}

void WhiteBoardWindow::setToDefaultColors()
{
    // The colours belong to the tool state; editSlideChanged() copies them into the pen and brush
    // of a slide that becomes current.
    if (m_toolState)
        m_toolState->setToDefaultColors();
}

void WhiteBoardWindow::swapColors()
{
    if (m_toolState)
        m_toolState->swapColors();
}

// --- Following the slide ------------------------------------------------------------------------------------

void WhiteBoardWindow::editSlideChanged(Document *slide)
{
    if (!slide || m_closing)
        return;
    UndoStack *stack = slide->getUndoStack();
    // Brings a negative floor to exactly -1, the value undo() and canUndoChanged() compare with:
    // -5 becomes -1, while 4 stays 4 and is applied again.
    const int floor = stack->historyMode();
    stack->setHistoryMode(floor < 0 ? -1 : floor);
    emit SignalUseCustomHistoryView(floor >= 0);
    if (m_toolState) {
        // Unique, as this runs again when the user returns to a slide, and a second connection
        // would double the updates.
        connect(slide, &GraphicsScene::selectionSettled, m_toolState.get(), &WbToolState::updateShapeActions,
                Qt::UniqueConnection);
        if (DocumentToolBar *tools = paintToolBar()) {
            connect(tools, &DocumentToolBar::signalCurrentToolChanged, slide, &GraphicsScene::slotCurrentToolChanged,
                    Qt::UniqueConnection);
            // The slide's tool wins over the toolbar's; a negative one means the slide has none to
            // impose and the toolbar keeps its own.
            if (slide->currentTool() >= 0)
                tools->setCurrentTool(slide->currentTool());
        }
        // Colours go the other way, from the tool state to the slide. Only the colour is replaced,
        // so pen width and line style and the brush style remain the slide's own.
        QPen pen = slide->currentPen();
        pen.setColor(m_toolState->primaryColor());
        slide->setCurrentPen(pen);
        QBrush brush = slide->currentBrush();
        brush.setColor(m_toolState->secondaryColor());
        slide->setToolBrush(brush, slide->currentBrushStyle());
    }
    // The first paste after a change of slide starts again at (10, 10).
    setPasteOffset(QPointF(0, 0));
    // What comes before works without the form; the rest needs its actions and toolbars.
    if (!m_formBuilt)
        return;
    WhiteBoardWindowForm *ui = m_ui.get();
    ui->actionSnapToGrid->setChecked(slide->isSnapToGrid());
    ui->actionShow_Grid->setChecked(slide->isGridVisible());
    // A viewer workbook mirrors the presenter's: nothing here edits it.
    const auto *book = dynamic_cast<Workbook *>(slide->workbook());
    // A slide whose workbook is no Workbook counts as editable; only a shared workbook locks the
    // tools.
    const bool editable = !(book && book->isSharedWorkbook());
    // Some of these may not exist, so the loop tests each pointer before it sets the state.
    QList<QWidget *> widgets{ui->shapeToolbar,  ui->editToolbar,   m_colorsToolBar.data(), m_historyView.data(),
                             ui->menuDocument, ui->menuObjects, ui->menuPresenting};
    if (m_toolState)
        widgets << m_toolState->propertiesToolBar();
    widgets << m_paintToolBar.data();
    for (QWidget *w : widgets) {
        if (w)
            w->setEnabled(editable);
    }
    for (QAction *a : {ui->actionNew, ui->actionClose, ui->actionSave, ui->actionSaveAs,
                       ui->actionShow_History_Panel, ui->actionSnapToGrid})
        a->setEnabled(editable);
    // The history panel is closed for a shared workbook, and this function does not open it again
    // on the way back to an editable one.
    if (!editable)
        setHistoryVisibility(false);
}

} // namespace KR
