/*
 * Fills the Windows and Apple keyboard tables and looks records up in either direction. Filled
 * builds a map by running the table method of its variant, which sends each row through AddMapping
 * into two ordered maps. FindByQt and FindByNative are exact searches in these maps; LookupQt,
 * LookupWindows and FindModifier wrap them in a chain of looser retries that stops at the first
 * hit. Since an earlier row keeps its key, the order of rows in the tables decides which record a
 * shared key yields.
 */
#include "corvaview/engine/keymap.h"
#include <Qt>

namespace KR {

namespace {

constexpr quint32 kShift = Qt::ShiftModifier;
constexpr quint32 kControl = Qt::ControlModifier;
constexpr quint32 kAlt = Qt::AltModifier;
constexpr quint32 kMeta = Qt::MetaModifier;
constexpr quint32 kKeypad = Qt::KeypadModifier;

// The US layout: each plain character with its shifted partner.
struct Pair {
    char plain, shifted;
};
// Entry i must stay digit i: FillApple pairs it by index with kAppleDigits, so entry 2, '2' and
// '@', gets Apple code 19.
constexpr Pair kDigits[] = {{'0', ')'}, {'1', '!'}, {'2', '@'}, {'3', '#'}, {'4', '$'},
                            {'5', '%'}, {'6', '^'}, {'7', '&'}, {'8', '*'}, {'9', '('}};
// One physical key: both characters share a single native code per variant, and only the Shift
// flag tells their records apart.
struct Punctuation {
    char plain, shifted;
    quint32 windows, apple;
};
constexpr Punctuation kPunctuation[] = {{'`', '~', 0xC0, 50},  {'-', '_', 0xBD, 27}, {'=', '+', 0xBB, 24},
                                        {'[', '{', 0xDB, 33},  {']', '}', 0xDD, 30}, {'\\', '|', 0xDC, 42},
                                        {';', ':', 0xBA, 41},  {'\'', '"', 0xDE, 39}, {',', '<', 0xBC, 43},
                                        {'.', '>', 0xBE, 47},  {'/', '?', 0xBF, 44}};
// Apple key codes of the letters A-Z and the digits 0-9 on a US keyboard.
constexpr quint32 kAppleLetters[26] = {0,  11, 8,  2,  14, 3,  5,  4,  34, 38, 40, 37, 46,
                                       45, 31, 35, 12, 15, 1,  17, 32, 9,  13, 7,  16, 6};
constexpr quint32 kAppleDigits[10] = {29, 18, 19, 20, 21, 23, 22, 26, 28, 25};

// Qt's key code of a printable ASCII character is its upper-case code.
quint32 qtKeyOf(char c)
{
    // 'a' (97) becomes 65, while '!' and the other non-letters pass through. A shifted symbol
    // therefore has its own Qt key, unlike a shifted letter.
    return quint32(uchar(c >= 'a' && c <= 'z' ? c - 32 : c));
}

} // namespace

KeyMap::KeyMap(Variant variant) : m_variant(variant) {}

// Rows added to the returned map with AddMapping can't displace those of the table; a row that is
// to take precedence has to be added earlier inside the fill method.
KeyMap KeyMap::Filled(Variant variant)
{
    KeyMap map(variant);
    if (variant == Windows)
        map.FillWindows();
    else
        map.FillApple();
    return map;
}

// Packs code and flags so that they don't overlap. Windows codes up to 0xFF take bits 16 to 23,
// between the low flags and WinExtended at bit 24: extended Delete is 0x2E0000 | 0x1000000 =
// 0x12E0000. Apple codes in the table stay below 0x80 and their flags start at 0x200, so no shift
// is needed.
quint64 KeyMap::NativeKey(quint32 code, quint32 flags) const
{
    return m_variant == Windows ? (quint64(code) << 16) | flags : quint64(code) | flags;
}

void KeyMap::AddMapping(quint32 qtKey, quint32 qtModifiers, quint32 nativeCode, quint32 nativeFlags,
                        quint32 character)
{
    const KeyRecord record{qtKey, qtModifiers, nativeCode, nativeFlags, character};
    // The shift moves Qt's modifiers from bits 25-29 to bits 9-13, which the key codes in the
    // tables leave clear. Shift+A becomes 0x41 | 0x200 = 0x241. A new key code with one of those
    // bits set would collide with another key's modified form.
    const quint64 byQt = quint64(qtKey) | (quint64(qtModifiers) >> 16);
    if (!m_byQt.contains(byQt))
        m_byQt.insert(byQt, record);
    const quint64 byNative = NativeKey(nativeCode, nativeFlags);
    // Checked separately from the Qt side, so a row that loses there can still be found by its
    // native code.
    if (!m_byNative.contains(byNative))
        m_byNative.insert(byNative, record);
}

// Writes to out only on a hit, which lets the callers chain several tries on the same record.
bool KeyMap::FindByQt(quint32 qtKey, quint32 qtModifiers, KeyRecord *out) const
{
    const auto it = m_byQt.constFind(quint64(qtKey) | (quint64(qtModifiers) >> 16));
    if (it == m_byQt.cend())
        return false;
    *out = *it;
    return true;
}

bool KeyMap::FindByNative(quint32 nativeCode, quint32 nativeFlags, KeyRecord *out) const
{
    const auto it = m_byNative.constFind(NativeKey(nativeCode, nativeFlags));
    if (it == m_byNative.cend())
        return false;
    *out = *it;
    return true;
}

bool KeyMap::LookupQt(quint32 qtKey, quint32 qtModifiers, KeyRecord *out) const
{
    // Clears Control, Alt and Meta, so Ctrl+C finds the record of plain C. Modifier keys stored
    // under one of these bits are reached through FindModifier instead.
    const quint32 m = qtModifiers & ~quint32(0x1C000000);
    if (FindByQt(qtKey, m, out))
        return true;
    // Shift+Home on Windows has no row of its own and ends at plain Home here.
    if ((m & kShift) && FindByQt(qtKey, m & ~kShift, out))
        return true;
    if ((m & kKeypad) && FindByQt(qtKey, m & ~kKeypad, out))
        return true;
    if ((m & kShift) && (m & kKeypad) && FindByQt(qtKey, m & ~(kShift | kKeypad), out))
        return true;
    // Finds keys that are stored only as keypad keys, such as the Apple arrows, when Qt reports
    // them without the Keypad bit.
    if (!(m & kKeypad) && FindByQt(qtKey, kKeypad, out))
        return true;
    // With only Shift and Keypad involved, the plain record has been tried by now; this still
    // helps when another modifier bit made the earlier searches miss.
    return FindByQt(qtKey, 0, out);
}

// Rebuilds the native flags that FillWindows stored, then searches by native code, so it needs a
// map of the Windows variant. A modifier key gets its own flag from its virtual key, whatever the
// character.
bool KeyMap::LookupWindows(int character, int keyFlags, int virtualKey, KeyRecord *out) const
{
    quint32 flags = 0;
    switch (virtualKey) {
    case 0x11: case 0xA2: flags = WinControl; break;
    case 0x12: case 0xA4: flags = WinAlt; break;
    case 0x5B: flags = WinLeftMeta; break;
    case 0x5C: flags = WinRightMeta; break;
    case 0xA1: flags = WinRightShift; break;
    case 0xA3: flags = WinRightControl; break;
    case 0xA5: flags = WinRightAlt; break;
    case 0x10: case 0xA0: flags = WinShift; break;
    default:
        // Only printable characters above the space take the Shift flag: 'A' with bit 0x10 becomes
        // 0x41 with WinShift. The space (32) and keys without a character stay unshifted, matching
        // rows such as Space and Home that exist only without it.
        if (character > 32 && (keyFlags & 0x30) != 0)
            flags = WinShift;
        break;
    }
    if (keyFlags & 4)
        flags |= WinExtended;
    const quint32 code = quint32(virtualKey);
    // The exact flags go first, because 0x2E without WinExtended is the keypad Delete and with it
    // the navigation key. The retries reach rows whose extra flag the event doesn't carry: Escape
    // and keypad digits need WinSecondary, and 0x5B without bit 4 needs WinExtended.
    return FindByNative(code, flags, out) || FindByNative(code, flags | WinSecondary, out)
        || FindByNative(code, flags | WinExtended, out);
}

bool KeyMap::FindModifier(quint32 key, quint32 modifier, KeyRecord *out) const
{
    // The tables store some modifier keys under their own modifier and others under none, such as
    // Windows Meta and Apple Shift; the second search covers the latter.
    return FindByQt(key, modifier, out) || FindByQt(key, 0, out);
}

void KeyMap::FillWindows()
{
    // Windows virtual keys of letters and digits equal their upper-case ASCII codes, so no code
    // table is needed here.
    for (char c = 'a'; c <= 'z'; ++c) {
        AddMapping(qtKeyOf(c), 0, quint32(c - 32), 0, quint32(c));
        AddMapping(qtKeyOf(c), kShift, quint32(c - 32), WinShift, quint32(c - 32));
    }
    for (const Pair &d : kDigits) {
        AddMapping(qtKeyOf(d.plain), 0, quint32(d.plain), 0, quint32(d.plain));
        AddMapping(qtKeyOf(d.shifted), kShift, quint32(d.plain), WinShift, quint32(d.shifted));
    }
    for (const Punctuation &p : kPunctuation) {
        AddMapping(qtKeyOf(p.plain), 0, p.windows, 0, quint32(p.plain));
        AddMapping(qtKeyOf(p.shifted), kShift, p.windows, WinShift, quint32(p.shifted));
    }
    AddMapping(Qt::Key_Space, 0, 0x20, 0, ' ');
    for (int i = 0; i < 12; ++i)
        AddMapping(Qt::Key_F1 + i, 0, 0x70 + i, 0, 0);
    AddMapping(Qt::Key_CapsLock, 0, 0x14, 0, 0);
    AddMapping(Qt::Key_ScrollLock, 0, 0x91, 0, 0);
    AddMapping(Qt::Key_Pause, 0, 0x13, 0, 0);
    AddMapping(Qt::Key_Tab, 0, 0x09, 0, 0);
    // Qt reports Shift+Tab as Key_Backtab, so the shifted row of code 0x09 carries that key
    // instead of Key_Tab.
    AddMapping(Qt::Key_Backtab, kShift, 0x09, WinShift, 0);
    AddMapping(Qt::Key_Backspace, 0, 0x08, 0, 0);
    AddMapping(Qt::Key_Backspace, kShift, 0x08, WinShift, 0);
    AddMapping(Qt::Key_Return, 0, 0x0D, 0, 0);
    AddMapping(Qt::Key_Escape, 0, 0x1B, WinSecondary, 0);
    const struct {
        quint32 key, code;
    } navigation[] = {{Qt::Key_Insert, 0x2D}, {Qt::Key_Delete, 0x2E}, {Qt::Key_Home, 0x24}, {Qt::Key_End, 0x23},
                      {Qt::Key_PageUp, 0x21}, {Qt::Key_PageDown, 0x22}, {Qt::Key_Left, 0x25}, {Qt::Key_Up, 0x26},
                      {Qt::Key_Right, 0x27}, {Qt::Key_Down, 0x28},     {Qt::Key_Menu, 0x5D}};
    for (const auto &n : navigation)
        AddMapping(n.key, 0, n.code, WinExtended, 0);
    // The same codes without WinExtended are the keypad keys with Num Lock off. Menu has no keypad
    // twin.
    for (const auto &n : navigation)
        if (n.key != Qt::Key_Menu)
            AddMapping(n.key, kKeypad, n.code, 0, 0);
    AddMapping(Qt::Key_Clear, kKeypad, 0x0C, 0, 0);
    for (int i = 0; i < 10; ++i)
        AddMapping(Qt::Key_0 + i, kKeypad, 0x60 + i, WinSecondary, quint32('0' + i));
    AddMapping(Qt::Key_Period, kKeypad, 0x6E, WinSecondary, '.');
    AddMapping(Qt::Key_Slash, kKeypad, 0x6F, WinExtended, '/');
    AddMapping(Qt::Key_Asterisk, kKeypad, 0x6A, 0, '*');
    AddMapping(Qt::Key_Minus, kKeypad, 0x6D, 0, '-');
    AddMapping(Qt::Key_Plus, kKeypad, 0x6B, 0, '+');
    AddMapping(Qt::Key_Enter, kKeypad, 0x0D, WinExtended, 0);
    AddMapping(Qt::Key_NumLock, kKeypad, 0x90, WinExtended, 0);
    // Three rows share one Qt key. Searching by Qt yields the first, 0x10, while 0x10, 0xA0 and
    // 0xA1 are each found by native code. Control and Alt below work alike, and Meta yields the
    // left key, 0x5B.
    AddMapping(Qt::Key_Shift, kShift, 0x10, WinShift, 0);
    AddMapping(Qt::Key_Shift, kShift, 0xA0, WinShift, 0);
    AddMapping(Qt::Key_Shift, kShift, 0xA1, WinRightShift, 0);
    AddMapping(Qt::Key_Control, kControl, 0x11, WinControl, 0);
    AddMapping(Qt::Key_Control, kControl, 0xA2, WinControl, 0);
    AddMapping(Qt::Key_Control, kControl, 0xA3, WinExtended | WinRightControl, 0);
    AddMapping(Qt::Key_Alt, kAlt, 0x12, WinAlt, 0);
    AddMapping(Qt::Key_Alt, kAlt, 0xA4, WinAlt, 0);
    AddMapping(Qt::Key_Alt, kAlt, 0xA5, WinExtended | WinRightAlt, 0);
    AddMapping(Qt::Key_Meta, 0, 0x5B, WinExtended | WinLeftMeta, 0);
    AddMapping(Qt::Key_Meta, 0, 0x5C, WinExtended | WinRightMeta, 0);
}

void KeyMap::FillApple()
{
    for (int i = 0; i < 26; ++i) {
        const char c = char('a' + i);
        AddMapping(qtKeyOf(c), 0, kAppleLetters[i], 0, quint32(c));
        AddMapping(qtKeyOf(c), kShift, kAppleLetters[i], AppleShift, quint32(c - 32));
    }
    for (int i = 0; i < 10; ++i) {
        AddMapping(qtKeyOf(kDigits[i].plain), 0, kAppleDigits[i], 0, quint32(kDigits[i].plain));
        AddMapping(qtKeyOf(kDigits[i].shifted), kShift, kAppleDigits[i], AppleShift, quint32(kDigits[i].shifted));
    }
    for (const Punctuation &p : kPunctuation) {
        AddMapping(qtKeyOf(p.plain), 0, p.apple, 0, quint32(p.plain));
        AddMapping(qtKeyOf(p.shifted), kShift, p.apple, AppleShift, quint32(p.shifted));
    }
    AddMapping(Qt::Key_Space, 0, 49, 0, ' ');
    AddMapping(Qt::Key_Space, kShift, 49, AppleShift, ' ');
    constexpr quint32 functionKeys[16] = {122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111, 105, 107, 113, 106};
    for (int i = 0; i < 16; ++i)
        AddMapping(Qt::Key_F1 + i, 0, functionKeys[i], AppleFunction, 0);
    AddMapping(Qt::Key_Help, 0, 114, AppleFunction, 0);
    AddMapping(Qt::Key_Home, 0, 115, AppleFunction, 0);
    AddMapping(Qt::Key_PageUp, 0, 116, AppleFunction, 0);
    AddMapping(Qt::Key_Delete, 0, 117, AppleFunction, 0);
    AddMapping(Qt::Key_End, 0, 119, AppleFunction, 0);
    AddMapping(Qt::Key_PageDown, 0, 121, AppleFunction, 0);
    AddMapping(Qt::Key_Clear, 0, 71, AppleFunction, 0);
    // The codes skip 90, so digits 8 and 9 are 91 and 92 and can't be computed from the index.
    constexpr quint32 keypadDigits[10] = {82, 83, 84, 85, 86, 87, 88, 89, 91, 92};
    for (int i = 0; i < 10; ++i)
        AddMapping(Qt::Key_0 + i, kKeypad, keypadDigits[i], AppleKeypad, quint32('0' + i));
    AddMapping(Qt::Key_Period, kKeypad, 65, AppleKeypad, '.');
    AddMapping(Qt::Key_Equal, kKeypad, 81, AppleKeypad, '=');
    AddMapping(Qt::Key_Slash, kKeypad, 75, AppleKeypad, '/');
    AddMapping(Qt::Key_Asterisk, kKeypad, 67, AppleKeypad, '*');
    AddMapping(Qt::Key_Minus, kKeypad, 78, AppleKeypad, '-');
    AddMapping(Qt::Key_Plus, kKeypad, 69, AppleKeypad, '+');
    AddMapping(Qt::Key_Enter, kKeypad, 76, AppleKeypad, 0);
    // Stored with Keypad only; a plain Left misses at first and is found by LookupQt's Keypad
    // retry.
    AddMapping(Qt::Key_Left, kKeypad, 123, AppleKeypadArrow, 0);
    AddMapping(Qt::Key_Right, kKeypad, 124, AppleKeypadArrow, 0);
    AddMapping(Qt::Key_Down, kKeypad, 125, AppleKeypadArrow, 0);
    AddMapping(Qt::Key_Up, kKeypad, 126, AppleKeypadArrow, 0);
    AddMapping(Qt::Key_CapsLock, 0, 57, 0, 0);
    // Code 71 also serves Clear, and 107 below also serves F14. AppleFunction keeps the native
    // keys apart: 0x20047 for Clear, 0x47 here.
    AddMapping(Qt::Key_NumLock, 0, 71, 0, 0);
    AddMapping(Qt::Key_ScrollLock, 0, 107, 0, 0);
    AddMapping(Qt::Key_Escape, 0, 53, 0, 0);
    AddMapping(Qt::Key_Tab, 0, 48, 0, 0);
    AddMapping(Qt::Key_Backtab, kShift, 48, AppleShift, 0);
    AddMapping(Qt::Key_Backspace, 0, 51, 0, 0);
    AddMapping(Qt::Key_Return, 0, 36, 0, 0);
    AddMapping(Qt::Key_Shift, 0, 56, 0, 0);
    AddMapping(Qt::Key_Control, kControl, 55, 0, 0);
    AddMapping(Qt::Key_Meta, kMeta, 54, 0, 0);
    AddMapping(Qt::Key_Alt, kAlt, 58, 0, 0);
}

} // namespace KR
