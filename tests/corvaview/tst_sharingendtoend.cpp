#include <QtTest/QtTest>
#include "engine/dataserversim.h"
#include "corvaview/corvaview.h"
#include "recordingevents.h"
#include "sharingpattern.h"
#include "tests/support/privatedisplay.h"

// Two users of the library on one private display, through the data-server simulator: Ann
// presents a test pattern in the left part of the screen, Bob shows what he receives in his
// viewer in the right part. What Bob's viewer paints is read back off the screen.

using namespace SharingPattern;

namespace {

struct Client {
    RecordingEvents events;
    ICorvaView *view = nullptr;
    ~Client()
    {
        if (view) {
            view->Stop();
            view->SetEventSink(nullptr);
            CorvaViewDestroy(view);
        }
    }
    bool join(quint16 port, const QString &name)
    {
        return CorvaViewCreate(nullptr, view, &events) == KR_S_OK && view->SetEventSink(&events) == KR_S_OK
               && view->SetServerAddress(QStringLiteral("127.0.0.1")) == KR_S_OK && KR_SUCCEEDED(view->SetServerPort(port))
               && KR_SUCCEEDED(view->SetUserName(name)) && KR_SUCCEEDED(view->Connect());
    }
};

} // namespace

class TestSharingEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void presenterScreenReachesTheViewer()
    {
        DataServerSim sim;
        QVERIFY(sim.start({QStringLiteral("--recorder"), QStringLiteral("Rec")}));
        PatternWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        Client ann, bob;
        QVERIFY(ann.join(sim.port, QStringLiteral("Ann")));
        QTRY_COMPARE(ann.events.count(QStringLiteral("EventConnected")), 1);
        QVERIFY(bob.join(sim.port, QStringLiteral("Bob")));
        QTRY_COMPARE(bob.events.count(QStringLiteral("EventConnected")), 1);
        QWidget *viewer = bob.events.viewer;
        QVERIFY(viewer);
        QCOMPARE(bob.view->SetScaled(false), KR_S_OK);
        viewer->window()->move(kViewerAt);
        viewer->window()->resize(kScreenWidth - kViewerAt.x(), kScreenHeight);
        viewer->window()->show();
        viewer->show();

        // The server gives Ann the presentation right; she shares her desktop.
        sim.command(QStringLiteral("GRANT %1 KMRP 0").arg(ann.events.callId.toString(QUuid::WithoutBraces)));
        QTRY_COMPARE(ann.events.count(QStringLiteral("EventPresentationGranted mine 1")), 1);
        QTRY_COMPARE(bob.events.count(QStringLiteral("EventPresentationGranted other 1")), 1);
        QCOMPARE(ann.view->SetQuality(8), KR_S_OK);
        // As the client starts sharing: the share settings, accepted at once.
        QCOMPARE(ann.view->ShowShareDialog(true), KR_S_OK);
        QTRY_COMPARE(ann.events.count(QStringLiteral("EventSharingSettingsClosed")), 1);
        bool presenting = false;
        QCOMPARE(ann.view->IsPresenting(presenting), KR_S_OK);
        QVERIFY(presenting);
        // The outline of the shared area is a translucent window, black without a compositor on
        // this display: the pattern goes on top of it.
        window.raise();
        QTRY_VERIFY_WITH_TIMEOUT(bob.events.count(QStringLiteral("EventDisplayChanged")) > 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(showsPattern(paintedPattern(viewer), window.image), 20000);

        // A change on Ann's screen, until Bob's viewer paints it.
        const qint64 latency = paintLatency(window, viewer, pattern(Qt::darkGreen));
        QVERIFY(latency >= 0);
        qInfo("latency from a change on the presenter's screen to the viewer's painted image: %lld ms", latency);

        // Ann grants Bob remote control; his pointer in the viewer moves hers.
        QVERIFY(KR_SUCCEEDED(bob.view->RequestControl(true)));
        QTRY_COMPARE(ann.events.count(QStringLiteral("EventControlRequested other 1")), 1);
        QVERIFY(KR_SUCCEEDED(ann.view->GrantControl(bob.events.callId, true)));
        QTRY_COMPARE(bob.events.count(QStringLiteral("EventControlGranted mine 1")), 1);
        QCOMPARE(bob.view->StartControl(), KR_S_OK);
        QVERIFY(presenterPointerFollows(viewer, QPoint(150, 100)));

        // Recorder commands reach the recorder terminal.
        QTRY_COMPARE(bob.events.count(QStringLiteral("EventParticipantEnter other other 3 [Rec]")), 1);
        QVERIFY(KR_SUCCEEDED(bob.view->RecorderPlay(true)));
        QVERIFY(KR_SUCCEEDED(bob.view->RecorderJumpTo(42)));
        QVERIFY(sim.waitFor(QStringLiteral("RECORDER")));
        QTRY_VERIFY(sim.lines().filter(QStringLiteral("text=recorder:jumpto:42")).size() == 1);
        QCOMPARE(bob.events.count(QStringLiteral("EventChatReset")), 1);

        QCOMPARE(ann.view->StopPresentation(), KR_S_OK);
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(kScreenWidth, kScreenHeight, 24, &why)) {
        std::printf("SKIP   : TestSharingEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    QTEST_MAIN_IMPL(TestSharingEndToEnd)
}

#include "tst_sharingendtoend.moc"
