/*
 * Forwards the tuning wizard's requests to the telephony controller and wires the controller's
 * reports to the wizard. The requests look the controller up through phone() at the moment they
 * are made and fall back to a neutral answer when there is none. The reports take the other way,
 * over the signal connections that connect() sets up once both objects exist.
 */
#include "telephony/ui/tqphonetunerphone.h"

#include "telephony/tqphone.h"
#include "telephony/ui/dialogvoiptuner.h"
#include "widgets/krslider.h"

// Call it once for a wizard: these are plain connections, so a second call would deliver each
// report twice.
bool TqphoneTunerPhone::connect(DialogVoipTuner *wizard)
{
    tqphone *phone = tqphone::existing();
    if (!phone || !wizard)
        return false;
    // The class name is needed here, since a bare connect would find this class's own function.
    QObject::connect(phone, &tqphone::SignalVoipConnected, wizard, &DialogVoipTuner::SlotVoipConnected);
    QObject::connect(phone, &tqphone::SignalVoipMicLevelChanged, wizard->micSlider(), &KrSlider::SlotVolume);
    QObject::connect(phone, &tqphone::SignalVoipSpeakerLevelChanged, wizard->speakerSlider(), &KrSlider::SlotVolume);
    QObject::connect(phone, &tqphone::SignalVoipMicGainChanged, wizard, &DialogVoipTuner::SlotVoipMicGainChanged);
    QObject::connect(phone, &tqphone::SignalVoipSpeakerGainChanged, wizard,
                     &DialogVoipTuner::SlotVoipSpeakerGainChanged);
    return true;
}

namespace {
// Looked up for each request instead of kept, so no pointer outlives the controller.
tqphone *phone() { return tqphone::existing(); }
} // namespace

// Without a controller, gains and device indexes read -1, device counts 0, and names and lists
// come back empty.
int TqphoneTunerPhone::getMicGain() { return phone() ? phone()->getMicGain() : -1; }
int TqphoneTunerPhone::getSpeakerGain() { return phone() ? phone()->getSpeakerGain() : -1; }
bool TqphoneTunerPhone::canSetMicGain() { return phone() && phone()->canSetMicGain(); }
bool TqphoneTunerPhone::canSetSpeakerGain() { return phone() && phone()->canSetSpeakerGain(); }
void TqphoneTunerPhone::setMicGain(int gain)
{
    if (phone())
        phone()->setMicGain(gain);
}
void TqphoneTunerPhone::setSpeakerGain(int gain)
{
    if (phone())
        phone()->setSpeakerGain(gain);
}
int TqphoneTunerPhone::currentMicDeviceIndex() { return phone() ? phone()->currentMicDeviceIndex() : -1; }
int TqphoneTunerPhone::currentSpeakerDeviceIndex() { return phone() ? phone()->currentSpeakerDeviceIndex() : -1; }
QString TqphoneTunerPhone::currentMicDeviceName() { return phone() ? phone()->currentMicDeviceName() : QString(); }
QString TqphoneTunerPhone::currentSpeakerDeviceName()
{
    return phone() ? phone()->currentSpeakerDeviceName() : QString();
}
QStringList TqphoneTunerPhone::micDevices() { return phone() ? phone()->micDevices() : QStringList(); }
QStringList TqphoneTunerPhone::speakerDevices() { return phone() ? phone()->speakerDevices() : QStringList(); }
int TqphoneTunerPhone::micDeviceCount() { return phone() ? phone()->micDeviceCount() : 0; }
int TqphoneTunerPhone::speakerDeviceCount() { return phone() ? phone()->speakerDeviceCount() : 0; }
void TqphoneTunerPhone::selectMicByIndex(int position)
{
    if (phone())
        phone()->selectMicByIndex(position);
}
void TqphoneTunerPhone::selectSpeakerByIndex(int position)
{
    if (phone())
        phone()->selectSpeakerByIndex(position);
}
int TqphoneTunerPhone::playSoundFile(const QString &path, int count, bool onSpeaker, int volumePercent)
{
    // The handle stays 0 when there is no controller; the result of the controller's own call is
    // not passed on.
    int handle = 0;
    if (phone())
        phone()->playSoundFile(path, count, onSpeaker, volumePercent, &handle);
    return handle;
}
void TqphoneTunerPhone::stopSound(int handle)
{
    if (phone())
        phone()->stopSound(handle);
}
