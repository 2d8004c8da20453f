/*
 * Reports the user's state to a web service and polls it for events, both as GET requests through
 * one network manager. Each reply, whichever command caused it, goes through the same path: its
 * XML is checked, new events are turned into signals, and the single-shot timer is set for the
 * next poll. A failed request sets the timer too, with a growing delay. The sequence number of the
 * last event handled goes out with each request and filters what comes back.
 */
#include "telephony/presence.h"

#include <QtCore/QTextStream>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtCore/QXmlStreamReader>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtXml/QDomDocument>

#include "service/krsocket.h"

namespace {
struct Login
{
    QString baseUrl;
    QString email;
    QString password;
    QString locationKey;
    QString userAgent;
};
// One login shared by all Presence objects, so setLogin can be called before one exists.
Login &login()
{
    static Login l;
    return l;
}
int g_firstPollMs = 15000;
int g_retryMs = 15000;
// A service that asks for an interval of 0 gets polled once a second, not in a loop.
const int kMinimumIntervalMs = 1000;

// Event replies are small; what is larger or nested deeper than any event is not read.
const qint64 kMaximumReplyBytes = 1024 * 1024;
const int kMaximumDepth = 32;

// Walks the text as a stream before a document tree is built from it, so deep nesting is refused
// at level 33. Malformed text ends the loop and passes here; setContent rejects it afterwards.
bool isShallowXml(const QByteArray &body)
{
    QXmlStreamReader reader(body);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType t = reader.readNext();
        if (t == QXmlStreamReader::StartElement && ++depth > kMaximumDepth)
            return false;
        if (t == QXmlStreamReader::EndElement)
            --depth;
    }
    return true;
}

QString encode(const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }
} // namespace

Presence::Presence(QObject *parent) : QObject(parent), m_manager(new QNetworkAccessManager(this)), m_eventsTimer(new QTimer(this))
{
    connect(m_manager, &QNetworkAccessManager::finished, this, &Presence::replyFinished);
    connect(m_eventsTimer, &QTimer::timeout, this, &Presence::SlotTimerGetEvents, Qt::QueuedConnection);
    m_eventsTimer->setSingleShot(true);
    m_eventsTimer->start(g_firstPollMs);
}

Presence::~Presence() = default;

void Presence::setLogin(const QString &baseUrl, const QString &email, const QString &password,
                        const QString &locationKey, const QString &userAgent)
{
    Login &l = login();
    // makeRequest appends "Control" directly, so the base must end in a slash.
    l.baseUrl = baseUrl.endsWith(QLatin1Char('/')) ? baseUrl : baseUrl + QLatin1Char('/');
    l.email = email;
    l.password = password;
    l.locationKey = locationKey;
    l.userAgent = userAgent;
}

void Presence::setTimingForTest(int firstPollMs, int retryMs)
{
    // The first delay is read in the constructor, so a test must call this before it creates the
    // object.
    g_firstPollMs = firstPollMs;
    g_retryMs = retryMs;
}

void Presence::SlotPresenceClearLogin()
{
    // The base address and the location key stay as they are.
    login().email.clear();
    login().password.clear();
}

QString Presence::lastSeqParameter() const { return QStringLiteral("&lastseq=%1").arg(m_lastSeq); }

void Presence::SlotPresenceLogin(QString location)
{
    makeRequest(QStringLiteral("presence.login"), lastSeqParameter() + QStringLiteral("&loc=") + encode(location));
}

void Presence::SlotPresenceRunning(bool running)
{
    makeRequest(running ? QStringLiteral("presence.start") : QStringLiteral("presence.stop"), lastSeqParameter());
}

void Presence::SlotPresenceAtKeyboard(bool present)
{
    makeRequest(present ? QStringLiteral("presence.present") : QStringLiteral("presence.away"), lastSeqParameter());
}

void Presence::SlotPresenceCallStatus(QString text, bool voice, bool data, bool incoming)
{
    auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    makeRequest(QStringLiteral("presence.callStatus"), lastSeqParameter() + QStringLiteral("&ac=") + encode(text) +
                                                           QStringLiteral("&vo=") + flag(voice) +
                                                           QStringLiteral("&da=") + flag(data) +
                                                           QStringLiteral("&ic=") + flag(incoming));
}

void Presence::SlotTimerGetEvents() { makeRequest(QStringLiteral("presence.getEvents"), lastSeqParameter()); }

// 'parameters' must start with "&" and be percent-encoded already, since the text is taken as a
// finished URL. The reply arrives in replyFinished.
void Presence::makeRequest(const QString &command, const QString &parameters)
{
    const Login &l = login();
    // The address and the key are encoded like every other value: an address may hold "+" or "&".
    const QString text = l.baseUrl + QStringLiteral("Control?eMail=") + encode(l.email) +
                         QStringLiteral("&locationkey=") + encode(l.locationKey) + QStringLiteral("&command=") +
                         command + parameters;
    QNetworkRequest request(QUrl::fromEncoded(text.toUtf8()));
    // Verified TLS with current protocols, as every connection of the client.
    request.setSslConfiguration(KrSocket::tlsConfiguration());
    request.setRawHeader("X-Quillmark-eMail", l.email.toUtf8());
    request.setRawHeader("X-Quillmark-pAssword", l.password.toUtf8());
    request.setRawHeader("User-Agent", l.userAgent.toUtf8());
    m_manager->get(request);
}

void Presence::replyFinished(QNetworkReply *reply)
{
    if (reply->error() == QNetworkReply::NoError) {
        m_retryDelay = 0;
        // Reads no more than the limit; a longer reply is cut there and then normally fails to
        // parse as XML.
        handleReplyBody(reply->read(kMaximumReplyBytes));
    } else {
        // Polling resumes after a failure, sooner at first and then less often.
        m_retryDelay = m_retryDelay ? qMin(m_retryDelay * 2, m_eventsInterval) : qMin(g_retryMs, m_eventsInterval);
        m_eventsTimer->start(qMax(kMinimumIntervalMs, m_retryDelay));
    }
    reply->deleteLater();
}

void Presence::handleReplyBody(const QByteArray &body)
{
    QDomDocument document;
    // An unusable body becomes an empty document and still goes on, because processEvents is what
    // restarts the polling.
    if (body.size() > kMaximumReplyBytes || !isShallowXml(body) || !document.setContent(body))
        document = QDomDocument();
    processEvents(document);
}

void Presence::processEvents(const QDomDocument &document)
{
    // Replies to other commands arrive while a poll is pending; the stop here and the start at the
    // end count the interval anew from this reply.
    m_eventsTimer->stop();
    const QDomNodeList events = document.elementsByTagName(QStringLiteral("r"));
    for (int i = 0; i < events.size(); ++i) {
        const QDomElement r = events.at(i).toElement();
        bool ok = false;
        qint64 seq = r.firstChildElement(QStringLiteral("seq")).text().trimmed().toLongLong(&ok);
        if (!ok)
            seq = 0;
        // Skips events already handled, as replies may overlap: after 7, a reply with 6, 7 and 8
        // handles only 8. Events must come in rising order, since a lower number after a higher
        // one is dropped.
        if (seq <= m_lastSeq)
            continue;
        m_lastSeq = seq;
        const QDomElement newLogin = r.firstChildElement(QStringLiteral("newLoginLocation"));
        if (!newLogin.isNull()) {
            const QString key = newLogin.firstChildElement(QStringLiteral("tq4")).text();
            // A login with this client's own key is not announced; only another location's is.
            if (key.compare(login().locationKey, Qt::CaseInsensitive) != 0)
                emit SignalNewLoginLocation(newLogin.firstChildElement(QStringLiteral("loc")).text());
        }
        const QDomElement interval = r.firstChildElement(QStringLiteral("setGetEventsInterval"));
        if (!interval.isNull()) {
            const qint64 secs = interval.firstChildElement(QStringLiteral("secs")).text().trimmed().toLongLong();
            // Seconds from the service, kept within what a timer can hold.
            m_eventsInterval = int(qBound<qint64>(0, secs, 24 * 3600) * 1000);
        }
        const QDomElement queues = r.firstChildElement(QStringLiteral("myQueues"));
        if (!queues.isNull()) {
            QString text;
            QTextStream stream(&text);
            // The queue element is passed on as XML text, without indentation, for the receiver to
            // parse.
            queues.save(stream, 0);
            emit SignalQueueInfo(text);
        }
    }
    m_eventsTimer->start(qMax(kMinimumIntervalMs, m_eventsInterval));
}

#include "moc_presence.cpp"
