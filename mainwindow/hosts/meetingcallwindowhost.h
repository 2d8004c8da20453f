#pragma once
// MeetingCallWindowHost: the hub's answer to the meeting controllers' seams: the window
// (IMeetingCallHost), the account and web service (IMeetingCallServiceHost) and the window's other
// parts (IMeetingCallPartsHost).
// What the subsystems around the window can do it does itself (the preferences dialog, the web
// service, the updater, the log window, the settings); what belongs to the window's form, the
// docks and the scene it announces as signals, which the wiring connects to their owners, so
// neither controller reaches into the window.
//
// Threads: GUI thread only.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>

#include "mainwindow/controllers/imeetingcallhost.h"
#include "mainwindow/controllers/imeetingcallpartshost.h"
#include "mainwindow/controllers/imeetingcallservicehost.h"

class KrUpdater;
class Setup;
class Xps;

class MeetingCallWindowHost : public QObject,
                              public IMeetingCallHost,
                              public IMeetingCallServiceHost,
                              public IMeetingCallPartsHost
{
    Q_OBJECT
public:
    MeetingCallWindowHost(QWidget *window, Setup *setup, Xps *service, QObject *parent = nullptr);

    // Answers that the window's parts give when they exist.
    void setLoginWindow(QWidget *login) { m_login = login; }
    void setAccountInfoLoaded(bool loaded) { m_accountInfoLoaded = loaded; }
    void setSceneNotificationsPresent(bool present) { m_sceneNotifications = present; }
    // The updater once it has been started (until then no update counts as required).
    void setUpdater(KrUpdater *updater);
    // The window's join dialog and its client event report, once the window has them.
    void setJoinDialog(std::function<QString()> dialog) { m_joinDialog = std::move(dialog); }
    // Opens a workbook file in the whiteboard window (made then when it was not yet), before the
    // scene hears of it and shows the board.
    void setWorkbookOpener(std::function<void(const QString &path)> open) { m_workbookOpener = std::move(open); }
    // What the window's other parts answer: the first planned meeting's number ("host" dials it),
    // whether the window is minimized to the tray, whether the tuning wizard's test call is up,
    // whether leaving should ask to stop a recording, and where client events are reported.
    struct Answers
    {
        std::function<QString()> firstPlanned;
        std::function<bool()> minimizedToTray;
        std::function<bool()> tuningTestCall;
        std::function<bool()> recordingToStop;
        std::function<void(const QVariantMap &)> reportEvent;
    };
    void setAnswers(Answers answers) { m_answers = std::move(answers); }

    // IMeetingCallHost: the window.
    QWidget *dialogParent() override;
    bool isLoginWindowVisible() override;
    void raiseLoginWindow() override;
    void restoreWindow() override;
    bool isMinimizedToTray() override { return ask(m_answers.minimizedToTray); }
    void showPhonePanel(bool focusNumber) override { emit SignalShowPhonePanel(focusNumber); }
    void setSessionDockTemporarilyHidden(bool hidden) override { emit SignalSessionDockHidden(hidden); }
    void setEncryptionShown(bool encrypted) override { emit SignalEncryptionShown(encrypted); }
    QString askJoinAccessCode() override { return m_joinDialog ? m_joinDialog() : QString(); }
    void cancelGuestPrompt() override { emit SignalCancelGuestPrompt(); }
    void offerOfflineMode(const QString &message) override { emit SignalOfferOfflineMode(message); }
    void showServerSilent(bool silent) override;
    void keepJoinAccessCode(const QString &accessCode) override;
    void showSurvey(const QString &url, int width, int height) override { emit SignalShowSurvey(url, width, height); }
    void copyJoinLink(const QString &url) override;
    void setLocalPresenting(bool presenting, bool desktop) override { emit SignalLocalPresenting(presenting, desktop); }
    void setHandAutoAcceptEnabled(bool enabled) override { emit SignalHandAutoAcceptEnabled(enabled); }

    // IMeetingCallServiceHost: the account, the preferences and the web service.
    bool isUpdateRequired() override;
    bool isAccountInfoLoaded() override { return m_accountInfoLoaded; }
    bool isAccountValidated() override;
    QString accountAlias() override;
    bool isPhoneEnabled() override;
    bool startsMinimized() override;
    void validateStoredAccount(const QString &autoconfig) override;
    QString firstPlannedSessionNumber() override { return m_answers.firstPlanned ? m_answers.firstPlanned() : QString(); }
    void reportClientEvent(const QVariantMap &details) override
    {
        if (m_answers.reportEvent)
            m_answers.reportEvent(details);
    }
    QString webServerUrl() override;
    void closeSession() override;
    void requestVoiceParticipants(const QString &accessCode) override;

    // IMeetingCallPartsHost: the window's other parts.
    void refreshLogInfo() override;
    void setVoipRegistered(bool registered) override { emit SignalVoipRegistered(registered); }
    void rememberLastOutgoing(const QString &number, const QString &display) override
    {
        emit SignalRememberLastOutgoing(number, display);
    }
    void openWorkbook(const QString &path) override
    {
        if (m_workbookOpener)
            m_workbookOpener(path);
        emit SignalOpenWorkbook(path);
    }
    void showAudioTuningWizard() override { emit SignalShowAudioTuningWizard(); }
    bool isTuningWizardTestCallUp() override { return ask(m_answers.tuningTestCall); }
    void setSessionConnecting(bool connecting) override { emit SignalSessionConnecting(connecting); }
    void emitSessionConnectedChanged() override { emit SignalSessionConnectedChanged(); }
    void setNewRoom() override { emit SignalNewRoom(); }
    bool hasSceneNotifications() override { return m_sceneNotifications; }
    void sendSceneCommand(const QString &json) override { emit SignalSceneCommand(json); }
    bool isRecordingToStop() override { return ask(m_answers.recordingToStop); }
    void stopRecording() override { emit SignalStopRecording(); }
    void saveSharedSlide() override { emit SignalSaveSharedSlide(); }
    void setPhoneMuted(bool muted) override { emit SignalPhoneMuted(muted); }
    void broadcastLocalStatus(const QString &callGuid) override { emit SignalBroadcastLocalStatus(callGuid); }
    void showFeedback(const QString &url, int height) override { emit SignalShowFeedback(url, height); }
    void startAutoRecording() override { emit SignalStartAutoRecording(); }
    void keepViewerScale() override { emit SignalKeepViewerScale(); }

signals:
    void SignalRestoreWindow();
    void SignalShowPhonePanel(bool focusNumber);
    void SignalSessionDockHidden(bool hidden);
    void SignalEncryptionShown(bool encrypted);
    void SignalVoipRegistered(bool registered);
    void SignalRememberLastOutgoing(const QString &number, const QString &display);
    void SignalOpenWorkbook(const QString &path);
    void SignalShowAudioTuningWizard();
    void SignalCancelGuestPrompt();
    // A join's access code kept for the next join (keepJoinAccessCode): the join dialogs take it.
    void SignalJoinAccessCodeKept(const QString &accessCode);
    void SignalSessionConnecting(bool connecting);
    void SignalSessionConnectedChanged();
    void SignalNewRoom();
    void SignalSceneCommand(const QString &json);
    void SignalStopRecording();
    void SignalSaveSharedSlide();
    void SignalPhoneMuted(bool muted);
    void SignalBroadcastLocalStatus(const QString &callGuid);
    void SignalOfferOfflineMode(const QString &message);
    void SignalShowFeedback(const QString &url, int height);
    void SignalShowSurvey(const QString &url, int width, int height);
    void SignalLocalPresenting(bool presenting, bool desktop);
    void SignalHandAutoAcceptEnabled(bool enabled);
    void SignalStartAutoRecording();
    void SignalKeepViewerScale();

private:
    static bool ask(const std::function<bool()> &answer) { return answer && answer(); }

    QPointer<QWidget> m_window;
    QPointer<Setup> m_setup;
    QPointer<Xps> m_service;
    QPointer<QWidget> m_login;
    bool m_accountInfoLoaded = false;
    bool m_sceneNotifications = false;
    QPointer<KrUpdater> m_updater;
    std::function<QString()> m_joinDialog;
    std::function<void(const QString &path)> m_workbookOpener;
    Answers m_answers;
};
