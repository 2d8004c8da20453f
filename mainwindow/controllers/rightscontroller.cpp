/*
 * Decides who may present, control, support and share the whiteboard in a meeting: requests and
 * grants arrive in the SlotCV... slots, the user or a stored preference answers them, and the
 * answer goes out through the sharing host. The support path spans several calls: a pending
 * requester is noted first, the own presentation grant then triggers the decision, and
 * acceptSupport carries it out, directly or after a PIN wait. Participants are looked up in the
 * roster by call GUID. State that belongs to one call, such as the pending requester, the PIN wait
 * and the notices already shown, is dropped in SlotCallEnded, while the automatic support mode and
 * its PIN live on in the settings.
 */
#include "mainwindow/controllers/rightscontroller.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/pref.h"
#include "mainwindow/controllers/irightshost.h"
#include "mainwindow/controllers/irightsphonehost.h"
#include "mainwindow/controllers/irightsservicehost.h"
#include "mainwindow/controllers/irightssharinghost.h"
#include "mainwindow/controllers/irightssharingstatehost.h"
#include "meeting/meetingsession.h"
#include "mainwindow/controllers/moderationcontroller.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingroster.h"

#include <QtCore/QTimer>

namespace {
// The PIN lets a supporter take control without asking, so it is kept like a password (the
// system's secret store, or scrambled where none runs).
const QString kAutoRemotePinKey = QStringLiteral("pref_autoRemotePin");

QString rightsStoredAutoRemotePin()
{
    const QString stored = Pref::getString(kAutoRemotePinKey);
    // Three kinds of value go through the scrambled reader: an empty one, the marker, and text
    // that is already scrambled, recognised because unscrambling and scrambling it again gives the
    // same text. What fails that round trip is taken as clear text.
    if (stored.isEmpty() || stored == Kr::secretMarker() || Kr::scramble(Kr::unscramble(stored)) == stored)
        return Kr::scrambledSettingString(kAutoRemotePinKey);
    // A PIN an earlier version left in the clear moves to the store on first read.
    Kr::setScrambledSetting(kAutoRemotePinKey, stored);
    return stored.trimmed();
}
const QString kPinLabel = QStringLiteral(
    "Please select a 4 (or more) digit PIN:\n (Remember to give the PIN to the person providing you\n support to "
    "authorize access to your computer.)");
const QString kShortPin =
    QStringLiteral("Automatic Remote Support NOT Enabled - PIN MUST be 4 or more characters long.");

// Equal texts in a time that does not depend on where they differ.
bool sameSecret(const QString &a, const QString &b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    const int n = qMax(x.size(), y.size());
    // The length difference goes into the result because the loop pads the shorter text with zero
    // bytes. "12" against "12" plus a zero byte matches at each position, but 2 ^ 3 = 1 keeps diff
    // non-zero.
    unsigned diff = unsigned(x.size() ^ y.size());
    for (int i = 0; i < n; ++i) {
        const unsigned char cx = i < x.size() ? uchar(x.at(i)) : 0;
        const unsigned char cy = i < y.size() ? uchar(y.at(i)) : 0;
        // Differences are collected without leaving the loop early; a return at the first mismatch
        // would let the running time show how many leading bytes were right.
        diff |= unsigned(cx ^ cy);
    }
    return diff == 0;
}
} // namespace

RightsController::RightsController(IRightsHost &host, IRightsSharingStateHost &state, IRightsSharingHost &sharing,
                                   IRightsServiceHost &service, IRightsPhoneHost &phone, MeetingSession &session,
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
    // Timers run with this object as context, so a callback still waiting when the controller is
    // destroyed is dropped and does not touch dead members.
    m_schedule = [this](int ms, std::function<void()> fire) { QTimer::singleShot(ms, this, std::move(fire)); };
    // Until setTerminalCalls is used, both functions answer an empty call, which
    // SlotCVPresentationGranted reads as no playback and no recorder.
    m_playbackCall = [] { return QString(); };
    m_recorderCall = [] { return QString(); };
}

RightsController::~RightsController() = default;

void RightsController::setRoster(MeetingRoster *roster) { m_roster = roster; }

// Both functions must be callable: SlotCVPresentationGranted runs them without a check, and
// calling an empty std::function throws. They are asked anew at each grant or revocation, so they
// may return a different call over time.
void RightsController::setTerminalCalls(std::function<QString()> playback, std::function<QString()> recorder)
{
    m_playbackCall = std::move(playback);
    m_recorderCall = std::move(recorder);
}

// Returns null without a roster, for an empty call, or when the lookup leaves p untouched; its
// result is not examined, so p has to start as null. The roster keeps the participant, and callers
// only borrow the pointer.
CParticipant *RightsController::find(const QString &call) const
{
    CParticipant *p = nullptr;
    if (m_roster && !call.isEmpty())
        m_roster->findParticipantByCallGuid(call, &p);
    return p;
}

QString RightsController::nameOf(const QString &call) const
{
    const CParticipant *p = find(call);
    return p ? p->displayName() : tr("Unknown");
}

QString RightsController::shownNameOf(const QString &call) const
{
    const CParticipant *p = find(call);
    return p ? p->shownName() : tr("Unknown");
}

bool RightsController::localMayModerate() const
{
    return m_may.may(MeetingCapabilities::Action::Moderate);
}

void RightsController::log(const QString &text, int level) const { KrLog::log(text, level); }

// Logs a refused message once per kind and sender, so a sender repeating it cannot flood the log.
// The key joins both, as in "remote PIN|<call>", and the set is emptied in SlotCallEnded, after
// which the same sender is logged again.
void RightsController::logRefused(const QString &what, const QString &sender)
{
    const QString key = what + QLatin1Char('|') + sender;
    if (m_refusedSenders.contains(key))
        return;
    m_refusedSenders.insert(key);
    log(QStringLiteral("Data: %1 from %2 ignored").arg(what, sender), 0);
}

bool RightsController::isLocalPresenter() const { return m_state.holdsPresentationRight(); }
bool RightsController::hasPresenter() const { return m_state.presentationGranted(); }
bool RightsController::isPresenting() const { return m_state.isPresenting(); }

// --- Presentation right --------------------------------------------------------------------------

void RightsController::SlotCVPresentationRequested(const QString &call, bool requested)
{
    CParticipant *requester = find(call);
    if (!requester)
        return;
    // Stored before the early returns below, so that a withdrawal, which goes no further than the
    // next check, still resets the flag that is read at the end.
    m_presentationRequestPending = requested;
    if (requester->isLocal() || !requested)
        return;
    // Only a client that may hand the right on answers: another participant's answer would not
    // count, and a refusal from it must not cancel the moderators' question.
    if (!localMayModerate())
        return;
    log(QStringLiteral("Data: Presentation Requested: %1").arg(call), 0);
    const bool requesterModerates =
        requester->attribute(EParticipantAttribute::Moderator) || requester->attribute(EParticipantAttribute::Host);
    // Only a requester without the moderator or host attribute leads to a question. The others
    // skip it and reach the refusal at the end.
    if (!requesterModerates) {
        m_host.alert();
        if (Kr::confirmYesNo(tr("Make %1 the presenter").arg(requester->shownName()), m_host.dialogParent())) {
            // When the right is held here, the own presentation is paused before the right is
            // handed to the requester.
            if (m_state.holdsPresentationRight())
                m_sharing.pausePresentation();
            m_sharing.grantPresentation(call, true);
            return;
        }
    }
    // The member is read here and not the parameter: if the request is withdrawn while the
    // question is open, the flag is false by now and no refusal is sent for it.
    if (m_presentationRequestPending)
        m_sharing.grantPresentation(call, false);
}

// Handles both directions for the own and for other calls. A grant to the own call opens the share
// dialog or, with a support requester pending, settles that support; after that notices, chat and
// the playback and recorder signals follow. A call the roster does not know gets only the final
// signal.
void RightsController::SlotCVPresentationGranted(const QString &call, bool granted)
{
    log(QStringLiteral("Data: Presentation %1: %2")
            .arg(granted ? QStringLiteral("Granted") : QStringLiteral("Revoked"),
                 call == m_session.localCallGuid() ? QStringLiteral("*ME*") : call),
        0);
    m_remoteControlActive = false;
    // The library confirms a presentation it has just started with a grant to the own call: that
    // is no new right, and opening the share dialog again would stop that presentation.
    const bool rightAlreadyHeld = granted && !m_presentationRightCall.isEmpty()
        && call.compare(m_presentationRightCall, Qt::CaseInsensitive) == 0;
    // Must come after the comparison above, which needs the previous holder. Assigned first, each
    // grant would look like a right already held and the share dialog would not open.
    m_presentationRightCall = granted ? call : QString();
    CParticipant *p = find(call);
    if (!p) {
        emit SignalPresentationGranted(granted);
        return;
    }
    if (granted && p->isLocal() && !rightAlreadyHeld) {
        if (m_pendingSupportRequester.isEmpty()) {
            // The dialog opens in its automatic form at most once per call, for the local host or
            // somebody already presenting who prefers it. m_autoShareDone blocks a repeat until
            // SlotCallEnded; later grants open it with false.
            if ((m_session.isLocalHost() || m_state.isPresenting()) && m_host.autoSharePreferred()
                && !m_autoShareDone) {
                m_sharing.showShareDialog(true);
                m_autoShareDone = true;
            } else {
                m_sharing.showShareDialog(false);
            }
        } else if (m_host.autoAcceptRequests()) {
            acceptSupport(true, m_pendingSupportRequester);
        } else if (!find(m_pendingSupportRequester)) {
            // The requester is no longer in the roster, so there is nobody to ask about and the
            // support is declined.
            acceptSupport(false, m_pendingSupportRequester);
        } else if (m_autoRemoteMode && hasAutoRemotePin()) {
            startPinWait(m_pendingSupportRequester);
        } else {
            // Automatic mode without a valid PIN never accepts on its own: the user decides.
            if (m_autoRemoteMode)
                switchAutoRemoteOff();
            m_host.alert();
            // Copied because the member may be changed by another offer while the question is
            // open; the answer has to reach the supporter named in it.
            const QString supporter = m_pendingSupportRequester;
            acceptSupport(Kr::confirmYesNo(tr("Allow %1 to provide you with remote support?").arg(shownNameOf(supporter)),
                                           m_host.dialogParent()),
                          supporter);
        }
    }
    // A notice appears only when the state of that call really changes. Two grants in a row, even
    // with the GUID in different letter case, give one notice; the first revocation removes the
    // entry and gives one more, the second finds nothing to remove and stays silent. The signals
    // below are sent regardless.
    const bool changed = granted ? !m_noticedPresenters.contains(call.toLower()) : m_noticedPresenters.remove(call.toLower());
    if (granted)
        m_noticedPresenters.insert(call.toLower());
    const auto notice = [&](const QString &text) {
        if (changed)
            m_host.showNotice(call, text);
    };
    const QString playback = m_playbackCall();
    const QString recorder = m_recorderCall();
    const bool isPlayback = !playback.isEmpty() && call.compare(playback, Qt::CaseInsensitive) == 0;
    const bool isRecorder = !recorder.isEmpty() && call.compare(recorder, Qt::CaseInsensitive) == 0;
    if (granted) {
        if (!p->isLocal())
            m_host.updateChatPresenter(call, true);
        if (isPlayback) {
            notice(tr("Playback In Progress"));
            emit SignalPlaybackStarted(true);
        } else {
            notice(tr("Presenter"));
            if (isRecorder)
                emit SignalRecordStarted(true);
        }
    } else {
        m_sharing.showPresentation(false);
        if (isPlayback) {
            notice(tr("Playback Stopped"));
            emit SignalPlaybackStarted(false);
            // A playback that ends takes the voice call with it, unlike a presenter or recorder
            // losing the right.
            m_phone.hangUpVoice();
            emit SignalCVHangUp();
        } else {
            notice(tr("Not Presenter"));
            if (isRecorder)
                emit SignalRecordStarted(false);
        }
    }
    emit SignalPresentationGranted(granted);
}

// A withdrawal clears the partner only when it comes from that partner, so a late one from an
// earlier call does not drop the present support.
void RightsController::SupportOffered(const QString &call, bool offered)
{
    if (offered)
        m_supportPartner = call;
    else if (call.compare(m_supportPartner, Qt::CaseInsensitive) == 0)
        m_supportPartner.clear();
}

// --- Remote support (A's side) -----------------------------------------------------------------

void RightsController::setPendingSupportRequester(const QString &call) { m_pendingSupportRequester = call; }

// Carries out the decision for one supporter, whether it came from the user, the preference or the
// PIN wait. An empty supporter ends it without any effect, after the pending requester has been
// cleared.
void RightsController::acceptSupport(bool accepted, const QString &who)
{
    const QString supporter = who; // who may be the member cleared next
    m_pendingSupportRequester.clear();
    if (supporter.isEmpty())
        return;
    if (accepted) {
        // The sharing options are set and the capture restarted before the presentation starts,
        // and control is granted last, when there is a presentation to control.
        m_sharing.setAutoRemote(true);
        m_sharing.setHideMe(false);
        m_sharing.restartCapture();
        if (m_autoRemoteMode) {
            m_sharing.setHideMe(false);
            m_sharing.setAutoRemote(true);
        }
        m_sharing.startPresentation(true);
        m_sharing.grantControl(supporter, true);
        emit SignalControlGranted(true);
    } else {
        // Declining also gives back the presentation right that was granted for this support,
        // withdraws the support request and tells the supporter with a "reject" command.
        m_sharing.stopAndWithdrawPresentation();
        m_sharing.requestMedia(SUPT, false);
        m_sharing.sendClientCommand(supporter, QStringLiteral("remotesupport"), QStringLiteral("reject"));
        emit SignalControlGranted(false);
    }
}

// Opens a wait for the PIN of one supporter. It ends through finishPinWait by the first of these:
// a PIN answer, the user's click or the timeout; SlotCallEnded drops it without an answer.
void RightsController::startPinWait(const QString &supporter)
{
    if (m_pinWait.open)
        m_host.closePinWaitBox();
    m_pinWait.open = true;
    m_pinWait.supporter = supporter;
    // The number ties the timer to this wait. If wait 1 has ended and wait 2 is open when the
    // first timer fires, 1 differs from 2 and the newer wait keeps its full time.
    const int attempt = ++m_pinWait.attempt;
    m_sharing.sendClientCommand(supporter, QStringLiteral("remotepin"), m_session.localCallGuid());
    m_schedule(PinTimeoutMs, [this, attempt] {
        if (m_pinWait.open && m_pinWait.attempt == attempt)
            SlotKillPin();
    });
    m_host.alert();
    // Shown last, when the wait is fully set up, so that an answer from the box finds the
    // supporter and the open flag in place.
    m_host.showPinWaitBox(
        tr("Waiting for Remote PIN to be entered by %1. Press Ok to Accept Remote Support without PIN.")
            .arg(shownNameOf(supporter)));
}

// The single way to a decision on an open wait. Whoever comes second, such as a timeout after the
// user's click, finds it closed and changes nothing.
void RightsController::finishPinWait(bool accepted)
{
    if (!m_pinWait.open)
        return;
    // Cleared before the box is closed: should closing it report an answer through
    // PinWaitBoxAnswered, that call returns at the check above and does not decide a second time.
    m_pinWait.open = false;
    m_host.closePinWaitBox();
    // The answer concerns the supporter the PIN was asked of, even when another offer came since.
    acceptSupport(accepted, m_pinWait.supporter);
}

// An error means the message was not a PIN answer or was not awaited from that call. A wrong PIN
// is still a handled message and returns success.
KrResult<void> RightsController::CheckRemotePin(const QString &senderCall, const QString &value)
{
    if (!value.startsWith(QLatin1String("PIN="), Qt::CaseInsensitive))
        return KrError(KrError::InvalidArgument, QStringLiteral("not a PIN answer"));
    // Only the call that was asked may answer, and only while the wait is open. A foreign or late
    // answer is logged once and leaves the wait as it is.
    if (!m_pinWait.open || senderCall.isEmpty() || senderCall.compare(m_pinWait.supporter, Qt::CaseInsensitive) != 0) {
        logRefused(QStringLiteral("remote PIN"), senderCall);
        return KrError(KrError::Failed, QStringLiteral("no PIN awaited from that call"));
    }
    // mid(4) skips the four characters of "PIN=", and the rest is unscrambled before it is
    // compared. A wrong PIN closes the wait as refused, so the supporter has one try per wait.
    const bool right = sameSecret(Kr::unscramble(value.mid(4)), m_autoRemotePin);
    log(right ? QStringLiteral("Remote support PIN accepted.") : QStringLiteral("Remote support PIN refused."), 3);
    ClosePinWaitBox(right ? PinAccepted : PinRefused);
    return {};
}

// Any result other than PinAccepted counts as a refusal.
KrResult<void> RightsController::ClosePinWaitBox(int result)
{
    if (!m_pinWait.open)
        return KrError(KrError::NotFound, QStringLiteral("no PIN wait open"));
    finishPinWait(result == PinAccepted);
    return {};
}

void RightsController::PinWaitBoxAnswered(bool accepted) { finishPinWait(accepted); }

// Running out of time counts as a refusal, never as silent consent.
void RightsController::SlotKillPin() { finishPinWait(false); }

// --- Remote control ----------------------------------------------------------------------------

void RightsController::SlotCVControlRequested(const QString &call, bool requested)
{
    if (!requested)
        return;
    bool grant = m_host.autoAcceptRequests();
    if (!grant) {
        // A call missing from the roster cannot be shown to the user, so grant stays false and the
        // refusal is sent without a question.
        if (CParticipant *p = find(call)) {
            m_host.alert();
            grant = Kr::confirmYesNo(tr("Grant remote control to '%1'?").arg(p->shownName()), m_host.dialogParent());
        }
    }
    m_sharing.grantControl(call, grant);
}

void RightsController::SlotCVControlGranted(const QString &call, bool granted)
{
    CParticipant *p = find(call);
    if (!p) {
        m_remoteControlActive = false;
        return;
    }
    // The attribute follows the grant for each known participant; the rest of the method concerns
    // only the local user controlling somebody else's presentation.
    if (m_roster)
        m_roster->setParticipantAttribute(p, EParticipantAttribute::Controller, granted);
    if (!p->isLocal() || m_state.holdsPresentationRight()) {
        m_remoteControlActive = false;
        return;
    }
    if (granted) {
        m_sharing.startControl();
        Kr::productInfoDialog(tr("You are now doing remote control"), m_host.dialogParent());
        emit SignalControlAccepted();
        m_remoteControlActive = true;
    } else {
        // The message belongs to a control that was running. A request that was refused before it
        // began also arrives as not granted and passes without this text.
        if (m_remoteControlActive)
            Kr::productInfoDialog(QStringLiteral("E0010305: ") + tr("Remote control was terminated"),
                                  m_host.dialogParent());
        m_remoteControlActive = false;
    }
}

void RightsController::SlotActionRemoteControl() { m_sharing.requestControl(true); }

// --- Media rights --------------------------------------------------------------------------------

void RightsController::SlotCVMediaRequested(const QString &call, kruint32 code, bool requested)
{
    // A data server passes a request to everybody back to its sender too. The own request is
    // never answered here: a moderator's grant to itself goes out with a request of its own, and
    // answering that echo with another grant would ping-pong without end.
    const bool own = !call.isEmpty() && call.compare(m_session.localCallGuid(), Qt::CaseInsensitive) == 0;
    if (own && (code == SUPT || code == KRWB))
        return;
    switch (code) {
    // A raised hand is the one request also handled for the own call, since it only updates the
    // participant's state and sends no answer from here.
    case HAND:
        if (CParticipant *p = find(call); p && m_moderation)
            m_moderation->SetParticipantHandRaised(p, requested);
        break;
    case SUPT: {
        if (!requested || !m_may.may(MeetingCapabilities::Action::AnswerRequests))
            break;
        m_host.alert();
        const bool answer =
            Kr::confirmYesNo(tr("Provide remote support to %1").arg(shownNameOf(call)), m_host.dialogParent());
        // Declining stores an empty partner, which also ends an earlier support target for the
        // listeners of the signal below.
        m_supportPartner = answer ? call : QString();
        emit SignalSupportTarget(m_supportPartner);
        m_sharing.setShareClipboard(answer);
        // Presentation and support rights carry the same answer, so a refusal is sent as well and
        // the requester is not left waiting. With a yes, the requester gets the presentation right
        // needed to show the own screen.
        m_sharing.grantPresentation(call, answer);
        m_sharing.grantMedia(call, SUPT, answer);
        break;
    }
    case KRWB: {
        // While m_wbSharingJustStarted is set, whiteboard requests get neither a question nor an
        // answer; SlotCVMediaGranted sets it on each whiteboard grant or revocation.
        if (m_wbSharingJustStarted || !requested || !m_may.may(MeetingCapabilities::Action::AnswerRequests))
            break;
        m_host.alert();
        const bool answer =
            Kr::confirmYesNo(tr("Allow %1 Whiteboard Sharing").arg(shownNameOf(call)), m_host.dialogParent());
        m_sharing.grantMedia(call, KRWB, answer);
        break;
    }
    default:
        break;
    }
}

void RightsController::SlotCVMediaGranted(const QString &call, kruint32 code, bool granted)
{
    switch (code) {
    case HAND:
        if (CParticipant *p = find(call); p && m_moderation)
            m_moderation->SetParticipantHandGranted(p, granted);
        break;
    case SUPT:
        if (m_roster)
            m_roster->setParticipantAttributeByGuid(call, EParticipantAttribute::RemoteSupport, granted);
        // Only losing the right of the current partner clears the target; a revocation for another
        // call updates just the roster attribute.
        if (!granted && call.compare(m_supportPartner, Qt::CaseInsensitive) == 0) {
            m_supportPartner.clear();
            emit SignalSupportTarget(QString());
        }
        break;
    case KRWB: {
        m_wbSharingJustStarted = true;
        m_schedule(4000, [this] { SlotWbSharingStartedTimerTimeout(); });
        if (granted)
            m_state.isPresenting();
        const bool moderator = m_may.may(MeetingCapabilities::Action::GrantPresentation);
        // The board travels on the data call: connected once its start was announced, in order
        // with the grants (the state store's report of the call comes from its own thread, often
        // after the first grant of a participant who joins while somebody presents).
        const bool connected = !m_session.localCallGuid().isEmpty();
        // The own call is reported without a name and with the answer to the own request. In the
        // call state, the last value tells whether the local user holds the board, hence always
        // false for another participant's grant.
        if (call.compare(m_session.localCallGuid(), Qt::CaseInsensitive) == 0) {
            emit SignalWhiteboardSharing(call, QString(), granted);
            emit SignalWhiteboardRequestPresenterResponse(granted);
            emit SignalWhiteboardCallState(connected, moderator, granted, granted);
        } else {
            emit SignalWhiteboardSharing(call, granted ? nameOf(call) : QString(), granted);
            emit SignalWhiteboardCallState(connected, moderator, granted, false);
        }
        break;
    }
    default:
        break;
    }
}

// The PIN wait is closed here directly and not through finishPinWait, which would run
// acceptSupport and send a rejection into a call that has ended. The attempt counter keeps rising,
// so a timer from this call cannot match a wait in the next one.
void RightsController::SlotCallEnded()
{
    if (m_pinWait.open) {
        m_pinWait.open = false;
        m_host.closePinWaitBox();
    }
    m_pendingSupportRequester.clear();
    m_supportPartner.clear();
    m_remoteControlActive = false;
    m_autoShareDone = false;
    m_presentationRequestPending = false;
    m_refusedSenders.clear();
    m_noticedPresenters.clear();
}

// --- Presentation actions ----------------------------------------------------------------------

KrResult<void> RightsController::SlotActionStartPresentation()
{
    // Takes back an earlier request state first; true follows only in the branch that really sends
    // a request to the moderators.
    emit SignalRequestedPresentation(false);
    if (!m_state.hasSharingClient())
        return KrError(KrError::NotReady, QStringLiteral("no sharing client"));
    // With the right already held, the share dialog opens and the presentation is toggled: paused
    // when running, started when not. The result is that of the dialog.
    if (m_state.holdsPresentationRight()) {
        KrResult<void> r = m_sharing.showShareDialog(true);
        SlotActionPausePresentation();
        return r;
    }
    if (!m_may.may(MeetingCapabilities::Action::GrantPresentation)) {
        // The moderators are asked (their clients answer the request).
        if (Kr::confirmYesNo(tr("Request presentation?"), m_host.dialogParent())) {
            m_sharing.requestPresentation();
            emit SignalRequestedPresentation(true);
        }
        return {};
    }
    // Somebody holds the right, so taking it over needs a confirmation; a no leaves everything as
    // it was and still counts as success. When nobody holds it, the share dialog opens without a
    // question.
    if (m_state.presentationGranted()) {
        if (!Kr::confirmYesNo(tr("Take presentation rights?"), m_host.dialogParent()))
            return {};
        m_sharing.grantPresentation(m_session.localCallGuid(), true);
    }
    m_sharing.showShareDialog(false);
    return {};
}

// Three outcomes: an error without a sharing client, false when there was no right to give back,
// true when it was given back. SlotActionStartStopPresentation depends on the difference.
KrResult<bool> RightsController::SlotActionStopPresentation()
{
    if (!m_state.hasSharingClient())
        return KrError(KrError::NotReady, QStringLiteral("no sharing client"));
    if (!m_state.holdsPresentationRight())
        return false;
    m_sharing.grantPresentation(m_session.localCallGuid(), false);
    return true;
}

void RightsController::SlotActionPausePresentation()
{
    if (m_state.isPresenting())
        m_sharing.pausePresentation();
    else
        m_sharing.startPresentation(true);
}

void RightsController::SlotActionStartStopPresentation()
{
    const KrResult<bool> stopped = SlotActionStopPresentation();
    // Only a successful false means nothing was running and starts a presentation. On an error,
    // nothing is started.
    if (stopped && !stopped.value())
        SlotActionStartPresentation();
}

void RightsController::SlotActionViewPresentation()
{
    // Without a sharing client the presentation counts as visible. The text names the next action:
    // a visible one is hidden by the call below, so the action then reads View, and the other way
    // round.
    const bool visible = m_state.hasSharingClient() ? m_state.isPresentationVisible() : true;
    m_host.setViewPresentationText(visible ? tr("View P&resentation") : tr("Hide P&resentation"));
    m_sharing.showPresentation(!visible);
}

// --- Automatic remote-support mode -----------------------------------------------------------

bool RightsController::loadAutoRemote()
{
    m_autoRemoteMode = Pref::getBool(QStringLiteral("pref_autoRemote"), false);
    m_autoRemoteAccessCode = Pref::getString(QStringLiteral("pref_autoRemoteAC"));
    m_autoRemotePin = rightsStoredAutoRemotePin();
    // A missing or too short PIN is dropped and takes the mode with it, in the settings too,
    // because the mode may not run without a PIN. The action is set afterwards, when the final
    // mode is known.
    if (!hasAutoRemotePin()) {
        m_autoRemotePin.clear();
        if (m_autoRemoteMode)
            switchAutoRemoteOff();
    }
    m_host.setAutoSupportActionChecked(m_autoRemoteMode);
    // True only with the mode on and an access code of at least five characters: "1234" gives
    // false, "12345" true.
    return m_autoRemoteMode && m_autoRemoteAccessCode.size() > 4;
}

// Turns off the mode in memory, in the settings and on the action. PIN and access code stay for
// the next time, and the sharing client is not told; AutoRemoteClosed does that as well.
void RightsController::switchAutoRemoteOff()
{
    m_autoRemoteMode = false;
    Kr::setSetting(QStringLiteral("pref_autoRemote"), false);
    m_host.setAutoSupportActionChecked(false);
}

// Expects a valid PIN to be in place already; without one the mode is switched off and false
// returned. The access code itself is stored unchecked.
bool RightsController::EnableAutoRemote(const QString &accessCode)
{
    if (!hasAutoRemotePin()) {
        switchAutoRemoteOff();
        return false;
    }
    m_sharing.setAutoRemote(true);
    m_sharing.setHideMe(false);
    m_autoRemoteMode = true;
    Kr::setSetting(QStringLiteral("pref_autoRemote"), true);
    m_host.setAutoSupportActionChecked(true);
    m_autoRemoteAccessCode = accessCode;
    Kr::setSetting(QStringLiteral("pref_autoRemoteAC"), accessCode);
    return true;
}

// Asks for a PIN until the user gives a valid one (stored) or cancels (false).
bool RightsController::askPinAndStore()
{
    // Starts with the present PIN so that it can simply be confirmed. A text that is too short is
    // warned about and offered again for correction; cancelling keeps the old PIN.
    QString text = m_autoRemotePin;
    while (m_host.askText(tr("Remote Support"), kPinLabel, &text)) {
        if (text.size() >= MinimumPinLength) {
            m_autoRemotePin = text;
            Kr::setScrambledSetting(kAutoRemotePinKey, text);
            return true;
        }
        m_host.warn(tr("Automatic Remote Support"), kShortPin);
    }
    return false;
}

bool RightsController::EnableAutoRemoteAskingPin(const QString &accessCode)
{
    if (!askPinAndStore()) {
        switchAutoRemoteOff();
        m_sharing.setAutoRemote(false);
        return false;
    }
    return EnableAutoRemote(accessCode);
}

// Takes one of four ways: turned on in a call, it asks only for a PIN and uses the running
// meeting's code; turned off in a call, it stops automatic support and closes the notice; turned
// off outside, it ends the mode; turned on outside, it asks for code and PIN and dials.
void RightsController::SlotActionAuto_Support_Mode(bool checked)
{
    // The mode is taken over and stored before any question is asked, so cancelling below has to
    // undo it through switchAutoRemoteOff.
    m_autoRemoteMode = checked;
    Kr::setSetting(QStringLiteral("pref_autoRemote"), checked);
    const bool inCall = m_session.isInCall();
    if (inCall && checked) {
        m_autoRemoteAccessCode = m_state.accessCode();
        if (askPinAndStore() && EnableAutoRemote(m_autoRemoteAccessCode))
            ShowAutoRemoteNotice();
        else
            switchAutoRemoteOff();
        return;
    }
    if (inCall) {
        m_sharing.setAutoRemote(false);
        m_host.closeAutoRemoteNotice();
        return;
    }
    if (!checked) {
        AutoRemoteClosed();
        return;
    }
    // Repeats only after a PIN that is too short. Each round starts from the stored values again,
    // so the rejected entries are not offered a second time.
    for (;;) {
        QString code = m_autoRemoteAccessCode;
        QString pin = m_autoRemotePin;
        if (!m_host.askAccessCodeAndPin(&code, &pin)) {
            switchAutoRemoteOff();
            return;
        }
        if (pin.size() < MinimumPinLength) {
            switchAutoRemoteOff();
            m_host.warn(tr("Automatic Remote Support"), kShortPin);
            continue;
        }
        if (code.size() > 4) {
            m_autoRemoteAccessCode = code;
            m_autoRemotePin = pin;
            Kr::setScrambledSetting(kAutoRemotePinKey, pin);
            // Dialling comes after the mode is enabled, so the meeting is joined with automatic
            // support already set.
            if (EnableAutoRemote(code))
                m_host.dialMeeting(code);
        } else if (!hasAutoRemotePin()) {
            // Nothing was taken over: without a stored valid PIN the mode cannot stay on.
            switchAutoRemoteOff();
        }
        return;
    }
}

void RightsController::ShowAutoRemoteNotice() { m_host.showAutoRemoteNotice(); }

void RightsController::AutoRemoteClosed()
{
    switchAutoRemoteOff();
    m_sharing.setAutoRemote(false);
}

// --- Meeting lock ------------------------------------------------------------------------------

void RightsController::SlotActionLock()
{
    const QString pending = QStringLiteral(":/Images/Resources/lock_time.png");
    if (m_state.isMeetingLocked()) {
        // The button shows a waiting state until the service answers; SlotXpsLock and
        // SlotXpsUnLock then set the final one.
        m_host.showLockButton(pending, tr("Updating..."));
        m_service.lockMeeting(false);
        return;
    }
    if (!Kr::confirmYesNo(tr("Are you sure you want to lock this session?  Anyone that gets disconnected will not be "
                             "able to re-enter once the session is locked."),
                          m_host.dialogParent()))
        return;
    m_host.showLockButton(pending, tr("Updating..."));
    m_service.lockMeeting(true);
}

void RightsController::SlotXpsLock(bool ok, const QString &)
{
    if (ok)
        ShowLockState(true);
}

void RightsController::SlotXpsUnLock(bool ok, const QString &)
{
    if (ok)
        ShowLockState(false);
}

// Icon and text point in opposite directions: the icon shows the present state, the text the
// action a click performs, so a locked meeting reads "Un&lock Meeting".
bool RightsController::ShowLockState(bool locked)
{
    m_locked = locked;
    if (locked)
        m_host.showLockButton(QStringLiteral(":/Images/Resources/lock.png"), tr("Un&lock Meeting"));
    else
        m_host.showLockButton(QStringLiteral(":/Images/Resources/lock_open.png"), tr("&Lock Meeting"));
    // A delay of 0 puts the notification into the event loop, so listeners hear of the change
    // after the current caller has finished.
    m_schedule(0, [this] { m_host.emitSessionLockedChanged(); });
    return locked;
}

#include "moc_rightscontroller.cpp"
