#pragma once
// Call: one conference call of this endpoint with a data server or with another endpoint. It owns
// the control connection (set-up, moderation, chat, remote input) and the data connection (screen
// data), drives the set-up handshake, keeps the call state, creates this endpoint's moderation
// role once the data channel is open, sends packets for the objects that share the call and hands
// every received packet and state change to its listeners.

#include "corvaview/base/eventcontainer.h"
#include "corvaview/base/refptr.h"
#include "corvaview/engine/endpointdescriptor.h"
#include "corvaview/engine/inetworkcall.h"
#include "corvaview/engine/ipacket.h"
#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtNetwork/QNetworkProxy>
#include <atomic>
#include <memory>

namespace KR {

class CallConnectionSink;
class Dispatcher;
class IConnection;
class INetworkStreamStatistics;
class IPacket;
class IPacketAllocator;
class Moderation;
class NetworkContext;

class Call : public EventContainer,
             public INetworkCall,
             public INetworkCallKeepAlive,
             public INetworkModeration,
             public INetworkPacketSender,
             public INetworkCallStatistics
{
public:
    explicit Call(const QString &name = QStringLiteral("Call"));
    ~Call() override;

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT

    // Set-up by the network manager (outgoing) or the listener (incoming).
    long SetNetworkMgr(NetworkContext *context);
    long SetHost(const QString &name);
    long SetPort(quint16 port);
    long SetPassPhrase(const QString &text);
    long SetUseTls(bool on);
    void SetProxy(const QNetworkProxy &proxy) { m_proxy = proxy; }
    long SetLocalDescriptor(const EndpointDescriptor &descriptor);
    long SetRemoteDescriptor(const EndpointDescriptor &descriptor);
    long SetControlConnection(IConnection *connection);
    long SetDataConnection(IConnection *connection);
    // The data channel is open: the moderation role starts and the call is in call.
    long ChannelOpened();

    // INetworkCall
    long GetRemoteName(QString *name) override;
    long GetRemoteAddress(INetworkAddress **address) override;
    long GetState(int *state, int *reason) override;
    long Connect() override;
    long HangUp() override;
    long Disconnect() override;
    long GetCallId(QUuid *id) override;
    long IsRemoteTypeTwo(bool *yes) override;
    // INetworkCallKeepAlive
    long SendKeepAlive() override;
    long GetSilence(qint64 *silentMs, qint64 *keepAliveMs) override;
    long GetStalled(qint64 *stalledMs) override;
    // INetworkModeration
    long RequestPresentation(bool request) override;
    long GrantPresentation(const QUuid &call, bool grant) override;
    long RequestControl(bool request) override;
    long GrantControl(const QUuid &call, bool grant) override;
    long RequestMedia(unsigned fourCC, bool request) override;
    long GrantMedia(const QUuid &call, unsigned fourCC, bool grant) override;
    // INetworkPacketSender
    long Send(int connection, IPacket *packet) override;
    // INetworkCallStatistics
    long GetControlStatistics(int *queued, int *pending) override;
    long GetDataStatistics(int *queued, int *pending) override;

    // Connection events, passed on by the two connection sinks.
    long OnControlState(int state, int reason);
    long OnDataState(int state, int reason);
    long OnControlPacket(IPacket *packet);
    long OnDataPacket(IPacket *packet);

    // Raised to the moderation listeners on behalf of the moderation object.
    long RaiseRightRequested(const QUuid &call, unsigned tag, bool requested);
    long RaiseRightGranted(const QUuid &call, unsigned tag, bool granted);
    long RaiseParticipantEnter(const QUuid &call, const QUuid &client, int terminalType, const QString &name);
    // Asks the moderation listeners whether sender may grant the right tag; true when one says so.
    bool IsEntitledToGrant(const QUuid &sender, unsigned tag);
    void RaiseGrantRefused(const QString &text);

    const EndpointDescriptor &LocalDescriptor() const { return m_local; }
    const EndpointDescriptor &RemoteDescriptor() const { return m_remote; }
    // The moderation role, once the data channel is open (tests and the presentation look at it).
    Moderation *GetModeration() const { return m_moderation.get(); }

    // The setting that supplies a pass phrase when the caller gives none (empty by default).
    static QString PassPhraseKey();

private:
    long SetState(int state, int reason = -2);
    long SendSetup(bool withPassPhrase);
    long SendChannelOpen(int channel);
    long HandleCallAnswer(IPacket *packet);
    long HandleChannelAnswer(IPacket *packet);
    // The packet goes to the moderation; S_FALSE when it travels on as channel data.
    long DispatchModeration(IPacket *packet);
    long DeliverControl(IPacket *packet);
    long DrainQueue(QList<RefPtr<IPacket>> *queue, bool control);
    void DeleteModeration();
    void ReleaseConnections();
    long Statistics(INetworkStreamStatistics *statistics, int *queued, int *pending);
    long RaiseCallState(int state, int reason);
    long RaiseChannelData(int connection, IPacket *packet);

    SimpleLock m_callLock;
    // When packets and the other side's keep-alives last arrived (network thread writes, any
    // thread reads), on a clock started with the call.
    // Keep-alives are timed per connection: a server may send them on both at once.
    void NoteReceived(IPacket *packet, int connection);
    QElapsedTimer m_receiveClock;
    std::atomic<qint64> m_lastReceiveMs{-1};
    std::atomic<qint64> m_lastKeepAliveMs[2]{{-1}, {-1}};
    std::atomic<qint64> m_keepAliveIntervalMs[2]{{0}, {0}};
    NetworkContext *m_context = nullptr;
    std::unique_ptr<Moderation> m_moderation;
    QString m_passPhrase;
    QString m_host;
    quint16 m_port = 443;
    bool m_useTls = false;
    bool m_encrypted = false;
    int m_state = 0;
    int m_reason = -2;
    bool m_incoming = false;
    bool m_outgoing = false;
    QNetworkProxy m_proxy{QNetworkProxy::NoProxy};
    QUuid m_callId;
    EndpointDescriptor m_local;
    EndpointDescriptor m_remote;
    RefPtr<IPacketAllocator> m_pool;
    RefPtr<INetworkAddress> m_address;
    RefPtr<IConnection> m_control;
    RefPtr<INetworkStreamStatistics> m_controlStatistics;
    RefPtr<IConnection> m_data;
    RefPtr<INetworkStreamStatistics> m_dataStatistics;
    RefPtr<CallConnectionSink> m_controlSink;
    RefPtr<CallConnectionSink> m_dataSink;
    Dispatcher *m_callMap = nullptr;
    Dispatcher *m_moderationMap = nullptr;
    QList<RefPtr<IPacket>> m_controlQueue;
    QList<RefPtr<IPacket>> m_dataQueue;
};

} // namespace KR
