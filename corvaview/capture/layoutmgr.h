#pragma once
// LayoutMgr: keeps the window-hook library informed of the shared and hidden processes and
// windows, follows its reports of shared and hidden windows, and for every frame works out the
// shared area, the visible part of it and the hidden area. It then paints over the frame what
// must not be seen: what is not shared (grey), shared windows where other windows cover them
// (red) and hidden windows and areas (green), and answers the rectangle of shared content.
//
// Masking fails closed: when a mask cannot be worked out or painted, the frame is refused.

#include "corvaview/base/debugobject.h"
#include "corvaview/base/simplelock.h"
#include "corvaview/capture/iwindowsetlistener.h"
#include <QtCore/QRect>
#include <QtGui/QRegion>
#include <map>
#include <memory>

class QObject;

namespace KR {

class CaptureConfig;
class DisplayContext;

class WindowLayout : public DebugObject
{
public:
    WindowLayout(quintptr window, bool hidden);

    // Visible from the window's map state, then the regions.
    bool Update();
    // Rect, Shape and VisibleRegion afresh; false (and Valid false) for a window that is gone.
    bool UpdateRegions();

    quintptr Window;
    bool Hidden;
    bool Visible = false;
    bool Valid = true;
    QRegion Shape;
    QRegion VisibleRegion;
    quint32 ProcessId = 0;
    QRect Rect;
};

class LayoutMgr : public DebugObject, public IWindowSetListener
{
public:
    enum : quint32 { NotSharedColour = 0x7F7F7F, ObscuredColour = 0xFF0000, HiddenColour = 0x00FF00 };

    explicit LayoutMgr(CaptureConfig *config);
    ~LayoutMgr() override;

    long Start();
    long Reset();
    long Resume();
    long Stop();
    long ClearWindows();
    long PrepareFrame();
    long ApplyLayout(DisplayContext *display, QRect *rect);

    long WindowShared(quintptr window) override;
    long WindowUnshared(quintptr window) override;
    long WindowHidden(quintptr window) override;
    long WindowUnhidden(quintptr window) override;

    long HandleLayoutEvent(int code, quintptr window);
    long TrackWindow(quintptr window, bool hidden);
    int WindowCount();
    bool IsTracked(quintptr window, bool *hidden = nullptr);

private:
    struct Areas {
        QRegion shared, visible, hidden;
        QRect rect{0, 0, 1, 1};
    };
    class HookTarget;

    long createHookWindow();
    void destroyHookWindow();
    void sendShareSets();
    long collectWindowRegions(Areas *areas);

    CaptureConfig *m_config;
    SimpleLock m_lock;
    std::map<quintptr, std::unique_ptr<WindowLayout>> m_windows;
    HookTarget *m_hookWindow = nullptr;
    QRect m_captureRect{0, 0, 1, 1};
    Areas m_before;
    Areas m_after;
    QRect m_mergedRect{0, 0, 1, 1};
};

} // namespace KR
