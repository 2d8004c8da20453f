// The workbook: slide ids and tab texts, the slide tab menu, viewer workbooks, tab order and
// the resizing of all slides.

#include "workbookfixture.h"

#include "whiteboard/document/document.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/textedit/textedit.h"

#include <QtTest/QtTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTabBar>

using namespace KR;

// Drives a Workbook held by the fixture's window, each test making a window of its own so that no
// state passes from one to the next. A test changes the book through its calls or by triggering
// actions of its tab menu, then reads back tab texts, scene ids, the modified flag and the
// requests the window recorded. Where the book would ask the user something, an AnswerSeam gives
// the prepared answers and collects the titles of the questions. Ids and tab positions are
// separate: an id stays with its slide, while a position changes with moves and removals.
class TestWorkbookTabs : public QObject
{
    Q_OBJECT

private:
    // Opens the tab menu over tab index as a right click would.
    static void openMenuAt(Workbook *book, int index)
    {
        // The tab's rectangle is used as a click position, so the book needs a size and a window
        // on screen before tabRect is asked.
        book->resize(600, 400);
        book->show();
        QVERIFY(QTest::qWaitForWindowExposed(book));
        // tabRect is in the tab bar's coordinates, so the centre of the tab is mapped into the
        // book's before the slot is called directly.
        book->slidesTabBarContextMenuRequested(book->tabBar()->mapTo(book, book->tabBar()->tabRect(index).center()));
        // Hiding the menu keeps its actions, which action() then finds and triggers without a menu
        // on screen.
        book->contextMenu()->hide();
    }
    // Matches the whole visible text, so an entry that is renamed or translated is not found here
    // and gives null.
    static QAction *action(Workbook *book, const QString &text)
    {
        for (QAction *a : book->contextMenu()->actions()) {
            if (a->text() == text)
                return a;
        }
        return nullptr;
    }

private slots:
    void slideIdsNeverComeBackAndSecondSlideMarksModified()
    {
        WorkbookWindow window;
        Workbook *book = window.newWorkbook(0);
        // A new book already holds slide 0. Its default tab text counts from one, so id 0 reads
        // "slide1" and id 1 reads "slide2".
        QCOMPARE(book->maxSlideId(), 0);
        QCOMPARE(book->slideTabText(0), QStringLiteral("slide1"));
        QVERIFY(!book->isModified());

        book->addSlide(-1);
        QCOMPARE(book->slideTabText(1), QStringLiteral("slide2"));
        QCOMPARE(book->currentScene()->sceneId(), 1);
        QVERIFY(book->isModified());

        book->removeSlide(1);
        QCOMPARE(book->count(), 1);
        // Id 1 was used and removed, so the next automatic id is 2, though only slide 0 is left.
        QCOMPARE(book->addSlide(-1)->sceneId(), 2);
        // An explicit id is taken as it is, and raises the next one.
        QCOMPARE(book->addSlide(9)->sceneId(), 9);
        // Automatic ids go on from the highest one so far: after the explicit 9 comes 10, and the
        // gap from 3 to 8 stays unused.
        QCOMPARE(book->addSlide(-1)->sceneId(), 10);
        QVERIFY(book->addSlide(-1, 7) == nullptr);
        // QCOMPARE needs both sides to have the same type, hence the cast to the interface that
        // workbook() returns.
        QCOMPARE(book->sceneById(9)->workbook(), static_cast<IKR_Workbook *>(book));
        QVERIFY(book->documentById(2));
    }

    // What the window asks of every slide when it closes or loses the presenter.
    void textEditorsCloseAndPointersParkOnEverySlide()
    {
        WorkbookWindow window;
        Workbook *book = window.newWorkbook(0);
        book->addSlide(-1);
        QList<Document *> slides;
        for (GraphicsView *view : book->slideViews())
            slides << qobject_cast<Document *>(view->graphicsScene());
        QCOMPARE(slides.size(), 2);
        for (Document *slide : slides) {
            // A place other than the parking place, so that the check for (-50, -50) below proves
            // a move.
            slide->setPointerPos(QPoint(10, 20));
            // A slide may have no text editor; for such a slide only the pointer is checked.
            if (TextEdit *editor = slide->textEditor())
                editor->show();
        }
        book->parkPointers();
        book->closeTextEditors();
        for (Document *slide : slides) {
            QCOMPARE(slide->pointerPos(), QPointF(-50, -50));
            if (TextEdit *editor = slide->textEditor())
                QVERIFY(!editor->isVisible());
        }
    }

    void aWorkbookHoldsAtMostMaxSlides()
    {
        WorkbookWindow window;
        Workbook *book = window.newWorkbook(0);
        // Starts at 1 because the new book brings slide 0: MaxSlides - 1 adds fill it exactly.
        for (int i = 1; i < Workbook::MaxSlides; ++i)
            QVERIFY(book->addSlide(-1));
        QCOMPARE(book->count(), Workbook::MaxSlides);
        QVERIFY(!book->addSlide(-1));
        // The limit counts slides, not ids, so an explicit unused id is refused by a full book
        // too.
        QVERIFY(!book->addSlide(5000));
        QCOMPARE(book->count(), Workbook::MaxSlides);
        // Room made is room again, and ids still never come back.
        book->removeSlide(3);
        // Ids 0 to MaxSlides - 1 have been given out, so the next is MaxSlides itself and not the
        // freed 3.
        QCOMPARE(book->addSlide(-1)->sceneId(), Workbook::MaxSlides);
    }

    void deleteAsksFirstAndSendsTheRemoval()
    {
        AnswerSeam seam;
        WorkbookWindow window;
        Workbook *book = window.newWorkbook(4);
        book->addSlide(-1);
        // Adding the second slide set the flag; it is cleared so that only the deletion can set it
        // again.
        book->setModified(false);

        openMenuAt(book, 1);
        // Cancel has to leave the slide, the count and the flag as they were, with the question
        // asked exactly once.
        seam.answers = {QMessageBox::Cancel};
        action(book, QStringLiteral("Delete Slide"))->trigger();
        QCOMPARE(seam.titles, QStringList{QStringLiteral("Cannot undo")});
        QCOMPARE(book->count(), 2);
        QVERIFY(!book->isModified());

        seam.answers = {QMessageBox::Ok};
        // The menu was opened once over tab 1, and its action still means that slide when
        // triggered a second time.
        action(book, QStringLiteral("Delete Slide"))->trigger();
        QCOMPARE(book->count(), 1);
        QVERIFY(!book->sceneById(1));
        // The pair is workbook id 4 and slide id 1. A single entry also shows that the cancelled
        // attempt sent nothing.
        QCOMPARE(window.removals, (QList<QPair<int, int>>{{4, 1}}));
        QVERIFY(book->isModified());
    }

    void renameTakesOnlyANonEmptyName()
    {
        AnswerSeam seam;
        WorkbookWindow window;
        Workbook *book = window.newWorkbook(0);
        openMenuAt(book, 0);

        // An accepted dialog with an empty text changes neither the name nor the flag.
        seam.answers = {QDialog::Accepted};
        seam.text = QString();
        action(book, QStringLiteral("Rename Slide"))->trigger();
        QCOMPARE(book->slideTabText(0), QStringLiteral("slide1"));
        QVERIFY(!book->isModified());

        // The reverse case: there is a usable text, but the dialog was rejected, so the text must
        // be ignored.
        seam.answers = {QDialog::Rejected};
        seam.text = QStringLiteral("Cancelled");
        action(book, QStringLiteral("Rename Slide"))->trigger();
        QCOMPARE(book->slideTabText(0), QStringLiteral("slide1"));

        seam.answers = {QDialog::Accepted};
        seam.text = QStringLiteral("Agenda");
        action(book, QStringLiteral("Rename Slide"))->trigger();
        QCOMPARE(book->slideTabText(0), QStringLiteral("Agenda"));
        // The name has to reach the view as well as the tab, since both are read by others.
        QCOMPARE(book->slideViews().first()->name(), QStringLiteral("Agenda"));
        QVERIFY(book->isModified());

        action(book, QStringLiteral("Duplicate Slide"))->trigger();
        // Duplicating is passed to the window as a request, recorded here as workbook 0 and slide
        // 0.
        QCOMPARE(window.duplicates, (QList<QPair<int, int>>{{0, 0}}));
    }

    void viewerWorkbookIsReadOnly()
    {
        WorkbookWindow window;
        // ViewerIdBit keeps the id of a viewer's copy apart from that of an own workbook with the
        // same number.
        Workbook *book = window.newWorkbook(Workbook::ViewerIdBit + 2, true);
        book->addSlide(-1);
        QVERIFY(book->contextMenu()->actions().isEmpty());
        for (GraphicsView *view : book->slideViews())
            QVERIFY(!view->isEditable());
        // An explicit call to mark the book has no effect on a viewer's copy, so it never counts
        // as having changes to save.
        book->markModified();
        QVERIFY(!book->isModified());
        QVERIFY(book->isSharedWorkbook());
    }

    void movingATabMarksModifiedOnlyWhenItMoves()
    {
        WorkbookWindow window;
        Workbook *book = window.newWorkbook(0);
        book->addSlide(-1);
        book->setModified(false);
        // Old and new position are equal, which is no move and must not set the flag.
        book->tabPositionChanged(1, 1);
        QVERIFY(!book->isModified());
        book->moveSlideView(book->slideViews().at(1), 0);
        QCOMPARE(book->sceneAt(0)->sceneId(), 1);
        QVERIFY(book->isModified());
    }

    void sharedSlideOfARemotePresenterIsTheOnlyTab()
    {
        WorkbookWindow window;
        Workbook *own = window.newWorkbook(1);
        own->addSlide(-1);
        // Adding slide 1 made it current, so this call has to switch back to slide 0. In an own
        // workbook it only selects: both tabs stay.
        own->showSharedSlide(1, 0);
        QCOMPARE(own->count(), 2);
        QCOMPARE(own->currentScene()->sceneId(), 0);

        Workbook *viewer = window.newWorkbook(Workbook::ViewerIdBit + 1, true);
        viewer->addSlide(-1);
        viewer->addSlide(-1);
        // The viewer's book holds slides 0, 1 and 2; showing slide 1 leaves it as the single tab.
        viewer->showSharedSlide(Workbook::ViewerIdBit + 1, 1);
        QCOMPARE(viewer->count(), 1);
        QCOMPARE(viewer->sceneAt(0)->sceneId(), 1);
        // The slides without a tab were kept, so rebuilding brings all three back.
        viewer->rebuildTabs();
        QCOMPARE(viewer->count(), 3);
    }

    void resizingAllSlidesAsksWhenShapesWouldBeHidden()
    {
        AnswerSeam seam;
        WorkbookWindow window;
        Workbook *book = window.newWorkbook(0);
        book->addSlide(-1);
        const QRectF old(0, 0, 640, 480);
        for (GraphicsView *view : book->slideViews())
            view->graphicsScene()->setSceneRect(old);
        Document *doc = book->documentById(0);
        // The ellipse covers 300 to 400 both ways: inside 640 by 480 and wholly outside 200 by
        // 200. addShape puts nothing on the undo stack, which is why the counts below start from
        // 0.
        doc->addShape(doc->newEllipse(QRectF(300, 300, 100, 100), QBrush(Qt::red), QPen(Qt::black), 1.0));

        // After No, no slide may have a resize command, not even the slide that has no shapes.
        seam.answers = {QMessageBox::No};
        book->resizeAllSlides(old, QRectF(0, 0, 200, 200));
        QCOMPARE(seam.titles, QStringList{QStringLiteral("Confirm resizing")});
        for (GraphicsView *view : book->slideViews())
            QCOMPARE(view->graphicsScene()->getUndoStack()->count(), 0);

        // After Yes, each slide gets one command of its own, so each can undo its resize
        // separately.
        seam.answers = {QMessageBox::Yes};
        book->resizeAllSlides(old, QRectF(0, 0, 200, 200));
        for (GraphicsView *view : book->slideViews()) {
            QCOMPARE(view->graphicsScene()->getUndoStack()->count(), 1);
            QCOMPARE(view->graphicsScene()->sceneRect(), QRectF(0, 0, 200, 200));
        }

        // Growing hides nothing: no question.
        seam.titles.clear();
        // The old size is now the 200 by 200 of the step before. The ellipse is inside the new
        // area, so nothing has to be confirmed.
        book->resizeAllSlides(QRectF(0, 0, 200, 200), QRectF(0, 0, 800, 600));
        QVERIFY(seam.titles.isEmpty());
    }

    void picturesOfTheStoreReachSlidesAfterTheEventLoop()
    {
        WorkbookWindow window;
        Workbook *book = window.newWorkbook(0);
        QImage red(8, 6, QImage::Format_ARGB32);
        red.fill(Qt::red);
        const int id = book->imageStore()->addPixmap(nullptr, 0, QPixmap::fromImage(red));
        QVERIFY(id >= 0);
        QCOMPARE(book->imagePixmap(id).size(), QSize(8, 6));
        // An id the store does not know gives a null pixmap and no error.
        QVERIFY(book->imagePixmap(id + 1).isNull());

        GraphicsScene *slide = book->sceneById(0);
        slide->setBackgroundImageId(id);
        book->updateImagesFromCache();
        // The update only schedules the work, so the pixmap is still absent here; QTRY_VERIFY then
        // runs the event loop until it arrives or the wait times out.
        QVERIFY(!slide->hasBackgroundPixmap());
        QTRY_VERIFY(slide->hasBackgroundPixmap());
        // Usage is keyed by picture id with the slide id as value, and a background counts as a
        // use.
        QVERIFY(book->imageUsage().contains(id, 0));
    }
};

QTEST_MAIN(TestWorkbookTabs)
#include "tst_workbook.moc"
