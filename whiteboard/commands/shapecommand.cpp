#include "shapecommand.h"

#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/iwbcallroles.h"

#include "whiteboard/items/item.h"
#include "whiteboard/items/recentvalues.h"
#include "whiteboard/items/textshape.h"

#include <QtCore/QCoreApplication>

namespace KR {

ShapeCommand::ShapeCommand(GraphicsScene *scene, Item *item, int commandId, const char *text, int stackPos,
                           QUndoCommand *parent)
    : AbstractCommand(scene, item ? item->id() : -1, commandId, stackPos, parent)
    , m_item(item)
{
    // Loading a workbook makes a command for each of its many shapes, named with a handful of
    // texts: equal texts share one string.
    const QString format = QCoreApplication::translate("QObject", text);
    const QString name = item ? item->typeName() : QString();
    thread_local RecentValues<QPair<QString, QString>, QString> texts;
    setText(texts.value(qMakePair(format, name), [&] { return format.arg(name); }));
}

int ShapeCommand::messageItemId() const
{
    return m_item ? m_item->id() : itemId();
}

TextShape *ShapeCommand::textItem() const
{
    return m_item && m_item->type() == Item::TextItem ? dynamic_cast<TextShape *>(m_item) : nullptr;
}

void ShapeCommand::applyTextImage(const QByteArray &image)
{
    TextShape *text = textItem();
    if (!text)
        return;
    if (!image.isNull()) {
        text->setTextImage(image);
        scene()->update(QRectF());
        return;
    }
    IWbCallRoles *roles = scene()->callRoles();
    if (!roles || !roles->isLoadingFile())
        text->setHtmlAndRender(text->toHtml());
}

} // namespace KR
