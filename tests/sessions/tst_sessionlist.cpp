/*
 * Drives a session list dock and its table against a recording fake host and checks the hints,
 * rows, signals and menus that result. The dock's slots are called directly with the outcome and
 * data of a service reply, while some tests fill the table straight through the view. Menus go to
 * a runner installed once for the whole run: it stores the title and entries in members and
 * returns the action whose text equals m_choose. A test therefore sets m_choose before it opens a
 * menu and reads m_menu or the host's call log afterwards. Dock and view are built anew for each
 * test and data row, but the host and dialog fakes live on, so init() resets what tests change in
 * them.
 */
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QMenu>

#include "fakesessionshost.h"
#include "widgets/krhelppanel.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"


// The session list: hints, the table kept in step with the service's results, duplicate codes,
// and the context menus of host and guest accounts.
class TestSessionList : public QObject
{
    Q_OBJECT
    RecordingDialogs m_dialogs;
    FakeSessionsHost m_host;
    SessionListDockWidget *m_dock = nullptr;
    SessionTableView *m_view = nullptr;
    QStringList m_menu;
    QString m_menuTitle;
    QString m_choose;

    // Reads column 1 of the model from top to bottom, so comparisons check row order as well as
    // content.
    QStringList names() const
    {
        QStringList out;
        for (int r = 0; r < m_dock->model()->rowCount(); ++r)
            out << m_dock->model()->index(r, 1).data().toString();
        return out;
    }
    // Opens the menu for a press at a row (-1: below the rows) and lists its entries.
    void openMenu(int row, int column = 1)
    {
        // The menu runner only appends, so entries from an earlier menu would otherwise stay in
        // the list.
        m_menu.clear();
        // init() sizes the dock to a height of 300, so y 500 lies past its lower edge and hits no
        // row.
        QPoint at(m_view->columnViewportPosition(column) + 2, 500);
        if (row >= 0)
            at.setY(m_view->rowViewportPosition(row) + 2);
        // SlotShowMenu() is given only a row, so the press position and button have to be stored
        // in the view beforehand.
        m_view->setLastPress(at, QPoint(), Qt::RightButton);
        m_view->SlotShowMenu(row);
    }

private slots:
    void initTestCase()
    {
        Kr::initSettings();
        Kr::setDialogSeam(&m_dialogs);
        // Replaces the popup, which would block waiting for a user. With no entry matching
        // m_choose it returns null, as a dismissed menu does.
        SessionTableView::setMenuRunner([this](QMenu *menu, const QPoint &) -> QAction * {
            m_menuTitle = menu->title();
            QAction *chosen = nullptr;
            for (QAction *a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                // The mark lets one string list check both the wording and the enabled state of
                // the entries.
                m_menu << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" [off]"));
                // The bare text is compared, without the [off] mark, so m_choose must be spelled
                // as the menu has it, including a doubled ampersand.
                if (a->text() == m_choose)
                    chosen = a;
            }
            return chosen;
        });
    }
    void init()
    {
        // Qt Test calls init() before every test function and again before every data row, so no
        // rows or hints carry over.
        m_dock = new SessionListDockWidget(nullptr, &m_host);
        m_host.dock = m_dock;
        m_view = new SessionTableView(m_dock);
        m_dock->setTableView(m_view);
        m_dock->resize(300, 300);
        m_dock->show();
        // Cleared after the dock has been built and shown, so that calls logged during setup don't
        // count; hints() compares the complete log.
        m_host.calls.clear();
        m_host.account = CAccountInfo();
        m_host.account.validated = true;
        m_host.account.isHost = true;
        m_host.phone = true;
        m_host.hostInstall = true;
        m_choose.clear();
        m_dialogs.texts.clear();
    }
    void cleanup()
    {
        // The view was created with the dock as its parent and is not deleted separately. m_view
        // is stale from here until the next init(), and the host must drop its pointer too.
        delete m_dock;
        m_host.dock = nullptr;
    }

    void hints_data()
    {
        QTest::addColumn<bool>("validated");
        QTest::addColumn<bool>("hostInstall");
        QTest::addColumn<EHelpPanel>("afterAccount");
        QTest::addColumn<EHelpPanel>("afterEmptyList");
        QTest::newRow("validated") << true << true << HelpPanelNone << HelpPanelCreateSession;
        // An account that is not set up keeps its setup hint even after an empty list arrives; the
        // create hint must not replace it.
        QTest::newRow("host install, not set up") << false << true << HelpPanelAccountSetup << HelpPanelAccountSetup;
        QTest::newRow("guest install") << false << false << HelpPanelNone << HelpPanelNone;
    }
    void hints()
    {
        QFETCH(bool, validated);
        QFETCH(bool, hostInstall);
        m_host.hostInstall = hostInstall;
        CAccountInfo account;
        account.validated = validated;
        m_dock->SlotXpsAccountInfo(account);
        // QTEST compares with the named column of the current data row, here the state before any
        // session list has arrived.
        QTEST(m_dock->helpPanelId(), "afterAccount");
        // Of the three data rows only the one expecting the setup hint enters this block.
        if (m_dock->helpPanelId() == HelpPanelAccountSetup) {
            QCOMPARE(m_dock->helpPanel()->label()->text(), QStringLiteral("Please finish Account Setup to see your Sessions."));
            QCOMPARE(m_dock->helpPanel()->button()->text(), QStringLiteral("Setup My Account"));
        }
        // The first argument is the success flag; the empty list is thus a valid answer and not a
        // failed request.
        m_dock->SlotXpsGetSessions(true, {});
        QTEST(m_dock->helpPanelId(), "afterEmptyList");
        if (m_dock->helpPanelId() == HelpPanelCreateSession)
            QCOMPARE(m_dock->helpPanel()->button()->text(), QStringLiteral("Add New Meeting"));
        // The whole log is compared, so the account slot must not have called the host and the
        // list must be reported exactly once.
        QCOMPARE(m_host.calls, QStringList{QStringLiteral("loaded 1")});
    }

    void removingTheLastMeetingShowsTheHint()
    {
        CAccountInfo account;
        account.validated = true;
        m_dock->SlotXpsAccountInfo(account);
        m_dock->SlotXpsGetSessions(true, {meeting(QStringLiteral("A"), QStringLiteral("1")),
                                          meeting(QStringLiteral("B"), QStringLiteral("2"))});
        QSignalSpy removed(m_view, &SessionTableView::SignalSessionRemoved);
        m_dock->SlotXpsRemoveSession(true, meeting(QStringLiteral("A"), QStringLiteral("1")));
        QCOMPARE(m_dock->helpPanelId(), HelpPanelNone);
        QCOMPARE(names(), QStringList{QStringLiteral("B")});
        // A failed removal must leave the row alone, so B is still counted afterwards.
        m_dock->SlotXpsRemoveSession(false, meeting(QStringLiteral("B"), QStringLiteral("2")));
        QCOMPARE(m_dock->sessionCount(), 1);
        m_dock->SlotXpsRemoveSession(true, meeting(QStringLiteral("B"), QStringLiteral("2")));
        QCOMPARE(m_dock->sessionCount(), 0);
        QCOMPARE(m_dock->helpPanelId(), HelpPanelCreateSession);
        // Two removals succeeded and one failed; the failed one must not emit the signal.
        QCOMPARE(removed.count(), 2);
        QVERIFY(m_view->hostNumber().isEmpty());
    }

    // Both records with code 77 stay as rows, but a lookup by that code yields the later one,
    // while an update by that code changes the earlier row. These are separate rules, and the test
    // pins each of them.
    void duplicateCodesKeepTheLaterRecord()
    {
        m_view->setSessions({meeting(QStringLiteral("First"), QStringLiteral("77")),
                             meeting(QStringLiteral("Second"), QStringLiteral("77"))});
        QCOMPARE(names(), (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
        CPlannedSession found;
        // A return value of 0 means found, and the record is copied out through the pointer; the
        // checks at the end of this test expect nonzero for an empty or unknown code.
        QCOMPARE(m_dock->sessionByAccessCode(QStringLiteral("77"), &found), 0L);
        QCOMPARE(found.n, QStringLiteral("Second"));
        QSignalSpy updated(m_view, &SessionTableView::SignalSessionUpdated);
        m_view->updateSession(meeting(QStringLiteral("Renamed"), QStringLiteral("77"), 0x02));
        QCOMPARE(names(), (QStringList{QStringLiteral("Renamed"), QStringLiteral("Second")}));
        QCOMPARE(updated.count(), 1);
        QVERIFY(m_dock->sessionByAccessCode(QString(), &found) != 0);
        QVERIFY(m_dock->sessionByAccessCode(QStringLiteral("78"), &found) != 0);
    }

    void addAndUpdateAnnounceTheRoom()
    {
        QSignalSpy added(m_view, &SessionTableView::SignalSessionAdded);
        CPlannedSession s = meeting(QStringLiteral("Board"), QStringLiteral("42"), 0x02);
        s.curSeat = 3;
        s.curMod = QStringLiteral("2");
        s.v = true;
        m_dock->SlotXpsAddSession(true, s);
        QCOMPARE(added.count(), 1);
        // The complete argument list is compared, so adding, dropping or reordering a parameter of
        // the signal has to be matched here. The 3 is the value put in curSeat.
        QCOMPARE(added.at(0), (QVariantList{QStringLiteral("Board"), QStringLiteral("42"), 3, false, 2, false, true}));
        // A failed add must neither create a row nor change the host number, which stays at 42.
        m_dock->SlotXpsAddSession(false, meeting(QStringLiteral("X"), QStringLiteral("43")));
        QCOMPARE(m_dock->sessionCount(), 1);
        QCOMPARE(m_view->hostNumber(), QStringLiteral("42"));
    }

    void rowMenus_data()
    {
        QTest::addColumn<bool>("host");
        QTest::addColumn<bool>("voipAccount");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<bool>("sorting");
        QTest::addColumn<QStringList>("entries");
        // In a menu text a single ampersand marks the shortcut letter, so the meeting R&D must
        // appear as R&&D to show one ampersand.
        const QString t = QStringLiteral("\"R&&D\" (42)");
        // With VoIP in the account and the phone on, the host is offered both ways to start; each
        // following host row takes one condition away and loses an entry.
        QTest::newRow("host, VoIP meeting, phone on")
            << true << true << true << false
            << QStringList{"Host " + t + " (use VoIP for me)", "Host " + t + " (disable VoIP for me)", "Edit Details",
                           "Invite Others", "Delete Meeting [off]"};
        QTest::newRow("host, phone off")
            << true << true << false << false
            << QStringList{"Host " + t + " (disable VoIP for me)", "Edit Details", "Invite Others", "Delete Meeting [off]"};
        QTest::newRow("host without VoIP")
            << true << false << true << false
            << QStringList{"Host " + t, "Edit Details", "Invite Others", "Delete Meeting [off]"};
        // Sorting is switched on only in this row. The press falls in column 1, the name column,
        // and a guest gets no entries for editing, inviting or deleting.
        QTest::newRow("guest, sorted") << false << true << true << true << QStringList{"Join " + t, "Sort by Name"};
    }
    void rowMenus()
    {
        QFETCH(bool, host);
        QFETCH(bool, voipAccount);
        QFETCH(bool, phone);
        QFETCH(bool, sorting);
        m_host.account.isHost = host;
        m_host.account.voipEnabled = voipAccount;
        m_host.phone = phone;
        CPlannedSession s = meeting(QStringLiteral("R&D"), QStringLiteral("42"), 0x02);
        s.v = true;
        // All host rows expect Delete Meeting to be listed but disabled for a session with cd
        // false.
        s.cd = false;
        m_view->setSessions({s});
        m_view->enableSorting(sorting);
        openMenu(0);
        QTEST(m_menu, "entries");
        QCOMPARE(m_menuTitle, QStringLiteral("\"R&&D\" (42)"));
    }

    void menuChoicesReachTheWindow()
    {
        m_host.account.voipEnabled = true;
        CPlannedSession s = meeting(QStringLiteral("Board"), QStringLiteral("42"), 0x02);
        s.v = true;
        m_view->setSessions({s});
        // The signal is overloaded, so the variant carrying a whole session has to be picked
        // explicitly.
        QSignalSpy join(m_view, qOverload<const CPlannedSession &>(&SessionTableView::SignalJoinSession));
        m_choose = QStringLiteral("Host \"Board\" (42) (disable VoIP for me)");
        openMenu(0);
        QCOMPARE(join.count(), 1);
        // The session in the table has v set; the choice made in the menu travels as a cleared v
        // in the session that is emitted.
        QVERIFY(!join.at(0).at(0).value<CPlannedSession>().v);
        m_choose = QStringLiteral("Invite Others");
        openMenu(0);
        // Only the latest call is compared, because the earlier menu choice may have logged calls
        // of its own.
        QCOMPARE(m_host.calls.last(), QStringLiteral("invite 42 \"Board\" (42)"));
        // The answer must be in place before the menu opens, since the question is asked while the
        // choice is being handled.
        m_dialogs.yesNoAnswer = QMessageBox::No;
        m_choose = QStringLiteral("Delete Meeting");
        openMenu(0);
        QCOMPARE(m_dialogs.texts.last(), QStringLiteral("Are you sure you want to delete Board?"));
    }

    void emptyAreaMenus_data()
    {
        QTest::addColumn<bool>("accountSet");
        QTest::addColumn<bool>("host");
        QTest::addColumn<int>("meetings");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("host with a meeting") << true << true << 1
                                             << QStringList{"Host a Meeting", "Invite Others", "Join a Meeting", "Add New Meeting"};
        // Without a meeting there is nothing to invite others to, so that entry is missing.
        QTest::newRow("host without meetings") << true << true << 0
                                               << QStringList{"Host a Meeting", "Join a Meeting", "Add New Meeting"};
        QTest::newRow("guest account") << true << false << 1 << QStringList{"Invite Others", "Join a Meeting"};
        QTest::newRow("no account") << false << false << 1 << QStringList{"Join a Meeting"};
    }
    void emptyAreaMenus()
    {
        QFETCH(bool, accountSet);
        QFETCH(bool, host);
        QFETCH(int, meetings);
        m_host.accountSet = accountSet;
        m_host.account.isHost = host;
        // With zero meetings the table stays as init() left it, empty.
        if (meetings)
            m_view->setSessions({meeting(QStringLiteral("A"), QStringLiteral("1"))});
        m_choose = QStringLiteral("Join a Meeting");
        openMenu(-1);
        QTEST(m_menu, "entries");
        // The call may arrive through the event loop, so the check is repeated for a while.
        // value(0) yields an empty string as long as the log is empty, where at(0) would assert.
        QTRY_COMPARE(m_host.calls.value(0), QStringLiteral("join"));
        // init() does not reset accountSet, so it is put back here for the tests that follow.
        m_host.accountSet = true;
    }

    void doubleClickAsksVoiceOnlyWithThePhoneOn_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<bool>("voice");
        QTest::newRow("phone on") << true << true;
        QTest::newRow("phone off") << false << false;
    }
    void doubleClickAsksVoiceOnlyWithThePhoneOn()
    {
        QFETCH(bool, phone);
        m_host.phone = phone;
        CPlannedSession s = meeting(QStringLiteral("Board"), QStringLiteral("42"), 0x02);
        s.v = true;
        m_view->setSessions({s});
        QSignalSpy join(m_view, qOverload<const CPlannedSession &>(&SessionTableView::SignalJoinSession));
        // visualRect() answers in viewport coordinates, and item views take mouse input on the
        // viewport, so the click goes there and not to the view.
        const QRect cell = m_view->visualRect(m_dock->model()->index(0, 1));
        QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(join.count(), 1);
        // The session has v set in both rows; with the phone off it must arrive cleared.
        QTEST(join.at(0).at(0).value<CPlannedSession>().v, "voice");
    }

    void headerShowsOnlyWhileFloatingWithoutHint()
    {
        m_view->setSessions({meeting(QStringLiteral("A"), QStringLiteral("1"))});
        m_dock->SlotDockFloat(true);
        QVERIFY(m_view->isHeaderShown());
        m_dock->SlotDockFloat(false);
        QVERIFY(!m_view->isHeaderShown());
        m_dock->setMinimumWidth(123);
        // With the header hidden, column 1 is expected to take the dock's minimum width, here 123.
        m_view->setHeaderShown(false, true);
        QCOMPARE(m_view->columnWidth(1), 123);
        m_dock->SlotXpsGetSessions(true, {}); // the create hint is shown
        m_dock->SlotDockFloat(true);
        QVERIFY(!m_view->isHeaderShown());
    }
};

QTEST_MAIN(TestSessionList)
#include "tst_sessionlist.moc"
