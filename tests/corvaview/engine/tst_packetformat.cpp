/*
 * Checks the packet writers and readers against bytes written out by hand. Writers take a packet
 * from the shared pool and fill it, and the result is compared byte for byte with the golden text;
 * readers get raw bytes placed in a pool buffer, as if received, and must accept or refuse them
 * with an exact result code. All but the exhaustion test draw on one pool, so each test has to
 * release every packet it obtains: the final clean-up fails if one is still in use.
 */
#include <QtTest/QtTest>
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/packetallocator.h"
#include "corvaview/engine/packetformat.h"

using namespace KR;

namespace {

// Golden bytes are written out here by hand from the field tables.
QByteArray hex(const QByteArray &text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Each id has a hex twin below with its digits in the same order. A writer that stored the leading
// fields of the id in little-endian order would therefore not match.
const QUuid kClient = QUuid(QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}"));
const QUuid kSession = QUuid(QStringLiteral("{01020304-0506-0708-090a-0b0c0d0e0f10}"));
const QUuid kTarget = QUuid(QStringLiteral("{f0e0d0c0-b0a0-9080-7060-504030201000}"));
const char *kClientHex = "00112233445566778899aabbccddeeff";
const char *kSessionHex = "0102030405060708090a0b0c0d0e0f10";
const char *kTargetHex = "f0e0d0c0b0a090807060504030201000";
const char *kNullId = "00000000000000000000000000000000";

// Copies the packet's bytes, so the result stays valid after the packet is released. A null packet
// or a failing GetData() gives an empty array, which makes the caller's comparison fail instead of
// crashing.
QByteArray bytesOf(IPacket *packet)
{
    uchar *data = nullptr;
    int length = 0;
    if (!packet || packet->GetData(&data, &length) != KR_S_OK)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(data), length);
}

} // namespace

class TestPacketFormat : public QObject
{
    Q_OBJECT

    PacketAllocator *m_pool = nullptr;

    // A received packet: the bytes as they came off the wire, in a pool buffer.
    IPacket *received(const QByteArray &bytes)
    {
        // The caller owns the returned packet and must release it. Nothing tells the packet how
        // many bytes were copied: its length is whatever the header field in the bytes claims, and
        // this lets a test present a packet that lies.
        IPacket *packet = nullptr;
        m_pool->Allocate(&packet);
        uchar *data = nullptr;
        int size = 0;
        packet->GetReadBuffer(&data, &size);
        memcpy(data, bytes.constData(), size_t(qMin(size, bytes.size())));
        return packet;
    }

private slots:
    void initTestCase()
    {
        // The test object holds one reference for the whole run and drops it in cleanupTestCase().
        m_pool = new PacketAllocator;
        m_pool->AddRef();
    }
    void cleanupTestCase()
    {
        // Also fails when an earlier test stopped at a failed comparison, since that returns
        // before the packet is released.
        QCOMPARE(m_pool->InUseCount(), 0);
        m_pool->Release();
    }

    void writersMatchTheFieldTables_data()
    {
        // The number selects the writer in the switch of the test function; the two lists must be
        // kept in step. Every golden packet starts with two fixed bytes, type, flags, a big-endian
        // length of the whole packet and a 16-byte id, 22 bytes in all.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("golden");
        // 0x3D is 61: 22 of header, two ids of 16, 2 for the terminal type, 2 for the name length
        // and 3 for "Ann". The pass phrase in the next row follows the name without a length of
        // its own and makes it 64.
        QTest::newRow("call set-up, TLS asked")
            << 0
            << hex(QByteArray("524B 01 20 003D ") + kNullId + kClientHex + kSessionHex + " 0001 0003 416E6E");
        QTest::newRow("call set-up with pass phrase")
            << 1 << hex(QByteArray("524B 01 00 0040 ") + kNullId + kClientHex + kSessionHex + " 0001 0003 416E6E 707721");
        QTest::newRow("channel open") << 2 << hex(QByteArray("524B 03 00 0018 ") + kNullId + " 0001");
        QTest::newRow("keep-alive") << 3 << hex(QByteArray("524B 11 0C 0016 ") + kNullId);
        QTest::newRow("chat") << 4 << hex(QByteArray("524B 10 0E 001F ") + kNullId + " 54414843 0003 206869");
        // The target adds 16 bytes before the tag, 31 becoming 47 (0x2F), and sets the lowest flag
        // bit, 0E becoming 0F.
        QTest::newRow("private chat")
            << 5 << hex(QByteArray("524B 10 0F 002F ") + kNullId + kTargetHex + " 54414843 0003 206869");
        // Unlike chat, the whiteboard data follows the tag without a length field: 22 + 4 + 2 =
        // 28, or 0x1C.
        QTest::newRow("whiteboard") << 6 << hex(QByteArray("524B 10 0C 001C ") + kNullId + " 4B525742 0102");
        // The answer carries the call id in its header, where the set-up packet has the null id.
        QTest::newRow("call answer")
            << 7
            << hex(QByteArray("524B 02 00 003E ") + kTargetHex + " 0004 " + kClientHex + kSessionHex + " 0003 0002 4453");
        QTest::newRow("channel answer") << 8 << hex(QByteArray("524B 04 00 0018 ") + kNullId + " 0002");
    }
    void writersMatchTheFieldTables()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, golden);
        IPacket *packet = nullptr;
        // Starts as a failure, so that a row without a matching case cannot pass.
        long hr = KR_E_FAIL;
        switch (kind) {
        case 0: hr = PacketFormat::BuildCallSetup(m_pool, kClient, kSession, 1, QStringLiteral("Ann"), QString(), true, &packet); break;
        case 1: hr = PacketFormat::BuildCallSetup(m_pool, kClient, kSession, 1, QStringLiteral("Ann"), QStringLiteral("pw!"), false, &packet); break;
        case 2: hr = PacketFormat::BuildChannelOpen(m_pool, 1, &packet); break;
        case 3: hr = PacketFormat::BuildKeepAlive(m_pool, &packet); break;
        case 4: hr = PacketFormat::BuildChat(m_pool, QStringLiteral(" hi"), nullptr, &packet); break;
        case 5: hr = PacketFormat::BuildChat(m_pool, QStringLiteral(" hi"), &kTarget, &packet); break;
        case 6: hr = PacketFormat::BuildWhiteboard(m_pool, hex("0102"), nullptr, &packet); break;
        case 7: {
            PacketFormat::Endpoint me;
            me.callId = kTarget;
            me.clientId = kClient;
            me.sessionId = kSession;
            me.terminalType = 3;
            me.name = QStringLiteral("DS");
            hr = PacketFormat::BuildCallAnswer(m_pool, 4, me, &packet);
            break;
        }
        case 8: hr = PacketFormat::BuildChannelAnswer(m_pool, 2, &packet); break;
        }
        QCOMPARE(hr, KR_S_OK);
        // Compared as spaced hex, so that a mismatch is reported as readable bytes.
        QCOMPARE(bytesOf(packet).toHex(' '), golden.toHex(' '));
        packet->Release();
    }

    void headerFieldsReadBack()
    {
        // The header id and the target differ, so a reader that took one for the other would be
        // noticed. The text starts only after the target, which ParseChat() has to step over.
        IPacket *packet = received(hex(QByteArray("524B 10 0F 002F ") + kClientHex + kTargetHex + " 54414843 0003 206869"));
        int type = 0;
        QCOMPARE(packet->GetType(&type), KR_S_OK);
        QCOMPARE(type, 16);
        QUuid id;
        QCOMPARE(packet->GetId(&id), KR_S_OK);
        QCOMPARE(id, kClient);
        QString text;
        bool isPrivate = false;
        QCOMPARE(PacketFormat::ParseChat(packet, &text, &isPrivate), KR_S_OK);
        QCOMPARE(text, QStringLiteral(" hi"));
        QVERIFY(isPrivate);
        quint32 tag = 0;
        QCOMPARE(PacketFormat::ChannelTagOf(packet, &tag), KR_S_OK);
        QCOMPARE(tag, quint32(PacketFormat::TagChat));
        // The call stamps its id into the header.
        QCOMPARE(PacketFormat::StampId(packet, kSession), KR_S_OK);
        packet->GetId(&id);
        QCOMPARE(id, kSession);
        packet->Release();
    }

    void sizeLimits()
    {
        IPacket *packet = nullptr;
        // 28 + 4068 = 4096 bytes exactly; one byte more is refused.
        QCOMPARE(PacketFormat::BuildChat(m_pool, QString(4068, 'x'), nullptr, &packet), KR_S_OK);
        QCOMPARE(bytesOf(packet).size(), 4096);
        // Bytes 4 and 5 hold the length, high byte first: 0x1000 is 4096.
        QCOMPARE(bytesOf(packet).mid(4, 2), hex("1000"));
        packet->Release();
        QCOMPARE(PacketFormat::BuildChat(m_pool, QString(4069, 'x'), nullptr, &packet), KR_E_UNEXPECTED);
        // The pointer still held the packet released above, so this shows that a refused build
        // clears its output.
        QCOMPARE(packet, nullptr);
        // The target costs 16 bytes of text: 44 + 4052 = 4096.
        QCOMPARE(PacketFormat::BuildChat(m_pool, QString(4052, 'x'), &kTarget, &packet), KR_S_OK);
        packet->Release();
        QCOMPARE(PacketFormat::BuildChat(m_pool, QString(4053, 'x'), &kTarget, &packet), KR_E_UNEXPECTED);
        // A private chat to the null id goes out without a target.
        const QUuid null;
        QCOMPARE(PacketFormat::BuildChat(m_pool, QStringLiteral("x"), &null, &packet), KR_S_OK);
        // The flags are those of a public chat, and the size is 28 bytes plus one letter, with no
        // room for a target.
        QCOMPARE(int(uchar(bytesOf(packet).at(3))), 0x0E);
        QCOMPARE(bytesOf(packet).size(), 29);
        packet->Release();

        QCOMPARE(PacketFormat::BuildWhiteboard(m_pool, QByteArray(3999, 'w'), nullptr, &packet), KR_S_OK);
        // 26 bytes come before the data, 22 of header and 4 of tag, so 3999 bytes give 4025 and a
        // target makes it 4041.
        QCOMPARE(bytesOf(packet).size(), 4025);
        packet->Release();
        QCOMPARE(PacketFormat::BuildWhiteboard(m_pool, QByteArray(3999, 'w'), &kTarget, &packet), KR_S_OK);
        QCOMPARE(bytesOf(packet).size(), 4041);
        packet->Release();
        // 26 + 4071 = 4097, one byte over the limit.
        QCOMPARE(PacketFormat::BuildWhiteboard(m_pool, QByteArray(4071, 'w'), nullptr, &packet), KR_E_UNEXPECTED);
        // The refused builds must have given their packets back too.
        QCOMPARE(m_pool->InUseCount(), 0);
    }

    void namesAreCut()
    {
        IPacket *packet = nullptr;
        QCOMPARE(PacketFormat::BuildCallSetup(m_pool, kClient, kSession, 1, QString(1000, 'n'), QString(), false, &packet),
                 KR_S_OK);
        QByteArray bytes = bytesOf(packet);
        // 58 bytes precede the name, which is cut from 1000 to 984 bytes: 58 + 984 = 1042. The
        // name length sits in the last two of those 58, at offset 56.
        QCOMPARE(bytes.size(), 1042);
        QCOMPARE(bytes.mid(56, 2), hex("03D8")); // 984
        packet->Release();

        // A cut never splits a character: 500 two-byte characters keep 492 of them (984 bytes),
        // and one ASCII letter in front moves the cut back to 983.
        QCOMPARE(PacketFormat::Utf8Cut(QString(500, QChar(0xE9)), 984).size(), 984);
        QByteArray cut = PacketFormat::Utf8Cut(QStringLiteral("a") + QString(500, QChar(0xE9)), 984);
        QCOMPARE(cut.size(), 983);
        // One byte for the letter and 491 times two make 983; another whole character would need
        // 985.
        QCOMPARE(QString::fromUtf8(cut), QStringLiteral("a") + QString(491, QChar(0xE9)));
        QCOMPARE(PacketFormat::Utf8Cut(QString(200, 'p'), 128).size(), 128);
    }

    void readersRefuseShortOrLyingPackets_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("reader");
        QTest::addColumn<long>("expected");
        // Everything up to the terminal type, 58 bytes. The header already claims 60, so a row has
        // to add the two bytes of the name length.
        const QByteArray answerHead = QByteArray("524B 02 00 003C ") + kNullId + " 0000 " + kClientHex + kSessionHex + " 0001";
        QTest::newRow("call answer ok") << hex(answerHead + " 0000") << 0 << KR_S_OK;
        // Claims five bytes of name where the packet ends.
        QTest::newRow("call answer name past the end") << hex(answerHead + " 0005") << 0 << KR_E_UNEXPECTED;
        QTest::newRow("call answer short")
            << hex(QByteArray("524B 02 00 003B ") + kNullId + " 0000 " + kClientHex + kSessionHex + " 00") << 0
            << KR_E_UNEXPECTED;
        // The channel answer must be exactly 24 bytes: the next row is refused for being longer.
        QTest::newRow("channel answer 24") << hex(QByteArray("524B 04 00 0018 ") + kNullId + " 0000") << 1 << KR_S_OK;
        QTest::newRow("channel answer 26")
            << hex(QByteArray("524B 04 00 001A ") + kNullId + " 0000 0000") << 1 << KR_E_UNEXPECTED;
        QTest::newRow("rate") << hex(QByteArray("524B 05 00 001A ") + kNullId + " 00000400") << 2 << KR_S_OK;
        QTest::newRow("rate short") << hex(QByteArray("524B 05 00 0019 ") + kNullId + " 000004") << 2 << KR_E_FAIL;
        // With the lowest flag bit set the value comes after the target, at offset 38 instead of
        // 22.
        QTest::newRow("rate after target")
            << hex(QByteArray("524B 05 01 002A ") + kNullId + kTargetHex + " 00000400") << 2 << KR_S_OK;
        QTest::newRow("participant")
            << hex(QByteArray("524B 06 00 002D ") + kNullId + kClientHex + " 0001 0003 426F62") << 3 << KR_S_OK;
        QTest::newRow("participant name past the end")
            << hex(QByteArray("524B 06 00 002D ") + kNullId + kClientHex + " 0001 0004 426F62") << 3 << KR_E_FAIL;
        // 0x03D9 is 985, one more than the 984 bytes a writer lets a name have.
        QTest::newRow("set-up name too long")
            << hex(QByteArray("524B 01 00 003A ") + kNullId + kClientHex + kSessionHex + " 0001 03D9") << 4 << KR_E_FAIL;
        QTest::newRow("set-up ok")
            << hex(QByteArray("524B 01 00 003D ") + kNullId + kClientHex + kSessionHex + " 0001 0003 416E6E") << 4
            << KR_S_OK;
        // Three bytes are left after the header, but a tag takes four.
        QTest::newRow("routing 25 bytes") << hex(QByteArray("524B 10 0C 0019 ") + kNullId + " 4B5257") << 5 << KR_E_INVALIDARG;
        QTest::newRow("routing unknown tag") << hex(QByteArray("524B 10 0C 001A ") + kNullId + " 41424344") << 5 << KR_E_INVALIDARG;
        // The same tag is accepted in a packet of type 0x10, as headerFieldsReadBack() shows; with
        // type 0x12 it is not.
        QTest::newRow("routing fragment of chat") << hex(QByteArray("524B 12 0C 001A ") + kNullId + " 54414843") << 5 << KR_E_INVALIDARG;
        QTest::newRow("routing frame") << hex(QByteArray("524B 10 0C 001B ") + kNullId + " 4B4D5250 0A") << 5 << KR_S_OK;
        // The flag promises a target, so the tag would end at byte 42, while the packet has 26.
        QTest::newRow("routing target flag but no room for target")
            << hex(QByteArray("524B 10 0D 001A ") + kNullId + " 4B525742") << 5 << KR_E_INVALIDARG;
        QTest::newRow("chat length past the end")
            << hex(QByteArray("524B 10 0E 001D ") + kNullId + " 54414843 0005 20") << 6 << KR_E_FAIL;
    }
    void readersRefuseShortOrLyingPackets()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, reader);
        QFETCH(long, expected);
        IPacket *packet = received(bytes);
        // No row expects this code, so a reader number without a case fails.
        long hr = KR_E_NOTIMPL;
        PacketFormat::CallAnswerData answer;
        PacketFormat::CallSetupData setup;
        PacketFormat::Endpoint endpoint;
        int code = 0;
        quint32 value = 0;
        QString text;
        bool isPrivate = false;
        switch (reader) {
        case 0: hr = PacketFormat::ParseCallAnswer(packet, &answer); break;
        case 1: hr = PacketFormat::ParseChannelAnswer(packet, &code); break;
        case 2:
            hr = PacketFormat::ParseRateControl(packet, &value);
            // The outputs are checked only after success; a refused packet promises nothing about
            // them.
            if (hr == KR_S_OK)
                QCOMPARE(value, 1024u);
            break;
        case 3:
            hr = PacketFormat::ParseParticipantEnter(packet, &endpoint);
            if (hr == KR_S_OK) {
                QCOMPARE(endpoint.name, QStringLiteral("Bob"));
                QCOMPARE(endpoint.clientId, kClient);
            }
            break;
        case 4:
            hr = PacketFormat::ParseCallSetup(packet, &setup);
            if (hr == KR_S_OK) {
                QCOMPARE(setup.name, QStringLiteral("Ann"));
                QCOMPARE(setup.sessionId, kSession);
                QCOMPARE(setup.terminalType, 1);
            }
            break;
        case 5: hr = PacketFormat::ChannelTagOf(packet, &value); break;
        case 6: hr = PacketFormat::ParseChat(packet, &text, &isPrivate); break;
        }
        QCOMPARE(hr, expected);
        packet->Release();
    }

    void poolExhaustionReachesTheWriter()
    {
        auto *pool = new PacketAllocator;
        pool->AddRef();
        // The pool holds 20 packets from the start, so this limit keeps it from growing and the
        // writer's request is the 21st.
        pool->SetLimit(20);
        QList<IPacket *> held;
        for (int i = 0; i < 20; ++i) {
            IPacket *p = nullptr;
            QCOMPARE(pool->Allocate(&p), KR_S_OK);
            held << p;
        }
        IPacket *packet = nullptr;
        QCOMPARE(PacketFormat::BuildKeepAlive(pool, &packet), KR_E_OUTOFMEMORY);
        // A missing pool is told apart from an exhausted one.
        QCOMPARE(PacketFormat::BuildKeepAlive(nullptr, &packet), KR_E_UNEXPECTED);
        for (IPacket *p : held)
            p->Release();
        pool->Release();
    }
};

QTEST_GUILESS_MAIN(TestPacketFormat)
#include "tst_packetformat.moc"
