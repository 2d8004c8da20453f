/*
 * Checks a set of application helpers: fixed text forms, URL building, message boxes,
 * bidirectional names, folder and file removal, sample loading and system probes. Before each test
 * function a fake dialog seam is installed, so a box raised by the code under test is recorded and
 * answered at once instead of waiting for a user. The fake also copies the log at that moment,
 * which lets a test prove that the log line came first. Tests with a _data partner run once per
 * row, and the fake and the log window are made anew for each run. File tests work inside
 * temporary folders and put permissions back, so that those folders can be removed afterwards.
 */
#include "app/core/kr.h"
#include "app/core/krbidi.h"
#include "app/core/krdialogseam.h"
#include "app/core/logwindow.h"

#include <QtCore/QRect>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QTextLayout>
#include <QtTest/QtTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

// Answers every box at once and notes what the log held when it was asked to show.
class FakeDialogs : public KrDialogSeam
{
public:
    // Stands in for a modal box: it notes what the box would show, runs the optional hook and
    // returns the prepared answer, so the caller goes on as if a user had clicked.
    int exec(QMessageBox *box) override
    {
        // Log lines may still be waiting as queued events; they are delivered first, or the copy
        // of the log taken below could miss a line that was written in time.
        QCoreApplication::processEvents();
        shown << box->text();
        formats << box->textFormat();
        flags = box->windowFlags();
        icon = box->icon();
        buttons = box->standardButtons();
        logAtShow = LogWindow::instance()->messages();
        // The hook runs while the caller is still inside its box, so a test can make a nested call
        // at the moment when the box counts as open.
        if (onExec)
            onExec();
        return answer;
    }
    // The non-modal path notes only text and format. It leaves flags, icon, buttons and logAtShow
    // as the last exec() set them, and the box itself never appears on a screen.
    void show(QMessageBox *box) override
    {
        shown << box->text();
        formats << box->textFormat();
    }

    // Filled by exec() and show() alike, in call order, so its size is the number of boxes raised
    // in the current test.
    QStringList shown;
    QVector<Qt::TextFormat> formats;
    // Overwritten by each exec(): it holds the log as it stood at the latest modal box, not a
    // history.
    QString logAtShow;
    Qt::WindowFlags flags;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Yes by default, so confirmations succeed unless a test chooses another button.
    int answer = QMessageBox::Yes;
    std::function<void()> onExec;
};

// QDesktopServices calls a URL handler by slot name on a QObject, which is why this is a class
// with a slot and not a plain function. The addresses are kept in the order they arrive.
class UrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &url) { urls << url; }

public:
    QList<QUrl> urls;
};

class TestKr : public QObject
{
    Q_OBJECT

    FakeDialogs *dialogs = nullptr;

private slots:
    // Qt Test calls this before each test function and each data row, so recorded boxes never
    // carry over from one row to the next.
    void init()
    {
        dialogs = new FakeDialogs;
        Kr::setDialogSeam(dialogs);
        // Called for its effect: the log window has to exist before the code under test writes its
        // lines, since the tests read them back from it.
        LogWindow::instance();
    }
    void cleanup()
    {
        // The seam is taken out before the fake is deleted, otherwise Kr would be left with a
        // pointer to a dead object.
        Kr::setDialogSeam(nullptr);
        delete dialogs;
        delete LogWindow::existing();
    }

    void durationText_data()
    {
        // Zero and negative values share one text, while 1 to 59 are given in seconds. From a
        // minute on, each smaller unit is written even when it is zero. 3725 is 1 * 3600 + 2 * 60
        // + 5, and 90061 is 86400 + 3600 + 60 + 1, one of each unit. The unit words stay plural
        // for 1.
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << QStringLiteral("< 1 min");
        QTest::newRow("negative") << -5 << QStringLiteral("< 1 min");
        QTest::newRow("one second") << 1 << QStringLiteral("1 secs");
        QTest::newRow("59") << 59 << QStringLiteral("59 secs");
        QTest::newRow("60") << 60 << QStringLiteral("1 mins 0 secs");
        QTest::newRow("3725") << 3725 << QStringLiteral("1 hours 2 mins 5 secs");
        QTest::newRow("1d1h1m1s") << 90061 << QStringLiteral("1 days 1 hours 1 mins 1 secs");
        QTest::newRow("two days exactly") << 172800 << QStringLiteral("2 days 0 hours 0 mins 0 secs");
    }
    void durationText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(Kr::durationText(seconds), text);
    }

    void geometryAndListTextsHaveTheirFixedForm()
    {
        // The second corner is the last point inside the rectangle, as QRect counts it: 1 + 10 - 1
        // = 10 and 2 + 20 - 1 = 21. The geometry form below gives width and height instead.
        QCOMPARE(Kr::rectText(QRect(1, 2, 10, 20)), QStringLiteral("[1, 2] to [10, 21]"));
        QCOMPARE(Kr::rectGeometryText(QRect(1, 2, 10, 20)), QStringLiteral("x:1 y:2 w:10 h:20"));
        QCOMPARE(Kr::sizeText(QSize(3, 4)), QStringLiteral("w:3 h:4"));
        QCOMPARE(Kr::joinList({ QStringLiteral("a"), QStringLiteral("b") }), QStringLiteral("a; b"));
        QCOMPARE(Kr::boolText(false), QStringLiteral("false"));
    }

    void standardButtonText_data()
    {
        // The codes are the numeric values of Qt's standard buttons. A value that is not exactly
        // one button, such as 0 or Ok and Save combined (0xC00), falls back to "Cancel".
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("ok") << 0x400 << QStringLiteral("OK");
        QTest::newRow("save all") << 0x1000 << QStringLiteral("Save All");
        QTest::newRow("no to all") << 0x20000 << QStringLiteral("No To All");
        QTest::newRow("restore defaults") << 0x8000000 << QStringLiteral("Restore Defaults");
        QTest::newRow("cancel") << 0x400000 << QStringLiteral("Cancel");
        QTest::newRow("zero") << 0 << QStringLiteral("Cancel");
        QTest::newRow("combined") << (0x400 | 0x800) << QStringLiteral("Cancel");
    }
    void standardButtonText()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(Kr::standardButtonText(code), text);
    }

    void translateButtons()
    {
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Apply);
        // A text that is surely not the expected one, so that the comparison below passes only if
        // the translation really wrote the label.
        box.button(QDialogButtonBox::Apply)->setText(QStringLiteral("x"));
        Kr::translateStandardButton(&box, QDialogButtonBox::Apply);
        Kr::translateStandardButton(&box, QDialogButtonBox::Help); // absent: ignored
        QCOMPARE(box.button(QDialogButtonBox::Apply)->text(), QStringLiteral("Apply"));
        // A null button has to be ignored; the check is that this call returns at all.
        Kr::setStandardButtonText(nullptr, 0x400);
    }

    void normalizeUrl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("url");
        // A missing scheme becomes http, and the scheme's default port is written out, 80 for http
        // and 443 for https. A port that was given is kept, and path and query follow unchanged.
        QTest::newRow("bare host") << QStringLiteral("example.org") << QStringLiteral("http://example.org:80");
        QTest::newRow("https capitals") << QStringLiteral("HTTPS://example.org/x") << QStringLiteral("https://example.org:443/x");
        QTest::newRow("port kept") << QStringLiteral("http://example.org:8080") << QStringLiteral("http://example.org:8080");
        QTest::newRow("host and path") << QStringLiteral("example.org/a?b=1") << QStringLiteral("http://example.org:80/a?b=1");
    }
    void normalizeUrl()
    {
        QFETCH(QString, text);
        QFETCH(QString, url);
        QCOMPARE(Kr::normalizeUrl(text).toString(), url);
    }

    void serviceUrl_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("url");
        // A page that starts with a slash is put behind the base address, a full address is used
        // as it is. The added parameters start with "?" when the page has no query yet and with
        // "&" when it has one.
        QTest::newRow("path with query") << QStringLiteral("/p?x=1") << QStringLiteral("ann")
                                         << QStringLiteral("http://web:80/p?x=1&_uname=ann&_version=tq5.0.62.20");
        QTest::newRow("full url") << QStringLiteral("https://h/p") << QStringLiteral("ann")
                                  << QStringLiteral("https://h/p?_uname=ann&_version=tq5.0.62.20");
        // A user name cannot add parameters of its own.
        QTest::newRow("encoded name") << QStringLiteral("/p") << QStringLiteral("a&b=c d")
                                      << QStringLiteral("http://web:80/p?_uname=a%26b%3Dc%20d&_version=tq5.0.62.20");
    }
    void serviceUrl()
    {
        QFETCH(QString, page);
        QFETCH(QString, user);
        QFETCH(QString, url);
        // The first provider gives the base address, the second the user name. The name is
        // captured by copy, so the provider does not depend on this function's local variable.
        Kr::setServiceUrlProviders([] { return QStringLiteral("http://web:80"); }, [user] { return user; });
        QCOMPARE(Kr::serviceUrl(page), url);
        // The providers are global state and would otherwise still answer in the tests that
        // follow.
        Kr::setServiceUrlProviders(nullptr, nullptr);
    }

    // Each box writes its log line before it shows.
    void dialogsLogFirst_data()
    {
        // The number picks the call in the switch of the test function; both info variants are
        // expected to write the same log prefix.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("line");
        QTest::newRow("info") << 0 << QStringLiteral("Gui: Info Dialog: hello");
        QTest::newRow("product info") << 1 << QStringLiteral("Gui: Info Dialog: hello");
        QTest::newRow("error") << 2 << QStringLiteral("Gui: Error Dialog: hello");
        QTest::newRow("confirm") << 3 << QStringLiteral("Gui: Confirm Dialog: hello");
    }
    void dialogsLogFirst()
    {
        QFETCH(int, kind);
        QFETCH(QString, line);
        const QString text = QStringLiteral("hello");
        switch (kind) {
        case 0: Kr::infoDialog(QStringLiteral("T"), text); break;
        case 1: Kr::productInfoDialog(text); break;
        case 2: Kr::errorDialog(text); break;
        // True because the fake answers Yes unless told otherwise.
        default: QVERIFY(Kr::confirmYesNo(text)); break;
        }
        QCOMPARE(dialogs->shown, QStringList { text });
        // Looks at the log as it was inside exec(), so a line written only after the box had
        // closed would fail here.
        QVERIFY2(dialogs->logAtShow.contains(line), qPrintable(dialogs->logAtShow));
    }

    // Texts carry names and codes from peers and links: never read as rich text, whose pictures
    // would be loaded (an endless file stalls the GUI).
    void boxesShowPlainText()
    {
        dialogs->formats.clear();
        const QString text = QStringLiteral("Join <img src=\"/dev/zero\"> now?");
        Kr::infoDialog(QStringLiteral("T"), text);
        Kr::errorDialog(text);
        Kr::confirmYesNo(text);
        // The last argument is false, so the box is not deleted for us and the unique_ptr can own
        // it.
        std::unique_ptr<QMessageBox> box(Kr::showMessageBox(QStringLiteral("t"), text, nullptr, false,
                                                            QMessageBox::Information, QMessageBox::Ok, false));
        // Takes the box out of the tracking list before it is destroyed. The record returned
        // belongs to the caller, and the temporary unique_ptr frees it at once.
        std::unique_ptr<KrTrackedDialog>(Kr::untrackDialog(box.get()));
        // Four entries: three boxes came through exec() and one through show().
        QCOMPARE(dialogs->formats, QVector<Qt::TextFormat>(4, Qt::PlainText));
    }

    // A peer's name as the windows show it: the characters that turn text around show as the log
    // writes them, a name with right-to-left letters is isolated so that it ends its own
    // direction, and any other name stays as it is.
    void isolatedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // First strong isolate and pop directional isolate: the pair that encloses a name so that
        // its direction cannot spread to the text around it.
        const QString fsi(QChar(0x2068)), pdi(QChar(0x2069));
        QTest::newRow("plain") << "Zo\u00EB Lee (2)" << "Zo\u00EB Lee (2)";
        QTest::newRow("empty") << "" << "";
        // The expected text holds a real backslash followed by the code, six visible characters in
        // place of one invisible control.
        QTest::newRow("right-to-left override") << QString::fromUtf8("Eve\u202Egnp.exe") << "Eve\\u202Egnp.exe";
        QTest::newRow("embedding, override and their end")
            << QString::fromUtf8("a\u202Ab\u202Bc\u202Cd\u202De") << "a\\u202Ab\\u202Bc\\u202Cd\\u202De";
        QTest::newRow("isolates left open") << QString::fromUtf8("\u2066\u2067\u2068x\u2069")
                                            << "\\u2066\\u2067\\u2068x\\u2069";
        QTest::newRow("direction marks") << QString::fromUtf8("a\u200E\u200F\u061C") << "a\\u200E\\u200F\\u061C";
        QTest::newRow("hebrew") << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD") << fsi + QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD") + pdi;
        // Both rules apply at once: the control is written as an escape, and the Arabic letter
        // still causes the whole name to be isolated.
        QTest::newRow("arabic with a control") << QString::fromUtf8("\u0633\u202Ea") << fsi + QString::fromUtf8("\u0633\\u202Ea") + pdi;
        // Digits alone are enough for isolation here, although no right-to-left letter is present.
        QTest::newRow("arabic digits") << QString::fromUtf8("\u0661\u0662") << fsi + QString::fromUtf8("\u0661\u0662") + pdi;
        // Characters that draw nothing would make a name look like another.
        QTest::newRow("zero-width space") << QString::fromUtf8("Anna\u200B") << "Anna\\u200B";
        QTest::newRow("every invisible")
            << QString::fromUtf8("a\u00AD\u200B\u200C\u200D\u2060\uFEFF\u115F\u1160\u3164\uFFA0b")
            << "a\\u00AD\\u200B\\u200C\\u200D\\u2060\\uFEFF\\u115F\\u1160\\u3164\\uFFA0b";
        // Right-to-left letters beyond the basic plane: Cypriot, Phoenician, Hanifi Rohingya, Adlam
        // and the Arabic mathematical letters.
        const QList<uint> farRightToLeft{0x10800, 0x10900, 0x10D00, 0x1E900, 0x1EE00};
        // Each of these letters takes two UTF-16 units, for example U+10800 is D802 DC00, so a
        // test of single QChars would miss them. The Latin "x" in front shows that the letter is
        // found anywhere in the name, not just at its start.
        for (const uint code : farRightToLeft) {
            const QString letter = QString::fromUcs4(&code, 1);
            QTest::newRow(qPrintable(QStringLiteral("U+%1").arg(code, 0, 16))) << "x" + letter << fsi + "x" + letter + pdi;
        }
        QTest::newRow("emoji beyond the basic plane") << QString::fromUtf8("Bo \U0001F600") << QString::fromUtf8("Bo \U0001F600");
        // D83A is the first half of the Adlam letters' pairs. Alone it is no letter, so the name
        // must stay unchanged and the lookup must not read past the end of the string.
        QTest::newRow("a lone surrogate") << QString("a") + QChar(0xD83A) << QString("a") + QChar(0xD83A);
        // The broken half must not swallow the unit after it: the Hebrew letter behind it still
        // has to be seen.
        QTest::newRow("a right-to-left letter after a lone surrogate")
            << QString(QChar(0xD83A)) + QString::fromUtf8("\u05D0") << fsi + QChar(0xD83A) + QString::fromUtf8("\u05D0") + pdi;
    }
    void isolatedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(KrBidi::isolated(name), shown);
        // Laid out in a sentence, the words after the name stay where they were written.
        QTextLayout layout(QStringLiteral("Make %1 the presenter").arg(KrBidi::isolated(name)));
        layout.setTextOption(QTextOption(Qt::AlignLeft));
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // Wide enough for the whole sentence to stay on one line; positions on different lines
        // could not be compared by x.
        line.setLineWidth(100000);
        layout.endLayout();
        const int end = layout.text().size();
        // Index where the words after the name begin. For an empty name the text has 19 characters
        // and the tail 14, so this is 5, and tail + 1 is the position before the "t" of "the".
        const int tail = end - QStringLiteral(" the presenter").size();
        // From left to right there must be the start of "Make", then the start of "the", then the
        // end of "presenter". A name that turned its surroundings around would break this order.
        QVERIFY(line.cursorToX(1) < line.cursorToX(tail + 1));
        QVERIFY(line.cursorToX(tail + 1) < line.cursorToX(end - 1));
    }

    // Names drawn alike have one key; names drawn differently keep theirs apart.
    void drawnKeys_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("alike");
        QTest::newRow("composed and decomposed") << QString::fromUtf8("Ren\u00E9") << QString::fromUtf8("Rene\u0301") << true;
        // The invisible character is drawn as its escape, so a name with that escape typed out
        // looks the same and must get the same key.
        QTest::newRow("an escape typed as text") << QString::fromUtf8("Anna\u200B") << "Anna\\u200B" << true;
        QTest::newRow("a zero-width space") << "Anna" << QString::fromUtf8("Anna\u200B") << false;
        QTest::newRow("a soft hyphen") << "Anna" << QString::fromUtf8("An\u00ADna") << false;
        QTest::newRow("case") << "anna" << "Anna" << false;
    }
    void drawnKeys()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QTEST(KrBidi::drawnKey(a) == KrBidi::drawnKey(b), "alike");
    }

    // A paragraph's direction is its first strong letter's, an isolated name skipped.
    void paragraphDirection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("direction");
        const QString hebrew = QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD");
        QTest::newRow("empty") << "" << int(Qt::LayoutDirectionAuto);
        // Digits, spaces and punctuation have no strong direction, so the answer stays Auto and
        // leaves the choice to the caller.
        QTest::newRow("digits and marks only") << "42 :-)" << int(Qt::LayoutDirectionAuto);
        QTest::newRow("latin") << "hi" << int(Qt::LeftToRight);
        QTest::newRow("hebrew after digits") << "42 " + hebrew << int(Qt::RightToLeft);
        QTest::newRow("isolated hebrew name, latin text") << KrBidi::isolated(hebrew) + ": hi" << int(Qt::LeftToRight);
        QTest::newRow("isolated name only") << KrBidi::isolated(hebrew) << int(Qt::LayoutDirectionAuto);
        QTest::newRow("adlam beyond the basic plane") << QString::fromUtf8("\U0001E900 x") << int(Qt::RightToLeft);
        // Without a closing mark the isolate reaches to the end of the text, so even the final
        // Latin "x" does not count.
        QTest::newRow("an isolate never closed") << QString(QChar(0x2068)) + hebrew + "x" << int(Qt::LayoutDirectionAuto);
    }
    void paragraphDirection()
    {
        QFETCH(QString, text);
        QTEST(int(KrBidi::direction(text)), "direction");
    }

    void confirmAnswers()
    {
        dialogs->answer = QMessageBox::No;
        QVERIFY(!Kr::confirmYesNo(QStringLiteral("q")));
        QVERIFY(!(dialogs->flags & Qt::WindowStaysOnTopHint));
        dialogs->answer = QMessageBox::Retry;
        // The button set goes to the box unchanged and the chosen button comes back as an int. The
        // last argument asks for a box that stays on top, which the flags below confirm; the plain
        // question above must not have that flag.
        QCOMPARE(Kr::confirmDialog(QStringLiteral("q"), nullptr, true, QMessageBox::Retry | QMessageBox::Cancel, true),
                 int(QMessageBox::Retry));
        QVERIFY(dialogs->flags & Qt::WindowStaysOnTopHint);
        QCOMPARE(dialogs->icon, QMessageBox::Question);
        QCOMPARE(dialogs->buttons, QMessageBox::Retry | QMessageBox::Cancel);
    }

    // The real seam never blocks where no screen is.
    void realBoxesWithoutScreen()
    {
        // A null seam brings the real boxes back. A yes/no question then counts as not confirmed,
        // and confirmDialog answers NoButton even though Ok was the only button offered.
        Kr::setDialogSeam(nullptr);
        QVERIFY(!Kr::confirmYesNo(QStringLiteral("q")));
        Kr::errorDialog(QStringLiteral("e"));
        QCOMPARE(Kr::confirmDialog(QStringLiteral("q"), nullptr, true, QMessageBox::Ok), int(QMessageBox::NoButton));
    }

    void errorOnce()
    {
        // While a text's box is open, the same text is not shown again.
        dialogs->onExec = [] { QVERIFY(!Kr::errorDialogOnce(QStringLiteral("e"))); };
        // With false the text is blocked only while its box is open, so the next call may show it
        // again. With true, as in that next call, it is remembered after closing, and both later
        // calls are refused whatever they pass. That makes two boxes in all.
        QVERIFY(Kr::errorDialogOnce(QStringLiteral("e"), nullptr, false));
        dialogs->onExec = nullptr;
        QVERIFY(Kr::errorDialogOnce(QStringLiteral("e"), nullptr, true));
        QVERIFY(!Kr::errorDialogOnce(QStringLiteral("e"), nullptr, true));
        QVERIFY(!Kr::errorDialogOnce(QStringLiteral("e"), nullptr, false));
        QCOMPARE(dialogs->shown.size(), 2);
    }

    void trackedBoxes()
    {
        // The QPointer turns null when the box is destroyed, which is how this test sees deletions
        // without touching freed memory.
        QPointer<QMessageBox> box = Kr::showMessageBox(QStringLiteral("t"), QStringLiteral("m"), nullptr, false,
                                                       QMessageBox::Information, QMessageBox::Ok, true);
        QVERIFY(box);
        QCOMPARE(dialogs->shown, QStringList { QStringLiteral("m") });
        // A notice that comes by itself leaves the keyboard where the user types.
        QVERIFY(box->testAttribute(Qt::WA_ShowWithoutActivating));
        // Lives on the stack, so it is tracked with the delete flag off; deleting it through the
        // tracker would be an error.
        QWidget other;
        Kr::trackDialog(&other, QStringLiteral("first"), false);
        Kr::trackDialog(&other, QStringLiteral("second"), false);
        // One widget may have several records. Untracking hands back the newest, "second", and
        // leaves "first" for closeTrackedDialog() to remove.
        std::unique_ptr<KrTrackedDialog> newest(Kr::untrackDialog(&other));
        QCOMPARE(newest->name, QStringLiteral("second"));
        Kr::closeTrackedDialog(&other); // delete flag off: the widget stays
        QCOMPARE(Kr::untrackDialog(&other), nullptr);
        Kr::closeTrackedDialog(box);
        QVERIFY(box.isNull());
        // A box that is not kept goes once answered.
        QPointer<QMessageBox> answered = Kr::showMessageBox(QStringLiteral("t"), QStringLiteral("a"), nullptr, false,
                                                            QMessageBox::Information, QMessageBox::Ok, true);
        answered->done(QMessageBox::Ok);
        // An answered box is deleted later through a posted event. Those events have to be sent by
        // hand here, because no event loop runs that would deliver them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(answered.isNull());
        // At the end, a box left open that nobody keeps is deleted; a kept one is not.
        QPointer<QMessageBox> left = Kr::showMessageBox(QStringLiteral("t"), QStringLiteral("l"), nullptr, false,
                                                        QMessageBox::Information, QMessageBox::Ok, true);
        QWidget kept;
        Kr::trackDialog(&kept, QStringLiteral("kept"), false);
        Kr::deleteOpenDialogs();
        QVERIFY(left.isNull());
        // The kept widget is still tracked after the clean-up; its record now belongs to this test
        // and is freed here, before the widget leaves scope.
        delete Kr::untrackDialog(&kept);
        // A tracked dialog deleted by other means takes its record along.
        auto *gone = new QWidget;
        Kr::trackDialog(gone, QStringLiteral("gone"), false);
        delete gone;
        // The pointer serves as a lookup key only, there is no widget behind it any more.
        QCOMPARE(Kr::untrackDialog(gone), nullptr);
    }

    // A private folder is the user's alone; a link planted in its place is refused and what it
    // points at keeps its mode.
    void makePrivateDirRefusesPlantedLinks()
    {
        QTemporaryDir tmp;
        const QString own = tmp.path() + QStringLiteral("/own/logs");
        QVERIFY(Kr::makePrivateDir(own));
        // In Qt's permission bits the lowest hex digit is for others and the next for the group,
        // so this mask covers both and leaves out owner and user.
        QCOMPARE(QFile::permissions(own) & 0x0077, QFile::Permissions()); // nothing for group and others
        QFile::setPermissions(own, QFile::permissions(own) | QFile::ReadOther | QFile::ExeOther);
        QVERIFY(Kr::makePrivateDir(own)); // an existing folder is narrowed again
        QCOMPARE(QFile::permissions(own) & 0x0077, QFile::Permissions());

        const QString victim = tmp.path() + QStringLiteral("/victim");
        QVERIFY(QDir().mkpath(victim));
        const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
            | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(victim, open));
        const QString planted = tmp.path() + QStringLiteral("/planted");
        QVERIFY(QFile::link(victim, planted));
        QVERIFY(!Kr::makePrivateDir(planted));
        // Compares the digits for owner, group and others and leaves out the separate one for the
        // current user. The target was set to 0x7755, so 0x7055 must still be there.
        QCOMPARE(QFile::permissions(victim) & 0x7077, open & 0x7077);
    }

    void deleteDirTreeKeepsLinkTargets()
    {
        QTemporaryDir tmp;
        const QString root = tmp.path() + QStringLiteral("/tree");
        const QString outside = tmp.path() + QStringLiteral("/outside");
        QVERIFY(QDir().mkpath(root + QStringLiteral("/a/b")));
        QVERIFY(QDir().mkpath(outside));
        // A QStringList, not a braced list: with the string builder that would be a list of builder
        // objects referring to temporaries gone before the loop body runs.
        const QStringList files { root + QStringLiteral("/top.txt"), root + QStringLiteral("/a/b/deep.txt"),
                                  outside + QStringLiteral("/keep.txt") };
        for (const QString &f : files) {
            QFile file(f);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // One link to a folder and one to a file, both leading out of the tree: the deletion has
        // to remove the links themselves and never go through them.
        QVERIFY(QFile::link(outside, root + QStringLiteral("/a/dirlink")));
        QVERIFY(QFile::link(outside + QStringLiteral("/keep.txt"), root + QStringLiteral("/filelink")));
        QCOMPARE(Kr::deleteDirTree(root), 0);
        QVERIFY(!QFileInfo::exists(root));
        QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));
        // Delivers queued log lines first, so that the check for the outside path sees everything
        // that was logged.
        QCoreApplication::processEvents();
        QVERIFY(!LogWindow::instance()->messages().contains(QStringLiteral("outside")));

        const QString before = LogWindow::instance()->messages();
        // The tree is gone by now: a missing folder answers 1, the same as a failure, and adds
        // nothing to the log.
        QCOMPARE(Kr::deleteDirTree(root), 1);
        QCOMPARE(Kr::deleteDirTree(root + QStringLiteral("/x")), 1);
        QCoreApplication::processEvents();
        QCOMPARE(LogWindow::instance()->messages(), before);
    }

    // Hidden entries, dangling links and FIFOs go too; the answer is success only when the folder is gone.
    void deleteDirTreeRemovesEverything()
    {
        QTemporaryDir tmp;
        const QString root = tmp.path() + QStringLiteral("/tree");
        QVERIFY(QDir().mkpath(root + QStringLiteral("/.hidden/sub")));
        const QStringList files { root + QStringLiteral("/.dotfile"), root + QStringLiteral("/.hidden/sub/.x") };
        for (const QString &f : files) {
            QFile file(f);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // QFileInfo::exists() follows links and says no for this one, so a deletion that asks it
        // first would leave the link behind.
        QVERIFY(QFile::link(tmp.path() + QStringLiteral("/nowhere"), root + QStringLiteral("/dangling")));
        // Opening a FIFO can block until the other end is opened, so it has to be removed by name
        // without being opened.
        QCOMPARE(::mkfifo(QFile::encodeName(root + QStringLiteral("/fifo")).constData(), 0600), 0);
        QCOMPARE(Kr::deleteDirTree(root), 0);
        QVERIFY(!QFileInfo::exists(root));
        // The parent is listed with hidden and system entries, which include FIFOs and dangling
        // links, so a leftover of any kind would show.
        QVERIFY(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
    }

    void deleteDirTreeAnswersFailureWhenSomethingStays()
    {
        if (::geteuid() == 0)
            QSKIP("root removes entries from folders without write permission");
        QTemporaryDir tmp;
        const QString root = tmp.path() + QStringLiteral("/tree");
        const QString locked = root + QStringLiteral("/locked");
        QVERIFY(QDir().mkpath(locked));
        QFile file(locked + QStringLiteral("/stays"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Removing a file needs write permission on its folder, not on the file, so "stays" cannot
        // be deleted and the root cannot go either.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        QCOMPARE(Kr::deleteDirTree(root), 1);
        QVERIFY(QFileInfo::exists(locked + QStringLiteral("/stays")));
        // Write permission comes back so that QTemporaryDir can clear the folder when it goes out
        // of scope.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void deleteFileLeavesOthersWithoutWrite()
    {
        QTemporaryDir tmp;
        const QString ro = tmp.path() + QStringLiteral("/ro");
        const QString kept = tmp.path() + QStringLiteral("/sub/kept");
        QVERIFY(QDir().mkpath(tmp.path() + QStringLiteral("/sub")));
        for (const QString &f : { ro, kept }) {
            QFile file(f);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.setPermissions(QFile::ReadOwner | QFile::ReadOther);
        }
        // The file itself has no write permission, yet its folder allows removal, so the deletion
        // must succeed.
        QCOMPARE(Kr::deleteFile(ro), 0);
        QVERIFY(!QFileInfo::exists(ro));
        QCOMPARE(Kr::deleteFile(tmp.path() + QStringLiteral("/missing")), 1);
        // A file that stays (its folder refuses removal) never becomes writable for others.
        QFile::setPermissions(tmp.path() + QStringLiteral("/sub"), QFile::ReadOwner | QFile::ExeOwner);
        Kr::deleteFile(kept);
        // Whether the file stays depends on the user running the test, since root can remove it
        // all the same; its mode is checked only if it is still there.
        if (QFileInfo::exists(kept))
            QVERIFY(!(QFile::permissions(kept) & (QFile::WriteOther | QFile::WriteGroup)));
        QFile::setPermissions(tmp.path() + QStringLiteral("/sub"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void sampleFilesLoadScaledOnceAndStayCached()
    {
        QTemporaryDir tmp;
        const QString path = tmp.path() + QStringLiteral("/s.raw");
        // The values cover both ends of the 16-bit range and an odd number. At volume 50, 32767
        // becomes 16383 and 3 becomes 1, the fraction cut off, while -32768 becomes exactly
        // -16384.
        const qint16 raw[] = { 100, -100, 32767, -32768, 3 };
        {
            // The inner block closes the file, so its bytes are written out before the loader
            // reads them. It holds 5 * 2 + 1 = 11 bytes, which gives a count of 5.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(reinterpret_cast<const char *>(raw), sizeof raw);
            f.write("x", 1); // an odd trailing byte is not a sample
        }
        // Starts at -1 to show that a failed load sets the count to 0 and does not merely leave it
        // alone.
        qint64 count = -1;
        QCOMPARE(Kr::loadSampleFile(tmp.path() + QStringLiteral("/missing"), count, 100), nullptr);
        QCOMPARE(count, 0);
        const qint16 *s = Kr::loadSampleFile(path, count, 50);
        QVERIFY(s);
        QCOMPARE(count, 5);
        const qint16 expected[] = { 50, -50, 16383, -16384, 1 };
        for (int i = 0; i < 5; ++i)
            QCOMPARE(s[i], expected[i]);
        // Cached: same samples, the first volume stays.
        QCOMPARE(Kr::loadSampleFile(path, count, 100), s);
        // They stay while one of the two loads still holds them; read again after the last unload.
        Kr::unloadSampleFile(path);
        // Loads and unloads are counted: two loads, one unload and this load leave two holders.
        // The two unloads below bring that to none, and only then does a load read the file again
        // with its own volume.
        QCOMPARE(Kr::loadSampleFile(path, count, 100), s);
        QCOMPARE(s[2], qint16(16383));
        Kr::unloadSampleFile(path);
        Kr::unloadSampleFile(path);
        s = Kr::loadSampleFile(path, count, 100);
        // The value tells a fresh read from the cache, 32767 at volume 100 against 16383 before;
        // the address could not, since memory may be reused.
        QCOMPARE(s[2], qint16(32767));
        Kr::unloadSampleFile(path);
    }

    // Only web and mail addresses and existing files are handed to the desktop.
    void shellOpen_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << QStringLiteral("https://example.org/x") << true;
        QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/file.txt") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void shellOpen()
    {
        QFETCH(QString, target);
        QFETCH(bool, opens);
        UrlCatcher catcher;
        // Catches https addresses inside the process, so no browser starts and the test can count
        // what was handed over.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        // Results follow the Windows ShellExecute convention, where a value above 32 means
        // success.
        QCOMPARE(Kr::shellOpen(target) > 32, opens);
        QCOMPARE(catcher.urls.size(), opens ? 1 : 0);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void systemProbesAnswerForLinux()
    {
        QCOMPARE(Kr::windowsVersionName(), QStringLiteral("Linux"));
        QVERIFY(!Kr::isVistaOrLater());
        bool admin = false;
        const long result = Kr::isAdmin(&admin);
        // The return code runs opposite to the flag: 0 when the user is an administrator, 1 when
        // not. On Linux that means an effective user id of 0.
        QCOMPARE(result, admin ? 0L : 1L);
        QCOMPARE(admin, geteuid() == 0);
        // The list must leave out the loopback address and anything with a colon, which would be
        // an IPv6 address.
        for (const QString &a : Kr::localIpv4Addresses())
            QVERIFY(a != QStringLiteral("127.0.0.1") && !a.contains(QLatin1Char(':')));
        QCOMPARE(Kr::nativeWindowHandle(nullptr), WId(0));
        // A widget that was never shown has no native window yet, so the handle is 0, the same
        // answer as for null.
        QWidget w;
        QCOMPARE(Kr::nativeWindowHandle(&w), WId(0));
    }

    void userDataDir()
    {
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(Kr::userDataDir(), docs + QStringLiteral("/tq5"));
        // The path must already be an existing folder when the call returns, so callers can write
        // into it directly.
        QVERIFY(QFileInfo(Kr::userDataPath()).isDir());
    }
};

// With QtWidgets included this macro creates a QApplication, which the QWidget and QMessageBox
// objects in these tests need.
QTEST_MAIN(TestKr)
#include "tst_kr.moc"
