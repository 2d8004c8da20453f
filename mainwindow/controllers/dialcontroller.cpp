#include "mainwindow/controllers/dialcontroller.h"

#include "mainwindow/clientversion.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"
#include "app/startup/krstate.h"
#include "app/startup/options.h"
#include "mainwindow/controllers/imeetingcallhost.h"
#include "mainwindow/controllers/imeetingcallpartshost.h"
#include "mainwindow/controllers/imeetingcallservicehost.h"
#include "mainwindow/controllers/imeetingphone.h"
#include "meeting/meetingsession.h"
#include "service/cplannedsession.h"
#include "sharingclient/corvaviewclient.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {
bool beginsWith(const QString &text, const char *prefix)
{
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

bool isStartOption(const QString &text) { return beginsWith(text, "c=") || beginsWith(text, "c:"); }

bool isWord(const QString &text, const char *word) { return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }

// Waits while the window's events go on being handled.
void waitProcessingEvents(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(qMax<qint64>(1, deadline.remainingTime())));
}

const char kSlaveModeText[] =
    QT_TRANSLATE_NOOP("DialController", "This will allow guests to take control of of your system at any time.");
} // namespace

DialController::DialController(IMeetingCallHost &host, IMeetingCallServiceHost &service, IMeetingCallPartsHost &parts,
                               MeetingSession &session, const MeetingCapabilities &may, CorvaViewClient *client,
                               IMeetingPhone *phone, QObject *parent)
    : QObject(parent), m_host(host), m_service(service), m_parts(parts), m_session(session), m_may(may),
      m_client(client), m_phone(phone)
{
}

DialController::~DialController() = default;

void DialController::setClient(CorvaViewClient *client) { m_client = client; }

void DialController::setNumberText(const QString &text)
{
    if (m_numberText == text)
        return;
    m_numberText = text;
    emit SignalNumberText(text);
}

void DialController::setDialBusy(bool busy) { emit SignalDialBusy(busy); }

bool DialController::meetingRuns() const
{
    return (m_client && m_client->call()->isInCall()) || (m_phone && m_phone->isCallActive());
}

void DialController::Dial(const QString &numberIn, bool voice, bool data, bool remember, Origin origin)
{
    QWidget *parent = m_host.dialogParent();
    if (m_service.isUpdateRequired()) {
        Kr::errorDialog(QStringLiteral("E3010701: ") + tr("A required update must be installed before you can continue."),
                        parent);
        return;
    }
    // Telephony switched off in the preferences drops the voice (below) and starts no voice engine:
    // the engine's state is no reason to refuse the data call then.
    if (voice && m_service.isPhoneEnabled() && m_phone && !m_phone->isInitialized()) {
        Kr::errorDialog(QStringLiteral("E9010602: ") + tr("VoIP stack not properly initialized."), parent);
        return;
    }
    m_parts.setVoipRegistered(true);

    QString number = numberIn;
    bool ended = false; // the steps up to the call, done without the closing step
    if (beginsWith(number, "config")) {
        if (meetingRuns()) {
            Kr::productInfoDialog(tr("You need to disconnect from the current meeting before you can use an autoconfig "
                                     "link. Please disconnect from the meeting and try again."),
                                  parent);
        } else {
            m_dialledFromPending = false;
            m_service.validateStoredAccount(number.mid(6));
            setNumberText(QString());
        }
    } else if (isStartOption(number)) {
        handleStartOption(number.mid(2), origin);
        setNumberText(QString());
    } else {
        if (!m_service.isPhoneEnabled())
            voice = false;
        if (!m_pendingDialString.isEmpty()) {
            number = m_pendingDialString;
            m_pendingDialString.clear();
            m_dialledFromPending = true;
        }
        QString display = number;
        if (m_client) {
            QString normalised;
            if (m_client->call()->HandleDialString(number, normalised, display, false) == 0)
                number = normalised;
            else
                display = number;
        }
        if (keepRunningMeeting(number))
            return;
        PrepareToDial();
        setDialBusy(true);
        m_incomingCallSeen = false;
        if (remember) {
            setNumberText(display);
            m_recentRoomNumber = display;
            m_parts.rememberLastOutgoing(number, display);
        }
        // A guest's join (a link, a start argument) shows its code on the login window's join page
        // while it is made, not the empty field.
        if (!m_service.isAccountValidated() && !display.isEmpty())
            m_host.keepJoinAccessCode(display);
        if (m_host.isMinimizedToTray())
            m_host.restoreWindow();

        if (!m_service.isAccountInfoLoaded()) {
            m_numberAwaitingAccount = number;
        } else if (isWord(number, "host")) {
            const QString own = m_service.firstPlannedSessionNumber();
            if (own.isEmpty()) {
                m_numberAwaitingAccount = QStringLiteral("host");
                setDialBusy(false);
                return;
            }
            setNumberText(own);
            Dial(own, voice, data, remember, origin);
            return;
        } else if (voice && !data) {
            if (m_phone)
                m_phone->playJoinSound();
            if (m_client)
                m_client->call()->SetPin(number, true);
            if (m_phone)
                m_phone->dial(number);
            m_parts.setSessionConnecting(true);
        } else {
            if (Options::autoAccept()) {
                if (m_dialFromBrowser && !Kr::confirmYesNo(tr("Enter Slave Mode?  ") + tr(kSlaveModeText), parent)) {
                    // A no is final for this start: the letter is gone, not asked again.
                    Options::clearLetter(QLatin1Char('s'));
                    setDialBusy(false);
                    ended = true;
                } else {
                    KrLog::log(QStringLiteral("Entering Slave Mode.  ") + QLatin1String(kSlaveModeText), 0);
                }
            }
            if (!ended && !number.isEmpty())
                CallNow(number, voice);
            if (ended)
                return;
        }
    }
    if (voice && !data)
        ShowPhonePanel(false);
    m_voiceOnNextGuiDial = true;
}

bool DialController::keepRunningMeeting(const QString &number)
{
    if (!m_client || !m_client->call()->isDataConnected())
        return false;
    // Compared without the separators a link or the user may put between the digits.
    static const QRegularExpression separators(QStringLiteral("[^0-9A-Za-z]"));
    const QString current = QString(m_client->call()->accessCode()).remove(separators);
    if (!current.isEmpty() && QString(number).remove(separators).compare(current, Qt::CaseInsensitive) == 0) {
        KrLog::log(QStringLiteral("Dial: '%1' is the meeting in progress").arg(KrLog::dialStringForLog(number)), 0);
        m_host.restoreWindow();
        emit SignalRestoreWindow();
    } else {
        KrLog::log(QStringLiteral("Dial: '%1' refused: a meeting is in progress").arg(KrLog::dialStringForLog(number)), 0);
        Kr::productInfoDialog(tr("You are already in a meeting. Leave it before you join another one."),
                              m_host.dialogParent());
    }
    return true;
}

void DialController::CallNow(const QString &number, bool voice)
{
    emit SignalCVCallNow(number, Options::voice() == 0 ? false : voice);
}

void DialController::handleStartOption(const QString &option, Origin origin)
{
    // From outside only the harmless ones: the others force servers, run reports or change stored
    // settings, which a page or another program must not do.
    if (origin == Origin::Outside && !isWord(option, "open") && !isWord(option, "upgrade")) {
        KrLog::log(QStringLiteral("Dial: Start option from outside refused: '%1'").arg(KrLog::dialStringForLog(option)), 0);
        return;
    }
    KrState::handleOption(option);
}

// --- Dial strings ---

void DialController::SlotBrowserDial(const QString &argument)
{
    KrLog::log(QStringLiteral("Opening Dial/File: %1").arg(KrLog::dialStringForLog(argument)), 3);
    if (argument.isEmpty())
        return;
    m_initialDialPending = true;
    if (argument.contains(QLatin1String(".krd"), Qt::CaseInsensitive)) {
        openWorkbook(argument);
    } else if (argument.contains(QLatin1String("corvaview:ATW"), Qt::CaseInsensitive)) {
        m_parts.showAudioTuningWizard();
    } else {
        m_dialFromBrowser = true;
        m_host.cancelGuestPrompt();
        m_pendingOrigin = Origin::Outside;
        SlotDial(argument);
    }
}

void DialController::openWorkbook(const QString &argument)
{
    // Only a file that is here already, as a plain local path or a file URL: never a download,
    // a device or a folder.
    QString path = argument.trimmed();
    const QUrl url(path);
    if (url.isValid() && url.scheme().size() > 1) {
        if (!url.isLocalFile() || !url.host().isEmpty()) {
            KrLog::log(QStringLiteral("Workbook refused: not a local file"), 0);
            return;
        }
        path = url.toLocalFile();
    }
    const QFileInfo info(path);
    if (path.startsWith(QLatin1String("//")) || !info.isAbsolute() || !info.exists() || !info.isFile()) {
        KrLog::log(QStringLiteral("Workbook refused: no such local file"), 0);
        return;
    }
    m_parts.openWorkbook(info.canonicalFilePath());
}

void DialController::SlotCommandLineDial(const QString &argumentIn)
{
    if (argumentIn.isEmpty())
        return;
    // Start-up applied the argument's option letters already, and the window asked about the held
    // ones: only the number is dialled here, so nothing is asked twice or comes back after a no.
    QString argument = argumentIn;
    if (beginsWith(argument, "corvaview:")) {
        static const QRegularExpression separator(QStringLiteral("[:|?]"));
        const int at = argument.indexOf(separator, int(qstrlen("corvaview:")));
        if (at >= 0)
            argument.truncate(at);
    }
    m_dialFromBrowser = false;
    m_host.cancelGuestPrompt();
    m_initialDialPending = true;
    // The desktop's link handler starts the client with a page's link: that is outside too.
    m_pendingOrigin = KrState::isFromLink() ? Origin::Outside : Origin::User;
    SlotDial(argument);
}

void DialController::showStartAccessCode(const QString &argument)
{
    if (!beginsWith(argument, "corvaview:") || m_service.isAccountValidated())
        return;
    static const QRegularExpression separator(QStringLiteral("[:|?]"));
    QString code = argument.mid(int(qstrlen("corvaview:")));
    code = code.left(code.indexOf(separator)).remove(QLatin1Char('/')).trimmed();
    // Only a plain code: a profile, a word or a test number is the dial's to show.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{4,15}$"));
    if (digits.match(code).hasMatch())
        m_host.keepJoinAccessCode(code);
}

void DialController::SlotDial(const QString &argument)
{
    const Origin origin = m_pendingOrigin;
    m_pendingOrigin = Origin::User;
    if (argument.isEmpty() || argument == QLatin1String(KrState::BringForwardMessage)) {
        emit SignalRestoreWindow();
        return;
    }
    if (!beginsWith(argument, "corvaview:"))
        return;
    m_pendingDialString = KrState::parseDialString(
        argument, false, origin == Origin::Outside ? Options::Source::Outside : Options::Source::CommandLine);
    m_pendingOrigin = origin;
    // Letters of an outside string that give rights away wait for the user, before the dial.
    if (origin == Origin::Outside)
        Options::confirmHeld(m_host.dialogParent());
    if (!m_pendingDialString.isEmpty() && !m_service.startsMinimized())
        emit SignalRestoreWindow();
    QTimer::singleShot(m_delays.dialNow, this, &DialController::SlotDialNow);
    if (m_parts.hasSceneNotifications())
        m_host.setSessionDockTemporarilyHidden(true);
}

void DialController::SlotDialNow()
{
    const QString text = m_pendingDialString;
    const Origin origin = m_pendingOrigin;
    m_pendingDialString.clear();
    m_pendingOrigin = Origin::User;
    if (isStartOption(text)) {
        handleStartOption(text.mid(2), origin);
        setNumberText(QString());
    } else if (isWord(text, "open")) {
        QTimer::singleShot(m_delays.restoreFirst, this, [this] { m_host.restoreWindow(); });
        QTimer::singleShot(m_delays.restoreSecond, this, [this] { m_host.restoreWindow(); });
    } else if (isWord(text, "upgrade")) {
        // Nothing to dial: the updater reads the upgrade start option.
    } else if (!text.isEmpty()) {
        if (m_host.isMinimizedToTray())
            m_host.restoreWindow();
        // The number field keeps the meeting in progress; a link never replaces it.
        if (keepRunningMeeting(text))
            return;
        PrepareToDial();
        setNumberText(text);
        // The dial that follows is the pending string's, also when it waits for the account.
        m_dialledFromPending = true;
        if (m_service.isAccountValidated() && !m_session.isInCall())
            SlotDialNumberInGui();
        else
            QTimer::singleShot(m_delays.dialLater, this, &DialController::SlotDialNumberInGui);
    }
}

void DialController::SlotDialNumberInGui()
{
    const QString text = m_numberText.trimmed();
    if (!text.isEmpty())
        Dial(text, m_voiceOnNextGuiDial, true, true);
}

void DialController::SlotGuestPromptAccepted(const QString &number, const QString &alias, const QString &email)
{
    m_voiceOnNextGuiDial = false;
    m_pendingDialString = number.trimmed();
    m_pendingOrigin = Origin::User;
    KrState::setAccountAlias(alias);
    KrState::setAccountEmail(email);
    QTimer::singleShot(m_delays.dialNow, this, &DialController::SlotDialNow);
}

void DialController::SlotAccountInfoLoaded()
{
    const QString number = m_numberAwaitingAccount;
    m_numberAwaitingAccount.clear();
    if (!number.isEmpty())
        Dial(number, m_voiceOnNextGuiDial, true, false);
}

void DialController::SlotUpdatePlannedSessions(int sessionCount)
{
    if (sessionCount <= 1)
        UpdateCallControls();
    const QString number = m_numberAwaitingAccount;
    m_numberAwaitingAccount.clear();
    if (!number.isEmpty())
        Dial(number, true, true, false);
}

// --- Initial dial window ---

void DialController::armInitialDialTimer()
{
    m_initialDialTimerArmed = true;
    QTimer::singleShot(m_delays.initialDial, this, &DialController::SlotInitialDial);
}

bool DialController::ScheduleInitialDial()
{
    if (m_initialDialPending && !m_initialDialTimerArmed)
        armInitialDialTimer();
    return m_initialDialPending;
}

void DialController::HideSessionListForInitialDial()
{
    if (m_parts.hasSceneNotifications() && m_dialledFromPending) {
        m_parts.sendSceneCommand(QStringLiteral("{\"action\":\"hideList\",\"ac\":\"\",\"name\":\"\"}"));
        armInitialDialTimer();
    } else {
        m_initialDialPending = false;
    }
}

void DialController::SlotInitialDial()
{
    if (m_parts.hasSceneNotifications())
        m_parts.sendSceneCommand(QStringLiteral("{\"action\":\"unhideList\",\"ac\":\"\",\"name\":\"\"}"));
    m_initialDialPending = false;
}

// --- Leaving ---

void DialController::endCalls()
{
    if (m_phone)
        m_phone->hangUp(-1);
    emit SignalCVHangUp();
}

void DialController::HangUp(int callId, bool askStopRecording)
{
    if (m_phone) {
        if (askStopRecording && m_session.isInCall() && m_parts.isRecordingToStop()
            && Kr::confirmYesNo(tr("Do you want to stop the recording?"), m_host.dialogParent()))
            m_parts.stopRecording();
        m_phone->hangUp(callId);
    }
    emit SignalCVHangUp();
}

void DialController::SlotActionDisconnect()
{
    if (m_session.isLocalModerator() || m_session.activeSession().modLim) {
        // A live meeting, not the playback of a recording (eight digits).
        if (m_session.activeSession().accessCode.size() < 8)
            m_parts.saveSharedSlide();
    }
    HangUp(-1, true);
}

void DialController::SlotActionDisconnectAll(bool endForEveryone)
{
    QWidget *parent = m_host.dialogParent();
    if (endForEveryone && m_may.may(MeetingCapabilities::Action::EndMeeting)
        && Kr::confirmYesNo(tr("End meeting and disconnect everyone from room?"), parent)) {
        m_leaveConfirmed = true;
        endMeetingForEveryone();
        return;
    }
    if (!Kr::confirmYesNo(tr("Exit current meeting?"), parent)) {
        m_leaveConfirmed = false;
        return;
    }
    m_parts.setNewRoom();
    m_leaveConfirmed = true;
    endCalls();
}

void DialController::SlotLeavePromptForEnd()
{
    QWidget *parent = m_host.dialogParent();
    // A recording's playback (an eight-character pin) has no meeting to end for anybody.
    if (m_session.activeSession().pin.size() == 8) {
        QMessageBox box(QMessageBox::Question, QString(), tr("Would you like to end the playback?"),
                        QMessageBox::NoButton, parent);
        QPushButton *no = box.addButton(tr("No"), QMessageBox::RejectRole);
        QPushButton *yes = box.addButton(tr("Yes"), QMessageBox::NoRole);
        box.setDefaultButton(no);
        Kr::dialogSeam()->exec(&box);
        if (box.clickedButton() == yes)
            SlotActionDisconnect();
        return;
    }
    // In a meeting of limited moderation everybody has the limited tools; ending it is not one.
    if (!m_may.may(MeetingCapabilities::Action::EndMeeting) || m_may.isModerationLimited()) {
        SlotActionDisconnect();
        return;
    }
    QMessageBox box(QMessageBox::Question, QString(),
                    tr("Would you like to end the meeting as well (this will disconnect everyone)?"),
                    QMessageBox::NoButton, parent);
    QPushButton *stay = box.addButton(tr("Don't Leave"), QMessageBox::RejectRole);
    QPushButton *leave = box.addButton(tr("Leave"), QMessageBox::NoRole);
    QPushButton *end = box.addButton(tr("Leave and End Meeting"), QMessageBox::YesRole);
    box.setDefaultButton(stay);
    Kr::dialogSeam()->exec(&box);
    if (box.clickedButton() == end)
        endMeetingForEveryone();
    else if (box.clickedButton() == leave)
        SlotActionDisconnect();
}

void DialController::endMeetingForEveryone()
{
    m_service.closeSession();
    endCalls();
}

bool DialController::takeLeaveConfirmed()
{
    const bool confirmed = m_leaveConfirmed;
    m_leaveConfirmed = false;
    return confirmed;
}

bool DialController::SlotAskLeaveBeforeJoin()
{
    if (!m_session.isInCall())
        return true;
    if (!Kr::confirmYesNo(tr("You need to disconnect your current meeting before dialing. Disconnect now?"),
                          m_host.dialogParent()))
        return false;
    endCalls();
    return true;
}

void DialController::SlotJoinSession(const QString &accessCode)
{
    if (!accessCode.trimmed().isEmpty())
        Dial(accessCode.trimmed(), true, true, true);
}

void DialController::SlotActionJoinSession()
{
    if (!SlotAskLeaveBeforeJoin())
        return;
    SlotJoinSession(m_host.askJoinAccessCode());
}

void DialController::SlotSelectPlannedSession(const CPlannedSession &session) { setNumberText(session.p); }

void DialController::SlotJoinPlannedSession(const CPlannedSession &session)
{
    if (!session.p.trimmed().isEmpty())
        Dial(session.p.trimmed(), session.v, true, true);
}

void DialController::SlotDialLocalTest()
{
    if (m_client)
        m_client->call()->dialLocalTest();
}

void DialController::SlotAddVoiceToCall()
{
    if (m_client)
        m_client->call()->SlotAddVoiceToDataCall();
}

void DialController::ShowPhonePanel(bool focusNumber)
{
    // Not beside a data call without voice.
    if (m_service.isPhoneEnabled() && (m_session.isVoiceConnected() || !m_session.isDataConnected()))
        m_host.showPhonePanel(focusNumber);
}

void DialController::SlotReDial()
{
    m_service.reportClientEvent(QVariantMap {{QStringLiteral("reason"), QStringLiteral("voicedropped")}});
    const QString link = QStringLiteral("%1/kb?id=E2010907&locationid=%2&version=%3&os=%4")
                             .arg(m_service.webServerUrl(),
                                  QString::fromLatin1(QUrl::toPercentEncoding(
                                      Kr::scrambledSettingString(QStringLiteral("pref_loginGuid"), QString()))),
                                  ClientVersion(), Kr::osVersionText());
    QMessageBox box(QMessageBox::Warning, QStringLiteral("TQ5"),
                    tr("Your Voice connection has dropped unexpectedly. Please follow this link for additional "
                       "information on how to resolve your issue:\n<a href='%1'>Click here.</a>")
                        .arg(link.toHtmlEscaped()),
                    QMessageBox::Ok, m_host.dialogParent());
    box.setTextFormat(Qt::RichText);
    Kr::dialogSeam()->exec(&box);
}

bool DialController::PrepareToDial()
{
    if (m_session.isInCall() && m_parts.isTuningWizardTestCallUp()) {
        SlotActionDisconnect();
        waitProcessingEvents(m_delays.prepare);
    }
    return true;
}

bool DialController::ConfirmAndDisconnect(const QString &question, bool unregister)
{
    if (m_session.isCallBusy() && !question.isEmpty()
        && !Kr::confirmYesNo(question, m_host.dialogParent(), true, true))
        return false;
    Kr::syncSettings();
    SlotActionDisconnect();
    if (unregister)
        m_parts.setVoipRegistered(false);
    return true;
}

// --- Controls ---

void DialController::setSessionRights(bool hostAccount, bool participantList, bool peerToPeer)
{
    m_hostAccount = hostAccount;
    m_participantListRight = participantList;
    m_peerToPeer = peerToPeer;
}

void DialController::UpdateCallControls()
{
    if (m_client)
        m_session.setLocalModerator(m_client->presentation()->isLocalModerator());
    emit SignalQmlViewUpdate();
    const bool voice = m_session.isVoiceConnected();
    const bool data = m_session.isDataConnected();
    const bool either = voice || data;
    const bool connecting = !either && m_session.isConnecting();
    const CActiveSession session = m_session.activeSession();
    const bool moderator = m_session.isLocalModerator();
    CallControls controls;
    controls.busy = either || connecting;
    controls.presentation = data;
    controls.participants = (data || voice)
        && (m_hostAccount || m_session.isLocalHost() || moderator || m_participantListRight);
    controls.handRaises = data && moderator && m_hostAccount && voice && !m_peerToPeer && !session.unmuteSelf
        && !session.rec;
    m_controls = controls;
    setDialBusy(controls.busy);
    emit SignalCallControls(controls);
}

#include "moc_dialcontroller.cpp"
