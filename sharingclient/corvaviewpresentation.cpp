// Presentation, remote control and media rights, moderation, and the meeting's chat, command
// and whiteboard traffic. GUI thread only.
#include "sharingclient/corvaviewpresentation.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"
#include "app/startup/krstateengine.h"
#include "corvaview/base/krsleep.h"
#include "corvaview/icorvaview.h"
#include "platform/krhresult.h"
#include "sharingclient/corvapresenter.h"
#include "sharingclient/corvaviewcallstate.h"
#include "sharingclient/corvaviewclienthost.h"

// Keeps track of who may present, who holds remote control and what this client is showing, and
// turns the window's requests into library calls. Requests go to m_state.view, while the on...
// methods record a change in the flags and announce it as a signal; some requests call those
// methods themselves, so that the window need not wait for the library. The ways to start sharing
// run prepareToPresent first, except JustStartPresentation. While presenting, one options panel
// stands on each screen, and a screen change ends the presentation. Many paths finish in
// updatePresentationInformation, which sends the window a snapshot of the flags.
CorvaViewPresentation::CorvaViewPresentation(CorvaViewCallState &state, CorvaPresenter *presenter, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_presenter(presenter)
{
    watchScreens();
}

// The panels hold callbacks that capture this object, and a QPointer does not delete what it
// points to, so they have to be removed here.
CorvaViewPresentation::~CorvaViewPresentation() { deleteSharingOptionWidgets(); }

// Only sets fields: nothing is sent to the library or announced, and the panels,
// m_presentCheckPassed and the shared m_state stay as they are.
void CorvaViewPresentation::reset()
{
    m_presenterCallGuid.clear();
    m_controlCallGuid.clear();
    // Forgetting the last status lets SendStatusCommand send the same text again.
    m_lastStatusText = QLatin1String("");
    m_controlGrantedToMe = false;
    m_isLocalPresenter = false;
    m_isPresenting = false;
    m_isPresentingDesktop = false;
    m_controlGrantedToSomeone = false;
    m_presentationGranted = false;
    m_driverInstallRequested = false;
    m_presentationVisible = false;
    m_presentationMinimized = false;
    m_remoteWidth = m_remoteHeight = m_remoteBpp = 0;
}

// Drops the rights but leaves the presenting and visibility flags alone, and announces nothing.
void CorvaViewPresentation::clearRights()
{
    m_presenterCallGuid.clear();
    m_controlCallGuid.clear();
    m_controlGrantedToMe = m_isLocalPresenter = m_controlGrantedToSomeone = m_presentationGranted = false;
}

// A change of the screens while presenting stops the presentation. Screens are watched where
// there is a GUI application (not in a console-only process).
void CorvaViewPresentation::watchScreens()
{
    // The cast gives null for a plain QCoreApplication or when no application object exists.
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    // On adding or removing a screen the number passed on is the screen count, while a geometry
    // change passes the screen's index. SlotScreensChanged only logs it.
    const auto count = [] { return QGuiApplication::screens().size(); };
    connect(app, &QGuiApplication::screenAdded, this, [this, count](QScreen *screen) {
        // A screen plugged in later needs its own geometry connections; the loop below covers only
        // those present at construction.
        watchScreen(screen);
        SlotScreensChanged(count());
    });
    connect(app, &QGuiApplication::screenRemoved, this, [this, count] { SlotScreensChanged(count()); });
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
}

void CorvaViewPresentation::watchScreen(QScreen *screen)
{
    // The captured screen is also the sender, so the connection ends with it and the lambda never
    // runs with a dangling pointer.
    const auto changed = [this, screen] { SlotScreensChanged(QGuiApplication::screens().indexOf(screen)); };
    connect(screen, &QScreen::geometryChanged, this, changed);
    connect(screen, &QScreen::availableGeometryChanged, this, changed);
}

bool CorvaViewPresentation::isLocalModerator() const { return m_state.isLocalModerator; }

QString CorvaViewPresentation::presenterCallGuid() const
{
    return m_presentationGranted ? m_presenterCallGuid : QString();
}

// The library's own answer replaces m_isPresenting; without the library the old value stays.
void CorvaViewPresentation::refreshPresenting()
{
    if (!m_state.view)
        return;
    bool presenting = false;
    m_state.view->IsPresenting(presenting);
    m_isPresenting = presenting;
}

long CorvaViewPresentation::updatePresentationInformation()
{
    refreshPresenting();
    // The flags are captured by value, so the signal carries the state as of this call, whatever
    // changes before it is delivered. A method that calls this twice therefore sends two
    // snapshots.
    m_state.announce([this, inCall = m_state.dataCallStarted && m_state.dataConnected, granted = m_presentationGranted,
                      local = m_isLocalPresenter, presenting = m_isPresenting] {
        emit SignalPresentationInformation(inCall, granted, local, presenting);
    });
    return 0;
}

bool CorvaViewPresentation::restartView()
{
    m_state.stateEngine->resetMediaNotices();
    if (!m_state.view)
        return false;
    KR::KRSleep(2000);
    // The pointer is read again after the sleep instead of being carried across it.
    return m_state.view && m_state.view->RestartCapture() == KR_S_OK;
}

bool CorvaViewPresentation::CanPresent()
{
    bool answer = false;
    if (m_state.view)
        m_state.view->CanPresent(answer);
    m_canPresentCache = answer;
    return answer;
}

// Gate in front of presenting. It returns 1 when presenting can go on, 0 when capture was
// restarted because of a driver problem, and KR_E_FAIL when this machine cannot present. The full
// check runs once and is then skipped until SlotHangUp clears m_presentCheckPassed.
long CorvaViewPresentation::prepareToPresent()
{
    // Arms SlotScreensChanged again, since each presentation handles one screen change only.
    m_screensChangedHandled = false;
    if (m_state.view)
        m_state.view->ShowPresentation(false);
    if (m_presentCheckPassed)
        return 1;
    // Set before the check runs, so a call that comes back in here meanwhile returns 1 instead of
    // starting a second check. The failing path below clears it, so the next attempt checks
    // afresh.
    m_presentCheckPassed = true;
    m_canPresentCache = CanPresent();
    if (m_canPresentCache) {
        if (!m_state.stateEngine->hasDriverProblem())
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

long CorvaViewPresentation::SlotStartPresentation(bool autoShare)
{
    long hr = prepareToPresent();
    if (KR_SUCCEEDED(hr)) {
        // Tested again because prepareToPresent also succeeds without the library when the check
        // was passed earlier.
        if (!m_state.view) {
            hr = KR_E_FAIL;
        } else {
            hr = m_state.view->StartPresentation(autoShare);
            refreshPresenting();
        }
    }
    // Sent on failure too, so the window's state matches what really happened.
    updatePresentationInformation();
    return hr;
}

// Skips prepareToPresent altogether and returns 0 whatever the library answers.
long CorvaViewPresentation::JustStartPresentation()
{
    m_screensChangedHandled = false;
    if (m_state.view)
        m_state.view->StartPresentation(false);
    return 0;
}

// The local state and the panels are cleared at once, without waiting for the library to confirm
// and even when there is no library. The right to present is kept; SlotGrantPresentation or
// withdrawPresentation gives it up.
long CorvaViewPresentation::SlotStopPresentation()
{
    const long hr = m_state.view ? m_state.view->StopPresentation() : KR_E_FAIL;
    onMyStatusPresenter(false, false, false);
    updatePresentationInformation();
    return hr;
}

// Stops first and then takes back the request to present. The result is that of the withdrawal,
// not of the stop.
long CorvaViewPresentation::withdrawPresentation()
{
    if (m_state.view)
        m_state.view->StopPresentation();
    onMyStatusPresenter(false, false, false);
    updatePresentationInformation();
    const long hr = m_state.view ? m_state.view->RequestPresentation(false) : KR_E_FAIL;
    updatePresentationInformation();
    return hr;
}

long CorvaViewPresentation::requestPresentation()
{
    const long hr = m_state.view ? m_state.view->RequestPresentation(true) : KR_E_FAIL;
    updatePresentationInformation();
    return hr;
}

// Four cases. Revoking the local call stops the presentation and, if the right was never held,
// also withdraws the request. Granting the local call changes nothing here until
// onPresentationGranted confirms it. Granting another call is reported at once, and revoking
// another call is only passed on. In each case the library is then told, if there is one.
long CorvaViewPresentation::SlotGrantPresentation(const QString &call, bool grant)
{
    if (call == m_state.localCallGuid) {
        if (!grant) {
            if (!m_isLocalPresenter)
                withdrawPresentation();
            SlotStopPresentation();
        }
    } else if (grant) {
        // Reported without waiting for the library; its confirmation repeats it.
        onPresentationGranted(call, true);
    }
    if (!m_state.view)
        return KR_E_FAIL;
    return m_state.view->GrantPresentation(CorvaViewCallState::callId(call), grant);
}

// Can run twice for one grant, first from SlotGrantPresentation and then on the library's
// confirmation, so whatever is added here must bear repeating.
void CorvaViewPresentation::onPresentationGranted(const QString &call, bool granted)
{
    m_presenterCallGuid = granted ? call : QString();
    m_presentationGranted = granted;
    m_isLocalPresenter = granted && call == m_state.localCallGuid;
    // Without the local right nothing can be presented from here, so the flag and the panels go
    // together.
    if (!m_isLocalPresenter)
        m_isPresenting = false;
    if (m_isLocalPresenter)
        SlotSharingOptionsPinned(true);
    else
        deleteSharingOptionWidgets();
    m_state.host->setParticipantAttributeByGuid(call, CorvaViewClientHost::AttributePresenter, granted);
    m_state.announce([this, call, granted] { emit SignalPresentationGranted(call, granted); });
    updatePresentationInformation();
    // The presentation view stays only while somebody else holds the right. It is hidden when the
    // right comes to the local call and when it is revoked.
    if (!(m_presentationGranted && !m_isLocalPresenter) && m_state.view)
        m_state.view->ShowPresentation(false);
}

void CorvaViewPresentation::onStopPresentation()
{
    // Ignored unless the local call holds the right; then the right is given up through the same
    // path as a local revocation.
    if (m_isLocalPresenter)
        SlotGrantPresentation(m_state.localCallGuid, false);
}

void CorvaViewPresentation::onMyStatusPresenter(bool presenter, bool presenting, bool desktop)
{
    // Only presenting and desktop count as a change. After SlotStopPresentation has set both to
    // false, a later report of the same from the library ends here and is not announced twice.
    if (presenting == m_isPresenting && desktop == m_isPresentingDesktop)
        return;
    m_isPresenting = presenting;
    m_isPresentingDesktop = desktop;
    // Panels are rebuilt at each change, so going from presenting to desktop does not leave two on
    // a screen.
    deleteSharingOptionWidgets();
    if (presenting || desktop) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (QScreen *screen : screens) {
            QWidget *panel = m_state.host->createSharingOptionsPanel(m_state.parentWidget);
            // A host that makes no panel for one screen is not asked for the rest.
            if (!panel)
                break;
            const QRect area = screen->geometry();
            // Centred on the top edge of its own screen. For a 1920 wide screen starting at x 1920
            // and a 400 wide panel, x is 1920 + (1920 - 400) / 2 = 2680.
            panel->move(area.left() + (area.width() - panel->width()) / 2, area.top());
            panel->raise();
            panel->show();
            // The dialog opens from the event loop, after the panel's own handling is done.
            const QPointer<QWidget> origin(panel);
            m_state.host->connectSharingOptionsPanel(
                panel,
                [this] {
                    QMetaObject::invokeMethod(
                        this, [this] { JustShowShareDialog(); }, Qt::QueuedConnection);
                },
                [this, origin](bool pinned) { pinSharingOptionPanels(origin, pinned); });
            m_sharingOptionWidgets.append(panel);
        }
    }
    m_state.announce(
        [this, presenter, presenting, desktop] { emit SignalMyStatusPresenter(presenter, presenting, desktop); });
}

// The panels are deleted on the spot, not through deleteLater, so this must not be reached from
// inside a panel's own handler. Entries whose panel is already gone are null, and deleting null
// does nothing.
void CorvaViewPresentation::deleteSharingOptionWidgets()
{
    for (const QPointer<QWidget> &panel : qAsConst(m_sharingOptionWidgets))
        delete panel.data();
    m_sharingOptionWidgets.clear();
}

void CorvaViewPresentation::onDisplayChanged(quint32 width, quint32 height, quint32 bpp)
{
    // A repeated report of the same size and depth is dropped, so it neither shows the
    // presentation again nor reaches the window.
    if (width == m_remoteWidth && height == m_remoteHeight && bpp == m_remoteBpp)
        return;
    m_remoteWidth = width;
    m_remoteHeight = height;
    m_remoteBpp = bpp;
    updatePresentationInformation();
    if (m_state.view)
        m_state.view->ShowPresentation(true);
    m_state.announce([this, width, height, bpp] { emit SignalDisplayChanged(width, height, bpp); });
}

void CorvaViewPresentation::onROIChanged(qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    updatePresentationInformation();
    m_state.announce([this, left, top, right, bottom] { emit SignalROIChanged(left, top, right, bottom); });
}

void CorvaViewPresentation::onPresentationVisible(bool visible, bool minimized)
{
    if (visible == m_presentationVisible && minimized == m_presentationMinimized)
        return;
    m_presentationVisible = visible;
    m_presentationMinimized = minimized;
    m_state.announce([this, visible, minimized] { emit SignalPresentationVisible(visible, minimized); });
}

// Settles the holder that GrantControl may already have recorded ahead of the library's answer.
void CorvaViewPresentation::onControlGranted(const QString &call, bool granted)
{
    m_controlGrantedToSomeone = granted;
    m_controlGrantedToMe = granted && call == m_state.localCallGuid;
    m_controlCallGuid = granted ? call : QString();
    m_state.announce([this, call, granted] { emit SignalControlGranted(call, granted); });
}

// Keeps no record of the grant; it is only announced.
void CorvaViewPresentation::onMediaGranted(const QString &call, quint32 fourCC, bool granted)
{
    m_state.announce([this, call, fourCC, granted] { emit SignalMediaGranted(call, fourCC, granted); });
}

void CorvaViewPresentation::onEndOfPresentation()
{
    // Zeroing the size makes the next presentation count as new in onDisplayChanged, even at the
    // same size: 1920 by 1080 after 1920 by 1080 would otherwise be dropped as a repeat.
    m_remoteWidth = m_remoteHeight = m_remoteBpp = 0;
    if (m_state.view)
        m_state.view->ShowPresentation(false);
    m_state.announce([this] { emit SignalPausePresentation(); });
}

// Clears the fields directly and announces nothing. Moderator status goes as well, so it does not
// carry over a lost connection.
void CorvaViewPresentation::onDisconnected()
{
    if (m_state.view)
        m_state.view->ShowPresentation(false);
    m_presenterCallGuid.clear();
    m_controlCallGuid.clear();
    m_state.isLocalModerator = false;
    m_presentationGranted = m_isLocalPresenter = m_isPresenting = m_isPresentingDesktop = false;
    m_presentationVisible = m_presentationMinimized = m_controlGrantedToSomeone = m_controlGrantedToMe = false;
}

long CorvaViewPresentation::JustShowShareDialog() { return JustShowShareDialog(false); }

long CorvaViewPresentation::JustShowShareDialog(bool autoShare)
{
    const long check = prepareToPresent();
    if (KR_FAILED(check))
        return check;
    ICorvaView *view = m_state.view;
    long hr = KR_E_FAIL;
    if (view) {
        // Three ways to the dialog. With the right in hand, presenting starts at once. A
        // moderator, or anyone when session.modLim is set, takes the right if it is free. Everyone
        // else asks for it, including a moderator while another call is presenting, because
        // m_presentationGranted is then true.
        if (m_isLocalPresenter && m_presentationGranted) {
            view->StartPresentation(false);
            hr = view->ShowShareDialog(autoShare);
        } else if ((m_state.isLocalModerator || m_state.session.modLim) && !m_presentationGranted) {
            SlotGrantPresentation(m_state.localCallGuid, true);
            hr = view->ShowShareDialog(autoShare);
        } else {
            view->RequestPresentation(true);
            updatePresentationInformation();
            view->StartPresentation(false);
            hr = view->ShowShareDialog(autoShare);
        }
    }
    refreshPresenting();
    // Read once so that both tests below agree even if the key is released in between. Holding
    // Shift keeps the window's mode and leaves the other windows visible.
    const bool shift = m_state.host->isShiftHeld();
    if (!shift)
        m_state.host->switchToMiniToolbarMode();
    updatePresentationInformation();
    if (!autoShare && !shift)
        m_state.announce([this] { emit SignalHideAllTq4Windows(); });
    m_state.announce([this] { emit SignalPausePresentation(); });
    return hr;
}

long CorvaViewPresentation::SlotShowShareDialog()
{
    const long check = prepareToPresent();
    m_screensChangedHandled = false;
    if (KR_FAILED(check)) {
        updatePresentationInformation();
        return check;
    }
    // With the right already held, presenting starts directly; without it, the code below only
    // obtains the right.
    if (m_isLocalPresenter && m_state.view) {
        // The own right is given up only when starting the presentation failed.
        const long started = m_state.view->StartPresentation(false);
        if (KR_SUCCEEDED(started)) {
            // m_isPresenting must be fresh for the next test, so that the toolbar changes only
            // when the library really is presenting.
            refreshPresenting();
            if (m_isPresenting && !m_state.host->isShiftHeld())
                m_state.host->switchToMiniToolbarMode();
            updatePresentationInformation();
            return 0;
        }
        SlotGrantPresentation(m_state.localCallGuid, false);
        updatePresentationInformation();
        return started;
    }
    if ((m_state.isLocalModerator || m_state.session.modLim) && !m_presentationGranted)
        SlotGrantPresentation(m_state.localCallGuid, true);
    else
        requestPresentation();
    updatePresentationInformation();
    // This is the result of prepareToPresent, so it does not tell whether the right was obtained.
    return check;
}

// The result tells how the lookup of the presenter's name went. KR_E_FAIL from the first branch
// means there was no presenter to look up, and the local call was granted the right without a
// question.
long CorvaViewPresentation::SlotExecAutoShare()
{
    if (m_presenterCallGuid.isEmpty()) {
        SlotGrantPresentation(m_state.localCallGuid, true);
        return KR_E_FAIL;
    }
    // Stands in for the name in the question when the lookup fails or finds an empty one.
    QString name = tr("Someone else");
    QString found;
    const long lookup = m_state.host->findParticipantByCallGuid(m_presenterCallGuid, &found);
    if (KR_SUCCEEDED(lookup) && !found.isEmpty())
        name = found;
    if (m_state.localCallGuid.toUpper() != m_presenterCallGuid
        && Kr::confirmYesNo(tr("%1 is already presenting.  Do you want to present instead?").arg(name),
                            m_state.parentWidget)) {
        // A copy, because SlotGrantPresentation takes its argument by reference and the member can
        // change while the call runs. The old presenter is revoked before the local call is
        // granted.
        const QString presenter = m_presenterCallGuid;
        SlotGrantPresentation(presenter, false);
        SlotGrantPresentation(m_state.localCallGuid, true);
    }
    return lookup;
}

void CorvaViewPresentation::SlotScreensChanged(int screen)
{
    // One display change can raise several screen signals; only the first during a presentation is
    // handled.
    if (!m_isLocalPresenter || m_screensChangedHandled)
        return;
    KrLog::log(QStringLiteral("Screen Configuration Changed during Presentation: %1").arg(screen), 0);
    deleteSharingOptionWidgets();
    // Set before the message box opens: its event loop delivers further screen signals, which
    // would otherwise open more boxes.
    m_screensChangedHandled = true;
    SlotStopPresentation();
    SlotGrantPresentation(m_state.localCallGuid.toUpper(), false);
    QMessageBox box(QMessageBox::Information, tr("Screen Sharing Stopped"),
                    tr("Screen Sharing has been stopped because your display configuration has changed. Changes to "
                       "display configuration must be made prior to screen share. Please try again."),
                    QMessageBox::Ok, m_state.parentWidget,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    Kr::dialogSeam()->exec(&box);
}

// sender() is the object whose signal activated this slot. On a plain call outside a slot it is
// null, and then no panel is skipped.
void CorvaViewPresentation::SlotSharingOptionsPinned(bool pinned) { pinSharingOptionPanels(sender(), pinned); }

void CorvaViewPresentation::pinSharingOptionPanels(const QObject *origin, bool pinned)
{
    for (const QPointer<QWidget> &panel : qAsConst(m_sharingOptionWidgets)) {
        // The panel where the pin was changed already shows it, so only the others are brought in
        // line.
        if (panel && panel.data() != origin)
            m_state.host->setSharingOptionsPanelPinned(panel, pinned);
    }
}

void CorvaViewPresentation::setSharingOptionsText(const QString &text)
{
    for (const QPointer<QWidget> &panel : qAsConst(m_sharingOptionWidgets)) {
        if (panel)
            m_state.host->setSharingOptionsPanelText(panel, text);
    }
}

// Control has one holder at a time. If A holds it and B is granted, the inner call revokes A and
// clears the record, then B is recorded and granted. The recursion is one level deep, because a
// revocation skips this block.
long CorvaViewPresentation::GrantControl(const QString &call, bool grant)
{
    if (grant && !m_controlCallGuid.isEmpty()) {
        const QString holder = m_controlCallGuid; // cleared by the revocation
        GrantControl(holder, false);
    }
    // Recorded before the library answers, and also when there is no library.
    m_controlCallGuid = grant ? call : QString();
    if (!m_state.view)
        return KR_E_FAIL;
    return m_state.view->GrantControl(CorvaViewCallState::callId(call), grant);
}

long CorvaViewPresentation::RequestControl(bool request)
{
    return m_state.view ? m_state.view->RequestControl(request) : KR_E_FAIL;
}

long CorvaViewPresentation::StartControl() { return m_state.view ? m_state.view->StartControl() : KR_E_FAIL; }
long CorvaViewPresentation::StopControl() { return m_state.view ? m_state.view->StopControl() : KR_E_FAIL; }

long CorvaViewPresentation::RequestMedia(quint32 fourCC, bool request)
{
    return m_state.view ? m_state.view->RequestMedia(fourCC, request) : KR_E_FAIL;
}

long CorvaViewPresentation::GrantMedia(const QString &call, quint32 fourCC, bool grant)
{
    const long hr =
        m_state.view ? m_state.view->GrantMedia(CorvaViewCallState::callId(call), fourCC, grant) : KR_E_FAIL;
    // For the local call the request follows the grant: granting also asks for the media, revoking
    // also withdraws the request and is reported at once. The returned code is that of GrantMedia
    // alone.
    if (call == m_state.localCallGuid) {
        RequestMedia(fourCC, grant);
        if (!grant)
            onMediaGranted(call, fourCC, false);
    }
    return hr;
}

// An empty client means the local one, here and in RemoveModerator.
long CorvaViewPresentation::AddModerator(const QString &client)
{
    return m_state.xps->addModerator(client.isEmpty() ? m_state.clientGuid : client, m_state.sessionGuid, this);
}

long CorvaViewPresentation::RemoveModerator(const QString &client)
{
    return m_state.xps->removeModerator(client.isEmpty() ? m_state.clientGuid : client, m_state.sessionGuid, this);
}

long CorvaViewPresentation::SlotXpsModeratorStatus(const bool ok, const QString &client, const bool moderator)
{
    if (!ok)
        return KR_E_FAIL;
    // An empty client or the own GUID, compared without regard to case, goes to the local part
    // below. For anyone else, the call is looked up from the client GUID, and an unknown
    // participant ends it before anything is sent.
    if (!client.isEmpty() && client.compare(m_state.clientGuid, Qt::CaseInsensitive) != 0) {
        QString call;
        const long lookup = m_state.host->findParticipantByClientGuid(client, &call);
        if (KR_FAILED(lookup))
            return lookup;
        m_state.host->setParticipantAttributeByGuid(call, CorvaViewClientHost::AttributeModerator, moderator);
        // The other client learns of the change by command: a new moderator is sent
        // "c:moderator:true".
        SendClientCommand(call, QStringLiteral("moderator"),
                          moderator ? QStringLiteral("true") : QStringLiteral("false"));
        return lookup;
    }
    m_state.isLocalModerator = moderator;
    // Emitted at once, not announced: the window reads the local right back inside the call that
    // changed it (a "moderator" command), and its receiver only reads the flag set above.
    if (m_state.host->setLocalParticipantAttribute(CorvaViewClientHost::AttributeModerator, moderator))
        emit SignalLocalIsModeratorChanged();
    updatePresentationInformation();
    return KR_E_FAIL;
}

// Chat, commands and whiteboard data from the window need the data connection as well as the
// library.
long CorvaViewPresentation::SlotSendChat(const QString &call, const QString &text)
{
    if (!m_state.dataConnected || !m_state.view)
        return KR_E_FAIL;
    return m_state.view->SendChat(CorvaViewCallState::callId(call), text);
}

long CorvaViewPresentation::SlotSendCommand(const QString &call, const QString &text)
{
    if (!m_state.dataConnected || !m_state.view)
        return KR_E_FAIL;
    return m_state.view->SendCommand(CorvaViewCallState::callId(call), text);
}

long CorvaViewPresentation::SlotSendWhiteboardData(const QUuid &call, const QByteArray &data, bool hello)
{
    if (!m_state.dataConnected || !m_state.view)
        return KR_E_FAIL;
    return m_state.view->SendWhiteboardData(call, data, hello);
}

// Shared path of the client's own commands, told apart by their prefix: "c:" for client commands,
// "v:" for the version and "s:" for status. Unlike SlotSendCommand it does not test dataConnected.
long CorvaViewPresentation::sendCommandText(const QString &call, const QString &text)
{
    return m_state.view ? m_state.view->SendCommand(CorvaViewCallState::callId(call), text) : KR_E_FAIL;
}

long CorvaViewPresentation::SendClientCommand(const QString &call, const QString &name, const QString &value)
{
    // Name and value are joined without escaping, so a colon in the name would read as one more
    // separator.
    return sendCommandText(call, QStringLiteral("c:") + name + QLatin1Char(':') + value);
}

long CorvaViewPresentation::SendClientCommand(const QString &call, const QString &name, int value)
{
    return SendClientCommand(call, name, QString::number(value));
}

long CorvaViewPresentation::SendVersionCommand(const QString &call)
{
    return sendCommandText(call, QStringLiteral("v:5.0.62.20:") + Kr::osVersionText() + QStringLiteral("::"));
}

long CorvaViewPresentation::SendStatusCommand(const QString &call, const QString &text)
{
    if (!m_state.view || text.isEmpty())
        return KR_E_FAIL;
    // Repeats are held back only when no call is named: the same text twice in a row gives
    // KR_S_FALSE the second time. A status for a particular call is sent each time and leaves the
    // remembered text alone.
    if (call.isEmpty()) {
        if (text == m_lastStatusText)
            return KR_S_FALSE;
        m_lastStatusText = text;
    }
    return sendCommandText(call, QStringLiteral("s:") + text);
}

// The order matters. Stopping and reporting come first, while the flags still hold their old
// values; were they cleared earlier, onMyStatusPresenter would see no change and leave the panels
// up. The library's HangUp comes last.
long CorvaViewPresentation::SlotHangUp()
{
    if (m_state.view)
        m_state.view->StopPresentation();
    onMyStatusPresenter(false, false, false);
    updatePresentationInformation();
    // Makes the next attempt to present run the full check again.
    m_presentCheckPassed = false;
    m_presenterCallGuid.clear();
    m_controlCallGuid.clear();
    m_state.isLocalModerator = m_presentationGranted = m_isLocalPresenter = m_isPresenting = false;
    m_isPresentingDesktop = false;
    m_presentationVisible = m_presentationMinimized = m_state.dataConnected = m_state.encrypted = false;
    m_state.isHost = false;
    m_state.accountType = AccountUnknown;
    return m_state.view ? m_state.view->HangUp() : KR_E_FAIL;
}

#include "moc_corvaviewpresentation.cpp"
