#pragma once
// CursorProbe: the shape and position of the local mouse cursor, as the presenter's viewer
// reports them: the shape as one of the 17 cursor indexes that viewers draw, found from the
// name the cursor was loaded under (XFixes), the position from the pointer query.

#include <QtCore/QByteArray>
#include <QtCore/QPoint>

namespace KR {

class CursorProbe
{
public:
    enum : int { CursorCount = 17 };
    virtual ~CursorProbe() = default;
    // false when there is no display or the cursor cannot be read.
    virtual bool Read(int *index, QPoint *position);
    // The index for a cursor name of the cursor themes or the core cursor font; 0 for an
    // unknown name. Index 0 is never matched, so the arrow is 2 and "size all" 9.
    static int IndexForName(const QByteArray &name);
};

} // namespace KR
