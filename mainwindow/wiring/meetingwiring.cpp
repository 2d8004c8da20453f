#include "mainwindow/wiring/wiring.h"

#include "mainwindow/hosts/meetingcallwindowhost.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/controllers/accountcontroller.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "mainwindow/controllers/moderationcontroller.h"
#include "mainwindow/controllers/accountcontroller.h"
#include "mainwindow/hosts/sessionswindowhost.h"
#include "mainwindow/scene/mainscene.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingroster.h"
#include "preferences/setup.h"
#include "qmlui/data/krrecordingoptions.h"
#include "qmlui/web/krsplashscreen.h"
#include "sessions/dialogguestprompt.h"
#include "sessions/recorderdialog.h"
#include "widgets/krdockwidget.h"
#include "mainwindow/tq4.h"
#include "mainwindow/tq4class.h"
#include "panels/participants/handraisedockwidget.h"
#include "qmlui/data/krnotifications.h"
#include "qmlui/data/krsessionoptions.h"
#include "service/xps.h"
#include "sharingclient/corvaviewclient.h"
#include "widgets/krlineedit.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {
// The sharing client and the meeting controllers: the join and the hang-up go out, the data call's
// events come back (its start and end through the meeting, see callLife). The join is queued, so
// the controller that started it has returned first; the hang-up is direct, so the data call has
// ended when the leaving routine returns. The events are taken directly: the sharing client has
// handed them to this thread once (CorvaViewEventBridge), in the library's order, after its own
// handling returned, and what it raises inside a call made from here goes out from the event loop,
// not inside that call.
void connectClient(DialController *dial, DataCallController *calls, CorvaViewClient *client)
{
    CorvaViewCall *call = client->call();
    CorvaViewPresentation *presentation = client->presentation();
    const auto queued = Qt::QueuedConnection;
    QObject::connect(dial, &DialController::SignalCVCallNow, call, &CorvaViewCall::SlotCallNow, queued);
    QObject::connect(dial, &DialController::SignalCVHangUp, presentation, &CorvaViewPresentation::SlotHangUp,
                     Qt::DirectConnection);
    QObject::connect(calls, &DataCallController::SignalCVHangUp, presentation, &CorvaViewPresentation::SlotHangUp,
                     Qt::DirectConnection);
    QObject::connect(call, &CorvaViewCall::SignalActiveSession, calls, &DataCallController::SlotCVActiveSession);
    QObject::connect(client, &CorvaViewClient::SignalConnecting, calls, &DataCallController::SlotCVConnecting);
    QObject::connect(call, &CorvaViewCall::SignalConnectionFailed, calls, &DataCallController::SlotCVConnectionFailed);
    QObject::connect(client, &CorvaViewClient::SignalParticipantEnter, calls,
                     &DataCallController::SlotCVParticipantEnter);
    QObject::connect(client, &CorvaViewClient::SignalParticipantLeave, calls,
                     &DataCallController::SlotCVParticipantLeave);
    QObject::connect(presentation, &CorvaViewPresentation::SignalPresentationInformation, calls,
                     &DataCallController::SlotCVPresentationInformation);
    QObject::connect(presentation, &CorvaViewPresentation::SignalMyStatusPresenter, calls,
                     &DataCallController::SlotCVMyStatusPresenter);
    QObject::connect(calls, &DataCallController::SignalCVShowPresentation, client, &CorvaViewClient::SlotShowPresentation,
                     queued);
    QObject::connect(presentation, &CorvaViewPresentation::SignalPresentationVisible, dial,
                     &DialController::UpdateCallControls);
    QObject::connect(client, &CorvaViewClient::SignalServerSilent, calls, &DataCallController::SlotCVServerSilent);
}
} // namespace

void HubWiring::meetingWindow(MainWindowParts &parts)
{
    MeetingCallWindowHost *host = &parts.callHost();
    DialController *dial = &parts.dial();
    check(parts, QObject::connect(dial, &DialController::SignalRestoreWindow, host, &MeetingCallWindowHost::restoreWindow),
          "DialController::SignalRestoreWindow");
    // After the window came forward, the scene's windows (or the login window) follow it.
    check(parts, QObject::connect(host, &MeetingCallWindowHost::SignalRestoreWindow, &parts.window(),
                                  &tq4::SlotRestoreWindow),
          "MeetingCallWindowHost::SignalRestoreWindow");
    // The dial controller has judged that telephony allows it; the window shows the dock.
    check(parts, QObject::connect(host, &MeetingCallWindowHost::SignalShowPhonePanel, &parts.window(), &tq4::showPhoneDock),
          "MeetingCallWindowHost::SignalShowPhonePanel");
    // A number dialled before the account information came waits for it.
    check(parts, QObject::connect(Xps::instance(), &Xps::SignalXpsAccountInfo, dial, [host, dial] {
              host->setAccountInfoLoaded(true);
              dial->SlotAccountInfoLoaded();
          }),
          "Xps::SignalXpsAccountInfo (dialling)");
    // The join dialogs offer a kept code; a guest's start keeps its link's code before the window
    // is initialised, so this is connected as soon as both exist.
    SessionsWindowHost *sessions = &parts.sessions();
    check(parts, QObject::connect(host, &MeetingCallWindowHost::SignalJoinAccessCodeKept, sessions,
                                  &SessionsWindowHost::keepJoinAccessCode),
          "MeetingCallWindowHost::SignalJoinAccessCodeKept");
    // A join that got no answer (the web service or the data server) says so and offers the
    // offline mode; the question comes even when one came a moment ago.
    AccountController *account = &parts.account();
    check(parts, QObject::connect(host, &MeetingCallWindowHost::SignalOfferOfflineMode, account,
                                  [account](const QString &message) { account->ShowOfflinePrompt(message, true); }),
          "MeetingCallWindowHost::SignalOfferOfflineMode");
}

void HubWiring::meetingParts(MainWindowParts &parts)
{
    MeetingCallWindowHost *host = &parts.callHost();
    tq4 *window = &parts.window();
    tq4Class &form = window->form();
    ModerationController *moderation = &parts.moderation();
    check(parts, QObject::connect(host, &MeetingCallWindowHost::SignalPhoneMuted, moderation,
                                  [moderation](bool muted) { moderation->SetPhoneMuted(muted); }),
          "MeetingCallWindowHost::SignalPhoneMuted");
    QLabel *key = form.lblEncryption;
    check(parts, QObject::connect(host, &MeetingCallWindowHost::SignalEncryptionShown, key, &QLabel::setVisible),
          "MeetingCallWindowHost::SignalEncryptionShown");
    HandRaiseDockWidget *hands = form.dockHandRaise;
    check(parts, QObject::connect(host, &MeetingCallWindowHost::SignalHandAutoAcceptEnabled, hands,
                                  &HandRaiseDockWidget::setAutoAcceptEnabled),
          "MeetingCallWindowHost::SignalHandAutoAcceptEnabled");
    KrDockWidget *sessionDock = form.dockSessions;
    check(parts, QObject::connect(host, &MeetingCallWindowHost::SignalSessionDockHidden, sessionDock,
                                  &KrDockWidget::setTemporarilyHidden),
          "MeetingCallWindowHost::SignalSessionDockHidden");
    // The survey page opens in its own window once the meeting is over, at the size its address
    // asks for within sane bounds.
    check(parts, QObject::connect(host, &MeetingCallWindowHost::SignalShowSurvey, window,
                                  [window](const QString &url, int width, int height) {
                                      KrSplashScreen *survey = window->splashScreen();
                                      if (!survey)
                                          return;
                                      survey->setUrl(url);
                                      survey->setMaximumSize(2000, 2000);
                                      survey->setMinimumSize(50, 50);
                                      survey->resize(width, height);
                                      survey->show();
                                      survey->activateWindow();
                                  }),
          "MeetingCallWindowHost::SignalShowSurvey");
    SessionsWindowHost *sessions = &parts.sessions();
    check(parts, QObject::connect(host, &MeetingCallWindowHost::SignalCancelGuestPrompt, sessions,
                                  [sessions] {
                                      DialogGuestPrompt *prompt = sessions->guestPrompt();
                                      if (prompt && prompt->isVisible())
                                          prompt->on_btnCancel_clicked();
                                  }),
          "MeetingCallWindowHost::SignalCancelGuestPrompt");
    check(parts, QObject::connect(host, &MeetingCallWindowHost::SignalStartAutoRecording, sessions,
                                  [sessions] {
                                      DialogRecord *recorder = sessions->recorder();
                                      if (recorder && recorder->canStartRecording())
                                          recorder->startRecording(false);
                                  }),
          "MeetingCallWindowHost::SignalStartAutoRecording");
    // The local status record carries the presenting flags the others are told of.
    MeetingRoster *roster = &parts.roster();
    check(parts, QObject::connect(host, &MeetingCallWindowHost::SignalLocalPresenting, roster,
                                  [roster](bool presenting, bool desktop) {
                                      if (CParticipant *local = roster->localParticipant()) {
                                          local->setSharing(presenting);
                                          local->setSharingDesktop(desktop);
                                      }
                                  }),
          "MeetingCallWindowHost::SignalLocalPresenting");
    check(parts, QObject::connect(host, &MeetingCallWindowHost::SignalKeepViewerScale, window,
                                  [] {
                                      if (CorvaViewClient *client = CorvaViewClient::existing())
                                          Setup::setScale(client->IsScaled());
                                  }),
          "MeetingCallWindowHost::SignalKeepViewerScale");
    MainScene *scene = &parts.scene();
    check(parts, QObject::connect(host, &MeetingCallWindowHost::SignalStopRecording, window,
                                  [scene] {
                                      if (KR::KrRecordingOptions *recording = scene->recordingOptions())
                                          recording->stopRecording();
                                  }),
          "MeetingCallWindowHost::SignalStopRecording");
}

void HubWiring::meetingScene(MeetingCallWindowHost &host, KR::KrSessionOptions *options,
                             KR::KrNotifications *notifications)
{
    host.setSceneNotificationsPresent(notifications != nullptr);
    if (notifications)
        QObject::connect(&host, &MeetingCallWindowHost::SignalSceneCommand, notifications, &KR::KrNotifications::emitGenericCmd);
    if (!options)
        return;
    QObject::connect(&host, &MeetingCallWindowHost::SignalSessionConnecting, options, [options](bool connecting) {
        options->setConnecting(connecting);
        options->emitConnectingChanged();
    });
    QObject::connect(&host, &MeetingCallWindowHost::SignalSessionConnectedChanged, options,
                     &KR::KrSessionOptions::emitConnectedChanged);
    QObject::connect(&host, &MeetingCallWindowHost::SignalNewRoom, options, [options] { options->setNewRoom(true); });
    QObject::connect(&host, &MeetingCallWindowHost::SignalOpenWorkbook, options, &KR::KrSessionOptions::emitWbOpened);
}

void HubWiring::meeting(DialController *dial, DataCallController *calls, CorvaViewClient *client,
                        MeetingRoster *roster)
{
    if (dial && calls && client)
        connectClient(dial, calls, client);
    // Entering goes to the roster by the controller's call (it knows the terminal types); a leave
    // by the controller's signal, after it looked the participant up.
    if (calls && roster)
        QObject::connect(calls, &DataCallController::SignalParticipantLeave, roster, &MeetingRoster::participantLeave);
}

void HubWiring::phonePanel(MainWindowParts &parts)
{
    // The phone dock's number field and buttons follow the dial controller: what the user types
    // is its number, Dial and Return dial it, and a call under way makes the number read-only,
    // turns Dial off and Disconnect on. The call's rights show or hide the presentation action and
    // the participant and hand-raise list actions.
    tq4Class &form = parts.window().form();
    DialController *dial = &parts.dial();
    KrLineEdit *number = form.editNumber;
    check(parts, QObject::connect(number, &QLineEdit::textEdited, dial, &DialController::setNumberText),
          "editNumber textEdited");
    check(parts, QObject::connect(dial, &DialController::SignalNumberText, number, [number](const QString &text) {
              if (number->text() != text)
                  number->setText(text);
          }),
          "DialController::SignalNumberText");
    check(parts, QObject::connect(number, &QLineEdit::returnPressed, dial, &DialController::SlotDialNumberInGui),
          "editNumber returnPressed");
    check(parts, QObject::connect(form.btnDial, &QPushButton::clicked, dial, &DialController::SlotDialNumberInGui),
          "btnDial clicked");
    check(parts, QObject::connect(dial, &DialController::SignalCallControls, &parts.window(),
                                  [&form](const CallControls &controls) {
                                      form.editNumber->setReadOnly(controls.busy);
                                      form.btnDial->setEnabled(!controls.busy);
                                      form.btnDisconnect->setEnabled(controls.busy);
                                      // The docks themselves stay hidden: their lists live in the scene.
                                      for (const auto &[action, on] :
                                           {std::pair{form.actionStartPresentation, controls.presentation},
                                            std::pair{form.actionPList, controls.participants},
                                            std::pair{form.actionHandList, controls.handRaises}}) {
                                          action->setVisible(on);
                                          action->setEnabled(on);
                                      }
                                  }),
          "DialController::SignalCallControls");
    // A dial under way holds the number and the Dial button until the call's state answers.
    check(parts, QObject::connect(dial, &DialController::SignalDialBusy, &parts.window(),
                                  [&form](bool busy) {
                                      form.editNumber->setReadOnly(busy);
                                      form.btnDial->setEnabled(!busy);
                                  }),
          "DialController::SignalDialBusy");
    // The data call's presentation state: viewing someone, moderating, raising a hand.
    check(parts, QObject::connect(&parts.dataCalls(), &DataCallController::SignalPresentationActions, &parts.window(),
                                  [&form](bool viewing, bool moderating, bool handRaise) {
                                      for (QAction *action : {form.actionViewPresentation, form.actionRemoteControl})
                                          action->setEnabled(viewing);
                                      for (QAction *action : {form.actionDisconnectAll, form.actionLock, form.actionInvite})
                                          action->setEnabled(moderating);
                                      form.actionHandRaise->setEnabled(handRaise);
                                  }),
          "DataCallController::SignalPresentationActions");
}
