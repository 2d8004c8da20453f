#pragma once
// Listener: accepts TCP connections on a port, reads the first packet of each, reports an
// incoming call and, when told to, accepts it (a call takes over the connection and a call answer
// goes back) or refuses it. The second connection of an accepted call, its data connection, is
// recognised by its channel open and handed to that call.

#include "corvaview/base/eventcontainer.h"
#include "corvaview/base/refptr.h"
#include "corvaview/engine/endpointdescriptor.h"
#include "corvaview/engine/iconnectionevents.h"
#include "corvaview/engine/iconnectorevents.h"
#include "corvaview/engine/ilistener.h"
#include "corvaview/engine/iserverconnectionevents.h"
#include <QtCore/QList>
#include <QtNetwork/QNetworkProxy>

namespace KR {

class Acceptor;
class Call;
class Dispatcher;
class IConnection;
class IPacket;
class NetworkContext;

class Listener : public EventContainer,
                 public IListener,
                 public IConnectorEvents,
                 public IServerConnectionEvents,
                 public IConnectionEvents
{
public:
    explicit Listener(const QString &name = QStringLiteral("Listener"));
    ~Listener() override;

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT

    long SetContext(NetworkContext *context);
    void SetProxy(const QNetworkProxy &proxy) { m_proxy = proxy; }
    // The port listened on (the one the system chose when 0 was asked for); 0 when not listening.
    quint16 ListeningPort() const;

    long Listen(int port) override;
    long StopListening() override;
    long Accept(INetworkCall **call) override;
    long Reject() override;

    long OnConnectorState(int state, int reason) override;
    long OnConnectionState(int state, int reason) override;
    long OnConnectionPacket(IPacket *packet) override;
    long OnCallRequest(const QUuid &call, const QUuid &client, const QUuid &session, int terminalType,
                       const QString &name) override;
    long OnChannelOpen(const QUuid &call, int channel) override;

private:
    long TakeConnection();
    long DropConnection();
    // Forgets the held connection without closing it: someone else holds it now.
    void HandOffConnection();
    long BuildAnswer(int status, const EndpointDescriptor &answering, IPacket **out);
    long SendChannelAnswer(int code);
    // Closes the connections of refused callers, whose answers have had time to leave.
    void CloseRefused();
    IBaseObject *Self() { return BaseObject(); }

    NetworkContext *m_context = nullptr;
    RefPtr<Acceptor> m_acceptor;
    quint16 m_port = 443;
    unsigned m_acceptorCookie = 0;
    unsigned m_serverCookie = 0;
    unsigned m_connectionCookie = 0;
    RefPtr<IConnection> m_connection;
    QList<RefPtr<IConnection>> m_refused;
    RefPtr<Call> m_call;
    EndpointDescriptor m_caller{QStringLiteral("EndpointDescriptor")};
    QNetworkProxy m_proxy{QNetworkProxy::NoProxy};
    Dispatcher *m_listenerMap = nullptr;
};

} // namespace KR
