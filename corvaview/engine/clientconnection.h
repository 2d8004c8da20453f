#pragma once
// ClientConnection: a connection that the calling endpoint opens to the data server, directly
// or through a proxy: 0 idle, 1 resolving, 2 resolved, 3 connecting, 4 stream open, 5 encrypted,
// ending in 8 (disconnected), 9 (failed), 11 (certificate refused) or 12 (no TLS).

#include "corvaview/engine/baseconnection.h"
#include "corvaview/engine/iconnectorevents.h"
#include <QtNetwork/QNetworkProxy>

namespace KR {

class ClientConnection : public BaseConnection, public IConnectorEvents
{
    Q_OBJECT
public:
    explicit ClientConnection(const QString &name = QStringLiteral("ClientConnection"));
    ~ClientConnection() override;

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT

    long SetAddress(INetworkAddress *address);
    long SetPort(quint16 port);
    // Credentials of an authenticating proxy travel inside the proxy value.
    void SetProxy(const QNetworkProxy &proxy) { m_proxy = proxy; }
    long Open(bool control) override;
    long Close() override;

    long OnConnectorState(int state, int reason) override;

private:
    long Connect();
    void DropConnector();

    quint16 m_port = 0;
    unsigned m_connectorCookie = 0;
    QNetworkProxy m_proxy{QNetworkProxy::NoProxy};
};

} // namespace KR
