#pragma once
// WhiteboardRelay: the main window's part between the whiteboard window and the data call. It
// carries whiteboard packets both ways (naming each received packet's sender, so the whiteboard can
// tell the presenter from everybody else), turns the whiteboard's presenter requests into requests
// and grants of the whiteboard right, keeps the whiteboard's presenter call id as the right moves,
// relays the cloud upload of whiteboard pictures (storage slot, verification, progress dialog) and
// hands the account's credentials to the whiteboard for the meeting's picture storage.
//
// It is the client the whiteboard window binds to (KR::WhiteboardCallClient).
//
// Threads: GUI thread only; the sharing client's events reach it from the event loop, never inside
// a call the relay makes into the client.

#include "whiteboard/window/whiteboardcallclient.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QVariant>
#include <functional>

class IWhiteboardRelayClient;
class MeetingSession;
class QProgressDialog;

namespace KR {
class SharedWhiteBoard;
class WbImageUpload;
} // namespace KR

class WhiteboardRelay : public KR::WhiteboardCallClient
{
    Q_OBJECT
public:
    WhiteboardRelay(IWhiteboardRelayClient &client, MeetingSession &session, QObject *parent = nullptr);
    ~WhiteboardRelay() override;

    // The whiteboard window and its picture upload, once they exist (null: none). The account's
    // credentials go to the window at once, whether or not this participant ever uploads: a
    // viewer fetches the presenter's pictures from the same storage.
    // guard is the window's QObject: once it is destroyed the relay no longer reaches the window.
    void setWhiteboard(KR::SharedWhiteBoard *window, KR::WbImageUpload *upload, QObject *guard);
    void setAccountCredentials(const QString &user, const QString &password);
    // The dialog shown while a whole workbook's pictures upload; not owned.
    void setProgressDialog(QProgressDialog *dialog);
    // Milliseconds since the epoch; tests replace it.
    void setClock(std::function<qint64()> clock);

    // The call that holds the whiteboard right; empty while nobody does.
    QString whiteboardPresenter() const { return m_wbPresenter; }
    bool isWbOpen() const { return m_wbOpen; }
    bool isWbSharingJustStarted() const { return m_wbSharingJustStarted; }
    QTimer &uploadTimer() { return m_uploadTimer; }

    // The dialog stays at least this long once shown; and goes this long after the last progress.
    static constexpr int MinimumDialogMs = 2000;
    static constexpr int ProgressTimeoutMs = 5000;
    static constexpr int SharingJustStartedMs = 4000;

public slots:
    void SlotWhiteboardPacketSend(const QByteArray &data, bool hello) override;
    void SlotCVWhiteboardDataReceived(const QString &callGuid, quint32 channel, const QByteArray &data, bool isPrivate);
    void SlotWhiteboardRequestPresenter(bool request) override;
    void SlotWhiteboardForceGrantPresenter() override;
    void SlotGrantWbPresenter(const QString &callGuid);
    void GrantWbPresenter(const QString &callGuid);
    void RevokeWbPresenter(const QString &callGuid);
    // The whiteboard right of a call moved (the sharing client's media grant for "KRWB").
    void SlotWhiteboardRightChanged(const QString &callGuid, bool granted);
    // A participant left the meeting: the board it presented goes with it.
    void SlotParticipantLeft(const QString &callGuid);
    void SlotSetWb(bool open);
    void SlotWbSharingJustStarted();
    void SlotWhiteboardUploadImageS3(const QString &fileName, const QString &mimeType, int size,
                                     const QVariantMap &context, const QString &assetId);
    void SlotXpsS3(bool ok, const QString &uploadUrl, const QString &downloadUrl, const QString &expiry,
                   const QVariant &context);
    void SlotXpsImageCheck(bool ok, const QVariantMap &record);
    void SlotWbImagesUploadStarted(int count);
    void SlotWbImagesUploadProgress(int done, int total);
    void SlotUploadTimer();

signals:
    // The whiteboard's call state, presenter answer and packets are the seam's signals; the call
    // state is also passed on from the data call's own.
    // The whiteboard right of a call moved; localModerates: the local user may grant it.
    void SignalWhiteboardRightChanged(const QString &callGuid, bool granted, bool localModerates);
    // The web request for a storage slot ("s3").
    void SignalRequestImageSlot(const QString &fileName, const QString &mimeType, int size, const QVariantMap &context,
                                const QString &assetId);
    // A generic command for the scene (the whiteboard window opened or closed).
    void SignalSceneGenericCommand(const QString &json);

private:
    void log(const QString &text);
    KR::SharedWhiteBoard *window() const;

    IWhiteboardRelayClient &m_client;
    MeetingSession &m_session;
    KR::SharedWhiteBoard *m_window = nullptr;
    QPointer<QObject> m_windowGuard;
    QPointer<KR::WbImageUpload> m_upload;
    QPointer<QProgressDialog> m_dialog;
    std::function<qint64()> m_clock;
    QString m_wbPresenter;
    QString m_authUser;
    QString m_authPassword;
    bool m_wbOpen = false;
    bool m_wbSharingJustStarted = false;
    QTimer m_uploadTimer;
    QTimer m_sharingStartedTimer;
    qint64 m_uploadStartMs = 0;
};
