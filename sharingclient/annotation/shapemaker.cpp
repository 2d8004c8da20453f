/*
 * Turns mouse input on a canvas into a list of shapes. An event filter feeds in the events: a
 * press appends an item and makes it current, moves extend it, and the release paints it into the
 * drawing image and emits signalShapeReady. That signal is queued to SlotCompleteShape, which
 * computes path, outline and bounds or discards the item, then clears m_current. Free-hand strokes
 * enter the image while they are drawn; other dragged shapes are only previewed over the canvas
 * until release. The list owns the items, and m_current merely points into it, so whoever deletes
 * an item must also reset m_current.
 */
#include "sharingclient/annotation/shapemaker.h"

#include "sharingclient/annotation/annotationtoolbar.h"
#include "sharingclient/annotation/shapeitem.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPathStroker>
#include <QtGui/QTextDocument>
#include <QtGui/QTransform>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cmath>

namespace Annotation {

namespace {

bool isBoxKind(int kind)
{
    return kind == KindEllipse || kind == KindRectangle;
}

bool isLineKind(int kind)
{
    return kind == KindLine || kind == KindArrow;
}

// These kinds are fully described by two points, the press and the latest position.
bool isDragKind(int kind)
{
    return isBoxKind(kind) || isLineKind(kind);
}

} // namespace

ShapeMaker::ShapeMaker(CAnnotationEngine *engine, AnnotationToolbar *toolbar, QWidget *canvas)
    : QObject(canvas), m_canvas(canvas),
      m_drawing(toolbar ? toolbar->drawingImage() : nullptr)
{
    qRegisterMetaType<ShapeItem *>();
    qRegisterMetaType<QSharedPointer<QTextDocument>>();
    // Queued, so completion, which may delete the item, runs after the emitting mouse handler has
    // returned. A queued connection needs the argument's metatype, hence the registration above.
    connect(this, &ShapeMaker::signalShapeReady, this, &ShapeMaker::SlotCompleteShape, Qt::QueuedConnection);
}

ShapeMaker::~ShapeMaker()
{
    stopListening();
    // The override cursor is application-wide, so a drag cut short here would otherwise leave it
    // behind in every window.
    if (m_overrideCursor)
        QApplication::restoreOverrideCursor();
    qDeleteAll(m_shapes);
}

void ShapeMaker::clearShapes()
{
    qDeleteAll(m_shapes);
    m_shapes.clear();
    // The current shape was one of those just deleted; a later move or repaint would otherwise use
    // freed memory.
    m_current = nullptr;
}

void ShapeMaker::setPenColor(const QColor &color)
{
    QColor c = m_pen.color();
    // Takes over red, green and blue only and keeps the pen's alpha: opaque red given to a pen
    // with alpha 128 yields red with alpha 128.
    c.setRgb(color.red(), color.green(), color.blue(), c.alpha());
    m_pen.setColor(c);
}

void ShapeMaker::startListening()
{
    if (m_listening || !m_canvas)
        return;
    m_canvas->installEventFilter(this);
    m_listening = true;
}

void ShapeMaker::stopListening()
{
    if (!m_listening)
        return;
    if (m_canvas)
        m_canvas->removeEventFilter(this);
    m_listening = false;
}

void ShapeMaker::setCurrentShape(ShapeItem *shape)
{
    // Null selects the newest shape instead, or nothing when the list is empty.
    m_current = shape ? shape : (m_shapes.isEmpty() ? nullptr : m_shapes.last());
}

ShapeItem *ShapeMaker::newShape()
{
    auto *shape = new ShapeItem;
    shape->kind = m_kind;
    // The item keeps its own copy of the pen, so later colour or width changes do not alter
    // existing shapes.
    shape->pen = m_pen;
    if (m_kind == KindFreeHand || m_kind == KindArrow) {
        shape->pen.setCapStyle(Qt::RoundCap);
        shape->pen.setJoinStyle(Qt::RoundJoin);
    } else if (m_kind == KindHighlighter) {
        QColor color = m_pen.color();
        color.setAlpha(127);
        shape->pen = QPen(QBrush(color), m_pen.widthF(), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    }
    // The item joins the history at the press, before it is known to be usable; SlotCompleteShape
    // takes it out again if it is not.
    m_shapes.append(shape);
    return shape;
}

// Returning true keeps an event from the canvas's own handlers, so while the filter is installed
// the canvas does not see these mouse events itself.
bool ShapeMaker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_canvas)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        mousePress(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseMove:
        mouseMove(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseButtonRelease:
        mouseRelease(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::Paint: {
        // The canvas paints its drawing first; the shape being dragged goes on top of it without
        // changing the drawing.
        watched->event(event);
        if (m_current) {
            QPainter painter(m_canvas);
            paintCurrentShape(&painter);
        }
        // The canvas has already painted through the direct event() call, which bypasses the
        // filter; returning false would make it paint again, over the preview.
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

void ShapeMaker::mousePress(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        return;
    // The text tool creates nothing here: its items come from SlotSetText, and without a current
    // one the press ends at the next check.
    if (m_kind != KindText)
        m_current = newShape();
    if (!m_current)
        return;
    const QPoint p = event->pos();
    m_current->points.append(p);
    const int kind = m_current->kind;
    if (kind == KindFreeHand || kind == KindHighlighter) {
        m_current->path.moveTo(p);
    } else if (isDragKind(kind)) {
        // The flag allows one override at a time, matching the single restore in
        // SlotCompleteShape, even if another button is pressed during the drag.
        if (!m_overrideCursor) {
            QApplication::setOverrideCursor(Qt::SizeAllCursor);
            m_overrideCursor = true;
        }
    } else if (kind == KindText) {
        m_canvas->update();
    }
}

void ShapeMaker::mouseMove(QMouseEvent *event)
{
    if (!m_current)
        return;
    const QPoint p = event->pos();
    const int kind = m_current->kind;
    if (kind == KindFreeHand) {
        if (!m_current->points.isEmpty())
            extendFreehand(p);
    } else if (isDragKind(kind)) {
        // The first move adds the end point and later ones overwrite it: a press at (10,10) and
        // moves to (20,15) and (40,30) leave (10,10) and (40,30). A click without a move keeps one
        // point and is discarded on completion.
        if (m_current->points.size() == 1)
            m_current->points.append(p);
        else if (m_current->points.size() == 2)
            m_current->points[1] = p;
        m_canvas->update();
    } else if (kind == KindText) {
        if (m_current->points.size() == 1)
            m_current->points[0] = p;
        m_canvas->update();
    } else if (kind == KindHighlighter) {
        m_current->path.lineTo(p);
        m_canvas->update();
    }
}

void ShapeMaker::mouseRelease(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton || !m_current)
        return;
    const QPoint p = event->pos();
    const int kind = m_current->kind;
    if (kind == KindFreeHand) {
        if (!m_current->points.isEmpty())
            extendFreehand(p);
    } else if (isDragKind(kind)) {
        if (m_current->points.size() == 2) {
            m_current->points[1] = p;
            drawShape(nullptr);
        }
    } else if (kind == KindHighlighter) {
        m_current->path.lineTo(p);
        // The whole path is stroked once. The pen is half transparent, so painting it piece by
        // piece would darken the places where pieces overlap.
        if (m_current->path.elementCount() > 1 && m_drawing && !m_drawing->isNull()) {
            QPainter painter(m_drawing);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(m_current->pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(m_current->path);
        }
    }
    // Sent even when nothing was drawn, since completion also removes unusable items and restores
    // the cursor.
    switch (kind) {
    case KindFreeHand:
    case KindEllipse:
    case KindLine:
    case KindRectangle:
    case KindText:
    case KindHighlighter:
    case KindArrow:
        emit signalShapeReady(m_current);
        break;
    default:
        break;
    }
}

// Paints only the newest segment into the drawing image, so the stroke is already permanent before
// the release.
void ShapeMaker::extendFreehand(const QPoint &p)
{
    if (!m_drawing || m_drawing->isNull())
        return;
    QPainter painter(m_drawing);
    painter.setPen(m_current->pen);
    const QPoint last = m_current->points.last();
    const int width = m_current->pen.width();
    QRect dirty;
    // A repeated position paints a dot and adds no point, which is how a plain click leaves a
    // mark.
    if (p == last) {
        painter.drawPoint(p);
        dirty = QRect(p, QSize(width, width));
    } else {
        painter.drawLine(last, p);
        m_current->points.append(p);
        m_current->path.lineTo(p);
        dirty = m_current->path.boundingRect().toAlignedRect();
    }
    painter.end();
    // The path's rectangle ignores pen thickness, so it grows by the pen width on each side: with
    // width 7, 20x10 at (10,10) becomes 34x24 at (3,3).
    m_canvas->update(dirty.normalized().adjusted(-width, -width, width, width));
}

// With a painter given, this is a preview and the image stays unchanged; with null, the shape is
// painted into the drawing image for good. Needs a current shape.
void ShapeMaker::drawShape(QPainter *given)
{
    QPainter own;
    QPainter *painter = given;
    if (!painter) {
        if (!m_drawing || m_drawing->isNull())
            return;
        own.begin(m_drawing);
        painter = &own;
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(m_current->pen);
    painter->setBrush(Qt::NoBrush);
    if (isBoxKind(m_current->kind))
        drawBox(painter, m_current);
    else if (isLineKind(m_current->kind))
        drawLine(painter, m_current);
    if (!given)
        own.end();
}

void ShapeMaker::drawBox(QPainter *painter, const ShapeItem *shape) const
{
    if (shape->points.size() != 2)
        return;
    const QRect rect = shapeRect(shape->points.at(0), shape->points.at(1));
    if (shape->kind == KindRectangle) {
        painter->drawRect(rect);
    } else {
        QPainterPath ellipse;
        ellipse.addEllipse(QRectF(rect));
        painter->drawPath(ellipse);
    }
}

void ShapeMaker::drawLine(QPainter *painter, const ShapeItem *shape) const
{
    if (shape->points.size() != 2)
        return;
    painter->drawLine(shape->points.at(0), shape->points.at(1));
    if (shape->kind == KindArrow)
        drawArrowHead(painter, shape);
}

// Free-hand strokes need no preview because their pixels are already in the image.
void ShapeMaker::paintCurrentShape(QPainter *painter)
{
    const int kind = m_current->kind;
    if (isDragKind(kind)) {
        drawShape(painter);
    } else if (kind == KindHighlighter) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(m_current->pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(m_current->path);
    }
}

QRect ShapeMaker::shapeRect(const QPoint &p0, const QPoint &p1)
{
    QRect rect(p0.x(), p0.y(), p1.x() - p0.x(), p1.y() - p0.y());
    // QRect's right edge is left + width - 1, so the move shifts the box by one pixel to end
    // exactly on p1: (10,10) to (30,20) gives 20x10 with top-left (11,11). Dragging up or left
    // keeps negative sizes.
    rect.moveBottomRight(p1);
    return rect;
}

// Returns the two strokes of the head, both starting at the tip p1, or none when the points
// coincide, as the direction would then divide by zero.
QList<QLineF> ShapeMaker::arrowHeadStrokes(const QPoint &p0, const QPoint &p1, qreal penWidth)
{
    qreal dx = p1.x() - p0.x();
    const qreal dy = p1.y() - p0.y();
    if (dx == 0 && dy == 0)
        return {};
    if (dy < 0)
        dx = -dx;
    // acos covers only 0 to 180 degrees, so for an upward line dx is mirrored and 180 added: from
    // (0,0) to (0,-10) it gives 90 + 180 = 270.
    qreal direction = std::acos(dx / std::sqrt(dx * dx + dy * dy)) * 180.0 / M_PI;
    if (dy < 0)
        direction += 180.0;
    // One number sets both the angle to the shaft in degrees and half the stroke length: width 7
    // gives 15 degrees and length 30, width 12 gives 24 and 48, and from width 20 it stays at 40
    // and 80.
    qreal head = 15;
    if (penWidth > 10)
        head = qMin<qreal>(2 * penWidth, 40);
    QTransform first;
    first.translate(p1.x(), p1.y());
    first.rotate(direction - head);
    QTransform second = first;
    second.rotate(2 * head);
    const QLineF stroke(0, 0, -2 * head, 0);
    return {first.map(stroke), second.map(stroke)};
}

void ShapeMaker::drawArrowHead(QPainter *painter, const ShapeItem *shape) const
{
    if (shape->points.size() < 2)
        return;
    const QList<QLineF> strokes = arrowHeadStrokes(shape->points.at(0), shape->points.at(1), shape->pen.widthF());
    for (const QLineF &stroke : strokes)
        painter->drawLine(stroke);
}

void ShapeMaker::SlotCompleteShape(ShapeItem *s)
{
    // Done before the early return, so the cursor comes back even if the shape was cleared during
    // the drag.
    if (m_overrideCursor) {
        QApplication::restoreOverrideCursor();
        m_overrideCursor = false;
    }
    if (!m_current)
        return;
    // The shape may have gone meanwhile (a Delete or Clear All before this completion ran).
    if (!m_shapes.contains(s))
        s = nullptr;
    ShapeItem *c = m_current;
    if (c->points.size() == 2) {
        const QPoint p0 = c->points.at(0);
        const QPoint p1 = c->points.at(1);
        QPainterPath path;
        switch (c->kind) {
        case KindEllipse:
            path.addEllipse(QRectF(shapeRect(p0, p1)));
            break;
        case KindLine:
            path.moveTo(p0);
            path.lineTo(p1);
            break;
        case KindArrow: {
            path.moveTo(p0);
            path.lineTo(p1);
            // The path gets a head of fixed size, independent of the painted strokes, and it feeds
            // only outline and bounds. An arrow from (100,0) to (0,0) has angle 0 and corners
            // (10,5) and (10,-5).
            const qreal angle = std::atan2(qreal(p0.y() - p1.y()), qreal(p0.x() - p1.x()));
            const qreal cs = std::cos(angle);
            const qreal sn = std::sin(angle);
            path.lineTo(p1.x() + int(10 * (cs - 0.5 * sn)), p1.y() + int(10 * (sn + 0.5 * cs)));
            path.lineTo(p1.x() + int(10 * (cs + 0.5 * sn)), p1.y() + int(10 * (sn - 0.5 * cs)));
            path.lineTo(p1);
            break;
        }
        case KindRectangle:
            path.addRect(QRectF(shapeRect(p0, p1)));
            break;
        default:
            // A free-hand stroke can also have exactly two points; its path must survive the
            // assignment below.
            path = c->path;
            break;
        }
        c->path = path;
    }
    bool complete = false;
    if (s) {
        switch (c->kind) {
        case KindFreeHand:
            // The press alone adds one path element, so a single dot counts as a stroke.
            complete = s->path.elementCount() >= 1;
            break;
        case KindEllipse:
        case KindLine:
        case KindRectangle:
        case KindArrow:
            complete = s->points.size() == 2 && s->path.elementCount() >= 1;
            break;
        case KindText:
            complete = true;
            break;
        case KindHighlighter:
            complete = !s->points.isEmpty() && s->path.elementCount() >= 1;
            break;
        default:
            break;
        }
    }
    if (!complete) {
        if (s) {
            m_shapes.removeOne(s);
            delete s;
        }
        // Moves off the deleted item to the newest remaining one, whose outline is then simply
        // computed again.
        m_current = m_shapes.isEmpty() ? nullptr : m_shapes.last();
    }
    if (m_current && !m_shapes.isEmpty()) {
        QPainterPathStroker stroker;
        stroker.setWidth(m_current->pen.widthF());
        stroker.setJoinStyle(m_current->pen.joinStyle());
        stroker.setCapStyle(m_current->pen.capStyle());
        // The stroker turns the centre line into the area the pen covers, so a horizontal line of
        // width 7 gets bounds 7 high. Text keeps the geometry it was placed with.
        m_current->outline = stroker.createStroke(m_current->path);
        if (m_current->kind != KindText)
            m_current->bounds = m_current->outline.boundingRect();
    }
    // Ends the preview, and moves are ignored until the next press.
    m_current = nullptr;
}

void ShapeMaker::SlotSetText(QSharedPointer<QTextDocument> document, QRect bounds, int number)
{
    ShapeItem *shape = newShape();
    m_current = shape;
    // newShape() used the active tool's kind, which need not be text.
    shape->kind = KindText;
    if (document)
        shape->document.reset(document->clone());
    shape->key = number;
    shape->bounds = bounds;
    shape->points = {bounds.topLeft()};
    emit signalShapeReady(shape);
}

void ShapeMaker::SlotDeleteText(int number)
{
    for (int i = 0; i < m_shapes.size(); ++i) {
        ShapeItem *shape = m_shapes.at(i);
        if (shape->kind == KindText && shape->key == number) {
            m_shapes.removeAt(i);
            // Cleared before the delete; a completion still queued for this shape then finds no
            // current shape and returns.
            if (m_current == shape)
                m_current = nullptr;
            delete shape;
            return;
        }
    }
}

} // namespace Annotation

#include "moc_shapemaker.cpp"
