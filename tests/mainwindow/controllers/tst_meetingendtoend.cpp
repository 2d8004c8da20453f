// Two users join one meeting through the main window's dial and data-call controllers, with the
// real sharing library, the web-service simulator for the access code and the data-server
// simulator for the meeting: each roster lists both, and a leave shows on the other.
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtTest/QtTest>

#include <memory>

#include "../../corvaview/engine/dataserversim.h"
#include "../../sharingclient/testhost.h"
#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "meeting/meetingsession.h"
#include "mainwindow/wiring/wiring.h"
#include "meetingfixture.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingroster.h"
#include "service/krconnection.h"
#include "service/xps.h"
#include "sharingclient/corvaviewclient.h"
#include "tests/support/webservicesim.h"
#include "tests/support/loadstretch.h"

namespace {
const QString kAccessCode = QStringLiteral("135790");

// Both users' entries carry the same match, since the query names only the command and the pin.
// They differ in client guid and alias alone, and each has a times of 1.
QJsonObject lookupAnswer(const QString &alias, const QString &clientGuid, quint16 dataPort)
{
    // A single arg call fills the lowest marker left, so 135790 takes %1 and the port %2. The
    // two-argument call then fills %3 and %4 together.
    const QString record = QStringLiteral("<pin>%1</pin><title>Review</title><guid>{5e551000-0000-0000-0000-0000000000e3}</guid>"
                                          "<ipdns>127.0.0.1</ipdns><ip>127.0.0.1</ip><port>%2</port><s>2</s>"
                                          "<clientGuid>%3</clientGuid><alias>%4</alias>")
                               .arg(kAccessCode)
                               .arg(dataPort)
                               .arg(clientGuid, alias);
    const QJsonObject query {{QStringLiteral("command"), QStringLiteral("getSessionGuidFromPin")},
                             {QStringLiteral("pin"), kAccessCode}};
    return QJsonObject {{QStringLiteral("match"), QJsonObject {{QStringLiteral("query"), query}}},
                        {QStringLiteral("reply"), QJsonObject {{QStringLiteral("body"),
                                                                QStringLiteral("<corvaview>%1</corvaview>").arg(record)}}},
                        {QStringLiteral("times"), 1}};
}

// One user's meeting stack as the main window builds it.
struct User
{
    // Members are built in declaration order: events must come before the host that takes it, and
    // session and roster before may, which is made from both.
    MeetingEvents events;
    RecordingHost host {events};
    TestHost clientHost;
    MeetingSession session;
    std::unique_ptr<CorvaViewClient> client;
    MeetingRoster roster;
    MeetingCapabilities may {session, session.roles(), &roster};
    std::unique_ptr<DialController> dial;
    std::unique_ptr<DataCallController> calls;

    User()
    {
        // The seams must be filled before the client is made, because they go in through its
        // constructor.
        CorvaViewClient::Seams seams;
        seams.host = &clientHost;
        client = std::make_unique<CorvaViewClient>(nullptr, seams);
        client->call()->setCallTimeout(60000);
        // The dial controller takes the client, and the call controller takes both the client and
        // a reference to the dial controller, so this order of creation is fixed.
        dial = std::make_unique<DialController>(host, host, host, session, may, client.get(), nullptr);
        calls = std::make_unique<DataCallController>(host, host, host, session, roster, *dial, client.get(), nullptr);
        // Wiring comes last because it takes plain pointers to the finished objects.
        HubWiring::meeting(dial.get(), calls.get(), client.get(), &roster);
        HubWiring::callLife({&session, client.get(), nullptr, nullptr, calls.get(), nullptr});
    }
    ~User()
    {
        // Users go before what they point to: calls, then dial, then client. Left to member order,
        // the roster would be destroyed before the client, although the two were wired together;
        // the resets let the client go while the roster still lives.
        calls.reset();
        dial.reset();
        client.reset();
    }
    // The participants the roster lists.
    int count() { return roster.listedCount(); }
    // Names and call ids of the listed participants, for a failure's message.
    QString rows()
    {
        QStringList out;
        for (CParticipant *p : roster.listed())
            out << p->displayName() + QLatin1Char(' ') + p->callGuid() + QLatin1Char(' ') + p->clientGuid();
        return out.join(QLatin1String(" | "));
    }
    // Found means a result of 0 and a pointer that was filled in; p starts as null, so a success
    // without a participant still counts as not listed.
    bool lists(const QString &callGuid)
    {
        CParticipant *p = nullptr;
        return roster.findParticipantByCallGuid(callGuid, &p) == 0 && p;
    }
};
} // namespace

class TestMeetingEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Settings are initialised before one is changed, and the receiver set here is taken out
        // again in cleanupTestCase.
        Kr::initSettings();
        Kr::setSetting(QStringLiteral("pref_autoShare_tq5"), false);
        KrLog::setReceiver([](const QString &, int) { return 0; });
        KrStateEngine::instance()->startThread();
        KrConnection::setTimeouts(20000, 20000);
    }
    void cleanupTestCase()
    {
        KrLog::setReceiver(nullptr);
        KrStateEngine::destroyInstance();
    }

    void twoUsersListEachOtherAndSeeTheLeave()
    {
        // Both simulators are declared before the users, so they are destroyed after them and
        // outlast their connections. The data server starts first because its port is written into
        // the lookup replies.
        DataServerSim dataServer;
        QVERIFY(dataServer.start({}));
        WebServiceSim service;
        QVERIFY(service.start(QJsonArray {
            lookupAnswer(QStringLiteral("Ann"), QStringLiteral("{c11e0000-0000-0000-0000-00000000a001}"), dataServer.port),
            lookupAnswer(QStringLiteral("Bob"), QStringLiteral("{c11e0000-0000-0000-0000-00000000b002}"), dataServer.port),
        }));
        Xps::instance()->setLocationKey(QStringLiteral("LK"));
        // The address needs the port of the running service, so it can be set only after start and
        // must be set before anyone dials.
        Xps::instance()->setWebServerUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(service.port())));

        User ann, bob;
        // Ann joins by the number field and its slot, Bob by a direct Dial call, so both ways in
        // are covered. Bob waits until Ann has a call guid, which keeps two identical lookup
        // queries from overlapping.
        ann.dial->setNumberText(kAccessCode);
        ann.dial->SlotDialNumberInGui();
        QTRY_VERIFY_WITH_TIMEOUT(!ann.calls->myCallGuid().isEmpty(), 30000);
        bob.dial->Dial(kAccessCode, false, true, true);
        QTRY_VERIFY_WITH_TIMEOUT(!bob.calls->myCallGuid().isEmpty(), 30000);
        // The guids are copied while both are in the call; Bob's is still needed after he has
        // left.
        const QString annCall = ann.calls->myCallGuid(), bobCall = bob.calls->myCallGuid();

        QTRY_VERIFY_WITH_TIMEOUT(ann.lists(bobCall) && ann.lists(annCall), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(bob.lists(annCall) && bob.lists(bobCall), 20000);
        // The waits above prove that both guids are present; a count of exactly 2 also rules out a
        // duplicate or leftover row.
        QVERIFY2(ann.count() == 2, qPrintable(ann.rows()));
        QVERIFY2(bob.count() == 2, qPrintable(bob.rows()));

        // Bob leaves; Ann's list follows.
        QSignalSpy annLeaves(ann.calls.get(), &DataCallController::SignalParticipantLeave);
        // The spy is already in place here, so a leave signalled early is still counted.
        bob.dial->SlotActionDisconnect();
        QTRY_VERIFY_WITH_TIMEOUT(!bob.client->call()->isInCall(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!ann.lists(bobCall), 20000);
        // One departure must be signalled once, with Bob's call guid as the first argument. The
        // count of 1 below is Ann's own row.
        QCOMPARE(annLeaves.size(), 1);
        QCOMPARE(annLeaves.at(0).at(0).toString(), bobCall);
        QVERIFY2(ann.count() == 1, qPrintable(ann.rows()));
        // Ann leaves as well, so neither client is still in a call when the users are destroyed.
        ann.dial->SlotActionDisconnect();
        QTRY_VERIFY_WITH_TIMEOUT(!ann.client->call()->isInCall(), 20000);
    }
};

QTEST_MAIN(TestMeetingEndToEnd)
#include "tst_meetingendtoend.moc"
