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
    QPolygonF outlinePolygon() const override { return m_path.toFillPolygon(); }
    QVariantMap save() const override;
    // Reads pen and brush, opacity, position, rotation, the path as one polygon, z value and
    // style; creates no label and reroutes no connector.
    void load(const QVariantMap &map) override;

    QPainterPath shape() const override { return m_path; }

protected:
    void setPath(const QPainterPath &path);
    // What a clone takes over: the path, then what every shape's clone takes.
    Item *copyInto(BpmnPathItem *copy) const;

private:
    QPainterPath m_path;
};

} // namespace KR
