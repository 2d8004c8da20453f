#pragma once
// HtmlEntities: the characters that HTML's named character references stand for ("eacute" is
// U+00E9, "NotEqualTilde" U+2242 U+0338), from a table built into the program.

#include <QtCore/QStringView>

class HtmlEntities
{
public:
    // The code points of the reference 'name' (without "&" and ";") in out: their count (1 or 2),
    // or 0 when no reference has that name (names are case-sensitive).
    static int lookup(QStringView name, char32_t out[2]);
    // The length of the longest name.
    static int longestName();
};
