#pragma once
// BpmnPathItem: a diagram item whose geometry is one outline path (activities, gateways and
// artifacts; events keep a rect). Its rect is the path's bounding rect, connectors anchor on the
// path, and its save map carries the path's points under "ph".

#include "bpmnitem.h"

namespace KR {

class BpmnPathItem : public BpmnItem
{
public:
    BpmnPathItem(int id, EItemStyle style, GraphicsScene *scene);

    QPainterPath path() const { return m_path; }

    QRectF rect() const override { return m_path.boundingRect(); }
    // The rect grown by half the pen width on every side.
    QRectF selectionRect() const override;
    QPolygonF outlinePolygon() const override { return m_path.toFillPolygon(); }
    QVariantMap save() const override;
    // Reads pen and brush, opacity, position, rotation, the path as one polygon, z value and
    // style; creates no label and reroutes no connector.
    void load(const QVariantMap &map) override;

    // The rect grown by the pen width on every side.
    QRectF boundingRect() const override;
    QPainterPath shape() const override { return m_path; }

protected:
    void setPath(const QPainterPath &path);
    // What a clone takes over: brush, pen, path, position, rotation, opacity, z value, style.
    Item *copyInto(BpmnPathItem *copy) const;

private:
    QPainterPath m_path;
};

} // namespace KR
