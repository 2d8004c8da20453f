#pragma once
// PolygonShape: what the slide and the undo commands change on a polygon item (its vertices and
// whether the last vertex joins the first), without knowing the item class.

#include <QtGui/QPolygonF>

namespace KR {

class PolygonShape
{
public:
    virtual QPolygonF polygon() const = 0;
    virtual void setPolygon(const QPolygonF &polygon) = 0;
    virtual bool isClosed() const = 0;
    virtual void setClosed(bool closed) = 0;

protected:
    ~PolygonShape() = default;
};

} // namespace KR
