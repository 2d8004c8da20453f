#pragma once
// ParticipantListDockWidget: the registry of the current meeting's participants and the dock that
// shows them. It alone creates and deletes CParticipant records, keeps them in four maps (by display
// name, voice channel, call GUID and client GUID), shows the real participants as table rows,
// counts them and announces every change by signal. Signals are emitted with the registry's lock
// released, so a listener may look participants up.

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QReadWriteLock>
#include <QtCore/QUuid>
#include <QtGui/QIcon>

#include "meeting/cparticipant.h"
#include "panels/participants/handraisedockwidget.h"
#include "panels/participants/iparticipantlist.h"
#include "panels/participants/participantlistview.h"
#include "panels/widgets/krdockwidget.h"
#include "service/caccountinfo.h"
#include "service/cfour11.h"
#include "service/cvoiceparticipant.h"

class IParticipantDockHost;
class KrListModel;
class QStandardItem;

class ParticipantListDockWidget : public KrDockWidget, public IParticipantList
{
    Q_OBJECT
public:
    // The call GUIDs of the two shared conversations.
    static inline const QString PublicChatGuid = QStringLiteral("{00000000-0000-0000-0001-000000000001}");
    static inline const QString AllModeratorsGuid = QStringLiteral("{00000000-0000-0000-0001-000000000002}");
    static bool isChatGuid(const QString &callGuid);

    explicit ParticipantListDockWidget(QWidget *parent = nullptr);
    ~ParticipantListDockWidget() override;

    // The one dock of the process (the sharing client and the QML models reach it here); null when none.
    static ParticipantListDockWidget *instance();

    void setView(ParticipantListView *view);
    ParticipantListView *view() const { return m_view; }
    KrListModel *model() const { return m_model; }
    void setHandRaiseDock(HandRaiseDockWidget *dock) { m_handRaiseDock = dock; }
    HandRaiseDockWidget *handRaiseDock() const { return m_handRaiseDock; }
    void setMainWindow(IParticipantDockHost *host) { m_host = host; }
    IParticipantDockHost *mainWindow() const { return m_host; }
    void setLogging(bool on) { m_logging = on; }
    CParticipant *localParticipant() const { return m_local; }

    // --- Feed ---
    long localParticipantEnter(const QString &callGuid, const QString &clientGuid, const QString &name);
    long playerEnter(const QString &callGuid);
    long playerLeave(const QString &callGuid);
    long recorderEnter(const QString &callGuid);
    long recorderLeave(const QString &callGuid);
    long applyParticipantStatus(const QString &callGuid, const QString &status);
    long setParticipantAttributeByGuid(const QString &callGuid, int attribute, bool value);
    long setParticipantAttribute(CParticipant *participant, int attribute, bool value);
    long voiceParticipantEnter(const CVoiceParticipant &leg);
    long addVoiceParticipant(bool local, const CVoiceParticipant &leg, CParticipant **out);
    long voiceParticipantLeave(const CVoiceParticipant &leg);
    long removeParticipant(CParticipant *participant);
    long renameParticipant(CParticipant *participant, const QString &name);
    long makeUniqueDisplayName(const QString &name, QString *out);

    // --- Lookups (each clears *out first) ---
    long findParticipantByCallGuid(const QString &callGuid, CParticipant **out);
    long findParticipantByCallGuid(const QUuid &callGuid, CParticipant **out);
    long findParticipantByClientGuid(const QString &clientGuid, CParticipant **out);
    long findParticipantByClientGuid(const QUuid &clientGuid, CParticipant **out);
    long findParticipantByChannel(const QString &channel, CParticipant **out);
    long findParticipantByName(const QString &displayName, CParticipant **out);
    long findVoiceParticipant(const CVoiceParticipant &leg, CParticipant **out);
    long getLocalParticipantFlags(QString *out);

    // IParticipantList
    long getCount(int *count) override;
    long getParticipantAt(int row, CParticipant **out) override;

    // --- Actions ---
    long sendChatToAll(const QString &text);
    long sendChatToModerators(const QString &text);
    void setHighlightedParticipant(CParticipant *participant);
    long reannounceParticipants();

    // Counters shown in the title.
    int totalCount() const { return m_total; }
    int inPresentationCount() const { return m_inPresentation; }
    int onVoiceBridgeCount() const { return m_onVoiceBridge; }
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

public slots:
    void SlotConnectedCall(bool connected);
    long SlotParticipantEnter(const QString &callGuid, const QString &clientGuid, int type, const QString &name);
    long SlotParticipantLeave(const QString &callGuid);
    long SlotParticipantStatus(const QString &callGuid, const QString &status);
    long SlotXpsFour11(bool ok, const QString &context, const CFour11 &record);
    void SlotXpsAccountInfo(const CAccountInfo &account);
    void SlotDockFloat(bool floating);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    long insertParticipant(bool local, const CDataParticipant &entry, CParticipant **out);
    long updateFromEntry(CParticipant *participant, const CDataParticipant &entry);
    long updateFromVoice(CParticipant *participant, const CVoiceParticipant &leg);
    long addRow(CParticipant *participant);
    QIcon statusIcon(const QString &path);
    void deleteParticipant(CParticipant *participant);
    void updateCounts();
    void fitColumns();
    QStandardItem *nameItem(CParticipant *participant) const;
    void logLine(const QString &text) const;
    void leaveLine(CParticipant *participant) const;
    long pseudoEnter(CParticipant *&slot, const QString &callGuid, const char *name, int attribute);
    long pseudoLeave(CParticipant *&slot, const QString &callGuid, const char *name);

    CAccountInfo m_account;
    QPointer<HandRaiseDockWidget> m_handRaiseDock;
    KrListModel *m_model = nullptr;
    QPointer<ParticipantListView> m_view;
    mutable QReadWriteLock m_lock;
    QMap<QString, CParticipant *> m_byName;
    QMap<QString, CParticipant *> m_byChannel;
    QHash<QString, CParticipant *> m_byCallGuid; // walked in the keys' order (reannounceParticipants)
    QHash<QString, CParticipant *> m_byClientGuid; // only looked up, never walked
    CParticipant *m_local = nullptr;
    // The conversations of Public Chat and All Moderators outlive a lost connection: a rejoin of
    // the same meeting shows what they showed before. The meeting they belong to is the access
    // code the local participant entered with.
    struct KeptChat
    {
        QString meeting;
        QString publicHistory;
        QString moderatorsHistory;
    };
    void keepChat();
    void restoreChat();
    QString m_chatMeeting;
    KeptChat m_keptChat;
    CParticipant *m_recorder = nullptr;
    CParticipant *m_player = nullptr;
    QString m_presenterCallGuid;
    QString m_presenterName;
    QString m_controllerCallGuid;
    QString m_title;
    int m_total = 0;
    int m_inPresentation = 0;
    int m_onVoiceBridge = 0;
    bool m_roleInfo = false;
    bool m_logging = false;
    IParticipantDockHost *m_host = nullptr;
    // The name cell of each record with a row; rows move when the table sorts, items do not.
    QHash<CParticipant *, QStandardItem *> m_rows;
    QHash<QString, QIcon> m_icons; // status pictures by path
};
