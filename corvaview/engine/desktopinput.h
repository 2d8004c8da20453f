#pragma once
// DesktopInput: performs received remote mouse and key events on the local X display through
// XTest, and finds the processes whose windows the events aim at.

#include "corvaview/engine/iinputhandler.h"
#include "corvaview/engine/keymap.h"

struct _XDisplay;

namespace KR {

class DesktopInput : public IInputHandler
{
public:
    DesktopInput();

    long ShowRemotePointer(int kind, int x, int y) override;
    long InjectMouseEvent(int kind, int x, int y, int data) override;
    long InjectKeyEvent(int msg, int character, int keyFlags, int virtualKey) override;

    // The connection input is injected on; null without a display.
    static _XDisplay *Display();
    static qint64 ProcessAt(int x, int y);
    static qint64 FocusProcess();

private:
    KeyMap m_keys;
};

} // namespace KR
