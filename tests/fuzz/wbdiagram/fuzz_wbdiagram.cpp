// Feeds one message stream three ways, with diagram slides and movies in play (movies on a silent
// player, video links sent to a closed port):
//  1. opened as a workbook file the way the whiteboard window opens one;
//  2. received from a participant by the meeting's receiver into real workbooks, so slide infos
//     of kind 1 make diagram slides and commands reach them;
//  3. every added shape of a diagram kind (events, activities, gateways, artefacts, connectors)
//     or a movie made from its map on a diagram slide or a normal slide, the item commands of the
//     stream applied to them from the command table, undo indexes moving the stacks; then the
//     slides are painted and every item saved, cloned and measured.

#include "../wbfuzzseams.h"
#include "../wbnomedia.h"
#include "../../whiteboard/workbook/workbookfixture.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "whiteboard/bpmn/activityrect.h"
#include "whiteboard/bpmn/artefact.h"
#include "whiteboard/bpmn/bpmnslide.h"
#include "whiteboard/bpmn/connectorshape.h"
#include "whiteboard/bpmn/eventcircle.h"
#include "whiteboard/bpmn/gatewaydiamond.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/commands/commandtable.h"
#include "whiteboard/commands/shapecommand.h"
#include "whiteboard/commands/unknowncommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/media/movie.h"
#include "whiteboard/media/moviemedia.h"
#include "whiteboard/network/ikr_whiteboardnetworkcallback.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/receiver/whiteboardnetworkcallback.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/workbook/workbookfile.h"

#include <QtCore/QBuffer>
#include <QtNetwork/QNetworkProxy>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <cstdint>
#include <memory>

using namespace KR;

namespace {

// Builds diagram shapes and movies from the maps of a stream, as a receiver that knew them would.
struct ShapeBuilder : IKR_WhiteboardNetworkCallback
{
    GraphicsScene *diagram = nullptr;
    GraphicsScene *slide = nullptr;

    GraphicsScene *sceneFor(int type) const { return type == Item::MovieItem ? slide : diagram; }

    BpmnItem *diagramItemById(int itemId) const
    {
        return dynamic_cast<BpmnItem *>(diagram->itemById(itemId));
    }

    Item *newItem(int type, int itemId, const QVariantMap &map)
    {
        const auto style = Item::EItemStyle(map.value(QStringLiteral("style")).toInt());
        switch (type) {
        case Item::EventCircleItem:
            return new EventCircle(itemId, style, diagram, QRectF());
        case Item::ActivityRectItem:
            return new ActivityRect(itemId, style, diagram, QRectF());
        case Item::GatewayDiamondItem:
            return new GatewayDiamond(itemId, style, diagram, QRectF());
        case Item::ArtefactItem:
            return new Artefact(itemId, style, diagram, QRectF());
        case Item::ConnectorShapeItem: {
            // A connector's own map is empty: the target joins the two shapes made earlier that
            // the map's "from" and "to" name, so later commands on them move its route.
            BpmnItem *from = diagramItemById(map.value(QStringLiteral("from")).toInt());
            BpmnItem *to = diagramItemById(map.value(QStringLiteral("to")).toInt());
            if (!from || !to || from == to)
                return nullptr;
            auto *connector = new ConnectorShape(itemId, style, from, to, diagram);
            from->addConnector(connector);
            to->addConnector(connector);
            return connector;
        }
        case Item::MovieItem:
            return new Movie(itemId, slide, QString());
        default:
            return nullptr;
        }
    }

    void add(qint32 itemId, qint32 stackPos, const QVariantMap &map)
    {
        const int type = map.value(QStringLiteral("type")).toInt();
        GraphicsScene *scene = sceneFor(type);
        if (!scene || scene->itemById(itemId))
            return;
        Item *item = newItem(type, itemId, map);
        if (!item)
            return;
        item->load(map);
        if (auto *movie = dynamic_cast<Movie *>(item))
            movie->setToolBarVisible(false);
        pushCommand(std::make_unique<AddShapeCommand>(scene, item, false, stackPos));
    }

    void onCallState(quint32) override {}
    void onHello(const QVariantMap &) override {}
    void onCommand(quint16, quint16, qint32 itemId, qint32 stackPos, const QVariantMap &map) override
    {
        const int id = map.value(QStringLiteral("commandId")).toInt();
        if (id == 1) {
            add(itemId, stackPos, map);
            return;
        }
        for (GraphicsScene *scene : {diagram, slide}) {
            Item *item = scene ? scene->itemById(itemId) : nullptr;
            if (!item)
                continue;
            const CommandRow *row = commandRow(id);
            if (!row || !row->make || !row->needsItem) {
                pushCommand(std::make_unique<UnknownCommand>(scene, itemId, false, stackPos, map));
                return;
            }
            pushCommand(row->make(CommandArgs{scene, item, map, false, stackPos}));
            return;
        }
    }
    void onPointer(quint16, quint16, quint8, bool, const QVariantMap &) override {}
    void onLiveText(quint16, quint16, quint8, bool, const QVariantMap &) override {}
    void onCurrentSlide(quint16, quint16, bool) override {}
    void onRemove(quint16, quint16) override {}
    void onUndoIndex(quint16 workbookId, quint16, qint32 index, bool) override
    {
        // The low bit of the workbook id picks the slide, so both stacks move.
        GraphicsScene *scene = (workbookId & 1) ? slide : diagram;
        if (scene)
            scene->getUndoStack()->setIndex(index);
    }
    void onImageData(quint16, quint16, const QString &, const QByteArray &) override {}
    void onInfo(quint16, quint16, const QVariantMap &) override {}
    void onGeneric(const QVariantMap &) override {}
    void onImageLink(quint16, quint16, quint16, bool) override {}
    void onHold(quint16, quint16, bool) override {}
};

// Every slide of every workbook painted, its items saved, cloned and measured, and its history
// walked to the start and back.
void exercise(WorkbookWindow &window)
{
    for (auto &entry : window.books) {
        Workbook *book = entry.second.get();
        for (int i = 0; i < book->count(); ++i) {
            GraphicsScene *scene = book->sceneAt(i);
            if (!scene)
                continue;
            scene->renderToPixmap();
            for (QGraphicsItem *g : scene->items()) {
                if (Item *item = scene->itemFromGraphicsItem(g)) {
                    item->save();
                    std::unique_ptr<Item> copy(item->clone());
                    item->handleRects();
                    item->outlinePolygon();
                    g->shape();
                }
            }
            UndoStack *stack = scene->getUndoStack();
            const int index = stack->index();
            stack->setIndex(0);
            stack->setIndex(index);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run and never destroyed: its platform objects are not leaks.
    static QApplication *app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    static AnswerInTurn seam;
    Kr::setDialogSeam(&seam);
    static AnswerSeam wbSeam;
    Q_UNUSED(wbSeam);
    BpmnSlide::registerSlideKind();
    Movie::setMediaFactory([] { return new NoMedia; });
    // A video link in an input makes its movie ask the video service: nothing leaves this machine.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    {
        // 1. A file.
        QBuffer file(&bytes);
        file.open(QIODevice::ReadOnly);
        WorkbookWindow window;
        QString error;
        WorkbookFile::open(&window, &file, QStringLiteral("fuzz.krd"), &error);
        exercise(window);
    }
    {
        // 2. A participant's stream, into a presenter's workbook that has a diagram slide already.
        WorkbookWindow window;
        Workbook *book = window.newWorkbook(0x10000000, true, false);
        window.addSlide(false, book->id(), 0, Workbook::DiagramSlide);
        window.addSlide(false, book->id(), 1, Workbook::NormalSlide);
        WhiteboardNetworkCallback receiver(&window, true, -1, -1);
        WbSave2Array array(nullptr, bytes);
        array.setReadCallback(&receiver);
        array.read();
        exercise(window);
    }
    {
        // 3. The shapes themselves.
        WorkbookWindow window;
        Workbook *book = window.newWorkbook(0, false, false);
        ShapeBuilder builder;
        builder.diagram = window.addSlide(false, book->id(), 0, Workbook::DiagramSlide);
        builder.slide = window.addSlide(false, book->id(), 1, Workbook::NormalSlide);
        WbSave2Array array(nullptr, bytes);
        array.setReadCallback(&builder);
        array.read();
        exercise(window);
    }
    return 0;
}
