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
    if (m_roster)
        connect(m_roster, &MeetingRoster::flaggedPresenterChanged, this, &KrParticipantList::presenterChanged);
}

QString KrParticipantList::currentPresenter() const
{
    const CParticipant *p = m_roster ? m_roster->participant(m_roster->flaggedPresenterCallGuid()) : nullptr;
    return p ? p->displayName() : QString();
}

void KrParticipantList::log(const KrParticipantItem &item, const QString &suffix) const
{
    if (Skin::currentSkin() == QLatin1String("hvk"))
        KrLog::log(QStringLiteral("KrParticipantList: Participant with display name: ") + item.name + suffix, 99);
    else
        KrLog::log(QStringLiteral("KrParticipantList: Participant with guid: ") + item.clientGuid() + suffix, 99);
}

void KrParticipantList::SlotParticipantAdded(CParticipant *p)
{
    if (!p || KrParticipantItem::isChatPseudoParticipant(p))
        return;
    addItem(KrParticipantItem::from(p));
}

void KrParticipantList::addItem(const KrParticipantItem &item)
{
    KrLog::log(QStringLiteral("KrParticipantList: Participant about to be added to wb sharing list..."), 99);
    if (item.clientGuid().compare(item.name, Qt::CaseInsensitive) == 0) {
        KrLog::log(QStringLiteral("KrParticipantList: Participant with display name: ") + item.name +
                       QStringLiteral(" not added because the name is the client guid."),
                   99);
        return;
    }
    if (!fullItem(item.guid)) {
        Entry &added = appendToAll(item);
        if (isLocalCall(item.guid)) {
            m_localRoleGuid = item.guid;
            m_localRole = item.role;
        }
        if (Skin::currentSkin() == QLatin1String("hvk"))
            KrLog::log(QStringLiteral("KrParticipantList: Participant added with display name: ") + item.name, 99);
        else
            KrLog::log(QStringLiteral("KrParticipantList: Participant added with guid: ") + item.clientGuid(), 99);
        if (!m_searching) {
            appendShown(added);
            emit participantCountChanged();
        }
        if (KrNotifications *hub = sceneHost() ? sceneHost()->notifications() : nullptr)
            hub->emitParticipantJoined();
        settle(added);
    } else {
        log(item, QStringLiteral(" found and not added."));
        resettle();
    }
}

void KrParticipantList::SlotParticipantRemoved(CParticipant *p)
{
    if (!p)
        return;
    const QString guid = p->callGuid();
    const Entry *entry = fullItem(guid);
    if (!entry)
        return;
    log(entry->item, QStringLiteral(" removed."));
    const int row = shownIndex(guid);
    removeGuid(guid);
    if (row >= 0)
        emit participantCountChanged();
    if (KrNotifications *hub = sceneHost() ? sceneHost()->notifications() : nullptr)
        hub->emitParticipantDisconnected();
}

void KrParticipantList::SlotParticipantUpdated(CParticipant *p)
{
    if (!p)
        return;
    KrParticipantItem r = KrParticipantItem::from(p);
    Entry *slot = fullItem(r.guid);
    if (!slot) {
        log(r, QStringLiteral(" not found when updating - adding it."));
        addItem(r);
        return;
    }
    // The entry is shared: another model may have taken the record's new values already, so the
    // local participant's role is compared with the one this model took last.
    const bool local = isLocalCall(r.guid);
    const QString oldRole = local && m_localRoleGuid == r.guid ? m_localRole : slot->item.role;
    replaceInAll(*slot, r);
    if (local) {
        m_localRoleGuid = r.guid;
        m_localRole = r.role;
    }

    if (local && oldRole != r.role)
        emit localParticipantRoleChanged();

    if (shownIndex(r.guid) < 0)
        log(r, QStringLiteral(" found and not added."));
    // A shown row keeps its selection: an update of somebody's state is no reason to lose it.
    if (Entry *now = fullItem(r.guid))
        settle(*now);
}

bool KrParticipantList::isLocalCall(const QString &guid) const
{
    KrSharingLink *s = sharing();
    return s && guid.compare(s->localCallGuid(), Qt::CaseInsensitive) == 0;
}

QVector<std::pair<QString, QString>> KrParticipantList::shownGuidsAndRoles() const
{
    QVector<std::pair<QString, QString>> out;
    out.reserve(m_rows.size());
    for (const KrParticipantRow &row : m_rows)
        out.append({row.entry->item.guid, row.entry->item.role});
    return out;
}

void KrParticipantList::SlotClearList(bool b)
{
    if (b)
        return;
    clearAll();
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
    const int row = shownIndex(callGuid);
    return row >= 0 ? m_rows.at(row).entry->item.clientGuid() : QString();
}

bool KrParticipantList::isTempModerator(const QString &callGuid)
{
    const QString clientGuid = clientGuidOfShown(callGuid);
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
    return p ? p->callGuid() : QString();
}

long KrParticipantList::makePresenter(const QString &strCallGuid, bool bGrant)
{
    KrSharingLink *s = sharing();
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
        if (role.contains(QLatin1String("control"), Qt::CaseInsensitive))
            s->sendClientCommand(s->grantedPresenterCallGuid(), QStringLiteral("revokecontrol"), guid.toUpper());
    }
}

QString KrParticipantList::localParticipantRole()
{
    if (!sharing() || !m_roster || !m_roster->localParticipant())
        return QString();
    return m_roster->localParticipant()->roleText();
}

} // namespace KR

#include "moc_krparticipantlist.cpp"
