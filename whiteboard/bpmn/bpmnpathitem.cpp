#include "bpmnpathitem.h"

#include "whiteboard/shapes/itemkeys.h"

namespace KR {

BpmnPathItem::BpmnPathItem(int id, EItemStyle style, GraphicsScene *scene)
    : BpmnItem(id, style, scene)
{
    // A shape is redrawn only when it changes, not on every repaint of the slide around it: a
    // drag repaints most of a large diagram on every step.
    setCacheMode(DeviceCoordinateCache);
}

QVariantMap BpmnPathItem::save() const
{
    QVariantMap map = commonSaveMap();
    map.insert(ItemKey::points(), pathPoints(m_path));
    return map;
}

void BpmnPathItem::load(const QVariantMap &map)
{
    loadPenAndBrush(map);
    setOpacity(realFrom(map.value(ItemKey::opacity())));
    setPos(pointFrom(map.value(ItemKey::pos())));
    setRotation(realFrom(map.value(ItemKey::rotation())));
    setPath(pathFromPoints(map.value(ItemKey::points())));
    setZValue(realFrom(map.value(ItemKey::zValue())));
    setStyle(EItemStyle(map.value(ItemKey::style()).toInt()));
    centreTransformOrigin();
}

void BpmnPathItem::setPath(const QPainterPath &path)
{
    prepareGeometryChange();
    m_path = path;
}

Item *BpmnPathItem::copyInto(BpmnPathItem *copy) const
{
    copy->setPath(m_path);
    return copyAttributesInto(copy);
}

} // namespace KR
