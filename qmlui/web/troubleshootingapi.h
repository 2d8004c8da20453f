#pragma once
// TroubleShootingApi: the troubleshooting page's diagnostic actions (dial, hang up, mute, packet
// capture, update download, information). Each request carries the page's id and becomes a
// pending promise, answered ("promiseResult") when the client reports that the action took effect
// or when its time-out passes. The time-outs run on a clock that tests replace.
//
// Dialling, the capture and its upload and the update download start only after the user said
// yes; a refusal is answered at once as a failure. A request under an id that is still pending
// takes the place of the earlier one, whose time-out then neither answers nor removes anything.
// GUI thread only.

#include <QtCore/QVector>

#include <functional>
#include <memory>

#include "qmlui/data/krtroubleshootinglink.h"

class QTimer;

namespace KR {

class ITroubleShootingHost;
class KrScene;
class PromiseObject;

class TroubleShootingApi : public KrTroubleShootingLink
{
    Q_OBJECT
public:
    // Milliseconds on a monotonic clock.
    using Clock = std::function<qint64()>;

    // The API of the given scene: it follows the meeting's call and the microphone there and
    // dials, hangs up and mutes through its host (null: no scene, nothing of the kind).
    explicit TroubleShootingApi(KrScene *scene, QObject *parent = nullptr);
    ~TroubleShootingApi() override;

    // Not owned; null for none (every confirmation is then a no). APIs made afterwards follow its
    // completion signals.
    static void setHost(ITroubleShootingHost *host);
    // Tests drive the time-outs: with a clock set, checkTimeouts() is called by hand.
    void setClock(Clock clock);
    // Answers every promise whose deadline has passed.
    void checkTimeouts();

    int pendingCount() const { return int(m_promises.size()); }
    PromiseObject *promise(const QString &id) const;

    // --- KrTroubleShootingLink ---
    void dialAccessCode(const QString &id, const QString &accessCode) override;
    void hangUpCall(const QString &id) override;
    void muteMic(const QString &id) override;
    void unmuteMic(const QString &id) override;
    void installPacketCaptureDriver(const QString &id) override;
    void startPacketCapture(const QString &id) override;
    void stopPacketCapture(const QString &id) override;
    void uploadLastCapture(const QString &id) override;
    void getInfo(const QString &id) override;
    void downloadUpdate(const QString &id) override;

    // "Version: ...\nPublic IP: ...\nUsername: ...\n".
    static QString infoText();

public slots:
    void SlotActionTimeout();
    void SlotConnectedCall(bool connected);
    void SlotLocalMuted(bool muted);
    void SlotPacketCapturingPackets(bool capturing);
    void SlotPacketCaptureUploadComplete();
    void SlotUpateDownloadComplete(bool success);
    void SlotPacketCaptureStartFailed();
    void SlotUploadStarted(bool started);

private:
    PromiseObject *createPromise(const QString &id, const QString &action, qint64 timeoutMs);
    void completeAction(const QString &action);
    void markFailed(const QString &action, const QString &result, bool setResult);
    // Asks the user; a no answers the promise at once as a failure. True to go on.
    bool consent(PromiseObject *promise, const QString &question);
    void answer(PromiseObject *promise);
    void remove(PromiseObject *promise);
    void armTimer();
    qint64 now() const;

    std::vector<std::unique_ptr<PromiseObject>> m_promises; // in the order they were made
    Clock m_clock;
    bool m_manualClock = false;
    QPointer<KrScene> m_scene;
    QTimer *m_timer;
};

} // namespace KR
