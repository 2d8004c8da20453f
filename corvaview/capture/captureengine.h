#pragma once
// CaptureEngine: the presenter's side of screen sharing. It owns one capture back end, asks it
// for frames, finds the tiles whose pixels changed since they were last sent (CRC-32), encodes
// each (on a small pool of threads) into a pooled Tile and hands the tiles one by one to its sink, the last of a frame
// carrying the last flag. It lives on the capture thread: its timer and its posted work run
// there; CaptureLater and RequestSnapshot may be called from any thread.

#include "corvaview/base/refcountobject.h"
#include "corvaview/base/refptr.h"
#include "corvaview/capture/bytebuffer.h"
#include "corvaview/capture/icapture.h"
#include "corvaview/capture/tileencoderpool.h"
#include "corvaview/capture/tileimage.h"
#include <QtCore/QDateTime>
#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <memory>
#include <vector>

class QTimer;

namespace KR {

class CaptureConfig;
class DisplayContext;
class ICaptureEvent;
class ICaptureSource;
class TileAllocator;

// Timed work of the engine; due at its construction time plus its delay.
class EngineEvent : public QEvent
{
public:
    enum : int { Start = 1001, Stop = 1002, Pause = 1003, Resume = 1004, Capture = 1005, Snapshot = 1006 };

    EngineEvent(int type, int delay);
    EngineEvent(const EngineEvent &other);

    int Delay() const { return m_delay; }
    QDateTime Due() const { return m_due; }

private:
    int m_delay;
    QDateTime m_due;
};

class CaptureEngine : public QObject, public RefCountObject, public ICapture
{
    Q_OBJECT

public:
    enum : quint32 { MaxTiles = 1024, MaxEncodedTile = 3996 };

    CaptureEngine(CaptureConfig *config, ICaptureEvent *sink);
    ~CaptureEngine() override;

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT

    long Init(quint32 columns, quint32 rows, quint32 width, quint32 height) override;
    long Uninit() override;
    long EnsureInit(int first, int second) override;
    long Start() override;
    long Pause() override;
    long Stop() override;
    long Reserved9() override;
    long SetDisplay(const DisplayContext *display) override;
    long GetDisplayContext(DisplayContext **out) override;
    long CaptureLater(int milliseconds) override;
    long RequestSnapshot() override;

    // The back end's screens and share targets, for the share settings dialog; null before Init.
    ICaptureSource *Source() const { return m_source.get(); }
    // Posts one of the EngineEvent kinds with a delay (the capture thread's commands).
    long PostEvent(int type, int delay);
    // One capture cycle: grab, describe, send the changed tiles; asks for the next capture in
    // 500 ms when nothing was sent or the cycle failed.
    long CaptureCycle();
    // Encodes and hands over the changed tiles of a frame; 1 when no tile is a candidate.
    long SendChangedTiles(DisplayContext *display);

    int TilesSent() const { return m_tilesSent; }
    bool IsRunning() const { return m_running; }
    int TimerInterval() const { return m_timerInterval; }
    int PendingEvents() const { return int(m_events.size()); }
    // The largest tile's budget: maxTileBytes less an eighth, at most 3996 bytes.
    static quint32 TileBudget(quint32 maxTileBytes);

public slots:
    void SlotTimeout();

protected:
    void customEvent(QEvent *event) override;

private:
    long setTimerPeriod(int milliseconds);
    long runEvent(const EngineEvent &event);
    void releaseBackEnd();

    CaptureConfig *m_config;
    ICaptureEvent *m_sink;
    RefPtr<ICapture> m_backEnd;
    RefPtr<ICaptureSource> m_source;
    RefPtr<TileAllocator> m_tilePool;
    bool m_running = false;
    bool m_forceAll = true;
    int m_tilesSent = 0;
    bool m_usingDriver = false;
    int m_frameCounter = 0;
    QTimer *m_timer = nullptr;
    int m_timerInterval = 0;
    std::vector<std::unique_ptr<EngineEvent>> m_events;
    quint32 m_tileCrc[MaxTiles];
    quint8 m_tileValid[MaxTiles];
    quint32 m_tileEncodedSize[MaxTiles];
    // The changed tiles of a frame are encoded together on the pool, where they lie in the frame
    // or, for a frame borrowed from a driver's record, from copies in m_frameTiles (one slot of
    // the largest tile's size each).
    std::unique_ptr<TileEncoderPool> m_encoders;
    ByteBuffer m_frameTiles;
    struct FrameTile;
    std::unique_ptr<FrameTile[]> m_frame;
    std::unique_ptr<TileEncoderPool::Job[]> m_jobs;
};

} // namespace KR
