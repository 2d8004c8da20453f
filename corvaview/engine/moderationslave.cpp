/*
 * Turns requests and grants of the presentation, control and media rights into packets, and turns
 * the packets that arrive into changes of presenter or controller or into events for the call's
 * listeners. Incoming grants have two tests here: AcceptsGrantFrom looks at who sent one,
 * FollowsGrant at what it would change. While this endpoint presents, it decides about control
 * itself, with m_requesters as the queue of those waiting; otherwise its control requests go to
 * the presenter. m_lock guards that queue and the set of unanswered media requests.
 */
#include "corvaview/engine/moderationslave.h"
#include "corvaview/base/lockguard.h"
#include "corvaview/engine/call.h"

namespace KR {

ModerationSlave::ModerationSlave(Call *call, const QString &name) : Moderation(call, name) {}

// Tests the sender for presentation and control only; other tags pass at once. The checks run from
// the server, through the presenter (control only), to the call's listeners, who are asked last.
bool ModerationSlave::AcceptsGrantFrom(const QUuid &sender, unsigned tag) const
{
    if (tag != TagPresentation && tag != TagControl)
        return true;
    // The server's own packets carry its call id (or none); in a call this endpoint answered,
    // the remote endpoint is the master that decides.
    if (IsServer(sender))
        return true;
    // The presenter hands control of its own desktop on, and takes it back.
    if (tag == TagControl && !m_presenter.isNull() && sender == m_presenter)
        return true;
    // The data server passes a participant's grant on under that participant's call: the meeting's
    // host and its moderators hand the rights out too. Who they are, only the client knows.
    return m_call && !sender.isNull() && m_call->IsEntitledToGrant(sender, tag);
}

bool ModerationSlave::IsServer(const QUuid &sender) const
{
    // Without a call this stays null, so only a null sender then counts as the server.
    QUuid remote;
    if (m_call)
        m_call->RemoteDescriptor().GetCallId(&remote);
    return sender.isNull() || sender == remote;
}

// Tests what a participant's grant would change; revocations (a non-zero value) and the server's
// packets pass untested. If A presents and a participant grants the presentation to B, the grant
// is turned down until A has withdrawn, which makes m_presenterStopping equal A, or A's right was
// revoked, which leaves m_presenter null. The reason is written to why only when the result is
// false.
bool ModerationSlave::FollowsGrant(const RightGrant &grant, QString *why) const
{
    if ((grant.tag != TagPresentation && grant.tag != TagControl) || grant.value != 0 || IsServer(grant.sender))
        return true;
    if (grant.subject != m_own && !IsParticipant(grant.subject)) {
        *why = QStringLiteral("naming a call not in the meeting");
        return false;
    }
    if (grant.tag == TagPresentation && !m_presenter.isNull() && grant.subject != m_presenter
        && m_presenterStopping != m_presenter) {
        *why = QStringLiteral("taking the presentation from its presenter");
        return false;
    }
    return true;
}

long ModerationSlave::Deactivate()
{
    Moderation::Deactivate();
    ClearRequesters();
    LockGuard guard(&m_lock);
    // Forgotten requests can be asked again; left in the set, they would make RequestMedia hold
    // back the same tag.
    m_outstanding.clear();
    return KR_S_OK;
}

bool ModerationSlave::HasOutstandingRequest(unsigned tag)
{
    LockGuard guard(&m_lock);
    return m_outstanding.contains(tag);
}

// Control requests matter only to the presenter, which queues them; requests for other rights go
// straight to the listeners. The queue's result decides whether listeners hear of it: a repeated
// request, or the withdrawal of one not queued, raises nothing.
long ModerationSlave::OnRightRequest(const QUuid &sender, unsigned tag, unsigned short withdraw)
{
    if (!m_call)
        return KR_E_UNEXPECTED;
    // A withdrawal by the presenter opens the way for a participant's grant to someone else in
    // FollowsGrant; a new request from the same presenter closes it again.
    if (tag == TagPresentation && !sender.isNull() && sender == m_presenter)
        m_presenterStopping = withdraw ? sender : QUuid();
    if (tag != TagControl)
        return m_call->RaiseRightRequested(sender, tag, !withdraw);
    if (!IsPresenter(m_own))
        return KR_S_OK;
    if (!withdraw) {
        if (KR_SUCCEEDED(AddRequester(sender)))
            m_call->RaiseRightRequested(sender, TagControl, true);
    } else if (KR_SUCCEEDED(RemoveRequester(sender))) {
        m_call->RaiseRightRequested(sender, TagControl, false);
    }
    return KR_S_OK;
}

long ModerationSlave::OnRightGrant(const QUuid &subject, unsigned tag, unsigned short revoke)
{
    if (!m_call)
        return KR_E_UNEXPECTED;
    if (tag == TagPresentation) {
        if (!revoke)
            SetPresenter(subject);
        else if (IsPresenter(subject))
            SetPresenter(QUuid());
        else
            m_call->RaiseRightGranted(m_own, TagPresentation, false); // this endpoint's request was refused
        // Control requests are addressed to a presenter, so those queued do not outlive a decision
        // about the presentation.
        ClearRequesters();
        return KR_S_OK;
    }
    if (tag == TagControl) {
        // The presenter hands out control through GrantControl and RequestControl, so control
        // grants from outside do not change its choice.
        if (IsPresenter(m_own))
            return KR_S_OK;
        if (!revoke)
            SetController(subject);
        else if (IsController(subject))
            SetController(QUuid());
        else
            m_call->RaiseRightGranted(m_own, TagControl, false);
        return KR_S_OK;
    }
    if (subject == m_own) {
        LockGuard guard(&m_lock);
        // A grant and a refusal both end the wait. The tag is removed before listeners are told,
        // so one that asks again from its callback is not held back.
        m_outstanding.remove(tag);
    }
    return m_call->RaiseRightGranted(subject, tag, !revoke);
}

// Returns S_FALSE when there is nothing to change: asking while already presenting, or withdrawing
// while not.
long ModerationSlave::RequestPresentation(bool request)
{
    if (request == IsPresenter(m_own))
        return KR_S_FALSE;
    if (!request)
        m_presenterStopping = m_own;
    return SendRightRequest(QUuid(), TagPresentation, request);
}

long ModerationSlave::GrantPresentation(const QUuid &call, bool grant)
{
    // The others follow a grant that takes the presentation from its presenter only after that
    // presenter's right was revoked: the revocation goes first, as a master's does.
    if (grant && !m_presenter.isNull() && m_presenter != call) {
        const long hr = SendRightGrant(m_presenter, TagPresentation, true, false);
        // Without the revocation the others would not follow the grant, so the grant is not sent
        // either.
        if (KR_FAILED(hr))
            return hr;
    }
    return SendRightGrant(call, TagPresentation, !grant, false);
}

// Asks the presenter for control, or takes it directly when this endpoint presents. With no
// presenter there is nobody to ask.
long ModerationSlave::RequestControl(bool request)
{
    if (m_presenter.isNull())
        return KR_S_FALSE;
    if (request) {
        if (IsController(m_own))
            return KR_S_FALSE;
        if (!IsPresenter(m_own))
            return SendRightRequest(m_presenter, TagControl, true);
        // The present controller loses the right before this endpoint announces itself, so the
        // packets never name two holders.
        if (!m_controller.isNull()) {
            const long hr = SendRightGrant(m_controller, TagControl, true, true);
            if (KR_FAILED(hr))
                return hr;
        }
        SendRightGrant(m_own, TagControl, false, true);
        SetController(m_own);
        return NotSent;
    }
    if (IsPresenter(m_own))
        return KR_S_FALSE;
    return SendRightRequest(m_presenter, TagControl, false);
}

// Only the presenter may call this. A grant moves control from the previous controller to the new
// one and takes the new one off the queue; a refusal either takes control back or turns down a
// waiting request.
long ModerationSlave::GrantControl(const QUuid &call, bool grant)
{
    if (!IsPresenter(m_own))
        return KR_E_FAIL;
    if (grant) {
        if (IsController(call))
            return KR_S_OK;
        // Read before SetController replaces it, as the revocation below must name the old holder.
        const QUuid previous = m_controller;
        SetController(call);
        long hr = KR_S_OK;
        if (!previous.isNull())
            hr = SendRightGrant(previous, TagControl, true, true);
        if (KR_SUCCEEDED(hr))
            hr = SendRightGrant(call, TagControl, false, true);
        if (KR_FAILED(hr))
            return hr;
        if (KR_FAILED(RemoveRequester(call)))
            return KR_E_FAIL; // granted all the same, though never asked for
        if (m_call)
            m_call->RaiseRightRequested(call, TagControl, false);
        return KR_S_OK;
    }
    // Control taken from another endpoint returns to the presenter. If B controls, GrantControl(B,
    // false) makes this endpoint the controller, sends B's revocation and then the grant for
    // itself.
    if (IsController(call)) {
        if (call != m_own)
            SetController(m_own);
        long hr = SendRightGrant(call, TagControl, true, true);
        if (KR_SUCCEEDED(hr) && call != m_own)
            hr = SendRightGrant(m_own, TagControl, false, true);
        return hr;
    }
    // A pending request is refused.
    const long hr = SendRightGrant(call, TagControl, true, true);
    if (KR_SUCCEEDED(RemoveRequester(call)) && m_call)
        m_call->RaiseRightRequested(call, TagControl, false);
    return hr;
}

// Routes control and presentation to their own methods. For other tags a repeated request is held
// back until the first is answered or withdrawn, while a withdrawal is sent each time.
long ModerationSlave::RequestMedia(unsigned tag, bool request)
{
    if (tag == TagControl)
        return RequestControl(request);
    if (tag == TagPresentation)
        return RequestPresentation(request);
    {
        LockGuard guard(&m_lock);
        if (request && m_outstanding.contains(tag))
            return NotSent;
    }
    const long hr = SendRightRequest(QUuid(), tag, request);
    LockGuard guard(&m_lock);
    // A request held back goes out once the rate allows: it is outstanding as one sent now is.
    if (!request)
        m_outstanding.remove(tag);
    else if (KR_SUCCEEDED(hr))
        m_outstanding.insert(tag);
    return hr;
}

long ModerationSlave::GrantMedia(const QUuid &call, unsigned tag, bool grant)
{
    if (tag == TagControl)
        return GrantControl(call, grant);
    if (tag == TagPresentation)
        return GrantPresentation(call, grant);
    return SendRightGrant(call, tag, !grant, false);
}

// Fails on a duplicate, which keeps arrival order and tells OnRightRequest not to raise the event
// again.
long ModerationSlave::AddRequester(const QUuid &call)
{
    LockGuard guard(&m_lock);
    if (m_requesters.contains(call))
        return KR_E_FAIL;
    m_requesters.append(call);
    return KR_S_OK;
}

long ModerationSlave::RemoveRequester(const QUuid &call)
{
    LockGuard guard(&m_lock);
    return m_requesters.removeOne(call) ? KR_S_OK : KR_E_FAIL;
}

// Hands out a copy taken under the lock, so the caller can walk through it while the queue
// changes.
QList<QUuid> ModerationSlave::Requesters()
{
    LockGuard guard(&m_lock);
    return m_requesters;
}

void ModerationSlave::ClearRequesters()
{
    LockGuard guard(&m_lock);
    m_requesters.clear();
}

} // namespace KR
