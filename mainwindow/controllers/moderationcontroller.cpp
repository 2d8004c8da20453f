/*
 * Carries out mutes and hand raising for the local and the remote participants, and grants or
 * revokes the moderator right. A mute passes through up to three places: the voice bridge's leg,
 * the local microphone and the participant's marks, while hand requests travel through the sharing
 * client. The local participant's path is one ordered chain of cases that depends on the call's
 * state and the user's role. The marks HandRaised and HandRaiseAccepted steer that chain, so the
 * order in which they are set and read matters.
 */
#include "mainwindow/controllers/moderationcontroller.h"

#include "app/core/krlog.h"
#include "mainwindow/controllers/irightshost.h"
#include "mainwindow/controllers/irightsphonehost.h"
#include "mainwindow/controllers/irightsservicehost.h"
#include "mainwindow/controllers/irightssharinghost.h"
#include "mainwindow/controllers/irightssharingstatehost.h"
#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"
#include "mainwindow/controllers/rightscontroller.h"
#include "meeting/cparticipant.h"

#include <QtGui/QFont>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

namespace {
KrResult<void> noSharingClient() { return KrError(KrError::NotReady, QStringLiteral("no sharing client")); }
KrResult<void> noParticipant() { return KrError(KrError::InvalidArgument, QStringLiteral("no participant")); }
// The roster's hand queue answers HRESULT-style codes.
KrResult<void> handQueued(long code)
{
    // Zero or more means queued; callers also pass 0 when there is no roster, which then counts as
    // success.
    if (code >= 0)
        return {};
    return KrError(KrError::Failed, QStringLiteral("the hand queue refused the participant"));
}
} // namespace

// The hosts, the session and the capabilities are kept by reference and must outlive the
// controller. The roster may be null and can be exchanged later.
ModerationController::ModerationController(IRightsHost &host, IRightsSharingStateHost &state,
                                           IRightsSharingHost &sharing, IRightsServiceHost &service,
                                           IRightsPhoneHost &phone, MeetingSession &session,
                                           const MeetingCapabilities &may, MeetingRoster *roster, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_state(state)
    , m_sharing(sharing)
    , m_service(service)
    , m_phone(phone)
    , m_session(session)
    , m_may(may)
    , m_roster(roster)
{
}

ModerationController::~ModerationController() = default;

void ModerationController::setRoster(MeetingRoster *roster) { m_roster = roster; }

// Null without a roster, and callers also expect null from a roster that has no local participant
// yet.
CParticipant *ModerationController::localParticipantStatus() const
{
    return m_roster ? m_roster->localParticipant() : nullptr;
}

// Goes through the roster when there is one, else straight to the participant, which must not be
// null.
void ModerationController::setAttribute(CParticipant *participant, int attribute, bool on)
{
    if (m_roster)
        m_roster->setParticipantAttribute(participant, attribute, on);
    else
        participant->setAttribute(attribute, on);
}

void ModerationController::bridgeMute(CParticipant *participant, bool mute)
{
    m_service.bridgeMute(m_state.accessCode(), participant->voiceChannel(), mute);
}

// Takes back the local user's own request to speak; revokeAcceptance() instead ends a permission
// already given.
void ModerationController::withdrawHand() { m_sharing.requestMedia(RightsController::HAND, false); }

void ModerationController::revokeAcceptance()
{
    m_sharing.grantMedia(m_session.localCallGuid(), RightsController::HAND, false);
}

void ModerationController::announceHandDone()
{
    // The empty call addresses everybody in the meeting.
    m_sharing.sendClientCommand(QString(), QStringLiteral("hand"), QStringLiteral("done"));
}

KrResult<void> ModerationController::SetPhoneMuted(bool mute)
{
    if (!m_phone.hasPhone())
        return KrError(KrError::NotReady, QStringLiteral("no phone"));
    KrLog::log(QStringLiteral("VoIP SetPhoneMuted() "), 99);
    KrResult<void> r = m_phone.setMicMute(mute);
    CParticipant *local = localParticipantStatus();
    // The participant's mark follows only a microphone change that succeeded.
    if (r && local)
        setAttribute(local, EParticipantAttribute::Muted, mute);
    m_session.setMicMuted(mute);
    emit SignalLocalMuted(mute);
    return r;
}

KrResult<void> ModerationController::ApplyLocalParticipantCommand(CParticipant *p, bool mute, bool fromOthers)
{
    // Without a participant there are no marks or hand to care for, so only the microphone is set.
    if (!p) {
        KrLog::log(QStringLiteral("VoIP SetLocalMuted() "), 99);
        if (m_phone.hasPhone())
            m_phone.setMicMute(mute);
        return {};
    }
    if (!m_state.hasSharingClient() || !m_phone.hasPhone())
        return KrError(KrError::NotReady, QStringLiteral("no sharing client or phone"));
    // Both marks are read before any request goes out. The cases below change them, and their
    // later tests must still see the state at entry.
    const bool raised = p->attribute(EParticipantAttribute::HandRaised);
    const bool accepted = p->attribute(EParticipantAttribute::HandRaiseAccepted);
    KrResult<void> r;
    // The first case that fits wins: no voice call, voice without data, an order from others, a
    // call without moderation, a host or moderator, and last an ordinary participant. Moving a
    // case changes who has to ask before speaking.
    if (!m_phone.isVoiceCallActive()) {
        // Nothing to speak into: the microphone stays muted whatever was asked.
        r = SetPhoneMuted(true);
    } else if (!m_session.isDataConnected()) {
        // Without the data connection hand requests are left out; only the bridge leg and the
        // microphone change.
        bridgeMute(p, mute);
        r = SetPhoneMuted(mute);
    } else if (fromOthers) {
        // An order from others is applied at once, in both directions, without asking a moderator
        // for the right to speak.
        if (raised)
            withdrawHand();
        bridgeMute(p, mute);
        r = SetPhoneMuted(mute);
        if (mute) {
            // Being muted by others also ends an accepted hand, so the participant has to ask
            // again before speaking.
            if (accepted) {
                revokeAcceptance();
                p->setAttribute(EParticipantAttribute::HandRaiseAccepted, false);
            }
            announceHandDone();
        }
    } else if (m_state.isPeerToPeer() || m_state.isVoiceOnlyCall()) {
        // In these calls the user's choice takes effect directly, and a hand still raised or
        // accepted is cleared along with it.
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
        r = handQueued(m_roster ? m_roster->dequeueHand(p) : 0);
    } else if (m_may.isHost(QString()) || m_may.isModerator(QString())) {
        // A host or moderator unmutes without asking; a hand that was up has no more purpose and
        // is taken down.
        bridgeMute(p, mute);
        r = SetPhoneMuted(mute);
        if (raised) {
            withdrawHand();
            announceHandDone();
            emit SignalLocalParticipantHandRaised(false);
        }
    } else if (mute) {
        // Muting oneself gives up both the request and the permission. With both marks cleared,
        // the next unmute falls through to the last case and asks to speak anew.
        bridgeMute(p, true);
        r = SetPhoneMuted(true);
        if (raised)
            withdrawHand();
        if (accepted)
            revokeAcceptance();
        setAttribute(p, EParticipantAttribute::HandRaised, false);
        setAttribute(p, EParticipantAttribute::HandRaiseAccepted, false);
        announceHandDone();
    } else if (accepted) {
        // The permission is already there, so the unmute takes effect. The accepted mark stays set
        // until a mute ends it.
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
        // Reports the mark as it stands after the request instead of assuming that the hand is up.
        emit SignalLocalParticipantHandRaised(p->attribute(EParticipantAttribute::HandRaised));
    }
    m_host.updateActionsWidget();
    // Reports the microphone's real state, not the one asked for: an unmute that only raised the
    // hand still reports muted.
    if (r)
        emit SignalLocalMuted(m_phone.isMicMuted());
    return r;
}

KrResult<void> ModerationController::SetParticipantMuted(CParticipant *participant, bool mute)
{
    if (!participant)
        return noParticipant();
    // The false marks a choice of the local user, which for an ordinary participant may end in a
    // raised hand instead of an open microphone.
    if (participant->isLocal())
        return ApplyLocalParticipantCommand(participant, mute, false);
    return MuteRemoteParticipant(participant, mute);
}

KrResult<void> ModerationController::SetLocalParticipantMuted(bool mute)
{
    CParticipant *local = localParticipantStatus();
    if (!local)
        return KrError(KrError::NotFound, QStringLiteral("no local participant"));
    // The true marks an order from others, which is obeyed without a request to speak while voice
    // and data are both connected.
    return ApplyLocalParticipantCommand(local, mute, true);
}

KrResult<void> ModerationController::MuteRemoteParticipant(CParticipant *p, bool mute)
{
    // The right is checked here, so callers such as the automatic acceptance of hands need no
    // check of their own.
    if (!p || !m_state.hasSharingClient() || !m_may.may(MeetingCapabilities::Action::MuteOthers))
        return KrError(KrError::Failed, QStringLiteral("only a host or moderator mutes others"));
    bridgeMute(p, mute);
    // The mark is set right after the request, without waiting for an answer from the bridge.
    setAttribute(p, EParticipantAttribute::Muted, mute);
    // Only a participant with the TextChat mark gets the client command. In a moderated call the
    // hand right moves against the mute: mute true grants false, mute false grants true.
    if (m_session.isDataConnected() && p->attribute(EParticipantAttribute::TextChat)) {
        if (!m_state.isPeerToPeer() && !m_state.isVoiceOnlyCall())
            GrantHand(p->callGuid(), !mute);
        m_sharing.sendClientCommand(p->callGuid(), QStringLiteral("mute"),
                                    mute ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return {};
}

KrResult<void> ModerationController::GrantHand(const QString &call, bool grant)
{
    if (!m_state.hasSharingClient() || call.isEmpty())
        return KrError(KrError::InvalidArgument, QStringLiteral("no call or no sharing client"));
    // The accepted mark goes before the revoke is sent, so that an answer to the revoke never
    // finds the hand still marked as accepted.
    if (!grant && m_roster)
        m_roster->setParticipantAttributeByGuid(call, EParticipantAttribute::HandRaiseAccepted, false);
    m_sharing.grantMedia(call, RightsController::HAND, grant);
    return {};
}

KrResult<void> ModerationController::SetParticipantHandRaised(CParticipant *participant, bool raised)
{
    if (!participant)
        return noParticipant();
    return participant->isLocal() ? LocalHandRaised(participant, raised) : RemoteHandRaised(participant, raised);
}

KrResult<void> ModerationController::SetParticipantHandGranted(CParticipant *participant, bool granted)
{
    if (!participant)
        return noParticipant();
    if (participant->isLocal()) {
        LocalHandGranted(participant, granted);
        return {};
    }
    return RemoteHandGranted(participant, granted);
}

KrResult<void> ModerationController::RemoteHandRaised(CParticipant *p, bool raised)
{
    if (!p || !m_state.hasSharingClient())
        return p ? noSharingClient() : noParticipant();
    // The chat hears of a hand that went up or down; a request repeated, or the withdrawal of a
    // hand that is not up (accepted hands are already down), tells nothing new.
    const bool changed = p->attribute(EParticipantAttribute::HandRaised) != raised;
    // The mark is set before the queue is asked, which is why the change was worked out above.
    if (m_roster)
        m_roster->setParticipantAttributeByGuid(p->callGuid(), EParticipantAttribute::HandRaised, raised);
    KrResult<void> r;
    if (raised) {
        // The notice, the log line and the automatic acceptance all depend on the queue taking the
        // participant.
        r = handQueued(m_roster ? m_roster->queueHand(p) : 0);
        if (r) {
            if (changed)
                m_host.showNotice(p->callGuid(), tr("Hand Raised"));
            const bool accept = m_roster && m_roster->autoAcceptHands();
            KrLog::log(QStringLiteral("Moderation: Hand Raised: '%1'%2")
                           .arg(p->displayName(), accept ? QStringLiteral(" (accepted automatically)") : QString()),
                       0);
            // Accepting means unmuting, which in a moderated data call also grants the hand. Its
            // result replaces the queue's, so a missing right to mute others reaches the caller.
            if (accept)
                r = MuteRemoteParticipant(p, false);
        }
    } else {
        r = handQueued(m_roster ? m_roster->dequeueHand(p) : 0);
        if (r) {
            if (changed)
                m_host.showNotice(p->callGuid(), tr("Hand Lowered"));
            KrLog::log(QStringLiteral("Moderation: Hand Lowered: '%1'").arg(p->displayName()), 0);
        }
    }
    return r;
}

KrResult<void> ModerationController::RemoteHandGranted(CParticipant *p, bool granted)
{
    if (!p || !m_state.hasSharingClient())
        return p ? noSharingClient() : noParticipant();
    // Only records the answer; the grant itself is sent by GrantHand().
    setAttribute(p, EParticipantAttribute::HandRaiseAccepted, granted);
    return {};
}

KrResult<void> ModerationController::LocalHandRaised(CParticipant *p, bool raised)
{
    if (!m_phone.hasPhone() || !m_state.hasSharingClient())
        return {}; // nothing to raise a hand in
    setAttribute(p, EParticipantAttribute::HandRaised, raised);
    // The queue is touched only during a call, while the mark, the scene and the buttons follow in
    // any case.
    if (m_roster && m_session.isInCall()) {
        if (raised)
            m_roster->queueHand(p);
        else
            m_roster->dequeueHand(p);
    }
    m_host.setSceneRaiseHand(raised);
    m_host.updateActionsWidget();
    return {};
}

void ModerationController::LocalHandGranted(CParticipant *p, bool granted)
{
    // Only a grant is handled here; a false answer changes nothing.
    if (!granted || !m_state.hasSharingClient())
        return;
    // The raised hand is taken down first, so ApplyLocalParticipantCommand() below finds it
    // lowered and does not withdraw it a second time.
    if (p->attribute(EParticipantAttribute::HandRaised)) {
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

KrResult<void> ModerationController::MuteAll(bool mute, bool moderators)
{
    // Muting everybody hangs on the right to grant presentations, not on MuteOthers as a single
    // mute does.
    if (!m_state.hasSharingClient() || !m_may.may(MeetingCapabilities::Action::GrantPresentation))
        return KrError(KrError::Failed, QStringLiteral("no right to mute all"));
    // The service does the muting; no participant's mark is changed here, and the result tells
    // only whether the request went out.
    KrResult<void> r = m_service.muteAll(m_state.accessCode(), mute, moderators);
    m_host.updateActionsWidget();
    return r;
}

void ModerationController::SlotActionMute()
{
    CParticipant *local = localParticipantStatus();
    if (!local) {
        // Without a local participant the button simply toggles the microphone.
        if (m_phone.hasPhone())
            SetPhoneMuted(!m_phone.isMicMuted());
        return;
    }
    // For a muted user without permission the raised mark becomes the mute argument. Hand down
    // passes false, which makes an ordinary participant ask to speak; hand up passes true, which
    // withdraws the request. In the remaining states the button mutes.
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
    // The menu is rebuilt on each call; clearing deletes the actions it owns, and their
    // connections go with them.
    menu->clear();
    QAction *heading = menu->addAction(tr("Click to grant/revoke privilege"));
    // Disabled, so the heading shows as text and cannot be triggered.
    heading->setEnabled(false);
    menu->addSeparator();
    if (!m_roster)
        return;
    for (CParticipant *p : m_roster->listed()) {
        // The local user and participants who cannot moderate are left out.
        if (p->isLocal() || !p->attribute(EParticipantAttribute::CanModerate))
            continue;
        const bool moderator = p->attribute(EParticipantAttribute::Moderator);
        const QString name = p->shownName();
        QAction *item = menu->addAction(moderator ? name + tr(" (Mod)") : name);
        if (moderator) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        // The item carries the guid and not the pointer, since the participant may have left by
        // the time of the click; the guid is looked up again then.
        item->setData(p->clientGuid());
        connect(item, &QAction::triggered, this, &ModerationController::SlotGrantRevokeModerator);
    }
}

void ModerationController::SlotGrantRevokeModerator()
{
    // sender() names the clicked item only when a signal calls this slot; a direct call does
    // nothing.
    if (const auto *item = qobject_cast<QAction *>(sender()))
        GrantRevokeModerator(item->data().toString());
}

KrResult<void> ModerationController::GrantRevokeModerator(const QString &clientGuid)
{
    CParticipant *local = localParticipantStatus();
    // Needs the Host mark on the local participant; a moderator is refused.
    if (!local || !local->attribute(EParticipantAttribute::Host) || !m_roster)
        return KrError(KrError::Failed, QStringLiteral("only the host grants the moderator right"));
    // The upper-case form serves both the lookup and the request, so the case of the given guid
    // does not matter.
    const QString guid = clientGuid.toUpper();
    CParticipant *p = nullptr;
    if (m_roster->findParticipantByClientGuid(guid, &p) < 0 || !p)
        return KrError(KrError::NotFound, QStringLiteral("no such participant"));
    // The current mark decides the direction. It is not changed here, only the request is sent.
    if (p->attribute(EParticipantAttribute::Moderator))
        m_sharing.removeModerator(guid);
    else
        m_sharing.addModerator(guid);
    return {};
}

void ModerationController::SlotShowHandRaiseList(bool show)
{
    // A repeated value stops here, so a receiver of the signal may call back with the same value
    // without starting a loop.
    if (show == m_handListShown)
        return;
    m_handListShown = show;
    KrLog::log(show ? QStringLiteral("Moderation: Hand Raise List: shown") : QStringLiteral("Moderation: Hand Raise List: hidden"), 0);
    emit SignalShowHandRaiseList(show);
}

#include "moc_moderationcontroller.cpp"
