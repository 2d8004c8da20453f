#pragma once
// IPhoneVoice: the telephony controller as the window's phone side uses it (tqphone in the
// program, reached when asked: it may come and go; hosts/tqphonevoice.h).
//
// IPhoneWindowHost: what the phone side needs from the window and its neighbours that are not
// its own: dialog parents, the data call, the web service's event report, the participant dock,
// the status line and the transfer dialog (hosts/phonewindowhost.h, which also answers the
// settings' seam, IPhoneSetupHost). Tests answer them with recorders.
//
// Threads: GUI thread only.

#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include "app/core/krresult.h"

class QWidget;

class IPhoneVoice
{
public:
    virtual ~IPhoneVoice() = default;
    // The controller exists; without it gains, mute, tones and registration do nothing.
    virtual bool exists() = 0;
    // A voice call of any line is up or being set up.
    virtual bool isCallActive() = 0;
    virtual bool isMicMuted() = 0;
    virtual bool acceptCall(int call, const QString &url) = 0;
    virtual void rejectBusy(int call) = 0;
    virtual void hangUp(int call) = 0;
    // tone is a dial-pad tone id; playLocally false sends it without playing it here.
    virtual void sendTone(int call, int tone, bool playLocally) = 0;
    virtual void setMicGain(int gain) = 0;
    virtual void setSpeakerGain(int gain) = 0;
    virtual bool canSetMicGain() = 0;
    virtual bool canSetSpeakerGain() = 0;
    virtual KrResult<void> setRegistered(bool registered, bool force) = 0;
    // A new engine for the configured server.
    virtual void resetVoipServer() = 0;
    // Fails when the engine refused; the error's text is the engine's code.
    virtual KrResult<void> transferCall(int call, const QString &destination) = 0;
};

class IPhoneWindowHost
{
public:
    virtual ~IPhoneWindowHost() = default;
    // The main window: the incoming-call dialog's parent.
    virtual QWidget *window() = 0;
    // The login window while it is visible, else the main window.
    virtual QWidget *dialogParent() = 0;
    // Shows the main window (normal when minimised) and makes it the active window.
    virtual void showAndActivate() = 0;
    // The meeting join link for the access code (guest marker unless option n is off).
    virtual QString meetingJoinUrl(const QString &accessCode) = 0;
    virtual void enableLoginInputs() = 0;
    virtual void refreshLogInfo() = 0;
    virtual void reportClientEvent(const QVariantMap &details) = 0;
    // The status line's call-status text; empty restores its default.
    virtual void setCallStatusText(const QString &text) = 0;
    // The local participant's Muted attribute in the participant dock, then the status broadcast.
    virtual void setLocalMuted(bool muted) = 0;
    virtual void showAudioTuningWizard() = 0;
    // The transfer dialog: the number the user confirmed, empty when cancelled.
    virtual QString askTransferNumber() = 0;
    // A typed transfer target as a number to dial (empty when it is none).
    virtual QString dialNumberOf(const QString &text) = 0;
};
