#pragma once
// GatewayDiamond: a gateway of a diagram, a diamond through the middles of its rect's sides.

#include "bpmnpathitem.h"

namespace KR {

class GatewayDiamond : public BpmnPathItem
{
public:
    GatewayDiamond(int id, EItemStyle style, GraphicsScene *scene, const QRectF &rect);

    Item *clone() const override;
    QString typeName() const override { return QStringLiteral("GatewayDiamond"); }
    // Rebuilds the diamond, then reroutes the connectors.
    void setRect(const QRectF &rect) override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    int itemType() const override { return GatewayDiamondItem; }
};

} // namespace KR
