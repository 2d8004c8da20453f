#include "whiteboardnetworkcallback.h"
#include "app/core/krlog.h"


#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/commands/commandid.h"
#include "whiteboard/commands/commandkeys.h"
#include "whiteboard/commands/commandtable.h"
#include "whiteboard/commands/removeshapecommand.h"
#include "whiteboard/commands/setbackgroundrectcommand.h"
#include "whiteboard/commands/shapecommand.h"
#include "whiteboard/commands/unknowncommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/shapetable.h"
#include "whiteboard/media/movie.h"
#include "whiteboard/network/wbids.h"
#include "whiteboard/network/wbmessage.h"
#include "whiteboard/scene/ikr_workbook.h"
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/scene/wbimagestore.h"
#include "whiteboard/shapes/documentitem.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/shapes/text.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"

#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <cmath>
#include <cstring>
#include <utility>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace KR {

static_assert(kMaxCommandCoordinate == DocumentItem::MaxCoordinate, "commands refuse what items cannot take");

namespace {

// A position a participant sent, usable on a slide: finite and within the coordinates items take.
bool onSlide(const QPointF &p)
{
    const auto ok = [](qreal v) { return std::isfinite(v) && qAbs(v) <= DocumentItem::MaxCoordinate; };
    return ok(p.x()) && ok(p.y());
}

bool onSlide(const QRectF &r)
{
    return onSlide(r.topLeft()) && onSlide(QPointF(r.width(), r.height()));
}

} // namespace

WhiteboardNetworkCallback::WhiteboardNetworkCallback(SharedWhiteBoard *whiteBoard, bool remote, int workbookId,
                                                     int slideId)
    : m_whiteBoard(whiteBoard)
    , m_remote(remote)
    , m_workbookId(workbookId)
    , m_slideId(slideId)
{
}

WhiteboardNetworkCallback::~WhiteboardNetworkCallback()
{
    endQuietRun();
}

void WhiteboardNetworkCallback::quietRunOn(Document *slide)
{
    UndoStack *stack = slide->getUndoStack();
    if (m_quietStack == stack && stack->isQuiet())
        return;
    endQuietRun();
    m_quietStack = stack;
    stack->beginQuietRun();
    // A run that nothing else ends (the last message of a packet) ends once the event loop turns.
    QTimer::singleShot(0, stack, [stack] { stack->endQuietRun(); });
}

void WhiteboardNetworkCallback::endQuietRun()
{
    if (UndoStack *stack = m_quietStack.data())
        stack->endQuietRun();
    m_quietStack.clear();
}

bool WhiteboardNetworkCallback::isWebAddress(const QString &url)
{
    const QUrl parsed(url.trimmed(), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !parsed.host().isEmpty();
}

void WhiteboardNetworkCallback::log(const QString &text) const
{
    if (m_whiteBoard)
        m_whiteBoard->SlotEmitDebugLogMessage(QStringLiteral("WB receiver: ") + text, true);
}

bool WhiteboardNetworkCallback::fromPresenter(const char *what)
{
    // Commands replayed from a held run were taken from the presenter when they came.
    if (m_replayingHeld)
        return true;
    if (!m_remote || m_sender.isEmpty() || !m_whiteBoard)
        return true;
    const QString presenter = m_whiteBoard->whiteboardPresenter();
    if (!presenter.isEmpty() && m_sender.compare(presenter, Qt::CaseInsensitive) == 0)
        return true;
    // Once per sender: a participant who keeps sending does not flood the log.
    const QString key = m_sender.toUpper();
    if (!m_refusedSenders.contains(key) && m_refusedSenders.size() < 1024) {
        m_refusedSenders.insert(key);
        log(QStringLiteral("%1 from %2 dropped: only the presenter sends it; further ones from it go unlogged")
                .arg(QLatin1String(what), m_sender));
    }
    return false;
}

int WhiteboardNetworkCallback::targetWorkbookId(quint16 wireWorkbookId) const
{
    return m_remote ? WbIds::viewerWorkbookId(wireWorkbookId) : m_workbookId;
}

bool WhiteboardNetworkCallback::loadingInto(int workbookId) const
{
    return m_whiteBoard && m_whiteBoard->isLoadingFile(m_whiteBoard->workbook(workbookId));
}

Document *WhiteboardNetworkCallback::document(int workbookId, int slideId) const
{
    return m_whiteBoard ? qobject_cast<Document *>(m_whiteBoard->scene(workbookId, slideId)) : nullptr;
}

// --- Commands ---

void WhiteboardNetworkCallback::onCommand(quint16 workbookId, quint16 slideId, qint32 itemId, qint32 stackPos,
                                          const QVariantMap &map)
{
    onCommand(workbookId, slideId, itemId, stackPos, map, nullptr);
}

void WhiteboardNetworkCallback::onEncodedCommand(quint16 workbookId, quint16 slideId, qint32 itemId, qint32 stackPos,
                                                 const QVariantMap &map, const char *encodedMap, int encodedLength)
{
    m_encoded = {encodedMap, encodedLength};
    onCommand(workbookId, slideId, itemId, stackPos, map, nullptr);
    m_encoded = EncodedMap();
}

void WhiteboardNetworkCallback::onCommand(quint16 workbookId, quint16 slideId, qint32 itemId, qint32 stackPos,
                                          const QVariantMap &map, std::unique_ptr<Item> madeAhead)
{
    // The bytes are this command's only: commands replayed on the way have none.
    const EncodedMap encoded = std::exchange(m_encoded, EncodedMap());
    if (m_lastStackPosition >= 0 && stackPos > m_lastStackPosition)
        return;
    if (!m_whiteBoard || !fromPresenter("command"))
        return;
    QVariantMap copy = map;
    // A shape made ahead was made for an add command of this very map (makeShapeAhead).
    const int commandId = madeAhead ? int(AddShapeCommandId) : copy.value(CommandKey::commandId()).toInt();
    const int wb = WbIds::toSigned(workbookId);
    const int slideNumber = WbIds::toSigned(slideId);
    bool send = false;
    Document *slide = nullptr;
    if (m_remote || m_workbookId <= -1) {
        slide = document(WbIds::viewerWorkbookId(workbookId), slideNumber);
    } else {
        send = true;
        if (m_slideId == -1)
            m_slideId = slideNumber;
        if (loadingInto(m_workbookId)) {
            send = false;
            slide = document(m_workbookId, slideNumber);
        } else if (wb == -1 && slideNumber == -1 && itemId == -1 && stackPos == -1) {
            // A copied shape: every further paste of it lands a little lower and further right.
            slide = document(m_workbookId, m_slideId);
            copy.insert(QStringLiteral("p"), copy.value(QStringLiteral("p")).toPointF() + m_whiteBoard->pasteOffset());
            madeAhead.reset(); // made from the values before the offset
        } else {
            slide = document(m_workbookId, m_slideId);
        }
    }
    if (!slide) {
        log(QStringLiteral("command %1 for workbook %2 slide %3 dropped: no such slide").arg(commandId).arg(wb).arg(slideNumber));
        return;
    }
    if (m_remote && !m_replayingHeld && !madeAhead) {
        const bool otherRun = !m_heldRun.commands.empty()
            && (m_heldRun.workbookId != slide->workbookId() || m_heldRun.slideId != slide->sceneId()
                || m_heldRun.sender != m_sender);
        if (otherRun)
            replayHeldRun();
        if (commandId == BackgroundImageAddressId && itemId == Item::NoId && !m_heldRun.commands.empty()) {
            m_heldRun.hasAddress = true;
            m_heldRun.address = {workbookId, slideId, itemId, stackPos, -1};
            m_heldRun.addressMap = copy;
            return;
        }
        const int form = alreadyHeld(slide, commandId, itemId, stackPos, copy, encoded);
        if (form >= 0) {
            if (m_heldRun.commands.empty()) {
                m_heldRun.workbookId = slide->workbookId();
                m_heldRun.slideId = slide->sceneId();
                m_heldRun.index = slide->getUndoStack()->index();
                m_heldRun.sender = m_sender;
                m_heldRun.commands.reserve(size_t(qMax(0, m_heldRun.index)));
            }
            m_heldRun.commands.push_back({workbookId, slideId, itemId, stackPos, form});
            return;
        }
    }
    replayHeldRun();
    if (m_remote)
        quietRunOn(slide);

    switch (commandId) {
    case 0:
        return;
    case AddShapeCommandId:
        addShape(slide, itemId, stackPos, copy, send, std::move(madeAhead), encoded);
        if (m_remote)
            logViewerCommand(slide, commandId, itemId);
        return;
    case BackgroundImageAddressId: {
        if (!map.contains(CommandKey::imageUrl()))
            return;
        const QString url = map.value(CommandKey::imageUrl()).toString();
        const QString expiry = map.value(CommandKey::imageExpiry()).toString();
        // The address is the one of what the command names: the slide's background when it names
        // no item, else that picture (sent once the picture is stored in the cloud).
        if (itemId == Item::NoId) {
            slide->setBackgroundImageUrl(url);
            slide->setBackgroundImageExpiry(expiry);
        } else if (Image *image = Image::of(slide->itemById(itemId))) {
            image->setImageUrl(url);
            image->setImageExpiry(expiry);
        } else {
            log(QStringLiteral("picture address dropped: no picture %1 on the slide").arg(itemId));
            return;
        }
        if (m_remote)
            logViewerCommand(slide, commandId, itemId);
        if (loadingInto(slide->workbookId()) && !m_whiteBoard->useCloudImageStorage())
            return;
        if (!isWebAddress(url))
            log(QStringLiteral("background picture address refused: not a web address"));
        else
            slide->fetchImage(itemId, url, expiry);
        return;
    }
    default:
        applyCommand(slide, commandId, itemId, stackPos, map, send);
        if (m_remote)
            logViewerCommand(slide, commandId, itemId);
    }
}

void WhiteboardNetworkCallback::logViewerCommand(const Document *slide, int commandId, int itemId) const
{
    // One line per received command: built only when the log keeps it.
    if (!KrLog::wants(99))
        return;
    const Item *shape = itemId == Item::NoId ? nullptr : slide->itemById(itemId);
    QString what = shape ? QStringLiteral("type %1, pen %2").arg(shape->type()).arg(shape->pen().color().name())
                         : QStringLiteral("not on the slide");
    // A text: how it is laid out, and the picture the presenter made of it (what is shown).
    if (const auto *text = dynamic_cast<const Text *>(shape))
        what += QStringLiteral(", %1 lines at width %2, picture %3x%4")
                    .arg(text->lineCount())
                    .arg(text->textWidth())
                    .arg(text->textPicture().width())
                    .arg(text->textPicture().height());
    // Progress, not a refusal: straight to the program's log, beside the window's own notes.
    KrLog::log(QStringLiteral("WB receiver: Shared Slide %1: command %2 on shape %3 (%4)")
                   .arg(slide->slideId())
                   .arg(commandId)
                   .arg(itemId)
                   .arg(what),
               99);
}

namespace {

const ShapeCommand *heldShapeCommand(Document *slide, int stackPos)
{
    UndoStack *stack = slide ? slide->getUndoStack() : nullptr;
    return stack && stackPos >= 1 && stackPos <= stack->count()
               ? dynamic_cast<const ShapeCommand *>(stack->command(stackPos - 1))
               : nullptr;
}

} // namespace

// A held command's map in the form the presenter sends it: as it came (kept as its bytes, or as
// the map), as the shape is now (an add: a slide is sent with its shapes as they are now), or for
// other commands as the map they came with completed by their own values.
QVariantMap WhiteboardNetworkCallback::heldMap(const ShapeCommand *held, int form) const
{
    if (form == 0) {
        if (held->encodedParameterMap().isEmpty())
            return held->parameterMap();
        if (!m_mapDecoder)
            m_mapDecoder = std::make_unique<WbMessage>();
        return m_mapDecoder->decodeMap(held->encodedParameterMap());
    }
    if (form == 1)
        return held->messageMap();
    QVariantMap written = held->parameterMap();
    const QVariantMap own = held->messageMap();
    for (auto it = own.constBegin(); it != own.constEnd(); ++it)
        written.insert(it.key(), it.value());
    return written;
}

int WhiteboardNetworkCallback::alreadyHeld(Document *slide, int commandId, qint32 itemId, qint32 stackPos,
                                           const QVariantMap &map, EncodedMap encoded) const
{
    // A command below the undo index is applied: its copy would change nothing on the slide until
    // the run ends. An undone one is held too when it follows the run without a gap (the slide's
    // history goes out whole, undone steps included): applied, its copy would go on top and
    // discard the viewer's undone steps, which the presenter may still redo.
    UndoStack *stack = slide->getUndoStack();
    if (stackPos < 1 || stackPos > stack->count())
        return -1;
    if (stackPos > stack->index()) {
        const bool sameRun = !m_heldRun.commands.empty() && m_heldRun.workbookId == slide->workbookId()
                             && m_heldRun.slideId == slide->sceneId() && m_heldRun.sender == m_sender;
        const int next = sameRun ? m_heldRun.commands.back().stackPos + 1 : stack->index() + 1;
        if (stackPos != next)
            return -1;
    }
    const ShapeCommand *held = heldShapeCommand(slide, stackPos);
    if (!held || held->id() != commandId || !held->item() || held->messageItem() != itemId)
        return -1;
    if (commandId == AddShapeCommandId) {
        // The same bytes are the same map; other bytes may still encode an equal one.
        const QByteArray &kept = held->encodedParameterMap();
        if (!kept.isEmpty() && encoded.data && kept.size() == encoded.size
            && std::memcmp(kept.constData(), encoded.data, size_t(encoded.size)) == 0)
            return 0;
        const QVariantMap received = heldMap(held, 0);
        if (!received.isEmpty() && received == map)
            return 0;
        return heldMap(held, 1) == map ? 1 : -1;
    }
    return heldMap(held, 2) == map ? 2 : -1;
}

void WhiteboardNetworkCallback::replayHeldRun()
{
    if (m_heldRun.commands.empty() || m_replayingHeld)
        return;
    const HeldRun run = std::exchange(m_heldRun, HeldRun());
    // Each map as it was when its command came: all are taken before any copy changes a shape.
    Document *slide = document(run.workbookId, run.slideId);
    QVector<QVariantMap> maps;
    maps.reserve(int(run.commands.size()));
    for (const HeldCommand &c : run.commands) {
        const ShapeCommand *held = heldShapeCommand(slide, c.stackPos);
        maps.append(held ? heldMap(held, c.form) : QVariantMap());
    }
    const QString sender = std::exchange(m_sender, run.sender);
    m_replayingHeld = true;
    for (size_t i = 0; i < run.commands.size(); ++i) {
        const HeldCommand &c = run.commands[i];
        if (!maps.at(int(i)).isEmpty())
            onCommand(c.workbookId, c.slideId, c.itemId, c.stackPos, maps.at(int(i)), nullptr);
    }
    m_replayingHeld = false;
    applyHeldAddress(run);
    m_sender = sender;
}

void WhiteboardNetworkCallback::applyHeldAddress(const HeldRun &run)
{
    if (!run.hasAddress)
        return;
    const QString sender = std::exchange(m_sender, run.sender);
    m_replayingHeld = true;
    const HeldCommand &a = run.address;
    onCommand(a.workbookId, a.slideId, a.itemId, a.stackPos, run.addressMap, nullptr);
    m_replayingHeld = false;
    m_sender = sender;
}

bool WhiteboardNetworkCallback::dropHeldRun(quint16 workbookId, quint16 slideId, qint32 index, bool flag)
{
    if (m_heldRun.commands.empty())
        return false;
    Document *slide = WbIds::viewerWorkbookId(workbookId) == m_heldRun.workbookId
                              && WbIds::toSigned(slideId) == m_heldRun.slideId && m_sender == m_heldRun.sender
                          ? document(m_heldRun.workbookId, m_heldRun.slideId)
                          : nullptr;
    // The copies would sit just above the run's undo index: an index at or below it undoes them
    // all, and so does emptying the slide. A run that went on into the viewer's undone steps held
    // those as they are: any index up to its last one is the presenter's place in that history.
    const int lastHeld = m_heldRun.commands.back().stackPos;
    const int reach = lastHeld > m_heldRun.index ? lastHeld : m_heldRun.index;
    const bool undoesCopies = (flag && index == 0) || (index >= 0 && index <= reach);
    if (!slide || !undoesCopies || slide->getUndoStack()->index() != m_heldRun.index) {
        replayHeldRun();
        return false;
    }
    if (KrLog::wants(99))
        KrLog::log(QStringLiteral("WB receiver: Shared Slide %1: %2 commands sent again were already here")
                       .arg(m_heldRun.slideId)
                       .arg(m_heldRun.commands.size()),
                   99);
    applyHeldAddress(std::exchange(m_heldRun, HeldRun()));
    return true;
}

std::unique_ptr<Item> WhiteboardNetworkCallback::makeShapeAhead(qint32 itemId, const QVariantMap &map)
{
    if (itemId == Item::NoId || map.value(CommandKey::commandId()).toInt() != AddShapeCommandId)
        return nullptr;
    // The kinds the shape table makes ahead: plain shapes, whose values are all they need. Not
    // texts: a text lays itself out as it loads, and the glyphs of that layout keep the font faces
    // of the thread that made them, which Qt frees when that thread ends (a file's reading threads
    // end with the read), so the text would later be drawn with freed fonts.
    const int type = map.value(QStringLiteral("type")).toInt();
    const ShapeRow *row = shapeRow(type);
    if (!row || !row->madeAhead)
        return nullptr;
    std::unique_ptr<Item> item(makeShape(type, itemId, nullptr));
    item->load(map);
    return item;
}

void WhiteboardNetworkCallback::addShape(Document *slide, int itemId, int stackPos, QVariantMap &map, bool send,
                                         std::unique_ptr<Item> madeAhead, EncodedMap encoded)
{
    // The map as it came (shared): a pasted picture's bytes are taken out of map below.
    const QVariantMap received = map;
    // A shape made ahead was made from this map's "type": no need to look it up again.
    const int type = madeAhead ? madeAhead->type() : map.value(QStringLiteral("type")).toInt();
    Item *item = madeAhead ? madeAhead.release() : nullptr;
    if (!item) {
        item = makeShape(type, itemId, slide);
        if (!item) {
            log(QStringLiteral("shape of type %1 not added").arg(type));
            return;
        }
        item->load(map);
    }
    // What a received item needs beyond its values, by its class. The kind is asked first: a
    // slide sent whole is thousands of plain shapes, and three failed casts on each of them cost
    // more than the rest of this function.
    switch (item->type()) {
    case Text::TypeId:
        if (auto *text = dynamic_cast<Text *>(item))
            text->setWhiteBoard(m_whiteBoard);
        break;
    case Movie::TypeId:
        if (auto *movie = dynamic_cast<Movie *>(item))
            movie->setToolBarVisible(false);
        break;
    case Image::TypeId:
        if (dynamic_cast<Image *>(item))
            imageSteps(slide, item, itemId, stackPos, map);
        break;
    default:
        break;
    }
    // Pushed on the slide's stack, which owns the item from here on.
    AddShapeCommand *command = pushCommand(std::make_unique<AddShapeCommand>(slide, item, send, stackPos));
    // A viewer keeps the presenter's map, to tell a slide sent again without saving each shape
    // anew (alreadyHeld): as its bytes where they came with it and it is unchanged, else the map
    // itself (shared, not copied). The decoded map is then freed here, and the next command's is
    // decoded into the same memory rather than into fresh pages.
    if (m_remote) {
        if (encoded.data && map.isSharedWith(received))
            command->setEncodedParameterMap(QByteArray(encoded.data, encoded.size));
        else
            command->setParameterMap(map);
    }
}

void WhiteboardNetworkCallback::imageSteps(Document *slide, Item *item, int itemId, int stackPos, QVariantMap &map)
{
    auto *image = static_cast<Image *>(item);
    IKR_Workbook *book = m_whiteBoard->workbook(slide->workbookId());
    WbImageStore *store = book ? book->imageStore() : nullptr;
    const QString pasted = QStringLiteral("_tempDataCopyPaste");
    if (!map.contains(pasted)) {
        if (!m_remote && store)
            store->setImageLink(m_whiteBoard, image->imageId(), slide->sceneId(), true);
        const QPixmap picture = book ? book->imagePixmap(image->imageId()) : QPixmap();
        if (!picture.isNull() && image->imageUrl().isEmpty()) {
            image->setPixmap(picture);
        } else if (!loadingInto(slide->workbookId())) {
            if (!image->imageUrl().isEmpty() && !isWebAddress(image->imageUrl()))
                log(QStringLiteral("picture address refused: not a web address"));
            else
                slide->fetchImage(itemId, image->imageUrl(), image->imageExpiry());
        }
    } else {
        const QByteArray bytes = map.take(pasted).toByteArray();
        if (store) {
            const int imageId = store->addImageBytes(m_whiteBoard, slide->sceneId(), bytes, QStringLiteral("png"));
            image->setImageId(imageId);
        }
        QRectF target;
        const QRect imageRect = image->rect().toRect();
        const QSize slideSize = slide->sceneRect().size().toSize();
        if (imageRect.width() > slideSize.width() || imageRect.height() > slideSize.height()) {
            QMessageBox box(QMessageBox::Question, QObject::tr("Slide not large enough"),
                            QObject::tr("The pasted contents are larger than the slide.\nDo you want to resize the "
                                        "slide to fit the contents\nor scale the contents to fit the slide?"),
                            QMessageBox::NoButton, m_whiteBoard->ownerWidget());
            QPushButton *resize = box.addButton(QObject::tr("Resize Slide"), QMessageBox::AcceptRole);
            QPushButton *scale = box.addButton(QObject::tr("Scale Contents"), QMessageBox::RejectRole);
            box.setDefaultButton(resize);
            box.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
            Kr::dialogSeam()->exec(&box);
            if (box.clickedButton() == resize)
                pushCommand(std::make_unique<SetBackgroundRectCommand>(
                    slide, slide->sceneRect(), QRectF(QPointF(0, 0), QSizeF(imageRect.size())), true, -1));
            else if (box.clickedButton() == scale)
                target = slide->sceneRect();
        }
        if (target.isNull())
            target = imageRect;
        image->setRect(target);
    }
    m_whiteBoard->SlotEmitDebugLogMessage(
        QStringLiteral("WB Image created image object on stack - imageId: %1, stackPos: %2, workbookId:%3, slideId: %4")
            .arg(image->imageId())
            .arg(stackPos)
            .arg(slide->workbookId())
            .arg(slide->sceneId()),
        false);
}

void WhiteboardNetworkCallback::applyCommand(Document *slide, int commandId, int itemId, int stackPos,
                                             const QVariantMap &map, bool send)
{
    Item *item = slide->itemById(itemId);
    const CommandRow *row = commandRow(commandId);
    if (!item && itemId != -1) {
        // Holds the place, so that later commands land at the sender's positions.
        pushCommand(std::make_unique<UnknownCommand>(slide, itemId, send, stackPos, map));
        return;
    }
    if (!row || !row->make) {
        pushCommand(std::make_unique<UnknownCommand>(slide, itemId, send, stackPos, map));
        return;
    }
    if (row->needsItem && !item) {
        log(QStringLiteral("command %1 without an item ignored").arg(commandId));
        return;
    }
    const QString bad = row->badKey(map);
    if (!bad.isEmpty()) {
        log(QStringLiteral("command %1 for item %2 not applied: \"%3\" missing or unreadable")
                .arg(commandId)
                .arg(itemId)
                .arg(bad));
        pushCommand(std::make_unique<UnknownCommand>(slide, itemId, send, stackPos, map));
        return;
    }

    AbstractCommand *command = pushCommand(row->make(CommandArgs{slide, item, map, send, stackPos}));
    // The sender's renderings of a text: the old one for undo, the new one shown at once.
    Text *text = dynamic_cast<Text *>(item);
    auto *images = dynamic_cast<TextImages *>(command);
    if (text && images) {
        if (map.contains(CommandKey::oldTextImage()))
            images->setOldTextImage(map.value(CommandKey::oldTextImage()).toByteArray());
        if (map.contains(CommandKey::newTextImage())) {
            const QByteArray png = map.value(CommandKey::newTextImage()).toByteArray();
            text->setTextImage(png);
            images->setNewTextImage(png);
        }
    }
    if (text && commandId == SetShapeTextCommandId && map.contains(CommandKey::urlLink()))
        text->setUrlLink(map.value(CommandKey::urlLink()).toString());
    if (row->keepsMap(map))
        command->setParameterMap(map);
}

// --- Call state, slides, workbooks, pictures and presentation ---

void WhiteboardNetworkCallback::onCallState(quint32 state)
{
    endQuietRun();
    replayHeldRun();
    if (m_whiteBoard)
        m_whiteBoard->callStateChanged(state);
}

void WhiteboardNetworkCallback::onHello(const QVariantMap &map)
{
    endQuietRun();
    replayHeldRun();
    if (m_whiteBoard)
        m_whiteBoard->helloAnswerReceived(map);
}

void WhiteboardNetworkCallback::onHold(quint16, quint16, bool)
{
    endQuietRun();
    replayHeldRun();
}

void WhiteboardNetworkCallback::onCurrentSlide(quint16 workbookId, quint16 slideId, bool flag)
{
    endQuietRun();
    replayHeldRun();
    if (!m_whiteBoard || !fromPresenter("current slide"))
        return;
    const int wb = WbIds::toSigned(workbookId);
    const int slideNumber = WbIds::toSigned(slideId);
    if (wb == -2 && slideNumber == -2) {
        m_whiteBoard->setGuestPointersAllowed(flag);
        return;
    }
    if (wb == -1 && slideNumber == -1) {
        m_whiteBoard->removeViewerWorkbooks();
        return;
    }
    // A workbook being read from a file comes to the front once it is whole.
    if (!m_remote) {
        if (!loadingInto(m_workbookId))
            m_whiteBoard->setCurrentDocument(m_workbookId, -1);
        return;
    }
    if (Document *slide = document(WbIds::viewerWorkbookId(workbookId), slideNumber)) {
        m_whiteBoard->setCurrentDocument(slide->workbookId(), slide->sceneId());
        slide->setPointerActive(2, 0);
        m_whiteBoard->setHistoryVisibility(false);
    } else {
        // The presenter points at this participant's own workbook.
        if (!loadingInto(wb))
            m_whiteBoard->setCurrentDocument(wb, slideNumber);
    }
    m_whiteBoard->emitPresenterChanged(true);
}

void WhiteboardNetworkCallback::onRemove(quint16 workbookId, quint16 slideId)
{
    endQuietRun();
    replayHeldRun();
    if (!m_whiteBoard || !fromPresenter("removal"))
        return;
    const int viewerId = WbIds::viewerWorkbookId(workbookId);
    const int wb = WbIds::toSigned(workbookId);
    const int slideNumber = WbIds::toSigned(slideId);
    if (viewerId >= 0 && slideNumber >= 0)
        m_whiteBoard->removeViewerSlide(viewerId, slideNumber);
    else if (viewerId >= 0 && slideNumber == -1)
        m_whiteBoard->removeViewerWorkbook(viewerId);
    else if (wb == -1 && slideNumber == -1)
        m_whiteBoard->removeViewerWorkbooks();
}

void WhiteboardNetworkCallback::onUndoIndex(quint16 workbookId, quint16 slideId, qint32 index, bool flag)
{
    endQuietRun();
    if (!m_whiteBoard || loadingInto(targetWorkbookId(workbookId)) || !fromPresenter("undo index")) {
        replayHeldRun();
        return;
    }
    dropHeldRun(workbookId, slideId, index, flag);
    const int viewerId = WbIds::viewerWorkbookId(workbookId);
    const int slideNumber = WbIds::toSigned(slideId);
    Document *slide = document(viewerId, slideNumber);
    if (!slide) {
        log(QStringLiteral("undo index for workbook %1 slide %2 dropped: no such slide").arg(viewerId).arg(slideNumber));
        return;
    }
    UndoStack *stack = slide->getUndoStack();
    if (flag && index == 0) {
        stack->clear();
        slide->loadBackgroundImage(-1);
        return;
    }
    if (index < 0) {
        log(QStringLiteral("undo index %1 ignored").arg(index));
        return;
    }
    // Beyond the end (the sender has commands this slide could not rebuild): as far as it goes.
    if (index > stack->count())
        log(QStringLiteral("undo index %1 beyond the slide's %2 commands").arg(index).arg(stack->count()));
    m_whiteBoard->setApplyingUndoIndex(true);
    stack->setIndex(index);
    m_whiteBoard->setCurrentDocument(viewerId, slideNumber);
    m_whiteBoard->setApplyingUndoIndex(false);
    if (KrLog::wants(99))
        KrLog::log(QStringLiteral("WB receiver: Shared Slide %1: history at step %2 of %3")
                       .arg(slideNumber)
                       .arg(stack->index())
                       .arg(stack->count()),
                   99);
}

void WhiteboardNetworkCallback::onImageData(quint16 workbookId, quint16 imageId, const QString &name,
                                            const QByteArray &bytes)
{
    endQuietRun();
    replayHeldRun();
    if (!m_whiteBoard)
        return;
    const int image = WbIds::toSigned(imageId);
    m_whiteBoard->SlotEmitDebugLogMessage(QStringLiteral("WB Image received - workbookId:%1 imageId:%2 imageSize:%3")
                                              .arg(WbIds::viewerWorkbookId(workbookId))
                                              .arg(image)
                                              .arg(bytes.size()),
                                          false);
    if (bytes.isEmpty())
        return;
    if (image < 0 || image > WbImageStore::MaxImageId) {
        log(QStringLiteral("picture with image id %1 dropped").arg(image));
        return;
    }
    IKR_Workbook *book = m_whiteBoard->workbook(targetWorkbookId(workbookId));
    if (!book || !book->imageStore())
        return;
    WbImageStore *store = book->imageStore();
    // Each picture decodes to its header's size: what this sender's workbooks would hold together
    // is checked before it is kept, so a few megabytes of messages never take gigabytes.
    qint64 held = 0;
    m_pictureWorkbooks.insert(book->id());
    for (auto it = m_pictureWorkbooks.begin(); it != m_pictureWorkbooks.end();) {
        IKR_Workbook *other = m_whiteBoard->workbook(*it);
        if (!other || !other->imageStore()) {
            it = m_pictureWorkbooks.erase(it);
            continue;
        }
        held += other->imageStore()->pixels();
        ++it;
    }
    const qint64 pixels = WbImageStore::declaredPixels(bytes);
    const qint64 replaced = store->contains(image) ? store->entry(image).pixels : 0;
    if (held - replaced + pixels > MaxSenderPixels || !store->storeImageData(image, bytes, name)) {
        ++m_refusedPictures;
        m_whiteBoard->SlotEmitDebugLogMessage(
            QStringLiteral("WB Image refused - imageId:%1 of %2 x 1000000 pixels: the pictures would take more than "
                           "%3 x 1000000 pixels")
                .arg(image)
                .arg(pixels / 1000000)
                .arg(MaxSenderPixels / 1000000),
            false);
        return;
    }
    book->updateImagesFromCache();
}

void WhiteboardNetworkCallback::onImageLink(quint16 workbookId, quint16 slideId, quint16 imageId, bool linked)
{
    endQuietRun();
    replayHeldRun();
    if (!m_whiteBoard)
        return;
    IKR_Workbook *book = m_whiteBoard->workbook(targetWorkbookId(workbookId));
    if (!book)
        return;
    const int slideNumber = WbIds::toSigned(slideId);
    const int image = WbIds::toSigned(imageId);
    m_whiteBoard->SlotEmitDebugLogMessage(QStringLiteral("WB Image link: workbook=%1 slide=%2 imageId=%3 isLinked=%4")
                                              .arg(book->id())
                                              .arg(slideNumber)
                                              .arg(image)
                                              .arg(linked ? 1 : 0),
                                          false);
    if (WbImageStore *store = book->imageStore())
        store->setImageLink(nullptr, image, slideNumber, linked);
    book->updateImagesFromCache();
}

void WhiteboardNetworkCallback::onInfo(quint16 workbookId, quint16 slideId, const QVariantMap &map)
{
    endQuietRun();
    replayHeldRun();
    if (!m_whiteBoard || !fromPresenter("slide or presentation information"))
        return;
    const int wb = WbIds::toSigned(workbookId);
    const int slideNumber = WbIds::toSigned(slideId);
    const QString state = QStringLiteral("wb_presentation_state");
    if (wb == -1 && slideNumber == -1 && map.contains(state)) {
        const QString text = map.value(state).toString();
        if (text == QLatin1String("wb_presentation_started"))
            m_whiteBoard->SignalWhiteboardPresentationStarted(true);
        else if (text == QLatin1String("wb_presentation_stopped"))
            m_whiteBoard->SignalWhiteboardPresentationStarted(false);
        return;
    }
    bool isNumber = false;
    int kind = map.value(QStringLiteral("type")).toInt(&isNumber);
    if (!isNumber)
        kind = 0;
    const QString slideName = QStringLiteral("slideName");
    const QString workbookName = QStringLiteral("workbookName");
    const auto passNames = [&] {
        if (map.contains(slideName))
            m_whiteBoard->setViewerSlideName(map.value(slideName).toString());
        if (map.contains(workbookName))
            m_whiteBoard->setViewerWorkbookName(map.value(workbookName).toString());
    };
    const int viewerId = WbIds::viewerWorkbookId(workbookId);

    if (slideNumber == -1) {
        m_whiteBoard->setWorkbookInfo(map);
        if (m_remote) {
            if (!m_whiteBoard->workbook(viewerId))
                m_whiteBoard->showViewerWorkbook(true, viewerId);
            passNames();
        } else {
            m_workbookId = m_whiteBoard->newWorkbook(false, -1, QStringLiteral("workbook"), true, true, true);
        }
        return;
    }

    if (!m_remote) {
        if (m_workbookId < 0)
            return;
        GraphicsScene *scene = m_whiteBoard->scene(m_workbookId, slideNumber);
        if (!scene)
            scene = m_whiteBoard->addSlide(false, m_workbookId, slideNumber, kind);
        if (scene)
            scene->setSlideInfo(map);
        return;
    }
    if (m_whiteBoard->isPresenter())
        return;
    // A slide the viewer has already takes the new size and name like a new one.
    GraphicsScene *scene = m_whiteBoard->scene(viewerId, slideNumber);
    if (!scene)
        scene = m_whiteBoard->addSlide(false, viewerId, slideNumber, kind);
    if (!scene) {
        m_whiteBoard->showViewerWorkbook(true, viewerId);
        scene = m_whiteBoard->addSlide(false, viewerId, slideNumber, kind);
    }
    if (scene) {
        const QRectF rect = map.value(QStringLiteral("slideRect")).toRectF();
        if (!rect.isNull())
            scene->setBackgroundRect(rect);
        m_whiteBoard->setCurrentDocument(viewerId, slideNumber);
        m_whiteBoard->requestPointerSettings();
        passNames();
    }
    m_whiteBoard->SignalWhiteboardPresentationStarted(true);
    m_whiteBoard->emitPresenterChanged(true);
}

void WhiteboardNetworkCallback::onGeneric(const QVariantMap &map)
{
    endQuietRun();
    replayHeldRun();
    if (!m_whiteBoard)
        return;
    if (map.contains(QStringLiteral("openUrl"))) {
        openUrl(map);
    } else if (map.contains(QStringLiteral("dupplicateSharedSlide"))) {
        const QString target = map.value(QStringLiteral("dupplicateSharedSlide")).toString();
        const QString slideName = map.value(QStringLiteral("slideName")).toString();
        const QString workbookName = map.value(QStringLiteral("workbookName")).toString();
        m_whiteBoard->setSharedSlideReceived(true);
        const QString callId = m_whiteBoard->localCallId().toUpper();
        const bool forMe = target.isEmpty() || (!callId.isEmpty() && target.toUpper().contains(callId));
        const QString workbookKey = QStringLiteral("workbookId");
        const QString slideKey = QStringLiteral("slideId");
        if (forMe) {
            if (map.contains(workbookKey) && map.contains(slideKey))
                m_whiteBoard->duplicateSharedSlideAt(map.value(workbookKey).toInt() ^ WbIds::ViewerWorkbookBit,
                                                     map.value(slideKey).toInt(), slideName, workbookName);
            else
                m_whiteBoard->duplicateSharedSlide(slideName, workbookName);
        } else if (target.contains(QLatin1String("all"))) {
            m_whiteBoard->duplicateSharedSlide(slideName, workbookName);
        }
        // Taking the presentation is for the participant the copy names, never for "all" or
        // for a copy that names nobody.
        const bool named = !callId.isEmpty() && target.toUpper().contains(callId);
        if (map.value(QStringLiteral("grantPresentation")).toBool()) {
            if (named)
                m_whiteBoard->SignalWhiteBoardForceGrantPresentation();
            else
                log(QStringLiteral("a copy's presentation grant ignored: it does not name this participant"));
        }
    } else if (map.contains(QStringLiteral("videoCommand"))) {
        videoCommand(map);
    }
}

void WhiteboardNetworkCallback::openUrl(const QVariantMap &map)
{
    const QString url = map.value(QStringLiteral("openUrl")).toString().trimmed();
    // A participant's address never opens a local file or another program's scheme, and opens
    // only when the user agrees.
    if (!isWebAddress(url)) {
        log(QStringLiteral("address from a participant refused: not a web address"));
        return;
    }
    if (!m_whiteBoard->confirmOpenUrl(url)) {
        log(QStringLiteral("address from a participant not opened: the user declined"));
        return;
    }
    m_whiteBoard->openUrl(url, false);
}

void WhiteboardNetworkCallback::videoCommand(const QVariantMap &map)
{
    const int workbookId = map.value(QStringLiteral("workbookId")).toInt() ^ WbIds::ViewerWorkbookBit;
    const int sceneId = map.value(QStringLiteral("sceneId")).toInt();
    const int itemId = map.value(QStringLiteral("itemId")).toInt();
    GraphicsScene *scene = m_whiteBoard->scene(workbookId, sceneId);
    Item *item = scene ? scene->itemById(itemId) : nullptr;
    if (!item) {
        log(QStringLiteral("movie command for item %1 dropped: no such item").arg(itemId));
        return;
    }
    if (item->type() != Movie::TypeId) {
        log(QStringLiteral("movie command for item %1 refused: not a movie").arg(itemId));
        return;
    }
    const QString command = map.value(QStringLiteral("videoCommand")).toString();
    if (Movie::applyVideoCommand(item, command))
        return;
    if (command.contains(QLatin1String("delete"))) {
        // The sender's stack gets no command for this, so neither does ours: the later undo
        // indexes of the slide stay aligned. The movie only leaves the slide; its add command
        // still owns it, so nothing is left pointing at a freed item.
        Movie::applyVideoCommand(item, QStringLiteral("stop,0"));
        scene->removeShape(item);
    }
}

// --- Pointers and live text ---

void WhiteboardNetworkCallback::onPointer(quint16 workbookId, quint16 slideId, quint8 number, bool visible,
                                          const QVariantMap &map)
{
    endQuietRun();
    replayHeldRun();
    if (!m_whiteBoard)
        return;
    const int wb = WbIds::toSigned(workbookId);
    const int slideNumber = WbIds::toSigned(slideId);
    const int pointerId = qint8(number);
    if (wb == -1 && slideNumber == -1 && !visible) {
        const bool settings = map.contains(QStringLiteral("cp")) || map.contains(QStringLiteral("lp"))
                              || map.contains(QStringLiteral("pn"));
        if (settings && !map.contains(QStringLiteral("gpp")) && !fromPresenter("pointer setting"))
            return;
        if (map.contains(QStringLiteral("gpp"))) {
            // Only the presenter holds the settings a participant asks for.
            if (!m_whiteBoard->isPresenter())
                return;
            if (m_remote && !m_sender.isEmpty())
                m_whiteBoard->sendBoardToLateViewer(m_sender);
            m_whiteBoard->sendCurrentSlide(-2, -2, m_whiteBoard->isPointerVisible() && m_whiteBoard->isPointerOn());
            m_whiteBoard->sendPointerNamesShown(m_whiteBoard->showPointerNames());
            m_whiteBoard->sendPointersLocked(m_whiteBoard->pointersLocked());
        } else if (map.contains(QStringLiteral("cp"))) {
            const bool all = map.value(QStringLiteral("cp")).toBool();
            log(all ? QStringLiteral("pointers cleared by the presenter: all")
                    : QStringLiteral("pointers cleared by the presenter: the guests'"));
            m_whiteBoard->clearPointers(all);
            m_whiteBoard->stopPointing();
        } else if (map.contains(QStringLiteral("lp"))) {
            const bool locked = map.value(QStringLiteral("lp")).toBool();
            log(locked ? QStringLiteral("pointers locked by the presenter")
                       : QStringLiteral("pointers unlocked by the presenter"));
            m_whiteBoard->setPointersLocked(locked);
        } else if (map.contains(QStringLiteral("pn"))) {
            const bool shown = map.value(QStringLiteral("pn")).toBool();
            log(shown ? QStringLiteral("pointer names shown by the presenter")
                      : QStringLiteral("pointer names hidden by the presenter"));
            m_whiteBoard->setPointerNamesShown(shown);
        }
        return;
    }
    const QPointF position = map.value(QStringLiteral("p")).toPointF();
    if (!onSlide(position)) {
        log(QStringLiteral("pointer %1 dropped: position off any slide").arg(pointerId));
        return;
    }
    const QString name = map.value(QStringLiteral("name")).toString();
    QString idText = map.value(QStringLiteral("pointerIdStr")).toString();
    bool presenterPointer = map.value(QStringLiteral("pr")).toBool();
    // Only the presenter relays other participants' pointers: anybody else points under its own
    // call id, never as another participant or as the presenter.
    if (m_remote && !m_sender.isEmpty()
        && m_sender.compare(m_whiteBoard->whiteboardPresenter(), Qt::CaseInsensitive) != 0) {
        idText = m_sender;
        presenterPointer = false;
    }
    if (Document *slide = document(WbIds::viewerWorkbookId(workbookId), slideNumber)) {
        if (pointerId != 0) {
            if (visible) {
                // Where a participant points and whether its name shows beside the pointer; no more
                // than the slide itself shows.
                log(QStringLiteral("Shared Slide %1: pointer of '%2' at (%3, %4), name %5")
                        .arg(slide->slideId())
                        .arg(name)
                        .arg(position.x())
                        .arg(position.y())
                        .arg(m_whiteBoard->showPointerNames() ? QStringLiteral("shown") : QStringLiteral("hidden")));
            }
            m_whiteBoard->updatePointer(wb, slideNumber, pointerId, position, name, visible, idText,
                                        presenterPointer);
        } else if (visible) {
            slide->setPointerActive(0, 0);
            slide->setPointerPos(position.toPoint());
            slide->update();
        } else {
            slide->setPointerActive(2, 0);
            slide->update();
        }
    } else if (document(wb, slideNumber)) {
        m_whiteBoard->updatePointer(wb, slideNumber, pointerId, position, name, visible, idText, false);
    }
}

void WhiteboardNetworkCallback::onLiveText(quint16 workbookId, quint16 slideId, quint8 number, bool visible,
                                           const QVariantMap &map)
{
    endQuietRun();
    replayHeldRun();
    if (!m_whiteBoard)
        return;
    const int wb = WbIds::toSigned(workbookId);
    const int slideNumber = WbIds::toSigned(slideId);
    if (wb == -1 && slideNumber == -1 && !visible && map.contains(QStringLiteral("gpp")))
        return;
    if (!fromPresenter("live text"))
        return;
    const int textItemId = qint8(number);
    const int viewerId = WbIds::viewerWorkbookId(workbookId);
    const QPointF position = map.value(QStringLiteral("p")).toPointF();
    const QRectF editorRect = map.value(QStringLiteral("r")).toRectF();
    if (!onSlide(position) || !onSlide(editorRect)) {
        log(QStringLiteral("live text dropped: place off any slide"));
        return;
    }
    const QString name = map.value(QStringLiteral("name")).toString();
    const QString idText = map.value(QStringLiteral("pointerIdStr")).toString();
    if (document(viewerId, slideNumber)) {
        const QString tabKey = QStringLiteral("tabspacing");
        const double tabSpacing = map.contains(tabKey) ? map.value(tabKey).toReal() : 8.0;
        m_whiteBoard->showLiveText(viewerId, slideNumber, textItemId, position, name, visible, idText,
                                   map.value(QStringLiteral("pr")).toBool(), editorRect,
                                   map.value(QStringLiteral("h")).toString(), tabSpacing);
    } else if (document(wb, slideNumber)) {
        m_whiteBoard->updatePointer(wb, slideNumber, textItemId, position, name, visible, idText, false);
    }
}

} // namespace KR
