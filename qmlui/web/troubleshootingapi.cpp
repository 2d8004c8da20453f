/*
 * Turns requests of the troubleshooting page into promises with deadlines and reports their
 * outcome through SignalCallbackResult. A request method first calls createPromise, then asks the
 * user where the action needs consent, then calls the host that carries it out. The outcome
 * usually comes back later through a slot that maps a signal to an action name, and completeAction
 * answers and drops the pending promises of that name. One single-shot timer serves all the
 * deadlines, and m_promises is the state that requests, completions and time-outs share.
 */
#include "qmlui/web/troubleshootingapi.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <algorithm>

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "meeting/meetingsession.h"
#include "qmlui/data/krscene.h"
#include "qmlui/web/itroubleshootinghost.h"
#include "qmlui/web/promiseobject.h"

namespace KR {

namespace {

// Shared by all instances and not owned. As a QPointer it reads as null once the host is
// destroyed, so it has to be looked at anew when a call is made.
QPointer<ITroubleShootingHost> g_host;

// completeAction and markFailed find promises by comparing these texts, so a request and the slot
// that completes it must use the same constant.
const QString ActionDial = QStringLiteral("action_dial_access_code");
const QString ActionHangUp = QStringLiteral("action_hang_up");
const QString ActionMute = QStringLiteral("action_mute_mic");
const QString ActionUnmute = QStringLiteral("action_unmute_mic");
const QString ActionStartCapture = QStringLiteral("action_start_packet_capture");
const QString ActionStopCapture = QStringLiteral("action_stop_packet_capture");
const QString ActionUploadCapture = QStringLiteral("action_upload_packet_capture");
const QString ActionUpdate = QStringLiteral("action_download_update");
const QString ActionInstallDriver = QStringLiteral("action_install_packet_capture");
const QString ActionInfo = QStringLiteral("action_get_info");

} // namespace

void TroubleShootingApi::setHost(ITroubleShootingHost *host) { g_host = host; }

TroubleShootingApi::TroubleShootingApi(KrScene *scene, QObject *parent)
    : KrTroubleShootingLink(parent), m_scene(scene), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TroubleShootingApi::checkTimeouts);
    // The lambda shares ownership, so the timer lives as long as the clock does. Time counts from
    // this construction: a request made at 5,000 ms with a time-out of 30,000 ms gets the deadline
    // 35,000.
    const auto started = std::make_shared<QElapsedTimer>();
    started->start();
    m_clock = [started] { return started->elapsed(); };
    if (scene) {
        // The session is read once, so the scene must already have it here for call changes to
        // complete dial and hang-up promises.
        if (MeetingSession *session = scene->session())
            connect(session, &MeetingSession::inCallChanged, this, &TroubleShootingApi::SlotConnectedCall);
        connect(scene, &KrScene::SignalLocalMuted, this, &TroubleShootingApi::SlotLocalMuted);
    }
    if (ITroubleShootingHost *host = g_host) {
        connect(host, &ITroubleShootingHost::SignalCapturingPackets, this, &TroubleShootingApi::SlotPacketCapturingPackets);
        connect(host, &ITroubleShootingHost::SignalUploadStarted, this, &TroubleShootingApi::SlotUploadStarted);
        connect(host, &ITroubleShootingHost::SignalUploadComplete, this,
                &TroubleShootingApi::SlotPacketCaptureUploadComplete);
        connect(host, &ITroubleShootingHost::SignalPacketCaptureStartFailed, this,
                &TroubleShootingApi::SlotPacketCaptureStartFailed);
        connect(host, &ITroubleShootingHost::SignalDownloadComplete, this, &TroubleShootingApi::SlotUpateDownloadComplete);
    }
}

// Defined here because m_promises deletes through unique_ptr and the header only forward-declares
// PromiseObject.
TroubleShootingApi::~TroubleShootingApi() = default;

void TroubleShootingApi::setClock(Clock clock)
{
    // Deadlines already set are not converted to the new clock, so set it before making requests.
    // Nothing switches back to the timer afterwards. The clock must not be empty, since now()
    // calls it unchecked.
    m_clock = std::move(clock);
    m_manualClock = true;
    m_timer->stop();
}

qint64 TroubleShootingApi::now() const { return m_clock(); }

// At most one promise can match, because createPromise drops an earlier one with the same id.
PromiseObject *TroubleShootingApi::promise(const QString &id) const
{
    for (const auto &p : m_promises) {
        if (p->id() == id)
            return p.get();
    }
    return nullptr;
}

QString TroubleShootingApi::infoText()
{
    // Without a host the version and address lines are still written, with nothing after the
    // label. Each value is put into its own piece of text, so a "%1" inside one value cannot
    // swallow the next.
    const QString version = g_host ? g_host->clientVersion() : QString();
    const QString ip = g_host ? g_host->publicIp() : QString();
    return QStringLiteral("Version: %1\n").arg(version) + QStringLiteral("Public IP: %1\n").arg(ip)
           + QStringLiteral("Username: %1\n").arg(Kr::settingString(QStringLiteral("pref_acctUsername")));
}

// --- Promises -------------------------------------------------------------------------------------------

PromiseObject *TroubleShootingApi::createPromise(const QString &id, const QString &action, qint64 timeoutMs)
{
    // The newer request takes the id: the earlier promise goes with its time-out, so that it can
    // neither answer for the newer one nor remove it.
    m_promises.erase(std::remove_if(m_promises.begin(), m_promises.end(),
                                    [&id](const std::unique_ptr<PromiseObject> &p) { return p->id() == id; }),
                     m_promises.end());
    auto promise = std::make_unique<PromiseObject>(id, action);
    connect(promise.get(), &PromiseObject::SignalTimeout, this, &TroubleShootingApi::SlotActionTimeout);
    promise->start(now() + timeoutMs);
    // Taken before the move, which leaves the local unique_ptr null. The pointer is valid until
    // the promise is removed or its id is requested again.
    PromiseObject *p = promise.get();
    m_promises.push_back(std::move(promise));
    armTimer();
    return p;
}

void TroubleShootingApi::armTimer()
{
    if (m_manualClock)
        return;
    // -1 stands for "no running promise yet". With deadlines 35,000 and 12,000 and the clock at
    // 10,000, next ends as 12,000 and the timer is set to 2,000 ms.
    qint64 next = -1;
    for (const auto &p : m_promises) {
        if (p->isRunning() && (next < 0 || p->deadline() < next))
            next = p->deadline();
    }
    if (next < 0) {
        // Cancels a start left over from a promise that has since been answered.
        m_timer->stop();
        return;
    }
    // A deadline already passed gives 0, so it fires on the next turn of the event loop. The upper
    // bound of one day keeps the value within int; if the timer fires early because of it,
    // checkTimeouts finds nothing due and arms it again.
    m_timer->start(int(qBound<qint64>(0, next - now(), 24 * 3600 * 1000)));
}

void TroubleShootingApi::checkTimeouts()
{
    // Read once, so that one pass judges all promises by the same moment. A deadline equal to it
    // counts as passed.
    const qint64 t = now();
    std::vector<PromiseObject *> due;
    for (const auto &p : m_promises) {
        if (p->isRunning() && p->deadline() <= t)
            due.push_back(p.get());
    }
    // Each one answers and goes (SlotActionTimeout); the list is taken first.
    for (PromiseObject *p : due)
        p->SlotActionTimeout();
    // The timer is single-shot, so the promises that remain need a new start.
    armTimer();
}

void TroubleShootingApi::answer(PromiseObject *promise)
{
    // Success and result must be set by now, since the text for the page is taken here. The
    // promise must also still exist for the log below, which is why callers remove it only
    // afterwards.
    emit SignalCallbackResult(promise->answer());
    KrLog::log(QStringLiteral("Promise Object action completed - action:%1, id:%2, success:%3, result:%4")
                   .arg(promise->action(), promise->id())
                   .arg(promise->success() ? 1 : 0)
                   .arg(promise->result()),
               3);
}

void TroubleShootingApi::remove(PromiseObject *promise)
{
    const auto it = std::find_if(m_promises.begin(), m_promises.end(),
                                 [promise](const std::unique_ptr<PromiseObject> &p) { return p.get() == promise; });
    if (it == m_promises.end())
        return;
    // Moved out first, because erasing a filled unique_ptr would delete the promise at once. It
    // may be the sender of the signal being handled, so its deletion waits for the event loop,
    // while the table forgets it immediately.
    std::unique_ptr<PromiseObject> gone = std::move(*it);
    m_promises.erase(it);
    gone.release()->deleteLater();
}

void TroubleShootingApi::SlotActionTimeout()
{
    // sender() is set only while a signal is being delivered; a direct call gets null and does
    // nothing.
    auto *promise = qobject_cast<PromiseObject *>(sender());
    // Only a promise of the table answers: one that was replaced has gone already.
    if (!promise || std::none_of(m_promises.begin(), m_promises.end(),
                                 [promise](const std::unique_ptr<PromiseObject> &p) { return p.get() == promise; }))
        return;
    answer(promise);
    remove(promise);
}

// Answers all pending promises of the action, because the completion signals carry no id: two mute
// requests "a" and "b" are both answered by one muted signal. With none pending it only re-arms
// the timer.
void TroubleShootingApi::completeAction(const QString &action)
{
    std::vector<PromiseObject *> done;
    for (const auto &p : m_promises) {
        if (p->action() != action)
            continue;
        // A promise that markFailed has stopped skips this block and so keeps its failure.
        if (p->isRunning()) {
            p->stop();
            p->setSuccess(true);
        }
        done.push_back(p.get());
    }
    // Answered from a separate list because remove() erases from m_promises, which would
    // invalidate the loop above.
    for (PromiseObject *p : done) {
        answer(p);
        remove(p);
    }
    // The nearest deadline may have belonged to a promise that is now gone.
    armTimer();
}

// Only marks; completeAction must follow. A stopped promise has no time-out any more, so without
// that call it would stay in the table unanswered. With setResult false the promise keeps the
// result it had.
void TroubleShootingApi::markFailed(const QString &action, const QString &result, bool setResult)
{
    for (const auto &p : m_promises) {
        if (p->action() != action)
            continue;
        p->stop();
        if (setResult)
            p->setResult(result);
        p->setSuccess(false);
    }
}

bool TroubleShootingApi::consent(PromiseObject *promise, const QString &question)
{
    // A yes returns without looking at the promise again, so callers do not use it after the
    // question. Having no host counts as a no.
    if (g_host && g_host->confirm(tr("Troubleshooting"), question))
        return true;
    // The question ran an event loop: the promise may have been answered meanwhile.
    if (std::none_of(m_promises.begin(), m_promises.end(),
                     [promise](const std::unique_ptr<PromiseObject> &p) { return p.get() == promise; }))
        return false;
    promise->stop();
    promise->setSuccess(false);
    promise->setResult(QStringLiteral("declined by the user"));
    answer(promise);
    remove(promise);
    armTimer();
    return false;
}

// --- Actions ----------------------------------------------------------------------------------------------

void TroubleShootingApi::dialAccessCode(const QString &id, const QString &accessCode)
{
    PromiseObject *p = createPromise(id, ActionDial, PromiseObject::DefaultTimeoutMs);
    // The code is escaped for the question only, which may be shown as rich text; the host is
    // given the text as it came.
    if (!consent(p, tr("The troubleshooting page asks to dial %1. Dial now?").arg(accessCode.toHtmlEscaped())))
        return;
    // Without a scene or call host nothing is dialled, and the promise is left to its time-out.
    if (IKrSceneCallHost *host = m_scene ? m_scene->callHost() : nullptr)
        host->dial(accessCode, true, true, true);
}

void TroubleShootingApi::hangUpCall(const QString &id)
{
    // Made before the host is called, so that a completion signalled from within hangUp already
    // finds it.
    createPromise(id, ActionHangUp, PromiseObject::DefaultTimeoutMs);
    if (IKrSceneCallHost *host = m_scene ? m_scene->callHost() : nullptr)
        host->hangUp(-1, true);
}

void TroubleShootingApi::muteMic(const QString &id)
{
    createPromise(id, ActionMute, PromiseObject::DefaultTimeoutMs);
    if (IKrSceneAudioHost *host = m_scene ? m_scene->audioHost() : nullptr)
        host->setLocalParticipantMuted(true);
}

void TroubleShootingApi::unmuteMic(const QString &id)
{
    createPromise(id, ActionUnmute, PromiseObject::DefaultTimeoutMs);
    if (IKrSceneAudioHost *host = m_scene ? m_scene->audioHost() : nullptr)
        host->setLocalParticipantMuted(false);
}

void TroubleShootingApi::installPacketCaptureDriver(const QString &id)
{
    createPromise(id, ActionInstallDriver, PromiseObject::DefaultTimeoutMs);
    // Success here means that the driver's page was opened, not that a driver was installed. The
    // answer goes out within this call.
    if (!g_host || !g_host->openCaptureDriverPage())
        markFailed(ActionInstallDriver, QString(), false);
    completeAction(ActionInstallDriver);
}

void TroubleShootingApi::startPacketCapture(const QString &id)
{
    PromiseObject *p = createPromise(id, ActionStartCapture, PromiseObject::DefaultTimeoutMs);
    if (consent(p, tr("The troubleshooting page asks to record the network traffic of this computer. Start the "
                      "capture?")))
        g_host->startPacketCapture();
}

void TroubleShootingApi::stopPacketCapture(const QString &id)
{
    createPromise(id, ActionStopCapture, PromiseObject::DefaultTimeoutMs);
    if (g_host)
        g_host->stopPacketCapture();
}

void TroubleShootingApi::uploadLastCapture(const QString &id)
{
    PromiseObject *p = createPromise(id, ActionUploadCapture, PromiseObject::UploadTimeoutMs);
    if (consent(p, tr("The troubleshooting page asks to send the last network capture to the service. Send it?")))
        g_host->uploadPacketCapture();
}

void TroubleShootingApi::getInfo(const QString &id)
{
    PromiseObject *p = createPromise(id, ActionInfo, PromiseObject::DefaultTimeoutMs);
    // Set before completeAction, which sends the result and gives the promise up for deletion.
    p->setResult(infoText());
    completeAction(ActionInfo);
}

void TroubleShootingApi::downloadUpdate(const QString &id)
{
    PromiseObject *p = createPromise(id, ActionUpdate, PromiseObject::DefaultTimeoutMs);
    if (consent(p, tr("The troubleshooting page asks to download the client's update. Download it?")))
        g_host->downloadUpdate();
}

// --- Completions ----------------------------------------------------------------------------------------

void TroubleShootingApi::SlotConnectedCall(bool connected) { completeAction(connected ? ActionDial : ActionHangUp); }

// The signal does not tell who muted, so a change made outside the page completes a waiting
// request as well.
void TroubleShootingApi::SlotLocalMuted(bool muted) { completeAction(muted ? ActionMute : ActionUnmute); }

void TroubleShootingApi::SlotPacketCapturingPackets(bool capturing)
{
    completeAction(capturing ? ActionStartCapture : ActionStopCapture);
}

void TroubleShootingApi::SlotPacketCaptureUploadComplete() { completeAction(ActionUploadCapture); }

void TroubleShootingApi::SlotUpateDownloadComplete(bool success)
{
    // Must come before completeAction, which would otherwise turn the running promise into a
    // success.
    if (!success)
        markFailed(ActionUpdate, QString(), false);
    completeAction(ActionUpdate);
}

void TroubleShootingApi::SlotPacketCaptureStartFailed()
{
    // The text reaches the page as the result of the failed request.
    markFailed(ActionStartCapture, QStringLiteral("driver not installed"), true);
    completeAction(ActionStartCapture);
}

void TroubleShootingApi::SlotUploadStarted(bool started)
{
    if (!started)
        markFailed(ActionUploadCapture, QStringLiteral("upload failed"), true);
    completeAction(ActionUploadCapture);
}

} // namespace KR

#include "moc_troubleshootingapi.cpp"
