/*
 * Puts the client's proxy, cache mode and TLS settings under the requests of the embedded pages.
 * createRequest adjusts a copy of each request and hands it to Qt, which asks KrProxyFactory for
 * the proxy. The TLS settings are taken once, at construction, while the cache mode is read per
 * request, so a change of mode affects later requests only.
 */
#include "qmlui/web/krnetworkmanager.h"

#include <QtNetwork/QNetworkProxyFactory>
#include <QtNetwork/QNetworkReply>

#include "app/core/krlog.h"
#include "service/krproxyinfo.h"
#include "service/krproxylist.h"
#include "service/krsocket.h"

namespace {

// The client's proxy for each request, as its own connections choose it.
class KrProxyFactory : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        const bool https = query.protocolTag().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
        KrProxyInfo *info = nullptr;
        if (KrProxyList::proxyFor(https, &info) != 0 || !info)
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        // Invalid matches neither accepted type below, so a type left unset leads to a direct
        // connection, as does a missing host or port.
        int type = KrProxyInfo::Invalid;
        QString host, user, password;
        quint16 port = 0;
        info->fields(&type, &host, &port, &user, &password);
        if (host.isEmpty() || port == 0 || (type != KrProxyInfo::Http && type != KrProxyInfo::Socks5))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return {QNetworkProxy(type == KrProxyInfo::Http ? QNetworkProxy::HttpProxy : QNetworkProxy::Socks5Proxy,
                              host, port, user, password)};
    }
};

} // namespace

KrNetworkManager::KrNetworkManager(QObject *parent)
    : QNetworkAccessManager(parent), m_tls(KrSocket::tlsConfiguration())
{
    setProxyFactory(new KrProxyFactory); // the manager owns it
    setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // A page whose certificate does not verify is not shown: the errors are only logged.
    connect(this, &QNetworkAccessManager::sslErrors, this, [](QNetworkReply *reply, const QList<QSslError> &errors) {
        // ignoreSslErrors is not called here, so Qt ends the load; user info and query are cut
        // from the logged address because they can carry private values.
        for (const QSslError &e : errors)
            KrLog::log(QStringLiteral("Web page TLS error (%1): %2")
                           .arg(reply->url().toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery), e.errorString()),
                       1);
    });
}

QNetworkReply *KrNetworkManager::createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData)
{
    QNetworkRequest copy(request);
    copy.setAttribute(QNetworkRequest::CacheLoadControlAttribute, m_cacheMode);
    // An attribute on the request outranks the manager's policy, so a caller's own choice is
    // overwritten here as well.
    copy.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (copy.url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        copy.setSslConfiguration(m_tls);
    return QNetworkAccessManager::createRequest(op, copy, outgoingData);
}
