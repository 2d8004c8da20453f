#include "mainwindow/hosts/sharingclientwindowhost.h"

#include "meeting/meetingroles.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"
#include "panels/presentation/presentationoptionswidget.h"
#include "platform/krhresult.h"
#include "sharingclient/corvaviewclient.h"

QWidget *SharingClientWindowHost::createSharingOptionsPanel(QWidget *)
{
    // A window of its own on top of its screen, without a parent window whose state it would follow.
    auto *tab = new PresentationOptionsWidget(nullptr);
    // What the others see must not show the presenter's own tab.
    if (m_client)
        m_client->HideWindow(tab->winId(), true);
    return tab;
}

void SharingClientWindowHost::connectSharingOptionsPanel(QWidget *panel, const std::function<void()> &showOptions,
                                                         const std::function<void(bool)> &pinned)
{
    auto *tab = qobject_cast<PresentationOptionsWidget *>(panel);
    if (!tab)
        return;
    QObject::connect(tab, &PresentationOptionsWidget::SignalShowSharingOptions, tab, showOptions);
    QObject::connect(tab, &PresentationOptionsWidget::SignalPinned, tab, pinned);
}

void SharingClientWindowHost::setSharingOptionsPanelPinned(QWidget *panel, bool pinned)
{
    if (auto *tab = qobject_cast<PresentationOptionsWidget *>(panel))
        tab->setPinned(pinned);
}

void SharingClientWindowHost::setSharingOptionsPanelText(QWidget *panel, const QString &text)
{
    if (auto *tab = qobject_cast<PresentationOptionsWidget *>(panel))
        tab->setText(text);
}

void SharingClientWindowHost::setClient(CorvaViewClient *client) { m_client = client; }

void SharingClientWindowHost::setRoster(MeetingRoster *roster) { m_roster = roster; }

void SharingClientWindowHost::setRoles(MeetingRoles *roles) { m_roles = roles; }

void SharingClientWindowHost::setSession(MeetingSession *session) { m_session = session; }

long SharingClientWindowHost::findParticipantByCallGuid(const QString &call, QString *name)
{
    CParticipant *p = nullptr;
    const long hr = m_roster ? m_roster->findParticipantByCallGuid(call, &p) : KR_E_FAIL;
    if (hr < 0 || !p)
        return hr < 0 ? hr : KR_E_FAIL;
    if (name)
        *name = p->shownName();
    return hr;
}

long SharingClientWindowHost::findParticipantByClientGuid(const QString &client, QString *call)
{
    CParticipant *p = nullptr;
    const long hr = m_roster ? m_roster->findParticipantByClientGuid(client, &p) : KR_E_FAIL;
    if (hr < 0 || !p)
        return hr < 0 ? hr : KR_E_FAIL;
    if (call)
        *call = p->callGuid();
    return hr;
}

long SharingClientWindowHost::setParticipantAttributeByGuid(const QString &call, ParticipantAttribute attribute, bool on)
{
    // The sharing client marks another participant a moderator only on the service's answer.
    if (attribute == AttributeModerator && m_roles)
        m_roles->setConfirmedModerator(call, on);
    return m_roster ? m_roster->setParticipantAttributeByGuid(call, int(attribute), on) : KR_E_FAIL;
}

bool SharingClientWindowHost::setLocalParticipantAttribute(ParticipantAttribute attribute, bool on)
{
    CParticipant *local = m_roster ? m_roster->localParticipant() : nullptr;
    if (attribute == AttributeModerator && m_session) {
        m_session->setLocalModerator(on);
        return local != nullptr;
    }
    if (!local)
        return false;
    m_roster->setParticipantAttribute(local, int(attribute), on);
    return true;
}

bool SharingClientWindowHost::isHostOrModerator(const QString &call)
{
    const QUuid id(call.trimmed());
    CParticipant *p = nullptr;
    // Only a participant's own record counts (not the recording's pseudo-participants), and only
    // for the very call asked about. The local user's roles are the service's; another
    // participant's are those the meeting's roles vouch for, never its own status marks.
    if (id.isNull() || !m_roster || m_roster->findParticipantByCallGuid(call, &p) != 0 || !p || QUuid(p->callGuid()) != id)
        return false;
    if (p->isLocal())
        return p->attribute(Host) || p->attribute(Moderator);
    const CParticipant *local = m_roster->localParticipant();
    const bool localHosts = local && local->attribute(Host);
    return m_roles && (m_roles->isConfirmedModerator(call) || (!localHosts && m_roles->isHost(call)));
}
