// The undo commands of items: each applies its change when pushed, undoes and redoes it and sends
// the message map of the command table; add commands own their items exactly once; text items
// show received renderings and render themselves otherwise.

#include "../scene/slidefixture.h"
#include "shapefixture.h"

#include "whiteboard/items/textshape.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/commands/mirrorshapehorizontalcommand.h"
#include "whiteboard/commands/mirrorshapeverticalcommand.h"
#include "whiteboard/commands/moveshapecommand.h"
#include "whiteboard/commands/removeshapecommand.h"
#include "whiteboard/commands/setshapebrushcommand.h"
#include "whiteboard/commands/setshapeclosedcommand.h"
#include "whiteboard/commands/setshapelinecommand.h"
#include "whiteboard/commands/setshapeopacitycommand.h"
#include "whiteboard/commands/setshapepencommand.h"
#include "whiteboard/commands/setshapepolygoncommand.h"
#include "whiteboard/commands/setshaperectcommand.h"
#include "whiteboard/commands/setshaperotateanglecommand.h"
#include "whiteboard/commands/setshapestylecommand.h"
#include "whiteboard/commands/setshapetextcommand.h"
#include "whiteboard/commands/setshapezordercommand.h"
#include "whiteboard/scene/undostack.h"

#include <QtTest/QtTest>
#include <functional>

using namespace KR;

namespace {
// A text item as far as the commands see one: its "rendering" names the HTML, pen and rect.
class FakeText : public DocumentItem, public TextShape
{
public:
    // Takes the HTML without rendering it, so textImage() stays empty until a command renders the
    // text or sets a picture.
    explicit FakeText(const QString &html)
        : DocumentItem(-1, TextStyle, nullptr)
        , m_html(html)
    {}
    // The picture is a readable string made of the HTML, the pen width and the rect width at the
    // moment of rendering, such as "t w2 r250". A check on it therefore shows which state was
    // rendered, and the counter shows whether rendering happened at all.
    void setHtmlAndRender(const QString &html) override
    {
        m_html = html;
        m_image = QStringLiteral("%1 w%2 r%3").arg(html).arg(pen().width()).arg(m_rect.width()).toUtf8();
        ++renders;
    }
    QString toHtml() const override { return m_html; }
    // Replaces the picture alone: the HTML stays and the render counter does not move, so a
    // received picture can be told from a local rendering.
    void setTextImage(const QByteArray &png) override { m_image = png; }
    QByteArray textImage() const override { return m_image; }
    bool isUrlLink() const override { return !link.isEmpty(); }
    QString urlLink() const override { return link; }
    QString htmlForMessage(const QString &html) const override { return html; }
    QRectF rect() const override { return m_rect; }
    // Changes the rect without rendering. A picture that shows the new width must therefore come
    // from the command that set the rect.
    void setRect(const QRectF &rect) override { m_rect = rect; }
    QRectF boundingRect() const override { return m_rect; }

    int renders = 0;
    QString link;

protected:
    int itemType() const override { return 4; }

private:
    QString m_html;
    QByteArray m_image;
    // The width of 100 is where "r100" in the expected pictures comes from.
    QRectF m_rect{0, 0, 100, 20};
};

// Counts its own destruction, so that ownership faults show as a count (and as ASan reports).
class CountedEllipse : public Ellipse
{
public:
    // The counter is borrowed, so it has to outlive every ellipse that points to it, including
    // those destroyed along with the board.
    explicit CountedEllipse(int *gone)
        : Ellipse(-1, FilledStyle, nullptr, QRectF(0, 0, 10, 10))
        , m_gone(gone)
    {}
    ~CountedEllipse() override { ++*m_gone; }

private:
    int *m_gone;
};

// Plays a sent byte stream back through the reader, which reports to the recorder. Each recorded
// call comes back as a list of values that starts with the name of the message.
QList<QVariantList> decode(const QByteArray &stream)
{
    WbRecorder recorder;
    WbSave2Array reader(nullptr, stream);
    reader.setReadCallback(&recorder);
    reader.read();
    return recorder.calls;
}

// Polygon messages carry their points as a plain list of points, so the expected maps need the
// polygon in that form.
QVariantList points(const QPolygonF &polygon)
{
    QVariantList list;
    for (const QPointF &p : polygon)
        list << p;
    return list;
}

// A board with one slide, shared by the steps of one case. The slide pointer is borrowed: the
// slide goes when the board does, and the items and commands go with it.
struct Fixture
{
    Fixture()
    {
        board.setPresenter(true);
        slide = board.addSlide(1);
    }
    // The item joins the slide through an add command, as every item does; nothing is sent.
    template <typename T> T *added(T *item)
    {
        // The false keeps the add out of the sent data, so a later sent() holds just the command
        // under test. From here on the item belongs to the add command and the caller must not
        // delete it.
        pushCommand(std::make_unique<AddShapeCommand>(slide, item, false, -1));
        return item;
    }
    // The maps of the command messages sent since the last call, with their item ids.
    QList<QPair<int, QVariantMap>> sent()
    {
        // takeData() empties the sender, which is why a second call does not see the messages of
        // the first. In a "command" message entry 3 is the item id and entry 5 the map. value()
        // yields an empty variant for a missing entry, so shorter messages are passed over.
        QList<QPair<int, QVariantMap>> maps;
        for (const QVariantList &call : decode(board.sender.takeData())) {
            if (call.value(0) == "command")
                maps << qMakePair(call.value(3).toInt(), call.value(5).toMap());
        }
        return maps;
    }
    UndoStack *stack() const { return slide->getUndoStack(); }

    TestWhiteBoard board;
    TestSlide *slide = nullptr;
};
} // namespace

class TestShapeCommands : public QObject
{
    Q_OBJECT
private slots:
    void everyCommandUndoesRedoesAndSendsItsMap_data();
    void everyCommandUndoesRedoesAndSendsItsMap();
    void addSendsTheWholeItemUnderItsNewId();
    void addCommandsOwnTheirItemsExactlyOnce();
    void commandsOnAMissingItemChangeNothing();
    void textShowsReceivedRenderingsAndRendersItselfOtherwise();
    void textRectAndPenMessagesCarryBothRenderings();
};

void TestShapeCommands::everyCommandUndoesRedoesAndSendsItsMap_data()
{
    QTest::addColumn<int>("id");
    // Indexed by command id - 1, with a null pointer for an id that gets no row: 1, 3, 8, 9 and
    // 18. Ids 1 and 3, the add and text commands, are covered by cases of their own. An entry
    // added or dropped in the middle would shift the names of all later rows.
    const char *names[] = {nullptr,
                           "remove",
                           nullptr,
                           "line",
                           "rect",
                           "opacity",
                           "polygon",
                           nullptr,
                           nullptr,
                           "rotate angle",
                           "z order",
                           "move",
                           "closed",
                           "pen",
                           "brush",
                           "mirror horizontally",
                           "mirror vertically",
                           nullptr,
                           "style"};
    for (int id = 1; id <= 19; ++id) {
        if (names[id - 1])
            QTest::newRow(names[id - 1]) << id;
    }
}

// One body serves all the rows. The switch pushes the command for the id, sets a function that
// reads the property it changes, and fills in the map it should send. The common part then
// compares the state after the push, after undo and after redo, and checks that one message went
// out.
void TestShapeCommands::everyCommandUndoesRedoesAndSendsItsMap()
{
    QFETCH(int, id);
    Fixture f;
    auto *ellipse = f.added(new Ellipse(-1, Item::FilledStyle, nullptr, QRectF(0, 0, 40, 20)));
    // The triangle has no mirror symmetry, so either mirror command visibly changes its points.
    auto *polygon =
        f.added(new Polygon(-1, Item::OutlineStyle, nullptr, QPolygonF(QVector<QPointF>{{0, 0}, {10, 0}, {0, 10}})));
    auto *line = f.added(new Line(-1, Item::LineStyle, nullptr, QLineF(0, 0, 10, 10)));
    Item *target = ellipse;
    // Called three times, so it has to read the item afresh each time instead of returning a
    // stored value.
    std::function<QVariant()> state;
    QVariant before;
    QVariantMap expected{{"commandId", id}};
    switch (id) {
    // A removal needs no more than the command id in its map, since the item id travels outside
    // it.
    case 2:
        state = [&] { return QVariant(ellipse->scene() != nullptr); };
        pushCommand(std::make_unique<RemoveShapeCommand>(f.slide, ellipse, true, -1));
        break;
    case 4: {
        target = line;
        state = [&] { return QVariant(line->line()); };
        const QLineF to(5, 5, 50, 60);
        // Filled in before the push because line() still returns the old line here; afterwards it
        // would return the new one. The rect, polygon and similar rows depend on the same order.
        expected.insert({{"oldLine", line->line()}, {"newLine", to}});
        pushCommand(std::make_unique<SetShapeLineCommand>(f.slide, line, line->line(), to, true, -1));
        break;
    }
    case 5: {
        state = [&] { return QVariant(ellipse->rect()); };
        const QRectF to(0, 0, 80, 30);
        expected.insert({{"oldRect", ellipse->rect()}, {"newRect", to}});
        pushCommand(std::make_unique<SetShapeRectCommand>(f.slide, ellipse, ellipse->rect(), to, true, -1));
        break;
    }
    case 6:
        state = [&] { return QVariant(ellipse->opacity()); };
        expected.insert({{"oldOpacity", 1.0}, {"newOpacity", 0.25}});
        pushCommand(std::make_unique<SetShapeOpacityCommand>(f.slide, ellipse, 1.0, 0.25, true, -1));
        break;
    case 7: {
        target = polygon;
        state = [&] { return QVariant::fromValue(polygon->polygon()); };
        const QPolygonF to(QVector<QPointF>{{1, 1}, {20, 1}, {20, 20}, {1, 20}});
        expected.insert({{"oldPoly", points(polygon->polygon())}, {"newPoly", points(to)}});
        pushCommand(std::make_unique<SetShapePolygonCommand>(f.slide, polygon, polygon->polygon(), to, true, -1));
        break;
    }
    case 10:
        // A rotation carries a pair of positions next to the angles, so the state holds both and
        // undo has to restore both.
        state = [&] { return QVariantList{ellipse->rotation(), ellipse->pos()}; };
        expected.insert({{"oldAngle", 0.0}, {"newAngle", 45.0}, {"oldPos", QPointF(0, 0)}, {"newPos", QPointF(3, 4)}});
        pushCommand(std::make_unique<SetShapeRotateAngleCommand>(f.slide, ellipse, 0, 45, QPointF(0, 0), QPointF(3, 4),
                                                                 true, -1));
        break;
    case 11:
        state = [&] { return QVariant(ellipse->zValue()); };
        expected.insert({{"oldZValue", 0.0}, {"newZValue", 7.0}});
        pushCommand(std::make_unique<SetShapeZOrderCommand>(f.slide, ellipse, 0, 7, true, -1));
        break;
    case 12:
        state = [&] { return QVariant(ellipse->pos()); };
        expected.insert({{"oldPos", QPointF(0, 0)}, {"newPos", QPointF(30, 40)}});
        pushCommand(std::make_unique<MoveShapeCommand>(f.slide, ellipse, QPointF(0, 0), QPointF(30, 40), true, -1));
        break;
    // The map names just the new value, with no old one beside it, yet undo must still reopen the
    // polygon.
    case 13:
        target = polygon;
        state = [&] { return QVariant(polygon->isClosed()); };
        expected.insert("newClosed", true);
        pushCommand(std::make_unique<SetShapeClosedCommand>(f.slide, polygon, true, true, -1));
        break;
    case 14: {
        state = [&] { return QVariant(ellipse->pen()); };
        const QPen to(QColor(Qt::red), 6);
        // Width and colour are all of the pen that the message carries. The old values are the
        // shape defaults, black and 2 wide.
        expected.insert(
            {{"oldWidth", 2}, {"newWidth", 6}, {"oldColor", QColor(Qt::black)}, {"newColor", QColor(Qt::red)}});
        pushCommand(std::make_unique<SetShapePenCommand>(f.slide, ellipse, ellipse->pen(), to, true, -1));
        break;
    }
    case 15: {
        state = [&] { return QVariant(ellipse->brush()); };
        const QBrush to(Qt::blue, Qt::Dense4Pattern);
        // A brush travels as its pattern number and its colour, old and new.
        expected.insert({{"oldStyle", int(Qt::SolidPattern)},
                         {"newStyle", int(Qt::Dense4Pattern)},
                         {"oldColor", QColor(Qt::white)},
                         {"newColor", QColor(Qt::blue)}});
        pushCommand(std::make_unique<SetShapeBrushCommand>(f.slide, ellipse, ellipse->brush(), to, true, -1));
        break;
    }
    case 16:
    case 17:
        target = polygon;
        // The angle is read along with the points because mirroring may change either of them.
        state = [&] { return QVariantList{QVariant::fromValue(polygon->polygon()), polygon->rotation()}; };
        // Four adds before it: the slide's undo index right after the mirror is 4.
        expected.insert("undoIndex", 4);
        if (id == 16)
            pushCommand(std::make_unique<MirrorShapeHorizontalCommand>(f.slide, polygon, true, -1));
        else
            pushCommand(std::make_unique<MirrorShapeVerticalCommand>(f.slide, polygon, true, -1));
        break;
    case 19:
        state = [&] { return QVariant(int(ellipse->style())); };
        expected.insert({{"oldStyle", 0}, {"newStyle", 2}});
        pushCommand(std::make_unique<SetShapeStyleCommand>(f.slide, ellipse, 0, 2, true, -1));
        break;
    }
    // Pushing applied the change.
    QCOMPARE(f.stack()->count(), 4);
    // Three adds plus the command under test make four entries, and the index stands after the
    // last of them.
    QCOMPARE(f.stack()->index(), 4);
    const QVariant after = state();
    // The state before is read through undo instead of ahead of the push, so the comparison also
    // proves that undo changes something back.
    f.stack()->qUndoStack()->undo();
    // Pushed after the adds, so the state before is what undo brings back.
    before = state();
    QVERIFY(before != after);
    f.stack()->qUndoStack()->redo();
    QCOMPARE(state(), after);

    const QList<QPair<int, QVariantMap>> maps = f.sent();
    // Read after the push, the undo and the redo together: one map in all means that neither undo
    // nor redo sent a command message of its own.
    QCOMPARE(maps.size(), 1);
    QCOMPARE(maps.first().first, target->id());
    // The expected map takes the same trip through the stream, so both sides have the value types
    // that decoding produces.
    QCOMPARE(maps.first().second, throughStream(expected));
    // Entries count from 0, so the fourth command, the one under test, is number 3.
    const auto *command = static_cast<const AbstractCommand *>(f.stack()->command(3));
    QCOMPARE(command->id(), id);
    QCOMPARE(command->text().contains(target->typeName()), true);
    QVERIFY(command->parameterMap().isEmpty());
}

void TestShapeCommands::addSendsTheWholeItemUnderItsNewId()
{
    Fixture f;
    // Takes id 0, so the polygon's id of 1 shows that the slide counts on with each item it gets.
    f.added(new Ellipse(-1, Item::FilledStyle, nullptr, QRectF()));
    auto *polygon = new Polygon(-1, Item::OutlineStyle, nullptr, QPolygonF(QVector<QPointF>{{0, 0}, {5, 5}}));
    pushCommand(std::make_unique<AddShapeCommand>(f.slide, polygon, true, -1));
    QCOMPARE(polygon->id(), 1);
    QCOMPARE(polygon->scene(), f.slide);
    QCOMPARE(f.slide->itemById(1), polygon);
    // Saved after the push, when the polygon has its new id. The message is this whole map with
    // the command id added, which is enough for a receiver to build the item.
    QVariantMap expected = polygon->save();
    expected.insert("commandId", 1);
    const QList<QPair<int, QVariantMap>> maps = f.sent();
    QCOMPARE(maps.size(), 1);
    QCOMPARE(maps.first().first, 1);
    QCOMPARE(maps.first().second, throughStream(expected));
    QCOMPARE(f.stack()->command(1)->text(), QString("Add Polygon"));

    // Undo takes the item off the scene and out of the id lookup but keeps the object. Redo brings
    // the same object back under the same id.
    f.stack()->qUndoStack()->undo();
    QVERIFY(!polygon->scene());
    QVERIFY(!f.slide->itemById(1));
    f.stack()->qUndoStack()->redo();
    QCOMPARE(f.slide->itemById(1), polygon);
}

void TestShapeCommands::addCommandsOwnTheirItemsExactlyOnce()
{
    // Declared outside the inner block so that it outlives the fixture, whose items add to it as
    // they are destroyed.
    int gone = 0;
    {
        Fixture f;
        // Undone and then discarded by a later push: the item goes with its command.
        auto *undone = f.added(new CountedEllipse(&gone));
        f.stack()->qUndoStack()->undo();
        // QUndoStack deletes the undone commands when a new one is pushed. The move has no item
        // and serves just as that push, so the one destruction counted comes from the discarded
        // add.
        pushCommand(std::make_unique<MoveShapeCommand>(f.slide, nullptr, QPointF(), QPointF(1, 1), false, -1));
        QCOMPARE(gone, 1);

        // Added and removed, then the stack cleared: once, by the add command.
        auto *removed = f.added(new CountedEllipse(&gone));
        pushCommand(std::make_unique<RemoveShapeCommand>(f.slide, removed, false, -1));
        // Deletes both commands while the item is off the slide. Both refer to the same ellipse,
        // so if the removal also deleted it, the count would go up twice.
        f.stack()->clear();
        QCOMPARE(gone, 2);

        // Add and remove both undone and discarded together.
        auto *both = f.added(new CountedEllipse(&gone));
        pushCommand(std::make_unique<RemoveShapeCommand>(f.slide, both, false, -1));
        // The first undo reverses the removal and puts the ellipse back; the second reverses the
        // add and takes it off again. It is off the slide when both commands are dropped.
        f.stack()->qUndoStack()->undo();
        f.stack()->qUndoStack()->undo();
        pushCommand(std::make_unique<MoveShapeCommand>(f.slide, nullptr, QPointF(), QPointF(1, 1), false, -1));
        QCOMPARE(gone, 3);

        // A removal discarded while its add stays: the item lives on, back on the slide.
        auto *kept = f.added(new CountedEllipse(&gone));
        pushCommand(std::make_unique<RemoveShapeCommand>(f.slide, kept, false, -1));
        f.stack()->qUndoStack()->undo();
        // Discards the undone removal while the add stays on the stack. The count must stay at 3,
        // and because the move has a real item, its new position shows that the ellipse is still
        // usable.
        pushCommand(std::make_unique<MoveShapeCommand>(f.slide, kept, QPointF(), QPointF(2, 2), false, -1));
        QCOMPARE(gone, 3);
        QCOMPARE(kept->scene(), f.slide);
        QCOMPARE(kept->pos(), QPointF(2, 2));
        Q_UNUSED(undone);

        // One more on the slide and one off it when the slide goes.
        f.added(new CountedEllipse(&gone));
        // This one is off the slide at the end, so the scene cannot delete it and its add command
        // has to. The one before it is still on the slide, where scene and command must not both
        // delete it.
        auto *off = f.added(new CountedEllipse(&gone));
        pushCommand(std::make_unique<RemoveShapeCommand>(f.slide, off, false, -1));
    }
    // Three from the steps above, plus the kept one, the one on the slide and the one taken off
    // it.
    QCOMPARE(gone, 6);
}

void TestShapeCommands::commandsOnAMissingItemChangeNothing()
{
    Fixture f;
    auto *line = f.added(new Line(-1, Item::LineStyle, nullptr, QLineF(0, 0, 10, 10)));
    // Commands for another kind of item are pushed all the same and change nothing.
    pushCommand(std::make_unique<SetShapeClosedCommand>(f.slide, line, true, false, -1));
    pushCommand(
        std::make_unique<SetShapePolygonCommand>(f.slide, line, QPolygonF(), QPolygonF(QRectF(0, 0, 1, 1)), false, -1));
    pushCommand(std::make_unique<SetShapeTextCommand>(f.slide, line, "a", "b", false, -1));
    pushCommand(std::make_unique<MoveShapeCommand>(f.slide, nullptr, QPointF(), QPointF(1, 1), false, -1));
    pushCommand(std::make_unique<SetShapeRectCommand>(f.slide, nullptr, QRectF(), QRectF(0, 0, 1, 1), false, -1));
    // One add and five commands without effect: a command that finds no fitting item still takes
    // its place on the stack.
    QCOMPARE(f.stack()->count(), 6);
    QCOMPARE(line->line(), QLineF(0, 0, 10, 10));
    // Undoes the five and keeps the add, then redoes them, so both directions run with a wrong or
    // missing item.
    f.stack()->setIndex(1);
    f.stack()->setIndex(6);
    QCOMPARE(line->line(), QLineF(0, 0, 10, 10));
}

void TestShapeCommands::textShowsReceivedRenderingsAndRendersItselfOtherwise()
{
    Fixture f;
    auto *text = f.added(new FakeText("<p>old</p>"));
    // Set before the push because the link is part of the message the push sends.
    text->link = "https://example.org";

    // A local change renders the text from its HTML.
    pushCommand(std::make_unique<SetShapeTextCommand>(f.slide, text, "<p>old</p>", "<p>new</p>", true, -1));
    QCOMPARE(text->toHtml(), QString("<p>new</p>"));
    QCOMPARE(text->textImage(), QByteArray("<p>new</p> w2 r100"));
    const QVariantMap map = f.sent().value(0).second;
    // The old picture is in the map although the text had not been rendered before, so the command
    // renders the old state as well as the new one. With pen width 2 and rect width 100 both end
    // in "w2 r100".
    QCOMPARE(map, throughStream({{"commandId", 3},
                                 {"urlLink", "https://example.org"},
                                 {"oldTextImage", QByteArray("<p>old</p> w2 r100")},
                                 {"newTextImage", QByteArray("<p>new</p> w2 r100")},
                                 {"oldHtml", "<p>old</p>"},
                                 {"newHtml", "<p>new</p>"}}));
    f.stack()->qUndoStack()->undo();
    QCOMPARE(text->textImage(), QByteArray("<p>old</p> w2 r100"));

    // Received renderings win, both ways, and are not sent again.
    f.stack()->qUndoStack()->redo();
    // This overload brings the old and the new picture along. Redo shows the second and undo the
    // first, in place of a rendering from the HTML, while the HTML itself changes as usual.
    pushCommand(std::make_unique<SetShapeTextCommand>(f.slide, text, "<p>new</p>", "<p>third</p>", "PNG-A", "PNG-B",
                                                      false, -1));
    QCOMPARE(text->textImage(), QByteArray("PNG-B"));
    f.stack()->qUndoStack()->undo();
    QCOMPARE(text->textImage(), QByteArray("PNG-A"));
    QCOMPARE(text->toHtml(), QString("<p>new</p>"));

    // While a workbook file is read a local change does not render.
    f.stack()->qUndoStack()->redo();
    f.board.setLoadingFile(true);
    // Remembered so that the check can show that no rendering took place, even one that would give
    // an equal picture.
    const int renders = text->renders;
    pushCommand(std::make_unique<SetShapeRectCommand>(f.slide, text, text->rect(), QRectF(0, 0, 300, 20), false, -1));
    QCOMPARE(text->renders, renders);
    // The rect is 300 wide by now, but the picture is still the received one.
    QCOMPARE(text->textImage(), QByteArray("PNG-B"));
    f.board.setLoadingFile(false);
    // With loading over, undoing the rect change renders again from the current HTML at the old
    // width of 100. The received picture is replaced, not brought back.
    f.stack()->qUndoStack()->undo();
    QCOMPARE(text->textImage(), QByteArray("<p>third</p> w2 r100"));
}

void TestShapeCommands::textRectAndPenMessagesCarryBothRenderings()
{
    Fixture f;
    auto *text = f.added(new FakeText("t"));
    // Each picture has to be rendered while its own rect is in force: "r100" for the old one and
    // "r250" for the new.
    pushCommand(
        std::make_unique<SetShapeRectCommand>(f.slide, text, QRectF(0, 0, 100, 20), QRectF(0, 0, 250, 20), true, -1));
    QVariantMap map = f.sent().value(0).second;
    QCOMPARE(map.value("oldTextImage").toByteArray(), QByteArray("t w2 r100"));
    QCOMPARE(map.value("newTextImage").toByteArray(), QByteArray("t w2 r250"));
    QCOMPARE(text->rect(), QRectF(0, 0, 250, 20));

    pushCommand(std::make_unique<SetShapePenCommand>(f.slide, text, text->pen(), QPen(Qt::red, 5), true, -1));
    map = f.sent().value(0).second;
    // The width of 250 from the previous command applies to both pictures, so the pen width is all
    // that differs between them, 2 against 5.
    QCOMPARE(map.value("oldTextImage").toByteArray(), QByteArray("t w2 r250"));
    QCOMPARE(map.value("newTextImage").toByteArray(), QByteArray("t w5 r250"));
    QCOMPARE(map.value("newWidth").toInt(), 5);
    QCOMPARE(text->pen().width(), 5);

    // Not a text: no renderings in the message.
    auto *ellipse = f.added(new Ellipse(-1, Item::FilledStyle, nullptr, QRectF(0, 0, 10, 10)));
    pushCommand(
        std::make_unique<SetShapeRectCommand>(f.slide, ellipse, ellipse->rect(), QRectF(0, 0, 20, 20), true, -1));
    QVERIFY(!f.sent().value(0).second.contains("oldTextImage"));
}

// Creates the application object first, which the graphics items and the scene rely on.
QTEST_MAIN(TestShapeCommands)
#include "tst_shapecommands.moc"
