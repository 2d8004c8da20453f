// The four sinks: byte array, file, network (packets, call state, hello) and none, and the
// reading side of a stream: partial, coalesced and broken input, read in place, from a device and
// decoded ahead on a thread of its own.

#include "wbrecorder.h"

#include "corvaview/base/advisesink.h"
#include "corvaview/engine/networkcontext.h"
#include "corvaview/engine/packetallocator.h"
#include "corvaview/engine/packetformat.h"
#include "corvaview/engine/whiteboardmgr.h"
#include "../../corvaview/engine/capturingcall.h"
#include "whiteboard/network/wbmessage.h"
#include "whiteboard/network/wbnetworking.h"
#include "whiteboard/network/wbpeer2peer.h"
#include "whiteboard/network/wbreadahead.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/network/wbsave2file.h"

#include <QtCore/QBuffer>
#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryFile>
#include <QtGui/QColor>
#include <QtTest/QtTest>

#include <atomic>
#include <utility>

using namespace KR;

namespace {
QVariantMap everyTaggedType()
{
    QByteArray bytes(10000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i % 251);
    return {
        {QStringLiteral("int"), qlonglong(-42)},
        {QStringLiteral("double"), -0.1},
        {QStringLiteral("bool"), true},
        {QStringLiteral("color"), QColor(255, 128, 0, 200)},
        {QStringLiteral("string"), QString::fromUtf8("\xe2\x82\xac text")},
        {QStringLiteral("rect"), QRectF(1, 2, 300, 400)},
        {QStringLiteral("line"), QLineF(-1, -2, 3.5, 4.25)},
        {QStringLiteral("bytes"), bytes},
        {QStringLiteral("point"), QPointF(7, 8)},
        {QStringLiteral("list"), QVariantList{qlonglong(1), QVariantList{QStringLiteral("in")}, false}},
    };
}

// Sends one message of every kind (but the hello) through a sender; answers the calls a reader
// must see for them.
QList<QVariantList> sendEveryKind(WbNetworkImpl &s)
{
    const QVariantMap all = everyTaggedType();
    s.sendHold(1, 2, true);
    s.sendCommand(1, 2, 17, 3, all);
    s.sendInfo(1, 2, {{QStringLiteral("slideName"), QStringLiteral("One")}});
    s.sendHold(1, 2, false);
    s.sendPointer(1, 2, 4, true, {{QStringLiteral("p"), QPointF(10, 20)}});
    s.sendLiveText(1, 2, 5, false, all);
    s.sendCurrentSlide(1, 2, true);
    s.sendUndoIndex(1, 2, 3, false);
    s.sendImageData(1, 6, QStringLiteral("img.png"), QByteArray("\x89PNG\r\n", 6));
    s.sendGeneric({{QStringLiteral("openUrl"), QStringLiteral("https://example.org")}});
    s.sendImageLink(1, 2, 6, true);
    s.sendRemove(1, 65535);
    return {
        {"hold", 1, 2, true},
        {"command", 1, 2, 17, 3, all},
        {"info", 1, 2, QVariantMap{{QStringLiteral("slideName"), QStringLiteral("One")}}},
        {"hold", 1, 2, false},
        {"pointer", 1, 2, 4, true, QVariantMap{{QStringLiteral("p"), QPointF(10, 20)}}},
        {"liveText", 1, 2, 5, false, all},
        {"currentSlide", 1, 2, true},
        {"undoIndex", 1, 2, 3, false},
        {"imageData", 1, 6, QStringLiteral("img.png"), QByteArray("\x89PNG\r\n", 6)},
        {"generic", QVariantMap{{QStringLiteral("openUrl"), QStringLiteral("https://example.org")}}},
        {"imageLink", 1, 2, 6, true},
        {"remove", 1, 65535},
    };
}

QByteArray everyKindStream(QList<QVariantList> *expected)
{
    WbSave2Array out(nullptr);
    *expected = sendEveryKind(out);
    return out.takeData();
}

// Records what the read-ahead's helper sees; commands with an even item id get something made
// for them, delivered in the command's place.
struct AheadRecorder : WbReadAhead::Helper
{
    WbRecorder *receiver = nullptr;
    const QThread *receiving = QThread::currentThread();
    QList<QVariantList> pictures;
    std::atomic<bool> offReceivingThread{true};
    bool prepareEven = false;

    void pictureRead(quint16 id, const QByteArray &picture) override
    {
        if (QThread::currentThread() == receiving)
            offReceivingThread = false;
        pictures << QVariantList{id, picture};
    }
    std::shared_ptr<void> prepareCommand(quint16, quint16, qint32 item, qint32, QVariantMap &) override
    {
        if (QThread::currentThread() == receiving)
            offReceivingThread = false;
        return prepareEven && item % 2 == 0 ? std::make_shared<qint32>(item * 10) : nullptr;
    }
    void deliverPrepared(std::shared_ptr<void> made, quint16 wb, quint16 slide, qint32 item, qint32 pos,
                         const QVariantMap &map) override
    {
        QVERIFY(QThread::currentThread() == receiving);
        receiver->calls << QVariantList{"prepared", wb, slide, item, pos, map, *static_cast<qint32 *>(made.get())};
    }
};

QList<QVariantList> readAhead(QByteArray bytes, AheadRecorder *helper = nullptr, qint64 from = 0)
{
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    device.seek(from);
    WbRecorder r;
    AheadRecorder own;
    if (!helper)
        helper = &own;
    helper->receiver = &r;
    WbReadAhead::read(&device, &r, helper);
    if (!helper->offReceivingThread)
        r.calls << QVariantList{"helper called on the receiving thread"};
    return r.calls;
}

QList<QVariantList> readArray(const QByteArray &data)
{
    WbSave2Array in(nullptr, data);
    WbRecorder r;
    in.setReadCallback(&r);
    in.read();
    return r.calls;
}

// The same read a few messages at a time; empty with a note when the parts never say done.
QList<QVariantList> readArrayInParts(const QByteArray &data, int messages)
{
    WbSave2Array in(nullptr, data);
    WbRecorder r;
    in.setReadCallback(&r);
    for (int part = 0; !in.readSome(messages); ++part)
        if (part > data.size())
            return {{"parts never end"}};
    return r.calls;
}

// Plays the whiteboard window around the meeting sender: keeps the packed call state, starts
// every call state with fresh decoders, says hello when the call turns connected and checks
// the answer.
struct FakeHost : WbRecorder
{
    WbNetworking net{nullptr, this};
    quint32 state = 0;
    bool helloAccepted = true;

    void onCallState(quint32 s) override
    {
        WbRecorder::onCallState(s);
        const bool wasConnected = state & 0xFF;
        state = s;
        net.resetDecoders();
        if (!wasConnected && (s & 0xFF))
            net.sendHello(QStringLiteral("4.0"));
    }
    void onHello(const QVariantMap &map) override
    {
        WbRecorder::onHello(map);
        helloAccepted = WbNetworking::helloAnswerAccepted(map);
    }
    bool isPresenter() const { return (state >> 16) & 0xFF; }
};

// The client's whiteboard channel between a presenter and a viewer: what the presenter's sender
// hands on goes out as the channel's packets (fragments), which the viewer's channel puts together
// again and hands to the viewer's whiteboard with their sender, as the client's relay does.
class MeetingChannel : public RefCountObject, public IWhiteboardEvents
{
public:
    MeetingChannel()
        : RefCountObject(QStringLiteral("MeetingChannel"))
    {
        m_context.SetAllocator(m_pool.get());
        m_sender->SetContext(&m_context);
        m_sender->AttachCall(m_call.get());
        m_receiver->SetParticipant(m_presenter, true);
        AdviseSink(m_receiver->BaseObject(), static_cast<RefCountObject *>(this), IID_IWhiteboardEvents, &m_cookie);
    }
    ~MeetingChannel() override { close(); }
    // The receiving channel holds a reference on its sink, this: the owner closes the channel
    // before letting it go, or neither is ever freed.
    void close()
    {
        if (!m_cookie)
            return;
        UnadviseSink(m_receiver->BaseObject(), IID_IWhiteboardEvents, &m_cookie);
        m_sender->DetachCall();
        m_context.SetAllocator(nullptr);
    }
    long QueryInterface(const GUID &iid, void **out) override
    {
        *out = nullptr;
        if (iid != IID_IWhiteboardEvents)
            return RefCountObject::QueryInterface(iid, out);
        *out = static_cast<IWhiteboardEvents *>(this);
        AddRef();
        return KR_S_OK;
    }
    KR_FORWARD_REFCOUNT

    // The presenter's packets, as its sender emits them, into the channel.
    void connectPresenter(WbNetworking &presenter, WbNetworking &viewer)
    {
        m_viewer = &viewer;
        QObject::connect(&presenter, &WbNetworking::SignalWhiteboardPacketSend, &presenter,
                         [this](const QByteArray &bytes, bool hello) {
                             packetSizes << bytes.size();
                             m_sender->SendData(QUuid(), bytes, hello, false);
                         });
    }
    // Carries what the presenter's channel sent to the viewer's.
    void deliver()
    {
        for (const auto &sent : std::exchange(m_call->sent, {})) {
            IPacket *packet = nullptr;
            QVERIFY(KR_SUCCEEDED(m_pool->Allocate(&packet)));
            const RefPtr<IPacket> held = RefPtr<IPacket>::adopt(packet);
            uchar *data = nullptr;
            int size = 0;
            packet->GetReadBuffer(&data, &size);
            QVERIFY(size >= sent.second.size());
            memcpy(data, sent.second.constData(), size_t(sent.second.size()));
            PacketFormat::StampId(packet, m_presenter);
            m_receiver->OnPacket(1, packet);
        }
    }
    long OnWhiteboardData(const QUuid &sender, int channel, const QByteArray &data, bool) override
    {
        if (m_viewer)
            m_viewer->packetReceived(quint32(channel), data, sender.toString());
        return KR_S_OK;
    }
    QList<int> packetSizes;

private:
    NetworkContext m_context;
    RefPtr<PacketAllocator> m_pool{new PacketAllocator};
    RefPtr<CapturingCall> m_call{new CapturingCall};
    RefPtr<WhiteboardMgr> m_sender{new WhiteboardMgr};
    RefPtr<WhiteboardMgr> m_receiver{new WhiteboardMgr};
    QUuid m_presenter = QUuid::createUuid();
    WbNetworking *m_viewer = nullptr;
    unsigned m_cookie = 0;
};

const QByteArray kRemove12 = hexBytes("0000000000000005 09 0001 0002");
const QByteArray kRemove34 = hexBytes("0000000000000005 09 0003 0004");
} // namespace

class TestWbSinks : public QObject
{
    Q_OBJECT
private slots:
    void arrayRoundTripEveryKind();
    void fileRoundTripLargeValues();
    void fileByteAtATimeEqualsWhole();
    void arrayPartialMessageAndRereading();
    void arrayTakeData();
    void fileWriteFailureIsReported();
    void malformedStreams_data();
    void malformedStreams();
    void readAheadKeepsOrderAcrossBatches();
    void callStatePacking_data();
    void callStatePacking();
    void networkSendsOnlyWhileConnected();
    void helloBytes();
    void packetBoundaries();
    void packetFlagsKeepSeparateStreams();
    void hostileHeaderDropsRestOfPacket();
    void resetDecodersDropsPartialMessage();
    void callStateChangeWhileHandlingAMessage();
    void hostsTalkThroughPacketSeam();
    void largeBlocksGoInPacketsOfWholeMessages();
    void aSlideLargerThanTheChannelCarriesReachesTheViewerWhole();
    void peerToPeerTakesNothing();
};

void TestWbSinks::arrayRoundTripEveryKind()
{
    QList<QVariantList> expected;
    const QByteArray data = everyKindStream(&expected);
    QCOMPARE(readArray(data), expected);
    for (const int messages : {1, 3, 1000})
        QCOMPARE(readArrayInParts(data, messages), expected);
}

void TestWbSinks::fileRoundTripLargeValues()
{
    QByteArray image(10 * 1024 * 1024, '\0');
    for (int i = 0; i < image.size(); i += 4093)
        image[i] = char(i);
    QVariantMap big;
    for (int i = 0; i < WbMessage::MaxContainerCount; ++i)
        big.insert(QStringLiteral("k%1").arg(i, 5, 10, QLatin1Char('0')), i % 3 ? QVariant(qlonglong(i)) : QVariant(i * 0.5));

    QTemporaryFile file;
    QVERIFY(file.open());
    WbSave2File out(nullptr, &file);
    QVERIFY(out.sendImageData(2, 1, QStringLiteral("big.png"), image));
    QVERIFY(out.sendInfo(2, 3, big));
    QVERIFY(out.sendGeneric(everyTaggedType()));
    QVERIFY(!out.hasWriteError());
    QVERIFY(file.flush());
    const QList<QVariantList> expected{
        {"imageData", 2, 1, QStringLiteral("big.png"), image},
        {"info", 2, 3, big},
        {"generic", everyTaggedType()},
    };

    QVERIFY(file.seek(0));
    WbSave2File in(nullptr, nullptr);
    WbRecorder r;
    QVERIFY(in.setReadCallback(&r));
    in.read(&file);
    QCOMPARE(r.calls.size(), 3);
    QCOMPARE(r.calls, expected);

    // The same through the byte-array sink.
    WbSave2Array array(nullptr);
    array.sendImageData(2, 1, QStringLiteral("big.png"), image);
    array.sendInfo(2, 3, big);
    array.sendGeneric(everyTaggedType());
    QCOMPARE(readArray(array.data()), expected);
}

void TestWbSinks::fileByteAtATimeEqualsWhole()
{
    QList<QVariantList> expected;
    const QByteArray stream = everyKindStream(&expected);

    QByteArray grown;
    QBuffer device(&grown);
    QVERIFY(device.open(QIODevice::ReadOnly));
    WbSave2File in(nullptr, nullptr);
    WbRecorder r;
    in.setReadCallback(&r);
    for (char c : stream) {
        grown.append(c);
        in.read(&device);
    }
    QCOMPARE(r.calls, expected);
    QCOMPARE(device.bytesAvailable(), qint64(0));
}

void TestWbSinks::arrayPartialMessageAndRereading()
{
    const QByteArray data = kRemove12 + kRemove34 + kRemove12.left(10);
    WbSave2Array in(nullptr, data);
    WbRecorder r;
    in.setReadCallback(&r);
    in.read();
    QCOMPARE(r.calls, (QList<QVariantList>{{"remove", 1, 2}, {"remove", 3, 4}}));
    // A second read starts at the beginning again, clean.
    in.read();
    QCOMPARE(r.calls.size(), 4);
    QCOMPARE(r.calls.at(2), (QVariantList{"remove", 1, 2}));
}

void TestWbSinks::arrayTakeData()
{
    WbSave2Array a(nullptr);
    QVERIFY(a.isEmpty());
    QVERIFY(!a.isConnected());
    QVERIFY(a.sink(QByteArray("ab")));
    a.sendRemove(1, 2);
    QCOMPARE(a.data(), QByteArray("ab") + kRemove12);
    QCOMPARE(a.takeData(), QByteArray("ab") + kRemove12);
    QVERIFY(a.isEmpty());
}

void TestWbSinks::fileWriteFailureIsReported()
{
    QFile full(QStringLiteral("/dev/full"));
    if (full.open(QIODevice::WriteOnly)) {
        WbSave2File out(nullptr, &full);
        QVERIFY(out.sendRemove(1, 2));  // senders answer true whatever happens
        QVERIFY(!out.sink(kRemove12));
        QVERIFY(out.hasWriteError());
    }

    QBuffer readOnly;
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    WbSave2File out(nullptr, &readOnly);
    QVERIFY(!out.hasWriteError());
    QVERIFY(!out.sink(kRemove12));
    QVERIFY(out.hasWriteError());

    WbSave2File noDevice(nullptr, nullptr);
    QVERIFY(!noDevice.sink(kRemove12));
    QVERIFY(noDevice.hasWriteError());

    QBuffer good;
    QVERIFY(good.open(QIODevice::WriteOnly));
    WbSave2File ok(nullptr, &good);
    QVERIFY(ok.sink(kRemove12));
    QVERIFY(!ok.hasWriteError());
}

void TestWbSinks::malformedStreams_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<QVariantList>>("calls");

    const QList<QVariantList> one{{"remove", 1, 2}};
    QTest::newRow("empty") << QByteArray() << QList<QVariantList>();
    QTest::newRow("truncated header") << hexBytes("00000000") << QList<QVariantList>();
    QTest::newRow("truncated payload") << kRemove12.left(11) << QList<QVariantList>();
    QTest::newRow("message then truncated header") << kRemove12 + hexBytes("000000") << one;
    QTest::newRow("zero header skipped") << hexBytes("0000000000000000") + kRemove12 << one;
    QTest::newRow("negative length stops") << hexBytes("fffffffffffffffb") + kRemove12 << QList<QVariantList>();
    QTest::newRow("huge length stops") << kRemove12 + hexBytes("7fffffffffffffff") + kRemove12 << one;
    QTest::newRow("length beyond data waits") << hexBytes("0000000010000000 09") << QList<QVariantList>();
    QTest::newRow("unknown kind skipped") << hexBytes("0000000000000002 0c 00") + kRemove12 << one;
    QTest::newRow("kind 255 skipped") << hexBytes("0000000000000001 ff") + kRemove12 << one;
    // A map that is not what its sender wrote is refused whole, and the stream goes on.
    QTest::newRow("unknown tag refuses the map")
        << hexBytes("0000000000000018 07 0002 0000000000000001 61 c8 0000000000000001 62 0301") + kRemove12
        << one;
    QTest::newRow("byte array over 200 MiB")
        << hexBytes("0000000000000019 05 0001 0002 000000000c800000 00000000 0000000000000000") + kRemove12
        << QList<QVariantList>{{"imageData", 1, 2, QString(), QByteArray()}, {"remove", 1, 2}};
    QTest::newRow("negative byte array length")
        << hexBytes("0000000000000015 05 0001 0002 0000000000000001 78 ffffffffffffffff")
        << QList<QVariantList>{{"imageData", 1, 2, QStringLiteral("x"), QByteArray()}};
    QByteArray deep = hexBytes("07 0001 0000000000000001 61");
    for (int i = 0; i < 1000; ++i)
        deep += hexBytes("0a 0001");
    QByteArray deepStream = hexBytes("0000000000000000") + deep;
    deepStream[7] = char(deep.size() & 0xFF);
    deepStream[6] = char(deep.size() >> 8);
    QTest::newRow("deep nesting refuses the map") << deepStream + kRemove12 << one;
    QTest::newRow("count beyond data refuses the map") << hexBytes("0000000000000003 07 ffff") + kRemove12 << one;
}

void TestWbSinks::malformedStreams()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<QVariantList>, calls);
    QCOMPARE(readArray(stream), calls);
    QCOMPARE(readArrayInParts(stream, 1), calls);

    // Read from a device, a payload is taken as the fields go: what a message leaves unread is
    // skipped, so the next message is found all the same.
    QByteArray bytes = stream;
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    WbSave2File file(nullptr, nullptr);
    WbRecorder r;
    file.setReadCallback(&r);
    file.read(&device);
    QCOMPARE(r.calls, calls);
    QCOMPARE(readAhead(stream), calls);

    // The packet path survives the same bytes (it keeps less of them).
    FakeHost host;
    host.net.packetReceived(0, stream);
    host.net.packetReceived(0, kRemove34);
    QVERIFY(host.calls.size() <= calls.size() + 1);
}

void TestWbSinks::readAheadKeepsOrderAcrossBatches()
{
    // Enough messages and picture bytes to fill many batches, after a prefix the reader starts
    // behind (a file's magic), and a broken header at the end that stops the reading.
    WbSave2Array out(nullptr);
    QList<QVariantList> expected;
    QList<QVariantList> expectedPictures;
    const QByteArray big(5 << 20, 'p');
    for (int round = 0; round < 300; ++round) {
        expected += sendEveryKind(out);
        expectedPictures << QVariantList{6, QByteArray("\x89PNG\r\n", 6)};
        const QVariantMap map{{QStringLiteral("n"), round}};
        out.sendCommand(4, 5, round, 3, map);
        if (round % 2 == 0)
            expected << QVariantList{"prepared", 4, 5, round, 3, map, round * 10};
        else
            expected << QVariantList{"command", 4, 5, round, 3, map};
        if (round % 100 == 7) {
            out.sendImageData(2, quint16(round), QStringLiteral("png"), big);
            expected << QVariantList{"imageData", 2, round, QStringLiteral("png"), big};
            expectedPictures << QVariantList{round, big};
        }
    }
    const QByteArray stream = "MAGIC" + out.takeData() + hexBytes("7fffffffffffffff") + kRemove12;
    AheadRecorder helper;
    helper.prepareEven = true;
    const QList<QVariantList> calls = readAhead(stream, &helper, 5);
    QCOMPARE(calls.size(), expected.size());
    QCOMPARE(calls, expected);
    QCOMPARE(helper.pictures, expectedPictures);
}

void TestWbSinks::callStatePacking_data()
{
    QTest::addColumn<bool>("f1");
    QTest::addColumn<bool>("f2");
    QTest::addColumn<bool>("f3");
    QTest::addColumn<bool>("f4");
    QTest::addColumn<quint32>("packed");
    QTest::newRow("connected, someone presents") << true << false << true << false << quint32(0x01000001);
    QTest::newRow("presenter") << true << false << false << true << quint32(0x00010001);
    QTest::newRow("moderator") << true << true << false << false << quint32(0x00000101);
    QTest::newRow("all") << true << true << true << true << quint32(0x01010101);
    QTest::newRow("dropped") << false << false << false << false << quint32(0);
}

void TestWbSinks::callStatePacking()
{
    QFETCH(bool, f1);
    QFETCH(bool, f2);
    QFETCH(bool, f3);
    QFETCH(bool, f4);
    QFETCH(quint32, packed);
    WbRecorder r;
    WbNetworking net(nullptr, &r);
    net.setCallState(f1, f2, f3, f4);
    QCOMPARE(r.calls, (QList<QVariantList>{{"callState", packed}}));
    QCOMPARE(net.isConnected(), f1);
}

void TestWbSinks::networkSendsOnlyWhileConnected()
{
    WbRecorder r;
    WbNetworking net(nullptr, &r);
    QSignalSpy sent(&net, &WbNetworking::SignalWhiteboardPacketSend);
    QVERIFY(!net.sink(kRemove12));
    QVERIFY(net.sendRemove(1, 2));
    QCOMPARE(sent.count(), 0);

    net.setCallState(true, false, false, true);
    QVERIFY(net.sink(kRemove34));
    net.sendHold(1, 2, true);
    net.sendRemove(1, 2);
    QCOMPARE(sent.count(), 1);
    net.sendHold(1, 2, false);
    QCOMPARE(sent.count(), 2);
    QCOMPARE(sent.at(0), (QVariantList{kRemove34, false}));
    // The whole slide goes out as one packet.
    QCOMPARE(sent.at(1).at(0).toByteArray(),
             hexBytes("0000000000000006 0a 0001 0002 01") + kRemove12 + hexBytes("0000000000000006 0a 0001 0002 00"));
    QCOMPARE(sent.at(1).at(1), QVariant(false));

    net.setCallState(false, false, false, false);
    QVERIFY(!net.sink(kRemove12));
    QCOMPARE(sent.count(), 2);
}

void TestWbSinks::helloBytes()
{
    WbRecorder r;
    WbNetworking net(nullptr, &r);
    QSignalSpy sent(&net, &WbNetworking::SignalWhiteboardPacketSend);
    net.sendHello(QStringLiteral("4.0"));
    QCOMPARE(sent.count(), 0);
    net.setCallState(true, false, false, false);
    net.sendHold(0, 0, true);  // holds do not keep the hello
    net.sendHello(QStringLiteral("4.0"));
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toByteArray().toHex(' '),
             hexBytes("000000000000002e 00 0002"
                      " 0000000000000003 747663 05 0000000000000003 342e30"
                      " 0000000000000003 747670 01 0000000000000001")
                 .toHex(' '));
    QCOMPARE(sent.at(0).at(1), QVariant(true));

    QVERIFY(WbNetworking::helloAnswerAccepted({{"rcv", "true"}, {"rcp", "true"}, {"rciv", "4.1"}}));
    QVERIFY(WbNetworking::helloAnswerAccepted({}));
    QVERIFY(!WbNetworking::helloAnswerAccepted({{"rcv", "false"}}));
    QVERIFY(!WbNetworking::helloAnswerAccepted({{"rcv", "true"}, {"rcp", false}}));
}

void TestWbSinks::packetBoundaries()
{
    WbRecorder r;
    WbNetworking net(nullptr, &r);

    // Coalesced: three messages in one packet.
    net.packetReceived(0, kRemove12 + kRemove34 + kRemove12);
    QCOMPARE(r.names(), (QStringList{"remove", "remove", "remove"}));
    r.calls.clear();

    // A header and its payload and a second header: the second payload comes in the next packet.
    net.packetReceived(0, kRemove12 + kRemove34.left(8));
    QCOMPARE(r.calls, (QList<QVariantList>{{"remove", 1, 2}}));
    net.packetReceived(0, kRemove34.mid(8));
    QCOMPARE(r.calls.last(), (QVariantList{"remove", 3, 4}));
    r.calls.clear();

    // Five bytes while a header is wanted are lost; the next packet starts clean.
    net.packetReceived(0, kRemove12.left(5));
    net.packetReceived(0, kRemove34);
    QCOMPARE(r.calls, (QList<QVariantList>{{"remove", 3, 4}}));
    r.calls.clear();

    // A payload cut across packets loses its first part.
    net.packetReceived(0, kRemove12.left(10));
    QVERIFY(r.calls.isEmpty());
}

void TestWbSinks::packetFlagsKeepSeparateStreams()
{
    WbRecorder r;
    WbNetworking net(nullptr, &r);
    net.packetReceived(1, kRemove12.left(8));
    net.packetReceived(0, kRemove34.left(8));
    net.packetReceived(7, kRemove12.mid(8));  // any nonzero flag is the same stream
    net.packetReceived(0, kRemove34.mid(8));
    QCOMPARE(r.calls, (QList<QVariantList>{{"remove", 1, 2}, {"remove", 3, 4}}));
}

void TestWbSinks::hostileHeaderDropsRestOfPacket()
{
    WbRecorder r;
    WbNetworking net(nullptr, &r);
    net.packetReceived(0, kRemove12 + hexBytes("8000000000000000") + kRemove34);
    net.packetReceived(0, hexBytes("0000000040000000") + kRemove34);
    net.packetReceived(0, kRemove34);
    QCOMPARE(r.calls, (QList<QVariantList>{{"remove", 1, 2}, {"remove", 3, 4}}));
}

void TestWbSinks::resetDecodersDropsPartialMessage()
{
    WbRecorder r;
    WbNetworking net(nullptr, &r);
    net.packetReceived(0, kRemove12.left(8));
    net.packetReceived(1, kRemove12.left(8));
    net.resetDecoders();
    net.packetReceived(0, kRemove34);
    net.packetReceived(1, kRemove34);
    QCOMPARE(r.calls, (QList<QVariantList>{{"remove", 3, 4}, {"remove", 3, 4}}));
}

void TestWbSinks::callStateChangeWhileHandlingAMessage()
{
    // The window checks the hello answer with a message box; the call ends while it is open.
    struct EndsCallOnHello : FakeHost {
        void onHello(const QVariantMap &map) override
        {
            FakeHost::onHello(map);
            net.setCallState(false, false, false, false);
        }
    } host;
    host.net.setCallState(true, false, false, false);
    WbMessage answer;
    answer.write(quint8(0)).write(QVariantMap{{"rcv", QStringLiteral("true")}});
    host.calls.clear();
    // What followed the hello answer in its packet belonged to the call that ended.
    host.net.packetReceived(0, answer.finish() + kRemove12 + kRemove34.left(8));
    host.net.packetReceived(0, kRemove34);
    QCOMPARE(host.names(), (QStringList{"hello", "callState", "remove"}));
    QCOMPARE(host.calls.last(), (QVariantList{"remove", 3, 4}));
}

void TestWbSinks::hostsTalkThroughPacketSeam()
{
    FakeHost presenter;
    FakeHost viewer;
    QList<bool> helloFlags;
    // Stands in for the conferencing client: carries packets from one window to the other.
    connect(&presenter.net, &WbNetworking::SignalWhiteboardPacketSend, this,
            [&](const QByteArray &bytes, bool hello) {
                helloFlags << hello;
                viewer.net.packetReceived(0, bytes);
            });

    presenter.net.sendRemove(1, 2);  // not connected yet: dropped
    viewer.net.setCallState(true, false, true, false);
    presenter.net.setCallState(true, true, true, true);
    QVERIFY(presenter.isPresenter());
    QCOMPARE(helloFlags, QList<bool>{true});
    QCOMPARE(viewer.calls.last(),
             (QVariantList{"hello", QVariantMap{{"tvc", QStringLiteral("4.0")}, {"tvp", qlonglong(1)}}}));

    QList<QVariantList> expected = sendEveryKind(presenter.net);
    QCOMPARE(viewer.calls.mid(2), expected);
    QCOMPARE(helloFlags.count(true), 1);

    // The server's answer to the hello refuses this client.
    WbMessage answer;
    answer.write(quint8(0)).write(QVariantMap{{"rcv", QStringLiteral("false")}, {"rcp", QStringLiteral("true")},
                                               {"rciv", QStringLiteral("5.0")}});
    presenter.net.packetReceived(0, answer.finish());
    QVERIFY(!presenter.helloAccepted);

    // A call-state change starts the streams clean and a reconnection says hello again.
    presenter.net.setCallState(false, false, false, false);
    presenter.net.sendRemove(1, 2);
    presenter.net.setCallState(true, false, true, false);
    QCOMPARE(helloFlags.count(true), 2);
}

// A block larger than a packet goes in packets of whole messages, in order, one after the other:
// a slide's hold ended (joined in packets) as a block handed on whole (what waited behind a slide
// sent in parts); a message larger than a packet goes whole.
void TestWbSinks::largeBlocksGoInPacketsOfWholeMessages()
{
    WbRecorder r;
    WbNetworking net(nullptr, &r);
    QCOMPARE(net.packetBytes(), WbNetworking::DefaultPacketBytes);
    QSignalSpy sent(&net, &WbNetworking::SignalWhiteboardPacketSend);
    net.setCallState(true, false, false, true);
    // Two remove messages (13 bytes each); a hold message is 14.
    net.setPacketBytes(26);
    const QByteArray open = hexBytes("0000000000000006 0a 0001 0002 01");
    const QByteArray close = hexBytes("0000000000000006 0a 0001 0002 00");
    net.sendHold(1, 2, true);
    net.sendRemove(1, 2);
    net.sendRemove(1, 2);
    net.sendRemove(1, 2);
    net.sendHold(1, 2, false);
    WbSave2Array generic(nullptr);
    generic.sendGeneric({{QStringLiteral("t"), QString(40, QLatin1Char('x'))}});
    const QByteArray longer = generic.takeData();
    QVERIFY(longer.size() > 26);
    QVERIFY(net.sink(kRemove12 + kRemove34 + longer + kRemove12));
    QList<QByteArray> packets;
    for (const QList<QVariant> &packet : qAsConst(sent)) {
        packets << packet.at(0).toByteArray();
        QCOMPARE(packet.at(1), QVariant(false));
    }
    QCOMPARE(packets, (QList<QByteArray>{open, kRemove12 + kRemove12, kRemove12, close, kRemove12 + kRemove34, longer,
                                         kRemove12}));
}

// A slide held for a participant who joins, larger than the client's channel takes as one message
// (32 MB), reaches the viewer's whiteboard whole through the channel, in its order: the hold
// opens in one packet and closes in another.
void TestWbSinks::aSlideLargerThanTheChannelCarriesReachesTheViewerWhole()
{
    // Keeps each command's place and a sum of its bytes rather than the maps: megabytes of them.
    struct Viewer : WbRecorder
    {
        void onCommand(quint16 wb, quint16 slide, qint32 item, qint32 pos, const QVariantMap &map) override
        {
            const QByteArray bytes = map.value(QStringLiteral("d")).toByteArray();
            calls << QVariantList{"command", wb, slide, item, pos, bytes.size(), qHash(bytes)};
        }
    } viewer, expected, presenterHost;
    WbNetworking presenter(nullptr, &presenterHost);
    WbNetworking viewerNet(nullptr, &viewer);
    const RefPtr<MeetingChannel> channel(new MeetingChannel);
    const auto closeChannel = qScopeGuard([&] { channel->close(); });
    channel->connectPresenter(presenter, viewerNet);
    presenter.setCallState(true, true, true, true);

    // Shapes of some eight kilobytes each (a long stroke), 40 MB in all.
    constexpr int Commands = 5000;
    const auto shape = [](int i) {
        QByteArray bytes(8000, Qt::Uninitialized);
        for (int k = 0; k < bytes.size(); ++k)
            bytes[k] = char((i * 31 + k) % 251);
        return QVariantMap{{QStringLiteral("d"), bytes}};
    };
    WbSave2Array plain(nullptr);
    plain.setReadCallback(&expected);
    presenter.sendHold(3, 7, true);
    plain.sendHold(3, 7, true);
    for (int i = 0; i < Commands; ++i) {
        const QVariantMap map = shape(i);
        presenter.sendCommand(3, 7, i, i + 1, map);
        plain.sendCommand(3, 7, i, i + 1, map);
    }
    presenter.sendCurrentSlide(3, 7, false);
    plain.sendCurrentSlide(3, 7, false);
    QVERIFY(channel->packetSizes.isEmpty());
    presenter.sendHold(3, 7, false);
    plain.sendHold(3, 7, false);
    QVERIFY(plain.data().size() > qint64(WhiteboardMgr::kMaxMessageBytes));
    plain.read();
    QCOMPARE(expected.calls.size(), Commands + 3);

    channel->deliver();
    // Applied a part at a time as the event loop turns.
    QTRY_VERIFY_WITH_TIMEOUT(!viewerNet.isApplying(), 60000);
    QCOMPARE(viewer.calls.size(), expected.calls.size());
    QVERIFY(viewer.calls == expected.calls);
    // In several packets, each within what the channel takes.
    QVERIFY(channel->packetSizes.size() > 1);
    for (const int size : qAsConst(channel->packetSizes))
        QVERIFY(size <= qint64(WhiteboardMgr::kMaxMessageBytes));
}

void TestWbSinks::peerToPeerTakesNothing()
{
    WbRecorder r;
    WbPeer2Peer p(nullptr);
    QVERIFY(!p.setCallback(&r));
    QVERIFY(p.setReadCallback(&r));
    QVERIFY(!p.isConnected());
    QVERIFY(!p.sink(kRemove12));
    QVERIFY(p.sendRemove(1, 2));
    p.sendHello(QStringLiteral("4.0"));
    p.ConnectedToServer();
    p.ConnectionFromClient();
    p.ReadFromSocket();
    QVERIFY(r.calls.isEmpty());
    QVERIFY(!p.isConnected());
}

QTEST_GUILESS_MAIN(TestWbSinks)
#include "tst_wbsinks.moc"
