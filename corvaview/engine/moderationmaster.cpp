/*
 * Decides presentation and control of a call from this endpoint's side. Activate announces the
 * participant and takes the presentation; afterwards a request from outside sets a flag and raises
 * an event, and the Grant methods carry out the answer. Changes go into the presenter and
 * controller kept by Moderation and out as grants, presentation without a target and control
 * directed at its subject. While m_own presents, control is settled here; otherwise it is
 * requested and arrives through OnRightGrant.
 */
#include "corvaview/engine/moderationmaster.h"
#include "corvaview/engine/call.h"

namespace KR {

ModerationMaster::ModerationMaster(Call *call, const QString &name) : Moderation(call, name)
{
    if (call)
        call->RemoteDescriptor().GetCallId(&m_peer);
}

long ModerationMaster::Activate()
{
    long hr = Moderation::Activate();
    if (KR_FAILED(hr))
        return hr;
    if (!m_call)
        return KR_E_UNEXPECTED;
    const EndpointDescriptor &local = m_call->LocalDescriptor();
    const EndpointDescriptor &remote = m_call->RemoteDescriptor();
    QUuid client, remoteClient;
    int type = 0, remoteType = 0;
    QString remoteName;
    local.GetClientId(&client);
    local.GetTerminalType(&type);
    remote.GetClientId(&remoteClient);
    remote.GetTerminalType(&remoteType);
    remote.GetName(&remoteName);
    hr = SendParticipantEnter(client, type);
    if (KR_FAILED(hr))
        return hr;
    m_call->RaiseParticipantEnter(m_peer, remoteClient, remoteType, remoteName);
    hr = SendRightGrant(m_own, TagPresentation, false, false);
    if (KR_FAILED(hr))
        return hr;
    // A directed control grant to m_own yields NotSent, so nothing leaves here; SetPresenter makes
    // m_own the controller too. It comes last, so a failed send leaves the presenter unchanged.
    hr = SendRightGrant(m_own, TagControl, false, true);
    if (KR_FAILED(hr))
        return hr;
    return SetPresenter(m_own);
}

long ModerationMaster::Deactivate()
{
    Moderation::Deactivate();
    m_controlRequested = false;
    return KR_S_OK;
}

long ModerationMaster::OnRightRequest(const QUuid &sender, unsigned tag, unsigned short withdraw)
{
    if (!m_call)
        return KR_E_UNEXPECTED;
    // Control requests count only while this endpoint presents; other tags are accepted and
    // ignored. The flag filters repeats: request, request, withdraw raises two events, one for the
    // request and one for the withdrawal.
    bool *flag = nullptr;
    if (tag == TagPresentation)
        flag = &m_presentationRequested;
    else if (tag == TagControl && IsPresenter(m_own))
        flag = &m_controlRequested;
    if (!flag)
        return KR_S_OK;
    if (!withdraw && !*flag) {
        *flag = true;
        m_call->RaiseRightRequested(sender, tag, true);
    } else if (withdraw && *flag) {
        *flag = false;
        m_call->RaiseRightRequested(sender, tag, false);
    }
    return KR_S_OK;
}

long ModerationMaster::OnRightGrant(const QUuid &subject, unsigned tag, unsigned short revoke)
{
    if (tag != TagControl || IsPresenter(m_own))
        return KR_S_OK;
    // A revoke counts only for the current controller, so a late one for an earlier holder does
    // not take control from its successor.
    if (!revoke)
        SetController(subject);
    else if (revoke == 1 && IsController(subject))
        SetController(QUuid());
    return KR_S_OK;
}

long ModerationMaster::RequestPresentation(bool request)
{
    if (request) {
        if (IsPresenter(m_own))
            return KR_S_OK;
        if (IsPresenter(m_peer)) {
            const long hr = SendRightGrant(m_peer, TagPresentation, true, false);
            if (KR_FAILED(hr))
                return hr;
        }
        const long hr = SendRightGrant(m_own, TagPresentation, false, false);
        SetPresenter(m_own);
        SetController(m_own);
        return hr;
    }
    if (!IsPresenter(m_own))
        return KR_E_FAIL;
    const long hr = SendRightGrant(m_peer, TagPresentation, true, false);
    if (KR_SUCCEEDED(hr)) {
        SetPresenter(QUuid());
        SetController(QUuid());
    }
    return hr;
}

long ModerationMaster::GrantPresentation(const QUuid &call, bool grant)
{
    if (grant) {
        if (IsPresenter(call))
            return KR_S_OK;
        if (!IsOwnOrPeer(call))
            return KR_E_FAIL;
        // Copied before SetPresenter and SetController overwrite them, since the revokes below
        // need the old ids.
        const QUuid previousPresenter = m_presenter, previousController = m_controller;
        SetPresenter(call);
        SetController(call);
        long hr = KR_S_OK;
        // Each packet goes out only if the one before did not fail. From m_own to the peer:
        // presentation is revoked for m_own, the control revoke yields NotSent, then both grants
        // go out for the peer. In the other direction the last step yields NotSent, so callers
        // should test for failure, not for KR_S_OK.
        if (!previousPresenter.isNull())
            hr = SendRightGrant(previousPresenter, TagPresentation, true, false);
        if (KR_SUCCEEDED(hr) && !previousController.isNull())
            hr = SendRightGrant(previousController, TagControl, true, true);
        if (KR_SUCCEEDED(hr))
            hr = SendRightGrant(call, TagPresentation, false, false);
        if (KR_SUCCEEDED(hr))
            hr = SendRightGrant(call, TagControl, false, true);
        return hr;
    }
    if (!IsPresenter(call))
        return SendRightGrant(call, TagPresentation, true, false);
    const QUuid previousController = m_controller;
    SetPresenter(QUuid());
    // Needed when the peer presented: SetPresenter clears the controller only if the old presenter
    // was m_own.
    SetController(QUuid());
    long hr = SendRightGrant(call, TagPresentation, true, false);
    if (KR_SUCCEEDED(hr) && !previousController.isNull())
        hr = SendRightGrant(previousController, TagControl, true, true);
    return hr;
}

long ModerationMaster::RequestControl(bool request)
{
    if (request) {
        if (IsController(m_own))
            return KR_S_OK;
        // Without the presentation this endpoint can only ask; m_controller changes once the grant
        // arrives in OnRightGrant.
        if (!IsPresenter(m_own))
            return SendRightRequest(QUuid(), TagControl, true);
        if (IsController(m_peer)) {
            const long hr = SendRightGrant(m_peer, TagControl, true, true);
            if (KR_FAILED(hr))
                return hr;
        }
        const long hr = SendRightGrant(m_own, TagControl, false, true);
        SetController(m_own);
        return hr;
    }
    if (!IsController(m_own))
        return KR_S_OK;
    // The presenter clears the controller without a packet; otherwise a withdrawal is sent and
    // m_controller stays until a grant packet changes it.
    if (IsPresenter(m_own))
        return SetController(QUuid());
    return SendRightRequest(QUuid(), TagControl, false);
}

long ModerationMaster::GrantControl(const QUuid &call, bool grant)
{
    if (!IsOwnOrPeer(call))
        return KR_E_FAIL;
    if (grant) {
        if (IsController(call))
            return KR_S_FALSE;
        const QUuid previous = m_controller;
        SetController(call);
        // Granting settles the pending request: with the flag cleared, a later request from the
        // peer raises its event again.
        if (m_controlRequested && call == m_peer) {
            m_controlRequested = false;
            if (m_call)
                m_call->RaiseRightRequested(m_peer, TagControl, false);
        }
        if (!previous.isNull()) {
            const long hr = SendRightGrant(previous, TagControl, true, true);
            if (KR_FAILED(hr))
                return hr;
        }
        return SendRightGrant(call, TagControl, false, true);
    }
    if (IsController(call)) {
        // Control taken from its holder falls back to m_own instead of being left with nobody.
        SetController(m_own);
        const long hr = SendRightGrant(call, TagControl, true, true);
        if (KR_FAILED(hr))
            return hr;
        return SendRightGrant(m_own, TagControl, false, true);
    }
    return SendRightGrant(call, TagControl, true, true);
}

// Media rights have no state in this role: RequestMedia and GrantMedia succeed without sending
// anything.
long ModerationMaster::RequestMedia(unsigned, bool)
{
    return KR_S_OK;
}

long ModerationMaster::GrantMedia(const QUuid &, unsigned, bool)
{
    return KR_S_OK;
}

} // namespace KR
