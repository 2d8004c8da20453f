#pragma once
// IChatCommandHost: what the chat-command controller needs around it: the sharing client's
// operations, the rights and moderation state that the commands ask about and change, the
// window's boxes and attention, the chat panel. ILocalCommandHost: what the local command words
// change beyond the settings (the preferences object, the capture options, the log window, the
// crash reporter, the start options).
//
// The hub's adaptor (hosts/chatcommandwindowhost.h) answers both; tests answer them with a
// recorder standing in for the sharing client.
//
// Threads: GUI thread only.

#include <QtCore/QString>
#include <QtCore/QtGlobal>


class IChatCommandHost
{
public:
    virtual ~IChatCommandHost() = default;

    // --- Sharing client (each answers E_FAIL without one) ---
    virtual bool hasSharingClient() = 0;
    // A chat line to one call, to everybody for an empty identifier.
    virtual long sendChatLine(const QString &callGuid, const QString &text) = 0;
    virtual long sendClientCommand(const QString &callGuid, const QString &name, const QString &value) = 0;
    virtual long sendStatus(const QString &callGuid, const QString &status) = 0;
    // Also gives the local participant the built-in version and the system text.
    virtual long sendVersion(const QString &callGuid) = 0;
    // Applies the moderator right to the local user as the web service's own answer does.
    virtual long setLocalModeratorStatus(bool moderator) = 0;
    // To the sharing client and, when it exists, the recorder dialog.
    virtual long setPlaybackDuration(qint64 seconds) = 0;
    virtual long grantControl(const QString &callGuid, bool grant) = 0;
    // Who holds the remote-control right now; empty when nobody does.
    virtual QString controllerCallGuid() = 0;
    // Who holds the presentation right now; empty when nobody does.
    virtual QString presenterCallGuid() = 0;
    // The sharing client's local-moderator flag.
    virtual bool isLocalModerator() = 0;

    // --- Calls of the data call ---
    virtual QString localCallGuid() = 0;
    virtual QString recorderCallGuid() = 0;
    virtual QString playbackCallGuid() = 0;
    virtual QString lastLeftClientGuid() = 0;
    // Participant details may be logged (the participant-list right).
    virtual bool participantDetail() = 0;

    // --- Remote support ---
    // The participant this client offered support to, while that dialogue runs.
    virtual bool isSupportPartner(const QString &callGuid) = 0;
    virtual QString pendingSupportRequester() = 0;
    // A supporter accepted: it becomes the pending requester; quality 2 and clipboard sharing.
    virtual void acceptSupportOffer(const QString &callGuid) = 0;
    // The supported participant declined: clipboard sharing off, its presentation and support
    // rights withdrawn.
    virtual void withdrawSupport(const QString &callGuid) = 0;
    // The box that waits for the supporter's PIN, owned by the rights side.
    virtual bool isPinWaitOpen() = 0;
    // The supporter's answer ("PIN=" and the scrambled PIN) to the waiting box: the owner of the
    // local PIN compares it (in constant time; no PIN, no match) and closes the box, accepted or
    // not. One answer per box.
    virtual long checkSupportPin(const QString &callGuid, const QString &value) = 0;
    // The PIN entry of this client's user, run modally; 999 when closed by closePinEntry, else
    // 1 for Ok (pin filled) and 0 for Cancel.
    virtual int runPinEntry(QString *pin) = 0;
    virtual void closePinEntry(int result) = 0;
    // Remote control of the local presentation handed to a participant: whether the user (or
    // the auto-accept option) allows it.
    virtual bool allowRemoteControl(const QString &displayName) = 0;
    virtual void controlRejected() = 0;

    // --- Moderation ---
    // Mute or unmute the local participant as a command from others; E_FAIL without one.
    virtual long applyLocalMute(bool mute) = 0;
    // A participant entitled to it said that the meeting ends for this client ("zap" or "end"):
    // the end of the data call that follows is then no lost connection.
    virtual void endAnnounced(const QString &command) = 0;

    // --- Window ---
    // An information box over the login window when it shows, else the main window.
    virtual void showInfo(const QString &text) = 0;
    // A chat line is about to show: the window comes back from the tray and its button flashes.
    virtual void drawAttention() = 0;

    // --- Chat panel and participant list ---
    virtual void setEmoticonsEnabled(bool on) = 0;
    virtual void showChatLine(const QString &callGuid, const QString &text, bool isPrivate) = 0;
    // Text in the local chat panel, from nobody.
    virtual void showLocalLine(const QString &text) = 0;

    // --- Voice ---
    virtual bool hasTelephony() = 0;
    // Redials the meeting's voice leg once, after delayMs.
    virtual void scheduleRedial(int delayMs) = 0;
};

class ILocalCommandHost
{
public:
    virtual ~ILocalCommandHost() = default;
    virtual void restoreWindow() = 0;
    // As a command from others; E_FAIL without a local participant.
    virtual long applyLocalMute(bool mute) = 0;
    virtual void setEmoticonsEnabled(bool on) = 0;
    virtual long sendChatLine(const QString &callGuid, const QString &text) = 0;
    virtual long setAudioInLatency(int latency) = 0;
    virtual long setAudioOutLatency(int latency) = 0;
    virtual long setGipTolerance(int tolerance) = 0;
    virtual long setUseGip(bool on) = 0;
    virtual long setUseJp2k(bool on) = 0;
    virtual long setUseDriver(bool on) = 0;
    // 10 ms later, the log window's upload of the log or of a screenshot.
    virtual void uploadLogsLater() = 0;
    virtual void uploadScreenshotLater() = 0;
    // As if given as a start option.
    virtual void handleStartOption(const QString &option) = 0;
    // A crash report of the running process, without ending it; false without a reporter.
    virtual bool generateCrashReport() = 0;
};
