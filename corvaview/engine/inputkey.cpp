/*
 * Turns a key record into an X key symbol, then into a keycode of the current keyboard, and fakes
 * its press or release through XTest. Keysym is the table, Keycode looks its result up in the
 * keyboard mapping, and IsDown, Press and Release build on Keycode, where 0 means that the key
 * cannot be produced. They share the connection of DesktopInput::Display.
 */
#include "corvaview/engine/inputkey.h"
#include "corvaview/engine/desktopinput.h"
#include <Qt>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace KR {

unsigned long InputKey::Keysym() const
{
    if (m_record.IsEmpty())
        return 0;
    const quint32 key = m_record.qtKey;
    const bool keypad = m_record.qtModifiers & Qt::KeypadModifier;
    const quint32 flags = m_record.nativeFlags;
    // Keypad keys are tried first because they have symbols of their own; those not listed here,
    // such as Home, fall through to the general table.
    if (keypad) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return XK_KP_0 + (key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Period: return XK_KP_Decimal;
        case Qt::Key_Slash: return XK_KP_Divide;
        case Qt::Key_Asterisk: return XK_KP_Multiply;
        case Qt::Key_Minus: return XK_KP_Subtract;
        case Qt::Key_Plus: return XK_KP_Add;
        case Qt::Key_Equal: return XK_KP_Equal;
        case Qt::Key_Enter: return XK_KP_Enter;
        default: break;
        }
    }
    // Qt codes letters as capitals: 'A' is 65 and becomes 97, the symbol for a. Shift is a
    // separate key in the table below.
    if (key >= 0x20 && key <= 0x7E)
        return key >= 'A' && key <= 'Z' ? key + 32 : key; // Latin-1 key symbols are the characters
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return XK_F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Escape: return XK_Escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return XK_Tab;
    case Qt::Key_Backspace: return XK_BackSpace;
    case Qt::Key_Return: return XK_Return;
    case Qt::Key_Enter: return XK_KP_Enter;
    case Qt::Key_Insert: return XK_Insert;
    case Qt::Key_Delete: return XK_Delete;
    case Qt::Key_Pause: return XK_Pause;
    case Qt::Key_Home: return XK_Home;
    case Qt::Key_End: return XK_End;
    case Qt::Key_Left: return XK_Left;
    case Qt::Key_Up: return XK_Up;
    case Qt::Key_Right: return XK_Right;
    case Qt::Key_Down: return XK_Down;
    case Qt::Key_PageUp: return XK_Prior;
    case Qt::Key_PageDown: return XK_Next;
    case Qt::Key_Shift: return flags & KeyMap::WinRightShift ? XK_Shift_R : XK_Shift_L;
    case Qt::Key_Control: return flags & KeyMap::WinRightControl ? XK_Control_R : XK_Control_L;
    case Qt::Key_Alt: return flags & KeyMap::WinRightAlt ? XK_Alt_R : XK_Alt_L;
    case Qt::Key_Meta: return flags & KeyMap::WinRightMeta ? XK_Super_R : XK_Super_L;
    case Qt::Key_CapsLock: return XK_Caps_Lock;
    case Qt::Key_NumLock: return XK_Num_Lock;
    case Qt::Key_ScrollLock: return XK_Scroll_Lock;
    case Qt::Key_Menu: return XK_Menu;
    case Qt::Key_Clear: return XK_Clear;
    case Qt::Key_Help: return XK_Help;
    default: return 0;
    }
}

unsigned InputKey::Keycode() const
{
    Display *display = DesktopInput::Display();
    const unsigned long keysym = Keysym();
    return display && keysym ? XKeysymToKeycode(display, keysym) : 0;
}

bool InputKey::IsDown() const
{
    Display *display = DesktopInput::Display();
    const unsigned code = Keycode();
    if (!display || !code || code > 255)
        return false;
    char keys[32] = {};
    XQueryKeymap(display, keys);
    // The server fills 32 bytes with one bit per keycode: code 38 is bit 6 of byte 4.
    return (keys[code / 8] >> (code % 8)) & 1;
}

bool InputKey::Press(bool onlyIfUp)
{
    const unsigned code = Keycode();
    if (!code || (onlyIfUp && IsDown()))
        return false;
    Display *display = DesktopInput::Display();
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    // Xlib buffers requests; without the flush the key could wait until a later call empties the
    // buffer.
    XFlush(display);
    return true;
}

bool InputKey::Release()
{
    const unsigned code = Keycode();
    // A key that is already up gets no second release, so a repeated release from the other side
    // has no effect.
    if (!code || !IsDown())
        return false;
    Display *display = DesktopInput::Display();
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
    return true;
}

} // namespace KR
