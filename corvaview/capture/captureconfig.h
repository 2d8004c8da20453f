#pragma once
// CaptureConfig: what part of the desktop a presentation shares and how it is encoded: quality
// levels, colour depth, palette-codec parameters, codec switches, dialog flags, the chosen
// screen, the shared and hidden processes and windows, and the shared and hidden regions. A
// subset is kept in the per-user settings store.
//
// The capture thread reads the configuration while the GUI thread changes it, so every field,
// scalar or set, is read and written under the object's recursive lock. Listener calls and
// ForEach callbacks run without the lock held, so they may call back in.

#include "corvaview/base/debugobject.h"
#include "corvaview/base/simplelock.h"
#include "corvaview/capture/capturesettings.h"
#include <QtCore/QRect>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <functional>
#include <set>

namespace KR {

class IWindowSetListener;

class CaptureConfig : public DebugObject, public SimpleLock
{
public:
    using ProcessSet = std::set<quint32>;
    using WindowSet = std::set<quintptr>;
    using RegionSet = QSet<QString>;
    using ProcessCallback = void (*)(quint32 process, void *context);
    using WindowCallback = void (*)(quintptr window, void *context);

    // How windows are seen from here: the process of a live window (false for a null or dead
    // one), and the window-hook library's "share the whole desktop" switch. Both stay unset
    // until the window layout tracker installs them; unset, every window counts as dead.
    struct Platform {
        std::function<bool(quintptr window, quint32 *process)> windowProcess;
        std::function<void(bool shareDesktop)> setShareDesktop;
    };
    static void SetPlatform(const Platform &platform);

    CaptureConfig();
    CaptureConfig(const CaptureConfig &other);
    CaptureConfig &operator=(const CaptureConfig &other);
    ~CaptureConfig() override;

    void ResetToDefaults();
    void CopyFrom(const CaptureConfig &other);
    long SetWindowListener(IWindowSetListener *listener);

    // The settings of the table, Get<Name> and Set<Name> (no setter for ShareDesktop: see
    // ApplyShareDesktop). GetQuality answers 1 while AutoRemote (set by the presentation) is on.
    // SetColorDepth answers S_FALSE when unchanged, else marks a restart as needed and validates,
    // which may recompute the depth. The own windows are never hidden: HideMe stays off whatever
    // is asked.
#define KR_CAPTURE_DECLARE_SET_Plain(Name, type) virtual long Set##Name(type value);
#define KR_CAPTURE_DECLARE_SET_Validate(Name, type) virtual long Set##Name(type value);
#define KR_CAPTURE_DECLARE_SET_Own(Name, type) virtual long Set##Name(type value);
#define KR_CAPTURE_DECLARE_SET_None(Name, type)
#define KR_CAPTURE_DECLARE(Name, member, type, initial, get, set, copy, view, viewSet)                              \
    virtual type Get##Name();                                                                                          \
    KR_CAPTURE_DECLARE_SET_##set(Name, type)
    KR_CAPTURE_SETTINGS(KR_CAPTURE_DECLARE)
#undef KR_CAPTURE_DECLARE
#undef KR_CAPTURE_DECLARE_SET_None
#undef KR_CAPTURE_DECLARE_SET_Own
#undef KR_CAPTURE_DECLARE_SET_Validate
#undef KR_CAPTURE_DECLARE_SET_Plain

    virtual long ApplyShareDesktop(bool on);
    virtual long ShareWindow(quintptr window, bool on);
    virtual long IsWindowShared(quintptr window, bool *shared);
    virtual long HideWindow(quintptr window, bool on);
    virtual long IsWindowHidden(quintptr window, bool *hidden);
    virtual long NormalizeQuality();
    virtual long Validate();
    virtual long IsSharingAnything(bool *anything);
    virtual long IsWindowInShare(quintptr window);
    virtual long ClearSharedSets();
    virtual long IsNothingSelected();
    virtual long IsProcessShared(quint32 process);
    virtual long ClearSharedProcesses();
    virtual long ShareProcess(quint32 process);
    virtual long UnshareProcess(quint32 process);
    virtual long NoSharedProcesses();
    virtual long ForEachSharedProcess(ProcessCallback callback, void *context);
    virtual long GetSharedProcesses(ProcessSet *out);
    virtual long IsWindowProcessShared(quintptr window);
    virtual long ClearSharedWindows();
    virtual long AddToSharedWindows(quintptr window);
    virtual long RemoveFromSharedWindows(quintptr window);
    virtual long ClearRegions();
    virtual long AddSharedRegion(const QRect &rect);
    virtual long RemoveSharedRegion(const QRect &rect);
    virtual long AddHiddenRegion(const QRect &rect);
    virtual long RemoveHiddenRegion(const QRect &rect);
    virtual long HasRegions();
    virtual long GetSharedRegions(RegionSet *out);
    virtual long GetHiddenRegions(RegionSet *out);
    virtual long NoSharedWindows();
    virtual long ForEachSharedWindow(WindowCallback callback, void *context);
    virtual long GetSharedWindows(WindowSet *out);
    virtual long NoHiddenProcesses2();
    virtual long IsWindowOutOfShare(quintptr window);
    virtual long ClearHiddenSets();
    virtual long IsProcessHidden(quint32 process);
    virtual long ClearHiddenProcesses();
    virtual long HideProcess(quint32 process);
    virtual long UnhideProcess(quint32 process);
    virtual long NoHiddenProcesses();
    virtual long ForEachHiddenProcess(ProcessCallback callback, void *context);
    virtual long GetHiddenProcesses(ProcessSet *out);
    virtual long IsWindowInHiddenSet(quintptr window);
    virtual long ClearHiddenWindows();
    virtual long AddToHiddenWindows(quintptr window);
    virtual long RemoveFromHiddenWindows(quintptr window);
    virtual long NoHiddenWindows();
    virtual long ForEachHiddenWindow(WindowCallback callback, void *context);
    virtual long GetHiddenWindows(WindowSet *out);
    virtual long Load();
    virtual long Save();

    // The text "left,top,width,height" that names a region.
    static QString RegionKey(const QRect &rect);

private:
    enum class ListenerCall { Shared, Unshared, Hidden, Unhidden };
    void notify(ListenerCall call, quintptr window);
    int getInt(const int *field);

    ProcessSet m_sharedProcesses;
    ProcessSet m_hiddenProcesses;
    WindowSet m_sharedWindows;
    WindowSet m_hiddenWindows;

    IWindowSetListener *m_listener = nullptr;
    quint32 m_ownProcessId = 0;
#define KR_CAPTURE_MEMBER(Name, member, type, initial, get, set, copy, view, viewSet) type member = initial;
    KR_CAPTURE_SETTINGS(KR_CAPTURE_MEMBER)
#undef KR_CAPTURE_MEMBER

    RegionSet m_sharedRegions;
    RegionSet m_hiddenRegions;
};

} // namespace KR
