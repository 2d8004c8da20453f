#pragma once
// BrevlowNetwork: the network access of the learning platform's file bridge. Every request goes
// through the client's proxies (KrProxyList) with the client's TLS settings, the peer verified;
// redirects are never followed by Qt: the bridge resolves each one itself (redirectTarget) and
// follows at most MaxRedirects, to https only.

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkRequest>

class QNetworkReply;

namespace KR {

class BrevlowNetwork : public QNetworkAccessManager
{
    Q_OBJECT
public:
    static constexpr int MaxRedirects = 5;
    // HTTP authentication is answered this many times per request at most.
    static constexpr int MaxAuthentications = 3;

    explicit BrevlowNetwork(QObject *parent = nullptr);

    // http or https with a host.
    static bool isWebUrl(const QUrl &url);
    // The address a redirect answer (301, 302, 303, 307, 308) names, resolved against the reply's
    // own address; an empty URL for any other answer. *refused is set when the answer is a
    // redirect whose target may not be followed (not https, or no valid address).
    static QUrl redirectTarget(const QNetworkReply *reply, bool *refused);
    // A request with the client's TLS settings and no automatic redirects.
    static QNetworkRequest baseRequest(const QUrl &url);
};

} // namespace KR
