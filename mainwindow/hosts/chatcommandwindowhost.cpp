/*
 * Gives the handling of chat commands and the chat dock their access to the sharing client, the
 * meeting session, the rights and moderation controllers, the preferences and the main window.
 * Most calls check that the part they need is set, pass the request on and turn the outcome into a
 * KrResult; a missing part becomes an error that names it. The parts come in through the setters,
 * so these must run before the matching commands can work. Outgoing chat lines and redials leave
 * as signals instead. The host itself keeps little state: the open PIN dialog and a pending
 * support requester.
 */
#include "mainwindow/hosts/chatcommandwindowhost.h"
#include "mainwindow/hosts/hostresult.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/logwindow.h"
#include "app/diagnostics/crashreport.h"
#include "app/startup/krstate.h"
#include "app/startup/options.h"
#include "mainwindow/controllers/chatcommandcontroller.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/controllers/imeetingcallhost.h"
#include "mainwindow/controllers/localcommandinterpreter.h"
#include "meeting/meetingsession.h"
#include "mainwindow/controllers/moderationcontroller.h"
#include "mainwindow/controllers/rightscontroller.h"
#include "mainwindow/tq4.h"
#include "panels/chat/chatdockwidget.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingroster.h"
#include "platform/krhresult.h"
#include "preferences/setup.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/scene/krdeclarativeview.h"
#include "qmlui/scene/krwindowmanager.h"
#include "sharingclient/corvaviewclient.h"
#include "telephony/tqphone.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace {
} // namespace

ChatCommandWindowHost::ChatCommandWindowHost(tq4 *window, MeetingSession &session, IMeetingCallHost &callHost,
                                             DataCallController &calls, Setup *setup,
                                             const HostNeighbours &neighbours, QObject *parent)
    : QObject(parent), m_window(window), m_session(session), m_callHost(callHost), m_calls(calls), m_setup(setup),
      m_neighbours(neighbours)
{
}

// The PIN dialog is a child of the main window, not of this host, so it would not go with the host
// by itself. Without an open dialog the pointer is null and the delete does nothing.
ChatCommandWindowHost::~ChatCommandWindowHost() { delete m_pinEntry.data(); }

void ChatCommandWindowHost::setClient(CorvaViewClient *client) { m_client = client; }

void ChatCommandWindowHost::setParts(MeetingRoster *roster, ChatDockWidget *chat)
{
    m_roster = roster;
    m_chat = chat;
}

void ChatCommandWindowHost::setScene(KR::KrSessionOptions *options, KrWindowManager *windowManager)
{
    m_sessionOptions = options;
    m_windowManager = windowManager;
}

void ChatCommandWindowHost::setRights(RightsController *rights, ModerationController *moderation)
{
    m_rights = rights;
    m_moderation = moderation;
}

void ChatCommandWindowHost::setController(ChatCommandController *controller, LocalCommandInterpreter *interpreter)
{
    m_controller = controller;
    m_interpreter = interpreter;
}

// --- Sharing client ---

bool ChatCommandWindowHost::hasSharingClient() { return m_client; }

// The line leaves as a signal, so success here means only that it was emitted; no sharing client
// is needed for that.
KrResult<void> ChatCommandWindowHost::sendChatLine(const QString &callGuid, const QString &text)
{
    emit SignalCVSendChat(callGuid, text);
    return {};
}

// Shows the pattern of the sending methods: without a client the caller gets an error naming the
// missing part, otherwise the client's own return value is wrapped together with a label for the
// kind of command.
KrResult<void> ChatCommandWindowHost::sendClientCommand(const QString &callGuid, const QString &name, const QString &value)
{
    if (!m_client)
        return HostResult::missing("sharing client");
    return HostResult::of(m_client->presentation()->SendClientCommand(callGuid, name, value), "client command");
}

KrResult<void> ChatCommandWindowHost::sendStatus(const QString &callGuid, const QString &status)
{
    if (!m_client)
        return HostResult::missing("sharing client");
    return HostResult::of(m_client->presentation()->SendStatusCommand(callGuid, status), "status");
}

KrResult<void> ChatCommandWindowHost::sendVersion(const QString &callGuid)
{
    if (!m_client)
        return HostResult::missing("sharing client");
    // The outcome is kept until the end because the local participant's entry is filled in whether
    // or not the sending worked. The roster has no local participant in some states, and then only
    // the sending takes place.
    const KrResult<void> result = HostResult::of(m_client->presentation()->SendVersionCommand(callGuid), "version");
    if (CParticipant *local = m_roster ? m_roster->localParticipant() : nullptr) {
        local->setInfoText1(Kr::clientVersion());
        local->setInfoText2(Kr::osVersionText());
    }
    return result;
}

KrResult<void> ChatCommandWindowHost::setLocalModeratorStatus(bool moderator)
{
    if (!m_client)
        return HostResult::missing("sharing client");
    return HostResult::of(m_client->presentation()->SlotXpsModeratorStatus(true, QString(), moderator), "moderator status");
}

KrResult<void> ChatCommandWindowHost::setPlaybackDuration(qint64 seconds)
{
    // The recorder's callback comes before the client check, so it learns the duration even when
    // this method goes on to report a missing client.
    if (m_recorderDuration)
        m_recorderDuration(seconds);
    if (!m_client)
        return HostResult::missing("sharing client");
    return HostResult::of(m_client->SetPlaybackDuration(seconds), "playback duration");
}

KrResult<void> ChatCommandWindowHost::grantControl(const QString &callGuid, bool grant)
{
    if (!m_client)
        return HostResult::missing("sharing client");
    return HostResult::of(m_client->presentation()->GrantControl(callGuid, grant), "control grant");
}

// An empty answer means either that there is no client or that the client names no controlling
// participant; callers cannot tell the two apart.
QString ChatCommandWindowHost::controllerCallGuid()
{
    return m_client ? m_client->presentation()->controlCallGuid() : QString();
}

// The meeting's state holds the sharing client's flag (MeetingCapabilities answers from it too).
bool ChatCommandWindowHost::isLocalModerator() { return m_session.isLocalModerator(); }

QString ChatCommandWindowHost::recorderCallGuid() { return m_calls.recorderCallGuid(); }
QString ChatCommandWindowHost::playbackCallGuid() { return m_calls.playbackCallGuid(); }
QString ChatCommandWindowHost::lastLeftClientGuid() { return m_calls.lastLeftClientGuid(); }
bool ChatCommandWindowHost::participantDetail() { return m_calls.participantListRight(); }

// --- Remote support ---

bool ChatCommandWindowHost::isSupportPartner(const QString &callGuid)
{
    const QString partner = m_rights ? m_rights->supportPartnerCallGuid() : QString();
    // Both identifiers are trimmed and compared as UUIDs, so braces and letter case make no
    // difference: the same value matches in capitals with braces and in small letters without.
    // Empty strings are turned away first, because two of them would both become the null UUID and
    // compare equal.
    return !callGuid.isEmpty() && !partner.isEmpty() && QUuid(callGuid.trimmed()) == QUuid(partner.trimmed());
}

// Reads from the same place that acceptSupportOffer() writes to: the rights controller if there is
// one, otherwise the member here. The value is not carried over when a rights controller is set in
// between, so setRights() belongs before the first offer.
QString ChatCommandWindowHost::pendingSupportRequester()
{
    return m_rights ? m_rights->pendingSupportRequester() : m_pendingSupportRequester;
}

void ChatCommandWindowHost::acceptSupportOffer(const QString &callGuid)
{
    if (m_rights)
        m_rights->setPendingSupportRequester(callGuid);
    else
        m_pendingSupportRequester = callGuid;
    // The requester is recorded even without a client; only the quality and clipboard settings
    // depend on one.
    if (m_client) {
        m_client->SetQuality(2);
        m_client->SetShareClipboard(true);
    }
}

// Takes back what belongs to the support session: the shared clipboard first, then the partner's
// right to present and the media grant under the support code. The recorded requester is left as
// it is.
void ChatCommandWindowHost::withdrawSupport(const QString &callGuid)
{
    if (!m_client)
        return;
    m_client->SetShareClipboard(false);
    m_client->presentation()->SlotGrantPresentation(callGuid, false);
    m_client->presentation()->GrantMedia(callGuid, ChatCommandController::kSupportCode, false);
}

bool ChatCommandWindowHost::isPinWaitOpen() { return m_rights && m_rights->isPinWaitOpen(); }

KrResult<void> ChatCommandWindowHost::checkSupportPin(const QString &callGuid, const QString &value)
{
    if (!m_rights)
        return HostResult::missing("rights controller");
    return m_rights->CheckRemotePin(callGuid, value);
}

// Blocks its caller in exec(), but that runs an event loop of its own, so other commands are still
// handled meanwhile and may call closePinEntry(). The dialog is therefore stored in m_pinEntry
// before exec() starts. The text is handed out after Cancel too, so the caller must go by the
// returned code and not by whether the string is filled. The pin pointer must not be null.
int ChatCommandWindowHost::runPinEntry(QString *pin)
{
    auto *dialog = new QDialog(m_window);
    m_pinEntry = dialog;
    auto *form = new QFormLayout(dialog);
    auto *edit = new QLineEdit(dialog);
    form->addRow(new QLabel(QCoreApplication::translate("tq4", "Enter PIN for Remote Support:"), dialog), edit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    const int result = dialog->exec();
    QPointer<QDialog> alive(dialog);
    if (alive) {
        *pin = edit->text();
        dialog->close();
        delete dialog;
    }
    return result;
}

// The value given to done() is what exec() returns, so it becomes the result of the waiting
// runPinEntry(). Closing with QDialog::Rejected therefore looks to the caller just like Cancel.
// Nothing happens when no dialog is open.
void ChatCommandWindowHost::closePinEntry(int result)
{
    if (m_pinEntry)
        m_pinEntry->done(result);
}

bool ChatCommandWindowHost::allowRemoteControl(const QString &shownName)
{
    // With automatic acceptance on, the expression stops here and the user is not asked. Otherwise
    // the answer to the question decides.
    return Options::autoAccept()
           || Kr::confirmYesNo(QCoreApplication::translate("tq4", "Allow %1 to take remote control of your system?").arg(shownName), m_window);
}

KrResult<void> ChatCommandWindowHost::applyLocalMute(bool mute)
{
    if (!m_moderation)
        return HostResult::missing("moderation controller");
    return m_moderation->SetLocalParticipantMuted(mute);
}

// The command's text plays no part: whichever command announced the end, the call notes the same
// thing.
void ChatCommandWindowHost::endAnnounced(const QString &command)
{
    Q_UNUSED(command);
    if (m_client)
        m_client->call()->noteEndAnnounced();
}

// --- Window ---

void ChatCommandWindowHost::showInfo(const QString &text) { Kr::productInfoDialog(text, m_callHost.dialogParent()); }

void ChatCommandWindowHost::drawAttention()
{
    if (!m_window)
        return;
    tq4 *w = m_window;
    // A window that is both minimised and in the tray is brought back before the alert, so that
    // there is a window for the alert to mark.
    if (w->isMinimizedToTray() && w->isMinimized()) {
        w->SlotRestoreWindow();
        QApplication::alert(w);
        return;
    }
    // A window in the tray but not minimised gets the alert without being restored. Outside the
    // tray, the alert comes only if the window is hidden or not active: visible and active gives
    // none, visible behind another program's window gives one.
    if (w->isMinimizedToTray() || !(w->isVisible() && w->isActiveWindow()))
        QApplication::alert(w);
}

void ChatCommandWindowHost::setEmoticonsEnabled(bool on)
{
    if (m_chat)
        m_chat->setEmoticonsEnabled(on);
}

void ChatCommandWindowHost::showLocalLine(const QString &text)
{
    if (m_chat)
        m_chat->appendLine(nullptr, text);
}

bool ChatCommandWindowHost::hasTelephony() { return m_neighbours.phone != nullptr; }

void ChatCommandWindowHost::scheduleRedial(int delayMs)
{
    // The timer is tied to this object, so a pending redial lapses if the host is destroyed first.
    // Each call starts a timer of its own, and two calls emit the signal twice.
    QTimer::singleShot(delayMs, this, [this] { emit SignalReDial(); });
}

// --- Local commands ---

KrResult<void> ChatCommandWindowHost::setAudioInLatency(int latency)
{
    return m_setup ? HostResult::of(m_setup->setAudioInLatency(latency), "input latency") : HostResult::missing("preferences");
}

KrResult<void> ChatCommandWindowHost::setAudioOutLatency(int latency)
{
    return m_setup ? HostResult::of(m_setup->setAudioOutLatency(latency), "output latency") : HostResult::missing("preferences");
}

KrResult<void> ChatCommandWindowHost::setGipTolerance(int tolerance)
{
    return m_client ? HostResult::of(m_client->SetGipTolerance(tolerance), "colour tolerance") : HostResult::missing("sharing client");
}

KrResult<void> ChatCommandWindowHost::setUseGip(bool on)
{
    return m_client ? HostResult::of(m_client->SetUseGip(on), "usegip") : HostResult::missing("sharing client");
}

KrResult<void> ChatCommandWindowHost::setUseJp2k(bool on)
{
    return m_client ? HostResult::of(m_client->SetUseJp2k(on), "usejp2k") : HostResult::missing("sharing client");
}

KrResult<void> ChatCommandWindowHost::setUseDriver(bool on)
{
    return m_client ? HostResult::of(m_client->SetUseDriver(on), "usedriver") : HostResult::missing("sharing client");
}

void ChatCommandWindowHost::uploadLogsLater()
{
    // The short delay lets the command that asked for the upload return first. The log window is
    // looked up when the timer fires, not when the method is called, so one that has gone from the
    // neighbours by then is skipped.
    QTimer::singleShot(10, this, [this] {
        if (LogWindow *log = m_neighbours.log)
            log->SlotPressedUpload();
    });
}

void ChatCommandWindowHost::uploadScreenshotLater()
{
    QTimer::singleShot(10, this, [this] {
        if (LogWindow *log = m_neighbours.log)
            log->SlotPressedScreenshot();
    });
}

void ChatCommandWindowHost::handleStartOption(const QString &option) { KrState::handleOption(option); }

bool ChatCommandWindowHost::generateCrashReport()
{
    CrashReport *reporter = m_neighbours.crashReport;
    // The order matters: the reporter must exist and be installed before it is asked for a report.
    // False covers all three failures.
    return reporter && reporter->isInstalled() && reporter->generateErrorReport();
}

// --- Chat dock ---

CActiveSession ChatCommandWindowHost::activeSession() const { return m_session.activeSession(); }
// The chat dock's const question gets the same answer as the non-const overload above, since both
// read the session; a change to one needs the same change in the other.
bool ChatCommandWindowHost::isLocalModerator() const { return m_session.isLocalModerator(); }
bool ChatCommandWindowHost::isLocalHost() const { return m_session.isLocalHost(); }
bool ChatCommandWindowHost::isLocalPresenter() const { return m_session.isLocalPresenter(); }

bool ChatCommandWindowHost::isPresentationGranted() const
{
    return m_client && m_client->presentation()->presentationGranted();
}

// Asks the client whether presenting is possible, which is a different question from the grant
// that isPresentationGranted() reads from the presentation.
bool ChatCommandWindowHost::canPresent() const { return m_client && m_client->CanPresent(); }
QString ChatCommandWindowHost::localCallGuid() const { return m_session.localCallGuid(); }
QString ChatCommandWindowHost::grantedPresenterCallGuid() const { return m_session.grantedPresenterCallGuid(); }

// Runs the command as a local one and reduces the interpreter's answer to success or failure; any
// text for the user comes back through reply. Without an interpreter the call fails and reply is
// left untouched.
long ChatCommandWindowHost::runLocalCommand(const QString &callGuid, const QString &command, QString *reply)
{
    // The chat dock's seam keeps its HRESULT-style answer.
    if (!m_interpreter)
        return KR_E_FAIL;
    return m_interpreter->RunLocalCommand(callGuid, command, reply, LocalCommandInterpreter::Source::Local) ? KR_S_OK
                                                                                                          : KR_E_FAIL;
}

// Without a controller the reply is dropped, and the caller is not told.
void ChatCommandWindowHost::sendCommandReply(const QString &callGuid, const QString &reply)
{
    if (m_controller)
        m_controller->SendCommandOutput(callGuid, reply);
}

bool ChatCommandWindowHost::isMainWindowActive() const { return m_window && m_window->isActiveWindow(); }

bool ChatCommandWindowHost::isCurrentSessionOpen() const
{
    return m_sessionOptions && m_sessionOptions->isCurrentSessionOpen();
}

void ChatCommandWindowHost::setChatPanelDragEnabled(bool enabled)
{
    // The panel is looked up on each call, because both the window manager and the chat panel may
    // be absent; the setting is then not remembered for a panel created later.
    if (KrDeclarativeView *panel = m_windowManager ? m_windowManager->panelWindow(KrWindowManager::TextChatPanel) : nullptr)
        panel->setDragEnabled(enabled);
}

#include "moc_chatcommandwindowhost.cpp"
