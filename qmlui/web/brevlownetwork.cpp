/*
 * Gives the transfers a network manager that picks a proxy per request and leaves redirects to its
 * caller. Requests start from baseRequest; once a reply has arrived, redirectTarget reads its
 * status and yields the next address, or an empty one whose refused flag tells a rejected redirect
 * from an ordinary answer. Nothing is remembered between calls, so counting redirects falls to the
 * caller.
 */
#include "qmlui/web/brevlownetwork.h"

#include <QtNetwork/QNetworkProxyFactory>
#include <QtNetwork/QNetworkReply>

#include "platform/krhresult.h"
#include "service/krproxyinfo.h"
#include "service/krproxylist.h"
#include "service/krsocket.h"

namespace KR {

namespace {

// The client's proxy for the kind of exchange, asked for every request so that a change of the
// proxy settings applies to the next one.
class ClientProxies : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        const bool https = query.protocolTag().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
        KrProxyInfo *info = nullptr;
        int type = KrProxyInfo::Direct;
        QString host, user, password;
        quint16 port = 0;
        // The order of the tests matters: info is read only after the lookup succeeded and gave a
        // pointer. A failed lookup, an empty host or port 0 means a direct connection.
        if (KR_FAILED(KrProxyList::proxyFor(https, &info)) || !info
            || KR_FAILED(info->fields(&type, &host, &port, &user, &password)) || host.isEmpty() || port == 0)
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        if (type == KrProxyInfo::Http)
            return {QNetworkProxy(QNetworkProxy::HttpProxy, host, port, user, password)};
        if (type == KrProxyInfo::Socks5)
            return {QNetworkProxy(QNetworkProxy::Socks5Proxy, host, port, user, password)};
        return {QNetworkProxy(QNetworkProxy::NoProxy)};
    }
};

bool isRedirectStatus(int status)
{
    // A reply without a status converts to 0 and, like 304, counts as no redirect.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

BrevlowNetwork::BrevlowNetwork(QObject *parent) : QNetworkAccessManager(parent)
{
    setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    setProxyFactory(new ClientProxies); // owned by the manager
}

bool BrevlowNetwork::isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QUrl BrevlowNetwork::redirectTarget(const QNetworkReply *reply, bool *refused)
{
    *refused = false;
    if (!reply || !isRedirectStatus(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()))
        return QUrl();
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    // A relative target keeps the reply's scheme and host: "/b/c" answered for "/a" leads to
    // "/b/c" on the same server.
    const QUrl resolved = target.isValid() ? reply->url().resolved(target) : QUrl();
    // A missing or invalid target is an empty URL here, so a redirect status without a usable
    // address is refused, not taken for a final answer.
    if (!isWebUrl(resolved) || resolved.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
        *refused = true;
        return QUrl();
    }
    return resolved;
}

QNetworkRequest BrevlowNetwork::baseRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setSslConfiguration(KrSocket::tlsConfiguration());
    // A request's own policy takes precedence over the manager's, so both are set to manual.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

} // namespace KR

#include "moc_brevlownetwork.cpp"
