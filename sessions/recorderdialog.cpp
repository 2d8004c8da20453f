/*
 * Turns the recorder form's buttons, the scene's commands and the service's replies into a set of
 * flags for recording and playback. A request sets m_requestPending and goes out through Xps; its
 * reply clears the flag. SlotRecordStartConfirmed and SlotPlayStartConfirmed then bring
 * m_recording, m_playing, buttons, labels and timers into line. Outside a call a recording is
 * played by dialling its number, inside one the service plays it into the meeting, and the client
 * object carries out pause, jump and stop. Changes to the list end in a delayed refresh that
 * fetches it anew. Form, info dialog and client are checked for null before use.
 */
#include "sessions/recorderdialog.h"

#include "sessions/recordedtableview.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QStringListModel>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolTip>

#include "app/core/kr.h"
#include "app/core/pref.h"
#include "platform/krhresult.h"
#include "app/core/krdialogseam.h"
#include "app/core/krfilewriter.h"
#include "panels/participants/krlistmodel.h"
#include "service/xps.h"
#include "sessions/dialogguestprompt.h"
#include "sessions/dialogrecordinfo.h"
#include "sessions/isessionshost.h"
#include "sessions/recorderform.h"
#include "widgets/krlineedit.h"
#include "sharingclient/corvaviewclient.h"

namespace {
// HRESULT codes are negative 32-bit values; widened to a 64-bit long they must stay negative, or
// "result >= 0" would take a failure for success.
constexpr long kFail = KR_E_FAIL;
constexpr long kUnexpected = KR_E_UNEXPECTED;
bool refreshedOnce = false; // the durations are refreshed once per process
const QString kGeometryKey = QStringLiteral("mem_geometry_record");
QIcon recordIcon(bool green)
{
    return QIcon(green ? QStringLiteral(":/Images/Resources/media_record_green.png")
                       : QStringLiteral(":/Images/Resources/media_record_red.png"));
}
// The play button's three faces: play, pause, and the green play that blinks while paused.
const char kPlayIcon[] = ":/Images/Resources/media_play.png";
const char kPauseIcon[] = ":/Images/Resources/media_pause.png";
const char kPlayGreenIcon[] = ":/Images/Resources/media_play_green.png";
} // namespace

DialogRecord::DialogRecord(ISessionsHost &host, CorvaViewClient *client, QObject *parent)
    : KR::KrRecorderLink(parent)
    , m_host(host)
    , m_client(client)
    , m_account(host.serviceAccount())
{
    m_form = new RecorderForm(host.mainWindow());
    m_info = new DialogRecordInfo(host.mainWindow());
    m_model = new KrListModel(1, Qt::ItemIsSelectable | Qt::ItemIsEnabled, this);
    RecorderForm *f = m_form;
    connect(f->btnPlayGotoBegin, &QPushButton::clicked, this, &DialogRecord::SlotBtnPlayGotoBegin);
    connect(f->btnPlayStepBack, &QPushButton::clicked, this, &DialogRecord::SlotBtnPlayStepBack);
    // clicked hands over the button's new checked state, by which SlotBtnRecordStart chooses
    // between starting and stopping.
    connect(f->btnRecordStart, &QPushButton::clicked, this, &DialogRecord::SlotBtnRecordStart);
    connect(f->btnPlayStart, &QPushButton::clicked, this, &DialogRecord::SlotBtnPlayStart);
    connect(f->btnPlayStop, &QPushButton::clicked, this, &DialogRecord::SlotBtnPlayStop);
    connect(f->btnPlayStepForward, &QPushButton::clicked, this, &DialogRecord::SlotBtnPlayStepForward);
    connect(f->editName, &KrLineEdit::SignalDownArrow, this, &DialogRecord::SlotDownArrow);
    connect(f->editName, &KrLineEdit::SignalFilterAutoCompletion, this, &DialogRecord::SlotFilterAutoCompletion);
    connect(f->btnManage, &QPushButton::clicked, this, &DialogRecord::manageMyLibrary);
    connect(f->btnMore, &QPushButton::clicked, this, &DialogRecord::SlotMore);
    // Goes through a lambda because clicked would otherwise pass its checked state on as
    // noRequest.
    connect(f->btnRefresh, &QPushButton::clicked, this, [this] { SlotRefresh(false); });
    connect(f->sliderPlayback, &QSlider::sliderMoved, this, &DialogRecord::SlotSliderPlayMoved);
    connect(f->sliderPlayback, &QSlider::sliderPressed, this, &DialogRecord::SlotSliderPlayPressed);
    connect(f->sliderPlayback, &QSlider::sliderReleased, this, &DialogRecord::SlotSliderPlayReleased);
    connect(f->sliderPlayback, &QSlider::actionTriggered, this, &DialogRecord::SlotSliderPlayAction);
    // SlotMore needs these sizes to give the table its old shape back after it was folded away.
    m_tableMinimum = f->tblRecorded->minimumSize();
    m_tableMaximum = f->tblRecorded->maximumSize();
    m_tableSize = f->tblRecorded->size();
    attachTable(f->tblRecorded);
    // Both timers must stay at one second, since the slots count each tick as a second of
    // recording or playback.
    m_playTimer.setInterval(1000);
    m_recordTimer.setInterval(1000);
    connect(&m_playTimer, &QTimer::timeout, this, &DialogRecord::SlotPlayTimer);
    connect(&m_recordTimer, &QTimer::timeout, this, &DialogRecord::SlotRecordTimer);
    // These replies are handled from the event loop, not inside the service's own emit. The start,
    // stop and play-into-session replies have no connection here; those requests are given this
    // object instead.
    if (Xps *xps = m_host.xps()) {
        connect(xps, &Xps::SignalXpsAccountInfo, this, &DialogRecord::SlotXpsAccountInfo, Qt::QueuedConnection);
        connect(xps, &Xps::SignalXpsGetRecordings, this, &DialogRecord::SlotXpsGetRecordings, Qt::QueuedConnection);
        connect(xps, &Xps::SignalXpsUpdateRecording, this, &DialogRecord::SlotXpsUpdateRecording, Qt::QueuedConnection);
        connect(xps, &Xps::SignalXpsUpdateRecordingDurations, this, &DialogRecord::SlotXpsUpdateRecordingDurations,
                Qt::QueuedConnection);
        connect(xps, &Xps::SignalXpsDeleteRecording, this, &DialogRecord::SlotXpsDeleteRecording, Qt::QueuedConnection);
    }
    // With startup set, both slots skip their no-change test, so buttons and labels are painted
    // whatever the flags already hold.
    SlotRecordStartConfirmed(false, true);
    SlotPlayStartConfirmed(false, true);
    updateRecordButtonForAccount();
    // The dialog may be created in the middle of a call, so the handler that fits the present
    // state is run by hand.
    if (!inCall())
        SlotCVDisconnected();
    else if (!m_recording)
        SlotCVConnected(QString(), false);
    clearTable(false);
    m_form->hide();
}

DialogRecord::~DialogRecord()
{
    // The completer has no parent and the line edit does not take ownership of it, so it is
    // deleted here; its string list is its child and goes with it.
    delete m_completer;
    delete m_form.data();
    delete m_info.data();
}

// The tips are kept as untranslated source text and passed through tr() again here, after the form
// has renewed its own texts.
void DialogRecord::retranslate()
{
    if (m_form) {
        m_form->retranslate();
        if (m_recordTip)
            m_form->btnRecordStart->setToolTip(tr(m_recordTip));
        if (m_playTip)
            m_form->btnPlayStart->setToolTip(tr(m_playTip));
    }
    if (m_info)
        m_info->retranslate();
}

// tip is stored as a bare pointer for retranslate(), so pass a literal marked with QT_TR_NOOP.
// Setting the red icon also ends a blink that stopped on green.
void DialogRecord::setRecordButton(bool checked, bool enabled, const char *tip)
{
    m_recordTip = tip;
    if (!m_form)
        return;
    QPushButton *button = m_form->btnRecordStart;
    button->setIcon(recordIcon(false));
    button->setChecked(checked);
    button->setEnabled(enabled);
    button->setToolTip(tr(tip));
}

void DialogRecord::updateRecordButtonForAccount()
{
    if (!m_form)
        return;
    const bool host = m_account.isHost;
    m_form->btnRecordStart->setEnabled(inCall() && !m_host.activeSession().rec && host);
    m_form->btnRecordStart->setVisible(host);
    m_form->btnManage->setVisible(host);
}

void DialogRecord::setClient(CorvaViewClient *client) { m_client = client; }

QString DialogRecord::addRecordingCommand(const QString &key)
{
    // A key of digits goes in single quotes: 1234 gives 'number':'1234'. Other keys take the JSON
    // way below.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    QString number;
    if (digits.match(key).hasMatch()) {
        number = QLatin1Char('\'') + key + QLatin1Char('\'');
    } else {
        // A JSON string is also a valid script string literal; quotes and line ends come escaped.
        const QByteArray json = QJsonDocument(QJsonArray{key}).toJson(QJsonDocument::Compact);
        // The key was wrapped in an array to get a whole JSON document; cutting the first and last
        // character removes the brackets, so ["a'b"] becomes "a'b" with its double quotes.
        number = QString::fromUtf8(json.mid(1, json.size() - 2));
    }
    return QStringLiteral("Ext.app.onCmd( { 'action':'addRecording', 'number':%1} )").arg(number);
}

// Either source is enough: m_connected follows the connect and disconnect slots, while the host
// can also answer before those have run, as the constructor needs.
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

// Differs from canStopRecording only in the state of m_recording. A pending request makes both
// false, so a caller that asks first does not send a second command before the first is answered.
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
    // The text is remembered even without a form, and the label is touched only when it changes,
    // which matters for a slot that runs each second.
    if (m_recordStatus == text)
        return;
    m_recordStatus = text;
    if (m_form)
        m_form->lblRecord->setText(text);
}

void DialogRecord::setPlayStatus(const QString &text)
{
    if (m_playStatus == text)
        return;
    m_playStatus = text;
    if (m_form)
        m_form->lblPlay->setText(text);
}

// A store set in m_store takes precedence over the shared settings. Callers here also allow for
// null.
QSettings *DialogRecord::store() const { return m_store ? m_store : Kr::settingsStore(); }

// The short delay lets the current handler finish before the table is emptied under it. The timer
// is tied to this object, so nothing fires after its destruction.
void DialogRecord::scheduleRefresh()
{
    QTimer::singleShot(10, this, [this] { SlotRefresh(false); });
}

// --- Recording ---

long DialogRecord::startRecording(bool askInfo)
{
    // A recording that already runs is refused silently; the two refusals below tell the user why.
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
    // Starts from a blank record so nothing is left from the previous one. Title Weekly and code
    // 1234 give the name Recording of "Weekly" (1234), which the info dialog is then given to
    // show.
    m_newRecording = CRecordedSession();
    m_newRecording.n = tr("Recording of \"%1\" (%2)").arg(m_activeSession.title, code);
    m_newRecording.ac = code;
    m_newRecording.t = 0;
    m_newRecording.au = false;
    m_newRecording.hd = m_newRecording.hv = m_newRecording.o = m_newRecording.mp = true;
    bool hide = true;
    if (askInfo) {
        const long asked = askRecordingInfo(true, &hide, m_newRecording);
        // A cancelled dialog comes back as a negative code. Nothing has been requested by then,
        // but the signal still goes out so listeners read the state again.
        if (asked < 0) {
            emit SignalRecordStartConfirmedChanged();
            return asked;
        }
    }
    // Without the info dialog hide keeps its true value, so the form is put away; with it, the
    // dialog may change that.
    if (hide)
        saveGeometryAndHide(true);
    // Set before the call, because a reply delivered from within it would clear the flag and must
    // not be overwritten afterwards.
    m_requestPending = true;
    long result = kFail;
    if (Xps *xps = m_host.xps())
        result = xps->startRecording(m_newRecording, this);
    // m_startedHere allows this user to stop the recording and shows its running time;
    // m_finishPending makes the stop offer sharing and add the recording to the scene.
    if (result >= 0)
        m_startedHere = m_finishPending = true;
    emit SignalRecordStartConfirmedChanged();
    return result;
}

// Sharing, the stop request and the scene command all need m_recordingKey, so it is cleared only
// after them. The question about sharing appears only if the recording was started here, its key
// is known and the preference is on.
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
    // Passes the present checked state back, so the button keeps its look and only the tip and
    // icon change until the stop is confirmed.
    setRecordButton(m_form && m_form->btnRecordStart->isChecked(), true, QT_TR_NOOP("Stopping Recording"));
    setRecordStatus(tr("Stopping Recording"));
    m_requestPending = true;
    const long result = xps ? xps->stopRecording(record, this) : kFail;
    if (m_finishPending) {
        // Only for a recording started from this dialog. m_finishPending is dropped right after,
        // so a second stop does not add it to the scene again.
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

// Takes over a confirmed recording state. A repeated value returns early, so a second confirmation
// does not set the running time back to zero. A change is accepted only in a call whose session is
// not marked rec; otherwise the idle block at the end applies, so true outside a call still leaves
// m_recording false.
long DialogRecord::SlotRecordStartConfirmed(bool value, bool startup)
{
    if (!startup) {
        if (value == m_recording)
            return 1;
        if (inCall() && !m_host.activeSession().rec) {
            m_recording = value;
            if (value) {
                // Someone else's recording can be stopped only from a host account; the button is
                // disabled for others.
                const bool mayStop = m_startedHere || m_account.isHost;
                setRecordButton(true, mayStop, mayStop ? QT_TR_NOOP("Stop Recording") : QT_TR_NOOP("Can Not Stop Recording"));
                // The seconds feed the time shown, the ticks drive the blinking and the work done
                // once on the first tick.
                m_recordSeconds = 0;
                m_recordTicks = 0;
                m_recordTimer.start();
            } else {
                m_startedHere = false;
                setRecordButton(false, true, QT_TR_NOOP("Start Recording"));
                setRecordStatus(tr("Not Recording"));
                m_recordTimer.stop();
            }
            emit SignalRecordStartConfirmedChanged();
            return 1;
        }
    }
    setRecordButton(false, false, QT_TR_NOOP("Can Not Start Recording"));
    setRecordStatus(inCall() ? tr("Can Not Record a Recording") : tr("Disconnected"));
    m_recordTimer.stop();
    m_recording = false;
    emit SignalRecordStartConfirmedChanged();
    return 1;
}

// Ticks 0, 1, 2 and 3 show the icon red, green, red and green. Only a recording started here has a
// running time; for another one a fixed text is set on the first tick and the button is disabled.
void DialogRecord::SlotRecordTimer()
{
    if (!m_recording)
        return;
    QPushButton *button = m_form ? m_form->btnRecordStart : nullptr;
    if (m_startedHere) {
        ++m_recordSeconds;
        setRecordStatus(tr("Recording '%1': %2")
                            .arg(m_newRecording.n, Kr::durationText(static_cast<int>(m_recordSeconds & 0xffffffff))));
        // Switches the button on once, at the first tick, so it can be used to stop.
        if (m_recordTicks == 0 && button)
            button->setEnabled(true);
    } else if (m_recordTicks == 0) {
        setRecordStatus(tr("Recording In Progress"));
        if (button)
            button->setEnabled(false);
    }
    // The button blinks once a second while the meeting is recorded.
    if (button)
        button->setIcon(recordIcon(m_recordTicks % 2 == 1));
    ++m_recordTicks;
}

// Stores the key that sharing and stopping need later. An ok reply with an empty key counts as a
// failure. Success does not set m_recording here; that is left to SlotRecordStartConfirmed.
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

// Both outcomes are treated alike: the state goes to idle and the list is fetched again, which
// shows what the service really holds.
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
    // A session marked rec is itself a playback. m_playRequested is set so the play button pauses
    // instead of starting another one, and the name field is locked to the session's access code.
    if (m_activeSession.rec) {
        m_paused = m_playing = false;
        m_playRequested = true;
        if (m_form) {
            m_form->editName->setText(m_activeSession.accessCode);
            m_form->editName->setEnabled(false);
            m_form->btnRecordStart->setEnabled(false);
        }
        SlotRecordStartConfirmed(false, true);
    } else {
        if (m_form) {
            m_form->editName->setEnabled(true);
            m_form->btnRecordStart->setEnabled(m_account.isHost);
        }
        SlotRecordStartConfirmed(m_recording, true);
    }
}

long DialogRecord::SlotCVDisconnected()
{
    // Cleared first, because the two confirm slots called below ask inCall() to choose their path.
    m_connected = false;
    if (m_form)
        m_form->editName->setEnabled(true);
    m_playback.finish();
    syncSlider();
    m_playRequested = m_paused = m_fastPlay = m_playIntoMeeting = m_requestPending = m_startedHere = false;
    // Done here because SlotRecordStartConfirmed returns early when nothing was being recorded and
    // would leave the button as it was. The last tip is kept if there is one.
    setRecordButton(false, false, m_recordTip ? m_recordTip : QT_TR_NOOP("Can Not Start Recording"));
    SlotPlayStartConfirmed(false, false);
    return SlotRecordStartConfirmed(false, false);
}

void DialogRecord::SlotXpsAccountInfo(const CAccountInfo &account)
{
    m_account = account;
    // Without a validated account the list is emptied and still reported as loaded, so a listener
    // waiting for it gets an answer.
    if (account.validated) {
        updateRecordButtonForAccount();
    } else {
        if (m_form) {
            m_form->btnRecordStart->hide();
            m_form->btnManage->hide();
        }
        clearTable(false);
        emit SignalListLoaded();
    }
}

// --- Recordings list ---

void DialogRecord::SlotRefresh(bool noRequest)
{
    Xps *xps = m_host.xps();
    // The first refresh in the process only asks for new durations and ignores noRequest;
    // SlotXpsUpdateRecordingDurations carries on by fetching the list.
    if (!refreshedOnce) {
        refreshedOnce = true;
        m_requestPending = true;
        if (xps)
            xps->updateRecordingDurations(true, nullptr);
        return;
    }
    // Announces each key as removed, so the scene's list is emptied before the reply fills it
    // again.
    clearTable(true);
    m_requestPending = true;
    if (!noRequest && xps)
        xps->getRecordings(nullptr); // the reply reaches every listener, this one included
}

// The flag is turned round: after the first refresh, true asks the service for the list and false
// only empties the table.
void DialogRecord::refresh(bool reload) { SlotRefresh(!reload); }

// Second half of the first refresh. The list is fetched whether or not the durations could be
// updated.
void DialogRecord::SlotXpsUpdateRecordingDurations(bool, bool)
{
    clearTable(false);
    m_requestPending = false;
    if (Xps *xps = m_host.xps()) {
        m_requestPending = true;
        xps->getRecordings(nullptr); // the reply reaches every listener, this one included
    }
}

// A failed reply leaves the table empty. SignalListLoaded follows in both cases, so success cannot
// be read from it.
void DialogRecord::SlotXpsGetRecordings(bool ok, const CRecordedSessionVector &recordings)
{
    m_requestPending = false;
    clearTable(false);
    // The table announces each recording it lists (SignalSessionAdded).
    if (ok && table())
        table()->setRecordings(recordings);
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
    // The lookup comes first because removeRecordingByKey emits its signal even for a key that is
    // not listed.
    CRecordedSession listed;
    if (ok && table() && KR_SUCCEEDED(table()->findRecording(recording.h, listed))) {
        // Every row of the key goes (a key the service listed twice has two).
        while (KR_SUCCEEDED(table()->removeRecordingByKey(recording.h))) {
        }
    }
    scheduleRefresh();
}

bool DialogRecord::copyRecording(const QString &key, CRecordedSession &out) const
{
    return table() && KR_SUCCEEDED(table()->findRecording(key, out));
}

RecordedTableView *DialogRecord::table() const { return m_form ? m_form->tblRecorded : nullptr; }

long DialogRecord::attachTable(RecordedTableView *view)
{
    if (!view)
        return kFail;
    view->setOwner(this);
    view->setHost(&m_host);
    view->setupColumns(m_model, true);
    connect(view, &RecordedTableView::SignalSelectSession, this, &DialogRecord::SlotSelectSession);
    // SignalJoinSession also exists with a row number; the overload with the full recording is
    // picked because the slot needs more than a row.
    connect(view, qOverload<const CRecordedSession &>(&RecordedTableView::SignalJoinSession), this,
            &DialogRecord::SlotJoinSession);
    connect(view, &RecordedTableView::SignalEditSession, this, &DialogRecord::SlotEditSession);
    connect(view, &RecordedTableView::SignalRemoveSession, this, &DialogRecord::SlotRemoveSession);
    // The scene's recordings list follows the table.
    connect(view, &RecordedTableView::SignalSessionAdded, this, &DialogRecord::SignalSessionAdded);
    connect(view, &RecordedTableView::SignalSessionUpdated, this, &DialogRecord::SignalSessionUpdated);
    connect(view, &RecordedTableView::SignalSessionRemoved, this, &DialogRecord::SignalSessionRemoved);
    return 0;
}

// keys() returns a separate list, so receivers may touch the table during the loop, and a key with
// two rows is announced once. With announce false no removal per key is sent; clearRecordings
// emits just its own SignalClearSessions.
void DialogRecord::clearTable(bool announce)
{
    RecordedTableView *view = table();
    if (!view)
        return;
    if (announce)
        for (const QString &key : view->keys())
            emit SignalSessionRemoved(key);
    view->clearRecordings();
}

// Sends the recording as given, while editRecording asks the user first. The list changes once the
// reply has led to a refresh.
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
    // Set after the selection, which may have refused or cleared the number, so a key that is not
    // in the list can be played too.
    m_playNumber = key;
}

// Returns kFail while a playback is requested, 0 when the recording was taken, and 1 when it
// cannot be played during the present call. In the last case number and name field are emptied, so
// the previous choice is not played by mistake.
long DialogRecord::SlotSelectSession(const CRecordedSession &recording)
{
    if (m_playRequested)
        return kFail;
    if (!m_connected || recording.mp) {
        m_selected = recording;
        m_playNumber = recording.h;
        if (m_form)
            m_form->editName->setText(recording.h);
        return 0;
    }
    m_playNumber.clear();
    if (m_form)
        m_form->editName->clear();
    return 1;
}

long DialogRecord::SlotJoinSession(const CRecordedSession &recording)
{
    const long result = SlotSelectSession(recording);
    // Both 0 and 1 go on; only the refusal during a requested playback ends here.
    if (result >= 0) {
        SlotPlayStartConfirmed(false, false);
        // Started from the event loop, so the table's signal has returned before a call is dialled
        // or an error dialog opens.
        QTimer::singleShot(10, this, [this] { SlotBtnPlayStart(); });
    }
    return result;
}

// --- Playback ---

long DialogRecord::setPlaybackDuration(qint64 seconds)
{
    if (m_playback.setDuration(seconds))
        syncSlider();
    return 0;
}

void DialogRecord::syncSlider()
{
    if (!m_form)
        return;
    QSlider *slider = m_form->sliderPlayback;
    const QSignalBlocker quiet(slider); // moved by the playback, not by the user: no jump
    // The range comes before the value, as the slider clamps to its current range: position 90
    // would be cut to 60 if the old maximum of 60 were still set.
    slider->setRange(0, m_playback.sliderMaximum());
    slider->setValue(m_playback.sliderValue());
}

// A null argument leaves that part alone, which lets the blinking change the icon without the tip.
// Both pointers are stored, so they must be literals.
void DialogRecord::setPlayButton(const char *icon, const char *tip)
{
    if (!m_form)
        return;
    if (icon) {
        m_playIcon = icon;
        m_form->btnPlayStart->setIcon(QIcon(QLatin1String(icon)));
    }
    if (tip) {
        m_playTip = tip;
        m_form->btnPlayStart->setToolTip(tr(tip));
    }
}

// One button for two jobs: with a playback requested it pauses or resumes, otherwise it resets the
// state and starts shortly after.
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
    // The length is unknown at first and set to 0; a recording from the list supplies its own
    // further down.
    m_playback.startPlayback(0);
    syncSlider();
    const bool call = inCall();
    // In a session marked rec the playback is already there, so nothing is requested and the press
    // becomes pause or resume.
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
    // m_selected describes the number only if the keys agree. For any other number voice follows
    // the phone preference alone and data stays true.
    if (m_playNumber == m_selected.h) {
        if (call && !m_selected.mp) {
            Kr::errorDialog(QStringLiteral("E0010103: ") + tr("You may not play this recording while already in a session."),
                            m_host.mainWindow());
            return;
        }
        voice = voice && m_selected.hv;
        data = m_selected.hd;
        m_playback.startSelected(m_selected.t);
        syncSlider();
    }
    // Stored after the checks, so a number that was refused does not reach the recent ones.
    RecorderPlaybackControl::addRecentNumber(store(), key);
    // In a call the service is asked and answers in SlotXpsPlayRecordingIntoSession; outside one
    // the recording is dialled as a call of its own. Either way only m_playRequested is set here,
    // and m_playing waits for SlotPlayStartConfirmed.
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
        // Written after SlotPlayStartConfirmed, which may set "Not Playing" and would replace this
        // text.
        const QString text = tr("Could not start Playing %1 into Session %2").arg(key, meeting);
        setPlayStatus(text);
        Kr::errorDialog(QStringLiteral("E2010300: ") + text, m_host.mainWindow());
        return;
    }
    setPlayStatus(tr("Playback of %1 into %2 starting...").arg(key, meeting));
}

// Takes over the confirmed playback state and repaints the controls. Outside a call the value is
// ignored: true still ends with m_playing false. The result is 1 unless a start in a call replaces
// it with the recorder's answer, or with kUnexpected if there is no client.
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
            // Zero makes the next tick of SlotPlayTimer count as the first, which sets the pause
            // icon again.
            m_playTicks = 0;
            m_playTimer.start();
            setPlayStatus(tr("Playing"));
        } else {
            m_playRequested = m_playIntoMeeting = false;
            setPlayStatus(tr("Not Playing"));
            m_playTimer.stop();
        }
    } else {
        // A timer still running is not stopped here: its next tick finds m_playing false, stops
        // itself and writes the closing status.
        m_playRequested = m_playing = m_playIntoMeeting = false;
        emit SignalIsPlayingRecordingChanged(false);
    }
    if (m_form) {
        RecorderForm *f = m_form;
        for (QPushButton *b : {f->btnPlayStepBack, f->btnPlayFastBack, f->btnPlayStop, f->btnPlayFastForward,
                               f->btnPlayStepForward, f->btnPlayGotoBegin, f->btnPlayGotoEnd})
            b->setEnabled(m_playing);
        // Stays on in both states, because the same button starts, pauses and resumes.
        f->btnPlayStart->setEnabled(true);
    }
    if (m_playing)
        setPlayButton(kPauseIcon, QT_TR_NOOP("Pause Play"));
    else
        setPlayButton(kPlayIcon, QT_TR_NOOP("Start Play"));
    return result;
}

// Toggles the pause and sends the new state to the recorder. Pausing needs a playback both
// requested and confirmed; a press between dialling and confirmation does nothing and returns 0.
long DialogRecord::SlotBtnPlayPause()
{
    if (m_paused) {
        m_paused = false;
        m_playTicks = 0;
        setPlayButton(kPauseIcon, QT_TR_NOOP("Pause Play"));
    } else {
        if (!m_playRequested || !m_playing)
            return 0;
        m_paused = true;
        m_playTicks = 0;
        setPlayButton(kPlayGreenIcon, QT_TR_NOOP("Resume Play"));
    }
    return m_client ? m_client->RecorderPause(m_paused) : kUnexpected;
}

// Without a client the command is dropped silently; the relays below do the same.
void DialogRecord::pausePlayback()
{
    if (m_client)
        emit m_client->SignalPauseGo();
}

// The scene's playback buttons move the viewer, which shows the position the scene displays and
// commands the recorder itself (the dialog's own buttons command it directly).
void DialogRecord::playGotoBegin()
{
    if (m_client)
        m_client->emitBtnPlayGotoBegin();
}

void DialogRecord::playStepBack()
{
    if (m_client)
        emit m_client->SignalBtnPlayStepBack();
}

void DialogRecord::playStepForward()
{
    if (m_client)
        emit m_client->SignalBtnPlayStepForward();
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

// A recording played into a meeting is stopped by the recorder and the call goes on. A dialled
// recording is the call itself, so stopping it means hanging up.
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
    // This result is returned even if a recording is stopped as well; that second outcome is not
    // passed on.
    const long result = m_client ? m_client->RecorderPlay(false) : kUnexpected;
    const CActiveSession active = m_host.activeSession();
    if (active.rec || active.ar)
        requestStopRecording();
    return result;
}

long DialogRecord::SlotBtnPlayGotoBegin()
{
    // The local position moves at once and the slider follows on the next tick of a running
    // playback. The step buttons work the same way.
    m_playback.gotoBeginning();
    return m_client ? m_client->RecorderPlay(true) : kUnexpected;
}

long DialogRecord::SlotBtnPlayStepForward()
{
    m_playback.step(true);
    return m_client ? m_client->RecorderJump(true) : kUnexpected;
}

// The end is not offered as such: the button jumps forward like the next section.
long DialogRecord::SlotBtnPlayGotoEnd() { return SlotBtnPlayStepForward(); }

long DialogRecord::SlotBtnPlayFastForward()
{
    // The button toggles, so the flag remembers the speed last sent; a disconnect sets it back to
    // normal.
    m_fastPlay = !m_fastPlay;
    return m_client ? m_client->RecorderPlayFast(m_fastPlay) : kUnexpected;
}

long DialogRecord::SlotBtnPlayStepBack()
{
    m_playback.step(false);
    return m_client ? m_client->RecorderJump(false) : kUnexpected;
}

// While this is set, SlotPlayTimer does not move the knob out of the user's hand.
void DialogRecord::SlotSliderPlayPressed() { m_sliderHeld = true; }

long DialogRecord::SlotSliderPlayReleased()
{
    m_sliderHeld = false;
    if (!m_form)
        return kFail;
    // Without tracking the value is still the old one when the knob is let go; the knob's place is
    // where the user wants to be (the slider's own move action then finds nothing to send).
    QSlider *slider = m_form->sliderPlayback;
    const int value = slider->sliderPosition();
    m_playback.moveTo(value);
    slider->setToolTip(tr("Playback Position"));
    return m_client ? m_client->RecorderJumpTo(value) : kUnexpected;
}

// Sends nothing to the recorder. The slider's value is in seconds, so it can be shown directly as
// a time beside the total.
void DialogRecord::SlotSliderPlayMoved(int value)
{
    if (!m_form)
        return;
    QSlider *slider = m_form->sliderPlayback;
    const QString text = tr("Playing") + QStringLiteral(": ") + Kr::durationText(value) + QStringLiteral(" - ")
        + Kr::durationText(static_cast<int>(m_playback.duration() & 0xffffffff));
    slider->setToolTip(text);
    QToolTip::showText(QCursor::pos(), text, slider);
}

long DialogRecord::SlotSliderPlayAction(int action)
{
    // Steps, pages, the ends and a drag; anything else moves nothing.
    if (!m_form || action < QAbstractSlider::SliderSingleStepAdd || action > QAbstractSlider::SliderMove)
        return 1;
    QSlider *slider = m_form->sliderPlayback;
    // When the action is signalled, sliderPosition() already holds the target while value() may
    // still be the old one.
    const int at = slider->sliderPosition();
    if (!m_playback.moveTo(at))
        return 1; // unchanged: no jump
    m_sliderHeld = false;
    slider->setToolTip(tr("Playback Position"));
    return m_client ? m_client->RecorderJumpTo(at) : kUnexpected;
}

void DialogRecord::SlotDownArrow()
{
    if (m_form)
        DialogGuestPrompt::openCompleter(m_form->editName, false);
}

void DialogRecord::SlotFilterAutoCompletion()
{
    if (m_form)
        DialogGuestPrompt::openCompleter(m_form->editName, true);
}

// Runs each second from a confirmed start until a tick finds m_playing false. That last tick stops
// the timer and writes the final text.
void DialogRecord::SlotPlayTimer()
{
    if (!m_playing) {
        m_playTimer.stop();
        setPlayStatus(m_playback.duration() != 0 ? tr("Playback Stopped") : m_playback.positionText(tr("Stopped")));
        return;
    }
    if (m_paused) {
        // Paused ticks 0, 1, 2 and 3 show the plain, green, plain and green icon. The status is
        // written on the first of them only, since the position stands still.
        if (m_playTicks == 0)
            setPlayStatus(m_playback.positionText(tr("Paused")));
        // The play button blinks green while paused.
        setPlayButton(m_playTicks % 2 == 1 ? kPlayGreenIcon : kPlayIcon, nullptr);
        emit SignalPaused(true);
    } else {
        // The first tick after a start or resume removes a blink icon that may be left over.
        if (m_playTicks == 0)
            setPlayButton(kPauseIcon, nullptr);
        // The count is told that the knob is held, since the position is then the user's to
        // choose.
        m_playback.tick(m_sliderHeld);
        if (m_sliderHeld) {
            // The user holds the knob: only the range follows the playback.
            if (m_form) {
                const QSignalBlocker quiet(m_form->sliderPlayback);
                m_form->sliderPlayback->setMaximum(m_playback.sliderMaximum());
            }
        } else {
            syncSlider();
        }
        setPlayStatus(m_playback.positionText(tr("Playing")));
        emit SignalPaused(false);
    }
    ++m_playTicks;
}

// --- Form ---

long DialogRecord::initialize()
{
    // The set-up runs once, on the first call with a form; showing and focusing happen each time.
    // Missing settings give kFail, but the form is shown all the same.
    long result = 0;
    if (!m_initialized && m_form) {
        m_initialized = true;
        QSettings *settings = store();
        result = settings ? 0 : kFail;
        const QStringList recent = RecorderPlaybackControl::loadRecentNumbers(settings);
        auto *numbers = new QStringListModel(recent);
        m_completer = new QCompleter(numbers);
        // The list is made before the completer exists and handed over here, so deleting
        // m_completer frees both.
        numbers->setParent(m_completer);
        m_completer->setCompletionMode(QCompleter::PopupCompletion);
        m_completer->setCaseSensitivity(Qt::CaseInsensitive);
        // Promises the completer a list sorted without regard to case, which it then searches by
        // halving. The recent numbers must therefore come in that order.
        m_completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
        m_form->editName->setCompleter(m_completer);
        m_tableSize = m_form->tblRecorded->size();
        restoreSavedGeometry(true);
        // Remembered for SlotMore, which gives the form this size again when the table unfolds.
        m_geometry = m_form->geometry();
        scheduleRefresh();
    }
    if (m_form) {
        m_form->btnRecordStart->setEnabled(inCall() && !m_host.activeSession().rec && m_account.isHost);
        // setWindowFlags hides a window, so it has to come before show().
        if (m_form->windowModality() == Qt::ApplicationModal)
            m_form->setWindowFlags(m_form->windowFlags() | Qt::WindowStaysOnTopHint);
        m_form->show(); // its show event hides it again
        m_form->activateWindow();
        m_form->setFocus(Qt::ActiveWindowFocusReason);
        m_form->editName->setFocus(Qt::ActiveWindowFocusReason);
    }
    return result;
}

// Without force a form that is on screen keeps its place. Returns 0 when a geometry was applied
// and 1 when there was nothing to do.
long DialogRecord::restoreSavedGeometry(bool force)
{
    if (!m_form || (!force && !m_form->isHidden()))
        return 1;
    QSettings *settings = store();
    const QByteArray geometry = settings ? settings->value(kGeometryKey).toByteArray() : QByteArray();
    if (geometry.isEmpty())
        return 1;
    m_form->restoreGeometry(geometry);
    return 0;
}

long DialogRecord::saveGeometryAndHide(bool force)
{
    if (!m_form)
        return 1;
    // A hidden form is not saved, so the stored geometry remains the one the user last saw.
    if (!m_form->isVisible()) {
        if (force)
            m_form->hide();
        return 1;
    }
    QSettings *settings = store();
    if (settings) {
        settings->setValue(kGeometryKey, m_form->saveGeometry());
        // The shared store has its own way to reach the disk; a store set through m_store is
        // written by the file writer.
        if (settings == Kr::settingsStore())
            Kr::syncSettings();
        else
            KrFileWriter::syncSettings(*settings);
    }
    m_form->hide();
    return settings ? 0 : 1;
}

void DialogRecord::SlotMore()
{
    if (!m_form)
        return;
    QTableView *table = m_form->tblRecorded;
    const char *icon;
    // Still the state before the click; it is flipped at the end. Sizes and limits are noted
    // before the table is hidden, as they are needed to unfold it.
    if (m_expanded) {
        m_tableSize = table->size();
        m_geometry = m_form->geometry();
        m_tableMinimum = table->minimumSize();
        m_tableMaximum = table->maximumSize();
        // Drops the minimum so the table no longer holds space open in the form.
        table->setMinimumSize(0, 0);
        table->hide();
        m_form->btnRefresh->setEnabled(false);
        icon = "navigate_down2.png";
        // The delay gives the layout time to take in the hidden table; asked at once, its size
        // hint could still include the table's height.
        QTimer::singleShot(100, this, &DialogRecord::SlotShrink);
    } else {
        // The limits return before the size, because a resize is clamped to them.
        table->setMaximumSize(m_tableMaximum);
        table->setMinimumSize(m_tableMinimum);
        table->resize(m_tableSize);
        m_form->resize(m_geometry.size());
        table->show();
        m_form->btnRefresh->setEnabled(true);
        icon = "navigate_up2.png";
    }
    m_form->btnMore->setIcon(QIcon(QStringLiteral(":/Images/Resources/") + QLatin1String(icon)));
    m_expanded = !m_expanded;
}

// Keeps the width and lowers the height to the least the remaining controls need.
void DialogRecord::SlotShrink()
{
    if (m_form)
        m_form->resize(m_form->width(), m_form->minimumSizeHint().height());
}

long DialogRecord::SlotBtnRecordStart(bool checked) { return checked ? startRecording(true) : requestStopRecording(); }

// --- Recording Info ---

long DialogRecord::askRecordingInfo(bool showHide, bool *hide, CRecordedSession &recording)
{
    // Fills the dialog, runs it and reads it back only when accepted; after a cancel recording and
    // hide are as before and kFail is returned. A null hide goes with showHide false, as
    // editRecording uses it.
    if (!m_info)
        return kFail;
    m_info->setRecording(showHide, recording);
    if (Kr::dialogSeam()->execDialog(m_info) != QDialog::Accepted)
        return kFail;
    m_info->getRecording(hide, recording);
    return 0;
}

long DialogRecord::editRecording(const CRecordedSession &recording)
{
    // The user edits a copy, so the listed recording keeps its old values until the service has
    // replied and the list is fetched again.
    CRecordedSession copy = recording;
    const long asked = askRecordingInfo(false, nullptr, copy);
    if (asked < 0)
        return asked;
    Xps *xps = m_host.xps();
    if (!xps)
        return kFail;
    m_requestPending = true;
    return xps->updateRecording(copy, nullptr);
}

// Returns 1 when the user declines, which sets it apart from the negative failure codes. The row
// stays until SlotXpsDeleteRecording hears that the service has deleted the recording.
long DialogRecord::removeRecording(const CRecordedSession &recording)
{
    if (!Kr::confirmYesNo(tr("Are you sure you want to delete recording\n%1?").arg(RecordedTableView::displayText(recording)), m_form))
        return 1;
    Xps *xps = m_host.xps();
    if (!xps)
        return kFail;
    m_requestPending = true;
    return xps->deleteRecording(recording, nullptr);
}
