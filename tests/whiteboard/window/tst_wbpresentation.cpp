// The window bound to a client: call states, the hello, the sharing button, pausing and resuming
// a presentation and the notices that go with them, as the participants receive them.

#include "windowfixture.h"

#include "../network/wbrecorder.h"

#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/network/wbmessage.h"
#include "whiteboard/network/wbmessagekind.h"
#include "whiteboard/network/wbnetworking.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/shapes/polygon.h"
#include "whiteboard/tools/toolbarbutton.h"
#include "whiteboard/window/whiteboardwindowform.h"
#include "whiteboard/window/workbookbar.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QTemporaryDir>
#include <functional>
#include <QtTest/QtTest>
#include <QtWidgets/QGraphicsItem>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>

using namespace KR;

// The client as the window binds to it: what it sends and asks is recorded.
class StandInClient : public WhiteboardCallClient
{
    Q_OBJECT
public:
    struct Packet
    {
        QByteArray bytes;
        bool hello;
    };
    QList<Packet> packets;
    // Called with each packet as it is sent, as a transport that turns the event loop would.
    std::function<void(const QByteArray &)> onPacket;
    QList<bool> requests;
    int forcedGrants = 0;

    // Every message of the packets sent so far, decoded, in order; [kind name, fields...].
    QList<QVariantList> messages() const
    {
        QList<QVariantList> out;
        for (const Packet &p : packets) {
            WbRecorder recorder;
            WbSave2Array reader(nullptr, p.bytes);
            reader.setReadCallback(&recorder);
            reader.read();
            out += recorder.calls;
        }
        return out;
    }
    int helloCount() const
    {
        int n = 0;
        for (const Packet &p : packets)
            n += p.hello;
        return n;
    }

public slots:
    void SlotWhiteboardPacketSend(const QByteArray &bytes, bool hello) override
    {
        packets << Packet{bytes, hello};
        if (onPacket)
            onPacket(bytes);
    }
    void SlotWhiteboardRequestPresenter(bool request) override { requests << request; }
    void SlotWhiteboardForceGrantPresenter() override { ++forcedGrants; }
};

namespace {

struct Bound
{
    Bound()
    {
        window.setupWindow();
        window.setClient(&client);
    }
    void state(bool connected, bool moderator, bool presenterPresent, bool presenter)
    {
        emit client.SignalWhiteboardCallState(connected, moderator, presenterPresent, presenter);
    }
    Document *slide() const { return window.currentDocument(); }
    void draw()
    {
        Document *s = slide();
        auto *shape = new Polygon(-1, Item::FilledStyle, s, QPolygonF({QPointF(0, 0), QPointF(40, 0), QPointF(0, 30)}));
        pushCommand(std::make_unique<AddShapeCommand>(s, shape, true, -1));
    }
    QStringList kinds() const
    {
        QStringList out;
        for (const QVariantList &m : client.messages())
            out << m.value(0).toString();
        return out;
    }

    QueueSeam seam;
    StandInClient client;
    WhiteBoardWindow window{nullptr, false, QStringLiteral("TQ9 on test")};
};

QVariantList startedNotice()
{
    return {"info", 0xFFFF, 0xFFFF, QVariantMap{{"wb_presentation_state", "wb_presentation_started"}}};
}

// An ellipse dragged out on the slide with the mouse, as a view hands the slide the mouse.
void dragEllipse(Document *slide, const QPointF &from, const QPointF &to)
{
    slide->setTool(Item::EllipseItem, Item::FilledStyle);
    const auto mouse = [&](QEvent::Type type, const QPointF &p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QGraphicsSceneMouseEvent e(type);
        e.setScenePos(p);
        e.setScreenPos(p.toPoint());
        e.setButtonDownScenePos(Qt::LeftButton, from);
        e.setButton(button);
        e.setButtons(buttons);
        QApplication::sendEvent(slide, &e);
    };
    mouse(QEvent::GraphicsSceneMousePress, from, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::GraphicsSceneMouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::GraphicsSceneMouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::GraphicsSceneMouseRelease, to, Qt::LeftButton, Qt::NoButton);
}

// The z values of the shapes the slide's history put on it, in the order they were added.
QList<double> shapeZs(Document *slide)
{
    QList<double> zs;
    UndoStack *stack = slide->getUndoStack();
    for (int i = 0; i < stack->index(); ++i)
        if (auto *add = dynamic_cast<const AddShapeCommand *>(stack->command(i)))
            zs << add->item()->zValue();
    return zs;
}

} // namespace

class TestWbPresentation : public QObject
{
    Q_OBJECT

private slots:
    // The button and the hello through the call states a meeting goes through.
    void callStatesDriveHelloAndButton()
    {
        Bound b;
        ToolBarButton *button = b.window.startSharingButton();
        b.state(false, false, false, false);
        QCOMPARE(b.client.packets.size(), 0);
        b.state(true, false, false, false);
        QCOMPARE(b.client.helloCount(), 1);
        QCOMPARE(b.client.messages().value(0),
                 (QVariantList{"hello", QVariantMap{{"tvc", "TQ9 on test"}, {"tvp", 1}}}));
        QCOMPARE(button->text(), QStringLiteral("&Start Sharing Whiteboard"));
        QVERIFY(!button->isEnabled());

        // Granted the presentation: no second hello, not paused, the current slide goes out whole.
        b.window.setPresentationPaused(true);
        b.state(true, false, true, true);
        QCOMPARE(b.client.helloCount(), 1);
        QVERIFY(!b.window.isPresentationPaused());
        QCOMPARE(button->text(), QStringLiteral("Pau&se Sharing Whiteboard"));
        QVERIFY(button->isEnabled());
        const QStringList kinds = b.kinds();
        // The workbook's information, then the slide's held block: its information, its
        // history (here only its undo index) and the current-slide message.
        QCOMPARE(kinds.mid(1), (QStringList{"info", "hold", "info", "undoIndex", "currentSlide", "hold"}));
        QCOMPARE(b.client.packets.size(), 3);
        QCOMPARE(b.client.messages().value(1).value(3).toMap().value("fileName"), QVariant(QString()));

        // A moderator watching another presenter may take over; an ordinary participant may not.
        b.state(true, true, true, false);
        QCOMPARE(button->text(), QStringLiteral("Take Pre&sentation"));
        QVERIFY(button->isEnabled());
        QVERIFY(!button->menu());
        b.state(true, false, true, false);
        QVERIFY(!button->isEnabled());
        QVERIFY(b.window.form()->actionReload_Slide->isVisible() || !b.window.isVisible());

        // Nobody presents: a moderator's button starts sharing and has the options drop-down.
        b.state(true, true, false, false);
        QCOMPARE(button->text(), QStringLiteral("&Start Sharing Whiteboard"));
        QVERIFY(button->isEnabled());
        QVERIFY(button->menu());

        // The connection goes.
        b.state(false, false, false, false);
        QCOMPARE(button->text(), QStringLiteral("Not Connected"));
        QVERIFY(!button->isEnabled());
        QVERIFY(!button->menu());
        QCOMPARE(b.window.markupsWorkbookId(), -1);
        // Coming back says hello again.
        b.state(true, false, false, false);
        QCOMPARE(b.client.helloCount(), 2);
    }

    void helloAnswers_data()
    {
        QTest::addColumn<QVariantMap>("answer");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("accepted") << QVariantMap{{"rcv", "true"}} << QStringList{};
        QTest::newRow("missing keys") << QVariantMap{} << QStringList{};
        QTest::newRow("old client and no presenter") << QVariantMap{{"rcv", "false"}, {"rcp", "false"}}
                                                     << QStringList{"Client Not Compatible"};
        QTest::newRow("boolean false") << QVariantMap{{"rcp", false}} << QStringList{"Cannot be presenter"};
    }
    void helloAnswers()
    {
        QFETCH(QVariantMap, answer);
        QFETCH(QStringList, boxes);
        Bound b;
        b.window.helloAnswerReceived(answer);
        QCOMPARE(b.seam.titles, boxes);
    }

    // A moderator's start: the button changes at once, the grant is asked for, and the started
    // notice follows 750 ms later whether or not the grant came.
    void startSendsTheNoticeLater()
    {
        Bound b;
        b.state(true, true, false, false);
        b.client.packets.clear();
        QElapsedTimer clock;
        clock.start();
        b.window.pausePresentation();
        QCOMPARE(b.window.startSharingButton()->text(), QStringLiteral("Pau&se Sharing Whiteboard"));
        QCOMPARE(b.client.requests, QList<bool>{true});
        QVERIFY(b.client.packets.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(b.client.packets.size(), 1, 3000);
        QVERIFY(clock.elapsed() >= 700);
        QCOMPARE(b.client.messages(), QList<QVariantList>{startedNotice()});
    }

    // Pause, two commands, resume: both commands arrive in one block before the current slide
    // and the started notice. Pausing itself sends the pointer clearing and no notice.
    void pauseAndResumeKeepOrder()
    {
        Bound b;
        b.state(true, true, true, true);
        b.client.packets.clear();
        b.window.pausePresentation();
        QVERIFY(b.window.isPresentationPaused());
        QCOMPARE(b.window.startSharingButton()->text(), QStringLiteral("Re&sume Sharing Whiteboard"));
        QVERIFY(!b.kinds().contains("info"));
        const int beforeDrawing = b.client.packets.size();
        b.draw();
        b.draw();
        QCOMPARE(b.client.packets.size(), beforeDrawing);
        b.window.pausePresentation();
        QVERIFY(!b.window.isPresentationPaused());
        const QList<StandInClient::Packet> after = b.client.packets.mid(beforeDrawing);
        QVERIFY(after.size() >= 3);
        WbRecorder block;
        WbSave2Array reader(nullptr, after.first().bytes);
        reader.setReadCallback(&block);
        reader.read();
        QStringList blockKinds;
        for (const QVariantList &m : block.calls)
            blockKinds << m.value(0).toString();
        QCOMPARE(blockKinds.count("command"), 2);
        const QList<QVariantList> all = b.client.messages();
        QCOMPARE(all.last(), startedNotice());
        QCOMPARE(all.at(all.size() - 2).value(0).toString(), QStringLiteral("currentSlide"));

        // Stopping while paused sends no stopped notice.
        b.window.pausePresentation();
        b.client.packets.clear();
        b.window.stopPresentation();
        QVERIFY(b.client.packets.isEmpty());
        QCOMPARE(b.client.requests.last(), false);
    }

    // Only a presenter who is not paused says which slide everybody shows: a viewer's own slide
    // changes and pointer switching, and a paused presenter's, send no current slide.
    void onlyThePresenterSendsTheCurrentSlide()
    {
        Bound b;
        b.state(true, false, true, false);
        b.client.packets.clear();
        b.window.newDocument();
        b.window.tabChanged(b.slide()->workbook(), b.slide());
        b.window.sendCurrentSlide(-2, -2, true);
        QVERIFY2(!b.kinds().contains("currentSlide"), qPrintable(b.kinds().join(' ')));

        b.state(true, true, true, true);
        b.window.pausePresentation();
        QVERIFY(b.window.isPresentationPaused());
        b.client.packets.clear();
        b.window.tabChanged(b.slide()->workbook(), b.slide());
        b.window.sendCurrentSlide(-2, -2, true);
        QVERIFY2(!b.kinds().contains("currentSlide"), qPrintable(b.kinds().join(' ')));
        b.window.pausePresentation();
        QVERIFY(b.kinds().contains("currentSlide"));
    }

    // What a previous presentation left queued while paused never reaches a new audience.
    void pauseQueuesEndWithThePresentation()
    {
        Bound b;
        b.state(true, true, true, true);
        b.window.pausePresentation();
        b.draw();
        QVERIFY(!b.slide()->pauseQueue()->isEmpty());
        b.state(true, true, false, false); // the presentation ends while paused
        b.state(true, true, true, true);   // and a new one starts
        QVERIFY(b.slide()->pauseQueue()->isEmpty());
        QVERIFY(!b.window.isPresentationPaused());
    }

    // A moderator keeps the shared slide named after its presenter, once per presentation copy.
    // The presenter's workbook is called as the guest's own one: the guest's tabs stay told apart,
    // and the presenter's name stays with the shared slide.
    void viewerTabKeepsItsName()
    {
        Bound b;
        b.state(true, false, true, false);
        WorkbookBar *bar = b.window.workbookBar();
        QVERIFY(bar);
        const int viewerBook = 0x10000000;
        b.window.showViewerWorkbook(true, viewerBook);
        QVERIFY(b.window.addSlide(false, viewerBook, 0, 0));
        b.window.setCurrentDocument(viewerBook, 0);
        b.window.setViewerWorkbookName(QStringLiteral("workbook1"));
        QStringList tabs;
        for (int i = 0; i < bar->count(); ++i)
            tabs << bar->tabText(i);
        QCOMPARE(tabs, QStringList({"workbook1", "Shared Whiteboard"}));
        QCOMPARE(bar->viewerCurrentDocument()->viewerWorkbookName(), QStringLiteral("workbook1"));
    }
    void markupsCopy_data()
    {
        QTest::addColumn<QString>("sharedName");
        QTest::addColumn<QString>("copyName");
        QTest::newRow("presenter appended") << "slide1" << "slide1-Ann";
        QTest::newRow("already named") << "slide1-Ann" << "slide1-Ann";
        QTest::newRow("case counts") << "slide1-ann" << "slide1-ann-Ann";
    }
    void markupsCopy()
    {
        QFETCH(QString, sharedName);
        QFETCH(QString, copyName);
        Bound b;
        b.state(true, true, true, false);
        const int viewerBook = 0x10000003;
        b.window.showViewerWorkbook(true, viewerBook);
        QVERIFY(b.window.addSlide(false, viewerBook, 1, 0));
        b.window.setCurrentDocument(viewerBook, 1);
        b.window.setViewerSlideName(sharedName);
        b.window.setPresenterName(QStringLiteral("Ann"));
        // Without history there is nothing to keep.
        b.window.saveSharedSlideToMarkups();
        QCOMPARE(b.window.markupsWorkbookId(), -1);
        b.draw();
        b.window.saveSharedSlideToMarkups();
        const int markups = b.window.markupsWorkbookId();
        Workbook *book = b.window.workbookById(markups);
        QVERIFY(book);
        QCOMPARE(book->count(), 1);
        QCOMPARE(book->slideTabText(0), copyName);
        // The copy counts as kept: the next call only clears that, the one after copies again.
        b.window.saveSharedSlideToMarkups();
        QCOMPARE(book->count(), 1);
        b.window.saveSharedSlideToMarkups();
        QCOMPARE(book->count(), 2);
    }

    // A guest copy of the shared slide: a new local workbook with the slide up to the presenter's
    // undo index, which counts as this presentation's kept copy.
    void guestCopyOfTheSharedSlide()
    {
        Bound b;
        b.state(true, false, true, false);
        const int viewerBook = 0x10000003;
        // Without a shared slide the copy is an empty workbook.
        b.window.duplicateSharedSlide(QStringLiteral("copy"), QStringLiteral("Theirs"));
        Workbook *empty = b.window.workbookById(b.window.workbookBar()->currentWorkbook()->id());
        QVERIFY(empty);
        QVERIFY(!b.window.isSharedCopyKept());
        b.window.showViewerWorkbook(true, viewerBook);
        b.window.addSlide(false, viewerBook, 1, 0);
        b.window.setCurrentDocument(viewerBook, 1);
        b.draw();
        b.draw();
        Document *shared = b.window.document(viewerBook, 1);
        shared->getUndoStack()->setIndex(1);
        b.window.duplicateSharedSlide(QStringLiteral("copy"), QStringLiteral("Theirs"));
        QVERIFY(b.window.isSharedCopyKept());
        Workbook *copy = b.window.workbookById(b.window.lastGuestCopyWorkbookId());
        QVERIFY(copy);
        QCOMPARE(copy->count(), 1);
        Document *slide = qobject_cast<Document *>(copy->sceneAt(0));
        QVERIFY(slide);
        QCOMPARE(slide->getUndoStack()->count(), 1);
        // The kept copy makes the next markups request a no-op.
        b.window.saveSharedSlideToMarkups();
        QCOMPARE(b.window.markupsWorkbookId(), -1);
    }

    // Undo and redo on the presenter's slide move the participants' copies; while paused the
    // index waits with the slide's other messages.
    void undoAndRedoSendTheIndex()
    {
        Bound b;
        b.state(true, true, true, true);
        b.draw();
        b.draw();
        QCOMPARE(b.window.lastUndoIndexSent(), 2);
        b.client.packets.clear();
        UndoStack *stack = b.slide()->getUndoStack();
        stack->qUndoStack()->undo();
        stack->qUndoStack()->redo();
        stack->qUndoStack()->undo();
        QList<QVariantList> indexes;
        for (const QVariantList &m : b.client.messages())
            if (m.value(0) == "undoIndex")
                indexes << m.mid(3);
        QCOMPARE(indexes, (QList<QVariantList>{{1, false}, {2, false}, {1, false}}));
        QCOMPARE(b.window.lastUndoIndexSent(), 1);

        b.window.pausePresentation();
        b.client.packets.clear();
        stack->qUndoStack()->redo();
        QVERIFY(!b.kinds().contains("undoIndex"));
        QVERIFY(!b.slide()->pauseQueue()->isEmpty());
        QCOMPARE(b.window.lastUndoIndexSent(), 2);
    }

    // A new picture asks for cloud storage as its command goes out; commands without a picture
    // of their own, or from a participant who does not present, do not.
    void picturesAskForStorage_data()
    {
        QTest::addColumn<bool>("presenter");
        QTest::addColumn<int>("itemId");
        QTest::addColumn<QVariantMap>("command");
        QTest::addColumn<bool>("upload");
        const QVariantMap picture{{"commandId", 1}, {"type", 3}, {"ck", 77}, {"isize", 1234}, {"iurl", ""}};
        QVariantMap stored = picture;
        stored.insert("iurl", "https://store.example/asset/0123");
        QVariantMap background = picture;
        background.insert("commandId", 8);
        QTest::newRow("new picture") << true << 5 << picture << true;
        QTest::newRow("stored picture") << true << 5 << stored << false;
        QTest::newRow("background command") << true << -1 << background << false;
        QTest::newRow("shape") << true << 5 << QVariantMap{{"commandId", 1}, {"type", 1}} << false;
        QTest::newRow("slide command without picture") << true << -1 << QVariantMap{{"commandId", 3}} << false;
        QTest::newRow("not presenting") << false << 5 << picture << false;
    }
    void picturesAskForStorage()
    {
        QFETCH(bool, presenter);
        QFETCH(int, itemId);
        QFETCH(QVariantMap, command);
        QFETCH(bool, upload);
        Bound b;
        b.state(true, true, presenter, presenter);
        QSignalSpy requests(&b.window, &WhiteBoardWindow::SignalUploadImageToS3);
        Document *slide = b.slide();
        b.client.packets.clear();
        b.window.sendCommand(slide->workbookId(), slide->sceneId(), itemId, 0, command, true);
        QCOMPARE(requests.size(), upload ? 1 : 0);
        QCOMPARE(b.kinds().contains("command"), presenter);
        if (upload) {
            const QList<QVariant> r = requests.first();
            QCOMPARE(r.value(0).toString(), b.window.workbookBar()->currentWorkbook()->slideTabText(0) + QStringLiteral("77"));
            QCOMPARE(r.value(1).toString(), QStringLiteral("image/png"));
            QCOMPARE(r.value(2).toInt(), 1234);
            QCOMPARE(r.value(3).toMap(), (QVariantMap{{"workbookId", slide->workbookId()},
                                                      {"slideId", slide->sceneId()},
                                                      {"itemId", itemId}}));
        }
    }

    // A slide sent whole asks storage for the pictures on it without a cloud copy: none while
    // the picture is undone off the slide, again once it is redone.
    void aSlideSentWholeAsksStorageForThePicturesOnIt()
    {
        Bound b;
        b.state(true, true, true, true);
        Document *slide = b.slide();
        b.draw();
        QPixmap picture(8, 6);
        picture.fill(Qt::red);
        slide->addImageShape(picture, false);
        b.draw();
        QSignalSpy requests(&b.window, &WhiteBoardWindow::SignalUploadImageToS3);
        const auto resend = [&] {
            requests.clear();
            b.window.resendCurrentSlide(false);
            return requests.size();
        };
        QCOMPARE(resend(), 1);
        const int itemId = requests.first().value(3).toMap().value(QStringLiteral("itemId")).toInt();
        QVERIFY(dynamic_cast<Image *>(slide->itemById(itemId)));
        UndoStack *stack = slide->getUndoStack();
        QCOMPARE(stack->count(), 3);
        stack->setIndex(1);
        QCOMPARE(resend(), 0);
        stack->setIndex(3);
        QCOMPARE(resend(), 1);
        QCOMPARE(requests.first().value(3).toMap().value(QStringLiteral("itemId")).toInt(), itemId);
    }

    void assetIds_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("id");
        const QString guid = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("asset") << "https://s.example/asset/" + guid + "/x.png" << guid;
        QTest::newRow("last of two") << "https://s.example/asset/" + QString(36, 'a') + "/asset/" + guid << guid;
        QTest::newRow("too short") << "https://s.example/asset/0f8fad5b" << QString();
        QTest::newRow("at the start") << "/asset/" + guid << QString();
    }
    void assetIds()
    {
        QFETCH(QString, url);
        QFETCH(QString, id);
        QCOMPARE(WhiteBoardWindow::imageGuidFromUrl(url), id);
    }

    // The copy for all guests names the presenter's current slide and workbook.
    void copyForAllGuests()
    {
        Bound b;
        b.state(true, true, true, true);
        b.client.packets.clear();
        b.window.form()->actionDuplicate_Shared_Slide_for_Guests->trigger();
        const QList<QVariantList> sent = b.client.messages();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().value(0).toString(), QStringLiteral("generic"));
        const QVariantMap map = sent.first().value(1).toMap();
        QCOMPARE(map.value("dupplicateSharedSlide").toString(), QStringLiteral("all"));
        QCOMPARE(map.value("slideName").toString(), b.window.workbookBar()->currentWorkbook()->slideTabText(0));
        QCOMPARE(map.value("workbookName").toString(), b.window.workbookBar()->currentWorkbook()->name());
    }

    // The presenter's text being typed shows on the viewer's slide over the item it edits, and
    // goes when the editor closes; a slide that does not exist is left alone.
    void liveTextOnTheViewersSlide()
    {
        Bound b;
        b.draw();
        Document *slide = b.slide();
        const int wb = slide->workbookId(), sid = slide->sceneId();
        Polygon *shape = nullptr;
        for (QGraphicsItem *item : slide->items())
            shape = shape ? shape : dynamic_cast<Polygon *>(item);
        QVERIFY(shape);
        const int id = static_cast<Item *>(shape)->id();
        auto *edited = dynamic_cast<QGraphicsItem *>(slide->itemById(id));
        QVERIFY(edited && edited->isVisible());
        const int before = slide->items().size();
        b.window.showLiveText(wb, sid + 40, id, {}, {}, true, {}, true, {}, "<p>lost</p>", 40);
        QVERIFY(b.window.liveTextPlain().isEmpty());

        b.window.showLiveText(wb, sid, id, QPointF(30, 40), {}, true, {}, true, QRectF(0, 0, 120, 30),
                              "<p>first words</p>", 40);
        QCOMPARE(b.window.liveTextPlain(), QStringLiteral("first words"));
        QCOMPARE(slide->items().size(), before + 1);
        QVERIFY(!edited->isVisible());
        b.window.showLiveText(wb, sid, id, QPointF(30, 40), {}, true, {}, true, QRectF(0, 0, 120, 30),
                              "<p>first words and more</p>", 40);
        QCOMPARE(b.window.liveTextPlain(), QStringLiteral("first words and more"));
        QCOMPARE(slide->items().size(), before + 1);
        // The copy never answers for one of the presenter's ids.
        QCOMPARE(dynamic_cast<QGraphicsItem *>(slide->itemById(id)), edited);

        b.window.showLiveText(wb, sid, id, {}, {}, false, {}, true, {}, {}, 40);
        QVERIFY(b.window.liveTextPlain().isEmpty());
        QCOMPARE(slide->items().size(), before);
        QVERIFY(edited->isVisible());
    }

    // The scene hears from the viewer's window that somebody presents when the presenter's slide
    // comes, also after the presenter cleared the viewer's workbooks during its presentation.
    void presentersSlideTellsTheSceneSomebodyPresents()
    {
        Bound b;
        b.state(true, false, true, false);
        b.window.setWhiteboardPresenter(QStringLiteral("{P}"));
        QSignalSpy presenter(&b.window, &WhiteBoardWindow::SignalPresenterChanged);
        const auto packet = [](bool clear) {
            WbSave2Array out(nullptr);
            if (clear)
                out.sendCurrentSlide(0xFFFF, 0xFFFF, false);
            else
                out.sendCurrentSlide(3, 0, false);
            return out.takeData();
        };
        emit b.client.SignalWhiteboardPacketReceived(1, packet(false), QStringLiteral("{P}"));
        QCOMPARE(presenter.count(), 1);
        QCOMPARE(presenter.last().value(0).toBool(), true);
        emit b.client.SignalWhiteboardPacketReceived(1, packet(true), QStringLiteral("{P}"));
        QCOMPARE(presenter.count(), 2);
        QCOMPARE(presenter.last().value(0).toBool(), false);
        emit b.client.SignalWhiteboardPacketReceived(1, packet(false), QStringLiteral("{P}"));
        QCOMPARE(presenter.count(), 3);
        QCOMPARE(presenter.last().value(0).toBool(), true);
        // Another participant's word is no presenter's.
        emit b.client.SignalWhiteboardPacketReceived(1, packet(false), QStringLiteral("{X}"));
        QCOMPARE(presenter.count(), 3);
    }

    // The transport may turn the event loop while a large slide's packets go out (it waits for free
    // buffers). A large slide the presenter switches to meanwhile waits its turn: it goes after the
    // first, whole, its commands in a hold that is opened once and closed once.
    void aSlideAskedForWhileAPacketGoesWaitsItsTurn()
    {
        Bound b;
        b.state(true, true, true, true);
        b.window.newDocument();
        Document *first = b.slide();
        const quint16 wb = quint16(first->workbookId());
        for (int i = 0; i < GraphicsScene::LargeSlideCommands + 10; ++i)
            b.draw();
        auto *second = qobject_cast<Document *>(b.window.addSlide(true, wb, -1, 0));
        QVERIFY(second);
        Workbook *book = b.window.workbookBar()->currentWorkbook();
        const int firstTab = book->indexOf(first->firstView()), secondTab = book->indexOf(second->firstView());
        b.window.workbookBar()->selectSlide(secondTab);
        QCOMPARE(b.slide(), second);
        for (int i = 0; i < GraphicsScene::LargeSlideCommands + 20; ++i)
            b.draw();
        b.window.workbookBar()->selectSlide(firstTab);
        QCOMPARE(b.slide(), first);
        QTRY_VERIFY_WITH_TIMEOUT(!b.window.isSendingSlide(), 60000);

        b.client.packets.clear();
        b.window.setSlideSendPartNs(1);
        b.window.workbookBar()->clearSentMarks();
        bool switched = false;
        b.client.onPacket = [&](const QByteArray &bytes) {
            WbRecorder recorder;
            WbSave2Array reader(nullptr, bytes);
            reader.setReadCallback(&recorder);
            reader.read();
            if (switched || recorder.calls.size() < GraphicsScene::LargeSlideCommands)
                return;
            switched = true;
            b.window.workbookBar()->selectSlide(secondTab);
        };
        b.window.resendCurrentSlide(false);
        QTRY_VERIFY_WITH_TIMEOUT(!b.window.isSendingSlide(), 60000);
        QVERIFY(switched);

        // Each slide's hold, in the order the messages went: opened once, closed once, with the
        // slide's commands in it.
        const quint16 sids[] = {quint16(first->sceneId()), quint16(second->sceneId())};
        const int counts[] = {first->getUndoStack()->count(), second->getUndoStack()->count()};
        for (int k = 0; k < 2; ++k) {
            int opened = 0, closed = 0, inside = 0;
            bool holding = false;
            for (const QVariantList &m : b.client.messages()) {
                const QString kind = m.value(0).toString();
                const bool mine = m.value(1).toInt() == wb && m.value(2).toInt() == sids[k];
                if (kind == QLatin1String("hold") && mine) {
                    holding = m.value(3).toBool();
                    (holding ? opened : closed)++;
                } else if (holding && kind == QLatin1String("command") && mine) {
                    ++inside;
                }
            }
            QCOMPARE(opened, 1);
            QCOMPARE(closed, 1);
            QCOMPARE(inside, counts[k]);
        }
    }

    // A slide too large to go at once goes out in parts as the one packet a slide sent at once is:
    // the hold, the slide's info, its history byte for byte as the slide was when the send began,
    // the current slide and the end of the hold. What the presenter sends meanwhile of the slides
    // (a new shape on it) follows the packet; a pointer goes at once. With packets smaller than the
    // slide, the same bytes go as several packets in a row.
    void aLargeSlideGoesInPartsAsOnePacket()
    {
        Bound b;
        b.state(true, true, true, true);
        b.window.newDocument();
        Document *slide = b.slide();
        const quint16 wb = quint16(slide->workbookId()), sid = quint16(slide->sceneId());
        for (int i = 0; i < GraphicsScene::LargeSlideCommands + 100; ++i)
            b.draw();
        const int count = slide->getUndoStack()->count();
        // The history as a slide sent at once writes it.
        WbSave2Array reference(&b.window);
        slide->writeHistory(&reference, wb, false);
        const QByteArray history = reference.takeData();
        QVERIFY(history.size() > 100000);

        b.client.packets.clear();
        b.window.setSlideSendPartNs(1);
        b.window.workbookBar()->clearSentMarks();
        b.window.resendCurrentSlide(false);
        QVERIFY(b.window.isSendingSlide());
        const int pointerPacket = b.client.packets.size();
        b.window.activeNetwork()->sendPointer(wb, sid, 1, true, {{"x", 5}});
        b.draw();
        QCOMPARE(b.client.packets.size(), pointerPacket + 1);
        QTRY_VERIFY_WITH_TIMEOUT(!b.window.isSendingSlide(), 60000);

        QList<QStringList> kinds;
        for (const StandInClient::Packet &p : qAsConst(b.client.packets)) {
            WbRecorder recorder;
            WbSave2Array reader(nullptr, p.bytes);
            reader.setReadCallback(&recorder);
            reader.read();
            QStringList k;
            for (const QVariantList &m : recorder.calls)
                k << m.value(0).toString();
            kinds << k;
        }
        QCOMPARE(kinds.value(pointerPacket), QStringList{"pointer"});
        const int block = pointerPacket + 1;
        QVERIFY(block < kinds.size());
        const QStringList held = kinds.at(block);
        QCOMPARE(held.mid(0, 2), (QStringList{"hold", "info"}));
        QCOMPARE(held.count("command"), count);
        QCOMPARE(held.mid(held.size() - 3), (QStringList{"undoIndex", "currentSlide", "hold"}));
        QVERIFY(b.client.packets.at(block).bytes.contains(history));
        // The new shape after the packet, at its place on the stack.
        WbRecorder after;
        for (int i = block + 1; i < b.client.packets.size(); ++i) {
            WbSave2Array reader(nullptr, b.client.packets.at(i).bytes);
            reader.setReadCallback(&after);
            reader.read();
        }
        QVERIFY(!after.calls.isEmpty());
        QCOMPARE(after.calls.first().value(0).toString(), QStringLiteral("command"));
        QCOMPARE(after.calls.first().value(4).toInt(), count + 1);

        // An undo and a new shape while it goes drop a command of the slide as it was: what was
        // parked goes first (those who hold the slide take the change), then the slide as it is.
        b.client.packets.clear();
        b.window.workbookBar()->clearSentMarks();
        b.window.resendCurrentSlide(false);
        QVERIFY(b.window.isSendingSlide());
        // The workbook's info goes at once, as it does for a slide sent at once.
        QCOMPARE(b.kinds(), QStringList{"info"});
        b.client.packets.clear();
        b.window.undo();
        b.draw();
        QCOMPARE(b.client.packets.size(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!b.window.isSendingSlide(), 60000);
        WbSave2Array now(&b.window);
        slide->writeHistory(&now, wb, false);
        QStringList order;
        int rewritten = -1;
        for (int i = 0; i < b.client.packets.size(); ++i) {
            WbRecorder recorder;
            WbSave2Array reader(nullptr, b.client.packets.at(i).bytes);
            reader.setReadCallback(&recorder);
            reader.read();
            if (!recorder.calls.isEmpty() && recorder.calls.first().value(0).toString() == QLatin1String("hold")) {
                rewritten = i;
                order << QStringLiteral("slide");
            } else {
                for (const QVariantList &m : recorder.calls)
                    order << m.value(0).toString();
            }
        }
        QCOMPARE(order, (QStringList{"undoIndex", "command", "slide"}));
        QVERIFY(b.client.packets.at(rewritten).bytes.contains(now.takeData()));

        // Packets smaller than the slide: the same bytes go as several packets in a row, each of
        // whole messages, nothing between them.
        const auto hold = [&](bool on) {
            WbMessage m;
            m.write(quint8(Hold)).write(wb).write(sid).write(on);
            return m.finish();
        };
        const auto decoded = [](const QByteArray &bytes) {
            WbRecorder recorder;
            WbSave2Array reader(nullptr, bytes);
            reader.setReadCallback(&recorder);
            reader.read();
            return recorder.calls;
        };
        QList<QByteArray> sends[2];
        for (QList<QByteArray> &slidePackets : sends) {
            const bool small = &slidePackets == &sends[1];
            b.window.setPacketBytes(small ? 64 * 1024 : WbNetworking::DefaultPacketBytes);
            b.client.packets.clear();
            b.window.workbookBar()->clearSentMarks();
            b.window.resendCurrentSlide(false);
            QVERIFY(b.window.isSendingSlide());
            QTRY_VERIFY_WITH_TIMEOUT(!b.window.isSendingSlide(), 60000);
            for (const StandInClient::Packet &p : qAsConst(b.client.packets)) {
                if (p.bytes.startsWith(hold(true)) || !slidePackets.isEmpty())
                    slidePackets << p.bytes;
                if (!slidePackets.isEmpty() && p.bytes.endsWith(hold(false)))
                    break;
            }
        }
        QCOMPARE(sends[0].size(), 1);
        QVERIFY(sends[1].size() > 5);
        QByteArray joined;
        QList<QVariantList> messages;
        for (const QByteArray &packet : qAsConst(sends[1])) {
            const QList<QVariantList> own = decoded(packet);
            QVERIFY(packet.size() <= 64 * 1024 || own.size() == 1);
            joined += packet;
            messages += own;
        }
        QVERIFY(joined == sends[0].first());
        QCOMPARE(messages.size(), decoded(joined).size());
    }

    // Packets reach the window's stream with their sender; the window keeps the presenter's id.
    // A participant who comes in while this window presents is told the right again (the
    // client's forced grant); once it asks for the pointer settings it gets the board whole, with
    // the shape on it, once. Who was there already, or asks a second time, gets only the settings.
    void aParticipantWhoComesLaterGetsTheBoard()
    {
        Bound b;
        b.state(true, true, true, true);
        b.draw();
        const QString late = QStringLiteral("{0a1b2c3d-0000-4000-8000-00000000000b}");
        const QString early = QStringLiteral("{0a1b2c3d-0000-4000-8000-00000000000e}");
        b.window.SlotAddParticipantToSharingList(QStringLiteral("{0a1b2c3d-0000-4000-8000-00000000000a}"),
                                                 QStringLiteral("Me"), true);
        QCOMPARE(b.client.forcedGrants, 0);
        b.window.SlotAddParticipantToSharingList(late, QStringLiteral("Late"), false);
        QTRY_COMPARE(b.client.forcedGrants, 1);
        WbSave2Array out(nullptr);
        out.sendPointer(0xFFFF, 0xFFFF, 0xFF, false, {{QStringLiteral("gpp"), true}, {QStringLiteral("pr"), false}});
        const QByteArray ask = out.takeData();
        const auto board = [&](const QString &who) {
            b.client.packets.clear();
            emit b.client.SignalWhiteboardPacketReceived(1, ask, who);
            [&] { QTRY_VERIFY(!b.window.isLateBoardDue()); }();
            int shapes = 0;
            for (const QVariantList &m : b.client.messages())
                shapes += m.value(0) == QLatin1String("command");
            return QStringList{b.kinds().contains(QStringLiteral("info")) ? QStringLiteral("slide") : QString(),
                               QString::number(shapes)};
        };
        QCOMPARE(board(early), (QStringList{QString(), QStringLiteral("0")}));
        // The identifier in another spelling is the same participant.
        QCOMPARE(board(late.toUpper().mid(1, 36)), (QStringList{QStringLiteral("slide"), QStringLiteral("1")}));
        QCOMPARE(board(late), (QStringList{QString(), QStringLiteral("0")}));
        // One who came and went before asking is owed nothing.
        b.window.SlotAddParticipantToSharingList(early, QStringLiteral("Early"), false);
        b.window.SlotRemoveParticipant(early);
        QCOMPARE(board(early), (QStringList{QString(), QStringLiteral("0")}));
    }

    // Participants who come in a burst, or leave and come back in a loop, share the board's
    // sends and the right said again: those who come or ask while one waits to go get that one,
    // and each goes at most every LateBoardSpacingMs. Used to be: one grant per join.
    void lateComersInABurstShareOneBoard()
    {
        Bound b;
        b.state(true, true, true, true);
        b.draw();
        WbSave2Array out(nullptr);
        out.sendPointer(0xFFFF, 0xFFFF, 0xFF, false, {{QStringLiteral("gpp"), true}, {QStringLiteral("pr"), false}});
        const QByteArray ask = out.takeData();
        const auto join = [&](int n) {
            const QString call = QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000001%1}").arg(n, 2, 10, QLatin1Char('0'));
            b.window.SlotAddParticipantToSharingList(call, QStringLiteral("Late %1").arg(n), false);
            emit b.client.SignalWhiteboardPacketReceived(1, ask, call);
        };
        const auto boards = [&] {
            int sent = 0;
            for (const QVariantList &m : b.client.messages())
                sent += m.value(0) == QLatin1String("command");
            return sent;
        };
        b.client.packets.clear();
        const int grantsBefore = b.client.forcedGrants;
        for (int n = 0; n < 5; ++n)
            join(n);
        QTRY_VERIFY(!b.window.isLateBoardDue() && !b.window.isLateGrantDue());
        QCOMPARE(boards(), 1);
        QCOMPARE(b.client.forcedGrants - grantsBefore, 1);
        // The next, right after those went: their own wait out the spacing, shared again, and
        // the late joiners still get both.
        QElapsedTimer waited;
        waited.start();
        join(5);
        join(6);
        QVERIFY(b.window.isLateBoardDue());
        QVERIFY(b.window.isLateGrantDue());
        QCOMPARE(boards(), 1);
        QCOMPARE(b.client.forcedGrants - grantsBefore, 1);
        QTRY_VERIFY(!b.window.isLateBoardDue() && !b.window.isLateGrantDue());
        QCOMPARE(boards(), 2);
        QCOMPARE(b.client.forcedGrants - grantsBefore, 2);
        QVERIFY(waited.elapsed() >= WhiteBoardWindow::LateBoardSpacingMs - 100);
        // Leaving the meeting drops what was owed.
        join(7);
        join(8);
        b.state(false, false, false, false);
        QVERIFY(!b.window.isLateBoardDue());
        QVERIFY(!b.window.isLateGrantDue());
    }

    void packetsCarryTheirSender()
    {
        Bound b;
        b.state(true, false, true, false);
        b.window.setWhiteboardPresenter(QStringLiteral("{P}"));
        WbSave2Array out(nullptr);
        out.sendRemove(0xFFFF, 0xFFFF);
        const QByteArray removeAll = out.takeData();
        b.window.showViewerWorkbook(true, 0x10000003);
        QVERIFY(b.window.workbookById(0x10000003));
        emit b.client.SignalWhiteboardPacketReceived(1, removeAll, QStringLiteral("{X}"));
        QVERIFY(b.window.workbookById(0x10000003));
        emit b.client.SignalWhiteboardPacketReceived(1, removeAll, QStringLiteral("{p}"));
        QVERIFY(!b.window.workbookById(0x10000003));
    }

    // However a slide got its shapes (read from a workbook file, duplicated, or sent whole by the
    // presenter to one who came later), a shape then drawn on it goes on top of them all with a z
    // of its own, and that z is what the participants get.
    void aShapeDrawnOnAGivenSlideGoesOnTop_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("opened") << "opened";
        QTest::newRow("duplicated") << "duplicated";
        QTest::newRow("received") << "received";
    }
    void aShapeDrawnOnAGivenSlideGoesOnTop()
    {
        QFETCH(QString, how);
        QStandardPaths::setTestModeEnabled(true);
        QTemporaryDir dir;
        Bound presenter;
        presenter.state(true, true, true, true);
        for (int i = 0; i < 3; ++i)
            dragEllipse(presenter.slide(), QPointF(20 + 30 * i, 20), QPointF(80 + 30 * i, 70));
        const QList<double> drawn = shapeZs(presenter.slide());
        QCOMPARE(drawn.size(), 3);

        Bound other;
        Document *slide = nullptr;
        if (how == QLatin1String("opened")) {
            // The dialogs answer from the seam made last.
            other.seam.filePath = dir.filePath("board.krd");
            QVERIFY(presenter.window.saveCurrentDocument(false));
            other.state(true, true, true, true);
            other.window.openDocumentFile(dir.filePath("board.krd"));
            QTRY_VERIFY(!other.window.isLoadingFile(other.window.workbookBar()->currentWorkbook()));
            slide = other.slide();
        } else if (how == QLatin1String("duplicated")) {
            other.state(true, true, true, true);
            Document *source = other.slide();
            for (int i = 0; i < 3; ++i)
                dragEllipse(source, QPointF(20 + 30 * i, 20), QPointF(80 + 30 * i, 70));
            other.window.duplicateCurrentSlide();
            QTRY_VERIFY(!other.window.isCopyingSlides());
            Workbook *book = other.window.workbookBar()->currentWorkbook();
            slide = book->documentById(1);
            QVERIFY(slide);
            other.window.setCurrentDocument(book->id(), slide->sceneId());
        } else {
            // One who comes later gets the presenter's slide whole; a viewer's slide takes no
            // drawing, the viewer draws on a copy of it.
            other.state(true, false, true, false);
            other.window.setWhiteboardPresenter(QStringLiteral("{P}"));
            presenter.client.packets.clear();
            presenter.window.workbookBar()->clearSentMarks();
            presenter.window.resendCurrentSlide(false);
            QTRY_VERIFY(!presenter.window.isSendingSlide());
            for (const StandInClient::Packet &p : presenter.client.packets)
                emit other.client.SignalWhiteboardPacketReceived(1, p.bytes, QStringLiteral("{P}"));
            Document *shared = other.window.workbookBar()->viewerCurrentDocument();
            QVERIFY(shared);
            // The shapes keep the presenter's z: it travels with each shape.
            QTRY_COMPARE(shapeZs(shared), drawn);
            other.window.duplicateSharedSlide(QStringLiteral("mine"), QStringLiteral("Mine"));
            QTRY_VERIFY(!other.window.isCopyingSlides());
            Workbook *copy = other.window.workbookById(other.window.lastGuestCopyWorkbookId());
            QVERIFY(copy);
            slide = qobject_cast<Document *>(copy->sceneAt(0));
        }
        QVERIFY(slide);
        const QList<double> before = shapeZs(slide);
        QCOMPARE(before.size(), 3);

        other.client.packets.clear();
        dragEllipse(slide, QPointF(40, 40), QPointF(120, 120));
        const QList<double> after = shapeZs(slide);
        QCOMPARE(after.size(), 4);
        const double z = after.last();
        for (double older : before)
            QVERIFY2(z > older, qPrintable(QStringLiteral("new z %1, older %2").arg(z).arg(older)));
        // On top in what the slide shows too: the topmost shape under the new one's middle.
        QGraphicsItem *top = slide->items(QPointF(80, 80), Qt::IntersectsItemShape, Qt::DescendingOrder).value(0);
        QVERIFY(top);
        QCOMPARE(top->zValue(), z);

        // What the others get is that z (a viewer's own copy stays with the viewer).
        if (how != QLatin1String("received")) {
            QVariantMap sent;
            for (const QVariantList &m : other.client.messages())
                if (m.value(0) == QLatin1String("command"))
                    sent = m.value(5).toMap();
            QVERIFY(!sent.isEmpty());
            QCOMPARE(sent.value(QStringLiteral("z")).toDouble(), z);
        }
    }

    // Brought to the front again and again, a shape climbs by small steps past the z the next
    // shape would take; a shape drawn afterwards still goes on top, here and at the others.
    void aShapeDrawnAfterBringingToFrontGoesOnTop()
    {
        Bound presenter;
        presenter.state(true, true, true, true);
        Document *slide = presenter.slide();
        dragEllipse(slide, QPointF(20, 20), QPointF(80, 70));
        dragEllipse(slide, QPointF(40, 30), QPointF(100, 80));
        auto *toFront = presenter.window.findChild<QAction *>(QStringLiteral("actionZOrderBringToFront"));
        QVERIFY(toFront);
        for (int i = 0; i < 30; ++i) {
            // The lower of the two each time.
            QGraphicsItem *lower = slide->items(QPointF(60, 50), Qt::IntersectsItemShape, Qt::AscendingOrder).value(0);
            QVERIFY(lower);
            slide->clearSelection();
            lower->setSelected(true);
            toFront->trigger();
        }
        double highest = -1;
        for (QGraphicsItem *g : slide->items(QPointF(60, 50), Qt::IntersectsItemShape))
            highest = qMax(highest, g->zValue());
        QVERIFY(highest > 0.1);
        slide->clearSelection();
        presenter.client.packets.clear();
        dragEllipse(slide, QPointF(30, 25), QPointF(110, 90));
        const double z = shapeZs(slide).last();
        QVERIFY2(z > highest, qPrintable(QStringLiteral("new z %1, highest %2").arg(z).arg(highest)));
        QGraphicsItem *top = slide->items(QPointF(60, 50), Qt::IntersectsItemShape, Qt::DescendingOrder).value(0);
        QVERIFY(top);
        QCOMPARE(top->zValue(), z);
        QVariantMap sent;
        for (const QVariantList &m : presenter.client.messages())
            if (m.value(0) == QLatin1String("command"))
                sent = m.value(5).toMap();
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.value(QStringLiteral("z")).toDouble(), z);
    }
};

QTEST_MAIN(TestWbPresentation)
#include "tst_wbpresentation.moc"
