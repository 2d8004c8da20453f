/*
 * Runs the two join dialogs with a function in place of the user and checks what they return,
 * store and allow. A test hands the seam a function that fills in fields and clicks a button,
 * starts the dialog through askAccessCode() or prompt(), and then reads the result, the fields and
 * the settings. Tests of the OK button and the completer skip the modal run and call the dialog's
 * slots directly. The settings store is shared by all tests, so init() puts the same start values
 * back before each one.
 */
#include <QtCore/QSettings>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "sessions/dialogbeguest.h"
#include "sessions/dialogguestprompt.h"
#include "widgets/krlineedit.h"

namespace {
// Runs a join dialog's modal part with a function standing in for the user.
class UserSeam : public KrDialogSeam
{
public:
    // Stays set after a test ends, so a test that runs a dialog sets its own function first, and
    // captures must not refer to locals that are gone by then.
    std::function<void(QDialog *)> user;
    int exec(QMessageBox *) override { return 0; }
    void show(QMessageBox *) override {}
    int execDialog(QDialog *dialog) override
    {
        if (user)
            user(dialog);
        // No event loop runs here: the click made by the function has already set the result
        // through accept() or reject().
        return dialog->result();
    }
};

// The tests both seed and read the list under this key, so it has to match the key the dialogs
// use.
const QString kRecent = QStringLiteral("dockTqphoneRecentDialList");
} // namespace

// The two join dialogs: the recent codes ("clear", letter case), the last accepted code, and when
// OK may be pressed.
class TestJoinDialogs : public QObject
{
    Q_OBJECT
    UserSeam m_seam;

    static QStringList recent() { return Kr::settingsStore()->value(kRecent).toStringList(); }

private slots:
    void initTestCase()
    {
        Kr::initSettings();
        // Only the address is handed over; as a member the seam outlives the dialogs, which are
        // locals of the tests.
        Kr::setDialogSeam(&m_seam);
    }
    void init()
    {
        // Qt Test calls init() before every data row too, so a row never sees the list left by the
        // previous one. The mixed case of Abc123 and its place before 555 are what the case and
        // order checks build on.
        Kr::settingsStore()->setValue(kRecent, QStringList{QStringLiteral("Abc123"), QStringLiteral("555")});
        Kr::removeSetting(QStringLiteral("pref_cvLastnumber"));
    }

    void acceptedCodesUpdateTheRecentList_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<long>("result");
        QTest::newRow("new code goes first") << " 777 " << QStringList{"777", "Abc123", "555"} << 0L;
        // A match ignores case and keeps the stored spelling, so ABC123 adds no second entry.
        QTest::newRow("known code, other case") << "ABC123" << QStringList{"Abc123", "555"} << 1L;
        // The word empties the list, yet it is still accepted as a code and stored as the last
        // number.
        QTest::newRow("clear") << "clear" << QStringList{} << 1L;
    }
    void acceptedCodesUpdateTheRecentList()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, after);
        DialogBeGuest dialog;
        m_seam.user = [typed](QDialog *d) {
            auto *edit = d->findChild<QLineEdit *>(QStringLiteral("editAccessCode"));
            edit->clear();
            // Key events make the line edit emit textEdited(), which setText() does not; click()
            // would do nothing on a disabled OK button.
            QTest::keyClicks(edit, typed);
            d->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        };
        QVERIFY(dialog.askAccessCode());
        QCOMPARE(dialog.accessCode(), typed.trimmed());
        QCOMPARE(recent(), after);
        QCOMPARE(Kr::settingString(QStringLiteral("pref_cvLastnumber")), typed.trimmed());
        QVERIFY(!dialog.editAccessCode->completer()); // the completer lives only during a run
    }

    void addRecentNumberResults()
    {
        // A code already in the list gives 1, a newly added one gives 0 and goes to the front.
        QCOMPARE(DialogGuestPrompt::addRecentNumber(QStringLiteral("555")), 1L);
        QCOMPARE(DialogGuestPrompt::addRecentNumber(QStringLiteral("9")), 0L);
        QCOMPARE(DialogGuestPrompt::recentDialList().first(), QStringLiteral("9"));
    }

    void cancelReturnsToTheLastAcceptedCode()
    {
        // Has to be stored before the dialog is built, because the field is already filled when
        // the constructor returns.
        Kr::setSettingString(QStringLiteral("pref_cvLastnumber"), QStringLiteral("4242"));
        DialogBeGuest dialog;
        QCOMPARE(dialog.editAccessCode->text(), QStringLiteral("4242"));
        m_seam.user = [](QDialog *d) {
            d->findChild<QLineEdit *>(QStringLiteral("editAccessCode"))->setText(QStringLiteral("9999"));
            d->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
        };
        QVERIFY(!dialog.askAccessCode());
        QCOMPARE(dialog.editAccessCode->text(), QStringLiteral("4242"));
        // The cancelled 9999 was not added: the two codes from init() are still the whole list.
        QCOMPARE(recent().size(), 2);
    }

    // OK needs a code and, in the guest prompt, a name; the e-mail address is optional.
    void okNeedsCodeAndName_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("guestOk");
        QTest::addColumn<bool>("beGuestOk");
        QTest::newRow("blanks only") << "   " << "Ann" << false << false;
        // The row that tells the dialogs apart: a blank name blocks the guest prompt, while the
        // other dialog asks for a code only.
        QTest::newRow("empty name") << "123" << " " << false << true;
        QTest::newRow("code and name") << "123" << "Ann" << true << true;
    }
    void okNeedsCodeAndName()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        DialogGuestPrompt prompt;
        prompt.editAccessCode->setText(code);
        prompt.editName->setText(name);
        prompt.editEMail->clear();
        // setText() does not emit textEdited(), so the slot that updates OK is called by hand.
        prompt.SlotTextEdited();
        QTEST(prompt.btnOk->isEnabled(), "guestOk");
        QSignalSpy accepted(&prompt, &QDialog::accepted);
        prompt.SlotReturnPressed();
        // Return follows the OK button: no accept for the first two rows, one for the third.
        QCOMPARE(accepted.count(), prompt.btnOk->isEnabled() ? 1 : 0);

        DialogBeGuest beGuest;
        beGuest.editAccessCode->setText(code);
        beGuest.SlotTextEdited();
        QTEST(beGuest.btnOk->isEnabled(), "beGuestOk");
    }

    void guestPromptReturnsItsFields()
    {
        DialogGuestPrompt prompt;
        int doneCalls = 0;
        prompt.setOnDone([&doneCalls] { ++doneCalls; });
        m_seam.user = [](QDialog *d) {
            auto *p = static_cast<DialogGuestPrompt *>(d);
            // A failing check leaves only this function, not the test; OK is then never clicked.
            QVERIFY(p->editAccessCode->completer()); // offered while the prompt runs
            QCOMPARE(p->editAccessCode->text(), QStringLiteral("31"));
            p->editName->setText(QStringLiteral(" Ann "));
            p->chkKeep->setChecked(true);
            p->SlotTextEdited();
            p->btnOk->click();
        };
        QVERIFY(prompt.prompt(QStringLiteral("31")));
        QCOMPARE(prompt.displayName(), QStringLiteral("Ann"));
        QVERIFY(prompt.email().isEmpty());
        QVERIFY(prompt.addShortcuts());
        QCOMPARE(recent().first(), QStringLiteral("31"));
        QVERIFY(doneCalls >= 1);
    }

    // The list stays most recent first; each code is still found by its first character.
    void everyRecentCodeIsFoundByItsFirstCharacter()
    {
        // The order is unsorted on purpose, and the first characters differ even when case is
        // ignored, so one character can lead to one code only.
        const QStringList codes{"m1", "Abc123", "555", "zeta", "b7", "77", "Kx"};
        Kr::settingsStore()->setValue(kRecent, codes);
        DialogBeGuest dialog;
        // Attached by hand, since outside a modal run the field has no completer.
        DialogGuestPrompt::attachCompleter(dialog.editAccessCode);
        QCompleter *completer = dialog.editAccessCode->completer();
        for (const QString &code : codes) {
            dialog.editAccessCode->setText(code.left(1));
            dialog.SlotFilterAutoCompletion();
            QVERIFY2(completer->completionCount() >= 1, qPrintable(code));
            QCOMPARE(completer->currentCompletion().left(1), code.left(1));
        }
        // Filtering must not reorder the stored list.
        QCOMPARE(DialogGuestPrompt::recentDialList(), codes);
    }

    void downArrowOffersEveryRecentCode()
    {
        DialogBeGuest dialog;
        dialog.show();
        dialog.editAccessCode->clear();
        DialogGuestPrompt::attachCompleter(dialog.editAccessCode);
        // With an empty field the arrow switches filtering off, so both codes from init() are
        // offered; the next edit switches it on again.
        dialog.SlotDownArrow();
        QCompleter *completer = dialog.editAccessCode->completer();
        QCOMPARE(completer->completionMode(), QCompleter::UnfilteredPopupCompletion);
        QCOMPARE(completer->completionCount(), 2);
        dialog.editAccessCode->setText(QStringLiteral("a"));
        dialog.SlotFilterAutoCompletion();
        QCOMPARE(completer->completionMode(), QCompleter::PopupCompletion);
        QCOMPARE(completer->completionCount(), 1); // found although the list is not sorted
        QCOMPARE(completer->currentCompletion(), QStringLiteral("Abc123"));
        dialog.editAccessCode->setText(QStringLiteral("5"));
        dialog.SlotFilterAutoCompletion();
        QCOMPARE(completer->currentCompletion(), QStringLiteral("555"));
    }
};

QTEST_MAIN(TestJoinDialogs)
#include "tst_joindialogs.moc"
