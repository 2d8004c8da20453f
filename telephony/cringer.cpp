/*
 * Turns tune text and pairs of frequencies into sample buffers that the caller plays through a
 * pointer. Nothing is rendered until the first tone request, which builds the whole set; later
 * requests only look buffers up, except that a changed ring tune is rendered again. One parser
 * serves three uses: makeRtttlBuffer runs it once to count and once to write samples, and the
 * speaker slot runs it to step through the notes in real time. Call-progress and keypad tones skip
 * the parser and come from a two-oscillator generator.
 */
#include "telephony/cringer.h"

#include <QtCore/QThread>

#include <cmath>
#include <cstring>

#include "app/core/kr.h"

namespace {
// CRingerThread::startRinger reads the same key as a literal, so the two must stay equal.
const QString kRingTuneKey = QStringLiteral("custom_ringTone");

// Frequencies of the scale times 64, in the order a, a#, b, b#, c, c#, d, d#, e, e#, f, f#, g, g#
// (b sharp is c, e sharp is f); shifted right by (9 - octave).
const int kNoteTable[14] = {28160, 29888, 31616, 16736, 16736, 17760, 18784,
                            19936, 21088, 22336, 22336, 23712, 25088, 26624};
const int kRowHz[4] = {697, 770, 852, 941};
const int kColHz[4] = {1209, 1336, 1477, 1633};
// The position in this string carries three meanings: row times 4 plus column, the tone number
// minus 4, and the index into m_keyTones. m_keys must keep the same order.
const char kKeys[] = "123A456B789C*0#D";

bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
} // namespace

CRinger::CRinger(const QString &ringTune) : m_ringTune(ringTune) {}

CRinger::~CRinger() = default;

int CRinger::ringerSampleRate()
{
    static const int rate = 8000;
    return rate;
}

QString CRinger::defaultRingTune()
{
    return QStringLiteral("RTTTL Ringer:d=16,o=5,b=350:a,b,a,b,a,b,a,4p,a,b,a,b,a,b,a,b,a");
}

char CRinger::keyForTone(ETone tone)
{
    // Tones 4 to 19 map to the string by position: 4 gives '1', 17 gives '0' and 19 gives 'D'.
    if (tone < 4 || tone > 19)
        return 0;
    return kKeys[tone - 4];
}

bool CRinger::isKey(char c) const { return c != 0 && m_keys.contains(QLatin1Char(c)); }

void CRinger::buildTones()
{
    m_built = true;
    // A rejected tune leaves a null ring tone, which tone(0) then returns. The extra second of
    // zeros (8000 samples) is the pause between repeats.
    m_ringTone.reset(new CToneBuffer);
    if (!makeRtttlBuffer(m_ringTune, ringerSampleRate(), true, m_ringTone.get()))
        m_ringTone.reset();
    m_ringbackTone.reset(new CToneBuffer);
    makeDualToneBuffer(440, 480, 50, 2.0, 4.0, true, m_ringbackTone.get());
    m_busyTone.reset(new CToneBuffer);
    makeDualToneBuffer(480, 620, 50, 0.5, 0.5, true, m_busyTone.get());
    m_fastBusyTone.reset(new CToneBuffer);
    makeDualToneBuffer(480, 620, 50, 0.25, 0.25, true, m_fastBusyTone.get());
    // Sized once before filling and not resized later, because tone() hands out pointers to the
    // elements.
    m_keyTones.assign(size_t(m_keys.size()), CToneBuffer());
    for (int i = 0; i < m_keys.size(); ++i)
        makeKeyTone(m_keys.at(i).toLatin1(), &m_keyTones[size_t(i)]);
}

const CToneBuffer *CRinger::tone(ETone t)
{
    if (!m_built)
        buildTones();
    if (t == 0) {
        // The setting is read on each request for the ring tone, so a new tune takes effect at the
        // next ring. Replacing the buffer frees the old one, so an earlier pointer must no longer
        // be in use. A rejected tune is not parsed again until the setting changes.
        const QString tune = Kr::settingString(kRingTuneKey, defaultRingTune());
        if (tune != m_ringTune) {
            m_ringTune = tune;
            m_ringTone.reset(new CToneBuffer);
            if (!makeRtttlBuffer(m_ringTune, ringerSampleRate(), true, m_ringTone.get()))
                m_ringTone.reset();
        }
        return m_ringTone.get();
    }
    switch (t) {
    case 1:
        return m_ringbackTone.get();
    case 2:
        return m_busyTone.get();
    case 3:
        return m_fastBusyTone.get();
    case -2:
    case -1:
        return nullptr;
    default:
        break;
    }
    const char key = keyForTone(t);
    if (!key)
        return nullptr;
    const int pos = m_keys.indexOf(QLatin1Char(key));
    if (pos < 0 || size_t(pos) >= m_keyTones.size())
        return nullptr;
    return &m_keyTones[size_t(pos)];
}

// With a null 'out' the same loop only counts, so the counting and the writing pass agree on the
// length. Each note starts at phase zero; a length of zero gives no samples.
int CRinger::synthesizeNote(int frequency, int lengthMs, std::vector<qint16> *out)
{
    const double step = 1.0 / ringerSampleRate();
    const double end = lengthMs / 1000.0;
    int n = 0;
    // Time is accumulated step by step, as the tunes were tuned with; the rounding decides the
    // last sample of a note.
    for (double t = 0; t < end; t += step, ++n) {
        if (out)
            out->push_back(frequency ? qint16(std::sin(2 * M_PI * frequency * t) * 10000) : qint16(0));
    }
    return n;
}

void CRinger::speakerBeep(int frequency, int lengthMs)
{
    // No PC speaker here: the tune is played as silence of the same length.
    Q_UNUSED(frequency)
    QThread::msleep(ulong(qMax(0, lengthMs)));
}

// Reads name, settings and notes in one forward pass; any character that doesn't fit rejects the
// whole text. In the default tune b=350 makes a whole note 240000 / 350 = 685 ms, so a note with
// d=16 lasts 42 ms and "4p" is a pause of 171 ms.
int CRinger::parseRtttl(const QByteArray &text, std::vector<qint16> *out, ParseMode mode)
{
    const char *p = text.constData();
    const char *end = p + text.size();
    // Name.
    while (p < end && *p != ':')
        ++p;
    if (p >= end)
        return -1;
    ++p;
    // Settings up to the second ':'.
    int duration = 4;
    int octave = 6;
    int tempo = 63;
    for (;;) {
        if (p >= end)
            return -1;
        if (*p == ':')
            break;
        const char name = lower(*p++);
        if (name != 'd' && name != 'o' && name != 'b')
            return -1;
        if (p >= end || *p != '=')
            return -1;
        ++p;
        // The digit limits keep the values small: d up to 99, o up to 9, b up to 999. A further
        // digit is taken as the next setting's name and rejected.
        const int maxDigits = name == 'd' ? 2 : (name == 'o' ? 1 : 3);
        int value = 0;
        int digits = 0;
        while (p < end && isDigit(*p) && digits < maxDigits) {
            value = value * 10 + (*p - '0');
            ++p;
            ++digits;
        }
        if (!digits)
            return -1;
        if (name == 'd')
            duration = value;
        else if (name == 'o')
            octave = value;
        else
            tempo = value;
        if (p < end && *p == ',')
            ++p;
    }
    ++p;
    // Both are divisors below, so zero must be refused here.
    if (duration == 0 || tempo == 0)
        return -1;
    const int wholeMs = 240000 / tempo;

    int total = 0;
    m_speakerStop = false;
    while (p < end) {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n'))
            ++p;
        if (p >= end)
            break;
        // Duration: one or two digits, each 1 to 8.
        int noteDuration = 0;
        int digits = 0;
        while (p < end && isDigit(*p) && digits < 2) {
            if (*p == '0' || *p == '9')
                return -1;
            noteDuration = noteDuration * 10 + (*p - '0');
            ++p;
            ++digits;
        }
        if (!digits)
            noteDuration = duration;
        if (p >= end)
            return -1;
        const char letter = lower(*p++);
        int index = -1;
        // Each letter takes two table slots, natural then sharp: c is 4 and c# is 5. A pause keeps
        // -1, and a '#' after it is skipped.
        if (letter >= 'a' && letter <= 'g')
            index = (letter - 'a') * 2;
        else if (letter != 'p')
            return -1;
        if (p < end && *p == '#') {
            if (index >= 0)
                ++index;
            ++p;
        }
        // noteDuration can't be zero: its own digits exclude 0, and the default was checked above.
        int lengthMs = wholeMs / noteDuration;
        // The dot is accepted before or after the octave digit, so "8a.5" and "8a5." last equally
        // long. With both dots the length grows by half twice.
        if (p < end && *p == '.') {
            lengthMs += lengthMs / 2;
            ++p;
        }
        int noteOctave = octave;
        if (p < end && isDigit(*p)) {
            if (*p == '0' || *p == '9')
                return -1;
            noteOctave = *p - '0';
            ++p;
        }
        if (p < end && *p == '.') {
            lengthMs += lengthMs / 2;
            ++p;
        }
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
        if (p < end) {
            if (*p != ',')
                return -1;
            ++p;
        }
        // Each octave below 9 halves the table value: an a in octave 5 is 28160 >> 4 = 1760.
        const int shift = 9 - noteOctave;
        const int frequency = index < 0 ? 0 : (shift >= 0 ? kNoteTable[index] >> shift : kNoteTable[index]);
        if (mode == PlayOnSpeaker) {
            // A stop takes effect between notes; the note being waited out runs to its end first.
            if (m_speakerStop)
                break;
            speakerBeep(frequency, lengthMs);
            continue;
        }
        total += synthesizeNote(frequency, lengthMs, mode == WriteSamples ? out : nullptr);
    }
    return mode == PlayOnSpeaker ? 0 : total;
}

bool CRinger::makeRtttlBuffer(const QString &text, int extra, bool repeat, CToneBuffer *buffer)
{
    *buffer = CToneBuffer();
    const QByteArray bytes = text.toLatin1();
    // The first pass finds the length and weeds out bad or soundless tunes before memory is
    // reserved.
    const int count = parseRtttl(bytes, nullptr, CountSamples);
    if (count <= 0)
        return false;
    buffer->samples.reserve(size_t(count) + size_t(qMax(0, extra)));
    const int written = parseRtttl(bytes, &buffer->samples, WriteSamples);
    if (written <= 0) {
        *buffer = CToneBuffer();
        return false;
    }
    buffer->samples.resize(size_t(written) + size_t(qMax(0, extra)), 0);
    buffer->count = int(buffer->samples.size());
    buffer->repeat = repeat ? -1 : 0;
    return true;
}

void CRinger::makeDualToneBuffer(double f1, double f2, int volume, double toneSeconds, double silenceSeconds,
                                 bool repeat, CToneBuffer *buffer)
{
    const int rate = ringerSampleRate();
    const int n = int(rate * toneSeconds);
    const int total = n + int(rate * silenceSeconds);
    buffer->samples.assign(size_t(total), 0);
    buffer->count = total;
    buffer->position = 0;
    buffer->repeat = repeat ? -1 : 0;
    // The two sines add up, so each gets half the range: volume 50 gives 8000 each and a peak of
    // 16000. Above 102 the sum could exceed 16 bits.
    const double a = volume * 160.0;
    const double w1 = 2 * M_PI * f1 / rate;
    const double w2 = 2 * M_PI * f2 / rate;
    const double c1 = 2 * std::cos(w1);
    const double c2 = 2 * std::cos(w2);
    // Oscillator recurrence s(n) = 2 cos(w) s(n-1) - s(n-2), two samples per step.
    double a0 = 0, a1 = a * std::sin(w1);
    // Index 0 is sample 0 and index 1 is sample 1 of each sine; every step then replaces the pair
    // with the next two. The cosine is needed only once per tone.
    double b0 = 0, b1 = a * std::sin(w2);
    for (int step = 0; step < n / 2; ++step) {
        const int i = step * 2;
        buffer->samples[size_t(i)] = qint16(a0 + b0);
        buffer->samples[size_t(i) + 1] = qint16(a1 + b1);
        a0 = c1 * a1 - a0;
        b0 = c2 * b1 - b0;
        a1 = c1 * a0 - a1;
        b1 = c2 * b0 - b1;
    }
}

void CRinger::makeKeyTone(char key, CToneBuffer *buffer)
{
    // The test for 0 matters because strchr would find the string's terminator at position 16,
    // past the frequency tables. An unknown key falls back to position 0. Key '5' is at position
    // 5: row 1, column 1, so 770 and 1336 Hz.
    const char *hit = key ? std::strchr(kKeys, key) : nullptr;
    const int p = hit ? int(hit - kKeys) : 0;
    makeDualToneBuffer(kRowHz[p / 4], kColHz[p % 4], 50, 0.2, 0.05, false, buffer);
}

// Runs on the ringer thread through a queued connection, so the waits between notes hold up that
// thread's event loop and not the emitter.
void CRinger::SlotRingThreadStart()
{
    const QByteArray tune = m_ringTune.toLatin1();
    m_speakerStop = false;
    parseRtttl(tune, nullptr, PlayOnSpeaker);
}

#include "moc_cringer.cpp"
