#pragma once
// LineShape: the line of a line or arrow line item, as the slide and the undo commands change it
// without knowing the item class.

#include <QtCore/QLineF>
#include <QtGui/QTransform>

namespace KR {

class LineShape
{
public:
    virtual QLineF line() const = 0;
    virtual void setLine(const QLineF &line) = 0;

protected:
    ~LineShape() = default;
    // Mirrors the line about its middle, left to right (Qt::Horizontal) or top to bottom.
    void mirrorLine(Qt::Orientation orientation)
    {
        const QLineF was = line();
        const QPointF c = was.center();
        const QTransform flip =
            orientation == Qt::Horizontal ? QTransform(-1, 0, 0, 1, 0, 0) : QTransform(1, 0, 0, -1, 0, 0);
        setLine(flip.map(was.translated(-c)).translated(c));
    }
};

} // namespace KR
