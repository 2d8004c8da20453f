#pragma once
// CaptureWin: the screen back end's frame around the grab. It keeps the window layout tracker in
// step with the capture (told when capture starts, resumes and stops, and before and after every
// frame) and pairs the switching off and on of the desktop effects. This desktop has no effects
// that change the picture without need, so that switch only keeps its pairing.

#include "corvaview/capture/capturebase.h"
#include <memory>

namespace KR {

class LayoutMgr;

class CaptureWin : public CaptureBase
{
public:
    CaptureWin(CaptureConfig *config, ICaptureEvent *sink, int *columns, int *rows);
    ~CaptureWin() override;

    // S_FALSE when the effects are already down (or, for EndCapture, not down).
    long BeginCapture(int colorDepth);
    long EndCapture();
    // Grabs the shared area into the display context; this frame has no grab of its own.
    virtual long Capture(QRect *rect);

    long Uninit() override;
    long Start() override;
    long Stop() override;
    long Reserved9() override;

    long CaptureFrame(DisplayContext **display, QRect *rect) override;
    long CreateShareTargets(ShareTargets **inOut) override;
    long CreateMonitors(Monitors **inOut) override;

    LayoutMgr *Layout() const { return m_layout.get(); }

protected:
    std::unique_ptr<LayoutMgr> m_layout;
    bool m_effectsDown = false;
};

} // namespace KR
