#pragma once
// SessionListDockWidget: the dock of the account's planned meetings. Asks the web service for the
// list when a validated account arrives, keeps the table in step with added, updated and removed
// meetings, shows a hint when the account is not set up or has no meeting, and runs the add, edit
// and delete operations through the session dialog and the web service.

#include <QtCore/QPointer>

#include "widgets/krdockwidget.h"
#include "service/caccountinfo.h"
#include "service/cplannedsession.h"
#include "sessions/sessiontableview.h"

class ISessionsHost;
class KrListModel;
class QStandardItemModel;

class SessionListDockWidget : public KrDockWidget
{
    Q_OBJECT
public:
    SessionListDockWidget(QWidget *parent, ISessionsHost *host);
    ~SessionListDockWidget() override;

    // The main window reaches the web service and answers the list's questions through host;
    // set once (the form builds the dock before the hub exists).
    void setHost(ISessionsHost *host);
    // The host goes before the dock: nothing reaches it any more.
    void clearHost();
    void setTableView(SessionTableView *view);
    SessionTableView *tableView() const { return m_view; }
    QStandardItemModel *model() const;

    int sessionCount() const;
    long sessions(QList<CPlannedSession> &out) const;
    virtual long sessionByAccessCode(const QString &code, CPlannedSession *out) const;
    virtual long sessionAt(int row, CPlannedSession *out) const;

    long addSession(QWidget *parent);
    long editSession(CPlannedSession *record, QWidget *parent);
    long removeSession(const CPlannedSession &record);

signals:
    void SignalUpdateSessions();

public slots:
    void SlotXpsAccountInfo(const CAccountInfo &account);
    void SlotXpsGetSessions(bool ok, const CPlannedSessionVector &list);
    void SlotXpsAddSession(bool ok, const CPlannedSession &session);
    void SlotXpsUpdateSession(bool ok, const CPlannedSession &session);
    void SlotXpsRemoveSession(bool ok, const CPlannedSession &session);
    void SlotDockFloat(bool floating);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showCreateHint();
    static int runDialog(QDialog *dialog);

    ISessionsHost *m_host;
    CAccountInfo m_account;
    KrListModel *m_model;
    QPointer<SessionTableView> m_view;
    QWidget *m_container = nullptr;
};
