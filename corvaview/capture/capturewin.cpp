/*
 * Brackets each screen grab with calls to the layout tracker and keeps BeginCapture and EndCapture
 * paired across start, stop and restart. Start resumes when the state is 1 and otherwise asks
 * setState for a new run. CaptureFrame prepares the layout, calls the virtual Capture, applies the
 * masks to m_display and only then hands it out. Capture itself fails here, so an override has to
 * supply the pixels.
 */
#include "corvaview/capture/capturewin.h"
#include "corvaview/base/krsleep.h"
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/layoutmgr.h"
#include "corvaview/capture/monitors.h"
#include "corvaview/capture/sharetargets.h"

namespace KR {

CaptureWin::CaptureWin(CaptureConfig *config, ICaptureEvent *sink, int *columns, int *rows)
    : CaptureBase(config, sink, columns, rows), m_layout(std::make_unique<LayoutMgr>(config))
{
}

// Defined here, where LayoutMgr is a complete type, because unique_ptr has to delete it.
CaptureWin::~CaptureWin() = default;

long CaptureWin::BeginCapture(int)
{
    if (m_effectsDown)
        return KR_S_FALSE;
    m_effectsDown = true;
    return KR_S_OK;
}

long CaptureWin::EndCapture()
{
    if (!m_effectsDown)
        return KR_S_FALSE;
    m_effectsDown = false;
    return KR_S_OK;
}

long CaptureWin::Capture(QRect *) { return KR_E_FAIL; }

long CaptureWin::Uninit()
{
    Stop();
    return CaptureBase::Uninit();
}

long CaptureWin::Start()
{
    if (m_state == 1) {
        m_layout->Resume();
        long hr = KR_S_OK;
        // BeginCapture does nothing while m_effectsDown is set, so a restart has to end the
        // capture first.
        if (m_config && m_config->GetRestartNeeded()) {
            EndCapture();
            KRSleep(50);
            hr = BeginCapture(m_config->GetColorDepth());
        }
        m_layout->Reset();
        return hr;
    }
    if (setState(0) == KR_S_FALSE)
        return KR_S_FALSE;
    const long hr = BeginCapture(m_config ? m_config->GetColorDepth() : 24);
    m_layout->Start();
    return hr;
}

long CaptureWin::Stop()
{
    if (setState(2) == KR_S_FALSE)
        return KR_S_FALSE;
    m_layout->Stop();
    return EndCapture();
}

long CaptureWin::Reserved9() { return KR_S_OK; }

long CaptureWin::CaptureFrame(DisplayContext **display, QRect *rect)
{
    if (!display || !rect)
        return KR_E_POINTER;
    *rect = QRect(0, 0, 1, 1);
    long hr = m_layout->PrepareFrame();
    if (KR_SUCCEEDED(hr))
        hr = Capture(rect);
    // A frame whose masks cannot be painted is not handed out.
    long masked = hr;
    if (KR_SUCCEEDED(hr))
        masked = m_layout->ApplyLayout(&m_display, rect);
    // On failure *display keeps the caller's value, while PaintSnapshot still runs.
    if (KR_SUCCEEDED(masked))
        *display = &m_display;
    PaintSnapshot();
    return KR_FAILED(masked) ? masked : hr;
}

long CaptureWin::CreateShareTargets(ShareTargets **inOut)
{
    if (!inOut)
        return KR_E_POINTER;
    // The old object goes before the new one is built, so *inOut must be null or come from new. It
    // stays null when Refresh fails; otherwise the caller owns the result.
    delete *inOut;
    *inOut = nullptr;
    auto targets = std::make_unique<ShareTargets>(m_config);
    const long hr = targets->Refresh();
    if (KR_FAILED(hr))
        return hr;
    *inOut = targets.release();
    return hr;
}

long CaptureWin::CreateMonitors(Monitors **inOut)
{
    if (!inOut)
        return KR_E_POINTER;
    // Same ownership rules as in CreateShareTargets.
    delete *inOut;
    *inOut = nullptr;
    auto monitors = std::make_unique<Monitors>(m_config);
    const long hr = monitors->Refresh();
    if (KR_FAILED(hr))
        return hr;
    *inOut = monitors.release();
    return hr;
}

} // namespace KR
