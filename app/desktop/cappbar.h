#pragma once
// CAppBar: docks a window to an edge of the primary screen and keeps the strip it covers reserved
// through the desktop shell (CAppBarShell). Second base of the application object.

#include <QtCore/QMargins>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtGui/qwindowdefs.h>

#include <memory>

class CAppBarShell;
class QWidget;

class CAppBar
{
public:
    enum Edge { Left = 0, Top = 1, Right = 2, Bottom = 3, Undocked = 5 };

    // Without a shell the bar picks the X11 one on an X11 display and one that reserves nothing
    // elsewhere.
    CAppBar();
    explicit CAppBar(std::unique_ptr<CAppBarShell> shell);
    virtual ~CAppBar();

    // Called whenever a new dock rectangle has been settled; the base does nothing and returns 1.
    virtual int dockPositionChanged(const QRect &rect);

    int setWidget(QWidget *widget);
    int setDockEdge(int edge, QRect &rect);
    int undock();
    int refresh();
    int onActivate(int type, long *result);
    int onNotify(int code, bool flag, long *result);
    int setPosition(int edge, QRect &rect, bool frameToClient);
    int proposedRect(int edge, QRect &rect, bool withDock);
    int fitToEdge(int edge, QRect &rect) const;
    int measureFrame();
    int applyDockRect(QRect rect, bool frameToClient);
    int registerBar(WId window);
    int unregisterBar(WId window);

    void setShell(std::unique_ptr<CAppBarShell> shell);
    CAppBarShell *shell() const { return m_shell.get(); }
    QWidget *widget() const;
    bool isDocked() const { return m_edge >= Left && m_edge <= Bottom; }
    bool isRegistered() const { return m_registered; }
    QRect dockRect() const { return m_dockRect; }
    QRect workArea() const { return m_workArea; }
    QMargins margins() const { return m_margins; }

private:
    static int shellEdge(int edge);
    WId currentHandle() const;
    void widgetDestroyed();

    QPointer<QWidget> m_widget;
    QMetaObject::Connection m_widgetGone;
    bool m_registered = false;
    int m_edge = -1;
    QMargins m_margins;
    QRect m_frameRect;
    QRect m_clientRect;
    QRect m_workArea;
    QRect m_dockRect;
    WId m_handle = 0;
    std::unique_ptr<CAppBarShell> m_shell;
};
