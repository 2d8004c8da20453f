#include <QtTest/QtTest>

#include <numeric>
#include <vector>

#include "corvaview/capture/huffmancodelengths.h"

using namespace KR;

Q_DECLARE_METATYPE(std::vector<quint64>)

// The code lengths both the deflate blocks and the JPEG tables are made of.
class TestHuffmanCodeLengths : public QObject
{
    Q_OBJECT

private slots:
    void lengths_data()
    {
        QTest::addColumn<std::vector<quint64>>("weights");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QVector<int>>("depths");
        QTest::addColumn<QVector<int>>("lengths"); // codes of length 1, 2, ... up to the limit
        QTest::newRow("two leaves") << std::vector<quint64>{1, 1} << 15 << QVector<int>{1, 1} << QVector<int>{2};
        QTest::newRow("equal weights: a full tree")
            << std::vector<quint64>{5, 5, 5, 5} << 15 << QVector<int>{2, 2, 2, 2} << QVector<int>{0, 4};
        // A leaf goes before a node of equal weight: (1+1) is not merged before the second 2.
        QTest::newRow("leaf before node") << std::vector<quint64>{1, 1, 2, 2} << 15 << QVector<int>{2, 2, 2, 2}
                                          << QVector<int>{0, 4};
        // Fibonacci weights make the deepest tree; under a limit of 4 the long codes are shortened
        // two by two until none is longer, and the code stays complete.
        QTest::newRow("fibonacci, no limit")
            << std::vector<quint64>{1, 1, 2, 3, 5, 8, 13, 21} << 15 << QVector<int>{7, 7, 6, 5, 4, 3, 2, 1}
            << QVector<int>{1, 1, 1, 1, 1, 1, 2};
        QTest::newRow("fibonacci, limit 4")
            << std::vector<quint64>{1, 1, 2, 3, 5, 8, 13, 21} << 4 << QVector<int>{7, 7, 6, 5, 4, 3, 2, 1}
            << QVector<int>{1, 0, 1, 6};
    }

    void lengths()
    {
        QFETCH(std::vector<quint64>, weights);
        QFETCH(int, limit);
        QFETCH(QVector<int>, depths);
        QFETCH(QVector<int>, lengths);
        const int leaves = int(weights.size());
        QVector<int> depth(leaves, -1);
        QVector<int> bitsOf(qMax(leaves, limit + 1), -1);
        const int longest = huffmanCodeLengths(weights.data(), leaves, limit, depth.data(), bitsOf.data());
        QCOMPARE(depth, depths);
        QCOMPARE(longest, *std::max_element(depths.begin(), depths.end()));
        QCOMPARE(bitsOf.mid(1, lengths.size()), lengths);
        // Every other count is written, and zero; the code is complete (Kraft's sum is one).
        for (int n = lengths.size() + 1; n < bitsOf.size(); ++n)
            QCOMPARE(bitsOf.at(n), 0);
        QCOMPARE(bitsOf.at(0), 0);
        double kraft = 0;
        for (int n = 1; n <= limit && n < bitsOf.size(); ++n)
            kraft += bitsOf.at(n) / double(1u << n);
        QCOMPARE(kraft, 1.0);
        QCOMPARE(std::accumulate(bitsOf.begin(), bitsOf.end(), 0), leaves);
    }

    // The most leaves any caller has, with weights that would make codes far over the limit.
    void mostLeavesUnderTheLimit()
    {
        std::vector<quint64> weights(kHuffmanMaxLeaves);
        quint64 a = 1, b = 1;
        for (quint64 &w : weights) {
            w = qMin<quint64>(a, quint64(1) << 40);
            const quint64 next = a + b;
            a = b;
            b = next;
        }
        std::sort(weights.begin(), weights.end());
        std::vector<int> depth(kHuffmanMaxLeaves), bitsOf(kHuffmanMaxLeaves);
        QVERIFY(huffmanCodeLengths(weights.data(), kHuffmanMaxLeaves, 15, depth.data(), bitsOf.data()) > 15);
        double kraft = 0;
        for (int n = 1; n <= 15; ++n)
            kraft += bitsOf[size_t(n)] / double(1u << n);
        QCOMPARE(kraft, 1.0);
        QCOMPARE(std::accumulate(bitsOf.begin(), bitsOf.end(), 0), kHuffmanMaxLeaves);
    }
};

QTEST_MAIN(TestHuffmanCodeLengths)
#include "tst_huffmancodelengths.moc"
