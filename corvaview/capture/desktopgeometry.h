#pragma once
// DesktopGeometry: the process-wide cache of the shared part of the virtual desktop (every
// screen, one screen, or the configured regions less the hidden ones). The capture thread
// reads it while the GUI thread updates it, so it is read and written under one lock.

#include <QtCore/QRect>
#include <QtGui/QRegion>

namespace KR {

class CaptureConfig;

class DesktopGeometry
{
public:
    static int GetDesktopLeft();
    static int GetDesktopTop();
    static int GetDesktopWidth();
    static int GetDesktopHeight();
    static long GetDesktopRect(QRect *out);
    // The primary screen, united with every other screen when allScreens is set; E_FAIL
    // without screens.
    static long GetDesktopGeometry(QRect *rect, QRegion *region, bool allScreens);
    // One screen; an index past the last one means the primary screen.
    static long GetScreenGeometry(QRect *rect, QRegion *region, int index);
    // A negative index takes every screen. S_FALSE when nothing changed and no configuration
    // was given; with a configuration that has regions, its shared regions less its hidden
    // ones make the shared area.
    static long UpdateDesktopGeometry(int index, CaptureConfig *config);
    // "[left, top] to [right, bottom]", right and bottom inclusive.
    static QString RectToString(const QRect &rect);
    // A region entry "x,y,w,h"; an entry without four numbers is an empty rectangle.
    static QRect RegionFromKey(const QString &key);
};

} // namespace KR
