#include "qmlui/scene/kraudiosliders.h"

#include <QtGui/QCursor>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

#include "app/core/kr.h"
#include "app/core/krwin.h"
#include "qmlui/scene/ikrscenemainwindow.h"
#include "qmlui/scene/kraudiocontrol.h"
#include "qmlui/scene/krscenecontext.h"
#include "qmlui/scene/krwidgetregistry.h"

KrAudioSliderItem::KrAudioSliderItem(bool input, QQuickItem *parent)
    : KrProxyItem(parent), m_input(input), m_maxSize(input ? QSize() : QSize(100, 21))
{
    KrSceneContext *context = KrSceneContext::instance();
    connect(context, &KrSceneContext::SignalAudioTunerOpened, this, &KrAudioSliderItem::tunerOpened);
    connect(context, &KrSceneContext::SignalAudioTunerClosed, this, &KrAudioSliderItem::tunerClosed);
}

KrAudioSliderItem::~KrAudioSliderItem()
{
    delete m_menu.data();
}

QString KrAudioSliderItem::widgetName() const
{
    // While the wizard is open it shows its sliders itself.
    if (m_tunerOpen)
        return QString();
    return m_input ? QStringLiteral("sliderMic") : QStringLiteral("sliderSpeaker");
}

void KrAudioSliderItem::widgetEmbedded(QWidget *widget)
{
    widget->setAttribute(Qt::WA_NoSystemBackground);
}

bool KrAudioSliderItem::isMuted()
{
    KrAudioControl *audio = KrSceneContext::instance()->audio();
    if (!audio)
        return false;
    return m_input ? audio->isMicMuted() : audio->isSpeakerMuted();
}

void KrAudioSliderItem::toggleMute()
{
    KrSceneContext *context = KrSceneContext::instance();
    if (m_input) {
        // The main window mutes the local participant and tells the others.
        if (IKrSceneMainWindow *main = context->mainWindow())
            main->setLocalParticipantMuted(!main->isMicMuted());
    } else if (KrAudioControl *audio = context->audio()) {
        audio->setSpeakerMuted(!audio->isSpeakerMuted());
    }
}

void KrAudioSliderItem::showDevices(QObject *object)
{
    KrSceneContext *context = KrSceneContext::instance();
    KrAudioControl *audio = context->audio();
    if (!m_menu) {
        m_menu = new QMenu;
        connect(m_menu, &QMenu::triggered, this, &KrAudioSliderItem::changeDevice);
    }
    m_menu->clear();
    const QStringList devices = audio ? (m_input ? audio->micDevices() : audio->speakerDevices()) : QStringList();
    const int current = audio ? (m_input ? audio->currentMicDeviceIndex() : audio->currentSpeakerDeviceIndex()) : -1;
    for (int i = 0; i < devices.size(); ++i) {
        QAction *action = m_menu->addAction(devices.at(i));
        if (i == current) {
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
        }
    }
    m_menu->addSeparator();
    QAction *volume = m_menu->addAction(tr("Volume Control"));
    // The menu's own triggered signal would take it for a device.
    volume->setData(QStringLiteral("volumeControl"));
    connect(volume, &QAction::triggered, this, &KrAudioSliderItem::showVolumeControl);

    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item)
        return;
    const QPoint p = item->mapToScene(QPointF(0, 0)).toPoint();
    QWidget *main = context->mainWidget();
    const QPoint g = main ? main->mapToGlobal(QPoint(-2, -16)) : QPoint();
    context->execMenu(m_menu, QPoint(p.x() + g.x() + 13, p.y() + g.y() + 58));
}

void KrAudioSliderItem::changeDevice(QAction *device)
{
    KrAudioControl *audio = KrSceneContext::instance()->audio();
    if (!audio || !device || device->data().isValid())
        return;
    if (m_input)
        audio->setMicDevice(device->text());
    else
        audio->setSpeakerDevice(device->text());
}

void KrAudioSliderItem::showVolumeControl()
{
    KrWin::openSoundControlPanel(m_input ? 1 : 0);
}

void KrAudioSliderItem::audioDevicesChanged()
{
    if (!Kr::isSettingsOpen())
        return;
    const int gain = Kr::settingInt(m_input ? QStringLiteral("pref_mic_gain") : QStringLiteral("pref_speaker_gain"), -1);
    if (gain < 0)
        return;
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget()))
        slider->setValue(gain);
    if (KrAudioControl *audio = KrSceneContext::instance()->audio()) {
        if (m_input)
            audio->setMicGain(gain);
        else
            audio->setSpeakerGain(gain);
    }
}

void KrAudioSliderItem::tunerOpened()
{
    QWidget *slider = widget();
    m_tunerOpen = true;
    claimWidget(); // gives the slider up
    if (slider) {
        slider->setAttribute(Qt::WA_NoSystemBackground, false);
        slider->setMaximumSize(100, 21);
    }
    if (m_input) {
        if (IKrSceneMainWindow *main = KrSceneContext::instance()->mainWindow())
            main->setAudioTunerOpen(true);
    }
}

void KrAudioSliderItem::tunerClosed()
{
    if (m_input) {
        if (IKrSceneMainWindow *main = KrSceneContext::instance()->mainWindow()) {
            main->hangUpAll();
            main->setAudioTunerOpen(false);
        }
    }
    m_tunerOpen = false;
    claimWidget();
    if (QWidget *slider = widget()) {
        if (!m_input)
            slider->setEnabled(true);
        if (m_maxSize.isValid())
            slider->setMaximumSize(m_maxSize);
    }
}

KrAudioInputSlider::KrAudioInputSlider(QQuickItem *parent) : KrAudioSliderItem(true, parent)
{
    connect(KrSceneContext::instance(), &KrSceneContext::SignalAudioDevicesChanged, this,
            &KrAudioInputSlider::SlotAudioDevicesChanged);
}

bool KrAudioInputSlider::isAudioInputSliderSupported()
{
    KrAudioControl *audio = KrSceneContext::instance()->audio();
    return audio && audio->canSetMicGain();
}

void KrAudioInputSlider::showInputDevicesContext(QObject *object)
{
    showDevices(object);
}

void KrAudioInputSlider::SlotAudioDevicesChanged()
{
    emit audioInputDeviceChanged();
    audioDevicesChanged();
}

KrAudioOutputSlider::KrAudioOutputSlider(QQuickItem *parent) : KrAudioSliderItem(false, parent)
{
    connect(KrSceneContext::instance(), &KrSceneContext::SignalAudioDevicesChanged, this,
            &KrAudioOutputSlider::SlotAudioDevicesChanged);
}

bool KrAudioOutputSlider::isAudioOutputSliderSupported()
{
    KrAudioControl *audio = KrSceneContext::instance()->audio();
    return audio && audio->canSetSpeakerGain();
}

void KrAudioOutputSlider::showOutputDevicesContext(QObject *object)
{
    showDevices(object);
}

void KrAudioOutputSlider::SlotAudioDevicesChanged()
{
    emit audioOutputDeviceChanged();
    audioDevicesChanged();
}

KrRecordedVideoSlider::KrRecordedVideoSlider(QQuickItem *parent) : KrProxyItem(parent)
{
    KrSceneContext *context = KrSceneContext::instance();
    connect(context, &KrSceneContext::SignalPlaybackStarted, this, &KrRecordedVideoSlider::SlotPlaybackStarted);
    connect(context, &KrSceneContext::SignalQmlViewFinishedLoaded, this, &KrRecordedVideoSlider::initialize);
    if (QObject *recorder = context->object(QStringLiteral("recordDialog")))
        connect(recorder, SIGNAL(SignalPaused(bool)), this, SLOT(SlotPausedVideo(bool)));
    setEnabled(false);
    setObjectName(QStringLiteral("videoSliderProxy"));
}

void KrRecordedVideoSlider::initialize()
{
    if (!m_found) {
        QObject *viewer = KrSceneContext::instance()->object(QStringLiteral("viewer"));
        if (viewer) {
            connect(viewer, SIGNAL(SignalShowSliderToolTip(QPoint, QString)), this,
                    SLOT(SlotShowSliderToolTip(QPoint, QString)));
            connect(viewer, SIGNAL(SignalPlayDurationChanged(QString)), this, SLOT(SlotPlayDurationChanged(QString)));
            connect(viewer, SIGNAL(SignalPlayPositionChanged(QString)), this, SLOT(SlotPlayPositionChanged(QString)));
            m_found = true;
            claimWidget();
        }
    }
    update();
}

void KrRecordedVideoSlider::widgetEmbedded(QWidget *widget)
{
    widget->setEnabled(isEnabled());
    widget->setAttribute(Qt::WA_NoSystemBackground);
    widget->update();
}

void KrRecordedVideoSlider::SlotPlaybackStarted(bool b)
{
    QWidget *slider = widget();
    if (!slider)
        return;
    setEnabled(b);
    slider->setEnabled(b);
    if (!b) {
        if (auto *s = qobject_cast<QAbstractSlider *>(slider))
            s->setValue(0);
    }
}

void KrRecordedVideoSlider::SlotShowSliderToolTip(QPoint, QString text)
{
    QToolTip::showText(QCursor::pos(), text);
}

void KrRecordedVideoSlider::SlotPlayPositionChanged(QString strPlayPosition)
{
    m_position = strPlayPosition;
    emit playPositionChanged();
}

void KrRecordedVideoSlider::SlotPlayDurationChanged(QString strPlayDuration)
{
    m_duration = strPlayDuration;
    emit playDurationChanged();
}
