// Feeds arbitrary message streams to one slide the way participants reach it: pictures go into
// the workbook's image store, added items are made from their type and loaded from their map
// (pictures decoded from the store), the item commands are built from the values the maps
// carry and pushed at the stack position they bring, undo indexes move the stack; then the slide
// is painted, every item saved and cloned, and the stack undone.

#include "whiteboard/network/ikr_whiteboardnetworkcallback.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/shapes/arrowline.h"
#include "whiteboard/shapes/brush.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/shapes/highlighter.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/shapes/line.h"
#include "whiteboard/shapes/polygon.h"
#include "whiteboard/shapes/text.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/ikr_workbook.h"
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
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/commands/unknowncommand.h"
#include "whiteboard/scene/wbimagestore.h"

#include <QtWidgets/QApplication>
#include <cstdint>
#include <memory>

using namespace KR;

namespace {
class Slide : public GraphicsScene
{
public:
    using GraphicsScene::GraphicsScene;
    int slideKind() const override { return 0; }
};

class Book : public IKR_Workbook
{
public:
    Book()
        : m_store(this, 0)
    {}
    int id() const override { return 0; }
    WbImageStore *imageStore() override { return &m_store; }
    bool isSharedWorkbook() const override { return true; }
    QMultiMap<int, int> imageUsage() const override { return {}; }

private:
    WbImageStore m_store;
};

QString key(const char *k)
{
    return QString::fromLatin1(k);
}

QPolygonF polygonFrom(const QVariant &value)
{
    QPolygonF polygon;
    for (const QVariant &p : value.toList())
        polygon << p.toPointF();
    return polygon;
}

struct Receiver : IKR_WhiteboardNetworkCallback
{
    Book book;
    Slide *slide = nullptr;

    Item *newItem(int type, int itemId)
    {
        switch (type) {
        case Ellipse::TypeId:
            return new Ellipse(itemId, Item::FilledStyle, nullptr, QRectF());
        case Image::TypeId:
            return new Image(itemId, QPixmap(), -1, nullptr);
        case Line::TypeId:
            return new Line(itemId, Item::LineStyle, nullptr, QLineF());
        case ArrowLine::TypeId:
            return new ArrowLine(itemId, Item::ArrowStyle, nullptr);
        case Brush::TypeId:
            return new Brush(itemId, Item::FilledStyle, nullptr, QPainterPath());
        case Polygon::TypeId:
            return new Polygon(itemId, Item::FilledStyle, nullptr, QPolygonF());
        case HighLighter::TypeId:
            return new HighLighter(itemId, Item::HighlighterBrushStyle, nullptr, QPainterPath());
        case Text::TypeId:
            return new Text(itemId, QString(), nullptr);
        default:
            return nullptr;
        }
    }

    void add(qint32 itemId, qint32 stackPos, const QVariantMap &map)
    {
        Item *item = newItem(map.value(key("type")).toInt(), itemId);
        if (!item) {
            new UnknownCommand(slide, itemId, false, stackPos, map);
            return;
        }
        item->load(map);
        if (auto *image = dynamic_cast<Image *>(item))
            image->setPixmap(QPixmap::fromImage(book.imageStore()->picture(image->imageId())));
        new AddShapeCommand(slide, item, false, stackPos);
    }

    void onCallState(quint32) override {}
    void onHello(const QVariantMap &) override {}
    void onCommand(quint16, quint16, qint32 itemId, qint32 stackPos, const QVariantMap &map) override
    {
        const int id = map.value(key("commandId")).toInt();
        if (id == 1) {
            add(itemId, stackPos, map);
            return;
        }
        Item *item = slide->itemById(itemId);
        if (!item) {
            new UnknownCommand(slide, itemId, false, stackPos, map);
            return;
        }
        const auto v = [&map](const char *k) { return map.value(key(k)); };
        switch (id) {
        case 2:
            new RemoveShapeCommand(slide, item, false, stackPos);
            break;
        case 3:
            new SetShapeTextCommand(slide, item, v("oldHtml").toString(), v("newHtml").toString(),
                                    v("oldTextImage").toByteArray(), v("newTextImage").toByteArray(), false, stackPos);
            break;
        case 4:
            new SetShapeLineCommand(slide, item, v("oldLine").toLineF(), v("newLine").toLineF(), false, stackPos);
            break;
        case 5:
            new SetShapeRectCommand(slide, item, v("oldRect").toRectF(), v("newRect").toRectF(), false, stackPos);
            break;
        case 6:
            new SetShapeOpacityCommand(slide, item, v("oldOpacity").toReal(), v("newOpacity").toReal(), false,
                                       stackPos);
            break;
        case 7:
            new SetShapePolygonCommand(slide, item, polygonFrom(v("oldPoly")), polygonFrom(v("newPoly")), false,
                                       stackPos);
            break;
        case 10:
            new SetShapeRotateAngleCommand(slide, item, v("oldAngle").toReal(), v("newAngle").toReal(),
                                           v("oldPos").toPointF(), v("newPos").toPointF(), false, stackPos);
            break;
        case 11:
            new SetShapeZOrderCommand(slide, item, v("oldZValue").toReal(), v("newZValue").toReal(), false, stackPos);
            break;
        case 12:
            new MoveShapeCommand(slide, item, v("oldPos").toPointF(), v("newPos").toPointF(), false, stackPos);
            break;
        case 13:
            new SetShapeClosedCommand(slide, item, v("newClosed").toBool(), false, stackPos);
            break;
        case 14:
            new SetShapePenCommand(slide, item, QPen(v("oldColor").value<QColor>(), v("oldWidth").toInt()),
                                   QPen(v("newColor").value<QColor>(), v("newWidth").toInt()), false, stackPos);
            break;
        case 15:
            new SetShapeBrushCommand(slide, item, QBrush(v("oldColor").value<QColor>()),
                                     QBrush(v("newColor").value<QColor>()), false, stackPos);
            break;
        case 16:
            new MirrorShapeHorizontalCommand(slide, item, false, stackPos);
            break;
        case 17:
            new MirrorShapeVerticalCommand(slide, item, false, stackPos);
            break;
        case 19:
            new SetShapeStyleCommand(slide, item, v("oldStyle").toInt(), v("newStyle").toInt(), false, stackPos);
            break;
        default:
            new UnknownCommand(slide, itemId, false, stackPos, map);
            break;
        }
    }
    void onPointer(quint16, quint16, quint8, bool, const QVariantMap &) override {}
    void onLiveText(quint16, quint16, quint8, bool, const QVariantMap &) override {}
    void onCurrentSlide(quint16, quint16, bool) override {}
    void onRemove(quint16, quint16) override {}
    void onUndoIndex(quint16, quint16, qint32 index, bool) override { slide->getUndoStack()->setIndex(index); }
    void onImageData(quint16, quint16 imageId, const QString &name, const QByteArray &bytes) override
    {
        book.imageStore()->storeImageData(imageId, bytes, name);
    }
    void onInfo(quint16, quint16, const QVariantMap &) override {}
    void onGeneric(const QVariantMap &) override {}
    void onImageLink(quint16, quint16, quint16, bool) override {}
    void onHold(quint16, quint16, bool) override {}
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run and never destroyed: its platform objects are not leaks.
    static QApplication *app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    SharedWhiteBoard window;
    Receiver receiver;
    Slide slide(&window, &receiver.book, 0, QRectF(0, 0, 160, 120));
    receiver.slide = &slide;
    WbSave2Array array(nullptr, bytes);
    array.setReadCallback(&receiver);
    array.read();
    slide.renderToPixmap();
    for (QGraphicsItem *g : slide.items()) {
        if (Item *item = slide.itemFromGraphicsItem(g)) {
            item->save();
            std::unique_ptr<Item> copy(item->clone());
            item->handleRects();
            item->vertexHandleRects();
            item->outlinePolygon();
            g->shape();
        }
    }
    slide.getUndoStack()->setIndex(0);
    return 0;
}
