#pragma once
// Connector: resolves a host name and connects a TLS-capable socket to it, directly or through
// the proxy it is given. Encryption starts only when the stream is asked for it.

#include "corvaview/base/refptr.h"
#include "corvaview/engine/connectioninitiator.h"
#include "corvaview/engine/inetworkaddressnotification.h"
#include <QtNetwork/QAbstractSocket>
#include <QtNetwork/QNetworkProxy>

class QAuthenticator;

namespace KR {

class INetworkAddress;

class Connector : public ConnectionInitiator, public INetworkAddressNotification
{
    Q_OBJECT
public:
    explicit Connector(const QString &name = QStringLiteral("Connector"));
    ~Connector() override;

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT

    long SetAddress(INetworkAddress *address);
    long SetPort(quint16 port);
    void SetProxy(const QNetworkProxy &proxy) { m_proxy = proxy; }
    long Start() override;
    long Stop() override;

    long OnAddressState(int state, int reason) override;
    long OnHostInfo(const QHostInfo &info) override;
    long OnAddressError(int reason) override;

public slots:
    void SlotSocketConnected();
    void SlotSocketDisconnected();
    void SlotSocketError(QAbstractSocket::SocketError error);
    void SlotSocketProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);

private:
    void Unadvise();

    RefPtr<INetworkAddress> m_address;
    unsigned m_addressCookie = 0;
    QString m_requestedHost;
    quint16 m_port = 0;
    QString m_resolvedHost;
    QNetworkProxy m_proxy{QNetworkProxy::NoProxy};
};

} // namespace KR
