/*
 * Runs the moderation controller against a recording host and compares the calls that host logged,
 * in order, as one joined string. In most tests a rights controller shares the host, session and
 * roster and is given the moderation controller, so a library event on the first can set the
 * second to work, as when an accepted hand unmutes the microphone. Roles and hand attributes set
 * before the action decide which path it takes. Where a test has several steps, clearing the log
 * between them limits the expected string to the latest step.
 */
#include <QtTest/QtTest>

#include <QtWidgets/QMenu>

#include "app/core/kr.h"
#include "mainwindow/controllers/moderationcontroller.h"
#include "mainwindow/controllers/rightscontroller.h"
#include "meetingfixture.h"
#include "platform/krhresult.h"
#include "rightsfixture.h"

namespace {
// Starts with the local participant muted on voice channel L1, which is why L1 appears in the
// expected bridge calls. The base is built first, so session, may and roster exist when the
// controllers take them.
struct Moderation : ParticipantsFixture
{
    // Declared before the two controllers, which take it in their constructors; it fills five host
    // parameters of each.
    RecordingRightsHost host;
    ModerationController moderation {host, host, host, host, host, session, may, &roster};
    RightsController rights {host, host, host, host, host, session, may, &roster};
    Moderation()
    {
        // This link lets hand events that arrive at the rights controller lead to mute and unmute
        // calls.
        rights.setModeration(&moderation);
        local()->setVoiceChannel(QStringLiteral("L1"));
        local()->setAttribute(EParticipantAttribute::Muted, true);
    }
    // What left for the phone, the bridge, the library and the other clients.
    QString sent() const { return lines(host.only({"mic(", "bridgeMute", "requestMedia", "grantMedia", "command("})); }
};
// The hand's media code as the host logs it. Tests pass RightsController::HAND in and expect this
// text back, as in requestMedia(444e4148,1).
const QString kHand = QStringLiteral("444e4148");
} // namespace

class TestModerationController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Kr::initSettings(); }

    // The local microphone by who asks and the hand's state.
    void localCommand_data()
    {
        QTest::addColumn<QString>("role"); // ordinary, moderator, p2p, voiceOnly (no data call)
        QTest::addColumn<bool>("voice");
        QTest::addColumn<bool>("raised");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("mute");
        QTest::addColumn<bool>("fromOthers");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("micMuted");
        const QString l = kLocalCall;
        // Unmute is asked for, yet the result is mic(1): without a voice call the microphone is
        // forced back to muted and the bridge is not called.
        QTest::newRow("no voice call: unmute stays muted") << "moderator" << false << false << false << false << false << "mic(1)" << true;
        // Only the request leaves. There is no mic or bridge call, so the participant stays muted
        // until someone answers.
        QTest::newRow("ordinary asks to speak") << "ordinary" << true << false << false << false << false
                                                << "requestMedia(" + kHand + ",1)" << true;
        // Asking to unmute while the hand is already up works as a withdrawal, not as a second
        // request.
        QTest::newRow("ordinary lowers an unanswered hand")
            << "ordinary" << true << true << false << false << false
            << "requestMedia(" + kHand + ",0) | command(,hand,done)" << true;
        // The same unmute request goes straight through once the hand is accepted, and the
        // acceptance is not revoked by it.
        QTest::newRow("ordinary with accepted hand unmutes")
            << "ordinary" << true << false << true << false << false << "bridgeMute(1234567,L1,0) | mic(0)" << false;
        // On a participant's own mute the bridge and microphone come first and the hand is cleaned
        // up afterwards.
        QTest::newRow("ordinary mutes: raised hand goes")
            << "ordinary" << true << true << false << true << false
            << "bridgeMute(1234567,L1,1) | mic(1) | requestMedia(" + kHand + ",0) | command(,hand,done)" << true;
        // An accepted hand is taken back with grantMedia 0 on the local call, whereas a hand still
        // waiting is withdrawn with requestMedia 0.
        QTest::newRow("ordinary mutes: acceptance goes")
            << "ordinary" << true << false << true << true << false
            << "bridgeMute(1234567,L1,1) | mic(1) | grantMedia(" + l + "," + kHand + ",0) | command(,hand,done)" << true;
        // A moderator needs no acceptance, so the open request is withdrawn after the unmute
        // instead of being waited for.
        QTest::newRow("moderator unmutes directly, hand lowered")
            << "moderator" << true << true << false << false << false
            << "bridgeMute(1234567,L1,0) | mic(0) | requestMedia(" + kHand + ",0) | command(,hand,done)" << false;
        QTest::newRow("peer-to-peer unmutes directly") << "p2p" << true << false << false << false << false
                                                       << "bridgeMute(1234567,L1,0) | mic(0)" << false;
        // Without a data call nobody could answer a raised hand: the bridge and the phone only.
        QTest::newRow("voice call alone unmutes directly") << "voiceOnly" << true << false << false << false << false
                                                           << "bridgeMute(1234567,L1,0) | mic(0)" << false;
        // Unlike the participant's own mute two cases up, here the request is withdrawn before the
        // bridge and microphone are muted; the hand command still comes last.
        QTest::newRow("moderator's mute 1 withdraws the hand")
            << "ordinary" << true << true << false << true << true
            << "requestMedia(" + kHand + ",0) | bridgeMute(1234567,L1,1) | mic(1) | command(,hand,done)" << true;
        QTest::newRow("moderator's mute 1 takes the acceptance")
            << "ordinary" << true << false << true << true << true
            << "bridgeMute(1234567,L1,1) | mic(1) | grantMedia(" + l + "," + kHand + ",0) | command(,hand,done)" << true;
        // The same state as in "ordinary asks to speak" but with fromOthers set: the command
        // unmutes at once and no hand is raised.
        QTest::newRow("moderator's mute 0 unmutes an ordinary participant")
            << "ordinary" << true << false << false << false << true << "bridgeMute(1234567,L1,0) | mic(0)" << false;
    }
    void localCommand()
    {
        QFETCH(QString, role);
        QFETCH(bool, voice);
        QFETCH(bool, raised);
        QFETCH(bool, accepted);
        QFETCH(bool, mute);
        QFETCH(bool, fromOthers);
        QFETCH(QString, expected);
        QFETCH(bool, micMuted);
        Moderation f;
        f.host.voiceActive = voice;
        // The role name is turned into three separate settings. "ordinary" matches none of the
        // comparisons, which leaves a data-connected participant who is neither moderator nor
        // peer-to-peer.
        f.session.setLocalModerator(role == QLatin1String("moderator"));
        f.host.p2p = role == QLatin1String("p2p");
        f.session.setDataConnected(role != QLatin1String("voiceOnly"));
        CParticipant *me = f.local();
        me->setAttribute(EParticipantAttribute::HandRaised, raised);
        me->setAttribute(EParticipantAttribute::HandRaiseAccepted, accepted);
        // A peer-to-peer call starts with a queued hand, so the check at the end can show that the
        // command empties the queue.
        if (f.host.p2p)
            f.roster.queueHand(me);
        QSignalSpy muted(&f.moderation, &ModerationController::SignalLocalMuted);
        f.moderation.ApplyLocalParticipantCommand(me, mute, fromOthers);
        // sent() filters the log, so other events, such as chat notices, do not affect this
        // comparison.
        QCOMPARE(f.sent(), expected);
        QCOMPARE(f.host.micMuted, micMuted);
        // The signal must come even where the microphone stays muted, as in the row without a
        // voice call. Only the last one is compared, so earlier ones may differ as long as the
        // final state is right.
        QVERIFY(!muted.isEmpty());
        QCOMPARE(muted.last().at(0).toBool(), micMuted);
        // Whoever asked for the mute, it must end the acceptance; otherwise the next unmute would
        // go through without asking.
        if (mute)
            QVERIFY(!me->attribute(EParticipantAttribute::HandRaiseAccepted));
        if (f.host.p2p)
            QCOMPARE(f.roster.raisedHands().size(), 0);
    }

    // The mute button of a muted ordinary participant: asks to speak, then withdraws; the
    // microphone stays muted throughout. The moderator's acceptance then unmutes.
    void muteButtonRaisesAndLowersHand()
    {
        Moderation f;
        f.moderation.SlotActionMute();
        QCOMPARE(f.sent(), QStringLiteral("requestMedia(%1,1)").arg(kHand));
        // The library echoes the request: the hand is raised everywhere.
        f.rights.SlotCVMediaRequested(kLocalCall, RightsController::HAND, true);
        // The raised mark and the queue entry are checked after the echo, which is fed in by hand
        // because no library answers here.
        QVERIFY(f.local()->attribute(EParticipantAttribute::HandRaised));
        QCOMPARE(f.roster.raisedHands().size(), 1);
        f.host.events.clear();
        f.moderation.SlotActionMute();
        // These are the calls of the row "ordinary mutes: raised hand goes", so the second press
        // also sends an explicit mute to the bridge and the phone, although the microphone was
        // muted already.
        QCOMPARE(f.sent(), QStringLiteral("bridgeMute(1234567,L1,1) | mic(1) | requestMedia(%1,0) | command(,hand,done)").arg(kHand));
        QVERIFY(f.host.micMuted);

        // Raised again and accepted by a moderator: unmuted, not asked again.
        f.local()->setAttribute(EParticipantAttribute::HandRaised, true);
        // The hand is put up through the attribute alone this time, so the log holds nothing but
        // the reaction to the grant.
        f.host.events.clear();
        QSignalSpy granted(&f.moderation, &ModerationController::SignalLocalParticipantHandGranted);
        f.rights.SlotCVMediaGranted(kLocalCall, RightsController::HAND, true);
        // The open request is withdrawn first, then bridge and microphone are unmuted. A
        // requestMedia with 1 here would mean the grant had been treated as a fresh wish to speak.
        QCOMPARE(f.sent(), QStringLiteral("requestMedia(%1,0) | bridgeMute(1234567,L1,0) | mic(0)").arg(kHand));
        QVERIFY(!f.host.micMuted);
        QCOMPARE(granted.count(), 1);
    }

    // A remote hand raise with auto-accept is answered at once by unmuting that participant; only
    // a host or moderator may act on another participant.
    void remoteHandAutoAccepted()
    {
        Moderation f;
        CParticipant *sam = f.enter(2, QStringLiteral("Sam"));
        sam->setVoiceChannel(QStringLiteral("S2"));
        sam->setAttribute(EParticipantAttribute::TextChat, true);
        f.roster.setAutoAcceptHands(true);
        f.rights.SlotCVMediaRequested(callGuid(2), RightsController::HAND, true);
        // Auto-accept does not replace the right to accept: the request arrives, but nothing is
        // sent. The direct unmute below is refused for the same reason.
        QCOMPARE(f.sent(), QString()); // an ordinary participant cannot accept
        QVERIFY(!f.moderation.MuteRemoteParticipant(sam, false).ok());

        // The same request is repeated after the role change. Although the hand is already up, the
        // repeat is accepted, so acceptance does not depend on the hand being newly raised.
        f.session.setLocalModerator(true);
        f.host.events.clear();
        f.rights.SlotCVMediaRequested(callGuid(2), RightsController::HAND, true);
        // The calls go to Sam's channel S2 and his call guid, and no mic call appears, since the
        // local microphone is not concerned.
        QCOMPARE(f.sent(), QStringLiteral("bridgeMute(1234567,S2,0) | grantMedia(%1,%2,1) | command(%1,mute,0)")
                               .arg(callGuid(2), kHand));
        // The hand was up since the first request, and the chat was told then.
        QCOMPARE(lines(f.host.only({"notice("})), QString());
        // The roster shows Sam as unmuted straight after the calls, with no answer from his side
        // fed in.
        QVERIFY(!sam->attribute(EParticipantAttribute::Muted));
    }

    // The chat tells each change of a remote hand once: a repeated request or the withdrawal of
    // a hand that is not up (never raised, or accepted and so already down) tells nothing.
    void remoteHandNoticesTellChanges_data()
    {
        QTest::addColumn<QString>("requests"); // 1 raises, 0 withdraws, a accepts
        QTest::addColumn<QString>("expected");
        QTest::newRow("raise") << "1" << "Hand Raised";
        QTest::newRow("withdraw before raising") << "01" << "Hand Raised";
        QTest::newRow("raise twice, lower twice") << "1100" << "Hand Raised | Hand Lowered";
        // Traced: 1 raises the hand and tells it, a accepts it and takes it down without a notice
        // of its own, and 0 then finds no hand up, so one notice remains.
        QTest::newRow("accepted, then withdrawn") << "1a0" << "Hand Raised";
        QTest::newRow("raised again after lowering") << "101" << "Hand Raised | Hand Lowered | Hand Raised";
    }
    void remoteHandNoticesTellChanges()
    {
        QFETCH(QString, requests);
        QFETCH(QString, expected);
        Moderation f;
        f.enter(2, QStringLiteral("Sam"));
        // Each character is one library event for Sam, sent in order, so the string is the whole
        // history of his hand.
        for (const QChar c : requests) {
            if (c == QLatin1Char('a'))
                f.rights.SlotCVMediaGranted(callGuid(2), RightsController::HAND, true);
            else
                f.rights.SlotCVMediaRequested(callGuid(2), RightsController::HAND, c == QLatin1Char('1'));
        }
        // Only the wording is compared. Cutting up to the first comma and dropping the last
        // character turns an entry such as notice(...,Hand Raised) into "Hand Raised".
        QStringList notices = f.host.only({"notice("});
        for (QString &n : notices)
            n = n.section(QLatin1Char(','), 1).chopped(1);
        QCOMPARE(lines(notices), expected);
    }

    // A notice is worded when it is told: after a switch to German the chat hears German.
    void noticesSpeakTheLanguageInForce()
    {
        Moderation f;
        f.enter(2, QStringLiteral("Sam"));
        // Raised before the translator is installed, so this notice is in English and must stay so
        // in the log after the switch.
        f.rights.SlotCVMediaRequested(callGuid(2), RightsController::HAND, true);
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/lang_de.qm")));
        QCoreApplication::installTranslator(&german);
        f.rights.SlotCVMediaRequested(callGuid(2), RightsController::HAND, false);
        // A presenter notice is added to show that the language change reaches more than the hand
        // texts.
        f.rights.SlotCVPresentationGranted(callGuid(2), true);
        // Removed before the comparison, because a failing check returns at once and would skip
        // any clean-up below it.
        QCoreApplication::removeTranslator(&german);
        QStringList notices = f.host.only({"notice("});
        for (QString &n : notices)
            n = n.section(QLatin1Char(','), 1).chopped(1);
        QCOMPARE(lines(notices), QStringLiteral("Hand Raised | Hand gesenkt | Pr\u00e4sentator"));
    }

    // Taking a hand back clears its accepted mark before the revoke leaves, so an answer to the
    // revoke never finds the hand still accepted.
    void revokedHandLosesItsMarkFirst()
    {
        // Logs the watched participant's mark at the moment of the grantMedia call and then the
        // call itself, so the order of clearing and sending can be read from the log.
        struct MarkHost : RecordingRightsHost
        {
            // Must be set before the call under test: while it is null the log reads accepted=0
            // whatever the mark is, and the test would prove nothing.
            CParticipant *watched = nullptr;
            void grantMedia(const QString &call, kruint32 c, bool g) override
            {
                add(QStringLiteral("accepted=") + b(watched && watched->attribute(EParticipantAttribute::HandRaiseAccepted)));
                RecordingRightsHost::grantMedia(call, c, g);
            }
        };
        // Uses the plain fixture because Moderation brings its own host, and this test needs
        // MarkHost in that place.
        ParticipantsFixture f;
        MarkHost host;
        ModerationController moderation{host, host, host, host, host, f.session, f.may, &f.roster};
        CParticipant *sam = f.enter(2, QStringLiteral("Sam"));
        sam->setAttribute(EParticipantAttribute::HandRaiseAccepted, true);
        host.watched = sam;
        QVERIFY(moderation.GrantHand(callGuid(2), false).ok());
        // accepted=0 shows that the mark was gone when the revoke left; clearing it afterwards
        // would log accepted=1.
        QCOMPARE(lines(host.only({"accepted=", "grantMedia"})),
                 QStringLiteral("accepted=0 | grantMedia(%1,%2,0)").arg(callGuid(2), kHand));
        // With the host's client flag off, granting must report failure.
        host.client = false;
        QVERIFY(!moderation.GrantHand(callGuid(2), true).ok());
    }

    // Mute all spares moderators, unmute all includes them; without the right nothing is sent.
    void muteAll()
    {
        Moderation f;
        // The log is not cleared after this refused call, so the exact comparison at the end also
        // shows that it sent nothing.
        QVERIFY(!f.moderation.MuteAll(true, false).ok());
        f.session.setLocalModerator(true);
        f.moderation.SlotActionMuteAll();
        f.moderation.SlotActionUnMuteAll();
        // After the conference number come the mute flag and the flag that includes moderators:
        // 1,0 for mute all and 0,1 for unmute all.
        QCOMPARE(lines(f.host.only({"muteAll"})), QStringLiteral("muteAll(1234567,1,0) | muteAll(1234567,0,1)"));
    }

    // The moderators menu lists others who may moderate; only the host changes moderators.
    void moderatorsMenu()
    {
        Moderation f;
        CParticipant *sam = f.enter(2, QStringLiteral("Sam"));
        CParticipant *eve = f.enter(3, QStringLiteral("Eve"));
        f.enter(4, QStringLiteral("Bob"));
        // Four cases for the menu: Sam may moderate and does, Eve may but does not, Bob may not
        // and is left out, and the local participant may but is not offered to himself.
        sam->setAttribute(EParticipantAttribute::CanModerate, true);
        sam->setAttribute(EParticipantAttribute::Moderator, true);
        eve->setAttribute(EParticipantAttribute::CanModerate, true);
        f.local()->setAttribute(EParticipantAttribute::CanModerate, true);
        QMenu menu;
        f.moderation.fillModeratorsMenu(&menu);
        QStringList items;
        // Separators are skipped and a bold entry gets a star, so "Sam (Mod)*" checks both the
        // text and the bold font of a current moderator.
        for (QAction *a : menu.actions())
            if (!a->isSeparator())
                items << a->text() + (a->font().bold() ? QStringLiteral("*") : QString());
        QCOMPARE(lines(items), QStringLiteral("Click to grant/revoke privilege | Sam (Mod)* | Eve"));

        // Refused while the local participant is not host; the log compared below would show a
        // second addModerator if it had gone through.
        QVERIFY(!f.moderation.GrantRevokeModerator(clientGuid(3)).ok());
        f.local()->setAttribute(EParticipantAttribute::Host, true);
        // One method does both: Eve is no moderator and is added, Sam is one and is removed. Eve's
        // guid is passed in lower case but must be logged as clientGuid(3) spells it.
        f.moderation.GrantRevokeModerator(clientGuid(3).toLower());
        f.moderation.GrantRevokeModerator(clientGuid(2));
        QCOMPARE(lines(f.host.only({"addModerator", "removeModerator"})),
                 QStringLiteral("addModerator(%1) | removeModerator(%2)").arg(clientGuid(3), clientGuid(2)));
    }
};

QTEST_MAIN(TestModerationController)
#include "tst_moderationcontroller.moc"
