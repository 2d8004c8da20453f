/*
 * Takes in packets from the presenter's call and decodes them one at a time, while a worker thread
 * creates and destroys the decoder. Start launches run, which publishes the decoder in m_decoder
 * and stays in its event loop until Stop. Enqueue appends a packet and posts an event to this
 * object, which customEvent turns into a ProcessPackets call on the thread the object lives in.
 * Where both locks are held, m_decodeLock is taken before m_lock.
 */
#include "corvaview/capture/renderthread.h"
#include "corvaview/base/refptr.h"
#include "corvaview/base/threaddebugname.h"
#include "corvaview/capture/fullframezipdecoder.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/packetformat.h"
#include <QtCore/QCoreApplication>

namespace KR {

RenderThread::RenderThread() : DebugObject(QStringLiteral("KR CV Rendering Thread")) {}

RenderThread::~RenderThread() { Stop(); }

// Both pointers are kept without a reference and read when run builds the decoder, so they have to
// be set before Start.
long RenderThread::SetOwner(IRemoteDrawEvent *draw, IDecoderError *errors)
{
    m_draw = draw;
    m_errors = errors;
    return draw ? KR_S_OK : KR_S_FALSE;
}

void RenderThread::SetPresenterCall(const QUuid &call)
{
    QMutexLocker locker(&m_lock);
    m_presenterCall = call;
}

long RenderThread::Start()
{
    if (m_running)
        return KR_S_FALSE;
    m_running = true;
    start(QThread::InheritPriority);
    return KR_S_OK;
}

void RenderThread::run()
{
    SetThreadDebugName(this, "KR CV Render Thread");
    auto *decoder = new FullFrameZipDecoder(m_draw, m_errors, QStringLiteral("FullFrameZipDecoder"));
    if (KR_SUCCEEDED(decoder->Init())) {
        {
            QMutexLocker locker(&m_lock);
            m_decoder = decoder;
        }
        // Packets that came before the decoder existed are decoded now.
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(EventProcess)));
        exec();
    }
    // Waits for a ProcessPackets call in progress, which uses the decoder without holding m_lock.
    // Clearing the pointer next makes later calls return before they reach the deleted decoder.
    QMutexLocker decoding(&m_decodeLock);
    {
        QMutexLocker locker(&m_lock);
        m_decoder = nullptr;
    }
    decoder->Reset();
    delete decoder;
}

long RenderThread::Stop()
{
    if (!m_running)
        return KR_S_FALSE;
    m_running = false;
    quit();
    wait();
    // The packets left are released here, outside the lock.
    std::deque<RefPtr<IPacket>> dropped;
    {
        QMutexLocker locker(&m_lock);
        dropped.swap(m_queue);
    }
    return KR_S_OK;
}

long RenderThread::Enqueue(IPacket *packet)
{
    if (!packet)
        return KR_E_POINTER;
    QUuid sender;
    if (KR_FAILED(packet->GetId(&sender)))
        return KR_E_FAIL;
    {
        QMutexLocker locker(&m_lock);
        // A null presenter id is refused on its own, since a packet with a null sender would
        // otherwise match it.
        if (m_presenterCall.isNull() || sender != m_presenterCall)
            return KR_E_FAIL;
        m_queue.push_back(RefPtr<IPacket>(packet));
    }
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(EventProcess)));
    return KR_S_OK;
}

void RenderThread::customEvent(QEvent *event)
{
    if (int(event->type()) == EventProcess)
        ProcessPackets();
}

bool RenderThread::HasDecoder()
{
    QMutexLocker locker(&m_lock);
    return m_decoder != nullptr;
}

int RenderThread::QueuedPackets()
{
    QMutexLocker locker(&m_lock);
    return int(m_queue.size());
}

long RenderThread::ProcessPackets()
{
    // Entered again from a nested event loop of its own decoding: the lock is this thread's
    // already, and the running call goes on with the queue, this packet included, in order.
    if (m_decodingThread.load() == QThread::currentThreadId())
        return KR_S_FALSE;
    QMutexLocker decoding(&m_decodeLock);
    // Clears the thread mark on every return. Being declared after the decode lock, it is
    // destroyed first, so the mark is gone before another thread can get in.
    struct Decoding {
        std::atomic<Qt::HANDLE> &thread;
        explicit Decoding(std::atomic<Qt::HANDLE> &t) : thread(t) { thread = QThread::currentThreadId(); }
        ~Decoding() { thread = nullptr; }
    } decodingNow(m_decodingThread);
    QMutexLocker locker(&m_lock);
    // Without a decoder the packets wait for it.
    if (!m_decoder)
        return KR_S_FALSE;
    FullFrameZipDecoder *decoder = m_decoder;
    long hr = KR_S_FALSE;
    while (!m_queue.empty()) {
        {
            const RefPtr<IPacket> packet = std::move(m_queue.front());
            m_queue.pop_front();
            // Unlocked while decoding, so Enqueue can append meanwhile; the loop then takes those
            // packets too.
            locker.unlock();
            uchar *data = nullptr;
            int length = 0;
            hr = packet->GetData(&data, &length);
            if (KR_SUCCEEDED(hr) && data && length >= HeaderBytes && data[2] == PacketFormat::ChannelData)
                hr = decoder->Decode(data + HeaderBytes, quint32(length - HeaderBytes), data[3]);
            else
                hr = KR_E_FAIL;
        } // the packet goes before the lock is taken again
        locker.relock();
    }
    // The result of the last packet only: a failed one does not stop those behind it.
    return hr;
}

} // namespace KR

#include "moc_renderthread.cpp"
