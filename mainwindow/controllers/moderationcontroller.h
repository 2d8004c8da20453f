#pragma once
// ModerationController: the local microphone, hand raises and moderators, kept consistent across
// the telephony controller, the meeting's roster (its records and queue of hands; the docks and
// the scene's lists follow its signals), the web service (bridge mutes, mute-all) and the other clients (the HAND media
// right, the client commands "hand" and "mute").
//
// Who may unmute: a host or moderator directly; everybody in a peer-to-peer or voice-only
// meeting; an ordinary participant only once a moderator accepted its raised hand (or a
// moderator's "mute" "0"). Without a voice call the microphone stays muted whatever is asked.
//
// Threads: GUI thread only.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include "app/core/krresult.h"
#include "meeting/meetingcapabilities.h"

class CParticipant;
class IRightsHost;
class IRightsPhoneHost;
class IRightsServiceHost;
class IRightsSharingHost;
class IRightsSharingStateHost;
class MeetingSession;
class MeetingRoster;
class QAction;
class QMenu;

class ModerationController : public QObject
{
    Q_OBJECT
public:
    ModerationController(IRightsHost &host, IRightsSharingStateHost &state, IRightsSharingHost &sharing,
                         IRightsServiceHost &service, IRightsPhoneHost &phone, MeetingSession &session,
                         const MeetingCapabilities &may, MeetingRoster *roster, QObject *parent = nullptr);
    ~ModerationController() override;
    void setRoster(MeetingRoster *roster);

    // The roster's local participant; null before the data call has one.
    CParticipant *localParticipantStatus() const;

    KrResult<void> SetPhoneMuted(bool mute);
    // The local participant's microphone as the user (fromOthers false) or a moderator, the
    // service's "muteall:" or a local command (fromOthers true) asks it.
    KrResult<void> ApplyLocalParticipantCommand(CParticipant *participant, bool mute, bool fromOthers);
    // The local participant goes to ApplyLocalParticipantCommand, any other to MuteRemoteParticipant.
    KrResult<void> SetParticipantMuted(CParticipant *participant, bool mute);
    // A host or moderator mutes or unmutes another participant; fails for anybody else.
    KrResult<void> MuteRemoteParticipant(CParticipant *participant, bool mute);
    KrResult<void> SetLocalParticipantMuted(bool mute);
    KrResult<void> SetParticipantHandRaised(CParticipant *participant, bool raised);
    KrResult<void> SetParticipantHandGranted(CParticipant *participant, bool granted);
    // Grants or revokes HAND to that call; revoking also clears its accepted hand.
    KrResult<void> GrantHand(const QString &call, bool grant);
    // Muting all spares moderators, unmuting all includes them; fails without the right.
    KrResult<void> MuteAll(bool mute, bool moderators);

    // The moderators menu: a disabled heading, a separator, then one item per listed participant
    // who may moderate (not the local one) in the order they were listed, moderators bold with
    // " (Mod)".
    void fillModeratorsMenu(QMenu *menu);
    // The host toggles the moderator right of that client; fails for anybody else.
    KrResult<void> GrantRevokeModerator(const QString &clientGuid);
    // The hand-raise list is shown to the user (a moderator in a conference with voice).
    bool isHandRaiseListShown() const { return m_handListShown; }

public slots:
    // The mute action, the phone panel's mute button and the hand-raise action.
    void SlotActionMute();
    void SlotActionMuteAll() { MuteAll(true, false); }
    void SlotActionUnMuteAll() { MuteAll(false, true); }
    void SlotGrantRevokeModerator();
    void SlotShowHandRaiseList(bool show);

signals:
    void SignalLocalMuted(bool muted);
    void SignalLocalParticipantHandRaised(bool raised);
    void SignalLocalParticipantHandGranted(bool granted);
    void SignalShowHandRaiseList(bool show);

private:
    KrResult<void> RemoteHandRaised(CParticipant *participant, bool raised);
    KrResult<void> RemoteHandGranted(CParticipant *participant, bool granted);
    KrResult<void> LocalHandRaised(CParticipant *participant, bool raised);
    void LocalHandGranted(CParticipant *participant, bool granted);
    void bridgeMute(CParticipant *participant, bool mute);
    void withdrawHand();
    void revokeAcceptance();
    void announceHandDone();
    void setAttribute(CParticipant *participant, int attribute, bool on);

    IRightsHost &m_host;
    IRightsSharingStateHost &m_state;
    IRightsSharingHost &m_sharing;
    IRightsServiceHost &m_service;
    IRightsPhoneHost &m_phone;
    MeetingSession &m_session;
    // What the local user may do: the window's one answer, which the scene asks too.
    const MeetingCapabilities &m_may;
    QPointer<MeetingRoster> m_roster;
    bool m_handListShown = false;
};
