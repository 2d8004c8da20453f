#include "whiteboardrelay.h"

#include "iwhiteboardrelayclient.h"
#include "meeting/meetingsession.h"

#include "whiteboard/document/wbimageupload.h"
#include "whiteboard/scene/sharedwhiteboard.h"

#include "app/core/krlog.h"

#include <QtCore/QDateTime>
#include <QtCore/QUrl>
#include <QtWidgets/QProgressDialog>

WhiteboardRelay::WhiteboardRelay(IWhiteboardRelayClient &client, MeetingSession &session, QObject *parent)
    : KR::WhiteboardCallClient(parent)
    , m_client(client)
    , m_session(session)
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    m_uploadTimer.setSingleShot(true);
    connect(&m_uploadTimer, &QTimer::timeout, this, &WhiteboardRelay::SlotUploadTimer, Qt::QueuedConnection);
    m_sharingStartedTimer.setSingleShot(true);
    m_sharingStartedTimer.setInterval(SharingJustStartedMs);
    connect(&m_sharingStartedTimer, &QTimer::timeout, this, [this] { m_wbSharingJustStarted = false; });
    // The right belongs to the call it was given in: a participant who joins again learns anew
    // who presents, even when that presenter stayed.
    connect(&m_session, &MeetingSession::callEnded, this, [this] {
        m_wbPresenter.clear();
        if (KR::SharedWhiteBoard *w = window())
            w->setWhiteboardPresenter(QString());
    });
}

WhiteboardRelay::~WhiteboardRelay() = default;

void WhiteboardRelay::setWhiteboard(KR::SharedWhiteBoard *window, KR::WbImageUpload *upload, QObject *guard)
{
    m_window = window;
    m_windowGuard = guard;
    m_upload = upload;
    if (window) {
        window->setAuthentication(m_authUser, m_authPassword);
        window->setWhiteboardPresenter(m_wbPresenter);
    }
}

KR::SharedWhiteBoard *WhiteboardRelay::window() const
{
    return m_windowGuard ? m_window : nullptr;
}

void WhiteboardRelay::setAccountCredentials(const QString &user, const QString &password)
{
    m_authUser = user;
    m_authPassword = password;
    if (KR::SharedWhiteBoard *w = window())
        w->setAuthentication(user, password);
}

void WhiteboardRelay::setProgressDialog(QProgressDialog *dialog)
{
    m_dialog = dialog;
    // The relay decides when it goes: reaching the end must not close it before its time.
    if (dialog) {
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
    }
}

void WhiteboardRelay::setClock(std::function<qint64()> clock)
{
    m_clock = clock ? std::move(clock) : [] { return QDateTime::currentMSecsSinceEpoch(); };
}

void WhiteboardRelay::log(const QString &text)
{
    KrLog::log(text, 3);
}

// --- Packets ---

void WhiteboardRelay::SlotWhiteboardPacketSend(const QByteArray &data, bool hello)
{
    // An empty packet would reach every participant as nothing at all.
    if (data.isEmpty())
        return;
    m_client.sendWhiteboardData(data, hello);
}

void WhiteboardRelay::SlotCVWhiteboardDataReceived(const QString &callGuid, quint32 channel, const QByteArray &data,
                                                   bool isPrivate)
{
    Q_UNUSED(isPrivate);
    if (data.isEmpty())
        return;
    emit SignalWhiteboardPacketReceived(channel, data, callGuid);
}

// --- The whiteboard right ---

void WhiteboardRelay::SlotWhiteboardRequestPresenter(bool request)
{
    log(QStringLiteral("Whiteboard Request Presenter: %1").arg(request ? 1 : 0));
    KR::SharedWhiteBoard *w = window();
    const QString myCall = m_session.localCallGuid();
    if (!request && w && w->isPresenter()) {
        log(QStringLiteral("Whiteboard: stopping sharing."));
        m_client.grantWhiteboardRight(myCall, false);
    }
    if (!m_client.mayGrant()) {
        // A participant asks the moderators, or withdraws its own request.
        m_client.requestWhiteboardRight(request);
    } else if (request) {
        m_client.grantWhiteboardRight(myCall, true);
    } else {
        // A moderator takes the right from whoever presents.
        const QString presenter = w ? w->whiteboardPresenter() : m_wbPresenter;
        m_client.grantWhiteboardRight(presenter, false);
    }
}

void WhiteboardRelay::SlotWhiteboardForceGrantPresenter()
{
    m_client.grantWhiteboardRight(m_session.localCallGuid(), true);
}

void WhiteboardRelay::SlotGrantWbPresenter(const QString &callGuid)
{
    if (!callGuid.isEmpty())
        m_client.grantWhiteboardRight(callGuid, true);
}

void WhiteboardRelay::GrantWbPresenter(const QString &callGuid)
{
    if (m_client.mayGrant())
        m_client.grantWhiteboardRight(callGuid, true);
}

void WhiteboardRelay::RevokeWbPresenter(const QString &callGuid)
{
    if (m_client.mayGrant())
        m_client.grantWhiteboardRight(callGuid, false);
}

void WhiteboardRelay::SlotWhiteboardRightChanged(const QString &callGuid, bool granted)
{
    // A presenter says again that it presents when somebody comes in, for the newcomer to learn
    // it: whoever knew it already has nothing new (its board's streams are not cut short).
    if (granted && !callGuid.isEmpty() && callGuid.compare(m_wbPresenter, Qt::CaseInsensitive) == 0)
        return;
    const bool mine = !callGuid.isEmpty() && callGuid.compare(m_session.localCallGuid(), Qt::CaseInsensitive) == 0;
    // One call holds the right at a time: a grant names the new presenter, a revocation of the
    // presenter leaves nobody.
    if (granted)
        m_wbPresenter = callGuid;
    else if (callGuid.compare(m_wbPresenter, Qt::CaseInsensitive) == 0)
        m_wbPresenter.clear();
    if (KR::SharedWhiteBoard *w = window())
        w->setWhiteboardPresenter(m_wbPresenter);
    const bool minePresents = !m_wbPresenter.isEmpty()
                              && m_wbPresenter.compare(m_session.localCallGuid(), Qt::CaseInsensitive) == 0;
    // Connected: the data call's start was announced (in order with the grants; the state store's
    // report of the call comes from its own thread, often after the first grant a newcomer hears).
    const bool connected = !m_session.localCallGuid().isEmpty();
    emit SignalWhiteboardCallState(connected, m_client.mayGrant(), !m_wbPresenter.isEmpty(), minePresents);
    if (mine)
        emit SignalWhiteboardRequestPresenterResponse(granted);
    emit SignalWhiteboardRightChanged(callGuid, granted, m_client.mayGrant());
}

void WhiteboardRelay::SlotParticipantLeft(const QString &callGuid)
{
    // Nobody takes the right back from a presenter who left (the server may not say so): the
    // others would keep its board's tab and split their presentation area for a board that no
    // longer comes. Its leave ends the sharing as a revocation would.
    if (!callGuid.isEmpty() && callGuid.compare(m_wbPresenter, Qt::CaseInsensitive) == 0)
        SlotWhiteboardRightChanged(callGuid, false);
}

// --- Window and sharing state ---

void WhiteboardRelay::SlotSetWb(bool open)
{
    m_wbOpen = open;
    emit SignalSceneGenericCommand(QStringLiteral("{\"action\":\"loadpresentation\"}"));
}

void WhiteboardRelay::SlotWbSharingJustStarted()
{
    m_wbSharingJustStarted = true;
    m_sharingStartedTimer.start();
}

// --- Picture upload ---

void WhiteboardRelay::SlotWhiteboardUploadImageS3(const QString &fileName, const QString &mimeType, int size,
                                                  const QVariantMap &context, const QString &assetId)
{
    emit SignalRequestImageSlot(fileName, mimeType, size, context, assetId);
}

void WhiteboardRelay::SlotXpsS3(bool ok, const QString &uploadUrl, const QString &downloadUrl, const QString &expiry,
                                const QVariant &context)
{
    if (!ok || !m_upload)
        return;
    m_upload->uploadImage(uploadUrl, downloadUrl, expiry, context);
}

void WhiteboardRelay::SlotXpsImageCheck(bool ok, const QVariantMap &record)
{
    if (m_upload)
        m_upload->SlotUploadVerified(ok, record);
}

void WhiteboardRelay::SlotWbImagesUploadStarted(int count)
{
    log(QStringLiteral("WB: Images upload started on opening document."));
    if (!m_dialog)
        return;
    m_dialog->setRange(0, count);
    KR::SharedWhiteBoard *w = window();
    // Only an upload of a whole workbook, which the user asked for, shows the dialog.
    if (w && w->isUploadingWorkbook()) {
        m_uploadStartMs = m_clock();
        m_dialog->show();
    }
}

void WhiteboardRelay::SlotWbImagesUploadProgress(int done, int total)
{
    if (total != 0)
        log(QStringLiteral("WB: Images upload progress: %1/%2").arg(done).arg(total));
    else
        log(QStringLiteral("WB: Images upload : %1").arg(done));
    if (m_dialog)
        m_dialog->setValue(done);
    if (total != 0)
        m_uploadTimer.start(ProgressTimeoutMs);
    if (done >= total) {
        m_uploadTimer.stop();
        const qint64 shownFor = m_clock() - m_uploadStartMs;
        if (shownFor >= MinimumDialogMs)
            SlotUploadTimer();
        else
            m_uploadTimer.start(int(MinimumDialogMs - shownFor));
    }
}

void WhiteboardRelay::SlotUploadTimer()
{
    if (m_dialog)
        m_dialog->hide();
    m_uploadTimer.stop();
}
