/*
 * Turns one list of name and text pairs into two sets of constants by the X-macro technique: a
 * macro taking a name and a text is defined, handed to the list, which applies it to each pair,
 * and then undefined. Both sets use the same identifiers but differ in type, one holding char
 * arrays and the other functions that return a QString. To add a key, add one entry to the list.
 * Renaming an identifier only touches code, but changing a text changes the format, and maps
 * written earlier no longer match.
 */
#pragma once
// Keys of the command message maps, as the participants and workbook files read them. Each key is
// written once, in the list below: it gives CommandKey::name() for the code that builds and reads
// maps, and CommandKeyName::name (a plain C string) for the command table's rows.

#include <QtCore/QString>

// X(name, text): the key's name in code and its text on the wire.
#define KR_WB_COMMAND_KEYS(X)                                                                                          \
    X(commandId, "commandId")                                                                                          \
    X(urlLink, "urlLink")                                                                                              \
    X(oldTextImage, "oldTextImage")                                                                                    \
    X(newTextImage, "newTextImage")                                                                                    \
    X(oldHtml, "oldHtml")                                                                                              \
    X(newHtml, "newHtml")                                                                                              \
    X(oldLine, "oldLine")                                                                                              \
    X(newLine, "newLine")                                                                                              \
    X(oldRect, "oldRect")                                                                                              \
    X(newRect, "newRect")                                                                                              \
    X(oldOpacity, "oldOpacity")                                                                                        \
    X(newOpacity, "newOpacity")                                                                                        \
    X(oldPoly, "oldPoly")                                                                                              \
    X(newPoly, "newPoly")                                                                                              \
    /* Image store id of the background picture (-1 none). */                                                          \
    X(backgroundImageId, "ck")                                                                                         \
    X(oldStyle, "oldStyle")                                                                                            \
    X(newStyle, "newStyle")                                                                                            \
    X(oldAngle, "oldAngle")                                                                                            \
    X(newAngle, "newAngle")                                                                                            \
    X(oldPos, "oldPos")                                                                                                \
    X(newPos, "newPos")                                                                                                \
    X(oldZValue, "oldZValue")                                                                                          \
    X(newZValue, "newZValue")                                                                                          \
    X(newClosed, "newClosed")                                                                                          \
    X(oldWidth, "oldWidth")                                                                                            \
    X(newWidth, "newWidth")                                                                                            \
    X(oldColor, "oldColor")                                                                                            \
    X(newColor, "newColor")                                                                                            \
    X(undoIndex, "undoIndex")                                                                                          \
    /* Cloud address of the background picture and its expiry text. */                                                 \
    X(imageUrl, "iurl")                                                                                                \
    X(imageExpiry, "iex")

namespace KR {

namespace CommandKeyName {
// Makes an array with static storage, so a table row can keep a pointer to it for the whole run.
// The entry for backgroundImageId becomes an array of that name holding "ck". A constexpr variable
// at namespace scope is private to each source file that includes the header, which avoids
// duplicate definitions at link time; compare such keys by text, not by address.
#define KR_WB_KEY_NAME(name, text) constexpr char name[] = text;
// The list puts nothing between its entries, so the macro has to end each definition with its own
// semicolon. An identifier listed twice fails to compile, but a text listed twice does not, and
// two values would then share one key in a map.
KR_WB_COMMAND_KEYS(KR_WB_KEY_NAME)
#undef KR_WB_KEY_NAME
} // namespace CommandKeyName

namespace CommandKey {
// QStringLiteral lays the string out at compile time, so a call needs no conversion or allocation;
// imageUrl() returns "iurl". It accepts only a literal, which is why it works from the list's text
// and not from the array above.
#define KR_WB_KEY_STRING(name, text)                                                                                   \
    inline QString name() { return QStringLiteral(text); }
// The identifiers now exist in both namespaces. A file that imports one with a using directive
// should reach the other by a qualified name, since importing both makes every key ambiguous.
KR_WB_COMMAND_KEYS(KR_WB_KEY_STRING)
#undef KR_WB_KEY_STRING
} // namespace CommandKey

} // namespace KR
