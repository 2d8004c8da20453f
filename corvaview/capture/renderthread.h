#pragma once
// RenderThread: owns the viewer's tile decoder and queues the screen-stream packets the
// transport delivers. The decoder is made and destroyed on the thread's own OS thread ("KR CV
// Render Thread"); the packets are decoded on the thread that owns this object (the library's
// main thread), one at a time. Only packets of the presenter's call are taken; packets that
// arrive before the decoder exists wait for it.

#include "corvaview/base/debugobject.h"
#include "corvaview/base/refptr.h"
#include "platform/krhresult.h"
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtCore/QUuid>
#include <atomic>
#include <deque>

namespace KR {

class FullFrameZipDecoder;
class IDecoderError;
class IPacket;
class IRemoteDrawEvent;

class RenderThread : public QThread, public DebugObject
{
    Q_OBJECT

public:
    enum : int { EventProcess = 1001, HeaderBytes = 26 };

    RenderThread();
    ~RenderThread() override;

    // S_FALSE for a null owner.
    long SetOwner(IRemoteDrawEvent *draw, IDecoderError *errors);
    // The identifier of the presenter's call: packets carrying another one are refused. Until
    // it is set, every packet is refused.
    void SetPresenterCall(const QUuid &call);
    long Start();
    long Stop();
    // Queues the packet (with a reference of its own); E_POINTER for null, E_FAIL for a packet
    // that is not from the presenter's call.
    long Enqueue(IPacket *packet);
    long ProcessPackets();

    bool HasDecoder();
    int QueuedPackets();

protected:
    void run() override;
    void customEvent(QEvent *event) override;

private:
    std::atomic<bool> m_running{false};
    IRemoteDrawEvent *m_draw = nullptr;
    IDecoderError *m_errors = nullptr;
    QMutex m_lock; // the queue, the presenter id and the decoder pointer
    std::deque<RefPtr<IPacket>> m_queue;
    QUuid m_presenterCall;
    FullFrameZipDecoder *m_decoder = nullptr;
    QMutex m_decodeLock; // held while a packet is decoded and while the decoder goes away
    // The thread decoding now, or null. A decoder event may run a nested event loop (the viewer
    // pauses before it takes the end of a presentation), where a packet's posted event comes back
    // to ProcessPackets on the same thread: that call leaves the packet to the one running.
    std::atomic<Qt::HANDLE> m_decodingThread{nullptr};
};

} // namespace KR
