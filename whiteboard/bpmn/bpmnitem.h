#pragma once
// BpmnItem: the common base of the diagram items. It is a shape of the slide (pen, brush,
// position, rotation about its rect, resize handles, mirroring by rotation, the animated
// selection frame), joins only diagram slides, and keeps the connectors attached to it so that
// they follow it when it moves. Items have no fixed connection points: a connector anchors where
// the line between the centres of its items crosses their outlines.
//
// Items and connectors point at each other without owning each other (the slide's add commands
// own both). Whichever goes first detaches itself from the other, so nothing is ever rerouted
// through, or reached from, a destroyed item or connector.

#include "whiteboard/shapes/documentitem.h"

#include <QtCore/QPointer>
#include <QtGui/QPainterPath>

namespace KR {

class ConnectorShape;
class DiagramTextItem;

class BpmnItem : public DocumentItem
{
public:
    // Size of the corner the labels and outlines round with, in percent of half the side.
    static constexpr double CornerRadius = 15;

    BpmnItem(int id, EItemStyle style, GraphicsScene *scene);
    ~BpmnItem() override;

    QString typeName() const override { return QStringLiteral("BpmnItem"); }
    // Only a diagram slide takes the item.
    void addToDocument(QGraphicsScene *scene) override;
    // Takes one entry of the connector out of the list.
    void removeConnector(Item *connector) override;
    // Detaches every attached connector from both its items and takes it off the slide; the
    // slide's add command that owns a connector deletes it.
    void removeConnectors() override;
    // Connectors only; the same connector may be attached twice (a connector from the item to
    // itself).
    void addConnector(Item *connector) override;

    // The rect grown by half the pen width on every side, and by the whole width.
    QRectF selectionRect() const override { return grownByHalfPen(rect()); }
    QRectF boundingRect() const override { return grownByPen(rect()); }

    QList<ConnectorShape *> connectors() const { return m_connectors; }
    // The label of an activity, a data object or an annotation; null until one is made.
    DiagramTextItem *label() const { return m_label; }
    static bool isDiagramSlide(const QGraphicsScene *scene);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    // Reroutes every attached connector.
    void updateConnectors();
    // The label, made on first use with the initial text, as the item's editable focus proxy.
    DiagramTextItem *ensureLabel();
    // The common keys of the save maps (everything but the geometry) and their reading.
    QVariantMap commonSaveMap() const;
    void loadPenAndBrush(const QVariantMap &map);
    // The first steps of painting an outline: smooth, unfilled, with the pen given and the
    // item's opacity.
    void beginOutline(QPainter *painter, const QPen &pen) const;
    // Every point of every subpath, curves flattened; and the one polygon read back from them.
    static QVariantList pathPoints(const QPainterPath &path);
    static QPainterPath pathFromPoints(const QVariant &points);
    // A connector calls it when it goes, so that this item forgets it wherever it is listed.
    friend class ConnectorShape;
    void forgetConnector(ConnectorShape *connector) { m_connectors.removeAll(connector); }

private:
    QList<ConnectorShape *> m_connectors;
    DiagramTextItem *m_label = nullptr;
};

} // namespace KR
