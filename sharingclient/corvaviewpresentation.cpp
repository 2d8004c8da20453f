// Presentation, remote control and media rights, moderation, and the meeting's chat, command
// and whiteboard traffic. GUI thread only.
#include "sharingclient/corvaviewclient.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"
#include "app/startup/krstateengine.h"
#include "platform/krresult.h"
#include "sharingclient/corvapresenter.h"

long CorvaViewClient::prepareToPresent()
{
    m_screensChangedHandled = false;
    if (m_view)
        m_view->ShowPresentation(false);
    if (m_presentCheckPassed)
        return 1;
    m_presentCheckPassed = true;
    m_canPresentCache = CanPresent();
    if (m_canPresentCache) {
        if (!m_stateEngine->hasDriverProblem())
            return 1;
        restartView();
        return 0;
    }
    m_driverInstallRequested = true;
    if (m_presenter)
        m_presenter->installIfNeeded();
    m_presentCheckPassed = false;
    KrLog::log(QStringLiteral("Data: Error: Can Not Present"), 0);
    return KR_E_FAIL;
}

long CorvaViewClient::SlotStartPresentation(bool autoShare)
{
    long hr = prepareToPresent();
    if (KR_SUCCEEDED(hr)) {
        if (!m_view) {
            hr = KR_E_FAIL;
        } else {
            hr = m_view->StartPresentation(autoShare);
            refreshPresenting();
        }
    }
    updatePresentationInformation();
    return hr;
}

long CorvaViewClient::JustStartPresentation()
{
    m_screensChangedHandled = false;
    if (m_view)
        m_view->StartPresentation(false);
    return 0;
}

long CorvaViewClient::SlotStopPresentation()
{
    const long hr = m_view ? m_view->StopPresentation() : KR_E_FAIL;
    QEventMyStatusPresenter(false, false, false);
    updatePresentationInformation();
    return hr;
}

long CorvaViewClient::withdrawPresentation()
{
    if (m_view)
        m_view->StopPresentation();
    QEventMyStatusPresenter(false, false, false);
    updatePresentationInformation();
    const long hr = m_view ? m_view->RequestPresentation(false) : KR_E_FAIL;
    updatePresentationInformation();
    return hr;
}

long CorvaViewClient::requestPresentation()
{
    const long hr = m_view ? m_view->RequestPresentation(true) : KR_E_FAIL;
    updatePresentationInformation();
    return hr;
}

long CorvaViewClient::SlotGrantPresentation(const QString &call, bool grant)
{
    if (call == m_localCallGuid) {
        if (!grant) {
            if (!m_isLocalPresenter)
                withdrawPresentation();
            SlotStopPresentation();
        }
    } else if (grant) {
        // Reported at once; the library's confirmation repeats it.
        QEventPresentationGranted(call, true);
    }
    if (!m_view)
        return KR_E_FAIL;
    return m_view->GrantPresentation(callId(call), grant);
}

void CorvaViewClient::QEventPresentationGranted(const QString &call, bool granted)
{
    m_presenterCallGuid = granted ? call : QString();
    m_presentationGranted = granted;
    m_isLocalPresenter = granted && call == m_localCallGuid;
    if (!m_isLocalPresenter)
        m_isPresenting = false;
    if (m_isLocalPresenter)
        SlotSharingOptionsPinned(true);
    else
        deleteSharingOptionWidgets();
    m_host->setParticipantAttributeByGuid(call, CorvaViewClientHost::AttributePresenter, granted);
    emit SignalPresentationGranted(call, granted);
    updatePresentationInformation();
    if (!(m_presentationGranted && !m_isLocalPresenter) && m_view)
        m_view->ShowPresentation(false);
}

void CorvaViewClient::QEventStopPresentation()
{
    if (m_isLocalPresenter)
        SlotGrantPresentation(m_localCallGuid, false);
}

void CorvaViewClient::QEventMyStatusPresenter(bool presenter, bool presenting, bool desktop)
{
    if (presenting == m_isPresenting && desktop == m_isPresentingDesktop)
        return;
    m_isPresenting = presenting;
    m_isPresentingDesktop = desktop;
    deleteSharingOptionWidgets();
    if (presenting || desktop) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (QScreen *screen : screens) {
            QWidget *panel = m_host->createSharingOptionsPanel(m_parentWidget);
            if (!panel)
                break;
            const QRect area = screen->geometry();
            panel->move(area.left() + (area.width() - panel->width()) / 2, area.top());
            panel->raise();
            panel->show();
            connect(panel, SIGNAL(SignalShowSharingOptions()), this, SLOT(JustShowShareDialog()),
                    Qt::QueuedConnection);
            connect(panel, SIGNAL(SignalPinned(bool)), this, SLOT(SlotSharingOptionsPinned(bool)),
                    Qt::DirectConnection);
            m_sharingOptionWidgets.append(panel);
        }
    }
    emit SignalMyStatusPresenter(presenter, presenting, desktop);
}

void CorvaViewClient::deleteSharingOptionWidgets()
{
    for (const QPointer<QWidget> &panel : qAsConst(m_sharingOptionWidgets))
        delete panel.data();
    m_sharingOptionWidgets.clear();
}

long CorvaViewClient::JustShowShareDialog() { return JustShowShareDialog(false); }

long CorvaViewClient::JustShowShareDialog(bool autoShare)
{
    const long check = prepareToPresent();
    if (KR_FAILED(check))
        return check;
    long hr = KR_E_FAIL;
    if (m_view) {
        if (m_isLocalPresenter && m_presentationGranted) {
            m_view->StartPresentation(false);
            hr = m_view->ShowShareDialog(autoShare);
        } else if ((m_isLocalModerator || m_session.modLim) && !m_presentationGranted) {
            SlotGrantPresentation(m_localCallGuid, true);
            hr = m_view->ShowShareDialog(autoShare);
        } else {
            m_view->RequestPresentation(true);
            updatePresentationInformation();
            m_view->StartPresentation(false);
            hr = m_view->ShowShareDialog(autoShare);
        }
    }
    refreshPresenting();
    const bool shift = m_host->isShiftHeld();
    if (!shift)
        m_host->switchToMiniToolbarMode();
    updatePresentationInformation();
    if (!autoShare && !shift)
        emit SignalHideAllTq4Windows();
    emit SignalPausePresentation();
    return hr;
}

long CorvaViewClient::SlotShowShareDialog()
{
    const long check = prepareToPresent();
    m_screensChangedHandled = false;
    if (KR_FAILED(check)) {
        updatePresentationInformation();
        return check;
    }
    if (m_isLocalPresenter && m_view) {
        // The own right is given up only when starting the presentation failed.
        const long started = m_view->StartPresentation(false);
        if (KR_SUCCEEDED(started)) {
            refreshPresenting();
            if (m_isPresenting && !m_host->isShiftHeld())
                m_host->switchToMiniToolbarMode();
            updatePresentationInformation();
            return 0;
        }
        SlotGrantPresentation(m_localCallGuid, false);
        updatePresentationInformation();
        return started;
    }
    if ((m_isLocalModerator || m_session.modLim) && !m_presentationGranted)
        SlotGrantPresentation(m_localCallGuid, true);
    else
        requestPresentation();
    updatePresentationInformation();
    return check;
}

long CorvaViewClient::SlotExecAutoShare()
{
    if (m_presenterCallGuid.isEmpty()) {
        SlotGrantPresentation(m_localCallGuid, true);
        return KR_E_FAIL;
    }
    QString name = tr("Someone else");
    QString found;
    const long lookup = m_host->findParticipantByCallGuid(m_presenterCallGuid, &found);
    if (KR_SUCCEEDED(lookup) && !found.isEmpty())
        name = found;
    if (m_localCallGuid.toUpper() != m_presenterCallGuid
        && Kr::confirmYesNo(tr("%1 is already presenting.  Do you want to present instead?").arg(name),
                            m_parentWidget)) {
        const QString presenter = m_presenterCallGuid;
        SlotGrantPresentation(presenter, false);
        SlotGrantPresentation(m_localCallGuid, true);
    }
    return lookup;
}

void CorvaViewClient::SlotScreensChanged(int screen)
{
    if (!m_isLocalPresenter || m_screensChangedHandled)
        return;
    KrLog::log(QStringLiteral("Screen Configuration Changed during Presentation: %1").arg(screen), 0);
    deleteSharingOptionWidgets();
    m_screensChangedHandled = true;
    SlotStopPresentation();
    SlotGrantPresentation(m_localCallGuid.toUpper(), false);
    QMessageBox box(QMessageBox::Information, tr("Screen Sharing Stopped"),
                    tr("Screen Sharing has been stopped because your display configuration has changed. Changes to "
                       "display configuration must be made prior to screen share. Please try again."),
                    QMessageBox::Ok, m_parentWidget,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    Kr::dialogSeam()->exec(&box);
}

void CorvaViewClient::SlotSharingOptionsPinned(bool pinned)
{
    QObject *origin = sender();
    for (const QPointer<QWidget> &panel : qAsConst(m_sharingOptionWidgets)) {
        if (panel && panel != origin)
            m_host->setSharingOptionsPanelPinned(panel, pinned);
    }
}

void CorvaViewClient::setSharingOptionsText(const QString &text)
{
    for (const QPointer<QWidget> &panel : qAsConst(m_sharingOptionWidgets)) {
        if (panel)
            m_host->setSharingOptionsPanelText(panel, text);
    }
}

long CorvaViewClient::GrantControl(const QString &call, bool grant)
{
    if (grant && !m_controlCallGuid.isEmpty()) {
        const QString holder = m_controlCallGuid; // cleared by the revocation
        GrantControl(holder, false);
    }
    m_controlCallGuid = grant ? call : QString();
    if (!m_view)
        return KR_E_FAIL;
    return m_view->GrantControl(callId(call), grant);
}

long CorvaViewClient::RequestControl(bool request) { return m_view ? m_view->RequestControl(request) : KR_E_FAIL; }
long CorvaViewClient::StartControl() { return m_view ? m_view->StartControl() : KR_E_FAIL; }
long CorvaViewClient::StopControl() { return m_view ? m_view->StopControl() : KR_E_FAIL; }

long CorvaViewClient::RequestMedia(kruint32 fourCC, bool request)
{
    return m_view ? m_view->RequestMedia(fourCC, request) : KR_E_FAIL;
}

long CorvaViewClient::GrantMedia(const QString &call, kruint32 fourCC, bool grant)
{
    const long hr = m_view ? m_view->GrantMedia(callId(call), fourCC, grant) : KR_E_FAIL;
    if (call == m_localCallGuid) {
        RequestMedia(fourCC, grant);
        if (!grant)
            QEventMediaGranted(call, fourCC, false);
    }
    return hr;
}

long CorvaViewClient::AddModerator(const QString &client)
{
    return m_xps->addModerator(client.isEmpty() ? m_clientGuid : client, m_sessionGuid, this);
}

long CorvaViewClient::RemoveModerator(const QString &client)
{
    return m_xps->removeModerator(client.isEmpty() ? m_clientGuid : client, m_sessionGuid, this);
}

long CorvaViewClient::SlotXpsModeratorStatus(const bool ok, const QString &client, const bool moderator)
{
    if (!ok)
        return KR_E_FAIL;
    if (!client.isEmpty() && client.compare(m_clientGuid, Qt::CaseInsensitive) != 0) {
        QString call;
        const long lookup = m_host->findParticipantByClientGuid(client, &call);
        if (KR_FAILED(lookup))
            return lookup;
        m_host->setParticipantAttributeByGuid(call, CorvaViewClientHost::AttributeModerator, moderator);
        SendClientCommand(call, QStringLiteral("moderator"),
                          moderator ? QStringLiteral("true") : QStringLiteral("false"));
        return lookup;
    }
    m_isLocalModerator = moderator;
    if (m_host->setLocalParticipantAttribute(CorvaViewClientHost::AttributeModerator, moderator))
        emit SignalLocalIsModeratorChanged();
    updatePresentationInformation();
    return KR_E_FAIL;
}

long CorvaViewClient::SlotSendChat(const QString &call, const QString &text)
{
    if (!m_dataConnected || !m_view)
        return KR_E_FAIL;
    return m_view->SendChat(callId(call), text);
}

long CorvaViewClient::SlotSendCommand(const QString &call, const QString &text)
{
    if (!m_dataConnected || !m_view)
        return KR_E_FAIL;
    return m_view->SendCommand(callId(call), text);
}

long CorvaViewClient::SlotSendWhiteboardData(const QUuid &call, const QByteArray &data, bool hello)
{
    if (!m_dataConnected || !m_view)
        return KR_E_FAIL;
    return m_view->SendWhiteboardData(call, data, hello);
}

long CorvaViewClient::sendCommandText(const QString &call, const QString &text)
{
    return m_view ? m_view->SendCommand(callId(call), text) : KR_E_FAIL;
}

long CorvaViewClient::SendClientCommand(const QString &call, const QString &name, const QString &value)
{
    return sendCommandText(call, QStringLiteral("c:") + name + QLatin1Char(':') + value);
}

long CorvaViewClient::SendClientCommand(const QString &call, const QString &name, int value)
{
    return SendClientCommand(call, name, QString::number(value));
}

long CorvaViewClient::SendVersionCommand(const QString &call)
{
    return sendCommandText(call, QStringLiteral("v:5.0.62.20:") + Kr::osVersionText() + QStringLiteral("::"));
}

long CorvaViewClient::SendStatusCommand(const QString &call, const QString &text)
{
    if (!m_view || text.isEmpty())
        return KR_E_FAIL;
    if (call.isEmpty()) {
        if (text == m_lastStatusText)
            return KR_S_FALSE;
        m_lastStatusText = text;
    }
    return sendCommandText(call, QStringLiteral("s:") + text);
}

long CorvaViewClient::SlotHangUp()
{
    if (m_view)
        m_view->StopPresentation();
    QEventMyStatusPresenter(false, false, false);
    updatePresentationInformation();
    m_presentCheckPassed = false;
    m_presenterCallGuid.clear();
    m_controlCallGuid.clear();
    m_isLocalModerator = m_presentationGranted = m_isLocalPresenter = m_isPresenting = m_isPresentingDesktop = false;
    m_presentationVisible = m_presentationMinimized = m_dataConnected = m_encrypted = m_isHost = false;
    m_accountType = AccountUnknown;
    return m_view ? m_view->HangUp() : KR_E_FAIL;
}
