#pragma once
// ICallStateMeetingHost: what the call-state reactions (CallStateController) ask of the meeting's
// call: the sharing client's session and its end, the call-state store's channels, the rights
// part's automatic remote support, the dial and data-call controllers and the recorder dialog.
// Answered by the hub's CallStateWindowHost (with ICallStateHost and ICallStateServicesHost).
//
// Threads: GUI thread only.

#include <QtCore/QString>

#include <optional>

#include "app/core/krresult.h"

class ICallStateMeetingHost
{
public:
    virtual ~ICallStateMeetingHost() = default;

    // --- Session ---
    virtual bool isLocalModerator() = 0;
    virtual QString accessCode() = 0;
    // The data call is peer to peer with voice.
    virtual bool isPeerToPeerVoice() = 0;
    virtual bool isRecordingSession() = 0;
    virtual void setAllowRecord(bool allowed) = 0;

    // --- Automatic remote support and redial ---
    virtual bool isAutoRemoteMode() = 0;
    // The start option that redials after every disconnect, as it stands now: a link that a later
    // start hands over may switch it on or off.
    virtual bool reconnectAlways() = 0;
    virtual void startAutoRemote() = 0;
    // Sets the automatic remote-support notice's text; false when the notice does not exist.
    virtual bool setAutoRemoteNoticeText(const QString &text) = 0;
    virtual void redial() = 0;
    // The last data call ended without the user (the server went away or the connection broke),
    // and the access code of its meeting.
    virtual bool lastCallLost() = 0;
    virtual QString lostAccessCode() = 0;
    // The voice call the sharing client dialled last belongs to no meeting the client is in: the
    // connection of its meeting was lost, or its join failed, and nothing was dialled since. The
    // access code of that meeting; null when there is no such call.
    virtual std::optional<QString> strayVoiceMeeting() = 0;
    // Ends the voice calls.
    virtual void hangUpVoice() = 0;

    // --- Recording and playback ---
    virtual QString recorderCallGuid() = 0;
    virtual void setPlaybackCallGuid(const QString &callGuid) = 0;
    virtual void confirmRecordStarted(bool started) = 0;
    // The recorder dialog's answer; fails without a dialog.
    virtual KrResult<void> confirmPlaybackStarted(bool started) = 0;
};
