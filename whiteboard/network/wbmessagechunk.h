#pragma once
// One fixed block of an encoded message. Chunks only help the encoder append without moving
// bytes already written; their boundaries never show in the output.

#include <QtCore/QtGlobal>

namespace KR {

struct WbMessageChunk
{
    static constexpr int Capacity = 4096;

    char data[Capacity];
    quint16 fill = 0;

    int room() const { return Capacity - fill; }
};

} // namespace KR
