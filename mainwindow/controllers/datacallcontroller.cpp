/*
 * Turns the sharing client's reports into session state, roster entries, phone actions and signals
 * to the window. The session rights come in through SlotCVActiveSession and are kept in members
 * and in MeetingSession, where the later slots read them to decide about muting, chat, logging and
 * moderation. SlotCallStarted stores the local call GUID that UpdateAutoAcceptRight waits for, and
 * SlotCallEnded clears it again. Player and recorder GUIDs are remembered when they enter, so that
 * a later leave, which carries only a call GUID, can be matched to them. The client and the phone
 * may be null, so each use checks them first.
 */
#include "mainwindow/controllers/datacallcontroller.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/startup/options.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "mainwindow/controllers/imeetingcallhost.h"
#include "mainwindow/controllers/imeetingcallpartshost.h"
#include "mainwindow/controllers/imeetingcallservicehost.h"
#include "mainwindow/controllers/imeetingphone.h"
#include "meeting/meetingsession.h"
#include "meeting/meetingroster.h"
#include "meeting/cparticipant.h"
#include "sharingclient/corvaviewclient.h"

#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace {
// The first value of a query item as a decimal number, or the fallback.
int queryNumber(const QString &url, const QString &item, int fallback)
{
    // For an address ending in "?h=200", item "h" and fallback 140 the result is 200; with
    // "?h=abc", "?h=" or no "h" it is 140. The range is not checked, so zero and negative numbers
    // pass through.
    const QUrlQuery query{QUrl(url)};
    if (!query.hasQueryItem(item))
        return fallback;
    bool ok = false;
    // A repeated item counts with its first value: "h=200&h=300" gives 200.
    const int value = query.allQueryItemValues(item).value(0).toInt(&ok);
    return ok ? value : fallback;
}

// Attribute numbers handed to the roster's setParticipantAttributeByGuid; they have to agree with
// the numbering used there.
constexpr int kAttributeVoice = 0;
constexpr int kAttributeMuted = 2;
} // namespace

// The references and the phone pointer are kept, not owned, and must outlive this object. The
// client is held in a QPointer, which turns null by itself when the client is destroyed.
DataCallController::DataCallController(IMeetingCallHost &host, IMeetingCallServiceHost &service,
                                       IMeetingCallPartsHost &parts, MeetingSession &session, MeetingRoster &roster,
                                       DialController &dial, CorvaViewClient *client, IMeetingPhone *phone,
                                       QObject *parent)
    : QObject(parent), m_host(host), m_service(service), m_parts(parts), m_session(session), m_roster(roster),
      m_dial(dial), m_client(client), m_phone(phone)
{
}

DataCallController::~DataCallController() = default;

void DataCallController::setClient(CorvaViewClient *client) { m_client = client; }

void DataCallController::log(const QString &text) { KrLog::log(text, 0); }

// One of four grounds is enough: a host account, the local user being host or moderator, or the
// list flag of the session. The answer changes with the session, so it is asked again at each use
// and not stored.
bool DataCallController::participantListRight() const
{
    return m_hostAccount || m_session.isLocalHost() || m_session.isLocalModerator() || m_allowsParticipantList;
}

void DataCallController::SlotCVActiveSession(EAccountType accountType, bool host, bool moderator, bool peerToPeer,
                                             bool voice, bool data, bool list, bool privateChat, bool publicChat,
                                             ESpeed speed)
{
    Q_UNUSED(data);
    m_accountType = accountType;
    m_hostAccount = accountType == AccountHost;
    // Host and moderator go into the session before anything below runs, because
    // participantListRight and MuteOnJoin read them from there.
    m_session.setLocalHost(host);
    m_session.setLocalModerator(moderator);
    m_peerToPeer = peerToPeer;
    m_sessionVoice = voice;
    m_allowsParticipantList = list;
    m_speed = speed;
    if (m_client) {
        m_presenterLimited = m_client->call()->session().prlm;
        // The copy kept in the session is what MuteOnJoin and SlotCallStarted fall back on when
        // there is no client.
        m_session.setActiveSession(m_client->call()->session());
    }
    m_dial.setSessionRights(m_hostAccount, participantListRight(), m_peerToPeer);
    // Host account, host and moderator may chat both ways whatever the session says. A plain guest
    // gets the two flags as they came: privateChat false and publicChat true emits (false, true).
    const bool chatBase = m_hostAccount || host || moderator;
    emit SignalChatRules(chatBase || privateChat, chatBase || publicChat);
    // Participant details reach the log only for those who may see the participant list.
    m_roster.setLogging(participantListRight());
    // Does nothing while no call GUID is stored; SlotCallStarted repeats it once there is one.
    UpdateAutoAcceptRight();
    m_parts.setPhoneMuted(MuteOnJoin());
    m_dial.UpdateCallControls();
}

// Tells whether the phone starts muted; the callers pass the result to setPhoneMuted. The order of
// the tests matters: a session without voice is muted even for a host, and only then do host,
// moderator and peer-to-peer count as unmuted. For other participants the session's moj flag
// decides.
bool DataCallController::MuteOnJoin()
{
    if (!m_sessionVoice)
        return true;
    if (m_session.isLocalHost() || m_session.isLocalModerator() || m_peerToPeer)
        return false;
    const CActiveSession session = m_client ? m_client->call()->session() : m_session.activeSession();
    // With both flags off the phone is unmuted right here, so this call has a side effect besides
    // its result.
    if (!session.moj && !session.unmuteSelf)
        m_parts.setPhoneMuted(false);
    return session.moj;
}

void DataCallController::SlotCVConnecting() { m_parts.setSessionConnecting(true); }

void DataCallController::SlotCallStarted(const QString &callGuid, bool encrypted)
{
    m_autoShareDone = false;
    // The GUID is stored here and in the session before the roster and the auto-accept right are
    // dealt with, as UpdateAutoAcceptRight returns early on an empty one.
    m_myCallGuid = callGuid;
    m_session.setLocalCallGuid(callGuid);
    const CActiveSession session = m_client ? m_client->call()->session() : m_session.activeSession();
    m_roster.localParticipantEnter(callGuid, session.clientGuid, m_service.accountAlias());
    m_parts.setPhoneMuted(MuteOnJoin());
    m_dial.UpdateCallControls();
    // The PIN stands in when the session has no access code.
    m_service.requestVoiceParticipants(session.accessCode.isEmpty() ? session.pin : session.accessCode);
    // The local user's entry gets the voice attributes only when a voice call is already up at
    // this moment; the muted state is taken from the phone's microphone.
    if (!callGuid.isEmpty() && m_phone && m_phone->isCallActive()) {
        m_roster.setParticipantAttributeByGuid(callGuid, kAttributeVoice, true);
        m_roster.setParticipantAttributeByGuid(callGuid, kAttributeMuted, m_phone->isMicMuted());
    }
    if (Options::flagC() && m_client) {
        QString link = m_client->call()->MeetingJoinUrl(false, false, false);
        if (Options::flagN())
            link += QStringLiteral("&guest");
        m_host.copyJoinLink(link);
    }
    m_host.setEncryptionShown(encrypted);
    m_parts.refreshLogInfo();
    // The height comes from the address itself, with 140 when it names none.
    if (!m_feedbackUrl.isEmpty())
        m_parts.showFeedback(m_feedbackUrl, queryNumber(m_feedbackUrl, QStringLiteral("h"), 140));
    const bool moderator = m_session.isLocalModerator() || session.modLim;
    UpdateAutoAcceptRight();
    emit SignalWhiteboardCallState(true, moderator, false, false);
}

void DataCallController::UpdateAutoAcceptRight()
{
    if (!m_client || m_myCallGuid.isEmpty())
        return;
    // The right follows the session's mod flag as the client holds it now, not the moderator flag
    // kept in MeetingSession.
    m_host.setHandAutoAcceptEnabled(m_client->call()->session().mod);
}

bool DataCallController::SlotCallEnded()
{
    // A meeting whose connection was lost may be joined again from the join window.
    if (m_client && m_client->call()->lastEndWasLost())
        m_host.keepJoinAccessCode(m_client->call()->lostAccessCode());
    // The local GUID goes first, so it is cleared even when an incoming call makes this method
    // return false below.
    m_myCallGuid.clear();
    m_session.setLocalCallGuid(QString());
    m_autoShareDone = false;
    // Without session voice and without an active call the phone is left alone, and the end of the
    // meeting runs through.
    if (m_sessionVoice || (m_phone && m_phone->isCallActive())) {
        // An incoming voice call survives the end of the data call.
        if (m_phone && m_phone->isIncomingCall())
            return false;
        if (m_phone)
            m_phone->hangUp(-1);
    }
    m_dial.UpdateCallControls();
    emit SignalPlaybackStarted(false);
    emit SignalRecordStarted(false);
    m_host.setEncryptionShown(false);
    m_parts.refreshLogInfo();
    m_feedbackUrl.clear();
    if (!m_surveyUrl.isEmpty())
        m_host.showSurvey(m_surveyUrl, queryNumber(m_surveyUrl, QStringLiteral("w"), 200),
                          queryNumber(m_surveyUrl, QStringLiteral("h"), 300));
    emit SignalWhiteboardCallState(false, false, false, false);
    return true;
}

void DataCallController::clearCallMembers()
{
    m_recorderCallGuid.clear();
    m_playbackCallGuid.clear();
    m_recorderClientGuid.clear();
    m_pendingSupportRequester.clear();
    m_remoteControlActive = false;
}

void DataCallController::SlotCVConnectionFailed(ETq4Result code, const QString &text)
{
    // A ringing call has priority: returning here keeps the hangUp below from reaching it, and no
    // failure is announced.
    if (m_phone && m_phone->isIncomingCall()) {
        m_dial.UpdateCallControls();
        return;
    }
    clearCallMembers();
    // The code stays for the user to try again with, in the join window that may show now.
    if (m_client)
        m_host.keepJoinAccessCode(m_client->call()->joinAccessCode());
    // The voice calls and the data call end once; the phone tells its own end by its signal.
    if (m_phone)
        m_phone->hangUp(-1);
    emit SignalCVHangUp();
    m_dial.releaseDialControls();
    // Shared by both exits below. The connecting state is dropped at once, while the scene hears
    // of the change only after the delay. With this object as the timer's context, the call is
    // cancelled if the controller is destroyed first.
    const auto finish = [this] {
        QTimer::singleShot(m_connectedChangedDelay, this, [this] { m_parts.emitSessionConnectedChanged(); });
        m_parts.setSessionConnecting(false);
    };
    // A required update is announced by the updater itself.
    if (code == Tq4UpdateRequired) {
        finish();
        return;
    }
    // A text comes with an unknown result, and with no answer where the call knows who did not
    // answer; every other result is told by its code's own text.
    const bool ownText = code == Tq4Unknown || code == Tq4NoAnswer;
    // The query may be unset, and calling an empty std::function throws, hence the test before the
    // call.
    if (m_automaticRedial && m_automaticRedial()) {
        // For other codes the given text is ignored. An unknown result with an empty text also
        // ends up with the client's text for the code; without a client the message stays empty.
        QString message = ownText ? text : QString();
        if (message.isEmpty() && m_client)
            message = m_client->call()->resultText(code);
        log(QStringLiteral("Redial failed: %1").arg(message));
        emit SignalAutomaticRedialFailed();
    } else if (!m_suppressConnectErrors) {
        // No answer at all, from the web service or the data server, is as good as a lost
        // connection: the redial rules apply to it as well as the offer below.
        if (code == Tq4NoAnswer)
            emit SignalDialNotAnswered();
        QString message = ownText ? text : QString();
        if (message.isEmpty() && m_client)
            message = m_client->call()->resultText(code);
        emit SignalConnectFail(code, message);
        if (code == Tq4MeetingFull || code == Tq4MeetingLocked)
            Kr::productInfoDialog(message, m_host.dialogParent());
        else if (code == Tq4NoAnswer)
            m_host.offerOfflineMode(message);
        else
            Kr::errorDialog(message, m_host.dialogParent());
    }
    if (m_host.isLoginWindowVisible())
        m_host.raiseLoginWindow();
    finish();
}

void DataCallController::SlotCVParticipantEnter(const QString &callGuid, const QString &clientGuid, int type,
                                                const QString &name)
{
    if (m_session.isLocalHost() && participantListRight())
        log(QStringLiteral("Data: Participant Enter: '%1' client-guid:'%2' call-guid:'%3'").arg(name, clientGuid, callGuid));
    // Types other than the three named ones are ignored.
    switch (type) {
    case Participant:
        // The newcomer is in the roster before it is sent the local status and version.
        m_roster.participantEnter(callGuid, clientGuid, 1, name);
        m_parts.broadcastLocalStatus(callGuid);
        emit SignalSendVersion(callGuid);
        break;
    // A terminal the roster refused (its call is taken by someone else) is not the meeting's
    // player or recorder: nothing is announced for it, at its entry or at its leave. The same
    // terminal told again has already been announced.
    case PlaybackTerminal:
        if (m_roster.playerEnter(callGuid) != 0)
            break;
        m_playbackCallGuid = callGuid;
        emit SignalPlaybackStarted(true);
        break;
    case RecorderTerminal:
        if (m_roster.recorderEnter(callGuid) != 0)
            break;
        m_recorderCallGuid = callGuid;
        m_recorderClientGuid = clientGuid;
        emit SignalRecordStarted(true);
        break;
    default:
        break;
    }
}

void DataCallController::SlotCVParticipantLeave(const QString &callGuid)
{
    // The client GUID is looked up before the leave is signalled, while the roster may still know
    // the call. If it is not found, the GUID of the previous leaver stays.
    CParticipant *participant = nullptr;
    if (m_roster.findParticipantByCallGuid(callGuid, &participant) == 0 && participant)
        m_lastLeftClientGuid = participant->clientGuid();
    if (m_session.isLocalHost() && participantListRight())
        log(QStringLiteral("Data: Participant Leave: %1").arg(callGuid));
    // An empty GUID must not match: the stored ones are empty too while no player or recorder is
    // present.
    if (!callGuid.isEmpty() && callGuid == m_playbackCallGuid) {
        m_playbackCallGuid.clear();
        emit SignalPlaybackStarted(false);
        m_roster.playerLeave(callGuid);
    } else if (!callGuid.isEmpty() && callGuid == m_recorderCallGuid) {
        m_recorderCallGuid.clear();
        m_recorderClientGuid.clear();
        emit SignalRecordStarted(false);
        m_roster.recorderLeave(callGuid);
    }
    // Sent for terminals as well as for ordinary participants.
    emit SignalParticipantLeave(callGuid);
}

void DataCallController::SlotCVPresentationInformation(bool data, bool presenterExists, bool iAmPresenter,
                                                       bool iAmPresenting)
{
    Q_UNUSED(iAmPresenting);
    const bool viewing = data && presenterExists && !iAmPresenter;
    // Being moderator is not enough here; the signed-in account has to be a host account too.
    const bool moderating = data && m_session.isLocalModerator() && m_hostAccount;
    // A peer-to-peer call does not count as a conference, even with voice up.
    const bool conferenceVoice = m_phone && m_phone->isCallActive() && !m_peerToPeer;
    m_handRaiseListShown = moderating && conferenceVoice;
    emit SignalShowHandRaiseList(m_handRaiseListShown);
    emit SignalPresentationActions(viewing, moderating, data && conferenceVoice);
    m_dial.UpdateCallControls();
    // The support request waits until somebody else presents, then goes to the stored target with
    // the local call GUID as its value. Clearing the target makes it go out once, although this
    // slot can run many times in a call.
    if (presenterExists && !iAmPresenter && !m_supportTargetCallGuid.isEmpty() && m_client) {
        m_client->presentation()->SendClientCommand(m_supportTargetCallGuid, QStringLiteral("remotesupport"),
                                                    m_client->call()->localCallGuid());
        m_supportTargetCallGuid.clear();
    }
}

void DataCallController::SlotCVMyStatusPresenter(bool presenter, bool presenting, bool desktop)
{
    Q_UNUSED(presenter);
    m_host.setLocalPresenting(presenting, desktop);
    // Recording starts by itself only if the client both allows it and has it set to automatic.
    if (presenting && m_client && m_client->GetAllowRecord() && m_client->GetAutoRecord())
        m_parts.startAutoRecording();
    if (presenting) {
        m_parts.keepViewerScale();
        emit SignalCVShowPresentation(false);
    }
}

void DataCallController::SlotCVServerSilent(bool silent)
{
    log(silent ? QStringLiteral("Data: Meeting not answering") : QStringLiteral("Data: Meeting answering again"));
    m_host.showServerSilent(silent);
}

#include "moc_datacallcontroller.cpp"
