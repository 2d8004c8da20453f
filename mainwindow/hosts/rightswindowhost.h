#pragma once
// RightsWindowHost: the hub's answer to the rights and moderation controllers (IRightsHost and
// the seams of the sharing client's state and requests, the web service and the phone). It
// forwards to the sharing client, the web-service client and the telephony controller, and runs
// the window's small dialogs: the PIN questions, the box that waits for a supporter's PIN and the
// automatic support mode's notice. What belongs to the scene and the form it announces as
// signals that the wiring connects.
//
// Threads: GUI thread only.

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include "mainwindow/hosts/hostneighbours.h"
#include "mainwindow/controllers/irightshost.h"
#include "mainwindow/controllers/irightsphonehost.h"
#include "mainwindow/controllers/irightsservicehost.h"
#include "mainwindow/controllers/irightssharinghost.h"
#include "mainwindow/controllers/irightssharingstatehost.h"

class ChatDockWidget;
class CorvaViewClient;
class QMessageBox;
class RightsController;
class tq4;

class RightsWindowHost : public QObject,
                         public IRightsHost,
                         public IRightsSharingStateHost,
                         public IRightsSharingHost,
                         public IRightsServiceHost,
                         public IRightsPhoneHost
{
    Q_OBJECT
public:
    RightsWindowHost(tq4 &window, const HostNeighbours &neighbours, QObject *parent = nullptr);
    ~RightsWindowHost() override;
    void setClient(CorvaViewClient *client);
    void setChatDock(ChatDockWidget *chat);
    // Where the PIN box's buttons and the notice's exit button go.
    void setRights(RightsController *rights) { m_rights = rights; }

    // IRightsSharingStateHost
    bool hasSharingClient() override;
    bool holdsPresentationRight() override;
    bool presentationGranted() override;
    bool isPresenting() override;
    bool isPresentationVisible() override;
    bool isMeetingLocked() override;
    bool isPeerToPeer() override;
    bool isVoiceOnlyCall() override;
    QString accessCode() override;

    // IRightsSharingHost
    void grantPresentation(const QString &call, bool grant) override;
    void requestPresentation() override;
    void stopAndWithdrawPresentation() override;
    KrResult<void> showShareDialog(bool autoShare) override;
    void startPresentation(bool autoShare) override;
    void pausePresentation() override;
    void showPresentation(bool show) override;
    void grantControl(const QString &call, bool grant) override;
    void requestControl(bool request) override;
    void startControl() override;
    void requestMedia(kruint32 code, bool request) override;
    void grantMedia(const QString &call, kruint32 code, bool grant) override;
    void setShareClipboard(bool on) override;
    void setAutoRemote(bool on) override;
    void setHideMe(bool on) override;
    void restartCapture() override;
    void sendClientCommand(const QString &call, const QString &name, const QString &value) override;
    void addModerator(const QString &clientGuid) override;
    void removeModerator(const QString &clientGuid) override;

    // IRightsServiceHost
    void lockMeeting(bool lock) override;
    void bridgeMute(const QString &accessCode, const QString &channel, bool mute) override;
    KrResult<void> muteAll(const QString &accessCode, bool mute, bool moderators) override;

    // IRightsPhoneHost
    bool hasPhone() override;
    bool isVoiceCallActive() override;
    bool isMicMuted() override;
    KrResult<void> setMicMute(bool mute) override;
    void hangUpVoice() override;

    // IRightsHost
    QWidget *dialogParent() override;
    bool askText(const QString &title, const QString &label, QString *text) override;
    bool askAccessCodeAndPin(QString *accessCode, QString *pin) override;
    void warn(const QString &title, const QString &text) override;
    void showPinWaitBox(const QString &text) override;
    void closePinWaitBox() override;
    void showAutoRemoteNotice() override;
    void closeAutoRemoteNotice() override;
    // The open notice's text (the call dropped and is redialled); false without a notice.
    bool setAutoRemoteNoticeText(const QString &text);
    void setAutoSupportActionChecked(bool checked) override;
    void showLockButton(const QString &icon, const QString &text) override;
    void setViewPresentationText(const QString &text) override;
    void dialMeeting(const QString &accessCode) override;
    void alert() override;
    void showNotice(const QString &call, const QString &text) override;
    void updateChatPresenter(const QString &call, bool granted) override;
    void updateActionsWidget() override;
    void setSceneRaiseHand(bool raised) override;
    void emitSessionLockedChanged() override;
    bool autoAcceptRequests() override;
    bool autoSharePreferred() override;

signals:
    void SignalSceneRaiseHand(bool raised);
    void SignalSessionLockedChanged();

private:
    tq4 &m_window;
    const HostNeighbours &m_neighbours;
    QPointer<CorvaViewClient> m_client;
    QPointer<ChatDockWidget> m_chat;
    RightsController *m_rights = nullptr;
    QPointer<QMessageBox> m_pinBox;
    QPointer<QMessageBox> m_notice;
};
