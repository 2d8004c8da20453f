#pragma once
// DataCallController: what the main window does with the data call's events as the sharing
// client reports them (from the event loop, in the library's order, never inside a call made into
// the client): the session rights of each call set-up,
// connecting, connected, disconnected and failed, the presenter state, and participants entering
// and leaving, kept in step with the meeting's roster. It ends the road of a join that
// DialController::Dial starts.
//
// A failed call ends the voice calls once and the data call once (SignalCVHangUp); the phone
// reports its own end through its disconnected signal, so nothing here calls the phone's slots.
//
// Threads: GUI thread only.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <functional>

#include "sharingclient/etq4result.h"
#include "service/xpsrecords.h"

class CorvaViewClient;
class DialController;
class IMeetingCallHost;
class IMeetingCallPartsHost;
class IMeetingCallServiceHost;
class IMeetingPhone;
class MeetingRoster;
class MeetingSession;

typedef int ESpeed;

class DataCallController : public QObject
{
    Q_OBJECT
public:
    enum TerminalType { Participant = 1, PlaybackTerminal = 3, RecorderTerminal = 4 };

    DataCallController(IMeetingCallHost &host, IMeetingCallServiceHost &service, IMeetingCallPartsHost &parts,
                       MeetingSession &session, MeetingRoster &roster, DialController &dial, CorvaViewClient *client,
                       IMeetingPhone *phone, QObject *parent = nullptr);
    ~DataCallController() override;
    // The sharing client, once it exists.
    void setClient(CorvaViewClient *client);

    bool MuteOnJoin();
    QString myCallGuid() const { return m_myCallGuid; }
    QString recorderCallGuid() const { return m_recorderCallGuid; }
    QString playbackCallGuid() const { return m_playbackCallGuid; }
    QString lastLeftClientGuid() const { return m_lastLeftClientGuid; }
    bool isHandRaiseListShown() const { return m_handRaiseListShown; }
    // Only the meeting's moderator may switch the hand-raise panel's "Auto Accept". Acts once the
    // data call is connected.
    void UpdateAutoAcceptRight();
    bool participantListRight() const;
    // The session is peer to peer and carries voice.
    bool isPeerToPeerVoice() const { return m_peerToPeer && m_sessionVoice; }

    void setFeedbackUrl(const QString &url) { m_feedbackUrl = url; }
    void setSurveyUrl(const QString &url) { m_surveyUrl = url; }
    QString feedbackUrl() const { return m_feedbackUrl; }
    QString surveyUrl() const { return m_surveyUrl; }
    void setSupportTarget(const QString &callGuid) { m_supportTargetCallGuid = callGuid; }
    // Whether the dial that failed was an automatic redial: its failure is logged, not boxed,
    // and SignalAutomaticRedialFailed lets the redial go on.
    void setAutomaticRedialQuery(std::function<bool()> query) { m_automaticRedial = std::move(query); }
    // Milliseconds before the scene hears that the connection changed after a failure.
    void setConnectedChangedDelay(int milliseconds) { m_connectedChangedDelay = milliseconds; }

public slots:
    void SlotCVActiveSession(EAccountType accountType, bool host, bool moderator, bool peerToPeer, bool voice,
                             bool data, bool list, bool privateChat, bool publicChat, ESpeed speed);
    void SlotCVConnecting();
    // The data call's start and end as the meeting announces them (after the sharing client's
    // handling of the library's report has returned). The end answers false when an incoming voice call outlived
    // the data call: the rest of the meeting's end is left alone then.
    void SlotCallStarted(const QString &callGuid, bool encrypted);
    bool SlotCallEnded();
    void SlotCVConnectionFailed(ETq4Result code, const QString &text);
    void SlotCVParticipantEnter(const QString &callGuid, const QString &clientGuid, int type, const QString &name);
    void SlotCVParticipantLeave(const QString &callGuid);
    void SlotCVPresentationInformation(bool data, bool presenterExists, bool iAmPresenter, bool iAmPresenting);
    void SlotCVMyStatusPresenter(bool presenter, bool presenting, bool desktop);
    // The data server stopped answering, or answers again.
    void SlotCVServerSilent(bool silent);

signals:
    void SignalWhiteboardCallState(bool connected, bool moderator, bool, bool);
    void SignalPlaybackStarted(bool started);
    void SignalRecordStarted(bool started);
    void SignalSendVersion(const QString &callGuid);
    void SignalParticipantLeave(const QString &callGuid);
    void SignalConnectFail(ETq4Result code, const QString &message);
    void SignalCVShowPresentation(bool show);
    void SignalCVHangUp();
    // Which presentation and moderation actions are usable.
    void SignalPresentationActions(bool viewing, bool moderating, bool handRaise);
    // Who may chat in this meeting: privately to guests, and publicly (the chat dock's rules).
    void SignalChatRules(bool privateRight, bool publicRight);
    // A moderator in a conference with voice sees the hand-raise list.
    void SignalShowHandRaiseList(bool shown);
    void SignalAutomaticRedialFailed();
    // A join the user (or a link) started got no answer in time: the redial rules decide.
    void SignalDialNotAnswered();

private:
    void clearCallMembers();
    void log(const QString &text);

    IMeetingCallHost &m_host;
    IMeetingCallServiceHost &m_service;
    IMeetingCallPartsHost &m_parts;
    MeetingSession &m_session;
    MeetingRoster &m_roster;
    DialController &m_dial;
    QPointer<CorvaViewClient> m_client;
    IMeetingPhone *m_phone;

    QString m_myCallGuid;
    bool m_autoShareDone = false;
    EAccountType m_accountType = AccountUnknown;
    bool m_hostAccount = false; // the account signed in is a host account (AccountHost)
    bool m_peerToPeer = false;
    bool m_sessionVoice = false;
    bool m_allowsParticipantList = false;
    bool m_presenterLimited = false;
    ESpeed m_speed = 2;
    bool m_handRaiseListShown = false;
    QString m_recorderCallGuid;
    QString m_recorderClientGuid;
    QString m_playbackCallGuid;
    QString m_pendingSupportRequester;
    bool m_remoteControlActive = false;
    QString m_supportTargetCallGuid;
    QString m_lastLeftClientGuid;
    QString m_feedbackUrl;
    QString m_surveyUrl;
    bool m_suppressConnectErrors = false;
    std::function<bool()> m_automaticRedial;
    int m_connectedChangedDelay = 1000;
};
