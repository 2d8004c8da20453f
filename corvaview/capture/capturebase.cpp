/*
 * Supplies the parts that capture back ends share: interface lookup, the run state, the display
 * geometry and the snapshot. A snapshot takes two steps: RequestSnapshot sets a flag, and a later
 * PaintSnapshot converts the current frame to 32 bits and hands an image to the sink. The base
 * itself captures nothing, so its CaptureFrame only reports that there is no new frame.
 */
#include "corvaview/capture/capturebase.h"
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/captureiids.h"
#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/capture/icaptureevent.h"
#include "corvaview/capture/pixelconverter.h"
#include <QtGui/QPainter>

namespace KR {

CaptureBase::CaptureBase(CaptureConfig *config, ICaptureEvent *sink, int *columns, int *rows)
    : RefCountObject(QStringLiteral("CaptureBase")), m_config(config), m_sink(sink)
{
    if (columns)
        *columns = 32;
    if (rows)
        *rows = 32;
}

CaptureBase::~CaptureBase() = default;

long CaptureBase::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    if (iid == IID_ICapture) {
        *out = static_cast<ICapture *>(this);
        AddRef();
        return KR_S_OK;
    }
    if (iid == IID_ICaptureSource) {
        *out = static_cast<ICaptureSource *>(this);
        AddRef();
        return KR_S_OK;
    }
    return RefCountObject::QueryInterface(iid, out);
}

long CaptureBase::Init(quint32 columns, quint32 rows, quint32 width, quint32 height)
{
    // Without a config the frame is set up with 24 bits per pixel.
    const long hr = m_display.SetGeometry(quint32(m_config ? m_config->GetColorDepth() : 24), width, height, columns, rows);
    return KR_FAILED(hr) ? hr : KR_S_OK;
}

long CaptureBase::Uninit()
{
    return m_display.ReleaseBuffer() == 0 ? KR_S_OK : KR_S_FALSE;
}

long CaptureBase::EnsureInit(int, int) { return KR_S_FALSE; }

long CaptureBase::setState(int state)
{
    // Repeating the current state answers S_FALSE, so a caller can tell a real change from a
    // second Start, Pause or Stop.
    if (m_state == state)
        return KR_S_FALSE;
    m_state = state;
    return KR_S_OK;
}

long CaptureBase::Start() { return setState(0); }
long CaptureBase::Pause() { return setState(1); }
long CaptureBase::Stop() { return setState(2); }
long CaptureBase::Reserved9() { return KR_S_OK; }

long CaptureBase::SetDisplay(const DisplayContext *display)
{
    if (!display)
        return KR_E_POINTER;
    // The answer is 1 only when size or depth changed while running; the config is then told that
    // a restart is needed. In the other states the new geometry is taken over with answer 0.
    long result = 0;
    if ((display->Width != m_display.Width || display->Height != m_display.Height
         || display->BitsPerPixel != m_display.BitsPerPixel)
        && m_state == 0) {
        if (m_config)
            m_config->SetRestartNeeded(true);
        result = 1;
    }
    m_display.CopyGeometry(*display);
    return result;
}

long CaptureBase::GetDisplayContext(DisplayContext **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = &m_display;
    return KR_S_OK;
}

long CaptureBase::CaptureLater(int) { return KR_S_FALSE; }

long CaptureBase::RequestSnapshot()
{
    if (!m_sink)
        return KR_E_FAIL;
    if (m_snapshotRequested)
        return KR_S_FALSE;
    m_snapshotRequested = true;
    return KR_S_OK;
}

long CaptureBase::CaptureFrame(DisplayContext **, QRect *rect)
{
    if (rect)
        *rect = QRect(0, 0, 1, 1);
    return KR_S_FALSE;
}

long CaptureBase::PaintSnapshot()
{
    if (!m_sink || !m_snapshotRequested)
        return KR_E_FAIL;
    // The request is used up before the work starts, so a failure below is not retried until
    // RequestSnapshot is called again.
    m_snapshotRequested = false;
    const int depth = m_config && m_config->GetUseGip() ? m_config->GetColorDepth() : int(m_display.BitsPerPixel);
    const quint32 width = m_display.Width, height = m_display.Height;
    // Four bytes per pixel, counted in 64 bits: 1920 x 1080 gives 8294400. Zero sizes and results
    // beyond 32 bits are refused.
    const quint64 bytes = quint64(width) * height * 4;
    if (!bytes || bytes > 0xFFFFFFFFu)
        return KR_E_FAIL;
    long hr = m_snapshotBuffer.Reserve(quint32(bytes));
    if (KR_FAILED(hr))
        return hr;
    const quint32 sourceStride = PixelConverter::RowBytes(width, depth);
    // Keeps the conversion from reading past the end of the frame buffer.
    if (!m_display.Buffer || quint64(sourceStride) * height > m_display.BufferBytes)
        return KR_E_FAIL;
    hr = PixelConverter::ConvertPixels(width, height, m_display.Buffer, depth, sourceStride, m_snapshotBuffer.Data(),
                                       32, width * 4);
    if (KR_FAILED(hr))
        return hr;
    // A desktop origin left of or above zero counts as zero. With left 100 and width 1920 the
    // image is 2020 wide, and the strip before the frame stays transparent.
    const int left = qMax(0, DesktopGeometry::GetDesktopLeft());
    const int top = qMax(0, DesktopGeometry::GetDesktopTop());
    QImage image(int(width) + left, int(height) + top, QImage::Format_ARGB32);
    if (image.isNull())
        return KR_E_OUTOFMEMORY;
    image.fill(0);
    {
        // This image borrows the snapshot buffer without copying it. The scope ends the painter
        // before the finished image goes to the sink.
        const QImage frame(m_snapshotBuffer.Data(), int(width), int(height), int(width * 4), QImage::Format_ARGB32);
        QPainter painter(&image);
        painter.drawImage(left, top, frame);
    }
    m_sink->LocalBitmap(image);
    return hr;
}

} // namespace KR
