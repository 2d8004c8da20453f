#include "wbyoutubedownloader.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"
#include "service/krsocket.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryFile>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtWidgets/QMessageBox>

namespace KR {

namespace {

QUrl g_serviceUrl(QStringLiteral("https://www.youtube.com"));
int g_startTimeoutMs = 2000;

bool isIdChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u == '-';
}

// The value after the last "key" that is followed by at least one character other than '&', up
// to the next '&'; what a greedy "^.*key([^&]+).*$" captures, without its backtracking.
bool lastValue(const QString &text, const QString &key, QString *value)
{
    int from = -1;
    for (;;) {
        const int at = text.lastIndexOf(key, from);
        if (at < 0)
            return false;
        const int start = at + key.size();
        int end = start;
        while (end < text.size() && text.at(end) != QLatin1Char('&'))
            ++end;
        if (end > start) {
            *value = text.mid(start, end - start);
            return true;
        }
        if (at == 0)
            return false;
        from = at - 1;
    }
}

bool isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// A name that is safe as the start of a file name in the cache folder.
QString safePrefix(const QString &name)
{
    QString out;
    for (const QChar c : name) {
        if (out.size() >= 64)
            break;
        if (isIdChar(c) || (c == QLatin1Char('.') && !out.isEmpty()))
            out += c;
    }
    return out.isEmpty() ? QStringLiteral("video") : out;
}

void downloadWarn(const QString &title, const QString &text)
{
    KrLog::log(QStringLiteral("Movie download: ") + text, 1);
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
    Kr::dialogSeam()->exec(&box);
}

} // namespace

WbYoutubeDownloader::WbYoutubeDownloader()
    : m_infoManager(new QNetworkAccessManager(this)), m_streamManager(new QNetworkAccessManager(this))
{
    qRegisterMetaType<QFile *>("QFile*");
    connect(m_infoManager, &QNetworkAccessManager::finished, this, &WbYoutubeDownloader::SlotGotVideoInfo);
    connect(&m_startTimer, &QTimer::timeout, this, &WbYoutubeDownloader::SlotDownloadStartTimeOut);
}

WbYoutubeDownloader::~WbYoutubeDownloader()
{
    m_startTimer.stop();
    reset();
    delete m_infoManager;
    delete m_streamManager;
}

void WbYoutubeDownloader::setServiceUrl(const QUrl &url) { g_serviceUrl = url; }
QUrl WbYoutubeDownloader::serviceUrl() { return g_serviceUrl; }
void WbYoutubeDownloader::setStartTimeoutMs(int ms) { g_startTimeoutMs = ms; }

QString WbYoutubeDownloader::currentFileName() const
{
    return m_readingFile ? m_readingFile->fileName() : QString();
}

QString WbYoutubeDownloader::videoIdOf(const QString &link)
{
    const QString key = QStringLiteral("v=");
    int from = -1;
    for (;;) {
        const int at = link.lastIndexOf(key, from);
        if (at < 0)
            break;
        int end = at + 2;
        while (end < link.size() && isIdChar(link.at(end)))
            ++end;
        if (end > at + 2)
            return link.mid(at + 2, end - at - 2);
        if (at == 0)
            break;
        from = at - 1;
    }
    return QString();
}

QString WbYoutubeDownloader::decodeRepeatedly(const QString &text)
{
    QString out = text;
    // Each decoding that changes the text makes it shorter, so this ends; a '%' that decodes to
    // nothing new ends it at once.
    while (out.contains(QLatin1Char('%'))) {
        const QString decoded = QString::fromLatin1(QByteArray::fromPercentEncoding(out.toLatin1()));
        if (decoded == out)
            break;
        out = decoded;
    }
    return out;
}

WbYoutubeDownloader::VideoInfo WbYoutubeDownloader::parseVideoInfo(const QByteArray &body)
{
    VideoInfo info;
    const QString text = QString::fromUtf8(body.constData(), int(qstrnlen(body.constData(), uint(body.size()))));
    QString token;
    if (lastValue(text, QStringLiteral("&token="), &token)) {
        info.hasToken = true;
        info.token = decodeRepeatedly(token);
    }
    QString map;
    if (!lastValue(text, QStringLiteral("&url_encoded_fmt_stream_map="), &map))
        return info;
    info.hasStreamMap = true;
    map = QUrl::fromPercentEncoding(map.toUtf8());
    const QStringList entries = map.split(QLatin1Char(','));
    for (const QString &entry : entries) {
        int format = -1;
        QString address;
        bool hasFormat = false;
        const QStringList parts = entry.split(QLatin1Char('&'), Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            const QString value = part.mid(part.indexOf(QLatin1Char('=')) + 1);
            if (part.startsWith(QLatin1String("itag="))) {
                format = value.toInt();
                hasFormat = true;
            } else if (part.startsWith(QLatin1String("url="))) {
                address = QUrl::fromPercentEncoding(value.toUtf8());
            }
        }
        if (!hasFormat || address.isEmpty() || format != PlayableFormat)
            continue;
        // Only web addresses: a reply never makes the player open a local file or another scheme.
        const QUrl url = QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode);
        if (!isWebUrl(url))
            continue;
        info.streamUrl = url.toString(QUrl::FullyEncoded);
        break;
    }
    return info;
}

void WbYoutubeDownloader::requestVideoInfo(const QString &link)
{
    if (link.isEmpty())
        return;
    m_link = link;
    const QString id = videoIdOf(link);
    if (id.isEmpty()) {
        downloadWarn(QString(), tr("Cannot get video id for %1").arg(link));
        return;
    }
    m_fileName = id;
    QUrl url = g_serviceUrl;
    url.setPath(QStringLiteral("/get_video_info"));
    url.setQuery(QStringLiteral("video_id=%1&el=embedded&ps=default&eurl=&gl=US&hl=en").arg(id));
    QNetworkRequest request(url);
    request.setSslConfiguration(KrSocket::tlsConfiguration());
    m_infoManager->get(request);
}

void WbYoutubeDownloader::SlotRetryYoutubeUrlInfo() { requestVideoInfo(m_link); }

void WbYoutubeDownloader::SlotGotVideoInfo(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        return;
    const VideoInfo info = parseVideoInfo(reply->read(MaxInfoBytes));
    if (!info.hasToken && m_infoRetries < MaxTokenRetries) {
        ++m_infoRetries;
        QTimer::singleShot(TokenRetryMs, this, &WbYoutubeDownloader::SlotRetryYoutubeUrlInfo);
        return;
    }
    // After the last retry a reply without a token goes on with an empty one.
    m_fileName = info.token;
    if (!info.hasStreamMap) {
        downloadWarn(QString(), tr("Error processing youtube information"));
        return;
    }
    if (!info.streamUrl.isEmpty()) {
        m_streamUrl = info.streamUrl;
        SlotGotStreamUrl(m_streamUrl);
        return;
    }
    if (m_attempts > MaxAttempts) {
        emit SignalDownloadAborted();
        m_attempts = 0;
    } else if (m_streamUrl.isEmpty()) {
        requestVideoInfo(m_link);
        emit SignalFailedToGetVideoInfo();
        ++m_attempts;
    }
}

void WbYoutubeDownloader::SlotGotStreamUrl(const QString &url)
{
    const QUrl address(url);
    if (!isWebUrl(address))
        return;
    QString name = m_fileName;
    if (name.isEmpty()) {
        name = url;
        name.replace(QLatin1Char(','), QLatin1Char('.'));
        name.remove(QLatin1Char('/')).remove(QLatin1Char('\\')).remove(QLatin1Char(':'));
    }
    reset();
    // The name comes from the network: it only starts the name of a file that QTemporaryFile
    // makes anew in the cache folder, so no existing file is ever opened or removed.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(dir);
    auto writing = std::make_unique<QTemporaryFile>(dir + QLatin1Char('/') + safePrefix(name) + QStringLiteral("-XXXXXX"));
    auto reading = std::make_unique<QFile>();
    if (!writing->open() || (reading->setFileName(writing->fileName()), !reading->open(QIODevice::ReadOnly))) {
        KrLog::log(QStringLiteral("Movie download: cannot make a temporary file in ") + dir, 1);
        emit SignalDownloadAborted();
        return;
    }
    m_writingFile = std::move(writing);
    m_readingFile = std::move(reading);
    m_streamUrl = url;
    m_finished = false;
    m_bytesRead = 0;
    QNetworkRequest request(address);
    request.setSslConfiguration(KrSocket::tlsConfiguration());
    m_streamReply = m_streamManager->get(request);
    connect(m_streamReply, &QNetworkReply::readyRead, this, &WbYoutubeDownloader::SlotStreamReadNow);
    connect(m_streamReply, &QNetworkReply::downloadProgress, this, &WbYoutubeDownloader::SlotDownloadProgress);
    connect(m_streamReply, &QNetworkReply::finished, this, &WbYoutubeDownloader::SlotDownloadFinished,
            Qt::QueuedConnection);
    m_startClock.start();
    m_progressClock.start();
    m_startTimer.start(g_startTimeoutMs);
}

void WbYoutubeDownloader::SlotStreamReadNow()
{
    if (!m_streamReply || !m_writingFile)
        return;
    const QByteArray data = m_streamReply->readAll();
    m_bytesRead += data.size();
    if (m_writingFile->write(data) != data.size())
        KrLog::log(QStringLiteral("Movie download: cannot write ") + m_writingFile->fileName(), 1);
    m_writingFile->flush();
}

void WbYoutubeDownloader::SlotDownloadFinished()
{
    if (!m_streamReply || sender() != m_streamReply || !m_writingFile)
        return;
    SlotStreamReadNow();
    m_writingFile->flush();
    // A download cut by an error stays open for the start time-out to restart it.
    if (m_streamReply->error() == QNetworkReply::NoError) {
        m_writingFile->close();
        m_finished = true;
    }
}

void WbYoutubeDownloader::offerReadingFile()
{
    if (!m_readingFile)
        return;
    m_sourceSignalled = true;
    emit SignalSetCurrentSource(m_readingFile.get());
}

void WbYoutubeDownloader::SlotDownloadProgress(qint64 received, qint64 total)
{
    m_hasData = received > 0;
    m_bytesReceived = received;
    m_bytesTotal = total;
    if (received >= total && total > MinStartBytes && received > MinStartBytes) {
        if (!m_readySignalled) {
            m_readySignalled = true;
            emit SignalReadyForPlayback();
        }
        if (!m_sourceSignalled)
            offerReadingFile();
        emit SignalProgress(100);
    } else if (total > MinStartBytes && received > MinStartBytes) {
        const int percent = int(double(received) / double(total) * 100);
        emit SignalProgress(percent);
        if (percent > 0 && !m_readySignalled) {
            m_readySignalled = true;
            emit SignalReadyForPlayback();
        }
    } else if (total == 0) {
        emit SignalProgress(0);
    }
    if (m_progressClock.elapsed() > 1000) {
        m_progressClock.start();
        if (received > PlayableBytes && received > qint64(double(total) * 0.001) && m_startClock.elapsed() > 1000 &&
            !m_sourceSignalled)
            offerReadingFile();
    }
}

void WbYoutubeDownloader::SlotDownloadStartTimeOut()
{
    // Progress reports come at most every 100 ms or so; what was really read counts as well.
    const qint64 received = qMax(m_bytesReceived, m_bytesRead);
    if (!m_sourceSignalled && received > MinStartBytes)
        offerReadingFile();
    m_startTimer.stop();
    // Restarted only while the download has not really started (no data, or a few bytes),
    // whether its length is known or not, and never more often than the attempts allow: a
    // stream without a length that flows goes on.
    if (m_finished || m_streamUrl.isEmpty() || received >= MinStartBytes)
        return;
    if (m_attempts > MaxAttempts) {
        discardStreamReply();
        emit SignalDownloadAborted();
        m_attempts = 0;
        return;
    }
    emit SignalDownloadAttemptFailed();
    restart();
    ++m_attempts;
}

void WbYoutubeDownloader::restart()
{
    discardStreamReply();
    SlotGotStreamUrl(m_streamUrl);
}

void WbYoutubeDownloader::discardStreamReply()
{
    if (!m_streamReply)
        return;
    QNetworkReply *reply = m_streamReply;
    m_streamReply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void WbYoutubeDownloader::reset()
{
    discardStreamReply();
    // The movie may hold the file offered last: it watches the file object and lets go of it when
    // it is deleted here, and the next reading file is offered anew.
    if (m_readingFile) {
        m_readingFile->close();
        m_readingFile.reset();
        m_sourceSignalled = false;
    }
    if (m_writingFile) {
        m_writingFile->close();
        m_writingFile.reset(); // removes the file from the disk
    }
}

} // namespace KR

#include "moc_wbyoutubedownloader.cpp"
