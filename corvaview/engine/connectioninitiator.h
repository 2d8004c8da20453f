#pragma once
// ConnectionInitiator: the common part of the connector and the acceptor: the state reported to
// listeners, and the connected socket that it owns until a stream takes it.

#include "corvaview/base/eventcontainer.h"
#include "corvaview/engine/iconnector.h"
#include <QtCore/QObject>

class QSslSocket;

namespace KR {

class Dispatcher;
class NetworkContext;

class ConnectionInitiator : public QObject, public EventContainer, public IConnector
{
    Q_OBJECT
public:
    explicit ConnectionInitiator(const QString &name);
    ~ConnectionInitiator() override;

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT

    long SetContext(NetworkContext *context);
    long GetState(int *state, int *reason) override;
    long Start() override;
    long Stop() override;
    long Close() override;
    // Only in state 6: the stream takes the socket.
    long CreateStream(INetworkStream **stream, bool control) override;

protected:
    void DeleteThis() override;
    long SetState(int state, int reason = -2);
    // Closes and forgets the socket held.
    bool DropSocket();

    NetworkContext *m_context = nullptr;
    int m_state = 0;
    int m_reason = -2;
    QSslSocket *m_socket = nullptr;
    Dispatcher *m_initiatorMap = nullptr;
    bool m_destroying = false;
};

} // namespace KR
