/*
 * Runs the hand-raise dock against a real roster and participant list, with only the meeting's
 * outside world faked. Each test builds its own Fixture, lets participants enter the roster,
 * raises hands through the dock or the roster, and reads the outcome back from the dock's model,
 * its signals, the roster's flags or the fake's recorded calls. The auto accept choice also
 * reaches the settings store, which outlives a fixture.
 */
#include <QtCore/QSettings>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>

#include "app/core/kr.h"
#include "fakehosts.h"
#include "meeting/meetingroster.h"
#include "panels/participants/handraisedockwidget.h"
#include "panels/participants/krlistmodel.h"
#include "panels/participants/participantlistdockwidget.h"
#include "panels/participants/participantlistview.h"
#include "platform/krhresult.h"

namespace {
// Pads n in decimal to the twelve digits of the last group, so guid(9) ends in 000000000009 and
// different small numbers give different ids.
QString guid(int n) { return QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')); }
} // namespace

// The hand-raise queue: order, lowering, resolving rows, auto accept.
class TestHandRaiseDock : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Members are destroyed in reverse order, so the fake and the roster, declared first,
        // outlive the docks that were handed pointers to them.
        FakeMeeting meeting;
        MeetingRoster roster;
        ParticipantListDockWidget participants;
        HandRaiseDockWidget hands;
        ParticipantListView view;
        QCheckBox autoAccept;
        Fixture()
        {
            // The list gets its roster before the hand dock gets the list, because the dock
            // reaches the roster through that list.
            roster.setHost(&meeting);
            participants.setRoster(&roster);
            participants.setMainWindow(&meeting);
            participants.SlotConnectedCall(true);
            hands.setParticipantList(&participants);
            hands.setView(&view, &autoAccept);
            hands.SlotConnectedCall(true);
        }
        // The second id is offset by 100, so for the small numbers used here it never equals a
        // call id; the record is then fetched by the call id, guid(n).
        CParticipant *enter(int n, const QString &name)
        {
            roster.participantEnter(guid(n), guid(100 + n), TerminalData, name);
            CParticipant *p = nullptr;
            roster.findParticipantByCallGuid(guid(n), &p);
            return p;
        }
        // Reads column 1, which holds the names, from top to bottom, so the result shows the queue
        // order as well as the texts.
        QStringList rows() const
        {
            QStringList list;
            for (int row = 0; row < hands.model()->rowCount(); ++row)
                list << hands.model()->item(row, 1)->text();
            return list;
        }
    };

private slots:
    // The auto accept test reads the settings store directly, so the settings are set up once
    // before any test runs.
    void initTestCase() { Kr::initSettings(); }

    void queueOrderAndLowering()
    {
        Fixture f;
        QCOMPARE(f.hands.model()->rowCount(), 0);
        f.roster.localParticipantEnter(guid(9), guid(109), QStringLiteral("Bob"));
        CParticipant *me = f.roster.localParticipant();
        // This remote name is exactly what the local Bob's row will show, so the text alone cannot
        // tell the two rows apart.
        CParticipant *impostor = f.enter(1, QStringLiteral("Bob (me)"));
        CParticipant *anna = f.enter(2, QStringLiteral("Anna"));
        QSignalSpy added(&f.hands, &HandRaiseDockWidget::SignalParticipantAdded);
        QSignalSpy removed(&f.hands, &HandRaiseDockWidget::SignalParticipantRemoved);
        // Anna entered last but is queued first, so the rows must follow the order of raising and
        // not the order of entering.
        for (CParticipant *p : {anna, me, impostor})
            QCOMPARE(f.hands.addParticipant(p), 0L);
        QCOMPARE(added.size(), 3);
        QCOMPARE(f.rows(), QStringList({"Anna", "Bob (me)", "Bob (me)"}));
        QCOMPARE(f.hands.model()->flags(QModelIndex()), Qt::ItemIsEnabled);

        // Rows resolve to whom they stand for, also when a remote name carries the marker text.
        CParticipant *p = nullptr;
        QCOMPARE(f.hands.getParticipantAt(1, &p), 0L);
        QCOMPARE(p, me);
        QCOMPARE(f.hands.getParticipantAt(2, &p), 0L);
        QCOMPARE(p, impostor);
        // Three hands fill rows 0 to 2, so 3 is the first row past the end.
        QCOMPARE(f.hands.getParticipantAt(3, &p), KR_E_FAIL);

        QCOMPARE(f.hands.removeParticipant(impostor), 0L);
        QCOMPARE(f.rows(), QStringList({"Anna", "Bob (me)"}));
        QCOMPARE(f.hands.getParticipantAt(1, &p), 0L);
        QCOMPARE(p, me);
        CParticipant *other = f.enter(3, QStringLiteral("Carl"));
        QCOMPARE(f.hands.removeParticipant(other), 0L); // not queued: still announced
        // One signal came from the impostor and one from Carl, who had no row to lose.
        QCOMPARE(removed.size(), 2);
        QCOMPARE(f.rows().size(), 2);
        QCOMPARE(f.hands.addParticipant(nullptr), KR_E_FAIL);
    }

    // The marker after one's own name is the user's language's, with the name in its place, and
    // the row still resolves to the local participant.
    void ownMarkerIsTranslated()
    {
        class German : public QTranslator
        {
        public:
            // With no file loaded the base class would report an empty translator, which Qt does
            // not count as successfully installed.
            bool isEmpty() const override { return false; }
            QString translate(const char *, const char *source, const char *, int) const override
            {
                // A null string means no translation here, so every other text falls back to its
                // source.
                return QLatin1String(source) == QLatin1String("%1 (me)") ? QStringLiteral("%1 (ich)") : QString();
            }
        } german;
        QCoreApplication::installTranslator(&german);
        Fixture f;
        f.roster.localParticipantEnter(guid(9), guid(109), QStringLiteral("Bob"));
        CParticipant *me = f.roster.localParticipant();
        QCOMPARE(f.hands.addParticipant(me), 0L);
        // The row's text was made while the translator was installed and stays as it is after the
        // removal.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(f.rows(), QStringList({"Bob (ich)"}));
        CParticipant *p = nullptr;
        QCOMPARE(f.hands.getParticipantAt(0, &p), 0L);
        QCOMPARE(p, me);
    }

    // The dock shows the roster's queue: a hand queued there appears, and a participant who leaves
    // takes its row along instead of leaving one that resolves to nobody.
    void showsTheRostersQueue()
    {
        Fixture f;
        CParticipant *anna = f.enter(1, QStringLiteral("Anna"));
        CParticipant *carl = f.enter(2, QStringLiteral("Carl"));
        QSignalSpy removed(&f.hands, &HandRaiseDockWidget::SignalParticipantRemoved);
        f.roster.queueHand(anna);
        f.roster.queueHand(carl);
        f.roster.queueHand(anna); // raised again: keeps its place
        QCOMPARE(f.rows(), QStringList({"Anna", "Carl"}));
        QCOMPARE(f.roster.participantLeave(guid(1)), 0L);
        QCOMPARE(f.rows(), QStringList({"Carl"}));
        QCOMPARE(removed.size(), 1);
        CParticipant *p = nullptr;
        // Anna's row is gone, so Carl has moved up from row 1 to row 0.
        QCOMPARE(f.hands.getParticipantAt(0, &p), 0L);
        QCOMPARE(p, carl);

        // A dock given another roster shows that one's queue.
        MeetingRoster other;
        other.participantEnter(guid(5), guid(105), TerminalData, QStringLiteral("Eve"));
        // Eve's hand is up before the dock meets this roster, so her row can only come from
        // reading the existing queue, not from a later change.
        other.queueHand(other.participant(guid(5)));
        f.participants.setRoster(&other);
        f.hands.setParticipantList(&f.participants);
        QCOMPARE(f.rows(), QStringList({"Eve"}));
        // The second roster is declared after the fixture and destroyed before it, so this also
        // takes the docks off it in time.
        f.participants.setRoster(&f.roster); // back to the first, whose queue is as it was
        f.hands.setParticipantList(&f.participants);
        QCOMPARE(f.rows(), QStringList({"Carl"}));
    }

    void autoAcceptHands()
    {
        Fixture f;
        for (int n = 1; n <= 3; ++n)
            f.hands.addParticipant(f.enter(n, QStringLiteral("P%1").arg(n)));
        f.hands.setAutoAcceptEnabled(true);
        // Checking the box unmutes those already waiting, in queue order; the 0 in each recorded
        // call is muted being false. The box has to be enabled first, since a disabled one has no
        // such effect.
        f.hands.setAutoAcceptChecked(true);
        QVERIFY(f.hands.autoAcceptHandsChoice());
        QCOMPARE(f.meeting.take(), QStringList({"mute:P1:0", "mute:P2:0", "mute:P3:0"}));
        QCOMPARE(Kr::settingsStore()->value(QStringLiteral("mem_handRaise_autoAccept")).toBool(), true);
        f.hands.setAutoAcceptChecked(false);
        QVERIFY(!f.hands.autoAcceptHandsChoice());
        QVERIFY(f.meeting.calls.isEmpty()); // unchecking mutes nobody
        QCOMPARE(Kr::settingsStore()->value(QStringLiteral("mem_handRaise_autoAccept")).toBool(), false);

        // A disabled box changes neither the flag nor the setting.
        f.hands.setAutoAcceptEnabled(false);
        f.hands.setAutoAcceptChecked(true);
        QVERIFY(f.hands.isAutoAcceptChecked());
        QVERIFY(!f.hands.autoAcceptHandsChoice());
        QCOMPARE(Kr::settingsStore()->value(QStringLiteral("mem_handRaise_autoAccept")).toBool(), false);
        QVERIFY(f.meeting.calls.isEmpty());
    }

    // The roster holds both the box as it stands and the user's choice; the dock keeps only the
    // box, so another view of the same roster reads the same choice.
    void choiceLivesInTheRoster()
    {
        Fixture f;
        MeetingRoster *roster = f.participants.roster();
        f.hands.setAutoAcceptEnabled(true);
        f.hands.setAutoAcceptChecked(true);
        QVERIFY(roster->autoAcceptHandsChoice());
        QVERIFY(roster->autoAcceptHands());
        // With the box disabled, unchecking it changes the box state in the roster but leaves the
        // user's choice true, so the two flags now differ.
        f.hands.setAutoAcceptEnabled(false);
        f.hands.setAutoAcceptChecked(false);
        QVERIFY(!roster->autoAcceptHands());
        QVERIFY(roster->autoAcceptHandsChoice());

        HandRaiseDockWidget other;
        // Without a participant list the dock has no roster to ask and answers false.
        QVERIFY(!other.autoAcceptHandsChoice());
        other.setParticipantList(&f.participants);
        QVERIFY(other.autoAcceptHandsChoice());
        roster->setAutoAcceptHandsChoice(false);
        QVERIFY(!f.hands.autoAcceptHandsChoice());
    }

    void newCallEmptiesTheQueue()
    {
        Fixture f;
        for (int n = 1; n <= 5; ++n)
            f.hands.addParticipant(f.enter(n, QStringLiteral("P%1").arg(n)));
        f.hands.setAutoAcceptEnabled(true);
        f.hands.setAutoAcceptChecked(true);
        f.hands.SlotConnectedCall(false);
        // Starting at -1 shows that getCount really writes the zero.
        int count = -1;
        QCOMPARE(f.hands.getCount(&count), 0L);
        QCOMPARE(count, 0);
        QVERIFY(!f.autoAccept.isChecked());
        QVERIFY(!f.hands.autoAcceptHandsChoice());
    }

    void viewGeometry()
    {
        Fixture f;
        f.view.show();
        // The view is shown first because Qt delivers resize events to a hidden widget only when
        // it is about to be shown.
        f.view.resize(200, 100);
        f.hands.addParticipant(f.enter(1, QStringLiteral("P")));
        QCOMPARE(f.view.model(), f.hands.model());
        QCOMPARE(f.view.rowHeight(0), 14);
        QCOMPARE(f.view.columnWidth(0), 20);
        // The names' column gets the view's width less 23, so 200 gives 177 here and 320 gives 297
        // below.
        QCOMPARE(f.view.columnWidth(1), 200 - 23);
        // The scene sizes the view alone: the names' column follows it.
        f.view.resize(320, 100);
        QCOMPARE(f.view.columnWidth(1), 320 - 23);
        QVERIFY(!f.view.hasAutoScroll());
        QCOMPARE(f.view.participantList(), static_cast<IParticipantList *>(&f.hands));
    }
};

// Widgets need a QApplication, which this macro creates in a build with the widgets module. The
// moc output is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestHandRaiseDock)
#include "tst_handraisedockwidget.moc"
