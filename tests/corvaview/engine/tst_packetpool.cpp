/*
 * Tests the packet pool's growth, order of reuse, lifetime and cleaning of buffers, and the buffer
 * and counting rules of the packets it hands out. Packets cycle between a free list and their
 * users: a release puts a packet at the end of the list and an allocation takes the one at the
 * front. Several tests use this order to get a particular packet back, by first holding all the
 * others. The last test runs the same cycle from two threads and checks that the counts still add
 * up.
 */
#include <QtTest/QtTest>
#include "corvaview/base/kriids.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/packet.h"
#include "corvaview/engine/packetallocator.h"
#include "corvaview/engine/packetwriter.h"
#include <atomic>

using namespace KR;

namespace {

// A pool held the way the network context holds it.
struct Pool {
    // A new allocator starts with no references, so the owner has to add the first one; the
    // matching Release() gives it up.
    Pool() : pool(new PacketAllocator) { pool->AddRef(); }
    ~Pool() { pool->Release(); }
    PacketAllocator *pool;
};

// Stops at the first failure and returns what it got, so a caller that needs all n must check the
// size.
QList<IPacket *> allocate(PacketAllocator *pool, int n)
{
    QList<IPacket *> packets;
    for (int i = 0; i < n; ++i) {
        IPacket *p = nullptr;
        if (pool->Allocate(&p) != KR_S_OK)
            break;
        packets << p;
    }
    return packets;
}

// Releases in list order, which is also the order in which the pool will hand these packets out
// again.
void releaseAll(QList<IPacket *> &packets)
{
    for (IPacket *p : packets)
        p->Release();
    packets.clear();
}

} // namespace

class TestPacketPool : public QObject
{
    Q_OBJECT
private slots:
    void growsInBatchesUpToTheLimit()
    {
        Pool p;
        // The first batch of 20 exists as soon as the pool does, before anything is allocated.
        QCOMPARE(p.pool->CreatedCount(), 20);
        QCOMPARE(p.pool->FreeCount(), 20);
        QCOMPARE(p.pool->AllocatedBytes(), quint32(20 * 5120));

        QList<IPacket *> held = allocate(p.pool, 20);
        QCOMPARE(p.pool->CreatedCount(), 20);
        // The 21st packet finds the free list empty and brings a new batch of 20: 40 created, 21
        // in use, 19 free.
        held += allocate(p.pool, 1);
        QCOMPARE(p.pool->CreatedCount(), 40);
        QCOMPARE(p.pool->FreeCount(), 19);

        held += allocate(p.pool, 479);
        QCOMPARE(held.size(), 500);
        QCOMPARE(p.pool->CreatedCount(), 500);
        // A non-null start value shows that the failing call clears the pointer.
        IPacket *none = reinterpret_cast<IPacket *>(0x1);
        QCOMPARE(p.pool->Allocate(&none), KR_E_OUTOFMEMORY);
        QCOMPARE(none, nullptr);
        uchar percent = 99;
        QCOMPARE(p.pool->GetFreePercent(&percent), KR_S_OK);
        QCOMPARE(int(percent), 0);

        // One back, and the next one is that packet again, without growth.
        IPacket *back = held.takeLast();
        back->Release();
        IPacket *again = nullptr;
        QCOMPARE(p.pool->Allocate(&again), KR_S_OK);
        QCOMPARE(again, back);
        QCOMPARE(p.pool->CreatedCount(), 500);
        held << again;
        // The peak is the memory of all 500 packets, not of those in use at the moment.
        QCOMPARE(p.pool->PeakBytes(), quint32(500 * 5120));
        releaseAll(held);
        QCOMPARE(p.pool->InUseCount(), 0);
    }

    void freePercentUsesTheFixedDivisor()
    {
        Pool p;
        p.pool->SetLimit(1000);
        QList<IPacket *> held = allocate(p.pool, 350);
        uchar percent = 0;
        p.pool->GetFreePercent(&percent);
        // With 350 in use, 30 percent is 150 of 500. Measured against the limit of 1000 it would
        // be 65.
        QCOMPARE(int(percent), 30);
        releaseAll(held);
        p.pool->GetFreePercent(&percent);
        QCOMPARE(int(percent), 100);
    }

    void freeListIsOldestFirst()
    {
        Pool p;
        QList<IPacket *> all = allocate(p.pool, 20);
        // The second index counts in the list already shortened by the first, so b was at position
        // 8 originally.
        IPacket *a = all.takeAt(3), *b = all.takeAt(7);
        releaseAll(all);
        b->Release();
        a->Release();
        // 18 went back first, then b, then a.
        QList<IPacket *> again = allocate(p.pool, 20);
        QCOMPARE(again.at(18), b);
        QCOMPARE(again.at(19), a);
        releaseAll(again);
    }

    void packetsHoldThePool()
    {
        // Not wrapped in Pool, because the reference is given up in the middle of the test and the
        // destructor would release it again.
        auto *pool = new PacketAllocator;
        pool->AddRef();
        IPacket *packet = nullptr;
        QCOMPARE(pool->Allocate(&packet), KR_S_OK);
        // One reference is the owner's and one the packet's; the 19 free packets hold none.
        QCOMPARE(pool->RefCount(), 2u);
        // The pool's owner lets go; the packet in use keeps it, and its buffer, alive.
        pool->Release();
        uchar *data = nullptr;
        int size = 0;
        QCOMPARE(packet->GetWriteBuffer(&data, &size), KR_S_OK);
        memset(data, 0xAB, size_t(size));
        packet->Release(); // the last reference: the pool goes with it
    }

    void shutdownWithPacketsOutIsSafe()
    {
        Pool p;
        IPacket *packet = nullptr;
        QCOMPARE(p.pool->Allocate(&packet), KR_S_OK);
        QCOMPARE(p.pool->Shutdown(), KR_S_OK);
        // Shutdown drops the 19 free packets at once; only the one still out remains counted.
        QCOMPARE(p.pool->CreatedCount(), 1);
        IPacket *none = nullptr;
        QCOMPARE(p.pool->Allocate(&none), KR_E_UNEXPECTED);
        uchar *data = nullptr;
        int size = 0;
        QCOMPARE(packet->GetWriteBuffer(&data, &size), KR_S_OK);
        memset(data, 1, size_t(size));
        packet->Release();
        // After shutdown a returned packet is destroyed instead of joining the free list.
        QCOMPARE(p.pool->CreatedCount(), 0);
        QCOMPARE(p.pool->AllocatedBytes(), 0u);
    }

    void packetBuffersAndCounts()
    {
        Pool p;
        IPacket *packet = nullptr;
        QCOMPARE(p.pool->Allocate(&packet), KR_S_OK);
        // AddRef and Release answer the count before the change.
        QCOMPARE(packet->AddRef(), 1u);
        QCOMPARE(packet->Release(), 2u);

        uchar *data = nullptr;
        int size = 0;
        QCOMPARE(packet->GetWriteBuffer(&data, &size), KR_S_OK);
        // Writers are offered 4096 bytes, readers the full 5120 of the buffer.
        QCOMPARE(size, 4096);
        QCOMPARE(packet->GetReadBuffer(&data, &size), KR_S_OK);
        QCOMPARE(size, 5120);
        int length = -1;
        QCOMPARE(packet->GetData(&data, &length), KR_S_OK);
        // The length is read from bytes 4 and 5 of the buffer, which are zero in an unused packet.
        QCOMPARE(length, 0);

        // A header claiming more than the buffer holds is refused, with the length still told.
        data[4] = 0x14;
        data[5] = 0x01; // 5121
        QCOMPARE(packet->GetData(&data, &length), KR_E_UNEXPECTED);
        QCOMPARE(length, 5121);
        data[4] = 0x14;
        data[5] = 0x00; // 5120
        QCOMPARE(packet->GetData(&data, &length), KR_S_OK);

        QCOMPARE(packet->SetFlush(true), KR_S_OK);
        // KR_S_FALSE tells that the flag already had this value.
        QCOMPARE(packet->SetFlush(true), KR_S_FALSE);
        bool flush = false;
        QCOMPARE(packet->GetFlush(&flush), KR_S_OK);
        QVERIFY(flush);

        void *out = reinterpret_cast<void *>(0x1);
        QCOMPARE(packet->QueryInterface(IID_IPacketAllocator, &out), KR_E_NOINTERFACE);
        QCOMPARE(out, nullptr);
        // A null output is refused even for an interface the packet has.
        QCOMPARE(packet->QueryInterface(IID_IPacket, nullptr), KR_E_POINTER);
        QCOMPARE(packet->QueryInterface(IID_IPacket, &out), KR_S_OK);
        // A successful QueryInterface() adds a reference, which has to be released separately.
        static_cast<IPacket *>(out)->Release();

        // Released after GetData set the used length to 5120: it comes back zeroed.
        packet->Release();
        IPacket *again = nullptr;
        // The packet is the newest of the free list: take everything older first.
        QList<IPacket *> older = allocate(p.pool, 19);
        QCOMPARE(p.pool->Allocate(&again), KR_S_OK);
        QCOMPARE(again, packet);
        uchar *bytes = nullptr;
        again->GetReadBuffer(&bytes, &size);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(bytes), 5120), QByteArray(5120, '\0'));
        again->Release();
        releaseAll(older);
    }

    void releasedBytesReadAsZeroWhateverTheNextUse_data()
    {
        QTest::addColumn<QString>("use");
        QTest::newRow("header read") << "header";
        QTest::newRow("message writer") << "writer";
        QTest::newRow("framing reader") << "fill";
        QTest::newRow("read buffer") << "read";
    }
    void releasedBytesReadAsZeroWhateverTheNextUse()
    {
        // A packet that carried 5120 bytes comes back; whoever takes it next sees zeros beyond
        // what it writes itself, however it takes the buffer.
        QFETCH(QString, use);
        Pool p;
        // With 19 of the 20 held, the packet under test is the only one that can be free, so the
        // next allocation must return it without growing the pool.
        QList<IPacket *> others = allocate(p.pool, 19);
        IPacket *packet = nullptr;
        QCOMPARE(p.pool->Allocate(&packet), KR_S_OK);
        uchar *data = nullptr;
        int size = 0;
        QCOMPARE(packet->GetReadBuffer(&data, &size), KR_S_OK);
        std::memset(data, 0xAA, size_t(size));
        // Set after the fill, which also overwrote the header. GetData() below then sees a length
        // of 0x1400, or 5120.
        data[4] = 0x14;
        data[5] = 0x00; // 5120
        int length = 0;
        QCOMPARE(packet->GetData(&data, &length), KR_S_OK);
        packet->Release();

        IPacket *again = nullptr;
        QCOMPARE(p.pool->Allocate(&again), KR_S_OK);
        QCOMPARE(again, packet);
        QByteArray expected(5120, '\0');
        // The "read" row has no branch: it goes straight to the final comparison and expects
        // nothing but zeros.
        if (use == "header") {
            QCOMPARE(again->GetData(&data, &length), KR_S_OK);
            QCOMPARE(length, 0);
            int type = -1;
            QCOMPARE(again->GetType(&type), KR_S_OK);
            QCOMPARE(type, 0);
        } else if (use == "writer") {
            // The writer allocates for itself, so the packet goes back first; being the only free
            // one, it is what the writer gets.
            again->Release();
            PacketWriter writer;
            QCOMPARE(writer.Begin(p.pool, 16, 0x0C), KR_S_OK);
            writer.PutBytes(QByteArray(10, 'w'));
            QCOMPARE(writer.Finish(&again), KR_S_OK);
            QCOMPARE(again, packet);
            // 6 bytes of header, 16 of null id and 10 of data make the 32 (0x20) in the length
            // field.
            expected.replace(0, 32, QByteArray::fromHex("524b100c0020") + QByteArray(16, '\0') + QByteArray(10, 'w'));
        } else if (use == "fill") {
            const QByteArray bytes = QByteArray::fromHex("524b110c0018") + QByteArray(18, 'f');
            QVERIFY(static_cast<Packet *>(again)->Fill(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size()));
            // One byte more than the buffer holds is refused, and the bytes of the earlier fill
            // must stay as they were.
            QVERIFY(!static_cast<Packet *>(again)->Fill(reinterpret_cast<const uchar *>(bytes.constData()), 5121));
            expected.replace(0, bytes.size(), bytes);
        }
        QCOMPARE(again->GetReadBuffer(&data, &size), KR_S_OK);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(data), 5120), expected);
        again->Release();
        releaseAll(others);
    }

    void twoThreadsAllocateAndRelease()
    {
        Pool p;
        // The threads count failures because a failed QCOMPARE would merely return from the
        // lambda; the count is atomic since both may raise it.
        std::atomic<int> failures{0};
        auto work = [&] {
            for (int round = 0; round < 300; ++round) {
                QList<IPacket *> mine = allocate(p.pool, 60);
                if (mine.size() != 60)
                    ++failures;
                for (IPacket *packet : mine) {
                    uchar *data = nullptr;
                    int size = 0;
                    if (packet->GetWriteBuffer(&data, &size) != KR_S_OK)
                        ++failures;
                    data[0] = uchar(round);
                }
                releaseAll(mine);
            }
        };
        QThread *a = QThread::create(work);
        QThread *b = QThread::create(work);
        a->start();
        b->start();
        // Both threads must have ended before they are deleted and before the pool's counts are
        // compared.
        QVERIFY(a->wait(60000));
        QVERIFY(b->wait(60000));
        delete a;
        delete b;
        QCOMPARE(failures.load(), 0);
        QCOMPARE(p.pool->InUseCount(), 0);
        // Two threads with 60 packets each need 120 at most, which is six batches; the bound
        // leaves room for one more.
        QVERIFY(p.pool->CreatedCount() <= 140);
        QCOMPARE(p.pool->FreeCount(), p.pool->CreatedCount());
        // Only the owner's reference is left, so every packet has given back its own.
        QCOMPARE(p.pool->RefCount(), 1u);
    }
};

QTEST_GUILESS_MAIN(TestPacketPool)
#include "tst_packetpool.moc"
