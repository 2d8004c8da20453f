#pragma once
// Moderation: who presents and who controls the presenter's desktop, decided by request and grant
// packets on the control connection of a call. Each call creates one role when its data channel
// opens: a master when it called another endpoint directly, else a slave. Both keep the same view
// of the presenter and the controller and report every change to the call's moderation listeners.

#include "corvaview/base/debugobject.h"
#include "corvaview/base/refptr.h"
#include "corvaview/base/simplelock.h"
#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <memory>

namespace KR {

class Call;
class IPacket;
class IPacketAllocator;
class PacketWriter;

class Moderation : public DebugObject
{
public:
    // Rights are named by four-byte tags; any other value is a media right.
    enum : unsigned {
        TagPresentation = 0x4B4D5250, // "KMRP"
        TagControl = 0x4B4D4F49,      // "KMOI"
    };
    // SendRightGrant's answer when the directed grant of control to this endpoint is not sent.
    static constexpr long NotSent = 2;
    // A request or grant held back because its right used up its rate (below); it leaves once the
    // rate allows, unless a later one of the same right, peer and kind takes its place.
    static constexpr long HeldBack = 3;
    // Requests and grants of one right leave at most this many back to back, then this many a
    // second: whatever the server or a peer answers, one right never floods the connection. The
    // last state asked for always reaches the server: of what is held back, only the latest of
    // each right, peer and kind is kept, and sent once the right has a packet again.
    static constexpr int RightPacketBurst = 8;
    static constexpr int RightPacketsPerSecond = 4;

    struct RightRequest {
        QUuid sender;
        quint32 tag = 0;
        quint16 value = 0; // 0 request, 1 withdraw
    };
    struct RightGrant {
        QUuid sender;
        QUuid subject;
        quint32 tag = 0;
        quint16 value = 0; // 0 grant, non-zero revoke
    };
    // Readers of the request (0x20) and grant (0x23) packets; E_FAIL when a field lies beyond the packet.
    static long ParseRightRequest(IPacket *packet, RightRequest *out);
    static long ParseRightGrant(IPacket *packet, RightGrant *out);

    Moderation(Call *call, const QString &name);
    ~Moderation() override;

    int Dump(int level) override;
    virtual long Activate();
    virtual long Deactivate();
    virtual long OnRightRequest(const QUuid &sender, unsigned tag, unsigned short withdraw) = 0;
    virtual long OnRequestPacket(IPacket *packet);
    virtual long OnRightGrant(const QUuid &subject, unsigned tag, unsigned short revoke) = 0;
    virtual long OnGrantPacket(IPacket *packet);
    virtual long OnModerationPacket(IPacket *packet);
    virtual long RequestPresentation(bool request) = 0;
    virtual long GrantPresentation(const QUuid &call, bool grant) = 0;
    virtual long RequestControl(bool request) = 0;
    virtual long GrantControl(const QUuid &call, bool grant) = 0;
    virtual long RequestMedia(unsigned tag, bool request) = 0;
    virtual long GrantMedia(const QUuid &call, unsigned tag, bool grant) = 0;
    virtual long OnRightStatus(const QUuid &call, unsigned tag, int status);

    long SetPacketPool(IPacketAllocator *pool);
    // The call is going away: nothing is reported to it any more.
    void DetachCall() { m_call = nullptr; }
    bool IsPresenter(const QUuid &id) const { return m_presenter == id; }
    bool IsController(const QUuid &id) const { return m_controller == id; }
    QUuid Presenter() const { return m_presenter; }
    QUuid Controller() const { return m_controller; }
    long SetController(const QUuid &id);
    long SetPresenter(const QUuid &id);

    long SendRightRequest(const QUuid &target, unsigned tag, bool request);
    long SendRightGrant(const QUuid &subject, unsigned tag, bool revoke, bool directed);
    long SendParticipantEnter(const QUuid &client, int terminalType);

    // Grants counted as refused since the role was created (forged or unentitled senders).
    int RefusedGrants() const { return m_refusedGrants; }
    // Request and grant packets held back because their right had used up its rate.
    int HeldBackRightPackets() const { return m_heldBack; }

    // The participants of the meeting as the server announces them (participant enter and leave).
    void NoteParticipant(const QUuid &call, bool present);
    bool IsParticipant(const QUuid &call) const { return m_participants.contains(call); }

protected:
    // Whether a received grant of this tag may come from sender; everything else is refused.
    virtual bool AcceptsGrantFrom(const QUuid &sender, unsigned tag) const;
    // Whether a grant from an entitled sender is followed; when not, why names the reason for the log.
    virtual bool FollowsGrant(const RightGrant &grant, QString *why) const;
    // Logs a refusal once per kind and sender.
    void LogRefusal(const QString &what, const QUuid &sender);

    Call *m_call;
    RefPtr<IPacketAllocator> m_pool;
    QUuid m_presenter;
    QUuid m_controller;
    QUuid m_own;

private:
    // One request or grant as it goes on the wire.
    struct RightPacket {
        bool grant = false;
        bool directed = false; // a grant to its subject only
        QUuid peer;            // a request's target (null: everyone), a grant's subject
        unsigned tag = 0;
        quint16 value = 0;     // request: 0 asks, 1 withdraws; grant: 0 grants, 1 revokes
        bool sameRight(const RightPacket &other) const
        {
            return grant == other.grant && directed == other.directed && peer == other.peer && tag == other.tag;
        }
    };
    // The held-back packets go out from a timer of the application's thread, which reaches the
    // role only while it exists (the destructor waits for a send in progress).
    struct HeldSender {
        QMutex lock;
        Moderation *role = nullptr;
    };

    // Finishes the writer's message and sends it on the call's control connection.
    long SendPacket(PacketWriter &writer);
    // Sends the packet now, or holds it back (in place of an older one of the same right) when its
    // right has used up its rate.
    long SendRightPacket(const RightPacket &packet);
    long WriteRightPacket(const RightPacket &packet);
    // Takes one packet of the tag's rate; false when the right has used it up for now. Under m_budgetLock.
    bool TakeBudget(unsigned tag);
    void ScheduleHeldRightPackets();
    void SendHeldRightPackets();

    QSet<QString> m_refusalsLogged;
    QSet<QUuid> m_participants;
    int m_refusedGrants = 0;
    struct RightBudget {
        double packets = RightPacketBurst;
        qint64 atMs = 0;
    };
    SimpleLock m_budgetLock;
    QElapsedTimer m_budgetClock;
    QHash<unsigned, RightBudget> m_budgets;
    QSet<unsigned> m_heldBackLogged;
    int m_heldBack = 0;
    QList<RightPacket> m_held; // in the order first held back
    bool m_heldScheduled = false;
    std::shared_ptr<HeldSender> m_heldSender;
};

} // namespace KR
