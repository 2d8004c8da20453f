/*
 * Holds the capture settings and the sets of shared and hidden processes, windows and regions,
 * guarded by the object's own recursive lock. One macro table is expanded here for defaults,
 * copying and plain accessors, and Validate derives the colour depth, the quality limits and the
 * gip fields from the settings. Questions about a window's process go through a replaceable
 * platform lookup, and single additions to and removals from the window sets are reported to a
 * listener. Platform functions, callbacks and the listener are called after the guard taken for
 * the data is released. Load and Save exchange part of the settings with the user's store.
 */
#include "corvaview/capture/captureconfig.h"
#include "corvaview/base/lockguard.h"
#include "corvaview/capture/iwindowsetlistener.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QMutex>
#include <QtCore/QSettings>

namespace KR {

namespace {

// Guards g_platform for all instances. Its functions are copied out under this lock and called
// after it is released, so a slow one does not block others and one that calls SetPlatform does
// not deadlock.
QMutex g_platformLock;
CaptureConfig::Platform g_platform;

// Answers false for window 0, when no lookup is installed and when the lookup itself fails;
// callers treat these cases alike.
bool windowProcess(quintptr window, quint32 *process)
{
    if (!window)
        return false;
    std::function<bool(quintptr, quint32 *)> lookup;
    {
        QMutexLocker locker(&g_platformLock);
        lookup = g_platform.windowProcess;
    }
    return lookup && lookup(window, process);
}

// The shared and the hidden sets, of processes and of windows: an element is in one of the two at
// most, so putting it in one takes it out of the other. Each call holds the lock for the whole step.
template <typename Set>
long listed(SimpleLock *lock, const Set &set, typename Set::value_type element)
{
    LockGuard guard(lock);
    return set.count(element) ? KR_S_OK : KR_S_FALSE;
}

template <typename Set>
long clearSet(SimpleLock *lock, Set &set)
{
    LockGuard guard(lock);
    set.clear();
    return KR_S_OK;
}

// Insert and erase happen under one guard, so no other thread finds the element in both sets or in
// neither while it moves.
template <typename Set>
long listIn(SimpleLock *lock, Set &set, Set &other, typename Set::value_type element)
{
    LockGuard guard(lock);
    set.insert(element);
    other.erase(element);
    return KR_S_OK;
}

template <typename Set>
long unlist(SimpleLock *lock, Set &set, typename Set::value_type element)
{
    LockGuard guard(lock);
    set.erase(element);
    return KR_S_OK;
}

template <typename Set>
long noneIn(SimpleLock *lock, const Set &set)
{
    LockGuard guard(lock);
    // 1 means empty, so the methods built on this answer nonzero for "none" and 0 when there is
    // something.
    return set.empty() ? 1 : 0;
}

// The caller owns the result. Load and Save keep it in a scoped pointer, and destroying the
// QSettings writes pending changes out.
QSettings *openStore()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                         QStringLiteral("CorvaView"));
}

} // namespace

void CaptureConfig::SetPlatform(const Platform &platform)
{
    QMutexLocker locker(&g_platformLock);
    g_platform = platform;
}

CaptureConfig::CaptureConfig() : DebugObject(QStringLiteral("CaptureConfig"))
{
    ResetToDefaults();
}

CaptureConfig::CaptureConfig(const CaptureConfig &other) : DebugObject(QStringLiteral("CaptureConfig")), SimpleLock()
{
    // CopyFrom skips the table rows marked Keep, so these get their defaults here. The lock is
    // built fresh, since a mutex cannot be copied.
    ResetToDefaults();
    CopyFrom(other);
}

CaptureConfig &CaptureConfig::operator=(const CaptureConfig &other)
{
    CopyFrom(other);
    return *this;
}

CaptureConfig::~CaptureConfig() = default;

void CaptureConfig::ResetToDefaults()
{
    LockGuard guard(this);
    // A reset also drops the listener, which has to be set again to hear of later changes.
    m_listener = nullptr;
    m_ownProcessId = quint32(QCoreApplication::applicationPid());
// Each table row becomes one assignment of its initial value, so a new row is reset without a
// change here.
#define KR_CAPTURE_RESET(Name, member, type, initial, get, set, copy, view, viewSet) member = initial;
    KR_CAPTURE_SETTINGS(KR_CAPTURE_RESET)
#undef KR_CAPTURE_RESET
    m_sharedProcesses.clear();
    m_hiddenProcesses.clear();
    m_sharedWindows.clear();
    m_hiddenWindows.clear();
    m_sharedRegions.clear();
    m_hiddenRegions.clear();
}

void CaptureConfig::CopyFrom(const CaptureConfig &other)
{
    if (&other == this)
        return;
    // The getters take the source's lock and are therefore not const, although the source's
    // settings are only read.
    CaptureConfig &source = const_cast<CaptureConfig &>(other);
    ProcessSet sharedProcesses, hiddenProcesses;
    WindowSet sharedWindows, hiddenWindows;
    RegionSet sharedRegions, hiddenRegions;
    // The sets are first copied into locals, each under the source's lock, and assigned below
    // together with the settings.
    source.GetSharedProcesses(&sharedProcesses);
    source.GetHiddenProcesses(&hiddenProcesses);
    source.GetSharedWindows(&sharedWindows);
    source.GetHiddenWindows(&hiddenWindows);
    source.GetSharedRegions(&sharedRegions);
    source.GetHiddenRegions(&hiddenRegions);
    {
        LockGuard theirs(&source);
        LockGuard mine(this);
        m_listener = source.m_listener;
        m_ownProcessId = source.m_ownProcessId;
// The copy column of a row picks one of these three: Copy takes the source's value, Keep leaves
// this object's value as it is, and Off forces false.
#define KR_CAPTURE_COPY_Copy(member) member = source.member;
#define KR_CAPTURE_COPY_Keep(member)
#define KR_CAPTURE_COPY_Off(member) member = false;
#define KR_CAPTURE_COPY(Name, member, type, initial, get, set, copy, view, viewSet) KR_CAPTURE_COPY_##copy(member)
        KR_CAPTURE_SETTINGS(KR_CAPTURE_COPY)
#undef KR_CAPTURE_COPY
#undef KR_CAPTURE_COPY_Off
#undef KR_CAPTURE_COPY_Keep
#undef KR_CAPTURE_COPY_Copy
        m_sharedRegions = sharedRegions;
        m_hiddenRegions = hiddenRegions;
        m_sharedProcesses = sharedProcesses;
        m_hiddenProcesses = hiddenProcesses;
        m_sharedWindows = sharedWindows;
        m_hiddenWindows = hiddenWindows;
    }
    // The copied hidden set may contain the own process; this takes it out again and clears
    // m_hideMe.
    SetHideMe(false);
}

// Null is accepted and ends the notifications. Setting the same listener again answers S_FALSE.
long CaptureConfig::SetWindowListener(IWindowSetListener *listener)
{
    LockGuard guard(this);
    if (m_listener == listener)
        return KR_S_FALSE;
    m_listener = listener;
    return KR_S_OK;
}

// Reads a field directly under the lock, past any getter that changes the value. Save needs this
// for m_quality, which GetQuality reports as 1 in auto remote mode.
int CaptureConfig::getInt(const int *field)
{
    LockGuard guard(this);
    return *field;
}

// The Plain and Validate rows of the settings table.
#define KR_CAPTURE_GET_Plain(Name, member, type)                                                                     \
    type CaptureConfig::Get##Name()                                                                                    \
    {                                                                                                                  \
        LockGuard guard(this);                                                                                         \
        return member;                                                                                                 \
    }
// Expands to nothing, which leaves the getter to be written by hand.
#define KR_CAPTURE_GET_Own(Name, member, type)
#define KR_CAPTURE_SET_Plain(Name, member, type)                                                                     \
    long CaptureConfig::Set##Name(type value)                                                                          \
    {                                                                                                                  \
        LockGuard guard(this);                                                                                         \
        member = value;                                                                                                \
        return KR_S_OK;                                                                                                \
    }
// Validate runs while the guard is still held, which works because the lock is recursive. Other
// threads thus never read the new value together with derived fields that belong to the old one.
#define KR_CAPTURE_SET_Validate(Name, member, type)                                                                  \
    long CaptureConfig::Set##Name(type value)                                                                          \
    {                                                                                                                  \
        LockGuard guard(this);                                                                                         \
        member = value;                                                                                                \
        return Validate();                                                                                             \
    }
#define KR_CAPTURE_SET_Own(Name, member, type)
#define KR_CAPTURE_SET_None(Name, member, type)
// The get and set columns of a row are pasted onto the macro names above to choose its accessors;
// the remaining columns play no part here.
#define KR_CAPTURE_ACCESSORS(Name, member, type, initial, get, set, copy, view, viewSet)                            \
    KR_CAPTURE_GET_##get(Name, member, type) KR_CAPTURE_SET_##set(Name, member, type)
KR_CAPTURE_SETTINGS(KR_CAPTURE_ACCESSORS)
#undef KR_CAPTURE_ACCESSORS
#undef KR_CAPTURE_SET_None
#undef KR_CAPTURE_SET_Own
#undef KR_CAPTURE_SET_Validate
#undef KR_CAPTURE_SET_Plain
#undef KR_CAPTURE_GET_Own
#undef KR_CAPTURE_GET_Plain

int CaptureConfig::GetQuality()
{
    LockGuard guard(this);
    // Auto remote mode only masks the stored quality, so the stored value shows again when the
    // mode ends.
    return m_autoRemote ? 1 : m_quality;
}

long CaptureConfig::SetColorDepth(int depth)
{
    LockGuard guard(this);
    if (depth == m_colorDepth)
        return KR_S_FALSE;
    // The flag has to be raised here: Validate compares with the depth it finds on entry, which is
    // already the new one, and would miss this change.
    m_restartNeeded = true;
    m_colorDepth = depth;
    return Validate();
}

long CaptureConfig::ApplyShareDesktop(bool on)
{
    bool shareDesktop = false;
    bool hideMe = false;
    quint32 own = 0;
    {
        LockGuard guard(this);
        // The changed flag is raised only by a real switch and is not cleared here. The hook and
        // the hide step below run even when the value stays the same.
        if (on != m_shareDesktop) {
            m_shareDesktopChanged = true;
            m_shareDesktop = on;
        }
        shareDesktop = m_shareDesktop;
        hideMe = m_hideMe;
        own = m_ownProcessId;
    }
    // The hook is called with neither lock held, so it may use this object or SetPlatform.
    std::function<void(bool)> hook;
    {
        QMutexLocker locker(&g_platformLock);
        hook = g_platform.setShareDesktop;
    }
    if (hook)
        hook(on);
    // The own process is hidden only while the desktop is shared and m_hideMe is set. HideProcess
    // also takes it out of the shared set; in the other cases it just leaves the hidden set.
    if (shareDesktop && hideMe)
        HideProcess(own);
    else
        UnhideProcess(own);
    return KR_S_OK;
}

// The argument is ignored: the option is switched off for either value and the own process leaves
// the hidden set. GetHideMe and Save report false to match.
long CaptureConfig::SetHideMe(bool)
{
    quint32 own;
    {
        LockGuard guard(this);
        m_hideMe = false;
        own = m_ownProcessId;
    }
    UnhideProcess(own);
    return KR_S_OK;
}

bool CaptureConfig::GetHideMe() { return false; }

long CaptureConfig::ShareWindow(quintptr window, bool on)
{
    if (on)
        AddToSharedWindows(window);
    else
        RemoveFromSharedWindows(window);
    return KR_S_OK;
}

long CaptureConfig::IsWindowShared(quintptr window, bool *shared)
{
    // The answer depends on the window's process, not on the shared window set, so ShareWindow
    // alone does not make it true. IsWindowHidden, in contrast, looks up the window itself.
    if (shared)
        *shared = IsWindowProcessShared(window) == KR_S_OK;
    return KR_S_OK;
}

long CaptureConfig::HideWindow(quintptr window, bool on)
{
    if (on)
        AddToHiddenWindows(window);
    else
        RemoveFromHiddenWindows(window);
    return KR_S_OK;
}

long CaptureConfig::IsWindowHidden(quintptr window, bool *hidden)
{
    if (hidden)
        *hidden = IsWindowInHiddenSet(window) == KR_S_OK;
    return KR_S_OK;
}

long CaptureConfig::NormalizeQuality()
{
    LockGuard guard(this);
    // Quality is a set of the bits 1, 2, 4 and 8, cut down to those in the mask. Quality 12 with
    // mask 5 loses bit 8 and becomes 4.
    m_quality &= 15;
    for (int bit : {8, 4, 2, 1}) {
        if (!(m_qualityMask & bit))
            m_quality &= ~bit;
    }
    // If no bit is left, 4 is preferred, then 2, then 8. Quality 8 with mask 3 becomes 0 and then
    // 2. With none of these three in the mask 4 is still taken, so the result is never 0.
    if (m_quality == 0) {
        if (m_qualityMask & 4)
            m_quality = 4;
        else if (m_qualityMask & 2)
            m_quality = 2;
        else if (m_qualityMask & 8)
            m_quality = 8;
        else
            m_quality = 4;
    }
    return KR_S_OK;
}

// Recomputes the fields that depend on other settings. Setters that change an input call it, and
// it must run again after a direct change to such a field.
long CaptureConfig::Validate()
{
    LockGuard guard(this);
    NormalizeQuality();
    const int previousDepth = m_colorDepth;
    if (m_useGip) {
        m_colorDepth = 24;
        m_maxQuality = 8;
        m_minQuality = 1;
        // Several bits may still be set after normalizing; 12 is cut to 8 here.
        m_quality = qBound(1, m_quality, 8);
        // Auto remote mode takes the values for quality 1 but leaves m_quality alone.
        const int q = m_autoRemote ? 1 : m_quality;
        if (q == 1) {
            m_gipPalette = 3;
            m_gipDepth = 24;
            m_gipBits = 8;
            m_gipTolerance = 0;
        } else if (q == 4) {
            m_gipPalette = -1;
            m_gipDepth = 16;
            m_gipBits = 5;
            m_gipTolerance = 7;
        } else {
            // Quality 8 and the values without a branch of their own, such as 2, differ only in
            // the palette number.
            m_gipDepth = 24;
            m_gipBits = 8;
            m_gipTolerance = 0;
            m_gipPalette = q == 8 ? -1 : 0;
        }
    } else {
        const quint32 requested = quint32(m_requestedColorDepth);
        // The requested depth limits the quality: a request of 16 allows at most 4, so quality 8
        // drops to 4 and the depth below becomes 16.
        m_maxQuality = requested >= 24 ? 8 : requested >= 16 ? 4 : 1;
        m_minQuality = m_useDriver ? 1 : 4;
        if (m_quality > m_maxQuality)
            m_quality = m_maxQuality;
        else if (m_quality < m_minQuality)
            m_quality = m_minQuality;
        m_gipPalette = -1;
        // The quality in turn caps the depth. With a request of 24, the driver in use and quality
        // 2, the cap is 8 and so is the depth.
        const int cap = m_quality == 1 ? 4 : m_quality == 4 ? 16 : m_quality == 8 ? 24 : 8;
        m_colorDepth = qMin(m_requestedColorDepth, cap);
    }
    // The flag is only ever raised here, so a restart that is already due stays due when a later
    // call changes nothing.
    if (m_colorDepth != previousDepth)
        m_restartNeeded = true;
    return KR_S_OK;
}

long CaptureConfig::IsSharingAnything(bool *anything)
{
    LockGuard guard(this);
    // The full answer is in *anything. The return value is 0 only when the desktop is not shared
    // and at least one process is, so it cannot stand in for it.
    const bool any = m_shareDesktop || !m_sharedProcesses.empty();
    if (anything)
        *anything = any;
    if (m_shareDesktop)
        return KR_S_FALSE;
    return m_sharedProcesses.empty() ? 1 : 0;
}

long CaptureConfig::IsWindowInShare(quintptr window)
{
    quint32 process = 0;
    // A window whose process is unknown counts as not in the share. 0 means in the share, 1 means
    // not.
    if (!windowProcess(window, &process))
        return 1;
    return IsProcessShared(process) == KR_S_OK ? 0 : 1;
}

long CaptureConfig::ClearSharedSets()
{
    // One guard covers both sets, so they empty together. The listener is not told about the
    // windows that drop out, and the regions stay.
    LockGuard guard(this);
    m_sharedProcesses.clear();
    m_sharedWindows.clear();
    return KR_S_OK;
}

long CaptureConfig::IsNothingSelected()
{
    LockGuard guard(this);
    // A negative screen id means that no screen is chosen. Shared windows and regions are not
    // considered.
    return (m_screenId < 0 && !m_shareDesktop && m_sharedProcesses.empty()) ? 1 : 0;
}

long CaptureConfig::IsProcessShared(quint32 process) { return listed(this, m_sharedProcesses, process); }
long CaptureConfig::ClearSharedProcesses() { return clearSet(this, m_sharedProcesses); }
// Sharing a hidden process also takes it out of the hidden set.
long CaptureConfig::ShareProcess(quint32 process)
{
    return listIn(this, m_sharedProcesses, m_hiddenProcesses, process);
}
long CaptureConfig::UnshareProcess(quint32 process) { return unlist(this, m_sharedProcesses, process); }
long CaptureConfig::NoSharedProcesses() { return noneIn(this, m_sharedProcesses); }

namespace {

template <typename Set, typename Callback>
long forEach(SimpleLock *lock, const Set &set, Callback callback, void *context)
{
    if (!callback)
        return KR_E_FAIL;
    // The callback gets the elements of a copy, outside the lock, so it may add or remove entries.
    // Such changes do not show up in the running pass.
    Set copy;
    {
        LockGuard guard(lock);
        copy = set;
    }
    for (const auto &element : copy)
        callback(element, context);
    return KR_S_OK;
}

template <typename Set>
long copyOut(SimpleLock *lock, const Set &set, Set *out)
{
    if (!out)
        return KR_E_POINTER;
    LockGuard guard(lock);
    *out = set;
    return KR_S_OK;
}

} // namespace

long CaptureConfig::ForEachSharedProcess(ProcessCallback callback, void *context)
{
    return forEach(this, m_sharedProcesses, callback, context);
}

long CaptureConfig::GetSharedProcesses(ProcessSet *out) { return copyOut(this, m_sharedProcesses, out); }

// Unlike IsWindowInShare, this tells an unknown process (E_FAIL) from one that is known but not
// shared (S_FALSE).
long CaptureConfig::IsWindowProcessShared(quintptr window)
{
    quint32 process = 0;
    if (!windowProcess(window, &process))
        return KR_E_FAIL;
    return IsProcessShared(process);
}

long CaptureConfig::ClearSharedWindows() { return clearSet(this, m_sharedWindows); }

// The listener is read under the lock but called after the guard ends, so that its own work does
// not hold up other threads using the config.
void CaptureConfig::notify(ListenerCall call, quintptr window)
{
    IWindowSetListener *listener;
    {
        LockGuard guard(this);
        listener = m_listener;
    }
    if (!listener)
        return;
    switch (call) {
    case ListenerCall::Shared:
        listener->WindowShared(window);
        break;
    case ListenerCall::Unshared:
        listener->WindowUnshared(window);
        break;
    case ListenerCall::Hidden:
        listener->WindowHidden(window);
        break;
    case ListenerCall::Unhidden:
        listener->WindowUnhidden(window);
        break;
    }
}

long CaptureConfig::AddToSharedWindows(quintptr window)
{
    // The set changes before the call, so the listener already finds the new state. It is called
    // even if the window was in the set before, and a window that moves over from the hidden set
    // is reported as shared only, without an unhidden call.
    listIn(this, m_sharedWindows, m_hiddenWindows, window);
    notify(ListenerCall::Shared, window);
    return KR_S_OK;
}

long CaptureConfig::RemoveFromSharedWindows(quintptr window)
{
    unlist(this, m_sharedWindows, window);
    notify(ListenerCall::Unshared, window);
    return KR_S_OK;
}

// Turns a rectangle into its set key: left 10, top 20, width 300 and height 200 give
// "10,20,300,200". Removing a region therefore needs exactly the same rectangle; overlap does not
// count.
QString CaptureConfig::RegionKey(const QRect &rect)
{
    return QStringLiteral("%1,%2,%3,%4").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height());
}

long CaptureConfig::ClearRegions()
{
    LockGuard guard(this);
    m_sharedRegions.clear();
    m_hiddenRegions.clear();
    return KR_S_OK;
}

long CaptureConfig::AddSharedRegion(const QRect &rect)
{
    LockGuard guard(this);
    m_sharedRegions.insert(RegionKey(rect));
    return KR_S_OK;
}

long CaptureConfig::RemoveSharedRegion(const QRect &rect)
{
    LockGuard guard(this);
    m_sharedRegions.remove(RegionKey(rect));
    return KR_S_OK;
}

// Unlike processes and windows, a region may be in the shared and the hidden set at once, as
// adding to one leaves the other alone.
long CaptureConfig::AddHiddenRegion(const QRect &rect)
{
    LockGuard guard(this);
    m_hiddenRegions.insert(RegionKey(rect));
    return KR_S_OK;
}

long CaptureConfig::RemoveHiddenRegion(const QRect &rect)
{
    LockGuard guard(this);
    m_hiddenRegions.remove(RegionKey(rect));
    return KR_S_OK;
}

long CaptureConfig::HasRegions()
{
    LockGuard guard(this);
    // In auto remote mode the regions are kept but reported as absent.
    if (m_autoRemote || (m_sharedRegions.isEmpty() && m_hiddenRegions.isEmpty()))
        return KR_E_FAIL;
    return KR_S_OK;
}

long CaptureConfig::GetSharedRegions(RegionSet *out) { return copyOut(this, m_sharedRegions, out); }
long CaptureConfig::GetHiddenRegions(RegionSet *out) { return copyOut(this, m_hiddenRegions, out); }

long CaptureConfig::NoSharedWindows() { return noneIn(this, m_sharedWindows); }

long CaptureConfig::ForEachSharedWindow(WindowCallback callback, void *context)
{
    return forEach(this, m_sharedWindows, callback, context);
}

long CaptureConfig::GetSharedWindows(WindowSet *out) { return copyOut(this, m_sharedWindows, out); }
long CaptureConfig::NoHiddenProcesses2() { return NoHiddenProcesses(); }

long CaptureConfig::IsWindowOutOfShare(quintptr window)
{
    quint32 process = 0;
    // 0 means out of the share and 1 means not. Without a known process the answer is 1, even for
    // a window in the hidden set.
    if (!windowProcess(window, &process))
        return 1;
    // One guard covers the three lookups, so they see the same state. A hidden window decides
    // first; otherwise a process that is hidden and not also shared puts its windows out.
    LockGuard guard(this);
    if (m_hiddenWindows.count(window))
        return 0;
    if (!m_hiddenProcesses.count(process))
        return 1;
    return m_sharedProcesses.count(process) ? 1 : 0;
}

long CaptureConfig::ClearHiddenSets()
{
    // As with the shared sets, the listener hears nothing of this.
    LockGuard guard(this);
    m_hiddenProcesses.clear();
    m_hiddenWindows.clear();
    return KR_S_OK;
}

long CaptureConfig::IsProcessHidden(quint32 process) { return listed(this, m_hiddenProcesses, process); }
long CaptureConfig::ClearHiddenProcesses() { return clearSet(this, m_hiddenProcesses); }
long CaptureConfig::HideProcess(quint32 process)
{
    return listIn(this, m_hiddenProcesses, m_sharedProcesses, process);
}
long CaptureConfig::UnhideProcess(quint32 process) { return unlist(this, m_hiddenProcesses, process); }
long CaptureConfig::NoHiddenProcesses() { return noneIn(this, m_hiddenProcesses); }

long CaptureConfig::ForEachHiddenProcess(ProcessCallback callback, void *context)
{
    return forEach(this, m_hiddenProcesses, callback, context);
}

long CaptureConfig::GetHiddenProcesses(ProcessSet *out) { return copyOut(this, m_hiddenProcesses, out); }

long CaptureConfig::IsWindowInHiddenSet(quintptr window) { return listed(this, m_hiddenWindows, window); }

long CaptureConfig::ClearHiddenWindows() { return clearSet(this, m_hiddenWindows); }

// The mirror of AddToSharedWindows: the window leaves the shared set, and only the hidden call is
// made.
long CaptureConfig::AddToHiddenWindows(quintptr window)
{
    listIn(this, m_hiddenWindows, m_sharedWindows, window);
    notify(ListenerCall::Hidden, window);
    return KR_S_OK;
}

long CaptureConfig::RemoveFromHiddenWindows(quintptr window)
{
    unlist(this, m_hiddenWindows, window);
    notify(ListenerCall::Unhidden, window);
    return KR_S_OK;
}

long CaptureConfig::NoHiddenWindows() { return noneIn(this, m_hiddenWindows); }

long CaptureConfig::ForEachHiddenWindow(WindowCallback callback, void *context)
{
    return forEach(this, m_hiddenWindows, callback, context);
}

long CaptureConfig::GetHiddenWindows(WindowSet *out) { return copyOut(this, m_hiddenWindows, out); }

long CaptureConfig::Load()
{
    const QScopedPointer<QSettings> store(openStore());
    // Each current value serves as the default, so a key missing from the store leaves its setting
    // as it was. Only these six settings are read, though Save writes more.
    SetOutline(store->value(QStringLiteral("Outline"), GetOutline()).toBool());
    SetClipboard(store->value(QStringLiteral("Clipboard"), GetClipboard()).toBool());
    SetAutoRecord(store->value(QStringLiteral("AutoRecord"), GetAutoRecord()).toBool());
    SetAllowRecord(store->value(QStringLiteral("AllowRecord"), GetAllowRecord()).toBool());
    SetQuality(store->value(QStringLiteral("Quality"), GetQuality()).toInt());
    SetQualityMask(store->value(QStringLiteral("QualityMask"), GetQualityMask()).toInt());
    SetHideMe(false);
    // Brings the loaded quality into the allowed range and derives the dependent fields once all
    // values are in.
    return Validate();
}

long CaptureConfig::Save()
{
    const QScopedPointer<QSettings> store(openStore());
    store->setValue(QStringLiteral("Outline"), GetOutline());
    store->setValue(QStringLiteral("Clipboard"), GetClipboard());
    store->setValue(QStringLiteral("AutoRecord"), GetAutoRecord());
    store->setValue(QStringLiteral("AllowRecord"), GetAllowRecord());
    store->setValue(QStringLiteral("Pinned"), GetPinned());
    store->setValue(QStringLiteral("UseGip"), GetUseGip());
    store->setValue(QStringLiteral("UseJp2k"), GetUseJp2k());
    store->setValue(QStringLiteral("UseDriver"), GetUseDriver());
    // Stores the quality actually held, not the 1 that GetQuality reports in auto remote mode.
    store->setValue(QStringLiteral("Quality"), getInt(&m_quality));
    store->setValue(QStringLiteral("QualityMask"), GetQualityMask());
    store->setValue(QStringLiteral("ShareDesktop"), GetShareDesktop());
    store->setValue(QStringLiteral("HideMe"), false);
    store->setValue(QStringLiteral("ScreenID"), GetScreenId());
    return KR_S_OK;
}

} // namespace KR
