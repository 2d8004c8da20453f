// The room list model: announcements, the "getMeetings" reply, the current room and the
// meeting-in-progress flags.

#include <QtCore/QElapsedTimer>
#include <QtCore/QSettings>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include "../fakescene.h"
#include "qmlui/data/krsessionlist.h"
#include "qmlui/data/krsessionoptions.h"

namespace {
// Derives a room from its number, so that a test can work out what any row must hold. For n = 3:
// "Room 3", code "10000003", seat count 3, recording flag 1, open. The moderator count is text,
// which allows a reply that is not a number.
CPlannedSession meeting(int n, const QString &curMod = QStringLiteral("1"))
{
    CPlannedSession s;
    s.n = QStringLiteral("Room %1").arg(n);
    // Different numbers give different eight-digit codes, so the list sees a duplicate just where
    // a test repeats a number.
    s.p = QStringLiteral("%1").arg(10000000 + n);
    s.curSeat = n % 7;
    s.curRec = n % 2;
    s.curMod = curMod;
    s.open = n % 3 == 0;
    s.v = true;
    return s;
}

// Collects the codes in row order, so comparing the result checks order as well as content.
QStringList codes(const KrSessionList &m)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.getAccessCode(r);
    return out;
}
} // namespace

// The tests declare their FakeHost first, so it outlives the models and facades built on it.
class TestSessionList : public QObject
{
    Q_OBJECT

private slots:
    void announcementsAndTheCurrentRoom()
    {
        FakeHost host;
        KrSessionTableLink &table = host.table;
        KrSessionList model(KrScene::instance());
        // Called before anything is emitted, as the model has to be listening by then.
        model.init();
        // Checks the model's signals and indexes at each change from here on, and reports a breach
        // as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.roleNames().value(40), QByteArray("isConnected"));
        QVERIFY(!model.roleNames().contains(41));

        emit table.SignalSessionAdded("A", "111", 1, false, 0, true, true);
        // The code is already listed, so the announcement adds no row and the name stays "A".
        emit table.SignalSessionAdded("A again", "111", 9, true, 9, false, false);
        emit table.SignalSessionAdded("B", "222", 2, false, 1, false, false);
        emit table.SignalSessionAdded("C", "333", 3, true, 2, true, true);
        QCOMPARE(codes(model), (QStringList{"111", "222", "333"}));
        QCOMPARE(model.index(0, 0).data(KrSessionList::NameRole).toString(), QStringLiteral("A"));
        QCOMPARE(model.index(0, 0).data(41).toBool(), true); // voice, by number only

        model.setCurrentIndex(1);
        QCOMPARE(model.getCurrentAccessCode(), QStringLiteral("222"));
        // An index past the end is kept as it is, with no current item, while the current code
        // stays at the last real room.
        model.setCurrentIndex(7);
        QCOMPARE(model.getCurrentIndex(), 7);
        QVERIFY(!model.currentItem());
        QCOMPARE(model.getCurrentAccessCode(), QStringLiteral("222"));
        // An unlisted code is remembered, but the index does not move. A listed one, as below,
        // selects its row.
        model.setCurrentRoomAccessCode(QStringLiteral("999"));
        QCOMPARE(model.getCurrentIndex(), 7);
        QCOMPARE(model.getCurrentAccessCode(), QStringLiteral("999"));
        model.setCurrentRoomAccessCode(QStringLiteral("333"));
        QCOMPARE(model.currentItem()->name, QStringLiteral("C"));

        model.setIsVisible(0, true);
        model.setIsVisible(5, true); // out of range: ignored
        // The model compares its rows with this code: room 111 is in row 0, so that row is marked
        // and row 1 is not. Code and call state are set before the check is run.
        host.sharing.accessCode = QStringLiteral("111");
        host.sharing.inCall = true;
        KrSessionOptions facade(KR::KrScene::instance());
        facade.SlotConnectedCall(true);
        model.checkConnectedSession();
        QVERIFY(model.index(0, 0).data(KrSessionList::IsConnectedRole).toBool());
        QVERIFY(!model.index(1, 0).data(KrSessionList::IsConnectedRole).toBool());
        // An update replaces the whole row, so the visible and connected flags set above fall back
        // to false.
        emit table.SignalSessionUpdated("A2", "111", 4, false, 0, true, true);
        QCOMPARE(model.index(0, 0).data(KrSessionList::NameRole).toString(), QStringLiteral("A2"));
        QVERIFY(!model.index(0, 0).data(KrSessionList::IsVisibleRole).toBool());
        QVERIFY(!model.index(0, 0).data(KrSessionList::IsConnectedRole).toBool());

        QSignalSpy removed(&facade, &KrSessionOptions::sessionRemoved);
        emit table.SignalSessionRemoved("222");
        // The removal is passed on even though no row goes, hence the count of 2 below.
        emit table.SignalSessionRemoved("not listed");
        QCOMPARE(codes(model), (QStringList{"111", "333"}));
        QCOMPARE(removed.count(), 2);
        // Two rows are left, so row 2 is past the end and gives an empty string.
        QCOMPARE(model.getAccessCode(2), QString());

        QSignalSpy loaded(&model, &KrSessionList::listLoaded);
        emit table.SignalListLoadingFinished();
        QCOMPARE(loaded.count(), 1);
        // Signing in empties the list, but the current code is kept, so the room can still be
        // named once the list is filled again.
        emit host.scene()->SignalValidateSuccess();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.getCurrentAccessCode(), QStringLiteral("333")); // survives the clear
    }

    void replyFillsTheList()
    {
        FakeHost host;
        // Requests go out for a validated account; the end of the test shows that none is sent
        // without it.
        host.xps.accountRecord.validated = true;
        // Matches the name that meeting(4321) produces, so the reply contains the room just
        // created.
        host.xps.created = QStringLiteral("Room 4321");
        KrSessionList model(KrScene::instance());
        model.init();
        KrSessionOptions facade(KR::KrScene::instance());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(&model, &KrSessionList::listLoaded);
        QSignalSpy added(&facade, &KrSessionOptions::sessionAdded);

        model.updateSessionList();
        model.updateSessionList(); // outstanding: one request
        QCOMPARE(host.log.take(), QStringList{"xps:getMeetings"});

        CPlannedSessionVector reply;
        for (int n = 1; n <= 5000; ++n)
            reply.append(meeting(n, n == 2 ? QStringLiteral("two") : QString::number(n % 4)));
        reply.append(meeting(1)); // a repeated access code keeps the first
        QElapsedTimer t;
        t.start();
        // The slots run within the emit, so the measured time covers filling the list. It is
        // printed and not checked against a limit.
        emit host.xps.SignalXpsGetSessions(true, reply);
        qInfo("5000-meeting reply: %.1f ms", t.nsecsElapsed() / 1e6);
        QCOMPARE(model.rowCount(), 5000);
        QCOMPARE(loaded.count(), 1);
        // Row 1 holds n = 2, whose count is the text "two"; what is not a number counts as 0. Row
        // 2 holds n = 3, and 3 % 4 gives 3.
        QCOMPARE(model.index(1, 0).data(KrSessionList::ModeratorCountRole).toInt(), 0);
        QCOMPARE(model.index(2, 0).data(KrSessionList::ModeratorCountRole).toInt(), 3);
        // Row 5 holds n = 6, which is divisible by 3 and therefore open.
        QCOMPARE(model.index(5, 0).data(KrSessionList::IsOpenRole).toBool(), true);
        // The room just created becomes current, once.
        QCOMPARE(model.getCurrentAccessCode(), QStringLiteral("10004321"));
        // Numbers start at 1 and rows at 0, so room 4321 is in row 4320.
        QCOMPARE(model.getCurrentIndex(), 4320);
        QCOMPARE(added.count(), 1);
        // Read through a separate QSettings, so the check covers what was stored and not what the
        // model holds in memory.
        QCOMPARE(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                           QStringLiteral("CorvaView"))
                     .value(QStringLiteral("qml_last_session_on_startup"))
                     .toInt(),
                 1);
        // The same rooms again: the rows stay (no reset for the view to rebuild, the join area
        // shown stays shown), the list still reports itself loaded. A changed room resets it.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        // A mark that lives in the row alone: it survives if the rows are kept and is lost if they
        // are rebuilt.
        model.setIsVisible(3, true);
        model.updateSessionList();
        emit host.xps.SignalXpsGetSessions(true, reply);
        QCOMPARE(added.count(), 1);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(loaded.count(), 2);
        QCOMPARE(model.index(3, 0).data(KrSessionList::IsVisibleRole).toBool(), true);
        // Row 3 holds n = 4, so its seat count goes from 4 to 5. One changed field in one room is
        // enough to reset the list, and the visible mark goes with it.
        reply[3].curSeat += 1;
        emit host.xps.SignalXpsGetSessions(true, reply);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model.index(3, 0).data(KrSessionList::SeatCountRole).toInt(), reply[3].curSeat);
        QCOMPARE(model.index(3, 0).data(KrSessionList::IsVisibleRole).toBool(), false);

        // A failed reply empties the list and allows a new request; no listLoaded.
        host.log.take();
        emit host.xps.SignalXpsGetSessions(false, {});
        QCOMPARE(model.rowCount(), 0);
        // The three are the first reply, the unchanged one and the changed one; the failed reply
        // adds none.
        QCOMPARE(loaded.count(), 3);
        QCOMPARE(resets.count(), 2);
        // Emptied again, it stays as it is.
        emit host.xps.SignalXpsGetSessions(false, {});
        QCOMPARE(resets.count(), 2);
        host.xps.accountRecord.validated = false;
        // Without a validated account no request is sent, so the log emptied above stays empty.
        model.updateSessionList();
        QCOMPARE(host.log.take(), QStringList());
    }

    // A sign-in's list of many rooms: the reply fills the list, then the session table announces
    // every room again, which finds each by its code; looking at all rooms for the meeting in
    // progress and for the join buttons announces only the rows that change.
    void manyRoomsAnnouncedAndLookedAt()
    {
        FakeHost host;
        KrSessionList model(KrScene::instance());
        model.init();
        // Numbers start at 0 in this test, so a room's row equals its number until one is removed.
        constexpr int rooms = 20000;
        CPlannedSessionVector reply;
        for (int n = 0; n < rooms; ++n)
            reply.append(meeting(n));
        emit host.xps.SignalXpsGetSessions(true, reply);
        // Set up after the reply, so filling the list is not counted.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        for (const CPlannedSession &s : qAsConst(reply))
            emit host.table.SignalSessionAdded(s.n, s.p, s.curSeat, s.curRec, 0, s.open, s.v);
        emit host.table.SignalSessionAdded("New", "999", 1, false, 0, true, true);
        // Out of 20001 announcements just the new room inserts a row; the others match codes
        // already listed.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model.rowCount(), rooms + 1);
        QCOMPARE(model.indexOfAccessCode(reply.at(12345).p), 12345);
        QCOMPARE(model.indexOfAccessCode(QStringLiteral("999")), rooms);
        emit host.table.SignalSessionRemoved(reply.at(5).p);
        QCOMPARE(model.indexOfAccessCode(reply.at(5).p), -1);
        // Rows behind the removed one move up by one, and the lookup by code has to follow: room 6
        // is now in row 5, and "999" went from 20000 to 19999.
        QCOMPARE(model.indexOfAccessCode(reply.at(6).p), 5);
        QCOMPARE(model.indexOfAccessCode(QStringLiteral("999")), rooms - 1);

        model.checkConnectedSession();
        for (int row = 0; row < model.rowCount(); ++row)
            model.setIsVisible(row, false);
        // Covers the repeated announcements as well as the two passes over all rows: none of them
        // changed a value, so none may announce a change.
        QCOMPARE(changed.count(), 0);
        model.setIsVisible(7, true);
        // The same value again, so the count stays at 1.
        model.setIsVisible(7, true);
        QCOMPARE(changed.count(), 1);
    }
};

// The application object made here comes before the tests run; the moc output follows for the
// Q_OBJECT class defined in this source file.
QTEST_MAIN(TestSessionList)
#include "tst_sessionlist.moc"
