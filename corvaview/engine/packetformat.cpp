/*
 * Turns calls, channel messages and chat into packets and back. A builder begins a writer on a
 * pool packet, puts the fields in wire order and lets Finish hand the packet out; a parser wraps
 * the packet in a reader and fetches the fields by fixed offsets. The order of the puts and the
 * offsets describe the same layout, so a change to one needs the same change to the other. Where a
 * packet carries a target id, it sits right after the header and moves the payload from byte 22 to
 * byte 38.
 */
#include "corvaview/engine/packetformat.h"
#include "platform/krhresult.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/packetreader.h"
#include "corvaview/engine/packetwriter.h"
#include <cstring>

namespace KR {

QByteArray PacketFormat::Utf8Cut(const QString &text, int maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    // bytes[cut] is the first byte to be dropped, and it exists because the text is longer than
    // the limit. For "aé" (61 C3 A9) and a limit of 2 it is A9, a continuation byte, so the cut
    // moves to 1 and only "a" remains.
    int cut = maxBytes;
    // Step back over continuation bytes so that no character is split.
    while (cut > 0 && (uchar(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
    return bytes;
}

long PacketFormat::BuildCallSetup(IPacketAllocator *pool, const QUuid &client, const QUuid &session, int terminalType,
                                  const QString &name, const QString &passPhrase, bool useTls, IPacket **out)
{
    PacketWriter writer;
    long hr = writer.Begin(pool, CallSetup, useTls ? FlagUseTls : 0);
    if (KR_FAILED(hr))
        return hr;
    // Cut before the length is written, so that the length field counts the UTF-8 bytes really
    // sent, not characters.
    const QByteArray nameBytes = Utf8Cut(name, MaxNameBytes);
    writer.PutId(client);
    writer.PutId(session);
    writer.PutU16(quint16(terminalType));
    writer.PutU16(quint16(nameBytes.size()));
    writer.PutBytes(nameBytes);
    // The pass phrase has no length field: it runs to the end of the packet and so must stay the
    // last item.
    writer.PutBytes(Utf8Cut(passPhrase, MaxPassPhraseBytes));
    return writer.Finish(out);
}

long PacketFormat::BuildCallAnswer(IPacketAllocator *pool, int status, const Endpoint &answering, IPacket **out)
{
    PacketWriter writer;
    long hr = writer.Begin(pool, CallAnswer, 0);
    if (KR_FAILED(hr))
        return hr;
    const QByteArray nameBytes = Utf8Cut(answering.name, MaxNameBytes);
    writer.PutU16(quint16(status));
    writer.PutId(answering.clientId);
    writer.PutId(answering.sessionId);
    writer.PutU16(quint16(answering.terminalType));
    writer.PutU16(quint16(nameBytes.size()));
    writer.PutBytes(nameBytes);
    hr = writer.Finish(out);
    // The id can go in only now, since StampId finds the buffer through GetData, which needs the
    // finished header.
    if (KR_SUCCEEDED(hr))
        StampId(*out, answering.callId);
    return hr;
}

namespace {

// A packet whose whole payload is one 16-bit value (channel open, channel answer).
long buildU16Packet(IPacketAllocator *pool, int type, int value, IPacket **out)
{
    PacketWriter writer;
    long hr = writer.Begin(pool, type, 0);
    if (KR_FAILED(hr))
        return hr;
    // Makes the payload 2 bytes and the whole packet 24, the exact length ParseChannelAnswer
    // insists on.
    writer.PutU16(quint16(value));
    return writer.Finish(out);
}

} // namespace

long PacketFormat::BuildChannelOpen(IPacketAllocator *pool, int channel, IPacket **out)
{
    return buildU16Packet(pool, ChannelOpen, channel, out);
}

long PacketFormat::BuildChannelAnswer(IPacketAllocator *pool, int code, IPacket **out)
{
    return buildU16Packet(pool, ChannelAnswer, code, out);
}

long PacketFormat::BuildKeepAlive(IPacketAllocator *pool, IPacket **out)
{
    PacketWriter writer;
    // The header is the whole message, so it is marked as both first and last.
    long hr = writer.Begin(pool, KeepAlive, FlagFirst | FlagLast);
    if (KR_FAILED(hr))
        return hr;
    return writer.Finish(out);
}

long PacketFormat::BuildChat(IPacketAllocator *pool, const QString &text, const QUuid *target, IPacket **out)
{
    const QByteArray bytes = text.toUtf8();
    // Refused before a packet is taken from the pool. The bound also keeps the byte count within
    // the 16-bit length field below.
    if (bytes.size() > MaxWriteLength) {
        if (out)
            *out = nullptr;
        return KR_E_UNEXPECTED;
    }
    PacketWriter writer;
    long hr = writer.Begin(pool, ChannelData, FlagPlain | FlagFirst | FlagLast, target);
    if (KR_FAILED(hr))
        return hr;
    writer.PutU32(TagChat);
    writer.PutU16(quint16(bytes.size()));
    writer.PutBytes(bytes);
    return writer.Finish(out);
}

long PacketFormat::BuildWhiteboard(IPacketAllocator *pool, const QByteArray &data, const QUuid *target, IPacket **out)
{
    PacketWriter writer;
    long hr = writer.Begin(pool, ChannelData, FlagFirst | FlagLast, target);
    if (KR_FAILED(hr))
        return hr;
    writer.PutU32(TagWhiteboard);
    // No length field goes with the data; its end is the end of the packet.
    writer.PutBytes(data);
    return writer.Finish(out);
}

long PacketFormat::StampId(IPacket *packet, const QUuid &id)
{
    if (!packet)
        return KR_E_POINTER;
    uchar *data = nullptr;
    int length = 0;
    const long hr = packet->GetData(&data, &length);
    if (KR_FAILED(hr))
        return hr;
    // The same byte order that Packet::GetId reads back, written over the 16 id bytes after the 6
    // bytes of magic, type, flags and length.
    const QByteArray bytes = id.toRfc4122();
    std::memcpy(data + 6, bytes.constData(), 16);
    return KR_S_OK;
}

long PacketFormat::ParseCallSetup(IPacket *packet, CallSetupData *out)
{
    PacketReader reader(packet);
    if (!out || !reader.IsValid() || reader.Type() != CallSetup)
        return KR_E_FAIL;
    quint16 type = 0, n = 0;
    // Filled locally and copied out at the end, so a packet that fails halfway leaves the caller's
    // structure untouched.
    CallSetupData d;
    // The offsets follow from the sizes: 22 + 16 = 38, 38 + 16 = 54, then two 16-bit fields at 54
    // and 56, and the name at 58.
    if (!reader.Id(22, &d.clientId) || !reader.Id(38, &d.sessionId) || !reader.U16(54, &type) || !reader.U16(56, &n))
        return KR_E_FAIL;
    QByteArray name;
    // A name above the limit fails the whole packet here; only the builder shortens names.
    if (n > MaxNameBytes || !reader.Bytes(58, n, &name))
        return KR_E_FAIL;
    d.callId = reader.HeaderId();
    d.terminalType = type;
    d.name = QString::fromUtf8(name);
    d.useTls = reader.HasFlag(FlagUseTls);
    // What follows the name is the pass phrase: in a 100-byte packet with a 12-byte name it starts
    // at 70 and has 30 bytes. The result is not looked at, so a packet without one still parses.
    reader.Bytes(58 + n, reader.Length() - 58 - n, &d.passPhrase);
    *out = d;
    return KR_S_OK;
}

long PacketFormat::ParseCallAnswer(IPacket *packet, CallAnswerData *out)
{
    PacketReader reader(packet);
    // The fixed fields end at byte 60, so this one length check covers the five reads below, whose
    // results are not tested.
    if (!out || !reader.IsValid() || reader.Type() != CallAnswer || reader.Length() < 60)
        return KR_E_UNEXPECTED;
    quint16 status = 0, type = 0, n = 0;
    CallAnswerData d;
    reader.U16(22, &status);
    reader.Id(24, &d.clientId);
    reader.Id(40, &d.sessionId);
    reader.U16(56, &type);
    reader.U16(58, &n);
    QByteArray name;
    // The name length comes from the peer: it must lie inside the packet.
    if (!reader.Bytes(60, n, &name))
        return KR_E_UNEXPECTED;
    d.callId = reader.HeaderId();
    d.status = status;
    d.terminalType = type;
    d.name = QString::fromUtf8(name);
    *out = d;
    return KR_S_OK;
}

long PacketFormat::ParseChannelOpen(IPacket *packet, QUuid *callId, int *channel)
{
    PacketReader reader(packet);
    quint16 value = 0;
    // Needs at least 24 bytes through the U16 read, but unlike the channel answer it accepts a
    // longer packet.
    if (!callId || !channel || !reader.IsValid() || reader.Type() != ChannelOpen || !reader.U16(22, &value))
        return KR_E_FAIL;
    *callId = reader.HeaderId();
    *channel = value;
    return KR_S_OK;
}

long PacketFormat::ParseChannelAnswer(IPacket *packet, int *code)
{
    PacketReader reader(packet);
    quint16 value = 0;
    if (!code || !reader.IsValid() || reader.Type() != ChannelAnswer || reader.Length() != 24)
        return KR_E_UNEXPECTED;
    reader.U16(22, &value);
    *code = value;
    return KR_S_OK;
}

long PacketFormat::ParseRateControl(IPacket *packet, quint32 *rate)
{
    PacketReader reader(packet);
    if (!rate || !reader.IsValid() || reader.Type() != RateControl)
        return KR_E_FAIL;
    // A target id takes 16 bytes, so the rate moves from 22 to 38.
    const int at = reader.HasFlag(FlagTarget) ? 38 : 22;
    return reader.U32(at, rate) ? KR_S_OK : KR_E_FAIL;
}

long PacketFormat::ParseParticipantEnter(IPacket *packet, Endpoint *out)
{
    PacketReader reader(packet);
    if (!out || !reader.IsValid() || reader.Type() != ParticipantEnter)
        return KR_E_FAIL;
    const int at = reader.HasFlag(FlagTarget) ? 38 : 22;
    Endpoint d;
    quint16 type = 0, n = 0;
    QByteArray name;
    // Offsets count from the client id: without a target it is at 22, the type at 38, the name
    // length at 40 and the name at 42. The packet carries no session id, so that field stays null.
    if (!reader.Id(at, &d.clientId) || !reader.U16(at + 16, &type) || !reader.U16(at + 18, &n)
        || !reader.Bytes(at + 20, n, &name))
        return KR_E_FAIL;
    d.callId = reader.HeaderId();
    d.terminalType = type;
    d.name = QString::fromUtf8(name);
    *out = d;
    return KR_S_OK;
}

long PacketFormat::ChannelTagOf(IPacket *packet, quint32 *tag)
{
    PacketReader reader(packet);
    if (!tag || !reader.IsValid())
        return KR_E_INVALIDARG;
    const int type = reader.Type();
    if (type != ChannelData && type != ChannelFragment)
        return KR_E_INVALIDARG;
    // With a target id the tag follows it, so the packet must hold both.
    const int at = reader.HasFlag(FlagTarget) ? 38 : 22;
    quint32 value = 0;
    // 26 is the header plus a 4-byte tag. With a target id the tag ends at 42, and there the U32
    // read does the checking.
    if (reader.Length() < 26 || !reader.U32(at, &value))
        return KR_E_INVALIDARG;
    // Channel data may carry any of these four tags, a fragment only the whiteboard one; an
    // unknown tag is an error, and *tag is then left unwritten.
    if (type == ChannelData && value != TagInput && value != TagFrame && value != TagChat && value != TagWhiteboard)
        return KR_E_INVALIDARG;
    if (type == ChannelFragment && value != TagWhiteboard)
        return KR_E_INVALIDARG;
    *tag = value;
    return KR_S_OK;
}

long PacketFormat::ParseChat(IPacket *packet, QString *text, bool *isPrivate)
{
    PacketReader reader(packet);
    if (!text || !isPrivate || !reader.IsValid())
        return KR_E_FAIL;
    // The chat reader takes the target id only when there is room for it.
    const bool priv = reader.HasFlag(FlagTarget) && reader.Length() - HeaderSize >= 16;
    const int at = priv ? 38 : 22;
    quint32 tag = 0;
    quint16 size = 0;
    QByteArray bytes;
    // Tag, size and text lie at 22, 26 and 28, or at 38, 42 and 44 when private. The size must fit
    // in the packet; bytes after the text are ignored.
    if (!reader.U32(at, &tag) || tag != TagChat || !reader.U16(at + 4, &size) || !reader.Bytes(at + 6, size, &bytes))
        return KR_E_FAIL;
    *text = QString::fromUtf8(bytes);
    *isPrivate = priv;
    return KR_S_OK;
}

} // namespace KR
