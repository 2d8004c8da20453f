#pragma once
// The audio tuning wizard's two seams.
//
// IVoipTunerPhone: the telephony controller's device, gain and sound operations (tqphone in the
// program, TqphoneTunerPhone; a stand-in in tests). Its reports reach the wizard's slots.
//
// IVoipTunerHost: what the wizard asks of the main window: test calls placed and ended, reports
// to the web service, leaving a meeting, hiding the window while the wizard runs, the scene's
// windows shown again, the connectivity test, opening an address and the sound panel. The hub answers it; tests answer it with a recorder.
//
// Threads: GUI thread only.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

class QUrl;

class IVoipTunerPhone
{
public:
    virtual ~IVoipTunerPhone() = default;
    virtual int getMicGain() = 0;
    virtual int getSpeakerGain() = 0;
    virtual bool canSetMicGain() = 0;
    virtual bool canSetSpeakerGain() = 0;
    virtual void setMicGain(int gain) = 0;
    virtual void setSpeakerGain(int gain) = 0;
    virtual int currentMicDeviceIndex() = 0;
    virtual int currentSpeakerDeviceIndex() = 0;
    virtual QString currentMicDeviceName() = 0;
    virtual QString currentSpeakerDeviceName() = 0;
    virtual QStringList micDevices() = 0;
    virtual QStringList speakerDevices() = 0;
    virtual int micDeviceCount() = 0;
    virtual int speakerDeviceCount() = 0;
    virtual void selectMicByIndex(int position) = 0;
    virtual void selectSpeakerByIndex(int position) = 0;
    // Plays a sound file on the speaker (true) or the ringer; the handle for stopSound, 0 for none.
    virtual int playSoundFile(const QString &path, int count, bool onSpeaker, int volumePercent) = 0;
    virtual void stopSound(int handle) = 0;
};

class IVoipTunerHost
{
public:
    virtual ~IVoipTunerHost() = default;
    // A voice-only call, not remembered.
    virtual void dialVoice(const QString &number) = 0;
    // Ends every voice call without asking about a recording.
    virtual void hangUpAll() = 0;
    virtual void reportClientEvent(const QVariantMap &details) = 0;
    // A meeting call is connected; leaving it.
    virtual bool isConnectedCall() = 0;
    virtual void disconnectMeeting() = 0;
    // The main window hides while the wizard runs (true) and comes back (false).
    virtual void hideForModalDialog(bool hide) = 0;
    // The scene's windows are shown again (the window's close button).
    virtual void showAllWindows() = 0;
    virtual void pressDialPadKey(char key) = 0;
    // The connectivity test of the preferences; runs to its end.
    virtual void testNetwork() = 0;
    virtual void openUrl(const QUrl &url) = 0;
    // The system's sound panel: 0 playback, 1 recording.
    virtual void openSoundControlPanel(int page) = 0;
};
