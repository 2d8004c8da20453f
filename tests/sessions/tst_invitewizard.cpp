/*
 * Exercises the invite wizard's pages directly, without showing the wizard, and observes the
 * clipboard, the page widgets and the commands that reach the simulated web service. One dock with
 * two meetings, 42 with teleconferencing and 43 without, serves the whole run, while each test
 * constructs its own wizard from a meeting key. The mail tests set the simulator's reply first,
 * call the send slot, then let the event loop run until the status text changes.
 */
#include <QtGui/QClipboard>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "fakesessionshost.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"
#include "sessions/wizardinvite.h"
#include "sessions/wizardinviteemail.h"
#include "sessions/wizardinviteim.h"
#include "sessions/wizardinvitephone.h"
#include "sessions/wizardinviteselect.h"
#include "../widgets/widgetpeer.h"

// The invite wizard: the message on the clipboard, the join link's flags, the meeting choice,
// and e-mail invitations against the web-service simulator.
class TestInviteWizard : public QObject
{
    Q_OBJECT
    WidgetPeer m_peer;
    FakeSessionsHost m_host;
    SessionListDockWidget *m_dock = nullptr;

    static QString clipboard() { return QGuiApplication::clipboard()->text(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_peer.start());
        // The client is taken from the peer only after start() has succeeded.
        m_host.xpsClient = m_peer.xps;
        m_host.account.voipToll = true;
        m_host.account.toll = QStringLiteral("555-0104");
        m_dock = new SessionListDockWidget(nullptr, &m_host);
        m_dock->setTableView(new SessionTableView(m_dock));
        m_host.dock = m_dock;
        CPlannedSession phone = meeting(QStringLiteral("Board"), QStringLiteral("42"), 0x04);
        CPlannedSession plain = meeting(QStringLiteral("Chat"), QStringLiteral("43"), 0);
        m_dock->SlotXpsGetSessions(true, {phone, plain});
    }
    void cleanupTestCase()
    {
        // The host still holds the peer's client, so the dock is deleted while the peer is
        // running.
        delete m_dock;
        m_peer.stop();
    }
    // The dialog recorder is shared by all tests, and one of them compares its whole list, so
    // older texts must go.
    void init() { m_peer.dialogs.texts.clear(); }

    void openingPutsTheMessageOnTheClipboard_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("message");
        QTest::newRow("with teleconferencing")
            << "42"
            << "Please join me at https://web.example/join?p=42\n"
               "For voice teleconferencing, please dial 555-0104 and enter PIN: 42";
        // Without teleconferencing the second line is not dropped but shrinks to a single blank.
        QTest::newRow("without teleconferencing") << "43" << "Please join me at https://web.example/join?p=43\n ";
        QTest::newRow("no key") << "" << "Please join me at \n ";
    }
    void openingPutsTheMessageOnTheClipboard()
    {
        QFETCH(QString, key);
        // A known old text proves that the constructor wrote the message, since a leftover from
        // the previous row could otherwise match.
        QGuiApplication::clipboard()->setText(QStringLiteral("old"));
        WizardInvite wizard(&m_host, nullptr, key, QString());
        QTEST(clipboard(), "message");
        QCOMPARE(wizard.imPage()->chkConference->isEnabled(), key == QLatin1String("42"));
    }

    void linkFlags_data()
    {
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<bool>("support");
        QTest::addColumn<QString>("link");
        QTest::newRow("prompt") << true << false << "https://web.example/join?p=43";
        // The guest flag appears when the prompt box is off, and the support flag goes in front of
        // it when both apply.
        QTest::newRow("guest") << false << false << "https://web.example/join?p=43&guest";
        QTest::newRow("support, guest") << false << true << "https://web.example/join?p=43&support&guest";
    }
    void linkFlags()
    {
        QFETCH(bool, prompt);
        QFETCH(bool, support);
        WizardInvite wizard(&m_host, nullptr, QStringLiteral("43"), QString());
        WizardInviteIM *im = wizard.imPage();
        im->chkPrompt->setChecked(prompt);
        im->chkSupport->setChecked(support);
        // setChecked() does not emit clicked(), so the slot that rebuilds the message is called
        // directly.
        im->SlotClicked();
        // Keeps the first line and cuts the 18 characters of the greeting, which leaves just the
        // link to compare.
        QTEST(clipboard().section(QLatin1Char('\n'), 0, 0).mid(QStringLiteral("Please join me at ").size()), "link");
    }

    void selectPageOffersEveryMeeting()
    {
        WizardInvite wizard(&m_host, nullptr, QStringLiteral("43"), QString());
        // restart() takes the wizard to its start page and prepares it, which showing the wizard
        // would otherwise do.
        wizard.restart();
        WizardInviteSelect *page = wizard.selectPage();
        // Two meetings plus the entry at index 0 that stands for no choice.
        QCOMPARE(page->comboSessions->count(), 3);
        QCOMPARE(page->comboSessions->currentText(), QStringLiteral("Chat"));
        QVERIFY(page->nextAllowed());
        QCOMPARE(wizard.meetingText(), QStringLiteral("\"Chat\" (43)"));
        page->comboSessions->setCurrentIndex(0);
        // Changing the index in code does not emit activated(), so the slot is called with the
        // same index to play the user's pick.
        page->SlotComboBoxSelect(0);
        QVERIFY(!page->nextAllowed());
        page->radioEMail->setChecked(true);
        QCOMPARE(page->nextId(), int(WizardInvite::PageEMail));

        // Key 99 belongs to neither meeting, so nothing counts as chosen and there is no dial-in
        // text.
        WizardInvite unknown(&m_host, nullptr, QStringLiteral("99"), QString());
        unknown.restart();
        QVERIFY(!unknown.selectPage()->nextAllowed());
        QVERIFY(unknown.dialInText().isEmpty());
    }

    void phoneInstructionsNameTheCodeAndNumber()
    {
        // The fourth argument has the form meetingText() returns and ends up at the end of the
        // page's subtitle.
        WizardInvite wizard(&m_host, nullptr, QStringLiteral("42"), QStringLiteral("\"Board\" (42)"));
        const QString text = wizard.phonePage()->label()->text();
        QVERIFY(text.contains(QStringLiteral("Enter the Access Code: <b>42</b>")));
        QVERIFY(text.contains(QStringLiteral("<a href=\"https://www.example\">https://www.example</a>")));
        // The closing tags are part of the expected text, which pins the dialling step as the last
        // item of the list.
        QVERIFY(text.contains(QStringLiteral("please dial <b>555-0104</b> and enter PIN: <b>42</b></p></li></ol>")));
        QCOMPARE(wizard.phonePage()->subTitle(),
                 QStringLiteral("Please follow these Instructions to Invite Others to the Session \"Board\" (42)"));
    }

    // The field refuses keystrokes that cannot lead to a valid list.
    void addressTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // With a single character before it the "@" is refused, but typing goes on, so the
        // remaining letters join up as aex.com.
        QTest::newRow("one character before @") << "a@ex.com" << "aex.com";
        QTest::newRow("blank after the comma") << "ab@ex.com, cd@ex.org" << "ab@ex.com,cd@ex.org";
    }
    void addressTyping()
    {
        QFETCH(QString, typed);
        WizardInvite wizard(&m_host, nullptr, QStringLiteral("42"), QString());
        QLineEdit *edit = wizard.emailPage()->editEmail;
        edit->clear();
        // Keys arrive one at a time, so a refused character is dropped without losing those after
        // it.
        QTest::keyClicks(edit, typed);
        QTEST(edit->text(), "shown");
    }

    void sendShowsSentOnlyAfterTheServiceAgreed()
    {
        m_peer.sim.setRules(QJsonArray{WidgetPeer::commandRule(QStringLiteral("emailInvite"),
                                                               QStringLiteral("<status>ok</status>"))});
        // Requests of earlier tests would upset the count of exactly one command below.
        m_peer.clearRequests();
        WizardInvite wizard(&m_host, nullptr, QStringLiteral("42"), QString());
        WizardInviteEMail *page = wizard.emailPage();
        page->editEmail->setText(QStringLiteral("ab@ex.com,cd@ex.org"));
        page->SlotEmail();
        // Right after the slot the service has not confirmed anything, so the page must not claim
        // success.
        QVERIFY(!page->lblStatus->text().contains(QStringLiteral("was sent")));
        QVERIFY(!page->validatePage()); // not sent yet: Done keeps the wizard open
        QVERIFY(page->lblStatus->text().contains(QStringLiteral("Error:  Please send email first or cancel")));
        // The answer arrives while this line runs the event loop, and its success text replaces
        // the error left by validatePage().
        QTRY_VERIFY_WITH_TIMEOUT(page->lblStatus->text().contains(QStringLiteral("Email invitation was sent")), 5000);
        // Success empties the field and lets the page validate, so the wizard can now be finished.
        QVERIFY(page->editEmail->text().isEmpty());
        QVERIFY(page->validatePage());
        const QList<QJsonObject> sent = m_peer.commands(QStringLiteral("emailInvite"));
        QCOMPARE(sent.size(), 1);
        // Both addresses travel in one command as a single comma-separated value.
        QCOMPARE(WidgetPeer::parameter(sent.at(0), QStringLiteral("e")), QStringLiteral("ab@ex.com,cd@ex.org"));
        QCOMPARE(WidgetPeer::parameter(sent.at(0), QStringLiteral("ac")), QStringLiteral("42"));
        QCOMPARE(WidgetPeer::parameter(sent.at(0), QStringLiteral("conf")), QStringLiteral("1"));
    }

    void refusedSendKeepsTheAddresses()
    {
        m_peer.sim.setRules(QJsonArray{WidgetPeer::commandRule(QStringLiteral("emailInvite"),
                                                               QStringLiteral("<error>refused</error>"))});
        WizardInvite wizard(&m_host, nullptr, QStringLiteral("42"), QString());
        WizardInviteEMail *page = wizard.emailPage();
        page->editEmail->setText(QStringLiteral("ab@ex.com"));
        page->SlotEmail();
        QTRY_VERIFY_WITH_TIMEOUT(page->lblStatus->text().contains(QStringLiteral("could not be sent")), 5000);
        // After a refusal the addresses stay and the button is usable, so the user can try again
        // without retyping.
        QCOMPARE(page->editEmail->text(), QStringLiteral("ab@ex.com"));
        QVERIFY(page->btnSend->isEnabled());
    }

    void badListsAreRefusedBeforeSending_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("cursor");
        QTest::newRow("empty") << "" << "E0010201: Please enter one or more e-mail addresses separated by a comma" << 0;
        QTest::newRow("second address unfinished")
            << "ab@ex.com,cd@" << "E0010202: Please fix the invalid email address in the list" << 10;
    }
    void badListsAreRefusedBeforeSending()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        m_peer.clearRequests();
        WizardInvite wizard(&m_host, nullptr, QStringLiteral("42"), QString());
        WizardInviteEMail *page = wizard.emailPage();
        page->editEmail->setText(text);
        page->SlotEmail();
        // Comparing the whole list also proves that just one dialog appeared, and that it did so
        // before the slot returned.
        QCOMPARE(m_peer.dialogs.texts, QStringList{error});
        // The cursor is compared only where there is text to point into.
        if (!text.isEmpty())
            QTEST(page->editEmail->cursorPosition(), "cursor");
        // A request sent by mistake would reach the simulator late, so it gets 100 ms before the
        // list is checked for being empty.
        QTest::qWait(100);
        QVERIFY(m_peer.commands(QStringLiteral("emailInvite")).isEmpty());
    }
};

QTEST_MAIN(TestInviteWizard)
#include "tst_invitewizard.moc"
