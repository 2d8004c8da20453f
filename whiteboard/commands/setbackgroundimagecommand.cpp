#include "setbackgroundimagecommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/iwboutgoing.h"

#include <QtCore/QCoreApplication>
#include <limits>

namespace KR {

SetBackgroundImageCommand::SetBackgroundImageCommand(GraphicsScene *scene, int imageId, bool send, int stackPos,
                                                     bool sendAddress, QUndoCommand *parent)
    : AbstractCommand(scene, -1, SetBackgroundImageCommandId, stackPos, parent)
    , m_oldImageId(imageId)
    , m_newImageId(imageId)
{
    setText(QCoreApplication::translate("QObject", "Set slide's background"));
    // A local removal of the background also forgets its cloud address.
    if (imageId == -1 && stackPos == -1)
        scene->setBackgroundImageUrl(QString());
    m_oldImageId = scene->backgroundImageId();
    setSendOnPush(send);
    m_sendAddress = sendAddress;
}

// A local new background without a cloud address tells the participants it has none, right after
// the command itself.
void SetBackgroundImageCommand::pushed()
{
    GraphicsScene *scene = this->scene();
    if (sendsOnPush() && m_sendAddress && scene->backgroundImageUrl().isEmpty()) {
        if (IWbOutgoing *out = scene->outgoing()) {
            const QVariantMap address{
                {CommandKey::commandId(), int(BackgroundImageAddressId)},
                {CommandKey::imageUrl(), scene->backgroundImageUrl()},
                {CommandKey::imageExpiry(), scene->backgroundImageExpiry()},
            };
            // Replayed commands bring their position from outside: no overflow below the least.
            const int pos = AbstractCommand::stackPos();
            out->sendCommand(scene->workbookId(), scene->sceneId(), -1,
                             pos > std::numeric_limits<int>::min() ? pos - 1 : pos, address, false);
        }
    }
}

void SetBackgroundImageCommand::undo()
{
    scene()->loadBackgroundImage(m_oldImageId);
}

void SetBackgroundImageCommand::redo()
{
    scene()->loadBackgroundImage(m_newImageId);
}

int SetBackgroundImageCommand::slideId() const
{
    return scene()->sceneId();
}

QVariantMap SetBackgroundImageCommand::commandMap() const
{
    return {
        {CommandKey::commandId(), int(SetBackgroundImageCommandId)},
        {CommandKey::backgroundImageId(), m_newImageId},
    };
}

} // namespace KR
