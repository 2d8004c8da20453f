#pragma once
// NetworkMgr: owns the packet pool, the description of the local endpoint and the listener,
// holds one call at a time (placed with Connect or accepted with WaitForCall), keeps the proxy
// setting, and passes every notification of the listener, the call and its moderation on to its
// own listeners. Everything runs on the thread that started it.

#include "corvaview/base/eventcontainer.h"
#include "corvaview/base/refptr.h"
#include "corvaview/engine/ilistener.h"
#include "corvaview/engine/inetworkcallnotification.h"
#include "corvaview/engine/inetworkmgr.h"
#include "corvaview/engine/networkcontext.h"
#include <QtCore/QObject>

namespace KR {

class Dispatcher;
class Listener;

class NetworkMgr : public QObject,
                   public EventContainer,
                   public INetworkMgr,
                   public IListenerEvents,
                   public INetworkCallNotification,
                   public INetworkModerationNotification
{
    Q_OBJECT
public:
    explicit NetworkMgr(const QString &name = QStringLiteral("NetworkMgr"));
    ~NetworkMgr() override;

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT

    NetworkContext *GetContext() { return &m_context; }
    // The listener's port (for tests that listen on a port the system chose).
    quint16 ListeningPort() const;

    long Start() override;
    long Stop() override;
    long Listen(int port) override;
    long StopListening() override;
    long GetProxy(QNetworkProxy *proxy) override;
    long SetProxy(const QNetworkProxy &proxy) override;
    long Connect(const QString &host, ushort port, bool useSsl, const QString &passPhrase) override;
    long WaitForCall(bool accept) override;
    long HangUp() override;
    long GetCall(INetworkCall **call) override;

    long OnIncomingCall(const QUuid &call, const QString &name) override;
    long OnCallState(int state, int reason) override;
    long OnChannelData(int channel, IPacket *packet) override;
    long OnRightRequested(const QUuid &client, unsigned right, bool requested) override;
    long OnRightGranted(const QUuid &client, unsigned right, bool granted) override;
    long OnRateControl(unsigned rate) override;
    long OnParticipantEnter(const QUuid &call, const QUuid &client, int terminalType, const QString &name) override;
    long OnParticipantLeave(const QUuid &call) override;
    bool IsEntitledToGrant(const QUuid &sender, unsigned tag) override;
    void OnGrantRefused(const QString &text) override;

private:
    long AdviseCall();
    template <class Fn>
    long Raise(Fn &&fn);

    NetworkContext m_context{QStringLiteral("NetworkContext")};
    RefPtr<Listener> m_listener;
    RefPtr<INetworkCall> m_call;
    unsigned m_listenerCookie = 0;
    unsigned m_callCookie = 0;
    unsigned m_moderationCookie = 0;
    Dispatcher *m_networkMap = nullptr;
    QString m_host;
    quint16 m_port = 0;
    bool m_useTls = false;
    QNetworkProxy m_proxy{QNetworkProxy::NoProxy};
};

} // namespace KR
