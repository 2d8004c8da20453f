// Feeds arbitrary message streams to one slide and its workbook's image store, the way
// participants reach them: received pictures and links go into the store, background commands
// and unknown commands are pushed at the stack position they bring, undo indexes move the
// stack, and the background is decoded from whatever picture bytes arrived.

#include "whiteboard/network/ikr_whiteboardnetworkcallback.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/ikr_workbook.h"
#include "whiteboard/commands/setbackgroundimagecommand.h"
#include "whiteboard/commands/setbackgroundimagestylecommand.h"
#include "whiteboard/commands/setbackgroundrectcommand.h"
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/commands/unknowncommand.h"
#include "whiteboard/scene/wbimagestore.h"

#include <QtWidgets/QApplication>
#include <cstdint>

using namespace KR;

namespace {
// Adds only slideKind() to GraphicsScene and inherits its constructors, so a slide can be built
// directly from window, workbook, id and rectangle.
class Slide : public GraphicsScene
{
public:
    using GraphicsScene::GraphicsScene;
    int slideKind() const override { return 0; }
};

// The one workbook of a run: the slide is built on it and the receiver stores pictures through it,
// so both reach the same image store.
class Book : public IKR_Workbook
{
public:
    Book()
        : m_store(this, 0)
    {
    }
    int id() const override { return 0; }
    WbImageStore *imageStore() override { return &m_store; }
    bool isSharedWorkbook() const override { return true; }
    QMultiMap<int, int> imageUsage() const override { return {}; }

private:
    WbImageStore m_store;
};

// Applies decoded messages to the one slide, whatever workbook or slide numbers they carry. slide
// must be set before the first message is read, because onCommand() and onUndoIndex() use it
// without a null check.
struct Receiver : IKR_WhiteboardNetworkCallback
{
    Book book;
    Slide *slide = nullptr;

    void onCallState(quint32) override {}
    void onHello(const QVariantMap &) override {}
    void onCommand(quint16, quint16, qint32 itemId, qint32 stackPos, const QVariantMap &map) override
    {
        // A map without a commandId, or with one that is no number, yields 0 and ends in the
        // default case as an UnknownCommand.
        switch (map.value(QStringLiteral("commandId")).toInt()) {
        case 8:
            pushCommand(std::make_unique<SetBackgroundImageCommand>(slide, map.value(QStringLiteral("ck")).toInt(),
                                                                    false, stackPos, false));
            break;
        case 9:
            pushCommand(std::make_unique<SetBackgroundImageStyleCommand>(
                slide, map.value(QStringLiteral("newStyle")).toInt(), false, stackPos));
            break;
        case 18:
            // The slide's present rectangle is read before the push and handed over beside the new
            // one; a map without newRect gives a null rectangle.
            pushCommand(std::make_unique<SetBackgroundRectCommand>(
                slide, slide->sceneRect(), map.value(QStringLiteral("newRect")).toRectF(), false, stackPos));
            break;
        default:
            pushCommand(std::make_unique<UnknownCommand>(slide, itemId, false, stackPos, map));
            break;
        }
    }
    void onPointer(quint16, quint16, quint8, bool, const QVariantMap &) override {}
    void onLiveText(quint16, quint16, quint8, bool, const QVariantMap &) override {}
    void onCurrentSlide(quint16, quint16, bool) override {}
    void onRemove(quint16, quint16) override {}
    // The index goes on exactly as it came, negative or past the end included, so the stack has to
    // deal with the range.
    void onUndoIndex(quint16, quint16, qint32 index, bool) override { slide->getUndoStack()->setIndex(index); }
    void onImageData(quint16, quint16 imageId, const QString &name, const QByteArray &bytes) override
    {
        book.imageStore()->storeImageData(imageId, bytes, name);
    }
    void onInfo(quint16, quint16, const QVariantMap &) override {}
    void onGeneric(const QVariantMap &) override {}
    void onImageLink(quint16, quint16 slideId, quint16 imageId, bool linked) override
    {
        // The message names the slide first, the store takes the picture first. The slide number
        // need not be that of the slide under test.
        book.imageStore()->setImageLink(nullptr, imageId, slideId, linked);
    }
    void onHold(quint16, quint16, bool) override {}
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Must come before the QApplication is made, since Qt picks its platform plugin while
    // constructing it.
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
    // Declared after the window and the receiver, so it is destroyed before both, while the
    // workbook it points to still exists.
    Slide slide(&window, &receiver.book, 0, QRectF(0, 0, 320, 240));
    receiver.slide = &slide;
    WbSave2Array array(nullptr, bytes);
    array.setReadCallback(&receiver);
    array.read();
    // Going back to 0 undoes what the stream left applied, so the commands' undo side runs too,
    // with the slide and its pictures still alive.
    slide.getUndoStack()->setIndex(0);
    return 0;
}
