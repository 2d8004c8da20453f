#pragma once
// Presence: keeps the service informed about the signed-in user's state (logged in at a location,
// client running, present or away, call status) and polls it for presence events: the same
// account logging in elsewhere, a new polling interval, the user's voice queues. Every exchange is
// a verified HTTPS GET of the web service's "Control" command, answered with XML.

#include <QtCore/QObject>
#include <QtCore/QString>

class QDomDocument;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

class Presence : public QObject
{
    Q_OBJECT
public:
    explicit Presence(QObject *parent = nullptr);
    ~Presence() override;

    // Process-wide login values; a "/" is appended to the base URL when it has none.
    static void setLogin(const QString &baseUrl, const QString &email, const QString &password,
                         const QString &locationKey, const QString &userAgent);
    // Test seam: the first poll after construction (15000 ms) and the first retry after a failed
    // request (15000 ms, doubling up to the polling interval).
    static void setTimingForTest(int firstPollMs, int retryMs);

    // The window's presence signals drive this client; its reports reach the window's slots
    // SlotNewLoginLocation(QString) and SlotQueueInfo(QString).
    template<class Window>
    void connectToWindow(Window *window)
    {
        connect(window, &Window::SignalPresenceLogin, this, &Presence::SlotPresenceLogin);
        connect(window, &Window::SignalPresenceClearLogin, this, &Presence::SlotPresenceClearLogin);
        connect(window, &Window::SignalPresenceRunning, this, &Presence::SlotPresenceRunning);
        connect(window, &Window::SignalPresenceCallStatus, this, &Presence::SlotPresenceCallStatus);
        connect(window, &Window::SignalPresenceAtKeyboard, this, &Presence::SlotPresenceAtKeyboard);
        connect(this, &Presence::SignalNewLoginLocation, window, &Window::SlotNewLoginLocation);
        connect(this, &Presence::SignalQueueInfo, window, &Window::SlotQueueInfo);
    }
    // A good reply's body: its events are processed and the next poll is scheduled. A body that is
    // too large, too deeply nested or not XML counts as one without events.
    void handleReplyBody(const QByteArray &body);
    qint64 lastSequence() const { return m_lastSeq; }
    int eventsInterval() const { return m_eventsInterval; }

signals:
    void SignalNewLoginLocation(QString location);
    void SignalQueueInfo(QString queues);

public slots:
    void replyFinished(QNetworkReply *reply);
    void SlotTimerGetEvents();
    void SlotPresenceLogin(QString location);
    void SlotPresenceClearLogin();
    void SlotPresenceRunning(bool running);
    void SlotPresenceCallStatus(QString text, bool voice, bool data, bool incoming);
    void SlotPresenceAtKeyboard(bool present);

private:
    void makeRequest(const QString &command, const QString &parameters);
    void processEvents(const QDomDocument &document);
    QString lastSeqParameter() const;

    QNetworkAccessManager *m_manager;
    qint64 m_lastSeq = 0;
    QTimer *m_eventsTimer;
    int m_eventsInterval = 300000;
    int m_retryDelay = 0;
};
