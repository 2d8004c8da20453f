// The text editor: paste inserts plain text (escaped, line ends and tabs turned into HTML)
// formatted as the bar says, the keys that accept or break lines, live text only for real
// changes, sizes, highlighting that toggles, placement of the bar, and the start of a turn.

#include "whiteboard/items/textediting.h"
#include "whiteboard/minitoolbars/textminitoolbar.h"
#include "whiteboard/shapes/text.h"
#include "whiteboard/textedit/textedit.h"
#include "whiteboard/textedit/texteditcontent.h"

#include <QtCore/QMimeData>
#include <QtGui/QScreen>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

using namespace KR;

namespace {
// Runs the text editor dialog against a fake slide that counts requests for live text and leaves
// points unchanged between slide and screen. In each test the slide is declared before the editor
// that points to it, so it outlives the editor. Text arrives by paste, key or direct call, and the
// checks read the document behind content(), the mini toolbar, the window geometry or the dialog's
// finished signal. Tests of placement show the editor first, and some wait until its window is
// exposed.
class FakeSlide : public TextEditing
{
public:
    void openTextEditor(Item *, bool) override {}
    void setEditedTextId(int) override {}
    void showUrlMiniToolbar(Item *) override {}
    void urlMiniToolbarButtonPressed(int) override {}
    void scheduleLiveText() override { ++liveText; }
    QPoint slideToScreen(const QPoint &p) const override { return p; }
    int liveText = 0;
};

// Selects the one character at the given position and returns its format. The cursor ends behind
// that character, and charFormat describes the character before the cursor, so position 0 gives
// the format of the first one. A character must exist there.
QTextCharFormat formatAt(TextEdit &editor, int position)
{
    QTextCursor c(editor.content()->document());
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    return c.charFormat();
}

// Hands the data straight to the editor's slot, so the system clipboard is neither read nor
// changed. The data lives only for the length of the call.
void paste(TextEdit &editor, const QString &text)
{
    QMimeData data;
    data.setText(text);
    editor.SlotInsertFromMimeData(&data);
}
} // namespace

class TestTextEdit : public QObject
{
    Q_OBJECT
private slots:
    void pasteTurnsPlainTextIntoFormattedHtml()
    {
        FakeSlide slide;
        TextEdit editor(nullptr, &slide, QString());
        editor.content()->clear();
        // The bar is set before pasting because inserted text takes its format from the buttons.
        editor.miniToolbar()->findChild<QPushButton *>(QStringLiteral("bold"))->setChecked(true);
        editor.miniToolbar()->findChild<QPushButton *>(QStringLiteral("subscript"))->setChecked(true);
        paste(editor, QStringLiteral("a\tb\r\nc\r\nd"));
        const QString nbsp4(4, QChar(0xA0));
        // The tab becomes four no-break spaces, and each CR LF pair becomes one line separator,
        // not two. toRawText is needed here because toPlainText would turn these characters into
        // ordinary spaces and newlines.
        QCOMPARE(editor.content()->document()->toRawText(),
                 QStringLiteral("a") + nbsp4 + QStringLiteral("b\u2028c\u2028d"));
        const QTextCharFormat f = formatAt(editor, 0);
        // On Qt 5's weight scale 75 is bold.
        QCOMPARE(f.fontWeight(), 75);
        QCOMPARE(f.fontPointSize(), 10.0);
        QCOMPARE(f.verticalAlignment(), QTextCharFormat::AlignSubScript);
    }

    void pastedMarkupStaysText()
    {
        FakeSlide slide;
        TextEdit editor(nullptr, &slide, QString());
        editor.content()->clear();
        // Holds tags as well as entities that are already escaped. "&amp;" must come back as those
        // five characters, so its ampersand has to be escaped once more on the way in.
        const QString text = QStringLiteral("<b>x</b> &amp; a &lt; b <img src=\"file:///etc/hostname\">");
        paste(editor, text);
        QCOMPARE(editor.plainText(), text);
    }

    void returnKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<bool>("accepts");
        QTest::newRow("shift return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("return") << int(Qt::Key_Return) << 0 << false;
        QTest::newRow("ctrl return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
    }
    void returnKeys()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(bool, accepts);
        FakeSlide slide;
        TextEdit editor(nullptr, &slide, QString());
        editor.content()->setPlainText(QStringLiteral("ab"));
        QSignalSpy finished(&editor, &QDialog::finished);
        // The key goes to the text field, not the dialog, as it would when typed. The spy is
        // attached beforehand to catch a finish during the call.
        QTest::keyClick(editor.content(), Qt::Key(key), Qt::KeyboardModifiers(mods));
        QCOMPARE(finished.count(), accepts ? 1 : 0);
        if (accepts)
            QCOMPARE(finished.first().first().toInt(), 1);
        // Plain Return splits "ab" into a second block. For Ctrl+Return only the absence of a
        // finish is checked, not what it does to the text.
        if (!accepts && mods == 0)
            QCOMPARE(editor.content()->document()->blockCount(), 2);
    }

    void liveTextOnlyForRealChanges()
    {
        FakeSlide slide;
        TextEdit editor(nullptr, &slide, QString());
        // Setting the placeholder marks the editor dirty but asks for no live text. One more
        // character makes it "Enter Text." and does. Being dirty is therefore not what triggers
        // live text.
        editor.content()->setPlainText(QStringLiteral("Enter Text"));
        QVERIFY(editor.isDirty());
        QCOMPARE(slide.liveText, 0);
        editor.content()->insertPlainText(QStringLiteral("."));
        QVERIFY(slide.liveText > 0);
    }

    void sizesBelowOneAreIgnored()
    {
        FakeSlide slide;
        TextEdit editor(nullptr, &slide, QString());
        editor.content()->setPlainText(QStringLiteral("abc"));
        editor.content()->selectAll();
        editor.textSize(0);
        // The property is tested rather than the size because fontPointSize returns 0 both for an
        // unset size and for a stored 0.
        QVERIFY(!formatAt(editor, 1).hasProperty(QTextFormat::FontPointSize));
        editor.textSize(12);
        QCOMPARE(formatAt(editor, 1).fontPointSize(), 12.0);
    }

    void typingEndsTheHighlighterMode()
    {
        FakeSlide slide;
        TextEdit editor(nullptr, &slide, QString());
        editor.content()->setPlainText(QStringLiteral("hello"));
        editor.miniToolbar()->setHighlighterChecked(true);
        QVERIFY(editor.isHighlighting());
        // End only moves the cursor and inserts nothing, yet it is enough to leave the highlighter
        // mode.
        QTest::keyClick(editor.content(), Qt::Key_End);
        QVERIFY(!editor.isHighlighting());
    }

    void theBarFollowsTheDialog()
    {
        FakeSlide slide;
        TextEdit editor(nullptr, &slide, QString());
        editor.setGeometry(100, 100, 200, 80);
        editor.show();
        const QPoint bar = editor.miniToolbar()->pos();
        // The bar must shift by the same (30, 7). A move alone does not make the editor dirty,
        // whereas the resize below does, and hiding clears that state again.
        editor.move(editor.pos() + QPoint(30, 7));
        QCOMPARE(editor.miniToolbar()->pos(), bar + QPoint(30, 7));
        QVERIFY(!editor.isDirty());
        editor.resize(250, 90);
        QVERIFY(editor.isDirty());
        editor.hide();
        QVERIFY(!editor.miniToolbar()->isVisible());
        QVERIFY(!editor.isDirty());
    }

    // The editor and its bar stay on the screen: the bar goes below the editor where there is no
    // room above it. Used to be: above it whatever the room, once at (0, -55), out of reach.
    void theWindowsStayOnTheScreen_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("barBelow");
        QTest::newRow("in the middle") << QPoint(200, 200) << false;
        // Starts above the screen, so once the editor is brought back there is no room over it and
        // the bar has to go below.
        QTest::newRow("at the top") << QPoint(0, -30) << true;
        QTest::newRow("past the right edge") << QPoint(5000, 300) << false;
        QTest::newRow("past the bottom") << QPoint(100, 5000) << false;
    }
    void theWindowsStayOnTheScreen()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, barBelow);
        FakeSlide slide;
        TextEdit editor(nullptr, &slide, QString());
        editor.setGeometry(QRect(at, QSize(200, 80)));
        editor.show();
        const QRect area = editor.screen()->availableGeometry();
        const QRect bar = editor.miniToolbar()->frameGeometry();
        QVERIFY2(area.contains(editor.frameGeometry()), qPrintable(QStringLiteral("editor at %1,%2").arg(editor.x()).arg(editor.y())));
        QVERIFY2(area.contains(bar), qPrintable(QStringLiteral("bar at %1,%2").arg(bar.x()).arg(bar.y())));
        // QRect::bottom is the last row inside the rectangle, so a bar that touches the editor
        // from below starts at bottom + 1 and still counts as below.
        QCOMPARE(bar.top() >= editor.frameGeometry().bottom(), barBelow);
        QVERIFY(!bar.intersects(editor.frameGeometry()));
    }

    // Growing with its text, the editor stays on the screen with its bar. Used to be: placed
    // only when shown, a 67-character line pasted near the right edge took it 200 pixels past it.
    void theEditorStaysOnTheScreenAsItGrows_data()
    {
        QTest::addColumn<QPoint>("fromCorner"); // from the free area's bottom-right corner
        QTest::addColumn<QString>("text");
        QTest::newRow("long line at the right edge")
            << QPoint(-380, -300) << QStringLiteral("The quarterly figures for the northern region, revised on Tuesday.");
        QTest::newRow("many lines at the bottom")
            << QPoint(-300, -140) << QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix\nseven\neight");
        QTest::newRow("both") << QPoint(-300, -140)
                              << QStringLiteral("The quarterly figures for the northern region, revised on Tuesday.\n"
                                                "second\nthird\nfourth\nfifth\nsixth");
    }
    void theEditorStaysOnTheScreenAsItGrows()
    {
        QFETCH(QPoint, fromCorner);
        QFETCH(QString, text);
        FakeSlide slide;
        TextEdit editor(nullptr, &slide, QString());
        editor.content()->clear();
        const QRect area = editor.screen()->availableGeometry();
        // bottomRight is the last pixel inside, so (1, 1) is added to get the true corner. In a
        // 1920x1080 area at the origin, (-380, -300) puts the editor at (1540, 780). Being 120
        // wide it ends at 1660, with 260 pixels free, and growth beyond that must push it left.
        editor.setGeometry(QRect(area.bottomRight() + QPoint(1, 1) + fromCorner, QSize(120, 60)));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QRect before = editor.frameGeometry();
        QVERIFY(area.contains(before));
        paste(editor, text);
        const QRect after = editor.frameGeometry();
        // Without real growth the checks below would prove nothing. One direction is enough, since
        // a long line mainly widens the editor and many lines mainly heighten it.
        QVERIFY2(after.width() > before.width() + 150 || after.height() > before.height() + 80,
                 qPrintable(QStringLiteral("did not grow: %1x%2").arg(after.width()).arg(after.height())));
        QVERIFY2(area.contains(after), qPrintable(QStringLiteral("editor at %1,%2 %3x%4 on %5x%6")
                                                      .arg(after.x()).arg(after.y()).arg(after.width())
                                                      .arg(after.height()).arg(area.width()).arg(area.height())));
        QVERIFY(area.contains(editor.miniToolbar()->frameGeometry()));
        QVERIFY(!editor.miniToolbar()->frameGeometry().intersects(after));
        // The whole text shows: nothing of it is scrolled out of the field.
        QVERIFY(editor.content()->document()->size().width() <= editor.content()->viewport()->width() + 1);
    }

    // The Done button takes a click anywhere on it, in the narrowest editor too. Used to be: the
    // dialog's size grip lay over it in a 60-pixel editor, and a click on its middle did nothing.
    void doneTakesAClickAnywhereOnIt_data()
    {
        QTest::addColumn<int>("width");
        // A widget is never resized below its minimum size, so asking for 1 gives the smallest
        // editor the dialog allows.
        QTest::newRow("narrowest") << 1;
        QTest::newRow("60 pixels") << 60;
        QTest::newRow("wide") << 300;
    }
    void doneTakesAClickAnywhereOnIt()
    {
        QFETCH(int, width);
        FakeSlide slide;
        TextEdit editor(nullptr, &slide, QString());
        editor.resize(width, 80);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto *done = editor.findChild<QPushButton *>(QStringLiteral("acceptButton"));
        QVERIFY(done && done->isVisible());
        // childAt expects the editor's coordinates, so the button's area is mapped into them
        // first.
        const QRect face(done->mapTo(&editor, QPoint(0, 0)), done->size());
        // The centre and a point one pixel inside each corner: a widget lying over just one corner
        // is found too.
        for (const QPoint &p : {face.center(), face.topLeft() + QPoint(1, 1), face.bottomRight() - QPoint(1, 1),
                                QPoint(face.right() - 1, face.top() + 1), QPoint(face.left() + 1, face.bottom() - 1)}) {
            // childAt returns the topmost visible child at that point, so anything covering the
            // button is returned in its place and named in the failure message.
            QWidget *hit = editor.childAt(p);
            QVERIFY2(hit == done, qPrintable(QStringLiteral("at %1,%2 of a %3-pixel editor: %4")
                                                 .arg(p.x()).arg(p.y()).arg(editor.width())
                                                 .arg(hit ? QString::fromLatin1(hit->metaObject()->className()) : QStringLiteral("nothing"))));
        }
        // A click on its middle, where the user clicks, ends the turn with Done.
        QSignalSpy finished(&editor, &QDialog::finished);
        // The click goes to whichever widget childAt finds there, not to the button directly, so a
        // covering widget would receive it and the dialog would not finish.
        QTest::mouseClick(editor.childAt(face.center()), Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), 1);
    }

    // The bar stays beside its editor: moved away as a window manager places a new window (at
    // the screen's top-left), it comes back. Used to be: left at (0, 98), far from its editor.
    void theBarComesBackBesideItsEditor()
    {
        FakeSlide slide;
        TextEdit editor(nullptr, &slide, QString());
        editor.setGeometry(400, 300, 200, 80);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        TextMiniToolbar *bar = editor.miniToolbar();
        const QPoint beside = bar->pos();
        // The bar sits directly on top of the editor with the same left edge: its top is the
        // editor's top minus the height of its own frame.
        QCOMPARE(beside, editor.pos() - QPoint(0, bar->frameGeometry().height()));
        bar->move(0, 98);
        // Polls instead of comparing once, because the bar may return only after further events
        // have been processed.
        QTRY_COMPARE(bar->pos(), beside);
    }

    void aTurnStarts()
    {
        FakeSlide slide;
        TextEdit editor(nullptr, &slide, QString());
        Text text(1, QString(), nullptr);
        editor.setTextItem(&text);
        editor.setIsNew(true);
        editor.startEditing(Text::placeholderHtml(), true, QFont(QStringLiteral("Arial"), 14), Qt::AlignRight);
        // The whole placeholder is selected, so the first typed character replaces it.
        QCOMPARE(editor.content()->textCursor().selectedText(), QStringLiteral("Enter Text"));
        QCOMPARE(formatAt(editor, 2).fontPointSize(), 14.0);
        QCOMPARE(editor.miniToolbar()->fontFamily(), QStringLiteral("Arial"));
        QVERIFY(editor.content()->document()->firstBlock().blockFormat().alignment().testFlag(Qt::AlignRight));
        QVERIFY(!editor.isDirty());

        // Ends the first turn, so that the second one starts on a hidden editor, this time with a
        // text that is not new.
        editor.hide();
        editor.setIsNew(false);
        editor.startEditing(QStringLiteral("existing"), false, QFont(), Qt::AlignLeft);
        QVERIFY(!editor.content()->textCursor().hasSelection());
        // "existing" has 8 characters, so position 8 is the end of the text: nothing is selected
        // and typing continues after it.
        QCOMPARE(editor.content()->textCursor().position(), 8);
        // The string comes back as it was passed in, not as the full HTML page a text document
        // would write for it.
        QCOMPARE(editor.initialHtml(), QStringLiteral("existing"));
    }
};

QTEST_MAIN(TestTextEdit)
#include "tst_textedit.moc"
