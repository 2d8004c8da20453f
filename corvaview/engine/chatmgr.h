#pragma once
// ChatMgr: sends chat texts and text commands on the "TAHC" channel of the attached call and
// reports the ones received.

#include "corvaview/engine/channelmgr.h"
#include "corvaview/engine/ichannelevents.h"

namespace KR {

class Dispatcher;
class IPacket;

class ChatMgr : public ChannelMgr, public IChatEvents
{
public:
    explicit ChatMgr(const QString &name = QStringLiteral("ChatMgr"));
    ~ChatMgr() override;

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT

    // E_UNEXPECTED when the packet would exceed 4096 bytes; nothing is cut or sent then.
    long SendChat(const QUuid &target, const QString &text, bool isPrivate);
    long SendKeepAlive();
    // A received "TAHC" packet, from the channel router.
    long OnPacket(IPacket *packet);
    long OnChat(const QUuid &sender, const QString &text, bool isPrivate) override;

private:
    Dispatcher *m_chatMap = nullptr;
};

} // namespace KR
