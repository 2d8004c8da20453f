// Changing what stands on a slide: handles resize and rotate with their limits and push one
// command at the release, arrow keys move and the width keys change the selection, digit keys
// pick colours (also by the digit row's scan code), and the text editor's turns add, change or
// remove text items through exactly the commands they need.

#include "documentfixture.h"

#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/shapes/itemhandle.h"
#include "whiteboard/commands/commandid.h"
#include "whiteboard/commands/setshapepencommand.h"
#include "whiteboard/textedit/textedit.h"
#include "whiteboard/minitoolbars/textminitoolbar.h"
#include "whiteboard/textedit/texteditcontent.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>
#include <QtTest/QtTest>
#include <QtWidgets/QToolTip>

using namespace KR;

namespace {
Ellipse *drawEllipse(DocumentFixture &f, const QRectF &r)
{
    f.doc.setTool(Item::EllipseItem, Item::OutlineStyle);
    f.drag({r.topLeft(), r.bottomRight()});
    f.doc.setTool(Item::SelectTool, -1);
    auto *e = dynamic_cast<Ellipse *>(f.itemOf(f.stack()->count() - 1));
    e->setSelected(true);
    f.doc.setItemHandles();
    return e;
}

void dragHandle(ItemHandle *h, const QList<QPointF> &points, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMouseMove);
    e.setModifiers(mods);
    e.setScenePos(points.first());
    emit h->handleClicked(&e);
    for (const QPointF &p : points.mid(1)) {
        e.setScenePos(p);
        emit h->handleMoved(&e);
    }
    emit h->handleReleased(&e);
}

// The lines the editor's text takes as it is shown.
int laidOutLines(QTextDocument *document)
{
    (void)document->documentLayout()->documentSize(); // lays it out
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        lines += block.layout() ? block.layout()->lineCount() : 0;
    return lines;
}

// Opens the editor for a new text with a frame dragged from (100, 50) to (300, 90).
TextEdit *newTextTurn(DocumentFixture &f)
{
    f.doc.setTool(Item::TextItem, Item::TextStyle);
    f.drag({{100, 50}, {300, 90}});
    return f.doc.textEditor();
}
} // namespace

class TestDocumentEditing : public QObject
{
    Q_OBJECT
private slots:
    void rightHandleStopsBeforeTheRectTurnsOver()
    {
        DocumentFixture f;
        Ellipse *e = drawEllipse(f, QRectF(100, 100, 100, 50));
        ItemHandle *right = f.doc.handle(ItemHandle::RightMiddleHandle);
        const QPointF s = right->rect().center();
        dragHandle(right, {s, s - QPointF(50, 0), s - QPointF(102, 0), s - QPointF(104, 0), s - QPointF(150, 0)});
        // The half pen width (1) is added: -1 is the last width allowed, -2 is refused.
        QCOMPARE(e->rect(), QRectF(100, 100, -1, 50));
        QCOMPARE(f.commandIds().last(), int(SetShapeRectCommandId));
        f.stack()->qUndoStack()->undo();
        QCOMPARE(e->rect(), QRectF(100, 100, 100, 50));

        const int count = f.stack()->count();
        dragHandle(right, {right->rect().center()}); // pressed and released in place
        QCOMPARE(f.stack()->count(), count);
    }

    // The selected shape's grips are the local user's: the slide drawn as the participants see it
    // (its thumbnail, a saved or printed picture) leaves them out, while the selection stays.
    void selectionGripsStayOutOfTheSlideAsOthersSeeIt()
    {
        DocumentFixture f;
        Ellipse *e = drawEllipse(f, QRectF(100, 100, 100, 50));
        QVERIFY(f.doc.itemHandlesShown());
        const QImage picture = f.doc.renderToPixmap().toImage();
        QImage thumbnail;
        QVERIFY(thumbnail.loadFromData(f.doc.getThumbnailArray(), "png"));
        QVERIFY(e->isSelected() && f.doc.itemHandlesShown());

        e->setSelected(false);
        f.doc.hideItemHandles();
        f.doc.deleteItemHandles();
        QVERIFY(!f.doc.itemHandlesShown());
        QCOMPARE(picture, f.doc.renderToPixmap().toImage());
        QImage plain;
        QVERIFY(plain.loadFromData(f.doc.getThumbnailArray(), "png"));
        QCOMPARE(thumbnail, plain);
    }

    void shiftRotatesInFifteenDegreeStepsAboutTheCentre()
    {
        DocumentFixture f;
        Ellipse *e = drawEllipse(f, QRectF(100, 100, 100, 50));
        const QPointF centre = e->mapToScene(e->rect().center());
        // A direction 15 degrees left of straight above the centre.
        const QPointF mouse = centre + QPointF(-26, -97);
        dragHandle(f.doc.rotationHandle(), {mouse, mouse}, Qt::ShiftModifier);
        QCOMPARE(e->rotation(), -15.0);
        QCOMPARE(QToolTip::text(), QStringLiteral("345"));
        QVERIFY(QLineF(e->mapToScene(e->rect().center()), centre).length() < 1e-6);
        QCOMPARE(f.commandIds().last(), int(SetShapeRotateAngleCommandId));
        f.stack()->qUndoStack()->undo();
        QCOMPARE(e->rotation(), 0.0);
    }

    void arrowKeysMoveTheSelectionOnceItIsReleased()
    {
        DocumentFixture f;
        Ellipse *a = drawEllipse(f, QRectF(10, 10, 20, 20));
        Ellipse *b = drawEllipse(f, QRectF(50, 50, 20, 20));
        a->setSelected(true);
        for (int i = 0; i < 3; ++i)
            f.key(Qt::Key_Right);
        QCOMPARE(f.stack()->count(), 2);
        f.release(Qt::Key_Right);
        QCOMPARE(f.commandIds().mid(2), (QList<int>{MoveShapeCommandId, MoveShapeCommandId}));
        QCOMPARE(a->pos(), QPointF(3, 0));
        QCOMPARE(b->pos(), QPointF(3, 0));
        f.stack()->qUndoStack()->undo();
        f.stack()->qUndoStack()->undo();
        QCOMPARE(a->pos(), QPointF(0, 0));
        f.key(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(b->pos(), QPointF(0, 5));
    }

    void widthKeysStayBetweenOneAndAHundred()
    {
        DocumentFixture f;
        Ellipse *e = drawEllipse(f, QRectF(10, 10, 20, 20));
        f.doc.setCurrentPen(QPen(Qt::black, 98));
        f.key(Qt::Key_Plus, Qt::ShiftModifier);
        f.release(Qt::Key_Plus, Qt::ShiftModifier);
        QCOMPARE(e->pen().width(), 2);
        QCOMPARE(f.stack()->count(), 1);

        f.doc.setCurrentPen(QPen(Qt::black, 2));
        e->setPen(QPen(Qt::black, 99));
        f.key(Qt::Key_Plus, Qt::ShiftModifier);
        f.release(Qt::Key_Plus);
        QCOMPARE(e->pen().width(), 99);
        QCOMPARE(f.commandIds().last(), int(SetShapePenCommandId));
        f.key(Qt::Key_Minus);
        f.key(Qt::Key_Minus, Qt::NoModifier, 0, true);
        f.release(Qt::Key_Minus);
        QCOMPARE(e->pen().width(), 97);
        f.stack()->qUndoStack()->undo();
        QCOMPARE(e->pen().width(), 99);

        e->setSelected(false);
        f.doc.setCurrentPen(QPen(Qt::black, 1));
        f.key(Qt::Key_Minus);
        QCOMPARE(f.window.calls.filter(QStringLiteral("step")), QStringList{"step 0"});
    }

    void digitKeysPickColours_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<quint32>("scanCode");
        QTest::addColumn<QStringList>("calls");
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("3") << int(Qt::Key_3) << 0 << 12u << QStringList{"primary 3 0"};
        QTest::newRow("ctrl 3") << int(Qt::Key_3) << ctrl << 12u << QStringList{"secondary 3 0"};
        QTest::newRow("shift 3") << int(Qt::Key_3) << shift << 12u << QStringList{"primary 3 1"};
        QTest::newRow("ctrl shift 3") << int(Qt::Key_3) << (ctrl | shift) << 12u
                                      << QStringList{"hints 0", "secondary 3 1"};
        QTest::newRow("shift symbol on the 3 key") << int(Qt::Key_NumberSign) << shift << 12u
                                                   << QStringList{"hints 0", "primary 3 1"};
        QTest::newRow("shift symbol on the 0 key") << int(Qt::Key_ParenRight) << shift << 19u
                                                   << QStringList{"hints 0", "primary 0 1"};
        QTest::newRow("shift letter") << int(Qt::Key_A) << shift << 38u << QStringList{"hints 0"};
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << 38u << QStringList{};
    }
    void digitKeysPickColours()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(quint32, scanCode);
        QFETCH(QStringList, calls);
        DocumentFixture f;
        f.key(key, Qt::KeyboardModifiers(mods), scanCode);
        QCOMPARE(f.window.calls, calls);
    }

    void newTextIsAddedWhenTypedAndDone()
    {
        DocumentFixture f;
        TextEdit *editor = newTextTurn(f);
        QVERIFY(editor->isVisible());
        // The editor's text over the item's (the field's frame and margin against the item's
        // margin), its buttons below the text; the text wraps at the frame's width.
        QCOMPARE(editor->geometry().topLeft(), QPoint(99, 49));
        QCOMPARE(editor->width(), 200 + 2 * editor->content()->frameWidth());
        QCOMPARE(editor->contentWidth(), 200.0);
        QCOMPARE(editor->plainText(), QStringLiteral("Enter Text"));
        QVERIFY(f.window.calls.contains(QStringLiteral("fonts 0")));
        QCOMPARE(f.stack()->count(), 0);
        editor->content()->insertPlainText(QStringLiteral("Hello"));
        editor->accept();
        QVERIFY(!editor->isVisible());
        QCOMPARE(f.commandIds(), QList<int>{AddShapeCommandId});
        auto *text = dynamic_cast<Text *>(f.itemOf(0));
        QCOMPARE(text->toPlainText(), QStringLiteral("Hello"));
        QCOMPARE(text->pos(), QPointF(100, 50));
        QVERIFY(text->hasTextImage());
        QCOMPARE(f.window.calls.last(), QStringLiteral("fonts 1"));
    }

    void untouchedOrCancelledNewTextAddsNothing()
    {
        for (const bool cancel : {false, true}) {
            DocumentFixture f;
            TextEdit *editor = newTextTurn(f);
            if (cancel) {
                editor->content()->insertPlainText(QStringLiteral("x"));
                editor->reject();
            } else {
                editor->accept();
            }
            QCOMPARE(f.stack()->count(), 0);
            QVERIFY(!f.doc.isTextEditorOpen());
            // The text that was never added goes with the turn; the sanitizer build sees a leak
            // if it is only dropped from the editor.
            QCOMPARE(editor->textItem(), nullptr);
        }
        // An editor that goes with its window while a new text is open takes that text along.
        DocumentFixture f;
        delete newTextTurn(f);
    }

    void clickingElsewhereAddsTheTextAndStartsTheNext()
    {
        DocumentFixture f;
        TextEdit *editor = newTextTurn(f);
        editor->content()->insertPlainText(QStringLiteral("Hi"));
        f.mouse(QEvent::GraphicsSceneMousePress, {20, 200}, {20, 200}, Qt::LeftButton, Qt::LeftButton, {});
        QCOMPARE(f.commandIds(), QList<int>{AddShapeCommandId});
        QCOMPARE(f.doc.textFrame(), QRectF(20, 200, 0, 0));
    }

    // Another tool chosen on the tool bar (which lives in another window) ends the edit as a click
    // on the slide does: the text is added and both text windows close instead of staying open
    // behind that window. An edit left untouched adds nothing.
    void choosingAnotherToolEndsTheEdit()
    {
        for (const bool typed : {true, false}) {
            DocumentFixture f;
            TextEdit *editor = newTextTurn(f);
            QVERIFY(editor->isVisible());
            if (typed)
                editor->content()->insertPlainText(QStringLiteral("Hi"));
            f.doc.slotCurrentToolChanged(Item::SelectTool, Item::FilledStyle);
            QVERIFY(!editor->isVisible());
            QVERIFY(!editor->miniToolbar()->isVisible());
            QVERIFY(!f.doc.isTextEditorOpen());
            QCOMPARE(f.commandIds(), typed ? QList<int>{AddShapeCommandId} : QList<int>{});
        }
    }

    // The typed text lies over the item it becomes: committing moves it neither down nor aside.
    void committedTextStaysWhereItWasTyped()
    {
        DocumentFixture f;
        TextEdit *editor = newTextTurn(f);
        editor->content()->insertPlainText(QStringLiteral("Hello"));
        QCoreApplication::processEvents();
        const int editorMargin = qRound(editor->content()->document()->documentMargin());
        const QPoint typed = editor->content()->viewport()->mapToGlobal(QPoint(editorMargin, editorMargin));
        editor->accept();
        auto *text = dynamic_cast<Text *>(f.itemOf(0));
        QVERIFY(text);
        const int itemMargin = qRound(text->QGraphicsTextItem::document()->documentMargin());
        const QPoint shown = f.doc.slideToScreen(text->pos().toPoint()) + QPoint(itemMargin, itemMargin);
        QVERIFY2((typed - shown).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("typed at %1,%2, shown at %3,%4").arg(typed.x()).arg(typed.y()).arg(shown.x()).arg(shown.y())));
    }

    // A click gives a text that grows with what is typed, on one line; a dragged frame sets the
    // width it wraps at. The editor shows the lines the slide will: it is as wide as the text or
    // the frame, and neither is the editor's smallest width (60 pixels, the buttons') any more.
    // Used to be: a click committed "Sprache" as "Sprach" / "e".
    void aClickGrowsAFrameWraps_data()
    {
        QTest::addColumn<QList<QPointF>>("mouse");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("oneLine");
        QTest::newRow("click, a word") << QList<QPointF>{{100, 50}} << QStringLiteral("Sprache") << -1.0 << true;
        QTest::newRow("click, words") << QList<QPointF>{{100, 50}} << QStringLiteral("Board text on one line") << -1.0 << true;
        QTest::newRow("click that moved a little") << QList<QPointF>{{100, 50}, {103, 51}} << QStringLiteral("Board text")
                                                   << -1.0 << true;
        QTest::newRow("frame") << QList<QPointF>{{100, 50}, {180, 90}} << QStringLiteral("Board text in a frame") << 80.0
                               << false;
        QTest::newRow("wide frame") << QList<QPointF>{{100, 50}, {500, 90}} << QStringLiteral("Board text") << 400.0 << true;
    }
    void aClickGrowsAFrameWraps()
    {
        QFETCH(QList<QPointF>, mouse);
        QFETCH(QString, typed);
        QFETCH(double, width);
        QFETCH(bool, oneLine);
        DocumentFixture f;
        f.doc.setTool(Item::TextItem, Item::TextStyle);
        f.drag(mouse);
        TextEdit *editor = f.doc.textEditor();
        QVERIFY(editor->isVisible());
        // Typed key by key, as the editor meets it.
        QTest::keyClick(editor->content(), Qt::Key_Delete);
        QTest::keyClicks(editor->content(), typed);
        QCOMPARE(editor->plainText(), typed);
        QTextDocument *field = editor->content()->document();
        const int lines = laidOutLines(field);
        QCOMPARE(lines == 1, oneLine);
        // The whole text in view: the editor is as large as its text.
        const QSize room = editor->content()->contentsRect().size();
        QVERIFY2(field->size().width() <= room.width() + 0.5 && field->size().height() <= room.height() + 0.5,
                 qPrintable(QStringLiteral("text %1x%2 in %3x%4").arg(field->size().width()).arg(field->size().height())
                                .arg(room.width()).arg(room.height())));
        editor->accept();

        auto *text = dynamic_cast<Text *>(f.itemOf(0));
        QVERIFY(text);
        QCOMPARE(text->toPlainText(), typed);
        QCOMPARE(text->textWidth(), width);
        QCOMPARE(text->lineCount(), lines);
        // The same width goes to the others with the text.
        QCOMPARE(text->save().value(QStringLiteral("tw")).toDouble(), width);

        // Written on: a growing text stays on one line, a framed one keeps its width.
        f.doc.openTextEditor(text, false);
        QCOMPARE(editor->contentWidth(), width);
        QTest::keyClicks(editor->content(), QStringLiteral(" and more"));
        editor->accept();
        QCOMPARE(text->textWidth(), width);
        if (width < 0)
            QCOMPARE(text->lineCount(), 1);
    }

    void existingTextTurns()
    {
        DocumentFixture f;
        TextEdit *editor = newTextTurn(f);
        editor->content()->insertPlainText(QStringLiteral("Hello"));
        editor->accept();
        auto *text = dynamic_cast<Text *>(f.itemOf(0));

        // Dirty, same HTML: only the width is recorded.
        f.doc.openTextEditor(text, false);
        editor->content()->selectAll();
        editor->accept();
        QCOMPARE(f.commandIds(), (QList<int>{AddShapeCommandId, SetShapeRectCommandId}));

        // Changed text: the text and the width.
        f.doc.openTextEditor(text, false);
        editor->content()->insertPlainText(QStringLiteral(" world"));
        editor->accept();
        QCOMPARE(f.commandIds().mid(2), (QList<int>{SetShapeTextCommandId, SetShapeRectCommandId}));
        QCOMPARE(text->toPlainText(), QStringLiteral("Hello world"));

        // Emptied: removed once, whatever closes the editor next.
        f.doc.openTextEditor(text, false);
        editor->content()->clear();
        f.click({350, 250});
        editor->accept();
        QCOMPARE(f.commandIds().mid(4), QList<int>{RemoveShapeCommandId});
        QVERIFY(!text->scene());
    }
};

QTEST_MAIN(TestDocumentEditing)
#include "tst_documentediting.moc"
