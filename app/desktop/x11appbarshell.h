#pragma once
// X11AppBarShell: reserves the docked strip with _NET_WM_STRUT_PARTIAL (and _NET_WM_STRUT for
// older window managers) on a window of the dock type. A change of the primary screen's work area
// is passed to the bar as a position change.

#include <QtCore/QObject>
#include <QtCore/QVector>

#include "app/desktop/cappbarshell.h"

class X11AppBarShell : public CAppBarShell
{
public:
    X11AppBarShell();
    ~X11AppBarShell() override;

    bool newBar(WId window) override;
    void removeBar(WId window) override;
    QRect queryPos(WId window, int shellEdge, const QRect &proposed) override;
    QRect setPos(WId window, int shellEdge, const QRect &rect) override;
    int getState() override;
    void activate(WId window) override;
    void windowPosChanged(WId window) override;
    QRect workArea() const override;

    // The twelve values of _NET_WM_STRUT_PARTIAL for a strip on an edge of the root area.
    static QVector<quint32> strutFor(int shellEdge, const QRect &rect, const QRect &root);

private:
    QObject m_context; // ends the screen connections with the shell
};
