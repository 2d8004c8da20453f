/*
 * Swaps an item's polygon between two stored versions through the scene. For the message, each
 * polygon is turned into a list of points by one shared helper, so the old and new lists have the
 * same form.
 */
#include "setshapepolygoncommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"

namespace KR {

SetShapePolygonCommand::SetShapePolygonCommand(GraphicsScene *scene, Item *item, const QPolygonF &oldValue,
                                               const QPolygonF &newValue, bool send, int stackPos, QUndoCommand *parent)
    : ShapeCommand(scene, item, SetShapePolygonCommandId, "Set %1's polygon", stackPos, parent)
    , m_old(oldValue)
    , m_new(newValue)
{
    setSendOnPush(send);
}

void SetShapePolygonCommand::undo()
{
    scene()->setShapePolygon(item(), m_old);
}

void SetShapePolygonCommand::redo()
{
    scene()->setShapePolygon(item(), m_new);
}

namespace {
// Wraps each vertex in a QVariant, keeping order and duplicates: (0,0), (4,0), (4,3) gives three
// entries, with no closing point added. An empty polygon gives an empty list.
QVariantList pointList(const QPolygonF &polygon)
{
    QVariantList list;
    list.reserve(polygon.size());
    for (const QPointF &p : polygon)
        list << p;
    return list;
}
} // namespace

QVariantList SetShapePolygonCommand::oldPolyList() const
{
    return pointList(m_old);
}

QVariantList SetShapePolygonCommand::newPolyList() const
{
    return pointList(m_new);
}

// The lists are built anew on each call from the stored polygons.
QVariantMap SetShapePolygonCommand::commandMap() const
{
    return {
        {CommandKey::commandId(), int(SetShapePolygonCommandId)},
        {CommandKey::oldPoly(), oldPolyList()},
        {CommandKey::newPoly(), newPolyList()},
    };
}

} // namespace KR
