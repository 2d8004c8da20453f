/*
 * Keeps the position, length and slider state of one playback, and turns loose text into a
 * recording number. startPlayback or startSelected resets the state, tick advances it second by
 * second, and step, gotoBeginning, moveTo and finish change it between ticks. The non-static
 * methods share one non-recursive mutex, so a method that holds it reads the fields directly:
 * calling position() or duration() from there would deadlock.
 */
#include "sessions/recorderplaybackcontrol.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>

#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "qmlui/data/krsessionoptions.h"

namespace {
const char kRecentPlaybackKey[] = "dialogRecordRecentDialList";
constexpr long kPlaybackFail = KR_E_FAIL;

// Values from 0 to 2147483647 pass through unchanged; the slider fields are int while the times
// are qint64.
int low32(qint64 v) { return static_cast<int>(static_cast<quint32>(v & 0xffffffff)); }
} // namespace

QString RecorderPlaybackControl::playbackNumber(const QString &text)
{
    if (text.isEmpty())
        return QString();
    // Needs at least three digits, the first not 0, and takes the whole run: "id 0045678901" gives
    // "45678901". Only this first match is tested; a later number in the text is not tried.
    static const QRegularExpression re(QStringLiteral("[1-9][0-9]+\\d{1,8}"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return QString();
    const QString number = m.captured(0);
    return KR::KrSessionOptions::isPlaybackCode(number) ? number : QString();
}

bool RecorderPlaybackControl::setDuration(qint64 seconds)
{
    if (seconds <= 0)
        return false;
    QMutexLocker lock(&m_lock);
    m_duration = seconds;
    m_sliderMaximum = low32(seconds);
    return true;
}

void RecorderPlaybackControl::startPlayback(qint64 duration)
{
    QMutexLocker lock(&m_lock);
    m_duration = duration > 0 ? duration : 0;
    m_position = 0;
    m_sliderMaximum = m_duration > 0 ? low32(m_duration) : InitialSliderMaximum;
    m_sliderValue = 0;
}

void RecorderPlaybackControl::startSelected(qint64 duration)
{
    QMutexLocker lock(&m_lock);
    m_duration = duration > 0 ? duration : 0;
    m_position = 0;
    m_sliderMaximum = low32(m_duration);
    m_sliderValue = 0;
}

void RecorderPlaybackControl::tick(bool sliderHeld)
{
    QMutexLocker lock(&m_lock);
    m_position += 1;
    // At maximum 100, position 101 gives 101 + 50 = 151. After startSelected with an unknown
    // length the range goes 0, 1, 3, 6 at positions 0, 1, 2, 4.
    if (m_duration == 0 && m_position > m_sliderMaximum)
        m_sliderMaximum = low32(m_position + m_position / 2);
    if (!sliderHeld)
        m_sliderValue = low32(qMin<qint64>(m_position, m_sliderMaximum));
}

void RecorderPlaybackControl::step(bool forward)
{
    QMutexLocker lock(&m_lock);
    // The slider value is not touched here; the next tick brings it in line unless the slider is
    // held.
    m_position += forward ? StepSeconds : -StepSeconds;
    if (m_position < 0)
        m_position = 0;
}

void RecorderPlaybackControl::gotoBeginning()
{
    QMutexLocker lock(&m_lock);
    m_position = 0;
}

bool RecorderPlaybackControl::moveTo(int value)
{
    QMutexLocker lock(&m_lock);
    const int clamped = qBound(0, value, m_sliderMaximum);
    m_sliderValue = clamped;
    // The slider value is already clamped and stored, so false just means that the position needs
    // no change: with maximum and position both 100, value 150 returns false.
    if (clamped == m_position)
        return false;
    m_position = clamped;
    return true;
}

void RecorderPlaybackControl::finish()
{
    QMutexLocker lock(&m_lock);
    if (m_position < m_sliderMaximum)
        m_sliderValue = m_sliderMaximum;
}

qint64 RecorderPlaybackControl::duration() const
{
    QMutexLocker lock(&m_lock);
    return m_duration;
}

qint64 RecorderPlaybackControl::position() const
{
    QMutexLocker lock(&m_lock);
    return m_position;
}

int RecorderPlaybackControl::sliderMaximum() const
{
    QMutexLocker lock(&m_lock);
    return m_sliderMaximum;
}

int RecorderPlaybackControl::sliderValue() const
{
    QMutexLocker lock(&m_lock);
    return m_sliderValue;
}

QString RecorderPlaybackControl::positionText(const QString &label) const
{
    QMutexLocker lock(&m_lock);
    QString text = label + QStringLiteral(": ") + Kr::durationText(low32(m_position));
    if (m_duration != 0)
        text += QStringLiteral(" - ") + Kr::durationText(low32(m_duration));
    return text;
}

long RecorderPlaybackControl::addRecentNumber(QSettings *store, const QString &number)
{
    if (!store)
        return kPlaybackFail;
    QStringList list = store->value(QLatin1String(kRecentPlaybackKey)).toStringList();
    if (number == QLatin1String("clear")) {
        list.clear();
    } else {
        // A repeated number keeps its old place in the list and nothing is written.
        if (list.contains(number))
            return 1;
        list.prepend(number);
    }
    store->setValue(QLatin1String(kRecentPlaybackKey), list);
    return 0;
}

QStringList RecorderPlaybackControl::loadRecentNumbers(QSettings *store)
{
    return store ? store->value(QLatin1String(kRecentPlaybackKey)).toStringList() : QStringList();
}
