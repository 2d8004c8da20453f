#pragma once
// CorvaViewCall: the join part of the sharing client. From an access code to a running meeting:
// the session lookup at the web service, the data call through the library and the voice legs
// that go with it, the call time-out, the failures and their coded messages, the end of the
// call, and the dial-string and join-link helpers. It reads and changes the call state it
// shares with the presentation part, and tells that part when roles come and go.
// CorvaViewClient owns both and hands it the library's events (the on... handlers). GUI thread
// only.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QTimer>

#include "service/cactivesession.h"
#include "service/caccountinfo.h"
#include "service/xps.h"
#include "service/xpsrecords.h"
#include "sharingclient/etq4result.h"

struct ChatCommand;
struct CorvaViewCallState;
class CorvaViewPresentation;

typedef int ESpeed;

class CorvaViewCall : public QObject
{
    Q_OBJECT
public:
    CorvaViewCall(CorvaViewCallState &state, CorvaViewPresentation &presentation, QObject *parent = nullptr);
    ~CorvaViewCall() override;

    // Call time-out in milliseconds (30000); tests shorten it.
    void setCallTimeout(int milliseconds);

    // Forgets the call: its own state, the shared call state and the presentation's rights.
    long resetCallState();
    bool isInCall() const;
    // The data call of a meeting is up (a voice call alone does not count).
    bool isDataConnected() const;
    // The last data call ended without this client hanging up: the data server closed it or
    // the connection broke. Set when the end is reported, cleared by the next join.
    bool lastEndWasLost() const { return m_lastEndLost; }
    // The access code of the meeting whose connection was lost (empty when none was).
    QString lostAccessCode() const { return m_lastEndLost ? m_lostAccessCode : QString(); }
    // The meeting whose connection was lost had dialled its voice call, and no call was dialled
    // since: a voice call that connects now is that meeting's, late.
    bool lostMeetingVoiceDialled() const { return m_lastEndLost && m_lostVoiceDialled; }
    // The last join failed after it had dialled its voice call, and no call was dialled since: a
    // voice call that connects now is that join's, late, and belongs to no meeting.
    bool failedJoinVoiceDialled() const { return m_failedVoiceDialled; }
    // The access code of the last join asked for, whatever became of it (kept after a failure, so
    // that the user can try again with it).
    QString joinAccessCode() const { return m_joinAccessCode; }
    QString localCallGuid() const;
    // Readers of the call's flags for the rights and moderation parts.
    bool isMeetingLocked() const { return m_meetingLocked; }
    bool isPointToPoint() const { return m_pointToPoint; }
    // The access code led to a voice conference without a data call.
    bool isVoiceOnlyCall() const;
    QString accessCode() const { return m_accessCode; }
    const CActiveSession &session() const;

    static ETq4Result mapLibraryResult(int code);
    // The coded, translated message of a result. Asking for 800 (name resolution failed) makes
    // the next data call connect to the session's IP address.
    QString resultText(ETq4Result result);
    // The text of a join that the meeting's server took and never answered in time: the web
    // service did answer, so what is known is that this server does not, not that the user's
    // connection is down.
    static QString serverNoAnswerText();

    long startSession();
    long startDataCall();
    long startPointToPointVoice();
    long startConferenceVoice(ESpeed speed);
    long startVoiceOnlyCall();
    bool canAddVoice() const;
    long SetPin(const QString &accessCode, bool voice);
    long HandleDialString(const QString &input, QString &number, QString &display, bool digitsOnly);
    QString MeetingJoinUrl(bool member, bool support, bool, const QString &accessCode = QString());
    long dialLocalTest();

    // The library's events that concern the call (GUI thread).
    void onConnected(const QString &call, bool encrypted);
    void onLibraryConnectionFailed(int code);
    void onConnectionFailed(ETq4Result result, const QString &text);
    void onDisconnected();
    // Meeting-wide commands of the server that the call answers itself (the chat-command
    // table's rows it owns: "zap", "lock", "unlock"): true when the command was one of them.
    bool takeServerCommand(const QString &text);
    // A participant entitled to it ("zap" or "end", as the hub judged) announced that the server
    // will end the call, which is then no lost connection. A participant's word alone announces
    // nothing.
    void noteEndAnnounced() { m_endAnnounced = true; }

signals:
    void SignalConnected(const QString &call, bool encrypted);
    void SignalDisconnected();
    void SignalConnectionFailed(ETq4Result result, const QString &text);
    void SignalLockStatus(bool locked);
    void SignalActiveSession(EAccountType type, bool host, bool moderator, bool pointToPoint, bool voice,
                             bool dataCall, bool l, bool pr, bool pu, ESpeed speed);

public slots:
    long SlotCallNow(const QString &accessCode, bool useAudio);
    // The web service's answer to the session lookup (reached by its name).
    long SlotXpsSessionGuid(const Xps::EXpsRsp code, const QString &errorText, const CActiveSession &session);
    void SlotCallTimedOut();
    long SlotAddVoiceToDataCall();
    long SlotCheckForSessionInformation(const QString &text);

private:
    // A failure found here is reported as the library's are: later, from the event loop.
    void postConnectionFailed(ETq4Result result, const QString &text);
    void emitActiveSession();
    static bool prefBool(const QString &key, bool def);
    // The server commands the call takes (rows of the chat-command table).
    void takeZap(const ChatCommand &row);
    void takeLock(const ChatCommand &row);

    CorvaViewCallState &m_state;
    CorvaViewPresentation &m_presentation;
    int m_callTimeoutMs = 30000;
    CAccountInfo m_accountAtStart;
    CActiveSession m_lastSessionReply;
    bool m_voiceInCall = false;
    bool m_sessionFlagL = false;
    bool m_sessionFlagPr = false;
    bool m_sessionFlagPu = false;
    ESpeed m_speed = 2;
    QTimer m_callTimer;
    bool m_useIpAddress = false;
    bool m_sessionRequestPending = false;
    bool m_outgoingFlag = true;
    bool m_dataConnecting = false;
    // Failures told to the user so far: a step that told its own failure is not told again as
    // a failed set-up.
    int m_failuresPosted = 0;
    bool m_voiceDialled = false;
    bool m_meetingLocked = false;
    bool m_pointToPoint = false;
    bool m_recordedSession = false;
    bool m_useAudio = true;
    QString m_voiceServer;
    QString m_accessCode;
    QString m_oneTimePassword;
    bool m_lastEndLost = false;
    bool m_lostVoiceDialled = false;
    bool m_failedVoiceDialled = false;
    bool m_endAnnounced = false;
    QString m_lostAccessCode;
    QString m_joinAccessCode;
};
