#pragma once
// DiagnosticsWindowHost: answers the diagnostics controller (IDiagnosticsHost) from the window,
// the meeting state, the preferences dialog, the web-service client, the telephony controller,
// the updater, the log window and the About dialog.
//
// Threads: GUI thread only.

#include "mainwindow/meeting/idiagnosticshost.h"

#include <QtCore/QPointer>

#include <functional>

class AccountController;
class CallStateController;
class DialController;
class DialogAbout;
class MeetingSession;
class Setup;
class tq4;

class DiagnosticsWindowHost : public IDiagnosticsHost
{
public:
    DiagnosticsWindowHost(tq4 &window, MeetingSession &session, Setup *setup);

    void setControllers(DialController *dial, CallStateController *callState, AccountController *account);
    void setAboutDialog(DialogAbout *about);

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
    bool isCallConnected() override;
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

private:
    tq4 &m_window;
    MeetingSession &m_session;
    QPointer<Setup> m_setup;
    DialController *m_dial = nullptr;
    CallStateController *m_callState = nullptr;
    AccountController *m_account = nullptr;
    QPointer<DialogAbout> m_about;
};
