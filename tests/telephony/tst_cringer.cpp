// Tone synthesis: sample counts, frequencies and silences of the rendered tones, RTTTL parsing.

#include <QtTest/QtTest>

#include <cmath>

#include "app/core/kr.h"
#include "telephony/cringer.h"

namespace {
// The dominant frequency of a stretch of samples, by counting rising zero crossings.
double zeroCrossingHz(const qint16 *s, int n)
{
    // Each rising crossing marks one cycle, so the result moves in steps of 8000 / n Hz: about 24
    // Hz over the 336 samples of a short note, 0.25 Hz over 32000 samples. The callers' tolerances
    // follow from that. n must be above zero.
    int crossings = 0;
    for (int i = 1; i < n; ++i)
        crossings += (s[i - 1] < 0 && s[i] >= 0) ? 1 : 0;
    return crossings * 8000.0 / n;
}

// Goertzel power of one frequency, for the two tones of a key.
double power(const qint16 *s, int n, double f)
{
    // The loop carries the last two filter states, and the closing expression turns them into the
    // squared magnitude at f. That value grows with the square of both the amplitude and n, so two
    // results can be compared only over stretches of equal length.
    const double w = 2 * M_PI * f / 8000, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (int i = 0; i < n; ++i) {
        const double s0 = s[i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

// Checks the half-open range from 'from' up to 'to'. The caller keeps 'to' within v.size(); an
// empty range counts as silent.
bool allZero(const std::vector<qint16> &v, size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i)
        if (v[i] != 0)
            return false;
    return true;
}
} // namespace

class TestCRinger : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Kr::initSettings(); }

    void rtttlSampleCounts_data()
    {
        QTest::addColumn<QString>("tune");
        QTest::addColumn<int>("samples");
        // A quarter at tempo 120 lasts 60000 / 120 = 500 ms, which is 4000 samples at 8000 per
        // second; the expected count is one more.
        QTest::newRow("quarter c at 120") << "x:d=4,o=5,b=120:c" << 4001;
        QTest::newRow("dotted eighth") << "x:d=4,o=5,b=120:8c." << 3001;    // 375 ms
        // The dots before and after the octave digit both lengthen the note: 250 ms becomes 375
        // and then 562, whose 4496 samples again gain one.
        QTest::newRow("dotted, octave, dotted") << "x:d=4,o=5,b=120:8c.5." << 4497; // 562 ms
        QTest::newRow("sixteenth at 350") << "x:d=16,o=5,b=350:a" << 336;
        QTest::newRow("quarter pause at 350") << "x:d=16,o=5,b=350:4p" << 1369;
        QTest::newRow("upper-case settings") << "x:D=4,O=5,B=120:C" << 4001;
        // From here on the tunes are malformed and must give -1 instead of a length. Both colons
        // are required, settings are separated by commas and need a number other than zero, and a
        // note needs a known letter and a valid duration.
        QTest::newRow("no second colon") << "x:d=4" << -1;
        QTest::newRow("semicolon separator") << "x:d=4;o=5:c" << -1;
        QTest::newRow("no name separator") << "abc" << -1;
        QTest::newRow("tempo zero") << "x:b=0:c" << -1;
        QTest::newRow("duration zero") << "x:d=0:c" << -1;
        QTest::newRow("setting without digits") << "x:d=:c" << -1;
        QTest::newRow("unknown note letter") << "x:d=4:h" << -1;
        QTest::newRow("duration digit nine") << "x:d=4:9c" << -1;
    }
    void rtttlSampleCounts()
    {
        QFETCH(QString, tune);
        QFETCH(int, samples);
        CRinger r(CRinger::defaultRingTune());
        // The counting pass gets no vector to write to. Its result must equal both the return
        // value and the vector size of the writing pass below, which is run for well-formed tunes.
        QCOMPARE(r.parseRtttl(tune.toLatin1(), nullptr, CRinger::CountSamples), samples);
        if (samples > 0) {
            std::vector<qint16> out;
            QCOMPARE(r.parseRtttl(tune.toLatin1(), &out, CRinger::WriteSamples), samples);
            QCOMPARE(int(out.size()), samples);
        }
    }

    void noteFrequencies_data()
    {
        QTest::addColumn<QString>("tune");
        QTest::addColumn<double>("hz");
        // A whole note at tempo 60 lasts 4 s, long enough to measure the pitch to a fraction of a
        // hertz.
        QTest::newRow("c octave 5 is 16736>>4") << "x:d=1,o=5,b=60:c" << 1046.0;
        QTest::newRow("a octave 5") << "x:d=1,o=5,b=60:a" << 1760.0;
        QTest::newRow("b octave 5") << "x:d=1,o=5,b=60:b" << 1976.0;
        // The digit after the note overrides the o=5 of the settings.
        QTest::newRow("a sharp octave 4") << "x:d=1,o=5,b=60:a#4" << 934.0;
        QTest::newRow("e sharp is f") << "x:d=1,o=5,b=60:e#" << 1396.0;
    }
    void noteFrequencies()
    {
        QFETCH(QString, tune);
        QFETCH(double, hz);
        CRinger r(CRinger::defaultRingTune());
        std::vector<qint16> out;
        QVERIFY(r.parseRtttl(tune.toLatin1(), &out, CRinger::WriteSamples) > 0);
        QVERIFY2(std::abs(zeroCrossingHz(out.data(), int(out.size())) - hz) < 3,
                 qPrintable(QString::number(zeroCrossingHz(out.data(), int(out.size())))));
        // Notes have an amplitude of 10000. Samples need not fall exactly on a crest, hence the
        // small margin below it.
        const auto peak = *std::max_element(out.begin(), out.end());
        QVERIFY(peak > 9900 && peak <= 10000);
    }

    void defaultRingToneEndsInOneSecondOfSilence()
    {
        CRinger r(CRinger::defaultRingTune());
        const CToneBuffer *ring = r.tone(0);
        QVERIFY(ring);
        // 16 sixteenths of 336 samples and one quarter pause of 1369, then 8000 silent samples.
        QCOMPARE(ring->count, 16 * 336 + 1369 + 8000);
        QCOMPARE(ring->repeat, -1);
        QVERIFY(allZero(ring->samples, size_t(ring->count - 8000), size_t(ring->count)));
        // The pause follows the seventh sixteenth, so it covers samples 2352 up to 3721.
        QVERIFY(allZero(ring->samples, 7 * 336, 7 * 336 + 1369));
        // One crossing more or less in 336 samples shifts the reading by about 24 Hz, so the
        // margin is far wider than for the long notes above.
        QVERIFY(std::abs(zeroCrossingHz(ring->samples.data(), 336) - 1760) < 60);
    }

    void progressTones_data()
    {
        QTest::addColumn<int>("tone");
        QTest::addColumn<int>("toneSamples");
        QTest::addColumn<int>("silentSamples");
        QTest::addColumn<double>("f1");
        QTest::addColumn<double>("f2");
        QTest::addColumn<int>("repeat");
        // Lengths are in samples at 8000 per second: ringback sounds for 2 s and rests for 4 s,
        // while a key sounds for 200 ms and rests for 50 ms.
        QTest::newRow("ringback") << 1 << 16000 << 32000 << 440.0 << 480.0 << -1;
        QTest::newRow("busy") << 2 << 4000 << 4000 << 480.0 << 620.0 << -1;
        QTest::newRow("fast busy") << 3 << 2000 << 2000 << 480.0 << 620.0 << -1;
        // Keys start at tone 4 and run along the keypad in rows of four. Key 9 is tone 14: 14 - 4
        // = 10 is row 2, column 2 counted from zero, which gives 852 and 1477 Hz.
        QTest::newRow("key 1") << 4 << 1600 << 400 << 697.0 << 1209.0 << 0;
        QTest::newRow("key A") << 7 << 1600 << 400 << 697.0 << 1633.0 << 0;
        QTest::newRow("key *") << 16 << 1600 << 400 << 941.0 << 1209.0 << 0;
        QTest::newRow("key 0") << 17 << 1600 << 400 << 941.0 << 1336.0 << 0;
        QTest::newRow("key #") << 18 << 1600 << 400 << 941.0 << 1477.0 << 0;
        QTest::newRow("key D") << 19 << 1600 << 400 << 941.0 << 1633.0 << 0;
        QTest::newRow("key 9") << 14 << 1600 << 400 << 852.0 << 1477.0 << 0;
    }
    void progressTones()
    {
        QFETCH(int, tone);
        QFETCH(int, toneSamples);
        QFETCH(int, silentSamples);
        QFETCH(double, f1);
        QFETCH(double, f2);
        QFETCH(int, repeat);
        CRinger r(CRinger::defaultRingTune());
        const CToneBuffer *b = r.tone(tone);
        // A failed QVERIFY leaves the test function, so a null buffer is not dereferenced below.
        QVERIFY(b);
        QCOMPARE(b->count, toneSamples + silentSamples);
        QCOMPARE(b->repeat, repeat);
        QVERIFY(allZero(b->samples, size_t(toneSamples), size_t(b->count)));
        // Both sines of amplitude 8000 are there and nothing else of weight.
        const qint16 *s = b->samples.data();
        const double p1 = power(s, toneSamples, f1), p2 = power(s, toneSamples, f2);
        // The comparison frequency lies away from both tones; for ringback it is 460 + 37 = 497
        // Hz.
        const double other = power(s, toneSamples, (f1 + f2) / 2 + 37);
        QVERIFY(p1 > 1000 * other && p2 > 1000 * other);
        QVERIFY(std::abs(p1 / p2 - 1) < 0.2);
        // Where both crests nearly coincide the sum approaches 2 * 8000 = 16000.
        const auto peak = *std::max_element(s, s + toneSamples);
        QVERIFY(peak > 15000 && peak <= 16000);
    }

    void toneLookupTable_data()
    {
        QTest::addColumn<int>("tone");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("key");
        QTest::newRow("no tone -1") << -1 << false << 0;
        QTest::newRow("no tone -2") << -2 << false << 0;
        // Key D, tone 19, is the last one.
        QTest::newRow("past the keys") << 20 << false << 0;
        QTest::newRow("far below") << -7 << false << 0;
        QTest::newRow("first key") << 4 << true << int('1');
        QTest::newRow("key B") << 11 << true << int('B');
        QTest::newRow("key C") << 15 << true << int('C');
    }
    void toneLookupTable()
    {
        QFETCH(int, tone);
        QFETCH(bool, exists);
        QFETCH(int, key);
        CRinger r(CRinger::defaultRingTune());
        QCOMPARE(r.tone(tone) != nullptr, exists);
        // A number without a key gives 0, which the isKey check below must refuse as well.
        QCOMPARE(int(CRinger::keyForTone(tone)), key);
        // Every tone's key is a key; "no key" is none.
        QCOMPARE(r.isKey(char(key)), key != 0);
    }

    void otherCharactersAreNoKeys()
    {
        CRinger r(CRinger::defaultRingTune());
        // Keys are case-sensitive: 'A' and 'D' are keys, 'a' and 'd' are not.
        for (char c : {'E', 'a', 'd', ' ', '+', '\n'})
            QVERIFY2(!r.isKey(c), QByteArray(1, c).constData());
        for (char c : QByteArray("0123456789*#ABCD"))
            QVERIFY(r.isKey(c));
    }

    void changedRingTuneIsRebuiltAndBadTuneGivesNoTone()
    {
        CRinger r(CRinger::defaultRingTune());
        QVERIFY(r.tone(0));
        // Tone 0 has already been built by now, so the next request has to notice the new tune
        // instead of returning the earlier buffer.
        Kr::setSetting(QStringLiteral("custom_ringTone"), QStringLiteral("x:d=4,o=5,b=120:c"));
        const CToneBuffer *t = r.tone(0);
        QVERIFY(t);
        QCOMPARE(t->count, 4001 + 8000);
        Kr::setSetting(QStringLiteral("custom_ringTone"), QStringLiteral("broken"));
        QVERIFY(!r.tone(0));
        QVERIFY(r.tone(1)); // the other tones stay
        // The setting lives outside this CRinger, so it is removed to keep it from reaching other
        // tests.
        Kr::removeSetting(QStringLiteral("custom_ringTone"));
    }
};

QTEST_GUILESS_MAIN(TestCRinger)
#include "tst_cringer.moc"
