/*
 * Builds the list of windows offered for sharing and keeps the state of each one. Refresh empties
 * the list, walks the window stack from the top and lets AddWindow filter each candidate and fill
 * in its title, process, icons and sharing flags. ShareTargets owns the items, so pointers
 * obtained through Items() are invalid after Clear or Refresh, and flags or caller values set on
 * the old items are lost.
 */
#include "corvaview/capture/sharetargets.h"
#include "corvaview/capture/captureconfig.h"
#include "platform/paneward/paneward.h"
#include <QtGui/QPixmap>

namespace KR {

WindowTarget::WindowTarget(const QString &title, quint32 processId, const QIcon &smallIcon, const QIcon &largeIcon,
                           bool shared, bool desktop, quintptr window)
    : DebugObject(QStringLiteral("Application")), m_title(title), m_processId(processId), m_smallIcon(smallIcon),
      m_largeIcon(largeIcon), m_shared(shared), m_desktop(desktop), m_window(window)
{
}

// Turning this flag on clears the desktop flag; turning it off leaves that one alone. A call with
// the current value changes nothing. SetDesktop mirrors this.
long WindowTarget::SetShared(bool on)
{
    if (on != m_shared) {
        m_shared = on;
        if (on)
            m_desktop = false;
    }
    return KR_S_OK;
}

long WindowTarget::SetDesktop(bool on)
{
    if (on != m_desktop) {
        m_desktop = on;
        if (on)
            m_shared = false;
    }
    return KR_S_OK;
}

long WindowTarget::SetCallerPair(quint32 value, bool flag)
{
    m_callerPairValue = value;
    m_callerPairFlag = flag;
    return KR_S_OK;
}

long WindowTarget::GetCallerPair(quint32 *value, bool *flag)
{
    // Either pointer may be null when the caller wants only the other value.
    if (value)
        *value = m_callerPairValue;
    if (flag)
        *flag = m_callerPairFlag;
    return KR_S_OK;
}

long WindowTarget::SetCallerValue(quint32 value)
{
    m_callerValue = value;
    return KR_S_OK;
}

ShareTargets::ShareTargets(CaptureConfig *config) : DebugObject(QStringLiteral("Applications")), m_config(config) {}

ShareTargets::~ShareTargets() { Clear(); }

long ShareTargets::Clear()
{
    // Destroy deletes the item itself, so the list holds dangling pointers until it is cleared
    // below.
    for (WindowTarget *item : m_items)
        item->Destroy();
    m_items.clear();
    return KR_S_OK;
}

long ShareTargets::FindProcess(quint32 processId)
{
    // Several windows can belong to one process; the first match is enough. Only windows kept by
    // the latest Refresh are searched.
    for (WindowTarget *item : m_items)
        if (item->GetProcessId() == processId)
            return KR_S_OK;
    return KR_E_FAIL;
}

long ShareTargets::Refresh()
{
    Clear();
    // Top of the stack first, as the desktop lists its windows.
    QList<quintptr> windows = paneward::ClientWindows();
    std::reverse(windows.begin(), windows.end());
    for (quintptr window : windows)
        if (paneward::IsWindowVisible(window) && !paneward::WindowOwner(window))
            AddWindow(window);
    return KR_S_OK;
}

namespace {

// Window types that are part of the desktop or transient pop-ups, never applications.
bool isDesktopPart(const QStringList &types)
{
    static const QStringList parts = {
        QStringLiteral("_NET_WM_WINDOW_TYPE_DESKTOP"),  QStringLiteral("_NET_WM_WINDOW_TYPE_DOCK"),
        QStringLiteral("_NET_WM_WINDOW_TYPE_TOOLBAR"),  QStringLiteral("_NET_WM_WINDOW_TYPE_MENU"),
        QStringLiteral("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU"), QStringLiteral("_NET_WM_WINDOW_TYPE_POPUP_MENU"),
        QStringLiteral("_NET_WM_WINDOW_TYPE_TOOLTIP"),  QStringLiteral("_NET_WM_WINDOW_TYPE_NOTIFICATION"),
        QStringLiteral("_NET_WM_WINDOW_TYPE_COMBO"),    QStringLiteral("_NET_WM_WINDOW_TYPE_DND"),
        QStringLiteral("_NET_WM_WINDOW_TYPE_SPLASH"),
    };
    // One matching type is enough, and a window that reports no types passes.
    for (const QString &type : types)
        if (parts.contains(type))
            return true;
    return false;
}

QIcon standardIcon()
{
    return QIcon::fromTheme(QStringLiteral("application-x-executable"));
}

} // namespace

// Returns S_FALSE for a window it leaves out, which Refresh ignores so that the remaining windows
// are still looked at.
long ShareTargets::AddWindow(quintptr window)
{
    if (!paneward::IsWindowVisible(window) || paneward::WindowOwner(window))
        return KR_S_FALSE;
    const QString windowClass = paneward::WindowClass(window);
    if (windowClass == QLatin1String("Progman") || windowClass == QLatin1String("DesktopOverlayClass"))
        return KR_S_FALSE;
    // A window of class screenClass skips the type test and can be listed even as a dock or splash
    // window.
    if (windowClass != QLatin1String("screenClass") && isDesktopPart(paneward::WindowTypes(window)))
        return KR_S_FALSE;
    const QString title = paneward::WindowTitle(window);
    if (title.isEmpty())
        return KR_S_FALSE;

    // The icon nearest 16 pixels is the small one, the largest the large one.
    const QList<QImage> images = paneward::WindowIcons(window);
    QIcon smallIcon, largeIcon;
    if (images.isEmpty()) {
        smallIcon = largeIcon = standardIcon();
    } else {
        // Relies on the list coming with its largest image first.
        const QImage &large = images.first();
        QImage small = large;
        // The strict comparison keeps the earlier image on a tie: for widths 48, 24 and 8 the
        // distances from 16 are 32, 8 and 8, so 24 is chosen.
        for (const QImage &image : images)
            if (qAbs(image.width() - 16) < qAbs(small.width() - 16))
                small = image;
        largeIcon = QIcon(QPixmap::fromImage(large));
        smallIcon = small == large ? largeIcon : QIcon(QPixmap::fromImage(small));
    }
    quint32 processId = 0;
    paneward::WindowProcess(window, &processId);
    // Only a result of exactly 0 counts as shared. Without a configuration both flags are false;
    // with one, both can start out true, as only the setters make them exclusive.
    const bool shared = m_config && m_config->IsWindowInShare(window) == 0;
    const bool desktop = m_config && m_config->GetShareDesktop();
    m_items << new WindowTarget(title, processId, smallIcon, largeIcon, shared, desktop, window);
    return KR_S_OK;
}

} // namespace KR
