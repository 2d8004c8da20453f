#pragma once
// TqphoneTunerPhone: the audio tuning wizard's telephony controller in the program: tqphone,
// reached when asked (it may come and go; without it the wizard's requests do nothing). connect()
// hands the controller's reports to the wizard.
//
// Threads: GUI thread only.

#include "telephony/ui/ivoiptunerhost.h"

class DialogVoipTuner;

class TqphoneTunerPhone : public IVoipTunerPhone
{
public:
    // The controller's connects, level display and gains, to the wizard; false without one.
    static bool connect(DialogVoipTuner *wizard);

    int getMicGain() override;
    int getSpeakerGain() override;
    bool canSetMicGain() override;
    bool canSetSpeakerGain() override;
    void setMicGain(int gain) override;
    void setSpeakerGain(int gain) override;
    int currentMicDeviceIndex() override;
    int currentSpeakerDeviceIndex() override;
    QString currentMicDeviceName() override;
    QString currentSpeakerDeviceName() override;
    QStringList micDevices() override;
    QStringList speakerDevices() override;
    int micDeviceCount() override;
    int speakerDeviceCount() override;
    void selectMicByIndex(int position) override;
    void selectSpeakerByIndex(int position) override;
    int playSoundFile(const QString &path, int count, bool onSpeaker, int volumePercent) override;
    void stopSound(int handle) override;
};
