/*
 * Connects the phone side of the main window with Qt signals and slots. The form's buttons,
 * sliders and actions drive the phone controller, which sends its dialling and hang-up requests on
 * to the dial controller; the telephony controller's reports come back to the phone controller,
 * the volume sliders and the preferences dialog. The form part runs first and needs no telephony
 * controller, while the report part is left out when there is none. Each connection goes through
 * check with a text naming it. None is made unique, so wiring the same parts twice would run each
 * slot twice per signal.
 */
#include "mainwindow/wiring/wiring.h"

#include "mainwindow/hosts/meetingcallwindowhost.h"
#include "mainwindow/hosts/phoneformhost.h"
#include "mainwindow/hosts/phonewindowhost.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/controllers/callstatecontroller.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "mainwindow/controllers/phonecontroller.h"
#include "mainwindow/tq4.h"
#include "mainwindow/tq4actionbuttons.h"
#include "panels/login/login.h"
#include "widgets/krpushbutton.h"
#include "preferences/setup.h"
#include "service/xps.h"
#include "telephony/tqphone.h"
#include "telephony/ui/phonedockwidget.h"
#include "widgets/krlineedit.h"
#include "widgets/krslider.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QPushButton>

namespace {
// The phone side's form, its dial pad, its actions and its requests to the dial controller; these
// stand without the telephony controller (the dial pad then edits the number field).
void wireForm(MainWindowParts &parts)
{
    using HubWiring::check;
    tq4 &window = parts.window();
    tq4Class &ui = window.form();
    PhoneController *voice = &parts.voice();
    // The host takes its controls as one set of pointers into the window's form. The set is filled
    // completely and handed over before attachForm, so the controller attaches to a host that
    // already has its controls.
    PhoneFormHost::Controls form;
    form.accept = ui.btnAccept;
    form.dial = ui.btnDial;
    form.number = ui.editNumber;
    form.micSlider = ui.sliderMic;
    form.speakerSlider = ui.sliderSpeaker;
    form.micImage = ui.imageMic;
    form.speakerImage = ui.imageSpeaker;
    // A function rather than a pointer: the button is looked up in the action buttons each time it
    // is asked for, not once during wiring. The capture refers to the window object itself, not to
    // this function's local name, so it stays valid after wireForm returns, for as long as the
    // window lives.
    form.muteButton = [&window]() -> QAbstractButton * {
        return window.actionButtons().button(Tq4ActionButtons::Mute);
    };
    form.speakerPhone = ui.actionSpeakerPhone;
    form.enableVoip = ui.actionEnableVoip;
    form.audioWizard = ui.actionAudioWizard;
    form.phoneDock = ui.dockPhone;
    parts.voiceForm().setControls(form);
    voice->attachForm();
    // The cast gives null when the dock is missing or of another class; the dock then gets no host
    // and the rest of the wiring goes on.
    if (auto *dock = qobject_cast<PhoneDockWidget *>(ui.dockPhone))
        dock->setHost(voice);

    const std::pair<QPushButton *, char> keys[] = {
        {ui.btn1, '1'}, {ui.btn2, '2'}, {ui.btn3, '3'}, {ui.btn4, '4'}, {ui.btn5, '5'},   {ui.btn6, '6'},
        {ui.btn7, '7'}, {ui.btn8, '8'}, {ui.btn9, '9'}, {ui.btn0, '0'}, {ui.btnStar, '*'}, {ui.btnPound, '#'},
    };
    // One connection per key, made on pressed, so a key acts when the button goes down and not on
    // release. The character is copied into the lambda as k because the table is local and gone
    // once this function returns; pressing btnStar later still calls pressButtonKey('*'). The
    // controller is the context object, so the connection ends with it. A button that is null is
    // skipped.
    for (const auto &[button, key] : keys) {
        if (button)
            check(parts, QObject::connect(button, &QPushButton::pressed, voice, [voice, k = key] { voice->pressButtonKey(k); }),
                  "dial pad pressed");
    }
    check(parts, QObject::connect(ui.btnAccept, &QPushButton::pressed, voice, &PhoneController::on_btnAccept_pressed),
          "btnAccept pressed");
    // valueChanged fires for a value set by code as well as for a drag, so whatever moves this
    // slider without blocking its signals also reaches the gain slot. It does not fire when the
    // value stays the same.
    check(parts, QObject::connect(ui.sliderMic, &QAbstractSlider::valueChanged, voice, &PhoneController::SlotVoipSetMicGain),
          "sliderMic valueChanged");
    check(parts, QObject::connect(ui.sliderSpeaker, &QAbstractSlider::valueChanged, voice,
                                  &PhoneController::SlotVoipSetSpeakerGain),
          "sliderSpeaker valueChanged");
    // Keep this connection ahead of the next one on the same signal: Qt calls slots in the order
    // they were connected, so the device switch is handled before the voice actions are refreshed.
    check(parts, QObject::connect(ui.actionSpeakerPhone, &QAction::triggered, voice, &PhoneController::SlotActionSpeakerPhone),
          "actionSpeakerPhone");
    // The device switch may change what the voice actions offer.
    check(parts, QObject::connect(ui.actionSpeakerPhone, &QAction::triggered, voice,
                                  [voice] { voice->UpdateVoipAction(); }),
          "actionSpeakerPhone voice actions");
    check(parts, QObject::connect(ui.actionEnableVoip, &QAction::triggered, voice, &PhoneController::SlotActionEnableVoip),
          "actionEnableVoip");
    check(parts, QObject::connect(ui.actionAudioWizard, &QAction::triggered, voice, &PhoneController::SlotActionAudioWizard),
          "actionAudioWizard");
    check(parts, QObject::connect(ui.actionPhone, &QAction::triggered, voice, &PhoneController::SlotActionPhone),
          "actionPhone");
    check(parts, QObject::connect(&parts.setup(), &Setup::SignalAudioDevicesChanged, voice,
                                  &PhoneController::SlotAudioDevicesChanged),
          "Setup::SignalAudioDevicesChanged");

    // What the phone side asks of the dial controller and the sharing client.
    DialController *dial = &parts.dial();
    // The signal carries only the number, so the lambda supplies the controller's further
    // argument. The same holds for SignalDial below, whose three flags are fixed here as true,
    // false, false.
    check(parts, QObject::connect(voice, &PhoneController::SignalCallNow, dial,
                                  [dial](const QString &number) { dial->CallNow(number, false); }),
          "PhoneController::SignalCallNow");
    check(parts, QObject::connect(voice, &PhoneController::SignalDial, dial,
                                  [dial](const QString &number) { dial->Dial(number, true, false, false); }),
          "PhoneController::SignalDial");
    check(parts, QObject::connect(voice, &PhoneController::SignalDisconnect, dial, &DialController::SlotActionDisconnect),
          "PhoneController::SignalDisconnect");
    // Together with the next connection this makes a path there and back: the phone controller
    // asks for a refresh, and the dial controller's SignalCallControls returns to
    // UpdateSpeakerPhoneAction. That method must not ask for another refresh itself, or the two
    // would keep calling each other.
    check(parts, QObject::connect(voice, &PhoneController::SignalUpdateCallControls, dial,
                                  &DialController::UpdateCallControls),
          "PhoneController::SignalUpdateCallControls");
    // Every refresh of the call controls also settles whether the speakerphone is offered.
    check(parts, QObject::connect(dial, &DialController::SignalCallControls, voice,
                                  [voice] { voice->UpdateSpeakerPhoneAction(); }),
          "DialController::SignalCallControls speakerphone");
    check(parts, QObject::connect(voice, &PhoneController::SignalShowPhonePanel, dial, &DialController::ShowPhonePanel),
          "PhoneController::SignalShowPhonePanel");
    check(parts, QObject::connect(voice, &PhoneController::SignalNumberText, dial, &DialController::setNumberText),
          "PhoneController::SignalNumberText");
    check(parts, QObject::connect(voice, &PhoneController::SignalIncomingCallSeen, dial,
                                  &DialController::SlotIncomingCallSeen),
          "PhoneController::SignalIncomingCallSeen");
    // The voice call's end reaches the sharing client the way the dial controller's does.
    check(parts, QObject::connect(voice, &PhoneController::SignalCVHangUp, dial, &DialController::SignalCVHangUp),
          "PhoneController::SignalCVHangUp");

    // A voice queue chosen from a menu: joined or left at the web service.
    check(parts, QObject::connect(voice, &PhoneController::SignalVoiceQueue, &window,
                                  [&window](const QString &queue, bool joined) {
                                      // The web-service client is looked up at each choice, not
                                      // during wiring, so the connection stands even if the client
                                      // appears later. Without one the choice is dropped.
                                      if (Xps *xps = Xps::instance()) {
                                          if (joined)
                                              xps->joinVoiceQueue(queue, &window);
                                          else
                                              xps->leaveVoiceQueue(queue, &window);
                                      }
                                  }),
          "PhoneController::SignalVoiceQueue");

    // A dial remembers its number; the dial controller's registration requests.
    MeetingCallWindowHost *callHost = &parts.callHost();
    check(parts, QObject::connect(callHost, &MeetingCallWindowHost::SignalRememberLastOutgoing, voice,
                                  [voice](const QString &number, const QString &display) {
                                      // One signal feeds two records: the last outgoing call keeps
                                      // the number with its display text, the recent numbers get
                                      // the number alone.
                                      voice->RememberLastOutgoing(number, display);
                                      voice->AddRecentDialNumber(number);
                                  }),
          "MeetingCallWindowHost::SignalRememberLastOutgoing");
    check(parts, QObject::connect(callHost, &MeetingCallWindowHost::SignalVoipRegistered, voice,
                                  [voice](bool registered) { voice->SetVoipRegistered(registered, false); }),
          "MeetingCallWindowHost::SignalVoipRegistered");

    // The host's requests to the window: the login window's inputs, the status line.
    PhoneWindowHost *host = &parts.voiceHost();
    KR::Login *login = &parts.login();
    check(parts, QObject::connect(host, &PhoneWindowHost::SignalEnableLoginInputs, login, &KR::Login::enableInputs),
          "PhoneWindowHost::SignalEnableLoginInputs");
    // The call-status text is the status line's base text: an empty one restores its default.
    CallStateController *callState = &parts.callState();
    check(parts, QObject::connect(host, &PhoneWindowHost::SignalCallStatusText, callState,
                                  &CallStateController::SetStatusBaseText),
          "PhoneWindowHost::SignalCallStatusText");
}
} // namespace

// The telephony controller's reports to the window's phone side (the subsystem failure queued, so
// its error box opens outside the emitting call) and its levels to the form's volume sliders.
void HubWiring::telephony(MainWindowParts &parts)
{
    // Comes before the test for the telephony controller, so the form, the dial pad and the dial
    // requests are wired even when the function returns early.
    wireForm(parts);
    // Looked up once. With no controller at this moment none of the reports below are connected,
    // and one created afterwards is not picked up unless this wiring runs again.
    tqphone *phone = tqphone::existing();
    if (!phone)
        return;
    tq4Class &ui = parts.window().form();
    PhoneController *voice = &parts.voice();
    // Levels go straight to the sliders' own SlotVolume and bypass the phone controller; the gain
    // reports further down go to the controller instead.
    check(parts, QObject::connect(phone, &tqphone::SignalVoipMicLevelChanged, ui.sliderMic, &KrSlider::SlotVolume),
          "tqphone::SignalVoipMicLevelChanged");
    check(parts, QObject::connect(phone, &tqphone::SignalVoipSpeakerLevelChanged, ui.sliderSpeaker, &KrSlider::SlotVolume),
          "tqphone::SignalVoipSpeakerLevelChanged");
    // The engine's device lists and chosen devices reach the preferences dialog.
    Setup *setup = &parts.setup();
    // The preferences dialog stands between the engine and the phone controller for devices: lists
    // and chosen devices go in here, and its SignalAudioDevicesChanged, connected in wireForm,
    // goes on to the controller.
    check(parts, QObject::connect(phone, &tqphone::SignalVoipDeviceListsChanged, setup,
                                  &Setup::SlotVoipDeviceListsChanged),
          "tqphone::SignalVoipDeviceListsChanged");
    check(parts, QObject::connect(phone, &tqphone::SignalVoipDevicesChanged, setup, &Setup::SlotVoipDevicesChanged),
          "tqphone::SignalVoipDevicesChanged");
    // Being queued, this slot waits for the event loop. A report emitted just after the failure in
    // the same thread, such as SignalVoipDisconnected, therefore reaches the controller first.
    // Queued arguments are copied, so their types must be known to Qt's meta-type system.
    check(parts, QObject::connect(phone, &tqphone::SignalVoipSubsystemFailure, voice,
                                  &PhoneController::SlotVoipSubsystemFailure, Qt::QueuedConnection),
          "tqphone::SignalVoipSubsystemFailure");
    // From here on the default connection type applies: the slot runs inside the emitting call
    // when the signal is emitted in the controller's own thread, and is queued otherwise.
    check(parts, QObject::connect(phone, &tqphone::SignalVoipMail, voice, &PhoneController::SlotVoipMail),
          "tqphone::SignalVoipMail");
    check(parts, QObject::connect(phone, &tqphone::SignalVoipConnected, voice, &PhoneController::SlotVoipConnected),
          "tqphone::SignalVoipConnected");
    check(parts, QObject::connect(phone, &tqphone::SignalVoipDisconnected, voice, &PhoneController::SlotVoipDisconnected),
          "tqphone::SignalVoipDisconnected");
    check(parts, QObject::connect(phone, &tqphone::SignalVoipErrorConnecting, voice,
                                  &PhoneController::SlotVoipErrorConnecting),
          "tqphone::SignalVoipErrorConnecting");
    check(parts, QObject::connect(phone, &tqphone::SignalVoipOutRinging, voice, &PhoneController::SlotVoipOutRinging),
          "tqphone::SignalVoipOutRinging");
    check(parts, QObject::connect(phone, &tqphone::SignalVoipOutBlocked, voice, &PhoneController::SlotVoipOutBlocked),
          "tqphone::SignalVoipOutBlocked");
    check(parts, QObject::connect(phone, &tqphone::SignalVoipInRinging, voice, &PhoneController::SlotVoipInRinging),
          "tqphone::SignalVoipInRinging");
    check(parts, QObject::connect(phone, &tqphone::SignalVoipRecvText, voice, &PhoneController::SlotVoipRecvText),
          "tqphone::SignalVoipRecvText");
    check(parts, QObject::connect(phone, &tqphone::SignalVoipRecvUrl, voice, &PhoneController::SlotVoipRecvUrl),
          "tqphone::SignalVoipRecvUrl");
    check(parts, QObject::connect(phone, &tqphone::SignalVoipMicMuteChanged, voice,
                                  &PhoneController::SlotVoipMicMuteChanged),
          "tqphone::SignalVoipMicMuteChanged");
    // The return leg of the slider's gain request. If the slot puts the reported gain on the
    // slider, an unchanged value emits no valueChanged, so the exchange settles instead of
    // circling. The speaker gain below works the same way.
    check(parts, QObject::connect(phone, &tqphone::SignalVoipMicGainChanged, voice,
                                  &PhoneController::SlotVoipMicGainChanged),
          "tqphone::SignalVoipMicGainChanged");
    check(parts, QObject::connect(phone, &tqphone::SignalVoipSpeakerGainChanged, voice,
                                  &PhoneController::SlotVoipSpeakerGainChanged),
          "tqphone::SignalVoipSpeakerGainChanged");
    check(parts, QObject::connect(phone, &tqphone::SignalVoipEvent, voice, &PhoneController::SlotVoipPhoneEvent),
          "tqphone::SignalVoipEvent");
    // Separate from SignalVoipErrorConnecting and from the queued subsystem failure: each of the
    // three has its own slot in the controller.
    check(parts, QObject::connect(phone, &tqphone::SignalVoipErrorEvent, voice, &PhoneController::SlotVoipError),
          "tqphone::SignalVoipErrorEvent");
}
