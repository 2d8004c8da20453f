/*
 * Checks a MeetingSession through its public setters, getters and change signals. The single-value
 * answers share one data-driven test: a table maps a property name to a setter, a getter and a spy
 * factory, and each data row names the entry to drive. That test attaches spies for the whole
 * table to one session, so it sees both the expected announcement and stray ones. The remaining
 * tests cover what does not fit the table: the busy answer combined from several flags, the active
 * session record, and the start and end of a call. Each run builds its own session, so no state
 * passes between rows or tests.
 */
#include <QtTest/QtTest>

#include "meeting/meetingsession.h"

#include <functional>

// The meeting state the hub's adaptors answer from: each setter changes one answer and announces
// it once; setting the same value again is silent, and no other answer moves.
class TestMeetingSession : public QObject
{
    Q_OBJECT

    struct Property
    {
        // QVariant gives boolean and string properties one signature; each lambda converts to the
        // real type with toBool() or toString().
        std::function<void(MeetingSession &, const QVariant &)> set;
        std::function<QVariant(const MeetingSession &)> get;
        // Returns a shared pointer because QSignalSpy is a QObject and cannot be copied into a
        // container.
        std::function<QSharedPointer<QSignalSpy>(MeetingSession *)> spy;
    };

    // A signal with a bool argument and one with a QString argument have different member pointer
    // types. The template accepts either, and the std::function it returns hides the difference,
    // so both fit in one Property.
    template<typename Signal>
    static std::function<QSharedPointer<QSignalSpy>(MeetingSession *)> spyOn(Signal signal)
    {
        return [signal](MeetingSession *s) { return QSharedPointer<QSignalSpy>::create(s, signal); };
    }

    // The keys must match the "property" column of answersAndSignals_data(). A key not found here
    // yields a default Property whose functions are empty, and calling an empty std::function
    // throws.
    static QHash<QString, Property> properties()
    {
        using S = MeetingSession;
        return {
            {"inCall", {[](S &s, const QVariant &v) { s.setInCall(v.toBool()); },
                        [](const S &s) { return QVariant(s.isInCall()); }, spyOn(&S::inCallChanged)}},
            {"dataConnected", {[](S &s, const QVariant &v) { s.setDataConnected(v.toBool()); },
                               [](const S &s) { return QVariant(s.isDataConnected()); },
                               spyOn(&S::dataConnectedChanged)}},
            {"voiceConnected", {[](S &s, const QVariant &v) { s.setVoiceConnected(v.toBool()); },
                                [](const S &s) { return QVariant(s.isVoiceConnected()); },
                                spyOn(&S::voiceConnectedChanged)}},
            {"connecting", {[](S &s, const QVariant &v) { s.setConnecting(v.toBool()); },
                            [](const S &s) { return QVariant(s.isConnecting()); }, spyOn(&S::connectingChanged)}},
            {"moderator", {[](S &s, const QVariant &v) { s.setLocalModerator(v.toBool()); },
                           [](const S &s) { return QVariant(s.isLocalModerator()); },
                           spyOn(&S::localModeratorChanged)}},
            {"host", {[](S &s, const QVariant &v) { s.setLocalHost(v.toBool()); },
                      [](const S &s) { return QVariant(s.isLocalHost()); }, spyOn(&S::localHostChanged)}},
            {"presenter", {[](S &s, const QVariant &v) { s.setLocalPresenter(v.toBool()); },
                           [](const S &s) { return QVariant(s.isLocalPresenter()); },
                           spyOn(&S::localPresenterChanged)}},
            {"micMuted", {[](S &s, const QVariant &v) { s.setMicMuted(v.toBool()); },
                          [](const S &s) { return QVariant(s.isMicMuted()); }, spyOn(&S::micMutedChanged)}},
            {"localCallGuid", {[](S &s, const QVariant &v) { s.setLocalCallGuid(v.toString()); },
                               [](const S &s) { return QVariant(s.localCallGuid()); },
                               spyOn(&S::localCallGuidChanged)}},
            {"grantedPresenterCallGuid",
             {[](S &s, const QVariant &v) { s.setGrantedPresenterCallGuid(v.toString()); },
              [](const S &s) { return QVariant(s.grantedPresenterCallGuid()); },
              spyOn(&S::grantedPresenterCallGuidChanged)}},
        };
    }

private slots:
    void answersAndSignals_data()
    {
        QTest::addColumn<QString>("property");
        // Serves twice: as the answer expected of a fresh session, and as the value set again at
        // the end to provoke a second change.
        QTest::addColumn<QVariant>("initial");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("in call") << "inCall" << QVariant(false) << QVariant(true);
        QTest::newRow("data connected") << "dataConnected" << QVariant(false) << QVariant(true);
        QTest::newRow("voice connected") << "voiceConnected" << QVariant(false) << QVariant(true);
        QTest::newRow("connecting") << "connecting" << QVariant(false) << QVariant(true);
        QTest::newRow("local moderator") << "moderator" << QVariant(false) << QVariant(true);
        QTest::newRow("local host") << "host" << QVariant(false) << QVariant(true);
        QTest::newRow("local presenter") << "presenter" << QVariant(false) << QVariant(true);
        QTest::newRow("microphone muted") << "micMuted" << QVariant(false) << QVariant(true);
        // The initial value is a QVariant holding a QString, not an invalid QVariant, so that it
        // has the same type as what the getter returns.
        QTest::newRow("local call") << "localCallGuid" << QVariant(QString()) << QVariant("{A1}");
        QTest::newRow("presenter call") << "grantedPresenterCallGuid" << QVariant(QString()) << QVariant("{B2}");
    }
    void answersAndSignals()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, initial);
        QFETCH(QVariant, value);
        const QHash<QString, Property> all = properties();
        const Property p = all.value(property);
        MeetingSession session;
        QCOMPARE(p.get(session), initial);

        // Every signal watched, so a setter that announces the wrong change is caught.
        QHash<QString, QSharedPointer<QSignalSpy>> spies;
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            spies.insert(it.key(), it.value().spy(&session));
        // Watched apart from the table because its argument is a CActiveSession, which has no
        // entry there.
        QSignalSpy sessions(&session, &MeetingSession::activeSessionChanged);

        p.set(session, value);
        QCOMPARE(p.get(session), value);
        QCOMPARE(spies.value(property)->size(), 1);
        // The first index picks the emission, the second its argument: for the "in call" row this
        // is the true that was just set.
        QCOMPARE(spies.value(property)->at(0).at(0), value);

        // The same value again: the count has to stay at 1.
        p.set(session, value);
        QCOMPARE(spies.value(property)->size(), 1);

        // Going back to the initial value is a real change, so the count rises to 2 and the second
        // emission, at index 1, carries the old value. A setter that announced only the first
        // change would fail here.
        p.set(session, initial);
        QCOMPARE(p.get(session), initial);
        QCOMPARE(spies.value(property)->size(), 2);
        QCOMPARE(spies.value(property)->at(1).at(0), initial);

        // The driven property is skipped, as its spy holds two emissions by now. The key is passed
        // as the message so that a failure names the signal that fired wrongly.
        for (auto it = spies.cbegin(); it != spies.cend(); ++it) {
            if (it.key() != property)
                QVERIFY2(it.value()->isEmpty(), qPrintable(it.key()));
        }
        QVERIFY(sessions.isEmpty());
    }

    // A call keeps the window busy from its dialling to its end: a channel still being set up
    // counts, also beside one connected already.
    void callBusyFromDiallingToEnd_data()
    {
        QTest::addColumn<bool>("data");
        QTest::addColumn<bool>("voice");
        QTest::addColumn<bool>("connecting");
        QTest::addColumn<bool>("busy");
        QTest::newRow("idle") << false << false << false << false;
        // The row where connecting alone decides: data and voice are both false, yet the session
        // must answer busy.
        QTest::newRow("dialled") << false << false << true << true;
        QTest::newRow("data up") << true << false << false << true;
        QTest::newRow("voice up") << false << true << false << true;
        QTest::newRow("data up, voice dialled") << true << false << true << true;
    }
    void callBusyFromDiallingToEnd()
    {
        QFETCH(bool, data);
        QFETCH(bool, voice);
        QFETCH(bool, connecting);
        QFETCH(bool, busy);
        MeetingSession session;
        session.setDataConnected(data);
        session.setVoiceConnected(voice);
        // The three flags are set independently, and setting connecting must not depend on either
        // channel being down: the last row has data and connecting true together.
        session.setConnecting(connecting);
        QCOMPARE(session.isCallBusy(), busy);
    }

    // A session carries no identity to compare by; every one handed over is announced.
    void activeSessionIsAlwaysAnnounced()
    {
        MeetingSession session;
        QSignalSpy spy(&session, &MeetingSession::activeSessionChanged);
        CActiveSession s;
        s.accessCode = QStringLiteral("4711");
        s.mod = true;
        session.setActiveSession(s);
        // The identical record again. Unlike the setters in the table, this one must not compare
        // and stay silent, so two emissions are expected.
        session.setActiveSession(s);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(session.activeSession().accessCode, QStringLiteral("4711"));
        QVERIFY(session.activeSession().mod);
        // The spy stores arguments as QVariants, so the record is unwrapped with
        // value<CActiveSession>() to check that the signal carried the session handed over.
        QCOMPARE(spy.at(0).at(0).value<CActiveSession>().accessCode, QStringLiteral("4711"));
    }

    // The data call's life: each report of the sharing client is announced once, an end also
    // without a start (a connect given up late), and it moves no answer: whether a call is up
    // stays the state store's word.
    void callLifeAnnouncesEveryReport()
    {
        MeetingSession session;
        QSignalSpy started(&session, &MeetingSession::callStarted);
        QSignalSpy ended(&session, &MeetingSession::callEnded);
        QSignalSpy inCall(&session, &MeetingSession::inCallChanged);
        QSignalSpy data(&session, &MeetingSession::dataConnectedChanged);
        QSignalSpy localCall(&session, &MeetingSession::localCallGuidChanged);

        // An end with no start before it still has to be announced.
        session.endCall();
        QCOMPARE(ended.size(), 1);
        session.startCall(QStringLiteral("{A1}"), true);
        QCOMPARE(started.size(), 1);
        // Compares the whole argument list of the emission, so the order counts too: first the
        // call's GUID, then the flag.
        QCOMPARE(started.at(0), (QVariantList{QStringLiteral("{A1}"), true}));
        session.endCall();
        // Spies accumulate: 2 is the lone end from above plus this one, while started stays at 1.
        QCOMPARE(ended.size(), 2);
        QCOMPARE(started.size(), 1);
        // startCall() was given "{A1}", but that must not reach localCallGuid, nor may the start
        // or the ends touch the in-call and data-connected answers.
        QVERIFY(inCall.isEmpty() && data.isEmpty() && localCall.isEmpty());
        QVERIFY(!session.isInCall() && !session.isDataConnected());
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestMeetingSession)
#include "tst_meetingsession.moc"
