#pragma once
// ArrowLine: a straight line with a filled triangular head at its end point. What it draws is one
// path (shaft and head), rebuilt whenever the line or the pen width changes.

#include "documentitem.h"

#include "whiteboard/items/lineshape.h"

#include <QtGui/QPainterPath>

namespace KR {

class ArrowLine : public DocumentItem, public LineShape
{
public:
    static constexpr int TypeId = 6;

    // Empty until setLine gives the line.
    ArrowLine(int id, EItemStyle style, GraphicsScene *document);

    QLineF line() const override { return m_line; }
    // From p1 to the tip p2; a line whose ends coincide draws nothing.
    void setLine(const QLineF &line) override;
    QPainterPath arrowPath() const { return m_arrowPath; }

    Item *clone() const override;
    QString typeName() const override { return QStringLiteral("ArrowLine"); }
    // The head follows the new width.
    void setPen(const QPen &pen) override;
    QBrush brush() const override { return QBrush(Qt::NoBrush); }
    void setBrush(const QBrush &) override {}
    QRectF rect() const override { return m_outline.boundingRect(); }
    QList<QRectF> handleRects() const override { return {}; }
    // About the middle of the line; the rotation stays.
    void mirrorHorizontal() override { mirrorLine(Qt::Horizontal); }
    void mirrorVertical() override { mirrorLine(Qt::Vertical); }
    QVariantMap save() const override;
    void load(const QVariantMap &map) override;
    QRectF selectionRect() const override { return m_outline.boundingRect(); }
    QPolygonF outlinePolygon() const override { return m_arrowPath.toFillPolygon(); }
    QList<QRectF> vertexHandleRects() const override;

    QRectF boundingRect() const override { return m_outline.boundingRect(); }
    QPainterPath shape() const override { return m_outline; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    int itemType() const override { return TypeId; }

private:
    QPainterPath m_arrowPath;
    QLineF m_line;
    // The hit-test outline of the path, kept with it.
    QPainterPath m_outline;
};

} // namespace KR
