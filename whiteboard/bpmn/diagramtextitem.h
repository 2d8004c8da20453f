#pragma once
// DiagramTextItem: the editable text label that activities and artifacts carry as a child item.
// Its text stays on this screen: it is neither saved nor sent.

#include <QtWidgets/QGraphicsTextItem>

namespace KR {

class DiagramTextItem : public QGraphicsTextItem
{
    Q_OBJECT
public:
    // Movable, selectable and focusable; joins the scene when one is given and there is no parent.
    DiagramTextItem(const QString &text, QGraphicsItem *parent, QGraphicsScene *scene);

protected:
    // A double click turns editing on when the text cannot be edited yet.
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
};

} // namespace KR
