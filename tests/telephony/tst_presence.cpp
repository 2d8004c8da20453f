// The presence client against the web-service simulator over verified TLS with the test CA.

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "telephony/presence.h"
#include "tests/support/testcertificates.h"
#include "tests/support/webservicesim.h"

namespace {
// Builds a simulator rule that answers requests whose query holds this command with the given
// body. With times at 0 the member is left out altogether instead of being written as 0.
QJsonObject rule(const QString &command, const QString &body, int times = 0)
{
    QJsonObject r{{QStringLiteral("match"), QJsonObject{{QStringLiteral("query"),
                                                         QJsonObject{{QStringLiteral("command"), command}}}}},
                  {QStringLiteral("reply"), QJsonObject{{QStringLiteral("body"), body}}}};
    if (times)
        r.insert(QStringLiteral("times"), times);
    return r;
}

// The counterpart of rule() for network failures: the simulator closes the connection without a
// reply for the given number of requests, after which a later rule for the same command can take
// over.
QJsonObject dropConnection(const QString &command, int times)
{
    return QJsonObject{{QStringLiteral("match"), QJsonObject{{QStringLiteral("query"),
                                                              QJsonObject{{QStringLiteral("command"), command}}}}},
                       {QStringLiteral("reply"), QJsonObject{{QStringLiteral("close_without_reply"), true}}},
                       {QStringLiteral("times"), times}};
}

// Wraps event elements in the reply's root element; an empty string gives a valid reply that
// carries no events.
QString events(const QString &inner) { return QStringLiteral("<rsp>%1</rsp>").arg(inner); }

QString target(const QJsonObject &request) { return request.value(QStringLiteral("target")).toString(); }
} // namespace

// Stands for the main window: the presence signals it sends and the reports it takes.
class PresenceWindow : public QObject
{
    Q_OBJECT
public:
    QStringList locations, queues;
signals:
    void SignalPresenceLogin(QString location);
    void SignalPresenceClearLogin();
    void SignalPresenceRunning(bool running);
    void SignalPresenceCallStatus(QString text, bool voice, bool data, bool incoming);
    void SignalPresenceAtKeyboard(bool present);
public slots:
    // Both slots append, so a report delivered twice shows up in the list size.
    void SlotNewLoginLocation(QString location) { locations << location; }
    void SlotQueueInfo(QString text) { queues << text; }
};

class TestPresence : public QObject
{
    Q_OBJECT
private:
    // Declared before the simulator and therefore destroyed after it, so the certificate files
    // outlast the server that was started with them.
    QTemporaryDir m_certs;
    WebServiceSim m_sim;

    // Filters the simulator's recorded requests by command. Tests that share a command take a
    // count beforehand or look at the last entry, so that requests from earlier test functions do
    // not mislead them.
    QList<QJsonObject> requestsFor(const QString &command)
    {
        QList<QJsonObject> out;
        for (const QJsonObject &r : m_sim.requests())
            if (r.value(QStringLiteral("query")).toObject().value(QStringLiteral("command")).toString() == command)
                out << r;
        return out;
    }

private slots:
    void initTestCase()
    {
        Kr::initSettings();
        // The certificates come first, because both the CA setting and the server start name files
        // in this directory. The simulator starts without rules; each test sets its own before it
        // sends anything.
        QVERIFY(TestCertificates::make(m_certs.path()));
        Kr::setSetting(QStringLiteral("custom_sslCaFile"), m_certs.filePath(QStringLiteral("ca.pem")));
        QVERIFY(m_sim.start(QJsonArray(), m_certs.filePath(QStringLiteral("server.pem")),
                            m_certs.filePath(QStringLiteral("server.key"))));
        // Base URL without "/": the client adds it.
        Presence::setLogin(QStringLiteral("https://localhost:%1/svc").arg(m_sim.port()), QStringLiteral("a+b@x.test"),
                           QStringLiteral("pw&1"), QStringLiteral("LOC-key"), QStringLiteral("CorvaView/5"));
        Presence::setTimingForTest(100000, 300);
    }

    void requestCarriesEncodedValuesAndHeaders()
    {
        m_sim.setRules({rule(QStringLiteral("presence.callStatus"), events(QString()))});
        Presence p;
        p.SlotPresenceCallStatus(QStringLiteral("in call"), true, false, true);
        // No other test sends this command, so an absolute count will do here.
        QTRY_COMPARE_WITH_TIMEOUT(requestsFor(QStringLiteral("presence.callStatus")).size(), 1, 5000);
        const QJsonObject r = requestsFor(QStringLiteral("presence.callStatus")).first();
        // Comparing the whole target fixes the parameter order and shows that the password is not
        // in the URL. '+' becomes %2B, '@' becomes %40 and the space becomes %20; the flags go out
        // as 1 or 0, and lastseq is 0 because this new client has taken no event yet.
        QCOMPARE(target(r), QStringLiteral("/svc/Control?eMail=a%2Bb%40x.test&locationkey=LOC-key"
                                           "&command=presence.callStatus&lastseq=0&ac=in%20call&vo=1&da=0&ic=1"));
        const QByteArray head = WebServiceSim::rawHead(r);
        // Headers carry the same values unencoded. The trailing line break in each check makes
        // sure that nothing follows the value.
        QVERIFY(head.contains("X-Quillmark-eMail: a+b@x.test\r\n"));
        QVERIFY(head.contains("X-Quillmark-pAssword: pw&1\r\n"));
        QVERIFY(head.contains("User-Agent: CorvaView/5\r\n"));
        QVERIFY(r.value(QStringLiteral("tls")).toBool());
    }

    // The window drives the client through its signals and hears its reports in its slots.
    void windowWiring()
    {
        m_sim.setRules({rule(QStringLiteral("presence.login"), events(QString()))});
        Presence p;
        PresenceWindow window;
        p.connectToWindow(&window);
        // Counted before the signal is emitted, so that only a request caused by it can satisfy
        // the wait.
        const int before = requestsFor(QStringLiteral("presence.login")).size();
        emit window.SignalPresenceLogin(QStringLiteral("Lab"));
        QTRY_VERIFY_WITH_TIMEOUT(requestsFor(QStringLiteral("presence.login")).size() > before, 5000);
        QVERIFY(target(requestsFor(QStringLiteral("presence.login")).last()).endsWith(QLatin1String("&loc=Lab")));
        // The reply is handed in directly, without the network, so the window's lists can be
        // checked right after the call. Even an empty myQueues element is reported.
        p.handleReplyBody(events(QStringLiteral("<r><seq>1</seq><newLoginLocation><tq4>other</tq4><loc>Office</loc>"
                                                "</newLoginLocation><myQueues/></r>")).toUtf8());
        QCOMPARE(window.locations, QStringList{QStringLiteral("Office")});
        QCOMPARE(window.queues.size(), 1);
    }

    void eventsAreTakenInSequenceOnly()
    {
        const QString body = events(QStringLiteral(
            "<r><seq>5</seq><newLoginLocation><tq4>other</tq4><loc>Office</loc></newLoginLocation></r>"
            "<r><seq>3</seq><newLoginLocation><tq4>other</tq4><loc>Skipped</loc></newLoginLocation></r>"
            "<r><seq>7</seq><newLoginLocation><tq4>loc-KEY</tq4><loc>Myself</loc></newLoginLocation>"
            "<myQueues><q id=\"1\">Sales</q></myQueues></r>"));
        m_sim.setRules({rule(QStringLiteral("presence.login"), body),
                        rule(QStringLiteral("presence.start"), events(QString()))});
        Presence p;
        // The spies must be in place before the login, whose reply already carries the events.
        QSignalSpy locations(&p, &Presence::SignalNewLoginLocation);
        QSignalSpy queues(&p, &Presence::SignalQueueInfo);
        p.SlotPresenceLogin(QStringLiteral("Home office"));
        // Sequence 7 belongs to the last event of the reply, so once it is reached the signal
        // counts below are final. An event with our own location key still advances the sequence
        // and delivers its queues; just its location goes unreported.
        QTRY_COMPARE_WITH_TIMEOUT(p.lastSequence(), qint64(7), 5000);
        // 3 is older than 5; the location key of 7 is ours in another letter case.
        QCOMPARE(locations.size(), 1);
        QCOMPARE(locations.first().at(0).toString(), QStringLiteral("Office"));
        QCOMPARE(queues.size(), 1);
        // Written out as the DOM writes an element without indentation.
        QCOMPARE(queues.first().at(0).toString(), QStringLiteral("<myQueues>\n<q id=\"1\">Sales</q>\n</myQueues>\n"));
        QVERIFY(target(requestsFor(QStringLiteral("presence.login")).last()).endsWith(
            QLatin1String("&lastseq=0&loc=Home%20office")));
        // The login above went out with lastseq=0; this next request must report the 7 taken from
        // its reply.
        p.SlotPresenceRunning(true);
        QTRY_VERIFY_WITH_TIMEOUT(!requestsFor(QStringLiteral("presence.start")).isEmpty(), 5000);
        QVERIFY(target(requestsFor(QStringLiteral("presence.start")).last()).endsWith(QLatin1String("&lastseq=7")));
    }

    void serviceSetsTheIntervalAndZeroIsClamped_data()
    {
        QTest::addColumn<int>("secs");
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        QTest::newRow("two seconds") << 2 << 1800 << 3500;
        // An interval of zero must lead to a poll after about one second. The lower limit of 800
        // ms catches an immediate poll, while the upper one leaves room for the round trip and
        // timer slack.
        QTest::newRow("zero: once a second, no storm") << 0 << 800 << 2200;
    }
    void serviceSetsTheIntervalAndZeroIsClamped()
    {
        QFETCH(int, secs);
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        // The reply to the first request sets the interval, so the poll that follows is already
        // timed by it.
        m_sim.setRules({rule(QStringLiteral("presence.present"),
                             events(QStringLiteral("<r><seq>1</seq><setGetEventsInterval><secs>%1</secs>"
                                                   "</setGetEventsInterval></r>").arg(secs))),
                        rule(QStringLiteral("presence.getEvents"), events(QString()))});
        const int before = requestsFor(QStringLiteral("presence.getEvents")).size();
        Presence p;
        QElapsedTimer t;
        p.SlotPresenceAtKeyboard(true);
        t.start();
        QTRY_COMPARE_WITH_TIMEOUT(requestsFor(QStringLiteral("presence.getEvents")).size(), before + 1, 5000);
        const qint64 elapsed = t.elapsed();
        QVERIFY2(elapsed >= minMs && elapsed <= maxMs, qPrintable(QString::number(elapsed)));
        // The client keeps the interval as the service sent it, so zero reads back as 0; the
        // one-second minimum applies to the wait, not to this value.
        QCOMPARE(p.eventsInterval(), secs * 1000);
        // Half a second is shorter than either wait, so a second poll within it would mean the
        // client polls faster than it may.
        QTest::qWait(500);
        QCOMPARE(requestsFor(QStringLiteral("presence.getEvents")).size(), before + 1);
    }

    void pollingResumesAfterANetworkError()
    {
        // Rule order matters: both getEvents rules match the same command. The first drops one
        // poll and is then used up, which lets the second answer the next poll with sequence 9.
        m_sim.setRules({dropConnection(QStringLiteral("presence.away"), 1),
                        dropConnection(QStringLiteral("presence.getEvents"), 1),
                        rule(QStringLiteral("presence.getEvents"), events(QStringLiteral("<r><seq>9</seq></r>")))});
        const int before = requestsFor(QStringLiteral("presence.getEvents")).size();
        Presence p;
        p.SlotPresenceAtKeyboard(false);
        // A failed request, then a failed poll after the first retry delay, then a good one after twice that.
        QTRY_COMPARE_WITH_TIMEOUT(p.lastSequence(), qint64(9), 8000);
        // Dropped requests are recorded too, so the failed poll and the successful one make two.
        QCOMPARE(requestsFor(QStringLiteral("presence.getEvents")).size(), before + 2);
    }

    void untrustedServerIsRefused()
    {
        WebServiceSim other;
        // This certificate is not issued by the test CA that the client was told to trust. The
        // server would answer with sequence 4, so any accepted reply would be visible in
        // lastSequence().
        QVERIFY(other.start(QJsonArray{rule(QStringLiteral("presence.start"), events(QStringLiteral("<r><seq>4</seq></r>")))},
                            m_certs.filePath(QStringLiteral("selfsigned.pem")),
                            m_certs.filePath(QStringLiteral("selfsigned.key"))));
        Presence::setLogin(QStringLiteral("https://localhost:%1/").arg(other.port()), QStringLiteral("a@x.test"),
                           QStringLiteral("pw"), QStringLiteral("k"), QStringLiteral("ua"));
        Presence p;
        p.SlotPresenceRunning(true);
        // A refusal leaves nothing to wait for, so the test gives a wrongly accepted reply a full
        // second to arrive.
        QTest::qWait(1000);
        QCOMPARE(p.lastSequence(), qint64(0));
        // The login is shared by all clients, so it is pointed back at the common simulator for
        // the tests that follow.
        Presence::setLogin(QStringLiteral("https://localhost:%1/svc").arg(m_sim.port()), QStringLiteral("a+b@x.test"),
                           QStringLiteral("pw&1"), QStringLiteral("LOC-key"), QStringLiteral("CorvaView/5"));
    }

    void deeplyNestedReplyIsIgnored()
    {
        // The reply starts with a complete event 11 and then opens 5000 nested elements that stay
        // open. The sequence must remain 0, which shows that the event is not taken from the part
        // before the nesting.
        QString deep;
        for (int i = 0; i < 5000; ++i)
            deep += QStringLiteral("<a>");
        m_sim.setRules({rule(QStringLiteral("presence.stop"), events(QStringLiteral("<r><seq>11</seq></r>") + deep))});
        Presence p;
        p.SlotPresenceRunning(false);
        QTRY_VERIFY_WITH_TIMEOUT(!requestsFor(QStringLiteral("presence.stop")).isEmpty(), 5000);
        // The request is recorded before its reply has been handled, so the client gets a moment
        // to process the body.
        QTest::qWait(300);
        QCOMPARE(p.lastSequence(), qint64(0));
    }
};

QTEST_MAIN(TestPresence)
#include "tst_presence.moc"
