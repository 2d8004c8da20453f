// A presenter and a viewer whiteboard joined through the meeting's message stream: what the
// presenter does on its slide arrives on the viewer's copy.

#include "receiverfixture.h"

#include "whiteboard/network/wbnetworking.h"
#include "whiteboard/shapes/polygon.h"
#include "whiteboard/slides/addshapecommand.h"
#include "whiteboard/slides/moveshapecommand.h"

#include <QtTest/QtTest>

using namespace KR;

namespace {

// One participant: its window, its network receiver and its meeting sender.
struct Participant {
    explicit Participant(bool presenter)
        : receiver(&window, true, -1, -1)
        , network(&window, &receiver)
    {
        window.network = &network;
        window.setPresenter(presenter);
        window.setInCall(true);
        network.setCallState(true, false, true, presenter);
    }
    ReceiverWhiteBoard window;
    WhiteboardNetworkCallback receiver;
    WbNetworking network;
};

// The meeting between them: every packet the presenter sends reaches each connected viewer.
void join(Participant &from, Participant &to)
{
    QObject::connect(&from.network, &WbNetworking::SignalWhiteboardPacketSend, &to.network,
                     [&to](const QByteArray &bytes, bool) { to.network.packetReceived(1, bytes); });
}

Polygon *triangle(Document *slide)
{
    auto *p = new Polygon(-1, Item::FilledStyle, slide, QPolygonF({QPointF(0, 0), QPointF(40, 0), QPointF(0, 30)}));
    p->setPos(QPointF(10, 10));
    return p;
}

} // namespace

class TestWbExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Document::setClock([] { return qint64(0); }); }
    void cleanupTestCase() { Document::setClock(nullptr); }

    void viewerFollowsThePresenter()
    {
        Participant presenter(true);
        Participant viewer(false);
        join(presenter, viewer);
        const int book = 3;
        Document *slide = presenter.window.makeSlide(book, 1);
        presenter.window.setCurrentDocument(book, 1);

        presenter.network.sendInfo(book, 0xFFFF, {{"workbookName", "Plans"}});
        presenter.network.sendInfo(book, 1, {{"slideRect", QRectF(0, 0, 400, 300)}});
        Document *copy = viewer.window.doc(viewerId(book), 1);
        QVERIFY(copy);
        QCOMPARE(viewer.window.current, std::make_pair(viewerId(book), 1));

        // Drawing and moving.
        Polygon *shape = triangle(slide);
        new AddShapeCommand(slide, shape, true, -1);
        new MoveShapeCommand(slide, shape, shape->pos(), QPointF(60, 70), true, -1);
        Item *mirrored = copy->itemById(shape->id());
        QVERIFY(mirrored);
        QCOMPARE(mirrored->pos(), QPointF(60, 70));
        QCOMPARE(mirrored->outlinePolygon(), shape->outlinePolygon());
        QCOMPARE(copy->getUndoStack()->count(), 2);

        // Undo on the presenter's side travels as the undo index.
        slide->getUndoStack()->setIndex(1);
        presenter.network.sendUndoIndex(book, 1, 1, false);
        QCOMPARE(mirrored->pos(), QPointF(10, 10));
        slide->getUndoStack()->setIndex(2);
        presenter.network.sendUndoIndex(book, 1, 2, false);

        // The presenter's pointer: the viewer's slide shows it.
        presenter.window.setLocalUser(0, QStringLiteral("p0"));
        Document::resetSendTimes();
        slide->setPointerActive(0, 0);
        slide->updatePointer(QPointF(33, 44));
        QCOMPARE(copy->pointerMode(), 0);
        QCOMPARE(copy->pointerPos(), QPointF(33, 44));

        // A paused presentation keeps its changes until it resumes, then they arrive at once.
        presenter.window.setPresentationPaused(true);
        new MoveShapeCommand(slide, shape, shape->pos(), QPointF(5, 5), true, -1);
        QCOMPARE(mirrored->pos(), QPointF(60, 70));
        presenter.window.setPresentationPaused(false);
        presenter.network.sink(slide->pauseQueue()->takeData());
        QCOMPARE(mirrored->pos(), QPointF(5, 5));
        QCOMPARE(copy->getUndoStack()->count(), 3);

        // The presenter stops sharing.
        presenter.network.sendCurrentSlide(0xFFFF, 0xFFFF, false);
        QVERIFY(viewer.window.calls.contains("removeViewerWorkbooks"));
    }
};

QTEST_MAIN(TestWbExchange)
#include "tst_wbexchange.moc"
