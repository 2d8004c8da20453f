/*
 * Forwards each audio call straight to the tqphone given at construction and returns its answer
 * unchanged. Nothing is cached, so device lists, indexes and mute states are read from the phone
 * at every call. The phone pointer must not be null, since every method dereferences it.
 */
#include "qmlui/scene/krphoneaudiocontrol.h"

#include "telephony/tqphone.h"

bool KrPhoneAudioControl::canSetMicGain() { return m_phone->canSetMicGain(); }
bool KrPhoneAudioControl::canSetSpeakerGain() { return m_phone->canSetSpeakerGain(); }
void KrPhoneAudioControl::setMicGain(int gain) { m_phone->setMicGain(gain); }
void KrPhoneAudioControl::setSpeakerGain(int gain) { m_phone->setSpeakerGain(gain); }
bool KrPhoneAudioControl::isMicMuted() { return m_phone->isMicMuted(); }
bool KrPhoneAudioControl::isSpeakerMuted() { return m_phone->isSpeakerMuted(); }
void KrPhoneAudioControl::setSpeakerMuted(bool muted) { m_phone->setSpeakerMute(muted); }
QStringList KrPhoneAudioControl::micDevices() { return m_phone->micDevices(); }
QStringList KrPhoneAudioControl::speakerDevices() { return m_phone->speakerDevices(); }
int KrPhoneAudioControl::currentMicDeviceIndex() { return m_phone->currentMicDeviceIndex(); }
int KrPhoneAudioControl::currentSpeakerDeviceIndex() { return m_phone->currentSpeakerDeviceIndex(); }
// Both device setters pass a fixed true as second argument; callers choose only the name.
void KrPhoneAudioControl::setMicDevice(const QString &name) { m_phone->setMicDevice(name, true); }
void KrPhoneAudioControl::setSpeakerDevice(const QString &name) { m_phone->setSpeakerDevice(name, true); }
void KrPhoneAudioControl::setRingerMuted(bool muted) { m_phone->setRingerMute(muted); }
