#include "shapecommand.h"

#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/iwbcallroles.h"
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/scene/undostack.h"

#include "whiteboard/items/item.h"
#include "whiteboard/items/recentvalues.h"
#include "whiteboard/items/textshape.h"

#include <QtCore/QCoreApplication>

#include <utility>

namespace KR {

namespace {

// The undo text's format in the user's language. While a workbook file is read the reading thread
// does nothing else (no event, so no change of language): the file's thousands of commands
// translate each of their few texts once per read. Commands received one after another go on
// their slide's stack in a quiet run, within which no event is handled either: a slide sent whole
// translates each text once. Any other command translates afresh.
QString shapeCommandFormat(const GraphicsScene *scene, const char *text)
{
    const SharedWhiteBoard *owner = scene ? scene->sharedWhiteBoard() : nullptr;
    const bool loading = owner && owner->isLoadingFile(scene->workbook());
    const UndoStack *stack = scene ? scene->getUndoStack() : nullptr;
    if (!loading && !(stack && stack->isQuiet()))
        return QCoreApplication::translate("QObject", text);
    thread_local RecentValues<const char *, QString> formats;
    thread_local std::pair<bool, quint64> formatsRound{false, 0};
    const std::pair<bool, quint64> round{loading, loading ? SharedWhiteBoard::loadingRound() : UndoStack::quietRound()};
    if (formatsRound != round) {
        formats = RecentValues<const char *, QString>();
        formatsRound = round;
    }
    return formats.value(text, [text] { return QCoreApplication::translate("QObject", text); });
}

} // namespace

ShapeCommand::ShapeCommand(GraphicsScene *scene, Item *item, int commandId, const char *text, int stackPos,
                           QUndoCommand *parent)
    : AbstractCommand(scene, item ? item->id() : -1, commandId, stackPos, parent)
    , m_item(item)
{
    // Loading a workbook makes a command for each of its many shapes, named with a handful of
    // texts: equal texts share one string.
    const QString format = shapeCommandFormat(scene, text);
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
    return dynamic_cast<TextShape *>(m_item);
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
    const SharedWhiteBoard *owner = scene()->sharedWhiteBoard();
    if (!owner || !owner->isLoadingFile(scene()->workbook()))
        text->setHtmlAndRender(text->toHtml());
}

} // namespace KR
