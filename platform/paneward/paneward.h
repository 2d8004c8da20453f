#pragma once
// paneward: the window-hook library of the screen sharing, over the X11 window tree.
//
// It keeps sets of shared and hidden processes and windows. Once a hook is installed, it watches
// the root window (substructure and property changes) on a thread of its own and, whenever the
// windows change, posts one Report per client window that is shared or hidden to the hook's
// target object: code 1 (shown) or 3 (shown again) for a shared window, 5 or 7 for a hidden one.
//
// Client windows are what the sets and the reports name; window managers put them into frame
// windows, and the frames give the stacking order. Visible parts are worked out from that order.
// Every query may be called from any thread.

#include <QtCore/QEvent>
#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QImage>
#include <QtGui/QRegion>

class QObject;

namespace paneward {

enum ReportCode : int { Shown = 1, ShownAgain = 3, Hidden = 5, HiddenAgain = 7 };

// What the hook posts to its target.
class Report : public QEvent
{
public:
    static const QEvent::Type EventType;
    Report(int code, quintptr window) : QEvent(EventType), code(code), window(window) {}
    int code;
    quintptr window;
};

// Negative when no X display can be opened.
long Initialize(bool outline);
void InstallHook(QObject *target);
void RemoveHook(QObject *target);
void ClearShared();
void ClearHidden();
long AddSharedProcess(quint32 process);
long AddHiddenProcess(quint32 process);
long AddSharedWindow(quintptr window);
long AddHiddenWindow(quintptr window);
long DelSharedWindow(quintptr window);
long DelHiddenWindow(quintptr window);
void SetShareDesktop(bool on);

// Window queries. Rectangles and regions are in root-window coordinates.
bool IsWindowVisible(quintptr window);
bool IsIconic(quintptr window);
bool GetWindowRect(quintptr window, QRect *rect);
// The window's bounding shape (XShape), or its rectangle.
QRegion WindowShape(quintptr window);
// The part of the window that no window above it covers; empty when it is not viewable.
QRegion VisibleRegion(quintptr window);
// _NET_WM_PID; false for a dead window or one without it.
bool WindowProcess(quintptr window, quint32 *process);
// Client windows from the bottom of the stack to the top: _NET_CLIENT_LIST_STACKING, or the
// viewable children of the root when no window manager keeps that list.
QList<quintptr> ClientWindows();
QString WindowTitle(quintptr window);
// WM_CLASS: the instance and the class name.
QString WindowClass(quintptr window);
// _NET_WM_WINDOW_TYPE atom names ("_NET_WM_WINDOW_TYPE_NORMAL", ...).
QStringList WindowTypes(quintptr window);
// WM_TRANSIENT_FOR.
quintptr WindowOwner(quintptr window);
// _NET_WM_ICON images, largest first.
QList<QImage> WindowIcons(quintptr window);
// The images of a _NET_WM_ICON value (width, height, then width x height ARGB values, repeated),
// largest first. The value comes from another program: icons above 1024 pixels a side, and
// whatever follows a size the data does not hold, are left out.
QList<QImage> IconsFromProperty(const QVector<unsigned long> &data);

} // namespace paneward
