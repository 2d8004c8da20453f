#pragma once
// ChatCommandWindowHost: the hub's answer to the chat-command controller (IChatCommandHost,
// IChatSupportHost, IChatReactionHost), the local command interpreter (ILocalCommandHost) and the
// chat dock (IChatDockHost). It forwards to the sharing client, the data-call controller, the
// meeting state, the docks, the preferences dialog, the log window and the crash reporter, each
// handed in by constructor or setter; without one the operation answers E_FAIL or does nothing.
//
// The remote-support acceptance (the pending supporter, the support partner, the PIN box) and the
// local mute belong to the rights and moderation controllers (setRights); without them this
// adaptor keeps the pending supporter itself, knows no partner, has no PIN box open and refuses
// the mute.
//
// Threads: GUI thread only.

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>

#include "mainwindow/hosts/hostneighbours.h"
#include "mainwindow/controllers/ichatcommandhost.h"
#include "mainwindow/controllers/ichatreactionhost.h"
#include "mainwindow/controllers/ichatsupporthost.h"
#include "panels/chat/ichatdockhost.h"

class ChatCommandController;
class QDialog;
class ChatDockWidget;
class CorvaViewClient;
class DataCallController;
class IMeetingCallHost;
class LocalCommandInterpreter;
class MeetingSession;
class ModerationController;
class RightsController;
class MeetingRoster;
class Setup;
class tq4;
namespace KR {
class KrSessionOptions;
} // namespace KR
class KrWindowManager;

class ChatCommandWindowHost : public QObject,
                              public IChatCommandHost,
                              public IChatSupportHost,
                              public IChatReactionHost,
                              public ILocalCommandHost,
                              public IChatDockHost
{
    Q_OBJECT
public:
    ChatCommandWindowHost(tq4 *window, MeetingSession &session, IMeetingCallHost &callHost,
                          DataCallController &calls, Setup *setup, const HostNeighbours &neighbours,
                          QObject *parent = nullptr);
    ~ChatCommandWindowHost() override;

    void setClient(CorvaViewClient *client);
    void setParts(MeetingRoster *roster, ChatDockWidget *chat);
    void setScene(KR::KrSessionOptions *options, KrWindowManager *windowManager);
    void setRights(RightsController *rights, ModerationController *moderation);
    // Where the local commands and answers of the chat dock go.
    void setController(ChatCommandController *controller, LocalCommandInterpreter *interpreter);

    // --- IChatCommandHost (sendChatLine also answers ILocalCommandHost) ---
    bool hasSharingClient() override;
    KrResult<void> sendChatLine(const QString &callGuid, const QString &text) override;
    KrResult<void> sendClientCommand(const QString &callGuid, const QString &name, const QString &value) override;
    KrResult<void> sendStatus(const QString &callGuid, const QString &status) override;
    KrResult<void> sendVersion(const QString &callGuid) override;
    KrResult<void> setLocalModeratorStatus(bool moderator) override;
    KrResult<void> setPlaybackDuration(qint64 seconds) override;
    // The recorder's position slider also takes the duration of a playback.
    void setRecorderDuration(std::function<void(qint64)> recorder) { m_recorderDuration = std::move(recorder); }
    KrResult<void> grantControl(const QString &callGuid, bool grant) override;
    QString controllerCallGuid() override;
    bool isLocalModerator() override;
    QString recorderCallGuid() override;
    QString playbackCallGuid() override;
    QString lastLeftClientGuid() override;
    bool participantDetail() override;
    void endAnnounced(const QString &command) override;

    // --- IChatSupportHost ---
    bool isSupportPartner(const QString &callGuid) override;
    QString pendingSupportRequester() override;
    void acceptSupportOffer(const QString &callGuid) override;
    void withdrawSupport(const QString &callGuid) override;
    bool isPinWaitOpen() override;
    KrResult<void> checkSupportPin(const QString &callGuid, const QString &value) override;
    int runPinEntry(QString *pin) override;
    void closePinEntry(int result) override;
    bool allowRemoteControl(const QString &shownName) override;
    void controlRejected() override { emit SignalControlRejected(); }

    // --- IChatReactionHost (applyLocalMute and setEmoticonsEnabled also answer ILocalCommandHost) ---
    KrResult<void> applyLocalMute(bool mute) override;
    void showInfo(const QString &text) override;
    void setEmoticonsEnabled(bool on) override;
    void showLocalLine(const QString &text) override;
    bool hasTelephony() override;
    void scheduleRedial(int delayMs) override;

    // --- ILocalCommandHost ---
    void restoreWindow() override { emit SignalRestoreWindow(); }
    KrResult<void> setAudioInLatency(int latency) override;
    KrResult<void> setAudioOutLatency(int latency) override;
    KrResult<void> setGipTolerance(int tolerance) override;
    KrResult<void> setUseGip(bool on) override;
    KrResult<void> setUseJp2k(bool on) override;
    KrResult<void> setUseDriver(bool on) override;
    void uploadLogsLater() override;
    void uploadScreenshotLater() override;
    void handleStartOption(const QString &option) override;
    bool generateCrashReport() override;

    // --- IChatDockHost ---
    CActiveSession activeSession() const override;
    bool isLocalModerator() const override;
    bool isLocalHost() const override;
    bool isLocalPresenter() const override;
    bool isPresentationGranted() const override;
    bool canPresent() const override;
    QString localCallGuid() const override;
    // Answers IChatCommandHost and IMeetingRoles alike.
    QString grantedPresenterCallGuid() const override;
    long runLocalCommand(const QString &callGuid, const QString &command, QString *reply) override;
    void sendCommandReply(const QString &callGuid, const QString &reply) override;
    bool isMainWindowActive() const override;
    bool isCurrentSessionOpen() const override;
    void setChatPanelDragEnabled(bool enabled) override;

    // A chat line arrived for the conversations: the window comes back from the tray and its
    // button flashes.
    void drawAttention();

signals:
    // A command's output goes out as a chat line (the sharing client's SlotSendChat, connected by
    // the wiring).
    void SignalCVSendChat(const QString &callGuid, const QString &text);
    void SignalControlRejected();
    void SignalRestoreWindow();
    // The voice leg of the meeting is dialled again.
    void SignalReDial();

private:
    QPointer<tq4> m_window;
    MeetingSession &m_session;
    IMeetingCallHost &m_callHost;
    DataCallController &m_calls;
    QPointer<Setup> m_setup;
    const HostNeighbours &m_neighbours;
    QPointer<CorvaViewClient> m_client;
    std::function<void(qint64)> m_recorderDuration;
    QPointer<MeetingRoster> m_roster;
    QPointer<ChatDockWidget> m_chat;
    QPointer<KR::KrSessionOptions> m_sessionOptions;
    QPointer<KrWindowManager> m_windowManager;
    QPointer<ChatCommandController> m_controller;
    QPointer<RightsController> m_rights;
    QPointer<ModerationController> m_moderation;
    LocalCommandInterpreter *m_interpreter = nullptr;
    QString m_pendingSupportRequester;
    QPointer<QDialog> m_pinEntry;
};
