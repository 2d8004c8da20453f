// KrViewer: the playback controls of a recording: the viewer's own estimate of the position,
// its text, the slider, and the recorder commands the buttons send to the owner.

#include "corvaview/ui/customframe.h"
#include "corvaview/ui/krviewer.h"
#include "corvaview/ui/titlebar.h"
#include "platform/krhresult.h"
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>

namespace KR {

namespace {
// The values index m_buttons, so their order must match the rows of the table in
// BuildPlaybackControls. Play is 2, the third row, and SlotPlayTimer changes the icon of that
// button.
enum Button { GotoBegin, StepBack, Play, Stop, StepForward, GotoEnd };
}

QToolButton *KrViewer::MakeToolButton(titlebar *bar, QHBoxLayout *strip, const QString &toolTip, const QString &icon)
{
    auto *b = new QToolButton(bar);
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(true);
    b->setIcon(QIcon(icon));
    b->setToolTip(toolTip);
    strip->addWidget(b);
    return b;
}

// Fills m_buttons from one table and creates the slider and the duration label.
// SetPlaybackDuration and SlotPlayTimer use these without a null test, so this has to run before
// them; SetWasRecorded tests m_strip instead.
void KrViewer::BuildPlaybackControls(titlebar *bar, QHBoxLayout *layout, int index)
{
    m_strip = new QHBoxLayout;
    m_strip->setSpacing(1);
    m_strip->setContentsMargins(0, 0, 0, 0);
    m_strip->setSizeConstraint(QLayout::SetNoConstraint);
    const struct {
        const char *toolTip;
        const char *icon;
        void (KrViewer::*slot)();
    } buttons[] = {
        {QT_TR_NOOP("Play From Beginning"), "media_beginning", &KrViewer::SlotBtnPlayGotoBegin},
        {QT_TR_NOOP("Step Back"), "media_step_back", &KrViewer::SlotBtnPlayStepBack},
        {QT_TR_NOOP("Play"), "media_play", &KrViewer::SlotBtnPlayStart},
        {QT_TR_NOOP("Stop"), "media_stop", &KrViewer::SlotBtnPlayStop},
        {QT_TR_NOOP("Step Forward"), "media_step_forward", &KrViewer::SlotBtnPlayStepForward},
        {QT_TR_NOOP("Goto End"), "media_end", &KrViewer::SlotBtnPlayGotoEnd},
    };
    for (int i = 0; i < 6; ++i) {
        m_buttons[i] = MakeToolButton(bar, m_strip, tr(buttons[i].toolTip),
                                      QStringLiteral(":/Images/Resources/%1.png").arg(QLatin1String(buttons[i].icon)));
        // Queued, so a handler runs from the event loop after the button has finished its own
        // click handling.
        connect(m_buttons[i], &QToolButton::clicked, this, buttons[i].slot, Qt::QueuedConnection);
    }
    // The slider is the model behind the client's own slider; it is not placed in the strip.
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setParent(this, Qt::Widget);
    m_slider->hide();
    m_slider->setMinimumSize(0, m_stripSize.height());
    m_slider->setMaximumSize(0xFFFFFF, m_stripSize.height());
    // Without tracking, value() keeps its old number during a drag while sliderPosition() follows
    // the mouse. The recording is therefore not asked to jump at each mouse move, only when the
    // drag ends.
    m_slider->setTracking(false);
    m_slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    connect(m_slider, &QSlider::sliderMoved, this, &KrViewer::SlotSliderPlayMoved, Qt::QueuedConnection);
    connect(m_slider, &QSlider::sliderPressed, this, &KrViewer::SlotSliderPlayPressed, Qt::QueuedConnection);
    connect(m_slider, &QSlider::sliderReleased, this, &KrViewer::SlotSliderPlayReleased, Qt::QueuedConnection);
    connect(m_slider, &QSlider::actionTriggered, this, &KrViewer::SlotSliderPlayAction, Qt::QueuedConnection);
    m_durationLabel = new QLabel(tr("Play Duration"), bar);
    m_durationLabel->setFont(font());
    m_durationLabel->setMinimumSize(0, m_stripSize.height());
    m_durationLabel->setMaximumSize(0xFFFFFF, m_stripSize.height());
    m_strip->addWidget(m_durationLabel);
    layout->insertLayout(index, m_strip, 500);
}

// Switches the viewer between live and recorded display. An unchanged state returns KR_S_FALSE and
// does nothing unless force is set, which applies the state again, for example to controls built
// after the flag was set.
long KrViewer::SetWasRecorded(bool recorded, bool force)
{
    if (recorded == m_wasRecorded && !force)
        return KR_S_FALSE;
    m_wasRecorded = recorded;
    UpdatePlayTimer();
    // Before the controls exist only the flag and the timer are updated.
    if (m_strip) {
        m_frame->titleBar()->setButtonSpacer(!recorded);
        for (QToolButton *b : m_buttons)
            b->setVisible(recorded);
        m_durationLabel->setVisible(recorded);
    }
    if (recorded)
        QTimer::singleShot(500, this, &KrViewer::SlotSetViewerVisible);
    return KR_S_OK;
}

// Zero and negative lengths are refused, so a known duration is not overwritten by an unknown one.
// Length and slider maximum change under one lock, because the timer tick reads both.
long KrViewer::SetPlaybackDuration(qint64 seconds)
{
    if (seconds <= 0)
        return KR_S_FALSE;
    {
        QMutexLocker playback(&m_playbackLock);
        m_duration = seconds;
        m_slider->setMaximum(int(quint32(seconds)));
    }
    // Emitted after the lock is released, so a directly connected slot can call PlaybackPosition,
    // which takes the same lock.
    emit SignalPlayDurationChanged(FormatDuration(int(seconds)));
    return KR_S_OK;
}

qint64 KrViewer::PlaybackPosition()
{
    QMutexLocker playback(&m_playbackLock);
    return m_position;
}

// Days and hours appear only when they are not zero; minutes and seconds are always there. 65
// gives "01:05", 3725 gives "01:02:05", and 90061 gives "1.01:01:01": one day, then 25 - 24 hours,
// 1501 - 1500 minutes and 1 second.
QString KrViewer::FormatDuration(int s)
{
    if (s <= 0)
        return tr("00:00");
    const int days = s / 86400;
    const int hours = s / 3600 - days * 24;
    const int minutes = s / 60 - (s / 3600) * 60;
    const int seconds = s % 60;
    QString text;
    if (days)
        text += QStringLiteral("%1.").arg(days);
    if (hours)
        text += QStringLiteral("%1:").arg(hours, 2, 10, QLatin1Char('0'));
    text += QStringLiteral("%1:").arg(minutes, 2, 10, QLatin1Char('0'));
    text += QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0'));
    return text;
}

// m_labelText remembers the last text set here, so a tick that produces the same text does not
// touch the label.
void KrViewer::SetPlaybackText(const QString &text)
{
    if (text == m_labelText)
        return;
    m_labelText = text;
    m_durationLabel->setText(text);
}

// Advances the estimate by one second per tick; nothing is asked of the recorder. m_tickCount is 0
// on the first tick after a change between playing and paused, and that tick does the work needed
// once per change.
void KrViewer::SlotPlayTimer()
{
    if (m_paused) {
        // The position stands still during a pause, so the text is written once. Later ticks only
        // make the icon blink: plain on even counts, green on odd ones.
        if (m_tickCount == 0) {
            QString position, duration;
            {
                QMutexLocker playback(&m_playbackLock);
                position = FormatDuration(int(m_position));
                duration = FormatDuration(int(m_duration));
            }
            SetPlaybackText(tr("Paused") + QStringLiteral(" [%1 - %2]").arg(position, duration));
        }
        m_buttons[Play]->setIcon(QIcon(m_tickCount % 2 ? QStringLiteral(":/Images/Resources/media_play_green.png")
                                                       : QStringLiteral(":/Images/Resources/media_play.png")));
    } else {
        if (m_tickCount == 0)
            m_buttons[Play]->setIcon(QIcon(QStringLiteral(":/Images/Resources/media_pause.png")));
        QStringList positions;
        QString text;
        {
            QMutexLocker playback(&m_playbackLock);
            ++m_position;
            positions << FormatDuration(int(m_position));
            if (m_duration != 0) {
                // The estimate can run ahead of the recording, so it is held at the length. With
                // position and duration both 60, the tick lists "01:01" and then "01:00", which
                // leaves listeners with the held value.
                if (m_position > m_duration) {
                    m_position = m_duration;
                    positions << FormatDuration(int(m_position));
                }
                text = QStringLiteral("[%1 - %2]").arg(FormatDuration(int(m_position)), FormatDuration(int(m_duration)));
            } else {
                // With no known length the range grows with the position: reaching 100 with a
                // maximum of 99 sets the maximum to 150, so the slider never sits beyond its end.
                if (m_position > m_slider->maximum())
                    m_slider->setMaximum(int(m_position + m_position / 2));
                text = QStringLiteral("[%1]").arg(FormatDuration(int(m_position)));
            }
            // During a drag the slider belongs to the user. Otherwise setValue moves it without
            // emitting actionTriggered, so a tick does not come back as a jump request.
            if (!m_sliderPressed)
                m_slider->setValue(int(m_position));
        }
        // The texts were collected under the lock and are emitted outside it, so slots are free to
        // call back into the viewer.
        for (const QString &p : qAsConst(positions))
            emit SignalPlayPositionChanged(p);
        SetPlaybackText(text);
    }
    ++m_tickCount;
}

// Takes over the playing state without sending a recorder command; the next tick then restores the
// pause icon.
void KrViewer::SlotPlayGo()
{
    m_tickCount = 0;
    m_paused = false;
}

void KrViewer::SlotPauseGo()
{
    m_tickCount = 0;
    m_paused = true;
}

// One button both pauses and resumes. Icon and tool tip change at once instead of waiting for the
// next tick, and they name what the next click will do.
void KrViewer::SlotBtnPlayStart()
{
    m_tickCount = 0;
    m_paused = !m_paused;
    m_buttons[Play]->setToolTip(m_paused ? tr("Resume Play") : tr("Pause Play"));
    m_buttons[Play]->setIcon(QIcon(m_paused ? QStringLiteral(":/Images/Resources/media_play_green.png")
                                            : QStringLiteral(":/Images/Resources/media_pause.png")));
    if (m_owner)
        m_owner->RecorderPause(m_paused);
}

void KrViewer::SlotBtnPlayStop()
{
    if (m_owner)
        m_owner->HangUp();
}

void KrViewer::SlotBtnPlayFastForward()
{
    m_fast = !m_fast;
    if (m_owner)
        m_owner->RecorderPlayFast(m_fast);
}

// The estimate goes to 0 and is announced before the owner is asked to play, and the lock is
// already released by then.
void KrViewer::SlotBtnPlayGotoBegin()
{
    {
        QMutexLocker playback(&m_playbackLock);
        m_position = 0;
    }
    emit SignalPlayPositionChanged(FormatDuration(0));
    if (m_owner)
        m_owner->RecorderPlay(true);
}

// Moves the estimate and keeps it in range. With a duration of 100, a step of 10 from 95 gives 105
// and is held at 100; a step of -10 from 4 gives -6 and is held at 0. An unknown duration sets no
// upper limit.
void KrViewer::StepPlayback(int seconds, bool forward)
{
    QString text;
    {
        QMutexLocker playback(&m_playbackLock);
        m_position += seconds;
        if (forward && m_position >= m_duration && m_duration > 0)
            m_position = m_duration;
        if (m_position < 0)
            m_position = 0;
        text = FormatDuration(int(m_position));
    }
    emit SignalPlayPositionChanged(text);
}

void KrViewer::SlotBtnPlayStepForward()
{
    StepPlayback(StepSeconds, true);
    if (m_owner)
        m_owner->RecorderJump(true);
    // A jump also ends a pause: the local flag, the listeners and the recorder are all told to go
    // on.
    m_paused = false;
    emit SignalPlaybackResume();
    if (m_owner)
        m_owner->RecorderPause(false);
    emit SignalPlayOnJump();
}

void KrViewer::SlotBtnPlayGotoEnd()
{
    qint64 duration = 0;
    {
        QMutexLocker playback(&m_playbackLock);
        duration = m_duration;
    }
    // Without a known length there is no end to go to: a step forward is the best there is.
    if (duration <= 0) {
        // The step sends its own jump, resume and signals, so returning here keeps them from going
        // out twice.
        SlotBtnPlayStepForward();
        return;
    }
    {
        QMutexLocker playback(&m_playbackLock);
        m_position = duration;
    }
    emit SignalPlayPositionChanged(FormatDuration(int(duration)));
    if (m_owner)
        m_owner->RecorderJumpTo(int(duration));
    m_paused = false;
    emit SignalPlaybackResume();
    if (m_owner)
        m_owner->RecorderPause(false);
    emit SignalPlayOnJump();
}

void KrViewer::SlotBtnPlayStepBack()
{
    StepPlayback(-StepSeconds, false);
    if (m_owner)
        m_owner->RecorderJump(false);
    m_paused = false;
    emit SignalPlaybackResume();
    if (m_owner)
        m_owner->RecorderPause(false);
    emit SignalPlayOnJump();
}

void KrViewer::SlotSliderPlayPressed()
{
    // SlotPlayTimer reads the flag under the same lock before it moves the slider.
    QMutexLocker playback(&m_playbackLock);
    m_sliderPressed = true;
}

// Only previews the target in a tip; m_position stays untouched until the drag ends.
void KrViewer::SlotSliderPlayMoved(int value)
{
    QString text;
    {
        QMutexLocker playback(&m_playbackLock);
        text = QStringLiteral("[%1 - %2]").arg(FormatDuration(value), FormatDuration(int(m_duration)));
    }
    m_slider->setToolTip(text);
    // Finds where the handle is along the slider. With width 200, range 100 and position 50 it is
    // at 100, and the tip goes 40 pixels left of that and 15 above the slider. The product is
    // taken in 64 bits, as long recordings could overflow an int.
    const int range = m_slider->maximum() - m_slider->minimum();
    // A slider without a range has no place for the tip but its start.
    const int along = range > 0 ? int(qint64(m_slider->width()) * (m_slider->sliderPosition() - m_slider->minimum()) / range) : 0;
    const QPoint point = m_slider->pos() + QPoint(along - 40, -15);
    emit SignalShowSliderToolTip(point, m_slider->toolTip());
}

void KrViewer::SlotSliderPlayAction(int action)
{
    if (action < QAbstractSlider::SliderSingleStepAdd || action > QAbstractSlider::SliderMove)
        return;
    // sliderPosition() holds the requested place, whereas value() may lag behind it without
    // tracking.
    const int c = m_slider->sliderPosition();
    bool changed = false;
    {
        QMutexLocker playback(&m_playbackLock);
        // If SlotSliderPlayReleased has already stored this position, there is nothing left to do,
        // and the recorder does not get the same jump twice.
        if (c != m_position) {
            m_sliderPressed = false;
            m_position = c;
            changed = true;
        }
    }
    if (!changed)
        return;
    emit SignalPlayPositionChanged(FormatDuration(c));
    m_slider->setToolTip(tr("Playback Position"));
    if (m_owner)
        m_owner->RecorderJumpTo(c);
}

void KrViewer::SlotSliderPlayReleased()
{
    const int value = m_slider->value();
    {
        QMutexLocker playback(&m_playbackLock);
        m_sliderPressed = false;
        m_position = value;
    }
    emit SignalPlayPositionChanged(FormatDuration(value));
    m_slider->setToolTip(tr("Playback Position"));
    if (m_owner)
        m_owner->RecorderJumpTo(value);
    // Letting go of the slider during a pause also resumes the playback.
    if (m_paused) {
        if (m_owner)
            m_owner->RecorderPause(false);
        emit SignalPlaybackResume();
    }
}

void KrViewer::SlotAdjustSlider()
{
    m_slider->move(m_slider->x(), m_buttons[GotoBegin]->y() - 10);
}

} // namespace KR
