#pragma once
// DesktopInjector: where the viewer's injected input goes: one absolute mouse input and key
// presses and releases of key records. The default performs them on the local X display
// through XTest; tests put a recording one in its place.

#include "corvaview/engine/keymap.h"
#include <QtCore/QRect>

namespace KR {

class DesktopInjector
{
public:
    // Input flags of one mouse input, besides the absolute move that every one carries.
    enum : int {
        MoveAbsolute = 0xC001,
        LeftDown = 0x0002,
        LeftUp = 0x0004,
        RightDown = 0x0008,
        RightUp = 0x0010,
        MiddleDown = 0x0020,
        MiddleUp = 0x0040,
        Wheel = 0x0800,
    };

    virtual ~DesktopInjector() = default;
    // x and y in virtual-desktop pixels; data the signed wheel delta for Wheel.
    virtual long SendMouse(int x, int y, int flags, int data);
    // Nothing for an empty record; with onlyIfUp nothing when the key is already down.
    virtual bool Press(const KeyRecord &record, bool onlyIfUp);
    // Nothing for an empty record or a key that is not down.
    virtual bool Release(const KeyRecord &record);
    // The geometry of the primary screen; empty without a display.
    virtual QRect PrimaryScreen();
};

} // namespace KR
