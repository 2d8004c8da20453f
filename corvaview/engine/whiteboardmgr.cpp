#include "corvaview/engine/whiteboardmgr.h"
#include "corvaview/base/dispatcher.h"
#include "corvaview/base/krsleep.h"
#include "corvaview/base/logger.h"
#include "corvaview/base/refptr.h"
#include "corvaview/engine/inetworkcall.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/ipacketallocator.h"
#include "corvaview/engine/networkiids.h"
#include "corvaview/engine/packetformat.h"
#include "corvaview/engine/packetreader.h"
#include "corvaview/engine/packetwriter.h"
#include "corvaview/engine/sendoncontrol.h"
#include <QtCore/QElapsedTimer>
#include <utility>

namespace KR {

WhiteboardMgr::WhiteboardMgr(const QString &name) : ChannelMgr(name)
{
    m_clock = [] {
        static QElapsedTimer timer;
        if (!timer.isValid())
            timer.start();
        return timer.elapsed();
    };
    AddConnectionPoint(IID_IWhiteboardEvents, &m_whiteboardMap, QStringLiteral("WhiteboardMgr.m_pWhiteboardMap"));
}

WhiteboardMgr::~WhiteboardMgr()
{
    if (m_whiteboardMap)
        RemoveConnectionPoint(IID_IWhiteboardEvents, &m_whiteboardMap);
    DetachCall();
}

long WhiteboardMgr::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    if (iid != IID_IWhiteboardEvents)
        return ChannelMgr::QueryInterface(iid, out);
    *out = static_cast<IWhiteboardEvents *>(this);
    AddRef();
    return KR_S_OK;
}

long WhiteboardMgr::DetachCall()
{
    m_incoming.clear();
    m_pendingCharge = 0;
    // The next call reports its own participants.
    m_participants.clear();
    // A send waiting for the pool sees that its call is gone; what waited behind it was for this
    // call and goes nowhere.
    ++m_callGeneration;
    if (!m_outgoing.isEmpty()) {
        defaultLogger()->Log(1, QStringLiteral("WhiteboardMgr: %1 queued message(s) not sent: the call ended")
                                    .arg(m_outgoing.size()));
        m_outgoing.clear();
    }
    return ChannelMgr::DetachCall();
}

void WhiteboardMgr::SetParticipant(const QUuid &call, bool present)
{
    if (present) {
        m_participants.insert(call);
    } else {
        m_participants.remove(call);
        Drop(call);
    }
}

long WhiteboardMgr::SendData(const QUuid &target, const QByteArray &data, bool greeting, bool isPrivate)
{
    if (!m_sender || !m_pool)
        return KR_E_FAIL;
    Outgoing message{target, data, greeting, isPrivate};
    if (m_sending) {
        // Called from the events a pool wait runs (a stroke, a timer): the message goes right
        // after the one going out, never between its fragments, where its first fragment would
        // make the receivers drop the unfinished one.
        m_outgoing.append(std::move(message));
        return KR_S_FALSE;
    }
    // The wait runs events that may let go of this manager.
    const RefPtr<WhiteboardMgr> keep(this);
    m_sending = true;
    const long hr = SendNow(message);
    while (!m_outgoing.isEmpty()) {
        const Outgoing next = m_outgoing.takeFirst();
        const long queued = SendNow(next);
        // Its caller had its answer when it was queued.
        if (KR_FAILED(queued))
            defaultLogger()->Log(1, QStringLiteral("WhiteboardMgr: a queued message of %1 bytes was not sent (0x%2)")
                                        .arg(next.data.size())
                                        .arg(quint32(queued), 8, 16, QLatin1Char('0')));
    }
    m_sending = false;
    return hr;
}

long WhiteboardMgr::SendNow(const Outgoing &message)
{
    if (!m_sender || !m_pool)
        return KR_E_FAIL;
    const QUuid *directed = message.isPrivate && !message.target.isNull() ? &message.target : nullptr;
    if (message.data.size() > kMaxSinglePacketData)
        return SendFragments(directed, message.data);
    PacketWriter writer;
    long hr = writer.Begin(m_pool.get(),
                           message.greeting ? PacketFormat::WhiteboardGreeting : PacketFormat::ChannelData,
                           PacketFormat::FlagFirst | PacketFormat::FlagLast, directed);
    if (KR_FAILED(hr))
        return hr;
    writer.PutU32(PacketFormat::TagWhiteboard);
    writer.PutBytes(message.data);
    return SendOnControl(m_sender.get(), writer);
}

long WhiteboardMgr::WaitForPool()
{
    const quint64 call = m_callGeneration;
    for (int attempt = 0; attempt < 3; ++attempt) {
        uchar percent = 100;
        if (KR_FAILED(m_pool->GetFreePercent(&percent)) || percent >= kMinFreePercent)
            break;
        // The wait keeps events flowing, so the queued fragments can leave and free their buffers.
        KRSleep(500);
        // Those events may have ended the call (or attached another): the rest of the message
        // has nowhere to go.
        if (call != m_callGeneration)
            return KR_E_ABORT;
    }
    return KR_S_OK;
}

long WhiteboardMgr::SendFragments(const QUuid *target, const QByteArray &data)
{
    // Private data keeps its target in every fragment, so the server never hands it to everyone.
    const int header = PacketFormat::HeaderSize + (target ? 16 : 0) + 4;
    int offset = 0;
    while (offset < data.size()) {
        const bool first = offset == 0;
        const int room = PacketFormat::MaxWriteLength - header - (first ? 8 : 0);
        const int chunk = qMin(room, data.size() - offset);
        const bool last = offset + chunk == data.size();
        long hr = WaitForPool();
        if (KR_FAILED(hr))
            return hr;
        PacketWriter writer;
        hr = writer.Begin(m_pool.get(), PacketFormat::ChannelFragment,
                          (first ? PacketFormat::FlagFirst : 0) | (last ? PacketFormat::FlagLast : 0), target);
        if (KR_FAILED(hr))
            return hr;
        writer.PutU32(PacketFormat::TagWhiteboard);
        if (first)
            writer.PutU64(quint64(qint64(data.size())));
        writer.PutBytes(data.constData() + offset, chunk);
        RefPtr<IPacket> packet;
        hr = writer.Finish(packet.put());
        if (KR_FAILED(hr))
            return hr;
        packet->SetFlush(true);
        hr = m_sender->Send(INetworkPacketSender::Data, packet.get());
        if (KR_FAILED(hr))
            return hr;
        offset += chunk;
    }
    return KR_S_OK;
}

long WhiteboardMgr::OnPacket(int channel, IPacket *packet)
{
    PacketReader reader(packet);
    if (!reader.IsValid())
        return KR_E_FAIL;
    if (reader.Length() < PacketFormat::HeaderSize)
        return KR_S_FALSE;
    const QUuid sender = reader.HeaderId();
    const bool isPrivate = reader.HasFlag(PacketFormat::FlagTarget) && reader.Length() - PacketFormat::HeaderSize > 15;
    const int tagAt = isPrivate ? 38 : 22;
    const int type = reader.Type();
    if (type == PacketFormat::ChannelData) {
        QByteArray data;
        reader.Bytes(tagAt + 4, reader.Length() - tagAt - 4, &data);
        OnWhiteboardData(sender, channel, data, isPrivate);
        return KR_S_OK;
    }
    if (type != PacketFormat::ChannelFragment)
        return KR_S_FALSE;
    // A call id the meeting does not know takes no place: a flood of made-up senders never
    // touches a participant's message.
    if (!m_participants.contains(sender))
        return KR_S_FALSE;
    QByteArray data;
    const qint64 now = m_clock();
    DropExpired(now);
    if (reader.HasFlag(PacketFormat::FlagFirst)) {
        quint64 total = 0;
        if (!reader.U64(tagAt + 4, &total) || !reader.Bytes(tagAt + 12, reader.Length() - tagAt - 12, &data))
            return KR_S_FALSE;
        // A new first fragment replaces whatever the sender left unfinished.
        Drop(sender);
        if (total == 0 || total > kMaxMessageBytes || quint64(data.size()) > total)
            return KR_S_FALSE;
        if (!MakeRoom(sender, Charge(data.size())))
            return KR_S_FALSE;
        Reassembly &message = m_incoming[sender];
        message.expected = quint32(total);
        m_pendingCharge += Charge(0);
    } else if (!reader.Bytes(tagAt + 4, reader.Length() - tagAt - 4, &data)) {
        return KR_S_FALSE;
    } else {
        auto own = m_incoming.constFind(sender);
        if (own == m_incoming.constEnd())
            return KR_S_FALSE;
        // More than announced is never delivered, and makes no room either. The last fragment
        // needs no room: the message leaves the budget with it.
        const quint64 after = quint64(own->buffer.size()) + quint64(data.size());
        if (after > own->expected || (after < own->expected && !MakeRoom(sender, Charge(qint64(after))))) {
            Drop(sender);
            return KR_S_FALSE;
        }
    }
    auto it = m_incoming.find(sender);
    if (it == m_incoming.end())
        return KR_S_FALSE;
    it->lastFragmentMs = now;
    it->buffer += data;
    m_pendingCharge += data.size();
    if (quint32(it->buffer.size()) != it->expected)
        return KR_S_OK;
    m_pendingCharge -= Charge(it->buffer.size());
    const QByteArray whole = std::move(it->buffer);
    m_incoming.erase(it);
    OnWhiteboardData(sender, channel, whole, isPrivate);
    return KR_S_OK;
}

void WhiteboardMgr::Drop(const QUuid &sender)
{
    auto it = m_incoming.find(sender);
    if (it == m_incoming.end())
        return;
    m_pendingCharge -= Charge(it->buffer.size());
    m_incoming.erase(it);
}

void WhiteboardMgr::DropExpired(qint64 now)
{
    // A walk over every place at most once a second, not for every fragment.
    if (now - m_lastExpiryMs < 1000 && now >= m_lastExpiryMs)
        return;
    m_lastExpiryMs = now;
    for (auto it = m_incoming.begin(); it != m_incoming.end();) {
        if (now - it->lastFragmentMs > kFragmentTimeoutMs) {
            m_pendingCharge -= Charge(it->buffer.size());
            it = m_incoming.erase(it);
        } else {
            ++it;
        }
    }
}

bool WhiteboardMgr::MakeRoom(const QUuid &sender, qint64 charge)
{
    const auto own = m_incoming.constFind(sender);
    const qint64 held = own == m_incoming.constEnd() ? 0 : Charge(own->buffer.size());
    // A walk per eviction: each one frees a whole message.
    while (m_pendingCharge - held + charge > kMaxPendingBytes) {
        auto largest = m_incoming.end();
        for (auto it = m_incoming.begin(); it != m_incoming.end(); ++it) {
            if (it.key() != sender && (largest == m_incoming.end() || it->buffer.size() > largest->buffer.size()))
                largest = it;
        }
        if (largest == m_incoming.end() || Charge(largest->buffer.size()) <= charge)
            return false;
        m_pendingCharge -= Charge(largest->buffer.size());
        m_incoming.erase(largest);
    }
    return true;
}

long WhiteboardMgr::OnWhiteboardData(const QUuid &sender, int channel, const QByteArray &data, bool isPrivate)
{
    return Dispatcher::Raise<IWhiteboardEvents>(
        BaseObject(), m_whiteboardMap, IID_IWhiteboardEvents,
        [&](IWhiteboardEvents *sink) { sink->OnWhiteboardData(sender, channel, data, isPrivate); });
}

} // namespace KR
