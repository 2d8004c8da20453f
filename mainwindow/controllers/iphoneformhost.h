#pragma once
// IPhoneFormHost: the window's phone controls as the phone side shows its state on them: the
// phone dock's number field, Accept and Dial buttons, the gain sliders and their pictures, the
// Mute button, the speakerphone, VoIP and tuning-wizard actions and the phone dock itself
// (hosts/phoneformhost.h over the window's form; tests answer with a recorder). A control the form
// lacks is skipped: its setters do nothing and its questions answer false or empty.
//
// Threads: GUI thread only.

#include <QtCore/QString>
#include <QtCore/QStringList>

class IPhoneFormHost
{
public:
    virtual ~IPhoneFormHost() = default;

    virtual void setAcceptEnabled(bool enabled) = 0;
    // The Dial button enabled with its tool tip, and the number field writable.
    virtual void setDialReady() = 0;

    // The number field, completing from the recent numbers (see setRecentNumbers); without one
    // nothing can be typed (read-only) and nothing is completed.
    virtual bool hasNumberField() = 0;
    virtual bool isNumberReadOnly() = 0;
    virtual QString numberText() = 0;
    virtual void setNumberText(const QString &text) = 0;
    // The numbers the field completes from, inline and whatever their letter case: the first list
    // (a field that completes already keeps its own), one more at the end, or none.
    virtual void setRecentNumbers(const QStringList &numbers) = 0;
    virtual void addRecentNumber(const QString &number) = 0;
    virtual void clearRecentNumbers() = 0;

    // The sliders show a gain; a slider the user moves reports to the controller by itself.
    virtual void showMicGain(int value) = 0;
    virtual void showSpeakerGain(int value) = 0;
    // The sliders with their pictures, shown only where the devices' gains can be set.
    virtual void setGainControlsVisible(bool mic, bool speaker) = 0;
    // The microphone picture and the Mute button's icon.
    virtual void showMicMuted(bool muted) = 0;

    virtual bool isSpeakerPhoneChecked() = 0;
    virtual void setSpeakerPhoneChecked(bool checked) = 0;
    // The action's icon: the telephone when on, the headset when off.
    virtual void showSpeakerPhone(bool on) = 0;
    virtual void setSpeakerPhoneVisible(bool visible) = 0;

    virtual void setAudioWizardVisible(bool visible) = 0;
    // The Enable/Disable VoIP action's text and icon for the phone's state, and whether it may be
    // triggered now.
    virtual void showVoipAction(bool phoneEnabled, bool usable) = 0;
    virtual void setVoipActionVisible(bool visible) = 0;

    virtual bool isPhoneDockVisible() = 0;
    virtual void setPhoneDockTemporarilyHidden(bool hidden) = 0;
};
