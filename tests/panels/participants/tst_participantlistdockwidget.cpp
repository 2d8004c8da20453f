/*
 * Drives a MeetingRoster through entries, leaves, attribute changes and voice legs, and checks
 * what comes out on the other side: return codes, the dock's signals, the cells of its table model
 * and the calls that reach a fake meeting. Fixture joins these parts, with the meeting as the
 * roster's host, the roster as the dock's source and the view on the dock's table. The tests then
 * act mostly on the roster and read the dock. Where signals or host calls are counted, spies are
 * attached or the call list cleared after the set-up, so that only the step under test is seen.
 * Return codes matter in detail: 0 is a success, 1 often a success that added or changed nothing,
 * and the KR_E codes are refusals.
 */
#include <QtTest/QtTest>

#include <memory>

#include <QtGui/QTextDocument>
#include <QtWidgets/QHeaderView>

#include "app/core/kr.h"
#include "fakehosts.h"
#include "panels/participants/participantlistdockwidget.h"
#include "panels/participants/participantlistview.h"
#include "platform/krhresult.h"

namespace {
// Pads n with zeros to twelve decimal digits, so guid(1) ends in 000000000001 and guid(101) in
// 000000000101. The tests use n for the call guid and 100 + n for the client guid, which keeps the
// two apart for the small numbers used here.
QString guid(int n) { return QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')); }
// The local guids begin with 11111111 where guid() gives 00000000, so the local participant cannot
// be mistaken for a numbered one.
const QString kLocalCall = QStringLiteral("{11111111-0000-0000-0000-000000000001}");
const QString kLocalClient = QStringLiteral("{11111111-0000-0000-0000-000000000002}");

// Legs are muted unless the last argument says otherwise. A second leg built with the same
// arguments therefore carries no news, and voiceLegUpdatesAndLeaves passes false to get a real
// change.
CVoiceParticipant leg(const QString &name, const QString &id, const QString &channel, bool muted = true)
{
    CVoiceParticipant v;
    v.n = name;
    v.i = id;
    v.c = channel;
    v.m = muted;
    return v;
}
// What a tool tip shows: rich text when Qt takes it for such, else the text as it is.
QString shownToolTip(const QString &tip)
{
    // Plain text must come back untouched: run through the document, its line breaks would fold
    // into blanks.
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument doc;
    // Going through HTML and back turns escaped characters into what the reader sees. A tag that
    // was not escaped would be taken as markup and be missing from the result, so a comparison
    // with the written text would fail.
    doc.setHtml(tip);
    return doc.toPlainText();
}
} // namespace

// The participant registry: names, lookups, attributes, status strings, voice legs, counts, signals.
class TestParticipantListDock : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // The order of these members counts. C++ destroys them from the last to the first, so the
        // view goes before the dock, the dock before the roster and the roster before the meeting,
        // and no pointer handed over in the constructor outlives its target during the teardown.
        FakeMeeting meeting;
        MeetingRoster roster;
        ParticipantListDockWidget dock;
        ParticipantListView view;
        Fixture()
        {
            roster.setHost(&meeting);
            dock.setRoster(&roster);
            dock.setMainWindow(&meeting);
            dock.setView(&view);
            // The call is connected last, when host, roster and view are all in place.
            dock.SlotConnectedCall(true);
        }
        // Drops the answer of participantEnter and hands out the record found by its call guid, so
        // a refused entry shows as a null pointer. Tests about refusals call the roster directly
        // to see the code.
        CParticipant *enter(int n, const QString &name)
        {
            roster.participantEnter(guid(n), guid(100 + n), TerminalData, name);
            CParticipant *p = nullptr;
            roster.findParticipantByCallGuid(guid(n), &p);
            return p;
        }
        // Reads column 1 of the model from top to bottom, so the list holds the names as drawn and
        // in row order. Both can differ from the records, as namesReadAsWritten and
        // tableFollowsRecords show.
        QStringList names() const
        {
            QStringList list;
            for (int row = 0; row < dock.model()->rowCount(); ++row)
                list << dock.model()->index(row, 1).data().toString();
            return list;
        }
    };

private slots:
    // Qt Test runs this once before the first test, so the settings exist before any fixture
    // builds its dock.
    void initTestCase() { Kr::initSettings(); }

    // A name already taken gets a number in brackets: the second Anna becomes "Anna (1)" and the
    // third "Anna (2)". Reserved names and an empty name are refused outright instead of being
    // altered.
    void uniqueAndReservedNames()
    {
        Fixture f;
        f.enter(1, QStringLiteral("Anna"));
        f.enter(2, QStringLiteral("Anna"));
        f.enter(3, QStringLiteral("Anna"));
        QCOMPARE(f.names(), QStringList({"Anna", "Anna (1)", "Anna (2)"}));
        QCOMPARE(f.roster.participantEnter(guid(4), guid(104), TerminalData, QStringLiteral("ZavidaVura-7")), KR_E_FAIL);
        QCOMPARE(f.roster.participantEnter(guid(5), guid(105), TerminalData, QStringLiteral("tolvenway")), KR_E_FAIL);
        QCOMPARE(f.roster.participantEnter(guid(6), guid(106), TerminalData, QString()), KR_E_FAIL);
        // The three refused entries must leave no trace in the table, so it still has the three
        // Annas.
        QCOMPARE(f.names().size(), 3);

        // The same client entering again is updated, not added; a new name renames it.
        QCOMPARE(f.roster.participantEnter(guid(2), guid(102), TerminalData, QStringLiteral("Berta")), 1L);
        // The renamed participant keeps the second row, and the third stays "Anna (2)" although
        // "Anna (1)" has become free.
        QCOMPARE(f.names(), QStringList({"Anna", "Berta", "Anna (2)"}));
        CParticipant *p = nullptr;
        // The rename must also reach the lookup by name: the old name no longer leads to the
        // record.
        QCOMPARE(f.roster.findParticipantByName(QStringLiteral("Anna (1)"), &p), KR_E_FAIL);
        QVERIFY(!p);
    }

    void lookups()
    {
        Fixture f;
        QCOMPARE(f.roster.localParticipantEnter(kLocalCall, kLocalClient, QStringLiteral("Me")), 0L);
        // There is one local participant at a time, so a second entry is refused even with the
        // same guids and name.
        QCOMPARE(f.roster.localParticipantEnter(kLocalCall, kLocalClient, QStringLiteral("Me")), KR_E_FAIL);
        CParticipant *remote = f.enter(1, QStringLiteral("Bob"));
        CParticipant *p = nullptr;
        // Text in front of the guid does not keep the local participant from being found.
        QCOMPARE(f.roster.findParticipantByCallGuid(QStringLiteral("prefix") + kLocalCall.toLower(), &p), 0L);
        QCOMPARE(p, f.roster.localParticipant());
        QCOMPARE(f.roster.findParticipantByCallGuid(guid(1).toLower(), &p), 0L);
        QCOMPARE(p, remote);
        QCOMPARE(f.roster.findParticipantByClientGuid(guid(101).toLower(), &p), 0L);
        QCOMPARE(p, remote);
        QCOMPARE(f.roster.findParticipantByCallGuid(QString(), &p), KR_E_FAIL);
        // Names are compared with their case, so "bob" does not find "Bob".
        QCOMPARE(f.roster.findParticipantByName(QStringLiteral("bob"), &p), KR_E_FAIL);
        // p still pointed at the remote record before the two failed lookups. Its being null shows
        // that a failed lookup clears the caller's pointer, so a stale record cannot be taken for
        // a hit.
        QVERIFY(!p);

        // Player and Recorder answer 1 and live outside the maps.
        QCOMPARE(f.roster.playerEnter(guid(50)), 0L);
        CParticipant *player = nullptr;
        QCOMPARE(f.roster.findParticipantByCallGuid(guid(50), &player), 1L);
        // Entering the same player again answers 1 instead of 0, and the lookup that follows
        // returns the same record as before.
        QCOMPARE(f.roster.playerEnter(guid(50).toLower()), 1L);
        QCOMPARE(f.roster.findParticipantByCallGuid(guid(50), &p), 1L);
        QCOMPARE(p, player);
        QVERIFY(p->attribute(Playback));
        // Leaving goes by kind as well as by guid: the recorder's leave does not remove a player,
        // and the player is still there for its own leave to succeed.
        QCOMPARE(f.roster.recorderLeave(guid(50)), KR_E_FAIL);
        QCOMPARE(f.roster.playerLeave(guid(50)), 0L);
        QCOMPARE(f.roster.findParticipantByCallGuid(guid(50), &p), KR_E_FAIL);
        // The player has come and gone without a row, which leaves just the local and the remote
        // participant.
        QCOMPARE(f.names(), QStringList({"Me", "Bob"}));
    }

    void localParticipantRightsAndStatus()
    {
        Fixture f;
        f.meeting.moderator = true;
        // The spies have to exist before the local participant enters, since the signals are sent
        // during that call.
        QSignalSpy init(&f.dock, &ParticipantListDockWidget::SignalInit);
        QSignalSpy localEnter(&f.dock, &ParticipantListDockWidget::SignalLocalParticipantEnter);
        QSignalSpy enter(&f.dock, &ParticipantListDockWidget::SignalParticipantEnter);
        f.roster.localParticipantEnter(kLocalCall, kLocalClient, QStringLiteral("Me"));
        CParticipant *me = f.roster.localParticipant();
        QVERIFY(me && me->isLocal());
        QCOMPARE(init.size(), 1);
        QCOMPARE(localEnter.size(), 1);
        // The local participant is announced by signals of its own. A listener that waits for
        // SignalParticipantEnter alone does not hear of it.
        QCOMPARE(enter.size(), 0);
        QString flags;
        QCOMPARE(f.roster.getLocalParticipantFlags(&flags), 0L);
        // One character stands for each attribute, counted from 0. The ones here are at 1, 2, 4,
        // 10, 13 and 14, in the order of the names that follow.
        QCOMPARE(flags, QStringLiteral("0110100000100110")); // TextChat, Muted, Moderator, CanPresent, CanModerate, CanControl
        // Each change of the local record is sent to everybody.
        QVERIFY(f.meeting.calls.contains(QStringLiteral("wbLocal:Me:") + me->callGuid()));
        QCOMPARE(f.meeting.calls.count(QStringLiteral("status:")), 4);
        f.meeting.calls.clear();
        // The unchanged case matters because a change of the local record goes out to the whole
        // meeting; repeating a value must not cause traffic.
        f.roster.setParticipantAttribute(me, Muted, true); // unchanged: nothing sent
        QVERIFY(f.meeting.calls.isEmpty());
    }

    // Qt Test pairs a test with its rows by name: statusStringOrder_data fills the table that
    // statusStringOrder fetches from. Renaming one without the other leaves QFETCH without data.
    void statusStringOrder_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("after");
        //                                           0123456789012345
        QTest::newRow("one character: voice only") << "0010000000000000" << "1" << "1010000000000000";
        // A single 0 turns voice off at position 0 and, as a consequence, sets muted at position
        // 2: 1000... becomes 0010...
        QTest::newRow("voice off mutes") << "1000000000000000" << "0" << "0010000000000000";
        // One string takes away the right at position 10 and grants the role at position 3. The
        // role must survive, so the loss of the right has to be dealt with before the role is set.
        QTest::newRow("rights before roles") << "0000000000100000" << "0001000000000000" << "0001000000000000";
        // The role at position 4 is asked for, but the right at position 13 is gone from the
        // string. The result has neither.
        QTest::newRow("no moderate right clears moderator")
            << "0000100000000100" << "0000100000000000" << "0000000000000000";
        // Position 12 is set in the status and stays 0 in the record, while the rest of the string
        // is applied as usual.
        QTest::newRow("playback never applied") << "0010000000000000" << "0010000000001000" << "0010000000000000";
        // Anything but 1 counts as 0. Here x turns voice off at 0, 1 turns text chat on at 1, and
        // x clears muted at 2, so 1010... becomes 0100... Muted follows its own character although
        // voice went off in the same string.
        QTest::newRow("other characters are false") << "1010000000000000" << "x1x" << "0100000000000000";
    }

    void statusStringOrder()
    {
        QFETCH(QString, before);
        QFETCH(QString, status);
        Fixture f;
        CParticipant *p = f.enter(1, QStringLiteral("Bob"));
        // Sets the starting state on the record itself, so that the roster's handling is exercised
        // just once, by the status string.
        applyState(*p, before);
        QCOMPARE(f.roster.applyParticipantStatus(guid(1), status), 0L);
        QTEST(p->stateString(), "after");
        // guid(9) never entered: a status for an unknown call is refused and does not create a
        // participant.
        QCOMPARE(f.roster.applyParticipantStatus(guid(9), status), KR_E_FAIL);
    }

    void onePresenterAndControllerAtATime()
    {
        Fixture f;
        CParticipant *a = f.enter(1, QStringLiteral("A"));
        CParticipant *b = f.enter(2, QStringLiteral("B"));
        // The rights are set directly on the records and before the spy is attached, so they add
        // nothing to the update count below.
        for (CParticipant *p : {a, b}) {
            p->setAttribute(CanPresent, true);
            p->setAttribute(CanControl, true);
        }
        QSignalSpy update(&f.dock, &ParticipantListDockWidget::SignalParticipantUpdate);
        QCOMPARE(f.roster.setParticipantAttributeByGuid(guid(1), Presenter, true), 0L);
        QCOMPARE(f.roster.setParticipantAttributeByGuid(guid(2), Presenter, true), 0L);
        QVERIFY(!a->attribute(Presenter));
        QVERIFY(b->attribute(Presenter));
        // Handing the role over costs two signals, one for the participant who gets it and one for
        // the participant who loses it. The loser is told last, so a listener must not expect the
        // old presenter to be cleared first.
        QCOMPARE(update.size(), 3); // a on, b on, a off
        QCOMPARE(update.at(2).first().value<CParticipant *>(), a);
        QCOMPARE(f.dock.model()->index(f.dock.rowOf(a), 2).data().toString(), QStringLiteral("Guest"));
        QCOMPARE(f.dock.model()->index(f.dock.rowOf(b), 2).data().toString(), QStringLiteral("Presenting"));
        QVERIFY(f.dock.model()->index(f.dock.rowOf(b), 1).data(Qt::FontRole).value<QFont>().bold());
        // Column 4 holds the number by which the table sorts roles: 2 for a presenter, and 4 for
        // the guest moderator in tableFollowsRecords.
        QCOMPARE(f.dock.model()->index(f.dock.rowOf(b), 4).data().toInt(), 2);

        f.roster.setParticipantAttribute(a, Controller, true);
        f.roster.setParticipantAttribute(b, Controller, true);
        QVERIFY(!a->attribute(Controller));
        QVERIFY(b->attribute(Controller));

        // The previous presenter left: the new one is still made presenter, and that is a success.
        f.roster.participantLeave(guid(2));
        QCOMPARE(f.roster.setParticipantAttribute(a, Presenter, true), 0L);
        // An empty guid gets KR_E_UNEXPECTED, a code of its own, where the lookups answer
        // KR_E_FAIL.
        QCOMPARE(f.roster.setParticipantAttributeByGuid(QString(), Presenter, true), KR_E_UNEXPECTED);
    }

    // Each row is one leg with the name it should get. An empty name means that the leg is
    // refused, and the last column tells whether an accepted leg also gets a table row.
    void voiceLegs_data()
    {
        QTest::addColumn<QString>("callerName");
        QTest::addColumn<QString>("callerId");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("name"); // empty: ignored
        QTest::addColumn<bool>("row");
        QTest::newRow("our own client") << "tq4" << "555" << "SIP/1" << "" << false;
        QTest::newRow("no caller id") << "x" << "none" << "SIP/1" << "" << false;
        // Without a caller id the start of the channel decides the name: SIP gives "Phone", and
        // IAX2 in the next row gives "TQ5 Voice".
        QTest::newRow("phone") << "x" << "" << "SIP/abc" << "Phone" << true;
        // A caller id made of a blank is treated like an empty one when the name is chosen, as the
        // trimmed "5551234" below also suggests.
        QTest::newRow("voice client") << "x" << " " << "IAX2/abc" << "TQ5 Voice" << true;
        QTest::newRow("caller id") << "x" << " 5551234 " << "SIP/7" << "5551234" << true;
        // The caller id "alice" occurs in the channel "SIP/alice-01". Such a leg is recorded but
        // gets no row until the data call arrives, which voiceParticipantJoinsDataCall follows up.
        QTest::newRow("channel names the caller") << "x" << "alice" << "SIP/alice-01" << "alice" << false;
    }

    void voiceLegs()
    {
        QFETCH(QString, callerName);
        QFETCH(QString, callerId);
        QFETCH(QString, channel);
        QFETCH(QString, name);
        QFETCH(bool, row);
        Fixture f;
        QSignalSpy enter(&f.dock, &ParticipantListDockWidget::SignalParticipantEnter);
        CParticipant *p = nullptr;
        const long hr = f.roster.addVoiceParticipant(false, leg(callerName, callerId, channel), &p);
        if (name.isEmpty()) {
            QVERIFY(hr < 0);
            // A refused leg must be silent too, or listeners would hold a participant the roster
            // does not have.
            QVERIFY(enter.isEmpty());
            return;
        }
        QCOMPARE(hr, 0L);
        QCOMPARE(p->displayName(), name);
        QVERIFY(p->attribute(Voice));
        QCOMPARE(enter.size(), 1);
        // rowOf gives -1 for a participant without a row. The enter signal above and the bridge
        // count below are expected in either case: being in the roster and being in the table are
        // two things.
        QCOMPARE(f.dock.rowOf(p) >= 0, row);
        QCOMPARE(f.roster.onVoiceBridgeCount(), 1);
        CParticipant *byChannel = nullptr;
        // Channels are found without regard to case, so "sip/abc" leads to the leg that came as
        // "SIP/abc".
        QCOMPARE(f.roster.findParticipantByChannel(channel.toLower(), &byChannel), 0L);
        QCOMPARE(byChannel, p);
        // A caller id of 20 characters or less is looked up in the directory.
        QCOMPARE(f.meeting.calls.filter(QStringLiteral("four11:")).size(), callerId.isEmpty() ? 0 : 1);
    }

    void voiceLegUpdatesAndLeaves()
    {
        Fixture f;
        QSignalSpy leave(&f.dock, &ParticipantListDockWidget::SignalParticipantLeave);
        CParticipant *p = nullptr;
        f.roster.addVoiceParticipant(false, leg(QStringLiteral("x"), QStringLiteral("555"), QStringLiteral("SIP/1")), &p);
        // The same leg again, with the channel in lower case, is recognised and answers 1 because
        // nothing changed. The next line differs in the muted state and answers 0.
        QCOMPARE(f.roster.voiceParticipantEnter(leg(QStringLiteral("x"), QStringLiteral("555"), QStringLiteral("sip/1"))), 1L);
        QCOMPARE(f.roster.voiceParticipantEnter(leg(QStringLiteral("x"), QStringLiteral("555"), QStringLiteral("SIP/1"), false)), 0L);
        QVERIFY(!p->attribute(Muted));
        QCOMPARE(f.meeting.calls.filter(QStringLiteral("phoneMuted")), QStringList()); // not the local record

        // The directory names the caller and the name cell shows the record.
        CFour11 dir;
        dir.fname = QStringLiteral("Anna");
        dir.lname = QStringLiteral("Meier");
        dir.company = QStringLiteral("Acme");
        // The directory's answer finds its participant by the channel, so the channel must be one
        // that is in the roster; "SIP/9" further down is refused for that reason.
        QCOMPARE(f.dock.SlotXpsFour11(true, QStringLiteral("SIP/1"), dir), 0L);
        QCOMPARE(p->displayName(), QStringLiteral("Anna Meier at Acme"));
        QCOMPARE(f.dock.model()->index(f.dock.rowOf(p), 1).data().toString(), p->displayName());
        QCOMPARE(shownToolTip(f.dock.model()->index(f.dock.rowOf(p), 1).data(Qt::ToolTipRole).toString()),
                 QStringLiteral("company:'Acme'\nfirst name:'Anna'\nlast name:'Meier'"));
        // Markup in a record is shown as written, never read as rich text.
        dir.company = QStringLiteral("<img src=\"/dev/zero\"><b>Acme</b>");
        QCOMPARE(f.dock.SlotXpsFour11(true, QStringLiteral("SIP/1"), dir), 0L);
        QCOMPARE(shownToolTip(f.dock.model()->index(f.dock.rowOf(p), 1).data(Qt::ToolTipRole).toString()),
                 QStringLiteral("company:'<img src=\"/dev/zero\"><b>Acme</b>'\nfirst name:'Anna'\nlast name:'Meier'"));
        QCOMPARE(f.dock.SlotXpsFour11(true, QStringLiteral("SIP/9"), dir), KR_E_FAIL);

        // Losing the voice leg removes a participant without a data call.
        f.roster.voiceParticipantLeave(leg(QStringLiteral("x"), QStringLiteral("555"), QStringLiteral("SIP/1")));
        QCOMPARE(leave.size(), 1);
        // The participant was known by the voice leg alone, so nothing is left to keep the record
        // for.
        QCOMPARE(f.dock.totalCount(), 0);
        QCOMPARE(f.roster.onVoiceBridgeCount(), 0);
    }

    // A person may first be heard and then join with the client. Both must end up in one record:
    // p, made by the voice leg, is the record that gets the row and the new name.
    void voiceParticipantJoinsDataCall()
    {
        Fixture f;
        CVoiceParticipant v = leg(QStringLiteral("x"), QStringLiteral("bob"), QStringLiteral("SIP/bob-1"));
        // participantEnter gets the same guid(101) as its client guid below, which is what ties
        // the data call to this leg.
        v.g = QUuid(guid(101));
        CParticipant *p = nullptr;
        f.roster.addVoiceParticipant(false, v, &p);
        QCOMPARE(f.dock.rowOf(p), -1); // the channel names the caller: no row yet
        QSignalSpy update(&f.dock, &ParticipantListDockWidget::SignalParticipantUpdate);
        QSignalSpy added(&f.dock, &ParticipantListDockWidget::SignalParticipantAddedToList);
        f.roster.participantEnter(guid(1), guid(101), TerminalData, QStringLiteral("Robert"));
        QVERIFY(f.dock.rowOf(p) >= 0);
        // Joining counts as one update of a known participant plus one row added. The spies were
        // attached after the leg, so its own signals are not in these numbers.
        QCOMPARE(update.size(), 1);
        QCOMPARE(added.size(), 1);
        // The name given with the data call replaces "bob", which came from the caller id.
        QCOMPARE(p->displayName(), QStringLiteral("Robert"));
    }

    void countsAndTitle()
    {
        Fixture f;
        CParticipant *a = f.enter(1, QStringLiteral("A"));
        f.enter(2, QStringLiteral("B"));
        // Text chat is what counts as being in the presentation. With voice also set on A, the
        // title reads 2 in total, 1 in presentation and 1 on the bridge.
        f.roster.setParticipantAttribute(a, TextChat, true);
        f.roster.setParticipantAttribute(a, Voice, true);
        QCOMPARE(f.dock.windowTitle(), QStringLiteral("Participant List 2/1/1"));
        QCOMPARE(f.dock.toolTip(), QStringLiteral("Participant List: 2 Total, 1 in Presentation, 1 on Voice Bridge"));
        QCOMPARE(f.dock.model()->index(f.dock.rowOf(a), 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
        int count = 0;
        QCOMPARE(f.dock.getCount(&count), 0L);
        QCOMPARE(count, 2);
        CParticipant *p = nullptr;
        QCOMPARE(f.dock.getParticipantAt(f.dock.rowOf(a), &p), 0L);
        QCOMPARE(p, a);
        // Row 5 lies beyond the two rows there are; an index out of range is answered with a
        // failure code.
        QCOMPARE(f.dock.getParticipantAt(5, &p), KR_E_FAIL);

        // A new call forgets everybody without leave signals; the title waits for the next change.
        QSignalSpy leave(&f.dock, &ParticipantListDockWidget::SignalParticipantLeave);
        f.dock.SlotConnectedCall(false);
        QCOMPARE(leave.size(), 0);
        QCOMPARE(f.dock.model()->rowCount(), 0);
        // Emptying the table takes the rows and leaves the five columns, so the view keeps its
        // layout for the next call.
        QCOMPARE(f.dock.model()->columnCount(), 5);
        QCOMPARE(f.dock.windowTitle(), QStringLiteral("Participant List 2/1/1"));
        // The host is told of each forgotten participant by call guid, even though no leave signal
        // went out.
        QCOMPARE(f.meeting.calls.filter(QStringLiteral("wbPointer:")), QStringList({"wbPointer:" + guid(1), "wbPointer:" + guid(2)}));
        QCOMPARE(f.roster.findParticipantByCallGuid(guid(1), &p), KR_E_FAIL);
        f.enter(3, QStringLiteral("C"));
        // The next entry brings the title up to date, and it counts from nothing: one participant,
        // without chat or voice.
        QCOMPARE(f.dock.windowTitle(), QStringLiteral("Participant List 1/0/0"));
    }

    void listenersMayLookUpDuringSignals()
    {
        // Every signal is emitted with the registry unlocked, so a listener that looks somebody
        // up does not deadlock on the non-recursive lock.
        Fixture f;
        int lookups = 0;
        auto lookUp = [&] {
            // The answers do not matter, only that both lookups return. During a leave the
            // participant may already be gone.
            CParticipant *p = nullptr;
            f.roster.findParticipantByName(QStringLiteral("A"), &p);
            f.roster.findParticipantByCallGuid(guid(1), &p);
            ++lookups;
        };
        connect(&f.dock, &ParticipantListDockWidget::SignalParticipantAddedToList, this, lookUp);
        connect(&f.dock, &ParticipantListDockWidget::SignalParticipantRemovedFromList, this, lookUp);
        connect(&f.dock, &ParticipantListDockWidget::SignalParticipantEnter, this, lookUp);
        connect(&f.dock, &ParticipantListDockWidget::SignalParticipantLeave, this, lookUp);
        connect(&f.dock, &ParticipantListDockWidget::SignalParticipantUpdate, this, lookUp);
        f.enter(1, QStringLiteral("A"));
        f.roster.participantEnter(MeetingRoster::PublicChatGuid, MeetingRoster::PublicChatGuid,
                                    TerminalChat, QStringLiteral("Public Chat"));
        f.roster.reannounceParticipants();
        f.roster.participantLeave(guid(1));
        // A's entry gives two signals, one for the row and one for the enter. The public chat has
        // no row and gives one. Announcing both again gives a leave and an enter each, four in
        // all, and A's leave gives two. The sum of 9 also proves that no update signal slipped in.
        QCOMPARE(lookups, 2 + 1 + 4 + 2);
    }

    void reannounceOrder()
    {
        Fixture f;
        f.enter(2, QStringLiteral("B"));
        f.enter(1, QStringLiteral("A"));
        f.roster.participantEnter(MeetingRoster::AllModeratorsGuid,
                                    MeetingRoster::AllModeratorsGuid, TerminalChat, QStringLiteral("All Moderators"));
        f.roster.participantEnter(MeetingRoster::PublicChatGuid, MeetingRoster::PublicChatGuid,
                                    TerminalChat, QStringLiteral("Public Chat"));
        QCOMPARE(f.names(), QStringList({"B", "A"})); // conversations get no rows
        QStringList order;
        connect(&f.dock, &ParticipantListDockWidget::SignalParticipantLeave, this,
                [&](CParticipant *p) { order << "-" + p->displayName(); });
        connect(&f.dock, &ParticipantListDockWidget::SignalParticipantEnter, this,
                [&](CParticipant *p) { order << "+" + p->displayName(); });
        f.roster.reannounceParticipants();
        // The first four entries are the leaves and are skipped; their order is not checked. The
        // conversations come back before the people, and public chat before the moderators
        // although it entered later, as A comes before B.
        QCOMPARE(order.mid(4), QStringList({"+Public Chat", "+All Moderators", "+A", "+B"}));
    }

    void highlightAndChatToEveryone()
    {
        Fixture f;
        f.roster.localParticipantEnter(kLocalCall, kLocalClient, QStringLiteral("Me"));
        CParticipant *a = f.enter(1, QStringLiteral("A"));
        CParticipant *m = f.enter(2, QStringLiteral("M"));
        m->setAttribute(CanModerate, true);
        f.roster.setParticipantAttribute(m, Moderator, true);
        // Drops the calls made while the participants entered and got their roles, so the next
        // take holds just what highlighting caused.
        f.meeting.calls.clear();
        f.dock.setHighlightedParticipant(a);
        QCOMPARE(f.dock.model()->index(f.dock.rowOf(a), 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        f.dock.setHighlightedParticipant(m); // a moderator, and the local user is no host
        QCOMPARE(f.meeting.take(), QStringList({"wbFlag:1"}));
        // A null pointer is the way to highlight nobody; the red is taken off again.
        f.dock.setHighlightedParticipant(nullptr);
        QCOMPARE(f.dock.model()->index(f.dock.rowOf(a), 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));

        f.dock.sendChatToAll(QStringLiteral("hi"));
        // take hands out the calls and empties the list, so each check sees just the chat sent
        // since the last one. Everyone costs three calls here, the moderators one, addressed to M
        // by call guid.
        QCOMPARE(f.meeting.take().size(), 3);
        f.dock.sendChatToModerators(QStringLiteral("psst"));
        QCOMPARE(f.meeting.take(), QStringList({"chat:" + guid(2) + ":psst"}));
    }

    // The table reads its rows from the records: rows keep their places through sorts and leaves,
    // the view's selection follows a sort, and a change repaints only its participant's row.
    // A name cannot pose as another text in the list: its direction controls show as written and
    // a right-to-left name is isolated; the record keeps the name as it came, and is found by it.
    void namesReadAsWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // After the override, "gnp.exe" would be drawn backwards as "exe.png" and the name would
        // pass for a picture. The expected text has a backslash, a u and four digits in place of
        // the control.
        QTest::newRow("right-to-left override") << QString::fromUtf8("Eve\u202Egnp.exe") << "Eve\\u202Egnp.exe";
        // An isolate that is not closed would affect the text drawn after the name, so it is
        // spelled out as well.
        QTest::newRow("isolate left open") << QString::fromUtf8("Eve\u2067 x") << "Eve\\u2067 x";
        // An honest right-to-left name is not spelled out but wrapped between U+2068 and U+2069,
        // which keeps its direction, and that of the 2 at its end, from spreading to the text
        // around it.
        QTest::newRow("right-to-left name") << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD 2")
                                            << QString::fromUtf8("\u2068\u05E9\u05DC\u05D5\u05DD 2\u2069");
        QTest::newRow("plain") << "Bob" << "Bob";
    }
    void namesReadAsWritten()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        Fixture f;
        CParticipant *p = f.enter(1, name);
        QVERIFY(p);
        QCOMPARE(f.names(), QStringList({shown}));
        // The escaping belongs to the drawing. If it reached the record, the name would no longer
        // match the one the meeting knows, and the lookup below would fail.
        QCOMPARE(p->displayName(), name);
        CParticipant *found = nullptr;
        QCOMPARE(f.roster.findParticipantByName(name, &found), 0L);
        QCOMPARE(found, p);
    }

    void tableFollowsRecords()
    {
        Fixture f;
        CParticipant *a = f.enter(1, QStringLiteral("A"));
        f.enter(2, QStringLiteral("B"));
        CParticipant *c = f.enter(3, QStringLiteral("C"));
        f.view.selectRow(f.dock.rowOf(a));
        f.view.sortBy(1); // the name column again: descending
        QCOMPARE(f.names(), QStringList({"C", "B", "A"}));
        // The selection was made on row 0 and A is now in row 2. A selection held by row number
        // would point to C here.
        QCOMPARE(f.view.selectionModel()->selectedRows(1).value(0).data().toString(), QStringLiteral("A"));

        // These spies start after the sort, so they see only what the leave and the entry do to
        // the table.
        QSignalSpy removed(f.dock.model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(f.dock.model(), &QAbstractItemModel::modelReset);
        f.roster.participantLeave(guid(2));
        f.enter(4, QStringLiteral("D")); // after the last row until the next sort
        QCOMPARE(f.names(), QStringList({"C", "A", "D"}));
        // One row taken out and no reset: a reset would cost the view its selection and scroll
        // position.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(reset.size(), 0);
        CParticipant *p = nullptr;
        QCOMPARE(f.dock.getParticipantAt(1, &p), 0L);
        QCOMPARE(p, a);
        // B left from between C and A, so A moves up from row 2 to row 1 and the lookups in both
        // directions must agree on that.
        QCOMPARE(f.dock.rowOf(a), 1);
        QCOMPARE(f.dock.rowOf(c), 0);

        QSignalSpy changed(f.dock.model(), &QAbstractItemModel::dataChanged);
        QSignalSpy moved(f.dock.model(), &QAbstractItemModel::layoutChanged);
        f.roster.setParticipantAttribute(a, Voice, true);
        f.roster.setParticipantAttribute(a, Moderator, true);
        QVERIFY(!changed.isEmpty());
        // qAsConst keeps the loop from detaching the spy's list, which a range-for over a
        // non-const Qt container may do.
        for (const QList<QVariant> &signal : qAsConst(changed)) {
            // The first two arguments of dataChanged are the top left and bottom right cells. Both
            // being in row 1 means that no other row is repainted.
            QCOMPARE(signal.at(0).toModelIndex().row(), 1);
            QCOMPARE(signal.at(1).toModelIndex().row(), 1);
        }
        // A change of role alters the sort key but does not sort the table again, so rows do not
        // jump while somebody is using the list.
        QCOMPARE(moved.size(), 0);
        const QAbstractItemModel *m = f.dock.model();
        QCOMPARE(m->index(1, 2).data().toString(), QStringLiteral("Guest Moderator"));
        QCOMPARE(m->index(1, 4).data().toInt(), 4);
        QVERIFY(m->index(1, 1).data(Qt::FontRole).value<QFont>().italic());
        QCOMPARE(m->index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::magenta));
        // The others keep the view's font and colours.
        QVERIFY(!m->index(0, 1).data(Qt::FontRole).isValid());
        QVERIFY(!m->index(0, 0).data(Qt::ForegroundRole).isValid());
    }

    void viewSetUp()
    {
        Fixture f;
        f.view.resize(200, 100);
        f.enter(1, QStringLiteral("A"));
        f.enter(2, QStringLiteral("B"));
        f.dock.show();
        // The dock is shown first because Qt holds back the resize event of a hidden widget until
        // it appears.
        f.dock.resize(200, 100); // the dock's resize lays the columns out
        QVERIFY(f.view.horizontalHeader()->isHidden());
        QVERIFY(f.view.verticalHeader()->isHidden());
        QCOMPARE(f.view.rowHeight(1), 14);
        QCOMPARE(f.view.columnWidth(0), 20);
        // Column 4 is there for sorting by role and is not meant to be read, so it stays hidden.
        QVERIFY(f.view.isColumnHidden(4));
        QCOMPARE(f.view.selectionBehavior(), QAbstractItemView::SelectRows);
        // There is no editable flag among these, so names cannot be changed in the table.
        QCOMPARE(f.dock.model()->flags(QModelIndex()), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }

    // The dock keeps no roster of its own: without one it shows nobody and its slots do nothing; a
    // roster that goes first takes its rows along, and another one given later fills the table.
    void showsOnlyTheRosterItIsGiven()
    {
        FakeMeeting meeting;
        ParticipantListDockWidget dock;
        ParticipantListView view;
        dock.setMainWindow(&meeting);
        dock.setView(&view);
        dock.SlotConnectedCall(true);
        // There is nobody to look up without a roster, so the directory's answer is refused like
        // one for an unknown channel.
        QCOMPARE(dock.SlotXpsFour11(true, QStringLiteral("ch1"), CFour11()), KR_E_FAIL);
        QCOMPARE(dock.model()->rowCount(), 0);
        {
            // The block ends the first roster while the dock lives on, the reverse of the order in
            // Fixture.
            MeetingRoster first;
            dock.setRoster(&first);
            first.participantEnter(guid(1), guid(101), TerminalData, QStringLiteral("Ann"));
            QCOMPARE(dock.model()->rowCount(), 1);
            QCOMPARE(dock.roster(), &first);
        }
        // The dock's pointer to the roster must be null once the roster is gone, or the next
        // lookup would reach into a dead object.
        QVERIFY(!dock.roster());
        QCOMPARE(dock.model()->rowCount(), 0);
        CParticipant *p = nullptr;
        QCOMPARE(dock.getParticipantAt(0, &p), KR_E_FAIL);

        MeetingRoster second;
        dock.setRoster(&second);
        second.participantEnter(guid(2), guid(102), TerminalData, QStringLiteral("Bob"));
        QCOMPARE(dock.model()->index(0, 1).data().toString(), QStringLiteral("Bob"));
        QCOMPARE(dock.totalCount(), 1);
        QVERIFY(meeting.calls.isEmpty()); // the roster has no host: nothing reached the dock's

        // The table needs no dock: one made alone over the same roster lists who comes from then
        // on, and loses its rows with the roster.
        auto third = std::make_unique<MeetingRoster>();
        ParticipantTableModel alone;
        alone.setRoster(third.get());
        // The model reports a new row by itself, without a dock in between, so the spy is attached
        // to the model.
        QSignalSpy shown(&alone, &ParticipantTableModel::participantShown);
        third->participantEnter(guid(3), guid(103), TerminalData, QStringLiteral("Cid"));
        QCOMPARE(alone.rowCount(), 1);
        QCOMPARE(alone.index(0, ParticipantTableModel::ColumnName).data().toString(), QStringLiteral("Cid"));
        QCOMPARE(shown.size(), 1);
        third.reset();
        QCOMPARE(alone.rowCount(), 0);
        QVERIFY(!alone.roster());
    }
};

// QTEST_MAIN creates the application object that widgets need and runs the private slots in the
// order they are declared. The .moc file is included below because a class with Q_OBJECT that
// stands in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestParticipantListDock)
#include "tst_participantlistdockwidget.moc"
