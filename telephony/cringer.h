#pragma once
// CRinger: renders the sounds the voice engine plays locally into 16-bit samples at 8000 samples
// per second: the ring tone (a tune in RTTTL notation, replaceable through "custom_ringTone"), the
// three call-progress tones and the sixteen keypad tones. It lives on the ringer thread; the engine
// asks it for tones from the GUI thread.

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>
#include <vector>

#include "telephony/telephonytypes.h"

// One rendered sound; the ringer owns it.
struct CToneBuffer
{
    std::vector<qint16> samples;
    int count = 0;
    int position = 0;
    int spare = 0;
    int repeat = 0; // -1 repeat for ever, 0 play once
};

class CRinger : public QObject
{
    Q_OBJECT
public:
    enum ParseMode { CountSamples = 0, WriteSamples = 1, PlayOnSpeaker = 2 };

    // The tune is the setting's value, read by whoever starts the ringer thread.
    explicit CRinger(const QString &ringTune);
    ~CRinger() override;

    static int ringerSampleRate();
    static QString defaultRingTune();

    // The buffer for a tone, or null; it stays valid until the ring tune changes or the ringer goes.
    // The first call builds every tone.
    const CToneBuffer *tone(ETone tone);
    static char keyForTone(ETone tone);
    // Whether c is one of the sixteen key characters (never the 0 of "no key").
    bool isKey(char c) const;
    void stopSpeaker() { m_speakerStop = true; }

    // Sample count (CountSamples, WriteSamples into 'out' from index 0) or -1 when the text is rejected.
    int parseRtttl(const QByteArray &text, std::vector<qint16> *out, ParseMode mode);
    // Fills 'buffer' with the tune and 'extra' samples of silence; false when the tune has no sound.
    bool makeRtttlBuffer(const QString &text, int extra, bool repeat, CToneBuffer *buffer);
    static void makeDualToneBuffer(double f1, double f2, int volume, double toneSeconds, double silenceSeconds,
                                   bool repeat, CToneBuffer *buffer);
    static void makeKeyTone(char key, CToneBuffer *buffer);
    // Appends the samples of one note (frequency 0: a pause) to 'out'; returns how many.
    static int synthesizeNote(int frequency, int lengthMs, std::vector<qint16> *out);
    void speakerBeep(int frequency, int lengthMs);

public slots:
    void SlotRingThreadStart();

private:
    void buildTones();

    const QString m_keys = QStringLiteral("123A456B789C*0#D");
    QString m_ringTune;
    std::vector<CToneBuffer> m_keyTones;
    std::unique_ptr<CToneBuffer> m_ringTone;
    std::unique_ptr<CToneBuffer> m_ringbackTone;
    std::unique_ptr<CToneBuffer> m_busyTone;
    std::unique_ptr<CToneBuffer> m_fastBusyTone;
    bool m_built = false;
    volatile bool m_speakerStop = false;
};
