/*
 * Carries captured screen data from an engine on its own OS thread to packet writing on the
 * object's thread. run() owns the engine and publishes it in m_engine; the engine's callbacks put
 * commands in m_queue, and a posted event makes ProcessQueue drain them through a
 * ScreenStreamWriter. SlotTimeout closes the loop by asking the engine for the next frame.
 * m_queueLock guards the queue, the engine pointer and m_frameDone, and must not be held while
 * waiting for the thread, since run() takes it too. A sink has to be set before starting, and a
 * packet source and a call before anything can be written.
 */
#include "corvaview/capture/capturethread.h"
#include "corvaview/base/krsleep.h"
#include "corvaview/base/refptr.h"
#include "corvaview/base/threaddebugname.h"
#include "corvaview/capture/captureengine.h"
#include "corvaview/capture/captureiids.h"
#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/capture/screenstreamwriter.h"
#include "corvaview/capture/tile.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/inetworkstream.h"
#include "corvaview/engine/inetworkstreamstatistics.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/ipacketallocator.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace KR {

namespace {

// Carries the delay to customEvent, which hands it to CaptureLater for start and resume; the other
// event types ignore it.
class ThreadEvent : public QEvent
{
public:
    ThreadEvent(int type, int delay) : QEvent(QEvent::Type(type)), delay(delay) {}
    int delay;
};

} // namespace

CaptureThread::CaptureThread() : RefCountObject(QStringLiteral("KR CV Capture Thread"))
{
    // As a child of this object the timer lives in the thread that created it, so SlotTimeout runs
    // there and not inside run().
    m_timer = new QTimer(this);
    m_timer->setInterval(PacingPeriod);
    connect(m_timer, &QTimer::timeout, this, &CaptureThread::SlotTimeout);
    // Screens that come, go or change size restart the capture with the new geometry.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        auto watch = [this](QScreen *screen) {
            // The screen id is read when the signal fires, so a selection changed after connecting
            // is respected.
            connect(screen, &QScreen::geometryChanged, this, [this] { SlotResized(GetScreenId()); });
        };
        for (QScreen *screen : QGuiApplication::screens())
            watch(screen);
        // A new screen is watched first, so its later size changes are noticed as well.
        connect(app, &QGuiApplication::screenAdded, this, [this, watch](QScreen *screen) {
            watch(screen);
            SlotResized(GetScreenId());
        });
        connect(app, &QGuiApplication::screenRemoved, this, [this] { SlotResized(GetScreenId()); });
    }
}

CaptureThread::~CaptureThread()
{
    // Dropping the call first removes the writer, so the StopThread that follows ends the thread
    // but sends no end of stream.
    SetCall(nullptr);
    StopThread();
    m_packetPool.reset();
    m_packetSource.reset();
}

long CaptureThread::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    if (iid == IID_ICaptureEvent) {
        *out = static_cast<ICaptureEvent *>(this);
        AddRef();
        return KR_S_OK;
    }
    return RefCountObject::QueryInterface(iid, out);
}

int CaptureThread::PacingDelay(int tilesSent)
{
    // Checked from the outside in: 0 or 65 tiles give 500, 12 give 150, 13 to 64 give 250. An
    // empty frame suggests little is changing and a very large one is costly, so both wait
    // longest.
    if (tilesSent == 0 || tilesSent > 64)
        return 500;
    if (tilesSent <= 12)
        return 150;
    return 250;
}

long CaptureThread::SetEventSink(ICaptureEvent *sink)
{
    // The sink is kept as a plain pointer without a reference, so it must outlive its use here or
    // be cleared with a null. Clearing it also makes StartThread refuse to run.
    m_ownerSink = sink;
    m_initialised = sink != nullptr;
    return sink ? KR_S_OK : KR_E_FAIL;
}

long CaptureThread::SetPacketSource(IBaseObject *source)
{
    m_packetSource.reset(source);
    m_packetPool.reset();
    // The writer was built on the old pool; writer() makes a new one at the next send.
    m_writer.reset();
    if (!source)
        return KR_S_FALSE;
    return source->QueryInterface(IID_IPacketAllocator, reinterpret_cast<void **>(m_packetPool.put()));
}

void CaptureThread::releaseCall()
{
    // The writer goes before the sender because its send callback holds the sender as a plain
    // pointer.
    m_writer.reset();
    m_sender.reset();
    m_streamStatus.reset();
    m_callHeld.reset();
}

long CaptureThread::SetCall(IBaseObject *call)
{
    // Setting the same call again keeps the existing writer and stream state; a null falls through
    // and releases the held call.
    if (call && call == m_callHeld.get())
        return KR_S_FALSE;
    releaseCall();
    if (!call)
        return KR_S_FALSE;
    m_callHeld.reset(call);
    long hr = call->QueryInterface(IID_INetworkStream, reinterpret_cast<void **>(m_sender.put()));
    if (KR_FAILED(hr)) {
        m_sender.detach(); // a failed query hands out no reference
        return hr;
    }
    hr = call->QueryInterface(IID_INetworkStreamStatistics, reinterpret_cast<void **>(m_streamStatus.put()));
    if (KR_FAILED(hr))
        m_streamStatus.detach(); // a failed query hands out no reference
    return hr;
}

long CaptureThread::StartThread()
{
    // Without a sink nothing may run, so a thread still going is stopped as well.
    if (!m_initialised) {
        StopThread();
        return KR_E_FAIL;
    }
    if (m_running)
        return KR_S_FALSE;
    if (isRunning())
        wait(); // an OS thread that failed to start its engine is still winding down
    {
        QMutexLocker locker(&m_startLock);
        // Reset before start(), because run() may report its result before this method gets to
        // wait; a later reset would erase that answer.
        m_startState = StartPending;
        m_startResult = KR_S_OK;
    }
    start(QThread::InheritPriority);
    QMutexLocker locker(&m_startLock);
    // The thread says whether its engine started; a thread that ends without saying (or could
    // not be created) ends the wait too.
    while (m_startState == StartPending && !isFinished())
        m_started.wait(&m_startLock, 100);
    if (m_startState != StartDone) {
        const long hr = m_startState == StartFailed ? m_startResult : KR_E_FAIL;
        // run() needs m_startLock to report, so the lock is given up before waiting for the thread
        // to end.
        locker.unlock();
        wait();
        return KR_FAILED(hr) ? hr : KR_E_FAIL;
    }
    // A QTimer can only be started from its own thread, so StartThread has to be called on this
    // object's thread.
    m_timer->start();
    return KR_S_OK;
}

void CaptureThread::run()
{
    SetThreadDebugName(this, "KR CV Capture Thread");
    SetRestartNeeded(false);
    QRect rect;
    {
        QMutexLocker locker(&m_rectLock);
        // m_captureRect is what RestartOnGeometry compares new geometry with, hence the lock; the
        // engine is sized from a copy.
        DesktopGeometry::GetDesktopRect(&m_captureRect);
        rect = m_captureRect;
    }
    // This object is passed twice, as the engine's configuration and as its event sink.
    RefPtr<CaptureEngine> engine(new CaptureEngine(this, this));
    {
        QMutexLocker locker(&m_queueLock);
        // m_engine only borrows the pointer; the local RefPtr keeps the engine alive until the end
        // of run().
        m_engine = engine.get();
    }
    // Negative sizes are raised to 0, since a width of -1 would turn into 4294967295 as quint32.
    const long hr = engine->Init(0, 0, quint32(qMax(0, rect.width())), quint32(qMax(0, rect.height())));
    if (KR_SUCCEEDED(hr)) {
        // Set before the wake-up, so that StartThread returns with IsRunning() already true.
        m_running = true;
        {
            QMutexLocker locker(&m_startLock);
            m_startState = StartDone;
            m_started.wakeAll();
        }
        // Serves the thread's event loop until StopThread calls quit(). Then the engine is stopped
        // before the queue is cleared, so commands it still delivered meanwhile are dropped too.
        exec();
        engine->Stop();
        KRSleep(50);
        ClearQueue();
    }
    engine->Uninit();
    {
        QMutexLocker locker(&m_queueLock);
        // Cleared under the lock before the engine is released, so whoever uses m_engine while
        // holding m_queueLock never meets a destroyed engine.
        m_engine = nullptr;
    }
    engine.reset();
    m_running = false;
    // A failed start is reported only after the engine is gone, so StartThread's caller finds no
    // leftover.
    if (KR_FAILED(hr)) {
        QMutexLocker locker(&m_startLock);
        m_startState = StartFailed;
        m_startResult = hr;
        m_started.wakeAll();
    }
}

long CaptureThread::StopThread()
{
    // Both are tested because a thread whose engine failed to start still runs for a moment with
    // m_running false.
    if (!m_running && !isRunning())
        return KR_S_FALSE; // "Stopping capture thread IGNORED because NOT running!"
    m_running = false;
    m_timer->stop();
    {
        QMutexLocker locker(&m_queueLock);
        if (m_engine)
            m_engine->PostEvent(EngineEvent::Stop, 0);
    }
    // quit() ends exec() in run(), and wait() returns once the engine has been taken down there.
    quit();
    wait();
    long hr = KR_S_FALSE;
    for (;;) {
        {
            QMutexLocker locker(&m_queueLock);
            if (m_frameDone)
                break;
        }
        hr = ProcessQueue();
        if (hr != KR_S_OK)
            break;
    }
    // This result is what the caller gets: without a call or a packet pool it is E_UNEXPECTED
    // although the thread has ended.
    hr = SendEnd();
    ClearQueue();
    m_writer.reset();
    return hr;
}

long CaptureThread::postThreadEvent(int type, int delay)
{
    // postEvent may be called from any thread and takes ownership of the event; customEvent then
    // runs on this object's thread.
    QCoreApplication::postEvent(this, new ThreadEvent(type, delay));
    return KR_S_OK;
}

long CaptureThread::StartPresenting()
{
    if (IsNothingSelected())
        return KR_S_FALSE;
    // Already presenting: the engine is paused and resumed after StartDelay, and the session's
    // flags stay untouched.
    if (m_presenting) {
        if (m_running) {
            postThreadEvent(EventPause, 0);
            postThreadEvent(EventResume, StartDelay);
        }
        return KR_S_FALSE;
    }
    // A new session sends its display description and first region unconditionally, whatever an
    // earlier session sent.
    m_displayPending = true;
    m_regionForced = true;
    m_stopPending = false;
    m_lastRegion = QRect();
    m_regionTimer.start();
    {
        QMutexLocker locker(&m_queueLock);
        // Keeps SlotTimeout from asking for a frame until the last tile of the first one was
        // written.
        m_frameDone = false;
    }
    // S_FALSE from a thread that is already running counts as success here, which restartThread
    // relies on.
    const long hr = StartThread();
    if (KR_FAILED(hr))
        return hr;
    // Set before the event is posted, because customEvent schedules a capture only while
    // presenting.
    m_presenting = true;
    postThreadEvent(EventStart, StartDelay);
    return KR_S_OK;
}

long CaptureThread::StopPresenting()
{
    if (!m_presenting)
        return KR_S_FALSE;
    m_stopPending = true;
    m_presenting = false;
    return StopThread();
}

long CaptureThread::restartThread()
{
    const bool wasPresenting = m_presenting;
    StopThread();
    QThread::msleep(50);
    // Cleared so that StartPresenting takes its full path with fresh flags and not the pause and
    // resume shortcut.
    m_presenting = false;
    const long hr = StartThread();
    if (KR_SUCCEEDED(hr) && wasPresenting)
        return StartPresenting();
    return hr;
}

long CaptureThread::Restart()
{
    if (!m_initialised)
        return KR_E_FAIL;
    if (!m_running)
        return KR_S_FALSE;
    return restartThread();
}

long CaptureThread::Shutdown()
{
    // Bars StartThread until SetEventSink is called with a sink again.
    m_initialised = false;
    SetCall(nullptr);
    StopThread();
    if (!m_packetPool)
        return KR_S_FALSE;
    m_packetPool.reset();
    m_packetSource.reset();
    return KR_S_OK;
}

long CaptureThread::PrepareShareDialog(const QString &)
{
    bool haveEngine;
    {
        QMutexLocker locker(&m_queueLock);
        haveEngine = m_engine != nullptr;
    }
    // Called without m_queueLock: StartThread waits for run(), which needs that lock to publish
    // the engine, so holding it would deadlock.
    if (!haveEngine)
        StartThread();
    QMutexLocker locker(&m_queueLock);
    return m_engine ? KR_E_FAIL : KR_E_UNEXPECTED;
}

long CaptureThread::RequestSnapshot()
{
    QMutexLocker locker(&m_queueLock);
    return m_engine ? m_engine->RequestSnapshot() : KR_E_FAIL;
}

long CaptureThread::SetSendRate(int rate)
{
    QMutexLocker locker(&m_rateLock);
    if (rate == m_sendRate)
        return KR_S_FALSE;
    m_sendRate = rate;
    return KR_S_OK;
}

long CaptureThread::SetUseDriver(bool on)
{
    if (on == GetUseDriver())
        return KR_S_FALSE;
    bool haveEngine;
    {
        QMutexLocker locker(&m_queueLock);
        haveEngine = m_engine != nullptr;
    }
    // With no engine alive the value is just stored. Otherwise the thread is stopped, the setting
    // written while no engine exists, and a new engine started with it.
    if (!haveEngine)
        return CaptureConfig::SetUseDriver(on);
    const bool wasPresenting = m_presenting;
    StopThread();
    QThread::msleep(50);
    CaptureConfig::SetUseDriver(on);
    m_presenting = false;
    const long hr = StartThread();
    if (KR_SUCCEEDED(hr) && wasPresenting)
        return StartPresenting();
    return hr;
}

void CaptureThread::customEvent(QEvent *event)
{
    auto *threadEvent = dynamic_cast<ThreadEvent *>(event);
    if (!threadEvent)
        return;
    const int type = int(event->type());
    // Handled before the lock below is taken, since ProcessQueue locks the same non-recursive
    // mutex itself.
    if (type == EventProcessQueue) {
        ProcessQueue();
        return;
    }
    QMutexLocker locker(&m_queueLock);
    if (!m_engine)
        return;
    switch (type) {
    case EventStart:
    case EventResume:
        m_engine->PostEvent(type == EventStart ? EngineEvent::Start : EngineEvent::Resume, 0);
        // Presenting may have ended between posting and delivery; then the engine gets the event
        // but no capture is scheduled.
        if (m_presenting)
            m_engine->CaptureLater(threadEvent->delay);
        break;
    case EventPause:
        m_engine->PostEvent(EngineEvent::Pause, 0);
        break;
    case EventStop:
        m_engine->PostEvent(EngineEvent::Stop, 0);
        break;
    default:
        break;
    }
}

void CaptureThread::SlotTimeout()
{
    if (!m_streamStatus)
        return;
    {
        QMutexLocker locker(&m_queueLock);
        if (!m_engine)
            return;
    }
    int packets = 0, bytes = 0;
    if (KR_FAILED(m_streamStatus->GetQueuedPackets(&packets)) || KR_FAILED(m_streamStatus->GetPendingBytes(&bytes)))
        return;
    // The stream counts as drained with no queued packet and under 1000 pending bytes: 0 packets
    // and 999 bytes go on, 1 packet or 1000 bytes wait for the next tick.
    if (packets > 0 || bytes >= MaxOutstandingBytes)
        return;
    if (!m_stopPending && !m_presenting)
        return;
    QMutexLocker locker(&m_queueLock);
    // Read and cleared under one lock, so one finished frame leads to one request. The engine is
    // checked again because the lock was free during the stream queries.
    const bool frameDone = m_frameDone;
    m_frameDone = false;
    if (!frameDone || !m_engine)
        return;
    if (m_presenting) {
        // "Requesting tiles in %1ms"
        m_engine->CaptureLater(PacingDelay(m_engine->TilesSent()));
    } else {
        locker.unlock();
        m_stopPending = false;
        SendEnd();
    }
}

void CaptureThread::SlotResized(int screen)
{
    QRect rect;
    QRegion region;
    // A negative screen id, the default, stands for the whole desktop. If the geometry can't be
    // read, capture goes on unchanged.
    const long hr = screen >= 0 ? DesktopGeometry::GetScreenGeometry(&rect, &region, screen)
                                : DesktopGeometry::GetDesktopGeometry(&rect, &region, true);
    if (KR_SUCCEEDED(hr))
        RestartOnGeometry(rect);
}

long CaptureThread::RestartOnGeometry(const QRect &rect)
{
    if (!m_running)
        return KR_S_FALSE;
    bool differed;
    {
        QMutexLocker locker(&m_rectLock);
        differed = rect != m_captureRect;
        if (differed) {
            m_captureRect = rect;
            DesktopGeometry::UpdateDesktopGeometry(GetScreenId(), this);
            SetRestartNeeded(true);
        }
    }
    // Restarting happens outside m_rectLock, because the new run() takes it while StartThread
    // waits for it. run() also clears the restart flag set above.
    return differed ? restartThread() : KR_S_FALSE;
}

// The engine's notices, on the capture thread.

long CaptureThread::ReBootRequired(const QString &text)
{
    // This notice and the ones below go straight to the sink on the engine's thread, bypassing the
    // queue, so the sink must cope with that thread.
    return m_ownerSink ? m_ownerSink->ReBootRequired(text) : KR_E_UNEXPECTED;
}

long CaptureThread::DriverDisabled(const QString &text)
{
    return m_ownerSink ? m_ownerSink->DriverDisabled(text) : KR_E_UNEXPECTED;
}

long CaptureThread::DriverNotFound(const QString &text)
{
    return m_ownerSink ? m_ownerSink->DriverNotFound(text) : KR_E_UNEXPECTED;
}

long CaptureThread::UsingDriver(bool on) { return m_ownerSink ? m_ownerSink->UsingDriver(on) : KR_E_UNEXPECTED; }

long CaptureThread::LocalBitmap(const QImage &image)
{
    return m_ownerSink ? m_ownerSink->LocalBitmap(image) : KR_E_UNEXPECTED;
}

long CaptureThread::queue(const Command &command)
{
    bool wasEmpty;
    {
        QMutexLocker locker(&m_queueLock);
        wasEmpty = m_queue.empty();
        m_queue.push_back(command);
    }
    // Only a command entering an empty queue posts an event, as ProcessQueue drains until nothing
    // is left: three tiles queued before it runs cost one event. S_FALSE means processing was
    // already due.
    if (!wasEmpty)
        return KR_S_FALSE;
    return postThreadEvent(EventProcessQueue, 0);
}

long CaptureThread::DisplayInfo(const DisplayContext *display)
{
    if (!display)
        return KR_E_POINTER;
    {
        QMutexLocker locker(&m_queueLock);
        // The geometry is kept here and not in the command, so SendDisplayInfo sends the latest
        // one.
        m_display.CopyGeometry(*display);
    }
    return queue({0, nullptr, QRect()});
}

long CaptureThread::RegionOfInterest(const QRect &rect)
{
    if (rect.isEmpty())
        return KR_E_UNEXPECTED;
    return queue({1, nullptr, rect});
}

long CaptureThread::TileReady(Tile *tile)
{
    if (!tile)
        return KR_E_UNEXPECTED;
    // The command's reference keeps the tile alive until it is written or dropped.
    return queue({2, RefPtr<Tile>(tile), QRect()});
}

// Packet writing, on the main thread.

long CaptureThread::ProcessQueue()
{
    QMutexLocker locker(&m_queueLock);
    if (!m_engine)
        return KR_S_FALSE;
    long hr = KR_S_FALSE;
    while (!m_queue.empty()) {
        {
            const Command command = std::move(m_queue.front());
            m_queue.pop_front();
            // Unlocked while sending, so the capture thread can go on queueing and because
            // SendDisplayInfo and SendTile take the lock themselves.
            locker.unlock();
            switch (command.kind) {
            case 0:
                hr = SendDisplayInfo();
                break;
            case 1:
                hr = SendRegion(command.rect);
                break;
            default:
                hr = SendTile(command.tile.get());
                break;
            }
        } // the tile goes before the lock is taken again
        locker.relock();
    }
    // The result of the last command; an earlier failure neither stops the loop nor shows here.
    return hr;
}

long CaptureThread::ClearQueue()
{
    std::deque<Command> dropped;
    {
        QMutexLocker locker(&m_queueLock);
        dropped.swap(m_queue);
    }
    // The tiles left are released when dropped goes, outside the lock.
    return dropped.empty() ? KR_S_FALSE : KR_S_OK;
}

ScreenStreamWriter *CaptureThread::writer()
{
    if (!m_packetPool || !m_sender)
        return nullptr;
    if (!m_writer) {
        // The callback captures the plain sender pointer, which holds only because releaseCall
        // drops the writer first.
        INetworkStream *sender = m_sender.get();
        m_writer = std::make_unique<ScreenStreamWriter>(m_packetPool.get(),
                                                        [sender](IPacket *packet, bool) { return sender->Send(packet); });
    }
    return m_writer.get();
}

long CaptureThread::SendDisplayInfo()
{
    ScreenStreamWriter *w = writer();
    if (!w)
        return KR_E_UNEXPECTED;
    // Sent once per presentation. The flag is tested after the writer, so a description that comes
    // before a call exists leaves it pending.
    if (!m_displayPending)
        return KR_S_FALSE;
    m_displayPending = false;
    DisplayContext display;
    {
        QMutexLocker locker(&m_queueLock);
        display.CopyGeometry(m_display);
    }
    return w->WriteDisplayInfo(display);
}

long CaptureThread::SendRegion(const QRect &rect)
{
    ScreenStreamWriter *w = writer();
    if (!w)
        return KR_E_UNEXPECTED;
    // Unless forced, a region must differ from the last one sent and come more than 1000 ms after
    // it: a new one at 400 ms is dropped, not stored, and goes out only if reported again later.
    if (!m_regionForced) {
        if (rect == m_lastRegion || (m_regionTimer.isValid() && m_regionTimer.elapsed() <= 1000))
            return KR_S_FALSE;
    }
    m_regionForced = false;
    m_lastRegion = rect;
    m_regionTimer.restart();
    return w->WriteRegionOfInterest(rect);
}

long CaptureThread::SendEnd()
{
    ScreenStreamWriter *w = writer();
    if (!w)
        return KR_E_UNEXPECTED;
    return w->WriteEndOfStream();
}

long CaptureThread::SendTile(Tile *tile)
{
    ScreenStreamWriter *w = writer();
    if (!w)
        return KR_E_FAIL;
    int number = 0, codec = 0, length = 0;
    const uchar *data = nullptr;
    bool first = false, last = false;
    long hr = tile->GetData(&number, &codec, &data, &length, &first, &last);
    if (KR_FAILED(hr))
        return hr;
    hr = w->WriteTile(number, codec, data, length, last);
    // The frame counts as done whatever WriteTile answered, so a failed write of the last tile
    // doesn't stall the pacing in SlotTimeout.
    if (last) {
        QMutexLocker locker(&m_queueLock);
        m_frameDone = true;
    }
    return hr;
}

} // namespace KR

#include "moc_capturethread.cpp"
