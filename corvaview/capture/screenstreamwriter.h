#pragma once
// ScreenStreamWriter: writes the screen stream into channel-data packets tagged "KMRP": display
// information, region of interest, end of stream, and tile items packed into packets of at
// most 4096 bytes. An item's 5-byte head never splits; its data may run on into the packets
// that follow. Flag 0x04 marks a packet that starts with an item head, 0x08 one that ends
// exactly at the end of an item's data. The final packet of a frame goes out marked.

#include "corvaview/base/refptr.h"
#include <QtCore/QRect>
#include <functional>

namespace KR {

class DisplayContext;
class IPacket;
class IPacketAllocator;
class Tile;

class ScreenStreamWriter
{
public:
    enum : int {
        HeaderBytes = 26, // packet header and tag
        ItemHeadBytes = 5,
        MessageDisplayInfo = 10,
        MessageRegionOfInterest = 11,
        MessageEndOfStream = 12,
    };
    // Sends a packet on the call's data stream; the writer releases its own reference afterwards.
    using Send = std::function<long(IPacket *packet, bool mark)>;

    ScreenStreamWriter(IPacketAllocator *pool, Send send);
    ~ScreenStreamWriter();

    // One tile item; a tile with the last flag ends the frame.
    long WriteTile(int number, int codec, const uchar *data, int length, bool last);
    long WriteTile(Tile *tile);
    long WriteDisplayInfo(const DisplayContext &display);
    // Left, top and one past the right and bottom edges.
    long WriteRegionOfInterest(const QRect &rect);
    long WriteEndOfStream();

    ScreenStreamWriter(const ScreenStreamWriter &) = delete;
    ScreenStreamWriter &operator=(const ScreenStreamWriter &) = delete;

private:
    long open();
    long sendOpen(bool mark);
    long sendMessage(const uchar *body, int length, bool mark);

    IPacketAllocator *m_pool;
    Send m_send;
    RefPtr<IPacket> m_packet;
    uchar *m_data = nullptr;
    int m_used = 0;
    int m_remaining = 0;
};

} // namespace KR
