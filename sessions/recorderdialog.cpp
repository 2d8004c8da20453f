#include "sessions/recorderdialog.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QRegularExpression>

#include "app/core/kr.h"
#include "app/core/pref.h"
#include "service/xps.h"
#include "sessions/isessionshost.h"
#include "sharingclient/corvaviewclient.h"

namespace {
constexpr long kFail = static_cast<long>(0x80004005);
constexpr long kUnexpected = static_cast<long>(0x8000FFFF);
bool refreshedOnce = false; // the durations are refreshed once per process
} // namespace

DialogRecord::DialogRecord(ISessionsHost &host, CorvaViewClient *client, QObject *parent)
    : KR::KrRecorderLink(parent)
    , m_host(host)
    , m_client(client)
    , m_account(host.serviceAccount())
{
    m_playTimer.setInterval(1000);
    m_recordTimer.setInterval(1000);
    connect(&m_playTimer, &QTimer::timeout, this, &DialogRecord::SlotPlayTimer);
    connect(&m_recordTimer, &QTimer::timeout, this, &DialogRecord::SlotRecordTimer);
    if (Xps *xps = m_host.xps()) {
        connect(xps, &Xps::SignalXpsAccountInfo, this, &DialogRecord::SlotXpsAccountInfo, Qt::QueuedConnection);
        connect(xps, &Xps::SignalXpsGetRecordings, this, &DialogRecord::SlotXpsGetRecordings, Qt::QueuedConnection);
        connect(xps, &Xps::SignalXpsUpdateRecording, this, &DialogRecord::SlotXpsUpdateRecording, Qt::QueuedConnection);
        connect(xps, &Xps::SignalXpsUpdateRecordingDurations, this, &DialogRecord::SlotXpsUpdateRecordingDurations,
                Qt::QueuedConnection);
        connect(xps, &Xps::SignalXpsDeleteRecording, this, &DialogRecord::SlotXpsDeleteRecording, Qt::QueuedConnection);
    }
    SlotRecordStartConfirmed(false, true);
    SlotPlayStartConfirmed(false, true);
    if (!inCall())
        SlotCVDisconnected();
    else
        SlotCVConnected(QString(), false);
}

DialogRecord::~DialogRecord() = default;

void DialogRecord::setClient(CorvaViewClient *client) { m_client = client; }

QString DialogRecord::addRecordingCommand(const QString &key)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    QString number;
    if (digits.match(key).hasMatch()) {
        number = QLatin1Char('\'') + key + QLatin1Char('\'');
    } else {
        // A JSON string is also a valid script string literal; quotes and line ends come escaped.
        const QByteArray json = QJsonDocument(QJsonArray{key}).toJson(QJsonDocument::Compact);
        number = QString::fromUtf8(json.mid(1, json.size() - 2));
    }
    return QStringLiteral("Ext.app.onCmd( { 'action':'addRecording', 'number':%1} )").arg(number);
}

bool DialogRecord::inCall() const { return m_connected || m_host.isInCall(); }

bool DialogRecord::isHostOrModerator() const
{
    const CActiveSession active = m_host.activeSession();
    return active.host || active.mod;
}

bool DialogRecord::isRecordingAllowed() const
{
    return m_account.isHost && !m_host.activeSession().rec && isHostOrModerator();
}

bool DialogRecord::canStartRecording() const
{
    return inCall() && !m_recording && isRecordingAllowed() && !m_requestPending;
}

bool DialogRecord::canStopRecording() const
{
    return inCall() && m_recording && isRecordingAllowed() && !m_requestPending;
}

void DialogRecord::setRecordStatus(const QString &text)
{
    if (m_recordStatus != text)
        m_recordStatus = text;
}

void DialogRecord::setPlayStatus(const QString &text)
{
    if (m_playStatus != text)
        m_playStatus = text;
}

QSettings *DialogRecord::store() const { return m_store ? m_store : Kr::settingsStore(); }

void DialogRecord::scheduleRefresh()
{
    QTimer::singleShot(10, this, [this] { SlotRefresh(false); });
}

// --- Recording ---

long DialogRecord::startRecording(bool askInfo)
{
    Q_UNUSED(askInfo) // the name and description are not asked for; the default name is used
    if (m_recording)
        return kFail;
    if (!inCall()) {
        Kr::errorDialog(QStringLiteral("E0010204: ") + tr("You must be connected to a call first to record it"),
                        m_host.mainWindow());
        SlotRecordStartConfirmed(false, false);
        return kFail;
    }
    m_activeSession = m_host.activeSession();
    if (m_activeSession.rec || !m_account.isHost || !(m_activeSession.host || m_activeSession.mod)) {
        Kr::errorDialog(QStringLiteral("E0010102: ") + tr("You can not alter this recording"), m_host.mainWindow());
        return kFail;
    }
    const QString code = m_host.currentAccessCode();
    m_newRecording = CRecordedSession();
    m_newRecording.n = tr("Recording of \"%1\" (%2)").arg(m_activeSession.title, code);
    m_newRecording.ac = code;
    m_newRecording.t = 0;
    m_newRecording.au = false;
    m_newRecording.hd = m_newRecording.hv = m_newRecording.o = m_newRecording.mp = true;
    m_requestPending = true;
    long result = kFail;
    if (Xps *xps = m_host.xps())
        result = xps->startRecording(m_newRecording, this);
    if (result >= 0)
        m_startedHere = m_finishPending = true;
    emit SignalRecordStartConfirmedChanged();
    return result;
}

long DialogRecord::requestStopRecording()
{
    const QString code = m_host.currentAccessCode();
    CRecordedSession record;
    record.ac = code;
    record.h = m_recordingKey;
    Xps *xps = m_host.xps();
    // Sharing needs the recording's key; an empty one would share nothing.
    if (m_finishPending && !m_recordingKey.isEmpty() && Pref::getBool(QStringLiteral("pref_autoShareRecordings_tq5"))
        && Kr::confirmYesNo(tr("Do you want to share the recording in this meeting?"), m_host.mainWindow())
        && xps)
        xps->shareRecording(code, m_recordingKey, true);
    setRecordStatus(tr("Stopping Recording"));
    m_requestPending = true;
    const long result = xps ? xps->stopRecording(record, this) : kFail;
    if (m_finishPending) {
        emit SignalCallJS(addRecordingCommand(m_recordingKey));
        scheduleRefresh();
    }
    m_finishPending = false;
    m_recordingKey.clear();
    m_recordTimer.stop();
    return result;
}

void DialogRecord::recordStart(bool start)
{
    if (start)
        startRecording(true);
    else
        requestStopRecording();
}

long DialogRecord::SlotRecordStartConfirmed(bool value, bool startup)
{
    if (!startup) {
        if (value == m_recording)
            return 1;
        if (inCall() && !m_host.activeSession().rec) {
            m_recording = value;
            if (value) {
                m_recordSeconds = 0;
                m_recordTicks = 0;
                m_recordTimer.start();
            } else {
                m_startedHere = false;
                setRecordStatus(tr("Not Recording"));
                m_recordTimer.stop();
            }
            emit SignalRecordStartConfirmedChanged();
            return 1;
        }
    }
    setRecordStatus(inCall() ? tr("Can Not Record a Recording") : tr("Disconnected"));
    m_recordTimer.stop();
    m_recording = false;
    emit SignalRecordStartConfirmedChanged();
    return 1;
}

void DialogRecord::SlotRecordTimer()
{
    if (!m_recording)
        return;
    if (m_startedHere) {
        ++m_recordSeconds;
        setRecordStatus(tr("Recording '%1': %2")
                            .arg(m_newRecording.n, Kr::durationText(static_cast<int>(m_recordSeconds & 0xffffffff))));
    } else if (m_recordTicks == 0) {
        setRecordStatus(tr("Recording In Progress"));
    }
    ++m_recordTicks;
}

void DialogRecord::SlotXpsStartRecording(bool ok, const CRecordedSession &recording)
{
    m_requestPending = false;
    m_recordingKey = recording.h;
    Xps::log(QStringLiteral("Starting to record Recording #: %1").arg(recording.h));
    if (!ok || recording.h.isEmpty())
        SlotRecordStartConfirmed(false, false);
    else
        scheduleRefresh();
    emit SignalRecordStartConfirmedChanged();
}

void DialogRecord::SlotXpsStopRecording(bool, const CRecordedSession &)
{
    m_requestPending = false;
    m_recordingKey.clear();
    SlotRecordStartConfirmed(false, false);
    scheduleRefresh();
}

// --- Calls and account ---

void DialogRecord::SlotCVConnected(const QString &, bool)
{
    m_connected = true;
    m_activeSession = m_host.activeSession();
    if (m_activeSession.rec) {
        m_paused = m_playing = false;
        m_playRequested = true;
        SlotRecordStartConfirmed(false, true);
    } else {
        SlotRecordStartConfirmed(m_recording, true);
    }
}

long DialogRecord::SlotCVDisconnected()
{
    m_connected = false;
    m_playback.finish();
    m_playRequested = m_paused = m_playIntoMeeting = m_requestPending = m_startedHere = false;
    SlotPlayStartConfirmed(false, false);
    return SlotRecordStartConfirmed(false, false);
}

void DialogRecord::SlotXpsAccountInfo(const CAccountInfo &account)
{
    m_account = account;
    if (!account.validated) {
        m_recordings.clear();
        emit SignalListLoaded();
    }
}

// --- Recordings list ---

void DialogRecord::SlotRefresh(bool noRequest)
{
    Xps *xps = m_host.xps();
    if (!refreshedOnce) {
        refreshedOnce = true;
        m_requestPending = true;
        if (xps)
            xps->updateRecordingDurations(true, nullptr);
        return;
    }
    for (auto it = m_recordings.cbegin(); it != m_recordings.cend(); ++it)
        emit SignalSessionRemoved(it.key());
    m_recordings.clear();
    m_requestPending = true;
    if (!noRequest && xps)
        xps->getRecordings(nullptr); // the reply reaches every listener, this one included
}

void DialogRecord::refresh(bool reload) { SlotRefresh(!reload); }

void DialogRecord::SlotXpsUpdateRecordingDurations(bool, bool)
{
    m_recordings.clear();
    m_requestPending = false;
    if (Xps *xps = m_host.xps()) {
        m_requestPending = true;
        xps->getRecordings(nullptr); // the reply reaches every listener, this one included
    }
}

void DialogRecord::SlotXpsGetRecordings(bool ok, const CRecordedSessionVector &recordings)
{
    m_requestPending = false;
    m_recordings.clear();
    if (ok) {
        for (const CRecordedSession &r : recordings) {
            m_recordings.insert(r.h, r);
            emit SignalSessionAdded(&r);
        }
    }
    emit SignalListLoaded();
}

void DialogRecord::SlotXpsUpdateRecording(bool, const CRecordedSession &)
{
    m_requestPending = false;
    scheduleRefresh();
}

void DialogRecord::SlotXpsDeleteRecording(bool ok, const CRecordedSession &recording)
{
    m_requestPending = false;
    if (ok && m_recordings.remove(recording.h) > 0)
        emit SignalSessionRemoved(recording.h);
    scheduleRefresh();
}

bool DialogRecord::copyRecording(const QString &key, CRecordedSession &out) const
{
    const auto it = m_recordings.constFind(key);
    if (it == m_recordings.cend())
        return false;
    out = it.value();
    return true;
}

void DialogRecord::editSession(CRecordedSession &recording)
{
    if (Xps *xps = m_host.xps()) {
        m_requestPending = true;
        xps->updateRecording(recording, nullptr);
    }
}

void DialogRecord::manageMyLibrary()
{
    if (Xps *xps = m_host.xps())
        xps->openRecordingsPage();
}

void DialogRecord::setSelectedKey(const QString &key)
{
    CRecordedSession recording;
    if (copyRecording(key, recording))
        SlotSelectSession(recording);
    m_playNumber = key;
}

long DialogRecord::SlotSelectSession(const CRecordedSession &recording)
{
    if (m_playRequested)
        return kFail;
    if (!m_connected || recording.mp) {
        m_selected = recording;
        m_playNumber = recording.h;
        return 0;
    }
    m_playNumber.clear();
    return 1;
}

long DialogRecord::SlotJoinSession(const CRecordedSession &recording)
{
    const long result = SlotSelectSession(recording);
    if (result >= 0) {
        SlotPlayStartConfirmed(false, false);
        QTimer::singleShot(10, this, [this] { SlotBtnPlayStart(); });
    }
    return result;
}

// --- Playback ---

long DialogRecord::setPlaybackDuration(qint64 seconds)
{
    m_playback.setDuration(seconds);
    return 0;
}

long DialogRecord::SlotBtnPlayStart()
{
    if (m_playRequested)
        return SlotBtnPlayPause();
    SlotPlayStartConfirmed(false, false);
    QTimer::singleShot(10, this, &DialogRecord::SlotPlayGo);
    return 0;
}

void DialogRecord::SlotPlayGo()
{
    const QString number = RecorderPlaybackControl::playbackNumber(m_playNumber);
    m_playback.startPlayback(0);
    const bool call = inCall();
    if (call && m_host.activeSession().rec) {
        SlotBtnPlayPause();
        return;
    }
    if (number.isEmpty()) {
        SlotPlayStartConfirmed(false, false);
        Kr::errorDialog(QStringLiteral("E0010205: ") + tr("Please select or enter Recording to play first"),
                        m_host.mainWindow());
        return;
    }
    bool voice = m_host.isPhoneEnabled();
    bool data = true;
    // Only the matched digits go to the service or the dialler, never the text around them.
    const QString key = number;
    if (m_playNumber == m_selected.h) {
        if (call && !m_selected.mp) {
            Kr::errorDialog(QStringLiteral("E0010103: ") + tr("You may not play this recording while already in a session."),
                            m_host.mainWindow());
            return;
        }
        voice = voice && m_selected.hv;
        data = m_selected.hd;
        m_playback.startPlayback(m_selected.t);
    }
    RecorderPlaybackControl::addRecentNumber(store(), key);
    if (call) {
        m_requestPending = m_playRequested = m_playIntoMeeting = true;
        m_paused = false;
        if (Xps *xps = m_host.xps())
            xps->playRecording(m_host.currentAccessCode(), key, this);
    } else {
        m_playRequested = true;
        m_paused = m_playIntoMeeting = false;
        m_host.dial(key, voice, data, true);
    }
}

void DialogRecord::SlotXpsPlayRecordingIntoSession(bool ok, const QString &meeting, const QString &key)
{
    m_requestPending = false;
    if (!ok || key.isEmpty()) {
        SlotPlayStartConfirmed(false, false);
        const QString text = tr("Could not start Playing %1 into Session %2").arg(key, meeting);
        setPlayStatus(text);
        Kr::errorDialog(QStringLiteral("E2010300: ") + text, m_host.mainWindow());
        return;
    }
    setPlayStatus(tr("Playback of %1 into %2 starting...").arg(key, meeting));
}

long DialogRecord::SlotPlayStartConfirmed(bool value, bool startup)
{
    if (!startup && value == m_playing)
        return 1;
    long result = 1;
    if (inCall()) {
        m_playing = value;
        emit SignalIsPlayingRecordingChanged(value);
        if (value) {
            if (m_client) {
                if (m_playIntoMeeting)
                    m_client->RecorderPlayChat(false);
                result = m_client->RecorderGetDuration();
                if (m_host.activeSession().accessCode.size() == 8)
                    result = m_client->RecorderPlay(true);
            } else {
                result = kUnexpected;
            }
            m_playTicks = 0;
            m_playTimer.start();
            setPlayStatus(tr("Playing"));
        } else {
            m_playRequested = m_playIntoMeeting = false;
            setPlayStatus(tr("Not Playing"));
            m_playTimer.stop();
        }
    } else {
        m_playRequested = m_playing = m_playIntoMeeting = false;
        emit SignalIsPlayingRecordingChanged(false);
    }
    return result;
}

long DialogRecord::SlotBtnPlayPause()
{
    if (m_paused) {
        m_paused = false;
    } else {
        if (!m_playRequested || !m_playing)
            return 0;
        m_paused = true;
    }
    m_playTicks = 0;
    return m_client ? m_client->RecorderPause(m_paused) : kUnexpected;
}

void DialogRecord::pausePlayback()
{
    if (m_client)
        emit m_client->SignalPauseGo();
}

void DialogRecord::SlotPlaybackStartGo()
{
    if (m_client)
        emit m_client->SignalPlayGo();
}

void DialogRecord::setViewerConnected(bool connected, bool flag)
{
    if (m_client)
        emit m_client->SignalSetViewerConnected(connected, flag);
}

void DialogRecord::setViewerWasRecorded(bool recorded, bool flag)
{
    if (m_client)
        emit m_client->SignalSetViewerWasRecorded(recorded, flag);
}

long DialogRecord::SlotBtnPlayStop()
{
    if (m_playIntoMeeting)
        return m_client ? m_client->RecorderPlay(false) : kUnexpected;
    if (m_connected && m_client && m_client->view())
        return m_client->HangUpIfConnected();
    return kFail;
}

long DialogRecord::SlotStopPlayback()
{
    const long result = m_client ? m_client->RecorderPlay(false) : kUnexpected;
    const CActiveSession active = m_host.activeSession();
    if (active.rec || active.ar)
        requestStopRecording();
    return result;
}

long DialogRecord::SlotBtnPlayGotoBegin()
{
    m_playback.gotoBeginning();
    return m_client ? m_client->RecorderPlay(true) : kUnexpected;
}

long DialogRecord::SlotBtnPlayStepForward()
{
    m_playback.step(true);
    return m_client ? m_client->RecorderJump(true) : kUnexpected;
}

long DialogRecord::SlotBtnPlayStepBack()
{
    m_playback.step(false);
    return m_client ? m_client->RecorderJump(false) : kUnexpected;
}

long DialogRecord::SlotSliderPlayReleased(int value)
{
    m_sliderHeld = false;
    if (!m_playback.moveTo(value))
        return 1;
    return m_client ? m_client->RecorderJumpTo(static_cast<int>(m_playback.position())) : kUnexpected;
}

void DialogRecord::SlotPlayTimer()
{
    if (!m_playing) {
        m_playTimer.stop();
        setPlayStatus(m_playback.duration() != 0 ? tr("Playback Stopped") : m_playback.positionText(tr("Stopped")));
        return;
    }
    if (m_paused) {
        if (m_playTicks == 0)
            setPlayStatus(m_playback.positionText(tr("Paused")));
        emit SignalPaused(true);
    } else {
        m_playback.tick(m_sliderHeld);
        setPlayStatus(m_playback.positionText(tr("Playing")));
        emit SignalPaused(false);
    }
    ++m_playTicks;
}
