/*
 * Asks MeetingCapabilities about eight actions and compares the answers as one string, a character
 * per action in the order of kActions. Meeting ties a session, its roles and a roster to the
 * object under test and enters the local user and two others. The tests change session flags,
 * roles or roster marks and then ask again through answers, which shows which of these sources
 * counts for whom. The last test counts the changed signals while the local user's rights change.
 */
#include <QtTest/QtTest>

#include "meeting/meetingcapabilities.h"
#include "meeting/meetingroles.h"
#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"

// What a participant may do, asked in one form: the local user's roles come from the session, the
// others' from the roles the service vouches for; the local participant's record names the user.
class TestMeetingCapabilities : public QObject
{
    Q_OBJECT

    using A = MeetingCapabilities::Action;
    // The column order of the expected answers: one letter per action, "x" may, "." may not.
    static inline const QVector<A> kActions = {A::Moderate,       A::ModerateFully,  A::MuteOthers,
                                               A::EndMeeting,     A::MarkModerators, A::GrantModerator,
                                               A::GrantPresentation, A::AnswerRequests};
    // The tests also pass this call in upper case and without its braces, so a match must not
    // depend on the spelling.
    static inline const QString kMe = QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000a1}");
    static inline const QString kBea = QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000b1}");
    static inline const QString kCal = QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000c1}");

    // A new Meeting for each row keeps claims, confirmations and marks from carrying over into the
    // next.
    struct Meeting
    {
        MeetingSession session;
        MeetingRoster roster;
        // Must stay declared after session and roster: members are initialised in the order of
        // their declaration, and this one is built from both.
        MeetingCapabilities caps{session, session.roles(), &roster};

        Meeting()
        {
            // The roster is emptied before anyone enters. The session is not told the local user's
            // call here, so at first only the roster record links kMe to that user.
            roster.clear(true);
            roster.localParticipantEnter(kMe, QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000a2}"),
                                         QStringLiteral("Me"));
            roster.participantEnter(kBea, QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000b2}"), 1,
                                    QStringLiteral("Bea"));
            roster.participantEnter(kCal, QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000c2}"), 1,
                                    QStringLiteral("Cal"));
        }
        void setLimited(bool limited)
        {
            // Changes a copy and hands it back through the setter, so the session learns of the
            // change and the other fields keep their values.
            CActiveSession s = session.activeSession();
            s.modLim = limited;
            session.setActiveSession(s);
        }
        bool claim(const QString &call)
        {
            // The local user's host flag goes in with the claim, because a claim made while the
            // local user hosts must bring nothing. The predicate accepts every call, so it turns
            // nobody away here.
            return session.roles().claimHost(call, true, session.isLocalHost(), [](const QString &) { return true; });
        }
        QString answers(const QString &who) const
        {
            QString out;
            // Character i answers for kActions[i], so reordering kActions would change the meaning
            // of every expected string. In "xxxxx.xx" the gap at index 5 is GrantModerator.
            for (A a : kActions)
                out += caps.may(who, a) ? QLatin1Char('x') : QLatin1Char('.');
            return out;
        }
    };

private slots:
    // Without the limit, the two roles add up: the host's "xxxxxx.." and the moderator's
    // "xxxxx.xx" together give "xxxxxxxx".
    void localUser_data()
    {
        QTest::addColumn<bool>("host");
        QTest::addColumn<bool>("moderator");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<QString>("expected");
        //                                                          Mod Full Mute End Mark Grant Pres Ans
        QTest::newRow("participant") << false << false << false << "........";
        // The limit gives a plain participant Moderate and GrantPresentation, but not
        // ModerateFully.
        QTest::newRow("limited participant") << false << false << true << "x.....x.";
        QTest::newRow("moderator") << false << true << false << "xxxxx.xx";
        // From a moderator the limit takes MarkModerators alone.
        QTest::newRow("limited moderator") << false << true << true << "xxxx..xx";
        QTest::newRow("host") << true << false << false << "xxxxxx..";
        // For a host the limit works both ways: MarkModerators goes and GrantPresentation comes,
        // from "xxxxxx.." to "xxxx.xx.".
        QTest::newRow("host, limited") << true << false << true << "xxxx.xx.";
        QTest::newRow("host and moderator") << true << true << false << "xxxxxxxx";
    }
    // The local user by every name it has: no call, the session's call, the record's call in
    // another spelling (the record names the user before the session knows its call).
    void localUser()
    {
        QFETCH(bool, host);
        QFETCH(bool, moderator);
        QFETCH(bool, limited);
        QFETCH(QString, expected);
        Meeting m;
        m.session.setLocalHost(host);
        m.session.setLocalModerator(moderator);
        m.setLimited(limited);
        QCOMPARE(m.answers(QString()), expected);
        // The session does not know the call yet, so this match has to come from the local record
        // in the roster.
        QCOMPARE(m.answers(kMe.toUpper()), expected);
        m.session.setLocalCallGuid(kMe);
        // mid(1, 36) cuts the braces off the 38-character text.
        QCOMPARE(m.answers(kMe.mid(1, 36)), expected);
        QCOMPARE(m.caps.isHost(QString()), host);
        QCOMPARE(m.caps.isModerator(kMe), moderator);
        // The local record's marks are not the local user's rights.
        m.roster.setParticipantAttribute(m.roster.localParticipant(), Moderator, !moderator);
        m.roster.setParticipantAttribute(m.roster.localParticipant(), Host, !host);
        // Both marks were set to the opposite of the session's flags, so answers taken from the
        // record would differ from the expected ones.
        QCOMPARE(m.answers(kMe), expected);
    }

    void others_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("bea");
        QTest::addColumn<QString>("cal");
        // Another participant may what a moderator may, or nothing.
        const QString all = QStringLiteral("xxxxxxxx"), none = QStringLiteral("........");
        QTest::newRow("nobody vouched for") << QStringList{} << none << none;
        QTest::newRow("own marks") << QStringList{"marks"} << none << none;
        QTest::newRow("confirmed moderator") << QStringList{"confirm cal"} << none << all;
        // A single claim is enough for full rights, with no confirmation as moderator.
        QTest::newRow("host claim taken") << QStringList{"claim bea"} << all << none;
        // A second claimer voids the first, so neither counts as host.
        QTest::newRow("two claimers") << QStringList{"claim bea", "claim cal"} << none << none;
        // The clash voids both claims, but Cal's confirmed moderator role does not rest on a claim
        // and stays.
        QTest::newRow("two claimers, one confirmed")
            << QStringList{"claim bea", "confirm cal", "claim cal"} << none << all;
        QTest::newRow("moderator right withdrawn") << QStringList{"confirm cal", "withdraw cal"} << none << none;
        // The local user's host role beats a claim in either order, as this row and the next show.
        QTest::newRow("claim while the local user hosts") << QStringList{"local host", "claim bea"} << none << none;
        QTest::newRow("local user hosts after the claim") << QStringList{"claim bea", "local host"} << none << none;
        QTest::newRow("call ended") << QStringList{"claim bea", "confirm cal", "clear"} << none << none;
    }
    void others()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, bea);
        QFETCH(QString, cal);
        Meeting m;
        // The local user's own rights count for nobody else.
        m.session.setLocalModerator(true);
        for (const QString &step : steps) {
            // Steps that name nobody, such as "marks" or "clear", end up with kCal as well, but
            // their branches do not use it.
            const QString call = step.endsWith(QLatin1String("bea")) ? kBea : kCal;
            if (step == QLatin1String("marks")) {
                // Marks the roster records without touching the session's roles, so any right that
                // appeared would have come from the records.
                m.roster.setParticipantAttributeByGuid(kBea, Host, true);
                m.roster.setParticipantAttributeByGuid(kCal, Moderator, true);
            } else if (step.startsWith(QLatin1String("claim"))) {
                m.claim(call);
            } else if (step.startsWith(QLatin1String("confirm"))) {
                m.session.roles().setConfirmedModerator(call, true);
            } else if (step.startsWith(QLatin1String("withdraw"))) {
                m.session.roles().setConfirmedModerator(call, false);
            } else if (step == QLatin1String("local host")) {
                m.session.setLocalHost(true);
            } else if (step == QLatin1String("clear")) {
                m.session.roles().clear();
            }
        }
        QCOMPARE(m.answers(kBea), bea);
        QCOMPARE(m.answers(kCal.toUpper()), cal);
        // The role questions must agree with the actions: Bea has all eight exactly when she
        // counts as host or moderator.
        QCOMPARE(m.caps.isHost(kBea) || m.caps.isModerator(kBea), bea == QLatin1String("xxxxxxxx"));
    }

    // Texts that are no call are nobody, not the local user.
    void notACall()
    {
        Meeting m;
        // Makes the local user host, so that a text wrongly taken for theirs shows up as
        // "xxxxxx.." instead of dots.
        m.session.setLocalHost(true);
        // An empty text does mean the local user, so a single space must not be trimmed down to
        // one. The session was never told its call here, and the null GUID must not match that
        // gap.
        for (const QString &who : {QStringLiteral("me"), QStringLiteral("{00000000-0000-0000-0000-000000000000}"),
                                   QStringLiteral(" ")}) {
            QVERIFY2(!m.caps.isLocal(who), qPrintable(who));
            QCOMPARE(m.answers(who), QStringLiteral("........"));
        }
    }

    // One signal when an answer of the local user changes, none when the session repeats itself.
    void changeSignal()
    {
        Meeting m;
        // The spy starts once the meeting is filled, so signals sent during the set-up are not
        // counted.
        QSignalSpy spy(&m.caps, &MeetingCapabilities::changed);
        m.session.setLocalModerator(true);
        // Seven answers change at once, from "........" to "xxxxx.xx", and still there is one
        // signal.
        QCOMPARE(spy.count(), 1);
        m.session.setActiveSession(m.session.activeSession());
        // The presenter role changes none of the eight answers, so the count stays at 1.
        m.session.setLocalPresenter(true);
        QCOMPARE(spy.count(), 1);
        m.setLimited(true);
        // The answers went from "xxxxx.xx" to "xxxx..xx"; one lost action is enough for a signal.
        QCOMPARE(spy.count(), 2);
        QVERIFY(m.caps.isModerationLimited());
        m.session.setLocalHost(true);
        QCOMPARE(spy.count(), 3);
        m.session.setLocalModerator(false);
        QCOMPARE(spy.count(), 4);
        // A limited host without the moderator role is left with "xxxx.xx.", so the last action is
        // gone. Called without a participant, may answers for the local user.
        QVERIFY(!m.caps.may(A::AnswerRequests));
    }
};

QTEST_GUILESS_MAIN(TestMeetingCapabilities)
#include "tst_meetingcapabilities.moc"
