// The Audio Setup page: the voice engine's devices for headset and speakerphone use, the ringer,
// the output jitter buffer, the incoming-call widgets and the telephone switch.

#include "preferences/setup.h"

#include "app/core/krmodule.h"

#include "app/core/callback.h"
#include "app/core/kr.h"
#include "app/core/krwin.h"
#include "app/core/pref.h"
#include "preferences/isetupmainwindow.h"
#include "preferences/isetupphone.h"
#include "preferences/setupform.h"

#include <QtCore/QStandardPaths>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>

namespace {

QString audioKey(const char *k) { return QString::fromLatin1(k); }

const char kTelephoneIcon[] = ":/Images/Resources/telephone.png";
const char kHeadsetIcon[] = ":/Images/Resources/headset.png";

// The device preferences in order, and whether each lists microphones.
const struct {
    const char *key;
    bool mic;
} kDevicePrefs[] = {{"pref_voiceInputdevice", true},
                    {"pref_voiceOutputdevice", false},
                    {"pref_voiceInputdeviceSP", true},
                    {"pref_voiceOutputdeviceSP", false},
                    {"pref_voiceRingdevice", false}};

// The phone's switch: the stored choice until the voice page applies it or the user changes it
// (what the window shows at start follows the stored choice too).
int g_phoneFlag = -1;

// A negative g_phoneFlag means nothing has set the switch in this process, so the stored setting
// answers; 0 and 1 override it. With -1 and a stored true this returns true.
bool phoneFlag()
{
    return g_phoneFlag < 0 ? Setup::isPhoneStoredOn() : g_phoneFlag == 1;
}

} // namespace

// A nonzero direction goes from the stored name to the combo box, zero from the combo box back to
// storage. On the way back value is the position and alt the text, which is why alt is returned.
QVariant Setup::deviceNameHook(const QString &, const QVariant &, const QVariant &value, const QVariant &alt,
                               int direction)
{
    if (direction) {
        // An empty name means the first device of the list.
        const QString name = value.toString();
        return name.isEmpty() ? QVariant(0) : QVariant(name);
    }
    // Devices are stored by name, not by position.
    return alt.toString();
}

// Nonzero direction shows the stored port, taken from alt; zero takes the edited port from value
// and leaves the widgets alone.
QVariant Setup::voipPortHook(const QString &, const QVariant &, const QVariant &value, const QVariant &alt,
                             int direction)
{
    const int port = (direction ? alt : value).toInt();
    if (direction) {
        // Port 0 stands for a random port: 0 checks the random button and greys the field, while
        // 4444 checks the specific one and enables it.
        const bool specific = port != 0;
        if (specific)
            ui()->radioUdpPortSpecific->setChecked(true);
        else
            ui()->radioUdpPortRandom->setChecked(true);
        ui()->editUdpPort->setEnabled(specific);
        ui()->editUdpPort->setText(QString::number(port));
    }
    // Runs for both directions, so a port shown from storage reaches the phone as well as an
    // edited one.
    if (m_phone)
        m_phone->setSourcePort(port);
    return port;
}

// Hands each bound preference the list of its kind; the ringer counts as a speaker. Keys without a
// registered preference are skipped.
void Setup::fillDeviceCombos(const QStringList &mics, const QStringList &speakers)
{
    for (const auto &d : kDevicePrefs) {
        if (Pref *p = Pref::find(audioKey(d.key)))
            p->setComboItems(d.mic ? mics : speakers);
    }
}

// Returns true only on the call that starts the engine. Without a phone, or once started, it
// returns false, so startVoiceEngineWhenLoaded fills the lists only after a real start.
bool Setup::startVoiceEngine()
{
    if (!m_phone || m_voiceEngineStarted)
        return false;
    // Set before the reset, so that any call arriving here during it is turned away by the check
    // above.
    m_voiceEngineStarted = true;
    m_phone->resetVoipServer(0);
    // value(0) yields an empty string for an empty list, where first() would not be allowed.
    // isSpeakerPhoneConfigured compares against these two names to tell an untouched page.
    m_firstMic = m_phone->micDevices().value(0);
    m_firstSpeaker = m_phone->speakerDevices().value(0);
    return true;
}

void Setup::startVoiceEngineWhenLoaded()
{
    // The library takes the dynamic loader a tenth of a second to more than half a second: it is
    // mapped on a thread of its own, and the engine made once it is in (or refused: the engine's
    // maker then tells the user).
    KrModule *library = m_phone && !m_voiceEngineStarted ? m_phone->engineLibrary() : nullptr;
    // With no library to wait for, or one already settled, control falls through to
    // startVoiceEngine, which itself turns away a missing phone or a started engine.
    if (library && !library->isSettled()) {
        library->preload();
        // Asked again because the library may have settled during preload(); connecting to ready
        // only then could mean waiting for a signal that has already gone.
        if (!library->isSettled()) {
            // Switching the phone off and on while the library loads leads here again; the flag
            // keeps it to one waiting connection.
            if (!m_engineLibraryAwaited) {
                m_engineLibraryAwaited = true;
                connect(library, &KrModule::ready, this, [this] {
                    m_engineLibraryAwaited = false;
                    // The phone may have been switched off during the load. The engine is then not
                    // made, and the next setPhoneEnabled(true) tries again.
                    if (phoneFlag())
                        startVoiceEngineWhenLoaded();
                });
            }
            return;
        }
    }
    if (startVoiceEngine())
        fillDeviceCombos(m_phone->micDevices(), m_phone->speakerDevices());
}

// The order matters: switch, engine, hooks, device lists, latency, and m_voicePageReady last.
// Until that flag is set, setPhoneEnabled does not start the engine, and updateIncomingCallWidgets
// and applyAudioDevices return at once, so nothing acts on half-filled combo boxes.
void Setup::initializeVoice()
{
    // Forced, because while g_phoneFlag is still negative phoneFlag() already equals the stored
    // value; unforced, the call would return 1 without fixing the flag or emitting the signal.
    setPhoneEnabled(isPhoneStoredOn(), true);
    // The voice engine, with the library under it, is made while the phone is on: now, or when the
    // phone is first switched on (setPhoneEnabled). Off, the device lists stay empty until then.
    if (phoneFlag())
        startVoiceEngine();
    setSpeakerPhoneMode(false);

    if (Pref *port = Pref::setCallback(audioKey("pref_voipPort"), new TCallback<Setup>(this, &Setup::voipPortHook)))
        port->updateWidget();
    for (const auto &d : kDevicePrefs)
        Pref::setCallback(audioKey(d.key), new TCallback<Setup>(this, &Setup::deviceNameHook));
    if (m_voiceEngineStarted)
        fillDeviceCombos(m_phone->micDevices(), m_phone->speakerDevices());
    else
        fillDeviceCombos(QStringList(), QStringList());

    if (Pref *latency = Pref::bind(audioKey("pref_audioOutlatency"), 300, ui()->sliderOutlatency, 0))
        latency->save();
    // Set by hand because a slider emits valueChanged only when its value differs; a stored value
    // equal to the present one would leave the label as it was.
    ui()->lblOutlatency->setText(
        tr("Audio Output (%1ms jitter buffer)").arg(Kr::settingInt(audioKey("pref_audioOutlatency"), 300)));
    m_voicePageReady = true;
    emit SignalSetupChanged();
}

// Returns true when neither a microphone nor a speaker was found; one speaker alone gives false.
// Without a phone both lists are empty and so are the combo boxes afterwards.
bool Setup::fillAudioDeviceLists(bool rescan)
{
    QStringList mics;
    QStringList speakers;
    if (m_phone) {
        // SlotVoipDeviceListsChanged passes false, so the notice that the lists changed does not
        // itself ask for another scan.
        if (rescan)
            m_phone->rescanDevices(true);
        mics = m_phone->micDevices();
        speakers = m_phone->speakerDevices();
    }
    // An empty list keeps the earlier first name, so the reference used by
    // isSpeakerPhoneConfigured survives a moment without devices.
    if (!mics.isEmpty())
        m_firstMic = mics.first();
    if (!speakers.isEmpty())
        m_firstSpeaker = speakers.first();
    fillDeviceCombos(mics, speakers);
    return mics.isEmpty() && speakers.isEmpty();
}

// Gives the phone the microphone and speaker of the current use, headset or speakerphone, with the
// one ringer both share. The result is 0 on each path and says nothing about whether devices were
// changed.
int Setup::applyAudioDevices()
{
    if (!m_voicePageReady)
        return 0;
    const bool speakerPhone = m_window->isSpeakerPhoneChecked();
    const QString mic = (speakerPhone ? ui()->cmbMicSP : ui()->cmbMic)->currentText();
    const QString speaker = (speakerPhone ? ui()->cmbSpeakerSP : ui()->cmbSpeaker)->currentText();
    const QString ringer = ui()->cmbRinger->currentText();
    if (!m_phone)
        return 0;
    QString engineMic;
    QString engineSpeaker;
    QString engineRinger;
    m_phone->currentDevices(engineMic, engineSpeaker, engineRinger);
    // The engine's own names are compared first, so repeated calls with an unchanged choice do not
    // reapply devices or emit the signal. m_devicesHandedOver lets the first call through even
    // when all three names already match.
    if (!m_devicesHandedOver || mic != engineMic || speaker != engineSpeaker || ringer != engineRinger) {
        m_phone->setDeviceNames(mic, speaker, ringer);
        m_phone->applyDevices(mic, speaker, ringer);
        m_devicesHandedOver = true;
        emit SignalAudioDevicesChanged();
    }
    return 0;
}

// The way back from the phone to the preferences. With the speakerphone on, a new microphone goes
// to the SP key and the headset choice stays as it was; the ringer has a single key.
void Setup::SlotVoipDevicesChanged(const QString &mic, const QString &speaker, const QString &ringer)
{
    const bool speakerPhone = m_window->isSpeakerPhoneChecked();
    Pref::set(audioKey(speakerPhone ? "pref_voiceInputdeviceSP" : "pref_voiceInputdevice"), mic, true);
    Pref::set(audioKey(speakerPhone ? "pref_voiceOutputdeviceSP" : "pref_voiceOutputdevice"), speaker, true);
    Pref::set(audioKey("pref_voiceRingdevice"), ringer, true);
}

void Setup::SlotVoipDeviceListsChanged() { fillAudioDeviceLists(false); }

void Setup::on_btnSpeakerPhone_clicked()
{
    // Records that the user has used the switch. From then on isSpeakerPhoneConfigured no longer
    // takes the first devices of the lists for an untouched setup.
    Kr::setSetting(audioKey("mem_speakerphone_set"), true);
    const bool checked = ui()->btnSpeakerPhone->isChecked();
    ui()->btnSpeakerPhone->setIcon(QIcon(audioKey(checked ? kTelephoneIcon : kHeadsetIcon)));
    setSpeakerPhoneMode(checked);
    m_window->setSpeakerPhoneEnabled(checked);
}

// setChecked() does not emit clicked, so the click handler is called by hand once the state has
// been flipped.
void Setup::toggledSpeakerPhoneButton()
{
    ui()->btnSpeakerPhone->setChecked(!ui()->btnSpeakerPhone->isChecked());
    on_btnSpeakerPhone_clicked();
}

// Swaps the two sets of device widgets and announces the matching icon; the phone's devices are
// not touched here. Returns 0 for on and 1 for off.
int Setup::setSpeakerPhoneMode(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(ui()->cmbMic), static_cast<QWidget *>(ui()->cmbSpeaker),
                       static_cast<QWidget *>(ui()->lblInput), static_cast<QWidget *>(ui()->lblOutput)})
        w->setVisible(!on);
    for (QWidget *w : {static_cast<QWidget *>(ui()->cmbMicSP), static_cast<QWidget *>(ui()->cmbSpeakerSP),
                       static_cast<QWidget *>(ui()->lblInputSP), static_cast<QWidget *>(ui()->lblOutputSP)})
        w->setVisible(on);
    m_speakerPhoneIconPath = audioKey(on ? kTelephoneIcon : kHeadsetIcon);
    emit SignalSpeakerPhoneToggled(m_speakerPhoneIconPath);
    return on ? 0 : 1;
}

bool Setup::isSpeakerPhoneConfigured() const
{
    // The device lists come with the voice engine; until then no device is chosen for either use.
    if (!m_voicePageReady)
        return false;
    const QString micSP = ui()->cmbMicSP->currentText();
    const QString speakerSP = ui()->cmbSpeakerSP->currentText();
    // Example: the first devices are A and B, the headset uses C and B, the speakerphone boxes
    // show A and B. Before the switch is ever used this counts as untouched and gives false;
    // afterwards the same choice gives true, because A differs from C.
    const bool untouched = micSP == m_firstMic && speakerSP == m_firstSpeaker
        && !Kr::settingBool(audioKey("mem_speakerphone_set"), false);
    return !untouched && (micSP != ui()->cmbMic->currentText() || speakerSP != ui()->cmbSpeaker->currentText());
}

void Setup::on_sliderOutlatency_valueChanged(int ms)
{
    ui()->lblOutlatency->setText(tr("Audio Output (%1ms jitter buffer)").arg(ms));
    if (m_phone)
        m_phone->setSpeakerLatency(ms);
}

// Returns 1 when the switch already stands as asked and force is off, else 0 after the change has
// been carried out.
int Setup::setPhoneEnabled(bool enabled, bool force)
{
    if (!force && phoneFlag() == enabled)
        return 1;
    // Changed before the signal and the widget update, so both see the new state through
    // phoneFlag(). The stored setting is written only after the signal; a slot that reads
    // isPhoneStoredOn() would still get the old value.
    g_phoneFlag = enabled ? 1 : 0;
    // Switched on for the first time since the start: its engine now, or once its library is in.
    if (enabled && m_voicePageReady)
        startVoiceEngineWhenLoaded();
    emit SignalEnableVoipChanged();
    Kr::setSetting(audioKey("pref_enablePhone"), enabled);
    updateIncomingCallWidgets();
    return 0;
}

bool Setup::isPhoneStoredOn() { return Kr::settingBool(audioKey("pref_enablePhone"), true); }

// Before the dialog exists only the stored setting can answer.
bool Setup::isPhoneEnabled() { return instance() ? phoneFlag() : isPhoneStoredOn(); }

int Setup::updateIncomingCallWidgets()
{
    if (!m_voicePageReady)
        return 0;
    const CAccountInfo &account = currentAccount();
    // Three conditions must hold: the account has voice, the phone is on, and there is a way to be
    // called, either a caller id or a queue. An empty caller id with queueCount 2 still shows the
    // widgets.
    const bool visible = account.voipEnabled && phoneFlag() && (!account.voipCallerid.isEmpty() || account.queueCount > 0);
    for (QWidget *w : {static_cast<QWidget *>(ui()->lblRingOnInComingCall), static_cast<QWidget *>(ui()->cmbRinger),
                       static_cast<QWidget *>(ui()->lblRingSpeaker), static_cast<QWidget *>(ui()->chkRingSpeaker),
                       static_cast<QWidget *>(ui()->editCalleridUrl), static_cast<QWidget *>(ui()->lblCalleridUrl),
                       static_cast<QWidget *>(ui()->editQuickAccess), static_cast<QWidget *>(ui()->lblQuickAccess),
                       static_cast<QWidget *>(ui()->chkInComingCalls)})
        w->setVisible(visible);
    // Registration and devices are brought up to date on either outcome, since hiding the widgets
    // also follows from switching the phone off.
    updateIncomingCallRegistration();
    return applyAudioDevices();
}

void Setup::SlotSystemInfo()
{
    const QString text = m_window->systemInformationText();
    if (!text.isEmpty())
        Kr::infoDialog(tr("System Info"), text, this);
}

void Setup::SlotAudioControlPanel()
{
    // Looked up on the search path first, so that a missing program leads to a message naming it.
    if (QStandardPaths::findExecutable(QStringLiteral("pavucontrol")).isEmpty()) {
        Kr::infoDialog(QString(),
                       tr("No sound control panel is installed. Install \"pavucontrol\" to choose and test "
                          "the sound devices."),
                       this);
        return;
    }
    KrWin::openRecordingDevices();
}

int Setup::setAudioInLatency(int ms, bool save) { return Pref::set(audioKey("pref_audioInlatency"), ms, save); }

int Setup::setAudioOutLatency(int ms, bool save) { return Pref::set(audioKey("pref_audioOutlatency"), ms, save); }
