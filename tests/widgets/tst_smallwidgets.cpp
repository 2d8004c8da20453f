/*
 * Qt Test cases that build their widgets on the stack, drive them with direct calls or simulated
 * key and mouse events, and compare the resulting text, signals, pixels or window state. Where a
 * slot has a partner ending in _data, that partner fills a table and the slot runs once per row,
 * fetching its columns by name. The combo box tests replace the keyboard's modifier source, which
 * is process-wide state, so cleanup resets it after every run. The slider and style tests judge
 * the drawing itself, from images grabbed off the widgets.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyleFactory>

#include "widgets/krcombobox.h"
#include "widgets/krkeyboard.h"
#include "widgets/krlineedit.h"
#include "widgets/krslider.h"
#include "widgets/krsliderstyle.h"
#include "widgets/krstyle.h"
#include "widgets/krtextnotice.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollBar>

// The small widgets offscreen: the combo box's hidden "Test" entry, the dial-string line edit,
// the slider's level meter (read back from a grab), the application style and the text notice.
class TestSmallWidgets : public QObject
{
    Q_OBJECT

    static QStringList items(const QComboBox &box)
    {
        QStringList out;
        for (int i = 0; i < box.count(); ++i)
            out << box.itemText(i);
        return out;
    }

    // The longest run of pixels in the meter colour within rows [from, to] of the image.
    static int meterRun(const QImage &image, int from, int to)
    {
        // The colour is asked of the style rather than written here, so the test follows a change
        // of colour. The comparison below is exact: a blended pixel at an edge does not count.
        const QRgb meter = KrSliderStyle().meterColor().rgb();
        int best = 0;
        // Rows outside the image are skipped; if none remain, the result is 0.
        for (int y = qMax(0, from); y <= to && y < image.height(); ++y) {
            int run = 0;
            for (int x = 0; x < image.width(); ++x) {
                // Any other pixel ends the run, so a row of meter, meter, other, meter counts 1,
                // 2, 0, 1 and yields 2.
                run = image.pixel(x, y) == meter ? run + 1 : 0;
                best = qMax(best, run);
            }
        }
        return best;
    }

private slots:
    // Runs after each test and each data row. One combo box test installs a lambda holding a
    // reference to its local variable, which must not stay installed once that test has returned.
    void cleanup() { KrKeyboard::setModifiersSource(nullptr); }

    void comboTestEntry_data()
    {
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("whileOpen");
        QTest::addColumn<QStringList>("afterClose");
        const QStringList all{"Server A", "Test", "Server B"};
        // The entry returns at index 2 rather than its old index 1. Index 0 lies before it, so the
        // current index survives both the removal and the return.
        QTest::newRow("no shift: hidden, back at the end") << false << 0 << QStringList{"Server A", "Server B"}
                                                           << QStringList{"Server A", "Server B", "Test"};
        QTest::newRow("shift held: listed in place") << true << 0 << all << all;
        // Index 1 is "Test" itself, which must stay listed even without Shift because it is the
        // selected entry.
        QTest::newRow("current entry: listed in place") << false << 1 << all << all;
    }
    void comboTestEntry()
    {
        QFETCH(bool, shift);
        QFETCH(int, current);
        QFETCH(QStringList, whileOpen);
        QFETCH(QStringList, afterClose);
        // Stands in for the real keyboard and has to be in place before the popup opens, since the
        // expected list depends on it.
        KrKeyboard::setModifiersSource([shift] { return shift ? Qt::ShiftModifier : Qt::NoModifier; });
        KrComboBox box;
        box.addItems({"Server A", "Test", "Server B"});
        box.setCurrentIndex(current);
        box.show();
        box.showPopup();
        QCOMPARE(items(box), whileOpen);
        box.hidePopup();
        QCOMPARE(items(box), afterClose);
        QCOMPARE(box.currentIndex(), current); // the chosen entry stays chosen
    }

    void comboTestEntryComesBackWithShiftAfterBeingHidden()
    {
        bool shift = false;
        // Captured by reference, so setting the variable later changes what the source reports
        // without installing it again.
        KrKeyboard::setModifiersSource([&shift] { return shift ? Qt::ShiftModifier : Qt::NoModifier; });
        KrComboBox box;
        box.addItems({"Server A", "test", "Server B"}); // matched without regard to case
        box.show();
        box.showPopup();
        QCOMPARE(items(box), (QStringList{"Server A", "Server B"}));
        shift = true;
        box.showPopup(); // opened again while still open: the removed entry comes back first
        QCOMPARE(items(box), (QStringList{"Server A", "Server B", "Test"}));
        box.hidePopup();
        // Closing must not append the entry a second time.
        QCOMPARE(items(box), (QStringList{"Server A", "Server B", "Test"}));
    }

    void keypadKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("clear is 5") << int(Qt::Key_Clear) << keypad << "5";
        QTest::newRow("slash is #") << int(Qt::Key_Slash) << keypad << "#";
        QTest::newRow("insert is 0") << int(Qt::Key_Insert) << keypad << "0";
        QTest::newRow("end is 1") << int(Qt::Key_End) << keypad << "1";
        QTest::newRow("down is 2") << int(Qt::Key_Down) << keypad << "2";
        QTest::newRow("page up is 9") << int(Qt::Key_PageUp) << keypad << "9";
        QTest::newRow("asterisk") << int(Qt::Key_Asterisk) << keypad << "*";
        // With Num Lock on, the keypad sends the digit key itself, still carrying the keypad
        // modifier.
        QTest::newRow("num lock on: digit as usual") << int(Qt::Key_7) << keypad << "7";
        QTest::newRow("keypad plus as usual") << int(Qt::Key_Plus) << keypad << "+";
        QTest::newRow("main block slash") << int(Qt::Key_Slash) << 0 << "/";
        // An empty expectation means the text stays "12".
        QTest::newRow("main block home moves") << int(Qt::Key_Home) << 0 << "";
    }
    void keypadKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        KrLineEdit edit;
        edit.setText(QStringLiteral("12"));
        // Between the two digits, insertion can be told from appending: a typed 5 gives "152", not
        // "125".
        edit.setCursorPosition(1);
        QTest::keyClick(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(edit.text(), QStringLiteral("1") + typed + QStringLiteral("2")); // at the cursor
    }

    void lineEditSignals()
    {
        KrLineEdit edit;
        QSignalSpy down(&edit, &KrLineEdit::SignalDownArrow);
        QSignalSpy first(&edit, &KrLineEdit::SignalFilterAutoCompletion);
        QSignalSpy doubleClick(&edit, &KrLineEdit::SignalDoubleClick);
        edit.show();

        QTest::keyClick(&edit, Qt::Key_4);
        QCOMPARE(first.size(), 1); // the first character
        QTest::keyClick(&edit, Qt::Key_2);
        QCOMPARE(first.size(), 1);

        QTest::keyClick(&edit, Qt::Key_Down);
        QCOMPARE(down.size(), 1);
        QTest::keyClick(&edit, Qt::Key_Down, Qt::KeypadModifier); // the keypad's 2, not the arrow
        QCOMPARE(down.size(), 1);
        QTest::keyClick(&edit, Qt::Key_Down, Qt::KeypadModifier | Qt::ShiftModifier);
        QCOMPARE(down.size(), 2);
        // The 4 and the 2, then one more 2 from each keypad press: the press with Shift both types
        // its digit and emits the signal. The plain arrow adds nothing.
        QCOMPARE(edit.text(), QStringLiteral("4222"));

        edit.setText(QStringLiteral("one two"));
        // Starts without a selection, so one found afterwards could only come from the double
        // click.
        edit.deselect();
        QTest::mouseDClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, edit.height() / 2));
        QCOMPARE(doubleClick.size(), 1);
        QVERIFY(edit.selectedText().isEmpty()); // no word selected
    }

    void dialPadTyping()
    {
        KrLineEdit edit;
        // Character 8 is backspace. With true as second argument the edit happens at the end of
        // the text, with false at the cursor.
        edit.typeCharacter(QChar(8), true); // nothing to remove
        QCOMPARE(edit.text(), QString());
        edit.typeCharacter(QLatin1Char('1'), true);
        edit.typeCharacter(QLatin1Char('2'), true);
        edit.setCursorPosition(0);
        edit.typeCharacter(QLatin1Char('3'), true); // appended whatever the cursor
        QCOMPARE(edit.text(), QStringLiteral("123"));
        edit.typeCharacter(QChar(8), true);
        QCOMPARE(edit.text(), QStringLiteral("12"));
        edit.setCursorPosition(1);
        edit.typeCharacter(QLatin1Char('#'), false);
        QCOMPARE(edit.text(), QStringLiteral("1#2"));
    }

    void sliderLevelMeter_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        // The last two columns are bar lengths in pixels on a slider 200 wide: 200 * 50 / 100 =
        // 100.
        QTest::newRow("level 50 at value 100") << 50 << 100 << true << 100 << 100;
        // The lower bar shows the level alone, 200 * 40 / 100 = 80; the upper one is that times
        // the value, 80 * 50 / 100 = 40.
        QTest::newRow("upper bar scaled by value") << 40 << 50 << true << 40 << 80;
        QTest::newRow("below 1 is silence") << -3 << 100 << true << 0 << 0;
        QTest::newRow("disabled draws no meter") << 50 << 100 << false << 0 << 0;
    }
    void sliderLevelMeter()
    {
        QFETCH(int, level);
        QFETCH(int, value);
        QFETCH(bool, enabled);
        QFETCH(int, upper);
        QFETCH(int, lower);
        KrSlider slider;
        slider.setOrientation(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.setValue(value);
        slider.setFixedSize(200, 30);
        slider.setEnabled(enabled);
        slider.SlotVolume(level);
        // A negative level is stored as 0, while a disabled slider still keeps its level and
        // merely draws none.
        QCOMPARE(slider.level(), qMax(level, 0));
        const QImage image = slider.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int y = slider.height() / 2;
        // At height 30 the middle is row 15, so the upper bar is sought in rows 8 to 10 and the
        // lower in 17 to 19.
        QCOMPARE(meterRun(image, y - 7, y - 5), upper);
        QCOMPARE(meterRun(image, y + 2, y + 4), lower);
    }

    void applicationStyleChangesNoDrawing()
    {
        // A widget does not own a style set on it. Both styles are declared before the buttons, so
        // they outlive them.
        QScopedPointer<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        KrStyle style;
        QPushButton a(QStringLiteral("Press")), b(QStringLiteral("Press"));
        a.setStyle(fusion.data());
        b.setStyle(&style);
        a.resize(120, 32);
        b.resize(120, 32);
        QCOMPARE(b.grab().toImage(), a.grab().toImage());
    }

    // The computer's details without a system tool: the sentence and the text as written (markup
    // included, never rendered), the text monospaced and read-only, the window of a readable size
    // whether the text has three lines or five hundred, a long text scrolls, and Return closes it.
    void textNoticeShowsItsTextPlainly_data()
    {
        QTest::addColumn<QString>("details");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("three lines") << QStringLiteral("OS: Debian 12\nCPU: 8 cores\nMemory: 24 GB") << false;
        QTest::newRow("markup") << QStringLiteral("<p>Name: <b>x</b></p><pre>y</pre>\n<img src=\"http://example.test/a.png\">") << false;
        // Each line exceeds 200 characters, so the text overflows the window in width as well as
        // height.
        QStringList many;
        for (int i = 0; i < 500; ++i)
            many << QStringLiteral("line %1 ").arg(i) + QString(200, QLatin1Char('x'));
        QTest::newRow("five hundred long lines") << many.join(QLatin1Char('\n')) << true;
    }

    void textNoticeShowsItsTextPlainly()
    {
        QFETCH(QString, details);
        QFETCH(bool, scrolls);
        const QString sentence = QStringLiteral("No system information tool is installed. <b>This</b> is what the client knows:");
        KrTextNotice notice(QStringLiteral("System Information"), sentence, details);
        notice.show();
        // Size and scroll ranges are read only after the window is exposed, when its layout has
        // been applied.
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        QCOMPARE(notice.label()->textFormat(), Qt::PlainText);
        QCOMPARE(notice.label()->text(), sentence);
        QCOMPARE(notice.details()->toPlainText(), details);
        QVERIFY(notice.details()->isReadOnly());
        // QFontInfo reports the font actually in use, where QFont would only repeat the request.
        QVERIFY(QFontInfo(notice.details()->font()).fixedPitch());
        const QSize size = notice.size();
        QVERIFY2(size.width() >= 300 && size.width() <= 1000 && size.height() >= 150 && size.height() <= 700,
                 qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        // A scroll bar's maximum is 0 when everything fits. Horizontal scrolling for the long text
        // also shows that its lines are not wrapped.
        QCOMPARE(notice.details()->verticalScrollBar()->maximum() > 0, scrolls);
        QCOMPARE(notice.details()->horizontalScrollBar()->maximum() > 0, scrolls);
        // Return closes it also from the text box.
        notice.details()->setFocus();
        QTest::keyClick(notice.details(), Qt::Key_Return);
        QVERIFY(!notice.isVisible());
        QCOMPARE(notice.result(), int(QDialog::Accepted));
    }
};

// Supplies main with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
