/*
 * Answers questions about X11 windows (place, shape, visible part, title, icons, owning process)
 * and tells a hook target which shared or hidden client windows exist. The queries share one X
 * connection under one lock, while a watcher thread listens on a connection of its own. Root
 * window events, or a poke after a change to the shared and hidden sets, make that thread copy the
 * sets, walk the client windows and post one Report per match to the target. InstallHook starts
 * the thread and RemoveHook ends it. X errors on these connections are swallowed, so a vanished
 * window shows up as a failed call.
 */
#include "platform/paneward/paneward.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <set>

namespace paneward {

const QEvent::Type Report::EventType = QEvent::Type(QEvent::registerEventType());

namespace {

// Windows vanish at any time; an error about one that is gone is an answer, not a fault.
int (*g_previousHandler)(Display *, XErrorEvent *) = nullptr;
std::set<Display *> g_ownDisplays;
// Guards the display set. It is not recursive, and Xlib may call the error handler from within any
// Xlib call, so it must not be held across a call that can raise an X error.
QMutex g_handlerLock;

// Xlib has one error handler for the whole process, so errors are sorted by connection: ours are
// dropped and the failing call reports failure by its result, while others go on to the handler
// that was there before. Without it, Xlib's default handler would end the process on the first
// stale window id.
int ignoreOwnErrors(Display *display, XErrorEvent *error)
{
    {
        QMutexLocker locker(&g_handlerLock);
        if (g_ownDisplays.count(display))
            return 0;
    }
    return g_previousHandler ? g_previousHandler(display, error) : 0;
}

Display *openDisplay()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    QMutexLocker locker(&g_handlerLock);
    // Only the first of our displays installs the handler. If ours is still in place from an
    // earlier round, it must not be saved as the previous one, or it would call itself without end
    // for a foreign display.
    if (g_ownDisplays.empty()) {
        auto previous = XSetErrorHandler(ignoreOwnErrors);
        if (previous != ignoreOwnErrors)
            g_previousHandler = previous;
    }
    g_ownDisplays.insert(display);
    return display;
}

void closeDisplay(Display *display)
{
    if (!display)
        return;
    // Closing can still deliver pending errors, so the display leaves the set only afterwards. The
    // lock is taken after the close because the handler takes it too.
    XCloseDisplay(display);
    QMutexLocker locker(&g_handlerLock);
    g_ownDisplays.erase(display);
}

// The connection of the queries, shared by every thread under one lock.
QMutex g_queryLock(QMutex::Recursive);
Display *g_query = nullptr;

// Holds the query lock for as long as the object lives, so keep it in scope over every Xlib call
// that uses its display. The connection is opened by the first Query, and a failed open is tried
// again by the next; test the object before using display(). The lock is recursive, so a thread
// holding one Query may create another.
class Query
{
public:
    Query() : m_locker(&g_queryLock)
    {
        if (!g_query)
            g_query = openDisplay();
    }
    Display *display() const { return g_query; }
    explicit operator bool() const { return g_query != nullptr; }

private:
    QMutexLocker m_locker;
};

Atom atom(Display *display, const char *name) { return XInternAtom(display, name, False); }

// A property as a list of 32-bit values (longs in Xlib), at most maxItems.
QVector<unsigned long> cardinals(Display *display, Window window, const char *name, Atom type, long maxItems)
{
    QVector<unsigned long> out;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    // The length counts 32-bit units, yet Xlib hands format 32 data back as an array of longs, 8
    // bytes each on 64-bit systems, hence the cast to unsigned long. A missing property or one of
    // another type gives an empty list.
    if (XGetWindowProperty(display, window, atom(display, name), 0, maxItems, False, type, &actualType, &format,
                           &count, &after, &data) == Success
        && data && format == 32) {
        const auto *values = reinterpret_cast<const unsigned long *>(data);
        out.reserve(int(count));
        for (unsigned long i = 0; i < count; ++i)
            out << values[i];
    }
    if (data)
        XFree(data);
    return out;
}

// Reads at most 4096 units of 32 bits, that is 16384 bytes; a longer text is cut there. Anything
// not in 8-bit format gives an empty array.
QByteArray bytesProperty(Display *display, Window window, Atom property, Atom type)
{
    QByteArray out;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format, &count, &after,
                           &data) == Success
        && data && format == 8)
        out = QByteArray(reinterpret_cast<const char *>(data), int(count));
    if (data)
        XFree(data);
    return out;
}

bool attributes(Display *display, Window window, XWindowAttributes *out)
{
    return window && XGetWindowAttributes(display, window, out) != 0;
}

// The child of the root that holds the window: its frame, or the window itself.
Window topLevel(Display *display, Window window)
{
    const Window root = DefaultRootWindow(display);
    // Climbs parent by parent until the parent is the root. Answers 0 if the window vanishes on
    // the way or the tree is deeper than 64 levels.
    for (int depth = 0; window && depth < 64; ++depth) {
        Window rootReturn = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &rootReturn, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        if (parent == root || !parent)
            return window;
        window = parent;
    }
    return 0;
}

// The x and y in the attributes are relative to the parent, which may be a window manager's frame,
// so the origin is translated to root coordinates. The rectangle leaves out the window's border.
QRect rootRect(Display *display, Window window, const XWindowAttributes &a)
{
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return QRect(x, y, a.width, a.height);
}

// The shape in root coordinates, given the window's rectangle there. Shape rectangles are relative
// to the window: with the window at (100, 50), one at (10, 5) lands at (110, 55). The result is
// clipped to the rectangle; a window without a shape, or a server without the extension, gives the
// full rectangle.
QRegion shapeOf(Display *display, Window window, const QRect &rect)
{
    int eventBase = 0, errorBase = 0;
    if (XShapeQueryExtension(display, &eventBase, &errorBase)) {
        Bool bShaped = False, cShaped = False;
        int bx, by, cx, cy;
        unsigned int bw, bh, cw, ch;
        if (XShapeQueryExtents(display, window, &bShaped, &bx, &by, &bw, &bh, &cShaped, &cx, &cy, &cw, &ch)
            && bShaped) {
            int count = 0, ordering = 0;
            XRectangle *rects = XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
            QRegion region;
            for (int i = 0; i < count; ++i)
                region += QRect(rect.x() + rects[i].x, rect.y() + rects[i].y, rects[i].width, rects[i].height);
            if (rects)
                XFree(rects);
            return region & rect;
        }
    }
    return QRegion(rect);
}

// Hook state.
struct Sets {
    QSet<quint32> sharedProcesses, hiddenProcesses;
    QSet<quintptr> sharedWindows, hiddenWindows;
    bool shareDesktop = false;
};
// Guards g_sets. It is released before g_hookLock is taken, so the two are never nested; keep it
// that way to rule out a deadlock.
QMutex g_setLock;
Sets g_sets;
bool g_initialised = false;

class Watcher;
// Guards g_target and g_watcher. The watcher thread takes it to post reports, so nobody may wait
// for that thread while holding it.
QMutex g_hookLock;
QPointer<QObject> g_target;
Watcher *g_watcher = nullptr;

class Watcher : public QThread
{
public:
    // Both pipe ends are non-blocking: poke() must not stall its caller, and the draining loop in
    // run() ends when the pipe is empty. Without a pipe the thread still works, but pokes are
    // lost.
    Watcher()
    {
        if (pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0)
            m_wake[0] = m_wake[1] = -1;
    }
    ~Watcher() override
    {
        // The thread must have ended before the pipe is closed, since it polls and reads it.
        stopWatching();
        wait();
        for (int fd : m_wake)
            if (fd >= 0)
                close(fd);
    }
    // The write's result is ignored on purpose: a full pipe already holds a wake-up, and one is
    // enough.
    void poke()
    {
        if (m_wake[1] >= 0) {
            const char byte = 1;
            (void)!write(m_wake[1], &byte, 1);
        }
    }
    void stopWatching()
    {
        // Set before the poke, so that the woken thread finds it.
        m_stop = true;
        poke();
    }

protected:
    void run() override
    {
        Display *display = openDisplay();
        if (!display)
            return;
        // Asks for changes to the root's children and to the root's own properties, such as the
        // window manager's client list. This comes before the first report so that later changes
        // raise events.
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask | PropertyChangeMask);
        XFlush(display);
        QSet<quintptr> reported;
        bool dirty = true;
        while (!m_stop) {
            if (dirty) {
                report(&reported);
                dirty = false;
            }
            pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {m_wake[0], POLLIN, 0}};
            // Events Xlib has already read into its queue no longer make the socket readable, so
            // polling with some pending could sleep on them. The 500 ms limit lets the loop see
            // m_stop even without a pipe.
            if (!XPending(display))
                poll(fds, m_wake[0] >= 0 ? 2 : 1, 500);
            if (fds[1].revents & POLLIN) {
                char buffer[64];
                while (read(m_wake[0], buffer, sizeof buffer) > 0) {
                }
                dirty = true;
            }
            // Empties the queue before the next report, so a burst of events, such as a window
            // being dragged, costs one report and not one per event.
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                switch (event.type) {
                case MapNotify:
                case UnmapNotify:
                case ConfigureNotify:
                case DestroyNotify:
                case ReparentNotify:
                case CirculateNotify:
                case PropertyNotify:
                    dirty = true;
                    break;
                default:
                    break;
                }
            }
        }
        closeDisplay(display);
    }

private:
    // One report per shared or hidden client window.
    void report(QSet<quintptr> *reported)
    {
        Sets sets;
        {
            // Works on a copy, so callers changing the sets are not held up by the X round trips
            // below.
            QMutexLocker locker(&g_setLock);
            sets = g_sets;
        }
        const QList<quintptr> windows = ClientWindows();
        QList<Report *> reports;
        for (quintptr window : windows) {
            quint32 process = 0;
            const bool known = WindowProcess(window, &process);
            // Hidden wins when a window is in both kinds of set, be it by its own id or by its
            // process.
            const bool hidden = sets.hiddenWindows.contains(window) || (known && sets.hiddenProcesses.contains(process));
            const bool shared = sets.sharedWindows.contains(window) || (known && sets.sharedProcesses.contains(process));
            if (!hidden && !shared)
                continue;
            // "Again" means reported before by this thread in either kind: a window first sent as
            // Shown and then hidden goes out as HiddenAgain. A new watcher starts with an empty
            // memory.
            const bool again = reported->contains(window);
            reported->insert(window);
            reports << new Report(hidden ? (again ? HiddenAgain : Hidden) : (again ? ShownAgain : Shown), window);
        }
        // The lock is taken only after the queries are done. Holding it while posting means that
        // once RemoveHook has cleared the target, nothing more is posted to it.
        QMutexLocker locker(&g_hookLock);
        for (Report *r : reports) {
            // postEvent takes ownership of the report; without a target it has to be deleted here.
            if (g_target)
                QCoreApplication::postEvent(g_target.data(), r);
            else
                delete r;
        }
    }

    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_stop{false};
};

void setsChanged()
{
    QMutexLocker locker(&g_hookLock);
    if (g_watcher)
        g_watcher->poke();
}

} // namespace

long Initialize(bool)
{
    Query query;
    if (!query)
        return -1;
    g_initialised = true;
    return 0;
}

// There is one target at a time: a second call redirects the running watcher to the new target and
// pokes it for a fresh report. A null target is ignored.
void InstallHook(QObject *target)
{
    if (!target)
        return;
    {
        QMutexLocker locker(&g_hookLock);
        g_target = target;
        if (g_watcher) {
            g_watcher->poke();
            return;
        }
        g_watcher = new Watcher;
        g_watcher->start();
    }
}

void RemoveHook(QObject *target)
{
    Watcher *watcher = nullptr;
    {
        QMutexLocker locker(&g_hookLock);
        // A target that has been replaced cannot stop its successor's watcher: after installing A
        // and then B, removing A does nothing.
        if (g_target != target)
            return;
        g_target = nullptr;
        watcher = g_watcher;
        g_watcher = nullptr;
    }
    // Deleted outside the lock, because the destructor waits for the thread, which may itself be
    // waiting for g_hookLock in report().
    delete watcher;
}

void ClearShared()
{
    {
        QMutexLocker locker(&g_setLock);
        g_sets.sharedProcesses.clear();
        g_sets.sharedWindows.clear();
    }
    setsChanged();
}

void ClearHidden()
{
    {
        QMutexLocker locker(&g_setLock);
        g_sets.hiddenProcesses.clear();
        g_sets.hiddenWindows.clear();
    }
    setsChanged();
}

namespace {
// Adds to or removes from the set picked by the member pointer, then wakes the watcher. Adding
// twice or removing an absent value leaves the set as it was but still causes a new report.
template <typename Set, typename Value>
long change(Set Sets::*set, Value value, bool add)
{
    {
        QMutexLocker locker(&g_setLock);
        if (add)
            (g_sets.*set).insert(value);
        else
            (g_sets.*set).remove(value);
    }
    setsChanged();
    return 0;
}
} // namespace

long AddSharedProcess(quint32 process) { return change(&Sets::sharedProcesses, process, true); }
long AddHiddenProcess(quint32 process) { return change(&Sets::hiddenProcesses, process, true); }
long AddSharedWindow(quintptr window) { return change(&Sets::sharedWindows, window, true); }
long AddHiddenWindow(quintptr window) { return change(&Sets::hiddenWindows, window, true); }
long DelSharedWindow(quintptr window) { return change(&Sets::sharedWindows, window, false); }
long DelHiddenWindow(quintptr window) { return change(&Sets::hiddenWindows, window, false); }

void SetShareDesktop(bool on)
{
    {
        QMutexLocker locker(&g_setLock);
        g_sets.shareDesktop = on;
    }
    setsChanged();
}

// Viewable means that the window and all its ancestors are mapped; one fully covered by others
// still counts. VisibleRegion tells what is uncovered.
bool IsWindowVisible(quintptr window)
{
    Query q;
    XWindowAttributes a;
    return q && attributes(q.display(), Window(window), &a) && a.map_state == IsViewable;
}

bool IsIconic(quintptr window)
{
    Query q;
    if (!q)
        return false;
    // WM_STATE is both the name and the type of the property, and its first value is the state. A
    // window without it counts as not iconic.
    const QVector<unsigned long> state =
        cardinals(q.display(), Window(window), "WM_STATE", atom(q.display(), "WM_STATE"), 2);
    return !state.isEmpty() && state.first() == IconicState;
}

// On failure the rectangle is left untouched.
bool GetWindowRect(quintptr window, QRect *rect)
{
    Query q;
    XWindowAttributes a;
    if (!q || !rect || !attributes(q.display(), Window(window), &a))
        return false;
    *rect = rootRect(q.display(), Window(window), a);
    return true;
}

QRegion WindowShape(quintptr window)
{
    Query q;
    XWindowAttributes a;
    if (!q || !attributes(q.display(), Window(window), &a))
        return QRegion();
    return shapeOf(q.display(), Window(window), rootRect(q.display(), Window(window), a));
}

// Starts from the window's shape clipped to the screen and subtracts each viewable top-level
// window stacked above it. An empty region also stands for a window that is gone or not viewable.
QRegion VisibleRegion(quintptr window)
{
    Query q;
    XWindowAttributes a;
    if (!q || !attributes(q.display(), Window(window), &a) || a.map_state != IsViewable)
        return QRegion();
    Display *d = q.display();
    const Window root = DefaultRootWindow(d);
    XWindowAttributes rootAttributes;
    if (!attributes(d, root, &rootAttributes))
        return QRegion();
    QRegion visible = shapeOf(d, Window(window), rootRect(d, Window(window), a))
                      & QRect(0, 0, rootAttributes.width, rootAttributes.height);
    // Stacking is compared among the root's children, so a window inside a frame is represented by
    // that frame.
    const Window top = topLevel(d, Window(window));
    Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!top || !XQueryTree(d, root, &rootReturn, &parent, &children, &count))
        return QRegion();
    bool above = false;
    // XQueryTree lists children bottom to top, so only those after our own count. With children A,
    // F, B and the window inside F, A is skipped and B is subtracted. Input-only windows draw
    // nothing and cover nothing.
    for (unsigned int i = 0; i < count && !visible.isEmpty(); ++i) {
        if (children[i] == top) {
            above = true;
            continue;
        }
        XWindowAttributes c;
        if (!above || !attributes(d, children[i], &c) || c.map_state != IsViewable || c.c_class != InputOutput)
            continue;
        // A child's x and y mark the outer corner of its border. With x 10, width 100 and border
        // 2, the outer box starts at 10 and is 104 wide, while the content starts at 12.
        const QRect outer(c.x, c.y, c.width + 2 * c.border_width, c.height + 2 * c.border_width);
        visible -= shapeOf(d, children[i], QRect(c.x + c.border_width, c.y + c.border_width, c.width, c.height))
                   + (c.border_width ? QRegion(outer) : QRegion());
    }
    if (children)
        XFree(children);
    return visible;
}

// The process id is what the client itself put on its window; false when there is none. The out
// pointer may be null to ask only whether it is known.
bool WindowProcess(quintptr window, quint32 *process)
{
    Query q;
    if (!q || !window)
        return false;
    const QVector<unsigned long> pid = cardinals(q.display(), Window(window), "_NET_WM_PID", XA_CARDINAL, 1);
    if (pid.isEmpty())
        return false;
    if (process)
        *process = quint32(pid.first());
    return true;
}

QList<quintptr> ClientWindows()
{
    Query q;
    QList<quintptr> out;
    if (!q)
        return out;
    Display *d = q.display();
    const Window root = DefaultRootWindow(d);
    const QVector<unsigned long> stacking = cardinals(d, root, "_NET_CLIENT_LIST_STACKING", XA_WINDOW, 65536);
    if (!stacking.isEmpty()) {
        for (unsigned long w : stacking)
            out << quintptr(w);
        return out;
    }
    // No window manager keeps the list: the root's own children, bottom to top.
    Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, root, &rootReturn, &parent, &children, &count))
        return out;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        // Override-redirect windows, typically menus and tooltips, bypass window management and
        // are left out, as are input-only ones.
        if (attributes(d, children[i], &a) && a.map_state == IsViewable && a.c_class == InputOutput
            && !a.override_redirect)
            out << quintptr(children[i]);
    }
    if (children)
        XFree(children);
    return out;
}

QString WindowTitle(quintptr window)
{
    Query q;
    if (!q || !window)
        return QString();
    Display *d = q.display();
    // The UTF-8 title is preferred; the older WM_NAME serves only when that is missing or empty,
    // and is read as Latin-1.
    const QByteArray name = bytesProperty(d, Window(window), atom(d, "_NET_WM_NAME"), atom(d, "UTF8_STRING"));
    if (!name.isEmpty())
        return QString::fromUtf8(name);
    return QString::fromLatin1(bytesProperty(d, Window(window), XA_WM_NAME, AnyPropertyType));
}

QString WindowClass(quintptr window)
{
    Query q;
    if (!q || !window)
        return QString();
    // Starts as nulls so that the frees below are skipped for strings that were never filled in.
    // Both strings belong to the caller, even though only the class is used.
    XClassHint hint{nullptr, nullptr};
    QString out;
    if (XGetClassHint(q.display(), Window(window), &hint))
        out = QString::fromLocal8Bit(hint.res_class ? hint.res_class : "");
    if (hint.res_name)
        XFree(hint.res_name);
    if (hint.res_class)
        XFree(hint.res_class);
    return out;
}

QStringList WindowTypes(quintptr window)
{
    Query q;
    QStringList out;
    if (!q || !window)
        return out;
    for (unsigned long a : cardinals(q.display(), Window(window), "_NET_WM_WINDOW_TYPE", XA_ATOM, 32)) {
        char *name = XGetAtomName(q.display(), Atom(a));
        if (name) {
            out << QString::fromLatin1(name);
            XFree(name);
        }
    }
    return out;
}

// The window this one is transient for, as a dialog is for its main window, or 0 when it names
// none.
quintptr WindowOwner(quintptr window)
{
    Query q;
    Window owner = 0;
    if (!q || !window || !XGetTransientForHint(q.display(), Window(window), &owner))
        return 0;
    return quintptr(owner);
}

QList<QImage> WindowIcons(quintptr window)
{
    // The query lock ends with the inner block, so decoding large icons does not hold up other
    // threads' queries.
    QVector<unsigned long> data;
    {
        Query q;
        if (!q || !window)
            return {};
        // At most 1 MiB of icon data.
        data = cardinals(q.display(), Window(window), "_NET_WM_ICON", XA_CARDINAL, 1 << 18);
    }
    return IconsFromProperty(data);
}

// The data is a run of icons, each a width, a height and then width times height ARGB pixels row
// by row. A 2 by 2 icon takes 6 values, so the next starts at index 6. The first malformed or
// cut-off entry ends the reading, and the icons before it are kept.
QList<QImage> IconsFromProperty(const QVector<unsigned long> &data)
{
    QList<QImage> icons;
    qsizetype at = 0;
    while (data.size() - at >= 2) {
        // The size limits are checked before the multiplication, so the product stays at 1048576
        // or less, and the pixels must fit into what remains after the two size values.
        const unsigned long width = data[at], height = data[at + 1];
        if (!width || !height || width > 1024 || height > 1024
            || quint64(width) * height > quint64(data.size() - at - 2))
            break;
        QImage image(int(width), int(height), QImage::Format_ARGB32);
        if (image.isNull())
            break;
        const unsigned long *pixels = data.constData() + at + 2;
        for (int y = 0; y < int(height); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            // Each pixel sits in a long; the mask keeps its low 32 bits, since the upper half may
            // be filled by sign extension.
            for (int x = 0; x < int(width); ++x)
                line[x] = QRgb(pixels[qsizetype(y) * qsizetype(width) + x] & 0xFFFFFFFFu);
        }
        icons << image;
        at += 2 + qsizetype(width * height);
    }
    // Widest first; icons of equal width keep their order from the property.
    std::stable_sort(icons.begin(), icons.end(), [](const QImage &a, const QImage &b) { return a.width() > b.width(); });
    return icons;
}

} // namespace paneward
