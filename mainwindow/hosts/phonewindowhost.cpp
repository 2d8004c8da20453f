/*
 * Forwards the phone controllers' requests to the call host, the preferences object and the
 * sharing client, and turns their answers into plain values. The window, preferences, client and
 * roster sit behind QPointer and are tested where this code calls into them, so a missing one
 * means a skipped step, a neutral answer or an error result. The call host is held by reference
 * and has to outlive this object.
 */
#include "mainwindow/hosts/phonewindowhost.h"

#include <QtWidgets/QWidget>

#include "app/startup/options.h"
#include "mainwindow/hosts/hostresult.h"
#include "mainwindow/hosts/meetingcallwindowhost.h"
#include "meeting/meetingroster.h"
#include "preferences/setup.h"
#include "sharingclient/corvaviewcall.h"
#include "sharingclient/corvaviewclient.h"
#include "telephony/ui/dialogtransfer.h"

PhoneWindowHost::PhoneWindowHost(QWidget *window, MeetingCallWindowHost &callHost, Setup *setup,
                                 CorvaViewClient *sharing, QObject *parent)
    : QObject(parent), m_window(window), m_callHost(callHost), m_setup(setup), m_sharing(sharing)
{
}

// The dialog is a child of the window, which may have deleted it already; the QPointer is then
// null and the delete does nothing.
PhoneWindowHost::~PhoneWindowHost() { delete m_transfer.data(); }

void PhoneWindowHost::setRoster(MeetingRoster *roster) { m_participants = roster; }

QWidget *PhoneWindowHost::dialogParent() { return m_callHost.dialogParent(); }

void PhoneWindowHost::showAndActivate()
{
    if (!m_window)
        return;
    if (m_window->isMinimized())
        m_window->showNormal();
    else
        m_window->show();
    m_window->setWindowState(m_window->windowState() | Qt::WindowActive);
    m_window->activateWindow();
}

QString PhoneWindowHost::meetingJoinUrl(const QString &accessCode)
{
    CorvaViewClient *client = m_sharing.data();
    return client ? client->call()->MeetingJoinUrl(!Options::flagN(), false, false, accessCode) : QString();
}

void PhoneWindowHost::refreshLogInfo() { m_callHost.refreshLogInfo(); }

void PhoneWindowHost::reportClientEvent(const QVariantMap &details) { m_callHost.reportClientEvent(details); }

void PhoneWindowHost::setLocalMuted(bool muted)
{
    CorvaViewClient *client = m_sharing.data();
    // The roster entry is found by the GUID that the client supplies, so both are needed. The
    // broadcast below goes out even when this step is skipped.
    if (m_participants && client)
        m_participants->setParticipantAttributeByGuid(client->call()->localCallGuid(), 2, muted);
    m_callHost.broadcastLocalStatus(QString());
}

PhoneAccount PhoneWindowHost::account()
{
    // Read through a static call, so the account is available even without m_setup. Note that
    // guest is the inverse of isHost.
    const CAccountInfo &info = Setup::currentAccount();
    PhoneAccount a;
    a.validated = info.validated;
    a.voipEnabled = info.voipEnabled;
    a.staff = info.ge;
    a.guest = !info.isHost;
    return a;
}

bool PhoneWindowHost::isPhoneEnabled() { return Setup::isPhoneEnabled(); }

bool PhoneWindowHost::isSpeakerPhoneConfigured() { return m_setup && m_setup->isSpeakerPhoneConfigured(); }

KrResult<bool> PhoneWindowHost::setPhoneEnabled(bool on)
{
    if (!m_setup)
        return KrError(KrError::NotReady, QStringLiteral("no preferences"));
    // 1: it already was so.
    return m_setup->setPhoneEnabled(on, false) == 0;
}

KrResult<void> PhoneWindowHost::validateAccountAtStartup()
{
    if (!m_setup)
        return HostResult::missing("preferences");
    return HostResult::of(m_setup->validateAccountAtStartup(), "account validation");
}

void PhoneWindowHost::applyAudioDevices()
{
    if (m_setup)
        m_setup->applyAudioDevices();
}

void PhoneWindowHost::scheduleNetworkInit()
{
    if (m_setup)
        m_setup->scheduleNetworkInit(false, 10);
}

void PhoneWindowHost::showAudioTuningWizard() { m_callHost.showAudioTuningWizard(); }

QString PhoneWindowHost::askTransferNumber()
{
    if (!m_transfer)
        m_transfer = new DialogTransfer(m_window);
    // A cancelled dialog gives an empty string, which callers cannot tell from an empty number.
    return m_transfer->runDialog() ? m_transfer->transferNumber() : QString();
}

QString PhoneWindowHost::dialNumberOf(const QString &text)
{
    CorvaViewClient *client = m_sharing.data();
    // Without a client the text is returned unchanged; with one, a non-zero result gives an empty
    // string. The display form is discarded.
    if (!client)
        return text;
    QString number;
    QString display;
    return client->call()->HandleDialString(text, number, display, false) == 0 ? number : QString();
}
