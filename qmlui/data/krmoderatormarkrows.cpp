#include "qmlui/data/krmoderatormarkrows.h"

#include "qmlui/data/krsharinglink.h"

namespace KR {

KrSharingLink *KrModeratorMarkRows::sharing() const
{
    return sceneSharingHost() ? sceneSharingHost()->sharingClient() : nullptr;
}

void KrModeratorMarkRows::selectItems(int startIndex, int endIndex) { selectRows(startIndex, endIndex); }

void KrModeratorMarkRows::clearSelection() { clearRowSelection(); }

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
    if (mayEditModerators())
        m_pending.apply(sharing());
}

} // namespace KR

#include "moc_krmoderatormarkrows.cpp"
