#pragma once
// KrAudioControl: the telephony operations the scene's audio controls use (gains, mutes, devices,
// the ringer). KrPhoneAudioControl maps them to the telephony controller; tests use a fake.

#include <QtCore/QStringList>

class KrAudioControl
{
public:
    virtual ~KrAudioControl() = default;
    virtual bool canSetMicGain() = 0;
    virtual bool canSetSpeakerGain() = 0;
    virtual void setMicGain(int gain) = 0;
    virtual void setSpeakerGain(int gain) = 0;
    virtual bool isMicMuted() = 0;
    virtual bool isSpeakerMuted() = 0;
    virtual void setSpeakerMuted(bool muted) = 0;
    virtual QStringList micDevices() = 0;
    virtual QStringList speakerDevices() = 0;
    virtual int currentMicDeviceIndex() = 0;
    virtual int currentSpeakerDeviceIndex() = 0;
    // An approximate name match is allowed.
    virtual void setMicDevice(const QString &name) = 0;
    virtual void setSpeakerDevice(const QString &name) = 0;
    // Silences the ringing of incoming calls (the tool bars' speaker button), or lets it ring.
    virtual void setRingerMuted(bool muted) = 0;
};
