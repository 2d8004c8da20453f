#pragma once
// CAppBarShell: what an application bar asks of the desktop shell. The X11 implementation reserves
// the strip with a strut; tests use a fake that records the requests.

#include <QtCore/QRect>
#include <QtGui/qwindowdefs.h>

#include <functional>

class CAppBarShell
{
public:
    // Shell edge codes: 1 top, 2 right, 3 bottom, any other value left.
    enum ShellEdge { ShellLeft = 0, ShellTop = 1, ShellRight = 2, ShellBottom = 3 };
    // Notification codes delivered to the bar.
    enum Notification { StateChange = 0, PosChanged = 1, FullScreenApp = 2, WindowArrange = 3 };
    using Notifier = std::function<void(int code, bool flag)>;

    virtual ~CAppBarShell() = default;

    virtual bool newBar(WId window) = 0;
    virtual void removeBar(WId window) = 0;
    // Answers where the bar may go, given the rectangle it proposes.
    virtual QRect queryPos(WId window, int shellEdge, const QRect &proposed) = 0;
    // Reserves the rectangle; answers what was reserved.
    virtual QRect setPos(WId window, int shellEdge, const QRect &rect) = 0;
    virtual int getState() = 0;
    virtual void activate(WId window) = 0;
    virtual void windowPosChanged(WId window) = 0;
    // The area of the primary screen that windows may use.
    virtual QRect workArea() const = 0;

    // The bar's receiver of shell notifications.
    void setNotifier(Notifier notifier) { m_notifier = std::move(notifier); }

protected:
    void notify(int code, bool flag)
    {
        if (m_notifier)
            m_notifier(code, flag);
    }

private:
    Notifier m_notifier;
};
