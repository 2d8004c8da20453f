#include "item.h"

namespace KR {

Item::~Item()
{
    if (m_watcher)
        m_watcher->forgetItem(this);
}

void Item::noteStacking(bool topLevelInScene)
{
    // One count for every scene (only the order within one matters), on the GUI thread as they are.
    static quint64 joined = 0;
    m_joinOrder = topLevelInScene ? ++joined : 0;
}

void Item::removeConnector(Item *)
{
}

void Item::removeConnectors()
{
}

void Item::addConnector(Item *)
{
}

QRectF Item::rotationHandleRect() const
{
    const QRectF s = selectionRect();
    return QRectF(s.center().x() - 3.75, s.top() - 20, 7.5, 7.5);
}

} // namespace KR
