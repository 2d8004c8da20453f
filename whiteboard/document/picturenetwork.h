#pragma once
// PictureNetwork: the network access of cloud pictures, for downloads onto slides and uploads to
// the meeting's storage. Only web addresses (http, https) are requested; TLS is verified with the
// client's settings; redirects are left to the caller, who follows a few hops at most, never
// from https to http nor from a public host into the local network (mayRedirect); a reply
// larger than the cap is cut off; credentials go only to a storage host over https. Downloads
// prefer the disk cache.

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkRequest>

class QNetworkReply;

namespace KR {

class PictureNetwork : public QNetworkAccessManager
{
    Q_OBJECT
public:
    static constexpr int MaxRedirects = 5;
    // No picture or upload answer is larger.
    static constexpr qint64 MaxReplyBytes = 64 * 1024 * 1024;

    // cacheFolder: the disk cache's folder, made the owner's alone (0700); empty, or a folder
    // that cannot be made private, for none.
    explicit PictureNetwork(const QString &cacheFolder, QObject *parent = nullptr);
    // "tq5/storage/wb" in the user's documents folder.
    static QString defaultCacheFolder();

    static bool isWebUrl(const QUrl &url);
    static bool isRedirectStatus(int status);
    // The address a redirect answer (301, 302, 303, 307, 308) names, resolved against the reply's
    // own address; invalid for other answers and for targets that are no web addresses.
    static QUrl redirectTarget(const QNetworkReply *reply);
    // Whether a redirect from one address to another may be followed: never from https down to
    // http, and never to a loopback, private or link-local host (or "localhost") from a host that
    // is none. The addresses come from the participants; the host is judged as written, since a
    // name is only resolved by the request itself.
    static bool mayRedirect(const QUrl &from, const QUrl &to);
    // Whether the host of url is this machine or the local network, as written.
    static bool isLocalNetworkHost(const QUrl &url);
    // Whether a server at url may be given the user's credentials: over https, and only a host
    // the service named as storage.
    static bool mayAuthenticate(const QUrl &url, const QStringList &storageHosts);

    // The request every transfer uses: the client's TLS settings, no automatic redirects.
    static QNetworkRequest pictureRequest(const QUrl &url);
    // A download preferring the disk cache; null for an address that is no web address.
    QNetworkReply *getPicture(const QUrl &url);
    // Null for an address that is no web address.
    QNetworkReply *postBody(const QNetworkRequest &request, const QByteArray &body);

private:
    void capSize(QNetworkReply *reply);
};

} // namespace KR
