#pragma once
// IKrSceneAudioHost: the meeting's audio as the QtQuick scene sees it: the sliders' telephony
// operations, the local microphone, the audio tuning wizard and the speakerphone. Answered by the
// main window's scene host (telephony, the phone side and the preferences dialog) and installed
// with it in KrScene (see ikrscenehost.h).

class KrAudioControl;

namespace KR {

class IKrSceneAudioHost
{
public:
    virtual ~IKrSceneAudioHost() = default;

    // The telephony operations of the audio sliders and the ringer (null while there is no
    // telephony).
    virtual KrAudioControl *audio() = 0;

    // --- The local microphone ---
    virtual bool isMicMuted() = 0;
    // Mutes or unmutes the local participant and tells the others.
    virtual void setLocalParticipantMuted(bool muted) = 0;

    // --- The audio tuning wizard ---
    virtual bool isAudioTunerVisible() = 0;
    virtual void setAudioTunerOpen(bool open) = 0;
    // Shows the wizard (in a meeting it first asks whether to leave it) and hides it.
    virtual void showAudioTuningWizard() = 0;
    virtual void hideAudioTuningWizard() = 0;

    // --- The speakerphone: switched from the scene's button, and whether it is offered at all
    // (voice enabled and a speakerphone configured) ---
    virtual void toggleSpeakerPhone() = 0;
    virtual bool isSpeakerPhoneConfiguredAndVoipEnabled() = 0;
};

} // namespace KR
