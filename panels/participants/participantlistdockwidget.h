#pragma once
// ParticipantListDockWidget: the dock that shows the meeting's roster. The records, their lookups,
// counts and the feed that changes them are the roster's (MeetingRoster): callers ask the roster.
// The dock shows the listed participants as table rows, counts them in its title and passes the
// roster's announcements on under its own signal names.

#include <QtCore/QPointer>

#include "meeting/cparticipant.h"
#include "meeting/meetingroster.h"
#include "panels/participants/handraisedockwidget.h"
#include "panels/participants/iparticipantlist.h"
#include "panels/participants/participantlistview.h"
#include "panels/participants/participanttablemodel.h"
#include "widgets/krdockwidget.h"
#include "service/caccountinfo.h"
#include "service/cfour11.h"

class IParticipantDockHost;

class ParticipantListDockWidget : public KrDockWidget, public IParticipantList
{
    Q_OBJECT
public:
    explicit ParticipantListDockWidget(QWidget *parent = nullptr);
    ~ParticipantListDockWidget() override;

    // The roster shown (its host is its owner's business); none: the dock shows nobody. Give it
    // before the first participant enters: the rows are not rebuilt.
    void setRoster(MeetingRoster *roster);
    MeetingRoster *roster() const { return m_roster; }
    void setView(ParticipantListView *view);
    ParticipantListView *view() const { return m_view; }
    ParticipantTableModel *model() const { return m_model; }
    void setHandRaiseDock(HandRaiseDockWidget *dock) { m_handRaiseDock = dock; }
    HandRaiseDockWidget *handRaiseDock() const { return m_handRaiseDock; }
    void setMainWindow(IParticipantDockHost *host) { m_host = host; }
    IParticipantDockHost *mainWindow() const { return m_host; }

    // IParticipantList
    long getCount(int *count) override;
    long getParticipantAt(int row, CParticipant **out) override;

    // --- Actions ---
    long sendChatToAll(const QString &text);
    long sendChatToModerators(const QString &text);
    void setHighlightedParticipant(CParticipant *participant);

    // The rows counted in the title.
    int totalCount() const { return m_total; }
    // The row of a record, -1 when it has none.
    int rowOf(CParticipant *participant) const;

signals:
    void SignalParticipantEnter(CParticipant *participant);
    void SignalParticipantUpdate(CParticipant *participant);
    void SignalParticipantLeave(CParticipant *participant);
    void SignalLocalParticipantEnter(CParticipant *participant);
    void SignalInit(ParticipantListDockWidget *dock);
    void SignalUpdateActionsWidget();
    void SignalUpdateActionsWidget(bool update);
    void SignalParticipantAddedToList(const QString &callGuid, const QString &displayName, bool local);
    void SignalParticipantRemovedFromList(const QString &callGuid);
    // Every row went at once (the roster was cleared): no removal is announced row by row.
    void SignalListCleared();

public slots:
    // A new call (or none): the roster is cleared.
    void SlotConnectedCall(bool connected);
    // The directory's answer to the roster's lookup of a caller: the roster takes it, the row
    // shows it as its tip.
    long SlotXpsFour11(bool ok, const QString &context, const CFour11 &record);
    void SlotXpsAccountInfo(const CAccountInfo &account);
    void SlotDockFloat(bool floating);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rowAdded(CParticipant *participant);
    void updateCounts();
    void fitColumns();

    MeetingRoster *m_roster = nullptr;
    QList<QMetaObject::Connection> m_followed;
    CAccountInfo m_account;
    QPointer<HandRaiseDockWidget> m_handRaiseDock;
    ParticipantTableModel *m_model = nullptr;
    QPointer<ParticipantListView> m_view;
    QString m_title;
    int m_total = 0;
    bool m_roleInfo = false;
    IParticipantDockHost *m_host = nullptr;
};
