/*
 * Adds to the shared roster rows what the scene's participant list needs: which records belong,
 * who may mark moderators, and the presentation and control grants sent through the sharing
 * client. The base class keeps the rows in step with the roster's model and calls heldArrived()
 * and heldLeft(), which log, signal and tell the hub. The roster's own announcements reach the
 * Slot methods, which track the local role and bring back a stopped search. init() has to run
 * before the methods that need m_roster can give an answer.
 */
#include "qmlui/data/krparticipantlist.h"

#include "app/core/krlog.h"
#include "app/core/skin.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingroster.h"
#include "platform/krhresult.h"
#include "qmlui/data/krnotifications.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krsharinglink.h"

namespace KR {

KrParticipantList::KrParticipantList(QObject *parent) : KrParticipantList(nullptr, parent) {}

KrParticipantList::KrParticipantList(KrScene *scene, QObject *parent)
    : KrModeratorMarkRows(scene, parent, {Field::Name, Field::Role, Field::Time, Field::Guid, Field::IsModerator,
                                   Field::IsHandRaised, Field::IsSelected, Field::IsHost})
{
}

KrParticipantList::~KrParticipantList() = default;

void KrParticipantList::init()
{
    followRoster(this);
    // Comes after followRoster() because it needs the roster; without one, presenterChanged is not
    // forwarded.
    if (m_roster)
        connect(m_roster, &MeetingRoster::flaggedPresenterChanged, this, &KrParticipantList::presenterChanged);
}

QString KrParticipantList::currentPresenter() const
{
    const CParticipant *p = m_roster ? m_roster->participant(m_roster->flaggedPresenterCallGuid()) : nullptr;
    return p ? p->shownName() : QString();
}

void KrParticipantList::log(const CParticipant *p, const QString &suffix) const
{
    if (Skin::currentSkin() == QLatin1String("hvk"))
        KrLog::log(QStringLiteral("KrParticipantList: Participant with display name: ") + p->displayName() + suffix, 99);
    else
        KrLog::log(QStringLiteral("KrParticipantList: Participant with guid: ") + p->clientGuid() + suffix, 99);
}

bool KrParticipantList::holds(const CParticipant *p) const
{
    // A record named after its client's identifier is no participant to show.
    return p->clientGuid().compare(p->displayName(), Qt::CaseInsensitive) != 0;
}

void KrParticipantList::heldArrived(const CParticipant *p)
{
    if (Skin::currentSkin() == QLatin1String("hvk"))
        KrLog::log(QStringLiteral("KrParticipantList: Participant added with display name: ") + p->displayName(), 99);
    else
        KrLog::log(QStringLiteral("KrParticipantList: Participant added with guid: ") + p->clientGuid(), 99);
    // A joiner hidden by the search is counted without a word, as it always was.
    if (!m_searching)
        emit participantCountChanged();
    // The hub hears of a newcomer even while a search hides the row. Records taken in by rebuild()
    // do not come through here.
    if (KrNotifications *hub = sceneHost() ? sceneHost()->notifications() : nullptr)
        hub->emitParticipantJoined();
}

void KrParticipantList::heldLeft(const CParticipant *p, bool wasShown)
{
    log(p, QStringLiteral(" removed."));
    // Someone the filter had hidden leaves without this signal, though the hub is still told.
    if (wasShown)
        emit participantCountChanged();
    if (KrNotifications *hub = sceneHost() ? sceneHost()->notifications() : nullptr)
        hub->emitParticipantDisconnected();
}

void KrParticipantList::SlotParticipantAdded(CParticipant *p)
{
    if (!p || isChatPseudoParticipant(p))
        return;
    // The row came with the roster's listing; what is left is the local role and a stopped search.
    if (isLocalCall(p->callGuid())) {
        // The GUID is kept with the role so that SlotParticipantUpdated() can tell a changed role
        // from the first sight of another call.
        m_localRoleGuid = p->callGuid();
        m_localRole = p->roleText();
    }
    resettle();
}

void KrParticipantList::SlotParticipantRemoved(CParticipant *p)
{
    // The list model may already have taken the row away; release() then finds no place and does
    // nothing.
    if (p)
        release(p);
}

void KrParticipantList::SlotParticipantUpdated(CParticipant *p)
{
    if (!p)
        return;
    // The row shows the record as it is; the local participant's role is compared with the one
    // this list saw last.
    const QString guid = p->callGuid();
    if (isLocalCall(guid)) {
        const bool known = m_localRoleGuid == guid;
        const QString oldRole = m_localRole;
        m_localRoleGuid = guid;
        m_localRole = p->roleText();
        // A role is compared only with one stored for the same GUID: the first update after a
        // clear just stores it, and the next one with a different text signals.
        if (known && oldRole != m_localRole)
            emit localParticipantRoleChanged();
    }
    resettle();
}

bool KrParticipantList::isLocalCall(const QString &guid) const
{
    KrSharingLink *s = sharing();
    return s && guid.compare(s->localCallGuid(), Qt::CaseInsensitive) == 0;
}

// Copies texts from the shown rows only, so the two stop methods do not reach participants hidden
// by a search.
QVector<std::pair<QString, QString>> KrParticipantList::shownGuidsAndRoles() const
{
    QVector<std::pair<QString, QString>> out;
    out.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row) {
        if (const CParticipant *p = participantAt(row))
            out.append({p->callGuid(), p->roleText()});
    }
    return out;
}

void KrParticipantList::SlotClearList(bool b)
{
    if (b)
        return;
    clearAll();
    // Forgotten with the rows, so that the first role seen in the next call does not pass for a
    // change.
    m_localRoleGuid.clear();
    m_localRole.clear();
}

void KrParticipantList::findParticipants(const QString &searchStr) { runSearch(searchStr); }

void KrParticipantList::stopFindingParticipants() { stopSearch(); }

bool KrParticipantList::mayEditModerators() const
{
    return localUserMay(MeetingCapabilities::Action::MarkModerators);
}

QString KrParticipantList::clientGuidOfShown(const QString &callGuid) const
{
    const CParticipant *p = shownParticipant(callGuid);
    return p ? p->clientGuid() : QString();
}

bool KrParticipantList::isTempModerator(const QString &callGuid)
{
    const QString clientGuid = clientGuidOfShown(callGuid);
    // Pending marks outrank the record: a moderator marked for revoking answers false even before
    // the marks are applied. Without a mark the record's flag decides, and only during a call.
    if (m_pending.granted(clientGuid))
        return true;
    if (m_pending.revoked(clientGuid))
        return false;
    if (m_roster && sceneInCall()) {
        CParticipant *p = nullptr;
        m_roster->findParticipantByCallGuid(callGuid, &p);
        return p && p->attribute(Moderator);
    }
    return false;
}

QString KrParticipantList::presenterCallGuid()
{
    KrSharingLink *s = sharing();
    if (!s || !m_roster || s->grantedPresenterCallGuid().isEmpty())
        return QString();
    CParticipant *p = nullptr;
    m_roster->findParticipantByCallGuid(s->grantedPresenterCallGuid(), &p);
    // Gives the GUID as the roster's record holds it, or an empty string when the granted
    // presenter is not in the roster.
    return p ? p->callGuid() : QString();
}

long KrParticipantList::makePresenter(const QString &strCallGuid, bool bGrant)
{
    KrSharingLink *s = sharing();
    // A presentation grant needs the sharing client's view as well; makeController() asks only for
    // the client.
    if (!s || !s->hasView())
        return KR_E_FAIL;
    return s->grantPresentation(strCallGuid, bGrant);
}

long KrParticipantList::makeController(const QString &strCallGuid, bool bGrant)
{
    KrSharingLink *s = sharing();
    return s ? s->grantControl(strCallGuid, bGrant) : KR_E_FAIL;
}

void KrParticipantList::stopCurrentPresenter()
{
    KrSharingLink *s = sharing();
    if (!s)
        return;
    // The rows may change while the grants go out: their texts are taken first.
    for (const auto &[guid, role] : shownGuidsAndRoles()) {
        // Matches part of the role text without regard to case, so "Presenter" qualifies. The
        // grant is withdrawn from each matching row, not just the first.
        if (role.contains(QLatin1String("present"), Qt::CaseInsensitive) && s->hasView())
            s->grantPresentation(guid, false);
    }
}

void KrParticipantList::stopCurrentController()
{
    KrSharingLink *s = sharing();
    if (!s)
        return;
    for (const auto &[guid, role] : shownGuidsAndRoles()) {
        // The first argument is the granted presenter's call GUID; the controller's own GUID goes
        // last, in upper case.
        if (role.contains(QLatin1String("control"), Qt::CaseInsensitive))
            s->sendClientCommand(s->grantedPresenterCallGuid(), QStringLiteral("revokecontrol"), guid.toUpper());
    }
}

QString KrParticipantList::localParticipantRole()
{
    // The sharing client is only a condition here: without it the answer is empty even if the
    // roster knows the local participant.
    if (!sharing() || !m_roster || !m_roster->localParticipant())
        return QString();
    return m_roster->localParticipant()->roleText();
}

} // namespace KR

#include "moc_krparticipantlist.cpp"
