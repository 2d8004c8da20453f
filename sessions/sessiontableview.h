#pragma once
// SessionTableView: the planned meetings of the account, one row per meeting (hidden access code,
// name with a loudspeaker icon, number). Lookups go through a map by access code, which keeps one
// record per code; rows are found by the hidden column. Announces selection, hosting and joining
// by signals the main window handles, and opens each meeting's context menu.

#include <QtCore/QMap>

#include "service/cplannedsession.h"
#include "sessions/keyedtableview.h"

class ISessionsHost;
class QStandardItemModel;
class SessionListDockWidget;

class SessionTableView : public KeyedTableView
{
    Q_OBJECT
    // The access code of the meeting last made current (the scene's session list reads it).
    Q_PROPERTY(QString accessCode READ accessCode)
public:
    explicit SessionTableView(QWidget *parent = nullptr);

    void setOwner(SessionListDockWidget *dock) { m_owner = dock; }
    void setHost(ISessionsHost *host) { m_host = host; }
    // Takes the item model (3 columns) with the header shown or hidden.
    void setUp(QStandardItemModel *model, bool headerShown);

    long clear();
    long setSessions(const CPlannedSessionVector &list);
    long addSession(const CPlannedSession &session);
    long updateSession(const CPlannedSession &session);
    long removeSession(const CPlannedSession &session) { return removeSessionByAccessCode(session.p); }
    long removeSessionByAccessCode(const QString &code);
    long sessionByAccessCode(const QString &code, CPlannedSession *out) const;
    long sessionAt(int row, CPlannedSession *out) const;
    QList<CPlannedSession> sessions() const { return m_sessions.values(); }
    int sessionCount() const { return m_sessions.size(); }
    void setHeaderShown(bool shown, bool force = false) { showHeader(shown, force); }
    bool isHeaderShown() const { return m_headerShown; }
    QString hostNumber() const;
    // The planned meetings in the order the list shows them.
    QList<CPlannedSession> displayedSessions() const;
    QString accessCode() const { return m_accessCode; }

signals:
    void SignalShowMenu(int row);
    void SignalJoinSession(int row);
    void SignalSelectSession(const CPlannedSession &session);
    void SignalJoinSession(const CPlannedSession &session);
    void SignalEditSession(const CPlannedSession &session);
    void SignalRemoveSession(const CPlannedSession &session);
    void SignalSessionAdded(const QString &name, const QString &accessCode, int seatCount, bool isRecording,
                            int moderatorCount, bool isOpen, bool useVoip);
    void SignalSessionRemoved(const QString &accessCode);
    void SignalSessionUpdated(const QString &name, const QString &accessCode, int seatCount, bool isRecording,
                              int moderatorCount, bool isOpen, bool useVoip);
    void SignalListLoadingFinished();

public slots:
    void SlotShowMenu(int row);

protected:
    void announceRow(int row) override;
    void requestMenu(int row) override { emit SignalShowMenu(row); }
    void activateRow(int row) override { emit SignalJoinSession(row); }
    void joinRow(int row) override;
    void keyboardCurrent(int row) override;
    // The dock's minimum width.
    int collapsedNameWidth() const override;

private:
    void fillNameCell(int row, const CPlannedSession &session);
    void menuForRow(int row);
    void menuForEmptyArea();

    SessionListDockWidget *m_owner = nullptr;
    ISessionsHost *m_host = nullptr;
    QMap<QString, CPlannedSession> m_sessions;
    QString m_accessCode;
};
