#pragma once
// RecordingsDockBase: what the recordings dock and the how-to videos dock share. A dock keeps a
// copy of the account, owns the item model of its RecordedTableView, follows the web service's
// account, list, update and delete replies, shows the account-setup hint where one is due, and
// shows the table's header only while floating without a hint.

#include <QtCore/QPointer>

#include "widgets/krdockwidget.h"
#include "service/caccountinfo.h"
#include "service/crecordedsession.h"
#include "sessions/irecordedsessionlist.h"
#include "sessions/recordedtableview.h"

class ISessionsHost;
class KrListModel;
class QStandardItemModel;
class Xps;

class RecordingsDockBase : public KrDockWidget, public IRecordedSessionList
{
    Q_OBJECT
public:
    ~RecordingsDockBase() override;

    // The main window reaches the web service and answers the table's questions through host;
    // set once (the form builds the dock before the hub exists).
    void setHost(ISessionsHost *host);
    // The host goes before the dock: nothing reaches it any more.
    void clearHost();
    void setTableView(RecordedTableView *table);
    RecordedTableView *tableView() const { return m_table; }
    QStandardItemModel *model() const;
    const CAccountInfo &account() const { return m_account; }

    // IRecordedSessionList: the docks do not rename; removing asks first.
    long editRecording(const CRecordedSession &recording) override;
    long removeRecording(const CRecordedSession &recording) override;

public slots:
    void SlotXpsAccountInfo(const CAccountInfo &account);
    void SlotXpsUpdateRecording(bool ok, const CRecordedSession &recording);
    void SlotXpsUpdateRecordingDurations(bool ok, bool all);
    void SlotXpsDeleteRecording(bool ok, const CRecordedSession &recording);
    void SlotDockFloat(bool floating);

protected:
    RecordingsDockBase(QWidget *parent, ISessionsHost *host, const QString &name);
    // A list reply: the table is cleared and, on success, filled.
    void takeList(bool ok, const CRecordedSessionVector &list);
    Xps *xps() const;

    // The text of the account-setup hint, and what a validated account asks for.
    virtual QString setupHint() const = 0;
    virtual void accountValidated() {}
    // Called once a host is set: the dock's own list signal.
    virtual void connectList(Xps *xps) = 0;
    // The table was attached (the video dock hides its date column).
    virtual void tableAttached(RecordedTableView *) {}

private:
    ISessionsHost *m_host = nullptr;
    CAccountInfo m_account;
    KrListModel *m_model;
    QPointer<RecordedTableView> m_table;
};
