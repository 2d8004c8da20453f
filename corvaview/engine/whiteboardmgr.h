#pragma once
// WhiteboardMgr: sends whiteboard data on the "KRWB" channel of the attached call, in fragments
// on the data connection when it does not fit one packet, and puts received fragments together
// again, one message per sender at a time. Only participants of the meeting get a place: the
// fragments of a call id the meeting does not know are dropped on arrival. A message in
// progress is never given up for one that started after it (when the table or the byte budget
// is full, the newer one goes); unfinished messages expire.

#include "corvaview/engine/channelmgr.h"
#include "corvaview/engine/ichannelevents.h"
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <functional>

namespace KR {

class Dispatcher;
class IPacket;

class WhiteboardMgr : public ChannelMgr, public IWhiteboardEvents
{
public:
    // Data above this size goes out in fragments.
    static constexpr int kMaxSinglePacketData = 3999;
    // The largest message a sender may announce; larger announcements are ignored.
    static constexpr quint32 kMaxMessageBytes = 32 * 1024 * 1024;
    // Senders whose messages are put together at the same time.
    static constexpr int kMaxSenders = 64;
    // Bytes held by all unfinished messages together.
    static constexpr qint64 kMaxPendingBytes = 64 * 1024 * 1024;
    // An unfinished message without a fragment for this long is dropped.
    static constexpr qint64 kFragmentTimeoutMs = 60 * 1000;
    // Flow control: a fragment waits while the pool has less than this percentage free.
    static constexpr int kMinFreePercent = 30;

    explicit WhiteboardMgr(const QString &name = QStringLiteral("WhiteboardMgr"));
    ~WhiteboardMgr() override;

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT

    long DetachCall() override;
    long SendData(const QUuid &target, const QByteArray &data, bool greeting, bool isPrivate);
    // A received "KRWB" packet, from the channel router, with the connection it came on.
    long OnPacket(int channel, IPacket *packet);
    long OnWhiteboardData(const QUuid &sender, int channel, const QByteArray &data, bool isPrivate) override;

    // The meeting's participants as the call reports them: only their fragments are put
    // together. A participant that leaves takes its unfinished message with it.
    void SetParticipant(const QUuid &call, bool present);

    // Messages being put together (for tests).
    int PendingMessages() const { return m_incoming.size(); }
    // The monotonic clock in milliseconds the expiry reads (tests set their own).
    void SetClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

private:
    struct Reassembly {
        QByteArray buffer;
        quint32 expected = 0;
        qint64 lastFragmentMs = 0;
        // Order of the first fragments: a message never makes room at the cost of an older one.
        quint64 started = 0;
    };
    long SendFragments(const QUuid *target, const QByteArray &data);
    long WaitForPool();
    void DropExpired(qint64 now);
    // Makes room for bytes more of the message begun at started (a new one: the next number) by
    // dropping messages begun after it, the newest first; false when that is not enough.
    bool MakeRoom(quint64 started, qint64 bytes, bool newMessage);
    qint64 PendingBytes() const;

    Dispatcher *m_whiteboardMap = nullptr;
    QHash<QUuid, Reassembly> m_incoming;
    QSet<QUuid> m_participants;
    quint64 m_started = 0;
    std::function<qint64()> m_clock;
};

} // namespace KR
