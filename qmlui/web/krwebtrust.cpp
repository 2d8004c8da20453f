/*
 * Decides whether a page is trusted by comparing its origin with the service's web server and the
 * learning platform; path and query play no part.
 */
#include "qmlui/web/krwebtrust.h"

#include "service/xps.h"

namespace {

QUrl &learningPlatform()
{
    static QUrl url;
    return url;
}

int portOf(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
}

bool isHttpsOf(const QUrl &url, const QUrl &trusted)
{
    // An address that is not set has no host, so it matches no page; an http address is not
    // trusted either.
    return trusted.isValid() && !trusted.host().isEmpty()
        && trusted.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && KrWebTrust::sameOrigin(url, trusted);
}

} // namespace

QUrl KrWebTrust::serviceUrl() { return Xps::configuredWebServerUrl(); }

QUrl KrWebTrust::learningPlatformUrl() { return learningPlatform(); }

bool KrWebTrust::sameOrigin(const QUrl &a, const QUrl &b)
{
    if (!a.isValid() || !b.isValid() || a.host().isEmpty())
        return false;
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && portOf(a) == portOf(b) && portOf(a) > 0;
}

bool KrWebTrust::isServicePage(const QUrl &url) { return isHttpsOf(url, serviceUrl()); }

bool KrWebTrust::isTrustedPage(const QUrl &url)
{
    return isServicePage(url) || isHttpsOf(url, learningPlatformUrl());
}
