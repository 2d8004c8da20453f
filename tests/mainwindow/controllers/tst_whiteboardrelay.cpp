/*
 * Checks the relay that carries whiteboard packets and presenter rights between a shared
 * whiteboard and the client of the data call. Each test gets a new session, board and relay; it
 * calls the relay's slots directly, as the call or the board would. What goes out is read from the
 * fake client's list of text lines, what comes back from the board's presenter and from spies on
 * the relay's signals. Tests compare whole lists, so the order and number of calls count, and they
 * rely on init having emptied that list.
 */
#include <QtTest/QtTest>

#include "mainwindow/controllers/iwhiteboardrelayclient.h"
#include "meeting/meetingsession.h"
#include "mainwindow/controllers/whiteboardrelay.h"

#include "whiteboard/scene/sharedwhiteboard.h"

#include <QtWidgets/QProgressDialog>

namespace {

// The sharing client as the relay sees it: records what it is asked.
struct FakeClient : IWhiteboardRelayClient
{
    // One line for each call, in the order made. Bools are written as 1 or 0, so granting the
    // right to ME reads "grant ME 1".
    QStringList calls;
    // Returned by mayGrant at each question, so a test can turn the local user into one who may
    // grant in the middle of a run.
    bool moderator = false;
    void sendWhiteboardData(const QByteArray &data, bool hello) override
    {
        calls << QStringLiteral("send %1 %2").arg(QString::fromLatin1(data)).arg(hello);
    }
    void grantWhiteboardRight(const QString &call, bool grant) override
    {
        calls << QStringLiteral("grant %1 %2").arg(call).arg(grant);
    }
    void requestWhiteboardRight(bool request) override { calls << QStringLiteral("request %1").arg(request); }
    bool mayGrant() const override { return moderator; }
};

} // namespace

// The main window's relay between the whiteboard and the data call.
class TestWhiteboardRelay : public QObject
{
    Q_OBJECT

    FakeClient client;
    // The relay is declared last and so destroyed first, before the board and the session it works
    // on.
    std::unique_ptr<MeetingSession> session;
    std::unique_ptr<KR::SharedWhiteBoard> board;
    // Stands for the life of the whiteboard's window: once it is deleted, the relay leaves the
    // board alone even if the board still exists.
    std::unique_ptr<QObject> guard;
    std::unique_ptr<WhiteboardRelay> relay;

private slots:
    void init()
    {
        // The fixture object lives through all tests, so calls and the moderator flag of the test
        // before would otherwise remain. The relay refers to this very object, which is why it is
        // refilled in place.
        client = FakeClient();
        session = std::make_unique<MeetingSession>();
        // Our own id. The relay ignores case when it compares ids, so a grant to "me" counts as
        // ours too.
        session->setLocalCallGuid(QStringLiteral("ME"));
        board = std::make_unique<KR::SharedWhiteBoard>();
        guard = std::make_unique<QObject>();
        relay = std::make_unique<WhiteboardRelay>(client, *session);
        relay->setWhiteboard(board.get(), nullptr, guard.get());
    }
    // The relay goes while all it refers to still exists; the next init then replaces session,
    // board and guard with no relay attached to them.
    void cleanup() { relay.reset(); }

    // Empty packets go nowhere; received ones name their sender.
    void packetsBothWays()
    {
        QSignalSpy received(relay.get(), &WhiteboardRelay::SignalWhiteboardPacketReceived);
        // Empty data is dropped whatever the hello flag says, so neither of these two calls may
        // show up in the client's list.
        relay->SlotWhiteboardPacketSend(QByteArray(), false);
        relay->SlotWhiteboardPacketSend(QByteArray(), true);
        relay->SlotWhiteboardPacketSend("ab", true);
        relay->SlotWhiteboardPacketSend("cd", false);
        QCOMPARE(client.calls, (QStringList{"send ab 1", "send cd 0"}));
        relay->SlotCVWhiteboardDataReceived(QStringLiteral("{A}"), 3, QByteArray(), false);
        relay->SlotCVWhiteboardDataReceived(QStringLiteral("{A}"), 3, "xy", true);
        QCOMPARE(received.size(), 1);
        // The signal has its own order: number, data, sender. The sender comes first in the slot
        // but last here, and the slot's closing flag is not passed on.
        QCOMPARE(received[0], (QVariantList{3u, QByteArray("xy"), QStringLiteral("{A}")}));
    }

    // "presenting" is the board's own state, "presenter" the id that holds the right, empty for
    // nobody. "calls" is the exact list that one request must produce.
    void presenterRequests_data()
    {
        QTest::addColumn<bool>("moderator");
        QTest::addColumn<bool>("presenting");
        QTest::addColumn<QString>("presenter");
        QTest::addColumn<bool>("request");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("participant asks") << false << false << "" << true << QStringList{"request 1"};
        QTest::newRow("participant withdraws") << false << false << "OTHER" << false << QStringList{"request 0"};
        // Whoever presents first gives back the own right and then also withdraws the request, in
        // that order.
        QTest::newRow("participant stops presenting")
            << false << true << "ME" << false << QStringList{"grant ME 0", "request 0"};
        // One who may grant does not ask: the grant to ME goes out directly, with no separate
        // revocation for OTHER.
        QTest::newRow("moderator takes") << true << false << "OTHER" << true << QStringList{"grant ME 1"};
        QTest::newRow("moderator releases another's")
            << true << false << "OTHER" << false << QStringList{"grant OTHER 0"};
        // Two rules meet here: a board that presents gives back its own right, and a moderator's
        // release revokes the current presenter. Both are ME, hence the same line twice.
        QTest::newRow("moderator stops presenting") << true << true << "ME" << false
                                                    << QStringList{"grant ME 0", "grant ME 0"};
    }
    void presenterRequests()
    {
        QFETCH(bool, moderator);
        QFETCH(bool, presenting);
        QFETCH(QString, presenter);
        QFETCH(bool, request);
        QFETCH(QStringList, calls);
        client.moderator = moderator;
        // Board state and right are set up before the request, since both decide what the request
        // turns into. Neither step adds a call of its own, or the comparison below would fail.
        board->setPresenter(presenting);
        if (!presenter.isEmpty())
            relay->SlotWhiteboardRightChanged(presenter, true);
        relay->SlotWhiteboardRequestPresenter(request);
        QCOMPARE(client.calls, calls);
    }

    void grantsOnlyByThoseWhoMay()
    {
        // GrantWbPresenter and RevokeWbPresenter ask mayGrant first, and it says no here; the slot
        // on the third line drops the empty id.
        relay->GrantWbPresenter(QStringLiteral("X"));
        relay->RevokeWbPresenter(QStringLiteral("X"));
        relay->SlotGrantWbPresenter(QString());
        QVERIFY(client.calls.isEmpty());
        // The slot and the forced grant do not depend on mayGrant: both go out while moderator is
        // still false. The forced one names the local id.
        relay->SlotGrantWbPresenter(QStringLiteral("Y"));
        relay->SlotWhiteboardForceGrantPresenter();
        client.moderator = true;
        relay->GrantWbPresenter(QStringLiteral("X"));
        relay->RevokeWbPresenter(QStringLiteral("X"));
        QCOMPARE(client.calls, (QStringList{"grant Y 1", "grant ME 1", "grant X 1", "grant X 0"}));
    }

    // The whiteboard always knows who presents; the answer to our own request goes back to it.
    // Connected is the data call's start (the local call id), which comes in order with the
    // grants: the state store's report of the call may come later.
    void presenterFollowsTheRight()
    {
        QSignalSpy answer(relay.get(), &WhiteboardRelay::SignalWhiteboardRequestPresenterResponse);
        QSignalSpy state(relay.get(), &WhiteboardRelay::SignalWhiteboardCallState);
        // The session reports no call through the whole test, yet each state below has connected
        // true, which therefore comes from the local call id.
        QVERIFY(!session->isInCall());
        relay->SlotWhiteboardRightChanged(QStringLiteral("A"), true);
        QCOMPARE(board->whiteboardPresenter(), QStringLiteral("A"));
        // Taking the right from someone who does not hold it leaves A as presenter, though it
        // still counts as one of the four call states below.
        relay->SlotWhiteboardRightChanged(QStringLiteral("B"), false);
        QCOMPARE(board->whiteboardPresenter(), QStringLiteral("A"));
        // The lower-case id still matches A, so this revocation does clear the presenter.
        relay->SlotWhiteboardRightChanged(QStringLiteral("a"), false);
        QCOMPARE(board->whiteboardPresenter(), QString());
        // Grants and revocations for others are no answer to us; the first one that names our id
        // is.
        QCOMPARE(answer.size(), 0);
        relay->SlotWhiteboardRightChanged(QStringLiteral("me"), true);
        QCOMPARE(answer.size(), 1);
        QCOMPARE(answer[0][0].toBool(), true);
        // Each move of the right is a call state: (connected, moderator, someone presents, me).
        QCOMPARE(state.size(), 4);
        QCOMPARE(state[0], (QVariantList{true, false, true, false}));
        QCOMPARE(state[2], (QVariantList{true, false, false, false}));
        QCOMPARE(state[3], (QVariantList{true, false, true, true}));
        // A window made later learns the presenter and the credentials.
        relay->setAccountCredentials(QStringLiteral("u"), QStringLiteral("p"));
        KR::SharedWhiteBoard later;
        QObject laterGuard;
        relay->setWhiteboard(&later, nullptr, &laterGuard);
        // The id is handed on in the spelling of the last grant, "me", not in that of the session,
        // "ME".
        QCOMPARE(later.whiteboardPresenter(), QStringLiteral("me"));
        QCOMPARE(later.authUser(), QStringLiteral("u"));
        QCOMPARE(later.authPassword(), QStringLiteral("p"));
        // A window gone is not reached.
        relay->setWhiteboard(board.get(), nullptr, guard.get());
        // The board outlives its guard here, so it can still be read: it keeps the old presenter
        // while the relay itself moves on to Z.
        guard.reset();
        relay->SlotWhiteboardRightChanged(QStringLiteral("Z"), true);
        QCOMPARE(board->whiteboardPresenter(), QStringLiteral("me"));
        QCOMPARE(relay->whiteboardPresenter(), QStringLiteral("Z"));
    }

    // The presenter says again that it presents (for a newcomer): whoever knew it already sees no
    // new call state. A call that ended takes the presenter with it: joined again, the same grant
    // is news once more.
    void presenterSaidAgainAndAfterARejoin()
    {
        QSignalSpy state(relay.get(), &WhiteboardRelay::SignalWhiteboardCallState);
        // Puts the session in a call, so that endCall below has one to end.
        session->setInCall(true);
        relay->SlotWhiteboardRightChanged(QStringLiteral("A"), true);
        relay->SlotWhiteboardRightChanged(QStringLiteral("a"), true);
        QCOMPARE(state.size(), 1);
        session->endCall();
        QCOMPARE(relay->whiteboardPresenter(), QString());
        QCOMPARE(board->whiteboardPresenter(), QString());
        relay->SlotWhiteboardRightChanged(QStringLiteral("A"), true);
        // The one new state is the grant after the rejoin; the end of the call clears the
        // presenter without a call state.
        QCOMPARE(state.size(), 2);
        QCOMPARE(state[1], (QVariantList{true, false, true, false}));
        QCOMPARE(board->whiteboardPresenter(), QStringLiteral("A"));
    }

    // A presenter who leaves the meeting takes its board along, as a revocation would: the others
    // no longer wait for it. Someone else's leave changes nothing.
    void presenterWhoLeftTakesTheBoard()
    {
        session->setInCall(true);
        relay->SlotWhiteboardRightChanged(QStringLiteral("A"), true);
        // Made after the grant, so that it counts just the states caused by someone leaving.
        QSignalSpy state(relay.get(), &WhiteboardRelay::SignalWhiteboardCallState);
        relay->SlotParticipantLeft(QStringLiteral("B"));
        relay->SlotParticipantLeft(QString());
        QCOMPARE(state.size(), 0);
        QCOMPARE(board->whiteboardPresenter(), QStringLiteral("A"));
        relay->SlotParticipantLeft(QStringLiteral("a"));
        QCOMPARE(relay->whiteboardPresenter(), QString());
        QCOMPARE(board->whiteboardPresenter(), QString());
        QCOMPARE(state.size(), 1);
        QCOMPARE(state[0], (QVariantList{true, false, false, false}));
        // Nobody presents any more, so a second leave of A is no change and gives no state.
        relay->SlotParticipantLeft(QStringLiteral("A"));
        QCOMPARE(state.size(), 1);
    }

    // The upload dialog: only a whole workbook's upload shows it, and once shown it stays at
    // least 2000 ms.
    void uploadDialog_data()
    {
        QTest::addColumn<bool>("workbook");
        QTest::addColumn<qint64>("doneAt");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("visibleWhenDone");
        // The time left of the 2000 ms: done at 500 leaves 1500, done at 2500 leaves nothing. -1
        // stands for no timer running.
        QTest::addColumn<int>("hidesAfter");
        QTest::newRow("fast upload stays a moment") << true << qint64(500) << true << true << 1500;
        QTest::newRow("slow upload hides at once") << true << qint64(2500) << true << false << -1;
        QTest::newRow("a slide's pictures never show it") << false << qint64(100) << false << false << -1;
    }
    void uploadDialog()
    {
        QFETCH(bool, workbook);
        QFETCH(qint64, doneAt);
        QFETCH(bool, shown);
        QFETCH(bool, visibleWhenDone);
        QFETCH(int, hidesAfter);
        qint64 now = 1000000;
        // The relay measures with this clock, so the test moves time by adding to now instead of
        // waiting.
        relay->setClock([&now] { return now; });
        QProgressDialog dialog;
        dialog.setMinimumDuration(0);
        dialog.hide();
        relay->setProgressDialog(&dialog);
        // The board's flag, not the number of pictures, decides whether the dialog appears.
        board->setUploadingWorkbook(workbook);
        relay->SlotWbImagesUploadStarted(1);
        QCOMPARE(dialog.isVisible(), shown);
        // The range is set even when the dialog stays hidden.
        QCOMPARE(dialog.maximum(), 1);
        now += doneAt;
        relay->SlotWbImagesUploadProgress(1, 1);
        QCOMPARE(dialog.isVisible(), visibleWhenDone);
        QCOMPARE(relay->uploadTimer().isActive(), hidesAfter > 0);
        if (hidesAfter > 0) {
            QCOMPARE(relay->uploadTimer().interval(), hidesAfter);
            // The timer itself runs in real time, so 1500 ms must really pass; 4000 leaves room
            // for a slow machine.
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 4000);
        }
    }

    // Progress without the end hides the dialog 5000 ms after the last report.
    void stalledUploadTimesOut()
    {
        // One of three is no end, and the timer starts even though no start of an upload was
        // reported before.
        relay->SlotWbImagesUploadProgress(1, 3);
        QVERIFY(relay->uploadTimer().isActive());
        QCOMPARE(relay->uploadTimer().interval(), WhiteboardRelay::ProgressTimeoutMs);
    }

    void windowStateAndSharingStart()
    {
        QSignalSpy scene(relay.get(), &WhiteboardRelay::SignalSceneGenericCommand);
        relay->SlotSetWb(true);
        QVERIFY(relay->isWbOpen());
        relay->SlotSetWb(false);
        QVERIFY(!relay->isWbOpen());
        // One scene command for each change of the window; the second, from closing it, must be
        // the one that loads the presentation.
        QCOMPARE(scene.size(), 2);
        QCOMPARE(scene[1][0].toString(), QStringLiteral("{\"action\":\"loadpresentation\"}"));
        relay->SlotWbSharingJustStarted();
        QVERIFY(relay->isWbSharingJustStarted());
    }
};

QTEST_MAIN(TestWhiteboardRelay)
#include "tst_whiteboardrelay.moc"
