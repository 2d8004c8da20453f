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
#include "whiteboard/commands/commandtable.h"
#include "whiteboard/commands/shapecommand.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/ikr_workbook.h"
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/commands/unknowncommand.h"
#include "whiteboard/scene/wbimagestore.h"

#include <QtWidgets/QApplication>
#include <cstdint>
#include <memory>

using namespace KR;

namespace {
// The least a scene needs to be created here: the base constructors are inherited and the slide
// kind is fixed at 0.
class Slide : public GraphicsScene
{
public:
    using GraphicsScene::GraphicsScene;
    int slideKind() const override { return 0; }
};

// A workbook reduced to its picture store. It is a member of Receiver, which is built anew for
// each input, so pictures stored by one input are gone before the next. Whoever asks for picture
// usage gets an empty map.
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

// Turns the callbacks of one stream into commands on one slide. The slide pointer must be set
// before reading starts, because the handlers use it without a null check.
struct Receiver : IKR_WhiteboardNetworkCallback
{
    Book book;
    Slide *slide = nullptr;

    // Makes an empty item that belongs to no scene yet; its content comes from load() in add().
    // Returns null for a type not listed, and the caller has to handle that.
    Item *newItem(int type, int itemId)
    {
        switch (type) {
        case Ellipse::TypeId:
            return new Ellipse(itemId, Item::FilledStyle, nullptr, QRectF());
        case Image::TypeId:
            // The id -1 and the empty pixmap are placeholders until add() has loaded the map and
            // looked up the picture.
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
            // A type newItem() doesn't know, or a map without one (read as 0), is still pushed
            // with its map and stack position instead of being dropped.
            pushCommand(std::make_unique<UnknownCommand>(slide, itemId, false, stackPos, map));
            return;
        }
        item->load(map);
        // This has to follow load(), since the look-up needs the item's image id. The look-up
        // happens once: picture bytes arriving later in the stream are stored but not set on this
        // item here.
        if (auto *image = dynamic_cast<Image *>(item))
            image->setPixmap(QPixmap::fromImage(book.imageStore()->picture(image->imageId())));
        pushCommand(std::make_unique<AddShapeCommand>(slide, item, false, stackPos));
    }

    void onCallState(quint32) override {}
    void onHello(const QVariantMap &) override {}
    void onCommand(quint16, quint16, qint32 itemId, qint32 stackPos, const QVariantMap &map) override
    {
        // A missing or non-numeric commandId becomes 0, so it takes the item path below, not the
        // add path.
        const int id = map.value(key("commandId")).toInt();
        if (id == 1) {
            add(itemId, stackPos, map);
            return;
        }
        Item *item = slide->itemById(itemId);
        if (!item) {
            pushCommand(std::make_unique<UnknownCommand>(slide, itemId, false, stackPos, map));
            return;
        }
        // Item commands straight from the table, without the receiver's checks of the values.
        const CommandRow *row = commandRow(id);
        // The null test must come first, as the other two read the row. An id without a row,
        // without a maker, or whose command needs no item ends as an UnknownCommand.
        if (!row || !row->make || !row->needsItem) {
            pushCommand(std::make_unique<UnknownCommand>(slide, itemId, false, stackPos, map));
            return;
        }
        std::unique_ptr<AbstractCommand> command = row->make(CommandArgs{slide, item, map, false, stackPos});
        // Commands that also carry text images get both from the map, an absent key giving an
        // empty array. This must happen before the move below, which gives the command away.
        if (auto *images = dynamic_cast<TextImages *>(command.get())) {
            images->setOldTextImage(map.value(key("oldTextImage")).toByteArray());
            images->setNewTextImage(map.value(key("newTextImage")).toByteArray());
        }
        pushCommand(std::move(command));
    }
    void onPointer(quint16, quint16, quint8, bool, const QVariantMap &) override {}
    void onLiveText(quint16, quint16, quint8, bool, const QVariantMap &) override {}
    void onCurrentSlide(quint16, quint16, bool) override {}
    void onRemove(quint16, quint16) override {}
    // The index goes to the stack exactly as the stream gives it; the workbook and slide ids are
    // ignored because there is only one slide.
    void onUndoIndex(quint16, quint16, qint32 index, bool) override { slide->getUndoStack()->setIndex(index); }
    void onImageData(quint16, quint16 imageId, const QString &name, const QByteArray &bytes) override
    {
        // The store takes the bytes before the name, the reverse of this callback's order.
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
    // Qt picks its platform plugin while QApplication is constructed, so this must be set first;
    // no display is then needed.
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
    // Declared after the window and the receiver, so it is destroyed before them and the book it
    // points to outlives it.
    Slide slide(&window, &receiver.book, 0, QRectF(0, 0, 160, 120));
    receiver.slide = &slide;
    WbSave2Array array(nullptr, bytes);
    array.setReadCallback(&receiver);
    array.read();
    slide.renderToPixmap();
    for (QGraphicsItem *g : slide.items()) {
        if (Item *item = slide.itemFromGraphicsItem(g)) {
            item->save();
            // The copy is owned here and freed at the end of each pass; it is never pushed on the
            // stack.
            std::unique_ptr<Item> copy(item->clone());
            item->handleRects();
            item->vertexHandleRects();
            item->outlinePolygon();
            g->shape();
        }
    }
    // Undoing comes last, so the painting and the loop above see the items as the stream left
    // them.
    slide.getUndoStack()->setIndex(0);
    return 0;
}
