#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include "fakesessionshost.h"
#include "widgets/krhelppanel.h"
#include "platform/krhresult.h"
#include "sessions/recordeddockwidget.h"
#include "sessions/recordedtableview.h"
#include "sessions/videodockwidget.h"
#include "../widgets/widgetpeer.h"

namespace {

// Builds a recording whose other texts derive from the key and name, so a test can predict them:
// key "5" with name "Q & A" gets the description "about Q & A". By default it belongs to the user,
// lasts 60 seconds and has voice on.
CRecordedSession recording(const QString &key, const QString &name, qint64 seconds = 60, bool own = true,
                           bool voice = true)
{
    CRecordedSession r;
    r.h = key;
    r.n = name;
    r.d = QStringLiteral("about ") + name;
    r.t = seconds;
    r.o = own;
    r.hv = voice;
    // The last character of the key becomes the day, so key "2" (2026-12-02) is one day newer than
    // key "1" (2026-12-01). clicksAndKeys relies on this for its newest-first row order, and keys
    // should end in a digit from 1 to 9 to give a real date.
    r.cr = QStringLiteral("2026-12-0") + key.right(1);
    return r;
}

} // namespace

// The recordings and how-to video docks and their table: cells, duplicate keys, the mirror
// signals, clicks, keys and menus, headers and hints, and deleting through the web service.
class TestRecordingsDocks : public QObject
{
    Q_OBJECT
    WidgetPeer m_peer;
    // Collects the questions put to the user; removeRecording is expected to go ahead on the
    // answer it gives.
    RecordingDialogs m_dialogs;
    FakeSessionsHost m_host;
    // Both are replaced in init for each test and data row; cleanup deletes only the dock, so a
    // pointer kept from an earlier test is stale.
    RecordedDockWidget *m_dock = nullptr;
    RecordedTableView *m_table = nullptr;
    // Written by the menu runner: each entry's text in menu order. Entries pile up over several
    // menus, since only init clears the list.
    QStringList m_menu;
    QString m_menuTitle;
    // Exact text of the entry the runner shall pick. It must be set before the click that opens
    // the menu; when no entry matches, the menu counts as dismissed.
    QString m_choose;
    int m_menus = 0;

    // The cast is unchecked, so it holds only while the table sits directly on a
    // QStandardItemModel; with a sorting proxy in between, the calls through it would be
    // undefined.
    QStandardItemModel *model() const { return static_cast<QStandardItemModel *>(m_table->model()); }
    // Rows are counted as they stand after sorting, so the same recording can move to another row
    // when the sort order or the data changes.
    QString cell(int row, int column) const { return model()->index(row, column).data().toString(); }
    // A point 20 pixels into the column and 5 below the top of the row. It is in viewport
    // coordinates, which is why the mouse events are sent to viewport() and not to the table
    // itself.
    QPoint rowPoint(int row, int column = RecordedTableView::ColumnName) const
    {
        return QPoint(m_table->columnViewportPosition(column) + 20, m_table->rowViewportPosition(row) + 5);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_peer.start());
        Kr::setDialogSeam(&m_dialogs);
        m_host.xpsClient = m_peer.xps;
        // The runner is static and captures this, so it serves each table made during the run and
        // has to be taken out again in cleanupTestCase before the test object goes away.
        RecordedTableView::setMenuRunner([this](QMenu *menu, const QPoint &) -> QAction * {
            ++m_menus;
            m_menuTitle = menu->title();
            QAction *chosen = nullptr;
            for (QAction *a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                // Marking disabled entries in the text lets one list comparison cover wording,
                // order and enabled state together.
                m_menu << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" [off]"));
                if (a->text() == m_choose)
                    chosen = a;
            }
            // Null when nothing matched, the same result QMenu::exec gives for a menu closed
            // without a choice.
            return chosen;
        });
    }
    void cleanupTestCase()
    {
        RecordedTableView::setMenuRunner(nullptr);
        m_peer.stop();
    }
    void init()
    {
        // The starting point is a validated host account with phone and host install on. Tests
        // change these flags on the shared host freely, because they are set back here before the
        // next one.
        m_host.account = CAccountInfo();
        m_host.account.validated = true;
        m_host.account.isHost = true;
        m_host.phone = true;
        m_host.hostInstall = true;
        m_dock = new RecordedDockWidget(nullptr, &m_host);
        m_table = new RecordedTableView;
        m_dock->setTableView(m_table);
        m_table->enableSorting(true);
        m_dock->resize(500, 300);
        m_dock->show();
        // The window has to be on screen before row and column positions can be used as click
        // targets.
        QVERIFY(QTest::qWaitForWindowExposed(m_dock));
        // Cleared after the dock is built and shown, so that nothing recorded on the way counts
        // towards the test.
        m_menu.clear();
        m_menus = 0;
        m_choose.clear();
        m_dialogs.texts.clear();
    }
    // Qt Test runs init and cleanup around each data row as well, so each row starts with an empty
    // table.
    void cleanup() { delete m_dock; }

    void cellsFollowTheRecording_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("duration");
        QTest::newRow("unknown duration") << qint64(-1) << true << "unknown";
        QTest::newRow("90 seconds") << qint64(90) << true << Kr::durationText(90);
        QTest::newRow("someone else's") << qint64(5) << false << Kr::durationText(5);
    }
    void cellsFollowTheRecording()
    {
        QFETCH(qint64, seconds);
        QFETCH(bool, own);
        // The ampersand is deliberate: cells and tool tips show it as it is, while menu texts have
        // to double it (see menusPerAccount_data).
        CRecordedSession r = recording(QStringLiteral("12345671"), QStringLiteral("A & B"), seconds, own);
        QCOMPARE(m_table->addRecording(r), long(KR_S_OK));
        QTEST(cell(0, RecordedTableView::ColumnDuration), "duration");
        QCOMPARE(cell(0, RecordedTableView::ColumnKey), r.h);
        QCOMPARE(cell(0, RecordedTableView::ColumnNumber), r.h);
        // The key column is hidden but still filled, and the number column shows the same value to
        // the user.
        QVERIFY(m_table->isColumnHidden(RecordedTableView::ColumnKey));
        // Italics mark a recording that belongs to someone else. The mark and the tool tip must be
        // the same across the columns from the name onwards, not only in the name cell.
        for (int c = RecordedTableView::ColumnName; c < RecordedTableView::ColumnCount; ++c) {
            const QModelIndex i = model()->index(0, c);
            QCOMPARE(i.data(Qt::FontRole).value<QFont>().italic(), !own);
            QVERIFY(i.data(Qt::ToolTipRole).toString().endsWith(QStringLiteral("\"about A & B\" (12345671)")));
        }
        QVERIFY(!model()->index(0, 1).data(Qt::DecorationRole).value<QIcon>().isNull());
    }

    void durationsSortBySeconds()
    {
        // Added out of order on purpose. Sorting goes by the number of seconds behind the cell and
        // not by its text: 3600, 9, -1, 60 becomes -1, 9, 60, 3600, so the unknown duration comes
        // first.
        m_table->setRecordings({recording(QStringLiteral("1"), QStringLiteral("hour"), 3600),
                                recording(QStringLiteral("2"), QStringLiteral("nine"), 9),
                                recording(QStringLiteral("3"), QStringLiteral("unknown"), -1),
                                recording(QStringLiteral("4"), QStringLiteral("minute"), 60)});
        m_table->sortByColumn(RecordedTableView::ColumnDuration, Qt::AscendingOrder);
        QStringList order;
        for (int r = 0; r < 4; ++r)
            order << cell(r, RecordedTableView::ColumnName);
        QCOMPARE(order, QStringList({"unknown", "nine", "minute", "hour"}));
    }

    void duplicateKeysAndMirrorSignals()
    {
        QSignalSpy added(m_table, &RecordedTableView::SignalSessionAdded);
        QSignalSpy removed(m_table, &RecordedTableView::SignalSessionRemoved);
        QSignalSpy updated(m_table, &RecordedTableView::SignalSessionUpdated);
        QSignalSpy cleared(m_table, &RecordedTableView::SignalClearSessions);
        QSignalSpy loaded(m_table, &RecordedTableView::SignalListLoaded);
        // With sorting off, rows stay in the order they were added: "older" is row 0 and "newer"
        // is row 1. The row checks below depend on that.
        m_table->enableSorting(false);
        m_table->addRecording(recording(QStringLiteral("7"), QStringLiteral("older")));
        m_table->addRecording(recording(QStringLiteral("7"), QStringLiteral("newer"), 30, false));
        QCOMPARE(model()->rowCount(), 2);
        QCOMPARE(added.count(), 2);
        CRecordedSession found;
        // Both copies keep their row and are announced, but a lookup by key answers with the one
        // added last. Update and removal work the other way round and take the first row.
        QCOMPARE(m_table->findRecording(QStringLiteral("7"), found), long(KR_S_OK));
        QCOMPARE(found.n, QStringLiteral("newer"));
        QCOMPARE(m_table->findRecording(QString(), found), long(KR_E_FAIL));

        // Updating touches only the name column of the first row with the key.
        CRecordedSession changed = recording(QStringLiteral("7"), QStringLiteral("renamed"), 999, true, false);
        // The copy also differs in description and in duration (999 seconds against 60), so an
        // update that overwrote the whole row would show up in the checks of those two cells.
        changed.d = QStringLiteral("new description");
        m_table->updateRecording(changed);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(cell(0, RecordedTableView::ColumnName), QStringLiteral("renamed"));
        QCOMPARE(model()->index(0, 1).data(Qt::FontRole).value<QFont>().italic(), false);
        QCOMPARE(cell(0, RecordedTableView::ColumnDescription), QStringLiteral("about older"));
        QCOMPARE(cell(0, RecordedTableView::ColumnDuration), Kr::durationText(60));
        QCOMPARE(cell(1, RecordedTableView::ColumnName), QStringLiteral("newer"));

        // Removing the key removes only the first row.
        QCOMPARE(m_table->removeRecordingByKey(QStringLiteral("7")), long(KR_S_OK));
        QCOMPARE(model()->rowCount(), 1);
        QCOMPARE(cell(0, RecordedTableView::ColumnName), QStringLiteral("newer"));
        QCOMPARE(removed.count(), 1);
        // A key without a row fails, yet the removal is still announced and the count goes from 1
        // to 2. Listeners must cope with keys they don't hold.
        QCOMPARE(m_table->removeRecordingByKey(QStringLiteral("nothing")), long(KR_E_FAIL));
        QCOMPARE(removed.count(), 2);

        // The second call finds an empty table and still sends its signal, hence 2.
        m_table->clearRecordings();
        m_table->clearRecordings();
        QCOMPARE(cleared.count(), 2);
        // An empty list is not reported as loaded; the count stays at 0 until a list with a
        // recording arrives.
        m_table->setRecordings({});
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(m_table->setRecordings({recording(QStringLiteral("8"), QStringLiteral("x"))}), long(KR_S_OK));
        QCOMPARE(loaded.count(), 1);
    }

    void menusPerAccount_data()
    {
        QTest::addColumn<bool>("host");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QStringList>("entries");
        // Menu texts name the recording by its description. The ampersand is doubled because Qt
        // takes a single one in an action text as the mark of a shortcut letter.
        const QString t = QStringLiteral("\"about Q && A\" (5)");
        QTest::newRow("host, phone, own")
            << true << true << true
            << QStringList{"Play " + t + " (use VoIP for me)", "Play " + t + " (disable VoIP for me)",
                           "Rename Recording", "Delete Recording", "Sort by Name"};
        // Without the phone there is only one play entry. For someone else's recording, rename and
        // delete stay in the menu but are disabled.
        QTest::newRow("host without phone, not own")
            << true << false << false
            << QStringList{"Play " + t, "Rename Recording [off]", "Delete Recording [off]", "Sort by Name"};
        // A guest gets neither rename nor delete, even for an own recording, and no choice of
        // voice although the phone is on.
        QTest::newRow("guest") << false << true << true << QStringList{"Play " + t, "Sort by Name"};
    }
    void menusPerAccount()
    {
        QFETCH(bool, host);
        QFETCH(bool, phone);
        QFETCH(bool, own);
        m_host.account.isHost = host;
        m_host.phone = phone;
        m_table->setRecordings({recording(QStringLiteral("5"), QStringLiteral("Q & A"), 60, own)});
        QTest::mouseClick(m_table->viewport(), Qt::RightButton, {}, rowPoint(0));
        QTRY_COMPARE(m_menus, 1);
        QTEST(m_menu, "entries");
        QCOMPARE(m_menuTitle, QStringLiteral("\"about Q && A\" (5)"));
    }

    void menuChoicesSetVoiceAndSort_data()
    {
        QTest::addColumn<bool>("host");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("voice"); // -1: no playback
        QTest::newRow("use VoIP") << true << true << "Play \"about R\" (6) (use VoIP for me)" << 1;
        QTest::newRow("disable VoIP") << true << true << "Play \"about R\" (6) (disable VoIP for me)" << 0;
        // With the phone off, the host's single entry plays without voice, while a guest's single
        // entry keeps it. The recording itself starts with voice on, so a 0 shows that the menu
        // choice changed it.
        QTest::newRow("host's single play") << true << false << "Play \"about R\" (6)" << 0;
        QTest::newRow("guest's play") << false << false << "Play \"about R\" (6)" << 1;
        QTest::newRow("sort") << true << true << "Sort by Name" << -1;
    }
    void menuChoicesSetVoiceAndSort()
    {
        QFETCH(bool, host);
        QFETCH(bool, phone);
        QFETCH(QString, choice);
        QFETCH(int, voice);
        m_host.account.isHost = host;
        m_host.phone = phone;
        m_table->setRecordings({recording(QStringLiteral("6"), QStringLiteral("R"))});
        // The signal has two overloads, one carrying the recording and one a row number. Menu
        // choices and double clicks use the first, the Return key the second, so a spy has to name
        // the one it means.
        QSignalSpy play(m_table, qOverload<const CRecordedSession &>(&RecordedTableView::SignalJoinSession));
        m_choose = choice;
        QTest::mouseClick(m_table->viewport(), Qt::RightButton, {}, rowPoint(0));
        QTRY_COMPARE(m_menus, 1);
        if (voice < 0) {
            QCOMPARE(play.count(), 0);
            // Picking the sort entry must leave the table sorted by name and start no playback.
            QCOMPARE(m_table->sortColumn(), int(RecordedTableView::ColumnName));
        } else {
            QCOMPARE(play.count(), 1);
            QCOMPARE(play.at(0).at(0).value<CRecordedSession>().hv, bool(voice));
        }
    }

    void renameAndDeleteEntries()
    {
        m_table->setRecordings({recording(QStringLiteral("6"), QStringLiteral("R"))});
        QSignalSpy edit(m_table, &RecordedTableView::SignalEditSession);
        QSignalSpy remove(m_table, &RecordedTableView::SignalRemoveSession);
        for (const char *choice : {"Rename Recording", "Delete Recording"}) {
            // The counter is not reset between the two menus, so each pass waits for one more than
            // it found.
            const int menus = m_menus;
            m_choose = QLatin1String(choice);
            QTest::mouseClick(m_table->viewport(), Qt::RightButton, {}, rowPoint(0));
            QTRY_COMPARE(m_menus, menus + 1);
        }
        // The table only passes the request on as a signal; asking the user and calling the
        // service is up to whoever listens.
        QCOMPARE(edit.count(), 1);
        QCOMPARE(remove.count(), 1);
    }

    void clicksAndKeys()
    {
        m_table->setRecordings({recording(QStringLiteral("1"), QStringLiteral("one")),
                                recording(QStringLiteral("2"), QStringLiteral("two"))});
        QSignalSpy select(m_table, &RecordedTableView::SignalSelectSession);
        QSignalSpy playRecording(m_table, qOverload<const CRecordedSession &>(&RecordedTableView::SignalJoinSession));
        QSignalSpy playRow(m_table, qOverload<int>(&RecordedTableView::SignalJoinSession));

        // A short left click only selects.
        QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {}, rowPoint(0));
        QVERIFY(select.count() >= 1);
        // Waits past the double-click interval, at which a held button would open the menu. The
        // released click must not do so, and the next press is too late to be taken as a double
        // click.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QCOMPARE(m_menus, 0);

        // Holding the left button longer than the double-click interval opens the menu.
        QTest::mousePress(m_table->viewport(), Qt::LeftButton, {}, rowPoint(1));
        // The button stays down until the menu has opened; releasing it earlier would make this a
        // short click.
        QTRY_COMPARE(m_menus, 1);
        QTest::mouseRelease(m_table->viewport(), Qt::LeftButton, {}, rowPoint(1));

        // A double click plays, with voice only where the phone is on.
        m_host.phone = false;
        // The recordings were made with voice on, so the false expected below comes from the phone
        // being off.
        QTest::mouseDClick(m_table->viewport(), Qt::LeftButton, {}, rowPoint(0));
        QCOMPARE(playRecording.count(), 1);
        // Newest first: the first row is the second recording.
        QCOMPARE(playRecording.at(0).at(0).value<CRecordedSession>().h, cell(0, RecordedTableView::ColumnKey));
        QCOMPARE(cell(0, RecordedTableView::ColumnKey), QStringLiteral("2"));
        QCOMPARE(playRecording.at(0).at(0).value<CRecordedSession>().hv, false);

        // Return plays by row number only; Alt-Return opens the menu of the last pressed row.
        const int menus = m_menus;
        m_table->setFocus();
        // The current row (1) now differs from the row last pressed (0), and the two keys go by
        // different ones.
        m_table->setCurrentIndex(model()->index(1, 1));
        QTest::keyClick(m_table, Qt::Key_Return);
        QTRY_COMPARE(playRow.count(), 1);
        QCOMPARE(playRecording.count(), 1);
        QCOMPARE(m_menus, menus);
        QTest::keyClick(m_table, Qt::Key_Return, Qt::AltModifier);
        QTRY_COMPARE(m_menus, menus + 1);
        QCOMPARE(playRow.count(), 1);
    }

    void headerFollowsFloatingAndHints()
    {
        QVERIFY(!m_table->horizontalHeader()->isVisible());
        m_dock->SlotDockFloat(true);
        QVERIFY(m_table->isHeaderVisible());
        m_dock->SlotDockFloat(false);
        QVERIFY(!m_table->isHeaderVisible());
        // Going back into the dock also has to leave the name column at its docked width.
        QCOMPARE(m_table->columnWidth(RecordedTableView::ColumnName), 170);

        // A default account is not validated, which is what brings up the setup hint.
        CAccountInfo notSetUp;
        m_dock->SlotXpsAccountInfo(notSetUp);
        QCOMPARE(m_dock->helpPanelId(), HelpPanelAccountSetup);
        QCOMPARE(m_dock->helpPanel()->label()->text(),
                 QStringLiteral("Please finish Account Setup to see your Recordings."));
        // While the hint is up, floating must not bring the header back, unlike in the first half
        // of the test.
        m_dock->SlotDockFloat(true);
        QVERIFY(!m_table->isHeaderVisible());

        // The same account gives no hint when there is no host install, so both conditions are
        // needed for the panel.
        m_host.hostInstall = false;
        m_dock->SlotXpsAccountInfo(notSetUp);
        QCOMPARE(m_dock->helpPanelId(), HelpPanelNone);
    }

    void listRepliesAndDeleteThroughTheService()
    {
        m_peer.sim.setRules({WidgetPeer::commandRule(
            QStringLiteral("recorder.deleteRecording"), QStringLiteral("<status>ok</status><h>3</h>"))});
        m_dock->SlotXpsGetRecordings(true, {recording(QStringLiteral("3"), QStringLiteral("x")),
                                            recording(QStringLiteral("4"), QStringLiteral("y"))});
        QCOMPARE(model()->rowCount(), 2);
        // A failed reply empties the table and its list is ignored, even though it carries a
        // recording. The table is therefore filled again before deleting.
        m_dock->SlotXpsGetRecordings(false, {recording(QStringLiteral("9"), QStringLiteral("z"))});
        QCOMPARE(model()->rowCount(), 0);
        m_dock->SlotXpsGetRecordings(true, {recording(QStringLiteral("3"), QStringLiteral("x")),
                                            recording(QStringLiteral("4"), QStringLiteral("y"))});

        CRecordedSession r;
        QVERIFY(KR_SUCCEEDED(m_table->findRecording(QStringLiteral("3"), r)));
        // Renaming is refused in this dock, unlike in the recorder's own form.
        QCOMPARE(m_dock->editRecording(r), long(KR_E_FAIL));
        // Dropped so that the first text read below is the delete question, whatever was asked
        // before.
        m_dialogs.texts.clear();
        QCOMPARE(m_dock->removeRecording(r), long(KR_S_OK));
        QCOMPARE(m_dialogs.texts.value(0), QStringLiteral("Are you sure you want to delete recording \"about x\" (3)?"));
        // The command travels through the event loop to the simulator, so the check has to poll
        // for it.
        QTRY_COMPARE(m_peer.commands(QStringLiteral("recorder.deleteRecording")).size(), 1);
        QCOMPARE(WidgetPeer::parameter(m_peer.commands(QStringLiteral("recorder.deleteRecording")).value(0), QStringLiteral("k")),
                 QStringLiteral("3"));
        // The reply is handed in directly. A successful one takes the row of key 3 out; the failed
        // one for key 4 must leave its row, so the count stays at 1.
        m_dock->SlotXpsDeleteRecording(true, r);
        QCOMPARE(model()->rowCount(), 1);
        m_dock->SlotXpsDeleteRecording(false, recording(QStringLiteral("4"), QStringLiteral("y")));
        QCOMPARE(model()->rowCount(), 1);
    }

    void videoDockAsksForVideosAndHidesTheDate()
    {
        // The peer is shared by the whole run, so older requests are dropped before the getVideos
        // commands are counted.
        m_peer.clearRequests();
        VideoDockWidget videos(nullptr, &m_host);
        auto *table = new RecordedTableView;
        videos.setTableView(table);
        // Handing over the table is enough to hide the creation date; no account or list is needed
        // first.
        QVERIFY(table->isColumnHidden(RecordedTableView::ColumnCreated));
        CAccountInfo validated;
        validated.validated = true;
        // A validated account makes the dock ask for its videos on its own, exactly once here. An
        // account that is not validated leads to the hint instead.
        videos.SlotXpsAccountInfo(validated);
        QTRY_COMPARE(m_peer.commands(QStringLiteral("getVideos")).size(), 1);
        CAccountInfo notSetUp;
        videos.SlotXpsAccountInfo(notSetUp);
        QCOMPARE(videos.helpPanel()->label()->text(), QStringLiteral("Please finish Account Setup to see How-to Videos."));
    }
};

// Provides main with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestRecordingsDocks)
#include "tst_recordingsdocks.moc"
