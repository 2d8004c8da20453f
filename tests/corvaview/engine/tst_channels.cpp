#include <QtTest/QtTest>
#include "corvaview/engine/chatmgr.h"
#include "corvaview/engine/packetallocator.h"
#include "corvaview/engine/whiteboardmgr.h"
#include "dataserversim.h"
#include "capturingcall.h"
#include "networkpeer.h"

using namespace KR;

namespace {

class ChannelRecorder : public RefCountObject, public IChatEvents, public IWhiteboardEvents
{
public:
    ChannelRecorder() : RefCountObject(QStringLiteral("ChannelRecorder")) {}
    long QueryInterface(const GUID &iid, void **out) override
    {
        *out = nullptr;
        if (iid == IID_IChatEvents)
            *out = static_cast<IChatEvents *>(this);
        else if (iid == IID_IWhiteboardEvents)
            *out = static_cast<IWhiteboardEvents *>(this);
        else
            return RefCountObject::QueryInterface(iid, out);
        AddRef();
        return KR_S_OK;
    }
    KR_FORWARD_REFCOUNT
    long OnChat(const QUuid &sender, const QString &text, bool isPrivate) override
    {
        chats << QStringLiteral("%1 %2%3").arg(sender.toString(), isPrivate ? "private " : "", text);
        return KR_S_OK;
    }
    long OnWhiteboardData(const QUuid &sender, int channel, const QByteArray &data, bool isPrivate) override
    {
        boards << Board{sender, channel, data, isPrivate};
        return KR_S_OK;
    }
    struct Board {
        QUuid sender;
        int channel;
        QByteArray data;
        bool isPrivate;
    };
    QStringList chats;
    QList<Board> boards;
};

// A call that runs a step once, right after the first packet it sends.
class SteppingCall : public CapturingCall
{
public:
    long Send(int connection, IPacket *packet) override
    {
        const long hr = CapturingCall::Send(connection, packet);
        if (afterFirst)
            std::exchange(afterFirst, nullptr)();
        return hr;
    }
    std::function<void()> afterFirst;
};

QByteArray pattern(int size, char seed)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(seed + i % 251);
    return data;
}

} // namespace

class TestChannels : public QObject
{
    Q_OBJECT

    NetworkContext m_context;
    RefPtr<PacketAllocator> m_pool;

    RefPtr<IPacket> packetOf(const QByteArray &bytes, const QUuid &sender)
    {
        IPacket *packet = nullptr;
        m_pool->Allocate(&packet);
        uchar *data = nullptr;
        int size = 0;
        packet->GetReadBuffer(&data, &size);
        memcpy(data, bytes.constData(), size_t(qMin(size, bytes.size())));
        PacketFormat::StampId(packet, sender);
        return RefPtr<IPacket>::adopt(packet);
    }
    template <class Manager>
    void attach(Manager *manager, CapturingCall *call)
    {
        manager->SetContext(&m_context);
        QCOMPARE(manager->AttachCall(call), KR_S_OK);
    }
    static unsigned listen(IBaseObject *manager, ChannelRecorder *recorder, const QUuid &iid)
    {
        unsigned cookie = 0;
        AdviseSink(manager, static_cast<RefCountObject *>(recorder), iid, &cookie);
        return cookie;
    }

private slots:
    void initTestCase()
    {
        m_pool.reset(new PacketAllocator);
        m_context.SetAllocator(m_pool.get());
    }
    void cleanupTestCase() { m_context.SetAllocator(nullptr); }

    void chatFitsOnePacketOrIsRefused_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("isPrivate");
        QTest::addColumn<QString>("shape");
        QTest::newRow("4068 to all") << 4068 << false << "0:16:14:4096";
        QTest::newRow("4069 to all") << 4069 << false << "";
        QTest::newRow("4052 private") << 4052 << true << "0:16:15:4096";
        QTest::newRow("4053 private") << 4053 << true << "";
    }
    void chatFitsOnePacketOrIsRefused()
    {
        QFETCH(int, bytes);
        QFETCH(bool, isPrivate);
        QFETCH(QString, shape);
        const RefPtr<CapturingCall> call(new CapturingCall);
        const RefPtr<ChatMgr> chat(new ChatMgr);
        QCOMPARE(chat->SendChat(QUuid(), QStringLiteral("x"), false), KR_E_FAIL); // no call yet
        attach(chat.get(), call.get());
        const long hr = chat->SendChat(QUuid::createUuid(), QString(bytes, QLatin1Char('a')), isPrivate);
        QCOMPARE(hr, shape.isEmpty() ? KR_E_UNEXPECTED : KR_S_OK);
        QCOMPARE(call->shapes(), shape.isEmpty() ? QStringList() : QStringList{shape});
        QCOMPARE(m_pool->InUseCount(), 0);
    }

    void privateChatWithoutTargetGoesToAll()
    {
        const RefPtr<CapturingCall> call(new CapturingCall);
        const RefPtr<ChatMgr> chat(new ChatMgr);
        attach(chat.get(), call.get());
        chat->SendChat(QUuid(), QStringLiteral(" hi"), true);
        const QByteArray golden = QByteArray("RK\x10\x0E\x00\x1F", 6) + QByteArray(16, '\0') + QByteArray("TAHC\x00\x03 hi", 9);
        QCOMPARE(call->sent.value(0).second.toHex(), golden.toHex());
        QCOMPARE(chat->DetachCall(), KR_S_OK);
        QCOMPARE(chat->DetachCall(), KR_S_FALSE);
    }

    void chatReaderIgnoresWhatIsNotThere_data()
    {
        QTest::addColumn<QByteArray>("packet");
        QTest::addColumn<QString>("received");
        const QByteArray head("RK\x10\x0E", 4);
        const QByteArray id(16, '\x11');
        const auto join = [](std::initializer_list<QByteArray> parts) {
            QByteArray all;
            for (const QByteArray &part : parts)
                all += part;
            return all;
        };
        QTest::newRow("plain") << join({head, QByteArray("\x00\x1F", 2), id, QByteArray("TAHC\x00\x03 hi", 9)}) << " hi";
        QTest::newRow("length beyond the packet")
            << join({head, QByteArray("\x00\x1F", 2), id, QByteArray("TAHC\x00\x04 hi", 9)}) << "";
        QTest::newRow("no room for the length") << join({head, QByteArray("\x00\x1B", 2), id, QByteArray("TAHC\x00", 5)})
                                                << "";
        QTest::newRow("not channel data")
            << join({QByteArray("RK\x11\x0E\x00\x1F", 6), id, QByteArray("TAHC\x00\x03 hi", 9)}) << "";
        // A target flag without room for a target: the text is read right after the header.
        QTest::newRow("flag without target")
            << join({QByteArray("RK\x10\x0F\x00\x1F", 6), id, QByteArray("TAHC\x00\x03 hi", 9)}) << " hi";
    }
    void chatReaderIgnoresWhatIsNotThere()
    {
        QFETCH(QByteArray, packet);
        QFETCH(QString, received);
        const RefPtr<ChatMgr> chat(new ChatMgr);
        const RefPtr<ChannelRecorder> recorder(new ChannelRecorder);
        const unsigned cookie = listen(chat->BaseObject(), recorder.get(), IID_IChatEvents);
        chat->OnPacket(packetOf(packet, QUuid()).get());
        QCOMPARE(recorder->chats,
                 received.isEmpty() ? QStringList() : QStringList{QUuid().toString() + QLatin1Char(' ') + received});
        unsigned held = cookie;
        UnadviseSink(chat->BaseObject(), IID_IChatEvents, &held);
    }

    void whiteboardDataIsSplitIntoFragments_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("greeting");
        QTest::addColumn<bool>("isPrivate");
        QTest::addColumn<QStringList>("shapes");
        QTest::newRow("3999") << 3999 << false << false << QStringList{"0:16:12:4025"};
        QTest::newRow("3999 greeting") << 3999 << true << false << QStringList{"0:19:12:4025"};
        QTest::newRow("3999 private") << 3999 << false << true << QStringList{"0:16:13:4041"};
        QTest::newRow("4000") << 4000 << false << false << QStringList{"1:18:12:4034"};
        QTest::newRow("4062") << 4062 << false << false << QStringList{"1:18:12:4096"};
        QTest::newRow("4063") << 4063 << false << false << QStringList{"1:18:4:4096", "1:18:8:27"};
        QTest::newRow("10000") << 10000 << true << false << QStringList{"1:18:4:4096", "1:18:0:4096", "1:18:8:1894"};
        // Every fragment of private data names its target.
        QTest::newRow("5000 private") << 5000 << false << true << QStringList{"1:18:5:4096", "1:18:9:996"};
    }
    void whiteboardDataIsSplitIntoFragments()
    {
        QFETCH(int, bytes);
        QFETCH(bool, greeting);
        QFETCH(bool, isPrivate);
        QFETCH(QStringList, shapes);
        const RefPtr<CapturingCall> call(new CapturingCall);
        const RefPtr<WhiteboardMgr> board(new WhiteboardMgr);
        attach(board.get(), call.get());
        const QUuid target = QUuid::createUuid();
        QCOMPARE(board->SendData(target, pattern(bytes, 'a'), greeting, isPrivate), KR_S_OK);
        QCOMPARE(call->shapes(), shapes);
        for (const auto &sent : qAsConst(call->sent)) {
            if (isPrivate)
                QCOMPARE(QUuid::fromRfc4122(sent.second.mid(22, 16)), target);
            QCOMPARE(sent.second.mid(isPrivate ? 38 : 22, 4), QByteArray("KRWB"));
        }
        if (uchar(call->sent.value(0).second.at(2)) == PacketFormat::ChannelFragment)
            QCOMPARE(call->sent.value(0).second.mid(isPrivate ? 42 : 26, 8).toHex(),
                     QByteArray::number(bytes, 16).rightJustified(16, '0'));
    }

    // Two senders' fragmented messages interleave; each is put together on its own.
    void fragmentsAreReassembledPerSender()
    {
        const RefPtr<CapturingCall> annCall(new CapturingCall), bobCall(new CapturingCall);
        const RefPtr<WhiteboardMgr> annBoard(new WhiteboardMgr), bobBoard(new WhiteboardMgr);
        attach(annBoard.get(), annCall.get());
        attach(bobBoard.get(), bobCall.get());
        const QByteArray annData = pattern(10000, 'a'), bobData = pattern(6000, 'b');
        const QUuid ann = QUuid::createUuid(), bob = QUuid::createUuid(), me = QUuid::createUuid();
        annBoard->SendData(QUuid(), annData, false, false);
        bobBoard->SendData(me, bobData, false, true);
        QCOMPARE(annCall->sent.size(), 3);
        QCOMPARE(bobCall->sent.size(), 2);

        const RefPtr<WhiteboardMgr> receiver(new WhiteboardMgr);
        receiver->SetParticipant(ann, true);
        receiver->SetParticipant(bob, true);
        const RefPtr<ChannelRecorder> recorder(new ChannelRecorder);
        unsigned cookie = listen(receiver->BaseObject(), recorder.get(), IID_IWhiteboardEvents);
        const auto feed = [&](CapturingCall *from, int index, const QUuid &sender) {
            receiver->OnPacket(1, packetOf(from->sent.value(index).second, sender).get());
        };
        feed(annCall.get(), 0, ann);
        feed(bobCall.get(), 0, bob);
        feed(annCall.get(), 1, ann);
        feed(bobCall.get(), 1, bob);
        QCOMPARE(recorder->boards.size(), 1);
        feed(annCall.get(), 2, ann);
        QCOMPARE(recorder->boards.size(), 2);
        QCOMPARE(recorder->boards[0].sender, bob);
        QVERIFY(recorder->boards[0].data == bobData);
        QVERIFY(recorder->boards[0].isPrivate);
        QCOMPARE(recorder->boards[1].sender, ann);
        QVERIFY(recorder->boards[1].data == annData);
        QVERIFY(!recorder->boards[1].isPrivate);
        QCOMPARE(receiver->PendingMessages(), 0);

        // A fragment without its first is dropped; a first fragment that announces more than
        // the cap starts nothing; more bytes than announced are never delivered.
        feed(annCall.get(), 1, ann);
        QByteArray huge = annCall->sent.value(0).second;
        huge.replace(26, 8, QByteArray::fromHex("0000000010000000"));
        receiver->OnPacket(1, packetOf(huge, ann).get());
        QCOMPARE(receiver->PendingMessages(), 0);
        QByteArray small = annCall->sent.value(0).second;
        small.replace(26, 8, QByteArray::fromHex("0000000000001388")); // 5000
        receiver->OnPacket(1, packetOf(small, ann).get());
        feed(annCall.get(), 1, ann);
        feed(annCall.get(), 2, ann);
        QCOMPARE(recorder->boards.size(), 2);
        QCOMPARE(receiver->PendingMessages(), 0);
        UnadviseSink(receiver->BaseObject(), IID_IWhiteboardEvents, &cookie);
    }

    // Between two fragments the sender waits while the pool is low, and the wait runs the thread's
    // events. A message sent from them goes right after the one in progress: the receiver gets
    // every message whole, in the order sent. A call that ends meanwhile ends the message, and what
    // was queued for it goes nowhere.
    void aSendDuringThePoolWaitWaitsItsTurn_data()
    {
        QTest::addColumn<bool>("endCall");
        QTest::newRow("sends meanwhile") << false;
        QTest::newRow("the call ends meanwhile") << true;
    }
    void aSendDuringThePoolWaitWaitsItsTurn()
    {
        QFETCH(bool, endCall);
        const RefPtr<SteppingCall> call(new SteppingCall);
        const RefPtr<WhiteboardMgr> board(new WhiteboardMgr);
        attach(board.get(), call.get());
        const QByteArray slide = pattern(10000, 'a'), stroke = pattern(6000, 'b'), note = pattern(100, 'c');
        QList<RefPtr<IPacket>> held;
        long strokeSent = 1, noteSent = 1;
        bool ran = false;
        call->afterFirst = [&] {
            // Fewer than 30 % of the pool's packets left free.
            while (held.size() < 360) {
                IPacket *packet = nullptr;
                QCOMPARE(m_pool->Allocate(&packet), KR_S_OK);
                held << RefPtr<IPacket>::adopt(packet);
            }
            QTimer::singleShot(0, this, [&] {
                ran = true;
                strokeSent = board->SendData(QUuid(), stroke, false, false);
                noteSent = board->SendData(QUuid(), note, false, false);
                if (endCall)
                    board->DetachCall();
                held.clear();
            });
        };
        const long slideSent = board->SendData(QUuid(), slide, false, false);
        QVERIFY(ran);
        QCOMPARE(m_pool->InUseCount(), 0);
        if (endCall) {
            QCOMPARE(slideSent, KR_E_ABORT);
            QCOMPARE(call->shapes(), QStringList{"1:18:4:4096"});
            // The next call gets what is sent to it.
            attach(board.get(), call.get());
            QCOMPARE(board->SendData(QUuid(), note, false, false), KR_S_OK);
            QCOMPARE(call->sent.size(), 2);
        } else {
            const QUuid me = call->callId;
            const RefPtr<WhiteboardMgr> receiver(new WhiteboardMgr);
            receiver->SetParticipant(me, true);
            const RefPtr<ChannelRecorder> recorder(new ChannelRecorder);
            unsigned cookie = listen(receiver->BaseObject(), recorder.get(), IID_IWhiteboardEvents);
            for (const auto &sent : qAsConst(call->sent))
                receiver->OnPacket(sent.first, packetOf(sent.second, me).get());
            UnadviseSink(receiver->BaseObject(), IID_IWhiteboardEvents, &cookie);
            QCOMPARE(recorder->boards.size(), 3);
            QVERIFY(recorder->boards[0].data == slide);
            QVERIFY(recorder->boards[1].data == stroke);
            QVERIFY(recorder->boards[2].data == note);
            QCOMPARE(slideSent, KR_S_OK);
            QCOMPARE(call->shapes(), (QStringList{"1:18:4:4096", "1:18:0:4096", "1:18:8:1894", "1:18:4:4096",
                                                  "1:18:8:1964", "0:16:12:126"}));
        }
        // Queued: they go right after the message in progress (or, the call ended, nowhere).
        QCOMPARE(strokeSent, KR_S_FALSE);
        QCOMPARE(noteSent, KR_S_FALSE);
    }

    // Only participants' fragments take a place, and every participant has one: floods of first
    // fragments under made-up ids take none, and a crowd of participants with unfinished messages
    // keeps nobody else's message waiting; whatever waits past the timeout, or belongs to a
    // participant that left, is dropped.
    void everyParticipantHasAPlace()
    {
        const RefPtr<CapturingCall> call(new CapturingCall);
        const RefPtr<WhiteboardMgr> sender(new WhiteboardMgr);
        attach(sender.get(), call.get());
        const QByteArray data = pattern(10000, 'c');
        sender->SendData(QUuid(), data, false, false);
        QCOMPARE(call->sent.size(), 3);

        const RefPtr<WhiteboardMgr> receiver(new WhiteboardMgr);
        qint64 now = 1000;
        receiver->SetClock([&now] { return now; });
        const RefPtr<ChannelRecorder> recorder(new ChannelRecorder);
        unsigned cookie = listen(receiver->BaseObject(), recorder.get(), IID_IWhiteboardEvents);
        const auto feed = [&](int index, const QUuid &from) {
            receiver->OnPacket(1, packetOf(call->sent.value(index).second, from).get());
        };
        // More than a meeting's usual table of 64 would hold.
        const int crowdSize = 200;
        QList<QUuid> crowd;
        for (int i = 0; i < crowdSize; ++i) {
            crowd << QUuid::createUuid();
            receiver->SetParticipant(crowd.last(), true);
        }
        const auto flood = [&](const QList<QUuid> &ids) {
            for (const QUuid &id : ids) {
                ++now;
                feed(0, id);
            }
        };
        const auto madeUp = [] {
            QList<QUuid> ids;
            for (int i = 0; i < 128; ++i)
                ids << QUuid::createUuid();
            return ids;
        };

        const QUuid ann = QUuid::createUuid(), bob = QUuid::createUuid(), stranger = QUuid::createUuid();
        receiver->SetParticipant(ann, true);
        receiver->SetParticipant(bob, true);
        // Made-up senders take no place at all, not even a whole message.
        flood(madeUp());
        feed(0, stranger);
        feed(1, stranger);
        feed(2, stranger);
        QCOMPARE(receiver->PendingMessages(), 0);
        QVERIFY(recorder->boards.isEmpty());

        // Between the first and the second fragment: made-up ids, then the crowd, each leaving a
        // message unfinished. The one in progress arrives whole, and so does one begun after them.
        feed(0, ann);
        flood(madeUp());
        flood(crowd);
        QCOMPARE(receiver->PendingMessages(), crowdSize + 1);
        feed(1, ann);
        flood(madeUp() + crowd);
        feed(2, ann);
        feed(0, bob);
        feed(1, bob);
        feed(2, bob);
        QCOMPARE(recorder->boards.size(), 2);
        QCOMPARE(recorder->boards[0].sender, ann);
        QVERIFY(recorder->boards[0].data == data);
        QCOMPARE(recorder->boards[1].sender, bob);
        QVERIFY(recorder->boards[1].data == data);
        QCOMPARE(receiver->PendingMessages(), crowdSize);

        // A participant that leaves takes its message with it; one that comes back starts over.
        receiver->SetParticipant(crowd[0], false);
        QCOMPARE(receiver->PendingMessages(), crowdSize - 1);
        receiver->SetParticipant(crowd[0], true);
        feed(1, crowd[0]);
        feed(2, crowd[0]);
        QCOMPARE(recorder->boards.size(), 2);

        // Past the timeout every unfinished message is gone, and a late fragment delivers nothing.
        feed(0, bob);
        feed(1, bob);
        now += WhiteboardMgr::kFragmentTimeoutMs + 1;
        feed(0, ann);
        QCOMPARE(receiver->PendingMessages(), 1);
        feed(2, bob);
        QCOMPARE(recorder->boards.size(), 2);

        // A new call reports its participants afresh.
        receiver->DetachCall();
        feed(0, bob);
        QCOMPARE(receiver->PendingMessages(), 0);
        UnadviseSink(receiver->BaseObject(), IID_IWhiteboardEvents, &cookie);
    }

    // The byte budget of unfinished messages is shared fairly: two participants that announced the
    // largest message and sent all but its end hold nearly all of it, and a third one's message
    // still arrives (the largest unfinished one makes room). A message that would grow past every
    // other one when the budget is full goes itself, and the smaller ones are kept.
    void theByteBudgetIsSharedFairly()
    {
        const RefPtr<CapturingCall> call(new CapturingCall);
        const RefPtr<WhiteboardMgr> sender(new WhiteboardMgr);
        attach(sender.get(), call.get());
        const QByteArray small = pattern(10000, 'e');
        sender->SendData(QUuid(), small, false, false);
        QCOMPARE(call->sent.size(), 3);
        // A first fragment carries 4062 bytes and a further one 4070: a message of 8243 further
        // fragments is as large as a message may be. Two of them short of their end fill the budget
        // but for less than the small message needs.
        const int further = 8243;
        const quint64 total = 4062 + quint64(further) * 4070;
        const auto held = [](int middles) { return 4062 + qint64(middles) * 4070 + WhiteboardMgr::kPlaceBytes; };
        const qint64 budget = WhiteboardMgr::kMaxPendingBytes, smallFirst = 4062 + WhiteboardMgr::kPlaceBytes;
        QVERIFY(total <= WhiteboardMgr::kMaxMessageBytes);
        QVERIFY(2 * held(further - 1) + smallFirst <= budget && 2 * held(further - 1) + smallFirst + 4070 > budget);
        QVERIFY(held(further - 1) + held(further - 2) + smallFirst + 4070 <= budget);
        QByteArray first = call->sent.value(0).second;
        first.replace(26, 8, QByteArray::fromHex(QByteArray::number(total, 16).rightJustified(16, '0')));
        const QByteArray middle = call->sent.value(1).second;

        const RefPtr<WhiteboardMgr> receiver(new WhiteboardMgr);
        const RefPtr<ChannelRecorder> recorder(new ChannelRecorder);
        unsigned cookie = listen(receiver->BaseObject(), recorder.get(), IID_IWhiteboardEvents);
        const QUuid ann = QUuid::createUuid(), bob = QUuid::createUuid(), cat = QUuid::createUuid();
        for (const QUuid &id : {ann, bob, cat})
            receiver->SetParticipant(id, true);
        const auto feed = [&](const QUuid &from, const QByteArray &packet, int count = 1) {
            for (int i = 0; i < count; ++i)
                receiver->OnPacket(1, packetOf(packet, from).get());
        };
        const auto large = [&](const QUuid &from, int middles) {
            feed(from, first);
            feed(from, middle, middles);
        };
        large(ann, further - 1);
        large(bob, further - 1);
        QCOMPARE(receiver->PendingMessages(), 2);
        // Cat's small message needs room at its second fragment: one of the two large ones goes.
        for (int i = 0; i < 3; ++i)
            feed(cat, call->sent.value(i).second);
        QCOMPARE(recorder->boards.size(), 1);
        QCOMPARE(recorder->boards[0].sender, cat);
        QVERIFY(recorder->boards[0].data == small);
        QCOMPARE(receiver->PendingMessages(), 1);
        // The other one ends whole; the last fragment needs no room of its own.
        feed(ann, middle);
        feed(bob, middle);
        QCOMPARE(recorder->boards.size(), 2);
        QVERIFY(recorder->boards[1].sender == ann || recorder->boards[1].sender == bob);
        QCOMPARE(quint64(recorder->boards[1].data.size()), total);
        QCOMPARE(receiver->PendingMessages(), 0);

        // Ann's is the larger when Bob's would grow past it with the budget full: Bob's goes, and
        // Cat's and Ann's arrive.
        large(ann, further - 1);
        large(bob, further - 2);
        feed(cat, call->sent.value(0).second);
        feed(cat, call->sent.value(1).second);
        QCOMPARE(receiver->PendingMessages(), 3);
        feed(bob, middle);
        QCOMPARE(receiver->PendingMessages(), 2);
        feed(cat, call->sent.value(2).second);
        feed(ann, middle);
        feed(bob, middle, 2);
        QCOMPARE(recorder->boards.size(), 4);
        QCOMPARE(recorder->boards[2].sender, cat);
        QCOMPARE(recorder->boards[3].sender, ann);
        QCOMPARE(receiver->PendingMessages(), 0);
        UnadviseSink(receiver->BaseObject(), IID_IWhiteboardEvents, &cookie);
    }

    // Chat, whiteboard data and recorder commands between clients through the simulator.
    void channelsTravelThroughTheServer()
    {
        DataServerSim sim;
        QVERIFY(sim.start({QStringLiteral("--recorder"), QStringLiteral("Recorder")}));
        NetworkPeer ann(QStringLiteral("Ann")), bob(QStringLiteral("Bob"));
        struct Side {
            RefPtr<ChatMgr> chat{new ChatMgr};
            RefPtr<WhiteboardMgr> board{new WhiteboardMgr};
            RefPtr<ChannelRecorder> recorder{new ChannelRecorder};
            unsigned chatCookie = 0, boardCookie = 0;
        } sides[2];
        NetworkPeer *peers[2] = {&ann, &bob};
        for (int i = 0; i < 2; ++i) {
            Side &s = sides[i];
            s.chat->SetContext(peers[i]->manager->GetContext());
            s.board->SetContext(peers[i]->manager->GetContext());
            s.chatCookie = listen(s.chat->BaseObject(), s.recorder.get(), IID_IChatEvents);
            s.boardCookie = listen(s.board->BaseObject(), s.recorder.get(), IID_IWhiteboardEvents);
            // The presentation's participant list and channel router, as far as these channels go.
            peers[i]->recorder->onParticipant = [&s](const QUuid &call, bool present) {
                s.board->SetParticipant(call, present);
            };
            peers[i]->recorder->onData = [&s](int channel, IPacket *packet) {
                quint32 tag = 0;
                if (KR_FAILED(PacketFormat::ChannelTagOf(packet, &tag)))
                    return;
                if (tag == PacketFormat::TagChat)
                    s.chat->OnPacket(packet);
                else if (tag == PacketFormat::TagWhiteboard)
                    s.board->OnPacket(channel, packet);
            };
            QVERIFY(KR_SUCCEEDED(peers[i]->manager->Connect(QStringLiteral("127.0.0.1"), sim.port, false, QString())));
            QTRY_COMPARE(peers[i]->recorder->state(), int(INetworkCall::InCall));
            QCOMPARE(s.chat->AttachCall(peers[i]->call().get()), KR_S_OK);
            QCOMPARE(s.board->AttachCall(peers[i]->call().get()), KR_S_OK);
            // Whoever was announced before the channels were attached.
            for (const QUuid &call : peers[i]->recorder->names.keys())
                s.board->SetParticipant(call, true);
        }
        const QString annId = ann.callId().toString();
        QVERIFY(KR_SUCCEEDED(sides[0].chat->SendChat(QUuid(), QStringLiteral(" hello"), false)));
        QVERIFY(KR_SUCCEEDED(sides[0].chat->SendChat(bob.callId(), QStringLiteral(" psst"), true)));
        QTRY_COMPARE(sides[1].recorder->chats, QStringList({annId + "  hello", annId + " private  psst"}));

        const QByteArray drawing = pattern(10000, 'd');
        QVERIFY(KR_SUCCEEDED(sides[0].board->SendData(QUuid(), drawing, false, false)));
        QTRY_COMPARE(sides[1].recorder->boards.size(), 1);
        QVERIFY(sides[1].recorder->boards[0].data == drawing);
        QCOMPARE(sides[1].recorder->boards[0].channel, 1);

        // The recorder terminal is announced and takes its commands, privately.
        QTRY_VERIFY(!ann.recorder->recorder.isNull());
        QVERIFY(KR_SUCCEEDED(sides[0].chat->SendChat(ann.recorder->recorder, QStringLiteral("recorder:playfromstart"), true)));
        QVERIFY(sim.waitFor(QStringLiteral("RECORDER c1 text=recorder:playfromstart")));
        QVERIFY(KR_SUCCEEDED(sides[0].chat->SendChat(QUuid(), QStringLiteral(" after"), false)));
        QTRY_COMPARE(sides[1].recorder->chats.size(), 3);
        QVERIFY(!sides[1].recorder->chats.join(' ').contains(QLatin1String("recorder:")));

        // The scripted participant's whiteboard bytes arrive as its own, whole, publicly or privately.
        QVERIFY(sim.command(QStringLiteral("PEER Mallory")));
        QVERIFY(sim.waitFor(QStringLiteral("PEER ")));
        QUuid mallory;
        for (const QString &line : sim.lines())
            if (line.startsWith(QLatin1String("PEER ")))
                mallory = QUuid(line.section(QLatin1Char(' '), 1, 1));
        QVERIFY(!mallory.isNull());
        QVERIFY(sim.command(QStringLiteral("WB Mallory * 0000000000000015 02ffffffffff00 0001 0000000000000002 6370 0301")));
        QVERIFY(sim.waitFor(QStringLiteral("SENT WB 2")));
        QTRY_COMPARE(sides[1].recorder->boards.size(), 2);
        QCOMPARE(sides[1].recorder->boards[1].sender, mallory);
        QCOMPARE(sides[1].recorder->boards[1].data.toHex(), QByteArray("000000000000001502ffffffffff00000100000000000000026370" "0301"));
        QVERIFY(!sides[1].recorder->boards[1].isPrivate);
        QVERIFY(sim.command(QStringLiteral("WB Mallory %1 c0ffee").arg(bob.callId().toString(QUuid::WithoutBraces))));
        QVERIFY(sim.waitFor(QStringLiteral("SENT WB 1")));
        QTRY_COMPARE(sides[1].recorder->boards.size(), 3);
        QCOMPARE(sides[1].recorder->boards[2].data, QByteArray::fromHex("c0ffee"));
        QVERIFY(sides[1].recorder->boards[2].isPrivate);
        QVERIFY(sim.command(QStringLiteral("WB Mallory * not-hex")));
        QVERIFY(sim.waitFor(QStringLiteral("BADCOMMAND ")));
        QCOMPARE(sides[0].recorder->boards.size(), 1);
        // Its request for the presentation reaches both clients under its call.
        QVERIFY(sim.command(QStringLiteral("REQUEST Mallory KMRP 0")));
        QVERIFY(sim.waitFor(QStringLiteral("SENT REQUEST 2")));
        for (NetworkPeer *p : peers)
            QTRY_VERIFY(p->recorder->requests.contains(mallory.toString() + QStringLiteral(" present 1")));

        for (int i = 0; i < 2; ++i) {
            peers[i]->recorder->onData = nullptr;
            peers[i]->recorder->onParticipant = nullptr;
            UnadviseSink(sides[i].chat->BaseObject(), IID_IChatEvents, &sides[i].chatCookie);
            UnadviseSink(sides[i].board->BaseObject(), IID_IWhiteboardEvents, &sides[i].boardCookie);
        }
    }
};

QTEST_MAIN(TestChannels)
#include "tst_channels.moc"
