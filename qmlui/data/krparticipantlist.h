#pragma once
// KrParticipantList: the participants of the current meeting as the scene lists them: the roster's
// listed participants (through its list model) but the chat conversations and any named after
// their client's identifier. It offers a text search, a row selection, the moderator marks of the
// moderator panel (collected, then applied in one step), presentation and control grants, and the
// local participant's role text; it tells the scene's notifier of each participant it comes to
// hold or lets go.

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <utility>

#include "qmlui/data/krmoderatormarkrows.h"

class CParticipant;

namespace KR {

class KrSharingLink;

class KrParticipantList : public KrModeratorMarkRows
{
    Q_OBJECT
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(QString currentPresenter READ currentPresenter NOTIFY presenterChanged)
public:
    enum Roles {
        NameRole = 33,
        RoleRole,
        TimeRole,
        GuidRole,
        IsModeratorRole,
        IsHandRaisedRole,
        IsSelectedRole,
        IsHostRole
    };

    // A model of no scene: it follows nothing.
    explicit KrParticipantList(QObject *parent = nullptr);
    // The model of the given scene.
    explicit KrParticipantList(KrScene *scene, QObject *parent = nullptr);
    ~KrParticipantList() override;

    // Takes the main-window link and connects to the roster and the main window.
    void init();
    // The roster's flagged presenter by name; presenterChanged follows the roster's announcement.
    QString currentPresenter() const;
    // Client GUID of the last shown row with that call GUID; empty when none.
    QString clientGuidOfShown(const QString &callGuid) const;

signals:
    void presenterChanged();
    void participantCountChanged();
    void localParticipantRoleChanged();

public slots:
    void findParticipants(const QString &searchStr);
    void stopFindingParticipants();
    QString presenterCallGuid();
    long makePresenter(const QString &strCallGuid, bool bGrant);
    long makeController(const QString &strCallGuid, bool bGrant);
    void stopCurrentPresenter();
    void stopCurrentController();
    bool isTempModerator(const QString &callGuid);
    int count() const { return heldCount(); }
    QString localParticipantRole();
    void SlotParticipantAdded(CParticipant *p);
    void SlotParticipantRemoved(CParticipant *p);
    void SlotParticipantUpdated(CParticipant *p);
    void SlotClearList(bool b);

protected:
    // Hosts and moderators, unless the service limits moderators.
    bool mayEditModerators() const override;
    QString clientGuidOf(const QString &callGuid) const override { return clientGuidOfShown(callGuid); }
    bool holds(const CParticipant *p) const override;

private:
    void log(const CParticipant *p, const QString &suffix) const;
    bool isLocalCall(const QString &guid) const;
    QVector<std::pair<QString, QString>> shownGuidsAndRoles() const;
    void heldArrived(const CParticipant *p) override;
    void heldLeft(const CParticipant *p, bool wasShown) override;

    // The local participant's role text as this model took it last.
    QString m_localRoleGuid;
    QString m_localRole;
};

} // namespace KR
