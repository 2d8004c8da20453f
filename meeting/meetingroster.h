#pragma once
// MeetingRoster: the participants of the current meeting. It alone creates and deletes the
// CParticipant records (data-call participants, voice-bridge legs, the recorder and player
// pseudo-participants, the two shared conversations), finds them by call GUID, client GUID, voice
// channel and display name (each one hash lookup: a join storm of thousands stays linear), keeps
// which of them are listed (the real participants the docks and lists show), their counts, the
// one presenter and the one controller, and the queue of raised hands in the order they went up.
//
// Windows are views: they follow the signals below and ask the roster, never each other. Signals
// are emitted with the lookup lock released, so a listener may look participants up. A record
// handed out stays valid until participantLeaving names it (or cleared() for a new call).
//
// Setters and the feed answer 0 when they changed something, 1 when all was as asked, and a
// negative KR_E_* code for an unknown participant or a refused entry.
//
// Threads: the GUI thread changes the roster; lookups may come from other threads.

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QReadWriteLock>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtCore/QVector>

#include "meeting/cparticipant.h"
#include "meeting/meetingrostermodel.h"
#include "service/cfour11.h"
#include "service/cvoiceparticipant.h"

class IMeetingRosterHost;

class MeetingRoster : public QObject
{
    Q_OBJECT
public:
    // The call GUIDs of the two shared conversations.
    static inline const QString PublicChatGuid = QStringLiteral("{00000000-0000-0000-0001-000000000001}");
    static inline const QString AllModeratorsGuid = QStringLiteral("{00000000-0000-0000-0001-000000000002}");
    static bool isChatGuid(const QString &callGuid);

    explicit MeetingRoster(QObject *parent = nullptr);
    ~MeetingRoster() override;

    void setHost(IMeetingRosterHost *host) { m_host = host; }
    IMeetingRosterHost *host() const { return m_host; }
    void setLogging(bool on) { m_logging = on; }
    CParticipant *localParticipant() const { return m_local; }

    // --- Feed ---
    long participantEnter(const QString &callGuid, const QString &clientGuid, int type, const QString &name);
    long participantLeave(const QString &callGuid);
    long localParticipantEnter(const QString &callGuid, const QString &clientGuid, const QString &name);
    long playerEnter(const QString &callGuid);
    long playerLeave(const QString &callGuid);
    long recorderEnter(const QString &callGuid);
    long recorderLeave(const QString &callGuid);
    // The 16-character state string a client sends of itself; rights go before roles.
    long applyParticipantStatus(const QString &callGuid, const QString &status);
    long setParticipantAttributeByGuid(const QString &callGuid, int attribute, bool value);
    long setParticipantAttribute(CParticipant *participant, int attribute, bool value);
    long voiceParticipantEnter(const CVoiceParticipant &leg);
    long addVoiceParticipant(bool local, const CVoiceParticipant &leg, CParticipant **out);
    long voiceParticipantLeave(const CVoiceParticipant &leg);
    long removeParticipant(CParticipant *participant);
    long renameParticipant(CParticipant *participant, const QString &name);
    long makeUniqueDisplayName(const QString &name, QString *out);
    // The directory's answer about the caller on the voice channel context; renames it when its
    // name came from nowhere better: 0, or 1 when it keeps the name its data call gave it. *out is
    // the participant (null when none).
    long applyDirectoryRecord(bool ok, const QString &context, const CFour11 &record, CParticipant **out);
    // A new call (or none): every record goes; the shared conversations are kept for a rejoin of
    // the same meeting. No leave signals: cleared() says it once.
    void clear(bool connected);
    // Announces every participant with a call GUID again: all leave, then the shared conversations
    // enter, then the others, in the order of the call GUIDs' text.
    long reannounceParticipants();

    // --- Hands ---
    // The raised hands in the order they went up; raising a queued hand again keeps its place.
    QList<CParticipant *> raisedHands() const { return m_hands; }
    // 0 when queued (or already there), E_FAIL for no record.
    long queueHand(CParticipant *participant);
    // 0, E_FAIL for no record. handDequeued is announced also for a hand that was not queued, so
    // that every list following the hands drops it whatever it holds.
    long dequeueHand(CParticipant *participant);
    // Every raised hand is answered by unmuting (the hand-raise panel's check box as it stands,
    // enabled or not).
    void setAutoAcceptHands(bool on) { m_autoAcceptHands = on; }
    bool autoAcceptHands() const { return m_autoAcceptHands; }
    // The user's own choice of auto-accept: what the box was last set to while the user could
    // change it (the panel keeps it in the settings).
    void setAutoAcceptHandsChoice(bool on) { m_autoAcceptHandsChoice = on; }
    bool autoAcceptHandsChoice() const { return m_autoAcceptHandsChoice; }
    // The hands are answered no more (a new call, the hand-raise panel reset).
    void clearHands();

    // --- Chat rules ---
    // To whom the local user may write beyond the moderators: privately to guests, and in the
    // public conversation (what the meeting allows with the user's roles). Both off until told; a
    // new call keeps them. false (and no signal) when neither changed.
    bool setChatRules(bool privateToGuests, bool publicAllowed);
    bool chatPrivateToGuests() const { return m_chatPrivateToGuests; }
    bool chatPublicAllowed() const { return m_chatPublicAllowed; }

    // --- Lookups (each clears *out first) ---
    long findParticipantByCallGuid(const QString &callGuid, CParticipant **out) const;
    long findParticipantByCallGuid(const QUuid &callGuid, CParticipant **out) const;
    long findParticipantByClientGuid(const QString &clientGuid, CParticipant **out) const;
    long findParticipantByClientGuid(const QUuid &clientGuid, CParticipant **out) const;
    long findParticipantByChannel(const QString &channel, CParticipant **out) const;
    long findParticipantByName(const QString &displayName, CParticipant **out) const;
    // By the name as the windows draw it (CParticipant::shownName), as a user picks it from a view.
    long findParticipantByShownName(const QString &shownName, CParticipant **out) const;
    long findVoiceParticipant(const CVoiceParticipant &leg, CParticipant **out) const;
    long getLocalParticipantFlags(QString *out) const;
    // The record with exactly this call GUID (any case, braces as CParticipant writes them).
    CParticipant *participant(const QString &callGuid) const;

    // The listed participants, in the order they were listed.
    QList<CParticipant *> listed() const;
    int listedCount() const { return m_model->rowCount(); }
    // The listed participants as the one list model the views read (the roster's child).
    MeetingRosterModel *model() const { return m_model; }
    int inPresentationCount() const { return m_inPresentation; }
    int onVoiceBridgeCount() const { return m_onVoiceBridge; }
    // The participant whose record carries the Presenter flag (set by the grants this client hears
    // and by the participants' status reports); empty while no record has it. It differs from
    // MeetingSession::grantedPresenterCallGuid: a late joiner hears only the presenter's status,
    // and a holder who leaves or loses the right to present is cleared here while the grant stands.
    QString flaggedPresenterCallGuid() const { return m_flaggedPresenterCallGuid; }
    QString controllerCallGuid() const { return m_controllerCallGuid; }

signals:
    // A remote participant (or voice leg) entered; the local one has its own signal.
    void participantEntered(CParticipant *participant);
    void localParticipantEntered(CParticipant *participant);
    void participantUpdated(CParticipant *participant);
    // One right or state of a participant changed (after participantUpdated).
    void attributeChanged(CParticipant *participant, int attribute);
    // Emitted once the change (and what it took from another participant) is all done.
    void stateSettled();
    // Before the record goes.
    void participantLeaving(CParticipant *participant);
    // The local participant entered and the roster is ready to be shown (the chat fills from it).
    void initialized();
    // A participant got a place in the lists, or lost it (before the record goes).
    void participantListed(CParticipant *participant);
    void participantUnlisted(CParticipant *participant);
    void participantRenamed(CParticipant *participant);
    void countsChanged();
    // Another participant (or nobody) holds the Presenter flag; after participantUpdated.
    void flaggedPresenterChanged(const QString &callGuid);
    void handQueued(CParticipant *participant);
    void handDequeued(CParticipant *participant);
    void handsCleared();
    void chatRulesChanged(bool privateToGuests, bool publicAllowed);
    // A new call: every record above is gone.
    void cleared(bool connected);
    // A shared conversation got back its lines from before a rejoin (put ahead of what it holds).
    void conversationRestored(CParticipant *conversation);

private:
    long insertParticipant(bool local, const CDataParticipant &entry, CParticipant **out);
    long updateFromEntry(CParticipant *participant, const CDataParticipant &entry);
    long updateFromVoice(CParticipant *participant, const CVoiceParticipant &leg);
    // Gives the record another client identifier and keeps the index by it; false when unchanged.
    bool setClientGuid(CParticipant *participant, const QUuid &guid);
    long list(CParticipant *participant);
    void deleteParticipant(CParticipant *participant);
    void logLine(const QString &text) const;
    void leaveLine(CParticipant *participant) const;
    // "Player" or "Recorder" when the call is that terminal's, else null.
    const char *terminalOf(const QString &callGuid) const;
    // Empty the terminals' slots, and the indexes, answering each record they held once (the
    // indexes' without the terminals given).
    QList<CParticipant *> takeTerminals();
    QList<CParticipant *> takeRecords(const QList<CParticipant *> &terminals);
    long pseudoEnter(CParticipant *&slot, const QString &callGuid, const char *name, int attribute);
    long pseudoLeave(CParticipant *&slot, const QString &callGuid, const char *name);
    void keepChat();
    void restoreChat();

    IMeetingRosterHost *m_host = nullptr;
    mutable QReadWriteLock m_lock;
    QHash<QString, CParticipant *> m_byName; // walked in the names' order (clear)
    // The display names by how they are drawn (KrBidi::drawnKey): no two look alike.
    QHash<QString, CParticipant *> m_byDrawnName;
    QHash<QString, CParticipant *> m_byChannel; // only looked up, never walked
    QHash<QString, CParticipant *> m_byCallGuid; // walked in the keys' order (reannounceParticipants)
    QHash<QUuid, CParticipant *> m_byClientGuid; // only looked up, never walked
    void unlist(CParticipant *participant);
    // The listed records, in the order of their listing numbers (which each record carries).
    MeetingRosterModel *m_model;
    quint32 m_lastListed = 0;
    QList<CParticipant *> m_hands;
    CParticipant *m_local = nullptr;
    CParticipant *m_recorder = nullptr;
    CParticipant *m_player = nullptr;
    // The conversations of Public Chat and All Moderators outlive a lost connection: a rejoin of
    // the same meeting shows what they showed before. The meeting they belong to is the access
    // code the local participant entered with.
    struct KeptChat
    {
        QString meeting;
        QString publicHistory;
        QString moderatorsHistory;
    };
    QString m_chatMeeting;
    KeptChat m_keptChat;
    QString m_flaggedPresenterCallGuid;
    QString m_controllerCallGuid;
    int m_inPresentation = 0;
    int m_onVoiceBridge = 0;
    bool m_logging = false;
    bool m_autoAcceptHands = false;
    bool m_autoAcceptHandsChoice = false;
    bool m_chatPrivateToGuests = false;
    bool m_chatPublicAllowed = false;
};
