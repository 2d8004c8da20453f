/*
 * Keeps who presents and who controls for one call, and moves the right packets behind it in both
 * directions. Incoming packets are parsed, grants pass two overridable checks, and the role's
 * OnRightRequest or OnRightGrant acts on them. Outgoing ones pass a rate limit per tag:
 * SendRightPacket writes at once or parks the packet in m_held for a later timer. SetPacketPool
 * has to come before Activate. The budgets and m_held are guarded by m_budgetLock.
 */
#include "corvaview/engine/moderation.h"
#include "corvaview/base/lockguard.h"
#include "corvaview/base/logger.h"
#include "corvaview/base/refptr.h"
#include "corvaview/engine/call.h"
#include "corvaview/engine/inetworkcall.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/ipacketallocator.h"
#include "corvaview/engine/packetformat.h"
#include "corvaview/engine/packetreader.h"
#include "corvaview/engine/packetwriter.h"
#include "corvaview/engine/sendoncontrol.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <algorithm>

namespace KR {

long Moderation::ParseRightRequest(IPacket *packet, RightRequest *out)
{
    PacketReader reader(packet);
    if (!out || !reader.IsValid() || reader.Type() != PacketFormat::RightRequest)
        return KR_E_FAIL;
    // A target id of 16 bytes moves the body from offset 22 to 38. Without a target the tag is at
    // 22 and the value at 26; with one they are at 38 and 42.
    const int at = reader.HasFlag(PacketFormat::FlagTarget) ? 38 : 22;
    // Filled locally and copied at the end, so a packet that is too short leaves the caller's
    // struct untouched.
    RightRequest d;
    if (!reader.U32(at, &d.tag) || !reader.U16(at + 4, &d.value))
        return KR_E_FAIL;
    d.sender = reader.HeaderId();
    *out = d;
    return KR_S_OK;
}

long Moderation::ParseRightGrant(IPacket *packet, RightGrant *out)
{
    PacketReader reader(packet);
    if (!out || !reader.IsValid() || reader.Type() != PacketFormat::RightGrant)
        return KR_E_FAIL;
    const int at = reader.HasFlag(PacketFormat::FlagTarget) ? 38 : 22;
    RightGrant d;
    // The subject's 16 bytes come first: without a target it lies at 22, the tag at 38 and the
    // value at 42.
    if (!reader.Id(at, &d.subject) || !reader.U32(at + 16, &d.tag) || !reader.U16(at + 20, &d.value))
        return KR_E_FAIL;
    d.sender = reader.HeaderId();
    *out = d;
    return KR_S_OK;
}

Moderation::Moderation(Call *call, const QString &name)
    : DebugObject(name), m_call(call), m_heldSender(std::make_shared<HeldSender>())
{
    if (call)
        call->LocalDescriptor().GetCallId(&m_own);
    m_budgetClock.start();
    // Timer callbacks hold the shared HeldSender rather than this role, so one that fires after
    // the role is gone finds a null pointer instead of a dead object.
    m_heldSender->role = this;
}

Moderation::~Moderation()
{
    QMutexLocker lock(&m_heldSender->lock);
    m_heldSender->role = nullptr;
}

int Moderation::Dump(int)
{
    return 0;
}

long Moderation::Activate()
{
    return m_pool ? KR_S_OK : KR_E_UNEXPECTED;
}

long Moderation::Deactivate()
{
    // Not while a held-back packet is being written with the pool.
    QMutexLocker lock(&m_heldSender->lock);
    m_pool.reset();
    // Taken after the sender's lock, the same order as in the delayed send; the reverse could
    // deadlock. A timer still pending finds m_held empty and clears m_heldScheduled.
    LockGuard guard(&m_budgetLock);
    m_held.clear();
    return KR_S_OK;
}

long Moderation::SetPacketPool(IPacketAllocator *pool)
{
    m_pool.reset(pool);
    return pool ? KR_S_OK : KR_E_FAIL;
}

long Moderation::OnRightStatus(const QUuid &, unsigned, int)
{
    return KR_S_OK;
}

long Moderation::OnRequestPacket(IPacket *packet)
{
    RightRequest request;
    const long hr = ParseRightRequest(packet, &request);
    if (KR_FAILED(hr))
        return hr;
    return OnRightRequest(request.sender, request.tag, request.value);
}

long Moderation::OnGrantPacket(IPacket *packet)
{
    RightGrant grant;
    const long hr = ParseRightGrant(packet, &grant);
    if (KR_FAILED(hr))
        return hr;
    // Whoever holds the presentation may always give it up ("Stop Presenting" revokes the own right).
    const bool givesUpOwnPresentation = grant.tag == TagPresentation && grant.value != 0 && !grant.sender.isNull()
        && grant.sender == grant.subject && IsPresenter(grant.sender);
    if (!givesUpOwnPresentation && !AcceptsGrantFrom(grant.sender, grant.tag)) {
        ++m_refusedGrants;
        LogRefusal(QStringLiteral("grant of %1").arg(grant.tag, 8, 16, QLatin1Char('0')), grant.sender);
        return KR_E_FAIL;
    }
    QString why;
    if (!givesUpOwnPresentation && !FollowsGrant(grant, &why)) {
        ++m_refusedGrants;
        LogRefusal(QStringLiteral("grant of %1 to %2 (%3)")
                       .arg(grant.tag, 8, 16, QLatin1Char('0'))
                       .arg(grant.subject.toString(), why),
                   grant.sender);
        return KR_E_FAIL;
    }
    // The sender is not passed on, so a role that cares who granted a right must decide that in
    // AcceptsGrantFrom or FollowsGrant.
    return OnRightGrant(grant.subject, grant.tag, grant.value);
}

bool Moderation::FollowsGrant(const RightGrant &, QString *) const
{
    return true;
}

void Moderation::NoteParticipant(const QUuid &call, bool present)
{
    if (call.isNull())
        return;
    if (present)
        m_participants.insert(call);
    else
        m_participants.remove(call);
}

long Moderation::OnModerationPacket(IPacket *packet)
{
    return packet ? KR_S_FALSE : KR_E_UNEXPECTED;
}

bool Moderation::AcceptsGrantFrom(const QUuid &, unsigned) const
{
    return true;
}

void Moderation::LogRefusal(const QString &what, const QUuid &sender)
{
    // The key holds the whole text, so a grant refused by FollowsGrant for another subject or
    // reason is logged anew, while exact repeats only raise m_refusedGrants.
    const QString key = what + sender.toString();
    if (m_refusalsLogged.contains(key))
        return;
    m_refusalsLogged.insert(key);
    const QString text = QStringLiteral("Moderation: refused %1 from %2").arg(what, sender.toString());
    defaultLogger()->Log(1, text);
    // The client's log has it too: a refused grant is a forged or mistaken one worth knowing of.
    if (m_call)
        m_call->RaiseGrantRefused(text);
}

long Moderation::SetController(const QUuid &id)
{
    if (!m_call)
        return KR_E_UNEXPECTED;
    // The new holder is stored before the events, so listeners that ask see the new state. The id
    // is not compared with the old one: setting the same controller again reports a loss and then
    // a grant.
    const QUuid previous = m_controller;
    m_controller = id;
    if (!previous.isNull())
        m_call->RaiseRightGranted(previous, TagControl, false);
    if (!id.isNull())
        m_call->RaiseRightGranted(id, TagControl, true);
    return KR_S_OK;
}

long Moderation::SetPresenter(const QUuid &id)
{
    if (!m_call)
        return KR_E_UNEXPECTED;
    const QUuid previous = m_presenter;
    m_presenter = id;
    if (!previous.isNull()) {
        m_call->RaiseRightGranted(previous, TagPresentation, false);
        // Control is cleared here only when the old presenter was this endpoint. Moving the
        // presentation from it to a peer reports, in order: presentation lost, the old
        // controller's control lost, presentation granted to the peer, control granted to the
        // peer.
        if (previous == m_own)
            SetController(QUuid());
    }
    if (!id.isNull()) {
        m_call->RaiseRightGranted(id, TagPresentation, true);
        // The presenter controls its own desktop until it hands control on.
        SetController(id);
    }
    return KR_S_OK;
}

long Moderation::SendPacket(PacketWriter &writer)
{
    return m_call ? SendOnControl(m_call, writer) : KR_E_UNEXPECTED;
}

bool Moderation::TakeBudget(unsigned tag)
{
    const qint64 now = m_budgetClock.elapsed();
    auto it = m_budgets.find(tag);
    if (it == m_budgets.end())
        it = m_budgets.insert(tag, RightBudget{double(RightPacketBurst), now});
    // Earns 4 packets per 1000 ms, up to 8: from an empty budget, 250 ms bring one packet back and
    // 2000 ms all eight.
    it->packets = qMin(double(RightPacketBurst), it->packets + (now - it->atMs) * RightPacketsPerSecond / 1000.0);
    // The time moves on even when the packet is refused, because the fraction earned stays in the
    // budget. From 0, 100 ms give 0.4 and a refusal; 150 ms later 0.4 + 0.6 is enough.
    it->atMs = now;
    if (it->packets < 1.0)
        return false;
    it->packets -= 1.0;
    return true;
}

long Moderation::SendRightPacket(const RightPacket &packet)
{
    bool taken;
    bool first = false;
    bool schedule = false;
    {
        LockGuard guard(&m_budgetLock);
        taken = TakeBudget(packet.tag);
        // What was held back of the same right, peer and kind is older than this packet.
        auto same = std::find_if(m_held.begin(), m_held.end(), [&](const RightPacket &held) { return held.sameRight(packet); });
        // Left in m_held, the older packet would go out after this one and undo it. The value is
        // not part of sameRight, so a revoke also displaces a held grant.
        if (taken) {
            if (same != m_held.end())
                m_held.erase(same);
        } else {
            ++m_heldBack;
            if (same != m_held.end())
                *same = packet;
            else
                m_held.append(packet);
            // Keeps one timer running at a time. Of ten quick requests to one peer on a full
            // budget, eight are written, the ninth is held and starts the timer, and the tenth
            // takes its place without starting another.
            schedule = !m_heldScheduled;
            m_heldScheduled = true;
            first = !m_heldBackLogged.contains(packet.tag);
            m_heldBackLogged.insert(packet.tag);
        }
    }
    if (first)
        defaultLogger()->Log(1, QStringLiteral("Moderation: right packets of %1 held back: more than %2 a second")
                                    .arg(packet.tag, 8, 16, QLatin1Char('0'))
                                    .arg(RightPacketsPerSecond));
    if (schedule)
        ScheduleHeldRightPackets();
    return taken ? WriteRightPacket(packet) : HeldBack;
}

void Moderation::ScheduleHeldRightPackets()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return; // no thread to send them from: they stay held until the next packet of their right
    // The timer is started on the application's thread, whichever thread held the packet back:
    // that one may have no event loop.
    const std::shared_ptr<HeldSender> sender = m_heldSender;
    QMetaObject::invokeMethod(
        app,
        [sender] {
            QTimer::singleShot(1000 / RightPacketsPerSecond, QCoreApplication::instance(), [sender] {
                // Held for the whole send, so Deactivate and the destructor wait for it. QMutex is
                // not recursive by default, so nothing called from the send may run either of them
                // on this thread.
                QMutexLocker lock(&sender->lock);
                if (sender->role)
                    sender->role->SendHeldRightPackets();
            });
        },
        Qt::QueuedConnection);
}

void Moderation::SendHeldRightPackets()
{
    QList<RightPacket> due;
    bool again;
    {
        LockGuard guard(&m_budgetLock);
        for (auto it = m_held.begin(); it != m_held.end();) {
            // Each tag pays from its own budget, so a used-up right does not hold up others behind
            // it in the list.
            if (TakeBudget(it->tag)) {
                due.append(*it);
                it = m_held.erase(it);
            } else {
                ++it;
            }
        }
        again = !m_held.isEmpty();
        // The flag stays set while packets remain, so SendRightPacket cannot start a second timer
        // between this unlock and the rescheduling below.
        m_heldScheduled = again;
    }
    for (const RightPacket &packet : qAsConst(due))
        WriteRightPacket(packet);
    if (again)
        ScheduleHeldRightPackets();
}

long Moderation::WriteRightPacket(const RightPacket &packet)
{
    if (!m_pool)
        return KR_E_UNEXPECTED;
    PacketWriter writer;
    long hr;
    if (packet.grant)
        hr = packet.directed ? writer.Begin(m_pool.get(), PacketFormat::RightGrant, 0, &packet.peer)
                             : writer.Begin(m_pool.get(), PacketFormat::RightGrant, PacketFormat::FlagPlain);
    else
        hr = packet.peer.isNull() ? writer.Begin(m_pool.get(), PacketFormat::RightRequest, PacketFormat::FlagPlain)
                                  : writer.Begin(m_pool.get(), PacketFormat::RightRequest, 0, &packet.peer);
    if (KR_FAILED(hr))
        return hr;
    // A grant names its subject in the body even when the same id is already the packet's target,
    // because ParseRightGrant reads it from there.
    if (packet.grant)
        writer.PutId(packet.peer);
    writer.PutU32(packet.tag);
    writer.PutU16(packet.value);
    return SendPacket(writer);
}

long Moderation::SendRightRequest(const QUuid &target, unsigned tag, bool request)
{
    if (!m_pool)
        return KR_E_UNEXPECTED;
    RightPacket packet;
    packet.peer = target;
    packet.tag = tag;
    packet.value = request ? 0 : 1;
    return SendRightPacket(packet);
}

long Moderation::SendRightGrant(const QUuid &subject, unsigned tag, bool revoke, bool directed)
{
    // Comes before the pool check and covers revokes as well, so a change of the own control uses
    // no budget. NotSent is not a failure, and callers carry on after it.
    if (directed && tag == TagControl && subject == m_own)
        return NotSent;
    if (!m_pool)
        return KR_E_UNEXPECTED;
    RightPacket packet;
    packet.grant = true;
    packet.directed = directed;
    packet.peer = subject;
    packet.tag = tag;
    packet.value = revoke ? 1 : 0;
    return SendRightPacket(packet);
}

long Moderation::SendParticipantEnter(const QUuid &client, int terminalType)
{
    if (!m_pool || !m_call)
        return KR_E_UNEXPECTED;
    QString name;
    m_call->LocalDescriptor().GetName(&name);
    const QByteArray bytes = PacketFormat::Utf8Cut(name, PacketFormat::MaxNameBytes);
    PacketWriter writer;
    long hr = writer.Begin(m_pool.get(), PacketFormat::ParticipantEnter, 0);
    if (KR_FAILED(hr))
        return hr;
    writer.PutId(client);
    writer.PutU16(quint16(terminalType));
    // Counts the bytes left after the cut, not characters: a name of three characters with one
    // two-byte letter writes 4.
    writer.PutU16(quint16(bytes.size()));
    writer.PutBytes(bytes);
    return SendPacket(writer);
}

} // namespace KR
