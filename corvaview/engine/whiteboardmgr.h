#pragma once
// WhiteboardMgr: sends whiteboard data on the "KRWB" channel of the attached call, in fragments
// on the data connection when it does not fit one packet, and puts received fragments together
// again, one message per sender at a time.

#include "corvaview/engine/channelmgr.h"
#include "corvaview/engine/ichannelevents.h"
#include <QtCore/QHash>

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

    // Messages being put together (for tests).
    int PendingMessages() const { return m_incoming.size(); }

private:
    struct Reassembly {
        QByteArray buffer;
        quint32 expected = 0;
    };
    long SendFragments(const QUuid *target, const QByteArray &data);
    long WaitForPool();

    Dispatcher *m_whiteboardMap = nullptr;
    QHash<QUuid, Reassembly> m_incoming;
};

} // namespace KR
