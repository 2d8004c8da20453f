// Save and open: a workbook read back from its file has equal slides (shapes, stacks, undo
// indexes, names and order, pictures), and undo after the reload gives the values the original
// gives, for a full and for a compressed save; a file the Python codec wrote opens as well.

#include "workbookfixture.h"

#include "whiteboard/document/document.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/shapes/line.h"
#include "whiteboard/shapes/polygon.h"
#include "whiteboard/shapes/text.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/commands/commandid.h"
#include "whiteboard/commands/moveshapecommand.h"
#include "whiteboard/commands/removeshapecommand.h"
#include "whiteboard/commands/setbackgroundimagecommand.h"
#include "whiteboard/commands/setshapebrushcommand.h"
#include "whiteboard/commands/setshapeopacitycommand.h"
#include "whiteboard/commands/setshapepolygoncommand.h"
#include "whiteboard/commands/setshapetextcommand.h"
#include "whiteboard/commands/setshapezordercommand.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/network/wbsave2file.h"
#include "whiteboard/receiver/whiteboardnetworkcallback.h"
#include "whiteboard/workbook/workbookfile.h"

#include <QtCore/QBuffer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtTest/QtTest>

using namespace KR;

namespace {

// What a slide shows and can undo: each item's own map by id, the stack and its index.
struct SlideState {
    // Keyed by item id, so two slides compare equal whatever order their scenes list the items in;
    // stacking still counts through what each item saves.
    QMap<int, QVariantMap> items;
    int count = 0;
    int index = 0;
    int background = -1;
    QRectF rect;
    bool operator==(const SlideState &o) const
    {
        return items == o.items && count == o.count && index == o.index && background == o.background && rect == o.rect;
    }
};

// The map is taken by value: the entry is removed from a copy and the caller's map stays whole.
QVariantMap comparable(QVariantMap map)
{
    // Renderings are made anew on each side; their pixels are not what is compared.
    map.remove(QStringLiteral("newTextImage"));
    return map;
}

SlideState stateOf(GraphicsScene *slide)
{
    SlideState s;
    // A scene can hold graphics items that are no shapes of the slide; those give null and are
    // passed over.
    for (QGraphicsItem *g : slide->items()) {
        if (Item *item = slide->itemFromGraphicsItem(g))
            s.items.insert(item->id(), comparable(item->save()));
    }
    s.count = slide->getUndoStack()->count();
    s.index = slide->getUndoStack()->index();
    s.background = slide->backgroundImageId();
    s.rect = slide->sceneRect();
    return s;
}

char *describe(const SlideState &s)
{
    QString text = QStringLiteral("count %1 index %2 background %3 items").arg(s.count).arg(s.index).arg(s.background);
    // Only the opacity of each item goes into the text. When two states differ in some other
    // value, the failure may print two equal lines, and the maps have to be compared in a
    // debugger.
    for (auto it = s.items.constBegin(); it != s.items.constEnd(); ++it)
        text += QStringLiteral(" %1:%2").arg(it.key()).arg(it.value().value("o").toDouble());
    // QtTest frees the returned text with delete[], so it has to be an allocation made by qstrdup.
    return qstrdup(qPrintable(text));
}

QPixmap picture(Qt::GlobalColor color, int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(color);
    return QPixmap::fromImage(image);
}

// Translates only the add command's undo text.
class AddTextTranslator : public QTranslator
{
public:
    // A null string tells Qt that there is no translation here, so other texts keep their source
    // wording.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return qstrcmp(sourceText, "Add %1") == 0 ? QStringLiteral("Ajouter %1") : QString();
    }
    // A QTranslator without loaded data reports itself empty. This one translates in code, so it
    // has to say otherwise.
    bool isEmpty() const override { return false; }
};

// The undo texts of every slide's add commands, sorted.
QStringList addTexts(Workbook *book)
{
    // Sorting at the end makes the list independent of tab order and of the order in which shapes
    // were added.
    QStringList texts;
    for (GraphicsView *view : book->slideViews()) {
        UndoStack *stack = view->graphicsScene()->getUndoStack();
        for (int i = 0; i < stack->count(); ++i) {
            if (stack->command(i)->id() == AddShapeCommandId)
                texts << stack->command(i)->text();
        }
    }
    texts.sort();
    return texts;
}

} // namespace

namespace QTest {
// QCOMPARE uses this specialization to print a state when a comparison fails; it must be declared
// before the first comparison that needs it.
template <> char *toString(const SlideState &s)
{
    return describe(s);
}
} // namespace QTest

// Saves a workbook from one window and opens it in another, then compares both as lists of
// SlideState. build() makes the rich example that most tests share, states() takes what is shown
// now, and undoAll() walks the histories back to their start. As undoAll() changes the book it is
// given, comparisons of the present state have to come first.
class TestWorkbookOpen : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Two slides: shapes of every kind with changes of their own, a picture shape, a picture
    // background, some commands undone; the second slide renamed and moved first.
    Workbook *build(WorkbookWindow &window)
    {
        // Slide 0 ends with ten commands: four for the ellipse, two for the text, one for the
        // picture, one for the background and two for the line.
        Workbook *book = window.newWorkbook(3);
        book->addSlide(-1);
        Document *one = book->documentById(0);
        Document *two = book->documentById(1);
        one->setSceneRect(0, 0, 640, 480);
        two->setSceneRect(0, 0, 800, 600);

        Ellipse *e = one->newEllipse(QRectF(10, 10, 60, 40), QBrush(Qt::yellow), QPen(Qt::blue), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(one, e, false, -1));
        pushCommand(std::make_unique<SetShapeOpacityCommand>(one, e, 1.0, 0.6, false, -1));
        pushCommand(std::make_unique<SetShapeBrushCommand>(one, e, QBrush(Qt::yellow),
                                                           QBrush(Qt::green, Qt::Dense4Pattern), false, -1));
        // By now the ellipse has been added, so zValue() is the value it really has on the slide,
        // and undo returns to that one.
        pushCommand(std::make_unique<SetShapeZOrderCommand>(one, e, e->zValue(), 9.0, false, -1));
        Text *t = one->createTextItem(QStringLiteral("<p>first</p>"), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(one, t, false, -1));
        pushCommand(std::make_unique<SetShapeTextCommand>(one, t, QStringLiteral("<p>first</p>"),
                                                          QStringLiteral("<p>second</p>"), false, -1));
        // The picture goes into the store first, because the shape refers to it by the id the
        // store gives out.
        const int picId = book->imageStore()->addPixmap(nullptr, 0, picture(Qt::red, 12));
        pushCommand(std::make_unique<AddShapeCommand>(one, one->newImageShape(picture(Qt::red, 12), picId), false, -1));
        const int bgId = book->imageStore()->addPixmap(nullptr, 0, picture(Qt::blue, 20));
        pushCommand(std::make_unique<SetBackgroundImageCommand>(one, bgId, false, -1, false));
        Line *l = one->newLine(QLineF(0, 0, 50, 50), QPen(Qt::black), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(one, l, false, -1));
        pushCommand(std::make_unique<MoveShapeCommand>(one, l, QPointF(0, 0), QPointF(30, 30), false, -1));
        // Of ten commands nine stay done, so the saved file has to keep both the undone move and
        // an index below the count.
        one->getUndoStack()->setIndex(one->getUndoStack()->count() - 1); // the move is undone

        QPolygonF triangle;
        triangle << QPointF(0, 0) << QPointF(40, 0) << QPointF(20, 30);
        Polygon *p = two->newPolygon(triangle, QBrush(Qt::cyan), QPen(Qt::red), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(two, p, false, -1));
        // The polygon is copied before it is moved, so triangle still holds the old points for
        // undo.
        pushCommand(std::make_unique<SetShapePolygonCommand>(two, p, triangle, QPolygonF(triangle).translated(5, 5),
                                                             false, -1));
        // Added and removed again: the shape is absent from the slide but lives on in the history,
        // and undoing one step must bring it back.
        Ellipse *gone = two->newEllipse(QRectF(0, 0, 5, 5), QBrush(Qt::red), QPen(Qt::red), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(two, gone, false, -1));
        pushCommand(std::make_unique<RemoveShapeCommand>(two, gone, false, -1));
        book->setSlideName(1, QStringLiteral("Results"), true);
        // Now the tab order is slide 1, slide 0. A reader that orders slides by id would put them
        // the wrong way round.
        book->moveSlideView(book->slideViews().at(1), 0);
        book->setCurrentSlideIndex(0); // "Results", slide 1
        return book;
    }

    static QList<SlideState> states(Workbook *book)
    {
        QList<SlideState> out;
        // The list follows the tab order, so two books compare equal only if their slides also
        // stand in the same order.
        for (GraphicsView *view : book->slideViews())
            out << stateOf(view->graphicsScene());
        return out;
    }

    // Undoes every command of every slide one by one, noting the slide after each.
    static QList<SlideState> undoAll(Workbook *book)
    {
        QList<SlideState> out;
        for (GraphicsView *view : book->slideViews()) {
            UndoStack *stack = view->graphicsScene()->getUndoStack();
            // Starts from the present index, so commands already undone are not counted: the
            // example gives 9 states for slide 0 and 4 for slide 1. Every stack is left at index
            // 0.
            while (stack->index() > 0) {
                stack->setIndex(stack->index() - 1);
                out << stateOf(view->graphicsScene());
            }
        }
        return out;
    }

private slots:
    void saveThenOpenGivesEqualSlides()
    {
        AnswerSeam seam;
        WorkbookWindow window;
        Workbook *book = build(window);
        const QString file = path("equal.krd");
        QString error;
        QVERIFY2(WorkbookFile::save(&window, book, file, false, QStringLiteral("test"), &error), qPrintable(error));

        // A second window, so that what is read can come only from the file and not from the first
        // book or its picture store.
        WorkbookWindow reader;
        Workbook *read = WorkbookFile::open(&reader, file, &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(states(read), states(book));
        QCOMPARE(read->count(), 2);
        QCOMPARE(read->slideTabText(0), QStringLiteral("Results"));
        // The slide with id 0 kept its default name and now stands second.
        QCOMPARE(read->slideTabText(1), QStringLiteral("slide1"));
        // Tab 0 was current when saving, and that is the slide with id 1.
        QCOMPARE(read->currentScene()->sceneId(), 1);
        QCOMPARE(read->name(), QStringLiteral("equal.krd"));
        QCOMPARE(read->fileName(), file);
        // Building the slides on opening adds shapes and slides, yet a book just read has nothing
        // to save.
        QVERIFY(!read->isModified());
        // The pictures: the same bytes under the same ids, shown by the shape and the background.
        const QMultiMap<int, int> usage = book->imageUsage();
        // Goes through the pictures in use only, as the others are not written. uniqueKeys gives a
        // picture used in several places once.
        for (int imageId : usage.uniqueKeys())
            QCOMPARE(read->imageStore()->entry(imageId).bytes, book->imageStore()->entry(imageId).bytes);
        // No event loop runs between open and this check: the pictures of a file are in place when
        // open returns.
        QVERIFY(read->sceneById(0)->hasBackgroundPixmap());
        for (QGraphicsItem *g : read->sceneById(0)->items()) {
            // The size tells the two pictures apart: the shape's is 12 by 12, the background's 20
            // by 20.
            if (auto *image = dynamic_cast<Image *>(g))
                QCOMPARE(image->pixmap().size(), QSize(12, 12));
        }
    }

    // A slide of many shapes opens with its area index built, at a moderate depth: left to Qt,
    // the index was built at the slide's first paint, so deep that it held the window for seconds.
    // A small slide keeps Qt's own choice.
    void largeSlideOpensWithItsIndexBuilt()
    {
        AnswerSeam seam;
        WorkbookWindow window;
        Workbook *book = build(window);
        Document *large = book->documentById(0);
        // The inclusive bound pushes one command more than LargeSlideCommands, on top of those
        // from build(), so the slide is clearly over the limit.
        for (int i = 0; i <= GraphicsScene::LargeSlideCommands; ++i)
            pushCommand(std::make_unique<AddShapeCommand>(
                large, large->newLine(QLineF(i % 600, i % 400, i % 600 + 9, i % 400 + 3), QPen(Qt::red), 1.0), false,
                -1));
        const QString file = path("large.krd");
        QString error;
        QVERIFY2(WorkbookFile::save(&window, book, file, false, QStringLiteral("test"), &error), qPrintable(error));

        WorkbookWindow reader;
        Workbook *read = WorkbookFile::open(&reader, file, &error);
        QVERIFY2(read, qPrintable(error));
        GraphicsScene *opened = read->sceneById(0);
        // Slide 1 keeps depth 0, the value by which Qt chooses the depth itself.
        QCOMPARE(opened->bspTreeDepth(), 10);
        QCOMPARE(read->sceneById(1)->bspTreeDepth(), 0);
        // The index is an internal class of Qt, so it is looked up among the scene's children by
        // class name, without a private header.
        QObject *areaIndex = nullptr;
        for (QObject *child : opened->children())
            if (child->inherits("QGraphicsSceneIndex"))
                areaIndex = child;
        QVERIFY(areaIndex);
        // Qt's index puts off its building with a timer. No timer on the object means that no
        // building is left for the first paint.
        QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(areaIndex).isEmpty());
        const QRectF area(100, 50, 40, 30);
        // The depth must not change what is found: the original scene serves as the reference for
        // the same area.
        QCOMPARE(opened->items(area).size(), large->items(area).size());
    }

    // A read translates each undo text once; the next read, after a change of language, takes
    // the new language (nothing worked out during one read is kept for the next).
    void undoTextsFollowTheLanguageOfEachRead()
    {
        AnswerSeam seam;
        WorkbookWindow window;
        const QString file = path("language.krd");
        QString error;
        QVERIFY2(WorkbookFile::save(&window, build(window), file, false, QStringLiteral("test"), &error),
                 qPrintable(error));
        WorkbookWindow reader;
        Workbook *english = WorkbookFile::open(&reader, file, &error);
        QVERIFY2(english, qPrintable(error));
        // In sorted order. There are two ellipses because the one removed from slide 1 still has
        // its add command in the history.
        const QStringList expected{QStringLiteral("Add Ellipse"), QStringLiteral("Add Ellipse"),
                                   QStringLiteral("Add Image"),   QStringLiteral("Add Line"),
                                   QStringLiteral("Add Polygon"), QStringLiteral("Add Text")};
        QCOMPARE(addTexts(english), expected);
        AddTextTranslator french;
        QCoreApplication::installTranslator(&french);
        // The translator is installed for this one read only. The texts are compared after it is
        // gone, so they must have been fixed while the file was read.
        Workbook *translated = WorkbookFile::open(&reader, file, &error);
        QCoreApplication::removeTranslator(&french);
        QVERIFY2(translated, qPrintable(error));
        QStringList expectedFrench = expected;
        // All texts share the changed beginning, so the list is still sorted after the
        // replacement.
        expectedFrench.replaceInStrings(QStringLiteral("Add "), QStringLiteral("Ajouter "));
        QCOMPARE(addTexts(translated), expectedFrench);
        // The same file once more without the translator: a text remembered from the second read
        // would show up in French here.
        Workbook *again = WorkbookFile::open(&reader, file, &error);
        QVERIFY2(again, qPrintable(error));
        QCOMPARE(addTexts(again), expected);
    }

    void undoAfterReloadGivesTheOriginalValues_data()
    {
        QTest::addColumn<bool>("compressed");
        QTest::newRow("full") << false;
        QTest::newRow("compressed") << true;
    }
    void undoAfterReloadGivesTheOriginalValues()
    {
        QFETCH(bool, compressed);
        AnswerSeam seam;
        WorkbookWindow window;
        // Neither moderator nor presenter: text edits must still carry their HTML.
        window.setModerator(false);
        Workbook *book = build(window);
        const QString file = path("undo.krd");
        QString error;
        QVERIFY2(WorkbookFile::save(&window, book, file, compressed, QString(), &error), qPrintable(error));

        WorkbookWindow reader;
        Workbook *read = WorkbookFile::open(&reader, file, &error);
        QVERIFY2(read, qPrintable(error));
        // A full save keeps each command, so both books must pass through the same states all the
        // way back, 13 in all for the example.
        if (!compressed) {
            QCOMPARE(undoAll(read), undoAll(book));
            return;
        }
        // Compressed: the same shapes at the same undo state, fewer commands, and undoing each
        // kept change gives back the value before it.
        const QList<SlideState> before = states(read);
        // Items alone are compared, as the count and index of a shortened history differ from the
        // original's.
        QCOMPARE(before.at(0).items, states(book).at(0).items);
        QCOMPARE(before.at(1).items, states(book).at(1).items);
        QVERIFY(before.at(0).count < book->sceneById(0)->getUndoStack()->count());
        // Index and count are equal, so there is nothing to redo: the move undone before saving is
        // not kept.
        QCOMPARE(before.at(0).index, before.at(0).count);
        Document *one = read->documentById(0);
        Item *ellipse = nullptr;
        Item *text = nullptr;
        for (QGraphicsItem *g : one->items()) {
            Item *item = one->itemFromGraphicsItem(g);
            // Type 1 is the ellipse and type 4 the text item. They are picked by type and not by
            // id, and the example has one of each showing on slide 0.
            if (item && item->type() == 1)
                ellipse = item;
            if (item && item->type() == 4)
                text = item;
        }
        QVERIFY(ellipse && text);
        QCOMPARE(ellipse->opacity(), 0.6);
        // This also undoes the adds. The two pointers are used below, so the items have to stay
        // alive after they have left the slide.
        one->getUndoStack()->setIndex(0);
        // The text edit must carry the HTML from before the change, or undo could not bring
        // "first" back.
        QVERIFY(dynamic_cast<Text *>(text)->toHtml().contains(QStringLiteral("first")));
        // The kept opacity change must still know its old value, 1.0, not just the 0.6 it led to.
        QCOMPARE(ellipse->opacity(), 1.0);
        QCOMPARE(ellipse->brush().color(), QColor(Qt::yellow));
    }

    void aLateJoinerReplaysEverySlide()
    {
        AnswerSeam seam;
        WorkbookWindow presenter;
        Workbook *book = build(presenter);
        // What the presenter sends a participant who joins now: the workbook, then each slide's
        // info, history and pictures.
        WbSave2Array wire(nullptr);
        book->sendWorkbookInfo(&wire, QString(), QString(), true);
        for (GraphicsView *view : book->slideViews()) {
            GraphicsScene *slide = view->graphicsScene();
            // Within each slide the info goes ahead of the history, and the pictures follow last,
            // so the receiver meets picture ids before it has the pictures.
            book->sendSlideInfo(&wire, slide, true);
            slide->writeHistory(&wire, quint16(book->id()), false);
            book->imageStore()->sendSlideImagesTo(&wire, book->id(), slide->sceneId(), slide->sceneId());
        }

        WorkbookWindow viewer;
        WhiteboardNetworkCallback receiver(&viewer, true, -1, -1);
        // A second object over the collected bytes plays the receiving end. Its callback has to be
        // set before read(), which delivers every message to it.
        WbSave2Array reader(nullptr, wire.data());
        reader.setReadCallback(&receiver);
        reader.read();
        // The receiver files the presenter's workbook 3 under 3 with ViewerIdBit set, so it cannot
        // collide with an own workbook 3.
        Workbook *mirror = viewer.book(Workbook::ViewerIdBit | book->id());
        QVERIFY(mirror);
        QVERIFY(mirror->isSharedWorkbook());
        // The pictures come after the histories; they reach the shapes once the event loop runs.
        QTRY_VERIFY(mirror->sceneById(0)->hasBackgroundPixmap());
        QCOMPARE(states(mirror), states(book));
        // Last, because it takes both books back to the start of their histories.
        QCOMPARE(undoAll(mirror), undoAll(book));
    }

    void openTheFileThePythonCodecWrote()
    {
        // The only slide has id 7, so the reader must not expect ids from 0. Item 4 is added at
        // position 1 with opacity 1.0, and position 2 changes it to 0.25; undo index 2 means that
        // both are done.
        const QByteArray json = R"([
            ["info", 0, 65535, [["slideIndex", {"int": "7"}]]],
            ["info", 0, 7, [["name", {"string": "From Python"}], ["position", {"int": "0"}],
                            ["slideRect", {"rect": [0, 0, 800, 600]}], ["undoIndex", {"int": "2"}]]],
            ["generic", []],
            ["command", 0, 7, 4, 1, [["commandId", {"int": "1"}], ["type", {"int": "1"}],
                                     ["p", {"point": [10.5, 20]}], ["o", {"double": 1.0}],
                                     ["r", {"rect": [0, 0, 30, 20]}]]],
            ["command", 0, 7, 4, 2, [["commandId", {"int": "6"}], ["oldOpacity", {"double": 1.0}],
                                     ["newOpacity", {"double": 0.25}]]],
            ["undoIndex", 0, 7, 2, false],
            ["generic", []],
            ["currentSlide", 0, 7, false]
        ])";
        const QString in = path("peer.json");
        {
            // The inner block closes and flushes the file before the codec is started on it.
            QFile f(in);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(json);
        }
        const QString file = path("peer.krd");
        QProcess p;
        p.start(QStringLiteral("python3"), {QStringLiteral(KR_WBCODEC_PY), "encode", "--krd", in, file});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);

        WorkbookWindow reader;
        QString error;
        Workbook *read = WorkbookFile::open(&reader, file, &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->slideTabText(0), QStringLiteral("From Python"));
        GraphicsScene *slide = read->sceneById(7);
        QVERIFY(slide);
        QCOMPARE(slide->sceneRect(), QRectF(0, 0, 800, 600));
        Item *item = slide->itemById(4);
        QVERIFY(item);
        QCOMPARE(item->pos(), QPointF(10.5, 20));
        // The opacity of the second command, which shows that the history was applied and not only
        // stored.
        QCOMPARE(item->opacity(), 0.25);
        // Index 1 undoes the opacity change alone: the item stays on the slide and returns to 1.0.
        slide->getUndoStack()->setIndex(1);
        QCOMPARE(item->opacity(), 1.0);
    }

    // A few megabytes of file announce gigabytes of pixels: pictures beyond the workbook's
    // budget are left out, and the user is told.
    void picturesBeyondThePixelBudgetAreLeftOut()
    {
        // One picture has 8192 * 8192 = 67108864 pixels, but at one bit each and all alike it
        // packs into a very small PNG.
        QImage blank(8192, 8192, QImage::Format_Mono);
        blank.fill(0);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && blank.save(&buffer, "png"));
        // The number of whole pictures of this size that the budget holds; the division rounds
        // down.
        const int fit = int(WbImageStore::MaxWorkbookPixels / (qint64(8192) * 8192));
        const QString file = path("pixels.krd");
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // The file is put together by hand as a save would lay it out: magic, workbook info,
            // one slide's info, two generic messages with no history between them, then the
            // pictures.
            out.write(WorkbookFile::magic());
            WbSave2File sink(nullptr, &out);
            sink.sendInfo(0, 0xFFFF, {{QStringLiteral("slideIndex"), 0}});
            sink.sendInfo(0, 0, {{QStringLiteral("name"), QStringLiteral("slide1")}});
            sink.sendGeneric(QVariantMap());
            sink.sendGeneric(QVariantMap());
            // The inclusive bound writes fit + 1 pictures, so exactly one goes over the budget.
            for (int id = 0; id <= fit; ++id)
                QVERIFY(sink.sendImageData(0, quint16(id), QStringLiteral("png"), png));
        }
        AnswerSeam seam;
        WorkbookWindow reader;
        QString error;
        Workbook *read = WorkbookFile::open(&reader, file, &error);
        QVERIFY2(read, qPrintable(error));
        // Only the surplus picture is dropped: the workbook opens all the same and keeps the
        // others.
        QCOMPARE(read->imageStore()->count(), fit);
        QVERIFY(read->imageStore()->pixels() <= WbImageStore::MaxWorkbookPixels);
        QCOMPARE(seam.titles, QStringList{QStringLiteral("Pictures left out")});
    }

    void aBrokenFileBuildsNothing()
    {
        const QString file = path("cut.krd");
        {
            // The block ends the writing window and its seam, so that only the file is left of
            // them when it is cut and read.
            AnswerSeam seam;
            WorkbookWindow window;
            QString error;
            QVERIFY(WorkbookFile::save(&window, build(window), file, false, QString(), &error));
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The last message loses three bytes while its header still announces the full length.
        QVERIFY(f.resize(f.size() - 3));
        f.close();
        WorkbookWindow reader;
        QString error;
        QVERIFY(!WorkbookFile::open(&reader, file, &error));
        QVERIFY(error.startsWith(QStringLiteral("E1010006: ")));
        // All messages before the cut are whole, yet no book may appear, because the file is
        // checked to its end first.
        QVERIFY(reader.books.empty());
        // A refused file must also leave the window out of its loading state, or the window would
        // go on as if a read were running.
        QVERIFY(!reader.isLoadingFile());
    }
};

QTEST_MAIN(TestWorkbookOpen)
#include "tst_workbookopen.moc"
