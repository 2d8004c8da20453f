#pragma once
// CaptureBase: the base of every capture back end. It owns the display context that holds the
// frame, keeps the run state (-1 built, 0 running, 1 paused, 2 stopped) and turns the current
// frame into a local snapshot image on request. Back ends always ask for a 32 x 32 tile grid.

#include "corvaview/base/refcountobject.h"
#include "corvaview/capture/bytebuffer.h"
#include "corvaview/capture/displaycontext.h"
#include "corvaview/capture/icapture.h"
#include "corvaview/capture/icapturesource.h"

namespace KR {

class CaptureConfig;
class ICaptureEvent;

class CaptureBase : public RefCountObject, public ICapture, public ICaptureSource
{
public:
    CaptureBase(CaptureConfig *config, ICaptureEvent *sink, int *columns, int *rows);
    ~CaptureBase() override;

    long QueryInterface(const GUID &iid, void **out) override;
    unsigned AddRef() override { return RefCountObject::AddRef(); }
    unsigned Release() override { return RefCountObject::Release(); }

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

    long CaptureFrame(DisplayContext **display, QRect *rect) override;
    long PaintSnapshot() override;

    int State() const { return m_state; }

protected:
    long setState(int state);

    CaptureConfig *m_config;
    ICaptureEvent *m_sink;
    DisplayContext m_display;
    int m_state = -1;
    bool m_snapshotRequested = false;
    ByteBuffer m_snapshotBuffer;
};

} // namespace KR
