// The receiver on its own: each message kind and command id against a window with real slides.

#include "receiverfixture.h"

#include <QtCore/QTranslator>

#include "whiteboard/media/movie.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/shapes/line.h"
#include "whiteboard/shapes/polygon.h"
#include "whiteboard/shapes/text.h"
#include "whiteboard/commands/unknowncommand.h"

#include "../network/wbrecorder.h"
#include "../../support/openwatch.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <cmath>
#include <limits>

using namespace KR;

namespace {

// Stands in for a movie's player. It writes play, pause, stop, seek and setSource into one list in
// the order they come, so a test can compare the whole sequence, for example "play", "seek 15000".
// The other methods return constant answers and leave no trace in the list.
class SilentMedia : public MovieMedia
{
public:
    QStringList calls;
    void play() override { calls << QStringLiteral("play"); }
    void pause() override { calls << QStringLiteral("pause"); }
    void stop() override { calls << QStringLiteral("stop"); }
    void seek(qint64 ms) override { calls << QStringLiteral("seek %1").arg(ms); }
    qint64 currentTime() const override { return 0; }
    Phonon::State state() const override { return Phonon::StoppedState; }
    QString errorString() const override { return QString(); }
    // The path goes into the record, so a filter on "source" shows whether a movie ever handed one
    // to the player.
    void setSource(const QString &s) override { calls << QStringLiteral("source ") + s; }
    void clearSource() override {}
    QString sourceFileName() const override { return QString(); }
    // Each call makes a new widget without a parent, so the caller has to own it. The seek slider
    // below gets the parent it is given and goes with that.
    QWidget *takeVideoWidget() override { return new QWidget; }
    QWidget *createSeekSlider(QWidget *parent) override { return new QWidget(parent); }
};

// These are the ids as the presenter sends them. The viewer's copy of the workbook is kept under
// viewerId(Book), so a slide looked up with plain Book is a different one, the participant's own.
const int Book = 3;
const int Slide = 1;
const int ItemId = 5;

// Gives the map of an add-shape command (id 1) by saving a real polygon, so the keys are the ones
// the program writes itself. The polygon is made with id -1 because the item id travels beside the
// map, as an argument of onCommand. Its outline spans 40 by 30 and it stands at (10, 10); the old
// values in the command rows below repeat these numbers.
QVariantMap polygonMap()
{
    Polygon p(-1, Item::FilledStyle, nullptr, QPolygonF({QPointF(0, 0), QPointF(40, 0), QPointF(0, 30)}));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QBrush(Qt::red, Qt::SolidPattern));
    p.setPos(QPointF(10, 10));
    QVariantMap map = p.save();
    map.insert(QStringLiteral("commandId"), 1);
    return map;
}

// Does for a text what polygonMap does for a polygon. The html is handed on as given, which lets a
// test put a picture reference into it.
QVariantMap textMap(const QString &html)
{
    Text t(-1, html, nullptr);
    QVariantMap map = t.save();
    map.insert(QStringLiteral("commandId"), 1);
    return map;
}

// A readable picture of the item's state for one aspect.
QVariant probe(Document *slide, Item *item, const QString &aspect)
{
    // Item has to be cast across to its graphics side to ask for the scene. The null check comes
    // first, but an item that was removed is still dereferenced here, so this relies on the
    // stack's commands keeping a removed item alive.
    if (aspect == QLatin1String("onSlide"))
        return item && dynamic_cast<QGraphicsItem *>(item)->scene() == slide;
    if (aspect == QLatin1String("sceneRect"))
        return slide->sceneRect();
    if (aspect == QLatin1String("bgStyle"))
        return slide->backgroundStyle();
    if (aspect == QLatin1String("bgImage"))
        return slide->backgroundImageId();
    if (aspect == QLatin1String("pos"))
        return item->pos();
    if (aspect == QLatin1String("rect"))
        return item->rect();
    if (aspect == QLatin1String("opacity"))
        return item->opacity();
    if (aspect == QLatin1String("z"))
        return item->zValue();
    // The angle comes together with the position because the rotate command carries both, and undo
    // has to bring both back.
    if (aspect == QLatin1String("rotation"))
        return QVariantList{item->rotation(), item->pos()};
    if (aspect == QLatin1String("pen"))
        return QVariantList{item->pen().width(), item->pen().color()};
    if (aspect == QLatin1String("brush"))
        return QVariantList{int(item->brush().style()), item->brush().color()};
    if (aspect == QLatin1String("polygon"))
        return QVariant::fromValue(item->outlinePolygon());
    // The cast is unchecked, so this aspect may be asked of a Polygon only. The one row that uses
    // it runs on the item from addPolygon.
    if (aspect == QLatin1String("closed"))
        return static_cast<Polygon *>(item)->isClosed();
    if (aspect == QLatin1String("style"))
        return int(item->style());
    // Mirroring shows in the outline's points, so this reads the same value as "polygon". Its rows
    // give no expected value and only require that the outline differs from the one before.
    if (aspect == QLatin1String("mirrored"))
        return QVariant::fromValue(item->outlinePolygon());
    // A misspelled aspect ends here and cannot pass unnoticed. If the row expects a value, an
    // invalid variant does not equal it; if it expects a mere change, before and after are both
    // invalid and so equal, which fails too.
    return QVariant();
}

} // namespace

// Each test gets a new window, one viewer slide and a receiver bound to that window. Tests feed
// messages to the receiver and then look at three places: the slide with its undo stack, the list
// of calls the window recorded, and the window's two logs.
class TestWhiteboardNetworkCallback : public QObject
{
    Q_OBJECT

    ReceiverWhiteBoard *window = nullptr;
    // Made by the window in init and replaced for each test. It is used only while that window
    // lives, and cleanup does not delete it separately.
    Document *viewerSlide = nullptr;
    std::unique_ptr<WhiteboardNetworkCallback> remote;
    // Answers the dialogs in place of a user. It is one object for the whole run, so a test that
    // reads its texts has to clear them first.
    ButtonSeam seam;

    // The viewer's copy of presenter workbook 3, slide 1, with polygon 5 on it.
    Item *addPolygon()
    {
        // The polygon takes the stack's first place, which is why most tests send their own
        // command with position 2. When the receiver refuses the command, the lookup finds
        // nothing, so callers that go on to use the item rely on it having been accepted.
        remote->onCommand(Book, Slide, ItemId, 1, polygonMap());
        return viewerSlide->itemById(ItemId);
    }

private slots:
    // Runs once before the first test. The seam is set for the program and not for a window, so it
    // stays in force while windows come and go.
    void initTestCase() { Kr::setDialogSeam(&seam); }
    void init()
    {
        window = new ReceiverWhiteBoard;
        // The slide has to exist before any command arrives: a command for a slide that is not
        // there is dropped with "no such slide" and leaves no entry on a stack.
        viewerSlide = window->makeSlide(viewerId(Book), Slide, true);
        // With true the ids in a message are taken as the presenter's and mapped to viewer
        // workbooks. Tests for pasting, duplicating and reading a file make their own receiver
        // with false and, where needed, the workbook and slide to write into.
        remote = std::make_unique<WhiteboardNetworkCallback>(window, true, -1, -1);
    }
    void cleanup()
    {
        // The receiver was given the window, so it goes first. One test also calls cleanup and
        // init by hand to start over in the middle, which works because init sets all three
        // members anew.
        remote.reset();
        delete window;
    }

    // Each row is one command id with its map, the aspect to look at and the value expected after
    // the command. Undo needs no column, since the test reads the value before the command itself.
    void commandAppliesAndUndoes_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<QString>("aspect");
        QTest::addColumn<QVariant>("after");
        const auto row = [](const char *name, QVariantMap map, const char *aspect, QVariant after) {
            QTest::newRow(name) << map << QString::fromLatin1(aspect) << after;
        };
        row("2 remove", {{"commandId", 2}}, "onSlide", false);
        // The old rect is the polygon's real one: its points (0, 0), (40, 0) and (0, 30) span 40
        // by 30. Old values must match the state addPolygon leaves, because undo is compared with
        // that state.
        row("5 rect", {{"commandId", 5}, {"oldRect", QRectF(0, 0, 40, 30)}, {"newRect", QRectF(0, 0, 80, 60)}}, "rect",
            QRectF(0, 0, 80, 60));
        row("6 opacity", {{"commandId", 6}, {"oldOpacity", 1.0}, {"newOpacity", 0.25}}, "opacity", 0.25);
        row("7 polygon",
            {{"commandId", 7},
             {"oldPoly", QVariantList{QPointF(0, 0), QPointF(40, 0), QPointF(0, 30)}},
             {"newPoly", QVariantList{QPointF(0, 0), QPointF(9, 0), QPointF(0, 9)}}},
            "polygon", QVariant::fromValue(QPolygonF({QPointF(0, 0), QPointF(9, 0), QPointF(0, 9)})));
        // This map and the next carry no old value. Undo is still expected to restore the former
        // picture and style, so the receiver has to get the old value from somewhere other than
        // the message.
        row("8 background picture", {{"commandId", 8}, {"ck", 7}}, "bgImage", 7);
        row("9 background style", {{"commandId", 9}, {"newStyle", 1}}, "bgStyle", 1);
        row("10 rotate",
            {{"commandId", 10}, {"oldAngle", 0.0}, {"oldPos", QPointF(10, 10)}, {"newAngle", 45.0},
             {"newPos", QPointF(20, 5)}},
            "rotation", QVariantList{45.0, QPointF(20, 5)});
        row("11 z order", {{"commandId", 11}, {"oldZValue", 0.0}, {"newZValue", 4.0}}, "z", 4.0);
        row("12 move", {{"commandId", 12}, {"oldPos", QPointF(10, 10)}, {"newPos", QPointF(70, 80)}}, "pos",
            QPointF(70, 80));
        row("13 closed", {{"commandId", 13}, {"newClosed", true}}, "closed", true);
        row("14 pen",
            {{"commandId", 14}, {"oldWidth", 2}, {"oldColor", QColor(Qt::black)}, {"newWidth", 6},
             {"newColor", QColor(Qt::blue)}},
            "pen", QVariantList{6, QColor(Qt::blue)});
        row("15 brush",
            {{"commandId", 15}, {"oldStyle", 1}, {"oldColor", QColor(Qt::red)}, {"newStyle", 1},
             {"newColor", QColor(Qt::green)}},
            "brush", QVariantList{1, QColor(Qt::green)});
        // The invalid variant selects the other check in the test: the outline must differ from
        // before, without saying how.
        row("16 mirror horizontally", {{"commandId", 16}}, "mirrored", QVariant());
        row("17 mirror vertically", {{"commandId", 17}}, "mirrored", QVariant());
        row("18 slide rect", {{"commandId", 18}, {"oldRect", QRectF(0, 0, 400, 300)}, {"newRect", QRectF(0, 0, 800, 600)}},
            "sceneRect", QRectF(0, 0, 800, 600));
        row("19 style", {{"commandId", 19}, {"oldStyle", 0}, {"newStyle", 2}}, "style", 2);
    }
    void commandAppliesAndUndoes()
    {
        QFETCH(QVariantMap, map);
        QFETCH(QString, aspect);
        QFETCH(QVariant, after);
        Item *item = addPolygon();
        QVERIFY(item);
        // Read after the polygon is there and before the command is sent, so it is the state one
        // undo has to return to.
        const QVariant before = probe(viewerSlide, item, aspect);
        remote->onCommand(Book, Slide, ItemId, 2, map);
        UndoStack *stack = viewerSlide->getUndoStack();
        // The add command is the first entry and the tested one the second, which is index 1 in
        // the stack.
        QCOMPARE(stack->count(), 2);
        QCOMPARE(stack->command(1)->id(), map.value("commandId").toInt());
        // A command that cannot be applied also takes a place on the stack, so the count alone
        // would not tell whether this one took effect.
        QVERIFY(!dynamic_cast<const UnknownCommand *>(stack->command(1)));
        if (after.isValid())
            QCOMPARE(probe(viewerSlide, item, aspect), after);
        else
            QVERIFY(probe(viewerSlide, item, aspect) != before);
        // Index 1 means that one command is in effect. It undoes the tested command and keeps the
        // polygon on the slide, so the item can still be read.
        stack->setIndex(1);
        QCOMPARE(probe(viewerSlide, item, aspect), before);
        QVERIFY(window->debugLog.isEmpty());
    }

    // What cannot be applied changes nothing, says so, and still holds its stack place where
    // the sender has a command.
    void refusedCommandsChangeNothing_data()
    {
        QTest::addColumn<int>("workbook");
        QTest::addColumn<int>("itemId");
        QTest::addColumn<QVariantMap>("map");
        // A refusal comes in two forms. If the slide is known and the sender has the command on
        // its stack, a placeholder is pushed so that later undo indexes still count the same;
        // otherwise nothing is pushed.
        QTest::addColumn<int>("pushed");  // commands added to the stack
        QTest::addColumn<bool>("unknown"); // the pushed one holds the place only
        QTest::addColumn<QString>("logged");
        QTest::newRow("wrong workbook") << 4 << ItemId << QVariantMap{{"commandId", 12}, {"newPos", QPointF(1, 1)}}
                                        << 0 << false << "no such slide";
        // 65535 is 0xFFFF, the value other messages use for no workbook. For a receiver with no
        // target slide of its own it must lead to no slide at all.
        QTest::newRow("workbook 65535") << 65535 << ItemId
                                        << QVariantMap{{"commandId", 12}, {"newPos", QPointF(1, 1)}} << 0 << false
                                        << "no such slide";
        // Item 17 does not exist here, but the presenter has a command at this position, so the
        // place is held. No log text is asked for, since an empty string in the last column turns
        // that check off.
        QTest::newRow("unknown item") << Book << 17 << QVariantMap{{"commandId", 12}, {"newPos", QPointF(1, 1)}} << 1
                                      << true << "";
        // A move needs an item, and -1 names none. Unlike the row above, this does not even take a
        // place on the stack.
        QTest::newRow("item -1 for a shape command")
            << Book << -1 << QVariantMap{{"commandId", 12}, {"newPos", QPointF(1, 1)}} << 0 << false << "without an item";
        QTest::newRow("missing new value")
            << Book << ItemId << QVariantMap{{"commandId", 12}, {"oldPos", QPointF(1, 1)}} << 1 << true << "\"newPos\"";
        QTest::newRow("unreadable value")
            << Book << ItemId << QVariantMap{{"commandId", 5}, {"newRect", QStringLiteral("wide")}} << 1 << true
            << "\"newRect\"";
        // The first entry is a good point and the second is a string. The list is refused as a
        // whole; skipping the bad entry would leave a polygon with another shape than the
        // sender's.
        QTest::newRow("polygon with a non-point")
            << Book << ItemId << QVariantMap{{"commandId", 7}, {"newPoly", QVariantList{QPointF(1, 1), "x"}}} << 1
            << true << "\"newPoly\"";
        QTest::newRow("text without html") << Book << ItemId << QVariantMap{{"commandId", 3}, {"oldHtml", "a"}} << 1
                                           << true << "\"newHtml\"";
        QTest::newRow("unknown command id") << Book << ItemId << QVariantMap{{"commandId", 77}} << 1 << true << "";
        QTest::newRow("command 0") << Book << ItemId << QVariantMap{{"commandId", 0}} << 0 << false << "";
        // Both shape rows use item id 9, which the test afterwards looks up to see that no item
        // was made.
        QTest::newRow("diagram shape") << Book << 9 << QVariantMap{{"commandId", 1}, {"type", 12}} << 0 << false
                                       << "type 12";
        QTest::newRow("unknown shape type") << Book << 9 << QVariantMap{{"commandId", 1}, {"type", 99}} << 0 << false
                                            << "type 99";
    }
    void refusedCommandsChangeNothing()
    {
        QFETCH(int, workbook);
        QFETCH(int, itemId);
        QFETCH(QVariantMap, map);
        QFETCH(int, pushed);
        QFETCH(bool, unknown);
        QFETCH(QString, logged);
        Item *item = addPolygon();
        const QPointF pos = item->pos();
        const QRectF rect = item->rect();
        // The column is an int, because test data is fetched by its exact type, while onCommand
        // gets a 16-bit id. The values used, 3, 4 and 65535, fit without change.
        remote->onCommand(quint16(workbook), Slide, itemId, 2, map);
        UndoStack *stack = viewerSlide->getUndoStack();
        QCOMPARE(stack->count(), 1 + pushed);
        if (pushed) {
            // In each row that pushes something, the pushed command is expected to be a
            // placeholder. The comparison of c with null therefore ends the test before the lines
            // below could use a null pointer.
            auto *c = dynamic_cast<const UnknownCommand *>(stack->command(1));
            QCOMPARE(c != nullptr, unknown);
            QCOMPARE(c->stackPos(), 2);
            // The placeholder keeps the map whole, including the values that could not be read, so
            // nothing of the sender's command is lost.
            QCOMPARE(c->parameterMap(), map);
        }
        QCOMPARE(item->pos(), pos);
        QCOMPARE(item->rect(), rect);
        QVERIFY(!viewerSlide->itemById(9));
        if (!logged.isEmpty()) {
            // Exactly one entry: a refused command is reported once, and the polygon added before
            // it reported nothing.
            QCOMPARE(window->debugLog.size(), 1);
            QVERIFY2(window->debugLog.first().contains(logged), qPrintable(window->debugLog.first()));
        }
    }

    void shapesMadeAheadOnAnotherThread()
    {
        // What a file's decoding thread makes of add-shape commands: plain shapes, equal to the
        // ones the receiver makes itself, and bound to no thread (no QObject among them).
        Ellipse ellipse(-1, Item::FilledStyle, nullptr, QRectF(1, 2, 30, 20));
        ellipse.setPen(QPen(Qt::blue, 3));
        Line line(-1, Item::LineStyle, nullptr, QLineF(0, 0, 50, 25));
        // A rotation that is not zero makes the comparison below cover more than the line's end
        // points.
        line.setRotation(30);
        QVariantMap ellipseMap = ellipse.save();
        ellipseMap.insert(QStringLiteral("commandId"), 1);
        QVariantMap lineMap = line.save();
        lineMap.insert(QStringLiteral("commandId"), 1);
        // A complete polygon map with the id of a move. The shape could be built from it, so only
        // the command id can be the reason that none is made.
        QVariantMap notAdd = polygonMap();
        notAdd.insert(QStringLiteral("commandId"), 12);
        const QList<QPair<QVariantMap, qint32>> made{{polygonMap(), 7}, {ellipseMap, 8}, {lineMap, 9}};
        // One case for each reason to make nothing ahead: a kind of item that is not made this
        // way, a missing item id, and a command that adds nothing.
        const QList<QPair<QVariantMap, qint32>> none{
            {textMap(QStringLiteral("<p>t</p>")), 10}, {polygonMap(), Item::NoId}, {notAdd, 11}};

        std::vector<std::unique_ptr<Item>> madeAhead;
        // Written by the other thread and read here without a lock. That holds because the test
        // reads it, and the vector, only after wait has returned.
        bool noneMade = true;
        // The lambda refers to locals of this test by reference, so they have to stay in place
        // until the thread has ended.
        std::unique_ptr<QThread> other(QThread::create([&] {
            for (const auto &c : made)
                madeAhead.push_back(WhiteboardNetworkCallback::makeShapeAhead(c.second, c.first));
            for (const auto &c : none)
                noneMade = noneMade && !WhiteboardNetworkCallback::makeShapeAhead(c.second, c.first);
        }));
        other->start();
        QVERIFY(other->wait(10000));
        QVERIFY(noneMade);

        for (int i = 0; i < made.size(); ++i) {
            // The bare pointer is taken before the shape is moved away, because the vector's entry
            // is empty afterwards. It is then compared with the item on the slide.
            Item *shape = madeAhead.at(i).get();
            QVERIFY(shape);
            QVERIFY(!dynamic_cast<QObject *>(shape));
            remote->onCommand(Book, Slide, made.at(i).second, -1, made.at(i).first, std::move(madeAhead[i]));
            QCOMPARE(viewerSlide->itemById(made.at(i).second), shape); // that very shape, on the slide
            // The same map once more, now without a ready shape, so the receiver builds its own.
            // Equal saved maps show that both ways give the same shape.
            remote->onCommand(Book, Slide, 100 + i, -1, made.at(i).first);
            QCOMPARE(shape->save(), viewerSlide->itemById(100 + i)->save());
        }
        UndoStack *stack = viewerSlide->getUndoStack();
        // Position -1 gives no place in the sender's stack, and the command is appended. Three
        // shapes, each added twice, make six entries in the order 7, 100, 8, 101, 9, 102, so index
        // 4 undoes the last two.
        QCOMPARE(stack->count(), 6);
        stack->setIndex(4); // the last line undone: made ahead or not, it leaves the slide
        QVERIFY(!viewerSlide->itemById(9));
        stack->setIndex(6);
        QVERIFY(viewerSlide->itemById(9));

        // A shape made ahead for a command that is dropped goes with it.
        struct GoneWatcher : ItemWatcher
        {
            QList<Item *> gone;
            void forgetItem(Item *item) override { gone << item; }
        } watcher;
        std::unique_ptr<Item> orphan = WhiteboardNetworkCallback::makeShapeAhead(20, polygonMap());
        // After the call the shape may be gone, so this pointer serves as an address to compare
        // and is not dereferenced. The watcher is declared before the shape and so outlives it.
        Item *orphanItem = orphan.get();
        orphan->setWatcher(&watcher);
        // Slide 6 does not exist, so the command is dropped while the receiver owns the shape. The
        // watcher hears of its end before the call returns.
        remote->onCommand(Book, Slide + 5, 20, -1, polygonMap(), std::move(orphan));
        QCOMPARE(watcher.gone, QList<Item *>{orphanItem});
    }

    void stackPositionsBeyondTheLastOneAreIgnored()
    {
        // The limit itself still counts: position 3 is ignored and position 2 is taken. Sending 3
        // first also shows that an ignored command does not stop the ones after it.
        remote->setLastStackPosition(2);
        addPolygon();
        remote->onCommand(Book, Slide, ItemId, 3, {{"commandId", 12}, {"newPos", QPointF(1, 1)}});
        QCOMPARE(viewerSlide->getUndoStack()->count(), 1);
        remote->onCommand(Book, Slide, ItemId, 2, {{"commandId", 12}, {"newPos", QPointF(1, 1)}});
        QCOMPARE(viewerSlide->getUndoStack()->count(), 2);
    }

    void textCommandTakesHtmlRenderingsAndLinkAndKeepsLargerMaps()
    {
        remote->onCommand(Book, Slide, 8, 1, textMap(QStringLiteral("<b>a</b>")));
        auto *text = dynamic_cast<Text *>(viewerSlide->itemById(8));
        QVERIFY(text);
        // The text has to know its window, although the map it was made from was saved by a text
        // that had none.
        QCOMPARE(text->whiteBoard(), window);
        const QVariantMap four{{"commandId", 3}, {"oldHtml", "a"}, {"newHtml", "<i>b</i>"}, {"urlLink", "http://x.test/"}};
        remote->onCommand(Book, Slide, 8, 2, four);
        QVERIFY(text->toPlainText().contains("b"));
        QCOMPARE(text->urlLink(), QStringLiteral("http://x.test/"));
        auto stackCommand = [&](int i) {
            return static_cast<const AbstractCommand *>(viewerSlide->getUndoStack()->command(i));
        };
        // The map with four entries is fully taken over by the command, so nothing of it is kept.
        // With the rendering added it has five, and then the command keeps the whole map, as
        // checked below.
        QVERIFY(stackCommand(1)->parameterMap().isEmpty());
        QVariantMap five = four;
        QImage png(4, 4, QImage::Format_ARGB32);
        png.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        png.save(&buffer, "PNG");
        // The rendering is added as encoded PNG bytes, not as an image. Its size of 4 by 4 is
        // checked at the end to show that this picture is the one in use.
        five.insert("newTextImage", bytes);
        remote->onCommand(Book, Slide, 8, 3, five);
        QCOMPARE(stackCommand(2)->parameterMap(), five);
        QCOMPARE(text->textPicture().size(), QSize(4, 4)); // the sender's rendering is shown
    }

    void remoteIdsNameViewerWorkbooks()
    {
        // Workbook 3 of the presenter is viewer workbook 268435459 here.
        QCOMPARE(viewerId(Book), 268435459);
        window->makeSlide(Book, Slide); // the participant's own workbook 3 is not touched
        addPolygon();
        QVERIFY(viewerSlide->itemById(ItemId));
        QVERIFY(!window->doc(Book, Slide)->itemById(ItemId));
    }

    void pasteLandsOffsetAndIsSentOn()
    {
        Document *own = window->makeSlide(Book, Slide);
        CaptureSender sender;
        window->network = &sender;
        // The paste has to be passed on to the participants, and the last check looks for that in
        // the sender. The window is therefore the presenter here.
        window->setPresenter(true);
        window->setPasteOffset(QPointF(20, 20));
        WhiteboardNetworkCallback paste(window, false, Book, Slide);
        QVariantMap map = polygonMap();
        // Sets the position in the map, so the expected place follows from this value and not from
        // polygonMap's (10, 10): (20, 30) plus the offset (20, 20) is (40, 50).
        map.insert("p", QPointF(20, 30));
        // Pasted commands name no workbook, slide or item, so the target comes from the receiver's
        // constructor and the item gets a new id on that slide.
        paste.onCommand(0xFFFF, 0xFFFF, -1, -1, map);
        QCOMPARE(own->getUndoStack()->count(), 1);
        // lastItemId is one past the id given last, hence the -1. The check for an empty slide
        // comes first, so a failed paste gives a null pointer and a clear failure.
        Item *pasted = own->items().isEmpty() ? nullptr : own->itemById(own->lastItemId() - 1);
        QVERIFY(pasted);
        QCOMPARE(pasted->pos(), QPointF(40, 50));
        QVERIFY(!sender.data().isEmpty()); // sent on as a new command
    }

    void duplicationStopsAtTheSourceIndexAndWritesIntoTheTarget()
    {
        Document *target = window->makeSlide(Book, 4);
        // The messages below name workbook 9 and slide 1, which this window does not have. They
        // are written into the slide given here, and the item keeps its id 5.
        WhiteboardNetworkCallback dup(window, false, Book, 4);
        dup.setLastStackPosition(2);
        dup.onCommand(9, 1, ItemId, 1, polygonMap());
        dup.onCommand(9, 1, ItemId, 2, {{"commandId", 12}, {"oldPos", QPointF(10, 10)}, {"newPos", QPointF(30, 30)}});
        dup.onCommand(9, 1, ItemId, 3, {{"commandId", 12}, {"oldPos", QPointF(30, 30)}, {"newPos", QPointF(90, 90)}});
        QCOMPARE(target->getUndoStack()->count(), 2);
        // The add and the first move are within the limit of 2; the second move, at position 3, is
        // not. So the copy stands at (30, 30) and not at (90, 90).
        QCOMPARE(target->itemById(ItemId)->pos(), QPointF(30, 30));
    }

    void pastedPictureLargerThanTheSlideAsks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QRectF>("slideRect");
        QTest::addColumn<QRectF>("pictureRect");
        // The picture is 1200 by 100 and the slide 1024 by 768. With this answer the slide takes
        // the picture's rect, so it gets wider and also lower, 100 instead of 768.
        QTest::newRow("resize") << "Resize Slide" << QRectF(0, 0, 1200, 100) << QRectF(0, 0, 1200, 100);
        // With this answer the slide stays and the picture takes the slide's rect in both
        // directions; its proportions of 12 to 1 are not kept.
        QTest::newRow("scale") << "Scale Contents" << QRectF(0, 0, 1024, 768) << QRectF(0, 0, 1024, 768);
    }
    void pastedPictureLargerThanTheSlideAsks()
    {
        QFETCH(QString, answer);
        QFETCH(QRectF, slideRect);
        QFETCH(QRectF, pictureRect);
        Document *own = window->makeSlide(Book, Slide);
        own->setSceneRect(0, 0, 1024, 768);
        seam.press = answer;
        // The seam is shared by all tests, so texts from an earlier dialog would spoil the
        // comparison below.
        seam.texts.clear();
        // The saved picture has neither pixels nor an image id. The pixels travel in the map as
        // PNG bytes, and the paste has to put them into the workbook's store under a new id.
        Image image(-1, QPixmap(), -1, nullptr);
        image.setRect(QRectF(0, 0, 1200, 100));
        QVariantMap map = image.save();
        map.insert("commandId", 1);
        QImage picture(1200, 100, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        picture.save(&buffer, "PNG");
        map.insert("_tempDataCopyPaste", png);
        WbPasteCallback paste(window, false, Book, Slide);
        paste.onCommand(0xFFFF, 0xFFFF, -1, -1, map);
        QCOMPARE(seam.texts, QStringList{"Slide not large enough"});
        QCOMPARE(own->sceneRect(), slideRect);
        auto *pasted = dynamic_cast<Image *>(own->itemById(own->lastItemId() - 1));
        QVERIFY(pasted);
        QCOMPARE(pasted->rect(), pictureRect);
        QVERIFY(pasted->imageId() >= 0);
        // An id on the item is not enough: the picture has to be in the store of the workbook
        // pasted into, or the item would name something its workbook lacks.
        QVERIFY(window->books[Book].workbook->imageStore()->contains(pasted->imageId()));
    }

    // --- Slides, workbooks, pictures and presentation ---

    void currentSlideMessages()
    {
        // Three meanings share this message. 0xFFFE in both ids carries the guest pointer switch,
        // 0xFFFF in both means no slide and removes the viewer workbooks, and other ids name a
        // slide to show.
        remote->onCurrentSlide(0xFFFE, 0xFFFE, true);
        remote->onCurrentSlide(0xFFFF, 0xFFFF, false);
        // Switches the pointer on first, so that mode 2 afterwards can only come from the slide
        // message.
        viewerSlide->setPointerActive(0, 0);
        remote->onCurrentSlide(Book, Slide, false);
        QCOMPARE(viewerSlide->pointerMode(), 2);
        remote->onCurrentSlide(2, 5, false); // no viewer copy: the participant's own workbook 2
        QCOMPARE(window->calls, (QStringList{"guestPointers 1", "removeViewerWorkbooks",
                                             QStringLiteral("current %1 1").arg(viewerId(Book)), "history 0",
                                             "presenterChanged 1", "current 2 5", "presenterChanged 1"}));
        window->calls.clear();
        // A receiver with its own target workbook goes there and disregards the ids in the
        // message: 1 and 1 come in, 7 and -1 go out. It also leaves out the history and presenter
        // calls a remote message causes.
        WhiteboardNetworkCallback file(window, false, 7, -1);
        file.onCurrentSlide(1, 1, false);
        QCOMPARE(window->calls, QStringList{"current 7 -1"});
    }

    void removeMessages()
    {
        // 0xFFFF stands for all at its level: a workbook with a slide removes that slide, a
        // workbook with 0xFFFF removes the workbook, and 0xFFFF twice removes every viewer
        // workbook.
        remote->onRemove(Book, 2);
        remote->onRemove(Book, 0xFFFF);
        remote->onRemove(0xFFFF, 3); // negative viewer id and a slide: nothing
        remote->onRemove(0xFFFF, 0xFFFF);
        QCOMPARE(window->calls, (QStringList{QStringLiteral("removeViewerSlide %1 2").arg(viewerId(Book)),
                                             QStringLiteral("removeViewerWorkbook %1").arg(viewerId(Book)),
                                             "removeViewerWorkbooks"}));
    }

    void undoIndexMovesOrEmptiesTheSlide()
    {
        addPolygon();
        remote->onCommand(Book, Slide, ItemId, 2, {{"commandId", 12}, {"newPos", QPointF(50, 50)}});
        viewerSlide->setBackgroundImageId(4);
        // Going to index 0 undoes both commands but keeps them on the stack, so the presenter can
        // still redo them. The last argument decides this: with true, further down, the commands
        // are thrown away and the background picture is reset as well.
        remote->onUndoIndex(Book, Slide, 0, false);
        QCOMPARE(viewerSlide->getUndoStack()->index(), 0);
        QCOMPARE(viewerSlide->getUndoStack()->count(), 2);
        // The mark that an index is being applied has to be gone again once the call returns.
        QVERIFY(!window->isApplyingUndoIndex());
        remote->onUndoIndex(Book, Slide, -3, false); // no such index: refused
        QCOMPARE(viewerSlide->getUndoStack()->index(), 0);
        QVERIFY(window->debugLog.last().contains("-3"));
        remote->onUndoIndex(Book, Slide, 99, false); // beyond the stack: as far as it goes
        // The stack holds two commands, so 99 ends at index 2, where the move is in effect again.
        QCOMPARE(viewerSlide->itemById(ItemId)->pos(), QPointF(50, 50));
        remote->onUndoIndex(Book, Slide, 0, true);
        QCOMPARE(viewerSlide->getUndoStack()->count(), 0);
        QCOMPARE(viewerSlide->backgroundImageId(), -1);
        // While a file is loading, the undo index is not applied: the polygon just added stays in
        // effect and the index remains 1, although 0 was sent.
        window->setLoadingFile(true);
        remote->onCommand(Book, Slide, ItemId, 1, polygonMap());
        remote->onUndoIndex(Book, Slide, 0, false);
        QCOMPARE(viewerSlide->getUndoStack()->index(), 1);
        // A file read into a workbook of this participant's own, in parts: the presenter's index
        // for the viewer's slide is taken meanwhile.
        window->setLoadingFile(false);
        window->beginFileLoad();
        QVERIFY(window->isLoadingFile());
        remote->onUndoIndex(Book, Slide, 0, false);
        QCOMPARE(viewerSlide->getUndoStack()->index(), 0);
        window->endFileLoad();
    }

    // Commands received one after another reach the window as one change of the stack, when the
    // next other message comes or else once the event loop turns; the stack holds and undoes them
    // as ever.
    void receivedRunIsAnnouncedOnce()
    {
        UndoStack *stack = viewerSlide->getUndoStack();
        // Both spies sit on the Qt stack inside, since its signals are what the window listens to.
        // One signal for three commands is the sign that they were announced together.
        QSignalSpy index(stack->qUndoStack(), &QUndoStack::indexChanged);
        QSignalSpy canUndo(stack->qUndoStack(), &QUndoStack::canUndoChanged);
        for (int i = 1; i <= 3; ++i)
            remote->onCommand(Book, Slide, ItemId + i, i, polygonMap());
        QCOMPARE(index.size(), 0);
        // Any other message would do; this one is used because it changes nothing itself. It ends
        // the run, and only then the index signal comes, once, with the final value 3.
        remote->onHold(Book, Slide, false);
        QCOMPARE(index.size(), 1);
        QCOMPARE(index.first().first().toInt(), 3);
        QCOMPARE(canUndo.size(), 1);
        QVERIFY(!stack->isQuiet());
        stack->setIndex(2);
        QVERIFY(!viewerSlide->itemById(ItemId + 3));
        QVERIFY(viewerSlide->itemById(ItemId + 2));

        index.clear();
        // Index 2 is in effect, so this command replaces the undone third one. The count stays 3,
        // item 8 is gone for good and item 9 takes its place.
        remote->onCommand(Book, Slide, ItemId + 4, 3, polygonMap());
        QCOMPARE(index.size(), 0);
        // The second way a run ends: no other message comes, and the event loop announces the
        // change.
        QCoreApplication::processEvents();
        QCOMPARE(index.size(), 1);
        QCOMPARE(stack->count(), 3);
        QVERIFY(!viewerSlide->itemById(ItemId + 3));
        QVERIFY(viewerSlide->itemById(ItemId + 4));
    }

    // A received run's undo texts are in the user's language, also when it changes within the run.
    void receivedRunTextsFollowTheLanguage()
    {
        // Puts a mark before each source text of the context QObject, so a text shows which
        // language was in force when it was made. For other contexts it returns a null string,
        // which leaves them to the usual lookup.
        struct Marking : QTranslator
        {
            QString mark;
            QString translate(const char *context, const char *source, const char *, int) const override
            {
                return qstrcmp(context, "QObject") == 0 ? mark + QLatin1String(source) : QString();
            }
            // Without a loaded translation file the base class would report itself as empty.
            bool isEmpty() const override { return false; }
        } marking;
        marking.mark = QStringLiteral("a:");
        QCoreApplication::installTranslator(&marking);
        UndoStack *stack = viewerSlide->getUndoStack();
        const auto text = [stack](int i) { return stack->command(i)->text(); };
        for (int i = 1; i <= 2; ++i)
            remote->onCommand(Book, Slide, ItemId + i, i, polygonMap());
        marking.mark = QStringLiteral("b:");
        // A new mark alone is not noticed by anyone, so the change of language is announced by
        // hand. The run started with the first command is still open at this point.
        UndoStack::languageChanged();
        remote->onCommand(Book, Slide, ItemId + 3, 3, polygonMap());
        QVERIFY(stack->isQuiet());
        QCoreApplication::removeTranslator(&marking);
        UndoStack::languageChanged();
        remote->onCommand(Book, Slide, ItemId + 4, 4, polygonMap());
        QCOMPARE(stack->count(), 4);
        QCOMPARE(text(0), QStringLiteral("a:Add Polygon"));
        // A command's text is made when the command arrives and is not renewed later. So the first
        // two keep "a:", the third has "b:", and the fourth, sent after the translator is removed,
        // has no mark.
        QCOMPARE(text(1), text(0));
        QCOMPARE(text(2), QStringLiteral("b:Add Polygon"));
        QCOMPARE(text(3), QStringLiteral("Add Polygon"));
    }

    void picturesAndLinksReachTheStore()
    {
        WbImageStore *store = window->books[viewerId(Book)].workbook->imageStore();
        // Data without bytes stores nothing. The call after it, with the same id, does, so an
        // empty message does not block the id.
        remote->onImageData(Book, 4, "png", QByteArray());
        QVERIFY(!store->contains(4));
        remote->onImageData(Book, 4, "png", "bytes");
        QVERIFY(store->contains(4));
        remote->onImageData(Book, 0xFFFF, "png", "bytes"); // id -1
        QCOMPARE(store->count(), 1);
        remote->onImageLink(Book, Slide, 4, true);
        QVERIFY(store->isLinked(4, Slide));
        remote->onImageLink(Book, Slide, 4, false);
        QVERIFY(!store->isLinked(4, Slide));
        // Three data messages and two link messages were sent. Each is logged, also the two that
        // stored nothing.
        QCOMPARE(window->log.filter("WB Image").size(), 5);
    }

    // The cloud address of a picture names the picture: it goes to that item and leaves the
    // slide's background (and with it the slide's history, saved or sent) alone; an address that
    // names no item is the background's; one naming a shape that is no picture changes nothing.
    void pictureAddressGoesToThePictureItNames()
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage(8, 8, QImage::Format_RGB32).save(&buffer, "png");
        // The data arrives before the item that uses it, so the item finds its pixels in the store
        // as soon as it is added. The id 4 connects the two.
        remote->onImageData(Book, 4, QStringLiteral("p.png"), png);
        QVariantMap add = Image(-1, QPixmap(8, 8), 4, nullptr).save();
        add.insert(QStringLiteral("commandId"), 1);
        remote->onCommand(Book, Slide, 6, 1, add);
        auto *image = Image::of(viewerSlide->itemById(6));
        QVERIFY(image);
        QVERIFY(!image->pixmap().isNull());
        addPolygon();
        const auto address = [](const char *url) {
            return QVariantMap{{"commandId", 20}, {"iurl", QString::fromLatin1(url)}, {"iex", "2030-01-01 00:00:00"}};
        };
        remote->onCommand(Book, Slide, 6, -1, address("https://cloud.test/asset/picture"));
        QCOMPARE(image->imageUrl(), QStringLiteral("https://cloud.test/asset/picture"));
        QCOMPARE(image->imageExpiry(), QStringLiteral("2030-01-01 00:00:00"));
        QVERIFY(viewerSlide->backgroundImageUrl().isEmpty());
        QVERIFY(viewerSlide->backgroundImageExpiry().isEmpty());

        // The item exists but is no picture. The address must not fall back to the slide's
        // background, which is where an address without an item goes.
        remote->onCommand(Book, Slide, ItemId, -1, address("https://cloud.test/asset/polygon"));
        QCOMPARE(window->debugLog.filter(QStringLiteral("picture address dropped")).size(), 1);
        QVERIFY(viewerSlide->backgroundImageUrl().isEmpty());

        // The history the viewer saves or sends: the picture with its address, no background one.
        const auto history = [&] {
            WbSave2Array sink(nullptr);
            // Writes the slide's history into a buffer and reads it back through a recorder. Each
            // recorded command with an address that is not empty becomes one string of command id,
            // item id and address, so the result shows what another participant would get.
            viewerSlide->writeHistory(&sink, quint16(viewerId(Book)), false);
            WbRecorder recorder;
            WbSave2Array reader(nullptr, sink.takeData());
            reader.setReadCallback(&recorder);
            reader.read();
            QStringList addresses;
            for (const QVariantList &c : qAsConst(recorder.calls)) {
                const QVariantMap map = c.value(0) == QLatin1String("command") ? c.value(5).toMap() : QVariantMap();
                if (map.contains(QStringLiteral("iurl")) && !map.value(QStringLiteral("iurl")).toString().isEmpty())
                    addresses << QStringLiteral("%1 %2 %3")
                                     .arg(map.value(QStringLiteral("commandId")).toInt())
                                     .arg(c.value(3).toInt())
                                     .arg(map.value(QStringLiteral("iurl")).toString());
            }
            return addresses;
        };
        // The picture's address is part of its add command (id 1, item 6), so it comes back
        // without a command 20 of its own.
        QCOMPARE(history(), QStringList{QStringLiteral("1 6 https://cloud.test/asset/picture")});

        remote->onCommand(Book, Slide, -1, -1, address("https://cloud.test/asset/background"));
        QCOMPARE(viewerSlide->backgroundImageUrl(), QStringLiteral("https://cloud.test/asset/background"));
        QCOMPARE(image->imageUrl(), QStringLiteral("https://cloud.test/asset/picture"));
        // The background belongs to no item, so its address is written as a separate command 20
        // with item -1, after the picture's.
        QCOMPARE(history(), (QStringList{QStringLiteral("1 6 https://cloud.test/asset/picture"),
                                         QStringLiteral("20 -1 https://cloud.test/asset/background")}));
    }

    void infoMessages()
    {
        remote->onInfo(0xFFFF, 0xFFFF, {{"wb_presentation_state", "wb_presentation_started"}});
        remote->onInfo(0xFFFF, 0xFFFF, {{"wb_presentation_state", "wb_presentation_paused"}});
        remote->onInfo(0xFFFF, 0xFFFF, {{"wb_presentation_state", "wb_presentation_stopped"}});
        // Three messages give two calls, so one of the three states causes no call of its own.
        QCOMPARE(window->calls, (QStringList{"started 1", "started 0"}));
        window->calls.clear();
        // A new presenter workbook 6 with its first slide.
        remote->onInfo(6, 0xFFFF, {{"workbookName", "Plans"}});
        remote->onInfo(6, 2, {{"slideRect", QRectF(0, 0, 640, 480)}, {"slideName", "One"}});
        const int v6 = viewerId(6);
        QCOMPARE(window->calls,
                 (QStringList{QStringLiteral("showViewer 1 %1").arg(v6), "workbookName Plans",
                              QStringLiteral("addSlide %1 2 0").arg(v6), QStringLiteral("current %1 2").arg(v6),
                              "slideName One", "started 1", "presenterChanged 1"}));
        QCOMPARE(window->doc(v6, 2)->sceneRect(), QRectF(0, 0, 640, 480));
        window->calls.clear();
        // The slide is there already: it takes the new size and name, and no second slide is made.
        remote->onInfo(6, 2, {{"slideRect", QRectF(0, 0, 800, 600)}, {"slideName", "Two"}});
        QCOMPARE(window->calls,
                 (QStringList{QStringLiteral("current %1 2").arg(v6), "slideName Two", "started 1",
                              "presenterChanged 1"}));
        QCOMPARE(window->doc(v6, 2)->sceneRect(), QRectF(0, 0, 800, 600));
        // A file: each workbook info starts a new workbook, which gets the slides.
        window->calls.clear();
        WhiteboardNetworkCallback file(window, false, -1, -1);
        file.onInfo(0, 0xFFFF, {{"slideIndex", 0}});
        // The window numbers new workbooks from 50 here. The receiver remembers the newest one, so
        // the slide information that follows lands in it although it says workbook 0.
        QCOMPARE(file.workbookId(), 50);
        file.onInfo(0, 0, {{"type", "x"}});
        QVERIFY(window->doc(50, 0));
        QCOMPARE(window->doc(50, 0)->slideInfo().value("type").toString(), QStringLiteral("x"));
        file.onInfo(0, 0xFFFF, {});
        QCOMPARE(file.workbookId(), 51);
    }

    void openUrlOnlyForWebAddressesTheUserAccepts_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("agree");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("https") << "https://example.test/a" << true
                               << QStringList{"confirm https://example.test/a", "open https://example.test/a 0"};
        // A declined question leaves the confirm call without an open call after it.
        QTest::newRow("http declined") << "http://example.test/" << false << QStringList{"confirm http://example.test/"};
        // In this row and those below the user would agree, yet the list is empty: for these
        // addresses the question is not even asked.
        QTest::newRow("local file") << "file:///etc/passwd" << true << QStringList{};
        QTest::newRow("other scheme") << "smb://host/share" << true << QStringList{};
        QTest::newRow("no host") << "http:///x" << true << QStringList{};
        QTest::newRow("bare path") << "/etc/passwd" << true << QStringList{};
    }
    void openUrlOnlyForWebAddressesTheUserAccepts()
    {
        QFETCH(QString, url);
        QFETCH(bool, agree);
        QFETCH(QStringList, calls);
        window->agreeToOpen = agree;
        remote->onGeneric({{"openUrl", url}});
        QCOMPARE(window->calls, calls);
    }

    void sharedSlideCopies_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("everybody") << QVariantMap{{"dupplicateSharedSlide", ""}, {"slideName", "s"}, {"workbookName", "w"}}
                                   << QStringList{"duplicate s w"};
        // The value is a list of call ids separated by commas. The local id is "me-1", so the
        // match on "ME-1" ignores case, and the list may name others too. A named participant gets
        // the copy at the given slide, with the workbook id mapped to the viewer's.
        QTest::newRow("me, at a slide")
            << QVariantMap{{"dupplicateSharedSlide", "abc,ME-1"}, {"workbookId", 3}, {"slideId", 2}, {"slideName", "s"},
                           {"workbookName", "w"}, {"grantPresentation", true}}
            << QStringList{QStringLiteral("duplicateAt %1 2 s w").arg(viewerId(3)), "grant"};
        // The slide given here is not used: a copy for everybody goes through the plain call, with
        // the names only.
        QTest::newRow("all") << QVariantMap{{"dupplicateSharedSlide", "all"}, {"workbookId", 3}, {"slideId", 2},
                                            {"slideName", "s"}, {"workbookName", "w"}}
                             << QStringList{"duplicate s w"};
        QTest::newRow("someone else") << QVariantMap{{"dupplicateSharedSlide", "other"}} << QStringList{};
        // Taking the presentation is for a participant the copy names, not for everybody.
        QTest::newRow("grant to all") << QVariantMap{{"dupplicateSharedSlide", "all"}, {"grantPresentation", true}}
                                      << QStringList{"duplicate  "};
        QTest::newRow("grant to nobody named")
            << QVariantMap{{"dupplicateSharedSlide", ""}, {"grantPresentation", true}} << QStringList{"duplicate  "};
        QTest::newRow("grant to someone else")
            << QVariantMap{{"dupplicateSharedSlide", "other"}, {"grantPresentation", true}} << QStringList{};
    }
    void sharedSlideCopies()
    {
        QFETCH(QVariantMap, map);
        QFETCH(QStringList, calls);
        window->setLocalCallId(QStringLiteral("me-1"));
        remote->onGeneric(map);
        QCOMPARE(window->calls, calls);
        // Noted in each row, also when the copy was meant for someone else.
        QVERIFY(window->sharedSlideReceived());
    }

    void movieCommandsReachMoviesOnly()
    {
        SilentMedia *media = nullptr;
        // The factory is set for all movies and refers to a local variable, so it has to be taken
        // back before the test ends; the last line does that.
        Movie::setMediaFactory([&media] { return media = new SilentMedia; });
        QVariantMap movieMap{{"commandId", 1}, {"type", 19}, {"url", "/etc/passwd"}};
        remote->onCommand(Book, Slide, 6, 1, movieMap);
        auto *movie = dynamic_cast<Movie *>(viewerSlide->itemById(6));
        QVERIFY(movie);
        QVERIFY(!movie->isToolBarVisible());
        QVERIFY(media);
        QVERIFY(media->calls.filter("source").isEmpty()); // a peer's local path never opens
        addPolygon();
        const auto video = [&](int item, const QString &command) {
            // A video message names its slide and item inside the map and not as arguments. The
            // ids are the presenter's, as with commands.
            remote->onGeneric({{"videoCommand", command}, {"workbookId", Book}, {"sceneId", Slide}, {"itemId", item}});
        };
        video(ItemId, QStringLiteral("delete"));
        QVERIFY(viewerSlide->itemById(ItemId)); // not a movie: refused
        QVERIFY(window->debugLog.last().contains("not a movie"));
        // Making the movie may already have called the player, so the list starts empty for the
        // sequence below.
        media->calls.clear();
        video(6, QStringLiteral("play,15000"));
        video(6, QStringLiteral("seek,0"));
        video(6, QStringLiteral("stop,0"));
        video(6, QStringLiteral("rewind"));
        // The number after the comma is a position to seek to once the command is done:
        // "play,15000" gives play and seek 15000, "stop,0" gives stop and seek 0. "rewind" is not
        // known and gives nothing.
        QCOMPARE(media->calls, (QStringList{"play", "seek 15000", "seek 0", "stop", "seek 0"}));
        media->calls.clear();
        video(6, QStringLiteral("delete"));
        QVERIFY(!viewerSlide->itemById(6));
        // The player has to be stopped before anything else happens to it, or a removed movie
        // could go on playing.
        QVERIFY2(media->calls.startsWith(QStringLiteral("stop")), qPrintable(media->calls.join(QLatin1Char(','))));
        // The sender's stack has no command for the delete, so ours has none either: its next
        // command lands at the same index on both, and the sender's undo index means the same.
        UndoStack *stack = viewerSlide->getUndoStack();
        // The two entries are the movie and the polygon. Both were sent with position 1 and were
        // still appended one after the other.
        QCOMPARE(stack->count(), 2);
        remote->onCommand(Book, Slide, ItemId, 3, {{"commandId", 12}, {"oldPos", QPointF(10, 10)}, {"newPos", QPointF(1, 1)}});
        QCOMPARE(stack->count(), 3);
        QCOMPARE(stack->index(), 3);
        remote->onUndoIndex(Book, Slide, 2, false);
        QCOMPARE(stack->index(), 2);
        QCOMPARE(viewerSlide->itemById(ItemId)->pos(), QPointF(10, 10));
        // The movie is still owned by its add command: undoing past it and back frees nothing twice.
        stack->setIndex(0);
        // Index 0 undoes the movie's add command too, and index 3 runs all three again, so the
        // deleted movie is handled once in each direction.
        stack->setIndex(3);
        video(42, QStringLiteral("play,0"));
        QVERIFY(window->debugLog.last().contains("no such item"));
        Movie::setMediaFactory(nullptr);
    }

    // --- Pointers and live text ---

    void pointerSettingsFirstKeyWins()
    {
        CaptureSender sender;
        window->network = &sender;
        // Only the presenter holds the settings: anybody else answers "gpp" with nothing.
        remote->onPointer(0xFFFF, 0xFFFF, 0xFF, false, {{"gpp", true}});
        QVERIFY(sender.data().isEmpty());
        window->setPresenter(true);
        // Two keys in one message: only "gpp" is answered. If "cp" were handled as well, the
        // window would have recorded a call, and the list is checked to be empty.
        remote->onPointer(0xFFFF, 0xFFFF, 0xFF, false, {{"gpp", true}, {"cp", true}});
        WbRecorder rec;
        WbSave2Array reader(nullptr, sender.data());
        reader.setReadCallback(&rec);
        reader.read();
        // The answer is read back as messages: the current slide first, then two pointer messages
        // with the settings.
        QCOMPARE(rec.names(), (QStringList{"currentSlide", "pointer", "pointer"}));
        QVERIFY(window->calls.isEmpty());
        remote->onPointer(0xFFFF, 0xFFFF, 0, false, {{"cp", false}});
        remote->onPointer(0xFFFF, 0xFFFF, 0, false, {{"lp", true}});
        remote->onPointer(0xFFFF, 0xFFFF, 0, false, {{"pn", true}});
        QCOMPARE(window->calls, (QStringList{"clearPointers 0", "stopPointing"}));
        QVERIFY(window->pointersLocked());
        QVERIFY(window->showPointerNames());
    }

    void pointerPositions()
    {
        // Pointer number 0 moves the slide's own pointer, and its position is rounded to whole
        // pixels: 10.6 becomes 11 and 20.4 becomes 20.
        remote->onPointer(Book, Slide, 0, true, {{"p", QPointF(10.6, 20.4)}});
        QCOMPARE(viewerSlide->pointerMode(), 0);
        QCOMPARE(viewerSlide->pointerPos(), QPointF(11, 20));
        remote->onPointer(Book, Slide, 0, false, {});
        QCOMPARE(viewerSlide->pointerMode(), 2);
        // Other numbers go into the window's list of pointers. The key there is the text id "u7"
        // and not the number 7, so switching it off has to send the text id again.
        remote->onPointer(Book, Slide, 7, true,
                          {{"p", QPointF(5, 6)}, {"name", "Ann"}, {"pointerIdStr", "u7"}, {"pr", true}});
        QCOMPARE(window->pointers().value("u7").position(), QPointF(5, 6));
        QVERIFY(window->pointers().value("u7").isPresenter());
        remote->onPointer(Book, Slide, 7, false, {{"pointerIdStr", "u7"}});
        QVERIFY(window->pointers().isEmpty());
        // A slide the participant has under the ids as received: its own workbook.
        window->makeSlide(2, 0);
        remote->onPointer(2, 0, 9, true, {{"p", QPointF(1, 1)}, {"pointerIdStr", "u9"}, {"pr", true}});
        // The message claims to come from the presenter, but a pointer on the participant's own
        // workbook does not get that mark.
        QVERIFY(!window->pointers().value("u9").isPresenter());
        remote->onPointer(8, 8, 9, true, {{"p", QPointF(1, 1)}, {"pointerIdStr", "u10"}});
        QVERIFY(!window->pointers().contains("u10"));
        // Positions no slide has are dropped before anything rounds them.
        for (const QPointF &p : {QPointF(-1e236, 0), QPointF(qInf(), 1), QPointF(1, qQNaN())}) {
            remote->onPointer(Book, Slide, 0, true, {{"p", p}});
            remote->onLiveText(Book, Slide, 0, true, {{"p", QPointF(1, 1)}, {"r", QRectF(p, QSizeF(1, 1))}});
        }
        QCOMPARE(viewerSlide->pointerPos(), QPointF(11, 20));
        QVERIFY(window->calls.filter("liveText").isEmpty());
        // Three positions, each sent as a pointer and as a live text's rect, make six entries.
        // Converting such values to whole numbers is undefined in C++, so they have to be turned
        // away while they are still floating point.
        QCOMPARE(window->debugLog.filter("off any slide").size(), 6);
    }

    void liveText()
    {
        // The number is one byte read with a sign, so 0xFE arrives as -2. The tab spacing is
        // missing in this map, and the 8 at the end of the expected call is the value used then.
        remote->onLiveText(Book, Slide, 0xFE, true,
                           {{"p", QPointF(3, 4)}, {"r", QRectF(0, 0, 100, 40)}, {"h", "hi"}});
        // A request for settings is no live text, so it adds no call to the list.
        remote->onLiveText(0xFFFF, 0xFFFF, 0, false, {{"gpp", true}});
        remote->onLiveText(Book, Slide, 2, false, {{"tabspacing", 20}});
        QCOMPARE(window->calls, (QStringList{QStringLiteral("liveText %1 1 -2 3,4 1 100x40 hi 8").arg(viewerId(Book)),
                                             QStringLiteral("liveText %1 1 2 0,0 0 0x0  20").arg(viewerId(Book))}));
    }

    void relayedPointerIsNotSentTwiceForTheSamePosition()
    {
        CaptureSender sender;
        window->network = &sender;
        window->setPresenter(true);
        window->setRelayPointers(true);
        const QVariantMap at{{"p", QPointF(5, 5)}, {"pointerIdStr", "u7"}};
        remote->onPointer(Book, Slide, 7, true, at); // new entry: not relayed
        // The first message only makes the entry. The second has the same position and is still
        // sent on, and the third is not, so the comparison is with what was last sent and not with
        // what was last received.
        QVERIFY(sender.data().isEmpty());
        remote->onPointer(Book, Slide, 7, true, at);
        const int once = sender.data().size();
        QVERIFY(once > 0);
        remote->onPointer(Book, Slide, 7, true, at);
        QCOMPARE(sender.data().size(), once);
    }

    // Pictures that would take a sender's workbooks beyond one workbook's pixel budget are
    // refused and logged; a replaced picture gives back what it held.
    void picturesStayWithinThePixelBudget()
    {
        const auto pngOf = [](const QImage &image) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "png");
            return png;
        };
        // One bit per pixel: the picture counts 67,108,864 pixels against the budget but takes
        // only 8 MiB in memory, and its single colour keeps the PNG small.
        QImage blank(8192, 8192, QImage::Format_Mono);
        blank.fill(0);
        const QByteArray big = pngOf(blank);
        const QByteArray small = pngOf(QImage(8, 8, QImage::Format_Mono));
        // The number of large pictures that fit in whole, rounded down. The loop sends one more,
        // and that one has to be refused.
        const int fit = int(WbImageStore::MaxWorkbookPixels / (qint64(8192) * 8192));
        WbImageStore *store = window->workbook(viewerId(Book))->imageStore();
        for (int id = 1; id <= fit + 1; ++id)
            remote->onImageData(Book, quint16(id), QStringLiteral("p.png"), big);
        QCOMPARE(store->count(), fit);
        // The space after the number keeps the search exact, so that id 1 would not match id 10.
        QCOMPARE(window->log.filter(QStringLiteral("WB Image refused - imageId:%1 ").arg(fit + 1)).size(), 1);

        // Another workbook of the same sender shares the budget.
        window->makeSlide(viewerId(Book + 1), Slide, true);
        WbImageStore *other = window->workbook(viewerId(Book + 1))->imageStore();
        remote->onImageData(Book + 1, 1, QStringLiteral("p.png"), big);
        QCOMPARE(other->count(), 0);
        remote->onImageData(Book, 1, QStringLiteral("s.png"), small);
        // Two pictures are replaced, not one. With one, a further large picture would bring the
        // sum to the full number of large ones plus 64 pixels, which may be over the budget; with
        // two there is room for it in any case.
        remote->onImageData(Book, 2, QStringLiteral("s.png"), small);
        QCOMPARE(store->count(), fit);
        remote->onImageData(Book + 1, 1, QStringLiteral("p.png"), big);
        QCOMPARE(other->count(), 1);
    }

    // Text from a participant never has a local file read: a picture it names is drawn as a
    // placeholder, whether the text arrives new or as a change.
    void outsideTextOpensNoLocalFile_data()
    {
        QTest::addColumn<bool>("asChange");
        QTest::newRow("new text") << false;
        QTest::newRow("changed text") << true;
    }
    void outsideTextOpensNoLocalFile()
    {
        QFETCH(bool, asChange);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("secret.png"));
        QImage red(40, 40, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(path));
        // The watch starts after the picture is written, because saving it opens a file in the
        // same directory and would count.
        OpenWatch watch(dir.path());
        QVERIFY(watch.isValid());
        const QString html = QStringLiteral("<p>x<img src=\"%1\"></p>").arg(path);
        if (asChange) {
            remote->onCommand(Book, Slide, ItemId, 1, textMap(QStringLiteral("<p>x</p>")));
            remote->onCommand(Book, Slide, ItemId, 2,
                              {{"commandId", 3}, {"oldHtml", "<p>x</p>"}, {"newHtml", html}});
        } else {
            remote->onCommand(Book, Slide, ItemId, 1, textMap(html));
        }
        auto *text = dynamic_cast<Text *>(viewerSlide->itemById(ItemId));
        QVERIFY(text);
        QImage shown(400, 300, QImage::Format_ARGB32);
        shown.fill(Qt::white);
        QPainter painter(&shown);
        // The text has to be painted as well: a picture in a text may be fetched only when it is
        // laid out or drawn, so a check right after the command could miss it.
        viewerSlide->render(&painter);
        painter.end();
        QCOMPARE(watch.opened(), QStringList());
    }

    // Rects beyond what a slide holds are refused before anything converts them: the command
    // only holds its place, and the text or slide keeps its size.
    void rectsBeyondTheSlideAreRefused_data()
    {
        QTest::addColumn<int>("commandId");
        QTest::addColumn<QRectF>("rect");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("text 1e300 wide") << 5 << QRectF(0, 0, 1e300, 10);
        QTest::newRow("text infinite") << 5 << QRectF(0, 0, inf, 10);
        QTest::newRow("text NaN") << 5 << QRectF(0, 0, std::nan(""), 10);
        // 3e9 is an ordinary number for a double but beyond 2,147,483,647, the largest 32-bit
        // integer. It covers the range between plainly wrong values and those that fit.
        QTest::newRow("text past the coordinates") << 5 << QRectF(0, 0, 3e9, 10);
        QTest::newRow("slide 1e300 wide") << 18 << QRectF(0, 0, 1e300, 10);
        QTest::newRow("slide NaN") << 18 << QRectF(std::nan(""), 0, 10, 10);
    }
    void rectsBeyondTheSlideAreRefused()
    {
        QFETCH(int, commandId);
        QFETCH(QRectF, rect);
        remote->onCommand(Book, Slide, ItemId, 1, textMap(QStringLiteral("<p>some text</p>")));
        auto *text = dynamic_cast<Text *>(viewerSlide->itemById(ItemId));
        QVERIFY(text);
        const qreal width = text->textWidth();
        const QRectF slide = viewerSlide->sceneRect();
        // Command 5 resizes the text and needs its item; command 18 is the slide's and is sent
        // with -1. The old rect is a proper one, so the refusal can only come from the new rect.
        remote->onCommand(Book, Slide, commandId == 5 ? ItemId : -1, 2,
                          {{"commandId", commandId}, {"oldRect", QRectF(0, 0, 10, 10)}, {"newRect", rect}});
        UndoStack *stack = viewerSlide->getUndoStack();
        QCOMPARE(stack->count(), 2);
        QVERIFY(dynamic_cast<const UnknownCommand *>(stack->command(1)));
        QCOMPARE(text->textWidth(), width);
        QCOMPARE(viewerSlide->sceneRect(), slide);
        QCOMPARE(window->debugLog.filter(QStringLiteral("\"newRect\"")).size(), 1);
    }

    // Messages only the presenter sends are taken from the presenter's call id alone; pointers and
    // the pointer-settings request are anybody's.
    void presenterOnlyMessagesNeedThePresenter_data()
    {
        // The number only selects a case in the switch below, so each row and its case have to be
        // changed together.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("presenterOnly");
        QTest::newRow("command") << 1 << true;
        QTest::newRow("current slide") << 3 << true;
        QTest::newRow("guest pointers") << 13 << true;
        QTest::newRow("undo index") << 4 << true;
        QTest::newRow("removal") << 9 << true;
        QTest::newRow("presentation state") << 6 << true;
        QTest::newRow("slide information") << 16 << true;
        QTest::newRow("live text") << 11 << true;
        QTest::newRow("cp") << 21 << true;
        QTest::newRow("lp") << 22 << true;
        QTest::newRow("pn") << 23 << true;
        QTest::newRow("pointer") << 2 << false;
        QTest::newRow("gpp") << 24 << false;
    }
    void presenterOnlyMessagesNeedThePresenter()
    {
        QFETCH(int, kind);
        QFETCH(bool, presenterOnly);
        window->setWhiteboardPresenter(QStringLiteral("{presenter-1}"));
        // No sender is set yet, so this command is taken without a check. The checks below start
        // from one command on the stack and an empty call list.
        addPolygon();
        window->calls.clear();
        QVERIFY(viewerSlide->getUndoStack()->count() == 1);
        const auto send = [&] {
            switch (kind) {
            case 1: remote->onCommand(Book, Slide, ItemId + 1, 2, polygonMap()); break;
            case 3: remote->onCurrentSlide(Book, Slide, false); break;
            case 13: remote->onCurrentSlide(0xFFFE, 0xFFFE, true); break;
            case 4: remote->onUndoIndex(Book, Slide, 0, false); break;
            case 9: remote->onRemove(Book, Slide); break;
            case 6: remote->onInfo(0xFFFF, 0xFFFF, {{"wb_presentation_state", "wb_presentation_stopped"}}); break;
            case 16: remote->onInfo(Book, Slide + 1, {{"slideName", "x"}}); break;
            case 11: remote->onLiveText(Book, Slide, 0, true, {{"p", QPointF(1, 1)}, {"h", "typed"}}); break;
            case 21: remote->onPointer(0xFFFF, 0xFFFF, 0, false, {{"cp", true}}); break;
            case 22: remote->onPointer(0xFFFF, 0xFFFF, 0, false, {{"lp", true}}); break;
            case 23: remote->onPointer(0xFFFF, 0xFFFF, 0, false, {{"pn", true}}); break;
            case 2: remote->onPointer(Book, Slide, 3, true, {{"p", QPointF(1, 1)}, {"pointerIdStr", "x3"}}); break;
            case 24: remote->onPointer(0xFFFF, 0xFFFF, 0, false, {{"gpp", true}}); break;
            }
        };
        // True as soon as anything visible moved: a recorded call, the stack's count or index, a
        // pointer, or one of the two pointer settings. A new kind of message needs its effect
        // covered here, or the test cannot see it.
        const auto changed = [&] {
            return !window->calls.isEmpty() || viewerSlide->getUndoStack()->count() != 1
                || viewerSlide->getUndoStack()->index() != 1 || !window->pointers().isEmpty()
                || window->pointersLocked() || window->showPointerNames();
        };
        // A participant who does not present, twice: logged once.
        remote->setSender(QStringLiteral("{someone-2}"));
        send();
        send();
        // The settings request is in neither branch. This window is not the presenter and has
        // nothing to answer, so that row only checks that no refusal was logged or counted.
        if (presenterOnly)
            QVERIFY(!changed());
        else if (kind == 2)
            QVERIFY(changed());
        QCOMPARE(window->debugLog.filter("someone-2").size(), presenterOnly ? 1 : 0);
        // Counts senders and not messages: the same participant sent twice and is one entry.
        QCOMPARE(remote->refusedSenderCount(), presenterOnly ? 1 : 0);
        if (!presenterOnly)
            return;
        // The presenter, its id in another case.
        remote->setSender(QStringLiteral("{PRESENTER-1}"));
        send();
        QVERIFY(changed());
        // Nobody presents: nobody's presenter-only messages count.
        cleanup();
        init();
        remote->setSender(QStringLiteral("{presenter-1}"));
        addPolygon();
        QCOMPARE(viewerSlide->getUndoStack()->count(), 0);
        // Messages of no participant (a file, a paste) are not checked.
        remote->setSender(QString());
        addPolygon();
        QCOMPARE(viewerSlide->getUndoStack()->count(), 1);
    }

    void callStateAndHelloPassThrough()
    {
        // 0x01000101 is 16777216 + 256 + 1, that is 16777473, the number in the expected call. The
        // value goes through as a whole and is not split up.
        remote->onCallState(0x01000101);
        remote->onHello({{"rcv", "true"}});
        remote->onHold(1, 1, true);
        // Two calls for three messages: the hold leaves no trace in the window.
        QCOMPARE(window->calls, (QStringList{"callState 16777473", "hello 1"}));
    }
};

// Makes the application object before the tests run, which the windows and pixmaps need. The
// include after it brings in the generated code for a Q_OBJECT class that is declared in a source
// file.
QTEST_MAIN(TestWhiteboardNetworkCallback)
#include "tst_whiteboardnetworkcallback.moc"
