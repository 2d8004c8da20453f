// The recordings model: arrival order, the views (room, everything, trash) and the search,
// selection, deletion and restore, and recording and playback through the fakes.

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include "../fakescene.h"
#include "qmlui/data/krparticipantlist.h"
#include "qmlui/data/krrecordedvideolist.h"
#include "qmlui/data/krsessionlist.h"
#include "qmlui/data/krsessionoptions.h"

// Lets a QVariant carry the pointer. The record itself is not stored with it, so it has to outlive
// that use.
Q_DECLARE_METATYPE(const CRecordedSession *)

namespace {
// Fills in what the tests vary and fixes the rest. The name is made from the key, so key "b" gives
// "Recording b", which the search by name relies on.
CRecordedSession rec(const QString &key, const QString &created, const QString &number, bool mine,
                     const QStringList &shares = {}, bool trash = false)
{
    CRecordedSession r;
    r.h = key;
    r.n = QStringLiteral("Recording ") + key;
    r.ac = number;
    r.cr = created;
    r.t = 90;
    r.o = mine;
    r.shares = shares;
    r.trash = trash;
    return r;
}

// Reads the rows as a view would, through data(), so it gives the shown recordings in shown order;
// those held back by the filter are reached with fullItemAt() instead.
QStringList keys(const QAbstractItemModel &m)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.index(r, 0).data(KrRecordedVideoList::KeyRole).toString();
    return out;
}
} // namespace

// The tests drive the model from two sides: they emit the signals of the fake recorder and
// service, and they call the model's own methods. What comes out is checked in the model's roles
// and signals and in host->log, where the fakes note each request as a short text.
class TestRecordedVideoList : public QObject
{
    Q_OBJECT

private:
    FakeHost *host = nullptr;
    KrRecorderLink *table = nullptr; // the recorder dialog with its recordings table
    KrSessionList *rooms = nullptr;
    KrRecordedVideoList *model = nullptr;
    QAbstractItemModelTester *tester = nullptr;

    // Callers pass temporaries, so the pointer is good only while the signal is being delivered.
    // Whatever the model keeps has to be copied by then.
    void add(const CRecordedSession &r) { emit table->SignalSessionAdded(&r); }
    // Four recordings: a mine in room 111, b in room 222 shared to 111, c nobody's and unshared,
    // d mine in the trash.
    void fill()
    {
        // The dates don't follow the order of arrival: b is the newest, then a, then d, and c is
        // the oldest.
        add(rec("a", "2024-03-05 10:00:00.0", "111", true));
        add(rec("b", "2024-03-06 10:00:00.0", "222", false, {"111"}));
        add(rec("c", "2024-03-01 10:00:00.0", "333", false));
        add(rec("d", "2024-03-02 10:00:00.0", "111", true, {}, true));
    }

private slots:
    void init()
    {
        // The host comes first because table points to a member of it, and it gets the room list
        // before the model is created. A new set for each test keeps rows, selection and log
        // entries from leaking into the next.
        host = new FakeHost;
        table = &host->recorder;
        rooms = new KrSessionList(KrScene::instance());
        host->rooms = rooms;
        model = new KrRecordedVideoList(KrScene::instance());
        model->init();
        // Watches the model through the whole test and reports a failure when its signals and its
        // rows contradict each other, even where the test checks neither.
        tester = new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    void cleanup()
    {
        // The tester goes before the model it watches. The host goes last, since table points into
        // it and is not deleted by itself.
        delete tester;
        delete model;
        delete rooms;
        delete host;
    }

    void arrivalsGoByDateAndWaitForAFilter()
    {
        fill();
        // Until a filter is chosen no row is shown, though all four recordings are held.
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(model->fullCount(), 4);
        // b is later than a (top); c and d are older (end).
        QStringList order;
        for (int i = 0; i < model->fullCount(); ++i)
            order << model->fullItemAt(i).key;
        // This is not a full sort: d is of 2 March and c of 1 March, yet d stays behind c. Only a
        // recording later than the top one goes to the front; the others are appended as they
        // come.
        QCOMPARE(order, (QStringList{"b", "a", "c", "d"}));
        // Neither the later date nor the number "x" may get through: a keeps its place at index 1
        // and its number 111.
        add(rec("a", "2030-01-01 00:00:00.0", "x", false)); // known key: nothing
        QCOMPARE(model->fullCount(), 4);
        QCOMPARE(model->fullItemAt(1).number, QStringLiteral("111"));
    }

    void viewsShowWhatTheyShould()
    {
        rooms->SlotSessionAdded("Room", "111", 0, false, 0, true, false);
        rooms->setCurrentIndex(0);
        fill();
        // a belongs to room 111 and b is shared to it. c fits neither way, and d has the right
        // room but lies in the trash.
        model->filterList(QStringLiteral("111"));
        QCOMPARE(keys(*model), (QStringList{"b", "a"}));
        // Row 0 is b, which came here by sharing; row 1 is a, which is in its own room and so
        // doesn't count as shared.
        QVERIFY(model->index(0, 0).data(KrRecordedVideoList::IsSharedToCurrentSessionRole).toBool());
        QVERIFY(!model->index(1, 0).data(KrRecordedVideoList::IsSharedToCurrentSessionRole).toBool());
        model->filterList(QString()); // everything: not c (nobody's, unshared), not d (trash)
        QCOMPARE(keys(*model), (QStringList{"b", "a"}));
        model->filterList(true);
        QCOMPARE(keys(*model), QStringList{"d"});
        QVERIFY(model->index(0, 0).data(KrRecordedVideoList::IsInTrashCanRole).toBool());
        // False is not the same as an empty text: it shows no rows at all, where the empty text
        // shows everything outside the trash.
        model->filterList(false);
        QCOMPARE(model->rowCount(), 0);
    }

    void dateAndTextSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("month/day/year") << "03/05/2024" << QStringList{"a"};
        QTest::newRow("year-month-day") << "2024-03-06" << QStringList{"b"};
        QTest::newRow("year month day") << "2024 03 05" << QStringList{"a"};
        // Read as 3 June, so b of 6 March is not found.
        QTest::newRow("day/month/year read as month/day") << "06/03/2024" << QStringList();
        QTest::newRow("day over 12") << "25/03/2024" << QStringList();
        // Upper and lower case don't matter: "recording B" finds "Recording b".
        QTest::newRow("name") << "recording B" << QStringList{"b"};
        // A part of the number is enough, as "22" is in 222.
        QTest::newRow("number") << "22" << QStringList{"b"};
        // An empty search gives back the whole view.
        QTest::newRow("empty") << "" << QStringList{"b", "a"};
    }

    void dateAndTextSearch()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        fill();
        // The search narrows the view chosen before it, so c and d can't turn up in any row of the
        // table.
        model->filterList(QString());
        model->filterCurrentList(text);
        QCOMPARE(keys(*model), found);
    }

    void changesKeepTheChosenView()
    {
        fill();
        model->filterList(QStringLiteral("111"));
        // Row 1 is a. Its selection has to survive the update that follows.
        model->toggle(1);
        // Created after the first filter, so it counts only what comes later. That includes the
        // switch to the trash view, which must also do without a model reset.
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        CRecordedSession changed = rec("a", "2024-03-05 10:00:00.0", "111", true);
        changed.n = QStringLiteral("Renamed");
        emit table->SignalSessionUpdated(&changed);
        QCOMPARE(keys(*model), (QStringList{"b", "a"}));
        QCOMPARE(model->index(1, 0).data(KrRecordedVideoList::NameRole).toString(), QStringLiteral("Renamed"));
        QVERIFY(model->index(1, 0).data(KrRecordedVideoList::IsToggledRole).toBool());
        // The recording that starts is marked; the trash view stays the trash view.
        model->filterList(true);
        // The record sent here has no creation date, yet the row with key d must be the one that
        // is marked.
        emit host->xps.SignalXpsStartRecording(true, rec("d", "", "111", true, {}, true));
        QCOMPARE(keys(*model), QStringList{"d"});
        QVERIFY(model->index(0, 0).data(KrRecordedVideoList::IsRecordingRole).toBool());
        QVERIFY(model->recordingStarted());
        emit host->xps.SignalXpsStopRecording(true, rec("d", "", "111", true, {"9"}, true));
        QVERIFY(!model->index(0, 0).data(KrRecordedVideoList::IsRecordingRole).toBool());
        QVERIFY(model->recordingStopped());
        QCOMPARE(reset.count(), 0);
    }

    void deletionRestoreAndClear()
    {
        fill();
        model->filterList(QString());
        QSignalSpy loaded(model, &KrRecordedVideoList::listLoaded);
        // A removal only moves the recording to the trash: a leaves this view and shows up in the
        // trash view below.
        emit table->SignalSessionRemoved(QStringLiteral("a"));
        QCOMPARE(keys(*model), QStringList{"b"});
        emit table->SignalListLoaded(); // swallowed once
        emit table->SignalListLoaded();
        QCOMPARE(loaded.count(), 1);
        model->filterList(true);
        QCOMPARE(keys(*model), (QStringList{"a", "d"}));

        host->log.take();
        // The fake gives these answers in turn: the first question gets No and deletes nothing,
        // the second gets Yes. The call with an empty key must not even ask, so the log has two
        // questions and one deletion.
        host->seam.answers = QStringList{"No", "Yes"};
        model->removeRecording(QStringLiteral("b"));
        model->removeRecording(QStringLiteral("b"));
        model->removeRecording(QString());
        QCOMPARE(host->log.take(), (QStringList{"ask:Are you sure you want to delete recording\nb?",
                                                "ask:Are you sure you want to delete recording\nb?",
                                                "xps:delete:b"}));
        model->restoreSelected(); // every shown row, selected or not
        QCOMPARE(host->log.take(), (QStringList{"xps:undelete:a", "xps:undelete:d"}));
        // An empty key sends no request, so only d is in the log.
        model->restoreFromTrash(QString());
        model->restoreFromTrash(QStringLiteral("d"));
        QCOMPARE(host->log.take(), QStringList{"xps:undelete:d"});
        // The restored one comes back when the service sends it again.
        model->filterList(QString());
        // A known key is normally ignored, but after the restore request d is taken in again, now
        // outside the trash. A restore was requested for a as well, but it is not sent again and
        // stays out of the view.
        add(rec("d", "2024-03-02 10:00:00.0", "111", true));
        QCOMPARE(keys(*model), (QStringList{"b", "d"}));

        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        model->SlotClearSessions();
        // Two shown rows give two signals, so they are removed one by one. The full list loses the
        // hidden recordings as well.
        QCOMPARE(removed.count(), 2);
        QCOMPARE(model->fullCount(), 0);
    }

    void selectionByClicks()
    {
        // The dates are equal, so none is later than the top one and each is appended: row n has
        // key n.
        for (int n = 0; n < 6; ++n)
            add(rec(QString::number(n), "2024-01-01 00:00:00.0", "1", true));
        model->filterList(QString());
        QSignalSpy cleared(model, &KrRecordedVideoList::selectionCleared);
        // One character per row, 1 for a selected one, so "010000" means that only row 1 is
        // selected.
        auto toggled = [&] {
            QString out;
            for (int r = 0; r < model->rowCount(); ++r)
                out += model->index(r, 0).data(KrRecordedVideoList::IsToggledRole).toBool() ? '1' : '0';
            return out;
        };
        host->shift = true;
        model->toggle(3); // shift before any click: only that row
        QCOMPARE(toggled(), QStringLiteral("000100"));
        host->shift = false;
        // A plain click drops the old selection, and its row becomes the start of the next shift
        // range.
        model->toggle(1);
        QCOMPARE(toggled(), QStringLiteral("010000"));
        QCOMPARE(cleared.count(), 1);
        host->shift = true;
        // The range runs from row 1, the last plain click, to row 4, both included.
        model->toggle(4);
        QCOMPARE(toggled(), QStringLiteral("011110"));
        host->shift = false;
        host->ctrl = true;
        // With Ctrl the row is added and the others stay selected.
        model->toggle(0);
        QCOMPARE(toggled(), QStringLiteral("111110"));
        model->toggle(9); // outside: nothing
        // Row 5 is the only one not selected, so the current recording falls back to row 0, and
        // currentIndex() follows.
        model->setCurrentIndex(5);
        QCOMPARE(model->currentKey(), QStringLiteral("0")); // current row not toggled: first toggled
        QCOMPARE(model->currentIndex(), 0);
    }

    void sharing()
    {
        fill();
        model->filterList(QStringLiteral("111"));
        host->log.take();
        // No signal from the service comes between this call and the checks, so the model has to
        // show the new share at once. The last argument ends up as the 1 in the log entry.
        model->shareRecordingTo(QStringLiteral("a"), QStringLiteral("555"), true);
        QCOMPARE(host->log.take(), QStringList{"xps:share:555:a:1"});
        QVERIFY(model->isRecordingSharedTo(QStringLiteral("555")));
        QVERIFY(model->index(1, 0).data(KrRecordedVideoList::IsSharedToCurrentSessionRole).toBool());
        model->shareRecordingTo(QStringLiteral("a"), QStringLiteral("555"), false);
        QVERIFY(!model->isRecordingSharedTo(QStringLiteral("555")));

        // The play link goes to the clipboard only on Yes.
        const QString link = QStringLiteral("http://web.example/play?a");
        const QString question = QStringLiteral("ask:You can share this recorded session via the following link: %1"
                                                "\n\nCopy the Link to the Clipboard?")
                                     .arg(link);
        // A known text on the clipboard proves that the answer No leaves it untouched.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        host->seam.answers = QStringList{"No", "Yes"};
        host->log.take();
        model->shareLink(QStringLiteral("a"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        model->shareLink(QStringLiteral("a"));
        QCOMPARE(QGuiApplication::clipboard()->text(), link);
        QCOMPARE(host->log.take(), (QStringList{question, question}));
    }

    void recordingAndPlaybackReachTheRecorder()
    {
        fill();
        model->filterList(QString());
        host->log.take();
        // Recording alone: the user is unmuted so that the recording hears them.
        MeetingRoster roster;
        KrParticipantList participants(KR::KrScene::instance());
        participants.setRosterModel(roster.model());
        host->participantModel = &participants;
        roster.participantEnter(QStringLiteral("{00000000-0000-0000-0000-000000000001}"),
                                QStringLiteral("{00000000-0000-0000-0002-000000000001}"), 1, QStringLiteral("Me"));
        KrSessionOptions facade(KR::KrScene::instance());
        // Drops what the setup has logged, so that the next check sees only the effects of
        // recordSession().
        host->log.take();
        model->recordSession();
        // The order counts: the recording starts first, then the microphone is unmuted.
        QCOMPARE(host->log.take(), (QStringList{"rec:recordStart:1", "localMute:0"}));

        // Stop on a row that is not recording: the playback stops, the recorder still hears it.
        model->setCurrentIndex(0);
        model->stopRecording();
        QCOMPARE(host->log.take(), (QStringList{"rec:stopPlayback", "rec:stopRecording", "recorderPlay:0",
                                                "rec:wasRecorded:0:0", "rec:connected:0:1"}));

        // Row 1 is a, and selecting it makes a the recording that playCurrent() starts, as the log
        // shows.
        model->toggle(1);
        host->meetingSession.setInCall(true);
        host->log.take(); // the session facade's reaction to the call
        model->playCurrent();
        QCOMPARE(host->log.take(), (QStringList{"rec:playStart:a", "rec:wasRecorded:1:0", "rec:connected:1:1",
                                                "recorderJumpTo:1", "recorderPause:0"}));
        // The delayed start goes back to the beginning first and gives the go signal last, after
        // the playback state has been reported.
        model->SlotDelayedPlayRecordingIntoSession();
        QCOMPARE(host->log.take(), (QStringList{"recorderJumpTo:0", "rec:wasRecorded:1:0", "rec:connected:1:1",
                                                "recorderPause:0", "rec:startGo"}));
        // With the recorder paused the playback is still started, but it is paused right after and
        // no playing state is reported.
        host->recorder.paused = true;
        model->playCurrent();
        QCOMPARE(host->log.take(), (QStringList{"rec:playStart:a", "rec:pausePlayback"}));
    }
};

// The clipboard test needs a QGuiApplication, which this macro creates when the test is built with
// QtGui.
QTEST_MAIN(TestRecordedVideoList)
#include "tst_recordedvideolist.moc"
