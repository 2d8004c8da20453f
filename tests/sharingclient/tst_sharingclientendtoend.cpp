// Two users of the client's sharing core on one private display, with the real sharing library:
// each joins the meeting by its access code, which the web-service simulator looks up to the
// meeting's record naming the data-server simulator. Ann presents a test pattern in the left part
// of the screen, Bob views it in the right part; what his viewer paints is read back off the screen.
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtTest/QtTest>

#include <memory>

#include "../corvaview/sharingpattern.h"
#include "../corvaview/engine/dataserversim.h"
#include "app/core/kr.h"
#include "app/startup/krstateengine.h"
#include "service/krconnection.h"
#include "service/xps.h"
#include "sharingclient/corvapresenter.h"
#include "sharingclient/corvaviewclient.h"
#include "testhost.h"
#include "tests/support/privatedisplay.h"
#include "tests/support/webservicesim.h"

using namespace SharingPattern;

namespace {

const QString kAccessCode = QStringLiteral("246810");
const QString kSession = QStringLiteral("{5e551000-0000-0000-0000-0000000000e2}");

// The meeting's record for one lookup of its access code: every user who joins gets his own
// client id and name, and the data server is the simulator.
QJsonObject lookupAnswer(const QString &alias, const QString &clientGuid, quint16 dataPort)
{
    const QString record = QStringLiteral("<pin>%1</pin><title>Review</title><guid>%2</guid><ipdns>127.0.0.1</ipdns>"
                                          "<ip>127.0.0.1</ip><port>%3</port><s>2</s><clientGuid>%4</clientGuid>"
                                          "<alias>%5</alias>")
                               .arg(kAccessCode, kSession)
                               .arg(dataPort)
                               .arg(clientGuid, alias);
    const QJsonObject query {{QStringLiteral("command"), QStringLiteral("getSessionGuidFromPin")},
                             {QStringLiteral("pin"), kAccessCode}};
    const QString body = QStringLiteral("<corvaview>%1</corvaview>").arg(record);
    return QJsonObject {{QStringLiteral("match"), QJsonObject {{QStringLiteral("query"), query}}},
                        {QStringLiteral("reply"), QJsonObject {{QStringLiteral("body"), body}}},
                        {QStringLiteral("times"), 1}};
}

// The sharing-option panels shown while presenting are small and sit at the top of the screen
// between the pattern and the viewer.
class SmallPanelHost : public TestHost
{
public:
    QWidget *createSharingOptionsPanel(QWidget *parent) override
    {
        QWidget *panel = TestHost::createSharingOptionsPanel(parent);
        panel->setFixedSize(100, 20);
        return panel;
    }
};

// One user: the client's sharing core with the library it loads through its exports.
struct Participant
{
    SmallPanelHost host;
    CorvaPresenter presenter;
    std::unique_ptr<CorvaViewClient> client;

    Participant()
    {
        CorvaViewClient::Seams seams;
        seams.host = &host;
        seams.presenter = &presenter;
        client = std::make_unique<CorvaViewClient>(nullptr, seams);
        // Generous on a loaded machine; a join that times out fails the test anyway.
        client->call()->setCallTimeout(60000);
    }
    // The call id as the data server writes it.
    QString callId() const { return QUuid(client->call()->localCallGuid()).toString(QUuid::WithoutBraces); }
    QWidget *viewer() const { return qobject_cast<QWidget *>(client->viewerWidget()); }
};

// The client reaches the library's viewer by slot names: a name that does not fit is only a
// warning at run time, collected here.
QStringList g_brokenConnections;
QtMessageHandler g_previousHandler = nullptr;

void collectBrokenConnections(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QObject::connect")))
        g_brokenConnections << text;
    g_previousHandler(type, context, text);
}

} // namespace

class TestSharingClientEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Kr::initSettings();
        KrStateEngine::instance()->startThread();
        KrConnection::setTimeouts(20000, 20000);
        g_previousHandler = qInstallMessageHandler(collectBrokenConnections);
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previousHandler);
        KrStateEngine::destroyInstance();
    }

    void twoClientsJoinedByAccessCodeShareControlAndRecord()
    {
        DataServerSim dataServer;
        QVERIFY(dataServer.start({QStringLiteral("--recorder"), QStringLiteral("Rec")}));
        WebServiceSim service;
        QVERIFY(service.start(QJsonArray {
            lookupAnswer(QStringLiteral("Ann"), QStringLiteral("{c11e0000-0000-0000-0000-00000000a001}"), dataServer.port),
            lookupAnswer(QStringLiteral("Bob"), QStringLiteral("{c11e0000-0000-0000-0000-00000000b002}"), dataServer.port),
        }));
        Xps::instance()->setLocationKey(QStringLiteral("LK"));
        Xps::instance()->setWebServerUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(service.port())));

        PatternWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Both join by the access code, one after the other (the service answers in that order).
        Participant ann, bob;
        QSignalSpy bobSees(bob.client.get(), &CorvaViewClient::SignalParticipantEnter);
        QVERIFY(KR_SUCCEEDED(ann.client->call()->SlotCallNow(kAccessCode, false)));
        QTRY_VERIFY_WITH_TIMEOUT(ann.client->call()->isInCall(), 30000);
        QCOMPARE(ann.client->call()->session().alias, QStringLiteral("Ann"));
        QVERIFY(KR_SUCCEEDED(bob.client->call()->SlotCallNow(kAccessCode, false)));
        QTRY_VERIFY_WITH_TIMEOUT(bob.client->call()->isInCall(), 30000);
        QCOMPARE(bob.client->call()->session().alias, QStringLiteral("Bob"));
        int lookups = 0;
        for (const QJsonObject &request : service.requests())
            lookups += request.value(QStringLiteral("query")).toObject().value(QStringLiteral("command")).toString()
                       == QLatin1String("getSessionGuidFromPin");
        QCOMPARE(lookups, 2);
        const QRegularExpression setUp(QStringLiteral("^SETUP \\S+ name=(Ann|Bob) "));
        QTRY_COMPARE_WITH_TIMEOUT(dataServer.lines().filter(setUp).size(), 2, 20000);

        QWidget *viewer = bob.viewer();
        QVERIFY(viewer);
        QVERIFY(KR_SUCCEEDED(bob.client->SetScaled(false)));
        viewer->window()->move(kViewerAt);
        viewer->window()->resize(kScreenWidth - kViewerAt.x(), kScreenHeight);
        viewer->window()->show();
        viewer->show();

        // The server gives Ann the presentation right; she shares her desktop.
        QSignalSpy bobDisplay(bob.client->presentation(), &CorvaViewPresentation::SignalDisplayChanged);
        dataServer.command(QStringLiteral("GRANT %1 KMRP 0").arg(ann.callId()));
        QTRY_VERIFY_WITH_TIMEOUT(ann.client->presentation()->isLocalPresenter(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(bob.client->presentation()->presentationGranted() && !bob.client->presentation()->isLocalPresenter(), 20000);
        QCOMPARE(bob.client->presentation()->presenterCallGuid(), ann.client->call()->localCallGuid());
        QVERIFY(KR_SUCCEEDED(ann.client->SetQuality(8)));
        QSignalSpy annSettingsClosed(ann.client.get(), &CorvaViewClient::SignalSharingSettingsClosed);
        QSignalSpy annInformation(ann.client->presentation(), &CorvaViewPresentation::SignalPresentationInformation);
        // The share settings, accepted at once.
        QCOMPARE(ann.client->presentation()->JustShowShareDialog(true), long(KR_S_OK));
        QTRY_COMPARE_WITH_TIMEOUT(annSettingsClosed.size(), 1, 20000);
        QVERIFY(!annInformation.isEmpty());
        QVERIFY2(annInformation.last().at(3).toBool(), "Ann is not presenting");
        // The outline of the shared area is a translucent window, black without a compositor on
        // this display: the pattern goes on top of it.
        window.raise();
        QTRY_VERIFY_WITH_TIMEOUT(!bobDisplay.isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(showsPattern(paintedPattern(viewer), window.image), 30000);

        // A change on Ann's screen, until Bob's viewer paints it.
        const qint64 latency = paintLatency(window, viewer, pattern(Qt::darkGreen));
        QVERIFY(latency >= 0);
        qInfo("latency from a change on the presenter's screen to the viewer's painted image: %lld ms", latency);

        // Ann grants Bob remote control when he asks; his pointer in the viewer moves hers.
        QSignalSpy annRequests(ann.client.get(), &CorvaViewClient::SignalControlRequested);
        QVERIFY(KR_SUCCEEDED(bob.client->presentation()->RequestControl(true)));
        QTRY_VERIFY_WITH_TIMEOUT(!annRequests.isEmpty(), 20000);
        QCOMPARE(annRequests.last().at(0).toString(), bob.client->call()->localCallGuid());
        QVERIFY(annRequests.last().at(1).toBool());
        QVERIFY(KR_SUCCEEDED(ann.client->presentation()->GrantControl(bob.client->call()->localCallGuid(), true)));
        QTRY_VERIFY_WITH_TIMEOUT(bob.client->presentation()->controlGrantedToMe(), 20000);
        QCOMPARE(bob.client->presentation()->StartControl(), long(KR_S_OK));
        QVERIFY(presenterPointerFollows(viewer, QPoint(150, 100)));

        // Recorder commands reach the recorder terminal, which the server announced to Bob.
        const auto recorderAnnounced = [&] {
            for (const QList<QVariant> &enter : qAsConst(bobSees))
                if (enter.at(2).toInt() == 3 && enter.at(3).toString() == QLatin1String("Rec"))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(recorderAnnounced(), 20000);
        QVERIFY(KR_SUCCEEDED(bob.client->RecorderPlay(true)));
        QVERIFY(KR_SUCCEEDED(bob.client->RecorderJumpTo(42)));
        QVERIFY(dataServer.waitFor(QStringLiteral("RECORDER"), 20000));
        const QString jump = QStringLiteral("text=recorder:jumpto:42");
        QTRY_COMPARE_WITH_TIMEOUT(dataServer.lines().filter(jump).size(), 1, 20000);

        QVERIFY(KR_SUCCEEDED(ann.client->presentation()->SlotStopPresentation()));
        QVERIFY2(g_brokenConnections.isEmpty(), qPrintable(g_brokenConnections.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(kScreenWidth, kScreenHeight, 24, &why)) {
        std::printf("SKIP   : TestSharingClientEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    QTEST_MAIN_IMPL(TestSharingClientEndToEnd)
}

#include "tst_sharingclientendtoend.moc"
