/*
 * Carries out what the call-state logic decides, by passing each request on to the window's form,
 * the tray, the sharing client, the phone or a controller. It keeps pointers to these parts but no
 * call state of its own, so a question is answered from the part that knows at that moment. Parts
 * arrive late, through setters or the shared neighbours structure, and a request for an absent one
 * is dropped or answered with an empty or false value. Form changes wait for formBuilt(). The
 * rejoin box is the one object built here, and it lives on through its own signal connections.
 */
#include "mainwindow/hosts/callstatewindowhost.h"

#include "mainwindow/controllers/diagnosticscontroller.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"
#include "app/core/logwindow.h"
#include "app/desktop/krsystemtray.h"
#include "app/startup/krevent.h"
#include "app/startup/krstateengine.h"
#include "app/startup/options.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/hosts/hostresult.h"
#include "mainwindow/hosts/rightswindowhost.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "mainwindow/controllers/phonecontroller.h"
#include "mainwindow/controllers/rightscontroller.h"
#include "mainwindow/scene/mainscene.h"
#include "mainwindow/tq4.h"
#include "panels/chat/chatdockwidget.h"
#include "panels/participants/handraisedockwidget.h"
#include "panels/participants/participantlistdockwidget.h"
#include "panels/participants/participantlistview.h"
#include "preferences/setup.h"
#include "qmlui/data/krsessionoptions.h"
#include "service/xps.h"
#include "sessions/recorderdialog.h"
#include "sharingclient/corvaviewcall.h"
#include "sharingclient/corvaviewclient.h"
#include "telephony/tqphone.h"

#include <QtCore/QTimer>
#include <QtWidgets/QAction>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>

void CallStateWindowHost::setTray(KrSystemTray *tray) { m_tray = tray; }

// The form's docks and actions exist once the window has built its form.
bool CallStateWindowHost::formBuilt() { return m_window.form().dockChat != nullptr; }

// The tray is held by a guarded pointer, so a tray not yet set or already destroyed simply means
// no balloon.
void CallStateWindowHost::showBalloon(const QString &title, const QString &text)
{
    if (m_tray)
        m_tray->showInfo(title, text);
}

void CallStateWindowHost::showErrorDialog(const QString &text) { Kr::errorDialog(text, m_window.errorParent()); }

void CallStateWindowHost::showStatusMessage(const QString &text)
{
    if (QStatusBar *bar = m_window.form().statusBar)
        bar->showMessage(text);
}

// The share-settings panels show the duration once presenting joins the hub.
void CallStateWindowHost::setPresentationBarsText(const QString &) {}

void CallStateWindowHost::setChatAllowed(bool allowed)
{
    if (!formBuilt())
        return;
    tq4Class &form = m_window.form();
    form.dockChat->setTemporarilyHidden(!allowed);
    form.dockChat->setVisible(allowed);
    form.actionTextChat->setVisible(allowed);
    form.actionTextChat->setEnabled(allowed);
}

// Connecting only shows the leave action; the lists are touched here at the end of a call alone.
// With connected false and localModerator false, the three docks are told of the end, the action
// is hidden and the list's tool tip is cleared. For a moderator the tool tip is left as it is.
void CallStateWindowHost::setMeetingConnected(bool connected, bool localModerator)
{
    if (!formBuilt())
        return;
    tq4Class &form = m_window.form();
    // The lists start afresh with the data call (clearMeetingLists), not with the store's report.
    if (!connected)
        clearLists(form, false);
    form.actionLeave_Meeting->setVisible(connected);
    if (!localModerator)
        form.listParticipants->setToolTip(QString());
}

// Passing true tells the chat, participant and hand-raise docks that a call has connected, whereas
// setMeetingConnected() passes false for its end.
void CallStateWindowHost::clearMeetingLists()
{
    if (formBuilt())
        clearLists(m_window.form(), true);
}

void CallStateWindowHost::clearLists(tq4Class &form, bool connected)
{
    form.dockChat->SlotConnectedCall(connected);
    form.dockParticipants->SlotConnectedCall(connected);
    form.dockHandRaise->SlotConnectedCall(connected);
}

bool CallStateWindowHost::isPhoneDockShown()
{
    // The null check stands in for formBuilt(), so the question can be asked before the form
    // exists. A floating dock counts as shown even when it is not visible at the moment.
    const KrDockWidget *phone = m_window.form().dockPhone;
    return phone && (phone->isVisible() || phone->isFloating());
}

// Swaps two groups of docks. A connected call hides sessions, recordings and videos; its end hides
// chat, hand-raise and participants and lifts the hiding from the first group. The hiding is the
// docks' temporary kind, set and lifted through the same call. restorePhoneDock is read only at
// the end of a call, so arrangeDocksForCall(true, true) leaves the phone dock alone.
void CallStateWindowHost::arrangeDocksForCall(bool connected, bool restorePhoneDock)
{
    if (!formBuilt())
        return;
    tq4Class &form = m_window.form();
    if (connected) {
        for (KrDockWidget *dock : {form.dockSessions, form.dockRecordings, form.dockVideos})
            dock->setTemporarilyHidden(true);
        return;
    }
    // These docks have different classes, and a braced list in a range loop needs one common
    // element type, hence the casts to the base class.
    for (KrDockWidget *dock : {static_cast<KrDockWidget *>(form.dockChat), static_cast<KrDockWidget *>(form.dockHandRaise),
                               static_cast<KrDockWidget *>(form.dockParticipants)})
        dock->setTemporarilyHidden(true);
    if (restorePhoneDock)
        form.dockPhone->setTemporarilyHidden(false);
    for (KrDockWidget *dock : {form.dockVideos, form.dockRecordings, form.dockSessions})
        dock->setTemporarilyHidden(false);
}

void CallStateWindowHost::setAudioWizardEnabled(bool enabled)
{
    if (formBuilt())
        m_window.form().actionAudioWizard->setEnabled(enabled);
}

void CallStateWindowHost::setDiagnostics(DiagnosticsController *diagnostics) { m_diagnostics = diagnostics; }

void CallStateWindowHost::hideCallInfoDialog()
{
    if (m_diagnostics)
        m_diagnostics->HideCallInfo();
}

void CallStateWindowHost::setRunAsAdminShown(bool admin)
{
    if (!formBuilt())
        return;
    QAction *action = m_window.form().actionRunAsAdmin;
    // A hidden action keeps its text and state, so the action must be made visible before this
    // call for the change to take effect.
    if (!action->isVisible())
        return;
    action->setText(admin ? tq4::tr("Running as Administrator") : tq4::tr("Run as Administrator"));
    action->setEnabled(!admin);
}

void CallStateWindowHost::setSessionConnectingCleared()
{
    if (KR::KrSessionOptions *options = m_scene ? m_scene->sessionOptions() : nullptr) {
        // The value is set before the change is announced, so that listeners read false when they
        // are told.
        options->setConnecting(false);
        options->emitConnectingChanged();
    }
}

bool CallStateWindowHost::isLocalModerator() { return m_window.isLocalModerator(); }

// A guest is whoever the current account does not mark as a host. The account is read afresh on
// each call, so a change of account shows at once.
bool CallStateWindowHost::isGuestAccount() { return !Setup::currentAccount().isHost; }

QString CallStateWindowHost::accountUserName() { return Setup::currentAccount().username; }

QString CallStateWindowHost::accessCode()
{
    // m_neighbours is a reference, and its pointers are read on each call. A sharing client
    // entered there later is found without telling this host, but the structure itself must
    // outlive it.
    CorvaViewClient *sharing = m_neighbours.sharing;
    return sharing ? sharing->call()->session().pin : QString();
}

bool CallStateWindowHost::isPeerToPeerVoice() { return m_calls.isPeerToPeerVoice(); }

bool CallStateWindowHost::isRecordingSession()
{
    CorvaViewClient *sharing = m_neighbours.sharing;
    return sharing && sharing->call()->session().rec;
}

void CallStateWindowHost::setAllowRecord(bool allowed)
{
    if (CorvaViewClient *sharing = m_neighbours.sharing)
        sharing->SetAllowRecord(allowed);
}

// The rights controller and its host are plain pointers, not guarded ones as for the tray or the
// recorder, so both must stay alive while they are set here.
bool CallStateWindowHost::isAutoRemoteMode() { return m_rights && m_rights->autoRemoteMode(); }

bool CallStateWindowHost::reconnectAlways() { return Options::reconnectAlways(); }

// The sharing client accepts support requests by itself from now on; the notice lets the user leave
// the mode.
void CallStateWindowHost::startAutoRemote()
{
    if (m_rightsHost)
        m_rightsHost->setAutoRemote(true);
    if (m_rights)
        m_rights->ShowAutoRemoteNotice();
}

// False means that the text was not taken, which includes the case where no rights host has been
// set.
bool CallStateWindowHost::setAutoRemoteNoticeText(const QString &text)
{
    return m_rightsHost && m_rightsHost->setAutoRemoteNoticeText(text);
}

void CallStateWindowHost::redial() { m_dial.SlotDialNumberInGui(); }

bool CallStateWindowHost::lastCallLost()
{
    CorvaViewClient *sharing = m_neighbours.sharing;
    return sharing && sharing->call()->lastEndWasLost();
}

QString CallStateWindowHost::lostAccessCode()
{
    CorvaViewClient *sharing = m_neighbours.sharing;
    return sharing ? sharing->call()->lostAccessCode() : QString();
}

// Names the meeting whose voice call was dialled although its data call was lost or never joined.
// The optional keeps "no such call" apart from a meeting whose code is empty. A lost meeting is
// asked about first, so if both flags are set the lost meeting's code is returned and the failed
// join is not looked at.
std::optional<QString> CallStateWindowHost::strayVoiceMeeting()
{
    CorvaViewClient *sharing = m_neighbours.sharing;
    if (!sharing)
        return std::nullopt;
    if (sharing->call()->lostMeetingVoiceDialled())
        return sharing->call()->lostAccessCode();
    if (sharing->call()->failedJoinVoiceDialled())
        return sharing->call()->joinAccessCode();
    return std::nullopt;
}

void CallStateWindowHost::hangUpVoice()
{
    if (tqphone *phone = m_neighbours.phone)
        phone->hangUp(-1);
}

// One box at a time, owned by the window; "Rejoin" dials the same access code again. The offer
// stays while the rejoin is under way (a server still down fails it, and the user tries again from
// the same box): it goes when the user closes it or the meeting's data call connects again (a
// voice call alone is no way back into the meeting).
void CallStateWindowHost::offerRejoin(const QString &accessCode)
{
    const QString name = QStringLiteral("rejoinBox");
    // The previous box is found by its object name, which is why the new one gets the same name
    // below. Deleting null does nothing when there is no earlier box.
    delete m_window.findChild<QMessageBox *>(name);
    auto *box = new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("tq4", "Rejoin Meeting"),
                                QCoreApplication::translate("tq4", "The connection to meeting %1 was lost.").arg(accessCode),
                                QMessageBox::Close, &m_window);
    box->setObjectName(name);
    QPushButton *rejoin = box->addButton(QCoreApplication::translate("tq4", "&Rejoin"), QMessageBox::AcceptRole);
    box->setDefaultButton(rejoin);
    // Not modal, so the rest of the client stays usable while the offer is open.
    box->setModal(false);
    // A message box hides itself on any of its buttons: Rejoin (accepting) shows it again, Close
    // (or the window's own close) ends it.
    QObject::connect(box, &QDialog::rejected, box, &QObject::deleteLater);
    // The box is the context object of this connection, so Qt drops the connection when the box is
    // destroyed and the lambda cannot run with a dead pointer.
    if (KrStateEngine *store = m_store.data()) {
        QObject::connect(store->event(), &KrEvent::SignalConnectedData, box, [box](bool connected) {
            if (connected)
                box->deleteLater();
        });
    }
    // The lambda refers to the dial controller itself and not to this host, so it is the
    // controller that has to outlive the box.
    DialController &dial = m_dial;
    QObject::connect(rejoin, &QPushButton::clicked, box, [box, &dial, accessCode] {
        KrLog::log(QStringLiteral("Rejoining meeting '%1'").arg(accessCode), 0);
        // The zero timer waits until the click has been fully handled, since the box would
        // otherwise hide itself after being shown. With the box as context, nothing is shown if it
        // is gone by then.
        QTimer::singleShot(0, box, [box] { Kr::dialogSeam()->show(box); });
        dial.Dial(accessCode, true, true, true);
    });
    Kr::dialogSeam()->notify(box);
}

// The help hints come with the diagnostics part.
void CallStateWindowHost::showParticipantListHelp()
{
    if (m_diagnostics)
        m_diagnostics->SlotShowHelp_ParticipantList();
}

void CallStateWindowHost::showPhonePanel(bool focusNumber) { m_dial.ShowPhonePanel(focusNumber); }

void CallStateWindowHost::updateVoipAction()
{
    if (PhoneController *voice = m_window.phoneController())
        voice->UpdateVoipAction();
}

QString CallStateWindowHost::recorderCallGuid() { return m_calls.recorderCallGuid(); }

// The playback terminal's identifier is the data-call controller's; it forgets it at the call's end.
void CallStateWindowHost::setPlaybackCallGuid(const QString &) {}

// Needs both an active call and an incoming one; without a phone the answer is false.
bool CallStateWindowHost::isIncomingVoiceCall()
{
    tqphone *phone = m_neighbours.phone;
    return phone && phone->isCallActive(-1) && phone->isIncomingCall();
}

QString CallStateWindowHost::callerNumber()
{
    const tqphone *phone = m_neighbours.phone;
    return phone ? phone->callerNumber() : QString();
}

// An incoming call gives the caller's number; otherwise, also when there is no phone, the dial
// controller's recent room number is used.
QString CallStateWindowHost::presenceNumber()
{
    return isIncomingVoiceCall() ? callerNumber() : m_dial.recentRoomNumber();
}

void CallStateWindowHost::setVoipRegistered(bool registered, bool force)
{
    if (tqphone *phone = m_neighbours.phone)
        phone->setRegistered(registered, force);
}

void CallStateWindowHost::playSound(const QString &path, bool onSpeaker)
{
    if (tqphone *phone = m_neighbours.phone)
        phone->playSoundFile(path, 1, onSpeaker, 10, nullptr);
}

// The record dialog joins the hub with the recording part.
void CallStateWindowHost::setRecorder(DialogRecord *recorder) { m_recorder = recorder; }

void CallStateWindowHost::confirmRecordStarted(bool started)
{
    if (m_recorder)
        m_recorder->SlotRecordStartConfirmed(started, false);
}

// Unlike confirmRecordStarted(), which silently does nothing without a recorder, this reports the
// missing dialog to its caller, so the two cases can be told apart.
KrResult<void> CallStateWindowHost::confirmPlaybackStarted(bool started)
{
    if (!m_recorder)
        return HostResult::missing("recorder dialog");
    return HostResult::of(m_recorder->SlotPlayStartConfirmed(started, false), "playback confirmation");
}

void CallStateWindowHost::showChatNotice(const QString &callGuid, const QString &text)
{
    if (formBuilt())
        m_window.form().dockChat->showNotice(callGuid, text);
}

void CallStateWindowHost::showChatNoticeWithoutSender(const QString &text)
{
    if (formBuilt())
        m_window.form().dockChat->showNoticeWithoutSender(text);
}

void CallStateWindowHost::clearChatView()
{
    if (formBuilt())
        m_window.form().dockChat->clearView();
}

void CallStateWindowHost::sslAvailabilityChanged(bool available, bool changed)
{
    // Only a real change refreshes the log window's information, but the web service and the
    // preferences are told the availability every time, so repeated reports of the same value
    // still reach them.
    if (changed)
        LogWindow::refreshInfoLater();
    if (Xps *xps = m_neighbours.service)
        xps->SlotSslAvailable(available);
    if (Setup *setup = m_neighbours.setup)
        setup->SlotSslAvailable(available);
}

QString CallStateWindowHost::webServerUrl() { return Setup::getWebServerUrlString(); }

bool CallStateWindowHost::isQuitting() { return false; }
