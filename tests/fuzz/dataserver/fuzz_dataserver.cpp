// Feeds arbitrary bytes, as a received packet, to every reader of the data-server format.
// The header's length field is taken as it comes, so lengths beyond the bytes, beyond the
// buffer and below the header are all exercised.

#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/packetallocator.h"
#include "corvaview/engine/packetformat.h"
#include "corvaview/engine/packetreader.h"
#include <cstring>

using namespace KR;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static PacketAllocator *pool = [] {
        auto *p = new PacketAllocator;
        p->AddRef();
        return p;
    }();
    IPacket *packet = nullptr;
    if (pool->Allocate(&packet) != KR_S_OK)
        return 0;
    uchar *buffer = nullptr;
    int capacity = 0;
    packet->GetReadBuffer(&buffer, &capacity);
    std::memcpy(buffer, data, std::min(size, size_t(capacity)));

    PacketFormat::CallSetupData setup;
    PacketFormat::CallAnswerData answer;
    PacketFormat::Endpoint endpoint;
    QUuid id;
    int value = 0;
    quint32 word = 0;
    QString text;
    bool flag = false;
    PacketFormat::ParseCallSetup(packet, &setup);
    PacketFormat::ParseCallAnswer(packet, &answer);
    PacketFormat::ParseChannelOpen(packet, &id, &value);
    PacketFormat::ParseChannelAnswer(packet, &value);
    PacketFormat::ParseRateControl(packet, &word);
    PacketFormat::ParseParticipantEnter(packet, &endpoint);
    PacketFormat::ChannelTagOf(packet, &word);
    PacketFormat::ParseChat(packet, &text, &flag);
    PacketReader reader(packet);
    QByteArray bytes;
    reader.Bytes(22, reader.Length() - 22, &bytes);
    packet->Release();
    return 0;
}
