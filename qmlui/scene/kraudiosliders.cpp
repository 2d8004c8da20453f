/*
 * Puts the two gain sliders and the playback slider into the scene and keeps them in step with the
 * audio control, the tuning wizard and the viewer. The widget an item holds follows from
 * widgetName(): a flag (m_tunerOpen or m_found) changes the name, and the claimWidget() call after
 * it takes the widget or gives it up, so the flag has to be set first. sceneJoined() makes the
 * connections that drive the rest. The audio control is looked up afresh for each operation,
 * because scene, host or control may be absent.
 */
#include "qmlui/scene/kraudiosliders.h"

#include <QtGui/QCursor>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

#include "app/core/kr.h"
#include "app/core/krwin.h"
#include "qmlui/data/kraudiocontrol.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krrecorderlink.h"
#include "qmlui/data/krviewerlink.h"
#include "qmlui/scene/krwidgetregistry.h"

namespace {

// Null when any link of the chain from scene to host to control is missing, so one check by the
// caller covers all three.
KrAudioControl *sceneAudio(const KR::KrScene *scene)
{
    KR::IKrSceneAudioHost *host = scene ? scene->audioHost() : nullptr;
    return host ? host->audio() : nullptr;
}

} // namespace

// The microphone starts with an invalid size, so tunerClosed() leaves its maximum size alone until
// both setMaxWidth() and setMaxHeight() have given a value of zero or more. The speaker starts
// with a usable 100 by 21.
KrAudioSliderItem::KrAudioSliderItem(bool input, QQuickItem *parent)
    : KrProxyItem(parent), m_input(input), m_maxSize(input ? QSize() : QSize(100, 21))
{
}

void KrAudioSliderItem::sceneJoined(KR::KrScene *scene)
{
    connect(scene, &KR::KrScene::SignalAudioTunerOpened, this, &KrAudioSliderItem::tunerOpened);
    connect(scene, &KR::KrScene::SignalAudioTunerClosed, this, &KrAudioSliderItem::tunerClosed);
}

KrAudioSliderItem::~KrAudioSliderItem()
{
    // The menu is created without a parent, so the item has to delete it; if it was never opened
    // the pointer is null and nothing happens.
    delete m_menu.data();
}

QString KrAudioSliderItem::widgetName() const
{
    // While the wizard is open it shows its sliders itself.
    if (m_tunerOpen)
        return QString();
    return m_input ? KrSceneNames::widget(KrSceneWidget::SliderMic) : KrSceneNames::widget(KrSceneWidget::SliderSpeaker);
}

void KrAudioSliderItem::widgetEmbedded(QWidget *widget)
{
    widget->setAttribute(Qt::WA_NoSystemBackground);
}

bool KrAudioSliderItem::isMuted()
{
    KrAudioControl *audio = sceneAudio(scene());
    // Without an audio control the item reports itself as not muted.
    if (!audio)
        return false;
    return m_input ? audio->isMicMuted() : audio->isSpeakerMuted();
}

void KrAudioSliderItem::toggleMute()
{
    if (m_input) {
        // The main window mutes the local participant and tells the others.
        if (KR::IKrSceneAudioHost *host = scene()->audioHost())
            host->setLocalParticipantMuted(!host->isMicMuted());
    } else if (KrAudioControl *audio = sceneAudio(scene())) {
        audio->setSpeakerMuted(!audio->isSpeakerMuted());
    }
}

void KrAudioSliderItem::showDevices(QObject *object)
{
    KrAudioControl *audio = sceneAudio(scene());
    // The menu is made once and refilled on later calls; connecting it again each time would make
    // one choice run changeDevice() several times.
    if (!m_menu) {
        m_menu = new QMenu;
        connect(m_menu, &QMenu::triggered, this, &KrAudioSliderItem::changeDevice);
    }
    m_menu->clear();
    const QStringList devices = audio ? (m_input ? audio->micDevices() : audio->speakerDevices()) : QStringList();
    // Without an audio control the list is empty and the index is -1, which matches no entry, so
    // only the volume entry is offered and nothing is bold.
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
    KR::KrScene *scene = this->scene();
    if (!scene)
        return;
    QWidget *main = scene->mainWidget();
    const QPoint g = main ? main->mapToGlobal(QPoint(-2, -16)) : QPoint();
    // With the item at (200, 300) in the scene and the main widget's corner at (50, 40) on the
    // screen, g is (48, 24) and the menu opens at (261, 382), that is 11 to the right of the
    // item's corner and 42 below it.
    scene->execMenu(m_menu, QPoint(p.x() + g.x() + 13, p.y() + g.y() + 58));
}

void KrAudioSliderItem::changeDevice(QAction *device)
{
    KrAudioControl *audio = sceneAudio(scene());
    // Device entries carry no data, so valid data marks the volume entry, which must not be taken
    // for a device name. The device is then chosen by the entry's text.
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
    // The default of -1 stands for "nothing saved" and leaves the slider and the device as they
    // are; a saved 0 is a real value and is applied.
    const int gain = Kr::settingInt(m_input ? QStringLiteral("pref_mic_gain") : QStringLiteral("pref_speaker_gain"), -1);
    if (gain < 0)
        return;
    // Slider and device are set separately, so the saved gain reaches the audio control even while
    // no slider is embedded here.
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget()))
        slider->setValue(gain);
    if (KrAudioControl *audio = sceneAudio(scene())) {
        if (m_input)
            audio->setMicGain(gain);
        else
            audio->setSpeakerGain(gain);
    }
}

void KrAudioSliderItem::tunerOpened()
{
    // Fetched before the claim, because the item no longer holds the slider afterwards and its
    // scene-specific attribute and size still have to be undone.
    QWidget *slider = widget();
    // widgetName() returns an empty name from here on, which is what makes the following claim let
    // go.
    m_tunerOpen = true;
    claimWidget(); // gives the slider up
    if (slider) {
        slider->setAttribute(Qt::WA_NoSystemBackground, false);
        slider->setMaximumSize(100, 21);
    }
    // The speaker item hears the same signal; leaving this to the microphone item alone tells the
    // host once.
    if (m_input) {
        if (KR::IKrSceneAudioHost *host = scene()->audioHost())
            host->setAudioTunerOpen(true);
    }
}

void KrAudioSliderItem::tunerClosed()
{
    // As on opening, only the microphone item acts on the calls and the wizard, so the calls are
    // hung up once.
    if (m_input) {
        if (KR::IKrSceneCallHost *calls = scene()->callHost())
            calls->hangUp(-1, false); // every call, without asking about the recording
        if (KR::IKrSceneAudioHost *audio = scene()->audioHost())
            audio->setAudioTunerOpen(false);
    }
    // Cleared before the claim so that widgetName() names the slider again and the item can take
    // it back.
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
}

void KrAudioInputSlider::sceneJoined(KR::KrScene *scene)
{
    // The base call connects the wizard's signals; without it the slider would not be given up
    // when the wizard opens.
    KrAudioSliderItem::sceneJoined(scene);
    connect(scene, &KR::KrScene::SignalAudioDevicesChanged, this, &KrAudioInputSlider::SlotAudioDevicesChanged);
}

bool KrAudioInputSlider::isAudioInputSliderSupported()
{
    KrAudioControl *audio = sceneAudio(scene());
    return audio && audio->canSetMicGain();
}

void KrAudioInputSlider::showInputDevicesContext(QObject *object)
{
    showDevices(object);
}

void KrAudioInputSlider::SlotAudioDevicesChanged()
{
    // The scene is told first, and the saved gain is applied afterwards.
    emit audioInputDeviceChanged();
    audioDevicesChanged();
}

KrAudioOutputSlider::KrAudioOutputSlider(QQuickItem *parent) : KrAudioSliderItem(false, parent)
{
}

void KrAudioOutputSlider::sceneJoined(KR::KrScene *scene)
{
    KrAudioSliderItem::sceneJoined(scene);
    connect(scene, &KR::KrScene::SignalAudioDevicesChanged, this, &KrAudioOutputSlider::SlotAudioDevicesChanged);
}

bool KrAudioOutputSlider::isAudioOutputSliderSupported()
{
    KrAudioControl *audio = sceneAudio(scene());
    return audio && audio->canSetSpeakerGain();
}

void KrAudioOutputSlider::SlotAudioDevicesChanged()
{
    emit audioOutputDeviceChanged();
    audioDevicesChanged();
}

KrRecordedVideoSlider::KrRecordedVideoSlider(QQuickItem *parent) : KrProxyItem(parent)
{
    // Disabled until a playback starts; widgetEmbedded() copies this state to the slider when it
    // arrives.
    setEnabled(false);
    setObjectName(QStringLiteral("videoSliderProxy"));
}

void KrRecordedVideoSlider::sceneJoined(KR::KrScene *scene)
{
    connect(scene, &KR::KrScene::SignalPlaybackStarted, this, &KrRecordedVideoSlider::SlotPlaybackStarted);
    connect(scene, &KR::KrScene::SignalQmlViewFinishedLoaded, this, &KrRecordedVideoSlider::initialize);
    if (KR::IKrSceneSharingHost *host = scene->sharingHost()) {
        if (KR::KrRecorderLink *recorder = host->recordDialog())
            connect(recorder, &KR::KrRecorderLink::SignalPaused, this, &KrRecordedVideoSlider::SlotPausedVideo);
    }
}

void KrRecordedVideoSlider::initialize()
{
    // This runs whenever the scene reports that it has loaded. The flag keeps the viewer's signals
    // from being connected twice, while a missing viewer leaves it false so that the next load
    // tries again.
    if (!m_found) {
        KR::IKrSceneSharingHost *host = scene()->sharingHost();
        if (KR::KrViewerLink *viewer = host ? host->viewer() : nullptr) {
            connect(viewer, &KR::KrViewerLink::SignalShowSliderToolTip, this,
                    &KrRecordedVideoSlider::SlotShowSliderToolTip);
            connect(viewer, &KR::KrViewerLink::SignalPlayDurationChanged, this,
                    &KrRecordedVideoSlider::SlotPlayDurationChanged);
            connect(viewer, &KR::KrViewerLink::SignalPlayPositionChanged, this,
                    &KrRecordedVideoSlider::SlotPlayPositionChanged);
            // Needed before the claim: until it is set, widgetName() is empty and there is nothing
            // to take.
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
    // The end of a playback puts the slider back to its start.
    if (!b) {
        if (auto *s = qobject_cast<QAbstractSlider *>(slider))
            s->setValue(0);
    }
}

void KrRecordedVideoSlider::SlotShowSliderToolTip(const QPoint &, const QString &text)
{
    // The point that comes with the signal is ignored; the tip appears at the mouse pointer,
    // already in the screen coordinates showText() expects.
    QToolTip::showText(QCursor::pos(), text);
}

void KrRecordedVideoSlider::SlotPlayPositionChanged(const QString &strPlayPosition)
{
    m_position = strPlayPosition;
    emit playPositionChanged();
}

void KrRecordedVideoSlider::SlotPlayDurationChanged(const QString &strPlayDuration)
{
    m_duration = strPlayDuration;
    emit playDurationChanged();
}

#include "moc_kraudiosliders.cpp"
