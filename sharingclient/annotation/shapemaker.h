#pragma once
// Annotation::ShapeMaker: turns mouse input on a canvas into shapes. While a drawing tool is
// chosen it watches the canvas as its event filter, shows the shape being dragged over the
// canvas, draws the finished shape into the canvas's drawing and keeps every shape, in the order
// of creation, in its list. Placed texts get an entry in the same list so that Delete reaches them.

#include "sharingclient/annotation/shapeitem.h"

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QSharedPointer>
#include <QtCore/QLineF>
#include <QtGui/QPen>
#include <QtGui/QTextDocument>

class CAnnotationEngine;
class QImage;
class QMouseEvent;
class QPainter;

namespace Annotation {

class AnnotationToolbar;

class ShapeMaker : public QObject
{
    Q_OBJECT
public:
    ShapeMaker(CAnnotationEngine *engine, AnnotationToolbar *toolbar, QWidget *canvas);
    ~ShapeMaker() override;

    QList<ShapeItem *> *shapes() { return &m_shapes; }
    // Destroys every shape; nothing is in progress afterwards.
    void clearShapes();

    void setPen(const QPen &pen) { m_pen = pen; }
    const QPen &pen() const { return m_pen; }
    void setPenColor(const QColor &color);
    void setPenWidth(int width) { m_pen.setWidth(width); }
    void setShapeKind(int kind) { m_kind = kind; }

    void startListening();
    void stopListening();
    bool isListening() const { return m_listening; }

    // Null makes the last shape of the list current, or none when the list is empty.
    void setCurrentShape(ShapeItem *shape);
    ShapeItem *currentShape() const { return m_current; }
    // Forgets the shape in progress; its completion, still queued, then does nothing.
    void dropCurrentShape() { m_current = nullptr; }

    void drawArrowHead(QPainter *painter, const ShapeItem *shape) const;
    // The two strokes of an arrow head at p1 for a shaft from p0, in canvas coordinates.
    static QList<QLineF> arrowHeadStrokes(const QPoint &p0, const QPoint &p1, qreal penWidth);
    // The rectangle of an ellipse or rectangle dragged from p0 to p1.
    static QRect shapeRect(const QPoint &p0, const QPoint &p1);

signals:
    void signalShapeReady(ShapeItem *shape);

public slots:
    void SlotCompleteShape(ShapeItem *shape);
    void SlotSetText(QSharedPointer<QTextDocument> document, QRect bounds, int number);
    void SlotDeleteText(int number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ShapeItem *newShape();
    void mousePress(QMouseEvent *event);
    void mouseMove(QMouseEvent *event);
    void mouseRelease(QMouseEvent *event);
    void extendFreehand(const QPoint &p);
    void drawShape(QPainter *painter);
    void drawBox(QPainter *painter, const ShapeItem *shape) const;
    void drawLine(QPainter *painter, const ShapeItem *shape) const;
    void paintCurrentShape(QPainter *painter);

    QWidget *m_canvas;
    QList<ShapeItem *> m_shapes;
    QPen m_pen;
    QImage *m_drawing;
    ShapeItem *m_current = nullptr;
    int m_kind = 0;
    bool m_listening = false;
    // The size-all cursor a press put on, which the shape's completion takes off again.
    bool m_overrideCursor = false;
};

} // namespace Annotation

Q_DECLARE_METATYPE(Annotation::ShapeItem *)
Q_DECLARE_METATYPE(QSharedPointer<QTextDocument>)
