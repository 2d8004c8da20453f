/*
 * Tests how a call is set up and refused between two endpoints that talk over real loopback
 * sockets. The helper plays the common opening: one peer listens, the other connects, and the
 * listener accepts or refuses. The tests then read what each peer has recorded; what has to cross
 * the network is polled with the QTRY_ macros, what is already settled is compared at once. One
 * test replaces the calling peer with a plain socket and writes the packet bytes itself, so that
 * the listener's exact answer can be checked.
 */
#include <QtTest/QtTest>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include "corvaview/engine/networkthread.h"
#include "networkpeer.h"

using namespace KR;

class TestListener : public QObject
{
    Q_OBJECT

    // Bob calls Ann directly; Ann answers with accept.
    static void call(NetworkPeer &ann, NetworkPeer &bob, bool accept)
    {
        // Port 0 lets the system choose a free port, so the caller must ask ListeningPort() for
        // the real one.
        QCOMPARE(ann.manager->Listen(0), KR_S_OK);
        QVERIFY(ann.manager->ListeningPort() != 0);
        QCOMPARE(bob.manager->Connect(QStringLiteral("127.0.0.1"), ann.manager->ListeningPort(), false, QString()),
                 KR_S_OK);
        // The call must have been announced before it can be answered: WaitForCall() with no call
        // pending gives KR_E_UNEXPECTED.
        QTRY_COMPARE(ann.recorder->incoming, QStringList({"Bob"}));
        QVERIFY(KR_SUCCEEDED(ann.manager->WaitForCall(accept)));
    }

private slots:
    void managerWithoutListenerOrCallAnswersItsErrors()
    {
        const RefPtr<NetworkMgr> idle(new NetworkMgr);
        QCOMPARE(idle->Listen(0), KR_E_UNEXPECTED);
        QCOMPARE(idle->HangUp(), KR_S_OK);
        // A non-null start value, so that the check below proves that a failing GetCall() clears
        // its output.
        INetworkCall *none = reinterpret_cast<INetworkCall *>(1);
        QCOMPARE(idle->GetCall(&none), KR_E_UNEXPECTED);
        QVERIFY(!none);

        NetworkThread thread;
        // Every request to a thread that is not running fails with KR_E_FAIL, before Start() as
        // well as after Stop(). While it runs, a second Listen() is no error but answers
        // KR_S_FALSE.
        QCOMPARE(thread.Listen(0), KR_E_FAIL);
        QCOMPARE(thread.Start(), KR_S_OK);
        QVERIFY(thread.GetContext());
        QCOMPARE(thread.WaitForCall(false), KR_E_UNEXPECTED);
        QCOMPARE(thread.Listen(0), KR_S_OK);
        QCOMPARE(thread.Listen(0), KR_S_FALSE);
        QCOMPARE(thread.Stop(), KR_S_OK);
        QCOMPARE(thread.Connect(QStringLiteral("127.0.0.1"), 1, false, QString()), KR_E_FAIL);
        QVERIFY(!thread.GetContext());
    }

    void listenOnABusyPortFails()
    {
        // Holds a port chosen by the system for the whole test, so that the collision is certain
        // on any machine.
        QTcpServer busy;
        QVERIFY(busy.listen(QHostAddress::AnyIPv4));
        NetworkPeer ann(QStringLiteral("Ann"));
        QCOMPARE(ann.manager->Listen(busy.serverPort()), KR_E_FAIL);
        // A failed Listen() leaves no port behind and does not block a later attempt on another
        // port.
        QCOMPARE(ann.manager->ListeningPort(), quint16(0));
        QCOMPARE(ann.manager->Listen(0), KR_S_OK);
    }

    // The endpoint that called another directly becomes the master: it presents first and decides.
    void directCallMakesTheCallerMaster()
    {
        NetworkPeer ann(QStringLiteral("Ann")), bob(QStringLiteral("Bob"));
        call(ann, bob, true);
        QTRY_COMPARE(bob.recorder->state(), int(INetworkCall::InCall));
        QTRY_COMPARE(ann.recorder->state(), int(INetworkCall::InCall));
        for (NetworkPeer *p : {&ann, &bob}) {
            p->know(ann, QStringLiteral("Ann"));
            p->know(bob, QStringLiteral("Bob"));
        }
        QString remote;
        ann.call()->GetRemoteName(&remote);
        QCOMPARE(remote, QStringLiteral("Bob"));
        bob.call()->GetRemoteName(&remote);
        QCOMPARE(remote, QStringLiteral("Ann"));

        const QStringList bobPresents{"Bob present 1", "Bob control 1"};
        // Bob is compared at once because he is already in the call; the same facts reach Ann over
        // the network and are polled for.
        QCOMPARE(bob.recorder->named(bob.recorder->participants), QStringList({"+Ann/1"}));
        QCOMPARE(bob.recorder->named(bob.recorder->grants), bobPresents);
        QTRY_COMPARE(ann.recorder->named(ann.recorder->participants), QStringList({"+Bob/1"}));
        QTRY_COMPARE(ann.recorder->named(ann.recorder->grants), bobPresents);

        // The master hands the presentation over.
        auto *bobModeration = static_cast<INetworkModeration *>(bob.concrete());
        QVERIFY(KR_SUCCEEDED(bobModeration->GrantPresentation(ann.callId(), true)));
        QCOMPARE(bobModeration->GrantPresentation(QUuid::createUuid(), true), KR_E_FAIL);
        QTRY_COMPARE(ann.moderation()->Presenter(), ann.callId());
        // Control moves along with the presentation, so Ann now holds both.
        QCOMPARE(ann.moderation()->Controller(), ann.callId());
        QCOMPARE(bob.moderation()->Presenter(), ann.callId());

        // A slave that presents may grant control to a call that did not ask: E_FAIL, but sent.
        auto *annModeration = static_cast<INetworkModeration *>(ann.concrete());
        QCOMPARE(annModeration->GrantControl(bob.callId(), true), KR_E_FAIL);
        QTRY_COMPARE(bob.moderation()->Controller(), bob.callId());
        QCOMPARE(ann.moderation()->RefusedGrants(), 0);

        // The master asks for the presentation back and takes it.
        QVERIFY(KR_SUCCEEDED(bobModeration->RequestPresentation(true)));
        QTRY_COMPARE(ann.moderation()->Presenter(), bob.callId());
        QCOMPARE(bob.moderation()->Controller(), bob.callId());

        bob.manager->HangUp();
        QTRY_COMPARE(ann.recorder->state(), int(INetworkCall::Ended));
    }

    void refusedCallEndsAtTheCaller()
    {
        NetworkPeer ann(QStringLiteral("Ann")), bob(QStringLiteral("Bob"));
        call(ann, bob, false);
        QTRY_COMPARE(bob.recorder->state(), int(INetworkCall::Rejected));
        // The refusal used up the pending call, so there is nothing left to answer.
        QCOMPARE(ann.manager->WaitForCall(false), KR_E_UNEXPECTED);
        // The listener takes the next caller.
        NetworkPeer carl(QStringLiteral("Carl"));
        QCOMPARE(carl.manager->Connect(QStringLiteral("127.0.0.1"), ann.manager->ListeningPort(), false, QString()),
                 KR_S_OK);
        // The list keeps the refused caller too, which is why Bob still stands before Carl.
        QTRY_COMPARE(ann.recorder->incoming, QStringList({"Bob", "Carl"}));
        QCOMPARE(ann.manager->WaitForCall(true), KR_S_OK);
        QTRY_COMPARE(carl.recorder->state(), int(INetworkCall::InCall));
    }

    // A second connection that opens a channel for a call the listener did not accept is
    // answered 1 and closed; the accepted call is not disturbed.
    void channelOpenForAnotherCallIsRefused()
    {
        NetworkPeer ann(QStringLiteral("Ann"));
        QCOMPARE(ann.manager->Listen(0), KR_S_OK);
        QTcpSocket stranger;
        stranger.connectToHost(QHostAddress::LocalHost, ann.manager->ListeningPort());
        QVERIFY(stranger.waitForConnected(3000));
        // The length is passed explicitly because the literal contains zero bytes. The packet is 6
        // bytes of header, 16 of id and 2 of channel number: 24, or 0x18, as its last two header
        // bytes say.
        QByteArray open("RK\x03\x00\x00\x18", 6);
        open += QUuid::createUuid().toRfc4122();
        open += QByteArray("\x00\x01", 2);
        stranger.write(open);
        QByteArray answer;
        // The answer may come in pieces, so each poll appends what has arrived until 24 bytes are
        // there.
        QTRY_VERIFY((answer += stranger.readAll()).size() >= 24);
        const QByteArray refused = QByteArray("RK\x04\x00\x00\x18", 6) + QByteArray(16, '\0') + QByteArray("\x00\x01", 2);
        QCOMPARE(answer.toHex(), refused.toHex());
        QTRY_COMPARE(stranger.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(ann.recorder->incoming.isEmpty());
    }
};

QTEST_MAIN(TestListener)
#include "tst_listener.moc"
