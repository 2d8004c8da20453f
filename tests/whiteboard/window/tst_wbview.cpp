// The view of the current slide (scale box, zoom steps, fits, tool cursors) and the resize-canvas
// and reset dialogs, through the window's actions and on their own.

#include "editfixture.h"

#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/tools/wbcombobox.h"
#include "whiteboard/window/dialogs/resetdialog.h"
#include "whiteboard/window/dialogs/resizecanvasdialog.h"
#include "whiteboard/window/whiteboardwindowform.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QSettings>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolBar>
#include <functional>

using namespace KR;

namespace {

// Runs a hook on each dialog before answering it.
class HookSeam : public WbDialogSeam
{
public:
    // The seam is one global pointer: the constructor puts this object in place and the destructor
    // sets null, not an earlier seam. Keep a single HookSeam alive at a time, for the scope of the
    // test.
    HookSeam() { WbDialogSeam::setInstance(this); }
    ~HookSeam() override { WbDialogSeam::setInstance(nullptr); }
    // Stands in for running the dialog modally: nothing is shown and no event loop runs. The hook
    // has to call accept() or reject() itself, and the result it leaves goes back to the window.
    // Without a hook the result is the 0 a new QDialog holds, the same as a cancel.
    int exec(QDialog *dialog) override
    {
        titles << dialog->windowTitle();
        if (hook)
            hook(dialog);
        return dialog->result();
    }
    std::function<void(QDialog *)> hook;
    // Titles in the order the dialogs came, so a test can check both which dialog opened and that
    // it opened once.
    QStringList titles;
};

// toSize() rounds to whole pixels, so a fraction left in the scene rectangle does not show in
// these comparisons.
QSize sceneSize(GraphicsScene *slide)
{
    return slide->sceneRect().size().toSize();
}

// Sets the canvas directly, with its corner at the origin. Tests that count undo commands read
// their starting count after this call, so the count covers just what the dialog adds.
void setCanvas(GraphicsScene *slide, const QSize &size)
{
    slide->setBackgroundRect(QRectF(QPointF(0, 0), QSizeF(size)));
}

QStringList entries(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

class TestWbView : public QObject
{
    Q_OBJECT
private slots:
    void zoomSteps_data();
    void zoomSteps();
    void typedScale();
    void fitWidthFollowsResize();
    void switchingSlidesShowsTheirZoom();
    void zoomActionsFollowTheEntry_data();
    void zoomActionsFollowTheEntry();
    void fitMargins_data();
    void fitMargins();
    void toolCursors_data();
    void toolCursors();
    void toolCursorFollowsToolChoice();
    void canvasOpenings_data();
    void canvasOpenings();
    void canvasPresetsAndTyping();
    void canvasPercentage_data();
    void canvasPercentage();
    void canvasFitToEmptySlide();
    void canvasCancelAndOk();
    void canvasApplyToAllFit();
    void canvasApplyToAllBySize();
    void canvasMakeDefaultThenCancel();
    void canvasDialogFromWindow();
    void resetDialog();
    void resetThroughWindow();
};

// The list steps to its next entry in the direction asked: from 120 that is 150 going in and 100
// going out. Beyond the ends of the list there is no such entry, so 15 going out and 350 going in
// stay put. Expected texts must end in a percent sign, because the test cuts off the last
// character to get the zoom.
void TestWbView::zoomSteps_data()
{
    QTest::addColumn<QString>("start"); // an entry's text, or typed text
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in from 100") << "100%" << false << "in" << "150%";
    QTest::newRow("out from 100") << "100%" << false << "out" << "75%";
    QTest::newRow("in from typed 120") << "120" << true << "in" << "150%";
    QTest::newRow("out from typed 120") << "120" << true << "out" << "100%";
    QTest::newRow("in at the top") << "300%" << false << "in" << "300%";
    QTest::newRow("out at the bottom") << "25%" << false << "out" << "25%";
    QTest::newRow("out from typed 15 stays") << "15%" << true << "out" << "15%";
    QTest::newRow("in from typed 350 stays") << "350%" << true << "in" << "350%";
    QTest::newRow("one to one") << "200%" << false << "1:1" << "100%";
}

void TestWbView::zoomSteps()
{
    QFETCH(QString, start);
    QFETCH(bool, typed);
    QFETCH(QString, action);
    QFETCH(QString, expected);
    EditBench bench;
    WbComboBox *box = bench.window->scaleBox();
    QVERIFY(box);
    // Typed text need not be in the list; a chosen entry must be, since findText() gives -1 for an
    // unknown text and that would select nothing.
    if (typed)
        box->setEditText(start);
    else
        box->setCurrentIndex(box->findText(start));
    WhiteBoardWindowForm *ui = bench.window->form();
    QAction *trigger = action == "in" ? ui->actionZoomIn : action == "out" ? ui->actionZoomOut : ui->actionScaleOneToOne;
    // trigger() does nothing on a disabled action. Without this line a row that expects no change
    // could pass without the zoom code having run.
    trigger->setEnabled(true);
    trigger->trigger();
    QCOMPARE(box->currentText(), expected);
    // "150%" loses its last character, becomes 150 and is divided by 100.0, which gives a zoom of
    // 1.5.
    QCOMPARE(bench.slide()->zoom(), expected.chopped(1).toInt() / 100.0);
    // The fit entries stay last, once each.
    QCOMPARE(entries(box), QStringList({"25%", "50%", "75%", "100%", "150%", "200%", "300%", "Width", "Height",
                                        "Window"}));
}

// Typing a number sets the scale, with or without a percent sign; typing the name of a fit entry
// does not start that fit.
void TestWbView::typedScale()
{
    EditBench bench;
    WbComboBox *box = bench.window->scaleBox();
    box->setCurrentIndex(box->findText("150%"));
    QCOMPARE(bench.slide()->zoom(), 1.5);
    // "Window" is an entry of the list, but as typed text it leaves the zoom at 1.5 and the fit
    // mode empty. A fit starts when the entry is chosen.
    box->setEditText("Window");
    QCOMPARE(bench.slide()->zoom(), 1.5);
    QCOMPARE(bench.slide()->fitMode(), QString());

    // Both actions are turned off first, so finding them on afterwards shows that the typed scale
    // enabled them.
    bench.window->form()->actionZoomIn->setEnabled(false);
    bench.window->form()->actionZoomOut->setEnabled(false);
    box->setEditText("80");
    QCOMPARE(bench.slide()->zoom(), 0.8);
    QVERIFY(bench.window->form()->actionZoomIn->isEnabled());
    QVERIFY(bench.window->form()->actionZoomOut->isEnabled());
}

// A fit is a lasting mode, not a single change of zoom: after the window is resized the factor is
// worked out again and the box still says "Width".
void TestWbView::fitWidthFollowsResize()
{
    EditBench bench;
    bench.window->resize(900, 700);
    bench.window->show();
    // The expected factor is taken from the real viewport and scroll bar, so the window has to be
    // on screen and laid out before anything is measured.
    QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
    Document *slide = bench.slide();
    setCanvas(slide, QSize(800, 600));
    GraphicsView *view = slide->firstView();
    // Reads the viewport and the scroll bar at the time of the call, so the same lambda gives the
    // new expected value after the resize.
    const auto expectedWidthFit = [&] {
        return WhiteBoardWindow::fitWidthFactor(slide->sceneRect(), QRectF(view->viewport()->rect()),
                                                view->verticalScrollBar()->isVisible());
    };
    bench.window->form()->actionFitToWidth->trigger();
    QCOMPARE(bench.window->scaleBox()->currentText(), QString("Width"));
    QCOMPARE(slide->fitMode(), QString("Width"));
    const qreal narrow = slide->zoom();
    QCOMPARE(narrow, expectedWidthFit());

    bench.window->resize(1300, 700);
    // The resize may reach the view through later events, so this keeps processing them until the
    // condition holds. The comparison with the narrow zoom is needed: before the viewport has
    // grown, the old zoom still equals the old expected factor and the first half alone would pass
    // too early.
    QTRY_VERIFY(qAbs(slide->zoom() - expectedWidthFit()) < 1e-9 && slide->zoom() > narrow);
    QCOMPARE(bench.window->scaleBox()->currentText(), QString("Width"));
}

// Each slide keeps its own zoom; the box shows the zoom of the slide just shown without
// re-applying it (the slide's scroll position stays where the user left it).
void TestWbView::switchingSlidesShowsTheirZoom()
{
    EditBench bench;
    WbComboBox *box = bench.window->scaleBox();
    Document *first = bench.slide();
    box->setCurrentIndex(box->findText("150%"));
    QCOMPARE(first->zoom(), 1.5);
    auto *book = dynamic_cast<Workbook *>(first->workbook());
    QVERIFY(book);
    QVERIFY(bench.window->addSlide(false, book->id(), -1, 0));
    // Shows the last slide of the book, where the new one is expected; the check that it differs
    // from the first slide fails if it went elsewhere.
    book->setCurrentSlideIndex(book->count() - 1);
    Document *second = bench.slide();
    QVERIFY(second && second != first);
    // The new slide starts at 100% and does not take over the 150% of the slide shown before it.
    QCOMPARE(box->currentText(), QString("100%"));
    box->setCurrentIndex(box->findText("Height"));
    QCOMPARE(second->fitMode(), QString("Height"));
    const qreal heightFit = second->zoom();

    // The workbook finds a slide by its view, not by its scene, hence firstView().
    book->setCurrentSlideIndex(book->indexOf(first->firstView()));
    QCOMPARE(bench.slide(), first);
    QCOMPARE(box->currentText(), QString("150%"));
    QCOMPARE(first->zoom(), 1.5);
    QCOMPARE(first->fitMode(), QString());
    book->setCurrentSlideIndex(book->indexOf(second->firstView()));
    QCOMPARE(box->currentText(), QString("Height"));
    QCOMPARE(second->zoom(), heightFit);
    // A zoom no entry holds leaves the box as it was.
    second->setFitMode(QString());
    // 1.33 would be 133%, which is not in the list. Showing the first slide puts the box at 150%;
    // coming back leaves that text standing while the second slide keeps its 1.33. The fit mode is
    // cleared beforehand, or the box would have "Height" to show.
    second->setZoom(1.33);
    book->setCurrentSlideIndex(book->indexOf(first->firstView()));
    book->setCurrentSlideIndex(book->indexOf(second->firstView()));
    QCOMPARE(box->currentText(), QString("150%"));
    QCOMPARE(second->zoom(), 1.33);
}

// At either end of the list one direction stops; at 100 % both go; elsewhere both keep their state.
void TestWbView::zoomActionsFollowTheEntry_data()
{
    // "before" is the state given to both actions ahead of the update. In the first three rows it
    // is picked so that at least one action has to change; the last two rows show that other
    // entries leave either state alone.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("zoomIn");
    QTest::addColumn<bool>("zoomOut");
    QTest::newRow("first") << "25%" << true << true << false;
    // The end of the list is the last fit entry, "Window", not the largest percentage.
    QTest::newRow("last") << "Window" << true << false << true;
    QTest::newRow("100 %") << "100%" << false << true << true;
    QTest::newRow("other, both off") << "150%" << false << false << false;
    QTest::newRow("other, both on") << "150%" << true << true << true;
}

void TestWbView::zoomActionsFollowTheEntry()
{
    QFETCH(QString, entry);
    QFETCH(bool, before);
    QFETCH(bool, zoomIn);
    QFETCH(bool, zoomOut);
    EditBench bench;
    WbComboBox *box = bench.window->scaleBox();
    box->setCurrentIndex(box->findText(entry));
    WhiteBoardWindowForm *ui = bench.window->form();
    // Set after the entry is chosen, because a change of scale can switch these actions by itself.
    // updateActions() then starts from a known state.
    ui->actionZoomIn->setEnabled(before);
    ui->actionZoomOut->setEnabled(before);
    bench.window->updateActions();
    QCOMPARE(ui->actionZoomIn->isEnabled(), zoomIn);
    QCOMPARE(ui->actionZoomOut->isEnabled(), zoomOut);
}

void TestWbView::fitMargins_data()
{
    QTest::addColumn<bool>("barShown");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("height");
    // A slide of 800 x 600 in a viewport of 1000 x 700.
    QTest::newRow("no scroll bars") << false << (1000 - 21) / 800.0 << (700 - 20) / 600.0;
    // With the bars shown 10 pixels less are taken off each way: 989 / 800 = 1.23625 and 690 / 600
    // = 1.15, against 979 / 800 = 1.22375 and 680 / 600 = about 1.133 without them.
    QTest::newRow("scroll bars shown") << true << (1000 - 11) / 800.0 << (700 - 10) / 600.0;
}

// The factors depend on nothing but the two rectangles and the flag, so they are checked without a
// window.
void TestWbView::fitMargins()
{
    QFETCH(bool, barShown);
    QFETCH(qreal, width);
    QFETCH(qreal, height);
    const QRectF slide(0, 0, 800, 600);
    const QRectF viewport(0, 0, 1000, 700);
    QCOMPARE(WhiteBoardWindow::fitWidthFactor(slide, viewport, barShown), width);
    QCOMPARE(WhiteBoardWindow::fitHeightFactor(slide, viewport, barShown), height);
}

// "image" says whether the tool has a cursor drawn from a picture or the plain arrow. An empty
// QSize() is invalid and means that the picture's size is not checked, just its hot spot.
void TestWbView::toolCursors_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("image");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::newRow("brush") << int(Item::BrushItem) << 0 << true << QSize(24, 24) << QPoint(0, 22);
    QTest::newRow("highlighter") << int(Item::HighLighterItem) << 12 << true << QSize(24, 24) << QPoint(1, 22);
    QTest::newRow("rectangle") << int(Item::RectangleItem) << 0 << true << QSize() << QPoint(9, 9);
    QTest::newRow("arrow line") << int(Item::LineItem) << int(Item::ArrowStyle) << true << QSize() << QPoint(9, 9);
    QTest::newRow("dashed line") << int(Item::LineItem) << int(Item::DashedLineStyle) << true << QSize()
                                 << QPoint(9, 9);
    // For lines the style decides: arrow and dashed lines have a picture, while a line of style 0
    // falls back to the arrow.
    QTest::newRow("line, other style") << int(Item::LineItem) << 0 << false << QSize() << QPoint();
    QTest::newRow("select") << int(Item::SelectTool) << 0 << false << QSize() << QPoint();
}

void TestWbView::toolCursors()
{
    QFETCH(int, tool);
    QFETCH(int, style);
    QFETCH(bool, image);
    QFETCH(QSize, size);
    QFETCH(QPoint, hotSpot);
    EditBench bench;
    WorkbookBar *bar = bench.window->workbookBar();
    // Starting from the brush picture makes the plain arrow rows meaningful: the arrow must have
    // replaced a cursor, not merely have been there from the start.
    bench.window->setToolCursor(Item::BrushItem, 0); // any earlier cursor must go
    bench.window->setToolCursor(tool, style);
    const QCursor cursor = bar->cursor();
    if (!image) {
        QCOMPARE(cursor.shape(), Qt::ArrowCursor);
        // A standard cursor carries no picture, so there is no size or hot spot left to compare.
        return;
    }
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QVERIFY(!cursor.pixmap().isNull());
    if (size.isValid())
        QCOMPARE(cursor.pixmap().size(), size);
    QCOMPARE(cursor.hotSpot(), hotSpot);
}

// Goes through the slide's own tool change instead of calling setToolCursor(), which covers the
// connection from the slide to the window. The cursor is set on the workbook bar.
void TestWbView::toolCursorFollowsToolChoice()
{
    EditBench bench;
    bench.slide()->slotCurrentToolChanged(Item::BrushItem, Item::FilledStyle);
    QCOMPARE(bench.window->workbookBar()->cursor().hotSpot(), QPoint(0, 22));
    bench.slide()->slotCurrentToolChanged(Item::SelectTool, Item::FilledStyle);
    QCOMPARE(bench.window->workbookBar()->cursor().shape(), Qt::ArrowCursor);
}

void TestWbView::canvasOpenings_data()
{
    QTest::addColumn<QSize>("slideSize");
    QTest::addColumn<QString>("preset");
    QTest::newRow("a preset size") << QSize(1024, 768) << "1024x768";
    // No entry matches 1000x700, so the list shows 1280x1024, while the width and height boxes
    // still hold the slide's real size. The list's text alone therefore does not tell the canvas
    // size.
    QTest::newRow("no preset") << QSize(1000, 700) << "1280x1024";
}

void TestWbView::canvasOpenings()
{
    QFETCH(QSize, slideSize);
    QFETCH(QString, preset);
    EditBench bench;
    setCanvas(bench.slide(), slideSize);
    // The opening size is handed over separately from the slide. The test sets the slide to the
    // same size first, so the dialog's numbers and the canvas agree.
    ResizeCanvasDialog dialog(bench.slide(), slideSize);
    QVERIFY(dialog.bySizeButton()->isChecked());
    QCOMPARE(QSize(dialog.widthBox()->value(), dialog.heightBox()->value()), slideSize);
    QCOMPARE(dialog.sizeBox()->currentText(), preset);
    QCOMPARE(dialog.originalSizeLabel()->text(), ResizeCanvasDialog::sizeText(slideSize));
    QCOMPARE(dialog.newSizeLabel()->text(), ResizeCanvasDialog::sizeText(slideSize));
    QVERIFY(!dialog.percentageBox()->isEnabled());
    QVERIFY(dialog.widthBox()->isEnabled() && dialog.heightBox()->isEnabled() && dialog.sizeBox()->isEnabled());
    // Opening changes nothing on the slide.
    QCOMPARE(sceneSize(bench.slide()), slideSize);
}

void TestWbView::canvasPresetsAndTyping()
{
    EditBench bench;
    Document *slide = bench.slide();
    setCanvas(slide, QSize(1024, 768));
    ResizeCanvasDialog dialog(slide, QSize(1024, 768));
    QList<QSize> previews;
    // Connected after the dialog is built, so the list holds just the previews caused by the steps
    // below.
    connect(slide, &QGraphicsScene::sceneRectChanged, slide,
            [&](const QRectF &rect) { previews << rect.size().toSize(); });
    dialog.sizeBox()->setCurrentIndex(dialog.sizeBox()->findText("640x480"));
    // A preset fills in the width and then the height, and each is previewed at once: 1024x768
    // goes to 640x768 and then to 640x480. Swapping the two steps would change this list.
    QCOMPARE(previews, QList<QSize>({QSize(640, 768), QSize(640, 480)}));
    QCOMPARE(dialog.sizeBox()->currentText(), QString("640x480"));
    QCOMPARE(slide->firstView()->sceneRect(), QRectF(0, 0, 640, 480));

    // Typing previews too, through 640x600 to 900x600. That size is no preset, so the list leaves
    // "640x480" and shows 1280x1024 as it does on opening.
    dialog.heightBox()->setValue(600);
    dialog.widthBox()->setValue(900);
    QCOMPARE(sceneSize(slide), QSize(900, 600));
    QCOMPARE(dialog.sizeBox()->currentText(), QString("1280x1024"));
    QCOMPARE(dialog.newSizeLabel()->text(), QString("900x600"));

    // "Custom" changes no size and leaves the width ready to type over.
    dialog.percentageBox()->setValue(50);
    // Setting a percentage is enough to switch the mode; the radio button was not clicked.
    QVERIFY(dialog.byPercentageButton()->isChecked());
    // Read after the percentage has been previewed, so the check is that "Custom" keeps the size
    // now on the slide, not the opening one.
    const QSize before = sceneSize(slide);
    dialog.sizeBox()->setCurrentIndex(dialog.sizeBox()->findText("Custom"));
    QVERIFY(dialog.bySizeButton()->isChecked());
    QCOMPARE(sceneSize(slide), before);
    // A spin box edits through an inner QLineEdit. Its selection must be the whole width, so that
    // the next key typed replaces it.
    QCOMPARE(dialog.widthBox()->findChild<QLineEdit *>()->selectedText(), QString::number(before.width()));
}

// Each side is scaled and then clamped by itself, so the proportions can change. 8000x6000 at 400
// percent would be 32000x24000 and ends at 16000x8000; 640x480 at 1 percent would be about 6x5 and
// ends at 16x8.
void TestWbView::canvasPercentage_data()
{
    QTest::addColumn<QSize>("opening");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("150 percent") << QSize(1280, 1024) << 150 << QSize(1920, 1536);
    QTest::newRow("clamped to the largest canvas") << QSize(8000, 6000) << 400 << QSize(16000, 8000);
    QTest::newRow("clamped to the smallest") << QSize(640, 480) << 1 << QSize(16, 8);
}

void TestWbView::canvasPercentage()
{
    QFETCH(QSize, opening);
    QFETCH(int, percent);
    QFETCH(QSize, expected);
    EditBench bench;
    setCanvas(bench.slide(), opening);
    ResizeCanvasDialog dialog(bench.slide(), opening);
    QButtonGroup *modes = dialog.modeGroup();
    // The mode handler is called directly with the button's id, as setting a radio button from
    // code does not count as a click.
    dialog.currentRadioButtonChanged(modes->id(dialog.byPercentageButton()));
    QVERIFY(dialog.percentageBox()->isEnabled());
    QVERIFY(!dialog.widthBox()->isEnabled());
    dialog.percentageBox()->setValue(percent);
    // The width and height boxes are disabled in this mode but still show the clamped result, in
    // step with the canvas.
    QCOMPARE(QSize(dialog.widthBox()->value(), dialog.heightBox()->value()), expected);
    QCOMPARE(sceneSize(bench.slide()), expected);
}

// With nothing drawn there are no contents to fit to, so the slide takes the window's default
// canvas size, here 720x540.
void TestWbView::canvasFitToEmptySlide()
{
    EditBench bench;
    bench.window->setDefaultCanvasSize(QSize(720, 540));
    setCanvas(bench.slide(), QSize(1024, 768));
    ResizeCanvasDialog dialog(bench.slide(), QSize(1024, 768));
    dialog.currentRadioButtonChanged(dialog.modeGroup()->id(dialog.fitToContentsButton()));
    QCOMPARE(sceneSize(bench.slide()), QSize(720, 540));
    for (QWidget *w : QList<QWidget *>{dialog.percentageBox(), dialog.sizeBox(), dialog.widthBox(), dialog.heightBox()})
        QVERIFY(!w->isEnabled());

    // With a shape on it, the contents decide.
    bench.ellipse(QRectF(0, 0, 1500, 900));
    // The mode is already "fit to contents"; the handler is called again because the ellipse was
    // added after the first fit was worked out.
    dialog.currentRadioButtonChanged(dialog.modeGroup()->id(dialog.fitToContentsButton()));
    QCOMPARE(sceneSize(bench.slide()), bench.slide()->contentsRect().size());
}

// Previews change the canvas but record nothing. Cancel puts back the opening size in scene and
// view with the undo count unchanged; OK records one command from the opening size to the final
// one.
void TestWbView::canvasCancelAndOk()
{
    EditBench bench;
    Document *slide = bench.slide();
    setCanvas(slide, QSize(1024, 768));
    const int commands = bench.stack()->count();
    {
        ResizeCanvasDialog dialog(slide, QSize(1024, 768));
        dialog.widthBox()->setValue(1200);
        dialog.sizeBox()->setCurrentIndex(dialog.sizeBox()->findText("480x320"));
        QCOMPARE(sceneSize(slide), QSize(480, 320));
        dialog.reject();
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(sceneSize(slide), QSize(1024, 768));
        QCOMPARE(slide->firstView()->sceneRect(), QRectF(0, 0, 1024, 768));
        QCOMPARE(bench.stack()->count(), commands);
    }
    {
        // OK without any change still records the (unchanged) size once.
        ResizeCanvasDialog dialog(slide, QSize(1024, 768));
        dialog.accept();
        QCOMPARE(dialog.result(), 1);
        QCOMPARE(bench.stack()->count(), commands + 1);
        const QVariantMap map = bench.commandsFrom(commands).value(0);
        QCOMPARE(map.value("newRect").toRectF(), QRectF(0, 0, 1024, 768));
        QCOMPARE(map.value("oldRect").toRectF(), QRectF(0, 0, 1024, 768));
    }
    {
        // An OK'd change is one undoable step back to the opening size.
        ResizeCanvasDialog dialog(slide, QSize(1024, 768));
        dialog.sizeBox()->setCurrentIndex(dialog.sizeBox()->findText("800x600"));
        dialog.accept();
        QCOMPARE(sceneSize(slide), QSize(800, 600));
        // The step below this one is the unchanged size recorded by the previous block, so a
        // single undo that reaches 1024x768 shows that the preview left no step of its own.
        bench.stack()->qUndoStack()->undo();
        QCOMPARE(sceneSize(slide), QSize(1024, 768));
    }
}

// Fit to contents on all slides is judged slide by slide: one with large contents, one with
// contents too small, an empty one already at the default size and the current one, also empty.
// Slides that keep their size must get no command.
void TestWbView::canvasApplyToAllFit()
{
    EditBench bench;
    bench.window->setDefaultCanvasSize(QSize(640, 480));
    Document *first = bench.slide();
    bench.ellipse(QRectF(0, 0, 1500, 900));
    const QSize firstTarget = first->contentsRect().size();

    // newDocument() makes the new slide current, and the bench draws on the current slide. Each
    // slide therefore has to be filled before the next one is made.
    bench.window->newDocument();
    Document *tiny = bench.slide();
    QVERIFY(tiny != first);
    bench.ellipse(QRectF(0, 0, 4, 4)); // contents of 24 x 16 at most: too small to fit to
    bench.window->newDocument();
    Document *empty = bench.slide();
    setCanvas(empty, QSize(640, 480)); // already the default size: unchanged
    bench.window->newDocument();
    Document *current = bench.slide();
    setCanvas(current, QSize(1024, 768));

    // Counted once the drawing is done, so the ellipses' own commands are not mistaken for a
    // resize.
    QHash<GraphicsScene *, int> counts;
    for (Document *s : {first, tiny, empty, current})
        counts.insert(s, s->getUndoStack()->count());
    const QSize tinyBefore = sceneSize(tiny);

    ResizeCanvasDialog dialog(current, QSize(1024, 768));
    dialog.applyToAllBox()->setChecked(true);
    dialog.fitToContentsButton()->setChecked(true);
    dialog.currentRadioButtonChanged(dialog.modeGroup()->id(dialog.fitToContentsButton()));
    dialog.accept();

    QCOMPARE(sceneSize(first), firstTarget);
    QCOMPARE(first->getUndoStack()->count(), counts[first] + 1);
    QCOMPARE(sceneSize(tiny), tinyBefore);
    QCOMPARE(tiny->getUndoStack()->count(), counts[tiny]);
    QCOMPARE(empty->getUndoStack()->count(), counts[empty]);
    // The current slide goes from its opening size to the default, as one command.
    QCOMPARE(sceneSize(current), QSize(640, 480));
    QCOMPARE(current->getUndoStack()->count(), counts[current] + 1);
    // One undo leads from 640x480 to the opening 1024x768, so the preview made when the mode was
    // chosen is not a separate step.
    current->getUndoStack()->qUndoStack()->undo();
    QCOMPARE(sceneSize(current), QSize(1024, 768));
}

// By size, the other slide takes the size chosen in the dialog, whatever its own was: 1280x1024
// becomes 480x320. It gets a command on its own undo stack.
void TestWbView::canvasApplyToAllBySize()
{
    EditBench bench;
    Document *first = bench.slide();
    setCanvas(first, QSize(1280, 1024));
    bench.window->newDocument();
    Document *current = bench.slide();
    setCanvas(current, QSize(1024, 768));
    const int firstCommands = first->getUndoStack()->count();

    ResizeCanvasDialog dialog(current, QSize(1024, 768));
    dialog.sizeBox()->setCurrentIndex(dialog.sizeBox()->findText("480x320"));
    dialog.applyToAllBox()->setChecked(true);
    dialog.accept();
    QCOMPARE(sceneSize(first), QSize(480, 320));
    QCOMPARE(sceneSize(current), QSize(480, 320));
    QCOMPARE(first->getUndoStack()->count(), firstCommands + 1);
}

// The default size is stored when its button is clicked, not on OK. Cancel takes the slide back to
// 1024x768 but leaves the new default in the window and in the user's settings.
void TestWbView::canvasMakeDefaultThenCancel()
{
    EditBench bench;
    setCanvas(bench.slide(), QSize(1024, 768));
    ResizeCanvasDialog dialog(bench.slide(), QSize(1024, 768));
    dialog.sizeBox()->setCurrentIndex(dialog.sizeBox()->findText("480x320"));
    dialog.makeDefaultButton()->click();
    QCOMPARE(dialog.defaultSizeLabel()->text(), QString("480x320"));
    dialog.reject();
    QCOMPARE(sceneSize(bench.slide()), QSize(1024, 768));
    QCOMPARE(bench.window->defaultCanvasSize(), QSize(480, 320));
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Quillmark", "CorvaView");
    QCOMPARE(settings.value("wb_DefaultCanvasSize").toSize(), QSize(480, 320));
}

void TestWbView::canvasDialogFromWindow()
{
    EditBench bench;
    // Declared after the bench, so it is destroyed first and the seam is cleared while the window
    // still exists.
    HookSeam seam;
    setCanvas(bench.slide(), QSize(800, 600));
    seam.hook = [](QDialog *d) {
        auto *dialog = qobject_cast<ResizeCanvasDialog *>(d);
        // A failed QVERIFY returns from the lambda alone, not from the test. The dialog is then
        // not accepted, and the failure is still recorded.
        QVERIFY(dialog);
        QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        dialog->sizeBox()->setCurrentIndex(dialog->sizeBox()->findText("1024x768"));
        dialog->accept();
    };
    bench.window->form()->actionSet_Canvas_Size->setEnabled(true);
    bench.window->form()->actionSet_Canvas_Size->trigger();
    QCOMPARE(seam.titles, QStringList{"Resize Canvas"});
    QCOMPARE(sceneSize(bench.slide()), QSize(1024, 768));
}

// The three disabled boxes must also be unticked, since a user could not clear a tick in a
// disabled box.
void TestWbView::resetDialog()
{
    EditBench bench;
    ResetDialog dialog(nullptr, bench.window.get());
    for (QCheckBox *box : {dialog.resetColorBox(), dialog.resetHighlighterBox(), dialog.resetToolsBox()}) {
        QVERIFY(!box->isEnabled());
        QVERIFY(!box->isChecked());
    }
    QVERIFY(dialog.resetAllLocationsBox()->isEnabled());
    QVERIFY(dialog.resetAllBox()->isEnabled());
    QCOMPARE(dialog.windowTitle(), QString("Reset"));
}

// A tool bar moved to another side serves as the sign of a reset: it returns home if the dialog is
// accepted with "all" or "locations" ticked, and stays where it was moved otherwise.
void TestWbView::resetThroughWindow()
{
    struct Row
    {
        // These rows are a plain loop and not test data rows, so a failure message has to carry
        // the row's name itself.
        const char *name;
        bool all;
        bool locations;
        bool ok;
        bool restored;
    };
    const Row rows[] = {
        {"reset all", true, false, true, true},
        {"reset all and locations (twice)", true, true, true, true},
        {"locations only", false, true, true, true},
        {"nothing checked", false, false, true, false},
        {"cancel", true, true, false, false},
    };
    for (const Row &row : rows) {
        // A new window for each row, so a tool bar moved or restored by one row does not affect
        // the next.
        EditBench bench;
        HookSeam seam;
        QToolBar *bar = bench.window->viewToolBar();
        const Qt::ToolBarArea home = bench.window->toolBarArea(bar);
        bench.window->addToolBar(Qt::RightToolBarArea, bar);
        // If the bar had started on the right, the move would change nothing and the final
        // comparison would prove nothing.
        QVERIFY(bench.window->toolBarArea(bar) != home);
        seam.hook = [&](QDialog *d) {
            auto *dialog = qobject_cast<ResetDialog *>(d);
            QVERIFY(dialog);
            dialog->resetAllBox()->setChecked(row.all);
            dialog->resetAllLocationsBox()->setChecked(row.locations);
            if (row.ok)
                dialog->accept();
            else
                dialog->reject();
        };
        bench.window->form()->actionReset->setEnabled(true);
        bench.window->form()->actionReset->trigger();
        // One dialog is expected even in the row that ticks both boxes and so restores the
        // locations twice.
        QVERIFY2(seam.titles == QStringList{"Reset"}, row.name);
        QVERIFY2((bench.window->toolBarArea(bar) == home) == row.restored, row.name);
    }

    // Without a slide there is nothing to offer the dialog for.
    EditBench bench;
    // The seam is in place although no dialog is expected: one that did open would be recorded
    // instead of waiting for an answer.
    HookSeam seam;
    bench.window->closeAllWorkbooks();
    QVERIFY(!bench.window->currentDocument());
    bench.window->resetSettings();
    QVERIFY(seam.titles.isEmpty());
}

QTEST_MAIN(TestWbView)
#include "tst_wbview.moc"
