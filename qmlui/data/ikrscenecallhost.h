#pragma once
// IKrSceneCallHost: the meeting's calls as the QtQuick scene and its data see them: dialling and
// leaving, presenting, and the local user's place in the meeting. Answered by the main window's
// scene host (its dial and rights parts) and installed with it in KrScene (see ikrscenehost.h).
// Whether a call is up and whether the local user presents, the scene reads on the meeting
// session (IKrSceneHost::session).

#include <QtCore/QString>

namespace KR {

class IKrSceneCallHost
{
public:
    virtual ~IKrSceneCallHost() = default;

    // --- Calls and dialling ---
    virtual void dial(const QString &code, bool voice, bool data, bool remember) = 0;
    // call -1 hangs up every call; askStopRecording false hangs up without asking about the recording.
    virtual void hangUp(int call, bool askStopRecording) = 0;
    virtual void setPendingDial(const QString &code) = 0;
    virtual void dialNow() = 0;
    virtual void enableAutoRemote(const QString &code) = 0;
    // The room page loads the service's portal again (after a dial from the scene, for instance).
    virtual void refreshWebView() = 0;
    virtual QString lastDialedNumber() = 0;
    // True while a start-up dial is pending (the first call arms it).
    virtual bool scheduleInitialDial() = 0;
    virtual void actionDisconnect() = 0;
    virtual void actionDisconnectAll(bool end) = 0;
    // Leave, asking a host or moderator whether to end the meeting for everyone: the window's dial
    // part decides who may end it, asks and sends the request, as for its own menu's leave action.
    virtual void leavePromptForEnd() = 0;

    // --- Presenting ---
    virtual void actionStartPresentation() = 0;
    virtual void actionPausePresentation() = 0;
    virtual void actionStopPresentation() = 0;

    // --- The local user ---
    // A presentation runs and is shown to the local user, or the local user presents.
    virtual bool hasPresenter() = 0;
    virtual bool isGuestParticipantListAllowed() = 0;
};

} // namespace KR
