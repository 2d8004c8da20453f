#pragma once
// Changing a shown top-level window's flags without hiding it.
//
// QWidget::setWindowFlags re-creates the window's parent link and hides the window; the caller
// must show it again. On X11 that makes the window manager unmap the window, drop its frame and
// map it again: the window flickers, and Qt, still asking where the old frame is, gets an X error
// back. The platform window takes new flags while mapped (stay-on-top, the title bar's buttons),
// so a shown window is told directly and keeps its place and its focus.

#include <QtCore/Qt>

class QWidget;

namespace KrWindowFlags {

// Gives window (a top-level widget) these flags. A hidden window gets them as setWindowFlags gives
// them; a shown one keeps being shown. Changing the window's type (dialog, tool, …) is left to
// setWindowFlags.
void change(QWidget *window, Qt::WindowFlags flags);

// Switches one flag of window on or off, the same way.
void change(QWidget *window, Qt::WindowType flag, bool on = true);

// Makes owned (a top-level window) a transient window of owner, which window managers that follow
// the standard hints keep above it, even above a focused full-screen owner that a stay-on-top
// flag alone loses to. A window manager links the two only while it manages the owner: each time
// the owner is shown again while owned is up, this is told again once the owner is mapped (at its
// first paint, say).
void keepAbove(QWidget *owned, QWidget *owner);

} // namespace KrWindowFlags
