#pragma once
// DiagnosticsWindowHost: answers the diagnostics controller (IDiagnosticsHost, its tools and its
// help) from the window,
// the meeting state, the preferences dialog, the web-service client, the telephony controller,
// the updater, the log window, the About dialog and the scene's feedback panel. It is also the
// call-information dialog's view of the meeting (IDialogInfoHost); it makes that dialog on first
// use and keeps it.
//
// Threads: GUI thread only.

#include "mainwindow/hosts/hostneighbours.h"
#include "mainwindow/controllers/idiagnosticshelphost.h"
#include "mainwindow/controllers/idiagnosticshost.h"
#include "mainwindow/controllers/idiagnosticstoolshost.h"
#include "widgets/idialoginfohost.h"

#include <QtCore/QPointer>

#include <functional>

class AccountController;
class CallStateController;
class DataCallController;
class DialController;
class DialogAbout;
class DialogInfo;
class MainScene;
class MeetingSession;
class Setup;
class tq4;

class DiagnosticsWindowHost : public IDiagnosticsHost,
                              public IDiagnosticsToolsHost,
                              public IDiagnosticsHelpHost,
                              public IDialogInfoHost
{
public:
    DiagnosticsWindowHost(tq4 &window, MeetingSession &session, Setup *setup, const HostNeighbours &neighbours);
    ~DiagnosticsWindowHost() override;

    void setControllers(DialController *dial, CallStateController *callState, AccountController *account);
    void setAboutDialog(DialogAbout *about);
    // The scene comes and goes with the window's start and teardown: asked each time.
    void setScene(std::function<MainScene *()> scene) { m_scene = std::move(scene); }
    void setDataCalls(DataCallController *dataCalls) { m_dataCalls = dataCalls; }

    SystemInformation systemInformation() override;
    void log(const QString &text, int level) override;
    bool hasLogWindow() override;
    void showLogWindow() override;
    void uploadLogs(const QString &folder, const QString &fileName, const QString &comment) override;
    void uploadCrashLogs(const QStringList &files) override;
    bool hasUpdater() override;
    bool shiftDown() override;
    bool ctrlDown() override;
    void forceUpdate() override;
    void checkAsVersion() override;
    void checkForUpdate(bool prompt) override;
    void loadTranslation(const QString &code) override;
    void retranslateAll() override;
    bool isNotGuestAccount() override;
    int counter(const QString &key) override;
    void setCounter(const QString &key, int value) override;
    void showParticipantListHint() override;
    void hideHint() override;
    bool isPhoneEnabled() override;
    void updateSpeakerPhoneAction() override;
    void setPhoneActionVisible(bool visible) override;
    bool isPhonePanelFloating() override;
    void putAwayPhonePanel() override;
    QString accountSkin() override;
    void setAccountSetupTabShown(bool shown) override;
    void setHandRaiseActionVisible(bool visible) override;
    void updateCallControls() override;
    bool hasAboutDialog() override;
    void startCrashSend() override;
    bool isPacketCaptureAvailable() override;
    void captureDetect() override;
    void captureStart() override;
    void captureStartFailed() override;
    void captureStop() override;
    void captureSend() override;
    bool openCaptureHelpPage() override;
    QString webServerBaseUrl() override;
    QString clientVersion() override;
    QString osName() override;
    bool openUrl(const QString &url) override;
    bool openSystemInformationTool() override;
    void showNotice(const QString &title, const QString &text, const QString &details) override;
    void showCallInfoDialog() override;
    void hideCallInfoDialog() override;
    void runShortcutDialog() override;
    void loadFeedbackPanel(const QString &title, const QString &url) override;
    void hideUndockedFeedbackPanel() override;
    QString meetingFeedbackUrl() override;
    void showFeedbackPanel() override;
    void setFeedbackHeight(int height) override;
    void promptForAccountInfo() override;
    void addPlannedSession() override;
    void openAccountPage() override;

    // IDialogInfoHost
    CActiveSession currentSession() const override;
    QString emergencyBackupNumber() const override;
    void addVoiceToCall() override;

private:
    tq4 &m_window;
    MeetingSession &m_session;
    QPointer<Setup> m_setup;
    const HostNeighbours &m_neighbours;
    DialController *m_dial = nullptr;
    CallStateController *m_callState = nullptr;
    AccountController *m_account = nullptr;
    QPointer<DialogAbout> m_about;
    std::function<MainScene *()> m_scene;
    DataCallController *m_dataCalls = nullptr;
    QPointer<DialogInfo> m_callInfo; // a child of the window, made on first use
};
