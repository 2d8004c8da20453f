#pragma once
// MainSceneHost: the main window as the scene's data sees it (KR::IKrSceneHost). It answers what
// the scene owns (the window, the list models, the translator, the objects found in the scene, the
// login window) and hands every other question to the window's other parts (`others`: dialling,
// docks, sharing, telephony), answering "none" while those are not given. Without others, the
// web service is the client's one web-service client and the audio sliders work on the telephony
// controller.
// Installed in KR::KrScene by MainScene for the scene's life.

#include <QtCore/QPointer>

#include <memory>

#include "qmlui/data/ikrscenehost.h"

class KrPhoneAudioControl;
namespace KR {
class KrXpsLink;
}
class DialController;
class MainScene;
class QWidget;

class MainSceneHost : public KR::IKrSceneHost
{
public:
    MainSceneHost(MainScene &scene, QWidget *window);
    ~MainSceneHost() override;

    // The window's other parts; not owned, may be null.
    void setOthers(KR::IKrSceneHost *others) { m_others = others; }
    // The dial controller answers the scene's dialling and leaving (before the other adaptor).
    void setDialController(DialController *dial);

    QWidget *window() override;
    ParticipantListDockWidget *participantListDock() override;
    HandRaiseDockWidget *handRaiseDock() override;
    KR::KrSharingLink *sharingClient() override;
    KR::KrServiceLink *service() override;
    KR::KrRecorderLink *recordDialog() override;
    KR::KrAccountSetupLink *setup() override;
    KR::KrSessionTableLink *sessionTable() override;
    KR::KrWhiteboardLink *whiteboard() override;
    KR::KrViewerLink *viewer() override;
    KrAudioControl *audio() override;
    KR::KrParticipantList *participants() override;
    KR::KrSessionList *roomList() override;
    KR::KrRecordedVideoList *recordedVideos() override;
    KR::KrNotifications *notifications() override;
    KR::KrTranslator *translator() override;
    KR::KrAccountInfo *accountInfo() override;
    QObject *mainScene() override;

    bool isConnectedCall() override;
    void dial(const QString &code, bool voice, bool data, bool remember) override;
    void hangUp(int call, bool askStopRecording) override;
    void setPendingDial(const QString &code) override;
    void dialNow() override;
    void enableAutoRemote(const QString &code) override;
    void refreshWebView() override;
    QString lastDialedNumber() override;
    bool scheduleInitialDial() override;
    void actionDisconnect() override;
    void actionDisconnectAll(bool end) override;
    void actionStartPresentation() override;
    void actionPausePresentation() override;
    void actionStopPresentation() override;
    void actionLogout() override;

    bool isLocalPresenter() override;
    bool hasPresenter() override;
    bool isGuestParticipantListAllowed() override;
    bool isMicMuted() override;
    void setLocalParticipantMuted(bool muted) override;
    bool isRecordingSession() override;
    bool whiteboardAllowed() override;
    void setWhiteboardAllowed(bool allowed) override;
    bool shiftDown() override;
    bool ctrlDown() override;

    bool shouldShowMainWindow() override;
    void showLoginWindow() override;
    void hideLoginWindow() override;
    void hideLoginAfterLoginIfRequested() override;
    void enableLoginInputs() override;
    void closeLogin() override;
    void showJoinMeeting() override;
    void closeSplashScreen() override;
    bool isAudioTunerVisible() override;
    void setAudioTunerOpen(bool open) override;
    void restoreFromMinimized() override;
    void setToolTipsDisabled(bool disabled) override;
    void showAllWindows() override;
    void switchToNormalWindowMode() override;

private:
    MainScene &m_scene;
    QPointer<QWidget> m_window;
    KR::IKrSceneHost *m_others = nullptr;
    QPointer<DialController> m_dial;
    bool m_installed = false;
    std::unique_ptr<KrPhoneAudioControl> m_audio;
    std::unique_ptr<KR::KrXpsLink> m_service;
};
