/*
 * Drives the host wizard's first page through its widgets and compares labels, button state and
 * recorded host calls with fixed expectations. Before each test a fresh dock is filled with three
 * meetings and attached to the shared fake host, which the wizard then reads. Each test builds its
 * wizard as a local, so it is gone before cleanup() deletes the dock. Settings and the dialog
 * recorder are set up once for the whole run.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include "app/core/pref.h"
#include "fakesessionshost.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"
#include "sessions/wizardhostsession.h"
#include "sessions/wizardhostsessionpage1.h"

// The host wizard over the session list: the choice that enables "Host Now", the VoIP box, the
// details of own-service and basic-number meetings, new meetings arriving, and the stored
// sharing choice.
class TestHostWizard : public QObject
{
    Q_OBJECT
    RecordingDialogs m_dialogs;
    FakeSessionsHost m_host;
    SessionListDockWidget *m_dock = nullptr;

    // Qt emits activated() only for a user's pick, not for setCurrentIndex(), so the signal is
    // sent by hand. Without it a test would only change the current entry, which does not count as
    // a choice.
    static void choose(WizardHostSessionPage1 *page, int index)
    {
        page->comboSessions->setCurrentIndex(index);
        emit page->comboSessions->activated(index);
    }
    static QAbstractButton *hostNow(WizardHostSession &w) { return w.button(QWizard::FinishButton); }

private slots:
    void initTestCase()
    {
        Kr::initSettings();
        Kr::setDialogSeam(&m_dialogs);
    }
    void init()
    {
        m_dock = new SessionListDockWidget(nullptr, &m_host);
        m_dock->setTableView(new SessionTableView(m_dock));
        // The host outlives each dock, so this pointer is renewed here and cleared in cleanup().
        m_host.dock = m_dock;
        m_host.account = CAccountInfo();
        m_host.account.voipEnabled = true;
        m_host.account.basic = QStringLiteral("555-0100");
        m_host.account.premium = false;
        // The three values added to this meeting are the ones the "own service" row expects in the
        // dial-in, moderator and guest labels.
        CPlannedSession own = meeting(QStringLiteral("Own"), QStringLiteral("0101"), 0x40);
        own.vn = QStringLiteral("555-7777");
        own.vp = QStringLiteral("9911");
        own.vg = QStringLiteral("2233");
        CPlannedSession basic = meeting(QStringLiteral("Basic"), QStringLiteral("0202"), 0x01);
        CPlannedSession voip = meeting(QStringLiteral("Voip"), QStringLiteral("0303"), 0x02);
        CAccountInfo validated;
        validated.validated = true;
        // This account object is separate from m_host.account, which holds the basic number the
        // details test expects.
        m_dock->SlotXpsAccountInfo(validated);
        m_dock->SlotXpsGetSessions(true, {own, basic, voip});
        // Drops what the setup itself recorded, so that entry 0 is the first call a test causes.
        m_host.calls.clear();
    }
    void cleanup()
    {
        delete m_dock;
        m_host.dock = nullptr;
    }

    void hostNowFollowsTheUsersChoice()
    {
        WizardHostSession wizard(&m_host, nullptr);
        auto *page = wizard.page1();
        // Three meetings plus the "Select..." entry at index 0, so the meetings sit at 1 to 3 in
        // the order they were passed.
        QCOMPARE(page->comboSessions->count(), 4);
        QCOMPARE(page->comboSessions->itemText(0), QStringLiteral("Select..."));
        // QTRY_VERIFY keeps running the event loop until the condition holds, so a button state
        // that settles late is still accepted.
        QTRY_VERIFY(!hostNow(wizard)->isEnabled());
        choose(page, 1);
        QTRY_VERIFY(hostNow(wizard)->isEnabled());
        choose(page, 0);
        QTRY_VERIFY(!hostNow(wizard)->isEnabled());
    }

    // Details per meeting: dial-in, moderator and guest codes, and whether VoIP is offered.
    void details_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("dialIn");
        QTest::addColumn<QString>("moderator");
        QTest::addColumn<QString>("guest");
        QTest::addColumn<bool>("voip");
        QTest::newRow("own service") << 1 << "555-7777" << "9911" << "2233" << false;
        // A basic-number meeting takes its dial-in from the account and uses its access code plus
        // "#" for both roles: 0202 becomes 0202#.
        QTest::newRow("basic number") << 2 << "555-0100" << "0202#" << "0202#" << false;
        QTest::newRow("VoIP") << 3 << "" << "" << "" << true;
    }
    void details()
    {
        QFETCH(int, index);
        QFETCH(bool, voip);
        WizardHostSession wizard(&m_host, nullptr);
        auto *page = wizard.page1();
        choose(page, index);
        QTEST(page->lblDialIn->text(), "dialIn");
        QTEST(page->lblModerator->text(), "moderator");
        QTEST(page->lblGuest->text(), "guest");
        QCOMPARE(page->chkVoip->isEnabled(), voip);
        QCOMPARE(page->chkVoip->text(), voip ? QStringLiteral(" ") : QStringLiteral("  (VoIP not available)"));
        // The tick alone says nothing about voice being available; the enabled state checked above
        // does.
        QVERIFY(page->chkVoip->isChecked()); // the first meeting shown ticks the box either way
        QCOMPARE(page->lblMute->text(), QStringLiteral("No"));
        QCOMPARE(page->lblUnmute->text(), QStringLiteral("Yes"));
    }

    // A ticked box that is disabled never asks for voice; the sharing choice is stored first.
    void hostNowDialsWithTheEnabledChoice_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("share");
        QTest::addColumn<QString>("dial");
        // Own has the box ticked but disabled, so the value after the code is 0; the VoIP meeting
        // in the next row has it enabled and gets 1.
        QTest::newRow("VoIP not available") << 1 << false << "dial 0101 0 1 1";
        QTest::newRow("VoIP meeting") << 3 << true << "dial 0303 1 1 1";
    }
    void hostNowDialsWithTheEnabledChoice()
    {
        QFETCH(int, index);
        QFETCH(bool, share);
        // Storing the opposite value before the wizard exists shows both that the page loads the
        // setting and that accepting overwrites it.
        Kr::setSetting(QStringLiteral("pref_autoShare_tq5"), !share);
        WizardHostSession wizard(&m_host, nullptr);
        auto *page = wizard.page1();
        QCOMPARE(page->chkShare->isChecked(), !share);
        choose(page, index);
        page->chkShare->setChecked(share);
        wizard.accept();
        // value(0) gives an empty default when nothing was recorded, so a missing call fails the
        // comparison instead of reading out of range.
        QTEST(m_host.calls.value(0), "dial");
        // The fallback is the wrong answer on purpose: a setting that was never stored cannot
        // pass.
        QCOMPARE(Kr::settingBool(QStringLiteral("pref_autoShare_tq5"), !share), share);
    }

    void createdMeetingBecomesCurrentButNeedsAChoice()
    {
        WizardHostSession wizard(&m_host, nullptr);
        auto *page = wizard.page1();
        QTRY_VERIFY(!hostNow(wizard)->isEnabled());
        m_dock->SlotXpsAddSession(true, meeting(QStringLiteral("Fresh"), QStringLiteral("0404"), 0x02));
        QCOMPARE(page->comboSessions->count(), 5);
        // The new entry follows indexes 0 to 3 and becomes current by itself, yet no activated()
        // came from a user.
        QCOMPARE(page->comboSessions->currentIndex(), 4);
        QCOMPARE(page->comboSessions->currentText(), QStringLiteral("Fresh"));
        QCOMPARE(page->lblAccessCode->text(), QStringLiteral("0404"));
        // The button is already disabled, so a polling check would pass at once; the wait gives a
        // wrong late enabling time to show.
        QTest::qWait(30);
        QVERIFY(!hostNow(wizard)->isEnabled());
        // A renamed meeting shows its new name in the wizard.
        m_dock->SlotXpsUpdateSession(true, meeting(QStringLiteral("Renamed"), QStringLiteral("0404"), 0x02));
        // The update carries the same code, 0404, so the entry is renamed in place at index 4.
        QCOMPARE(page->comboSessions->itemText(4), QStringLiteral("Renamed"));
    }
};

QTEST_MAIN(TestHostWizard)
#include "tst_hostwizard.moc"
