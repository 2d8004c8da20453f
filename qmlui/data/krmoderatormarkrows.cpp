#include "qmlui/data/krmoderatormarkrows.h"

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
    for (int i = 0; i < m_rows.size(); ++i) {
        // Asked again for every row: a grant may take the right to edit away.
        KrSharingLink *s = sharing();
        if (!m_rows.at(i).isSelected || !s || !mayEditModerators())
            continue;
        const QString clientGuid = m_rows.at(i).entry->item.clientGuid();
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
    if (KrSharingLink *s = sharing(); s && mayEditModerators())
        m_pending.apply(s);
}

} // namespace KR

#include "moc_krmoderatormarkrows.cpp"
