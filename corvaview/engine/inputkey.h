#pragma once
// InputKey: one key of a key map, pressed and released on the local X display through XTest.

#include "corvaview/engine/keymap.h"

namespace KR {

class InputKey
{
public:
    explicit InputKey(const KeyRecord &record = KeyRecord()) : m_record(record) {}

    // Nothing for an empty record; with onlyIfUp nothing when the key is already down.
    bool Press(bool onlyIfUp);
    // Nothing for an empty record or a key that is not down.
    bool Release();
    bool IsDown() const;
    // The X key symbol the record stands for (0 when there is none).
    unsigned long Keysym() const;

    const KeyRecord &Record() const { return m_record; }

private:
    unsigned Keycode() const;

    KeyRecord m_record;
};

} // namespace KR
