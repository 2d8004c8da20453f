#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "app/core/pref.h"
#include "mainwindow/controllers/moderationcontroller.h"
#include "mainwindow/controllers/rightscontroller.h"
#include "meetingfixture.h"
#include "platform/krhresult.h"
#include "rightsfixture.h"

namespace {
const QString kSupporter = callGuid(2);

struct Rights : ParticipantsFixture
{
    MeetingEvents asked;
    QueuedAnswers answers {asked};
    RecordingRightsHost host;
    FakeClock clock;
    RightsController rights {host, host, host, host, host, session, may, &roster};
    ModerationController moderation {host, host, host, host, host, session, may, &roster};
    Rights()
    {
        Kr::setDialogSeam(&answers);
        rights.setScheduler([this](int ms, std::function<void()> fire) { clock.schedule(ms, std::move(fire)); });
        rights.setModeration(&moderation);
        enter(2, QStringLiteral("Sam"));
    }
    ~Rights() { Kr::setDialogSeam(nullptr); }
    // The local user with a stored automatic mode and PIN.
    void storeAutoMode(bool on, const QString &pin)
    {
        Kr::setSetting(QStringLiteral("pref_autoRemote"), on);
        Kr::setSetting(QStringLiteral("pref_autoRemoteAC"), QStringLiteral("7654321"));
        Kr::setSetting(QStringLiteral("pref_autoRemotePin"), pin);
        rights.loadAutoRemote();
    }
    // The supporter's "remotesupport", then the presentation grant that starts the acceptance.
    void supportOffered()
    {
        rights.setPendingSupportRequester(kSupporter);
        rights.SlotCVPresentationGranted(kLocalCall, true);
    }
};

const QStringList kSupportEffects = {"grantControl", "stopAndWithdraw", "requestMedia", "command", "startPresentation",
                                     "pinBox:"};
const QString kAccepted = QStringLiteral("startPresentation(1) | grantControl(%1,1)").arg(kSupporter);
const QString kRefused =
    QStringLiteral("stopAndWithdraw | requestMedia(54505553,0) | command(%1,remotesupport,reject)").arg(kSupporter);
} // namespace

class TestRightsController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Kr::initSettings(); }

    // Who answers a request for the presentation right, and how.
    void presentationRequest_data()
    {
        QTest::addColumn<bool>("localModerator");
        QTest::addColumn<bool>("modLim");
        QTest::addColumn<bool>("requesterModerator");
        QTest::addColumn<bool>("holdsRight");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("expected");
        const int yes = QMessageBox::Yes, no = QMessageBox::No;
        const QString c = callGuid(2);
        QTest::newRow("moderator asked, yes") << true << false << false << false << yes << "ask:Make Sam the presenter | grantPresentation(" + c + ",1)";
        QTest::newRow("moderator asked, no") << true << false << false << false << no << "ask:Make Sam the presenter | grantPresentation(" + c + ",0)";
        QTest::newRow("limited moderator, yes while presenting")
            << false << true << false << true << yes << "ask:Make Sam the presenter | pausePresentation | grantPresentation(" + c + ",1)";
        QTest::newRow("requester moderates: refused unasked") << true << false << true << false << yes << "grantPresentation(" + c + ",0)";
        QTest::newRow("ordinary local user: no answer") << false << false << false << false << yes << "";
    }
    void presentationRequest()
    {
        QFETCH(bool, localModerator);
        QFETCH(bool, modLim);
        QFETCH(bool, requesterModerator);
        QFETCH(bool, holdsRight);
        QFETCH(int, answer);
        QFETCH(QString, expected);
        Rights f;
        f.session.setLocalModerator(localModerator);
        CActiveSession s;
        s.modLim = modLim;
        f.session.setActiveSession(s);
        f.host.holdsRight = holdsRight;
        f.find(kSupporter)->setAttribute(EParticipantAttribute::Moderator, requesterModerator);
        f.answers.answers << answer;
        f.rights.SlotCVPresentationRequested(kSupporter, true);
        const QStringList got = f.asked.list + f.host.only({"grantPresentation", "pausePresentation"});
        QCOMPARE(lines(got), expected);
        // A withdrawal, an unknown call or the local call is never answered.
        f.host.events.clear();
        f.rights.SlotCVPresentationRequested(kSupporter, false);
        f.rights.SlotCVPresentationRequested(callGuid(9), true);
        f.rights.SlotCVPresentationRequested(kLocalCall, true);
        QVERIFY(f.host.events.isEmpty());
    }

    // Starting the presentation from the share dialog makes the library confirm with a grant to the
    // own call: a right already held opens no second dialog (it would stop that presentation, and
    // its own start would confirm again); a right revoked and granted anew opens one.
    void ownGrantConfirmingAStartOpensNoSecondShareDialog()
    {
        Rights f;
        f.rights.SlotCVPresentationGranted(kLocalCall, true);
        f.host.presenting = true;
        f.rights.SlotCVPresentationGranted(kLocalCall, true);
        f.rights.SlotCVPresentationGranted(kLocalCall.toLower(), true);
        QCOMPARE(lines(f.host.only({"shareDialog"})), QStringLiteral("shareDialog(0)"));
        f.rights.SlotCVPresentationGranted(kLocalCall, false);
        f.host.presenting = false;
        f.rights.SlotCVPresentationGranted(kLocalCall, true);
        QCOMPARE(lines(f.host.only({"shareDialog"})), QStringLiteral("shareDialog(0) | shareDialog(0)"));
    }

    // The chat tells each change of the presentation right once: a grant confirmed again, in
    // any letter case, says nothing more, nor does the revoke of a call that never held it; a
    // new meeting starts with nobody told.
    void presenterNoticesTellChanges_data()
    {
        QTest::addColumn<QString>("steps"); // +N grants call N, -N revokes it (l: in lower case), e ends the call
        QTest::addColumn<QString>("expected");
        QTest::newRow("grant confirmed") << "+2 +2 +2l" << "2:Presenter";
        QTest::newRow("revoke of a non-presenter") << "-1 +2 -1" << "2:Presenter";
        QTest::newRow("grant, revoke, grant") << "+2 -2 -2 +2" << "2:Presenter | 2:Not Presenter | 2:Presenter";
        QTest::newRow("right passes on") << "+1 +2 -1 -2" << "1:Presenter | 2:Presenter | 1:Not Presenter | 2:Not Presenter";
        QTest::newRow("new meeting") << "+2 e +2" << "2:Presenter | 2:Presenter";
    }
    void presenterNoticesTellChanges()
    {
        QFETCH(QString, steps);
        QFETCH(QString, expected);
        Rights f;
        const auto callOf = [](int n) { return n == 1 ? kLocalCall : callGuid(n); };
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            if (step == QLatin1String("e")) {
                f.rights.SlotCallEnded();
                continue;
            }
            const QString call = callOf(step.mid(1, 1).toInt());
            f.rights.SlotCVPresentationGranted(step.endsWith(QLatin1Char('l')) ? call.toLower() : call,
                                               step.startsWith(QLatin1Char('+')));
        }
        QStringList notices = f.host.only({"notice("});
        for (QString &n : notices) {
            const QString call = n.mid(7).section(QLatin1Char(','), 0, 0);
            n = (call.compare(kLocalCall, Qt::CaseInsensitive) == 0 ? QStringLiteral("1") : QStringLiteral("2"))
                + QLatin1Char(':') + n.section(QLatin1Char(','), 1).chopped(1);
        }
        QCOMPARE(lines(notices), expected);
    }

    // An ordinary participant's "Request presentation?" Yes reaches the moderators as a request.
    void startPresentationAsksModerators()
    {
        Rights f;
        f.answers.answers << QMessageBox::Yes << QMessageBox::No;
        QVERIFY(f.rights.SlotActionStartPresentation().ok());
        QVERIFY(f.rights.SlotActionStartPresentation().ok());
        QCOMPARE(lines(f.asked.list), QStringLiteral("ask:Request presentation? | ask:Request presentation?"));
        QCOMPARE(lines(f.host.only({"requestPresentation", "shareDialog", "grant"})), QStringLiteral("requestPresentation"));
        // Start/stop with the right revokes it; without a sharing client nothing happens.
        f.host.events.clear();
        f.host.holdsRight = true;
        f.rights.SlotActionStartStopPresentation();
        QCOMPARE(lines(f.host.events), QStringLiteral("grantPresentation(%1,0)").arg(kLocalCall));
        f.host.client = false;
        QVERIFY(!f.rights.SlotActionStartPresentation().ok());
        QVERIFY(!f.rights.SlotActionStopPresentation().ok());
    }

    // Remote support with a PIN: the box waits for the supporter's PIN; the right PIN accepts,
    // a wrong one refuses, other senders and later attempts change nothing, and silence is refused
    // after 60 s.
    void supportPin_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("pin"); // empty: nothing arrives
        QTest::addColumn<qint64>("wait");
        QTest::addColumn<QString>("expected");
        QTest::newRow("right PIN") << kSupporter << "4711x" << qint64(0) << kAccepted;
        QTest::newRow("wrong PIN") << kSupporter << "4712x" << qint64(0) << kRefused;
        QTest::newRow("prefix of the PIN") << kSupporter << "4711" << qint64(0) << kRefused;
        QTest::newRow("right PIN from another participant") << callGuid(3) << "4711x" << qint64(60000) << kRefused;
        QTest::newRow("no answer within 60 s") << kSupporter << "" << qint64(60000) << kRefused;
        QTest::newRow("59.9 s: still waiting") << kSupporter << "" << qint64(59999) << "";
    }
    void supportPin()
    {
        QFETCH(QString, sender);
        QFETCH(QString, pin);
        QFETCH(qint64, wait);
        QFETCH(QString, expected);
        Rights f;
        f.enter(3, QStringLiteral("Eve"));
        f.storeAutoMode(true, QStringLiteral("4711x"));
        QVERIFY(f.rights.autoRemoteMode());
        f.supportOffered();
        QCOMPARE(lines(f.host.only({"command", "pinBox"})),
                 QStringLiteral("command(%1,remotepin,%2) | pinBox:Waiting for Remote PIN to be entered by Sam. Press Ok to "
                                "Accept Remote Support without PIN.")
                     .arg(kSupporter, kLocalCall));
        QVERIFY(f.rights.isPinWaitOpen());
        // Another offer while the box is open does not change whose PIN is awaited or who gets control.
        f.rights.setPendingSupportRequester(callGuid(3));
        f.host.events.clear();
        if (!pin.isEmpty())
            f.rights.CheckRemotePin(sender, QStringLiteral("PIN=") + Kr::scramble(pin));
        f.clock.advance(wait);
        QCOMPARE(lines(f.host.only(kSupportEffects)), expected);
        if (expected.isEmpty())
            return;
        QVERIFY(!f.rights.isPinWaitOpen());
        // Once decided, a later PIN (even the right one) and the old time-out do nothing.
        f.host.events.clear();
        QCOMPARE(f.rights.CheckRemotePin(kSupporter, QStringLiteral("PIN=") + Kr::scramble(QStringLiteral("4711x"))).code(),
                 int(KrError::Failed));
        f.clock.advance(120000);
        QVERIFY(f.host.only(kSupportEffects).isEmpty());
    }

    // A PIN nobody asked for does nothing; the user's own Ok in the wait box accepts.
    void unsolicitedPinAndUsersOwnAnswer()
    {
        Rights f;
        f.storeAutoMode(true, QStringLiteral("2468"));
        QCOMPARE(f.rights.CheckRemotePin(kSupporter, QStringLiteral("PIN=") + Kr::scramble(QStringLiteral("2468"))).code(),
                 int(KrError::Failed));
        QVERIFY(f.host.only(kSupportEffects).isEmpty());
        f.supportOffered();
        f.host.events.clear();
        f.rights.PinWaitBoxAnswered(true);
        QCOMPARE(lines(f.host.only(kSupportEffects)), kAccepted);
        f.clock.advance(60000);
        QCOMPARE(lines(f.host.only(kSupportEffects)), kAccepted);
    }

    // Automatic mode fails closed: a stored PIN under 4 characters switches it off, and the
    // supporter then needs the user's own yes.
    void autoModeWithShortPin_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<bool>("modeOn");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("three") << "123" << false;
        QTest::newRow("four") << "1234" << true;
    }
    void autoModeWithShortPin()
    {
        QFETCH(QString, pin);
        QFETCH(bool, modeOn);
        Rights f;
        f.storeAutoMode(true, pin);
        // The PIN opens the desktop without a question: one left in the clear by an earlier
        // version leaves the settings file once read, and still reads back the same.
        if (!pin.isEmpty()) {
            QVERIFY(Kr::settingsStore()->value(QStringLiteral("pref_autoRemotePin")).toString() != pin);
            QCOMPARE(Kr::scrambledSettingString(QStringLiteral("pref_autoRemotePin")), pin);
            QCOMPARE(f.rights.loadAutoRemote(), modeOn);
        }
        QCOMPARE(f.rights.autoRemoteMode(), modeOn);
        QCOMPARE(Pref::getBool(QStringLiteral("pref_autoRemote")), modeOn);
        QCOMPARE(f.rights.loadAutoRemote(), modeOn); // the start-up dial only with a valid PIN
        f.answers.answers << QMessageBox::No;
        f.supportOffered();
        if (modeOn) {
            QVERIFY(f.asked.list.isEmpty());
            QVERIFY(f.rights.isPinWaitOpen());
        } else {
            QCOMPARE(lines(f.asked.list), QStringLiteral("ask:Allow Sam to provide you with remote support?"));
            QCOMPARE(lines(f.host.only(kSupportEffects)), kRefused);
        }
        // Switching the mode on directly is refused without a valid PIN too.
        QCOMPARE(f.rights.EnableAutoRemote(QStringLiteral("7654321")), modeOn);
    }

    // The start option s accepts at once; a supporter who left is refused.
    void supportWithoutQuestion()
    {
        {
            Rights f;
            f.host.autoAcceptRequestsOption = true;
            f.supportOffered();
            QCOMPARE(lines(f.host.only(kSupportEffects)), kAccepted);
            QVERIFY(f.asked.list.isEmpty());
        }
        {
            Rights f;
            f.roster.participantLeave(kSupporter);
            f.supportOffered();
            QVERIFY(f.asked.list.isEmpty());
            QCOMPARE(lines(f.host.only({"stopAndWithdraw", "grantControl"})), QStringLiteral("stopAndWithdraw"));
        }
    }

    // The guest join with "rs" turns the mode on only after the user set a PIN of 4 or more.
    void guestJoinAsksPin()
    {
        Rights f;
        f.storeAutoMode(false, QString());
        f.host.texts << std::pair {true, QStringLiteral("12")} << std::pair {true, QStringLiteral("9876")};
        QVERIFY(f.rights.EnableAutoRemoteAskingPin(QStringLiteral("1234567")));
        QCOMPARE(f.host.only({"askText", "warn"}).size(), 3);
        QVERIFY(f.rights.autoRemoteMode());
        QCOMPARE(Pref::getString(QStringLiteral("pref_autoRemoteAC")), QStringLiteral("1234567"));

        Rights g;
        g.storeAutoMode(false, QString());
        QVERIFY(!g.rights.EnableAutoRemoteAskingPin(QStringLiteral("1234567")));
        QVERIFY(!g.rights.autoRemoteMode());
        QVERIFY(!Pref::getBool(QStringLiteral("pref_autoRemote")));
    }

    // The mode's set-up outside a call dials only with a valid PIN and an access code longer
    // than 4 characters.
    void autoModeSetUpOutsideCall()
    {
        Rights f;
        f.storeAutoMode(false, QString());
        f.session.setInCall(false);
        f.host.codeAndPin << std::pair {QStringLiteral("7777777"), QStringLiteral("12")}
                          << std::pair {QStringLiteral("1234"), QStringLiteral("5555")};
        f.rights.SlotActionAuto_Support_Mode(true);
        QCOMPARE(f.host.only({"askCodeAndPin", "warn", "dial"}).size(), 3);
        QVERIFY(f.host.only({"dial"}).isEmpty());
        QVERIFY(!f.rights.autoRemoteMode());

        f.host.events.clear();
        f.host.codeAndPin << std::pair {QStringLiteral("7777777"), QStringLiteral("5555")};
        f.rights.SlotActionAuto_Support_Mode(true);
        QCOMPARE(lines(f.host.only({"dial", "autoRemote("})), QStringLiteral("autoRemote(1) | dial(7777777)"));
        QVERIFY(f.rights.autoRemoteMode());
        f.rights.AutoRemoteClosed();
        QVERIFY(!f.rights.autoRemoteMode());
        QVERIFY(!Pref::getBool(QStringLiteral("pref_autoRemote")));
    }

    // Remote control: asked, granted unasked with the start option s, refused for strangers.
    void controlRequest()
    {
        Rights f;
        f.answers.answers << QMessageBox::No;
        f.rights.SlotCVControlRequested(kSupporter, true);
        f.rights.SlotCVControlRequested(callGuid(9), true);
        f.host.autoAcceptRequestsOption = true;
        f.rights.SlotCVControlRequested(callGuid(9), true);
        f.rights.SlotCVControlRequested(kSupporter, false);
        QCOMPARE(lines(f.asked.list), QStringLiteral("ask:Grant remote control to 'Sam'?"));
        QCOMPARE(lines(f.host.events), QStringLiteral("grantControl(%1,0) | grantControl(%2,0) | grantControl(%2,1)")
                                           .arg(kSupporter, callGuid(9)));
        // The local participant given control starts it; losing it later says so once.
        f.rights.SlotCVControlGranted(kLocalCall, true);
        QVERIFY(f.rights.remoteControlActive());
        f.rights.SlotCVControlGranted(kLocalCall, false);
        f.rights.SlotCVControlGranted(kLocalCall, false);
        QCOMPARE(f.asked.with("info:").size(), 2);
        QVERIFY(f.asked.list.last().contains(QLatin1String("E0010305: Remote control was terminated")));
    }

    // Support offered by the moderator; whiteboard requests within 4 s of a grant are ignored.
    void mediaRequests()
    {
        Rights f;
        f.session.setLocalModerator(true);
        QSignalSpy target(&f.rights, &RightsController::SignalSupportTarget);
        f.rights.SlotCVMediaRequested(kSupporter, RightsController::SUPT, true);
        QCOMPARE(f.rights.supportPartnerCallGuid(), kSupporter);
        QCOMPARE(lines(f.host.events), QStringLiteral("shareClipboard(1) | grantPresentation(%1,1) | grantMedia(%1,54505553,1)")
                                           .arg(kSupporter));
        QCOMPARE(target.count(), 1);
        f.rights.SlotCVMediaGranted(kSupporter, RightsController::SUPT, false);
        QVERIFY(f.rights.supportPartnerCallGuid().isEmpty());
        // Offered from the participant's row instead (no request, no question): the partner all
        // the same, so that its PIN request and refusal are taken; the offer told it already.
        const int targets = target.count();
        f.rights.SupportOffered(kSupporter, true);
        QCOMPARE(f.rights.supportPartnerCallGuid(), kSupporter);
        f.rights.SupportOffered(callGuid(3), false);
        QCOMPARE(f.rights.supportPartnerCallGuid(), kSupporter);
        f.rights.SupportOffered(kSupporter, false);
        QVERIFY(f.rights.supportPartnerCallGuid().isEmpty());
        QCOMPARE(target.count(), targets);

        f.host.events.clear();
        // The board's grant finds the data call started even before the state store reports the
        // call (its report comes from its own thread).
        QSignalSpy board(&f.rights, &RightsController::SignalWhiteboardCallState);
        f.session.setInCall(false);
        f.rights.SlotCVMediaGranted(kLocalCall, RightsController::KRWB, true);
        QCOMPARE(board.size(), 1);
        QCOMPARE(board[0].at(0), QVariant(true));
        f.session.setInCall(true);
        f.rights.SlotCVMediaRequested(kSupporter, RightsController::KRWB, true);
        QVERIFY(f.host.only({"grantMedia"}).isEmpty());
        f.clock.advance(4000);
        f.rights.SlotCVMediaRequested(kSupporter, RightsController::KRWB, true);
        const int supportAsked = f.asked.with("ask:Provide remote support").size();
        // The own request (a data server passes requests back to their sender) is never
        // answered: the own grant already went out with it, and a grant for its echo would
        // bring the echo back again. The same for remote support.
        f.rights.SlotCVMediaRequested(kLocalCall, RightsController::KRWB, true);
        f.rights.SlotCVMediaRequested(kLocalCall.toLower(), RightsController::KRWB, true);
        f.rights.SlotCVMediaRequested(kLocalCall, RightsController::SUPT, true);
        QCOMPARE(lines(f.host.only({"grantMedia"})), QStringLiteral("grantMedia(%1,4b525742,1)").arg(kSupporter));
        QCOMPARE(f.asked.with("ask:Allow Sam Whiteboard Sharing").size(), 1);
        QCOMPARE(f.asked.with("ask:Provide remote support").size(), supportAsked);
    }

    // A revoked presentation of the playback terminal leaves the meeting.
    void playbackRevokedLeaves()
    {
        Rights f;
        f.rights.setTerminalCalls([] { return callGuid(2); }, [] { return QString(); });
        QSignalSpy hangUp(&f.rights, &RightsController::SignalCVHangUp);
        f.rights.SlotCVPresentationGranted(kSupporter, true);
        f.rights.SlotCVPresentationGranted(kSupporter, false);
        QCOMPARE(lines(f.host.only({"notice(", "hangUpVoice"})),
                 QStringLiteral("notice(%1,Playback In Progress) | notice(%1,Playback Stopped) | hangUpVoice").arg(kSupporter));
        QCOMPARE(hangUp.count(), 1);
    }

    // Locking asks, unlocking does not; the service's answer sets the state.
    void lock()
    {
        Rights f;
        f.answers.answers << QMessageBox::No << QMessageBox::Yes;
        f.rights.SlotActionLock();
        f.rights.SlotActionLock();
        f.rights.SlotXpsLock(true, QString());
        f.host.locked = true;
        f.rights.SlotActionLock();
        f.rights.SlotXpsUnLock(false, QString());
        QCOMPARE(f.asked.list.size(), 2);
        QCOMPARE(lines(f.host.only({"lock"})),
                 QStringLiteral("lockButton(lock_time.png,Updating...) | lockMeeting(1) | lockButton(lock.png,Un&lock Meeting) | "
                                "lockButton(lock_time.png,Updating...) | lockMeeting(0)"));
        QVERIFY(f.rights.isLocked());
        f.clock.advance(0);
        QCOMPARE(f.host.only({"lockedChanged"}).size(), 1);
    }
};

QTEST_MAIN(TestRightsController)
#include "tst_rightscontroller.moc"
