#pragma once
// CaptureMirror: the screen-grabbing back end the capture engine uses. Each frame it reads the
// shared area of the root window on the capture thread's own X connection, through a MIT-SHM
// segment (XShmGetImage) where the server offers one and XGetImage elsewhere, and converts the
// pixels into the display context at the configured depth. Every tile is marked changed; change
// detection is the engine's.

#include "corvaview/capture/capturewin.h"

namespace KR {

class CaptureMirror : public CaptureWin
{
public:
    // The factory of this back end: E_OUTOFMEMORY when it cannot be made.
    static long Create(CaptureConfig *config, ICaptureEvent *sink, ICapture **out, int *columns, int *rows);

    CaptureMirror(CaptureConfig *config, ICaptureEvent *sink, int *columns, int *rows);
    ~CaptureMirror() override;

    long Uninit() override;
    long Capture(QRect *rect) override;

    // Whether the last grab went through shared memory.
    bool UsedSharedMemory() const;

private:
    struct X11;
    long grab(quint32 width, quint32 height, int left, int top);
    void closeX11();

    std::unique_ptr<X11> m_x;
    ByteBuffer m_pixelBuffer;
};

} // namespace KR
