#pragma once
// CallStateWindowHost: the hub's answer to the call-state reactions (ICallStateHost, with the
// meeting's ICallStateMeetingHost and the services' ICallStateServicesHost): the window's form
// and docks, the tray, the scene's session facade, the meeting's controllers, the sharing client
// and the telephony controller. Stateless.
//
// Threads: GUI thread only.

#include <QtCore/QPointer>

#include "mainwindow/hosts/hostneighbours.h"
#include "mainwindow/controllers/icallstatehost.h"
#include "mainwindow/controllers/icallstatemeetinghost.h"
#include "mainwindow/controllers/icallstateserviceshost.h"

class DataCallController;
class DialogRecord;
class DiagnosticsController;
class DialController;
class KrStateEngine;
class KrSystemTray;
class MainScene;
class RightsController;
class RightsWindowHost;
class tq4;
class tq4Class;

class CallStateWindowHost : public ICallStateHost, public ICallStateMeetingHost, public ICallStateServicesHost
{
public:
    // store: the state store, whose data-call reports end the offer to rejoin (null: the offer
    // stays until the user closes it).
    CallStateWindowHost(tq4 &window, DialController &dial, DataCallController &calls, KrStateEngine *store,
                        const HostNeighbours &neighbours)
        : m_window(window), m_dial(dial), m_calls(calls), m_store(store), m_neighbours(neighbours)
    {
    }
    void setTray(KrSystemTray *tray);
    void setScene(MainScene *scene) { m_scene = scene; }
    // The recorder that a confirmed recording or playback start is handed to.
    void setRecorder(DialogRecord *recorder);
    // Automatic remote support belongs to the rights part.
    // The participant-list hint after a call connects; the call information hidden when it ends.
    void setDiagnostics(DiagnosticsController *diagnostics);
    void setRights(RightsController *rights, RightsWindowHost *rightsHost)
    {
        m_rights = rights;
        m_rightsHost = rightsHost;
    }

    // ICallStateHost: the window.
    void showBalloon(const QString &title, const QString &text) override;
    void showErrorDialog(const QString &text) override;
    void showStatusMessage(const QString &text) override;
    void setPresentationBarsText(const QString &text) override;
    void setChatAllowed(bool allowed) override;
    void setMeetingConnected(bool connected, bool localModerator) override;
    void clearMeetingLists() override;
    bool isPhoneDockShown() override;
    void arrangeDocksForCall(bool connected, bool restorePhoneDock) override;
    void setAudioWizardEnabled(bool enabled) override;
    void hideCallInfoDialog() override;
    void setRunAsAdminShown(bool admin) override;
    void setSessionConnectingCleared() override;
    void offerRejoin(const QString &accessCode) override;
    void showParticipantListHelp() override;
    void showChatNotice(const QString &callGuid, const QString &text) override;
    void showChatNoticeWithoutSender(const QString &text) override;
    void clearChatView() override;
    bool isQuitting() override;

    // ICallStateMeetingHost: the meeting's call.
    bool isLocalModerator() override;
    QString accessCode() override;
    bool isPeerToPeerVoice() override;
    bool isRecordingSession() override;
    void setAllowRecord(bool allowed) override;
    bool isAutoRemoteMode() override;
    bool reconnectAlways() override;
    void startAutoRemote() override;
    bool setAutoRemoteNoticeText(const QString &text) override;
    void redial() override;
    bool lastCallLost() override;
    QString lostAccessCode() override;
    std::optional<QString> strayVoiceMeeting() override;
    void hangUpVoice() override;
    QString recorderCallGuid() override;
    void setPlaybackCallGuid(const QString &callGuid) override;
    void confirmRecordStarted(bool started) override;
    KrResult<void> confirmPlaybackStarted(bool started) override;

    // ICallStateServicesHost: the phone, the account and the web service.
    bool isGuestAccount() override;
    QString accountUserName() override;
    void showPhonePanel(bool focusNumber) override;
    void updateVoipAction() override;
    bool isIncomingVoiceCall() override;
    QString callerNumber() override;
    QString presenceNumber() override;
    void setVoipRegistered(bool registered, bool force) override;
    void playSound(const QString &path, bool onSpeaker) override;
    void sslAvailabilityChanged(bool available, bool changed) override;
    QString webServerUrl() override;

private:
    bool formBuilt();
    static void clearLists(tq4Class &form, bool connected);
    tq4 &m_window;
    DialController &m_dial;
    DataCallController &m_calls;
    QPointer<KrStateEngine> m_store;
    const HostNeighbours &m_neighbours;
    QPointer<KrSystemTray> m_tray;
    QPointer<DiagnosticsController> m_diagnostics;
    MainScene *m_scene = nullptr;
    QPointer<DialogRecord> m_recorder;
    RightsController *m_rights = nullptr;
    RightsWindowHost *m_rightsHost = nullptr;
};
