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

    virtual long SetRequestedColorDepth(int depth);
    virtual int GetRequestedColorDepth();
    virtual long SetMaxQuality(int quality);
    virtual int GetMaxQuality();
    virtual long SetMinQuality(int quality);
    virtual int GetMinQuality();
    virtual long SetQualityMask(int mask);
    virtual int GetQualityMask();
    virtual long SetQuality(int quality);
    // 1 while AutoRemote is on, else Quality.
    virtual int GetQuality();
    // S_FALSE when unchanged; else RestartNeeded and Validate, which may recompute the depth.
    virtual long SetColorDepth(int depth);
    virtual int GetColorDepth();
    virtual long SetGipDepth(int depth);
    virtual int GetGipDepth();
    virtual long SetGipBits(int bits);
    virtual int GetGipBits();
    virtual long SetGipPalette(int palette);
    virtual int GetGipPalette();
    virtual long SetGipTolerance(int tolerance);
    virtual int GetGipTolerance();
    virtual long SetUseGip(bool on);
    virtual bool GetUseGip();
    virtual int GetScreenId();
    virtual long SetScreenId(int screen);
    virtual long SetUseJp2k(bool on);
    virtual bool GetUseJp2k();
    virtual long SetUseDriver(bool on);
    virtual bool GetUseDriver();
    virtual long ApplyShareDesktop(bool on);
    virtual bool GetShareDesktop();
    // The own windows are never hidden: HideMe stays off whatever is asked.
    virtual long SetHideMe(bool on);
    virtual bool GetHideMe();
    virtual long ShareWindow(quintptr window, bool on);
    virtual long IsWindowShared(quintptr window, bool *shared);
    virtual long HideWindow(quintptr window, bool on);
    virtual long IsWindowHidden(quintptr window, bool *hidden);
    virtual long SetFullFrameInterval(int frames);
    virtual int GetFullFrameInterval();
    virtual long SetOutline(bool on);
    virtual bool GetOutline();
    virtual long SetClipboard(bool on);
    virtual bool GetClipboard();
    virtual long SetAllowRecord(bool on);
    virtual bool GetAllowRecord();
    virtual long SetAutoRecord(bool on);
    virtual bool GetAutoRecord();
    virtual long SetPinned(bool on);
    virtual bool GetPinned();
    virtual long SetRestartNeeded(bool on);
    virtual bool GetRestartNeeded();
    virtual long SetShareDesktopChanged(bool on);
    virtual bool GetShareDesktopChanged();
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

    // Set by the presentation: GetQuality answers 1 while it is on.
    void SetAutoRemote(bool on);
    bool GetAutoRemote();

    // The text "left,top,width,height" that names a region.
    static QString RegionKey(const QRect &rect);

private:
    enum class ListenerCall { Shared, Unshared, Hidden, Unhidden };
    void notify(ListenerCall call, quintptr window);
    long setAndValidate(int *field, int value);
    long setBool(bool *field, bool on);
    bool getBool(const bool *field);
    int getInt(const int *field);

    ProcessSet m_sharedProcesses;
    ProcessSet m_hiddenProcesses;
    WindowSet m_sharedWindows;
    WindowSet m_hiddenWindows;

    IWindowSetListener *m_listener = nullptr;
    quint32 m_ownProcessId = 0;
    int m_quality = 4;
    int m_maxQuality = 4;
    int m_minQuality = 2;
    int m_qualityMask = 14;
    int m_gipPalette = -1;
    int m_colorDepth = 24;
    int m_requestedColorDepth = 24;
    int m_gipDepth = 24;
    int m_gipBits = 8;
    int m_gipTolerance = 2;
    bool m_useGip = false;
    bool m_useJp2k = false;
    bool m_useDriver = true;
    bool m_shareDesktop = true;
    bool m_hideMe = false;
    bool m_outline = true;
    bool m_clipboard = true;
    bool m_autoRecord = false;
    bool m_allowRecord = false;
    bool m_pinned = true;
    bool m_restartNeeded = false;
    bool m_shareDesktopChanged = false;
    bool m_autoRemote = false;
    int m_fullFrameInterval = 0;
    int m_screenId = -1;

    RegionSet m_sharedRegions;
    RegionSet m_hiddenRegions;
};

} // namespace KR
