// Document: the slide's keys and the editing of text items.

#include "document.h"

#include "whiteboard/shapes/arrowline.h"
#include "whiteboard/shapes/brush.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/shapes/itemhandle.h"
#include "whiteboard/shapes/polygon.h"
#include "whiteboard/shapes/text.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/commands/moveshapecommand.h"
#include "whiteboard/commands/removeshapecommand.h"
#include "whiteboard/commands/setshapepencommand.h"
#include "whiteboard/commands/setshaperectcommand.h"
#include "whiteboard/commands/setshapetextcommand.h"
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/textedit/textedit.h"
#include "whiteboard/minitoolbars/textminitoolbar.h"
#include "app/desktop/windowflags.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>

namespace KR {

namespace {
// Linux reports XKB key codes, the PC scan code plus 8.
constexpr quint32 kXkbOffset = 8;
// Modifier sets compared exactly, the keypad flag included.
constexpr Qt::KeyboardModifiers kShiftKeypad = Qt::ShiftModifier | Qt::KeypadModifier;
// A text frame narrower than this is a click that moved the mouse a little.
constexpr double kSmallestTextFrame = 5;
} // namespace

int Document::pcScanCode(const QKeyEvent *event)
{
    const quint32 code = event->nativeScanCode();
    return code > kXkbOffset ? int(code - kXkbOffset) : -1;
}

// --- Text ---

void Document::textToolPress(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem *hit = itemAt(event->scenePos(), QTransform());
    if (hit && hit->type() == Text::TypeId && !isPreview(hit)) {
        auto *text = static_cast<Text *>(hit);
        if (m_doubleClicked) {
            text->setSelected(true);
            openTextEditor(text, false);
        } else {
            QGraphicsScene::mousePressEvent(event);
            text->setOldPos(text->pos());
            if (event->button() == Qt::LeftButton)
                m_leftDrawing = true;
        }
    } else if (hit && hit->type() == ItemHandle::Type) {
        QGraphicsScene::mousePressEvent(event);
    } else {
        clearSelection();
        m_textFrame = QRectF(event->scenePos(), QSizeF(0, 0));
        m_pressPoint = event->scenePos().toPoint();
        if (event->button() == Qt::LeftButton)
            m_leftDrawing = true;
    }
    setItemHandles();
}

void Document::openTextEditor(Item *item, bool isNew)
{
    auto *text = dynamic_cast<Text *>(item);
    if (!text || text->isUrlLink() || !textEditor())
        return;
    SharedWhiteBoard *window = sharedWhiteBoard();
    const QFont font = window ? window->defaultTextFont() : QFont(QStringLiteral("Courier New"), 10);
    m_textEditorOpen = true;
    // A new text the editor still holds from a turn that never closed reached no slide.
    Text *held = m_textEditor->textItem();
    if (held && held != text && m_textEditor->isNew() && !held->scene())
        delete held;
    m_textEditor->setIsNew(isNew);
    m_textEditor->setTextItem(text);
    if (text->tabSpacing() == -1)
        m_textEditor->applyDefaultTabStop(font);
    else
        m_textEditor->setTabStopWidth(text->tabSpacing());
    const QPoint p = text->pos().toPoint();
    // A frame the user dragged sets the width the text wraps at, as an existing text keeps its
    // own; a click (no frame, or one a few pixels wide) gives a text that grows with what is
    // typed. The editor takes the text's size.
    if (isNew && text->textWidth() < kSmallestTextFrame)
        text->setTextWidth(-1);
    m_textEditor->setWrapWidth(text->textWidth());
    m_textEditor->setGeometry(QRect(QPoint(p.x(), p.y() - TextEdit::ButtonRowHeight), m_textEditor->size()));
    // The editor and its bar are windows of their own: when the slide leaves the screen (the
    // meeting left, the board's area given to a shared screen, the window minimised) they go
    // with it instead of staying behind the main window.
    if (m_editedView)
        m_editedView->removeEventFilter(this);
    m_editedView = view();
    if (m_editedView)
        m_editedView->installEventFilter(this);
    m_textEditor->startEditing(text->toHtml(), isNew, font, m_textAlignment);
    // Kept above the window that shows the slide, which otherwise comes to the front over them at
    // a click on its menu bar or its panels (the language menu, the chat) and hides an edit that
    // is still open. Told at each turn: a window shown anew loses the link.
    if (m_editedView) {
        QWidget *board = m_editedView->window();
        KrWindowFlags::keepAbove(m_textEditor, board);
        KrWindowFlags::keepAbove(m_textEditor->miniToolbar(), board);
    }
    m_textEditor->setTextColor(currentPen().color(), isNew);
    if (window)
        window->setFontControlsEnabled(false);
    m_pressPoint = p;
}

bool Document::eventFilter(QObject *watched, QEvent *event)
{
    // Ends the edit as a click elsewhere does: what was typed is kept.
    if (event->type() == QEvent::Hide && watched == m_editedView && m_textEditor && m_textEditor->isVisible()) {
        textEditClosed(1);
        hideFloatingWidgets();
    }
    return GraphicsScene::eventFilter(watched, event);
}

bool Document::textEditClosed(int result)
{
    if (!m_textEditor || !m_textEditor->isVisible())
        return false;
    m_textEditorOpen = false;
    scheduleLiveText();
    m_liveTextItemId = -1;
    SharedWhiteBoard *window = sharedWhiteBoard();
    if (window)
        window->setDefaultTextFont(m_textEditor->currentFont());

    bool closed = false;
    Text *committed = nullptr; // added or changed, for the log
    Text *text = m_textEditor->textItem();
    if (result == 1 && text) {
        if (m_textEditor->plainText().isEmpty()) {
            // The editing ends with the removal, so the item is taken off once, whatever closes
            // the editor next.
            if (m_textEditor->isNew())
                delete text;
            else
                pushCommand(std::make_unique<RemoveShapeCommand>(this, text, true, -1));
            m_textEditor->setTextItem(nullptr);
            m_textEditor->hide();
            closed = true;
        } else if (!m_textEditor->isDirty()) {
            m_textEditor->hide();
            closed = true;
        } else if (m_textEditor->isNew()) {
            const QString html = m_textEditor->html();
            text->setTextWidth(m_textEditor->contentWidth());
            text->applyDefaultTabSpacing(m_textEditor->currentFont());
            text->setHtmlAndRender(html);
            pushCommand(std::make_unique<AddShapeCommand>(this, text, true, -1));
            m_textEditor->hide();
            closed = true;
            committed = text;
        } else {
            const QString html = m_textEditor->html();
            if (html != m_textEditor->initialHtml())
                pushCommand(std::make_unique<SetShapeTextCommand>(this, text, text->toHtml(), html, true, -1));
            QRectF before = text->rect();
            before.setWidth(m_textEditor->initialTextWidth());
            QRectF after = text->rect();
            after.setWidth(m_textEditor->contentWidth());
            pushCommand(std::make_unique<SetShapeRectCommand>(this, text, before, after, true, -1));
            m_textEditor->hide();
            closed = true;
            committed = text;
        }
    } else if (text) {
        if (m_textEditor->isNew())
            delete text; // never reached the slide
        m_textEditor->setTextItem(nullptr);
        m_textEditor->hide();
        closed = true;
    }
    if (closed) {
        // The editor holds an item only while it is open: a new text that was not added (nothing
        // typed over the placeholder) reached no slide and goes now, not with the editor.
        Text *held = m_textEditor->textItem();
        if (held && m_textEditor->isNew() && !held->scene())
            delete held;
        m_textEditor->setTextItem(nullptr);
    }
    if (committed && window && window->wantsDebugLog())
        window->SlotEmitDebugLogMessage(QStringLiteral("WB: text %1 committed: %2 characters in %3 lines at width %4")
                                            .arg(committed->id())
                                            .arg(committed->toPlainText().size())
                                            .arg(committed->lineCount())
                                            .arg(committed->textWidth()),
                                        true);
    if (GraphicsView *first = firstView())
        first->setFocus(Qt::ActiveWindowFocusReason);
    if (closed && window) {
        window->setFontControlsEnabled(true);
        if (QWidget *client = window->client())
            client->activateWindow();
    }
    return closed;
}

// --- Keys ---

void Document::keyPressEvent(QKeyEvent *event)
{
    m_altPressed = event->modifiers() == Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        escapeKey();
        break;
    case Qt::Key_Space:
        if (GraphicsView *v = view())
            v->setSpacePanning(true);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        returnKey(event);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        arrowKey(event);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        widthKey(event);
        break;
    default:
        colourKey(event);
        break;
    }
}

void Document::escapeKey()
{
    m_gestureCancelled = true;
    if (isOnSlide(m_polygonPreview)) {
        takeOffSlide(m_polygonPreview);
        m_polygonPreview->setClosed(false);
        m_points.clear();
        m_polygonPreview->setPolygon(QPolygonF());
        finishPointPolygon();
    } else if (isOnSlide(m_arrowPreview)) {
        takeOffSlide(m_arrowPreview);
    } else if (isOnSlide(m_ellipsePreview)) {
        takeOffSlide(m_ellipsePreview);
    } else if (isOnSlide(m_brushPreview)) {
        takeOffSlide(m_brushPreview);
    } else {
        if (SharedWhiteBoard *window = sharedWhiteBoard())
            window->enterSelectMode(true);
        clearSelection();
    }
}

void Document::returnKey(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    bool closed = true;
    if (event->key() == Qt::Key_Enter) {
        closed = mods != kShiftKeypad;
    } else if (mods == Qt::ShiftModifier) {
        closed = false;
    } else if (mods != Qt::NoModifier) {
        return;
    }
    m_polygonPreview->setClosed(true);
    // The flag the new polygon takes.
    m_polygonPreview->setClosed(closed);
    finishPointPolygon();
}

void Document::arrowKey(QKeyEvent *event)
{
    const QList<QGraphicsItem *> selected = selectedItems();
    if (selected.isEmpty())
        return;
    QPointF step;
    switch (event->key()) {
    case Qt::Key_Left: step = QPointF(-1, 0); break;
    case Qt::Key_Right: step = QPointF(1, 0); break;
    case Qt::Key_Up: step = QPointF(0, -1); break;
    default: step = QPointF(0, 1); break;
    }
    if (event->modifiers() == Qt::ShiftModifier)
        step *= 5;
    if (!m_keysMoved) {
        for (QGraphicsItem *g : selected) {
            if (Item *item = itemFromGraphicsItem(g))
                item->setOldPos(item->pos());
        }
    }
    m_keysMoved = true;
    for (QGraphicsItem *g : selected)
        g->moveBy(step.x(), step.y());
    setItemHandles();
}

void Document::widthKey(QKeyEvent *event)
{
    const bool grow = event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal;
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shifted = mods == Qt::ShiftModifier || mods == kShiftKeypad;
    int step = (grow ? 1 : -1) * (shifted ? 5 : 1);
    const int w = currentPen().width();
    if (w + step < 1)
        step = 0;
    else if (w + step > 101)
        step = 101 - w;
    const QList<QGraphicsItem *> selected = selectedItems();
    if (w + step >= 1 && w + step <= 100 && !selected.isEmpty()) {
        for (QGraphicsItem *g : selected) {
            Item *item = itemFromGraphicsItem(g);
            if (!item)
                continue;
            QPen pen = item->pen();
            if (!event->isAutoRepeat())
                item->setOldPos(pen.width());
            m_keysResized = true;
            const int width = pen.width() + step;
            if (width >= 1 && width <= 100) {
                pen.setWidth(width);
                item->setPen(pen);
            }
        }
        setItemHandles();
    } else if (selected.isEmpty()) {
        if (SharedWhiteBoard *window = sharedWhiteBoard())
            window->stepLineWidth(step);
    }
}

void Document::colourKey(QKeyEvent *event)
{
    SharedWhiteBoard *window = sharedWhiteBoard();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const int key = event->key();
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    if (!window) {
        QGraphicsScene::keyPressEvent(event);
        return;
    }
    if (digit) {
        const int n = key - Qt::Key_0;
        if (mods == Qt::ControlModifier) {
            window->pickSecondaryGridColor(n, 0);
        } else if (mods == Qt::ShiftModifier) {
            window->pickPrimaryGridColor(n, 1);
        } else if (int(mods) == ctrlShift) {
            window->setColorKeyHintsVisible(false);
            window->pickSecondaryGridColor(n, 1);
        } else {
            window->pickPrimaryGridColor(n, 0);
        }
    } else if (int(mods) == ctrlShift) {
        window->setColorKeyHintsVisible(false);
    } else if (mods == Qt::ShiftModifier) {
        window->setColorKeyHintsVisible(false);
        // Shift with a digit-row key whose character is a symbol on this layout.
        const int s = pcScanCode(event);
        if (s >= 2 && s <= 11)
            window->pickPrimaryGridColor(s == 11 ? 0 : s - 1, 1);
    } else {
        QGraphicsScene::keyPressEvent(event);
    }
}

void Document::keyReleaseEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat()) {
        if (m_keysMoved) {
            m_keysMoved = false;
            pushMoves();
        } else if (m_keysResized) {
            m_keysResized = false;
            for (QGraphicsItem *g : selectedItems()) {
                Item *item = itemFromGraphicsItem(g);
                if (!item)
                    continue;
                QPen before = item->pen();
                before.setWidth(item->oldPos().toInt());
                pushCommand(std::make_unique<SetShapePenCommand>(this, item, before, item->pen(), true, -1));
            }
        }
    }
    SharedWhiteBoard *window = sharedWhiteBoard();
    if (window && event->modifiers() == Qt::NoModifier)
        window->setColorKeyHintsVisible(true);
    m_altPressed = false;
    if (window)
        window->setLineWidthGuard(false);
    QGraphicsScene::keyReleaseEvent(event);
}

} // namespace KR
