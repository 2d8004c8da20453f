#include "workbookfile.h"

#include "workbook.h"
#include "workbookload.h"

#include "whiteboard/network/wbmessage.h"
#include "whiteboard/network/wbmessagekind.h"
#include "whiteboard/network/wbreadahead.h"
#include "whiteboard/network/wbnetworkimpl.h"
#include "whiteboard/receiver/whiteboardnetworkcallback.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/scene/undostack.h"

#include "app/core/krfilewriter.h"

#include <QtCore/QFile>
#include <QtCore/QtEndian>

namespace KR {

namespace {

constexpr int HeaderSize = 8;
// Kind, workbook id and slide id open every info message.
constexpr int InfoIdsSize = 5;

// Gaps up to this are read through rather than sought over.
constexpr qint64 ReadThroughSize = 64 * 1024;

// Brings the device to pos. A seek is a system call each, and a file holds tens of thousands of
// short messages: a short gap ahead is read through the device's buffer instead.
bool advanceTo(QIODevice *file, qint64 pos, QByteArray *scratch)
{
    const qint64 gap = pos - file->pos();
    if (gap < 0 || gap > ReadThroughSize)
        return file->seek(pos);
    if (scratch->size() < gap)
        scratch->resize(int(ReadThroughSize));
    return file->read(scratch->data(), gap) == gap;
}

} // namespace

QString WorkbookFile::formatError(const QString &detail)
{
    QString text = QStringLiteral("E1010006: ") + QObject::tr("The target file isn't in the correct format");
    if (!detail.isEmpty())
        text += QStringLiteral(" (") + detail + QLatin1Char(')');
    return text;
}

namespace {

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// Marks the owner as writing a file for as long as it lives.
class Serializing
{
public:
    explicit Serializing(SharedWhiteBoard *owner)
        : m_owner(owner)
        , m_was(owner && owner->isSerializing())
    {
        if (m_owner)
            m_owner->setSerializing(true);
    }
    ~Serializing()
    {
        if (m_owner)
            m_owner->setSerializing(m_was);
    }

private:
    SharedWhiteBoard *m_owner;
    bool m_was;
};

} // namespace

namespace {

// Keeps the blocks of a workbook file in memory, in order. The short messages (thousands of
// them) are laid end to end in one block as they come: each message's own buffer is larger than
// the message and freed at once for the next, rather than kept, which touched megabytes of new
// memory on the GUI thread. A picture's block is shared, not copied.
class BlockCollector : public WbNetworkImpl
{
    static constexpr int SharedBlockSize = 64 * 1024;

public:
    BlockCollector(SharedWhiteBoard *owner, QList<QByteArray> *blocks)
        : WbNetworkImpl(owner)
        , m_blocks(blocks)
    {
    }
    bool sink(const QByteArray &block) override
    {
        // A large block (a slide's history written ahead) is shared as it is.
        if (block.size() >= SharedBlockSize) {
            flush();
            m_blocks->append(block);
            return true;
        }
        m_run.append(block);
        return true;
    }
    // Ends the run of short messages; the next message starts a new block.
    void flush()
    {
        if (!m_run.isEmpty())
            m_blocks->append(m_run);
        m_run.clear();
    }
    // The same bytes as the framed message, in two blocks: the picture's own bytes are shared with
    // the image store rather than copied (megabytes each, on the GUI thread).
    bool sendImageData(quint16 workbookId, quint16 imageId, const QString &name, const QByteArray &bytes) override
    {
        WbMessage head;
        head.write(quint8(ImageData)).write(workbookId).write(imageId).write(name.toUtf8()).write(qint64(bytes.size()));
        QByteArray prefix = head.finish();
        quint64 length = quint64(prefix.size() - 8) + quint64(bytes.size());
        for (int i = 7; i >= 0; --i) {
            prefix[i] = char(length & 0xFF);
            length >>= 8;
        }
        m_run.append(prefix);
        flush();
        m_blocks->append(bytes);
        return true;
    }

private:
    QList<QByteArray> *m_blocks;
    QByteArray m_run;
};

} // namespace

bool WorkbookFile::snapshot(SharedWhiteBoard *owner, Workbook *book, const QString &path, bool compressed,
                            const QString &clientInfo, QList<QByteArray> *blocks, QString *error)
{
    if (!book)
        return fail(error, QObject::tr("There is no workbook to save"));
    // A diagram's items and connectors cannot be stored the way other slides' shapes are:
    // refused rather than reopened as an empty slide.
    for (GraphicsView *view : book->slideViews()) {
        GraphicsScene *scene = view->graphicsScene();
        if (scene && scene->slideKind() == Workbook::DiagramSlide && !scene->getUndoStack()->isEmpty())
            return fail(error, Workbook::diagramNotKeptText(view->name()));
    }
    blocks->clear();
    Serializing serializing(owner);
    book->clearSelections();
    BlockCollector sink(owner, blocks);
    blocks->append(magic());
    book->saveAdditionalInfo(&sink, 0, path, clientInfo, true, compressed);
    sink.sendGeneric(QVariantMap());
    book->saveSlides(&sink, false, 0, compressed);
    sink.sendGeneric(QVariantMap());
    GraphicsScene *current = book->currentScene();
    sink.sendCurrentSlide(0, quint16(current ? current->sceneId() : -1), false);
    book->imageStore()->saveImages(owner, &sink);
    sink.flush();
    return true;
}

bool WorkbookFile::write(const QString &path, const QList<QByteArray> &blocks, QString *error, bool tellUser,
                         const BeforeReplace &beforeReplace)
{
    KrFileWriter file(path, tellUser ? KrFileWriter::TellUser : KrFileWriter::CallerTells);
    for (const QByteArray &block : blocks) {
        if (!file.write(block))
            break;
    }
    if (file.prepare() && beforeReplace && !beforeReplace()) {
        file.cancel();
        return fail(error, QString());
    }
    if (!file.commit())
        return fail(error, QObject::tr("Cannot write %1: %2").arg(path, file.errorString()));
    return true;
}

bool WorkbookFile::save(SharedWhiteBoard *owner, Workbook *book, const QString &path, bool compressed,
                        const QString &clientInfo, QString *error, const BeforeReplace &beforeReplace,
                        const Writer &writer)
{
    if (!book)
        return fail(error, QObject::tr("There is no workbook to save"));
    // What a successful save changes on the workbook, put back when it fails.
    const bool wasModified = book->isModified();
    const QString oldFileName = book->fileName();
    QList<QPair<GraphicsScene *, int>> savedIndexes;
    for (GraphicsView *view : book->slideViews()) {
        if (GraphicsScene *scene = view->graphicsScene())
            savedIndexes << qMakePair(scene, scene->savedUndoIndex());
    }
    QList<QByteArray> blocks;
    if (!snapshot(owner, book, path, compressed, clientInfo, &blocks, error))
        return false;
    const bool written = writer ? writer(path, blocks, error, beforeReplace)
                                : write(path, blocks, error, false, beforeReplace);
    blocks.clear();
    if (written)
        return true;
    for (const auto &saved : savedIndexes)
        saved.first->setSavedUndoIndex(saved.second);
    book->setFileName(oldFileName);
    if (wasModified)
        book->setModified(true);
    return false;
}

Workbook *WorkbookFile::open(SharedWhiteBoard *owner, const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, QObject::tr("Cannot open %1: %2").arg(path, file.errorString()));
        return nullptr;
    }
    return open(owner, &file, path, error);
}

Workbook *WorkbookFile::open(SharedWhiteBoard *owner, QIODevice *file, const QString &name, QString *error)
{
    if (!owner) {
        fail(error, QObject::tr("There is no whiteboard to open %1 in").arg(name));
        return nullptr;
    }
    WorkbookLoad load(owner, file, name);
    load.run(0, true);
    Workbook *book = load.workbook();
    if (!book) {
        fail(error, load.error());
        return nullptr;
    }
    WorkbookLoad::tellRefusedPictures(owner, name, load.refusedPictures());
    return book;
}

bool WorkbookFile::check(QIODevice *file, QString *error)
{
    const QByteArray head = magic();
    if (file->read(head.size()) != head)
        return fail(error, formatError(QString()));
    const qint64 size = file->size();
    qint64 pos = head.size();
    if (pos == size)
        return fail(error, formatError(QObject::tr("the file holds no workbook")));
    bool first = true;
    int slides = 0;
    QByteArray scratch;
    while (pos < size) {
        if (!advanceTo(file, pos, &scratch))
            return fail(error, formatError(QObject::tr("unreadable at byte %1").arg(pos)));
        // Read onto the stack: a file holds tens of thousands of messages.
        char header[HeaderSize];
        if (file->read(header, HeaderSize) != HeaderSize)
            return fail(error, formatError(QObject::tr("the file ends inside a message header")));
        const qint64 length = qFromBigEndian<qint64>(header);
        const qint64 left = size - pos - HeaderSize;
        if (length <= 0)
            return fail(error, formatError(QObject::tr("a message at byte %1 is empty").arg(pos)));
        if (length > left)
            return fail(error, formatError(QObject::tr("a message at byte %1 claims %2 bytes, %3 are left")
                                               .arg(pos)
                                               .arg(length)
                                               .arg(left)));
        char ids[InfoIdsSize];
        const bool info =
            length >= InfoIdsSize && file->read(ids, InfoIdsSize) == InfoIdsSize && quint8(ids[0]) == Info;
        const bool workbookInfo = info && quint8(ids[3]) == 0xFF && quint8(ids[4]) == 0xFF;
        if (first) {
            if (!workbookInfo)
                return fail(error, formatError(QObject::tr("the file does not start with the workbook info")));
            first = false;
        } else if (info && !workbookInfo && ++slides > Workbook::MaxSlides) {
            // Refused before any slide is built, rather than cut short.
            return fail(error, formatError(QObject::tr("more than %1 slides").arg(Workbook::MaxSlides)));
        }
        pos += HeaderSize + length;
    }
    return file->seek(head.size()) || fail(error, formatError(QString()));
}

bool WorkbookFile::read(SharedWhiteBoard *owner, const QString &path, IKR_WhiteboardNetworkCallback *receiver,
                        QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QObject::tr("Cannot open %1: %2").arg(path, file.errorString()));
    return read(owner, &file, receiver, error);
}

namespace {

// What the reader's decoding thread does ahead of the slides being built: a file's pictures come
// after all of its shapes, so each starts decoding as soon as it is read; plain shapes are made
// and loaded as their commands are decoded, and the building thread only puts them on their
// slides.
class ReadHelper : public WbReadAhead::Helper
{
public:
    ReadHelper(WbPicturesAhead *pictures, WhiteboardNetworkCallback *receiver)
        : m_pictures(pictures)
        , m_receiver(receiver)
    {
    }
    void pictureRead(quint16 imageId, const QByteArray &bytes) override
    {
        if (m_pictures && imageId <= WbImageStore::MaxImageId)
            m_pictures->start(imageId, bytes);
    }
    std::shared_ptr<void> prepareCommand(quint16, quint16, qint32 itemId, qint32, QVariantMap &map) override
    {
        std::unique_ptr<Item> shape =
            m_receiver ? WhiteboardNetworkCallback::makeShapeAhead(itemId, map) : nullptr;
        if (!shape)
            return nullptr;
        // A local receiver needs nothing of an add command's map but the shape made of it (a
        // viewer's keeps it to tell a slide sent again).
        if (!m_receiver->isRemote())
            map.clear();
        return std::make_shared<std::unique_ptr<Item>>(std::move(shape));
    }
    void deliverPrepared(std::shared_ptr<void> made, quint16 workbookId, quint16 slideId, qint32 itemId,
                         qint32 stackPos, const QVariantMap &map) override
    {
        auto shape = std::static_pointer_cast<std::unique_ptr<Item>>(made);
        m_receiver->onCommand(workbookId, slideId, itemId, stackPos, map, std::move(*shape));
    }

private:
    WbPicturesAhead *m_pictures;
    WhiteboardNetworkCallback *m_receiver;
};

} // namespace

std::unique_ptr<WbReadAhead::Helper> WorkbookFile::readHelper(WbPicturesAhead *pictures,
                                                              WhiteboardNetworkCallback *receiver)
{
    return std::make_unique<ReadHelper>(pictures, receiver);
}

bool WorkbookFile::read(SharedWhiteBoard *owner, QIODevice *file, IKR_WhiteboardNetworkCallback *receiver,
                        QString *error, WbPicturesAhead *pictures)
{
    Q_UNUSED(owner)
    if (!file->seek(0) || !check(file, error))
        return false;
    const auto helper = readHelper(pictures, dynamic_cast<WhiteboardNetworkCallback *>(receiver));
    WbReadAhead::read(file, receiver, helper.get());
    return true;
}

} // namespace KR
