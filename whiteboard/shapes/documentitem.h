#pragma once
// DocumentItem: the common base of the plain shapes. It joins Item with Qt's shape item, which
// holds pen and brush and places the shape on the slide, and does what all shapes share: the
// position last set for undo, rotation about the centre of the shape's rect, the eight resize
// handle squares, mirroring by rotation, the fill rule by style, the outline that hit tests use,
// the animated selection frame, and the reading of geometry that participants send.
//
// A shape is no QObject: a workbook holds tens of thousands of them, and a QObject's private
// part, thread binding and meta-object cost more to set up than the rest of a plain shape. The
// one thing a shape needed an object for, the timer of its marching selection frame, is shared by
// all selected shapes (detail::SelectionTicker).

#include "whiteboard/items/item.h"

#include <QtCore/QVector>
#include <QtWidgets/QAbstractGraphicsShapeItem>

class QPainter;

namespace KR {

class GraphicsScene;
class DocumentItem;

namespace detail {
class SelectionTicker;

// Item::type and QGraphicsItem::type have the same signature but answer different numbers (a
// picture is item type 3 and graphics type UserType + 3; a graphics type of 3 would make
// qgraphicsitem_cast take it for a rect item). Each base answers through a function of its own.
class ItemTypeOf : public Item
{
public:
    int type() const final { return itemType(); }

protected:
    virtual int itemType() const = 0;
};

class GraphicsTypeOf : public QAbstractGraphicsShapeItem
{
public:
    int type() const final { return graphicsItemType(); }

protected:
    virtual int graphicsItemType() const { return UserType; }
};
} // namespace detail

class DocumentItem : public detail::ItemTypeOf, public detail::GraphicsTypeOf
{
public:
    // Selection frames animate only while at most this many items of the slide are selected.
    static constexpr int MaxAnimatedSelection = 8;
    static constexpr int SelectionTickMs = 250;
    // Side of a handle square.
    static constexpr double HandleSide = 7.5;
    // Coordinates that participants send are kept within this distance of the origin.
    static constexpr double MaxCoordinate = 1 << 24;

    // With id -1 and a slide the item takes the slide's next id; otherwise it keeps the id given.
    DocumentItem(int id, EItemStyle style, GraphicsScene *document);
    ~DocumentItem() override;

    using detail::ItemTypeOf::type;

    Item *clone() const override { return nullptr; }
    QString typeName() const override { return QStringLiteral("DocumentItem"); }
    double zValue() const override { return QGraphicsItem::zValue(); }
    QPointF pos() const override { return QGraphicsItem::pos(); }
    void setPos(const QPointF &pos) override;
    // Only a normal slide takes the shape.
    void addToDocument(QGraphicsScene *scene) override;
    void removeFromScene(QGraphicsScene *scene) override;
    QPen pen() const override { return QAbstractGraphicsShapeItem::pen(); }
    void setPen(const QPen &pen) override { QAbstractGraphicsShapeItem::setPen(pen); }
    QBrush brush() const override { return QAbstractGraphicsShapeItem::brush(); }
    void setBrush(const QBrush &brush) override { QAbstractGraphicsShapeItem::setBrush(brush); }
    double opacity() const override { return QGraphicsItem::opacity(); }
    void setOpacity(double opacity) override { QGraphicsItem::setOpacity(opacity); }
    QRectF rect() const override { return QRectF(); }
    void setRect(const QRectF &) override {}
    QList<QRectF> handleRects() const override;
    void mirrorHorizontal() override;
    void mirrorVertical() override;
    QVariantMap save() const override { return QVariantMap(); }
    void load(const QVariantMap &) override {}
    void setZValue(double z) override { QGraphicsItem::setZValue(z); }
    // About the centre of rect().
    void setRotation(double degrees) override;
    double rotation() const override { return QGraphicsItem::rotation(); }
    QRectF selectionRect() const override { return QRectF(); }
    QVariant oldPos() const override { return m_oldPos; }
    void setOldPos(const QVariant &pos) override { m_oldPos = pos; }
    void setStyle(EItemStyle style) override;
    EItemStyle style() const override { return m_style; }
    QPolygonF outlinePolygon() const override { return QPolygonF(); }
    QList<QRectF> vertexHandleRects() const override { return {}; }

    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    // The outline for hit tests: the path stroked (pen width + 5, round) with the path itself,
    // so a shape is hit up to about (width + 5) / 2 outside its line.
    static QPainterPath shapeFromPath(const QPainterPath &path, const QPen &pen);
    // Points fitted from the present rect into a new one, keeping the first corner the two share
    // (bottom-right, top-right, bottom-left, top-left) in place. Unchanged when the rect does not
    // change or a factor is 0.1 or less (the resize is ignored) or not a number.
    static QPolygonF fittedPoints(const QPolygonF &points, const QRectF &present, const QRectF &target);
    // Points mirrored about the centre of their bounding rect.
    static QPolygonF mirroredPoints(const QPolygonF &points, Qt::Orientation orientation);
    // A square of HandleSide centred on a point.
    static QRectF handleSquareAt(const QPointF &centre);
    // The rect with numbers that are no numbers made 0 and its edges kept within MaxCoordinate.
    static QRectF boundedRect(const QRectF &rect);

    // The selection animation, for whoever draws or checks the frame.
    bool isSelectionAnimated() const { return m_selectionAnimated; }
    int selectionDashOffset() const { return m_dashOffset; }
    QVector<qreal> dashPattern() const { return selectionDashPattern(); }

protected:
    int itemType() const override { return AbstractTypeId; }
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

    // Steps of the shapes' painting: the brush the style asks for (0 the item's brush, 1 solid
    // in the pen colour, else none), and the dashed frame around the selection rect while
    // selected.
    QBrush fillBrush() const;
    void paintSelectionFrame(QPainter *painter) const;
    // The round, solid pen of the item pen's colour and whole-number width that most shapes
    // draw with.
    QPen roundPen() const;

    // Values read from a message map, which may come from a participant: numbers that are no
    // numbers become 0 and coordinates stay within MaxCoordinate.
    static double realFrom(const QVariant &value);
    static QPointF pointFrom(const QVariant &value);
    static QRectF rectFrom(const QVariant &value) { return boundedRect(value.toRectF()); }
    static QLineF lineFrom(const QVariant &value);
    static QPolygonF pointsFrom(const QVariant &value);
    static QVariantList pointList(const QPolygonF &points);
    // The default pen with the map's "w" and "c", the default brush with its "bc" and "bs".
    static QPen penFrom(const QVariantMap &map);
    static QBrush brushFrom(const QVariantMap &map);
    // After loading: the rotation turns about the centre of the loaded geometry, whatever
    // geometry the item had when the map's rotation was applied.
    void centreTransformOrigin() { setTransformOriginPoint(rect().center()); }

private:
    friend class detail::SelectionTicker;
    static const QVector<qreal> &selectionDashPattern();
    // One step of the marching frame.
    void advanceSelectionFrame();

    QVariant m_oldPos;
    EItemStyle m_style;
    bool m_selectionAnimated = false;
    quint8 m_dashPhase = 0;
    quint8 m_dashOffset = 0;
};

} // namespace KR
