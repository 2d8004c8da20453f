// A diagram slide under the mouse: shapes dragged out with the tool bar's tools (default size,
// squares, snapping), connectors drawn between items, the selection moved and an item resized by
// its handles, each undone and redone, with the messages each gesture sent; and discarded undo
// commands that must leave no item or connector pointing at freed memory.

#include "bpmnfixture.h"

#include "whiteboard/bpmn/activityrect.h"
#include "whiteboard/bpmn/artefact.h"
#include "whiteboard/bpmn/connectorshape.h"
#include "whiteboard/bpmn/diagramtextitem.h"
#include "whiteboard/bpmn/eventcircle.h"
#include "whiteboard/bpmn/gatewaydiamond.h"
#include "whiteboard/shapes/itemhandle.h"
#include "whiteboard/commands/commandid.h"

#include <QtTest/QtTest>

using namespace KR;

namespace {
// The map of the n-th message sent, which must be a command.
QVariantMap sentMap(const BpmnFixture &f, int n)
{
    // Asking past the last message, or for one that isn't a command, gives an empty map, so a
    // message that was not sent shows up as a failed compare instead of an out-of-range access.
    // The map is the sixth entry, behind the five leading values the first test checks.
    const QList<QVariantList> all = f.sent();
    if (n >= all.size() || all.at(n).first() != QLatin1String("command"))
        return QVariantMap();
    return all.at(n).at(5).toMap();
}

int commandIdOf(const QVariantMap &map)
{
    // A map without the key gives 0, which is also what an empty map from sentMap() ends up as.
    return map.value(QStringLiteral("commandId")).toInt();
}
} // namespace

// Each test builds its own BpmnFixture, so item ids, stack indexes and message numbers start from
// zero in each. Item and style numbers appear in places as plain integers, which pins the values
// themselves and not just the enum names.
class TestBpmnScene : public QObject
{
    Q_OBJECT
private slots:
    void clickWithAToolDropsADefaultSizedShape()
    {
        BpmnFixture f;
        // -1 stands for no tool chosen.
        QCOMPARE(f.scene.currentTool(), -1);
        f.click({200, 150}); // no tool yet: nothing
        QCOMPARE(f.stack()->count(), 0);

        f.pickTool(Item::EventCircleItem);
        QCOMPARE(f.scene.currentTool(), int(Item::EventCircleItem));
        QCOMPARE(f.scene.currentToolStyle(), int(Item::StartEventStyle));
        f.click({200, 150});
        QCOMPARE(f.commandIds(), QList<int>{AddShapeCommandId});
        auto *event = f.itemAs<EventCircle>(0);
        QVERIFY(event);
        // The default shape is 75 by 75 and centred on the click: 200 - 37.5 = 162.5 and 150 -
        // 37.5 = 112.5.
        QCOMPARE(event->rect(), QRectF(162.5, 112.5, 75, 75));
        QCOMPARE(event->scene(), &f.scene);
        QCOMPARE(event->id(), 0);

        // Sent at the press, while the rect was still empty.
        QCOMPARE(f.sent().size(), 1);
        const QVariantList message = f.sent().first();
        QCOMPARE(message.mid(0, 5), (QVariantList{"command", 3, 0, 0, 1}));
        const QVariantMap map = message.at(5).toMap();
        QCOMPARE(commandIdOf(map), int(AddShapeCommandId));
        // Plain numbers, because these are the values that go out in the message: 12 is the event
        // circle and 14 the start event style.
        QCOMPARE(map.value("type").toInt(), 12);
        QCOMPARE(map.value("st").toInt(), 14);
        QCOMPARE(map.value("r").toRectF(), QRectF());

        // Undo only takes the item off the scene. The command stays on the stack and the item
        // stays alive, so the same pointer can be used after it, and redo puts that very object
        // back with its final rect, not the empty one that was sent.
        f.stack()->qUndoStack()->undo();
        QVERIFY(!event->scene());
        f.stack()->qUndoStack()->redo();
        QCOMPARE(event->scene(), &f.scene);
        QCOMPARE(event->rect(), QRectF(162.5, 112.5, 75, 75));
    }

    void draggedShapes_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("variant"); // -1: the tool's checked variant
        QTest::addColumn<bool>("snap");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QRectF>("rect");
        // The longer side wins: a drag of 60 by 30 gives 60 by 60. The activity below takes the
        // same drag as it is.
        QTest::newRow("gateway is square") << 14 << -1 << false << QPointF(100, 100) << QPointF(160, 130)
                                           << QRectF(100, 100, 60, 60);
        QTest::newRow("event is square") << 12 << 16 << false << QPointF(100, 100) << QPointF(160, 130)
                                         << QRectF(100, 100, 60, 60);
        QTest::newRow("activity") << 13 << -1 << false << QPointF(100, 100) << QPointF(160, 130)
                                  << QRectF(100, 100, 60, 30);
        // The pointer goes from x 100 back to x 40, so the expected rect starts at 40 and still
        // measures 60 by 30.
        QTest::newRow("activity drawn leftwards keeps its size")
            << 13 << 18 << false << QPointF(100, 100) << QPointF(40, 130) << QRectF(40, 100, 60, 30);
        // Both corners round to the nearest multiple of 10, halves upwards: (104, 95) becomes
        // (100, 100) and (156, 149) becomes (160, 150), which leaves 60 by 50.
        QTest::newRow("snapped corners") << 16 << 25 << true << QPointF(104, 95) << QPointF(156, 149)
                                         << QRectF(100, 100, 60, 50);
        // A drag this flat counts as a click. The default square is centred on the release point,
        // not on the press: 200 - 37.5 = 162.5 and 102 - 37.5 = 64.5.
        QTest::newRow("two units high gets the default")
            << 13 << -1 << false << QPointF(100, 100) << QPointF(200, 102) << QRectF(162.5, 64.5, 75, 75);
    }
    void draggedShapes()
    {
        QFETCH(int, tool);
        QFETCH(int, variant);
        QFETCH(bool, snap);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(QRectF, rect);
        BpmnFixture f;
        f.scene.setSnapToGrid(snap);
        if (variant >= 0)
            f.pickVariant(tool, variant);
        else
            f.pickTool(tool);
        // The midpoint gives the drag a step between its two ends, so the rect is updated more
        // than once and still only one command may be pushed.
        f.drag({from, (from + to) / 2, to});
        QCOMPARE(f.commandIds(), QList<int>{AddShapeCommandId});
        QCOMPARE(f.itemOf(0)->type(), tool);
        // Normalized, so that a shape drawn leftwards compares equal whether its rect holds a
        // negative width or not.
        QCOMPARE(f.itemOf(0)->rect().normalized(), rect);
        if (variant >= 0)
            QCOMPARE(int(f.itemOf(0)->style()), variant);
        // Once the button is up the scene must have let go of the new item, or the next gesture
        // would go on shaping it.
        QVERIFY(!f.scene.itemInCreation());
    }

    void connectorJoinsTwoItemsAndFollowsThem()
    {
        BpmnFixture f;
        f.pickTool(Item::ActivityRectItem);
        f.drag({{100, 100}, {200, 160}});
        f.pickTool(Item::GatewayDiamondItem);
        // The gateway is squared to 60 by 60, so it covers (400, 300) to (460, 360) and the
        // connector's release at (430, 330) hits its centre.
        f.drag({{400, 300}, {460, 330}});
        f.pickVariant(Item::ConnectorShapeItem, Item::MessageFlowStyle);
        f.drag({{150, 140}, {300, 200}, {430, 330}});
        QVERIFY(!f.scene.rubberBandLine());
        // A connector is added with the same command id as a shape, so the third entry is the
        // flow.
        QCOMPARE(f.commandIds(), (QList<int>{AddShapeCommandId, AddShapeCommandId, AddShapeCommandId}));
        auto *task = f.itemAs<ActivityRect>(0);
        auto *gateway = f.itemAs<GatewayDiamond>(1);
        auto *flow = f.itemAs<ConnectorShape>(2);
        QVERIFY(task && gateway && flow);
        QCOMPARE(flow->startItem(), task);
        QCOMPARE(flow->endItem(), gateway);
        QCOMPARE(flow->style(), Item::MessageFlowStyle);
        // The link runs both ways: the flow knows its two ends and each end lists the flow.
        // Rerouting on a move and the clean-up of deleted items depend on both sides agreeing.
        QCOMPARE(task->connectors(), QList<ConnectorShape *>{flow});
        QCOMPARE(gateway->connectors(), QList<ConnectorShape *>{flow});
        QCOMPARE(flow->scene(), &f.scene);
        QVERIFY(!flow->route().isEmpty());
        // A connector's message carries nothing but the command id.
        QCOMPARE(sentMap(f, 2), (QVariantMap{{"commandId", qlonglong(AddShapeCommandId)}}));

        // Moving the task reroutes the flow from the task's new place, and undo brings both back.
        const QPolygonF before = flow->route();
        f.pickTool(Item::SelectTool);
        f.drag({{120, 150}, {130, 170}, {140, 190}});
        // The drag runs from (120, 150) to (140, 190), which is 20 right and 40 down.
        QCOMPARE(task->pos(), QPointF(20, 40));
        QCOMPARE(f.commandIds().last(), int(MoveShapeCommandId));
        // A move changes pos() and leaves rect() alone, so the place on the slide is the sum of
        // both: (120, 140) with the old size of 100 by 60. The hundredth of a unit added below
        // allows for rounding where the route starts on the edge.
        const QRectF moved = task->rect().translated(task->pos());
        QVERIFY(moved.adjusted(-0.01, -0.01, 0.01, 0.01).contains(flow->route().first()));
        // Messages 0 to 2 belong to the three added items, so the move is number 3. It carries the
        // positions from the start and the end of the drag, not the step between.
        const QVariantMap move = sentMap(f, 3);
        QCOMPARE(commandIdOf(move), int(MoveShapeCommandId));
        QCOMPARE(move.value("oldPos").toPointF(), QPointF(0, 0));
        QCOMPARE(move.value("newPos").toPointF(), QPointF(20, 40));
        f.stack()->qUndoStack()->undo();
        QCOMPARE(task->pos(), QPointF(0, 0));
        QCOMPARE(flow->route(), before);
        f.stack()->qUndoStack()->redo();
        QCOMPARE(task->pos(), QPointF(20, 40));
        QVERIFY(flow->route() != before);

        // Undoing the connector takes it off the slide; redo puts it back.
        f.stack()->qUndoStack()->setIndex(2);
        QVERIFY(!flow->scene());
        f.stack()->qUndoStack()->setIndex(4);
        QCOMPARE(flow->scene(), &f.scene);
    }

    void connectorsThatJoinNothingAreRefused_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::newRow("released over empty space") << QPointF(150, 145) << QPointF(600, 500);
        QTest::newRow("started over empty space") << QPointF(600, 500) << QPointF(150, 145);
        QTest::newRow("body to body of one shape") << QPointF(150, 145) << QPointF(180, 150);
        // The press lands on the label, which is an item of its own on top of the activity. It has
        // to count as the activity, or the two ends would look like different items and the
        // connector would be accepted.
        QTest::newRow("label to body of one shape") << QPointF(112, 112) << QPointF(180, 150);
    }
    void connectorsThatJoinNothingAreRefused()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        BpmnFixture f;
        f.pickTool(Item::ActivityRectItem);
        f.drag({{100, 100}, {200, 160}});
        auto *task = f.itemAs<ActivityRect>(0);
        QVERIFY(task->label());
        // Guards the last row: if the label were laid out elsewhere, that row would quietly repeat
        // the body to body case.
        QVERIFY(task->label()->sceneBoundingRect().contains(QPointF(112, 112)));
        f.pickTool(Item::ConnectorShapeItem);
        f.drag({from, to});
        // The one command and the one message are the activity's own. A refused connector leaves
        // nothing to undo and sends nothing.
        QCOMPARE(f.stack()->count(), 1);
        QVERIFY(task->connectors().isEmpty());
        QVERIFY(!f.scene.rubberBandLine());
        QCOMPARE(f.sent().size(), 1);
    }

    void movingTheSelectionPushesOneCommandPerMovedItem()
    {
        BpmnFixture f;
        f.pickTool(Item::EventCircleItem);
        f.click({100, 100});
        f.click({300, 100});
        f.click({500, 100});
        f.pickTool(Item::SelectTool);
        // The select tool turns on the view's rubber band; other tools switch it off, as
        // handlesShowForOneShapeOnly() checks.
        QCOMPARE(f.view.dragMode(), QGraphicsView::RubberBandDrag);
        f.scene.selectAll();
        f.click({100, 100}); // a click that moves nothing pushes nothing
        QCOMPARE(f.stack()->count(), 3);
        // In Qt's default handling a plain click on one of several selected items leaves only that
        // one selected, so all three are selected again before the drag.
        f.scene.selectAll();
        f.drag({{100, 100}, {120, 110}, {130, 150}});
        // The first three ids are the added circles. Dragging one circle by (30, 50) moves the
        // whole selection, and each item gets its own command and its own message, making six
        // messages in all.
        QCOMPARE(f.commandIds().mid(3), (QList<int>{MoveShapeCommandId, MoveShapeCommandId, MoveShapeCommandId}));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f.itemOf(i)->pos(), QPointF(30, 50));
        QCOMPARE(f.sent().size(), 6);
        // Undoes the three moves and keeps the three added circles.
        f.stack()->qUndoStack()->setIndex(3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f.itemOf(i)->pos(), QPointF(0, 0));
        f.stack()->qUndoStack()->setIndex(6);
        QCOMPARE(f.itemOf(2)->pos(), QPointF(30, 50));
    }

    void movesSnapToTheGrid()
    {
        BpmnFixture f;
        f.pickTool(Item::ActivityRectItem);
        f.drag({{100, 100}, {200, 160}});
        f.scene.setSnapToGrid(true);
        f.pickTool(Item::SelectTool);
        f.drag({{150, 145}, {167, 158}});
        // The pointer is rounded, not the distance: (167, 158) becomes (170, 160), and less the
        // press point (150, 145) that gives (20, 15). Rounding the distance (17, 13) would give
        // (20, 10).
        QCOMPARE(f.itemOf(0)->pos(), QPointF(20, 15));
    }

    void handlesResizeTheOneSelectedItem()
    {
        BpmnFixture f;
        f.pickTool(Item::ActivityRectItem);
        f.drag({{100, 100}, {200, 160}});
        Item *task = f.itemOf(0);
        f.pickTool(Item::SelectTool);
        f.click({150, 145});
        // The handles work on the selected item, so the click has to have selected the activity
        // before one is grabbed. Item is not itself a graphics item here, hence the cast across to
        // QGraphicsItem.
        QVERIFY(dynamic_cast<QGraphicsItem *>(task)->isSelected());
        ItemHandle *bottomRight = f.scene.handles().at(4);
        QCOMPARE(bottomRight->handleId(), int(ItemHandle::BottomRightHandle));
        // The handle sits outside the shape, its centre 4.75 beyond the corner (200, 160) both
        // ways.
        QCOMPARE(bottomRight->sceneBoundingRect().center(), QPointF(204.75, 164.75));

        // Grabbed 5 right and below the corner; the corner lands half the pen inside the pointer
        // less that offset. A step across the opposite edge is dropped.
        f.drag({{205, 165}, {245, 185}, {50, 185}});
        // At (245, 185) the corner is 245 - 5 - 1 = 239 across and 185 - 5 - 1 = 179 down, so 139
        // by 79 from (100, 100). The last step would put the corner left of x 100, so the rect
        // from the step before is kept.
        QCOMPARE(task->rect(), QRectF(100, 100, 139, 79));
        QCOMPARE(f.commandIds(), (QList<int>{AddShapeCommandId, SetShapeRectCommandId}));
        const QVariantMap resize = sentMap(f, 1);
        QCOMPARE(commandIdOf(resize), int(SetShapeRectCommandId));
        QCOMPARE(resize.value("oldRect").toRectF(), QRectF(100, 100, 100, 60));
        QCOMPARE(resize.value("newRect").toRectF(), QRectF(100, 100, 139, 79));
        // The handle follows the new corner (239, 179) at the same distance of 4.75.
        QCOMPARE(bottomRight->sceneBoundingRect().center(), QPointF(243.75, 183.75));

        f.stack()->qUndoStack()->undo();
        QCOMPARE(task->rect(), QRectF(100, 100, 100, 60));
        f.stack()->qUndoStack()->redo();
        QCOMPARE(task->rect(), QRectF(100, 100, 139, 79));

        // Ending at the starting size pushes nothing, though the rect changed on the way.
        // The left handle is centred on (95.25, 139.5): grabbed at (95, 140), 5 left of and 10
        // below its anchor (100, 130); the left edge comes back to 100 at x 94.
        QVERIFY(f.scene.handles().at(7)->sceneBoundingRect().contains(QPointF(95, 140)));
        // The release is at 94, not back at 95, because of the half pen: 94 + 5 + 1 = 100. Letting
        // go at 95 would leave the edge at 101 and push a command.
        f.drag({{95, 140}, {65, 140}, {94, 140}});
        QCOMPARE(task->rect(), QRectF(100, 100, 139, 79));
        QCOMPARE(f.stack()->count(), 2);
    }

    void handlesShowForOneShapeOnly()
    {
        BpmnFixture f;
        f.pickTool(Item::ActivityRectItem);
        f.drag({{100, 100}, {200, 160}});
        f.drag({{300, 100}, {400, 160}});
        f.pickTool(Item::ConnectorShapeItem);
        f.drag({{150, 145}, {350, 145}});
        // A hidden handle is one with an empty rect, so the rect is what tells whether handles are
        // shown.
        const auto handlesShown = [&f] {
            for (ItemHandle *h : f.scene.handles()) {
                if (!h->rect().isEmpty())
                    return true;
            }
            return false;
        };
        f.pickTool(Item::SelectTool);
        dynamic_cast<QGraphicsItem *>(f.itemOf(0))->setSelected(true);
        QVERIFY(handlesShown());
        dynamic_cast<QGraphicsItem *>(f.itemOf(1))->setSelected(true);
        // Two selected shapes show no handles, and neither does a connector selected alone, which
        // is item 2 below.
        QVERIFY(!handlesShown());
        f.scene.clearSelection();
        dynamic_cast<QGraphicsItem *>(f.itemOf(2))->setSelected(true);
        QVERIFY(!handlesShown());
        f.scene.clearSelection();
        dynamic_cast<QGraphicsItem *>(f.itemOf(0))->setSelected(true);
        // Shown again first, so that the check after the tool change cannot pass just because they
        // were hidden already.
        QVERIFY(handlesShown());
        // Any tool but select clears the selection, which hides them.
        f.pickTool(Item::GatewayDiamondItem);
        QVERIFY(f.scene.selectedItems().isEmpty());
        QVERIFY(!handlesShown());
        QCOMPARE(f.view.dragMode(), QGraphicsView::NoDrag);
    }

    void toolBarShowsWhileTheSlideIsShown()
    {
        BpmnFixture f;
        QVERIFY(f.bar.isVisible());
        QCOMPARE(f.bar.pos(), QPoint(0, 40));
        // Only the view is hidden and shown; the bar has to follow without being told.
        f.view.hide();
        QVERIFY(!f.bar.isVisible());
        f.view.show();
        QVERIFY(f.bar.isVisible());
    }

    // Commands discarded from the stack delete their items and connectors, in whatever order the
    // stack drops them; the survivors must not keep pointers to them (run under the sanitizers).
    void discardedCommandsLeaveNothingDangling_data()
    {
        QTest::addColumn<int>("undos");
        QTest::newRow("one connector discarded") << 1;
        // The stack holds three activities, then the connectors first to second and third to
        // first. Three undos take both connectors and the third activity, while the first two
        // activities survive.
        QTest::newRow("an item and both connectors discarded") << 3;
        QTest::newRow("all but the first item discarded") << 4;
    }
    void discardedCommandsLeaveNothingDangling()
    {
        QFETCH(int, undos);
        BpmnFixture f;
        f.pickTool(Item::ActivityRectItem);
        f.drag({{100, 100}, {200, 160}});
        f.drag({{300, 100}, {400, 160}});
        f.drag({{100, 300}, {200, 360}});
        f.pickTool(Item::ConnectorShapeItem);
        f.drag({{150, 145}, {350, 145}});
        f.drag({{150, 345}, {150, 145}});
        QCOMPARE(f.stack()->count(), 5);
        auto *first = f.itemAs<ActivityRect>(0);
        for (int i = 0; i < undos; ++i)
            f.stack()->qUndoStack()->undo();
        f.pickTool(Item::GatewayDiamondItem);
        f.click({600, 500}); // discards the undone commands
        // Pushing onto a QUndoStack deletes the commands that were undone, and then the gateway
        // adds one: with three undos, 5 - 3 + 1 = 3.
        QCOMPARE(f.stack()->count(), 5 - undos + 1);
        if (undos < 4) {
            // With one undo the connector to the second activity is still listed and must have
            // both ends. With three the list must be empty, since a stale entry would be read here
            // after its deletion.
            for (ConnectorShape *c : first->connectors())
                QVERIFY(c->startItem() && c->endItem());
            first->setPos(QPointF(5, 5)); // reroutes what is left
            first->setRect(QRectF(100, 100, 80, 40));
        }
    }
};

// The class is declared in a source file, so the moc output has to be included below it for its
// meta-object to be built in.
QTEST_MAIN(TestBpmnScene)
#include "tst_bpmnscene.moc"
