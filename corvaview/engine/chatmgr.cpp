/*
 * Turns chat texts and keep-alives into packets for the attached call, and received chat packets
 * into OnChat events. Sending needs the pool and the sender, so it fails until AttachCall has
 * supplied both. A received packet goes from OnPacket through the parser to OnChat, which raises
 * the event to the advised listeners.
 */
#include "corvaview/engine/chatmgr.h"
#include "corvaview/base/dispatcher.h"
#include "corvaview/base/refptr.h"
#include "corvaview/engine/inetworkcall.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/networkiids.h"
#include "corvaview/engine/packetformat.h"
#include "corvaview/engine/packetreader.h"
#include "corvaview/engine/sendoncontrol.h"

namespace KR {

ChatMgr::ChatMgr(const QString &name) : ChannelMgr(name)
{
    AddConnectionPoint(IID_IChatEvents, &m_chatMap, QStringLiteral("ChatMgr.m_pChatMap"));
}

ChatMgr::~ChatMgr()
{
    if (m_chatMap)
        RemoveConnectionPoint(IID_IChatEvents, &m_chatMap);
    DetachCall();
}

long ChatMgr::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    if (iid != IID_IChatEvents)
        return ChannelMgr::QueryInterface(iid, out);
    *out = static_cast<IChatEvents *>(this);
    AddRef();
    return KR_S_OK;
}

long ChatMgr::SendChat(const QUuid &target, const QString &text, bool isPrivate)
{
    if (!m_sender || !m_pool)
        return KR_E_FAIL;
    // The target goes into the packet only for a private text; one given with isPrivate false is
    // left out.
    const bool directed = isPrivate && !target.isNull();
    return SendOnControl(m_sender.get(), [&](IPacket **out) {
        return PacketFormat::BuildChat(m_pool.get(), text, directed ? &target : nullptr, out);
    });
}

long ChatMgr::SendKeepAlive()
{
    if (!m_sender || !m_pool)
        return KR_E_FAIL;
    return SendOnControl(m_sender.get(),
                         [&](IPacket **out) { return PacketFormat::BuildKeepAlive(m_pool.get(), out); });
}

long ChatMgr::OnPacket(IPacket *packet)
{
    PacketReader reader(packet);
    if (!reader.IsValid())
        return KR_E_FAIL;
    // S_FALSE means the packet is not a chat text, unlike the failure returned for an unreadable
    // one. Exactly 21 bytes is still too short, 22 is the least that gets parsed.
    if (reader.Length() <= 21 || reader.Type() != PacketFormat::ChannelData)
        return KR_S_FALSE;
    QString text;
    bool isPrivate = false;
    if (KR_FAILED(PacketFormat::ParseChat(packet, &text, &isPrivate)))
        return KR_S_FALSE;
    OnChat(reader.HeaderId(), text, isPrivate);
    return KR_S_OK;
}

long ChatMgr::OnChat(const QUuid &sender, const QString &text, bool isPrivate)
{
    return Dispatcher::Raise<IChatEvents>(BaseObject(), m_chatMap, IID_IChatEvents,
                                          [&](IChatEvents *sink) { sink->OnChat(sender, text, isPrivate); });
}

} // namespace KR
