#pragma once
// KrKeyboard: the keyboard modifiers held at this moment, asked of the windowing system rather
// than taken from an event. Offscreen there is no keyboard to ask, so tests set the answer.

#include <QtCore/Qt>

#include <functional>

class KrKeyboard
{
public:
    static Qt::KeyboardModifiers modifiersNow();
    static bool isShiftHeld() { return modifiersNow().testFlag(Qt::ShiftModifier); }
    // Replaces the system's answer; null restores it.
    static void setModifiersSource(std::function<Qt::KeyboardModifiers()> source);
};
