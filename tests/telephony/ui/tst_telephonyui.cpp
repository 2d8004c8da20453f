/*
 * Shows an incoming call dialog, a phone dock and a transfer dialog offscreen or by sent events,
 * then compares what they display and what they ask for. The first two talk to a host object that
 * the tests pass in with setHost; it logs requests as lines of text, so arguments and order are
 * checked together. The transfer dialog works on the real settings store instead, and its modal
 * loop is replaced by a function that types and clicks. Settings and that function belong to the
 * whole process, so a test writes the keys it depends on before it builds its dialog.
 */
#include <QtTest/QtTest>

#include <QtCore/QAbstractItemModel>
#include <QtCore/QSettings>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "app/core/kr.h"
#include "app/core/pref.h"
#include "telephony/ui/dialogtransfer.h"
#include "telephony/ui/iincomingcallhost.h"
#include "telephony/ui/iphonedockhost.h"
#include "telephony/ui/incomingdialog.h"
#include "telephony/ui/phonedockwidget.h"
#include "widgets/krlineedit.h"

namespace {
// Serves both host interfaces with one log. Tests declare it before the widget that is given its
// address, so it is destroyed after that widget.
class RecordingHost : public IInComingCallHost, public IPhoneDockHost
{
public:
    QStringList calls;
    // Kept apart from calls because showing an offer already logs lookups; a test can then check
    // the opened pages alone.
    QList<QUrl> opened;
    long four11Lookup(const QString &number, bool quick, const QString &context, QObject *) override
    {
        // The flag is written as 1 or 0. Chained arg() calls fill the lowest marker left, so a
        // number that itself held "%2" would be overwritten by the next argument; the numbers used
        // here hold none.
        calls << QStringLiteral("lookup %1 %2 %3").arg(number).arg(quick).arg(context);
        // An empty number is refused with -1, but the request is logged first, so the test still
        // sees that the dialog asked.
        return number.isEmpty() ? -1 : 0;
    }
    QString webServerUrl() override { return QStringLiteral("https://web.example.test"); }
    void openUrl(const QUrl &url) override { opened << url; }
    void rejectCall(int call) override { calls << QStringLiteral("reject %1").arg(call); }
    void ignoreCall(int call) override { calls << QStringLiteral("ignore %1").arg(call); }
    int pressDialPadKey(char key, bool playLocally) override
    {
        calls << QStringLiteral("key %1 %2").arg(QLatin1Char(key)).arg(playLocally);
        return 0;
    }
};

// Records the keys that reach it: what the dock passes on.
class KeyParent : public QWidget
{
public:
    QList<int> keys;

protected:
    // Qt offers a key event to the parent widget when the child leaves it ignored, so an entry
    // here proves that the dock did not take the key.
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

// Fills only the display name, the part of a directory reply that these tests vary.
CFour11 entry(const QString &show)
{
    CFour11 f;
    f.show = show;
    return f;
}
} // namespace

class TestTelephonyUi : public QObject
{
    Q_OBJECT

private slots:
    // Has to succeed before the other tests run, as they read and write settings; when a check
    // fails here, QtTest runs none of them.
    void initTestCase() { QVERIFY(Kr::initSettings() >= 0); }

    // The expected text is the scheme in capitals, "InComing Call: " and then the parts that are
    // known, each with its own leading blank. That gives two blanks before "from", and one
    // trailing blank when nothing is known. The caller's number is labelled caller-id, the called
    // number stands bare in brackets.
    void offerText_data()
    {
        QTest::addColumn<QString>("remoteName");
        QTest::addColumn<QString>("remoteId");
        QTest::addColumn<QString>("localName");
        QTest::addColumn<QString>("localId");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("sip caller") << "sip:201" << "201" << "" << ""
                                    << "SIP: InComing Call:  from 'sip:201' [caller-id 201]" << "SIP:";
        QTest::newRow("nothing known") << "" << "" << "" << "" << "InComing Call: " << "";
        QTest::newRow("name without scheme, both ends")
            << "Ann" << "" << "Bob" << "300" << "InComing Call:  from 'Ann' to 'Bob' [300]" << "";
        QTest::newRow("only the called number") << "" << "" << "" << "42" << "InComing Call:  to [42]" << "";
        // Only the text up to the first colon counts as the scheme: "sips:a:b@h" gives "SIPS:",
        // while the name itself keeps its case.
        QTest::newRow("scheme in upper case, first colon")
            << "sips:a:b@h" << "" << "" << "" << "SIPS: InComing Call:  from 'sips:a:b@h'" << "SIPS:";
        // U+202E reverses the direction of the text after it and U+200B has no width. Both must
        // appear as a visible backslash escape, in names and numbers alike, so that the offer
        // reads as it was sent.
        QTest::newRow("names drawn as they read")
            << QString::fromUtf8("Eve\u202Egnp") << QString::fromUtf8("2\u200B01") << QString::fromUtf8("Bo\u200Bb") << ""
            << "InComing Call:  from 'Eve\\u202Egnp' [caller-id 2\\u200B01] to 'Bo\\u200Bb'" << "";
    }

    void offerText()
    {
        QFETCH(QString, remoteName);
        QFETCH(QString, remoteId);
        QFETCH(QString, localName);
        QFETCH(QString, localId);
        RecordingHost host;
        InComingDialog dialog;
        dialog.setHost(&host);
        dialog.showIncomingCall(3, true, remoteName, remoteId, localName, localId);
        QTEST(dialog.text(), "text");
        QTEST(dialog.schemePrefix(), "prefix");
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.callId(), 3);
        // This holds for the rows without a caller number too; a click then opens nothing, which
        // lookupPage checks.
        QVERIFY(dialog.lookupButton()->isEnabled());
    }

    // Names and numbers come from the network: markup in them is shown as it is.
    void offerIsPlainText()
    {
        // No host is set here, so this also requires the dialog to show an offer and take a reply
        // without one.
        InComingDialog dialog;
        dialog.showIncomingCall(1, true, QStringLiteral("<img src=http://x/>"), QStringLiteral("1"), {}, {});
        // Found by object name, so renaming the label in the dialog breaks this test.
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("lblFrom"));
        QVERIFY(label);
        // A QLabel left on its default format guesses from the content and would render the tag.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->text().contains(QLatin1String("'<img src=http://x/>'")));
        dialog.SlotXpsFour11(true, QStringLiteral("1"), entry(QStringLiteral("<b>Ann</b>")));
        // The reply replaces the label's text, so the format is checked again after it.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // Two requests mean a quick and a full lookup. The limit includes 20: a number of 20
    // characters is looked up twice, one of 21 not at all.
    void lookupLengthLimit_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("requests");
        QTest::newRow("empty: asked, the service refuses") << QString() << 2;
        QTest::newRow("20 characters") << QString(20, QLatin1Char('1')) << 2;
        QTest::newRow("21 characters") << QString(21, QLatin1Char('1')) << 0;
    }

    void lookupLengthLimit()
    {
        QFETCH(QString, number);
        QFETCH(int, requests);
        RecordingHost host;
        InComingDialog dialog;
        dialog.setHost(&host);
        dialog.showIncomingCall(1, true, QStringLiteral("sip:x"), number, {}, {});
        QCOMPARE(host.calls.size(), requests);
        if (requests) {
            // Both markers take the number, since it is also passed as the context. The quick
            // request (1) must go out before the full one (0).
            QCOMPARE(host.calls.at(0), QStringLiteral("lookup %1 1 %1").arg(number));
            QCOMPARE(host.calls.at(1), QStringLiteral("lookup %1 0 %1").arg(number));
        }
    }

    // The quick and the full reply may both come: the later one that fits stays; a reply for the
    // previous call, a failed one and one without a name change nothing.
    void directoryReplies()
    {
        InComingDialog dialog;
        dialog.showIncomingCall(1, true, QStringLiteral("sip:201"), QStringLiteral("201"), {}, {});
        dialog.SlotXpsFour11(true, QStringLiteral("201"), entry(QStringLiteral("Quick Name")));
        // The directory name replaces the whole offer, caller-id part included; only the scheme
        // prefix is kept.
        QCOMPARE(dialog.text(), QStringLiteral("SIP: InComing call from 'Quick Name'"));
        dialog.SlotXpsFour11(true, QStringLiteral("201"), entry(QStringLiteral("Full Name")));
        QCOMPARE(dialog.text(), QStringLiteral("SIP: InComing call from 'Full Name'"));

        // The second offer has number 300, so a late reply whose context is 201 no longer matches.
        dialog.showIncomingCall(2, true, QStringLiteral("Bob"), QStringLiteral("300"), {}, {});
        const QString offered = dialog.text();
        dialog.SlotXpsFour11(true, QStringLiteral("201"), entry(QStringLiteral("Stale")));
        dialog.SlotXpsFour11(false, QStringLiteral("300"), entry(QStringLiteral("Failed")));
        dialog.SlotXpsFour11(true, QStringLiteral("300"), entry(QString()));
        QCOMPARE(dialog.text(), offered);
        // No scheme: the directory text starts with the blank.
        dialog.SlotXpsFour11(true, QStringLiteral("300"), entry(QStringLiteral("Bob Listed")));
        QCOMPARE(dialog.text(), QStringLiteral(" InComing call from 'Bob Listed'"));
        QCOMPARE(dialog.lookupTitle(), dialog.text());
    }

    // The number replaces %1 in the preference, or is appended when there is no %1. An empty
    // preference falls back to the host's server, and an empty expected address means that nothing
    // may open.
    void lookupPage_data()
    {
        QTest::addColumn<QString>("pref");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("opened");
        QTest::newRow("template") << "https://cid.example.test/?number=%1" << "201"
                                  << "https://cid.example.test/?number=201";
        QTest::newRow("no template: appended") << "http://cid.example.test/q?n=" << "201"
                                               << "http://cid.example.test/q?n=201";
        QTest::newRow("empty: the web server's tool") << "" << "201" << "https://web.example.test/tools?number=201";
        // The whole number is percent-encoded, so '&', '=', '/' and '#' stay part of one value and
        // cannot add a parameter, change the path or start a fragment. Dots need no encoding and
        // remain.
        QTest::newRow("number encoded") << "https://cid.example.test/?number=%1" << "+1 555&x=/../#y"
                                        << "https://cid.example.test/?number=%2B1%20555%26x%3D%2F..%2F%23y";
        // Once %1 has been replaced nothing is appended, even though this address ends in "?n=".
        QTest::newRow("%1 is case-sensitive") << "https://cid.example.test/%1x/?n=" << "7"
                                              << "https://cid.example.test/7x/?n=";
        // Only web addresses may reach the host; this row and the next use other schemes and open
        // nothing.
        QTest::newRow("not a web address") << "file:///etc/%1" << "201" << "";
        QTest::newRow("script address") << "javascript:alert(%1)" << "201" << "";
        QTest::newRow("no number") << "https://cid.example.test/?number=%1" << "" << "";
    }

    void lookupPage()
    {
        QFETCH(QString, pref);
        QFETCH(QString, number);
        QFETCH(QString, opened);
        Pref::set(QStringLiteral("pref_calleridLookupUrl"), pref);
        RecordingHost host;
        InComingDialog dialog;
        dialog.setHost(&host);
        dialog.showIncomingCall(1, true, QStringLiteral("sip:a"), number, {}, {});
        const QString before = dialog.text();
        QTest::mouseClick(dialog.lookupButton(), Qt::LeftButton);
        if (opened.isEmpty()) {
            QVERIFY(host.opened.isEmpty());
        } else {
            QCOMPARE(host.opened.size(), 1);
            // Compared fully encoded, because the default form of toString() turns %20 back into a
            // blank and would hide an encoding error.
            QCOMPARE(host.opened.at(0).toString(QUrl::FullyEncoded), opened);
        }
        // Opening the page must leave the offer as it was.
        QCOMPARE(dialog.text(), before);
    }

    // Answer is announced by a signal, while Reject and Ignore go to the host with the call's id.
    // All three hide the dialog.
    void buttons()
    {
        RecordingHost host;
        InComingDialog dialog;
        dialog.setHost(&host);
        QSignalSpy accepted(&dialog, &InComingDialog::SignalAcceptCall);
        dialog.showIncomingCall(5, true, QStringLiteral("sip:1"), QStringLiteral("1"), {}, {});
        // Drops the two lookups that showing the offer logged, so that only the effect of the
        // click remains.
        host.calls.clear();
        QTest::mouseClick(dialog.answerButton(), Qt::LeftButton);
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(accepted.at(0).at(0).toInt(), 5);
        QVERIFY(!dialog.isVisible());
        QVERIFY(host.calls.isEmpty());

        dialog.showIncomingCall(6, true, QStringLiteral("sip:1"), QStringLiteral("1"), {}, {});
        host.calls.clear();
        QTest::mouseClick(dialog.rejectButton(), Qt::LeftButton);
        QCOMPARE(host.calls, QStringList{QStringLiteral("reject 6")});
        QVERIFY(!dialog.isVisible());

        dialog.showIncomingCall(7, true, QStringLiteral("sip:1"), QStringLiteral("1"), {}, {});
        host.calls.clear();
        QTest::mouseClick(dialog.ignoreButton(), Qt::LeftButton);
        QCOMPARE(host.calls, QStringList{QStringLiteral("ignore 7")});
        QVERIFY(!dialog.isVisible());

        // The offer withdrawn (not ringing) hides the dialog; the call id stays for Accept.
        dialog.showIncomingCall(8, true, QStringLiteral("sip:1"), QStringLiteral("1"), {}, {});
        dialog.showIncomingCall(9, false, {}, {}, {}, {});
        QVERIFY(!dialog.isVisible());
        // The id comes from the last call to showIncomingCall, even one that hides the dialog: 9,
        // not the 8 that was offered.
        QCOMPARE(dialog.callId(), 9);
        // Still the single signal from the Answer click: rejecting, ignoring and withdrawing send
        // none.
        QCOMPARE(accepted.size(), 1);
    }

    void dockKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pressed"); // empty: passed on to the parent
        QTest::newRow("typed 7") << int(Qt::Key_7) << 0 << "7" << "7";
        QTest::newRow("typed #") << int(Qt::Key_NumberSign) << int(Qt::ShiftModifier) << "#" << "#";
        QTest::newRow("typed *") << int(Qt::Key_Asterisk) << int(Qt::ShiftModifier) << "*" << "*";
        QTest::newRow("keypad 5, Num Lock on") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5" << "5";
        // With Num Lock off the keypad sends navigation keys without text, so the dock must go by
        // key and keypad modifier: Home sits on the 7.
        QTest::newRow("keypad Home, Num Lock off") << int(Qt::Key_Home) << int(Qt::KeypadModifier) << "" << "7";
        QTest::newRow("keypad Page Up") << int(Qt::Key_PageUp) << int(Qt::KeypadModifier) << "" << "9";
        // Here the text is "/" but "#" is expected, so the keypad mapping must win over the typed
        // character.
        QTest::newRow("keypad /") << int(Qt::Key_Slash) << int(Qt::KeypadModifier) << "/" << "#";
        // The same key code as the keypad's Home; only the absent keypad modifier tells them
        // apart.
        QTest::newRow("Home of the main keys") << int(Qt::Key_Home) << 0 << "" << "";
        QTest::newRow("a letter") << int(Qt::Key_A) << 0 << "a" << "";
    }

    void dockKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, pressed);
        RecordingHost host;
        KeyParent parent;
        // Owned by the parent, which deletes it when the test ends.
        auto *dock = new PhoneDockWidget(&parent);
        QCOMPARE(dock->dockName(), QStringLiteral("phone"));
        dock->setHost(&host);
        QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        // Delivered synchronously, including any passing on to the parent, so the logs can be read
        // right away.
        QCoreApplication::sendEvent(dock, &event);
        if (pressed.isEmpty()) {
            QVERIFY(host.calls.isEmpty());
            QCOMPARE(parent.keys, QList<int>{key});
        } else {
            QCOMPARE(host.calls, QStringList{QStringLiteral("key %1 1").arg(pressed)});
            QVERIFY(parent.keys.isEmpty());
        }
    }

    // Runs one dialog several times, each step building on what the previous one stored; the order
    // of the blocks matters.
    void transferStoredNumbers()
    {
        QSettings *store = Kr::settingsStore();
        QVERIFY(store);
        store->setValue(QStringLiteral("dialogTransferRecentDialList"), QStringList{QStringLiteral("sip:Bob")});
        Kr::setSettingString(QStringLiteral("pref_cvLastTransferNumber"), QStringLiteral("sip:Bob"));
        const auto recent = [store] { return store->value(QStringLiteral("dialogTransferRecentDialList")).toStringList(); };
        const auto last = [] { return Kr::settingString(QStringLiteral("pref_cvLastTransferNumber")); };

        DialogTransfer dialog;
        // The field starts with the stored last number as soon as the dialog is built.
        QCOMPARE(dialog.numberEdit()->text(), QStringLiteral("sip:Bob"));
        // The function captures nothing, so the text to type travels through an environment
        // variable that it reads on each run.
        DialogTransfer::setExecForTest([](DialogTransfer &d) {
            d.numberEdit()->setText(QString::fromUtf8(qgetenv("KR_TEST_TYPED")));
            QTest::mouseClick(d.okButton(), Qt::LeftButton);
            return d.result();
        });
        const auto confirm = [&dialog](const char *text) {
            qputenv("KR_TEST_TYPED", text);
            return dialog.runDialog();
        };

        QVERIFY(confirm("  201  "));
        QCOMPARE(last(), QStringLiteral("201"));
        // Blanks around the number are trimmed and the newest number goes to the front.
        QCOMPARE(recent(), (QStringList{QStringLiteral("201"), QStringLiteral("sip:Bob")}));
        QCOMPARE(dialog.transferNumber(), QStringLiteral("201"));
        QVERIFY(!dialog.completer());

        // Another letter case of a listed number is not listed again.
        QVERIFY(confirm("SIP:bob"));
        // The entry keeps its old spelling and its place; only the last number takes the new
        // spelling.
        QCOMPARE(recent(), (QStringList{QStringLiteral("201"), QStringLiteral("sip:Bob")}));
        QCOMPARE(last(), QStringLiteral("SIP:bob"));

        // A blank field is accepted and stores nothing.
        QVERIFY(confirm("   "));
        QCOMPARE(last(), QStringLiteral("SIP:bob"));
        QCOMPARE(recent().size(), 2);

        // "clear" empties the list and becomes the last number.
        QVERIFY(confirm("clear"));
        QVERIFY(recent().isEmpty());
        QCOMPARE(last(), QStringLiteral("clear"));
        // The result tells the two cases apart: 1 for the word that empties the list, 0 for a
        // number.
        QCOMPARE(DialogTransfer::addRecentNumber(QStringLiteral("clear")), 1);
        QCOMPARE(DialogTransfer::addRecentNumber(QStringLiteral("9")), 0);

        // Cancel after editing: the next run starts from the last confirmed number.
        DialogTransfer::setExecForTest([](DialogTransfer &d) {
            d.numberEdit()->setText(QStringLiteral("edited"));
            QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
            return d.result();
        });
        QVERIFY(!dialog.runDialog());
        QCOMPARE(dialog.numberEdit()->text(), QStringLiteral("clear"));
        // Escape (any other way to close) does the same.
        DialogTransfer::setExecForTest([](DialogTransfer &d) {
            d.numberEdit()->setText(QStringLiteral("edited again"));
            d.reject();
            return d.result();
        });
        QVERIFY(!dialog.runDialog());
        QCOMPARE(dialog.numberEdit()->text(), QStringLiteral("clear"));
        QCOMPARE(last(), QStringLiteral("clear"));
        // The function is static and outlives this dialog, so it is removed before other tests
        // run.
        DialogTransfer::setExecForTest(nullptr);
    }

    void transferCompletion()
    {
        QSettings *store = Kr::settingsStore();
        store->setValue(QStringLiteral("dialogTransferRecentDialList"),
                        QStringList{QStringLiteral("301"), QStringLiteral("sip:ann"), QStringLiteral("302")});
        // An empty last number leaves the field empty, which the Down key step needs.
        Kr::setSettingString(QStringLiteral("pref_cvLastTransferNumber"), QString());
        DialogTransfer dialog;
        // Returns a different negative value for each failed stage: the QtTest check macros return
        // without a value, so they cannot be used in a function that returns int.
        DialogTransfer::setExecForTest([](DialogTransfer &d) {
            KrLineEdit *edit = d.numberEdit();
            QCompleter *completer = d.completer();
            if (!completer)
                return -1;
            // Down in the empty field: every recent number.
            QTest::keyClick(edit, Qt::Key_Down);
            QCoreApplication::processEvents();
            // In this mode the typed text does not filter, so all three stored numbers are
            // offered.
            if (completer->completionMode() != QCompleter::UnfilteredPopupCompletion
                || completer->completionModel()->rowCount() != 3 || !completer->popup()->isVisible())
                return -2;
            completer->popup()->hide();
            // The first character narrows the list.
            QTest::keyClick(edit, Qt::Key_3);
            QCoreApplication::processEvents();
            // "3" matches 301 and 302 but not sip:ann, which leaves two rows.
            if (completer->completionMode() != QCompleter::PopupCompletion
                || completer->completionModel()->rowCount() != 2)
                return -3;
            completer->popup()->hide();
            d.reject();
            return 0;
        });
        dialog.runDialog();
        QCOMPARE(dialog.result(), 0);
        // The completer exists only while the dialog runs.
        QVERIFY(!dialog.completer());
        DialogTransfer::setExecForTest(nullptr);
    }
};

// The test class is declared in a .cpp, so its moc output has to be included after it for the
// meta-object to be linked.
QTEST_MAIN(TestTelephonyUi)
#include "tst_telephonyui.moc"
