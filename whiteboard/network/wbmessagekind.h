#pragma once
// The kinds of whiteboard message: the first payload byte.

namespace KR {

enum WbMessageKind : unsigned char {
    Hello = 0,
    Command = 1,
    Pointer = 2,
    CurrentSlide = 3,
    UndoIndex = 4,
    ImageData = 5,
    Info = 6,
    Generic = 7,
    ImageLink = 8,
    RemoveSlide = 9,
    Hold = 10,
    LiveText = 11,
};

constexpr int WbLastMessageKind = LiveText;

} // namespace KR
