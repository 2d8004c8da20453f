/*
 * Works four small dialogs through their child widgets, found by object name, and checks their
 * results, stored settings, requests and shown texts. A dialog opened by the code under test is
 * recorded by the peer and passed to its answer function, where a test plays the user and returns
 * the dialog's result. Settings, preferences and simulator outlive a single test, so init resets
 * them before each one. The state store is started once for the whole run and reports from its own
 * thread, so its effects are waited for.
 */
#include <QtGui/QClipboard>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "app/core/pref.h"
#include "app/startup/krstateengine.h"
#include "widgetpeer.h"
#include "widgets/addroom.h"
#include "widgets/dialoghidewindow.h"
#include "widgets/dialoginfo.h"
#include "widgets/dialogshortcut.h"
#include "widgets/idialoginfohost.h"
#include "widgets/krmessagebox.h"

namespace {
// Plays the program's side for DialogInfo: a test fills in session and backup and reads the count
// of voice requests. The dialog works through a pointer to it, so the tests declare the host first
// and it outlives the dialog.
class FakeInfoHost : public IDialogInfoHost
{
public:
    CActiveSession session;
    QString backup;
    int voiceRequests = 0;
    CActiveSession currentSession() const override { return session; }
    QString emergencyBackupNumber() const override { return backup; }
    void addVoiceToCall() override { ++voiceRequests; }
};

const QString kShowRoomNotice = QStringLiteral("pref_show_room_create_dialog");
// The frame dialInText puts around its rows. The tests compare the whole text, so a change to the
// dialog's markup has to be made here too; with no numbers the two parts stand next to each other.
const QString kTableStart = QStringLiteral("<html><body><p align=\"left\"><table>");
const QString kTableEnd = QStringLiteral("</table></p></body></html>");
} // namespace

// The add-room dialog against the web-service simulator, the close-or-hide question with its
// preferences, the call information following the state store, and the shortcut name.
class TestSmallDialogs : public QObject
{
    Q_OBJECT

    WidgetPeer m_peer;

    // Null when no descendant has this name and type. The answer function in addRoom allows for
    // that; many other callers dereference the result at once.
    template <typename T>
    static T *child(QObject *parent, const char *name)
    {
        return parent->findChild<T *>(QLatin1String(name));
    }
    // Waits until the simulator has logged n requests of the command.
    bool waitForCommands(const QString &command, int n)
    {
        QElapsedTimer clock;
        clock.start();
        while (m_peer.commands(command).size() < n && clock.elapsed() < 8000)
            QTest::qWait(20);
        // False after about 8 seconds without enough requests, and also when more than n have been
        // logged by now. A duplicate that arrives later goes unseen here.
        return m_peer.commands(command).size() == n;
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false); // as the program runs
        QVERIFY(m_peer.start());
        KrStateEngine::instance()->startThread();
    }
    void cleanupTestCase()
    {
        // Taken down in the reverse order of the start.
        KrStateEngine::destroyInstance();
        m_peer.stop();
    }
    void init()
    {
        m_peer.dialogs.texts.clear();
        m_peer.dialogs.dialogs.clear();
        // The answer functions capture local variables of their test by reference, so one left in
        // place would write to variables that no longer exist.
        m_peer.dialogs.answer = nullptr;
        m_peer.sim.setRules({});
        m_peer.clearRequests();
        // Registered preferences and stored values are both emptied, because the rows below differ
        // in whether a key is registered, stored or absent.
        Pref::clearAll();
        for (const QString &key : {kShowRoomNotice, QStringLiteral("pref_closeOption"), QStringLiteral("pref_closeAsk")})
            Kr::removeSetting(key);
    }

    // --- Add room ---

    void addRoom_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("stored"); // the notice setting before, invalid: absent
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("notices");
        // Ticking the box stores false. Without a tick the setting stays as it was, and an invalid
        // value here means still absent.
        QTest::addColumn<QVariant>("after");
        QTest::newRow("absent: told") << "Board Room" << QVariant() << false << 1 << QVariant();
        QTest::newRow("told and ticked: not again") << "Board Room" << QVariant() << true << 1 << QVariant(false);
        QTest::newRow("stored true: told") << "Board Room" << QVariant(true) << false << 1 << QVariant(true);
        // The tick has no effect in this row: no notice comes up, so there is no box to tick.
        QTest::newRow("stored false: never told") << "Board Room" << QVariant(false) << true << 0 << QVariant(false);
        QTest::newRow("empty name still sent") << "" << QVariant() << false << 1 << QVariant();
        // Blanks at the ends, the ampersand and the slash must all arrive unchanged: the name is
        // not trimmed, and its encoding in the request has to survive the round trip.
        QTest::newRow("name sent as typed") << "  R&D / 2 " << QVariant() << false << 1 << QVariant();
    }
    void addRoom()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, stored);
        QFETCH(bool, tick);
        QFETCH(int, notices);
        QFETCH(QVariant, after);
        if (stored.isValid())
            Kr::setSetting(kShowRoomNotice, stored);
        QString noticeText;
        QWidget *noticeParent = nullptr;
        // Plays the user at the notice. Text and parent are copied out here, while the dialog
        // surely exists, and compared after it has closed.
        m_peer.dialogs.answer = [&](QDialog *d) {
            auto *notice = qobject_cast<KrMessageBox *>(d);
            noticeText = notice ? notice->text() : QString();
            noticeParent = d->parentWidget();
            if (auto *box = child<QCheckBox>(d, "chkDontShowThisAgain"); box && tick)
                box->setChecked(true);
            return int(QDialog::Accepted);
        };
        QWidget mainWindow;
        // Inside this class addRoom names the test method, so the dialog's class needs the leading
        // :: below.
        const int before = m_peer.commands(QStringLiteral("createMeeting")).size();
        ::addRoom dialog(nullptr, &mainWindow);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add New Room"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        dialog.show();
        // focusWidget gives the child that holds the focus within the dialog, so this does not
        // depend on the window being the active one.
        QCOMPARE(dialog.focusWidget(), child<QLineEdit>(&dialog, "roomName"));
        dialog.setRoomName(name);
        child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // The dialog closes before the request has necessarily reached the simulator, so the
        // request is waited for.
        QVERIFY(waitForCommands(QStringLiteral("createMeeting"), before + 1));
        QCOMPARE(WidgetPeer::parameter(m_peer.commands(QStringLiteral("createMeeting")).last(), "n"), name);
        QCOMPARE(m_peer.dialogs.dialogs.size(), notices);
        if (notices) {
            QCOMPARE(noticeText, QStringLiteral("You are now being directed to the Room Info page where you can adjust "
                                                "the settings for your room."));
            // The notice belongs to the window given to the constructor and not to the add-room
            // dialog, which is closing.
            QCOMPARE(noticeParent, &mainWindow);
        }
        const QVariant now = Kr::settingValue(kShowRoomNotice);
        // Validity is compared first, since an absent setting would read as false and look the
        // same as a stored one.
        QCOMPARE(now.isValid(), after.isValid());
        if (after.isValid())
            QCOMPARE(now.toBool(), after.toBool());
    }

    void addRoomCancelSendsNothing()
    {
        const int before = m_peer.sim.requests().size();
        ::addRoom dialog;
        dialog.show();
        dialog.setRoomName(QStringLiteral("Never"));
        child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QVERIFY(!dialog.isVisible());
        // Time for a request sent by mistake to show up in the simulator's log.
        QTest::qWait(300);
        QCOMPARE(m_peer.sim.requests().size(), before);
        QVERIFY(m_peer.dialogs.dialogs.isEmpty());
    }

    void addRoomNoticeOnceEndToEnd()
    {
        // The user ticks the box the first time; the second room is created without a word.
        m_peer.dialogs.answer = [](QDialog *d) {
            child<QCheckBox>(d, "chkDontShowThisAgain")->setChecked(true);
            return int(QDialog::Accepted);
        };
        int sentSoFar = 0;
        for (const QString &name : {QStringLiteral("First"), QStringLiteral("Second")}) {
            ::addRoom dialog;
            dialog.show();
            // Real key events here: the text goes through the line edit, and Return has to reach
            // the dialog's default button.
            QTest::keyClicks(child<QLineEdit>(&dialog, "roomName"), name);
            QTest::keyClick(&dialog, Qt::Key_Return);
            QVERIFY(!dialog.isVisible());
            // Each request goes on its own connection; wait so the log's order is the user's.
            QVERIFY(waitForCommands(QStringLiteral("createMeeting"), ++sentSoFar));
        }
        const QList<QJsonObject> sent = m_peer.commands(QStringLiteral("createMeeting"));
        QCOMPARE(WidgetPeer::parameter(sent.at(0), "n"), QStringLiteral("First"));
        QCOMPARE(WidgetPeer::parameter(sent.at(1), "n"), QStringLiteral("Second"));
        // Two rooms but one notice: the tick in the first round stored false, which silences the
        // second.
        QCOMPARE(m_peer.dialogs.dialogs.size(), 1);
    }

    // --- Close or hide ---

    void closeOrHide_data()
    {
        QTest::addColumn<bool>("registered"); // as the preferences dialog registers them
        QTest::addColumn<QVariant>("storedOption");
        QTest::addColumn<QVariant>("storedAsk");
        QTest::addColumn<QString>("action"); // exit, hide, close
        QTest::addColumn<bool>("untick");
        QTest::addColumn<bool>("asked");
        // What ask returns: 0 when there is a choice, -1 when the dialog was closed without one.
        QTest::addColumn<int>("result");
        // 1 is exit and 0 is hide.
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("askAgain");
        QTest::newRow("first close: exit, keep asking")
            << false << QVariant() << QVariant() << "exit" << false << true << 0 << 1 << true;
        QTest::newRow("hide, stop asking") << false << QVariant() << QVariant() << "hide" << true << true << 0 << 0
                                           << false;
        // With the result -1 the expected choice and the ask flag of this row are not compared;
        // instead the settings must stay untouched.
        QTest::newRow("closed without a button") << false << QVariant() << QVariant() << "close" << false << true << -1
                                                 << 1 << true;
        // No dialog comes up, so there is no action: the stored 0 is handed back as the choice.
        QTest::newRow("not asked: stored hide") << false << QVariant(0) << QVariant(false) << "" << false << false << 0
                                                << 0 << false;
        QTest::newRow("registered defaults") << true << QVariant() << QVariant() << "hide" << false << true << 0 << 0
                                             << true;
    }
    void closeOrHide()
    {
        QFETCH(bool, registered);
        QFETCH(QVariant, storedOption);
        QFETCH(QVariant, storedAsk);
        QFETCH(QString, action);
        QFETCH(bool, untick);
        QFETCH(bool, asked);
        QFETCH(int, result);
        QFETCH(int, choice);
        QFETCH(bool, askAgain);
        if (registered) {
            // The same values the dialog falls back to when nothing is registered, so the first
            // row and the registered one start alike.
            Pref::add(QStringLiteral("pref_closeOption"), 1);
            Pref::add(QStringLiteral("pref_closeAsk"), true);
        }
        if (storedOption.isValid())
            Kr::setSetting(QStringLiteral("pref_closeOption"), storedOption);
        if (storedAsk.isValid())
            Kr::setSetting(QStringLiteral("pref_closeAsk"), storedAsk);
        // Read after the row's values are stored, to check later that an unanswered question
        // changes nothing.
        const QVariant optionBefore = Kr::settingValue(QStringLiteral("pref_closeOption"));
        const QVariant askBefore = Kr::settingValue(QStringLiteral("pref_closeAsk"));

        m_peer.dialogs.answer = [&](QDialog *d) {
            d->show(); // as exec would
            auto *exit = child<QPushButton>(d, "btnExit");
            auto *hide = child<QPushButton>(d, "btnHide");
            auto *always = child<QCheckBox>(d, "chkAlwaysAsk");
            // The stored choice (exit by default) is the default button and has the focus.
            [&] {
                // These checks sit in a lambda of their own because the macros return without a
                // value, which does not compile in a function returning int. A failure here marks
                // the test as failed, but the answer still goes on.
                QVERIFY(exit->isDefault());
                QCOMPARE(d->focusWidget(), static_cast<QWidget *>(exit));
                QVERIFY(always->isChecked());
            }();
            if (untick)
                always->setChecked(false);
            if (action == QLatin1String("exit"))
                exit->click();
            else if (action == QLatin1String("hide"))
                hide->click();
            // For the action close no button was clicked, so this is the result of an untouched
            // dialog, and ask must turn it into -1.
            return d->result();
        };
        DialogHideWindow dialog;
        // No valid choice has this value, so the comparison below proves that ask wrote one.
        int gotChoice = -5;
        bool gotAsk = false;
        QCOMPARE(dialog.ask(&gotChoice, &gotAsk), result);
        QCOMPARE(m_peer.dialogs.dialogs.size(), asked ? 1 : 0);
        if (result == 0) {
            QCOMPARE(gotChoice, choice);
            QCOMPARE(gotAsk, askAgain);
        }
        // Without an answer, or without a question, both settings keep their earlier values; a
        // click on exit or hide stores the choice and the state of the box.
        if (action == QLatin1String("close") || !asked) {
            QCOMPARE(Kr::settingValue(QStringLiteral("pref_closeOption")), optionBefore);
            QCOMPARE(Kr::settingValue(QStringLiteral("pref_closeAsk")), askBefore);
        } else {
            QCOMPARE(Pref::getInt(QStringLiteral("pref_closeOption")), choice);
            QCOMPARE(Pref::getBool(QStringLiteral("pref_closeAsk")), askAgain);
        }

        // The next close follows the answer: asked again only while "Always ask" stays ticked.
        if (result == 0) {
            m_peer.dialogs.dialogs.clear();
            // Closes the second question without a choice: when it is asked, only its appearance
            // counts. When it is not asked, ask must return 0 with the choice made before.
            m_peer.dialogs.answer = [](QDialog *) { return int(QDialog::Rejected); };
            DialogHideWindow next;
            int nextChoice = -5;
            bool nextAsk = true;
            const int nextResult = next.ask(&nextChoice, &nextAsk);
            QCOMPARE(m_peer.dialogs.dialogs.size(), askAgain ? 1 : 0);
            if (!askAgain) {
                QCOMPARE(nextResult, 0);
                QCOMPARE(nextChoice, choice);
            }
        }
    }

    // --- Call information ---

    void dialInText_data()
    {
        // Entries are separated by semicolons, each holding a number, a colon and a label. The row
        // turns them round: 555:US becomes the label US: followed by 555.
        QTest::addColumn<QString>("cvnAll");
        QTest::addColumn<QString>("cvnCustom");
        QTest::addColumn<QString>("backup");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("step");
        const QString dial = QStringLiteral("1) Dial Teleconference Number with Phone");
        // The label Toll Free gets two asterisks in front; other labels stay as they are.
        QTest::newRow("Sweden and Toll Free")
            << "+46 8 505 204:Sweden;800 555 0140:Toll Free" << "" << ""
            << "<tr><td>Sweden:</td> <td>+46 8 505 204</td></tr><tr><td>**Toll Free:</td> <td>800 555 0140</td></tr>"
            << dial;
        // The first part has no colon and the second has two, so both are passed on without a row
        // of their own; the empty part after the last semicolon adds nothing.
        QTest::newRow("parts without exactly one colon unchanged")
            << "Ask the desk;1:2:3;555:US;" << "" << ""
            << "Ask the desk1:2:3<tr><td>US:</td> <td>555</td></tr>" << dial;
        QTest::newRow("emergency backup number first")
            << "555:US" << "" << "+1 999 0100"
            << "<tr><b>Emergency Backup Number:</b></tr><tr><b>+1 999 0100</b></tr><tr><td>US:</td> <td>555</td></tr>"
            << dial;
        // The number comes from cvnCustom and the PIN from the session's cvg, set to 4242 in the
        // test. The backup number is given too, but does not appear in this form.
        QTest::newRow("one custom number with PIN")
            << "" << "+1 555 0100" << "+1 999"
            << "<tr><td>Number:&nbsp;&nbsp;</td><td> +1 555 0100</td></tr><tr><td>PIN:</td><td> 4242</td></tr>" << dial;
        QTest::newRow("no numbers") << "" << "" << ""
                                    << "" << "Please contact the host for audio options for the session.";
        // The rows are shown as rich text, so label and number must be escaped, or text from the
        // service would act as markup.
        QTest::newRow("markup from the service stays text")
            << "<img src=\"x.png\">:<b>US</b>" << "" << ""
            << "<tr><td>&lt;b&gt;US&lt;/b&gt;:</td> <td>&lt;img src=&quot;x.png&quot;&gt;</td></tr>" << dial;
    }
    void dialInText()
    {
        QFETCH(QString, cvnAll);
        QFETCH(QString, cvnCustom);
        QFETCH(QString, backup);
        QFETCH(QString, rows);
        QFETCH(QString, step);
        FakeInfoHost host;
        host.session.cvnAll = cvnAll;
        host.session.cvnCustom = cvnCustom;
        // Set for every row, although only the row with the custom number shows it.
        host.session.cvg = QStringLiteral("4242");
        host.backup = backup;
        DialogInfo dialog(&host);
        QCOMPARE(dialog.dialInText(), kTableStart + rows + kTableEnd);
        QCOMPARE(child<QLabel>(&dialog, "lblNumber1")->text(), step);
        QCOMPARE(child<QLabel>(&dialog, "lblTeleconferencingNumbers")->text(), kTableStart + rows + kTableEnd);
    }

    void callInformationFollowsTheStateStore()
    {
        KrStateEngine *store = KrStateEngine::instance();
        FakeInfoHost host;
        host.session.cvnAll = QStringLiteral("+46 8 505 204:Sweden");
        DialogInfo dialog(&host);
        QVERIFY(!dialog.isVisible());
        auto *code = child<QLabel>(&dialog, "editAccessCode");
        auto *title = child<QLabel>(&dialog, "editTitle");
        auto *numbers = child<QLabel>(&dialog, "lblTeleconferencingNumbers");
        QCOMPARE(code->text(), QStringLiteral("N/A"));
        QCOMPARE(title->text(), QStringLiteral("N/A"));
        QVERIFY(child<QPushButton>(&dialog, "btnDialNow")->isHidden());

        // Connecting comes first, then code and title arrive as separate reports; the dialog picks
        // them up without being shown.
        store->setConnected(KrStateEngine::Data, true, true, false);
        store->setSessionAccessCode(QStringLiteral(" 123 456 789 "));
        // The angle brackets would be swallowed as a tag by a label that guesses its format, hence
        // the check for plain text below.
        store->setSessionTitle(QStringLiteral("Weekly <review>"));
        QTRY_COMPARE(title->text(), QStringLiteral("Weekly <review>"));
        QCOMPARE(title->textFormat(), Qt::PlainText);
        QTRY_VERIFY(numbers->text().contains(QStringLiteral("Sweden")));

        dialog.showDialog();
        QVERIFY(dialog.isVisible());
        child<QPushButton>(&dialog, "btnCopyAccessCode")->click();
        // The copy is trimmed, while the label keeps the blanks around the code, as checked
        // further down.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("123 456 789"));
        QCOMPARE(m_peer.dialogs.texts, QStringList{QStringLiteral("Access Code was copied to the clipboard.")});

        // The call's end alone empties the numbers; title and code keep what they showed.
        dialog.SlotConnectedCall(false);
        QCOMPARE(numbers->text(), QString());
        QCOMPARE(title->text(), QStringLiteral("Weekly <review>"));
        QCOMPARE(code->text(), QStringLiteral(" 123 456 789 "));
        dialog.SlotConnectedCall(true);
        QVERIFY(numbers->text().contains(QStringLiteral("Sweden")));
        // Whether a call is up is the window's to tell (the meeting's one announcement), not the
        // store's report.
        store->setConnected(KrStateEngine::Data, false, true, false);
        // The store's disconnect resets the title but leaves the numbers; those are emptied by
        // SlotConnectedCall alone in this test.
        QTRY_COMPARE(title->text(), QStringLiteral("N/A"));
        QVERIFY(numbers->text().contains(QStringLiteral("Sweden")));

        child<QPushButton>(&dialog, "btnDialNow")->click();
        QCOMPARE(host.voiceRequests, 1);
    }

    // --- Shortcut ---

    void shortcutNameKeepsLettersAndDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        // Blanks, the hash, the comma and the exclamation mark go; letter case and digits stay.
        QTest::newRow("blanks, punctuation, digits") << "My Meeting #1, room 2!" << "MyMeeting1room2";
        // The name comes out empty, yet the dialog is still accepted, because something was typed.
        QTest::newRow("only punctuation") << " -_/.: " << "";
        // The accented letters count as letters and are kept; a filter for ASCII alone would give
        // CafZrich9.
        QTest::newRow("letters beyond ASCII") << QString::fromUtf8("Café Zürich 9") << QString::fromUtf8("CaféZürich9");
    }
    void shortcutNameKeepsLettersAndDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        DialogShortcut dialog;
        dialog.show();
        child<QLineEdit>(&dialog, "editName")->setText(typed);
        child<QPushButton>(&dialog, "btnCreate")->click();
        QCOMPARE(dialog.shortcutName(), name);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void shortcutButtons()
    {
        DialogShortcut dialog;
        QVERIFY(!dialog.isVisible());
        auto *create = child<QPushButton>(&dialog, "btnCreate");
        // Enabled at first, then it follows the typed text: two backspaces after ab empty the
        // field and disable it, and a single c enables it again.
        QVERIFY(create->isEnabled());
        dialog.show();
        auto *edit = child<QLineEdit>(&dialog, "editName");
        QTest::keyClicks(edit, QStringLiteral("ab"));
        QVERIFY(create->isEnabled());
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(!create->isEnabled());
        QTest::keyClicks(edit, QStringLiteral("c"));
        QVERIFY(create->isEnabled());

        child<QPushButton>(&dialog, "btnCancel")->click();
        QVERIFY(!dialog.isVisible());
        // The field still holds c, but the name is taken over by Create and not by Cancel.
        QCOMPARE(dialog.shortcutName(), QString());
    }
};

QTEST_MAIN(TestSmallDialogs)
#include "tst_smalldialogs.moc"
