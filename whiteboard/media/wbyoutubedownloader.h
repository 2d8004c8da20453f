#pragma once
// WbYoutubeDownloader: turns a link to a video on the video service into a local file that a
// movie can play while it is still being written. It asks the service's information endpoint for
// the video's formats, downloads the one stream it can play into a temporary file in the cache
// folder, offers that file to the movie once enough has arrived, and restarts a download that
// does not get going, a bounded number of times.

#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <memory>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryFile;

namespace KR {

class WbYoutubeDownloader : public QObject
{
    Q_OBJECT
public:
    // A download below this many bytes does not count as started.
    static constexpr qint64 MinStartBytes = 300;
    // Restarts and re-requests after which the downloader gives up.
    static constexpr int MaxAttempts = 5;
    static constexpr int MaxTokenRetries = 3;
    static constexpr int TokenRetryMs = 200;
    // What a playable stream must have before it is offered without knowing its length.
    static constexpr qint64 PlayableBytes = 192 * 1024;
    // The format number of the one stream kind the player is given.
    static constexpr int PlayableFormat = 18;
    // Information replies are read up to this size.
    static constexpr qint64 MaxInfoBytes = 4 * 1024 * 1024;

    // What one information reply says.
    struct VideoInfo
    {
        bool hasToken = false;
        QString token;       // percent-decoded
        bool hasStreamMap = false;
        QString streamUrl;   // of the playable format; empty when none is listed
    };

    WbYoutubeDownloader();
    ~WbYoutubeDownloader() override;

    void requestVideoInfo(const QString &link);
    // The reading file's name; empty when there is none.
    QString currentFileName() const;
    // The file last offered through SignalSetCurrentSource, while it exists; an offer that
    // arrives queued after a restart names a file that is no longer this one.
    QFile *readingFile() const { return m_readingFile.get(); }
    int attempts() const { return m_attempts; }

    // The video id of a link (after the last "v=" that an id follows); empty when there is none.
    static QString videoIdOf(const QString &link);
    static VideoInfo parseVideoInfo(const QByteArray &body);
    // Decodes '%' escapes again and again while the text still holds one that decodes; a '%'
    // that does not start an escape stays as it is.
    static QString decodeRepeatedly(const QString &text);

    // Where the information endpoint lives (scheme, host and port); tests point it at a local
    // server. Process-wide.
    static void setServiceUrl(const QUrl &url);
    static QUrl serviceUrl();
    // The start time-out (2000 ms); tests shorten it. Process-wide.
    static void setStartTimeoutMs(int ms);

signals:
    void SignalReadyForPlayback();
    void SignalProgress(qreal percent);
    void SignalFailedToGetVideoInfo();
    void SignalDownloadAttemptFailed();
    void SignalDownloadAborted();
    void SignalSetCurrentSource(QFile *file);

public slots:
    void SlotGotStreamUrl(const QString &url);
    void SlotGotVideoInfo(QNetworkReply *reply);
    void SlotStreamReadNow();
    void SlotDownloadProgress(qint64 received, qint64 total);
    void SlotDownloadStartTimeOut();
    void SlotRetryYoutubeUrlInfo();
    void SlotDownloadFinished();

private:
    void reset();
    void restart();
    void discardStreamReply();
    void offerReadingFile();

    std::unique_ptr<QFile> m_readingFile;
    std::unique_ptr<QTemporaryFile> m_writingFile;
    QNetworkAccessManager *m_infoManager;
    QNetworkAccessManager *m_streamManager;
    qint64 m_bytesReceived = 0;
    qint64 m_bytesTotal = 0;
    bool m_hasData = false;
    QString m_streamUrl;
    QString m_fileName;
    QString m_link;
    int m_attempts = 0;
    QNetworkReply *m_streamReply = nullptr;
    QTimer m_startTimer;
    bool m_readySignalled = false;
    bool m_sourceSignalled = false;
    int m_infoRetries = 0;
    QElapsedTimer m_startClock;
    QElapsedTimer m_progressClock;
    bool m_finished = false;
    // Bytes of the running download written to the file.
    qint64 m_bytesRead = 0;
};

} // namespace KR
