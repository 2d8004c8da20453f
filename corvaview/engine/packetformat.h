#pragma once
// PacketFormat: the data-server packet format. A 22-byte header (magic "RK", type, flags,
// big-endian total length, 16-byte id) and a payload; every multi-byte field but the magic is
// big-endian. Builders take their packet from the pool; parsers check every length they read.

#include <QtCore/QString>
#include <QtCore/QUuid>

namespace KR {

class IPacket;
class IPacketAllocator;

class PacketFormat
{
public:
    enum : int {
        HeaderSize = 22,
        MaxWriteLength = 4096,
        MaxReadLength = 5120,
        MagicValue = 0x4B52, // the bytes 'R' 'K' read little-endian
        MaxNameBytes = 984,
        MaxPassPhraseBytes = 128,
    };
    enum Type : int {
        CallSetup = 1,
        CallAnswer = 2,
        ChannelOpen = 3,
        ChannelAnswer = 4,
        RateControl = 5,
        ParticipantEnter = 6,
        ParticipantLeave = 7,
        ChannelData = 16,
        KeepAlive = 17,
        ChannelFragment = 18,
        WhiteboardGreeting = 19,
        RightRequest = 0x20,
        RightGrant = 0x23,
        ModerationMessage = 0x25,
    };
    enum Flag : int {
        FlagTarget = 0x01,
        FlagPlain = 0x02,
        FlagFirst = 0x04,
        FlagLast = 0x08,
        FlagUseTls = 0x20,
    };
    enum Tag : quint32 {
        TagInput = 0x4B4D4F49,      // "KMOI"
        TagFrame = 0x4B4D5250,      // "KMRP"
        TagChat = 0x54414843,       // "TAHC"
        TagWhiteboard = 0x4B525742, // "KRWB"
    };
    enum AnswerStatus : int {
        Accepted = 0,
        Refused = 1,
        MeetingFull = 2,
        MeetingLocked = 3,
        PassPhraseRequired = 4,
        WrongPassPhrase = 5,
        UnknownSession = 7,
        ServerFull = 8,
        UpstreamUnreachable = 9, // 9 and 10 both mean the upstream server cannot be reached
        UpstreamDown = 10,
        TlsRequired = 11,
    };
    enum ChannelCode : int { ChannelAccepted = 0, ChannelTlsRequired = 2 };

    struct Endpoint {
        QUuid callId;    // the header id
        QUuid clientId;
        QUuid sessionId;
        int terminalType = 0;
        QString name;
    };
    struct CallSetupData : Endpoint {
        bool useTls = false;
        QByteArray passPhrase; // UTF-8; empty in the first set-up
    };
    struct CallAnswerData : Endpoint {
        int status = 0;
    };

    // Writers. The header id stays null: the call stamps its own id when it sends.
    // The name is cut to 984 bytes and the pass phrase to 128, never inside a UTF-8 character.
    static long BuildCallSetup(IPacketAllocator *pool, const QUuid &client, const QUuid &session, int terminalType,
                               const QString &name, const QString &passPhrase, bool useTls, IPacket **out);
    static long BuildCallAnswer(IPacketAllocator *pool, int status, const Endpoint &answering, IPacket **out);
    static long BuildChannelOpen(IPacketAllocator *pool, int channel, IPacket **out);
    static long BuildChannelAnswer(IPacketAllocator *pool, int code, IPacket **out);
    static long BuildKeepAlive(IPacketAllocator *pool, IPacket **out);
    // A chat text (one blank in front for a chat message is the caller's business); E_UNEXPECTED above 4096 bytes.
    static long BuildChat(IPacketAllocator *pool, const QString &text, const QUuid *target, IPacket **out);
    // Single-packet whiteboard data; E_UNEXPECTED above 4096 bytes.
    static long BuildWhiteboard(IPacketAllocator *pool, const QByteArray &data, const QUuid *target, IPacket **out);
    static long StampId(IPacket *packet, const QUuid &id);

    // Readers. Failures follow the consumers: call set-up, rate control and participant enter
    // E_FAIL; call answer and channel answer E_UNEXPECTED; channel routing E_INVALIDARG.
    static long ParseCallSetup(IPacket *packet, CallSetupData *out);
    static long ParseCallAnswer(IPacket *packet, CallAnswerData *out);
    static long ParseChannelOpen(IPacket *packet, QUuid *callId, int *channel);
    static long ParseChannelAnswer(IPacket *packet, int *code);
    static long ParseRateControl(IPacket *packet, quint32 *rate);
    static long ParseParticipantEnter(IPacket *packet, Endpoint *out);
    // The channel tag of channel data (type 16) or a fragment (type 18).
    static long ChannelTagOf(IPacket *packet, quint32 *tag);
    // The text of a "TAHC" packet and whether it was private; E_FAIL when the packet holds none.
    static long ParseChat(IPacket *packet, QString *text, bool *isPrivate);

    // The UTF-8 bytes of text, at most maxBytes long and never cut inside a character.
    static QByteArray Utf8Cut(const QString &text, int maxBytes);
};

} // namespace KR
