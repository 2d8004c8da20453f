#include <QtTest/QtTest>
#include "corvaview/silencelook.h"

using namespace KR;

Q_DECLARE_METATYPE(KR::SilenceReading)

class TestSilenceLook : public QObject
{
    Q_OBJECT

private slots:
    void notAnswering_data()
    {
        QTest::addColumn<SilenceReading>("reading");
        QTest::addColumn<bool>("expected");
        // silent, server interval, stalled, own interval, call age
        QTest::newRow("quiet, keep-alives on time") << SilenceReading{900, 1000, -1, 30000, 60000} << false;
        QTest::newRow("three server intervals, not more") << SilenceReading{30000, 10000, -1, 30000, 60000} << false;
        QTest::newRow("past three server intervals") << SilenceReading{30001, 10000, -1, 30000, 60000} << true;
        QTest::newRow("short interval: the minimum counts") << SilenceReading{4000, 500, -1, 30000, 60000} << false;
        QTest::newRow("long interval: the maximum counts") << SilenceReading{90001, 60000, -1, 30000, 600000} << true;
        QTest::newRow("no keep-alives: silence means nothing") << SilenceReading{600000, 0, -1, 30000, 600000} << false;
        QTest::newRow("stalled three own intervals") << SilenceReading{0, 0, 90000, 30000, 600000} << false;
        QTest::newRow("stalled past three own intervals") << SilenceReading{0, 0, 90001, 30000, 600000} << true;
        QTest::newRow("stalled with keep-alives on time") << SilenceReading{200, 1000, 6001, 2000, 600000} << true;
    }
    void notAnswering()
    {
        QFETCH(SilenceReading, reading);
        QFETCH(bool, expected);
        QCOMPARE(serverNotAnswering(reading), expected);
    }

    void nextLook_data()
    {
        QTest::addColumn<SilenceReading>("reading");
        QTest::addColumn<bool>("notAnswering");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("not answering: every second") << SilenceReading{60000, 1000, -1, 30000, 600000} << true << qint64(1000);
        // Without the server's interval: the call's age bounds it, the stall limit caps the wait.
        QTest::newRow("call just seen") << SilenceReading{-1, 0, -1, 30000, 0} << false << qint64(5000);
        QTest::newRow("unknown after 20 s") << SilenceReading{300, 0, -1, 30000, 20000} << false << qint64(30000);
        QTest::newRow("no keep-alives in a long call") << SilenceReading{300, 0, -1, 30000, 3600000} << false << qint64(90000);
        // With the interval: when the silence could pass, at most one interval away.
        QTest::newRow("one server interval") << SilenceReading{10000, 30000, -1, 30000, 600000} << false << qint64(30000);
        QTest::newRow("silence nearing its limit") << SilenceReading{25000, 10000, -1, 30000, 600000} << false << qint64(5001);
        QTest::newRow("second keep-alives") << SilenceReading{300, 1000, -1, 30000, 600000} << false << qint64(1000);
        // A stall under way is timed from its start; one about to pass waits a second at least.
        QTest::newRow("stall under way") << SilenceReading{0, 0, 80000, 30000, 3600000} << false << qint64(10001);
        QTest::newRow("stall about to pass") << SilenceReading{0, 0, 89950, 30000, 3600000} << false << qint64(1000);
        QTest::newRow("short own interval") << SilenceReading{0, 0, -1, 2000, 3600000} << false << qint64(6001);
    }
    void nextLook()
    {
        QFETCH(SilenceReading, reading);
        QFETCH(bool, notAnswering);
        QFETCH(qint64, expected);
        QCOMPARE(nextSilenceLookMs(reading, notAnswering), expected);
    }

    // Nothing comes from the server and a stall goes on: until the look planned, the server never
    // becomes one not answering (the look that waits the least, a second, may come after).
    void noLookComesLate()
    {
        int planned = 0;
        for (qint64 interval : {0, 200, 1000, 10000, 30000, 60000})
            for (qint64 own : {1000, 30000})
                for (qint64 silent = 0; silent <= 100000; silent += 2500)
                    for (qint64 stalled : {-1, 0, 3000, 50000, 89000})
                        for (qint64 age : {0, 7000, 600000}) {
                            const SilenceReading now = SilenceReading{silent, interval, stalled, own, age};
                            if (serverNotAnswering(now))
                                continue;
                            const qint64 next = nextSilenceLookMs(now, false);
                            QVERIFY(next >= SilenceLookMs && next <= MaximumSilenceMs);
                            if (next == SilenceLookMs)
                                continue;
                            // A stall that begins right after this look.
                            const qint64 stallsAt = stalled >= 0 ? stalled : 0;
                            const qint64 wait = next - 1;
                            const SilenceReading later = SilenceReading{silent + wait, interval, stallsAt + wait, own, age + wait};
                            QVERIFY2(!serverNotAnswering(later),
                                     qPrintable(QStringLiteral("silent %1 interval %2 stalled %3 own %4: next %5")
                                                    .arg(silent).arg(interval).arg(stalled).arg(own).arg(next)));
                            ++planned;
                        }
        QVERIFY(planned > 1000);
    }
};

QTEST_APPLESS_MAIN(TestSilenceLook)
#include "tst_silencelook.moc"
