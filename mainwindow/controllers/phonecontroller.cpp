/*
 * Carries calls, settings and user actions between the telephony engine, the phone form, the main
 * window and the meeting session. Engine events arrive in the SlotVoip methods, which update the
 * form or window and emit signals for the rest of the program; user actions travel the other way,
 * into the engine or the phone setup. An incoming call passes through ringing, the dialog or
 * auto-answer, and then one shared accept path. The engine may be absent, so code that needs it
 * usually asks exists() first. Gains, last numbers and the recent-dial list are kept in members,
 * the numbers and the list also in the settings.
 */
#include "mainwindow/controllers/phonecontroller.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <cstring>

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/pref.h"
#include "meeting/meetingsession.h"
#include "platform/krhresult.h"
#include "telephony/ui/incomingdialog.h"

namespace {
// The position in this string is the data: toneId turns it into the tone number, so reordering the
// keys changes the tones sent.
const char kTones[] = "123A456B789C*0#D";
// Read for the form in attachForm and read and written in AddRecentDialNumber; both must use the
// same key or the form starts with a different list from the one being saved.
const QString kRecentKey = QStringLiteral("dockTqphoneRecentDialList");
} // namespace

PhoneController::PhoneController(IPhoneWindowHost &host, IPhoneSetupHost &setup, IPhoneVoice &voice,
                                 IPhoneFormHost &form, const MeetingSession &session, QObject *parent)
    : QObject(parent), m_host(host), m_setup(setup), m_voice(voice), m_form(form), m_session(session)
{
}

// The dialog is created only on first use, so the pointer may still be null here, and deleting
// null does nothing.
PhoneController::~PhoneController() { delete m_incomingDialog.data(); }

void PhoneController::attachForm()
{
    // Without a settings store the form gets an empty list. This fills only the form;
    // m_recentDialList is loaded separately by the first AddRecentDialNumber.
    QSettings *store = Kr::settingsStore();
    m_form.setRecentNumbers(store ? store->value(kRecentKey).toStringList() : QStringList());
}

// The tone number is the key's index in kTones plus 4: '1' gives 4, '5' gives 9, '0' gives 17 and
// 'D' gives 19. Letters match in upper case only, and an unknown key gives -1.
int PhoneController::toneId(char key)
{
    // strchr also finds the terminating zero, so without this test a zero key would yield 4 + 16 =
    // 20 instead of -1.
    if (!key)
        return -1;
    const char *at = std::strchr(kTones, key);
    return at ? 4 + int(at - kTones) : -1;
}

// --- incoming calls ---

InComingDialog *PhoneController::incomingCallDialog()
{
    // Built on first use and then kept, so the accept signal is connected once per dialog; a
    // second connection would accept the same call twice.
    if (!m_incomingDialog) {
        m_incomingDialog = new InComingDialog(m_host.window(), Qt::Dialog | Qt::WindowStaysOnTopHint);
        m_incomingDialog->setHost(m_inComingHost);
        connect(m_incomingDialog, &InComingDialog::SignalAcceptCall, this, &PhoneController::SlotActionAcceptCall);
    }
    return m_incomingDialog;
}

void PhoneController::SlotVoipInRinging(int call, bool ringing, const QString &remoteName, const QString &remoteId,
                                        const QString &localName, const QString &localId)
{
    // The title grows only by the parts that are known, for example "InComing Call from 'Desk'
    // [caller-id 100] to [200]". It serves both as the log text and as the description stored with
    // the last incoming number.
    QString title = QCoreApplication::translate("tq4", "InComing Call");
    if (!remoteName.isEmpty() || !remoteId.isEmpty()) {
        title += QLatin1Char(' ') + QCoreApplication::translate("tq4", "from");
        if (!remoteName.isEmpty())
            title += QStringLiteral(" '") + remoteName + QLatin1Char('\'');
        if (!remoteId.isEmpty())
            title += QStringLiteral(" [") + QCoreApplication::translate("tq4", "caller-id") + QLatin1Char(' ') + remoteId + QLatin1Char(']');
    }
    if (!localName.isEmpty() || !localId.isEmpty()) {
        title += QLatin1Char(' ') + QCoreApplication::translate("tq4", "to");
        if (!localName.isEmpty())
            title += QStringLiteral(" '") + localName + QLatin1Char('\'');
        if (!localId.isEmpty())
            title += QStringLiteral(" [") + localId + QLatin1Char(']');
    }
    if (m_session.isDataConnected()) {
        // The user is in a data meeting: the caller hears busy, nothing here changes.
        KrLog::log(QStringLiteral("&&& ") + QCoreApplication::translate("tq4", "Busy") + QLatin1Char(' ') + title, 0);
        m_voice.rejectBusy(call);
        return;
    }
    // Placed after the busy check, so a call turned away during a data meeting does not replace
    // the last incoming number.
    RememberLastIncoming(remoteId, title);
    m_form.setAcceptEnabled(ringing);
    if (Pref::getBool(QStringLiteral("pref_autoAnswer"))) {
        // The dialog is not shown when auto-answer is on, but it still has to hold the call id,
        // because on_btnAccept_pressed reads the id from there.
        incomingCallDialog()->setCallId(call);
        if (ringing)
            SlotActionAcceptCall(call);
        return;
    }
    incomingCallDialog()->showIncomingCall(call, ringing, remoteName, remoteId, localName, localId);
}

void PhoneController::SlotActionAcceptCall(int call)
{
    // This is the caller id from the user's own settings, not the id of whoever is ringing; it
    // selects the meeting whose join address goes out with the accepted call.
    const QString callerId = Kr::scrambledSettingString(QStringLiteral("pref_voipCallerid"), QString());
    if (callerId.isEmpty()) {
        // Without a caller id there is no meeting to join with the call: the window only comes
        // to the front.
        m_host.showAndActivate();
        return;
    }
    const QString url = m_host.meetingJoinUrl(callerId);
    m_host.showAndActivate();
    // SignalCallNow follows only a call the engine really accepted; with no engine or a refusal
    // the window has come to the front and nothing else happens.
    if (m_voice.exists() && m_voice.acceptCall(call, url))
        emit SignalCallNow(callerId);
}

void PhoneController::on_btnAccept_pressed() { SlotActionAcceptCall(incomingCallDialog()->callId()); }

void PhoneController::SlotVoipOutRinging(int) { emit SignalUpdateCallControls(); }

void PhoneController::SlotVoipConnected(int, bool, bool)
{
    emit SignalUpdateCallControls();
    m_host.refreshLogInfo();
}

void PhoneController::SlotVoipDisconnected(int call, bool outgoing)
{
    // Only an incoming call can have an entry in the incoming dialog, so an outgoing one skips
    // this step. The hang-up below runs for both directions.
    if (!outgoing)
        incomingCallDialog()->rejectCall(call);
    m_form.setAcceptEnabled(false);
    if (m_voice.exists())
        m_voice.hangUp(call);
    emit SignalCVHangUp();
    emit SignalUpdateCallControls();
}

void PhoneController::SlotVoipErrorConnecting(int call, const QString &message)
{
    // The meeting side is told to disconnect before the call is hung up, and the controls and
    // login inputs are restored before the error dialog, so the window is usable again when the
    // user reads the message.
    emit SignalDisconnect();
    if (m_voice.exists())
        m_voice.hangUp(call);
    emit SignalCVHangUp();
    emit SignalUpdateCallControls();
    m_host.enableLoginInputs();
    errorDialog(message);
    KrLog::log(QStringLiteral("VoIP: There was an error connecting to the meeting: ") + message, 3);
}

void PhoneController::SlotVoipOutBlocked(int)
{
    errorDialog(QStringLiteral("E3010603: ") + QCoreApplication::translate("tq4", "Voice features disabled because UDP Traffic appears to be blocked."));
}

void PhoneController::SlotVoipSubsystemFailure()
{
    errorDialog(QStringLiteral("E3010604: ")
                + QCoreApplication::translate("tq4", "You are experiencing a problem with your audio subsystem and may require that you restart your "
                      "computer."));
}

void PhoneController::errorDialog(const QString &text) { Kr::errorDialog(text, m_host.dialogParent()); }

void PhoneController::SlotVoipRecvText(int, const QString &text) { emit SignalCVCheckForSessionInformation(text); }
void PhoneController::SlotVoipRecvUrl(int, const QString &url) { emit SignalCVCheckForSessionInformation(url); }

// --- microphone, gains, devices ---

void PhoneController::SlotVoipMicMuteChanged(bool muted)
{
    m_form.showMicMuted(muted);
    m_host.setLocalMuted(muted);
}

void PhoneController::SlotVoipSetMicGain(int value)
{
    // The cache is shared with SlotVoipMicGainChanged and stops echoes. If the user sets 40, the
    // cache becomes 40 before the engine is called, so an engine report of 40 ends at the
    // comparison there.
    if (value == m_micGainCache)
        return;
    m_micGainCache = value;
    if (m_voice.exists())
        m_voice.setMicGain(value);
}

void PhoneController::SlotVoipSetSpeakerGain(int value)
{
    // Same echo guard as for the microphone, with its own cache shared with
    // SlotVoipSpeakerGainChanged.
    if (value == m_speakerGainCache)
        return;
    m_speakerGainCache = value;
    if (m_voice.exists())
        m_voice.setSpeakerGain(value);
}

void PhoneController::SlotVoipMicGainChanged(int value)
{
    if (value == m_micGainCache)
        return;
    // Stored before the form is updated, so if the form reports the new value back through
    // SlotVoipSetMicGain it is not sent to the engine again.
    m_micGainCache = value;
    m_form.showMicGain(value);
}

void PhoneController::SlotVoipSpeakerGainChanged(int value)
{
    if (value == m_speakerGainCache)
        return;
    m_speakerGainCache = value;
    m_form.showSpeakerGain(value);
}

void PhoneController::SlotAudioDevicesChanged()
{
    if (!m_voice.exists())
        return;
    m_form.setGainControlsVisible(m_voice.canSetMicGain(), m_voice.canSetSpeakerGain());
}

// --- voice mail ---

QString PhoneController::voiceMailText(int oldCount, int newCount) const
{
    // The noun agrees with the last number in the sentence: 1 old and 3 new give "3 new and 1 old
    // voicemail", 0 old and 2 new give "2 new voicemails". With nothing new the text is empty,
    // even if old messages exist, and SlotVoipMail then clears the status.
    const auto word = [](int count) { return count == 1 ? QCoreApplication::translate("tq4", "voicemail") : QCoreApplication::translate("tq4", "voicemails"); };
    if (newCount <= 0)
        return QString();
    if (oldCount > 0)
        return QCoreApplication::translate("tq4", "%1 new and %2 old %3").arg(newCount).arg(oldCount).arg(word(oldCount));
    return QCoreApplication::translate("tq4", "%1 new %2").arg(newCount).arg(word(newCount));
}

void PhoneController::SlotVoipMail(int oldCount, int newCount)
{
    const PhoneAccount account = m_setup.account();
    if (!account.validated || !account.voipEnabled || !account.staff)
        return;
    // The count is stored before the call check, so it stays current during a call while the
    // status text is left alone.
    m_newVoicemailCount = newCount;
    if (m_session.isInCall())
        return;
    m_host.setCallStatusText(voiceMailText(oldCount, newCount));
}

// --- engine events ---

void PhoneController::SlotVoipPhoneEvent(const QMap<QString, QVariant> &event) { m_host.reportClientEvent(event); }

void PhoneController::SlotVoipError(const QString &message, const QString &)
{
    m_host.reportClientEvent({{QStringLiteral("reason"), QStringLiteral("sipxerror")},
                              {QStringLiteral("message"), message}});
}

void PhoneController::SlotInternetAvailable(bool available)
{
    // Repeated reports of the same state end here; otherwise each one would schedule another
    // network initialisation and send another client event.
    if (available == m_internetAvailable)
        return;
    m_internetAvailable = available;
    m_form.setDialReady();
    if (!available) {
        m_host.setCallStatusText(QCoreApplication::translate("tq4", "Network cable unplugged"));
        return;
    }
    m_host.setCallStatusText(QString());
    m_setup.scheduleNetworkInit();
    m_host.reportClientEvent({{QStringLiteral("reason"), QStringLiteral("internetavailable")}});
}

// --- speakerphone, phone dock, VoIP switch ---

void PhoneController::SlotActionSpeakerPhone()
{
    m_form.showSpeakerPhone(isSpeakerPhoneChecked());
    m_setup.applyAudioDevices();
}

void PhoneController::SetSpeakerPhoneEnabled(bool on)
{
    // Called from code rather than by the check box, so the check mark has to be set here as well;
    // SlotActionSpeakerPhone only reads it.
    m_form.showSpeakerPhone(on);
    m_form.setSpeakerPhoneChecked(on);
    m_setup.applyAudioDevices();
}

void PhoneController::SlotActionSpeakerPhoneOff()
{
    if (!isSpeakerPhoneChecked())
        return;
    m_form.setSpeakerPhoneChecked(false);
    m_form.showSpeakerPhone(false);
    m_setup.applyAudioDevices();
}

bool PhoneController::isSpeakerPhoneChecked() const { return m_form.isSpeakerPhoneChecked(); }

void PhoneController::SlotActionPhone()
{
    // Works as a toggle while the phone is enabled: a visible dock is hidden and a hidden one
    // shown. With the phone disabled the dock is hidden in either case.
    m_form.setPhoneDockTemporarilyHidden(!m_setup.isPhoneEnabled() || m_form.isPhoneDockVisible());
    if (!m_session.isInCall())
        emit SignalShowPhonePanel(true);
}

void PhoneController::SlotActionAudioWizard() { m_host.showAudioTuningWizard(); }

void PhoneController::SlotActionEnableVoip()
{
    const bool enabled = m_setup.isPhoneEnabled();
    const KrResult<bool> changed = m_setup.setPhoneEnabled(!enabled);
    SetVoipRegistered(!enabled, false);
    // An error and a false value both stop here, so the controls, the menu action and the account
    // check follow only a switch that took effect.
    if (!changed || !changed.value())
        return;
    emit SignalUpdateCallControls();
    UpdateVoipAction();
    m_setup.validateAccountAtStartup();
}

void PhoneController::UpdateSpeakerPhoneAction()
{
    m_form.setSpeakerPhoneVisible(m_setup.isPhoneEnabled() && m_setup.isSpeakerPhoneConfigured());
}

KrResult<void> PhoneController::UpdateVoipAction()
{
    const PhoneAccount account = m_setup.account();
    const bool enabled = m_setup.isPhoneEnabled();
    // Accounts other than guests may switch the phone themselves. The second argument below is
    // true only outside a data meeting and with no active call.
    if (!account.guest) {
        m_form.setAudioWizardVisible(enabled);
        m_form.showVoipAction(enabled, !m_session.isDataConnected() && !(m_voice.exists() && m_voice.isCallActive()));
        return {};
    }
    // A guest gets no wizard and no switch; the phone is turned on for it instead, so hiding the
    // controls and enabling the phone belong together.
    m_form.setAudioWizardVisible(false);
    m_form.setVoipActionVisible(false);
    if (enabled)
        return {};
    const KrResult<bool> changed = m_setup.setPhoneEnabled(true);
    SetVoipRegistered(true, false);
    if (!changed)
        return KrError(KrError::NotReady, changed.errorText());
    if (!changed.value())
        return {};
    emit SignalUpdateCallControls();
    // Switched on now: the second pass finds it on and ends there.
    UpdateVoipAction();
    return m_setup.validateAccountAtStartup();
}

KrResult<void> PhoneController::SetVoipRegistered(bool registered, bool force)
{
    // The callers in this class ignore the result, so a missing engine does not stop them from
    // changing the phone setting.
    if (!m_voice.exists())
        return KrError(KrError::NotReady, QStringLiteral("no phone"));
    return m_voice.setRegistered(registered, force);
}

void PhoneController::SlotReInitializeVoIP()
{
    if (m_voice.exists())
        m_voice.resetVoipServer();
    SetVoipRegistered(false, false);
}

// --- dial pad, numbers ---

KrResult<bool> PhoneController::PressDialPadKey(char key, bool playLocally)
{
    // The result tells where the key went: true means a tone was sent into the active call, false
    // means it went to the number field or was dropped because the field is read-only. An unknown
    // key is an error and changes nothing.
    const int tone = toneId(key);
    if (tone < 0)
        return KrError(KrError::InvalidArgument, QStringLiteral("no dial-pad key"));
    if (m_voice.exists() && m_voice.isCallActive()) {
        m_voice.sendTone(-1, tone, playLocally);
        return true;
    }
    if (!m_form.isNumberReadOnly()) {
        m_form.setNumberText(m_form.numberText() + QLatin1Char(key));
        // The text is read back from the form, so listeners get what the field actually holds.
        emit SignalNumberText(m_form.numberText());
    }
    return false;
}

// Folds the three outcomes into status codes: KR_E_FAIL for an unknown key, KR_S_OK for a tone
// sent, KR_S_FALSE when no call was active.
int PhoneController::pressDialPadKey(char key, bool playLocally)
{
    const KrResult<bool> pressed = PressDialPadKey(key, playLocally);
    if (!pressed)
        return KR_E_FAIL;
    return pressed.value() ? KR_S_OK : KR_S_FALSE;
}

void PhoneController::RememberLastOutgoing(const QString &number, const QString &desc)
{
    m_lastNumber = number;
    m_lastOutgoingDesc = desc;
    Kr::setSettingString(QStringLiteral("pref_cvLastnumber"), number);
    Kr::setSettingString(QStringLiteral("pref_cvLastOutgoingDesc"), desc);
}

void PhoneController::RememberLastIncoming(const QString &number, const QString &desc)
{
    // A call without a number still counts as seen, but it leaves the previous number and
    // description in place, in memory and in the settings.
    m_incomingCallSeen = true;
    emit SignalIncomingCallSeen();
    if (number.isEmpty())
        return;
    m_lastIncomingNumber = number;
    m_lastIncomingDesc = desc;
    Kr::setSettingString(QStringLiteral("pref_cvLastInComingNumber"), number);
    Kr::setSettingString(QStringLiteral("pref_cvLastInComingDesc"), desc);
}

QString PhoneController::lastIncomingNumber()
{
    // The stored number is fetched when none is held in memory, so the last caller is still known
    // after a restart.
    if (m_lastIncomingNumber.isEmpty())
        m_lastIncomingNumber = Kr::settingString(QStringLiteral("pref_cvLastInComingNumber"));
    return m_lastIncomingNumber;
}

KrResult<void> PhoneController::AddRecentDialNumber(const QString &number)
{
    QSettings *store = Kr::settingsStore();
    if (!m_form.hasNumberField() || !store)
        return KrError(KrError::NotReady, QStringLiteral("no number field or no settings store"));
    // The saved list must be loaded before the first change, or writing it back would replace the
    // saved numbers with just the new one.
    if (!m_recentLoaded) {
        m_recentDialList = store->value(kRecentKey).toStringList();
        m_recentLoaded = true;
    }
    // The word "clear" is a command here, not a number: it empties the member, the settings and
    // the form together.
    if (number == QLatin1String("clear")) {
        m_recentDialList.clear();
        store->setValue(kRecentKey, m_recentDialList);
        Kr::syncSettings();
        m_form.clearRecentNumbers();
    } else if (!m_recentDialList.contains(number, Qt::CaseInsensitive)) {
        // New numbers go to the front: adding 300 to 200, 100 gives 300, 200, 100. A number
        // already listed, compared without regard to case, keeps its place and nothing is written.
        m_recentDialList.prepend(number);
        store->setValue(kRecentKey, m_recentDialList);
        Kr::syncSettings();
        m_form.addRecentNumber(number);
    }
    return {};
}

// --- transfer ---

KrResult<void> PhoneController::TransferCall(int call)
{
    // Each way to fail has its own error kind: Cancelled for no input, InvalidArgument when the
    // input yields no dialable number, NotReady without an engine. Those three only return; a
    // refusal by the engine is also logged and shown to the user.
    const QString typed = m_host.askTransferNumber();
    if (typed.isEmpty())
        return KrError(KrError::Cancelled, QStringLiteral("no number given"));
    const QString number = m_host.dialNumberOf(typed);
    if (number.isEmpty())
        return KrError(KrError::InvalidArgument, QStringLiteral("no number to dial for '%1'").arg(typed));
    if (!m_voice.exists())
        return KrError(KrError::NotReady, QStringLiteral("no phone"));
    KrResult<void> hr = m_voice.transferCall(call, number);
    if (!hr) {
        // The engine refused: the call stays where it is, and the user is told so.
        KrLog::log(QStringLiteral("VoIP: Transfer of the call to '%1' refused (%2)").arg(number, hr.errorText()), 2);
        errorDialog(QCoreApplication::translate("tq4", "The call could not be transferred to %1.").arg(number));
    }
    return hr;
}
