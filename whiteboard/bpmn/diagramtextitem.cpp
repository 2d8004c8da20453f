/*
 * Gives diagrams a movable, selectable text that becomes editable in place on a double click.
 */
#include "diagramtextitem.h"

#include <QtWidgets/QGraphicsScene>

namespace KR {

DiagramTextItem::DiagramTextItem(const QString &text, QGraphicsItem *parent, QGraphicsScene *scene)
    : QGraphicsTextItem(text, parent)
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable);
    if (scene && !parent)
        scene->addItem(this);
}

void DiagramTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // Editing is switched on before the base class sees the event, so the same double click
    // already reaches the editor.
    if (textInteractionFlags() == Qt::NoTextInteraction)
        setTextInteractionFlags(Qt::TextEditorInteraction);
    QGraphicsTextItem::mouseDoubleClickEvent(event);
}

} // namespace KR

#include "moc_diagramtextitem.cpp"
