/*
 * Overrides the voip interface with canned results, so that a test can look at what a caller asked
 * for. Requests worth checking leave a line in calls in the order they arrive, while registration,
 * scans and device applies have counters of their own. The gain and mute getters give answers that
 * the matching setters don't change. A rescan copies scanResult into the base class's device table
 * under the base's lock, so a test fills scanResult first and then triggers the scan.
 */
#pragma once
// A voice engine for tests: records what reaches it, and offers a device table it "scans".

#include <QtCore/QStringList>

#include "platform/krhresult.h"
#include "telephony/voip.h"

class FakeEngine : public voip
{
public:
    // One string per recorded request: a short word, then the arguments, with bools as 1 or 0 and
    // enums as their integer values. SlotVoipSetMicMute(true) gives "mute 1". Overrides that only
    // return a code leave no entry here.
    QStringList calls;
    int registrationCalls = 0;
    bool registration = false;
    bool active = false;
    int scans = 0;
    int applies = 0;
    // Changing this has no effect on the device table until the next rescanDevices(), which copies
    // it whole.
    std::vector<DeviceEntry> scanResult;

    // What a scan finds; the table stays unscanned until the first lookup.
    void setScanResult(const std::vector<DeviceEntry> &devices) { scanResult = devices; }
    void prepare() { prepareEngine(); }
    int defaultMicIndex() const { return m_mic.defaultIndex; }
    void setDefaults(int mic, int speaker, int ringer)
    {
        // Written straight into the base's endpoints without a scan. rescanDevices() below leaves
        // these indexes alone, so they must fit the table that scanResult will supply.
        m_mic.defaultIndex = mic;
        m_speaker.defaultIndex = speaker;
        m_ringer.defaultIndex = ringer;
    }

    bool isInitialized() override { return true; }
    int initialize() override { return 0; }
    int shutdown() override { return 0; }
    int setDebugLogging(bool) override { return 0; }
    int setAccount(bool outgoing, const QString &user, const QString &, const QString &display, const QString &,
                   const QString &, const QString &server) override
    {
        // The three strings go in with a single arg() call, so a percent sign in one of them isn't
        // taken for a placeholder of the next. The unnamed parameters are left out of the entry.
        calls << QStringLiteral("account %1 %2 %3 %4").arg(outgoing).arg(user, display, server);
        return 0;
    }
    int rescanDevices(bool) override
    {
        ++scans;
        // The table and its count change together under the lock, so a reader that takes the same
        // lock can't see a new table with the old count.
        QMutexLocker lock(&m_deviceLock);
        m_devices = scanResult;
        m_deviceCount = int(m_devices.size());
        return 0;
    }
    int applyDevices(bool) override { ++applies; return 0; }
    // Reports success without writing the output, so the caller's variable keeps the value it had.
    int getMicMute(bool *) override { return 0; }
    // Needs a valid pointer. The value differs from the 17 of getSpeakerGain(), so a mix-up of the
    // two shows.
    int getMicGain(int *out) override { *out = 42; return 0; }
    int setMicLatency(int) override { return 0; }
    int getMicLatency(int *) override { return 0; }
    int setRingerMute(bool mute) override
    {
        calls << QStringLiteral("ringerMute %1").arg(mute);
        return 0;
    }
    int getSpeakerMute(bool *out) override { *out = true; return 0; }
    int getSpeakerGain(int *out) override { *out = 17; return 0; }
    int setSpeakerLatency(int) override { return 0; }
    int getSpeakerLatency(int *) override { return 0; }
    int getRingerGain(int *) override { return 0; }
    int startRing(int, ETone, bool, bool, int, bool) override { return 0; }
    int stopRing(int) override { return 0; }
    int requestRestart() override { return 0; }
    // The call number is ignored: the test's active flag answers for whichever call is asked
    // about.
    bool isCallActive(int) override { return active; }
    int getCallDuration(int, int *) override { return 0; }
    int setRegistration(bool on) override
    {
        // Counted apart from the state, so a repeated request with the same value still shows.
        ++registrationCalls;
        registration = on;
        return 0;
    }
    // Returns 1 whatever setRegistration() was given, and leaves the output untouched.
    int isRegistered(bool *) override { return 1; }
    int reservedOperation1(int, int, int) override { return KR_E_NOTIMPL; }
    int getSourcePort(int *) override { return 0; }
    int getIncomingCallId(int, int *) override { return 0; }
    int redial() override { calls << QStringLiteral("redial"); return 0; }
    int hangUpAll() override { calls << QStringLiteral("hangUpAll"); return 0; }
    int reservedOperation2(int, int *, int *, int *) override { return KR_E_FAIL; }
    QString lastDialedUri() override { return QString(); }

    int SlotVoipSetMicMute(bool mute) override { calls << QStringLiteral("mute %1").arg(mute); return 0; }
    int SlotVoipSetMicGain(int v) override { calls << QStringLiteral("micGain %1").arg(v); return 0; }
    int SlotVoipSetSpeakerMute(bool) override { return 0; }
    int SlotVoipSetSpeakerGain(int v) override { calls << QStringLiteral("speakerGain %1").arg(v); return 0; }
    int SlotVoipSetRingerGain(int) override { return 0; }
    int SlotVoipSetNetSpeed(int, ESpeed speed, int, bool outgoing) override
    {
        calls << QStringLiteral("speed %1 %2").arg(speed).arg(outgoing);
        return 0;
    }
    int SlotVoipSetSourcePort(int) override { return 0; }
    int SlotVoipSetCallState(int, voip::ECallState) override { return KR_E_FAIL; }
    int SlotVoipInBusy(int call) override { calls << QStringLiteral("busy %1").arg(call); return 0; }
    int SlotVoipAccept(int call, ESpeed speed, QString) override
    {
        calls << QStringLiteral("accept %1 %2").arg(call).arg(speed);
        return 0;
    }
    int SlotVoipIgnore(int) override { return 0; }
    int SlotVoipReject(int call) override { calls << QStringLiteral("reject %1").arg(call); return 0; }
    int SlotVoipTransfer(int, QString) override { return KR_E_FAIL; }
    int SlotVoipDial(QString, QString number, QString host, int, ESpeed speed, bool mute) override
    {
        // Number and host fill the two lowest placeholders first, then speed and mute take %3 and
        // %4. The first string and the first integer argument aren't recorded.
        calls << QStringLiteral("dial %1 %2 %3 %4").arg(number, host).arg(speed).arg(mute);
        return 0;
    }
    int SlotVoipHangUp(int call) override { calls << QStringLiteral("hangUp %1").arg(call); return 0; }
    int SlotVoipSendTone(int, ETone tone) override { calls << QStringLiteral("tone %1").arg(tone); return 0; }
    int SlotVoipSendToneDontPlayLocal(int, ETone) override { return 0; }
    int SlotVoipSendText(int, QString) override { return KR_E_FAIL; }
    int SlotVoipSendUrl(int, QString) override { return KR_E_FAIL; }
};
