// Message kinds, the sender base with its hold buffers, hold keys, id rules and dispatch.

#include "wbrecorder.h"

#include "whiteboard/network/wbids.h"
#include "whiteboard/network/wbmessage.h"
#include "whiteboard/network/wbnetworkimpl.h"
#include "whiteboard/network/wbnetworking.h"
#include "app/core/krlog.h"

#include <QtTest/QtTest>

using namespace KR;

namespace {
// A sender whose sink keeps every block it is handed.
struct CollectingSender : WbNetworkImpl
{
    CollectingSender() : WbNetworkImpl(nullptr) {}
    QList<QByteArray> blocks;
    bool sink(const QByteArray &block) override
    {
        blocks << block;
        return false;  // senders answer true whatever the sink says
    }
};

// Decodes every framed message of a block and dispatches it; answers the dispatch results.
QList<bool> dispatchAll(WbNetworkImpl &sender, const QByteArray &stream)
{
    QList<bool> results;
    WbMessage d;
    int at = 0;
    while (stream.size() - at >= d.wantedLength()) {
        const int n = int(d.wantedLength());
        if (d.feed(stream.mid(at, n)))
            results << sender.dispatch(d);
        at += n;
    }
    return results;
}

enum SendOp { OpCommand, OpPointer, OpCurrentSlide, OpUndoIndex, OpImageData, OpInfo, OpGeneric, OpImageLink,
              OpRemove, OpHold, OpLiveText };

bool send(WbNetworkImpl &s, int op)
{
    switch (op) {
    case OpCommand: return s.sendCommand(3, 7, -1, 2, {{QStringLiteral("commandId"), 5}});
    case OpPointer: return s.sendPointer(1, 2, 3, true, {});
    case OpCurrentSlide: return s.sendCurrentSlide(0xFFFE, 0xFFFE, true);
    case OpUndoIndex: return s.sendUndoIndex(1, 2, 258, false);
    case OpImageData: return s.sendImageData(3, 9, QStringLiteral("p"), QByteArray("\x89PNG"));
    case OpInfo: return s.sendInfo(1, 0xFFFF, {{QStringLiteral("x"), 0.5}});
    case OpGeneric: return s.sendGeneric({});
    case OpImageLink: return s.sendImageLink(1, 2, 3, true);
    case OpRemove: return s.sendRemove(1, 2);
    case OpHold: return s.sendHold(3, 7, false);
    case OpLiveText: return s.sendLiveText(1, 2, 0, false, {{QStringLiteral("h"), QStringLiteral("<b>")}});
    }
    return false;
}
} // namespace

class TestWbNetworkImpl : public QObject
{
    Q_OBJECT
private slots:
    void kindBytes_data();
    void kindBytes();
    void holdBlockBytes();
    void largeHoldKeepsEveryByteInOrder();
    void heldBlockInPackets_data();
    void heldBlockInPackets();
    void holdRules();
    void holdKeys_data();
    void holdKeys();
    void idRules();
    void dispatchCallsTheKindsReceiver();
    void dispatchRejectsUnknownKinds_data();
    void dispatchRejectsUnknownKinds();
    void dispatchShortPayloadReadsZero();
    void dispatchRefusesMalformedMaps_data();
    void dispatchRefusesMalformedMaps();
    void packetInPartsAnnouncesEachPart_data();
    void packetInPartsAnnouncesEachPart();
};

void TestWbNetworkImpl::kindBytes_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVariantList>("call");

    const QVariantMap command{{QStringLiteral("commandId"), qlonglong(5)}};
    QTest::newRow("1 command") << int(OpCommand)
        << hexBytes("0000000000000029 01 0003 0007 ffffffff 00000002 0001"
                    " 0000000000000009 636f6d6d616e644964 01 0000000000000005")
        << QVariantList{"command", 3, 7, -1, 2, command};
    QTest::newRow("2 pointer") << int(OpPointer) << hexBytes("0000000000000009 02 0001 0002 03 01 0000")
        << QVariantList{"pointer", 1, 2, 3, true, QVariantMap()};
    QTest::newRow("3 current slide") << int(OpCurrentSlide) << hexBytes("0000000000000006 03 fffe fffe 01")
        << QVariantList{"currentSlide", 0xFFFE, 0xFFFE, true};
    QTest::newRow("4 undo index") << int(OpUndoIndex) << hexBytes("000000000000000a 04 0001 0002 00000102 00")
        << QVariantList{"undoIndex", 1, 2, 258, false};
    QTest::newRow("5 image data") << int(OpImageData)
        << hexBytes("000000000000001a 05 0003 0009 0000000000000001 70 0000000000000004 89504e47")
        << QVariantList{"imageData", 3, 9, QStringLiteral("p"), QByteArray("\x89PNG")};
    QTest::newRow("6 info") << int(OpInfo)
        << hexBytes("0000000000000019 06 0001 ffff 0001 0000000000000001 78 02 000000000000e03f")
        << QVariantList{"info", 1, 0xFFFF, QVariantMap{{QStringLiteral("x"), 0.5}}};
    QTest::newRow("7 generic") << int(OpGeneric) << hexBytes("0000000000000003 07 0000")
        << QVariantList{"generic", QVariantMap()};
    QTest::newRow("8 image link") << int(OpImageLink) << hexBytes("0000000000000008 08 0001 0002 0003 01")
        << QVariantList{"imageLink", 1, 2, 3, true};
    QTest::newRow("9 remove") << int(OpRemove) << hexBytes("0000000000000005 09 0001 0002")
        << QVariantList{"remove", 1, 2};
    QTest::newRow("10 hold") << int(OpHold) << hexBytes("0000000000000006 0a 0003 0007 00")
        << QVariantList{"hold", 3, 7, false};
    QTest::newRow("11 live text") << int(OpLiveText)
        << hexBytes("000000000000001e 0b 0001 0002 00 00 0001 0000000000000001 68 05 0000000000000003 3c623e")
        << QVariantList{"liveText", 1, 2, 0, false, QVariantMap{{QStringLiteral("h"), QStringLiteral("<b>")}}};
}

void TestWbNetworkImpl::kindBytes()
{
    QFETCH(int, op);
    QFETCH(QByteArray, bytes);
    QFETCH(QVariantList, call);

    CollectingSender sender;
    QVERIFY(send(sender, op));
    QCOMPARE(sender.blocks.size(), 1);
    QCOMPARE(sender.blocks.first().toHex(' '), bytes.toHex(' '));

    WbRecorder receiver;
    QVERIFY(sender.setReadCallback(&receiver));
    QCOMPARE(dispatchAll(sender, bytes), QList<bool>{true});
    QCOMPARE(receiver.calls, QList<QVariantList>{call});
}

void TestWbNetworkImpl::holdBlockBytes()
{
    CollectingSender s;
    s.sendHold(3, 7, true);
    s.sendCommand(3, 7, 9, 0, {});
    s.sendPointer(3, 7, 1, true, {});  // pointers never wait
    QCOMPARE(s.blocks.size(), 1);
    QCOMPARE(s.blocks.takeFirst(), hexBytes("0000000000000009 02 0003 0007 01 01 0000"));
    s.sendHold(3, 7, false);
    QCOMPARE(s.blocks.size(), 1);
    QCOMPARE(s.blocks.first().toHex(' '),
             hexBytes("0000000000000006 0a 0003 0007 01"
                      "000000000000000f 01 0003 0007 00000009 00000000 0000"
                      "0000000000000006 0a 0003 0007 00")
                 .toHex(' '));
}

void TestWbNetworkImpl::largeHoldKeepsEveryByteInOrder()
{
    // A held slide is gathered in pieces: thousands of short messages around a long one, with a
    // picture held on the workbook's key meanwhile, come out as the same bytes in the same order
    // as they go out unheld.
    const QByteArray picture(300 * 1024, 'p');
    const auto sendAll = [&](CollectingSender &s, bool withPicture) {
        for (int i = 0; i < 3000; ++i) {
            s.sendCommand(3, 7, i, i + 1, {{QStringLiteral("n"), i}});
            if (i == 700)
                s.sendCommand(3, 7, i, i + 1, {{QStringLiteral("t"), QString(40000, QLatin1Char('x'))}});
            if (i == 1500 && withPicture)
                s.sendImageData(3, 7, QStringLiteral("a.png"), picture);
        }
    };
    CollectingSender plain;
    sendAll(plain, false);
    plain.sendImageData(3, 7, QStringLiteral("a.png"), picture);
    const QByteArray pictureMessage = plain.blocks.takeLast();
    QByteArray commands;
    for (const QByteArray &block : plain.blocks)
        commands += block;

    CollectingSender held;
    held.sendHold(3, 7, true);
    held.sendHold(3, 0xFFFF, true); // a picture is held on its workbook's key
    sendAll(held, true);
    QVERIFY(held.blocks.isEmpty());
    held.sendHold(3, 0xFFFF, false);
    held.sendHold(3, 7, false);
    QCOMPARE(held.blocks.size(), 2);
    QCOMPARE(held.blocks.at(0), hexBytes("0000000000000006 0a 0003 ffff 01") + pictureMessage
                                    + hexBytes("0000000000000006 0a 0003 ffff 00"));
    QVERIFY(commands.size() > 100000);
    const QByteArray slideBlock = hexBytes("0000000000000006 0a 0003 0007 01") + commands
                                  + hexBytes("0000000000000006 0a 0003 0007 00");
    QVERIFY(held.blocks.at(1) == slideBlock);

    // Ended unjoined while the slides' traffic is parked, and joined a part at a time: the same
    // block, in several parts; nothing reaches the sink, and what was parked stays parked.
    CollectingSender parts;
    parts.sendHold(3, 7, true);
    sendAll(parts, false);
    parts.setParking(true);
    parts.sendCommand(3, 8, 1, 1, {});
    WbNetworkImpl::HeldBlock joined(parts.endHoldUnjoined(3, 7));
    QVERIFY(!parts.isHolding(3, 7));
    QVERIFY(parts.isParking());
    QVERIFY(parts.endHoldUnjoined(3, 7).isEmpty());
    int joins = 1;
    while (!joined.joinPart(0)) {
        QVERIFY(joined.block().isEmpty());
        ++joins;
    }
    QVERIFY(joins > 2);
    QVERIFY(joined.block() == slideBlock);
    QVERIFY(parts.blocks.isEmpty());
    CollectingSender alone;
    alone.sendCommand(3, 8, 1, 1, {});
    QCOMPARE(parts.takeParked(), alone.blocks.value(0));
}

void TestWbNetworkImpl::heldBlockInPackets_data()
{
    QTest::addColumn<qint64>("packetBytes");
    QTest::addColumn<bool>("longMessage");
    QTest::addColumn<int>("packets");
    // The slide: the hold, 3000 short commands gathered in chunks of 64 KB, a history piece of a
    // megabyte holding 4000 more (encoded ahead, end to end), the current slide and the hold's end;
    // with a message of 300 KB after the short ones (a huge shape), which no packet cuts.
    QTest::newRow("unbounded") << WbNetworkImpl::HeldBlock::Unbounded << true << 1;
    QTest::newRow("larger than the block") << qint64(8 * 1024 * 1024) << true << 1;
    QTest::newRow("a chunk or less each") << qint64(100 * 1024) << false << -1;
    QTest::newRow("the long message alone") << qint64(100 * 1024) << true << -1;
    QTest::newRow("a message each") << qint64(1) << true << 3000 + 4000 + 4;
}

// A hold ended unjoined and joined in packets: each packet whole messages (one larger than a
// packet alone), end to end the block the hold sends unbounded, byte for byte.
void TestWbNetworkImpl::heldBlockInPackets()
{
    QFETCH(qint64, packetBytes);
    QFETCH(bool, longMessage);
    QFETCH(int, packets);
    CollectingSender s;
    s.sendHold(3, 7, true);
    for (int i = 0; i < 3000; ++i)
        s.sendCommand(3, 7, i, i + 1, {{QStringLiteral("n"), i}});
    if (longMessage)
        s.sendCommand(3, 7, 3000, 3000, {{QStringLiteral("d"), QByteArray(300 * 1024, 'p')}});
    CollectingSender history;
    for (int i = 0; i < 4000; ++i)
        history.sendCommand(3, 7, i, 3000 + i + 1, {{QStringLiteral("h"), QString(250, QLatin1Char('x'))}});
    QByteArray piece;
    for (const QByteArray &b : qAsConst(history.blocks))
        piece += b;
    QVERIFY(piece.size() > 1000 * 1000);
    s.sendEncoded(3, 7, piece);
    s.sendCurrentSlide(3, 7, false);
    const QList<QByteArray> parts = s.endHoldUnjoined(3, 7);
    QVERIFY(s.blocks.isEmpty());
    WbNetworkImpl::HeldBlock unbounded(parts);
    QVERIFY(unbounded.joinPart(std::numeric_limits<qint64>::max()));
    const QByteArray block = unbounded.block();

    // The messages in a packet, or -1 when it does not end where a message does.
    const auto wholeMessages = [](const QByteArray &packet) {
        WbMessage d;
        int n = 0;
        bool between = true;
        qint64 at = 0;
        while (packet.size() - at >= d.wantedLength()) {
            const int length = int(d.wantedLength());
            between = d.feed(QByteArray::fromRawData(packet.constData() + at, length));
            at += length;
            if (between) {
                d.release();
                ++n;
            }
        }
        return at == packet.size() && between ? n : -1;
    };
    WbNetworkImpl::HeldBlock held(parts, packetBytes);
    while (!held.joinPart(0))
        QVERIFY(held.packets().isEmpty());
    const QList<QByteArray> out = held.packets();
    if (packets > 0)
        QCOMPARE(out.size(), packets);
    else
        QVERIFY(out.size() > 10);
    QByteArray joined;
    int messages = 0;
    for (const QByteArray &packet : out) {
        joined += packet;
        const int whole = wholeMessages(packet);
        QVERIFY(whole > 0);
        QVERIFY2(packet.size() <= packetBytes || whole == 1, qPrintable(QString::number(packet.size())));
        messages += whole;
    }
    QCOMPARE(messages, 3000 + 4000 + 3 + (longMessage ? 1 : 0));
    QVERIFY(joined == block);
    QVERIFY(held.block() == block);
}

void TestWbNetworkImpl::holdRules()
{
    // Closing without an open hold: the lone closing message.
    CollectingSender s;
    s.sendHold(3, 7, false);
    QCOMPARE(s.blocks, QList<QByteArray>{hexBytes("0000000000000006 0a 0003 0007 00")});
    s.blocks.clear();

    // Opening twice keeps one buffer with both opening messages; the first close flushes it.
    s.sendHold(3, 7, true);
    s.sendHold(3, 7, true);
    s.sendRemove(3, 7);
    s.sendCurrentSlide(3, 8, false);  // another key passes
    s.sendGeneric({});                // generic maps never wait
    s.sendLiveText(3, 7, 0, true, {});
    QCOMPARE(s.blocks.size(), 3);
    s.blocks.clear();
    s.sendHold(3, 7, false);
    QCOMPARE(s.blocks.size(), 1);
    WbRecorder r;
    s.setReadCallback(&r);
    dispatchAll(s, s.blocks.first());
    QCOMPARE(r.names(), (QStringList{"hold", "hold", "remove", "hold"}));
    s.blocks.clear();
    s.sendHold(3, 7, false);  // nothing is open any more
    QCOMPARE(s.blocks.size(), 1);
    s.blocks.clear();

    // Image data is held only under the workbook's own key (a hold with a negative slide id).
    s.sendHold(3, 7, true);
    s.sendImageData(3, 1, QStringLiteral("a"), QByteArray("x"));
    QCOMPARE(s.blocks.size(), 1);
    s.sendHold(3, 0xFFFF, true);
    s.sendImageData(3, 1, QStringLiteral("a"), QByteArray("x"));
    s.sendInfo(3, 0xFFFE, {});  // any negative slide id shares the workbook's key
    QCOMPARE(s.blocks.size(), 1);
    s.sendHold(3, 0xFFFF, false);
    QCOMPARE(s.blocks.size(), 2);
    r.calls.clear();
    dispatchAll(s, s.blocks.last());
    QCOMPARE(r.names(), (QStringList{"hold", "imageData", "info", "hold"}));
}

void TestWbNetworkImpl::holdKeys_data()
{
    QTest::addColumn<int>("workbook");
    QTest::addColumn<int>("slide");
    QTest::addColumn<QString>("key");
    QTest::newRow("plain") << 3 << 7 << "3:7";
    QTest::newRow("slide -1") << 3 << 65535 << "3";
    QTest::newRow("slide -2") << 3 << 65534 << "3";
    QTest::newRow("workbook -1") << 65535 << 2 << "-1:2";
    QTest::newRow("both -2") << 65534 << 65534 << "-2";
    QTest::newRow("largest positive") << 32767 << 32767 << "32767:32767";
    QTest::newRow("32768 is negative") << 32768 << 0 << "-32768:0";
}

void TestWbNetworkImpl::holdKeys()
{
    QFETCH(int, workbook);
    QFETCH(int, slide);
    QFETCH(QString, key);
    QCOMPARE(WbNetworkImpl::holdKey(quint16(workbook), quint16(slide)), key);
}

void TestWbNetworkImpl::idRules()
{
    QCOMPARE(WbIds::toSigned(65535), -1);
    QCOMPARE(WbIds::toSigned(65534), -2);
    QCOMPARE(WbIds::toSigned(3), 3);
    QCOMPARE(WbIds::viewerWorkbookId(3), 268435459);
    QVERIFY(WbIds::isViewerWorkbookId(WbIds::viewerWorkbookId(2)));
    QVERIFY(WbIds::viewerWorkbookId(65535) < 0);
    QVERIFY(!WbIds::isViewerWorkbookId(WbIds::viewerWorkbookId(65535)));
    QVERIFY(!WbIds::isViewerWorkbookId(32767));
}

void TestWbNetworkImpl::dispatchCallsTheKindsReceiver()
{
    // Unsigned ids arrive as sent; the receiver decides what -1 and -2 mean.
    CollectingSender s;
    s.sendCommand(65535, 65534, 0x7FFFFFFF, -5, {{QStringLiteral("r"), QRectF(1, 2, 3, 4)}});
    s.sendUndoIndex(0, 0, -1, true);
    s.sendImageLink(9, 8, 65535, false);
    WbRecorder r;
    s.setReadCallback(&r);
    QByteArray all;
    for (const QByteArray &b : qAsConst(s.blocks))
        all += b;
    QCOMPARE(dispatchAll(s, all), (QList<bool>{true, true, true}));
    QCOMPARE(r.calls.at(0), (QVariantList{"command", 65535, 65534, 0x7FFFFFFF, -5,
                                          QVariantMap{{QStringLiteral("r"), QRectF(1, 2, 3, 4)}}}));
    QCOMPARE(r.calls.at(1), (QVariantList{"undoIndex", 0, 0, -1, true}));
    QCOMPARE(r.calls.at(2), (QVariantList{"imageLink", 9, 8, 65535, false}));
}

void TestWbNetworkImpl::dispatchRejectsUnknownKinds_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::newRow("12") << hexBytes("0000000000000005 0c 0001 0002");
    QTest::newRow("127") << hexBytes("0000000000000001 7f");
    QTest::newRow("128") << hexBytes("0000000000000001 80");
    QTest::newRow("255") << hexBytes("0000000000000005 ff 0001 0002");
}

void TestWbNetworkImpl::dispatchRejectsUnknownKinds()
{
    QFETCH(QByteArray, stream);
    CollectingSender s;
    WbRecorder r;
    s.setReadCallback(&r);
    QCOMPARE(dispatchAll(s, stream), QList<bool>{false});
    QVERIFY(r.calls.isEmpty());
}

void TestWbNetworkImpl::dispatchShortPayloadReadsZero()
{
    CollectingSender s;
    WbRecorder r;
    s.setReadCallback(&r);
    QCOMPARE(dispatchAll(s, hexBytes("0000000000000003 09 0004")), QList<bool>{true});
    QCOMPARE(dispatchAll(s, hexBytes("0000000000000002 01 ff")), QList<bool>{true});
    QCOMPARE(r.calls, (QList<QVariantList>{{"remove", 4, 0}, {"command", 0xFF00, 0, 0, 0, QVariantMap()}}));
}

void TestWbNetworkImpl::dispatchRefusesMalformedMaps_data()
{
    // Well-framed messages whose map is not what was written: the bytes at an offset of the
    // sender's block are replaced.
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    // Command: length 8, kind 1, ids 4, item 4, position 4; the map's count at 21, the key's
    // length at 23, "commandId" at 31, the value's tag at 40.
    QTest::newRow("command map counts more entries than it holds") << int(OpCommand) << 21 << hexBytes("0002");
    QTest::newRow("command value of no known kind") << int(OpCommand) << 40 << hexBytes("2a");
    // Live text: length 8, kind 1, ids 4, number 1, visible 1; count at 15, key length at 17,
    // "h" at 25, tag at 26, the string's length at 27.
    QTest::newRow("live text string longer than what is left")
        << int(OpLiveText) << 27 << hexBytes("0000000000000064");
    QTest::newRow("live text count beyond the data") << int(OpLiveText) << 15 << hexBytes("ffff");
}

void TestWbNetworkImpl::dispatchRefusesMalformedMaps()
{
    QFETCH(int, op);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    CollectingSender s;
    QVERIFY(send(s, op));
    QByteArray block = s.blocks.last();
    block.replace(offset, bytes.size(), bytes);
    WbRecorder r;
    s.setReadCallback(&r);
    QCOMPARE(dispatchAll(s, block), QList<bool>{false});
    QVERIFY(r.calls.isEmpty());
    // The block as written still goes through.
    QCOMPARE(dispatchAll(s, s.blocks.last()), QList<bool>{true});
    QCOMPARE(r.calls.size(), 1);

    // A participant's refused message is one line of the log that names the participant.
    QStringList lines;
    KrLog::setReceiver([&lines](const QString &text, int) {
        lines << text;
        return 0;
    });
    WbRecorder received;
    WbNetworking net(nullptr, &received);
    const QString mallory = QStringLiteral("{0000000f-0000-0000-0000-0000000000ff}");
    net.packetReceived(0, block, mallory);
    net.packetReceived(0, block, mallory);
    KrLog::setReceiver(nullptr);
    QCOMPARE(lines.size(), 2);
    for (const QString &line : qAsConst(lines)) {
        QVERIFY2(line.contains(mallory) && line.contains(QLatin1String("malformed")), qPrintable(line));
        QVERIFY(line.contains(QStringLiteral("kind %1").arg(uchar(block[8]))));
    }
    QVERIFY(received.calls.isEmpty());
}

void TestWbNetworkImpl::packetInPartsAnnouncesEachPart_data()
{
    // A packet of this many commands of this many bytes each, applied a few messages a part.
    QTest::addColumn<int>("commands");
    QTest::addColumn<int>("textBytes");
    // Whether the first part, applied as the packet comes, is announced too.
    QTest::addColumn<bool>("firstAnnounced");
    QTest::newRow("small packet") << 200 << 10 << false;
    QTest::newRow("a slide's size") << 200 << 2000 << true;
}

// Each part that goes on with a packet is announced before it (the window lets the slides it
// fills be repainted whole), as is the first of a packet of a slide's size; every message arrives
// once, in order.
void TestWbNetworkImpl::packetInPartsAnnouncesEachPart()
{
    QFETCH(int, commands);
    QFETCH(int, textBytes);
    QFETCH(bool, firstAnnounced);
    CollectingSender s;
    for (int i = 0; i < commands; ++i)
        s.sendCommand(3, 7, i, i + 1, {{QStringLiteral("t"), QString(textBytes, QLatin1Char('x'))}});
    QByteArray packet;
    for (const QByteArray &block : s.blocks)
        packet += block;
    WbRecorder received;
    WbNetworking net(nullptr, &received);
    net.setPartNs(1);
    QStringList steps;
    net.setPartBegins([&] { steps << QStringLiteral("begins %1").arg(received.calls.size()); });
    QSignalSpy done(&net, &WbNetworking::packetsApplied);
    net.packetReceived(0, packet);
    QVERIFY(net.isApplying());
    QVERIFY(done.wait(10000));
    QVERIFY(!net.isApplying());
    QCOMPARE(received.calls.size(), commands);
    for (int i = 0; i < commands; ++i)
        QCOMPARE(received.calls.at(i).value(3).toInt(), i);
    // Announced before each part but the first of a small packet, at the messages applied so far.
    QVERIFY2(steps.size() > 2, qPrintable(steps.join(QLatin1String(", "))));
    int before = -1;
    for (const QString &step : qAsConst(steps)) {
        const int at = step.section(QLatin1Char(' '), 1).toInt();
        QVERIFY2(at > before && at < commands, qPrintable(steps.join(QLatin1String(", "))));
        before = at;
    }
    QCOMPARE(steps.first() == QLatin1String("begins 0"), firstAnnounced);
}

QTEST_GUILESS_MAIN(TestWbNetworkImpl)
#include "tst_wbnetworkimpl.moc"
