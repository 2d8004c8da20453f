#pragma once
// KrModeratorMarkRows: what the participant and moderator models share for the moderator panel: a
// row selection, moderator rights granted or revoked for the selected rows at once, and marks
// collected one by one and then applied in one step. Who may change them, and how a call GUID
// names a participant's client, is each model's part.

#include "qmlui/data/krparticipantrows.h"
#include "qmlui/data/krpendingmoderators.h"

namespace KR {

class KrSharingLink;

class KrModeratorMarkRows : public KrParticipantRows
{
    Q_OBJECT
public:
    using KrParticipantRows::KrParticipantRows;

public slots:
    void selectItems(int startIndex, int endIndex);
    void clearSelection();
    // Grants (true) or revokes moderator rights of every selected row, in row order.
    void grantSelectedItemsModeratorRights(bool b);
    void addTempModerator(const QString &callGuid);
    void removeTempModerator(const QString &callGuid);
    void applyModeratorRights();
    void clearModeratorList();

protected:
    // Whether the local user may change moderator rights from this model.
    virtual bool mayEditModerators() const = 0;
    // The client GUID of the participant with that call GUID; empty when unknown.
    virtual QString clientGuidOf(const QString &callGuid) const = 0;
    KrSharingLink *sharing() const;

    KrPendingModerators m_pending;
};

} // namespace KR
