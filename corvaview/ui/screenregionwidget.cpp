/*
 * Lets the user draw, move, resize and delete shared regions and hidden masks on a veil over the
 * desktop. The primary widget covers the primary screen and creates one sibling for each other
 * screen. Each widget edits its own lists in its own coordinates and emits signals; the primary's
 * slots translate the change to desktop coordinates and pass it to the other widgets. Regions and
 * masks share one selected index, and two flags tell which list it belongs to. SetPrimary(true)
 * must come before the first show, as it connects the primary to itself and showEvent builds the
 * siblings.
 */
#include "corvaview/ui/screenregionwidget.h"
#include "corvaview/ui/cappchooser.h"
#include "corvaview/ui/krhoveringnotifypushbutton.h"
#include "corvaview/ui/resizerhandle.h"
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

namespace KR {

namespace {

// Handles in the order they are made, with the picture each shows.
const struct {
    ResizeRHandle::Position position;
    const char *picture;
} kHandles[] = {
    {ResizeRHandle::Top, "resize-vertical"},       {ResizeRHandle::Bottom, "resize-vertical"},
    {ResizeRHandle::Left, "resize-horizontal"},    {ResizeRHandle::Right, "resize-horizontal"},
    {ResizeRHandle::TopLeft, "resize-topleft"},    {ResizeRHandle::TopRight, "resize-topright"},
    {ResizeRHandle::BottomLeft, "resize-bottomleft"}, {ResizeRHandle::BottomRight, "resize-bottomright"},
};

QString picture(const char *name)
{
    return QStringLiteral(":/Images/Resources/%1.png").arg(QLatin1String(name));
}

// A selected outline is dashed. It needs flat caps, because square caps lengthen each dash and
// would close the gaps.
QPen outlinePen(const QColor &colour, bool selected, const QVector<qreal> &dashes, int dashOffset)
{
    QPen pen(colour, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (selected) {
        pen.setDashPattern(dashes);
        pen.setDashOffset(dashOffset);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
    }
    return pen;
}

// indexOf gives -1 for a screen that is not in the list, which becomes 0. With no screens at all
// the result is still 0, so callers must check the list before they index it.
int primaryIndex()
{
    return qMax(0, QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen()));
}

} // namespace

ScreenRegionWidget::ScreenRegionWidget(QWidget *parent) : QWidget(parent)
{
    qRegisterMetaType<QList<KR::KrRect>>();
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAutoFillBackground(false);
    // Without tracking, moves with no button held would not arrive, and the cross lines and hint
    // boxes could not follow the mouse.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);

    m_deleteButton = new KrHoveringNotifyPushButton(this);
    m_deleteButton->resize(24, 24);
    m_deleteButton->setIcon(QIcon(picture("cancel")));
    m_deleteButton->setIconSize(QSize(24, 24));
    m_deleteButton->setStyleSheet(QStringLiteral("background-color: rgba( 255, 255, 255, 0% );"));
    m_deleteButton->setCursor(Qt::ArrowCursor);
    m_deleteButton->hide();
    for (const auto &h : kHandles) {
        auto *handle = new ResizeRHandle(h.position, this);
        handle->setPicture(picture(h.picture));
        handle->hide();
        m_handles[h.position] = handle;
        connect(handle, &ResizeRHandle::handleMoved, this, &ScreenRegionWidget::resizeHandleMoved);
        // While the mouse is over a handle, the moves go to the handle and not to this widget. The
        // hover signals of the handles and the delete button keep the cross lines and hints up to
        // date there.
        connect(handle, &ResizeRHandle::mouseHovered, this, qOverload<>(&QWidget::repaint));
    }
    connect(m_deleteButton, &KrHoveringNotifyPushButton::mouseHover, this, qOverload<>(&QWidget::repaint));
    connect(m_deleteButton, &QPushButton::pressed, this, &ScreenRegionWidget::SlotDeleteRegionPressed);
    connect(this, &ScreenRegionWidget::emptyRegions, this, &ScreenRegionWidget::SlotEmptyRegions);
    connect(&m_highlightTimer, &QTimer::timeout, this, &ScreenRegionWidget::SlotHighlightTimerTimeout);
}

ScreenRegionWidget::~ScreenRegionWidget()
{
    // The siblings are created without a parent, so nothing else deletes them.
    qDeleteAll(m_siblings);
}

void ScreenRegionWidget::SetPrimary(bool primary)
{
    m_primary = primary;
    // Connecting twice would run each slot twice per signal, so the connections are made once,
    // however often the method is called.
    if (primary && !m_selfConnected) {
        m_selfConnected = true;
        connect(this, &ScreenRegionWidget::SignalRegionsChanged, this, &ScreenRegionWidget::SlotPrimaryRegionsChanged);
        connect(this, &ScreenRegionWidget::SignalDrawingRectChanged, this, &ScreenRegionWidget::SlotDrawingRectChanged);
        connect(this, &ScreenRegionWidget::SignalDrawingModeChanged, this, &ScreenRegionWidget::SlotDrawingModeChanged);
    }
}

// Gives the screen's rectangle drawn in a little, so that the outline stays in view: 1920x1080 at
// (0,0) becomes 1917x1077 at (1,1). IsScreenChosen and UnchooseScreen recognise a screen by
// exactly this rectangle. An unknown index gives a null rectangle.
QRect ScreenRegionWidget::FullScreenRect(int screen)
{
    const auto screens = QGuiApplication::screens();
    if (screen < 0 || screen >= screens.size())
        return QRect();
    return screens[screen]->geometry().adjusted(1, 1, -2, -2);
}

QPoint ScreenRegionWidget::PrimaryScreenCentre() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().center() : QPoint();
}

// Adding a widget's m_screenOffset leads from desktop to widget coordinates, and adding its
// negative leads back. For a screen whose left edge is at 1920 the offset is -1920, so desktop x =
// 2000 is 80 in the widget.
QList<KrRect> ScreenRegionWidget::Translated(const QList<KrRect> &list, const QPoint &by)
{
    QList<KrRect> out;
    for (const KrRect &r : list)
        out << KrRect(r.rect.translated(by), r.label, true);
    return out;
}

// Takes desktop coordinates and emits nothing, so the slots can call it without starting another
// round of signals.
void ScreenRegionWidget::SetRegions(const QList<KrRect> &list)
{
    m_regions = Translated(list, m_screenOffset);
}

void ScreenRegionWidget::SetMasks(const QList<KrRect> &list)
{
    m_masks = Translated(list, m_screenOffset);
}

// Needs an exact match: a full-screen region that was moved or resized no longer counts as the
// chosen screen.
bool ScreenRegionWidget::IsScreenChosen(int screen) const
{
    const QRect r = FullScreenRect(screen);
    for (const KrRect &region : m_regions) {
        if (region.rect == r)
            return true;
    }
    return false;
}

void ScreenRegionWidget::ChooseScreen(int screen)
{
    const QRect r = FullScreenRect(screen);
    // An unknown screen, or one already chosen, changes nothing.
    if (r.isNull() || IsScreenChosen(screen))
        return;
    m_handles[ResizeRHandle::Top]->setPicture(picture("resize-vertical"));
    m_screenRects << r;
    m_regions << KrRect(r, QStringLiteral("screen %1").arg(screen), true);
    emit emptyRegions(false);
    emit SignalRegionsChanged();
    m_selectedIndex = 0;
    m_regionSelected = true;
    PlaceHandles();
    // Index 0 is the new region only when the list was empty before, so the handles appear only in
    // that case.
    ShowHandles(m_regions.size() == 1);
    RepaintAll();
}

void ScreenRegionWidget::UnchooseScreen(int screen)
{
    const QRect r = FullScreenRect(screen);
    // Runs from the end, so a removal does not shift the entries still to be looked at.
    for (int i = m_regions.size() - 1; i >= 0; --i) {
        if (m_regions[i].rect == r) {
            m_regions.removeAt(i);
            emit SignalRegionsChanged();
        }
    }
    ShowHandles(false);
    RepaintAll();
}

// Finds the region by its exact rectangle and changes the first match only. If it is the selected
// one, its handles are hidden, whichever way it was switched.
void ScreenRegionWidget::SetRegionEnabled(const QRect &rect, bool enabled)
{
    for (int i = 0; i < m_regions.size(); ++i) {
        if (m_regions[i].rect == rect) {
            m_regions[i].enabled = enabled;
            if (m_regionSelected && i == m_selectedIndex)
                ShowHandles(false);
            break;
        }
    }
    RepaintAll();
}

void ScreenRegionWidget::SetMaskEnabled(const QRect &rect, bool enabled)
{
    for (int i = 0; i < m_masks.size(); ++i) {
        if (m_masks[i].rect == rect) {
            m_masks[i].enabled = enabled;
            if (m_maskSelected && i == m_selectedIndex)
                ShowHandles(false);
            break;
        }
    }
    RepaintAll();
}

// The rectangle is kept in desktop coordinates on each widget, and paintEvent shifts it to the
// screen. Starting a running timer begins its second anew, so a new highlight is not cut short by
// the one before.
void ScreenRegionWidget::HighlightRect(const QRect &rect)
{
    for (ScreenRegionWidget *sibling : qAsConst(m_siblings)) {
        sibling->m_highlightRect = rect;
        sibling->m_highlightTimer.start(1000);
    }
    m_highlightRect = rect;
    m_highlightTimer.start(1000);
    RepaintAll();
}

void ScreenRegionWidget::SlotHighlightTimerTimeout()
{
    m_highlightRect = QRect();
    RepaintAll();
}

// Empties both lists, because the rectangles belong to the old screen arrangement. The siblings
// also get the empty lists directly, without relying on the signal connections.
void ScreenRegionWidget::ResetForLayoutChange()
{
    ShowHandles(false);
    m_regions.clear();
    m_masks.clear();
    emit SignalRegionsChanged();
    emit emptyRegions(true);
    RepaintAll();
    for (ScreenRegionWidget *sibling : qAsConst(m_siblings)) {
        sibling->SetRegions(m_regions);
        sibling->SetMasks(m_masks);
    }
}

bool ScreenRegionWidget::HandlesVisible() const
{
    // ShowHandles switches the button together with the handles, so it speaks for all of them.
    // isHidden() is used since isVisible() would also be false while the parent is not shown.
    return !m_deleteButton->isHidden();
}

ResizeRHandle *ScreenRegionWidget::Handle(int position) const
{
    return position >= 0 && position < 8 ? m_handles[position] : nullptr;
}

void ScreenRegionWidget::ShowHandles(bool show)
{
    m_deleteButton->setVisible(show);
    for (ResizeRHandle *h : m_handles)
        h->setVisible(show);
}

// The flags decide which list m_selectedIndex refers to, masks first. The range test catches an
// index left over from a longer list. The pointer goes into the list and is valid only until the
// list changes.
QRect *ScreenRegionWidget::SelectedRect()
{
    if (m_maskSelected && m_selectedIndex >= 0 && m_selectedIndex < m_masks.size())
        return &m_masks[m_selectedIndex].rect;
    if (m_regionSelected && m_selectedIndex >= 0 && m_selectedIndex < m_regions.size())
        return &m_regions[m_selectedIndex].rect;
    return nullptr;
}

void ScreenRegionWidget::PlaceHandles()
{
    const QRect *selected = SelectedRect();
    if (!selected)
        return;
    // A resize can drag an edge past the opposite one, so the handles are placed around the
    // normalized rectangle.
    const QRect r = selected->normalized();
    if (r.isEmpty())
        return;
    const int w = m_handles[0]->width(), h = m_handles[0]->height();
    const QPoint c = r.center();
    // The handles overlap the outline. For a corner at (100,100) the top left handle starts at
    // (98,98).
    m_handles[ResizeRHandle::TopLeft]->move(r.topLeft() - QPoint(2, 2));
    m_handles[ResizeRHandle::TopRight]->move(r.topRight() - QPoint(w - 4, 2));
    m_handles[ResizeRHandle::Top]->move(c.x() - w / 2, r.top() - 8);
    m_handles[ResizeRHandle::Top]->setPicture(picture("resize-vertical"));
    m_handles[ResizeRHandle::BottomLeft]->move(r.bottomLeft() - QPoint(2, h - 4));
    m_handles[ResizeRHandle::BottomRight]->move(r.bottomRight() - QPoint(w - 4, h - 4));
    m_handles[ResizeRHandle::Bottom]->move(c.x() - w / 2, r.bottom() - 14);
    m_handles[ResizeRHandle::Right]->move(r.right() - w + 10, c.y() - h / 2);
    m_handles[ResizeRHandle::Left]->move(r.left() - 8, c.y() - h / 2);
    // Inside the top right corner: with a button 24 wide, a right edge at 500 and a top at 100, it
    // goes to (456,120).
    m_deleteButton->move(r.topRight() - QPoint(m_deleteButton->width() + 20, -20));
}

void ScreenRegionWidget::RepaintAll()
{
    for (ScreenRegionWidget *sibling : qAsConst(m_siblings))
        sibling->update();
    update();
}

// Keeps the dialog out of the way while the mouse is drawing. The flag is set before the
// visibility changes, so the dialog already knows the reason when it is hidden.
void ScreenRegionWidget::SetDialogHidden(bool hidden)
{
    if (!m_dialog)
        return;
    m_dialog->SetHiddenForDrawing(hidden);
    m_dialog->setVisible(!hidden);
}

// A left press takes hold of the mask or region under the mouse, or starts a new region on free
// ground. A right press, or left with Control alone, starts a new mask, even on top of something
// that exists. Other buttons start nothing.
void ScreenRegionWidget::mousePressEvent(QMouseEvent *event)
{
    SetDialogHidden(true);
    if (m_primary) {
        // Takes the selection away from the other screens, so that only one widget shows handles.
        for (ScreenRegionWidget *sibling : qAsConst(m_siblings)) {
            sibling->m_drawingRect = m_drawingRect;
            sibling->ShowHandles(false);
            sibling->m_selectedIndex = -1;
            sibling->update();
        }
    }
    const bool controlLeft = event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier;
    m_drawingRegion = event->button() == Qt::LeftButton && !controlLeft;
    m_drawingMask = event->button() == Qt::RightButton || controlLeft;
    const QPoint pos = event->pos();
    if (m_drawingRegion) {
        m_regionSelected = m_maskSelected = false;
        // Searches from the end because later entries are painted on top; disabled ones are not
        // painted and cannot be picked. On success it also stores the selection and the grab
        // offset.
        const auto find = [&](const QList<KrRect> &list, bool *flag) {
            for (int i = list.size() - 1; i >= 0; --i) {
                if (list[i].enabled && list[i].rect.contains(pos)) {
                    *flag = true;
                    m_selectedIndex = i;
                    // Keeps the rectangle from jumping to the mouse. Pressing at (120,110) in one
                    // that starts at (100,100) stores (-20,-10), and moving to (150,150) then puts
                    // its corner at (130,140).
                    m_dragOffset = list[i].rect.topLeft() - pos;
                    emit SignalSiblingSelectedIndexChanged();
                    return true;
                }
            }
            return false;
        };
        // Masks come first, as paintEvent draws them over the regions.
        if (!find(m_masks, &m_maskSelected) && !find(m_regions, &m_regionSelected)) {
            m_drawStart = pos;
            m_drawingRect = QRect(pos, QSize(0, 0));
            ShowHandles(false);
            // The primary answers by setting the mode on all widgets. mouseReleaseEvent adds the
            // rectangle only when a mode is set, so this signal has to be connected.
            emit SignalDrawingModeChanged(true, false);
            RepaintAll();
            return;
        }
        PlaceHandles();
        setCursor(Qt::ClosedHandCursor);
        ShowHandles(true);
        RepaintAll();
        return;
    }
    if (m_drawingMask) {
        m_regionSelected = m_maskSelected = false;
        m_selectedIndex = -1;
        m_drawStart = pos;
        m_drawingRect = QRect(pos, QSize(0, 0));
        ShowHandles(false);
        emit SignalDrawingModeChanged(false, true);
    }
    RepaintAll();
}

void ScreenRegionWidget::mouseMoveEvent(QMouseEvent *event)
{
    // With no button held, only the cross lines and hint boxes have to follow the mouse.
    if (event->buttons() == Qt::NoButton) {
        update();
        return;
    }
    // The selection made by the press decides what a drag does: with one, the rectangle moves as a
    // whole; without one, the rubber band grows.
    QRect *moving = nullptr;
    if (m_maskSelected && m_selectedIndex >= 0 && m_selectedIndex < m_masks.size())
        moving = &m_masks[m_selectedIndex].rect;
    else if (m_regionSelected && m_selectedIndex >= 0 && m_selectedIndex < m_regions.size())
        moving = &m_regions[m_selectedIndex].rect;
    if (moving) {
        moving->moveTopLeft(event->pos() + m_dragOffset);
        PlaceHandles();
        emit SignalRegionsChanged();
        RepaintAll();
        return;
    }
    // The rubber band runs from the press point up to the mouse, whichever way it was dragged;
    // a drag back to where it started is empty.
    const QPoint p = event->pos();
    // A drag from (300,200) to (100,150) gives the corner (100,150) and the size 200x50.
    m_drawingRect = QRect(QPoint(qMin(m_drawStart.x(), p.x()), qMin(m_drawStart.y(), p.y())),
                          QSize(qAbs(p.x() - m_drawStart.x()), qAbs(p.y() - m_drawStart.y())));
    // The primary passes the rubber band on, so a drag that crosses to another screen is also seen
    // there.
    emit SignalDrawingRectChanged();
    RepaintAll();
}

void ScreenRegionWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dialog)
        m_dialog->show();
    const QRect drawn = m_drawingRect.normalized();
    // A click without a drag leaves an empty rectangle and adds nothing. Ending the move of an
    // existing region also gets here with an empty rectangle, so no second one is created.
    if (!drawn.isEmpty() && (m_regionMode || m_maskMode) && (m_drawingRegion || m_drawingMask)) {
        if (m_drawingRegion) {
            m_regions << KrRect(drawn, QStringLiteral("region"), true);
            emit emptyRegions(false);
            m_regionSelected = true;
            m_maskSelected = false;
            // The new entry is the last in its list and becomes the selected one, ready for its
            // handles.
            m_selectedIndex = m_regions.size() - 1;
        } else {
            m_masks << KrRect(drawn, QStringLiteral("mask"), true);
            m_regionSelected = false;
            m_maskSelected = true;
            m_selectedIndex = m_masks.size() - 1;
        }
        emit SignalSiblingSelectedIndexChanged();
        PlaceHandles();
        const QPoint c = drawn.center(), p = event->pos();
        const int bw = m_deleteButton->width(), bh = m_deleteButton->height();
        // Puts the delete button 20 pixels inside the corner nearest to where the mouse was
        // released. It must follow PlaceHandles, which puts the button at the top right; on a
        // centre line it stays there.
        if (p.x() > c.x() && p.y() > c.y())
            m_deleteButton->move(drawn.bottomRight() - QPoint(bw + 20, bh + 20));
        else if (p.x() < c.x() && p.y() < c.y())
            m_deleteButton->move(drawn.topLeft() + QPoint(20, 20));
        else if (p.x() < c.x() && p.y() > c.y())
            m_deleteButton->move(drawn.bottomLeft() + QPoint(20, -bh - 20));
        else if (p.x() > c.x() && p.y() < c.y())
            m_deleteButton->move(drawn.topRight() - QPoint(bw + 20, -20));
        ShowHandles(true);
        emit SignalRegionsChanged();
        emit SignalDrawingRectChanged();
    }
    // The drawing state is cleared only now, since the code above still needs the rectangle and
    // the kind that was drawn.
    m_dragOffset = QPoint(0, 0);
    m_drawingRegion = m_drawingMask = false;
    m_drawingRect = QRect();
    setCursor(Qt::CrossCursor);
    RepaintAll();
    // Ends the drawing mode on all widgets, so the other screens stop painting the rubber band
    // too.
    emit SignalDrawingModeChanged(false, false);
    if (m_dialog)
        m_dialog->SetHiddenForDrawing(false);
}

void ScreenRegionWidget::resizeHandleMoved(const QPoint &globalPos, const QPoint &g)
{
    // sender() tells which handle moved, so this works only when called through the signal.
    auto *handle = qobject_cast<ResizeRHandle *>(sender());
    QRect *selected = SelectedRect();
    if (handle && selected) {
        // The handle reports global coordinates. Less the point g where the handle was taken, they
        // give the new corner: p = (205,155) and g = (5,5) put the top left corner at (200,150).
        const QPoint p = mapFromGlobal(globalPos);
        const int dy = g.y() - 4 < 0 ? g.y() + 4 : g.y() - 4;
        const int dx = g.x() - 4 < 0 ? g.x() + 4 : g.x() - 4;
        QRect r = *selected;
        switch (handle->position()) {
        case ResizeRHandle::BottomRight: r.setBottomRight(p + QPoint(8 - g.x(), 8 - g.y())); break;
        case ResizeRHandle::TopLeft: r.setTopLeft(p - g); break;
        case ResizeRHandle::TopRight: r.setTopRight(p + QPoint(dx, -g.y())); break;
        case ResizeRHandle::Top: r.setTop(p.y() - g.y()); break;
        case ResizeRHandle::BottomLeft: r.setBottomLeft(p + QPoint(-g.x(), dy)); break;
        case ResizeRHandle::Bottom: r.setBottom(p.y() + dy); break;
        case ResizeRHandle::Left: r.setLeft(p.x() - g.x()); break;
        case ResizeRHandle::Right: r.setRight(p.x() + dx); break;
        }
        *selected = r;
        emit SignalRegionsChanged();
    }
    // Looks the selection up again instead of using the pointer from before the signal, as a
    // connected slot may have changed the lists.
    PlaceHandles();
    RepaintAll();
}

// The flags choose the list in the same order as SelectedRect, so the button deletes the rectangle
// that it is shown on.
void ScreenRegionWidget::SlotDeleteRegionPressed()
{
    if (m_maskSelected && m_selectedIndex >= 0 && m_selectedIndex < m_masks.size())
        m_masks.removeAt(m_selectedIndex);
    else if (m_regionSelected && m_selectedIndex >= 0 && m_selectedIndex < m_regions.size())
        m_regions.removeAt(m_selectedIndex);
    if (m_maskSelected || m_regionSelected) {
        emit SignalRegionsChanged();
        ShowHandles(false);
        RepaintAll();
    }
}

// Delete or Backspace removes the selected rectangle, and together with Shift alone it removes
// everything. Escape, Cancel and Enter only drop the selection.
void ScreenRegionWidget::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        if (event->modifiers() == Qt::ShiftModifier) {
            ShowHandles(false);
            m_regions.clear();
            m_masks.clear();
            emit SignalRegionsChanged();
            emit emptyRegions(true);
            RepaintAll();
        } else if (m_regionSelected && m_selectedIndex >= 0 && m_selectedIndex < m_regions.size()) {
            m_regions.removeAt(m_selectedIndex);
            ShowHandles(false);
            RepaintAll();
            emit SignalRegionsChanged();
        } else if (m_maskSelected && m_selectedIndex >= 0 && m_selectedIndex < m_masks.size()) {
            m_masks.removeAt(m_selectedIndex);
            ShowHandles(false);
            RepaintAll();
            emit SignalRegionsChanged();
        } else {
            m_regionSelected = m_maskSelected = false;
            emit emptyRegions(m_regions.isEmpty());
            // emptyRegions has just been emitted, so returning avoids sending it a second time
            // below.
            return;
        }
        // After a removal the same index would point at the next entry, so the flags are cleared
        // to keep a repeated key press from deleting that one as well.
        m_regionSelected = m_maskSelected = false;
    } else if ((key == Qt::Key_Escape || key == Qt::Key_Cancel || key == Qt::Key_Enter || key == Qt::Key_Return)
               && (m_regionSelected || m_maskSelected)) {
        m_regionSelected = m_maskSelected = false;
        m_selectedIndex = -1;
        ShowHandles(false);
        RepaintAll();
    }
    emit emptyRegions(m_regions.isEmpty());
}

void ScreenRegionWidget::SlotClearAll()
{
    ShowHandles(false);
    m_regions.clear();
    m_masks.clear();
    emit SignalRegionsChanged();
    emit emptyRegions(true);
    RepaintAll();
}

// Sibling coordination (slots of the primary) ----------------------------------------------------

void ScreenRegionWidget::ConnectSibling(ScreenRegionWidget *s)
{
    // A sibling is connected to the primary only, not to the other siblings, so all changes are
    // passed on from one place.
    connect(s, &ScreenRegionWidget::SignalRegionsChanged, this, &ScreenRegionWidget::SlotSiblingsRegionsChanged);
    connect(s, &ScreenRegionWidget::SignalDrawingRectChanged, this, &ScreenRegionWidget::SlotDrawingRectChanged);
    connect(s, &ScreenRegionWidget::SignalSiblingSelectedIndexChanged, this,
            &ScreenRegionWidget::SlotSiblingSelectedIndexChanged);
    connect(s, &ScreenRegionWidget::SignalDrawingModeChanged, this, &ScreenRegionWidget::SlotDrawingModeChanged);
}

// The primary's lists are handed over as desktop coordinates, and each sibling shifts them by its
// own offset. Their handles are hidden because the copied lists say nothing about a selection
// there.
void ScreenRegionWidget::SlotPrimaryRegionsChanged()
{
    for (ScreenRegionWidget *sibling : qAsConst(m_siblings)) {
        sibling->SetMasks(m_masks);
        sibling->SetRegions(m_regions);
        sibling->ShowHandles(false);
        sibling->update();
    }
}

// Takes the lists from the sibling that changed, turns them into desktop coordinates and gives
// them to the others. For screens starting at 1920 and 3840, x = 80 on the first is 2000 on the
// desktop and -1840 on the second, so a region may lie partly or wholly outside a widget.
void ScreenRegionWidget::SlotSiblingsRegionsChanged()
{
    auto *s = qobject_cast<ScreenRegionWidget *>(sender());
    if (s) {
        const QList<KrRect> masks = Translated(s->m_masks, -s->m_screenOffset);
        const QList<KrRect> regions = Translated(s->m_regions, -s->m_screenOffset);
        for (ScreenRegionWidget *sibling : qAsConst(m_siblings)) {
            // The sender is left out: it has the new lists already, and hiding its handles would
            // disturb the drag in progress.
            if (sibling == s)
                continue;
            sibling->SetMasks(masks);
            sibling->SetRegions(regions);
            sibling->ShowHandles(false);
            sibling->update();
        }
        if (!s->m_primary) {
            ShowHandles(false);
            SetMasks(masks);
            SetRegions(regions);
            RepaintAll();
        }
    }
    if (m_primary)
        emit SignalSiblingRegionsChanged();
}

// Serves the primary's own signal as well as those of the siblings; the sender's offset brings the
// rubber band back to desktop coordinates before it is handed out.
void ScreenRegionWidget::SlotDrawingRectChanged()
{
    auto *s = qobject_cast<ScreenRegionWidget *>(sender());
    if (!s || m_siblings.isEmpty())
        return;
    const QRect desktopRect = s->m_drawingRect.translated(-s->m_screenOffset);
    for (ScreenRegionWidget *sibling : qAsConst(m_siblings)) {
        // The sender keeps its rectangle and its handles.
        if (sibling == s)
            continue;
        sibling->m_drawingRect = desktopRect.translated(sibling->m_screenOffset);
        sibling->update();
        sibling->ShowHandles(false);
    }
    if (s != this)
        m_drawingRect = desktopRect;
    RepaintAll();
}

// Copies the mode to all widgets, because the press is noted only in the one that received it and
// the others need the mode to paint the rubber band.
void ScreenRegionWidget::SlotDrawingModeChanged(bool regionMode, bool maskMode)
{
    m_regionMode = regionMode;
    m_maskMode = maskMode;
    for (ScreenRegionWidget *sibling : qAsConst(m_siblings)) {
        sibling->m_regionMode = regionMode;
        sibling->m_maskMode = maskMode;
        sibling->update();
    }
}

// Keeps one selection over all screens: each widget but the sender loses its index and its
// handles.
void ScreenRegionWidget::SlotSiblingSelectedIndexChanged()
{
    auto *s = sender();
    ShowHandles(false);
    m_selectedIndex = s == this ? m_selectedIndex : -1;
    for (ScreenRegionWidget *sibling : qAsConst(m_siblings)) {
        if (sibling == s)
            continue;
        sibling->ShowHandles(false);
        sibling->m_selectedIndex = -1;
        sibling->update();
    }
    RepaintAll();
}

// Showing and painting ---------------------------------------------------------------------------

void ScreenRegionWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_primary) {
        const auto screens = QGuiApplication::screens();
        const int primary = primaryIndex();
        if (!screens.isEmpty())
            setGeometry(screens[primary]->geometry());
        // The siblings are built anew each time the primary is shown, so they match the screens
        // present now.
        qDeleteAll(m_siblings);
        m_siblings.clear();
        for (int i = 0; i < screens.size(); ++i) {
            if (i == primary)
                continue;
            auto *sibling = new ScreenRegionWidget;
            ConnectSibling(sibling);
            // Set before the sibling is shown: its own showEvent must not treat it as a primary
            // and build more widgets.
            sibling->m_primary = false;
            sibling->setGeometry(screens[i]->geometry());
            // A screen at (1920,0) gets the offset (-1920,0), which takes its top left corner to
            // the widget's (0,0).
            sibling->m_screenOffset = -screens[i]->geometry().topLeft();
            m_siblings << sibling;
        }
    }
    for (ScreenRegionWidget *sibling : qAsConst(m_siblings))
        sibling->show();
    if (m_regions.isEmpty() && m_masks.isEmpty()) {
        ShowHandles(false);
    } else {
        // Selects the first enabled region. With masks alone, or with only disabled regions, the
        // index stays -1 and no handles appear.
        m_selectedIndex = -1;
        for (int i = 0; i < m_regions.size(); ++i) {
            if (m_regions[i].enabled) {
                m_selectedIndex = i;
                break;
            }
        }
        m_regionSelected = !m_regions.isEmpty();
        m_maskSelected = m_regions.isEmpty();
        PlaceHandles();
        ShowHandles(m_selectedIndex >= 0);
        RepaintAll();
        emit emptyRegions(false);
    }
    // Fills the new siblings through SlotPrimaryRegionsChanged, so it has to come after they were
    // created and connected.
    if (m_primary)
        emit SignalRegionsChanged();
}

void ScreenRegionWidget::hideEvent(QHideEvent *event)
{
    ShowHandles(false);
    for (ScreenRegionWidget *sibling : qAsConst(m_siblings))
        sibling->hide();
    QWidget::hideEvent(event);
}

void ScreenRegionWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // Leads to hideEvent, which hides the siblings along with the primary.
    hide();
}

void ScreenRegionWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    RepaintAll();
}

// Paints in layers: veil, regions, masks, rubber band, highlight, hint boxes. The order matters,
// because regions cut into the veil and masks have to lie on top of regions. It also finds out
// whether the mouse is over an enabled rectangle, which decides the hint text and the cursor.
void ScreenRegionWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The global mouse position in this widget's coordinates. It can lie outside the widget when
    // the mouse is on another screen.
    const QPoint c = QCursor::pos() + m_screenOffset;
    bool hovered = false;
    const QBrush transparent(Qt::transparent);

    painter.setOpacity(0.8);
    painter.setBrush(QBrush(Qt::gray, Qt::SolidPattern));
    painter.drawRect(rect());

    for (int i = 0; i < m_regions.size(); ++i) {
        const KrRect &r = m_regions[i];
        if (!r.enabled)
            continue;
        painter.setOpacity(0.8);
        painter.setBrush(transparent);
        painter.setPen(Qt::transparent);
        // Clear mode takes the veil away instead of painting over it, so the desktop shows through
        // the region. SourceOver has to be set again before the outline is drawn.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.drawRect(r.rect);
        painter.setPen(outlinePen(Qt::green, m_regionSelected && i == m_selectedIndex, m_dashPattern, m_dashOffset));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawRect(r.rect);
        // Leaves a faint tint inside the region, so its area is not fully transparent.
        painter.setOpacity(0.15);
        painter.setBrush(QBrush(Qt::lightGray));
        painter.drawRect(r.rect.adjusted(-1, -1, 1, 1));
        hovered = hovered || r.rect.contains(c);
    }
    if (!m_masks.isEmpty()) {
        painter.setOpacity(0.8);
        painter.setBrush(QBrush(Qt::lightGray));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (int i = 0; i < m_masks.size(); ++i) {
            const KrRect &m = m_masks[i];
            if (!m.enabled)
                continue;
            painter.setPen(outlinePen(Qt::red, m_maskSelected && i == m_selectedIndex, m_dashPattern, m_dashOffset));
            painter.drawRect(m.rect.adjusted(-1, -1, 1, 1));
            // The first rectangle, one pixel larger, draws the red outline; this one adds a second
            // layer of fill without an outline.
            painter.setPen(Qt::transparent);
            painter.drawRect(m.rect);
            hovered = hovered || m.rect.contains(c);
        }
    }
    const bool rubber = !m_drawingRect.normalized().isEmpty();
    // m_drawingRegion is set only where the mouse was pressed. m_regionMode is set on all widgets
    // and lets the other screens draw their part of the rubber band.
    if ((m_drawingRegion && rubber) || m_regionMode) {
        painter.setOpacity(0.8);
        painter.setBrush(transparent);
        painter.setPen(Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.drawRect(m_drawingRect);
        painter.setPen(outlinePen(Qt::green, true, m_dashPattern, m_dashOffset));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawRect(m_drawingRect);
        painter.setOpacity(0.15);
        painter.setBrush(QBrush(Qt::lightGray));
        painter.drawRect(m_drawingRect.adjusted(-1, -1, 1, 1));
    }
    if ((m_drawingMask && rubber) || m_maskMode) {
        painter.setOpacity(0.8);
        painter.setBrush(QBrush(Qt::lightGray));
        painter.setPen(outlinePen(Qt::red, true, m_dashPattern, m_dashOffset));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawRect(m_drawingRect.adjusted(-1, -1, 1, 1));
        painter.drawRect(m_drawingRect);
    }
    if (!m_highlightRect.isEmpty()) {
        painter.setOpacity(1.0);
        painter.setPen(QPen(Qt::blue, 7, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(transparent);
        // Regions are stored in widget coordinates, but the highlight is stored in desktop
        // coordinates and is shifted here.
        painter.drawRect(m_highlightRect.translated(m_screenOffset));
    }
    painter.setOpacity(0.8);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QBrush(Qt::darkGray));
    const QRect position = PositionBox(c, painter.fontMetrics());
    painter.drawRect(position);
    painter.drawText(position.adjusted(7, 7, -7, -7), PositionText(c));
    QSize least(175, 68);
    QString text;
    // This text appears only while the primary screen's full rectangle is the sole region; any
    // further region brings back the general hints.
    if (IsScreenChosen(primaryIndex()) && m_regions.size() == 1) {
        least += QSize(40, 30);
        text = tr("You are in a Full Screen default region.\nTo share this region, click the Start Sharing button.\n\n"
                  "To create your own region, first click the Remove All Regions button.");
    } else {
        text = (hovered ? tr("Click and Drag to move a region.") : tr("Click and Drag to create a region."))
             + tr("\n\nRight Click and Drag to create a hidden region.");
    }
    // The box holds its whole text (longer in some languages) and stays on the screen.
    const QRect needed = painter.fontMetrics().boundingRect(QRect(0, 0, 360, 2000), Qt::TextWordWrap, text);
    // The 14 added pixels are the margin of 7 on each side that the text is drawn with. A text of
    // 300x80 needs 314x94, which is more than the least size of 175x68.
    const QRect help = HintBox(c, least.expandedTo(needed.size() + QSize(14, 14)), rect());
    painter.drawRect(help);
    painter.drawText(help.adjusted(7, 7, -7, -7), Qt::TextWordWrap, text);
    if (hovered) {
        // A closed hand means that a rectangle is being dragged, so it is not replaced by the open
        // one.
        if (cursor().shape() != Qt::ClosedHandCursor)
            setCursor(Qt::OpenHandCursor);
    } else {
        painter.drawLine(c.x(), 0, c.x(), height());
        painter.drawLine(0, c.y(), width(), c.y());
        setCursor(Qt::CrossCursor);
    }
}

QString ScreenRegionWidget::PositionText(const QPoint &cursor)
{
    return QStringLiteral("(%1,%2)").arg(cursor.x()).arg(cursor.y());
}

QRect ScreenRegionWidget::PositionBox(const QPoint &cursor, const QFontMetrics &metrics)
{
    // Wide enough for the coordinates of a large or high desktop in the font in use.
    const QSize text = metrics.size(Qt::TextSingleLine, PositionText(cursor));
    // The box keeps at least 73x28 and grows only when the text with its margin of 7 on each side
    // needs more.
    return QRect(cursor + QPoint(20, 20), QSize(73, 28).expandedTo(text + QSize(14, 14)));
}

// Places the hint below and to the right of the mouse, under the position box, and turns it to the
// other side where it would leave the area. With the mouse at (1800,1000), a content of 200x100
// and an area of 1920x1080, the right edge moves to 1780 and the bottom to 980.
QRect ScreenRegionWidget::HintBox(const QPoint &cursor, const QSize &content, const QRect &area)
{
    QRect box(cursor + QPoint(20, 53), content);
    if (box.right() > area.right())
        box.moveRight(cursor.x() - 20);
    if (box.bottom() > area.bottom())
        box.moveBottom(cursor.y() - 20);
    // Done last, so a box too large for either side keeps its top left corner, where the text
    // begins, inside the area.
    box.moveLeft(qMax(box.left(), area.left()));
    box.moveTop(qMax(box.top(), area.top()));
    return box;
}

} // namespace KR

#include "moc_screenregionwidget.cpp"
