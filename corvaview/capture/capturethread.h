#pragma once
// CaptureThread: runs the capture engine on its own OS thread ("KR CV Capture Thread"), takes
// the engine's display descriptions, regions and tiles, writes them as screen-stream packets to
// the call's data stream and paces the frames by the state of that stream: a new frame is asked
// for only once the last tile of the previous one was written and the stream has drained.
//
// The object itself belongs to the library's main thread: its posted events, its pacing timer
// and all packet writing run there. The object is the engine's configuration as well.

#include "corvaview/base/refcountobject.h"
#include "corvaview/base/refptr.h"
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/displaycontext.h"
#include "corvaview/capture/icaptureevent.h"
#include <QtCore/QElapsedTimer>
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtCore/QWaitCondition>
#include <atomic>
#include <deque>
#include <memory>

class QTimer;

namespace KR {

class CaptureEngine;
class INetworkStream;
class INetworkStreamStatistics;
class IPacket;
class IPacketAllocator;
class ScreenStreamWriter;

class CaptureThread : public QThread, public RefCountObject, public CaptureConfig, public ICaptureEvent
{
    Q_OBJECT

public:
    enum : int { EventStart = 1001, EventPause = 1002, EventResume = 1003, EventStop = 1004, EventProcessQueue = 1005 };
    enum : int { StartDelay = 2000, PacingPeriod = 1000, MaxOutstandingBytes = 1000 };

    CaptureThread();
    ~CaptureThread() override;

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT

    long SetEventSink(ICaptureEvent *sink);
    // Takes the packet pool from the source (an IPacketAllocator, or an object that answers for one).
    long SetPacketSource(IBaseObject *source);
    // The call's data stream: its sender (INetworkStream) and its send-queue status
    // (INetworkStreamStatistics). S_FALSE for the call already held or for none.
    long SetCall(IBaseObject *call);
    long StartThread();
    long StopThread();
    long StartPresenting();
    long StopPresenting();
    long Restart();
    long Shutdown();
    long PrepareShareDialog(const QString &text);
    long RequestSnapshot();
    long SetSendRate(int rate);
    long SetUseDriver(bool on) override;

    // ICaptureEvent, called by the engine on the capture thread.
    long ReBootRequired(const QString &text) override;
    long DriverDisabled(const QString &text) override;
    long DriverNotFound(const QString &text) override;
    long UsingDriver(bool on) override;
    long LocalBitmap(const QImage &image) override;
    long DisplayInfo(const DisplayContext *display) override;
    long RegionOfInterest(const QRect &rect) override;
    long TileReady(Tile *tile) override;

    bool IsRunning() const { return m_running.load(); }
    bool IsPresenting() const { return m_presenting; }
    // The engine's ICapture and ICaptureSource while the OS thread runs (for the share dialog).
    CaptureEngine *Engine() const { return m_engine; }
    // The delay of the next capture after a frame of that many tiles.
    static int PacingDelay(int tilesSent);
    // SlotResized's work: when the rectangle differs from the one being captured, the geometry
    // is taken again and capture restarts, presenting again when it was. S_FALSE otherwise.
    long RestartOnGeometry(const QRect &rect);

public slots:
    void SlotTimeout();
    void SlotResized(int screen);

protected:
    void run() override;
    void customEvent(QEvent *event) override;

private:
    struct Command {
        int kind; // 0 display description, 1 region, 2 tile
        RefPtr<Tile> tile;
        QRect rect;
    };
    enum StartState { StartPending, StartDone, StartFailed };

    long postThreadEvent(int type, int delay);
    long queue(const Command &command);
    long ProcessQueue();
    long ClearQueue();
    long SendDisplayInfo();
    long SendRegion(const QRect &rect);
    long SendEnd();
    long SendTile(Tile *tile);
    long restartThread();
    void releaseCall();
    ScreenStreamWriter *writer();

    ICaptureEvent *m_ownerSink = nullptr;
    RefPtr<IBaseObject> m_packetSource;
    RefPtr<IPacketAllocator> m_packetPool;
    RefPtr<IBaseObject> m_callHeld;
    RefPtr<INetworkStream> m_sender;
    RefPtr<INetworkStreamStatistics> m_streamStatus;
    QTimer *m_timer = nullptr;
    std::atomic<bool> m_running{false};
    bool m_initialised = false;
    bool m_displayPending = false;
    bool m_regionForced = false;
    bool m_stopPending = false;
    bool m_frameDone = false; // guarded by m_queueLock
    bool m_presenting = false;
    QMutex m_rateLock;
    int m_sendRate = 512;
    QMutex m_rectLock;
    QRect m_captureRect;
    QRect m_lastRegion;
    QElapsedTimer m_regionTimer;
    QMutex m_startLock;
    QWaitCondition m_started;
    StartState m_startState = StartPending;
    long m_startResult = KR_S_OK;
    std::unique_ptr<ScreenStreamWriter> m_writer;
    DisplayContext m_display;
    QMutex m_queueLock;
    std::deque<Command> m_queue;
    CaptureEngine *m_engine = nullptr; // written under m_queueLock
};

} // namespace KR
