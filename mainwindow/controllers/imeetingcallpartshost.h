#pragma once
// IMeetingCallPartsHost: the window's other parts a dial, a leave and the data call's events
// reach: the scene's session facade and notifications, the feedback panel, the whiteboard and its
// workbooks, the recorder, the audio tuning wizard, the phone controller's registration and
// records, the chat channel, the viewer and the log window. Answered by the hub's
// MeetingCallWindowHost (with IMeetingCallHost and IMeetingCallServiceHost), mostly as signals
// the wiring connects to those parts.
//
// Threads: GUI thread only.

#include <QtCore/QString>

class IMeetingCallPartsHost
{
public:
    virtual ~IMeetingCallPartsHost() = default;

    // --- Scene ---
    // The scene's session facade and its notifications.
    virtual void setSessionConnecting(bool connecting) = 0;
    virtual void emitSessionConnectedChanged() = 0;
    virtual void setNewRoom() = 0;
    // Null-safe: nothing happens without the scene's notification object.
    virtual bool hasSceneNotifications() = 0;
    virtual void sendSceneCommand(const QString &json) = 0;
    // The meeting's feedback page in the scene, at its height.
    virtual void showFeedback(const QString &url, int height) = 0;

    // --- Whiteboard ---
    // Opens a workbook file locally, unshared: it reaches a meeting only when the user shares it.
    virtual void openWorkbook(const QString &path) = 0;
    // Saves the shared slide of the whiteboard before a moderator leaves a live meeting.
    virtual void saveSharedSlide() = 0;

    // --- Recorder ---
    // A recording of the meeting runs that the user may be asked to stop.
    virtual bool isRecordingToStop() = 0;
    virtual void stopRecording() = 0;
    // Recording that starts with a presentation.
    virtual void startAutoRecording() = 0;

    // --- Voice: the tuning wizard and the phone controller ---
    virtual void showAudioTuningWizard() = 0;
    virtual bool isTuningWizardTestCallUp() = 0;
    // Registers (or signs out) the voice account.
    virtual void setVoipRegistered(bool registered) = 0;
    // The number and its display text become the last outgoing call and a recent number.
    virtual void rememberLastOutgoing(const QString &number, const QString &display) = 0;
    virtual void setPhoneMuted(bool muted) = 0;

    // --- Chat channel, viewer, log window ---
    virtual void broadcastLocalStatus(const QString &callGuid) = 0;
    // The viewer's scaling kept for the next meeting.
    virtual void keepViewerScale() = 0;
    virtual void refreshLogInfo() = 0;
};
