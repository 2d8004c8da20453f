/*
 * Lets code that knows just the KrAudioControl interface work on a tqphone; the calls sit in the
 * source file, so a forward declaration is enough here.
 */
#pragma once
// KrPhoneAudioControl: the audio sliders' operations on the telephony controller.

#include "qmlui/data/kraudiocontrol.h"

class tqphone;

class KrPhoneAudioControl : public KrAudioControl
{
public:
    explicit KrPhoneAudioControl(tqphone *phone) : m_phone(phone) {}

    bool canSetMicGain() override;
    bool canSetSpeakerGain() override;
    void setMicGain(int gain) override;
    void setSpeakerGain(int gain) override;
    bool isMicMuted() override;
    bool isSpeakerMuted() override;
    void setSpeakerMuted(bool muted) override;
    QStringList micDevices() override;
    QStringList speakerDevices() override;
    int currentMicDeviceIndex() override;
    int currentSpeakerDeviceIndex() override;
    void setMicDevice(const QString &name) override;
    void setSpeakerDevice(const QString &name) override;
    void setRingerMuted(bool muted) override;

private:
    // Not owned: nothing here deletes it, so the phone must outlive this object.
    tqphone *m_phone;
};
