// Feeds arbitrary bytes to the whiteboard stream readers: as a byte array or file, as packets
// of the meeting sender, and straight into the value readers. Every decoded map is encoded and
// decoded again, so the encoder sees whatever the decoder can produce.

#include "whiteboard/network/ikr_whiteboardnetworkcallback.h"
#include "whiteboard/network/wbmessage.h"
#include "whiteboard/network/wbnetworking.h"
#include "whiteboard/network/wbsave2array.h"

#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <cstdint>
#include <limits>

using namespace KR;

namespace {
void reencode(const QVariantMap &map)
{
    WbMessage out;
    out.write(quint8(7)).write(map);
    const QByteArray bytes = out.finish();
    WbMessage in;
    if (!in.feed(bytes.left(8)) && in.wantedLength() == bytes.size() - 8 && in.feed(bytes.mid(8))) {
        in.readU8();
        if (in.readVariantMap().size() != map.size())
            __builtin_trap();
    }
}

struct Receiver : IKR_WhiteboardNetworkCallback
{
    void onCallState(quint32) override {}
    void onHello(const QVariantMap &m) override { reencode(m); }
    void onCommand(quint16, quint16, qint32, qint32, const QVariantMap &m) override { reencode(m); }
    void onEncodedCommand(quint16, quint16, qint32, qint32, const QVariantMap &m, const char *encoded,
                          int length) override
    {
        // The bytes a command's map came as read back as that map.
        WbMessage in;
        if (in.decodeMap(QByteArray(encoded, length)).size() != m.size())
            __builtin_trap();
        reencode(m);
    }
    void onPointer(quint16, quint16, quint8, bool, const QVariantMap &m) override { reencode(m); }
    void onLiveText(quint16, quint16, quint8, bool, const QVariantMap &m) override { reencode(m); }
    void onCurrentSlide(quint16, quint16, bool) override {}
    void onRemove(quint16, quint16) override {}
    void onUndoIndex(quint16, quint16, qint32, bool) override {}
    void onImageData(quint16, quint16, const QString &, const QByteArray &) override {}
    void onInfo(quint16, quint16, const QVariantMap &m) override { reencode(m); }
    void onGeneric(const QVariantMap &m) override { reencode(m); }
    void onImageLink(quint16, quint16, quint16, bool) override {}
    void onHold(quint16, quint16, bool) override {}
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    Receiver receiver;

    WbSave2Array array(nullptr, bytes);
    array.setReadCallback(&receiver);
    array.read();

    // Packets: the first byte picks a packet length, the second the stream flag and how many
    // senders take turns (each sender's stream is decoded on its own).
    if (size >= 2) {
        WbNetworking net(nullptr, &receiver);
        // Each packet applied whole in its call: there is no event loop here to run later parts.
        net.setPartNs(std::numeric_limits<qint64>::max());
        const int step = 1 + data[0];
        const quint32 flag = data[1] & 1;
        const int senders = 1 + (data[1] >> 1) % 4;
        int turn = 0;
        for (int at = 2; at < bytes.size(); at += step)
            net.packetReceived(flag, bytes.mid(at, step), QStringLiteral("{sender-%1}").arg(turn++ % senders));
    }

    // Every reader on the raw payload.
    WbMessage m;
    m.feed(QByteArray(8, '\0').replace(7, 1, QByteArray(1, char(1))));
    if (m.feed(bytes)) {
        for (int i = 0; m.readPosition() < m.readSize() && i < 64; ++i) {
            switch (m.readU8() % 12) {
            case 0: m.readU16(); break;
            case 1: m.readI32(); break;
            case 2: m.readI64(); break;
            case 3: m.readDouble(); break;
            case 4: m.readColor(); break;
            case 5: m.readString(); break;
            case 6: m.readRectF(); break;
            case 7: m.readLineF(); break;
            case 8: m.readPointF(); break;
            case 9: m.readVariant(); break;
            case 10: m.readVariantList(); break;
            default: {
                // A malformed map is refused, as every client path does: what it holds (an empty
                // level past the nesting limit, say) need not be encodable.
                const QVariantMap map = m.readVariantMap();
                if (!m.readMalformed())
                    reencode(map);
                break;
            }
            }
        }
    }
    return 0;
}
