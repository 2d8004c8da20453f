// A presenter and a viewer whiteboard joined through the meeting's message stream: what the
// presenter does on its slide arrives on the viewer's copy.

#include "receiverfixture.h"

#include "whiteboard/network/wbids.h"
#include "whiteboard/network/wbnetworking.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/shapes/polygon.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/commands/moveshapecommand.h"
#include "whiteboard/workbook/workbook.h"
#include "whiteboard/scene/undostack.h"

#include <algorithm>

#include <QtTest/QtTest>

using namespace KR;

namespace {

// A window of real workbooks by id, made and removed as the receiver asks.
class BookWindow : public SharedWhiteBoard
{
public:
    ~BookWindow() override { books.clear(); }

    Workbook *makeBook(int id, bool viewer)
    {
        auto book = std::make_unique<Workbook>(nullptr, this, id, QStringLiteral("workbook"), viewer);
        Workbook *raw = book.get();
        books[id] = std::move(book);
        return raw;
    }
    Workbook *book(int id) const
    {
        auto it = books.find(id);
        return it == books.end() ? nullptr : it->second.get();
    }
    Document *doc(int workbookId, int slideId) const
    {
        Workbook *b = book(workbookId);
        return b ? b->documentById(slideId) : nullptr;
    }

    IKR_Workbook *workbook(int id) const override { return book(id); }
    GraphicsScene *scene(int workbookId, int slideId) const override
    {
        Workbook *b = book(workbookId);
        return b ? b->sceneById(slideId) : nullptr;
    }
    GraphicsScene *currentScene() const override { return scene(current.first, current.second); }
    WbNetworkImpl *activeNetwork() const override { return network; }
    void setCurrentDocument(int workbookId, int slideId) override { current = {workbookId, slideId}; }
    void showViewerWorkbook(bool visible, int id) override
    {
        if (!visible)
            books.erase(id);
        else if (!book(id))
            makeBook(id, true);
    }
    GraphicsScene *addSlide(bool, int workbookId, int slideId, int kind) override
    {
        Workbook *b = book(workbookId);
        return b && !b->sceneById(slideId) ? b->addSlide(slideId, kind) : nullptr;
    }
    void removeViewerWorkbooks() override
    {
        for (auto it = books.begin(); it != books.end();)
            it = WbIds::isViewerWorkbookId(it->first) ? books.erase(it) : std::next(it);
    }
    void showLiveText(int workbookId, int slideId, int, const QPointF &, const QString &, bool editorOpen,
                      const QString &, bool, const QRectF &, const QString &html, double) override
    {
        liveText << QStringLiteral("%1 %2 %3 %4").arg(workbookId).arg(slideId).arg(editorOpen).arg(html.contains("typed"));
    }

    std::map<int, std::unique_ptr<Workbook>> books;
    std::pair<int, int> current{-100, -100};
    WbNetworkImpl *network = nullptr;
    QStringList liveText;
};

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
    BookWindow window;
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

// A presenter sharing slide 1 of workbook bookId with a viewer: copy is the viewer's slide.
struct SharedSlide {
    static constexpr int bookId = 3;
    Participant presenter{true};
    Participant viewer{false};
    Workbook *book = nullptr;
    Document *slide = nullptr;
    Document *copy = nullptr;

    bool share()
    {
        join(presenter, viewer);
        book = presenter.window.makeBook(bookId, false);
        slide = qobject_cast<Document *>(book->addSlide(1));
        if (!slide)
            return false;
        presenter.window.setCurrentDocument(bookId, 1);
        book->sendWorkbookInfo(&presenter.network, QString(), QString(), true);
        book->sendSlideInfo(&presenter.network, slide, true);
        copy = viewer.window.doc(viewerId(bookId), 1);
        return copy != nullptr;
    }
};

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
        const int bookId = 3;
        Workbook *book = presenter.window.makeBook(bookId, false);
        auto *slide = qobject_cast<Document *>(book->addSlide(1));
        QVERIFY(slide);
        presenter.window.setCurrentDocument(bookId, 1);

        // Sharing starts with the workbook's and the slide's info.
        book->sendWorkbookInfo(&presenter.network, QString(), QString(), true);
        book->sendSlideInfo(&presenter.network, slide, true);
        Document *copy = viewer.window.doc(viewerId(bookId), 1);
        QVERIFY(copy);
        QVERIFY(viewer.window.book(viewerId(bookId))->isSharedWorkbook());
        QCOMPARE(viewer.window.current, std::make_pair(viewerId(bookId), 1));

        // Drawing and moving.
        Polygon *shape = triangle(slide);
        pushCommand(std::make_unique<AddShapeCommand>(slide, shape, true, -1));
        pushCommand(std::make_unique<MoveShapeCommand>(slide, shape, shape->pos(), QPointF(60, 70), true, -1));
        Item *mirrored = copy->itemById(shape->id());
        QVERIFY(mirrored);
        QCOMPARE(mirrored->pos(), QPointF(60, 70));
        QCOMPARE(mirrored->outlinePolygon(), shape->outlinePolygon());
        QCOMPARE(copy->getUndoStack()->count(), 2);

        // Undo on the presenter's side travels as the undo index.
        slide->getUndoStack()->setIndex(1);
        presenter.network.sendUndoIndex(bookId, 1, 1, false);
        QCOMPARE(mirrored->pos(), QPointF(10, 10));
        slide->getUndoStack()->setIndex(2);
        presenter.network.sendUndoIndex(bookId, 1, 2, false);

        // The presenter's pointer: the viewer's slide shows it. A user id whose low byte is 0
        // points as 1, so it is not taken for the number of the viewer's own pointer.
        presenter.window.setLocalUser(0x100, QStringLiteral("p0"));
        Document::resetSendTimes();
        slide->setPointerActive(0, 0);
        slide->updatePointer(QPointF(33, 44));
        QCOMPARE(copy->pointerMode(), 2);
        QCOMPARE(viewer.window.pointers().value(QStringLiteral("p0")).position(), QPointF(33, 44));
        QCOMPARE(viewer.window.pointers().value(QStringLiteral("p0")).pointerId(), 1);

        // Live text while the presenter types.
        slide->textEditor()->startEditing(QStringLiteral("typed"), false, QFont(), Qt::AlignLeft);
        slide->scheduleLiveText();
        QCOMPARE(viewer.window.liveText, QStringList{QStringLiteral("%1 1 0 1").arg(viewerId(bookId))});

        // A paused presentation keeps its changes until it resumes, then they arrive at once.
        presenter.window.setPresentationPaused(true);
        pushCommand(std::make_unique<MoveShapeCommand>(slide, shape, shape->pos(), QPointF(5, 5), true, -1));
        QCOMPARE(mirrored->pos(), QPointF(60, 70));
        presenter.window.setPresentationPaused(false);
        presenter.network.sink(slide->pauseQueue()->takeData());
        QCOMPARE(mirrored->pos(), QPointF(5, 5));
        QCOMPARE(copy->getUndoStack()->count(), 3);

        // A late joiner gets the workbook, the slide and its history, undone commands included.
        slide->getUndoStack()->setIndex(2);
        presenter.network.sendUndoIndex(bookId, 1, 2, false);
        Participant late(false);
        WbSave2Array replay(&presenter.window);
        book->saveAdditionalInfo(&replay, bookId, QString(), QString(), true);
        book->saveSlides(&replay, false, bookId, false);
        late.network.packetReceived(1, replay.takeData());
        Document *lateCopy = late.window.doc(viewerId(bookId), 1);
        QVERIFY(lateCopy);
        QCOMPARE(lateCopy->getUndoStack()->count(), 3);
        QCOMPARE(lateCopy->getUndoStack()->index(), 2);
        QCOMPARE(lateCopy->itemById(shape->id())->pos(), QPointF(60, 70));
        lateCopy->getUndoStack()->setIndex(3);
        QCOMPARE(lateCopy->itemById(shape->id())->pos(), QPointF(5, 5));

        // The presenter stops sharing: the viewer's copies go.
        presenter.network.sendCurrentSlide(0xFFFF, 0xFFFF, false);
        QVERIFY(!viewer.window.book(viewerId(bookId)));
    }

    // A slide sent whole again (as for a participant who joins late) reaches a viewer that holds
    // it already: what it holds is not added a second time, the slide, its history and its undo
    // index are as the presenter has them, and the presenter's next steps (a redo of an undone
    // step, a new shape, an undo) land where they land on its side.
    void aSlideSentWholeAgainAddsNothingTheViewerHolds_data()
    {
        QTest::addColumn<bool>("undoneStep");
        QTest::addColumn<QString>("background");
        QTest::newRow("every step applied") << false << QString();
        // The undone move stays the viewer's next redo, not a copy put on top of its history.
        QTest::newRow("last step undone") << true << QString();
        // The history ends with the picture's address after its last command: it matches no
        // command the viewer holds and still must not turn the held run into copies.
        QTest::newRow("background picture address") << false << QStringLiteral("http://127.0.0.1:9/background.png");
    }
    void aSlideSentWholeAgainAddsNothingTheViewerHolds()
    {
        QFETCH(bool, undoneStep);
        QFETCH(QString, background);
        SharedSlide shared;
        QVERIFY(shared.share());
        Participant &presenter = shared.presenter;
        const int bookId = SharedSlide::bookId;
        Workbook *book = shared.book;
        Document *slide = shared.slide;
        Document *copy = shared.copy;

        Polygon *a = triangle(slide);
        Polygon *b = triangle(slide);
        pushCommand(std::make_unique<AddShapeCommand>(slide, a, true, -1));
        pushCommand(std::make_unique<AddShapeCommand>(slide, b, true, -1));
        pushCommand(std::make_unique<MoveShapeCommand>(slide, b, b->pos(), QPointF(60, 70), true, -1));
        UndoStack *mine = slide->getUndoStack();
        const auto undoTo = [&](int index) {
            mine->setIndex(index);
            presenter.network.sendUndoIndex(bookId, 1, index, false);
        };
        if (undoneStep)
            undoTo(2);
        UndoStack *held = copy->getUndoStack();
        int index = mine->index();
        QCOMPARE(held->count(), 3);
        QCOMPARE(held->index(), index);
        // The viewer keeps an add command's map as the bytes it came as, not as the decoded map.
        const auto *firstAdd = static_cast<const AbstractCommand *>(held->command(0));
        QVERIFY(!firstAdd->encodedParameterMap().isEmpty());
        QVERIFY(firstAdd->parameterMap().isEmpty());
        const auto shapesOf = [](Document *d) {
            QList<QPointF> places;
            for (QGraphicsItem *item : d->items())
                if (dynamic_cast<Item *>(item))
                    places << item->pos();
            std::sort(places.begin(), places.end(), [](QPointF l, QPointF r) {
                return std::make_pair(l.x(), l.y()) < std::make_pair(r.x(), r.y());
            });
            return places;
        };
        const QList<const QUndoCommand *> steps = {held->command(0), held->command(1), held->command(2)};
        slide->setBackgroundImageUrl(background);
        slide->setBackgroundImageExpiry(background.isEmpty() ? QString() : QStringLiteral("2099-01-01T00:00:00"));

        const auto sendWhole = [&] {
            presenter.network.sendHold(bookId, 1, true);
            book->sendSlideInfo(&presenter.network, slide, true);
            slide->writeHistory(&presenter.network, bookId, false);
            presenter.network.sendHold(bookId, 1, false);
        };
        for (int resend = 0; resend < 2; ++resend) {
            sendWhole();
            QCOMPARE(held->count(), 3);
            QCOMPARE(held->index(), index);
            QCOMPARE(shapesOf(copy), shapesOf(slide));
            QCOMPARE((QList<const QUndoCommand *>{held->command(0), held->command(1), held->command(2)}), steps);
            QCOMPARE(copy->backgroundImageUrl(), background);
            QCOMPARE(copy->backgroundImageExpiry(), slide->backgroundImageExpiry());
        }

        if (undoneStep) {
            // The presenter redoes the move: the viewer redoes the same move.
            undoTo(3);
            index = 3;
            QCOMPARE(held->index(), 3);
            QCOMPARE(held->count(), 3);
            QCOMPARE(copy->itemById(b->id())->pos(), QPointF(60, 70));
            QCOMPARE(shapesOf(copy), shapesOf(slide));
        }

        // The presenter goes on: a new shape, then an undo of it.
        const QList<QPointF> shapes = shapesOf(slide);
        Polygon *c = triangle(slide);
        pushCommand(std::make_unique<AddShapeCommand>(slide, c, true, -1));
        QCOMPARE(held->index(), index + 1);
        QCOMPARE(held->count(), index + 1);
        QVERIFY(copy->itemById(c->id()));
        undoTo(index);
        QCOMPARE(held->index(), index);
        QCOMPARE(shapesOf(copy), shapes);
        QCOMPARE(copy->itemById(b->id())->pos(), b->pos());
    }

    // A command sent again that no undo index follows: the viewer applies it after all, with the
    // map it came with (read back from the bytes the viewer kept of it).
    void aCommandSentAgainAndLeftOpenIsAppliedAsItCame()
    {
        SharedSlide shared;
        QVERIFY(shared.share());
        Participant &presenter = shared.presenter;
        const int bookId = SharedSlide::bookId;
        Document *slide = shared.slide;
        Document *copy = shared.copy;
        Polygon *a = triangle(slide);
        a->setPos(QPointF(25, 35));
        auto *add = pushCommand(std::make_unique<AddShapeCommand>(slide, a, true, -1));
        UndoStack *held = copy->getUndoStack();
        QCOMPARE(held->count(), 1);
        const QVariantMap shape = copy->itemById(a->id())->save();

        presenter.network.sendCommand(bookId, 1, a->id(), 1, add->messageMap());
        QCOMPARE(held->count(), 1); // kept aside, waiting for what follows
        presenter.network.sendCurrentSlide(bookId, 1, false);
        QCOMPARE(held->count(), 2);
        const auto *again = dynamic_cast<const ShapeCommand *>(held->command(1));
        QVERIFY(again && again->item());
        QCOMPARE(again->item()->save(), shape);
    }

    // Two participants' packets, each split mid-message and interleaved: each sender's stream is
    // read on its own, and only the presenter's slide messages reach the viewer's copy.
    void sendersAreReadApartAndOnlyThePresenterShapesTheCopy()
    {
        Participant viewer(false);
        viewer.window.setWhiteboardPresenter(QStringLiteral("{P}"));
        const int bookId = 3;
        const auto stream = [&] {
            BookWindow source;
            Workbook *book = source.makeBook(bookId, false);
            auto *slide = qobject_cast<Document *>(book->addSlide(1));
            pushCommand(std::make_unique<AddShapeCommand>(slide, triangle(slide), false, -1));
            WbSave2Array out(&source);
            book->saveAdditionalInfo(&out, bookId, QString(), QString(), true);
            book->saveSlides(&out, false, bookId, false);
            return out.takeData();
        };
        const QByteArray fromPresenter = stream();
        const QByteArray fromOther = stream();
        // Packets end at a header or a payload: here each sender's first header comes alone.
        const int cutP = 8;
        const int cutO = 8;
        viewer.network.packetReceived(1, fromOther.left(cutO), QStringLiteral("{X}"));
        viewer.network.packetReceived(1, fromPresenter.left(cutP), QStringLiteral("{p}"));
        viewer.network.packetReceived(1, fromOther.mid(cutO), QStringLiteral("{X}"));
        QVERIFY(!viewer.window.doc(viewerId(bookId), 1) || viewer.window.doc(viewerId(bookId), 1)->getUndoStack()->count() == 0);
        viewer.network.packetReceived(1, fromPresenter.mid(cutP), QStringLiteral("{p}"));
        Document *copy = viewer.window.doc(viewerId(bookId), 1);
        QVERIFY(copy);
        QCOMPARE(copy->getUndoStack()->count(), 1);
        QCOMPARE(viewer.network.senderCount(), 2);
        // A new call state drops what every sender had begun.
        viewer.network.packetReceived(1, fromPresenter.left(cutP), QStringLiteral("{p}"));
        viewer.network.resetDecoders();
        QCOMPARE(viewer.network.senderCount(), 0);
    }

    // More senders than are kept: the one heard from longest ago loses its partial message, the
    // others keep theirs.
    void sendersBeyondTheCapEvictTheOldest()
    {
        Participant viewer(false);
        WbSave2Array out(&viewer.window);
        out.sendRemove(0xFFFF, 0xFFFF);
        const QByteArray removeAll = out.takeData();
        viewer.window.setWhiteboardPresenter(QStringLiteral("keeper"));
        viewer.window.makeBook(viewerId(1), true);
        viewer.network.packetReceived(0, removeAll.left(8), QStringLiteral("keeper"));
        for (int i = 0; i < WbNetworking::MaxSenders; ++i) {
            if (i == WbNetworking::MaxSenders / 2)
                viewer.network.packetReceived(0, QByteArray(), QStringLiteral("keeper"));
            viewer.network.packetReceived(0, removeAll.left(8), QStringLiteral("s%1").arg(i));
        }
        QCOMPARE(viewer.network.senderCount(), WbNetworking::MaxSenders);
        viewer.network.packetReceived(0, removeAll.mid(8), QStringLiteral("keeper"));
        QVERIFY(!viewer.window.book(viewerId(1)));
    }
};

QTEST_MAIN(TestWbExchange)
#include "tst_wbexchange.moc"
