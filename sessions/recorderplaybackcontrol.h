#pragma once
// RecorderPlaybackControl: the recorder's playback arithmetic, kept apart from the dialog so it can
// be checked on its own: which text is a playable recording number, the position and length of the
// recording being played (guarded by one non-recursive lock), the position slider's range, and the
// list of numbers played, newest first.

#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QSettings;

class RecorderPlaybackControl
{
public:
    static constexpr int StepSeconds = 30;
    static constexpr int InitialSliderMaximum = 100;

    // The 8-digit recording number found in text, or empty when the first run of digits that does
    // not start with 0 is not exactly 8 long. Only these digits are ever sent or dialled.
    static QString playbackNumber(const QString &text);

    // A positive length becomes the duration and the slider maximum; others change nothing.
    // Returns true when taken.
    bool setDuration(qint64 seconds);
    // A new playback: duration (negative counts as unknown, 0) and position 0, slider 0..max.
    void startPlayback(qint64 duration);
    // A new playback of a listed recording: its length (unknown, negative, counts as 0) is the
    // slider's whole range, so an unknown length starts from 0 and grows.
    void startSelected(qint64 duration);
    // One second played. While the length is unknown the slider range grows to 1.5 times the
    // position each time the position passes it. The slider value follows unless it is held.
    void tick(bool sliderHeld);
    void step(bool forward);
    void gotoBeginning();
    // The user put the slider at value: true (and the position taken) when it differs.
    bool moveTo(int value);
    // Playback ended: the slider goes to its maximum when the position is below it.
    void finish();

    qint64 duration() const;
    qint64 position() const;
    int sliderMaximum() const;
    int sliderValue() const;
    // "Playing: 01:02 - 10:00" style texts ("Playing: 01:02" while the length is unknown).
    QString positionText(const QString &label) const;

    // The numbers played, newest first, under dialogRecordRecentDialList. "clear" empties the list.
    // Returns 0 when stored, 1 when the number was already listed, E_FAIL without a store.
    static long addRecentNumber(QSettings *store, const QString &number);
    static QStringList loadRecentNumbers(QSettings *store);

private:
    mutable QMutex m_lock;
    qint64 m_duration = 0;
    qint64 m_position = 0;
    int m_sliderMaximum = InitialSliderMaximum;
    int m_sliderValue = 0;
};
