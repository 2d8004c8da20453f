#include "wbreadahead.h"

#include "ikr_whiteboardnetworkcallback.h"
#include "wbsave2file.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>

#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace KR {
namespace {

// One receiver call, kept until the receiving thread makes it.
struct Call
{
    enum Kind : quint8 {
        CallState,
        Hello,
        Command,
        Pointer,
        LiveText,
        CurrentSlide,
        Remove,
        UndoIndex,
        ImageData,
        Info,
        Generic,
        ImageLink,
        Hold
    };
    explicit Call(Kind k)
        : kind(k)
    {
    }

    Kind kind;
    bool flag = false;
    quint8 number = 0;
    quint16 workbookId = 0;
    quint16 slideId = 0; // the image id of picture data
    quint16 imageId = 0;
    qint32 itemId = 0; // the index of an undo index
    qint32 stackPos = 0;
    quint32 state = 0;
    QString name;
    QByteArray bytes;
    QVariantMap map;
    std::shared_ptr<void> made; // what the helper made of a command ahead

    void deliver(IKR_WhiteboardNetworkCallback *to, WbReadAhead::Helper *helper)
    {
        switch (kind) {
        case CallState: to->onCallState(state); break;
        case Hello: to->onHello(map); break;
        case Command:
            if (made)
                helper->deliverPrepared(std::move(made), workbookId, slideId, itemId, stackPos, map);
            else
                to->onCommand(workbookId, slideId, itemId, stackPos, map);
            break;
        case Pointer: to->onPointer(workbookId, slideId, number, flag, map); break;
        case LiveText: to->onLiveText(workbookId, slideId, number, flag, map); break;
        case CurrentSlide: to->onCurrentSlide(workbookId, slideId, flag); break;
        case Remove: to->onRemove(workbookId, slideId); break;
        case UndoIndex: to->onUndoIndex(workbookId, slideId, itemId, flag); break;
        case ImageData: to->onImageData(workbookId, slideId, name, bytes); break;
        case Info: to->onInfo(workbookId, slideId, map); break;
        case Generic: to->onGeneric(map); break;
        case ImageLink: to->onImageLink(workbookId, slideId, imageId, flag); break;
        case Hold: to->onHold(workbookId, slideId, flag); break;
        }
    }
};

using Batch = std::vector<Call>;

// Calls go over in batches, so that the threads meet once per batch rather than per message. The
// decoder waits while enough is queued: a file decoded far ahead would only hold memory.
constexpr size_t BatchCalls = 256;
constexpr qint64 BatchBytes = 4 << 20;
constexpr size_t MaxQueuedBatches = 16;

class Queue
{
public:
    explicit Queue(std::function<void()> ready)
        : m_ready(std::move(ready))
    {
    }
    // Answers false once the reader has stopped taking batches.
    bool put(Batch &&batch)
    {
        // What the receiver gave back is freed on this thread (the decoder's, where it was made)
        // once the lock is let go: the decoder's allocator gets its memory back to use again.
        std::deque<Batch> spent;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_closed || m_batches.size() < MaxQueuedBatches; });
        if (m_closed)
            return false;
        m_batches.push_back(std::move(batch));
        m_changed.notify_all();
        spent.swap(m_spent);
        const bool tell = std::exchange(m_wanted, false);
        lock.unlock();
        if (tell && m_ready)
            m_ready();
        return true;
    }
    void giveBack(Batch &&batch)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_closed)
            m_spent.push_back(std::move(batch));
    }
    enum Taken { Took, Empty, Over };
    // Over once the decoder has finished and everything was taken, or the queue closed; Empty
    // (without wait) when nothing is decoded yet: ready is called once something is.
    Taken take(Batch *batch, bool wait)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (wait)
            m_changed.wait(lock, [this] { return m_closed || m_finished || !m_batches.empty(); });
        if (m_closed || (m_finished && m_batches.empty()))
            return Over;
        if (m_batches.empty()) {
            m_wanted = true;
            return Empty;
        }
        *batch = std::move(m_batches.front());
        m_batches.pop_front();
        m_changed.notify_all();
        return Took;
    }
    void finish()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_finished = true;
        m_changed.notify_all();
        const bool tell = std::exchange(m_wanted, false);
        lock.unlock();
        if (tell && m_ready)
            m_ready();
    }
    void close()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        m_batches.clear();
        m_spent.clear();
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Batch> m_batches;
    std::deque<Batch> m_spent;
    bool m_finished = false;
    bool m_closed = false;
    // The receiving thread found nothing and waits to be told.
    bool m_wanted = false;
    std::function<void()> m_ready;
};

// The decoding thread's receiver: keeps each call for the other thread.
class Recorder : public IKR_WhiteboardNetworkCallback
{
public:
    Recorder(Queue *queue, WbReadAhead::Helper *helper)
        : m_queue(queue)
        , m_helper(helper)
    {
        m_batch.reserve(BatchCalls);
    }

    void flush()
    {
        if (!m_batch.empty() && m_open)
            m_open = m_queue->put(std::move(m_batch));
        m_batch = Batch();
        m_batch.reserve(BatchCalls);
        m_bytes = 0;
    }

    void onCallState(quint32 state) override
    {
        Call c = make(Call::CallState);
        c.state = state;
        add(std::move(c));
    }
    void onHello(const QVariantMap &map) override
    {
        Call c = make(Call::Hello);
        c.map = map;
        add(std::move(c));
    }
    void onCommand(quint16 workbookId, quint16 slideId, qint32 itemId, qint32 stackPos,
                   const QVariantMap &map) override
    {
        Call c = make(Call::Command, workbookId, slideId);
        c.itemId = itemId;
        c.stackPos = stackPos;
        c.map = map;
        if (m_helper && m_open)
            c.made = m_helper->prepareCommand(workbookId, slideId, itemId, stackPos, c.map);
        add(std::move(c));
    }
    void onPointer(quint16 workbookId, quint16 slideId, quint8 number, bool visible, const QVariantMap &map) override
    {
        add(marker(Call::Pointer, workbookId, slideId, number, visible, map));
    }
    void onLiveText(quint16 workbookId, quint16 slideId, quint8 number, bool visible, const QVariantMap &map) override
    {
        add(marker(Call::LiveText, workbookId, slideId, number, visible, map));
    }
    void onCurrentSlide(quint16 workbookId, quint16 slideId, bool flag) override
    {
        Call c = make(Call::CurrentSlide, workbookId, slideId);
        c.flag = flag;
        add(std::move(c));
    }
    void onRemove(quint16 workbookId, quint16 slideId) override { add(make(Call::Remove, workbookId, slideId)); }
    void onUndoIndex(quint16 workbookId, quint16 slideId, qint32 index, bool flag) override
    {
        Call c = make(Call::UndoIndex, workbookId, slideId);
        c.itemId = index;
        c.flag = flag;
        add(std::move(c));
    }
    void onImageData(quint16 workbookId, quint16 imageId, const QString &name, const QByteArray &bytes) override
    {
        if (m_helper && m_open)
            m_helper->pictureRead(imageId, bytes);
        Call c = make(Call::ImageData, workbookId, imageId);
        c.name = name;
        c.bytes = bytes;
        m_bytes += bytes.size();
        add(std::move(c));
    }
    void onInfo(quint16 workbookId, quint16 slideId, const QVariantMap &map) override
    {
        Call c = make(Call::Info, workbookId, slideId);
        c.map = map;
        add(std::move(c));
    }
    void onGeneric(const QVariantMap &map) override
    {
        Call c = make(Call::Generic);
        c.map = map;
        add(std::move(c));
    }
    void onImageLink(quint16 workbookId, quint16 slideId, quint16 imageId, bool linked) override
    {
        Call c = make(Call::ImageLink, workbookId, slideId);
        c.imageId = imageId;
        c.flag = linked;
        add(std::move(c));
    }
    void onHold(quint16 workbookId, quint16 slideId, bool hold) override
    {
        Call c = make(Call::Hold, workbookId, slideId);
        c.flag = hold;
        add(std::move(c));
    }

private:
    static Call make(Call::Kind kind, quint16 workbookId = 0, quint16 slideId = 0)
    {
        Call c(kind);
        c.workbookId = workbookId;
        c.slideId = slideId;
        return c;
    }
    static Call marker(Call::Kind kind, quint16 workbookId, quint16 slideId, quint8 number, bool visible,
                       const QVariantMap &map)
    {
        Call c = make(kind, workbookId, slideId);
        c.number = number;
        c.flag = visible;
        c.map = map;
        return c;
    }
    void add(Call &&call)
    {
        if (!m_open)
            return; // the reader stopped: the rest of the file is only read through
        m_batch.push_back(std::move(call));
        if (m_batch.size() >= BatchCalls || m_bytes >= BatchBytes)
            flush();
    }

    Queue *m_queue;
    WbReadAhead::Helper *m_helper;
    Batch m_batch;
    qint64 m_bytes = 0;
    bool m_open = true;
};

} // namespace

void WbReadAhead::Helper::pictureRead(quint16, const QByteArray &) {}

std::shared_ptr<void> WbReadAhead::Helper::prepareCommand(quint16, quint16, qint32, qint32, QVariantMap &)
{
    return nullptr;
}

struct WbReadAhead::Stream::Private
{
    explicit Private(std::function<void()> ready)
        : decoded(std::move(ready))
    {
    }
    Queue decoded;
    std::atomic<bool> stopped{false};
    std::unique_ptr<QThread> decoder;
    Batch batch;
    size_t next = 0;
    bool over = false;
};

WbReadAhead::Stream::Stream(Decode decode, Helper *helper, std::function<void()> ready)
    : d(std::make_unique<Private>(std::move(ready)))
    , m_helper(helper)
{
    // A thread of Qt's own: the helper makes Qt objects on it, and may start more threads from it.
    Queue *decoded = &d->decoded;
    const std::atomic<bool> *stopped = &d->stopped;
    d->decoder.reset(QThread::create([decode = std::move(decode), decoded, stopped, helper] {
        Recorder recorder(decoded, helper);
        decode(&recorder, *stopped);
        recorder.flush();
        decoded->finish();
    }));
    d->decoder->setObjectName(QStringLiteral("KRWbDecodeThread"));
}

WbReadAhead::Stream::~Stream()
{
    // However the reader leaves, the decoder is stopped and waited for before the queue goes.
    d->stopped = true;
    d->decoded.close();
    d->decoder->wait();
}

bool WbReadAhead::Stream::start()
{
    d->decoder->start();
    return d->decoder->isRunning() || d->decoder->isFinished();
}

WbReadAhead::Stream::Progress WbReadAhead::Stream::deliver(IKR_WhiteboardNetworkCallback *receiver,
                                                          qint64 budgetNs, bool wait)
{
    QElapsedTimer clock;
    clock.start();
    // The clock is read every few calls: a plain shape's command takes a few microseconds.
    constexpr int CallsPerLook = 16;
    int sinceLook = 0;
    while (!d->over) {
        if (d->next >= d->batch.size()) {
            if (!d->batch.empty())
                d->decoded.giveBack(std::move(d->batch));
            d->batch = Batch();
            d->next = 0;
            const Queue::Taken taken = d->decoded.take(&d->batch, wait);
            if (taken == Queue::Over)
                d->over = true;
            if (taken != Queue::Took)
                break;
        }
        d->batch[d->next++].deliver(receiver, m_helper);
        if (++sinceLook >= CallsPerLook) {
            sinceLook = 0;
            if (clock.nsecsElapsed() >= budgetNs)
                return More;
        }
    }
    return d->over ? Over : Waiting;
}

void WbReadAhead::read(QIODevice *device, IKR_WhiteboardNetworkCallback *receiver, Helper *helper)
{
    if (!device || !receiver)
        return;
    const auto decode = [device](IKR_WhiteboardNetworkCallback *to, const std::atomic<bool> &) {
        WbSave2File stream(nullptr, nullptr);
        stream.setReadCallback(to);
        stream.read(device);
    };
    // Decoded calls go from the decoder, which has the helper make what it can of the commands as
    // they are decoded, to this thread; what this thread is done with goes back to the decoder to
    // be freed where it was made.
    Stream stream(decode, helper);
    if (!stream.start()) {
        // No thread to be had (nothing was read yet): the same read, one message after the other.
        decode(receiver, std::atomic<bool>(false));
        return;
    }
    stream.deliver(receiver, std::numeric_limits<qint64>::max(), true);
}

} // namespace KR
