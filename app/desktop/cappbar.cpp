/*
 * Docks a window to a screen edge and keeps a strip of the desktop reserved for it through a
 * CAppBarShell. setDockEdge registers the window, and setPosition settles the strip: proposedRect
 * suggests it, the shell may adjust it, and m_dockRect keeps the result. Notifications from the
 * shell arrive in onNotify, which fits a docked window again when positions change. setPosition
 * and onNotify call refresh first, since the window's native handle may have changed.
 */
#include "app/desktop/cappbar.h"

#include "app/desktop/cappbarshell.h"
#include "platform/krhresult.h"
#include "app/desktop/x11appbarshell.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

namespace {
// A desktop without a shell that reserves screen space: every proposal is accepted as it is.
class PlainAppBarShell : public CAppBarShell
{
public:
    bool newBar(WId) override { return true; }
    void removeBar(WId) override {}
    QRect queryPos(WId, int, const QRect &proposed) override { return proposed; }
    QRect setPos(WId, int, const QRect &rect) override { return rect; }
    int getState() override { return 0; }
    void activate(WId) override {}
    void windowPosChanged(WId) override {}
    QRect workArea() const override
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect();
    }
};
} // namespace

CAppBar::CAppBar()
{
    setShell(nullptr);
}

CAppBar::CAppBar(std::unique_ptr<CAppBarShell> shell)
{
    setShell(std::move(shell));
}

CAppBar::~CAppBar()
{
    // The connection has no context object, so it would outlive this object and call
    // widgetDestroyed on a dead pointer.
    QObject::disconnect(m_widgetGone);
}

void CAppBar::setShell(std::unique_ptr<CAppBarShell> shell)
{
    if (!shell) {
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            shell = std::make_unique<X11AppBarShell>();
        else
            shell = std::make_unique<PlainAppBarShell>();
    }
    // The notifier may capture this because m_shell is owned here. Change the shell only while
    // undocked: the registration and the strip are not carried over to the new one.
    m_shell = std::move(shell);
    m_shell->setNotifier([this](int code, bool flag) {
        long result = 0;
        onNotify(code, flag, &result);
    });
}

QWidget *CAppBar::widget() const
{
    return m_widget.data();
}

int CAppBar::dockPositionChanged(const QRect &)
{
    return 1;
}

int CAppBar::shellEdge(int edge)
{
    switch (edge) {
    case Top:
        return CAppBarShell::ShellTop;
    case Right:
        return CAppBarShell::ShellRight;
    case Bottom:
        return CAppBarShell::ShellBottom;
    default:
        return CAppBarShell::ShellLeft;
    }
}

WId CAppBar::currentHandle() const
{
    // internalWinId returns 0 while the widget has no native window; winId would create one.
    return m_widget ? m_widget->internalWinId() : 0;
}

int CAppBar::setWidget(QWidget *widget)
{
    if (widget != m_widget) {
        QObject::disconnect(m_widgetGone);
        if (widget)
            m_widgetGone = QObject::connect(widget, &QObject::destroyed, [this] { widgetDestroyed(); });
    }
    m_widget = widget;
    if (!widget)
        return 1;
    return refresh();
}

void CAppBar::widgetDestroyed()
{
    // A docked window that goes away undocks: the strip it held is released, and a window docked
    // later starts from an undocked bar.
    unregisterBar(m_handle);
    // Reset only after unregisterBar, which needs m_edge to know the side to collapse.
    m_edge = Undocked;
    m_handle = 0;
}

int CAppBar::refresh()
{
    const WId handle = currentHandle();
    if (!handle) {
        m_handle = 0;
        return KR_E_FAIL;
    }
    int result = 0;
    if (!m_handle) {
        measureFrame();
    } else if (m_handle != handle) {
        // The window was re-created: move the registration to its new handle.
        const bool released = unregisterBar(m_handle) == 0;
        // registerBar does nothing while m_registered is set, so the old handle must be released
        // first. Its return of 0 does not mean that the shell agreed, hence the test of
        // m_registered.
        const bool registered = registerBar(handle) == 0 && m_registered;
        if (released && registered)
            m_shell->setPos(handle, shellEdge(m_edge), m_dockRect);
        result = 1;
    }
    m_workArea = m_shell->workArea();
    m_handle = handle;
    return result;
}

int CAppBar::measureFrame()
{
    if (!m_widget)
        return KR_E_FAIL;
    m_frameRect = m_widget->frameGeometry();
    m_clientRect = m_widget->geometry();
    // A frame at (100, 100) of 408 x 434 around a client area at (104, 130) of 400 x 400 gives
    // margins of 4 left, 30 top, 4 right and 4 bottom.
    m_margins = QMargins(m_clientRect.left() - m_frameRect.left(), m_clientRect.top() - m_frameRect.top(),
                         m_frameRect.right() - m_clientRect.right(), m_frameRect.bottom() - m_clientRect.bottom());
    return 0;
}

// Keeps the docked side in place and makes the strip as thick as the measured frame: docking a
// 300-wide window right in 0 to 1919 moves the left side to 1620.
int CAppBar::fitToEdge(int edge, QRect &rect) const
{
    const int w = m_frameRect.width();
    const int h = m_frameRect.height();
    switch (edge) {
    case Left:
        rect.setWidth(w);
        return 0;
    case Top:
        rect.setHeight(h);
        return 0;
    case Right:
        rect.setLeft(rect.left() + rect.width() - w);
        return 0;
    case Bottom:
        rect.setTop(rect.top() + rect.height() - h);
        return 0;
    default:
        return KR_E_FAIL;
    }
}

int CAppBar::proposedRect(int edge, QRect &rect, bool withDock)
{
    // A work area that leaves out the strip already held would push the bar inwards, so the strip
    // is added back: 300 to 1919 united with 0 to 299 gives 0 to 1919.
    rect = withDock ? m_workArea.united(m_dockRect) : m_workArea;
    return fitToEdge(edge, rect);
}

int CAppBar::setPosition(int edge, QRect &rect, bool frameToClient)
{
    if (edge == -1)
        return KR_E_FAIL;
    refresh();
    if (edge >= Left && edge <= Bottom) {
        const int rc = proposedRect(edge, rect, frameToClient);
        if (rc < 0)
            return rc;
        rect = m_shell->queryPos(m_handle, shellEdge(edge), rect);
        // The shell may have changed the rectangle, so the thickness is restored from the docked
        // side. The strip kept in m_dockRect includes the frame; with frameToClient the caller
        // gets the size less the margins.
        fitToEdge(edge, rect);
        m_dockRect = rect;
        if (frameToClient) {
            rect.setHeight(rect.height() - m_margins.top() - m_margins.bottom());
            rect.setWidth(rect.width() - m_margins.left() - m_margins.right());
        }
        dockPositionChanged(rect);
        m_shell->setPos(m_handle, shellEdge(edge), m_dockRect);
        return 0;
    }
    proposedRect(m_edge, rect, true);
    rect = m_shell->queryPos(m_handle, shellEdge(m_edge), rect);
    m_shell->setPos(m_handle, shellEdge(m_edge), rect);
    return 0;
}

int CAppBar::applyDockRect(QRect rect, bool frameToClient)
{
    if (!m_widget)
        return KR_E_FAIL;
    // setGeometry takes the area inside the frame. rect is a copy, so m_dockRect keeps the frame
    // strip.
    if (frameToClient)
        rect = rect.marginsRemoved(m_margins);
    m_widget->setGeometry(rect);
    return 0;
}

int CAppBar::setDockEdge(int edge, QRect &rect)
{
    if (edge == m_edge || !m_widget)
        return 1;
    if (edge >= Left && edge <= Bottom) {
        const bool wasDocked = isDocked();
        // Measured only when coming from undocked: a docked window is stretched along its edge,
        // and its height on the left would become the thickness of a strip at the top.
        if (!wasDocked)
            measureFrame();
        int rc = registerBar(currentHandle());
        if (rc < 0)
            return rc;
        if ((rc = proposedRect(edge, rect, wasDocked)) < 0)
            return rc;
        if ((rc = setPosition(edge, rect, false)) < 0)
            return rc;
        if ((rc = applyDockRect(rect, true)) < 0)
            return rc;
        rect.setHeight(rect.height() - m_margins.top() - m_margins.bottom());
        rect.setWidth(rect.width() - m_margins.left() - m_margins.right());
        // Set last, so a failed step leaves the earlier edge in force.
        m_edge = edge;
        return 0;
    }
    unregisterBar(m_handle);
    m_edge = edge;
    return 0;
}

int CAppBar::undock()
{
    QRect rect;
    return setDockEdge(Undocked, rect);
}

int CAppBar::onActivate(int type, long *result)
{
    if (type == 1 || type == 2) {
        refresh();
        m_shell->activate(m_handle);
    }
    if (result)
        *result = 0;
    return 0;
}

int CAppBar::onNotify(int code, bool flag, long *result)
{
    refresh();
    switch (code) {
    case CAppBarShell::StateChange:
        m_shell->getState();
        break;
    case CAppBarShell::PosChanged:
        if (isDocked()) {
            QRect rect;
            setPosition(m_edge, rect, true);
            // The window gets the frame strip less its margins; the client-size rectangle that
            // setPosition hands back would shrink the window by its margins once more.
            applyDockRect(m_dockRect, true);
        }
        m_shell->windowPosChanged(m_handle);
        break;
    case CAppBarShell::WindowArrange:
        if (m_widget)
            m_widget->setVisible(!flag);
        break;
    default:
        break;
    }
    if (result)
        *result = 0;
    return 0;
}

int CAppBar::registerBar(WId window)
{
    if (m_registered || !m_widget)
        return 1;
    m_handle = window;
    m_registered = m_shell->newBar(window);
    return 0;
}

int CAppBar::unregisterBar(WId window)
{
    if (!m_registered)
        return 1;
    m_registered = false;
    QRect rect = m_shell->queryPos(window, shellEdge(m_edge), m_dockRect);
    // Collapse the strip to nothing on its docked side before releasing it.
    switch (m_edge) {
    case Left:
        // QRect's right side is inclusive, so a left strip of 0 to 299 gets a right side of -1 and
        // thus a width of 0.
        rect.setRight(rect.left() - 1);
        break;
    case Right:
        rect.setLeft(rect.right() + 1);
        break;
    case Top:
        rect.setBottom(rect.top() - 1);
        break;
    case Bottom:
        rect.setTop(rect.bottom() + 1);
        break;
    default:
        break;
    }
    m_shell->setPos(window, shellEdge(m_edge), rect);
    m_shell->removeBar(window);
    return 0;
}
