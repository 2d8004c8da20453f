#pragma once
// MeetingSession: the meeting as the local user is in it: the active session, whether a call is
// up, the local user's roles and call GUIDs, the presentation grant, the microphone. Several
// consumers ask these same questions (the docks' and menu's roles, the scene, the sharing link,
// the whiteboard, the tray, the updater); the hub answers all of them from here, so each is
// answered once.
//
// The hub's controllers and wiring set the state; consumers read it through their host adaptors
// and follow the change signals. A setter emits its signal only when the value changed, except
// setActiveSession, which always announces the session it was given.
//
// The data call's life is told here once: the sharing client's reports of its start and end come
// in by startCall/endCall, and callStarted/callEnded are the one pair every consumer takes (the
// hub connects them in the order they must run, see wiring/calllifewiring.cpp).
//
// Threads: GUI thread only; sources on other threads reach the setters by queued connection.

#include <QtCore/QObject>
#include <QtCore/QString>

#include "meeting/meetingroles.h"
#include "service/cactivesession.h"

class MeetingSession : public QObject
{
    Q_OBJECT
    // The call's state for the scene to bind to.
    Q_PROPERTY(bool inCall READ isInCall NOTIFY inCallChanged)
    Q_PROPERTY(bool dataConnected READ isDataConnected NOTIFY dataConnectedChanged)
public:
    explicit MeetingSession(QObject *parent = nullptr);
    ~MeetingSession() override;

    CActiveSession activeSession() const { return m_activeSession; }
    // A data call is connected or a voice call is active.
    bool isInCall() const { return m_inCall; }
    // The data call is connected.
    bool isDataConnected() const { return m_dataConnected; }
    // The voice call is connected.
    bool isVoiceConnected() const { return m_voiceConnected; }
    // A data or voice call is being set up: dialled, neither connected nor given up yet. It may be
    // so while the other channel is connected already.
    bool isConnecting() const { return m_connecting; }
    // A channel is connected or being set up: a call from its dialling to its end (also a late
    // voice call being ended, which the hub does not take for the meeting's: isInCall).
    bool isCallBusy() const { return m_dataConnected || m_voiceConnected || m_connecting; }
    bool isLocalModerator() const { return m_localModerator; }
    bool isLocalHost() const { return m_localHost; }
    bool isLocalPresenter() const { return m_localPresenter; }
    QString localCallGuid() const { return m_localCallGuid; }
    // Whom the data server's presentation grant names, as the sharing client reports it (its
    // presenterCallGuid); empty while no grant stands. Remote-control requests go to this call.
    // MeetingRoster::flaggedPresenterCallGuid, which names the presenter on screen, also follows
    // the participants' status reports, so the two differ at moments.
    QString grantedPresenterCallGuid() const { return m_grantedPresenterCallGuid; }
    bool isMicMuted() const { return m_micMuted; }
    // The other participants' roles that let their commands and grants pass.
    MeetingRoles &roles() { return m_roles; }
    const MeetingRoles &roles() const { return m_roles; }

    void setActiveSession(const CActiveSession &session);
    void setInCall(bool inCall);
    void setDataConnected(bool connected);
    void setVoiceConnected(bool connected);
    void setConnecting(bool connecting);
    void setLocalModerator(bool moderator);
    void setLocalHost(bool host);
    void setLocalPresenter(bool presenter);
    void setLocalCallGuid(const QString &callGuid);
    void setGrantedPresenterCallGuid(const QString &callGuid);
    void setMicMuted(bool muted);

    // The data call connected (its call id, whether it is encrypted) and ended. Every report is
    // announced, an end also when no start came before it (a connect that was given up late): the
    // consumers reset either way. The answers above stay the state store's (isInCall,
    // isDataConnected, isVoiceConnected, isConnecting): these are the moments, not the state.
    void startCall(const QString &callGuid, bool encrypted);
    void endCall();

signals:
    void activeSessionChanged(const CActiveSession &session);
    void inCallChanged(bool inCall);
    void dataConnectedChanged(bool connected);
    void voiceConnectedChanged(bool connected);
    void connectingChanged(bool connecting);
    void localModeratorChanged(bool moderator);
    void localHostChanged(bool host);
    void localPresenterChanged(bool presenter);
    void localCallGuidChanged(const QString &callGuid);
    void grantedPresenterCallGuidChanged(const QString &callGuid);
    void micMutedChanged(bool muted);
    void callStarted(const QString &callGuid, bool encrypted);
    void callEnded();

private:
    CActiveSession m_activeSession;
    bool m_inCall = false;
    bool m_dataConnected = false;
    bool m_voiceConnected = false;
    bool m_connecting = false;
    bool m_localModerator = false;
    bool m_localHost = false;
    bool m_localPresenter = false;
    QString m_localCallGuid;
    QString m_grantedPresenterCallGuid;
    bool m_micMuted = false;
    MeetingRoles m_roles;
};
