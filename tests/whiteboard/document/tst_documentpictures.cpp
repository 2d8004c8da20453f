// Pictures and texts that reach a slide from outside the drawing tools (drops, pictures handed in
// by the window), the link bar over link texts, tool changes and the workbook's modified mark.

#include "documentfixture.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "whiteboard/minitoolbars/urlminitoolbar.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/commands/commandid.h"

#include "../../support/openwatch.h"

#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QCursor>
#include <QtTest/QtTest>
#include <QtWidgets/QGraphicsSceneDragDropEvent>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

using namespace KR;

namespace {
// Clicks the button with the given text (none: the box is closed unanswered) and keeps the texts.
struct AnsweringSeam : KrDialogSeam
{
    QString answer;
    // One entry per exec call, written as "title|text", so its size is also the number of
    // questions asked.
    QStringList texts;
    int exec(QMessageBox *box) override
    {
        texts << box->windowTitle() + QLatin1Char('|') + box->text();
        // The text has to match exactly. With an answer that fits no button, nothing is clicked
        // and the box counts as closed without a choice.
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == answer)
                b->click();
        }
        // The result is 0 whichever button was clicked, so the code under test has to learn the
        // choice from the box's clicked button and not from this value.
        return 0;
    }
    // A box opened through show neither appears nor leaves an entry in texts; just those run
    // through exec are recorded.
    void show(QMessageBox *) override {}
};

QPixmap picture(int w, int h)
{
    QPixmap p(w, h);
    // A new QPixmap holds undefined pixels until it is filled.
    p.fill(Qt::darkCyan);
    return p;
}

// Drops data on the slide at a point; true when the drop was accepted.
bool drop(Document &doc, QMimeData *data, const QPointF &at)
{
    QGraphicsSceneDragDropEvent e(QEvent::GraphicsSceneDrop);
    e.setMimeData(data);
    e.setScenePos(at);
    e.setPossibleActions(Qt::CopyAction);
    e.setProposedAction(Qt::CopyAction);
    // A QEvent starts out accepted. Cleared here, the flag is set at the end only if the slide
    // really took the drop.
    e.setAccepted(false);
    // sendEvent returns after the drop has been handled, and the event does not own the mime data.
    // That is why the callers delete it themselves right after drop returns.
    QApplication::sendEvent(&doc, &e);
    return e.isAccepted() && e.dropAction() == Qt::CopyAction;
}

// i is the index of the command on the undo stack that brought the item. The result is null when
// that item is not an Image.
Image *imageOf(const DocumentFixture &f, int i) { return dynamic_cast<Image *>(f.itemOf(i)); }
} // namespace

class TestDocumentPictures : public QObject
{
    Q_OBJECT
private:
    // Kr keeps a pointer to this seam from initTestCase on, so it is a member and lives as long as
    // the test object, not just one test.
    AnsweringSeam m_seam;
    // Holds a.png, a real 40x20 picture, and notes.txt, which exists but is no picture. The
    // directory is deleted with the test object.
    QTemporaryDir m_files;

private slots:
    void initTestCase()
    {
        Kr::setDialogSeam(&m_seam);
        QVERIFY(picture(40, 20).save(m_files.filePath(QStringLiteral("a.png"))));
        QFile text(m_files.filePath(QStringLiteral("notes.txt")));
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a picture") > 0);
    }
    // Qt Test runs this before each test and each data row. Without it, the answer of one row,
    // such as "Resize Slide", and its recorded texts would carry over into the next.
    void init()
    {
        m_seam.answer.clear();
        m_seam.texts.clear();
    }

    void dropOntoAViewerSlideIsRefused()
    {
        DocumentFixture f;
        // Sharing is what makes the difference: droppedImageLandsCentred drops the same kind of
        // data without setting this flag, and there the picture is accepted and added.
        f.window.book.shared = true;
        auto *data = new QMimeData;
        data->setImageData(picture(10, 10).toImage());
        QVERIFY(!drop(f.doc, data, {50, 50}));
        QCOMPARE(f.stack()->count(), 0);
        delete data;
    }

    void droppedFilesAddTheirPicturesCentredAndWarnAboutTheRest()
    {
        DocumentFixture f;
        auto *data = new QMimeData;
        // One usable picture and three ways to fail: a file that is no image, a local path that
        // does not exist, and a web address. The good picture must still be added, and the
        // failures together give a single message, not one each.
        data->setUrls({QUrl::fromLocalFile(m_files.filePath(QStringLiteral("a.png"))),
                       QUrl::fromLocalFile(m_files.filePath(QStringLiteral("notes.txt"))),
                       QUrl::fromLocalFile(m_files.filePath(QStringLiteral("missing.png"))),
                       QUrl(QStringLiteral("https://pictures.test/nowhere/here.png"))});
        QVERIFY(drop(f.doc, data, {100, 100}));
        delete data;
        QCOMPARE(f.commandIds(), QList<int>{AddShapeCommandId});
        Image *image = imageOf(f, 0);
        QVERIFY(image);
        // The centre of the picture's integer rect (19, 9) lands on the drop point.
        QCOMPARE(image->pos(), QPointF(81, 91));
        QCOMPARE(image->rect(), QRectF(0, 0, 40, 20));
        QVERIFY(image->isSelected());
        // The file's own bytes are stored, and the add command went to the participants.
        QVERIFY(image->imageId() >= 0);
        QFile file(m_files.filePath(QStringLiteral("a.png")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(f.window.book.imageStore()->entry(image->imageId()).bytes, file.readAll());
        QCOMPARE(m_seam.texts,
                 QStringList{QStringLiteral("Error dropping|E1010400: Not all of the dropped items couldn't be "
                                            "processed into images.\nPlease only drop image files.")});
    }

    void dropOfAWebLinkNamingNoLocalFileAddsNothingSilently()
    {
        DocumentFixture f;
        auto *data = new QMimeData;
        data->setUrls({QUrl(QStringLiteral("https://pictures.test/no/such/file.png"))});
        // The drop is accepted even though nothing comes of it, so the empty stack and the missing
        // message are what this test is about. Next to local files that fail, as in the test
        // above, a warning does appear.
        QVERIFY(drop(f.doc, data, {10, 10}));
        delete data;
        QCOMPARE(f.stack()->count(), 0);
        QVERIFY(m_seam.texts.isEmpty());
    }

    void droppedTextIsNoWiderThanTheSlide_data()
    {
        QTest::addColumn<bool>("html");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("capped");
        // 200 letters without a space offer no place to break, so the text's natural width is far
        // beyond the slide's. The short text in the next row has to keep its own width.
        QTest::newRow("wide html") << true << QStringLiteral("<p>%1</p>").arg(QString(200, QLatin1Char('w'))) << true;
        QTest::newRow("narrow html") << true << QStringLiteral("<b>short</b>") << false;
        QTest::newRow("wide plain text") << false << QString(200, QLatin1Char('w')) << true;
    }
    void droppedTextIsNoWiderThanTheSlide()
    {
        QFETCH(bool, html);
        QFETCH(QString, content);
        QFETCH(bool, capped);
        DocumentFixture f;
        auto *data = new QMimeData;
        if (html)
            data->setHtml(content);
        else
            data->setText(content);
        QVERIFY(drop(f.doc, data, {200, 150}));
        delete data;
        QCOMPARE(f.commandIds(), QList<int>{AddShapeCommandId});
        auto *text = dynamic_cast<Text *>(f.itemOf(0));
        QVERIFY(text);
        // 400 is the width the text now wraps at. -1 is QGraphicsTextItem's value for no set
        // width, so a narrow text stays free to grow.
        if (capped)
            QCOMPARE(text->textWidth(), 400.0);
        else
            QCOMPARE(text->textWidth(), -1.0);
    }

    // Dropped HTML is outside data: a picture it names is never read from disk, neither while
    // the drop is measured nor when the new text is drawn.
    void droppedHtmlOpensNoLocalFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("secret.png"));
        QImage red(40, 40, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(path));
        // The watch starts after the picture is saved, since writing the file opens it too and
        // would be counted.
        OpenWatch watch(dir.path());
        // A watch that failed to start would report no opened files, and the check at the end
        // would then pass without proving anything.
        QVERIFY(watch.isValid());
        DocumentFixture f;
        auto *data = new QMimeData;
        data->setHtml(QStringLiteral("<p>x<img src=\"%1\"></p>").arg(path));
        QVERIFY(drop(f.doc, data, {200, 150}));
        delete data;
        QImage shown(400, 300, QImage::Format_ARGB32);
        QPainter painter(&shown);
        // Painting the whole slide makes the new text lay out and draw itself, the second moment
        // at which the named picture could be loaded.
        f.doc.render(&painter);
        painter.end();
        QCOMPARE(watch.opened(), QStringList());
    }

    void droppedImageLandsCentred()
    {
        DocumentFixture f;
        auto *data = new QMimeData;
        data->setImageData(picture(20, 10).toImage());
        QVERIFY(drop(f.doc, data, {50, 50}));
        delete data;
        QCOMPARE(f.commandIds(), QList<int>{AddShapeCommandId});
        // The integer rect of a 20x10 picture has its centre at (9, 4), so dropping at (50, 50)
        // puts the corner at (50 - 9, 50 - 4) = (41, 46).
        QCOMPARE(imageOf(f, 0)->pos(), QPointF(41, 46));
    }

    void largePictureResizesTheSlideOrIsScaled_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QList<int>>("commands");
        QTest::addColumn<QRectF>("slide");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<int>("questions");
        const QRectF square(0, 0, 1000, 1000);
        // The slide takes the picture's size in both directions: it grows from 1000 to 2000 in
        // width and shrinks from 1000 to 500 in height.
        QTest::newRow("resize") << QSize(2000, 500) << "Resize Slide"
                                << QList<int>{SetBackgroundRectCommandId, AddShapeCommandId} << QRectF(0, 0, 2000, 500)
                                << QRectF(0, 0, 2000, 500) << 1;
        // The width is the tighter side: 1000 / 2000 = 0.5, and the same factor turns the height
        // of 500 into 250.
        QTest::newRow("scale keeps the aspect") << QSize(2000, 500) << "Scale Contents" << QList<int>{AddShapeCommandId}
                                                << square << QRectF(0, 0, 1000, 250) << 1;
        // One pixel too tall is enough to be asked. Without an answer the picture is still added,
        // at full size, and the slide keeps its own size, so the last row of the picture lies
        // outside.
        QTest::newRow("closed unanswered") << QSize(1000, 1001) << "" << QList<int>{AddShapeCommandId} << square
                                           << QRectF(0, 0, 1000, 1001) << 1;
        // A picture that just fits raises no question, so the answer given here is never used.
        QTest::newRow("exactly the slide's size") << QSize(1000, 1000) << "Scale Contents"
                                                  << QList<int>{AddShapeCommandId} << square << square << 0;
    }
    void largePictureResizesTheSlideOrIsScaled()
    {
        QFETCH(QSize, size);
        QFETCH(QString, answer);
        QFETCH(QList<int>, commands);
        QFETCH(QRectF, slide);
        QFETCH(QRectF, rect);
        QFETCH(int, questions);
        DocumentFixture f;
        f.doc.setSceneRect(0, 0, 1000, 1000);
        m_seam.answer = answer;
        // The way the window hands in pasted, captured and downloaded pictures.
        f.doc.addImageShape(picture(size.width(), size.height()), true);
        QCOMPARE(m_seam.texts.size(), questions);
        QCOMPARE(f.commandIds(), commands);
        QCOMPARE(f.doc.sceneRect(), slide);
        // The add command is the last one pushed: index 1 when the slide was resized first,
        // otherwise 0.
        Image *image = imageOf(f, commands.size() - 1);
        QCOMPARE(image->rect(), rect);
        QCOMPARE(image->pos(), QPointF(0, 0));
        QVERIFY(image->isSelected());
        // Undo takes the picture, then the slide's size, back.
        f.stack()->qUndoStack()->undo();
        // Undo takes the item off the scene but must not destroy it, as the pointer is still used
        // here and a redo would need the item again.
        QVERIFY(!image->scene());
        if (commands.size() == 2) {
            f.stack()->qUndoStack()->undo();
            QCOMPARE(f.doc.sceneRect(), QRectF(0, 0, 1000, 1000));
        }
    }

    void otherToolsLeaveTheDrawingToolInForce_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("toolAfter");
        // The first three rows are one-time actions: the window is asked to do something and the
        // ellipse stays the drawing tool. The rectangle row shows the contrast, a real drawing
        // tool that replaces it without an extra call.
        QTest::newRow("screen capture") << int(Item::ScreenCaptureTool) << "capture" << int(Item::EllipseItem);
        QTest::newRow("image file") << int(Item::ImageItem) << "image dialog" << int(Item::EllipseItem);
        QTest::newRow("image from a link") << int(Item::ImageUrlTool) << "from link 0" << int(Item::EllipseItem);
        QTest::newRow("rectangle") << int(Item::RectangleItem) << "" << int(Item::RectangleItem);
    }
    void otherToolsLeaveTheDrawingToolInForce()
    {
        QFETCH(int, tool);
        QFETCH(QString, call);
        QFETCH(int, toolAfter);
        DocumentFixture f;
        f.doc.setTool(Item::EllipseItem, Item::FilledStyle);
        f.doc.setToolBrush(QBrush(Qt::red), Item::SolidStyle);
        f.doc.slotCurrentToolChanged(Item::EItem(tool), Item::OutlineStyle);
        QCOMPARE(f.doc.tool(), toolAfter);
        QStringList expected;
        // The window's own action comes before the two property updates, and those carry the
        // number of the chosen tool even where the drawing tool stays the ellipse.
        if (!call.isEmpty())
            expected << call;
        expected << QStringLiteral("properties %1 1 2 1").arg(tool) << QStringLiteral("style 2");
        // The whole log is compared, so the setTool and setToolBrush calls above must not have
        // reported anything to the window.
        QCOMPARE(f.window.calls, expected);
        QCOMPARE(f.window.viewUpdates, 1);
    }

    void toolChoiceWhilePointingClearsThePointersFirst()
    {
        DocumentFixture f;
        f.window.setPointerOn(true);
        f.doc.slotCurrentToolChanged(Item::SelectTool, Item::OutlineStyle);
        // Only the first three calls and their order are fixed here; what the tool change reports
        // afterwards is left open.
        QCOMPARE(f.window.calls.mid(0, 3), (QStringList{QStringLiteral("cp 1"), QStringLiteral("clear pointers 1"),
                                                         QStringLiteral("stop pointing")}));
    }

    void undoIndexMarksTheWorkbookModified_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<int>("savedIndex");
        QTest::addColumn<bool>("modified");
        // The drag pushes one command and moves the undo index from 0 to 1, away from the saved 0.
        // In the other rows the index moves just the same, but reading a file or a saved index of
        // -1 keeps the mark off.
        QTest::newRow("moved from the saved index") << false << 0 << true;
        QTest::newRow("while a file is read") << true << 0 << false;
        QTest::newRow("slide without a saved index") << false << -1 << false;
    }
    void undoIndexMarksTheWorkbookModified()
    {
        QFETCH(bool, loading);
        QFETCH(int, savedIndex);
        QFETCH(bool, modified);
        DocumentFixture f;
        f.doc.setSavedUndoIndex(savedIndex);
        // Has to be set before the drag, because the mark is decided when the index changes.
        f.window.setLoadingFile(loading);
        f.doc.setTool(Item::RectangleItem, Item::OutlineStyle);
        f.drag({{10, 10}, {50, 40}});
        QCOMPARE(f.window.book.modified, modified);
        // Back at the saved index the mark stays.
        f.stack()->qUndoStack()->undo();
        QCOMPARE(f.window.book.modified, modified);
    }

    void selectAllDuringARectangleDragSelectsNothing()
    {
        DocumentFixture f;
        f.doc.setTool(Item::RectangleItem, Item::OutlineStyle);
        f.drag({{10, 10}, {50, 40}});
        // Press and move without a release leave the second rectangle half drawn. The first one is
        // already finished, and even that must not be selected in the meantime.
        f.mouse(QEvent::GraphicsSceneMousePress, {100, 100}, {100, 100}, Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
        f.mouse(QEvent::GraphicsSceneMouseMove, {150, 150}, {100, 100}, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        f.doc.selectAll();
        QVERIFY(f.doc.selectedItems().isEmpty());
        f.mouse(QEvent::GraphicsSceneMouseRelease, {150, 150}, {100, 100}, Qt::LeftButton, Qt::NoButton,
                Qt::NoModifier);
        // The same call after the release selects both rectangles, which shows that the running
        // drag was what held it back.
        f.doc.selectAll();
        QCOMPARE(f.doc.selectedItems().size(), 2);
    }

    void linkBarStandsAboveTheTextAndOpensItsLink_data()
    {
        QTest::addColumn<bool>("presenter");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("for everyone") << true << 0 << QStringList{QStringLiteral("open https://docs.test/a 1")};
        QTest::newRow("for me") << false << 1 << QStringList{QStringLiteral("open https://docs.test/a 0")};
        // A button number the slide does not know opens nothing, yet the bar is hidden as in the
        // other rows.
        QTest::newRow("unknown button") << true << 7 << QStringList();
    }
    void linkBarStandsAboveTheTextAndOpensItsLink()
    {
        QFETCH(bool, presenter);
        QFETCH(int, button);
        QFETCH(QStringList, calls);
        // Declared before the fixture, so it is destroyed after it and the window's pointer to the
        // bar stays valid for the fixture's whole life.
        UrlMiniToolbar bar;
        DocumentFixture f;
        f.window.setUrlMiniToolbar(&bar);
        f.window.setPresenter(presenter);
        Text *text = f.doc.createTextItem(QStringLiteral("a link"), 1.0);
        text->setUrlLink(QStringLiteral("https://docs.test/a"));
        text->setIsUrlLink(true, &f.doc);
        text->setPos(QPointF(50, 50));
        // The command puts the text on the slide, so the press below finds it there.
        pushCommand(std::make_unique<AddShapeCommand>(&f.doc, text, false, -1));
        QCursor::setPos(500, 400);
        // A press 5 right and 6 down of the text's corner.
        f.mouse(QEvent::GraphicsSceneMousePress, {55, 56}, {55, 56}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCOMPARE(bar.textItem(), static_cast<Item *>(text));
        QVERIFY(bar.isVisible());
        // The press's distance from the text's corner, (5, 6), is taken off the cursor position,
        // and the bar then stands 35 pixels higher. With the cursor at (500, 400) that is (495,
        // 359).
        QCOMPARE(bar.pos(), QCursor::pos() - QPoint(5, 6) - QPoint(0, 35));
        auto *everyone = bar.findChild<QPushButton *>();
        QCOMPARE(everyone->text(), QStringLiteral("Launch For Everyone"));
        QCOMPARE(everyone->isEnabled(), presenter);

        // A second slide of the same window does not act on this slide's text.
        Document other(&f.window, &f.window.book, 2);
        // The bar must keep its text through this call, since this slide's own handling below
        // still has to find the link.
        other.SlotUrlMiniToolbarButtonPressed(button);
        QVERIFY(f.window.calls.isEmpty());

        f.window.calls.clear();
        f.doc.SlotUrlMiniToolbarButtonPressed(button);
        QCOMPARE(f.window.calls, calls);
        QVERIFY(!bar.isVisible());
    }

    void ctrlClickOnALinkOpensItForEveryone()
    {
        UrlMiniToolbar bar;
        DocumentFixture f;
        f.window.setUrlMiniToolbar(&bar);
        f.window.setPresenter(true);
        Text *text = f.doc.createTextItem(QStringLiteral("a link"), 1.0);
        text->setUrlLink(QStringLiteral("https://docs.test/b"));
        text->setIsUrlLink(true, &f.doc);
        text->setPos(QPointF(50, 50));
        pushCommand(std::make_unique<AddShapeCommand>(&f.doc, text, false, -1));
        f.mouse(QEvent::GraphicsSceneMousePress, {55, 56}, {55, 56}, Qt::LeftButton, Qt::LeftButton,
                Qt::ControlModifier);
        f.mouse(QEvent::GraphicsSceneMouseRelease, {55, 56}, {55, 56}, Qt::LeftButton, Qt::NoButton,
                Qt::ControlModifier);
        // Comparing the full list makes sure that press and release together open the link once,
        // not twice. Without Ctrl, the same press brings up the bar instead.
        QCOMPARE(f.window.calls, QStringList{QStringLiteral("open https://docs.test/b 1")});
        QVERIFY(!bar.isVisible());
    }

    void linkBarForgetsATextThatIsGone()
    {
        UrlMiniToolbar bar;
        DocumentFixture f;
        f.window.setUrlMiniToolbar(&bar);
        // This text is never pushed as a command, so the test still owns it and can delete it
        // below.
        auto *text = f.doc.createTextItem(QStringLiteral("gone"), 1.0);
        text->setIsUrlLink(true, &f.doc);
        f.doc.showUrlMiniToolbar(text);
        QVERIFY(bar.isVisible());
        // Deleted while the bar is showing it. The bar has to drop its pointer by itself, or the
        // click below would work on a destroyed item.
        delete text;
        QCOMPARE(bar.textItem(), nullptr);
        // The bar's own button reaches the slide, which opens nothing and hides the bar.
        Document withBar(&f.window, &f.window.book, 2);
        for (QPushButton *button : bar.findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Launch For Me"))
                button->click();
        }
        QVERIFY(f.window.calls.isEmpty());
        QVERIFY(!bar.isVisible());
    }
};

// Supplies main with a QApplication, which the pixmaps, the scenes and the widgets here need
// before they can be created.
QTEST_MAIN(TestDocumentPictures)
#include "tst_documentpictures.moc"
