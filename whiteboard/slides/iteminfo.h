#pragma once
// ItemInfo: one remote pointer of the window's pointer table, as the slides draw it.

#include <QtCore/QPointF>
#include <QtCore/QString>

namespace KR {

struct ItemInfo
{
    QString name;
    // (0, 0) is a pointer that is not shown.
    QPointF pos;
};

} // namespace KR
