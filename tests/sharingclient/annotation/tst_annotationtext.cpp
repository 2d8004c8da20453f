// Texts on a canvas: placing, numbering across deletions, the editor's position, cancelling and
// the font tool bar.

#include "annotationfakes.h"

#include "sharingclient/annotation/annotationtoolbar.h"
#include "sharingclient/annotation/shapeitem.h"
#include "sharingclient/annotation/shapemaker.h"
#include "sharingclient/annotation/textdisplayframe.h"
#include "sharingclient/annotation/textedittool.h"
#include "sharingclient/annotation/textinput.h"
#include "sharingclient/annotation/whiteboard.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtTest/QtTest>

using namespace Annotation;

// A press on the canvas opens the editor, and finishing the editor turns its text into a frame on
// the canvas, announced by signalTextReady. The canvas keeps a shape entry for it whose key is the
// frame's number. Frames and entries are thus two lists that must agree through each placing,
// deleting and clearing, and the helpers below read both so they can be compared. The event loop
// has to run before the lists are compared after a deletion.
class TestAnnotationText : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeEnvironment> m_env;
    std::unique_ptr<AnnotationToolbar> m_toolbar;
    WhiteBoard *m_canvas = nullptr;
    // Like the canvas, it belongs to the toolbar. Both are fetched anew in init() and are invalid
    // once cleanup() has run.
    TextInput *m_editor = nullptr;

    // Does what a user does: click, type, finish. Null means that no editor opened or that there
    // is no frame at all. With earlier texts on the canvas, an empty text would return the last of
    // those, so null can be taken as "nothing placed" only on an empty canvas.
    TextDisplayFrame *place(const QPoint &at, const QString &text)
    {
        sendMouse(m_canvas, QEvent::MouseButtonPress, at);
        if (!m_editor->isVisible())
            return nullptr;
        m_editor->textArea()->setPlainText(text);
        m_editor->SlotDoneTextEdit();
        // Lets queued work for the finished text run before the caller looks at the shapes.
        QCoreApplication::processEvents();
        return m_editor->frames().isEmpty() ? nullptr : m_editor->frames().last();
    }

    QList<int> frameNumbers() const
    {
        QList<int> numbers;
        for (TextDisplayFrame *frame : m_editor->frames())
            numbers.append(frame->number());
        return numbers;
    }

    QList<int> shapeKeys() const
    {
        QList<int> keys;
        // The canvas lists all kinds of shape together, and only the keys of texts correspond to
        // frame numbers. The order of the list is kept, so a comparison with frameNumbers() checks
        // order as well.
        for (ShapeItem *shape : *m_canvas->shapes()) {
            if (shape->kind == KindText)
                keys.append(shape->key);
        }
        return keys;
    }

    QStringList frameTexts() const
    {
        QStringList texts;
        for (TextDisplayFrame *frame : m_editor->frames())
            texts.append(frame->document()->toPlainText());
        return texts;
    }

private slots:
    void init()
    {
        m_env = std::make_unique<FakeEnvironment>();
        m_env->screens = {QRect(0, 0, 800, 600)};
        m_toolbar = std::make_unique<AnnotationToolbar>(nullptr);
        m_canvas = m_toolbar->primaryCanvas();
        m_editor = m_canvas->textInput();
        m_canvas->SlotBackgroundPlain();
        // Without the text tool a press would not open the editor, and place() would return null.
        m_canvas->DrawText();
    }

    void cleanup()
    {
        m_toolbar.reset();
        m_env.reset();
    }

    void placedTextGetsAShapeEntryWithItsGeometry()
    {
        // Created before the text is placed, since a spy records only what is emitted after it.
        QSignalSpy ready(m_editor, &TextInput::signalTextReady);
        TextDisplayFrame *text = place(QPoint(100, 200), QStringLiteral("hello"));
        QVERIFY(text);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(text->number(), 0);
        QVERIFY(text->isVisible());
        QCOMPARE(text->parentWidget(), m_canvas);
        // The frame is a child of the canvas, so its position is in canvas coordinates and equals
        // the click.
        QCOMPARE(text->pos(), QPoint(100, 200));
        QCOMPARE(m_canvas->shapes()->size(), 1);
        const ShapeItem *entry = m_canvas->shapes()->first();
        QCOMPARE(entry->kind, int(KindText));
        QCOMPARE(entry->bounds, QRectF(text->geometry()));
        QCOMPARE(entry->document->toPlainText(), QStringLiteral("hello"));
        // Left-aligned text is 5 pixels wider than its ideal width.
        QCOMPARE(text->width(), int(text->document()->idealWidth()) + 5);
    }

    void numbersStayConsistentAfterDeletes()
    {
        for (const QString &text : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
            place(QPoint(50, 100), text);
        QCOMPARE(frameNumbers(), QList<int>({0, 1, 2}));
        QCOMPARE(shapeKeys(), QList<int>({0, 1, 2}));

        // "a" removed from its own menu: both sides lose exactly that text.
        m_editor->frames().first()->SlotDeleteFrame();
        // The frame is removed in a slot of its own, so the event loop gets a turn before the
        // lists are read.
        QCoreApplication::processEvents();
        QCOMPARE(frameTexts(), QStringList({"b", "c"}));
        QCOMPARE(shapeKeys(), frameNumbers());

        // A new text never reuses a number still in use.
        place(QPoint(50, 300), QStringLiteral("d"));
        QCOMPARE(frameTexts(), QStringList({"b", "c", "d"}));
        QCOMPARE(shapeKeys(), frameNumbers());
        const QList<int> numbers = frameNumbers();
        // A set drops duplicates, so three entries mean three different numbers. The numbers
        // themselves are left open.
        QCOMPARE(QSet<int>(numbers.begin(), numbers.end()).size(), 3);

        // The canvas's Delete takes the last entry, "d", with its text.
        m_canvas->SlotDeleteShape();
        QCoreApplication::processEvents();
        QCOMPARE(frameTexts(), QStringList({"b", "c"}));
        QCOMPARE(shapeKeys(), frameNumbers());

        // The last text of the list, removed from its menu, is found although earlier ones went.
        m_editor->frames().last()->SlotDeleteFrame();
        QCoreApplication::processEvents();
        QCOMPARE(frameTexts(), QStringList({"b"}));
        QCOMPARE(shapeKeys(), frameNumbers());
    }

    void clearAllRemovesEveryText()
    {
        place(QPoint(50, 100), QStringLiteral("a"));
        place(QPoint(50, 200), QStringLiteral("b"));
        m_canvas->clearDrawing();
        // Checked without running the event loop: clearing has to empty both lists before it
        // returns.
        QVERIFY(m_editor->frames().isEmpty());
        QVERIFY(m_canvas->shapes()->isEmpty());
    }

    void editorOpensAboveTheClickOnTheScreen_data()
    {
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<QPoint>("editorAt");
        // The editor opens 27 pixels above the click, 100 - 27 = 73, and x moves by the screen's
        // offset to 2020. At y 20 that would be -7, above the screen, so the editor goes to the
        // screen's corner and the click's x is dropped. A negative coordinate leads to the same
        // corner even though y 200 leaves room enough.
        QTest::newRow("clear of the top") << QPoint(100, 100) << QPoint(1920 + 100, 73);
        QTest::newRow("near the top edge") << QPoint(100, 20) << QPoint(1920, 0);
        QTest::newRow("negative coordinate") << QPoint(-5, 200) << QPoint(1920, 0);
    }

    void editorOpensAboveTheClickOnTheScreen()
    {
        QFETCH(QPoint, click);
        QFETCH(QPoint, editorAt);
        m_canvas->SetScreenOffset(QPoint(1920, 0));
        // The editor is opened directly here, so it needs the offset itself: the click is in
        // canvas coordinates, its own position in screen coordinates.
        m_editor->setScreenOffset(QPoint(1920, 0));
        m_editor->showTextEditor(click);
        QCOMPARE(m_editor->geometry().topLeft(), editorAt);
    }

    void emptyOrCancelledTextPlacesNothing()
    {
        QSignalSpy ready(m_editor, &TextInput::signalTextReady);
        QVERIFY(!place(QPoint(100, 100), QString()));
        sendMouse(m_canvas, QEvent::MouseButtonPress, QPoint(200, 200));
        m_editor->textArea()->setPlainText(QStringLiteral("never placed"));
        // Sent to the text area, which has the keyboard while the user types, so Escape has to
        // work from there.
        QTest::keyClick(m_editor->textArea(), Qt::Key_Escape);
        QVERIFY(!m_editor->isVisible());
        QVERIFY(!m_editor->currentText());
        QCOMPARE(ready.count(), 0);
        QVERIFY(m_editor->frames().isEmpty());
        // An entry that arrived late through the event loop would show up only after this.
        QCoreApplication::processEvents();
        QVERIFY(m_canvas->shapes()->isEmpty());
    }

    void cancelledEditShowsTheFormerText()
    {
        TextDisplayFrame *text = place(QPoint(100, 100), QStringLiteral("before"));
        // Turned first so that the angle of 0 checked after the cancel means something: the former
        // text comes back, but the rotation does not.
        text->SlotAddTextAngle();
        text->SlotGetEditor();
        // The frame is hidden while its text is in the editor, so the text isn't seen twice.
        QVERIFY(!text->isVisible());
        QVERIFY(m_editor->isVisible());
        QCOMPARE(m_editor->textArea()->toPlainText(), QStringLiteral("before"));
        m_editor->textArea()->setPlainText(QStringLiteral("after"));
        m_editor->SlotCancelTextEdit();
        QVERIFY(text->isVisible());
        QCOMPARE(text->document()->toPlainText(), QStringLiteral("before"));
        QCOMPARE(text->angle(), 0);
        // Done after editing renders the new text and announces nothing new.
        QSignalSpy ready(m_editor, &TextInput::signalTextReady);
        text->SlotGetEditor();
        m_editor->textArea()->setPlainText(QStringLiteral("after"));
        m_editor->SlotDoneTextEdit();
        QCOMPARE(text->document()->toPlainText(), QStringLiteral("after"));
        QCOMPARE(ready.count(), 0);
    }

    void movedEditorPlacesTheTextWhereTheTextAreaWas()
    {
        // With no offset, screen and canvas coordinates are the same, so the expected position
        // needs no conversion.
        m_editor->setScreenOffset(QPoint(0, 0));
        m_editor->showTextEditor(QPoint(100, 100));
        m_editor->move(300, 250);
        // A drag of the editor by its frame.
        const QPoint grab = m_editor->frameGeometry().topLeft() + QPoint(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(2, 2), grab, Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(m_editor, &press);
        // The position inside the editor stays (2, 2) while the global one moves by (40, 30), as
        // when a window follows the mouse. The drag therefore has to be worked out from global
        // positions.
        QMouseEvent move(QEvent::MouseMove, QPoint(2, 2), grab + QPoint(40, 30), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(m_editor, &move);
        m_editor->textArea()->setPlainText(QStringLiteral("moved"));
        // Read before finishing, while the editor still stands where the drag left it. The text
        // belongs where the text area was, not at the editor's outer corner.
        const QPoint expected = m_editor->pos() + m_editor->textArea()->pos();
        m_editor->SlotDoneTextEdit();
        QCOMPARE(m_editor->frames().last()->pos(), expected);
    }

    void fontToolBar()
    {
        QFont odd = m_toolbar->font();
        // A size that is not in the list, so the box starts with no selection and choosing 24 is
        // sure to be a change that emits.
        odd.setPointSize(13);
        m_toolbar->setFont(odd);
        TextEditTool tool(nullptr, m_toolbar.get(), m_editor);
        // Found by object name, as are the buttons below, so renaming one of them in the tool bar
        // makes the lookup return null.
        auto *sizes = tool.findChild<QComboBox *>(QStringLiteral("WidthComboBox"));
        QCOMPARE(sizes->currentIndex(), -1);
        QSignalSpy font(&tool, &TextEditTool::signalNewFont);
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("24")));
        QCOMPARE(font.count(), 1);
        QCOMPARE(font.first().first().value<QFont>().pointSize(), 24);

        auto *left = tool.findChild<QToolButton *>(QStringLiteral("pushButtonLJustify"));
        auto *center = tool.findChild<QToolButton *>(QStringLiteral("pushButtonCenter"));
        QVERIFY(left->isChecked());
        // A click on the button that is already down must not release it, since one alignment has
        // to stay chosen.
        left->click();
        QVERIFY(left->isChecked());
        QCOMPARE(tool.alignment(), Qt::AlignLeft);
        center->click();
        QVERIFY(center->isChecked());
        QVERIFY(!left->isChecked());
        QCOMPARE(tool.alignment(), Qt::AlignCenter);
    }

    void fontChangeIsRememberedByTheToolbar()
    {
        QFont font(QStringLiteral("Sans"), 36);
        m_editor->SlotFontChanged(font);
        // The size has to reach both places: the toolbar, which remembers it, and the document
        // being edited, which shows it.
        QCOMPARE(m_toolbar->font().pointSize(), 36);
        QCOMPARE(m_editor->textArea()->document()->defaultFont().pointSize(), 36);
    }

    void textToolMakesPlacedTextsMovableAndOtherToolsInert()
    {
        TextDisplayFrame *text = place(QPoint(100, 100), QStringLiteral("drag me"));
        QVERIFY(text->isActive());
        // Another tool makes the frame inactive without removing it, and choosing the text tool
        // again wakes the same frame.
        m_canvas->DrawFreeHand();
        QVERIFY(!text->isActive());
        m_canvas->DrawText();
        QVERIFY(text->isActive());
        const QPoint start = text->pos();
        sendMouse(text, QEvent::MouseButtonPress, QPoint(3, 3));
        // Built by hand because the global position has to move by (50, 20) while the local one
        // stays at (3, 3), just as for the editor.
        QMouseEvent move(QEvent::MouseMove, QPoint(3, 3), text->mapToGlobal(QPoint(3, 3)) + QPoint(50, 20),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(text, &move);
        sendMouse(text, QEvent::MouseButtonRelease, QPoint(3, 3));
        QCOMPARE(text->pos(), start + QPoint(50, 20));
        // The frame reports its place through its own position() as well as the widget's pos(),
        // and a drag has to change both alike.
        QCOMPARE(text->position(), start + QPoint(50, 20));
    }
};

QTEST_MAIN(TestAnnotationText)
#include "tst_annotationtext.moc"
