#pragma once
// KeyMap: translates between Qt key codes and the native key codes of a remote desktop
// (Windows virtual keys or Apple key codes). Each record is kept twice, by its Qt side and by
// its native side; the first record added for a key wins on each side.

#include <QtCore/QMap>
#include <QtCore/QtGlobal>

namespace KR {

struct KeyRecord {
    static constexpr quint32 EmptyKey = 0x1FFFFFF;
    quint32 qtKey = EmptyKey;
    quint32 qtModifiers = 0;
    quint32 nativeCode = 0;
    quint32 nativeFlags = 0;
    quint32 character = 0; // 0 for keys without a character
    bool IsEmpty() const { return qtKey == EmptyKey; }
};

class KeyMap
{
public:
    enum Variant { Windows, Apple };
    // Native flags of the Windows map.
    enum : quint32 {
        WinShift = 0x1,
        WinControl = 0x2,
        WinAlt = 0x4,
        WinLeftMeta = 0x8,
        WinRightShift = 0x10,
        WinRightControl = 0x20,
        WinRightAlt = 0x40,
        WinRightMeta = 0x80,
        WinSecondary = 0x200,
        WinExtended = 0x1000000,
    };
    // Native flags of the Apple map.
    enum : quint32 { AppleShift = 0x200, AppleKeypad = 0x10000, AppleFunction = 0x20000, AppleKeypadArrow = 0x30000 };

    explicit KeyMap(Variant variant);
    // The map filled with the US-keyboard table of its variant.
    static KeyMap Filled(Variant variant);

    void AddMapping(quint32 qtKey, quint32 qtModifiers, quint32 nativeCode, quint32 nativeFlags, quint32 character);
    bool FindByQt(quint32 qtKey, quint32 qtModifiers, KeyRecord *out) const;
    bool FindByNative(quint32 nativeCode, quint32 nativeFlags, KeyRecord *out) const;
    // Tries the modifiers as given (without Control, Alt and Meta), then with Shift and Keypad
    // dropped in turn, then Keypad alone, then none.
    bool LookupQt(quint32 qtKey, quint32 qtModifiers, KeyRecord *out) const;
    // The record for a key event received from a Windows controller.
    bool LookupWindows(int character, int keyFlags, int virtualKey, KeyRecord *out) const;
    bool FindShift(KeyRecord *out) const { return FindModifier(0x1000020, 0x2000000, out); }
    bool FindControl(KeyRecord *out) const { return FindModifier(0x1000021, 0x4000000, out); }
    bool FindAlt(KeyRecord *out) const { return FindModifier(0x1000023, 0x8000000, out); }
    bool FindMeta(KeyRecord *out) const { return FindModifier(0x1000022, 0x10000000, out); }
    int Size() const { return m_byQt.size(); }

private:
    quint64 NativeKey(quint32 code, quint32 flags) const;
    bool FindModifier(quint32 key, quint32 modifier, KeyRecord *out) const;
    void FillWindows();
    void FillApple();

    Variant m_variant;
    QMap<quint64, KeyRecord> m_byQt;
    QMap<quint64, KeyRecord> m_byNative;
};

} // namespace KR
