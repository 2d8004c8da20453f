// The window's slide editing actions on real slides: undo down to the slide's floor, one undo
// step and one message per shape, z order with the shared bias, rotation about the centre,
// polygon sides, the clipboard with the copied-shape format, Remove All, and an open text edit
// ended by the meeting's end or a logout.

#include "editfixture.h"

#include "whiteboard/commands/commandid.h"
#include "whiteboard/commands/commandkeys.h"
#include "whiteboard/items/textshape.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/minitoolbars/textminitoolbar.h"
#include "whiteboard/shapes/text.h"
#include "whiteboard/textedit/textedit.h"
#include "whiteboard/textedit/texteditcontent.h"
#include "whiteboard/scene/undoview.h"
#include "whiteboard/window/tools/colorpicker.h"
#include "whiteboard/window/tools/documenttoolbar.h"
#include "whiteboard/window/tools/wbcopydata.h"
#include "whiteboard/window/tools/wbtoolstate.h"
#include "whiteboard/window/whiteboardwindowform.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QSpinBox>
#include <cmath>

using namespace KR;

namespace {

void trigger(QAction *action)
{
    action->setEnabled(true);
    action->trigger();
}

QList<Item *> shapesOn(Document *slide)
{
    QList<Item *> items;
    for (QGraphicsItem *g : slide->items()) {
        if (Item *item = slide->itemFromGraphicsItem(g))
            items << item;
    }
    return items;
}

// An ellipse that counts its own destruction.
class CountedEllipse : public Ellipse
{
public:
    CountedEllipse(const QRectF &rect, int *gone)
        : Ellipse(-1, FilledStyle, nullptr, rect)
        , m_gone(gone)
    {}
    ~CountedEllipse() override { ++*m_gone; }

private:
    int *m_gone;
};

QStringList kinds(const QList<QVariantList> &calls)
{
    QStringList out;
    for (const QVariantList &call : calls)
        out << call.first().toString();
    return out;
}

QStringList commands(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QStringLiteral("command");
    return out;
}

void putOnClipboard(const QByteArray &copied)
{
    auto *mime = new QMimeData;
    mime->setData(WbCopyData::mimeType(), copied);
    QGuiApplication::clipboard()->setMimeData(mime);
}

} // namespace

class TestWbEditing : public QObject
{
    Q_OBJECT

private slots:
    void undoStopsAtTheFloor_data()
    {
        QTest::addColumn<int>("floor");
        QTest::addColumn<int>("indexAfter");
        QTest::newRow("no floor") << -1 << 2;
        QTest::newRow("floor below") << 1 << 2;
        QTest::newRow("at the floor") << 3 << 3;
    }
    void undoStopsAtTheFloor()
    {
        QFETCH(int, floor);
        QFETCH(int, indexAfter);
        EditBench b;
        for (int i = 0; i < 3; ++i)
            b.ellipse(QRectF(20 * i, 0, 10, 10));
        b.stack()->setHistoryMode(floor);
        b.window->undo();
        QCOMPARE(b.stack()->index(), indexAfter);
    }

    void undoDropsTheLastFreehandVertex()
    {
        EditBench b;
        Document *slide = b.slide();
        slide->setTool(Item::FreehandPolygonItem, -1);
        const QPoint rubber(90, 90);
        slide->setPointPolygon(QPolygon({QPoint(0, 0), QPoint(50, 0), QPoint(50, 50), rubber}));
        b.window->undo();
        QCOMPARE(slide->pointPolygon(), QPolygon({QPoint(0, 0), QPoint(50, 0), rubber}));
        b.window->undo();
        b.window->undo();
        QVERIFY(slide->pointPolygon().isEmpty());
        QCOMPARE(b.stack()->count(), 0);
        QVERIFY(shapesOn(slide).isEmpty());
    }

    // Each shape of a selection is its own undo step and its own message.
    void everyShapeIsOneStepAndOneMessage_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("mirror horizontally") << "actionMirrorShapeHorizontally";
        QTest::newRow("mirror vertically") << "actionMirrorShapeVertically";
        QTest::newRow("rotate 90") << "actionRotate90";
        QTest::newRow("remove") << "actionRemoveShape";
    }
    void everyShapeIsOneStepAndOneMessage()
    {
        QFETCH(QString, action);
        EditBench b;
        b.select({b.ellipse(QRectF(0, 0, 10, 10)), b.ellipse(QRectF(30, 0, 10, 10)), b.ellipse(QRectF(60, 0, 10, 10))});
        b.takeSent();
        const int before = b.stack()->count();
        trigger(b.window->findChild<QAction *>(action));
        QCOMPARE(b.stack()->count(), before + 3);
        QCOMPARE(kinds(b.takeSent()), commands(3));
        b.window->undo();
        QCOMPARE(b.stack()->index(), before + 2);
    }

    // Select All and Delete on many shapes: the selection and the stack are announced once for
    // the lot, but the participants get what they got when the shapes went one by one (a command
    // each, numbered on from the stack, nothing else), the tools end as they did (an empty
    // selection taking its first shape shows it alone, and so does the last shape left before
    // it goes: the tools take its pen), and a jump back through the history gives the same slide.
    void selectAllAndDeleteGoAsOneByOne()
    {
        EditBench b;
        Document *slide = b.slide();
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow, Qt::gray};
        QHash<int, QColor> penOf;
        for (int i = 0; i < colours.size(); ++i) {
            Ellipse *e = b.add(slide->newEllipse(QRectF(15 * i, 5 * i, 10, 10), QBrush(Qt::white),
                                                 QPen(colours.at(i), 1 + i), 1.0));
            penOf.insert(e->id(), colours.at(i));
        }
        const auto describe = [slide] {
            QStringList out;
            for (Item *item : shapesOn(slide)) {
                auto *g = dynamic_cast<QGraphicsItem *>(item);
                out << QStringLiteral("%1 %2 %3,%4 %5 %6")
                           .arg(item->id())
                           .arg(item->type())
                           .arg(g->sceneBoundingRect().x())
                           .arg(g->sceneBoundingRect().y())
                           .arg(item->pen().color().name())
                           .arg(g->zValue());
            }
            out.sort();
            return out;
        };
        const QStringList before = describe();
        const int count = b.stack()->count();
        b.takeSent();

        // The topmost shape is the first one selected.
        slide->setCurrentPen(QPen(Qt::black));
        b.window->selectAll();
        QCOMPARE(slide->selectedItems().size(), colours.size());
        QCOMPARE(slide->currentPen().color(), colours.last());
        QVERIFY(b.window->findChild<QAction *>(QStringLiteral("actionRemoveShape"))->isEnabled());

        // In parts: a shape a part.
        UndoStack::setJumpParts(0, 0, 1);
        const auto restoreParts = qScopeGuard([] { UndoStack::setJumpParts(8 * 1000 * 1000, 256, 64); });
        trigger(b.window->findChild<QAction *>(QStringLiteral("actionRemoveShape")));
        QVERIFY(b.stack()->isJumping());
        QVERIFY(!shapesOn(slide).isEmpty());
        QTRY_VERIFY(!b.stack()->isJumping());
        QVERIFY(shapesOn(slide).isEmpty());
        QCOMPARE(b.stack()->count(), count + colours.size());
        QCOMPARE(b.stack()->index(), count + colours.size());
        const QList<QVariantList> sent = b.takeSent();
        QCOMPARE(kinds(sent), commands(colours.size()));
        QSet<int> removed;
        for (int i = 0; i < sent.size(); ++i) {
            const QVariantList &call = sent.at(i);
            QCOMPARE(call.at(4).toInt(), count + 1 + i);
            QCOMPARE(call.at(5).toMap().value(CommandKey::commandId()).toInt(), int(RemoveShapeCommandId));
            removed << call.at(3).toInt();
        }
        QCOMPARE(removed.size(), colours.size());
        QCOMPARE(slide->currentPen().color(), penOf.value(sent.last().at(3).toInt()));
        QVERIFY(!b.window->findChild<QAction *>(QStringLiteral("actionRemoveShape"))->isEnabled());

        // The history view's jump to before the delete, and back, in parts.
        const int id = slide->workbookId(), slideId = slide->slideId();
        // Shown as the client's scene shows it: on its own.
        UndoView *history = b.window->undoView();
        QVERIFY(history);
        history->setParent(nullptr);
        const std::unique_ptr<QWidget> taken(history);
        history->show();
        const auto pick = [history](int row) {
            history->selectionModel()->setCurrentIndex(history->model()->index(row, 0),
                                                       QItemSelectionModel::ClearAndSelect);
        };
        pick(count);
        QVERIFY(b.stack()->isJumping());
        QTRY_VERIFY(!b.stack()->isJumping());
        QCOMPARE(describe(), before);
        QCOMPARE(b.takeSent(), (QList<QVariantList>{{"undoIndex", id, slideId, count, false}}));
        pick(count + colours.size());
        QTRY_VERIFY(!b.stack()->isJumping());
        QVERIFY(shapesOn(slide).isEmpty());
        QCOMPARE(b.takeSent(), (QList<QVariantList>{{"undoIndex", id, slideId, count + colours.size(), false}}));
    }

    // Select All selects topmost first in the toolkit's stacking order, however the shapes came to
    // stack, and Delete sends their removals bottom first.
    void selectAllGoesInStackingOrder_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("each of its own z") << QString();
        QTest::newRow("two of one z") << QStringLiteral("tie");
        QTest::newRow("one raised") << QStringLiteral("raise");
        QTest::newRow("one of one z deleted and put back") << QStringLiteral("back");
    }
    void selectAllGoesInStackingOrder()
    {
        QFETCH(QString, change);
        EditBench b;
        Document *slide = b.slide();
        QList<QGraphicsItem *> shapes;
        for (int i = 0; i < 6; ++i)
            shapes << b.line(QLineF(10 * i, 0, 10 * i + 30, 20));
        if (change == QLatin1String("tie")) {
            shapes.at(1)->setZValue(shapes.at(4)->zValue());
        } else if (change == QLatin1String("raise")) {
            shapes.at(0)->setZValue(shapes.last()->zValue() + 1);
        } else if (change == QLatin1String("back")) {
            shapes.at(2)->setZValue(shapes.at(3)->zValue());
            b.select({shapes.at(2)});
            b.window->removeShape();
            b.window->undo();
            QCOMPARE(shapes.at(2)->scene(), slide);
        }
        QList<QGraphicsItem *> stacked;
        for (QGraphicsItem *g : slide->items(Qt::DescendingOrder))
            if (g->flags() & QGraphicsItem::ItemIsSelectable)
                stacked << g;
        QCOMPARE(stacked.size(), shapes.size());
        slide->clearSelection();
        b.takeSent();
        b.window->selectAll();
        QTRY_VERIFY(!b.stack()->isJumping());
        QCOMPARE(slide->currentSelection(), stacked);
        b.window->removeShape();
        QTRY_VERIFY(!b.stack()->isJumping());
        QList<int> removed, bottomFirst;
        for (const QVariantList &call : b.takeSent())
            removed << call.at(3).toInt();
        for (auto g = stacked.crbegin(); g != stacked.crend(); ++g)
            bottomFirst << dynamic_cast<Item *>(*g)->id();
        QCOMPARE(removed, bottomFirst);
    }

    // Select All on thousands of shapes goes in parts; the tools show the lot once it is whole,
    // and the user's key (or Delete) finds the selection whole.
    void selectAllOfManyShapesGoesInParts()
    {
        EditBench b;
        Document *slide = b.slide();
        constexpr int Shapes = 5000;
        for (int i = 0; i < Shapes; ++i)
            b.line(QLineF(i % 500, i / 500 * 20, i % 500 + 10, i / 500 * 20 + 5), 1 + i % 3);
        UndoStack::setJumpParts(0, 0, 1);
        const auto restoreParts = qScopeGuard([] { UndoStack::setJumpParts(8 * 1000 * 1000, 256, 64); });
        QAction *remove = b.window->findChild<QAction *>(QStringLiteral("actionRemoveShape"));
        for (const bool key : {false, true}) {
            slide->clearSelection();
            b.window->selectAll();
            QVERIFY(b.stack()->isJumping());
            QVERIFY(slide->selectedItems().size() < Shapes);
            if (key)
                QTest::keyClick(b.window.get(), Qt::Key_Shift);
            else
                QTRY_VERIFY(!b.stack()->isJumping());
            QVERIFY(!b.stack()->isJumping());
            QCOMPARE(slide->selectedItems().size(), Shapes);
            QVERIFY(remove->isEnabled());
        }
        // Delete right after Select All removes them all.
        slide->clearSelection();
        b.window->selectAll();
        QVERIFY(b.stack()->isJumping());
        b.window->removeShape();
        QTRY_VERIFY(!b.stack()->isJumping());
        QVERIFY(shapesOn(slide).isEmpty());
        QCOMPARE(b.stack()->count(), 2 * Shapes);
    }

    // Select All keeps the list it selected instead of asking the toolkit for it again: the tools
    // show what they show when the same shapes are selected one by one (the topmost alone first),
    // and whatever else changes the selection afterwards (a shape deselected, hidden, taken off
    // the slide) is seen.
    void selectAllKeepsTheSelectionItMade()
    {
        EditBench b;
        Document *slide = b.slide();
        WbToolState *state = b.window->toolState();
        constexpr int Shapes = 5000;
        QList<QGraphicsItem *> shapes;
        for (int i = 0; i < Shapes; ++i)
            shapes << b.line(QLineF(i % 500, i / 500 * 20, i % 500 + 10, i / 500 * 20 + 5), 3);
        UndoStack::setJumpParts(0, 0, 1);
        const auto restoreParts = qScopeGuard([] { UndoStack::setJumpParts(8 * 1000 * 1000, 256, 64); });
        const auto tools = [state, slide] {
            return QStringList{state->widthSpin()->text(), state->styleCombo()->currentText(),
                               slide->currentPen().color().name(), QString::number(slide->currentPen().width()),
                               QString::number(slide->selectedShapes().size())};
        };
        const auto asSet = [](const QList<QGraphicsItem *> &list) {
            return QSet<QGraphicsItem *>(list.begin(), list.end());
        };
        // All of one width, then a wider one on top: the tools take its pen, the width is mixed.
        for (const bool mixed : {false, true}) {
            if (mixed)
                shapes << b.line(QLineF(0, 300, 50, 300), 7);
            slide->clearSelection();
            slide->setCurrentPen(QPen(Qt::red, 1));
            shapes.last()->setSelected(true);
            {
                const GraphicsScene::SelectionBatch batch(slide);
                for (QGraphicsItem *g : shapes)
                    g->setSelected(true);
            }
            const QStringList oneByOne = tools();
            QCOMPARE(oneByOne.last(), QString::number(shapes.size()));
            QCOMPARE(oneByOne.first().isEmpty(), mixed);
            slide->clearSelection();
            slide->setCurrentPen(QPen(Qt::red, 1));
            b.window->selectAll();
            QVERIFY(b.stack()->isJumping());
            QTRY_VERIFY(!b.stack()->isJumping());
            QCOMPARE(tools(), oneByOne);
            QCOMPARE(asSet(slide->currentSelection()), asSet(slide->selectedItems()));
        }
        // Select All again on the whole selection changes nothing.
        b.window->selectAll();
        QTRY_VERIFY(!b.stack()->isJumping());
        QCOMPARE(slide->currentSelection().size(), shapes.size());
        shapes.at(0)->setSelected(false);
        QCOMPARE(slide->selectedShapes().size(), shapes.size() - 1);
        shapes.at(1)->setVisible(false);
        QCOMPARE(slide->selectedShapes().size(), shapes.size() - 2);
        b.window->selectAll();
        QTRY_VERIFY(!b.stack()->isJumping());
        QCOMPARE(slide->selectedShapes().size(), shapes.size() - 1);
        slide->removeItem(shapes.at(2));
        QCOMPARE(asSet(slide->currentSelection()), asSet(slide->selectedItems()));
        QCOMPARE(slide->selectedShapes().size(), shapes.size() - 2);
        slide->addItem(shapes.at(2));
    }

    void zOrderRaisesAboveTheNextWithTheBias()
    {
        WhiteBoardWindow::setZOrderBias(0);
        EditBench b;
        Ellipse *low = b.ellipse(QRectF(0, 0, 40, 40));
        Ellipse *moved = b.ellipse(QRectF(10, 10, 40, 40));
        Ellipse *high = b.ellipse(QRectF(20, 20, 40, 40));
        low->setZValue(2.0);
        moved->setZValue(1.0);
        high->setZValue(5.0);
        b.select({moved});
        trigger(b.window->form()->actionZOrderBringForward);
        QCOMPARE(moved->zValue(), 2.01);
        QCOMPARE(WhiteBoardWindow::zOrderBias(), 0.00001);
        trigger(b.window->form()->actionZOrderBringForward);
        QVERIFY(std::abs(moved->zValue() - 5.01001) < 1e-9);
        QCOMPARE(b.commandsFrom(b.stack()->count() - 1).first().value("oldZValue").toDouble(), 2.01);
        QCOMPARE(kinds(b.takeSent()), commands(2));

        // Alone on its part of the slide: a command all the same, the bias stays.
        Ellipse *alone = b.ellipse(QRectF(300, 300, 10, 10));
        alone->setZValue(3.0);
        b.select({alone});
        const double bias = WhiteBoardWindow::zOrderBias();
        trigger(b.window->form()->actionZOrderBringToFront);
        const QVariantMap last = b.commandsFrom(b.stack()->count() - 1).first();
        QCOMPARE(last.value("oldZValue").toDouble(), 3.0);
        QCOMPARE(last.value("newZValue").toDouble(), 3.0);
        QCOMPARE(WhiteBoardWindow::zOrderBias(), bias);

        // Two shapes selected: nothing.
        b.select({low, high});
        const int count = b.stack()->count();
        trigger(b.window->form()->actionZOrderSendToBack);
        QCOMPARE(b.stack()->count(), count);
    }

    void rotationKeepsTheCentre()
    {
        EditBench b;
        Ellipse *shape = b.ellipse(QRectF(100, 100, 60, 20));
        shape->setRotation(315);
        const QPointF centre = shape->mapToScene(shape->rect().center());
        b.select({shape});
        trigger(b.window->form()->actionRotate90);
        const QVariantMap map = b.commandsFrom(b.stack()->count() - 1).first();
        QCOMPARE(map.value("oldAngle").toDouble(), 315.0);
        QCOMPARE(map.value("newAngle").toDouble(), 405.0);
        const QPointF after = shape->mapToScene(shape->rect().center());
        QVERIFY2(QLineF(centre, after).length() < 1e-6, qPrintable(QStringLiteral("centre moved by %1")
                                                                         .arg(QLineF(centre, after).length())));
    }

    void sideCountMakesRegularPolygons()
    {
        EditBench b;
        Polygon *rectangle = b.polygon(QPolygonF(QRectF(0, 0, 40, 30)).mid(0, 4));
        Polygon *freehand = b.polygon(QPolygonF({{100, 100}, {160, 110}, {150, 170}, {120, 160}, {105, 140}, {90, 120}}));
        Ellipse *ellipse = b.ellipse(QRectF(200, 0, 10, 10));
        b.select({rectangle, freehand, ellipse});
        const int before = b.stack()->count();
        b.window->ngonpoly(5);
        QCOMPARE(b.stack()->count(), before + 2);
        QCOMPARE(rectangle->polygon().size(), 5);
        QCOMPARE(freehand->polygon().size(), 5);
        QCOMPARE(b.slide()->polygonSides(), 5);
    }

    void closingNeedsExactlyOnePolygon()
    {
        EditBench b;
        Polygon *first = b.polygon(QPolygonF({{0, 0}, {40, 0}, {20, 30}}));
        Polygon *second = b.polygon(QPolygonF({{100, 0}, {140, 0}, {120, 30}}));
        const bool closed = first->isClosed();
        b.select({first, second});
        const int before = b.stack()->count();
        trigger(b.window->form()->actionSetPolygonClosed);
        QCOMPARE(b.stack()->count(), before);
        b.select({first});
        trigger(b.window->form()->actionSetPolygonClosed);
        QCOMPARE(first->isClosed(), !closed);
    }

    void copyWithNothingSelectedPastesNothing()
    {
        EditBench b;
        b.ellipse(QRectF(0, 0, 10, 10));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        b.select({});
        b.window->copy();
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        QVERIFY(mime->hasFormat(WbCopyData::mimeType()));
        QVERIFY(mime->data(WbCopyData::mimeType()).isEmpty());
        const int shapes = shapesOn(b.slide()).size();
        b.seam.answers << QMessageBox::Ok;
        b.window->paste();
        QCOMPARE(shapesOn(b.slide()).size(), shapes);
    }

    void pastedTextIsEscapedWhole()
    {
        EditBench b;
        QGuiApplication::clipboard()->setText(QStringLiteral("a<b> &lt; x\r\ny\tz"));
        b.window->paste();
        const QList<Item *> shapes = shapesOn(b.slide());
        QCOMPARE(shapes.size(), 1);
        auto *text = dynamic_cast<Text *>(shapes.first());
        QVERIFY(text);
        // A <br/> reads back as a line separator, a non-breaking space as a space.
        const QString shown = text->toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n'));
        QVERIFY2(shown == QStringLiteral("a<b> &lt; x\ny    z"), qPrintable(shown));
        QCOMPARE(kinds(b.takeSent()), QStringList{QStringLiteral("command")});
    }

    void pastesLandFurtherEachTime()
    {
        EditBench b;
        Ellipse *shape = b.ellipse(QRectF(0, 0, 10, 10));
        shape->setPos(QPointF(50, 60));
        b.select({shape});
        b.window->copy();
        QVERIFY(WbCopyData::isWellFormed(QGuiApplication::clipboard()->mimeData()->data(WbCopyData::mimeType())));
        b.takeSent();
        b.window->paste();
        b.window->paste();
        QCOMPARE(kinds(b.takeSent()), commands(2));
        b.window->tabChanged(b.slide()->workbook(), b.slide());
        b.takeSent();
        b.window->paste();
        QCOMPARE(kinds(b.takeSent()), commands(1));
        QList<QPointF> positions;
        for (Item *item : shapesOn(b.slide()))
            positions << item->pos();
        std::sort(positions.begin(), positions.end(), [](QPointF l, QPointF r) { return l.x() < r.x(); });
        QCOMPARE(positions, (QList<QPointF>{{50, 60}, {60, 70}, {60, 70}, {70, 80}}));
    }

    void pasteNeedsAnEditableSlideAndTheClientsLeave_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("viewer slide") << false << true;
        QTest::newRow("not enabled") << true << false;
    }
    void pasteNeedsAnEditableSlideAndTheClientsLeave()
    {
        QFETCH(bool, editable);
        QFETCH(bool, enabled);
        EditBench b;
        QGuiApplication::clipboard()->setText(QStringLiteral("text"));
        b.slide()->view()->setEditable(editable);
        b.window->setPasteEnabled(enabled);
        b.window->paste();
        QVERIFY(shapesOn(b.slide()).isEmpty());
        QVERIFY(b.seam.titles.isEmpty());
    }

    // Copied-shape data from any program: anything but a whole run of copied shapes pastes nothing.
    void malformedCopiesPasteNothing_data()
    {
        QTest::addColumn<int>("damage");
        for (int i = 0; i < 6; ++i) {
            static const char *names[] = {"cut short", "bytes left over", "huge length", "other kind",
                                          "addressed to an item", "more entries than there are"};
            QTest::newRow(names[i]) << i;
        }
    }
    void malformedCopiesPasteNothing()
    {
        QFETCH(int, damage);
        EditBench b;
        b.select({b.ellipse(QRectF(0, 0, 10, 10))});
        b.window->copy();
        const QByteArray one = QGuiApplication::clipboard()->mimeData()->data(WbCopyData::mimeType());
        QByteArray bad = one;
        switch (damage) {
        case 0: bad.chop(1); break;
        case 1: bad.append("xyz"); break;
        case 2: bad[1] = char(0x7F); break;
        case 3: bad[8] = char(2); break;
        case 4: bad[13] = char(0); break;
        case 5: bad[21] = char(0xFF); bad[22] = char(0xFF); break;
        }
        QVERIFY(!WbCopyData::isWellFormed(bad));
        // Good shapes ahead of the damage do not paste either.
        putOnClipboard(one + one + bad);
        const int shapes = shapesOn(b.slide()).size();
        const int steps = b.stack()->count();
        b.window->paste();
        QCOMPARE(shapesOn(b.slide()).size(), shapes);
        QCOMPARE(b.stack()->count(), steps);
        QCOMPARE(b.seam.titles, QStringList{QStringLiteral("Cannot Paste")});
    }

    void removeAllClearsShapesBackgroundAndHistory()
    {
        EditBench b;
        Document *slide = b.slide();
        for (int i = 0; i < 3; ++i)
            b.ellipse(QRectF(20 * i, 0, 10, 10));
        // A shape that no command holds is the slide's own: Remove All frees it too.
        int unownedGone = 0;
        slide->addItem(new CountedEllipse(QRectF(0, 50, 5, 5), &unownedGone));
        QPixmap picture(16, 16);
        picture.fill(Qt::blue);
        const int imageId = b.window->addPicture(slide->workbookId(), slide->slideId(), picture);
        QVERIFY(imageId >= 0);
        slide->loadBackgroundImage(imageId);
        QVERIFY(slide->backgroundImageId() >= 0);
        b.takeSent();

        b.seam.answers << QMessageBox::No;
        b.window->removeAll();
        QCOMPARE(b.stack()->count(), 3);

        b.seam.answers << QMessageBox::Yes;
        b.window->removeAll();
        QVERIFY(shapesOn(slide).isEmpty());
        QCOMPARE(unownedGone, 1);
        QCOMPARE(b.stack()->count(), 0);
        QCOMPARE(slide->backgroundImageId(), -1);
        const QList<QVariantList> sent = b.takeSent();
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.last(), (QVariantList{"undoIndex", slide->workbookId(), slide->slideId(), 0, true}));
        // The handles are back for the next selection.
        b.select({b.ellipse(QRectF(0, 0, 10, 10))});
        b.window->updateActions();
    }

    // Undo and redo move the participants' copies even in a window no meeting client is bound to
    // (one listening for another window on this machine); every move asks for one repaint.
    void undoAndRedoSendTheIndexWithoutAClient()
    {
        EditBench b;
        b.ellipse(QRectF(0, 0, 10, 10));
        b.ellipse(QRectF(20, 0, 10, 10));
        b.takeSent();
        QSignalSpy repaints(b.window.get(), &WhiteBoardWindow::SignalRequestQmlViewUpdate);
        b.window->undo();
        b.window->redo();
        const int id = b.slide()->workbookId(), slide = b.slide()->slideId();
        QCOMPARE(b.takeSent(), (QList<QVariantList>{{"undoIndex", id, slide, 1, false}, {"undoIndex", id, slide, 2, false}}));
        QCOMPARE(repaints.count(), 2);
    }

    // A viewer workbook mirrors the presenter's: its slide disables every editing tool, menu and
    // the history; the participant's own slide enables them again.
    void viewerWorkbookDisablesEditing()
    {
        EditBench b;
        b.window->takePaintToolBar(); // the client's scene shows the drawing tools
        b.window->setPresenter(false);
        const int viewerBook = Workbook::ViewerIdBit + 3;
        Document *own = b.slide();
        b.window->showViewerWorkbook(true, viewerBook);
        QVERIFY(b.window->addSlide(false, viewerBook, 1, 0));
        b.window->setCurrentDocument(viewerBook, 1);
        QCOMPARE(b.slide()->workbookId(), viewerBook);
        WhiteBoardWindowForm *ui = b.window->form();
        QList<QWidget *> widgets;
        widgets << ui->shapeToolbar << ui->editToolbar << ui->menuDocument << ui->menuObjects << ui->menuPresenting
                << b.window->colorsToolBar() << b.window->undoView() << b.window->toolState()->propertiesToolBar()
                << b.window->paintToolBar();
        const QList<QAction *> actions{ui->actionNew, ui->actionClose, ui->actionSave, ui->actionSaveAs,
                                       ui->actionShow_History_Panel, ui->actionSnapToGrid};
        QVERIFY(!widgets.contains(nullptr));
        const auto enabled = [&] {
            QStringList states;
            for (QWidget *w : widgets)
                states << QString::number(w->isEnabled());
            for (QAction *a : actions)
                states << QString::number(a->isEnabled());
            return states.join(QString());
        };
        QCOMPARE(enabled(), QString(15, QLatin1Char('0')));
        QVERIFY(!ui->actionShow_History_Panel->isChecked());
        b.window->tabChanged(own->workbook(), own);
        QCOMPARE(enabled(), QString(15, QLatin1Char('1')));
    }

    void windowKeys()
    {
        EditBench b;
        ColorPicker *picker = b.window->colorPicker();
        QVERIFY(picker);
        picker->setPrimaryColor(Qt::red);
        picker->setSecondaryColor(Qt::blue, false);
        QCOMPARE(b.slide()->currentPen().color(), QColor(Qt::red));
        QTest::keyClick(b.window.get(), Qt::Key_X);
        QCOMPARE(b.slide()->currentPen().color(), QColor(Qt::blue));
        QCOMPARE(b.slide()->currentBrush().color(), QColor(Qt::red));
        QTest::keyClick(b.window.get(), Qt::Key_D, Qt::ShiftModifier);
        QCOMPARE(b.slide()->currentPen().color(), QColor(Qt::black));
        QCOMPARE(b.slide()->currentBrush().color(), QColor(Qt::white));
        QCOMPARE(picker->primaryColor(), QColor(Qt::black));
    }

    // The text editor and its formatting bar are windows of their own: the end of the meeting,
    // and a logout, end an open edit with its text kept and close both, so that neither outlives
    // the meeting beside the login window.
    void textEditEndsWithTheMeetingOrALogout()
    {
        for (const bool logout : {false, true}) {
            EditBench b;
            b.window->SlotWhiteboardCallState(true, false, true, true);
            Text *text = b.slide()->createTextItem(QString(), 1.0);
            b.slide()->openTextEditor(text, true);
            TextEdit *editor = b.slide()->textEditor();
            QVERIFY(editor && editor->isVisible());
            editor->content()->insertPlainText(QStringLiteral("Kept"));
            if (logout)
                b.window->endTextEditing();
            else
                b.window->SlotWhiteboardCallState(false, false, false, false);
            QVERIFY(!editor->isVisible());
            QVERIFY(!editor->miniToolbar()->isVisible());
            QVERIFY(!b.slide()->isTextEditorOpen());
            const QList<Item *> shapes = shapesOn(b.slide());
            QCOMPARE(shapes.size(), 1);
            auto *kept = dynamic_cast<Text *>(shapes.first());
            QVERIFY(kept);
            QCOMPARE(kept->toPlainText(), QStringLiteral("Kept"));
        }
    }

    // The slide leaving the screen (its view hidden: the meeting left, the board's area given to
    // a shared screen) ends the edit with its text kept and closes both text windows. Used to
    // be: they stayed open, behind the main window.
    void textEditEndsWhenTheSlideLeavesTheScreen()
    {
        EditBench b;
        b.window->show();
        QWidget *view = b.slide()->view();
        QVERIFY(view && view->isVisible());
        Text *text = b.slide()->createTextItem(QString(), 1.0);
        b.slide()->openTextEditor(text, true);
        TextEdit *editor = b.slide()->textEditor();
        QVERIFY(editor && editor->isVisible() && editor->miniToolbar()->isVisible());
        editor->content()->insertPlainText(QStringLiteral("Kept"));
        QWidget *area = view->parentWidget();
        QVERIFY(area && area != b.window.get());
        area->hide();
        QVERIFY(!editor->isVisible());
        QVERIFY(!editor->miniToolbar()->isVisible());
        QVERIFY(!b.slide()->isTextEditorOpen());
        const QList<Item *> shapes = shapesOn(b.slide());
        QCOMPARE(shapes.size(), 1);
        QCOMPARE(dynamic_cast<Text *>(shapes.first())->toPlainText(), QStringLiteral("Kept"));
        // Shown again, the slide opens no editor by itself.
        area->show();
        QVERIFY(!editor->isVisible());
    }
};

QTEST_MAIN(TestWbEditing)
#include "tst_wbediting.moc"
