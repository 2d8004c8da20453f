#pragma once
// LineShape: the line of a line or arrow line item, as the slide and the undo commands change it
// without knowing the item class.

#include <QtCore/QLineF>

namespace KR {

class LineShape
{
public:
    virtual QLineF line() const = 0;
    virtual void setLine(const QLineF &line) = 0;

protected:
    ~LineShape() = default;
};

} // namespace KR
