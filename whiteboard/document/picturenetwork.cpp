/*
 * Starts http and https transfers for pictures and uploads, cuts off replies that outgrow
 * MaxReplyBytes, and offers static checks for what a caller decides between transfers. getPicture
 * and postBody return a running reply with capSize already attached. On a redirect the caller
 * reads the next address with redirectTarget, asks mayRedirect and starts a new transfer; nothing
 * here follows a hop or counts it against MaxRedirects. The only state set up here is the redirect
 * policy and the optional disk cache.
 */
#include "picturenetwork.h"

#include "service/krsocket.h"

#include "app/core/kr.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkDiskCache>
#include <QtNetwork/QNetworkReply>

namespace KR {

PictureNetwork::PictureNetwork(const QString &cacheFolder, QObject *parent)
    : QNetworkAccessManager(parent)
{
    // Covers requests without a redirect attribute of their own, which postBody may be handed.
    setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // Cached pictures are meeting content: the folder is the owner's alone.
    if (!cacheFolder.isEmpty() && Kr::makePrivateDir(cacheFolder)) {
        // Without a cache, PreferCache in getPicture falls through to the network.
        auto *cache = new QNetworkDiskCache(this);
        cache->setCacheDirectory(cacheFolder);
        setCache(cache);
    }
}

QString PictureNetwork::defaultCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/tq5/storage/wb");
}

bool PictureNetwork::isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool PictureNetwork::isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QUrl PictureNetwork::redirectTarget(const QNetworkReply *reply)
{
    if (!reply || !isRedirectStatus(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()))
        return QUrl();
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (target.isEmpty() || !target.isValid())
        return QUrl();
    // The target may be relative: /b.png answered for /a/c.png keeps scheme and host. The web
    // check comes after resolving, since a relative target has no scheme yet.
    const QUrl resolved = reply->url().resolved(target);
    return isWebUrl(resolved) ? resolved : QUrl();
}

bool PictureNetwork::isLocalNetworkHost(const QUrl &url)
{
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost")))
        return true;
    QHostAddress address;
    if (!address.setAddress(host))
        return false;
    bool mapped = false;
    // An IPv6 address that wraps an IPv4 one (the ::ffff: form) is judged by the IPv4 ranges
    // below.
    const quint32 v4mapped = address.toIPv4Address(&mapped);
    if (address.protocol() == QAbstractSocket::IPv4Protocol || mapped) {
        const quint32 a = address.protocol() == QAbstractSocket::IPv4Protocol ? address.toIPv4Address() : v4mapped;
        // Compares the leading bits: 0xac140101 and 0xac100000 at 12 bits both shift to 0xac1, so
        // it is inside; 0xac200001 gives 0xac2 and is outside.
        const auto in = [a](quint32 net, int bits) { return (a >> (32 - bits)) == (net >> (32 - bits)); };
        return in(0x00000000, 8) || in(0x0a000000, 8) || in(0x7f000000, 8) || in(0x64400000, 10)
               || in(0xa9fe0000, 16) || in(0xac100000, 12) || in(0xc0a80000, 16);
    }
    const Q_IPV6ADDR v6 = address.toIPv6Address();
    // Loopback, unspecified, unique local (fc00::/7), link-local (fe80::/10) and site-local (fec0::/10).
    return address.isLoopback() || address == QHostAddress(QHostAddress::AnyIPv6) || (v6[0] & 0xfe) == 0xfc
           || (v6[0] == 0xfe && (v6[1] & 0x80) == 0x80);
}

bool PictureNetwork::mayRedirect(const QUrl &from, const QUrl &to)
{
    if (from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && to.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return false;
    // A local target passes only from a local host. The https rule above comes first and holds
    // between local hosts too.
    return !isLocalNetworkHost(to) || isLocalNetworkHost(from);
}

bool PictureNetwork::mayAuthenticate(const QUrl &url, const QStringList &storageHosts)
{
    // The whole host name must match an entry, so a subdomain of a listed host is refused.
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 && !url.host().isEmpty()
           && storageHosts.contains(url.host(), Qt::CaseInsensitive);
}

QNetworkRequest PictureNetwork::pictureRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setSslConfiguration(KrSocket::tlsConfiguration());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

QNetworkReply *PictureNetwork::getPicture(const QUrl &url)
{
    if (!isWebUrl(url))
        return nullptr;
    QNetworkRequest request = pictureRequest(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    QNetworkReply *reply = get(request);
    capSize(reply);
    return reply;
}

QNetworkReply *PictureNetwork::postBody(const QNetworkRequest &request, const QByteArray &body)
{
    if (!isWebUrl(request.url()))
        return nullptr;
    QNetworkReply *reply = post(request, body);
    capSize(reply);
    return reply;
}

void PictureNetwork::capSize(QNetworkReply *reply)
{
    // An announced length above the cap ends the transfer at once; a reply without one when it
    // passes the cap.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply] {
        // A missing length reads as 0 and passes; so does exactly 67108864 bytes, as the
        // comparison is strict.
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > MaxReplyBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // total is -1 while the length is unknown, so only received can trip the cap then.
        if (received > MaxReplyBytes || total > MaxReplyBytes)
            reply->abort();
    });
}

} // namespace KR

#include "moc_picturenetwork.cpp"
