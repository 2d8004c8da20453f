#pragma once
// WhiteboardMgr: sends whiteboard data on the "KRWB" channel of the attached call, in fragments
// on the data connection when it does not fit one packet, and puts received fragments together
// again, one message per sender at a time. Only participants of the meeting get a place: the
// fragments of a call id the meeting does not know are dropped on arrival. Every participant
// has a place of its own, so nobody's message waits for others' unfinished ones; the bytes of
// unfinished messages share one budget fairly: when it is full, the message holding the most
// goes, which is the growing one itself when no other holds more (a message never larger than
// the budget divided by the messages in progress always gets through). Unfinished messages
// expire.
//
// One message goes out at a time. Before each fragment the sender waits while the packet pool is
// low, and that wait runs the thread's events; a send made from them (a stroke, a timer) is
// queued and goes out right after the message in progress, by the call that sends it, in the
// order the sends were made.

#include "corvaview/engine/channelmgr.h"
#include "corvaview/engine/ichannelevents.h"
#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>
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
    // Bytes held by all unfinished messages together; each message also counts kPlaceBytes for
    // its place, so that the places are bounded with the bytes.
    static constexpr qint64 kMaxPendingBytes = 64 * 1024 * 1024;
    static constexpr qint64 kPlaceBytes = 1024;
    // An unfinished message without a fragment for this long is dropped.
    static constexpr qint64 kFragmentTimeoutMs = 60 * 1000;
    // Flow control: a fragment waits while the pool has less than this percentage free.
    static constexpr int kMinFreePercent = 30;

    explicit WhiteboardMgr(const QString &name = QStringLiteral("WhiteboardMgr"));
    ~WhiteboardMgr() override;

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT

    long DetachCall() override;
    // S_OK once sent; S_FALSE when queued behind a message going out (see the top: it goes right
    // after it, and a failure then can only be logged); a failure when there is no call, the call
    // ended while the message waited for the pool, or a packet could not be built or sent.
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
    };
    struct Outgoing {
        QUuid target;
        QByteArray data;
        bool greeting = false;
        bool isPrivate = false;
    };
    long SendNow(const Outgoing &message);
    long SendFragments(const QUuid *target, const QByteArray &data);
    // E_ABORT when the call ended (or another was attached) during the wait.
    long WaitForPool();
    void DropExpired(qint64 now);
    // What a message counts against the budget.
    static qint64 Charge(qint64 bufferBytes) { return bufferBytes + kPlaceBytes; }
    // Makes room in the budget for the sender's message to count charge in all by dropping the
    // messages that hold more, the largest first; false when the sender's own would then be the
    // largest (it is past its share).
    bool MakeRoom(const QUuid &sender, qint64 charge);
    // Forgets the sender's unfinished message, if any.
    void Drop(const QUuid &sender);

    Dispatcher *m_whiteboardMap = nullptr;
    QHash<QUuid, Reassembly> m_incoming;
    // The charges of all unfinished messages together.
    qint64 m_pendingCharge = 0;
    qint64 m_lastExpiryMs = 0;
    QSet<QUuid> m_participants;
    std::function<qint64()> m_clock;
    // A message is going out; sends made meanwhile wait in m_outgoing.
    bool m_sending = false;
    QList<Outgoing> m_outgoing;
    // Changes with every detach (and so every attach): a wait tells its call from the next.
    quint64 m_callGeneration = 0;
};

} // namespace KR
