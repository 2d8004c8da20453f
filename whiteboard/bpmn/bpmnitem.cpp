/*
 * Keeps a diagram shape, its label and its attached connectors in step. addConnector fills the
 * connector list, which is walked when the shape has moved or when a subclass calls
 * updateConnectors after a resize. The label is made on first need and follows the shape onto a
 * slide. The remaining helpers give subclasses a shared save map, the painter setup for outlines
 * and the conversion between paths and point lists.
 */
#include "bpmnitem.h"

#include "connectorshape.h"
#include "diagramtextitem.h"

#include "whiteboard/shapes/itemkeys.h"
#include "whiteboard/scene/graphicsscene.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>

namespace KR {

BpmnItem::BpmnItem(int id, EItemStyle style, GraphicsScene *scene)
    : DocumentItem(id, style, scene)
{
}

BpmnItem::~BpmnItem()
{
    // The connectors outlive the item on the undo stack: they must never route through it again.
    const QList<ConnectorShape *> attached = m_connectors;
    // Emptied before the walk over the copy, so a call back into this item finds no connector left
    // to remove.
    m_connectors.clear();
    for (ConnectorShape *c : attached)
        c->forgetItem(this);
    delete m_label;
    m_label = nullptr;
}

bool BpmnItem::isDiagramSlide(const QGraphicsScene *scene)
{
    auto *slide = qobject_cast<const GraphicsScene *>(scene);
    return slide && slide->slideKind() == 1;
}

void BpmnItem::addToDocument(QGraphicsScene *scene)
{
    if (!isDiagramSlide(scene))
        return;
    scene->addItem(this);
    // The cast relies on the type check in isDiagramSlide above; an item that already has an id
    // keeps it when it is added again.
    if (id() == NoId)
        setId(static_cast<GraphicsScene *>(scene)->newItemId());
}

void BpmnItem::removeConnector(Item *connector)
{
    const int at = m_connectors.indexOf(dynamic_cast<ConnectorShape *>(connector));
    // Takes out the first entry only: a connector listed twice, once for each end, stays attached
    // through the other.
    if (connector && at >= 0)
        m_connectors.removeAt(at);
}

void BpmnItem::removeConnectors()
{
    // Each connector is handled once even if listed twice, so a, a, b gives a, b. Walking this
    // separate list also lets detach() change m_connectors meanwhile.
    QList<ConnectorShape *> distinct;
    for (ConnectorShape *c : qAsConst(m_connectors)) {
        if (!distinct.contains(c))
            distinct << c;
    }
    for (ConnectorShape *c : qAsConst(distinct)) {
        c->detach();
        if (QGraphicsScene *s = scene(); s && c->scene() == s)
            s->removeItem(c);
    }
}

void BpmnItem::addConnector(Item *connector)
{
    if (auto *c = dynamic_cast<ConnectorShape *>(connector))
        m_connectors << c;
}

void BpmnItem::updateConnectors()
{
    // A copy: a reroute never changes the list, but the list must not change under the walk.
    const QList<ConnectorShape *> attached = m_connectors;
    for (ConnectorShape *c : attached)
        c->updatePosition();
}

QVariant BpmnItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Rerouted once the item stands at its new place, so the connectors end on it after the
    // last step of a drag rather than one step behind.
    if (change == ItemPositionHasChanged)
        updateConnectors();
    // When the item leaves a slide its scene is null, which isDiagramSlide rejects, so the label
    // is added only on arrival.
    if (change == ItemSceneHasChanged && m_label && isDiagramSlide(scene()) && m_label->scene() != scene())
        scene()->addItem(m_label);
    return DocumentItem::itemChange(change, value);
}

DiagramTextItem *BpmnItem::ensureLabel()
{
    if (m_label)
        return m_label;
    m_label = new DiagramTextItem(QCoreApplication::translate("Item", "Enter text"), this, scene());
    m_label->setFlags(ItemIsFocusable | ItemIsPanel);
    m_label->setTextInteractionFlags(Qt::TextEditorInteraction);
    m_label->setCacheMode(DeviceCoordinateCache);
    setFocusProxy(m_label);
    return m_label;
}

QVariantMap BpmnItem::commonSaveMap() const
{
    return {
        {ItemKey::type(), type()},
        {ItemKey::opacity(), opacity()},
        {ItemKey::penWidth(), pen().width()},
        {ItemKey::penColor(), pen().color()},
        {ItemKey::brushColor(), brush().color()},
        {ItemKey::brushStyle(), int(brush().style())},
        {ItemKey::pos(), pos()},
        {ItemKey::rotation(), rotation()},
        {ItemKey::zValue(), zValue()},
        {ItemKey::style(), int(style())},
    };
}

void BpmnItem::loadPenAndBrush(const QVariantMap &map)
{
    setPen(penFrom(map));
    setBrush(brushFrom(map));
}

void BpmnItem::beginOutline(QPainter *painter, const QPen &pen) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->setOpacity(opacity());
}

QVariantList BpmnItem::pathPoints(const QPainterPath &path)
{
    QVariantList points;
    // A data object gives nine points, four for the closed fold and five for the page, in one flat
    // list that does not mark where a subpath starts.
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    for (const QPolygonF &polygon : polygons) {
        for (const QPointF &p : polygon)
            points << p;
    }
    return points;
}

QPainterPath BpmnItem::pathFromPoints(const QVariant &points)
{
    QPainterPath path;
    path.addPolygon(pointsFrom(points));
    return path;
}

} // namespace KR
