/*
 * Applies mute, hand-raise and moderator requests and keeps the phone, the voice bridge, the
 * sharing client and the roster's participant marks in step. Requests about a participant split
 * into local and remote. The local side runs through ApplyLocalParticipantCommand(), where the
 * meeting's state and the user's role decide whether the microphone switches at once or a hand
 * goes up instead. The remote side needs host or moderator rights to mute, and tells the bridge,
 * the roster and the participant's client. The marks HandRaised and HandRaiseAccepted link the
 * steps: one call leaves them behind and the next one decides by them.
 */
#include "mainwindow/meeting/moderationcontroller.h"

#include "app/core/krlog.h"
#include "mainwindow/meeting/irightshost.h"
#include "mainwindow/meeting/irightsphonehost.h"
#include "mainwindow/meeting/irightsservicehost.h"
#include "mainwindow/meeting/irightssharinghost.h"
#include "mainwindow/meeting/irightssharingstatehost.h"
#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"
#include "mainwindow/meeting/rightscontroller.h"
#include "meeting/cparticipant.h"
#include "platform/krresult.h"

#include <QtGui/QFont>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

// The roster may be null and may be replaced later through setRoster(), so every use of it tests
// the pointer first.
ModerationController::ModerationController(IRightsHost &host, IRightsSharingStateHost &state,
                                           IRightsSharingHost &sharing, IRightsServiceHost &service,
                                           IRightsPhoneHost &phone, MeetingSession &session, MeetingRoster *roster,
                                           QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_state(state)
    , m_sharing(sharing)
    , m_service(service)
    , m_phone(phone)
    , m_session(session)
    , m_roster(roster)
{
}

ModerationController::~ModerationController() = default;

void ModerationController::setRoster(MeetingRoster *roster) { m_roster = roster; }

CParticipant *ModerationController::localParticipantStatus() const
{
    return m_roster ? m_roster->localParticipant() : nullptr;
}

void ModerationController::setAttribute(CParticipant *participant, int attribute, bool on)
{
    // With a roster the change goes through it; without one the mark is set directly, so the
    // participant must not be null.
    if (m_roster)
        m_roster->setParticipantAttribute(participant, attribute, on);
    else
        participant->setAttribute(attribute, on);
}

// Acts on the participant's voice channel at the service, apart from the local microphone that
// SetPhoneMuted() switches. Muting the local user usually takes both.
void ModerationController::bridgeMute(CParticipant *participant, bool mute)
{
    m_service.bridgeMute(m_state.accessCode(), participant->voiceChannel(), mute);
}

// Takes back the user's own request to speak. revokeAcceptance() takes back the permission already
// given, as a grant of false to the local call.
void ModerationController::withdrawHand() { m_sharing.requestMedia(RightsController::HAND, false); }

void ModerationController::revokeAcceptance()
{
    m_sharing.grantMedia(m_session.localCallGuid(), RightsController::HAND, false);
}

void ModerationController::announceHandDone()
{
    m_sharing.sendClientCommand(QString(), QStringLiteral("hand"), QStringLiteral("done"));
}

long ModerationController::SetPhoneMuted(bool mute)
{
    if (!m_phone.hasPhone())
        return KR_E_FAIL;
    KrLog::log(QStringLiteral("VoIP SetPhoneMuted() "), 99);
    const long r = m_phone.setMicMute(mute);
    CParticipant *local = localParticipantStatus();
    // The Muted mark follows only when the phone answered exactly 0, so the roster does not show a
    // mute that the phone refused.
    if (r == 0 && local)
        setAttribute(local, EParticipantAttribute::Muted, mute);
    m_session.setMicMuted(mute);
    emit SignalLocalMuted(mute);
    return r;
}

// The cases are tried in order and the first that fits wins: no voice call, no data call, a
// command from others, a call without moderation, a host or moderator, and last the ordinary
// participant. Moving one changes who must ask before speaking. fromOthers marks a command that is
// carried out without asking for a hand.
long ModerationController::ApplyLocalParticipantCommand(CParticipant *p, bool mute, bool fromOthers)
{
    // Without a participant there is no hand, mark or bridge channel to handle, so only the phone
    // is set.
    if (!p) {
        KrLog::log(QStringLiteral("VoIP SetLocalMuted() "), 99);
        if (m_phone.hasPhone())
            m_phone.setMicMute(mute);
        return 0;
    }
    if (!m_state.hasSharingClient() || !m_phone.hasPhone())
        return KR_E_FAIL;
    // Both marks are read before any request goes out, because the branches below change them
    // while still deciding by the state at entry.
    const bool raised = p->attribute(EParticipantAttribute::HandRaised);
    const bool accepted = p->attribute(EParticipantAttribute::HandRaiseAccepted);
    long r = 0;
    if (!m_phone.isVoiceCallActive()) {
        // Nothing to speak into: the microphone stays muted whatever was asked.
        r = SetPhoneMuted(true);
    } else if (!m_state.isDataCallConnected()) {
        // Without a connected data call the hand requests are left out; only the bridge and the
        // microphone are switched.
        bridgeMute(p, mute);
        r = SetPhoneMuted(mute);
    } else if (fromOthers) {
        // The command settles the question the hand was asking, so the hand comes down for a mute
        // and an unmute alike.
        if (raised)
            withdrawHand();
        bridgeMute(p, mute);
        r = SetPhoneMuted(mute);
        // A mute from others also ends an earlier acceptance, so an ordinary participant has to
        // raise a hand again to speak. An unmute leaves the acceptance alone.
        if (mute) {
            if (accepted) {
                revokeAcceptance();
                p->setAttribute(EParticipantAttribute::HandRaiseAccepted, false);
            }
            announceHandDone();
        }
    } else if (m_state.isPeerToPeer() || m_state.isVoiceOnlyCall()) {
        // Nobody has to give permission in these calls: the microphone follows the request
        // directly, and a hand left up or accepted is cleared away.
        if (raised)
            withdrawHand();
        bridgeMute(p, mute);
        SetPhoneMuted(mute);
        if (raised || accepted) {
            if (accepted) {
                revokeAcceptance();
                p->setAttribute(EParticipantAttribute::HandRaiseAccepted, false);
            }
            announceHandDone();
        }
        r = m_roster ? m_roster->dequeueHand(p) : 0;
    } else if (m_state.clientIsHost() || m_state.clientIsModerator()) {
        // A host or moderator speaks without asking, so a hand still up has no purpose and is
        // withdrawn.
        bridgeMute(p, mute);
        r = SetPhoneMuted(mute);
        if (raised) {
            withdrawHand();
            announceHandDone();
            emit SignalLocalParticipantHandRaised(false);
        }
    } else if (mute) {
        bridgeMute(p, true);
        r = SetPhoneMuted(true);
        if (raised)
            withdrawHand();
        if (accepted)
            revokeAcceptance();
        // With both marks cleared, the next unmute finds neither an accepted nor a raised hand and
        // reaches the last branch, which asks to speak anew.
        setAttribute(p, EParticipantAttribute::HandRaised, false);
        setAttribute(p, EParticipantAttribute::HandRaiseAccepted, false);
        announceHandDone();
    } else if (accepted) {
        // The accepted hand is what lets an ordinary participant open the microphone; a request
        // still pending is no longer needed.
        if (raised)
            withdrawHand();
        bridgeMute(p, false);
        r = SetPhoneMuted(false);
        emit SignalLocalParticipantHandRaised(false);
    } else if (raised) {
        // Lowering an unanswered hand: the microphone stays muted.
        withdrawHand();
        announceHandDone();
        emit SignalLocalParticipantHandRaised(false);
    } else {
        // An ordinary participant asks to speak; the microphone waits for a moderator.
        m_sharing.requestMedia(RightsController::HAND, true);
        // The hand was down on entry to this branch, so the mark is read again to pick up a change
        // the request may already have caused.
        emit SignalLocalParticipantHandRaised(p->attribute(EParticipantAttribute::HandRaised));
    }
    m_host.updateActionsWidget();
    // The phone is asked for its state instead of repeating the request, as the two can differ: an
    // unmute without a voice call ends muted, and so does a request to speak.
    if (r == 0)
        emit SignalLocalMuted(m_phone.isMicMuted());
    return r;
}

long ModerationController::SetParticipantMuted(CParticipant *participant, bool mute)
{
    if (!participant)
        return KR_E_FAIL;
    // The local user's own wish goes in with fromOthers false, so an ordinary participant's unmute
    // may become a raised hand.
    if (participant->isLocal())
        return ApplyLocalParticipantCommand(participant, mute, false);
    return MuteRemoteParticipant(participant, mute);
}

// The entry for commands from others: in a connected call an unmute opens the microphone at once,
// where SetParticipantMuted() might only raise a hand.
long ModerationController::SetLocalParticipantMuted(bool mute)
{
    CParticipant *local = localParticipantStatus();
    if (!local)
        return KR_E_FAIL;
    return ApplyLocalParticipantCommand(local, mute, true);
}

long ModerationController::MuteRemoteParticipant(CParticipant *p, bool mute)
{
    // The right is tested on the session's host and moderator flags, whereas the local command
    // asks the sharing client's.
    if (!p || !m_state.hasSharingClient() || !(m_session.isLocalHost() || m_session.isLocalModerator()))
        return KR_E_FAIL;
    bridgeMute(p, mute);
    long r = 0;
    setAttribute(p, EParticipantAttribute::Muted, mute);
    // A participant without the TextChat mark gets only the bridge mute and the roster mark; no
    // hand grant or command is sent.
    if (m_state.isDataCallConnected() && p->attribute(EParticipantAttribute::TextChat)) {
        // The permission to speak follows the microphone: unmuting grants the hand, muting revokes
        // it. Peer-to-peer and voice-only calls do without hands.
        if (!m_state.isPeerToPeer() && !m_state.isVoiceOnlyCall())
            GrantHand(p->callGuid(), !mute);
        m_sharing.sendClientCommand(p->callGuid(), QStringLiteral("mute"),
                                    mute ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return r;
}

// Only a revoke touches the roster here. A grant leaves the accepted mark alone;
// RemoteHandGranted() is what sets it.
long ModerationController::GrantHand(const QString &call, bool grant)
{
    if (!m_state.hasSharingClient() || call.isEmpty())
        return KR_E_FAIL;
    // The accepted mark goes before the revoke is sent, so that an answer to the revoke never
    // finds the hand still marked as accepted.
    if (!grant && m_roster)
        m_roster->setParticipantAttributeByGuid(call, EParticipantAttribute::HandRaiseAccepted, false);
    m_sharing.grantMedia(call, RightsController::HAND, grant);
    return 0;
}

long ModerationController::SetParticipantHandRaised(CParticipant *participant, bool raised)
{
    if (!participant)
        return KR_E_FAIL;
    return participant->isLocal() ? LocalHandRaised(participant, raised) : RemoteHandRaised(participant, raised);
}

long ModerationController::SetParticipantHandGranted(CParticipant *participant, bool granted)
{
    if (!participant)
        return KR_E_FAIL;
    if (participant->isLocal()) {
        LocalHandGranted(participant, granted);
        return 0;
    }
    return RemoteHandGranted(participant, granted);
}

long ModerationController::RemoteHandRaised(CParticipant *p, bool raised)
{
    if (!p || !m_state.hasSharingClient())
        return KR_E_FAIL;
    // The chat hears of a hand that went up or down; a request repeated, or the withdrawal of a
    // hand that is not up (accepted hands are already down), tells nothing new.
    const bool changed = p->attribute(EParticipantAttribute::HandRaised) != raised;
    // Set only after changed was worked out; the other way round, old and new state would already
    // agree and no notice would appear.
    if (m_roster)
        m_roster->setParticipantAttributeByGuid(p->callGuid(), EParticipantAttribute::HandRaised, raised);
    long r = 0;
    if (raised) {
        r = m_roster ? m_roster->queueHand(p) : 0;
        // A negative answer from the queue skips the notice, the log line and the automatic
        // acceptance. Without a roster the notice still shows, but nothing is accepted
        // automatically.
        if (r >= 0) {
            if (changed)
                m_host.showNotice(p->callGuid(), tr("Hand Raised"));
            const bool accept = m_roster && m_roster->autoAcceptHands();
            KrLog::log(QStringLiteral("Moderation: Hand Raised: '%1'%2")
                           .arg(p->displayName(), accept ? QStringLiteral(" (accepted automatically)") : QString()),
                       0);
            // Accepting is the same as unmuting: it grants the hand where hands are used. It needs
            // host or moderator rights, and without them the failure becomes this method's result.
            if (accept)
                r = MuteRemoteParticipant(p, false);
        }
    } else {
        r = m_roster ? m_roster->dequeueHand(p) : 0;
        if (r >= 0) {
            if (changed)
                m_host.showNotice(p->callGuid(), tr("Hand Lowered"));
            KrLog::log(QStringLiteral("Moderation: Hand Lowered: '%1'").arg(p->displayName()), 0);
        }
    }
    return r;
}

long ModerationController::RemoteHandGranted(CParticipant *p, bool granted)
{
    if (!p || !m_state.hasSharingClient())
        return KR_E_FAIL;
    setAttribute(p, EParticipantAttribute::HandRaiseAccepted, granted);
    return 0;
}

long ModerationController::LocalHandRaised(CParticipant *p, bool raised)
{
    // Answers 1, which a test for negative codes does not take as an error; nothing has been
    // changed.
    if (!m_phone.hasPhone() || !m_state.hasSharingClient())
        return 1;
    setAttribute(p, EParticipantAttribute::HandRaised, raised);
    // The queue is kept only during a call, while the mark and the scene's button follow in any
    // case.
    if (m_roster && m_session.isInCall()) {
        if (raised)
            m_roster->queueHand(p);
        else
            m_roster->dequeueHand(p);
    }
    m_host.setSceneRaiseHand(raised);
    m_host.updateActionsWidget();
    return 0;
}

void ModerationController::LocalHandGranted(CParticipant *p, bool granted)
{
    // Only a grant acts here; with granted false the marks and the microphone stay as they are.
    if (!granted || !m_state.hasSharingClient())
        return;
    if (p->attribute(EParticipantAttribute::HandRaised)) {
        // Cleared first, so that ApplyLocalParticipantCommand() below reads the hand as down and
        // does not withdraw it a second time.
        setAttribute(p, EParticipantAttribute::HandRaised, false);
        withdrawHand();
    }
    // Accepted before the microphone is applied, so that the accepted hand unmutes instead of
    // asking to speak once more.
    setAttribute(p, EParticipantAttribute::HandRaiseAccepted, true);
    ApplyLocalParticipantCommand(p, false, false);
    emit SignalLocalMuted(false);
    emit SignalLocalParticipantHandGranted(true);
    m_host.updateActionsWidget();
}

long ModerationController::MuteAll(bool mute, bool moderators)
{
    // Either the client's moderator flag or the active session's modLim is enough.
    if (!m_state.hasSharingClient() || !(m_state.clientIsModerator() || m_session.activeSession().modLim))
        return KR_E_FAIL;
    // The service does the muting; no participant's mark is changed here.
    const long r = m_service.muteAll(m_state.accessCode(), mute, moderators);
    m_host.updateActionsWidget();
    return r;
}

void ModerationController::SlotActionMute()
{
    CParticipant *local = localParticipantStatus();
    if (!local) {
        if (m_phone.hasPhone())
            SetPhoneMuted(!m_phone.isMicMuted());
        return;
    }
    // While muted and not accepted, a click toggles the hand. For an ordinary participant in a
    // connected call, hand down passes false and asks to speak; hand up passes true and withdraws
    // the request. In every other state the click mutes.
    if (local->attribute(EParticipantAttribute::Muted) && m_phone.isMicMuted()
        && !local->attribute(EParticipantAttribute::HandRaiseAccepted))
        SetParticipantMuted(local, local->attribute(EParticipantAttribute::HandRaised));
    else
        SetParticipantMuted(local, true);
}

void ModerationController::fillModeratorsMenu(QMenu *menu)
{
    if (!menu)
        return;
    // The menu is rebuilt from scratch on each call; clear() also deletes the old actions the menu
    // owns, and their connections go with them.
    menu->clear();
    QAction *heading = menu->addAction(tr("Click to grant/revoke privilege"));
    heading->setEnabled(false);
    menu->addSeparator();
    if (!m_roster)
        return;
    for (CParticipant *p : m_roster->listed()) {
        // The user's own entry and participants who cannot moderate are left out, as there is
        // nothing to grant them.
        if (p->isLocal() || !p->attribute(EParticipantAttribute::CanModerate))
            continue;
        const bool moderator = p->attribute(EParticipantAttribute::Moderator);
        QAction *item = menu->addAction(moderator ? p->displayName() + tr(" (Mod)") : p->displayName());
        if (moderator) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        // The item carries the identifier, not the pointer, because the participant may be gone by
        // the time it is clicked; GrantRevokeModerator() looks it up again.
        item->setData(p->clientGuid());
        connect(item, &QAction::triggered, this, &ModerationController::SlotGrantRevokeModerator);
    }
}

void ModerationController::SlotGrantRevokeModerator()
{
    // sender() is the clicked action only while a signal is being delivered; called directly, the
    // slot does nothing.
    if (const auto *item = qobject_cast<QAction *>(sender()))
        GrantRevokeModerator(item->data().toString());
}

long ModerationController::GrantRevokeModerator(const QString &clientGuid)
{
    CParticipant *local = localParticipantStatus();
    // Only a local participant with the Host mark may change moderators; being a moderator is not
    // enough.
    if (!local || !local->attribute(EParticipantAttribute::Host) || !m_roster)
        return KR_E_FAIL;
    const QString guid = clientGuid.toUpper();
    CParticipant *p = nullptr;
    if (m_roster->findParticipantByClientGuid(guid, &p) < 0 || !p)
        return KR_E_FAIL;
    // The current mark picks the direction, so the same click grants or revokes. The mark itself
    // is not set here.
    if (p->attribute(EParticipantAttribute::Moderator))
        m_sharing.removeModerator(guid);
    else
        m_sharing.addModerator(guid);
    return 0;
}

void ModerationController::SlotShowHandRaiseList(bool show)
{
    if (show == m_handListShown)
        return;
    // Stored before the signal, so that a slot calling back with the same value returns at the
    // test above instead of signalling again.
    m_handListShown = show;
    KrLog::log(show ? QStringLiteral("Moderation: Hand Raise List: shown") : QStringLiteral("Moderation: Hand Raise List: hidden"), 0);
    emit SignalShowHandRaiseList(show);
}

#include "moc_moderationcontroller.cpp"
