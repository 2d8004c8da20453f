#pragma once
// KrNetworkManager: the network access manager behind every embedded page. One cache-control value
// applies to every request: prefer the cache while online, only the cache while offline (the
// client is offline exactly when this manager says so). Requests go through the client's proxies
// (KrProxyList) with its TLS settings: certificates are verified, never ignored. Redirects are
// followed by the page itself, so the page's address (and with it the origin the bridge and the
// credentials check) is always where the content came from.
// GUI thread only.

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslConfiguration>

class KrNetworkManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit KrNetworkManager(QObject *parent = nullptr);

    void setCacheMode(QNetworkRequest::CacheLoadControl mode) { m_cacheMode = mode; }
    bool isOffline() const { return m_cacheMode == QNetworkRequest::AlwaysCache; }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override;

private:
    QNetworkRequest::CacheLoadControl m_cacheMode = QNetworkRequest::PreferCache;
    QSslConfiguration m_tls;
};
