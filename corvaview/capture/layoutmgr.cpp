/*
 * Tracks the windows a hook reports and, for each frame, paints over the parts of the desktop that
 * must not be shown. Reports arrive as posted events and fill m_windows through HandleLayoutEvent
 * and TrackWindow. PrepareFrame samples the shared, visible and hidden regions into m_before;
 * ApplyLayout samples them again into m_after, merges the two and fills the masked areas on the
 * display. m_lock guards the table and both samples, and must allow the same thread to take it
 * twice, since ApplyLayout holds it while collectWindowRegions locks it again.
 */
#include "corvaview/capture/layoutmgr.h"
#include "corvaview/base/krsleep.h"
#include "corvaview/base/lockguard.h"
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/capture/displaycontext.h"
#include "platform/paneward/paneward.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QObject>

namespace KR {

namespace {

const QEvent::Type StartMessage = QEvent::Type(QEvent::User + 0x605);

QRegion regionOfKey(const QString &key)
{
    return QRegion(DesktopGeometry::RegionFromKey(key));
}

} // namespace

// The object the hook's reports and the start message are posted to; it lives on the thread
// that started the tracker (the capture thread) and is handled by that thread's event loop.
class LayoutMgr::HookTarget : public QObject
{
public:
    explicit HookTarget(LayoutMgr *owner) : m_owner(owner) {}

    bool event(QEvent *event) override
    {
        if (event->type() == paneward::Report::EventType) {
            auto *report = static_cast<paneward::Report *>(event);
            m_owner->HandleLayoutEvent(report->code, report->window);
            return true;
        }
        if (event->type() == StartMessage) {
            // Leftover entries go first and the current sets are in place before the hook is
            // installed, so it does not start on the sets of an earlier run.
            paneward::ClearShared();
            paneward::ClearHidden();
            m_owner->sendShareSets();
            paneward::InstallHook(this);
            return true;
        }
        return QObject::event(event);
    }

private:
    // Not owned. The owner deletes this object in destroyHookWindow, which its destructor reaches
    // through Stop, so the pointer outlasts its use here.
    LayoutMgr *m_owner;
};

// Reads only the process id; visibility and regions are filled by Update, which TrackWindow calls
// right after making an entry.
WindowLayout::WindowLayout(quintptr window, bool hidden)
    : DebugObject(QStringLiteral("WindowLayout")), Window(window), Hidden(hidden)
{
    paneward::WindowProcess(window, &ProcessId);
}

// Visible is refreshed here, on a hook report, and not by the per-frame UpdateRegions.
bool WindowLayout::Update()
{
    Visible = paneward::IsWindowVisible(Window);
    return UpdateRegions();
}

// False means the window's rectangle could not be read. Shape and VisibleRegion then keep their
// old values, so callers must not use them.
bool WindowLayout::UpdateRegions()
{
    if (!paneward::GetWindowRect(Window, &Rect)) {
        Valid = false;
        return false;
    }
    Shape = paneward::WindowShape(Window);
    VisibleRegion = paneward::VisibleRegion(Window);
    Valid = true;
    return true;
}

LayoutMgr::LayoutMgr(CaptureConfig *config) : DebugObject(QStringLiteral("LayoutMgr")), m_config(config)
{
    // How the configuration sees windows: through the window tree.
    CaptureConfig::Platform platform;
    // The functions capture nothing, so the configuration may go on calling them after this object
    // is gone.
    platform.windowProcess = [](quintptr window, quint32 *process) { return paneward::WindowProcess(window, process); };
    platform.setShareDesktop = [](bool on) { paneward::SetShareDesktop(on); };
    CaptureConfig::SetPlatform(platform);
    // Single window changes reach the hook at once.
    if (m_config)
        m_config->SetWindowListener(this);
}

LayoutMgr::~LayoutMgr()
{
    // Unhooked from the configuration first, so no window change is delivered to an object being
    // torn down.
    if (m_config)
        m_config->SetWindowListener(nullptr);
    Stop();
}

long LayoutMgr::createHookWindow()
{
    if (!m_hookWindow)
        m_hookWindow = new HookTarget(this);
    // Posted rather than run here: the hook is installed when the event is handled. A repeated
    // call reuses the target and refreshes the sets.
    QCoreApplication::postEvent(m_hookWindow, new QEvent(StartMessage));
    return KR_S_OK;
}

void LayoutMgr::destroyHookWindow()
{
    if (!m_hookWindow)
        return;
    // The hook holds the target's address, so it must be removed before the target is deleted.
    paneward::RemoveHook(m_hookWindow);
    paneward::ClearShared();
    paneward::ClearHidden();
    delete m_hookWindow; // also drops reports still waiting for it
    m_hookWindow = nullptr;
}

long LayoutMgr::Start()
{
    const long hr = createHookWindow();
    return KR_SUCCEEDED(hr) ? Reset() : hr;
}

void LayoutMgr::sendShareSets()
{
    if (!m_config)
        return;
    m_config->ForEachSharedProcess([](quint32 p, void *) { paneward::AddSharedProcess(p); }, nullptr);
    m_config->ForEachSharedWindow([](quintptr w, void *) { paneward::AddSharedWindow(w); }, nullptr);
    m_config->ForEachHiddenProcess([](quint32 p, void *) { paneward::AddHiddenProcess(p); }, nullptr);
    m_config->ForEachHiddenWindow([](quintptr w, void *) { paneward::AddHiddenWindow(w); }, nullptr);
}

long LayoutMgr::Reset()
{
    // The origin and extent ApplyLayout works with; they stay fixed until the next Reset, while
    // collectWindowRegions reads the desktop anew.
    m_captureRect = QRect(DesktopGeometry::GetDesktopLeft(), DesktopGeometry::GetDesktopTop(),
                          DesktopGeometry::GetDesktopWidth(), DesktopGeometry::GetDesktopHeight());
    long hr = paneward::Initialize(false);
    if (hr < 0)
        return hr;
    ClearWindows();
    KRSleep(50);
    hr = paneward::Initialize(m_config && m_config->GetOutline());
    if (hr < 0)
        return hr;
    // Drops whatever was tracked during the wait, so the table starts empty after the second
    // Initialize.
    ClearWindows();
    sendShareSets();
    return hr;
}

long LayoutMgr::Resume() { return KR_S_OK; }

long LayoutMgr::Stop()
{
    // The target goes before the table is cleared, so a waiting report cannot refill it.
    destroyHookWindow();
    return ClearWindows();
}

long LayoutMgr::ClearWindows()
{
    LockGuard guard(&m_lock);
    m_windows.clear();
    m_before = Areas();
    m_after = Areas();
    return KR_S_OK;
}

// These four change only the hook's sets; m_windows changes when the hook reports back.
long LayoutMgr::WindowShared(quintptr window) { return paneward::AddSharedWindow(window); }
long LayoutMgr::WindowUnshared(quintptr window) { return paneward::DelSharedWindow(window); }
long LayoutMgr::WindowHidden(quintptr window) { return paneward::AddHiddenWindow(window); }
long LayoutMgr::WindowUnhidden(quintptr window) { return paneward::DelHiddenWindow(window); }

long LayoutMgr::HandleLayoutEvent(int code, quintptr window)
{
    if (code == paneward::Shown || code == paneward::ShownAgain)
        TrackWindow(window, false);
    else if (code == paneward::Hidden || code == paneward::HiddenAgain)
        TrackWindow(window, true);
    return KR_S_OK;
}

long LayoutMgr::TrackWindow(quintptr window, bool hidden)
{
    LockGuard guard(&m_lock);
    // With nothing configured as hidden, a hidden report is tracked as an ordinary window.
    if (hidden && m_config && m_config->NoHiddenWindows() && m_config->NoHiddenProcesses())
        hidden = false;
    if (!window)
        return KR_S_OK;
    auto it = m_windows.find(window);
    if (it != m_windows.end())
        it->second->Hidden = hidden;
    else
        it = m_windows.emplace(window, std::make_unique<WindowLayout>(window, hidden)).first;
    it->second->Update();
    return KR_S_OK;
}

int LayoutMgr::WindowCount()
{
    LockGuard guard(&m_lock);
    return int(m_windows.size());
}

bool LayoutMgr::IsTracked(quintptr window, bool *hidden)
{
    LockGuard guard(&m_lock);
    const auto it = m_windows.find(window);
    if (it == m_windows.end())
        return false;
    if (hidden)
        *hidden = it->second->Hidden;
    return true;
}

long LayoutMgr::PrepareFrame()
{
    // Must run before ApplyLayout for each frame, or the merge uses an older sample.
    return collectWindowRegions(&m_before);
}

long LayoutMgr::collectWindowRegions(Areas *areas)
{
    LockGuard guard(&m_lock);
    QRect rect(DesktopGeometry::GetDesktopLeft(), DesktopGeometry::GetDesktopTop(), DesktopGeometry::GetDesktopWidth(),
               DesktopGeometry::GetDesktopHeight());
    QRegion shared, visible, hidden;
    const bool shareDesktop = !m_config || m_config->GetShareDesktop();
    bool anyShared = false;
    for (auto it = m_windows.begin(); it != m_windows.end();) {
        WindowLayout &layout = *it->second;
        // Skipped but kept in the table, since a later report can make it visible again.
        if (!layout.Visible) {
            ++it;
            continue;
        }
        if (!layout.UpdateRegions()) {
            it = m_windows.erase(it); // gone since it was reported
            continue;
        }
        ++it;
        if (paneward::IsIconic(layout.Window))
            continue;
        if (layout.Hidden) {
            hidden += layout.VisibleRegion;
        } else if (!shareDesktop) {
            anyShared = true;
            visible += layout.VisibleRegion;
            // Shape includes covered parts, VisibleRegion does not. A 100 x 100 window with its
            // right 40 columns covered adds 100 columns to shared and 60 to visible; ApplyLayout
            // fills the 40 left over as obscured.
            shared += layout.Shape;
        }
    }
    if (m_config && m_config->HasRegions() == KR_S_OK) {
        CaptureConfig::RegionSet regions;
        m_config->GetSharedRegions(&regions);
        QRegion sharedRegions;
        for (const QString &key : regions)
            sharedRegions += regionOfKey(key);
        // No shared regions in the set means the whole desktop is shared.
        shared = regions.isEmpty() ? QRegion(rect) : shared + sharedRegions;
        const QRect box = shared.boundingRect();
        regions.clear();
        m_config->GetHiddenRegions(&regions);
        for (const QString &key : regions)
            hidden += regionOfKey(key) & box; // hidden areas are clipped to the shared box
        // Visible spans the whole box, so shared minus visible is empty and nothing is filled as
        // obscured in this mode.
        visible = QRegion(box);
    } else if (shareDesktop) {
        shared = visible = QRegion(rect);
    } else if (!anyShared) {
        // Empty regions make ApplyLayout fill the whole capture area as not shared, unless the
        // other sample shared something.
        shared = visible = QRegion();
    } else {
        const QRect box = shared.boundingRect();
        if (!box.isEmpty())
            rect &= box;
    }
    areas->shared = shared;
    areas->visible = visible;
    areas->hidden = hidden;
    areas->rect = rect;
    return KR_S_OK;
}

long LayoutMgr::ApplyLayout(DisplayContext *display, QRect *rect)
{
    if (!display || !rect)
        return KR_E_POINTER;
    LockGuard guard(&m_lock);
    const QRegion captureArea(m_captureRect);
    long hr = collectWindowRegions(&m_after);
    if (KR_FAILED(hr))
        return hr; // nothing of this frame may go out unmasked
    // Unions cover movement between the samples: a hidden window that goes from x = 100 to x = 300
    // is masked at both places.
    const QRegion shared = m_before.shared + m_after.shared;
    const QRegion visible = m_before.visible + m_after.visible;
    const QRegion hidden = m_before.hidden + m_after.hidden;
    m_mergedRect = m_before.rect | m_after.rect;

    // Desktop to frame coordinates: with the desktop's left edge at -1920, x = -1920 becomes 0.
    const QPoint toFrame = -m_captureRect.topLeft();
    struct Fill {
        const char *label;
        QRegion region;
        quint32 colour;
    };
    // Painted in this order, so the hidden colour wins where areas overlap.
    const Fill fills[] = {
        {"DrawNonSharedRegion", captureArea - shared, NotSharedColour},
        {"DrawObscuredRegion", shared - visible, ObscuredColour},
        {"DrawHiddenRegion", hidden, HiddenColour},
    };
    for (const Fill &fill : fills) {
        const QRegion region = (fill.region & captureArea).translated(toFrame);
        if (region.isEmpty())
            continue;
        hr = display->FillRegion(QString::fromLatin1(fill.label), region, fill.colour);
        // A failed fill ends the call with rect unwritten; the caller must not use the frame, as
        // later masks are missing.
        if (KR_FAILED(hr))
            return hr;
    }
    *rect = m_mergedRect.translated(toFrame);
    return KR_S_OK;
}

} // namespace KR
