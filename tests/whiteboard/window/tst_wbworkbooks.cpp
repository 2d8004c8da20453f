// The window's workbooks: tabs and their names, closing with Save, Discard or Cancel, the
// workbook that always remains, new slides and slide duplication.

#include "windowfixture.h"

#include "../network/wbrecorder.h"

#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/window/workbookbar.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QMessageBox>

using namespace KR;

namespace {

// Adds n ellipses to a slide, each an undoable command that the window may send.
void draw(Document *slide, int n, bool send = false)
{
    // Shapes are 8 wide and start 10 apart, so they never overlap: shape 0 spans x 0 to 8, shape 2
    // spans 20 to 28, and shape 299 ends at 2998.
    for (int i = 0; i < n; ++i) {
        Ellipse *shape = slide->newEllipse(QRectF(10 * i, 0, 8, 8), QBrush(Qt::red), QPen(Qt::black), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(slide, shape, send, -1));
    }
}

QStringList slideTabs(Workbook *book)
{
    QStringList tabs;
    for (int i = 0; i < book->count(); ++i)
        tabs << book->slideTabText(i);
    return tabs;
}

// Decodes everything the sender has collected since it was created, so the result is cumulative: a
// test compares two calls, or cuts off the bytes it has already seen, to learn what was sent in
// between.
QStringList commandsSent(RecordingSender *sender)
{
    WbRecorder recorder;
    WbSave2Array reader(nullptr, sender->data());
    reader.setReadCallback(&recorder);
    reader.read();
    QStringList kinds;
    // The first element of a recorded call names its kind, and the filter below keeps each kind
    // whose name contains "command". Other traffic, such as "info", is dropped.
    for (const QVariantList &call : recorder.calls)
        kinds << call.first().toString();
    return kinds.filter(QStringLiteral("command"));
}

// Counts a widget's paints, and those made while the window was still copying slides.
class PaintCounter : public QObject
{
public:
    // Only a reference to the window is kept, so a counter must be destroyed before its window.
    // Declaring it after the window in the same scope ensures that.
    PaintCounter(QWidget *widget, const WhiteBoardWindow &window)
        : m_window(window)
    {
        widget->installEventFilter(this);
    }
    int count = 0, whileCopying = 0;

protected:
    // Returning false lets the event go on to the widget, so the counter watches painting without
    // suppressing it.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++count;
            // The bool adds 1 or 0, so whileCopying counts just the paints that arrive while the
            // window reports a copy in progress.
            whileCopying += m_window.isCopyingSlides();
        }
        return false;
    }

private:
    const WhiteBoardWindow &m_window;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. Each test sets up its own window, so workbook and slide ids start afresh and literal
// ids such as 0 and 1 can be relied on.
class TestWbWorkbooks : public QObject
{
    Q_OBJECT

private slots:
    void firstWorkbookAndIdsFromTheCounter()
    {
        QueueSeam seam;
        auto window = setUpWindow();
        WorkbookBar *bar = window->workbookBar();
        QCOMPARE(bar->count(), 1);
        QCOMPARE(bar->tabText(0), QStringLiteral("workbook1"));
        QCOMPARE(slideTabs(bar->currentWorkbook()), QStringList{QStringLiteral("slide1")});
        window->closeCurrentDocument();
        // The last workbook closed is replaced at once, under the next id.
        QCOMPARE(bar->count(), 1);
        QCOMPARE(bar->tabText(0), QStringLiteral("workbook2"));
        QVERIFY(window->currentScene());
    }

    // The autosave file is expected to move to its .bak name only on Discard. A cancelled question
    // and a cancelled save dialog must both leave the workbook open, and a completed save closes
    // it without making a backup.
    void closingAModifiedWorkbook_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("savePath"); // empty: the save dialog is cancelled
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("autosaveMoved");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << QString() << false << false;
        QTest::newRow("discard") << int(QMessageBox::Discard) << QString() << true << true;
        QTest::newRow("save, dialog cancelled") << int(QMessageBox::Save) << QString() << false << false;
        QTest::newRow("save") << int(QMessageBox::Save) << QStringLiteral("saved.krd") << true << false;
    }

    void closingAModifiedWorkbook()
    {
        QFETCH(int, answer);
        QFETCH(QString, savePath);
        QFETCH(bool, closed);
        QFETCH(bool, autosaveMoved);
        QTemporaryDir files;
        QueueSeam seam;
        seam.answers << answer;
        // Without a path the seam keeps its initial filePath, which stands for a cancelled dialog
        // in the "save, dialog cancelled" row.
        if (!savePath.isEmpty())
            seam.filePath = files.filePath(savePath);
        auto window = setUpWindow();
        WorkbookBar *bar = window->workbookBar();
        Workbook *first = bar->currentWorkbook();
        draw(first->currentDocument(), 2);
        first->setModified(true);
        // The id is taken now because the workbook may be gone after the close. From then on it is
        // looked up by id and the pointer is not used.
        const int firstId = first->id();
        // Another workbook is current: the one asked about is the one saved or closed.
        window->newWorkbook();
        QCOMPARE(bar->currentIndex(), 1);
        const QString autosave = WhiteBoardWindow::autosavePath(first);
        // A failing check returns from the test before the clean-up at its end, so a backup from
        // an earlier run may still be there and would falsify the check for a moved autosave.
        QFile::remove(autosave + QStringLiteral(".bak"));
        {
            // An empty file is enough, as only its existence is checked. The inner block closes it
            // before the workbook is closed, since some platforms refuse to rename an open file.
            QFile file(autosave);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        const bool result = bar->removeWorkbook(0, false);
        QCOMPARE(result, closed);
        // The return value and the lookup by id must agree: true means the workbook is really
        // gone, false that it is still registered.
        QCOMPARE(bar->workbook(firstId) == nullptr, closed);
        QCOMPARE(QFile::exists(autosave + QStringLiteral(".bak")), autosaveMoved);
        QCOMPARE(seam.titles.first(), QStringLiteral("Close workbook"));
        if (!savePath.isEmpty())
            QVERIFY(QFile::exists(seam.filePath));
        // The window chooses the autosave path, so the temporary directory does not clean it up.
        // Depending on the row, either name may be left over.
        QFile::remove(autosave);
        QFile::remove(autosave + QStringLiteral(".bak"));
    }

    void viewerWorkbookClosesOnlyByTheCloseAction()
    {
        QueueSeam seam;
        auto window = setUpWindow();
        WorkbookBar *bar = window->workbookBar();
        // An id with the viewer bit set marks a viewer's workbook. The added 3 shows that the bit
        // is recognised along with other bits.
        const int viewerId = Workbook::ViewerIdBit + 3;
        window->showViewerWorkbook(true, viewerId);
        QVERIFY(bar->workbook(viewerId));
        const int tab = bar->indexOf(bar->workbook(viewerId));
        // The ordinary tab close must refuse a viewer's workbook and leave it registered.
        QVERIFY(!bar->removeWorkbook(tab, false));
        QVERIFY(bar->workbook(viewerId));
        // closeCurrentDocument() acts on the current tab, so the viewer's tab has to be selected
        // first.
        bar->setCurrentIndex(tab);
        window->closeCurrentDocument();
        QVERIFY(!bar->workbook(viewerId));
    }

    void lastLocalWorkbookClosedBesideAViewer()
    {
        QueueSeam seam;
        auto window = setUpWindow();
        WorkbookBar *bar = window->workbookBar();
        window->showViewerWorkbook(true, Workbook::ViewerIdBit);
        Workbook *local = bar->workbook(0);
        // The viewer's tab is taken out of the row (another viewer replaced it).
        bar->removeTab(bar->indexOf(bar->workbook(Workbook::ViewerIdBit)));
        bar->setCurrentWidget(local);
        window->closeCurrentDocument();
        QVERIFY(!bar->workbook(0));
        // The replacement takes the next id, 1, and must be a local workbook: a viewer's workbook
        // without a tab does not count as the one that remains.
        QVERIFY(bar->workbook(1));
        QVERIFY(!bar->workbook(1)->isSharedWorkbook());
    }

    void modifiedWorkbookEndsInOneStar()
    {
        auto window = setUpWindow();
        window->workbookBar()->show();
        Workbook *book = window->workbookBar()->currentWorkbook();
        // Both forms of setWorkbookName() run three times over a name that already has its star.
        // Appending one each time would end in "workbook1***" or worse.
        for (int i = 0; i < 3; ++i) {
            book->setModified(true);
            window->setWorkbookName();
            window->setWorkbookName(book->id());
        }
        QCOMPARE(window->workbookBar()->tabText(0), QStringLiteral("workbook1*"));
        QCOMPARE(window->currentWorkbookName(), QStringLiteral("workbook1*"));
        // Clearing the flag must take the star off by itself, as no setWorkbookName() call
        // follows.
        book->setModified(false);
        QCOMPARE(window->workbookBar()->tabText(0), QStringLiteral("workbook1"));
    }

    void addSlideRefusesATakenId()
    {
        auto window = setUpWindow();
        const int id = window->workbookBar()->currentWorkbook()->id();
        // Slide id 0 belongs to the workbook's first slide, so asking for it again yields null.
        // The next call passes -1 to let the workbook pick a free id, which is 1.
        QVERIFY(!window->addSlide(false, id, 0, 0));
        GraphicsScene *second = window->addSlide(false, id, -1, 0);
        QVERIFY(second);
        QCOMPARE(second->sceneId(), 1);
        QCOMPARE(second->sceneRect(), QRectF(0, 0, 640, 480));
        QVERIFY(!window->isSwitchingSlide());
    }

    void duplicatesAreNamedApart()
    {
        auto window = setUpWindow();
        Workbook *book = window->workbookBar()->currentWorkbook();
        draw(book->documentById(0), 2);
        // The arguments name the source workbook and slide, then the target workbook, where -1
        // means the same one, then the undo index to stop at, where -1 means the whole history,
        // and then the name. An empty name is derived from the source's tab.
        window->duplicateSlide(book->id(), 0, -1, -1, QString(), -1);
        window->duplicateSlide(book->id(), 0, -1, -1, QString(), -1);
        QCOMPARE(slideTabs(book), (QStringList{QStringLiteral("slide1"), QStringLiteral("slide1(2)"),
                                               QStringLiteral("slide1(3)")}));
        // No event loop runs between the calls and these checks, so a slide this small has to be
        // copied completely before duplicateSlide() returns.
        QCOMPARE(book->documentById(1)->getUndoStack()->count(), 2);
        QCOMPARE(book->documentById(2)->items().size(), book->documentById(0)->items().size());
        QVERIFY(!window->isDuplicating());
        QVERIFY(!window->isSerializing());
    }

    void duplicateStopsAtAnUndoIndex()
    {
        auto window = setUpWindow();
        Workbook *book = window->workbookBar()->currentWorkbook();
        draw(book->documentById(0), 5);
        // Five commands are on the source and the copy stops at 3. The last two must be absent
        // from the copy's stack, not merely undone: its count is 3 and its position is also 3.
        window->duplicateSlide(book->id(), 0, -1, 3, QString(), -1);
        Document *copy = book->documentById(1);
        QVERIFY(copy);
        QCOMPARE(copy->getUndoStack()->count(), 3);
        QCOMPARE(copy->getUndoStack()->historyMode(), 3);
    }

    void duplicatingSendsNothingOfTheReplay()
    {
        auto window = setUpWindow();
        window->sender = std::make_unique<RecordingSender>();
        window->setPresenter(true);
        Workbook *book = window->workbookBar()->currentWorkbook();
        // Drawing with send set gives a baseline of three commands. Without it, finding nothing
        // new after the duplication could just mean that nothing is ever recorded.
        draw(book->documentById(0), 3, true);
        // The sender sees what the presenter draws...
        QCOMPARE(commandsSent(window->sender.get()).size(), 3);
        window->duplicateCurrentSlide();
        QVERIFY(book->documentById(1));
        QCOMPARE(book->documentById(1)->getUndoStack()->count(), 3);
        // ...and nothing of the copy's replay.
        QCOMPARE(commandsSent(window->sender.get()).size(), 3);
        window->setPresenter(false);
    }

    // A large slide is copied in parts: until it is whole the copy takes no input, is not painted
    // (a paint after every part grew with the copy) and nothing of it goes out (not even when the
    // presenter turns to it), a change of the source while its history is written is copied too,
    // and the finished copy is announced once, without replay.
    void largeSlideIsCopiedInParts()
    {
        auto window = setUpWindow();
        window->resize(800, 600);
        window->show();
        window->sender = std::make_unique<RecordingSender>();
        window->setPresenter(true);
        // This pace spreads 300 commands over many turns of the event loop, so the test can look
        // at the states between the parts.
        window->setSlideCopyPace(1, 0);
        Workbook *book = window->workbookBar()->currentWorkbook();
        Document *source = book->documentById(0);
        draw(source, 300);
        window->duplicateCurrentSlide();
        // The call returns with the copy still under way. The target slide does not exist yet,
        // because the source's history is written first.
        QVERIFY(window->isCopyingSlides());
        QVERIFY(!book->documentById(1));
        // These two commands arrive during the writing phase and must be picked up as well, which
        // is why the finished copy is expected to hold 302.
        draw(source, 2);
        Document *copy = nullptr;
        // One part per turn of the event loop.
        for (int part = 0; part < 100 && !(copy = book->documentById(1)); ++part)
            QCoreApplication::processEvents();
        QVERIFY(copy);
        QVERIFY(window->isBeingCopied(copy));
        QVERIFY(!copy->firstView()->isEnabled());
        // This snapshot serves twice: the stream must still equal it while the copy is being
        // filled, and its size is the offset from which later traffic is read.
        const QByteArray made = window->sender->data();
        // A graphics view draws on its viewport, so the paint events go there and not to the view
        // itself.
        PaintCounter paints(copy->firstView()->viewport(), *window);
        // Turning to the copy is what would normally show and announce it. The stream must stay
        // unchanged while the copy is incomplete.
        window->setCurrentDocument(book->id(), copy->sceneId());
        QCoreApplication::processEvents();
        QVERIFY(window->isBeingCopied(copy));
        QCOMPARE(window->sender->data(), made);

        // QTRY_VERIFY keeps the event loop running until the condition holds or its timeout
        // expires, which lets the remaining parts run.
        QTRY_VERIFY(!window->isCopyingSlides());
        QCOMPARE(paints.whileCopying, 0);
        // Paint events are delivered later through the event loop, so the first paint after
        // completion has to be waited for. It also shows that the counter works, so the zero above
        // means something.
        QTRY_VERIFY(paints.count > 0);
        QCOMPARE(copy->getUndoStack()->count(), 302);
        QCOMPARE(copy->items().size(), source->items().size());
        QVERIFY(copy->firstView()->isEnabled());
        QVERIFY(!window->isDuplicating());
        QVERIFY(!window->isSerializing());
        WbRecorder recorder;
        // Skipping the bytes in the snapshot leaves only what was sent from then on, so the "info"
        // calls counted below belong to the completion of the copy.
        WbSave2Array reader(nullptr, window->sender->data().mid(made.size()));
        reader.setReadCallback(&recorder);
        reader.read();
        int infos = 0;
        for (const QVariantList &call : recorder.calls) {
            // The third element of an "info" call is compared with the copy's scene id, so
            // announcements of other slides do not count.
            if (call.first() == "info" && call.at(2).toInt() == copy->sceneId())
                ++infos;
        }
        QCOMPARE(infos, 1);
        QVERIFY(commandsSent(window->sender.get()).isEmpty());
        window->setPresenter(false);
    }

    // The copy's shapes go into its area index part by part: after each part none is left waiting
    // for the index's own timer (which takes them all at once, one long stop of the window for a
    // large copy), and an area finds on the copy what it finds on the source. The copy is filled
    // on its source's canvas, not on a new slide's default one: its index is cut as the source's,
    // and the finished copy's index is not built again for a canvas changed at the end.
    void copiedShapesAreIndexedPartByPart()
    {
        auto window = setUpWindow();
        window->setSlideCopyPace(1, 0);
        Workbook *book = window->workbookBar()->currentWorkbook();
        Document *source = book->documentById(0);
        // The canvas is wide enough for all 300 shapes, the last of which ends at x 2998. The next
        // check makes sure it differs from the default, as otherwise equal canvases would prove
        // nothing.
        source->setSceneRect(0, 0, 3200, 400);
        QVERIFY(source->sceneRect().size() != QSizeF(window->defaultCanvasSize()));
        draw(source, 300);
        // Qt keeps a scene's index private, so it is found among the scene's child objects by
        // class name. inherits() also accepts a derived index class.
        const auto areaIndexOf = [](Document *slide) {
            QObject *areaIndex = nullptr;
            for (QObject *child : slide->children())
                if (child->inherits("QGraphicsSceneIndex"))
                    areaIndex = child;
            return areaIndex;
        };
        window->duplicateCurrentSlide();
        int replayed = 0;
        for (int part = 0; part < 1000 && window->isCopyingSlides(); ++part) {
            QCoreApplication::processEvents();
            Document *copy = book->documentById(1);
            // From the first part that replayed commands on (the new slide's own items come before).
            if (!copy || copy->getUndoStack()->count() == 0)
                continue;
            ++replayed;
            QObject *areaIndex = areaIndexOf(copy);
            QVERIFY(areaIndex);
            // A timer registered for the index would mean that shapes are still waiting to be
            // indexed.
            QVERIFY2(QAbstractEventDispatcher::instance()->registeredTimers(areaIndex).isEmpty(),
                     qPrintable(QStringLiteral("after part %1").arg(part)));
            QCOMPARE(copy->sceneRect(), source->sceneRect());
        }
        QVERIFY(!window->isCopyingSlides());
        // At least two parts must have been examined. If the copy were done in one go, the checks
        // between parts would have tested nothing.
        QVERIFY(replayed > 1);
        Document *copy = book->documentById(1);
        QVERIFY(copy);
        QCOMPARE(copy->sceneRect(), source->sceneRect());
        QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(areaIndexOf(copy)).isEmpty());
        // The area spans x 10 to 30 and y 5 to 15, so it crosses the shapes at x 10 to 18 and 20
        // to 28. Checking that the source finds something rules out comparing zero with zero.
        const QRectF area(10, 5, 20, 10);
        QVERIFY(!source->items(area).isEmpty());
        QCOMPARE(copy->items(area).size(), source->items(area).size());
    }

    void copyGivesUpWhenItsSlidesGo_data()
    {
        QTest::addColumn<bool>("closeSource");
        QTest::newRow("source closed while its history is written") << true;
        QTest::newRow("target closed while the copy is filled") << false;
    }

    void copyGivesUpWhenItsSlidesGo()
    {
        QFETCH(bool, closeSource);
        QueueSeam seam;
        // Queued in case closing a workbook asks about unsaved changes.
        seam.answers << int(QMessageBox::Discard);
        auto window = setUpWindow();
        window->setSlideCopyPace(1, 0);
        WorkbookBar *bar = window->workbookBar();
        Workbook *source = bar->currentWorkbook();
        const int sourceId = source->id();
        draw(source->documentById(0), 300);
        window->newWorkbook();
        const int targetId = bar->currentWorkbook()->id();
        QVERIFY(targetId != sourceId);
        window->duplicateSlide(sourceId, 0, targetId, -1, QStringLiteral("copy"), -1);
        QVERIFY(window->isCopyingSlides());
        // The branch decides which phase is interrupted. With the source closed, no event runs
        // before the close, so its history is still being written. Otherwise the loop waits until
        // slide 1 exists in the target and is being filled.
        if (!closeSource) {
            for (int part = 0; part < 100 && !window->document(targetId, 1); ++part)
                QCoreApplication::processEvents();
            QVERIFY(window->isBeingCopied(window->document(targetId, 1)));
        }
        const int gone = closeSource ? sourceId : targetId;
        QVERIFY(bar->removeWorkbook(bar->indexOf(bar->workbook(gone)), true));
        QTRY_VERIFY(!window->isCopyingSlides());
        const int kept = closeSource ? targetId : sourceId;
        QVERIFY(bar->workbook(kept));
        // Either way one slide remains: the target keeps no partial copy when the source goes, and
        // the source still has its own slide when the target goes.
        QCOMPARE(bar->workbook(kept)->count(), 1);
    }

    void missingOrDiagramSourceIsNotDuplicated()
    {
        auto window = setUpWindow();
        Workbook *book = window->workbookBar()->currentWorkbook();
        // The last argument, 1, creates a diagram slide, where the other tests pass 0 for an
        // ordinary one.
        GraphicsScene *diagram = window->addSlide(false, book->id(), -1, 1);
        QVERIFY(diagram);
        const int before = book->count();
        // Three sources are refused in turn: a diagram slide, a slide id the workbook lacks (42)
        // and a workbook id that does not exist (77). None may add a slide or leave the
        // duplicating flag set.
        window->duplicateSlide(book->id(), diagram->sceneId(), -1, -1, QString(), -1);
        window->duplicateSlide(book->id(), 42, -1, -1, QString(), -1);
        window->duplicateSlide(77, 0, -1, -1, QString(), -1);
        QCOMPARE(book->count(), before);
        QVERIFY(!window->isDuplicating());
    }

    void workbookFoundByFileName()
    {
        auto window = setUpWindow();
        Workbook *book = window->workbookBar()->currentWorkbook();
        book->setFileName(QStringLiteral("C:\\Docs\\Plan.krd"));
        // Backslashes and slashes are treated as equal, but letter case counts: "docs" does not
        // match "Docs" and gives -1.
        QCOMPARE(window->workbookBar()->workbookIdForFile(QStringLiteral("C:/Docs/Plan.krd")), book->id());
        QCOMPARE(window->workbookBar()->workbookIdForFile(QStringLiteral("C:/docs/Plan.krd")), -1);
    }

    // The current workbook's slides counted and picked by tab text; a workbook found by one of its
    // scenes, entered when made elsewhere, and marked modified.
    void slidesByNameAndWorkbooksByScene()
    {
        auto window = setUpWindow();
        WorkbookBar *bar = window->workbookBar();
        Workbook *book = bar->currentWorkbook();
        QCOMPARE(bar->currentSlideCount(), 1);
        GraphicsScene *second = window->addSlide(false, book->id(), -1, 0);
        QVERIFY(second);
        QCOMPARE(bar->currentSlideCount(), 2);
        const QStringList tabs = slideTabs(book);
        // Selecting the first slide beforehand means that the selection by name below has to
        // change something to pass.
        bar->selectSlide(tabs.indexOf(QStringLiteral("slide1")));
        bar->selectSlideByName(tabs.at(tabs.size() - 1));
        QCOMPARE(book->currentScene(), second);
        // An unknown name must leave the current slide as it was.
        bar->selectSlideByName(QStringLiteral("no such slide"));
        QCOMPARE(book->currentScene(), second);
        QCOMPARE(bar->workbookOfScene(second), book);
        QGraphicsScene elsewhere;
        QCOMPARE(bar->workbookOfScene(&elsewhere), nullptr);

        auto *made = new Workbook(bar, window.get(), 7, QStringLiteral("made"), false);
        const int at = bar->insertWorkbook(made); // before the count, whatever order a compiler picks
        QCOMPARE(at, bar->count() - 1);
        QCOMPARE(bar->workbook(7), made);
        // A taken id keeps its workbook.
        auto twin = std::make_unique<Workbook>(bar, window.get(), 7, QStringLiteral("twin"), false);
        // The refused twin stays with the unique_ptr, which frees it at the end of the test,
        // before the window is destroyed.
        QCOMPARE(bar->insertWorkbook(twin.get()), -1);
        QCOMPARE(bar->workbook(7), made);

        bar->setCurrentWorkbook(book->id());
        // Both workbooks start unmodified, so the later checks show that only the current one is
        // marked.
        book->setModified(false);
        made->setModified(false);
        QVERIFY(!bar->hasModifiedWorkbook());
        bar->markCurrentModified();
        QVERIFY(book->isModified());
        QVERIFY(!made->isModified());
        QVERIFY(bar->hasModifiedWorkbook());
    }

    // Slides nothing was drawn on go, the others stay, in their order for the pictures.
    void emptySlidesRemoved()
    {
        auto window = setUpWindow();
        WorkbookBar *bar = window->workbookBar();
        Workbook *book = bar->currentWorkbook();
        GraphicsScene *drawn = window->addSlide(false, book->id(), -1, 0);
        QVERIFY(drawn);
        QVERIFY(window->addSlide(false, book->id(), -1, 0));
        draw(book->documentById(drawn->sceneId()), 1);
        QCOMPARE(book->slidePixmaps().size(), 3);
        // Clearing the flag here makes the check below show that removing slides marks the
        // workbook modified by itself.
        book->setModified(false);
        bar->removeEmptySlidesAction();
        QCOMPARE(book->count(), 1);
        // Comparing pointers shows that the drawn slide itself survived. It was the second of
        // three, so the workbook's original first slide is removed too when it is empty.
        QCOMPARE(book->sceneAt(0), drawn);
        QVERIFY(book->isModified());
        QCOMPARE(book->slidePixmaps().size(), 1);
    }

    void showingAViewerWorkbookReplacesTheOtherViewerTab()
    {
        auto window = setUpWindow();
        WorkbookBar *bar = window->workbookBar();
        const int a = Workbook::ViewerIdBit + 1, b = Workbook::ViewerIdBit + 2;
        window->showViewerWorkbook(true, a);
        window->showViewerWorkbook(true, b);
        QCOMPARE(bar->indexOf(bar->workbook(a)), -1);
        // The second viewer's tab takes the last place, and the first viewer no longer has one.
        QCOMPARE(bar->indexOf(bar->workbook(b)), bar->count() - 1);
        window->addSlide(false, a, 0, 0);
        // Going to a slide of the viewer without a tab must bring its tab back and take the other
        // viewer's away.
        window->setCurrentDocument(a, 0);
        QCOMPARE(bar->indexOf(bar->workbook(b)), -1);
        QCOMPARE(bar->currentWorkbook(), bar->workbook(a));
        QCOMPARE(slideTabs(bar->workbook(a)), QStringList{QStringLiteral("Shared Slide")});

        // Shown again where it is, the viewer's tab stays put: the window shows no other
        // workbook meanwhile, and the tab gets its name back.
        const int tabs = bar->count();
        // A wrong tab text is planted so that the check on the name shows it was really restored.
        bar->setTabText(tabs - 1, QStringLiteral("renamed"));
        // The spies are attached just before the repeated call, so they count only its signals.
        // Taking the current tab out and putting it back would emit currentChanged, hence the
        // expected zero.
        QSignalSpy flips(bar, &QTabWidget::currentChanged);
        QSignalSpy refreshed(window.get(), &WhiteBoardWindow::SignalCurrentWorkbookChanged);
        window->setCurrentDocument(a, 0);
        QCOMPARE(flips.size(), 0);
        QCOMPARE(refreshed.size(), 1);
        QCOMPARE(bar->count(), tabs);
        QCOMPARE(bar->indexOf(bar->workbook(a)), tabs - 1);
        QCOMPARE(bar->tabText(tabs - 1), bar->workbook(a)->name());
        QCOMPARE(bar->currentWorkbook(), bar->workbook(a));
        bar->reloadTabs();
        // Three tabs are the local workbook and both viewers, so reloading also brings back the
        // viewer whose tab had been replaced.
        QCOMPARE(bar->count(), 3);
    }
};

// QTEST_MAIN supplies a main() with a QApplication, which widgets need. The moc output is included
// below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestWbWorkbooks)
#include "tst_wbworkbooks.moc"
