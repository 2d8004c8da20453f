#pragma once
// IChatCommandHost: what the chat-command controller asks of the sharing client: its requests
// (chat lines, commands, status, version, rights) and the state of the data call the commands
// ask about (who presents, controls, records, plays back, left last); the local call is the
// meeting session's, which the controller reads itself. Remote support is IChatSupportHost, what
// the channel changes in this client (boxes, chat panel, microphone, redial) IChatReactionHost.
// ILocalCommandHost: what the local command words change beyond the settings (the preferences
// object, the capture options, the log window, the crash reporter, the start options).
//
// The hub's adaptor (hosts/chatcommandwindowhost.h) answers all four; tests answer them with a
// recorder standing in for the sharing client.
//
// Threads: GUI thread only.

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include "app/core/krresult.h"


class IChatCommandHost
{
public:
    virtual ~IChatCommandHost() = default;

    // --- Sharing client (each fails without one) ---
    virtual bool hasSharingClient() = 0;
    // A chat line to one call, to everybody for an empty identifier.
    virtual KrResult<void> sendChatLine(const QString &callGuid, const QString &text) = 0;
    virtual KrResult<void> sendClientCommand(const QString &callGuid, const QString &name, const QString &value) = 0;
    virtual KrResult<void> sendStatus(const QString &callGuid, const QString &status) = 0;
    // Also gives the local participant the built-in version and the system text.
    virtual KrResult<void> sendVersion(const QString &callGuid) = 0;
    // Applies the moderator right to the local user as the web service's own answer does.
    virtual KrResult<void> setLocalModeratorStatus(bool moderator) = 0;
    // To the sharing client and, when it exists, the recorder dialog.
    virtual KrResult<void> setPlaybackDuration(qint64 seconds) = 0;
    virtual KrResult<void> grantControl(const QString &callGuid, bool grant) = 0;
    // Who holds the remote-control right now; empty when nobody does.
    virtual QString controllerCallGuid() = 0;
    // Who holds the presentation right now; empty when nobody does.
    virtual QString grantedPresenterCallGuid() const = 0;
    // The sharing client's local-moderator flag.
    virtual bool isLocalModerator() = 0;

    // --- Calls of the data call ---
    virtual QString recorderCallGuid() = 0;
    virtual QString playbackCallGuid() = 0;
    virtual QString lastLeftClientGuid() = 0;
    // Participant details may be logged (the participant-list right).
    virtual bool participantDetail() = 0;

    // A participant entitled to it said that the meeting ends for this client ("zap" or "end"):
    // the end of the data call that follows is then no lost connection.
    virtual void endAnnounced(const QString &command) = 0;
};

class ILocalCommandHost
{
public:
    virtual ~ILocalCommandHost() = default;
    virtual void restoreWindow() = 0;
    // As a command from others; fails without a local participant.
    virtual KrResult<void> applyLocalMute(bool mute) = 0;
    virtual void setEmoticonsEnabled(bool on) = 0;
    virtual KrResult<void> sendChatLine(const QString &callGuid, const QString &text) = 0;
    virtual KrResult<void> setAudioInLatency(int latency) = 0;
    virtual KrResult<void> setAudioOutLatency(int latency) = 0;
    virtual KrResult<void> setGipTolerance(int tolerance) = 0;
    virtual KrResult<void> setUseGip(bool on) = 0;
    virtual KrResult<void> setUseJp2k(bool on) = 0;
    virtual KrResult<void> setUseDriver(bool on) = 0;
    // 10 ms later, the log window's upload of the log or of a screenshot.
    virtual void uploadLogsLater() = 0;
    virtual void uploadScreenshotLater() = 0;
    // As if given as a start option.
    virtual void handleStartOption(const QString &option) = 0;
    // A crash report of the running process, without ending it; false without a reporter.
    virtual bool generateCrashReport() = 0;
};
