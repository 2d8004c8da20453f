#pragma once
// ItemHandle: a grip the slide shows around the selected item (a rotation handle above it, eight
// resize handles around its selection rect, one vertex handle on each of its own points). A
// handle is a graphics item of its own, not a child of the item it serves; it only reports the
// mouse, and the slide changes the item.

#include <QtCore/QObject>
#include <QtWidgets/QGraphicsEllipseItem>

class QGraphicsScene;
class QGraphicsSceneMouseEvent;

namespace KR {

class ItemHandle : public QObject, public QGraphicsEllipseItem
{
    Q_OBJECT
public:
    enum EHandleId {
        RotationHandle = 65537,
        TopLeftHandle = 65539,
        TopRightHandle = 65540,
        BottomRightHandle = 65541,
        BottomLeftHandle = 65542,
        TopMiddleHandle = 65543,
        RightMiddleHandle = 65544,
        BottomMiddleHandle = 65545,
        LeftMiddleHandle = 65546,
        VertexHandle = 65547,
    };
    enum EKind { CircleKind = 65548, SquareKind = 65549 };
    // The graphics item type of every handle.
    enum { Type = 65538 };
    // Side of the drawn handle.
    static constexpr double Side = 7;

    // Joins the scene when one is given.
    ItemHandle(QGraphicsScene *scene, int id, int kind);

    int handleId() const { return m_handleId; }
    // The cursor stays the one of the first id.
    void setHandleId(int id) { m_handleId = id; }
    int kind() const { return m_kind; }
    // A Side square centred on the rect's centre, turned by angle degrees about that centre.
    void placeAt(const QRectF &rect, double angle);
    // The rotation handle draws a line to it; (0, 0) for none.
    void setAnchorPoint(const QPointF &point) { m_anchorPoint = point; }
    QPointF anchorPoint() const { return m_anchorPoint; }
    void removeFromScene(QGraphicsScene *scene);

    int type() const override { return Type; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void handleClicked(QGraphicsSceneMouseEvent *event);
    void handleMoved(QGraphicsSceneMouseEvent *event);
    void handleReleased(QGraphicsSceneMouseEvent *event);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int m_handleId;
    int m_kind;
    QPointF m_anchorPoint;
};

} // namespace KR
