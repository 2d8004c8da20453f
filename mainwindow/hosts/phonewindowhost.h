#pragma once
// PhoneWindowHost: the window's phone side (IPhoneWindowHost) and its settings (IPhoneSetupHost)
// over the main window, the meeting's host adaptor (dialog parent, log refresh, event report,
// status broadcast, tuning wizard), the preferences dialog, the sharing client (reached when
// asked) and the participant dock. It owns the transfer dialog (made on first use, kept for the
// window's life). GUI thread only.

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include "mainwindow/controllers/iphonehost.h"
#include "mainwindow/controllers/iphonesetuphost.h"

class CorvaViewClient;
class DialogTransfer;
class MeetingCallWindowHost;
class MeetingRoster;
class Setup;

class PhoneWindowHost : public QObject, public IPhoneWindowHost, public IPhoneSetupHost
{
    Q_OBJECT
public:
    // sharing: the sharing client (may be missing).
    PhoneWindowHost(QWidget *window, MeetingCallWindowHost &callHost, Setup *setup, CorvaViewClient *sharing,
                    QObject *parent = nullptr);
    ~PhoneWindowHost() override;
    void setRoster(MeetingRoster *roster);

    QWidget *window() override { return m_window; }
    QWidget *dialogParent() override;
    void showAndActivate() override;
    QString meetingJoinUrl(const QString &accessCode) override;
    void enableLoginInputs() override { emit SignalEnableLoginInputs(); }
    void refreshLogInfo() override;
    void reportClientEvent(const QVariantMap &details) override;
    void setCallStatusText(const QString &text) override { emit SignalCallStatusText(text); }
    void setLocalMuted(bool muted) override;
    void showAudioTuningWizard() override;
    QString askTransferNumber() override;
    QString dialNumberOf(const QString &text) override;

    // --- IPhoneSetupHost ---
    PhoneAccount account() override;
    bool isPhoneEnabled() override;
    bool isSpeakerPhoneConfigured() override;
    KrResult<bool> setPhoneEnabled(bool on) override;
    KrResult<void> validateAccountAtStartup() override;
    void applyAudioDevices() override;
    void scheduleNetworkInit() override;

signals:
    void SignalCallStatusText(const QString &text);
    void SignalEnableLoginInputs();

private:
    QPointer<QWidget> m_window;
    MeetingCallWindowHost &m_callHost;
    QPointer<Setup> m_setup;
    QPointer<CorvaViewClient> m_sharing;
    QPointer<MeetingRoster> m_participants; // the meeting's roster
    QPointer<DialogTransfer> m_transfer;
};
