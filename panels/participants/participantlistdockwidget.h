#pragma once
// ParticipantListDockWidget: the dock that shows the meeting's roster. The records, their lookups
// and counts are the roster's (MeetingRoster); the dock shows the listed participants as table
// rows, counts them in its title and passes the roster's announcements on under its own signal
// names. Its feed and lookup calls are the roster's, for the callers that hold the dock.

#include <QtCore/QPointer>
#include <QtCore/QUuid>

#include <memory>

#include "meeting/cparticipant.h"
#include "meeting/imeetingrosterhost.h"
#include "meeting/meetingroster.h"
#include "panels/participants/handraisedockwidget.h"
#include "panels/participants/iparticipantlist.h"
#include "panels/participants/participantlistview.h"
#include "panels/participants/participanttablemodel.h"
#include "widgets/krdockwidget.h"
#include "service/caccountinfo.h"
#include "service/cfour11.h"
#include "service/cvoiceparticipant.h"

class IParticipantDockHost;

class ParticipantListDockWidget : public KrDockWidget, public IParticipantList
{
    Q_OBJECT
public:
    // The call GUIDs of the two shared conversations.
    static inline const QString PublicChatGuid = MeetingRoster::PublicChatGuid;
    static inline const QString AllModeratorsGuid = MeetingRoster::AllModeratorsGuid;
    static bool isChatGuid(const QString &callGuid) { return MeetingRoster::isChatGuid(callGuid); }

    explicit ParticipantListDockWidget(QWidget *parent = nullptr);
    ~ParticipantListDockWidget() override;

    // The roster shown; the dock keeps one of its own (whose host is the dock's) until it is given
    // the meeting's (whose host is its owner's business). Give it before the first participant
    // enters: the rows are not rebuilt.
    void setRoster(MeetingRoster *roster);
    MeetingRoster *roster() const { return m_roster; }
    void setView(ParticipantListView *view);
    ParticipantListView *view() const { return m_view; }
    ParticipantTableModel *model() const { return m_model; }
    void setHandRaiseDock(HandRaiseDockWidget *dock) { m_handRaiseDock = dock; }
    HandRaiseDockWidget *handRaiseDock() const { return m_handRaiseDock; }
    void setMainWindow(IParticipantDockHost *host) { m_host = host; }
    IParticipantDockHost *mainWindow() const { return m_host; }
    void setLogging(bool on) { m_roster->setLogging(on); }
    CParticipant *localParticipant() const { return m_roster->localParticipant(); }

    // --- Feed (the roster's) ---
    long localParticipantEnter(const QString &callGuid, const QString &clientGuid, const QString &name)
    {
        return m_roster->localParticipantEnter(callGuid, clientGuid, name);
    }
    long playerEnter(const QString &callGuid) { return m_roster->playerEnter(callGuid); }
    long playerLeave(const QString &callGuid) { return m_roster->playerLeave(callGuid); }
    long recorderEnter(const QString &callGuid) { return m_roster->recorderEnter(callGuid); }
    long recorderLeave(const QString &callGuid) { return m_roster->recorderLeave(callGuid); }
    long applyParticipantStatus(const QString &callGuid, const QString &status)
    {
        return m_roster->applyParticipantStatus(callGuid, status);
    }
    long setParticipantAttributeByGuid(const QString &callGuid, int attribute, bool value)
    {
        return m_roster->setParticipantAttributeByGuid(callGuid, attribute, value);
    }
    long setParticipantAttribute(CParticipant *participant, int attribute, bool value)
    {
        return m_roster->setParticipantAttribute(participant, attribute, value);
    }
    long voiceParticipantEnter(const CVoiceParticipant &leg) { return m_roster->voiceParticipantEnter(leg); }
    long addVoiceParticipant(bool local, const CVoiceParticipant &leg, CParticipant **out)
    {
        return m_roster->addVoiceParticipant(local, leg, out);
    }
    long voiceParticipantLeave(const CVoiceParticipant &leg) { return m_roster->voiceParticipantLeave(leg); }
    long removeParticipant(CParticipant *participant) { return m_roster->removeParticipant(participant); }
    long renameParticipant(CParticipant *participant, const QString &name)
    {
        return m_roster->renameParticipant(participant, name);
    }
    long makeUniqueDisplayName(const QString &name, QString *out) { return m_roster->makeUniqueDisplayName(name, out); }

    // --- Lookups (the roster's; each clears *out first) ---
    long findParticipantByCallGuid(const QString &callGuid, CParticipant **out)
    {
        return m_roster->findParticipantByCallGuid(callGuid, out);
    }
    long findParticipantByCallGuid(const QUuid &callGuid, CParticipant **out)
    {
        return m_roster->findParticipantByCallGuid(callGuid, out);
    }
    long findParticipantByClientGuid(const QString &clientGuid, CParticipant **out)
    {
        return m_roster->findParticipantByClientGuid(clientGuid, out);
    }
    long findParticipantByClientGuid(const QUuid &clientGuid, CParticipant **out)
    {
        return m_roster->findParticipantByClientGuid(clientGuid, out);
    }
    long findParticipantByChannel(const QString &channel, CParticipant **out)
    {
        return m_roster->findParticipantByChannel(channel, out);
    }
    long findParticipantByName(const QString &displayName, CParticipant **out)
    {
        return m_roster->findParticipantByName(displayName, out);
    }
    long findVoiceParticipant(const CVoiceParticipant &leg, CParticipant **out)
    {
        return m_roster->findVoiceParticipant(leg, out);
    }
    long getLocalParticipantFlags(QString *out) { return m_roster->getLocalParticipantFlags(out); }

    // IParticipantList
    long getCount(int *count) override;
    long getParticipantAt(int row, CParticipant **out) override;

    // --- Actions ---
    long sendChatToAll(const QString &text);
    long sendChatToModerators(const QString &text);
    void setHighlightedParticipant(CParticipant *participant);
    long reannounceParticipants() { return m_roster->reannounceParticipants(); }

    // Counters shown in the title.
    int totalCount() const { return m_total; }
    int inPresentationCount() const { return m_roster->inPresentationCount(); }
    int onVoiceBridgeCount() const { return m_roster->onVoiceBridgeCount(); }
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
    void SlotConnectedCall(bool connected);
    long SlotParticipantEnter(const QString &callGuid, const QString &clientGuid, int type, const QString &name)
    {
        return m_roster->participantEnter(callGuid, clientGuid, type, name);
    }
    long SlotParticipantLeave(const QString &callGuid) { return m_roster->participantLeave(callGuid); }
    long SlotXpsFour11(bool ok, const QString &context, const CFour11 &record);
    void SlotXpsAccountInfo(const CAccountInfo &account);
    void SlotDockFloat(bool floating);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // What the roster asks of the meeting, answered from the dock's host.
    class RosterHost : public IMeetingRosterHost
    {
    public:
        explicit RosterHost(ParticipantListDockWidget &dock) : m_dock(dock) {}
        bool isLocalModerator() const override;
        bool isLocalHost() const override;
        bool canPresent() const override;
        CActiveSession activeSession() const override;
        bool isMicMuted() const override;
        void sendLocalStatus() override;
        void setPhoneMuted(bool mute) override;
        void setWhiteboardLocalUser(const QString &displayName, const QString &callGuid) override;
        void removeRemotePointer(const QString &callGuid) override;
        void directoryLookup(const QString &number, const QString &context) override;

    private:
        ParticipantListDockWidget &m_dock;
    };

    void follow(MeetingRoster *roster);
    void addRow(CParticipant *participant);
    void removeRow(CParticipant *participant);
    void renameRow(CParticipant *participant);
    void updateRow(CParticipant *participant, int attribute);
    void clearRows();
    // The role picture and tip of a row, for the maker's staff with role information on.
    void showRole(int row, CParticipant *participant);
    void updateCounts();
    void fitColumns();

    RosterHost m_rosterHost{*this};
    std::unique_ptr<MeetingRoster> m_ownRoster;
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
