/*
 * Runs screen capture from a queue of timed events and turns each captured frame into encoded
 * tiles for the sink. Posted events arrive through Qt's event loop, are copied into m_events, and
 * a 250 ms timer runs at most one that is due. A Capture event fetches a frame from the back end,
 * drops tiles whose checksum still matches m_tileCrc, encodes the rest and passes them on. Init
 * must have made the back end and Start must have succeeded before a capture cycle does any work.
 * A stored checksum counts only where m_tileValid is set.
 */
#include "corvaview/capture/captureengine.h"
#include "corvaview/base/refptr.h"
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/capturefactory.h"
#include "corvaview/capture/captureiids.h"
#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/capture/displaycontext.h"
#include "corvaview/capture/icaptureevent.h"
#include "corvaview/capture/icapturesource.h"
#include "corvaview/capture/tile.h"
#include "corvaview/capture/tileallocator.h"
#include "corvaview/capture/tileencoder.h"
#include "corvaview/capture/tileencoderpool.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <algorithm>
#include <cstring>
#include <libdeflate.h>

namespace KR {

// A changed tile of the frame being sent: its number and checksum, its raw size and its job.
struct CaptureEngine::FrameTile {
    quint32 number = 0;
    quint32 crc = 0;
    quint32 copied = 0;
};

EngineEvent::EngineEvent(int type, int delay)
    : QEvent(QEvent::Type(type)), m_delay(delay), m_due(QDateTime::currentDateTimeUtc().addMSecs(delay))
{
}

// Keeps the original due time, so the delay still counts from posting: an event posted with 500 ms
// and copied 40 ms later is due 460 ms after the copy.
EngineEvent::EngineEvent(const EngineEvent &other) : QEvent(other.type()), m_delay(other.m_delay), m_due(other.m_due) {}

CaptureEngine::CaptureEngine(CaptureConfig *config, ICaptureEvent *sink)
    : RefCountObject(QStringLiteral("CaptureEngine")), m_config(config), m_sink(sink)
{
    // The arrays have no initial value of their own. Validity needs a separate array because every
    // 32-bit value, zero included, can be a real checksum.
    std::memset(m_tileCrc, 0, sizeof m_tileCrc);
    std::memset(m_tileValid, 0, sizeof m_tileValid);
    std::memset(m_tileEncodedSize, 0, sizeof m_tileEncodedSize);
}

CaptureEngine::~CaptureEngine()
{
    Uninit();
    setTimerPeriod(0);
}

long CaptureEngine::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    if (iid == IID_ICapture) {
        *out = static_cast<ICapture *>(this);
        AddRef();
        return KR_S_OK;
    }
    return RefCountObject::QueryInterface(iid, out);
}

quint32 CaptureEngine::TileBudget(quint32 maxTileBytes)
{
    // A 4096-byte tile gets 4096 - 512 = 3584; from 4566 bytes upwards the result is 3996.
    return qMin<quint32>(maxTileBytes - maxTileBytes / 8, MaxEncodedTile);
}

// Zero stops and deletes the timer, any other value creates or restarts it. An unchanged value
// returns KR_S_FALSE, so repeated calls with zero do nothing.
long CaptureEngine::setTimerPeriod(int milliseconds)
{
    if (milliseconds == m_timerInterval)
        return KR_S_FALSE;
    m_timerInterval = milliseconds;
    if (milliseconds) {
        if (!m_timer) {
            m_timer = new QTimer;
            connect(m_timer, &QTimer::timeout, this, &CaptureEngine::SlotTimeout);
        }
        m_timer->start(milliseconds);
    } else if (m_timer) {
        m_timer->disconnect(this);
        m_timer->stop();
        delete m_timer;
        m_timer = nullptr;
    }
    return KR_S_OK;
}

long CaptureEngine::Init(quint32 columns, quint32 rows, quint32 width, quint32 height)
{
    Uninit();
    if (!m_backEnd && m_sink) {
        int gridColumns = int(columns), gridRows = int(rows);
        long hr = CaptureFactory::CreateCapture(m_config, m_sink, m_backEnd.put(), &m_usingDriver, &gridColumns, &gridRows);
        if (KR_FAILED(hr) || !m_backEnd) {
            releaseBackEnd();
            return KR_FAILED(hr) ? hr : KR_E_FAIL;
        }
        hr = m_backEnd->QueryInterface(IID_ICaptureSource, reinterpret_cast<void **>(m_source.put()));
        if (KR_FAILED(hr)) {
            m_source.detach(); // a failed query hands out no reference
            releaseBackEnd();
            return hr;
        }
        // Sized after the factory call because the two counts go in by pointer and may come back
        // changed. If both are still zero, as EnsureInit passes them, the pool is made with 1.
        m_tilePool.reset(new TileAllocator(qMax(1, gridColumns * gridRows), QStringLiteral("TileAllocator")));
    }
    if (!m_backEnd)
        return KR_E_UNEXPECTED;
    const long hr = m_backEnd->Init(columns, rows, width, height);
    if (KR_SUCCEEDED(hr)) {
        if (m_sink)
            m_sink->UsingDriver(m_usingDriver);
        setTimerPeriod(250);
    }
    return hr;
}

void CaptureEngine::releaseBackEnd()
{
    m_source.reset();
    m_backEnd.reset();
    m_tilePool.reset();
}

long CaptureEngine::Uninit()
{
    // The timer goes first so that no queued event starts work on an engine being taken apart.
    // Stop follows while the back end it needs still exists.
    setTimerPeriod(0);
    Stop();
    m_encoders.reset();
    m_frameTiles.Free();
    m_frame.reset();
    if (!m_backEnd)
        return KR_E_UNEXPECTED;
    const long hr = m_backEnd->Uninit();
    releaseBackEnd();
    return hr;
}

long CaptureEngine::EnsureInit(int, int)
{
    return m_backEnd ? KR_S_OK : Init(0, 0, 0, 0);
}

long CaptureEngine::Start()
{
    if (!m_backEnd)
        return KR_E_UNEXPECTED;
    // Both resets are needed for a complete first frame: m_forceAll makes every tile a candidate,
    // and the cleared validity keeps an old matching checksum from dropping it. Resume runs
    // through here too and resends the whole screen.
    std::memset(m_tileValid, 0, sizeof m_tileValid);
    m_forceAll = true;
    const long hr = m_backEnd->Start();
    if (KR_SUCCEEDED(hr))
        m_running = true;
    return hr;
}

long CaptureEngine::Pause()
{
    if (!m_backEnd)
        return KR_E_UNEXPECTED;
    // Cleared first, so a Capture event still in the queue is refused by CaptureCycle, which then
    // schedules no other.
    m_running = false;
    return m_backEnd->Pause();
}

long CaptureEngine::Stop()
{
    m_running = false;
    if (!m_backEnd)
        return KR_E_UNEXPECTED;
    const long hr = m_backEnd->Stop();
    if (hr != KR_S_OK)
        return hr;
    quint64 screenBytes = 0;
    for (quint32 size : m_tileEncodedSize)
        screenBytes += size;
    Q_UNUSED(screenBytes); // "1 screen = %1 tiles = %2 compressed bytes"
    std::memset(m_tileEncodedSize, 0, sizeof m_tileEncodedSize);
    return KR_S_OK;
}

long CaptureEngine::Reserved9() { return m_backEnd ? m_backEnd->Reserved9() : KR_E_UNEXPECTED; }

long CaptureEngine::SetDisplay(const DisplayContext *display)
{
    return m_backEnd ? m_backEnd->SetDisplay(display) : KR_E_UNEXPECTED;
}

long CaptureEngine::GetDisplayContext(DisplayContext **out)
{
    return m_backEnd ? m_backEnd->GetDisplayContext(out) : KR_E_UNEXPECTED;
}

long CaptureEngine::PostEvent(int type, int delay)
{
    // Qt takes ownership of the event and delivers it on the thread this object lives on,
    // whichever thread posted it. KR_S_OK means queued, not done.
    QCoreApplication::postEvent(this, new EngineEvent(type, delay));
    return KR_S_OK;
}

long CaptureEngine::CaptureLater(int milliseconds) { return PostEvent(EngineEvent::Capture, milliseconds); }
long CaptureEngine::RequestSnapshot() { return PostEvent(EngineEvent::Snapshot, 0); }

void CaptureEngine::customEvent(QEvent *event)
{
    // Qt deletes a posted event after delivery, so the queue keeps a copy.
    if (event->type() > 1000) {
        if (auto *engineEvent = dynamic_cast<EngineEvent *>(event))
            m_events.push_back(std::make_unique<EngineEvent>(*engineEvent));
    }
}

void CaptureEngine::SlotTimeout()
{
    if (m_events.empty())
        return;
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const auto &a, const auto &b) { return a->Due() < b->Due(); });
    if (QDateTime::currentDateTimeUtc() < m_events.front()->Due())
        return;
    // One event per tick: three that are due together take three ticks, up to about 750 ms. The
    // event leaves the queue before it runs, because Stop clears m_events and would otherwise
    // destroy the event being run.
    std::unique_ptr<EngineEvent> event = std::move(m_events.front());
    m_events.erase(m_events.begin());
    runEvent(*event);
}

long CaptureEngine::runEvent(const EngineEvent &event)
{
    switch (int(event.type())) {
    case EngineEvent::Start:
    case EngineEvent::Resume:
        return Start();
    case EngineEvent::Stop:
        m_events.clear();
        return Stop();
    case EngineEvent::Pause:
        return Pause();
    case EngineEvent::Capture:
        return CaptureCycle();
    case EngineEvent::Snapshot:
        return m_backEnd ? m_backEnd->RequestSnapshot() : KR_E_UNEXPECTED;
    default:
        return KR_S_FALSE;
    }
}

long CaptureEngine::CaptureCycle()
{
    if (!m_source || !m_sink || !m_running)
        return KR_E_UNEXPECTED;
    DisplayContext *display = nullptr;
    QRect rect;
    long hr = m_source->CaptureFrame(&display, &rect);
    if (KR_FAILED(hr) || !display) {
        CaptureLater(500);
        return KR_FAILED(hr) ? hr : KR_E_FAIL;
    }
    // Replaces the rectangle the source returned. Moving it to the origin keeps only the size, so
    // a desktop that starts at -1920 is reported from 0.
    DesktopGeometry::GetDesktopRect(&rect);
    rect.moveTo(0, 0);
    m_sink->DisplayInfo(display);
    m_sink->RegionOfInterest(rect);
    hr = SendChangedTiles(display);
    // A frame that sent tiles without an error asks for no successor here; the next capture must
    // then be requested from outside this method.
    if (KR_FAILED(hr) || m_tilesSent == 0)
        CaptureLater(500);
    return hr;
}

long CaptureEngine::SendChangedTiles(DisplayContext *display)
{
    m_tilesSent = 0;
    if (!m_sink || !m_tilePool || !display)
        return KR_E_UNEXPECTED;
    const quint32 tileCount = qMin<quint32>(display->TileCount, MaxTiles);
    quint32 candidates = display->CountChangedTiles();
    ++m_frameCounter;
    bool fullRefresh = false;
    const int interval = m_config ? m_config->GetFullFrameInterval() : 0;
    // With an interval of 100, every hundredth call that gets here sets fullRefresh; zero or less
    // turns this off. fullRefresh bypasses the checksum comparison, while allTiles below bypasses
    // the changed map.
    if (interval > 0 && m_frameCounter >= interval) {
        candidates = tileCount;
        fullRefresh = true;
        m_frameCounter = 0;
    }
    bool allTiles = false;
    if (m_forceAll) {
        m_forceAll = false;
        candidates = tileCount;
        allTiles = true;
    }
    if (candidates == 0)
        return KR_S_FALSE;

    const quint32 maxTileBytes = display->MaxTileBytes;
    // Multiplied in 64 bits so the check itself cannot wrap; within the limit the 32-bit product
    // given to Reserve is exact. With 1024 tiles, a tile may take up to 1048576 bytes.
    if (!maxTileBytes || quint64(maxTileBytes) * tileCount > 0x40000000u)
        return KR_E_UNEXPECTED;
    const quint32 budget = TileBudget(maxTileBytes);
    if (!m_encoders)
        m_encoders = std::make_unique<TileEncoderPool>(m_config);
    if (!m_frame)
        m_frame.reset(new FrameTile[MaxTiles]);
    if (!m_jobs)
        m_jobs.reset(new TileEncoderPool::Job[MaxTiles]);
    long hr = m_encoders->Prepare(maxTileBytes);
    if (KR_SUCCEEDED(hr) && !display->OwnedBytes)
        hr = m_frameTiles.Reserve(maxTileBytes * tileCount);
    if (KR_FAILED(hr))
        return hr;

    // Read the changed tiles and drop those whose checksum says they were sent as they are. A
    // frame the capture filled itself stays as it is until the tiles are encoded, so they are
    // encoded where they lie; a frame borrowed from a driver's record may change meanwhile, so
    // its tiles are copied out first and checksum and pixels stay one.
    const bool inPlace = display->OwnedBytes != 0;
    // From here on hr follows the tile handled last, not the worst one. It stays KR_E_UNEXPECTED
    // when no tile is examined.
    hr = KR_E_UNEXPECTED;
    int jobs = 0;
    for (quint32 row = 0; row < display->TileRows; ++row) {
        for (quint32 column = 0; column < display->TileColumns; ++column) {
            const quint32 g = row * display->TileColumns + column;
            if (g >= tileCount)
                break;
            if (!allTiles && !display->IsTileChanged(g))
                continue;
            const QSize size = display->GetTileSize(column, row);
            quint32 rowLength = 0, rows = 0, stride = 0;
            const uchar *pixels = display->TilePixels(column, row, &rowLength, &rows, &stride);
            if (!pixels || size.height() <= 0 || rows != quint32(size.height())) {
                hr = KR_E_FAIL;
                continue;
            }
            const quint32 copied = rowLength * rows;
            // The CRC-32 of zlib over the rows one behind the other, computed with carry-less
            // multiplication where the processor has it.
            quint32 crc = 0;
            // Going row by row leaves the stride's padding out, so the checksum equals one taken
            // over a packed copy and both kinds of frame compare with m_tileCrc.
            if (inPlace) {
                for (quint32 y = 0; y < rows; ++y)
                    crc = libdeflate_crc32(crc, pixels + quint64(y) * stride, rowLength);
            } else {
                // The slot follows the job count, not the tile number: a tile dropped as unchanged
                // leaves its slot to the next one, while queued tiles keep theirs.
                uchar *copy = m_frameTiles.Data() + quint64(jobs) * maxTileBytes;
                if (display->ReadTile(column, row, copy, maxTileBytes) != copied) {
                    hr = KR_E_FAIL;
                    continue;
                }
                pixels = copy;
                stride = rowLength;
                crc = libdeflate_crc32(0, pixels, copied);
            }
            hr = KR_S_OK;
            if (m_tileValid[g] && crc == m_tileCrc[g] && !fullRefresh)
                continue;
            TileImage &image = m_jobs[jobs].image;
            image.bitsPerPixel = int(display->BitsPerPixel);
            image.width = quint32(size.width());
            image.height = quint32(size.height());
            image.bytesPerLine = stride;
            image.rowLength = rowLength;
            image.pixels = pixels;
            image.crc = crc;
            m_jobs[jobs].budget = budget;
            m_frame[jobs].number = g;
            m_frame[jobs].crc = crc;
            m_frame[jobs].copied = copied;
            ++jobs;
        }
    }
    // The settings are read once, so all tiles of a frame share them. The jobs only point at their
    // pixels, so the frame and the copies must stay in place until the encoding is done.
    m_encoders->Encode(TileEncoder::ReadSettings(m_config), m_jobs.get(), jobs);

    // Hand them over in the order of the grid.
    bool first = true;
    // With tiles A, B and C, A waits until B is filled, B until C is, and C goes out after the
    // loop with the last flag. A lone tile carries both the first and the last flag.
    RefPtr<Tile> pending;
    quint64 rawTotal = 0, encodedTotal = 0;
    for (int i = 0; i < jobs; ++i) {
        const TileEncoderPool::Job &job = m_jobs[i];
        const quint32 g = m_frame[i].number;
        hr = job.result;
        if (KR_FAILED(hr))
            continue;
        RefPtr<Tile> tile;
        hr = m_tilePool->GetTile(tile.put());
        if (KR_FAILED(hr) || !tile)
            continue;
        tile->Reserve(budget);
        const quint32 length = job.output.Length();
        hr = tile->SetData(int(g), job.codec, job.output.Data(), int(length), first, false);
        if (KR_FAILED(hr)) {
            // Not sent: the tile keeps the checksum it had when it was last sent, so it goes
            // out again with the next frame that examines it.
            continue;
        }
        m_tileCrc[g] = m_frame[i].crc;
        m_tileValid[g] = 1;
        m_tileEncodedSize[g] = length;
        encodedTotal += length;
        rawTotal += m_frame[i].copied;
        ++m_tilesSent;
        // Cleared only after a success, so if the first job fails, the next good tile opens the
        // frame.
        first = false;
        // Each tile goes out one step late, so the frame's final tile can carry the last flag.
        if (pending)
            m_sink->TileReady(pending.get());
        pending = std::move(tile);
    }
    if (pending) {
        pending->SetLast(true);
        m_sink->TileReady(pending.get());
    }
    Q_UNUSED(rawTotal);
    Q_UNUSED(encodedTotal);
    return hr;
}

} // namespace KR

#include "moc_captureengine.cpp"
