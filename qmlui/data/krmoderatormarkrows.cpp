/*
 * Carries out two ways of changing moderator rights: at once for the selected rows, or as marks
 * gathered in m_pending and sent together by applyModeratorRights(). The derived model answers
 * whether the user may edit and which client GUID a mark is kept under. Changes go out through the
 * sharing client, which sharing() looks up anew on each call and which may be null.
 */
#include "qmlui/data/krmoderatormarkrows.h"

#include "meeting/cparticipant.h"
#include "qmlui/data/krsharinglink.h"

namespace KR {

KrSharingLink *KrModeratorMarkRows::sharing() const
{
    return sceneSharingHost() ? sceneSharingHost()->sharingClient() : nullptr;
}

void KrModeratorMarkRows::selectItems(int startIndex, int endIndex) { selectRows(startIndex, endIndex); }

void KrModeratorMarkRows::clearSelection() { clearRowSelection(); }

void KrModeratorMarkRows::grantSelectedItemsModeratorRights(bool b)
{
    // The selected rows' clients are taken first: a grant changes the rows it walks.
    QStringList clientGuids;
    for (int i = 0; i < rowCount(); ++i) {
        const CParticipant *p = participantAt(i);
        if (p && isSelected(p))
            clientGuids.append(p->clientGuid());
    }
    for (const QString &clientGuid : qAsConst(clientGuids)) {
        // Asked again for every row: a grant may take the right to edit away.
        KrSharingLink *s = sharing();
        if (!s || !mayEditModerators())
            continue;
        if (b)
            s->addModerator(clientGuid);
        else
            s->removeModerator(clientGuid);
    }
}

void KrModeratorMarkRows::addTempModerator(const QString &callGuid)
{
    if (mayEditModerators())
        m_pending.grant(clientGuidOf(callGuid));
}

void KrModeratorMarkRows::removeTempModerator(const QString &callGuid)
{
    if (mayEditModerators())
        m_pending.revoke(clientGuidOf(callGuid));
}

void KrModeratorMarkRows::clearModeratorList()
{
    if (mayEditModerators())
        m_pending.clear();
}

void KrModeratorMarkRows::applyModeratorRights()
{
    // Permission is asked again because it may have gone since the marks were made; if it has,
    // they stay pending.
    if (KrSharingLink *s = sharing(); s && mayEditModerators())
        m_pending.apply(s);
}

} // namespace KR

#include "moc_krmoderatormarkrows.cpp"
