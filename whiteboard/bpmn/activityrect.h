#pragma once
// ActivityRect: a task or a sub-process of a diagram, a rounded rectangle with an editable label
// at its top-left corner; a sub-process shows a boxed plus sign at the bottom centre.

#include "bpmnpathitem.h"

namespace KR {

class ActivityRect : public BpmnPathItem
{
public:
    // Side of the sub-process's plus box.
    static constexpr double PlusBoxSide = 15;

    ActivityRect(int id, EItemStyle style, GraphicsScene *scene, const QRectF &rect);

    Item *clone() const override;
    QString typeName() const override { return QStringLiteral("ActivityRect"); }
    // Rebuilds the outline; a rect larger than 10 by 10 brings the label (made once) to the
    // top-left corner; then the connectors are rerouted.
    void setRect(const QRectF &rect) override;
    // The plus box of a sub-process; empty when the activity is 15 or less in either direction.
    QRectF plusBox() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    int itemType() const override { return ActivityRectItem; }
};

} // namespace KR
