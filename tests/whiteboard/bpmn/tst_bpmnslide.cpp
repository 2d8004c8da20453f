// Diagram slides in a workbook: made as slide kind 1 with their tool bar, shown while current;
// saved with their kind while empty; a diagram that the file or a copy would lose is refused with
// a clear message instead.

#include "../network/wbrecorder.h"
#include "../workbook/workbookfixture.h"

#include "whiteboard/bpmn/bpmnscene.h"
#include "whiteboard/bpmn/bpmnslide.h"
#include "whiteboard/bpmn/bpmntoolbar.h"
#include "whiteboard/bpmn/bpmnview.h"
#include "whiteboard/bpmn/eventcircle.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/tools/toolbarbutton.h"
#include "whiteboard/workbook/workbookfile.h"

#include <QtTest/QtTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTabBar>

using namespace KR;

class TestBpmnSlide : public QObject
{
    Q_OBJECT
private:
    // Shared by the tests and removed with the test object. Each test uses a file name of its own,
    // so the check that no file was written cannot trip over another test's file.
    QTemporaryDir m_dir;

    static BpmnScene *addDiagram(Workbook *book)
    {
        // Gives null if the new slide is not a BpmnScene. With -1 the slide lands behind the
        // workbook's first one, at index 1.
        return qobject_cast<BpmnScene *>(book->addSlide(-1, Workbook::DiagramSlide));
    }
    static void drawEvent(BpmnScene *scene)
    {
        // Pushes the command directly, without mouse or view, so a shape can be drawn in a
        // workbook that was never shown. The id comes from the scene, which keeps it unique there.
        pushCommand(std::make_unique<AddShapeCommand>(
            scene, new EventCircle(scene->newItemId(), Item::StartEventStyle, scene, QRectF(10, 10, 75, 75)), false,
            -1));
    }

private slots:
    // Qt Test runs this once before the first test, so the kind is registered before a workbook
    // adds a diagram slide.
    void initTestCase() { BpmnSlide::registerSlideKind(); }

    void workbookMakesDiagramSlidesWithTheirToolBar()
    {
        WorkbookWindow window;
        Workbook *book = window.newWorkbook(0);
        book->resize(600, 400);
        book->show();
        // A child widget only counts as visible while its parents are shown, so the checks on the
        // bar need the workbook on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(book));
        BpmnScene *scene = addDiagram(book);
        QVERIFY(scene);
        QCOMPARE(scene->slideKind(), 1);
        QCOMPARE(scene->sceneRect(), QRectF(0, 0, 640, 480));
        // The number is the slide's place counted from one: index 1 is Slide2.
        QCOMPARE(book->slideTabText(1), QStringLiteral("BPMN Slide2"));
        BpmnToolBar *bar = scene->toolBar();
        QVERIFY(bar);
        QCOMPARE(bar->parentWidget(), book);
        QVERIFY(bar->isVisible());
        // Only while the diagram is the current slide.
        book->setCurrentIndex(0);
        QVERIFY(!bar->isVisible());
        book->setCurrentIndex(1);
        QVERIFY(bar->isVisible());
        // The bar picks the slide's tools.
        bar->button(Item::GatewayDiamondItem)->click();
        QCOMPARE(scene->currentTool(), int(Item::GatewayDiamondItem));

        // The bar is a child of the workbook, not of the slide, so it must go away with the slide
        // explicitly. The guard turns null on deletion, and no event loop runs in between, so a
        // deferred delete would fail here.
        QPointer<BpmnToolBar> guard(bar);
        book->removeSlide(1);
        QVERIFY(!guard);
    }

    void emptyDiagramIsSavedWithItsKind()
    {
        WorkbookWindow window;
        Workbook *book = window.newWorkbook(0);
        addDiagram(book);
        const QString file = m_dir.filePath(QStringLiteral("empty.krd"));
        QString error;
        QVERIFY2(WorkbookFile::save(&window, book, file, false, QString(), &error), qPrintable(error));
        WbRecorder recorder;
        // Read into a recorder instead of a workbook, so the test sees the entries as the file
        // gives them.
        QVERIFY(WorkbookFile::read(nullptr, file, &recorder, &error));
        QList<int> kinds;
        for (const QVariantList &call : recorder.calls) {
            if (call.first() == QLatin1String("info") && call.at(2).toInt() != 0xFFFF)
                kinds << (call.at(3).toMap().contains("type") ? call.at(3).toMap().value("type").toInt() : -1);
        }
        QCOMPARE(kinds, (QList<int>{-1, 1})); // normal slides keep leaving the key out
    }

    void diagramIsNeitherSavedNorDuplicatedButSaysWhy()
    {
        AnswerSeam seam;
        WorkbookWindow window;
        Workbook *book = window.newWorkbook(0);
        // The one shape makes the difference: the empty diagram in the test above is saved.
        drawEvent(addDiagram(book));
        const QString file = m_dir.filePath(QStringLiteral("diagram.krd"));
        QString error;
        QVERIFY(!WorkbookFile::save(&window, book, file, false, QString(), &error));
        QVERIFY2(error.contains(QStringLiteral("\"BPMN Slide2\"")), qPrintable(error));
        QVERIFY(!QFile::exists(file));

        book->resize(600, 400);
        book->show();
        QVERIFY(QTest::qWaitForWindowExposed(book));
        // The position is expected in the workbook's coordinates, while tabRect() gives the tab
        // bar's, hence the mapping.
        book->slidesTabBarContextMenuRequested(book->tabBar()->mapTo(book, book->tabBar()->tabRect(1).center()));
        book->contextMenu()->hide();
        // Has to be set before the action is triggered, as the refusal opens a message box that
        // needs its answer.
        seam.answers = {QMessageBox::Ok};
        for (QAction *a : book->contextMenu()->actions()) {
            if (a->text() == QLatin1String("Duplicate Slide"))
                a->trigger();
        }
        QVERIFY(window.duplicates.isEmpty());
        // Also proves that the menu entry was found: had no action matched, nothing would have
        // been duplicated either, but no title would be recorded.
        QCOMPARE(seam.titles, QStringList{QStringLiteral("Duplicate Slide")});
    }
};

QTEST_MAIN(TestBpmnSlide)
#include "tst_bpmnslide.moc"
