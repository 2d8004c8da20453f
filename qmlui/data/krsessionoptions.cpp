/*
 * Turns scene requests into calls on the scene's hosts and the sharing, whiteboard and service
 * links, and turns their events back into signals without state, so a listener reads the getters
 * again after each one. An object does nothing useful until start() has stored the scene, taken
 * the room and participant lists and made the connections. Actions mostly return before the result
 * is known; it comes back through the Slot methods. SlotConnectedCall is the centre: it sets the
 * in-progress flag and resets the sharing, whiteboard and hand state between calls. Flags are
 * written before the signal that announces them, because handlers connected directly read them
 * during the emit.
 */
#include "qmlui/data/krsessionoptions.h"

#include <QtCore/QTimer>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/startup/krstate.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"
#include "qmlui/data/kraudiocontrol.h"
#include "qmlui/data/krparticipantlist.h"
#include "qmlui/data/krrecorderlink.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krservicelink.h"
#include "qmlui/data/krsessionlist.h"
#include "qmlui/data/krsharinglink.h"
#include "qmlui/data/krwhiteboardlink.h"

namespace KR {

// Replaces the header's initial true, so a new object counts as unmuted. The scene stays null
// here; classBegin or the other constructor supplies it.
KrSessionOptions::KrSessionOptions(QObject *parent) : QObject(parent)
{
    m_myVoipMuted = false;
    emit myVoipMuteChanged();
    m_feedbackTitle = tr("Feedback");
}

// Delegates first, so the QObject base and the fields are complete before start() makes
// connections to this object.
KrSessionOptions::KrSessionOptions(KrScene *scene, QObject *parent) : KrSessionOptions(parent)
{
    start(scene);
}

void KrSessionOptions::classBegin()
{
    // An object made in code already has its scene. Running start() a second time would make every
    // connection twice, and each event would then be handled twice.
    if (!m_scene)
        start(KrScene::of(this));
}

// Without a scene nothing is set up, not even the page objects; with a scene but no host only the
// page objects are made. Links are looked up once, at this moment: a sharing client, whiteboard or
// recorder that appears later is not followed.
void KrSessionOptions::start(KrScene *scene)
{
    m_scene = scene;
    if (!m_scene)
        return;
    // A scene that has a host must also have its sharing and account hosts, since both are used
    // below without a test. The links they return may be null, and each is tested.
    if (IKrSceneHost *h = scene->host()) {
        scene->registerSessionOptions(this);
        m_roomList = h->roomList();
        m_participants = h->participants();
        if (MeetingSession *session = h->session())
            connect(session, &MeetingSession::inCallChanged, this, &KrSessionOptions::SlotConnectedCall);
        connect(scene, &KrScene::SignalLocalMuted, this, &KrSessionOptions::SlotLocalMutedChanged);
        connect(scene, &KrScene::SignalControlRejected, this, &KrSessionOptions::SlotControlRejected);
        connect(scene, &KrScene::SignalControlAccepted, this, &KrSessionOptions::SlotControlAccepted);
        connect(scene, &KrScene::SignalControlGranted, this, &KrSessionOptions::SlotControlGranted);
        connect(scene, &KrScene::SignalRequestedPresentation, this, &KrSessionOptions::SlotRequestedPresentation);
        connect(scene, &KrScene::SignalLocalParticipantHandGranted, this,
                &KrSessionOptions::SlotLocalParticipantHandGrandted);
        connect(scene, &KrScene::SignalLocalParticipantHandRaised, this,
                &KrSessionOptions::SlotLocalParticipantHandRaised);
        connect(scene, &KrScene::SignalConnectFail, this, &KrSessionOptions::SlotConnectFail);
        if (KrSharingLink *s = scene->sharingHost()->sharingClient()) {
            connect(s, &KrSharingLink::SignalDisplayChanged, this, &KrSessionOptions::SlotDisplayChanged);
            connect(s, &KrSharingLink::SignalPausePresentation, this, &KrSessionOptions::SlotPresentationPaused);
            connect(s, &KrSharingLink::SignalPresentationGranted, this, &KrSessionOptions::SlotPresentationGranted);
            connect(s, &KrSharingLink::SignalMyStatusPresenter, this, &KrSessionOptions::SlotMyStatusPresenter);
        }
        if (MeetingCapabilities *c = h->capabilities())
            connect(c, &MeetingCapabilities::changed, this, &KrSessionOptions::SlotLocalIsModeratorChanged);
        if (KrWhiteboardLink *wb = scene->sharingHost()->whiteboard()) {
            // Queued, so the slot runs from the event loop after the whiteboard's own code has
            // returned, and reads the presenter's call GUID as it stands then. The started signal
            // below is connected directly and can therefore overtake it; SlotWbPresenterChanged
            // ignores whichever of the two brings no change.
            connect(wb, &KrWhiteboardLink::SignalPresenterChanged, this, &KrSessionOptions::SlotWbPresenterChanged,
                    Qt::QueuedConnection);
            connect(wb, &KrWhiteboardLink::SignalWhiteboardPresentationStarted, this,
                    &KrSessionOptions::SlotWbPresentationStarted);
            // Signal to signal: the paused state is not copied here, and isWbSharingPaused asks
            // the whiteboard each time.
            connect(wb, &KrWhiteboardLink::SignalPresentationPausedChanged, this,
                    &KrSessionOptions::wbSharingPausedChanged);
        }
        if (KrServiceLink *x = scene->accountHost()->service()) {
            connect(x, &KrServiceLink::SignalXpsLock, this, &KrSessionOptions::SlotXpsLockChanged);
            connect(x, &KrServiceLink::SignalXpsUnLock, this, &KrSessionOptions::SlotXpsUnlockChanged);
        }
        if (KrRecorderLink *recorder = scene->sharingHost()->recordDialog())
            connect(recorder, &KrRecorderLink::SignalRecordStartConfirmedChanged, this,
                    &KrSessionOptions::isRecordingSessionChanged);
        if (m_participants)
            connect(m_participants, &KrParticipantList::presenterChanged, this, &KrSessionOptions::presenterChanged);
    }
    makePageApis();
}

// These accessors give null or false without a scene, and callers test the result instead of
// m_scene. They ask the scene on each call, so no host pointer is kept that could go stale.
IKrSceneHost *KrSessionOptions::sceneHost() const { return m_scene ? m_scene->host() : nullptr; }
IKrSceneCallHost *KrSessionOptions::sceneCallHost() const { return m_scene ? m_scene->callHost() : nullptr; }
IKrSceneAudioHost *KrSessionOptions::sceneAudioHost() const { return m_scene ? m_scene->audioHost() : nullptr; }
IKrSceneAccountHost *KrSessionOptions::sceneAccountHost() const { return m_scene ? m_scene->accountHost() : nullptr; }
IKrSceneSharingHost *KrSessionOptions::sceneSharingHost() const { return m_scene ? m_scene->sharingHost() : nullptr; }
MeetingSession *KrSessionOptions::sceneSession() const { return m_scene ? m_scene->session() : nullptr; }
bool KrSessionOptions::sceneInCall() const { return m_scene && m_scene->inCall(); }
MeetingCapabilities *KrSessionOptions::sceneCapabilities() const { return m_scene ? m_scene->capabilities() : nullptr; }

bool KrSessionOptions::localUserMay(MeetingCapabilities::Action action) const
{
    return m_scene && m_scene->localUserMay(action);
}

MeetingRoster *KrSessionOptions::roster() const { return sceneHost() ? sceneHost()->roster() : nullptr; }

CParticipant *KrSessionOptions::localParticipant() const
{
    MeetingRoster *r = roster();
    return r ? r->localParticipant() : nullptr;
}

KrWhiteboardLink *KrSessionOptions::whiteboard() const
{
    return sceneSharingHost() ? sceneSharingHost()->whiteboard() : nullptr;
}

// Defined here and not in the header, where QWidget is only declared: QScopedPointer needs the
// complete type to delete the support bar.
KrSessionOptions::~KrSessionOptions() = default;

KrSharingLink *KrSessionOptions::sharing() const
{
    return sceneSharingHost() ? sceneSharingHost()->sharingClient() : nullptr;
}

// --- Properties and getters -----------------------------------------------------------------------

bool KrSessionOptions::isPresenter() const
{
    // Asks the session each time. This is separate from m_presentationGranted, which only
    // remembers the last grant event.
    const MeetingSession *session = sceneSession();
    return session && session->isLocalPresenter();
}
bool KrSessionOptions::isWbSharingPaused() const
{
    KrWhiteboardLink *wb = sceneSharingHost() ? sceneSharingHost()->whiteboard() : nullptr;
    return wb && wb->isPresentationPaused();
}

QString KrSessionOptions::wbPresenterCallGuid() const
{
    KrWhiteboardLink *wb = sceneSharingHost() ? sceneSharingHost()->whiteboard() : nullptr;
    return wb ? wb->whiteboardPresenterCallGuid() : QString();
}
bool KrSessionOptions::hasPresenter() const { return sceneCallHost() && sceneCallHost()->hasPresenter(); }
bool KrSessionOptions::isRecordingSession() const
{
    return sceneSharingHost() && sceneSharingHost()->isRecordingSession();
}

bool KrSessionOptions::canRecord() const
{
    KrServiceLink *x = sceneAccountHost() ? sceneAccountHost()->service() : nullptr;
    return x && x->account().premium;
}

bool KrSessionOptions::canMic() const
{
    // Three conditions must hold together: the account has voice enabled, a sharing link exists,
    // and its active session has v set.
    KrServiceLink *x = sceneAccountHost() ? sceneAccountHost()->service() : nullptr;
    return x && x->account().voipEnabled && sharing() && sharing()->activeSession().v;
}

// The list is held by a QPointer, which turns null when the list is destroyed, so the count then
// falls to 0.
int KrSessionOptions::rowCount() const { return m_roomList ? m_roomList->rowCount() : 0; }

bool KrSessionOptions::isLocalParticipantHost()
{
    const MeetingCapabilities *c = sceneCapabilities();
    return c && c->isHost(QString());
}

bool KrSessionOptions::isModeratorFull()
{
    const MeetingCapabilities *c = sceneCapabilities();
    return c && c->isModerator(QString());
}

bool KrSessionOptions::isModeratorLimited()
{
    const MeetingCapabilities *c = sceneCapabilities();
    return c && c->isModerationLimited();
}
bool KrSessionOptions::isValidatedGuest() { return sharing() && sharing()->activeSession().valGuest; }
bool KrSessionOptions::isAutoRecorded() { return sharing() && sharing()->activeSession().ar; }

bool KrSessionOptions::isHandRaiseGranted()
{
    // Reads the attribute on the local participant in the roster, not m_handRaised: a hand can be
    // raised and not yet accepted. raiseHand clears this attribute before it asks again.
    CParticipant *local = localParticipant();
    return local && local->attribute(HandRaiseAccepted);
}

bool KrSessionOptions::isPresentationPaused()
{
    KrSharingLink *s = sharing();
    if (!s)
        return false;
    if (isPresenter())
        return s->queryIsPresenting();
    return s->remoteDisplayUnknown();
}

bool KrSessionOptions::isWbPresenterLocal()
{
    CParticipant *local = localParticipant();
    // The whiteboard's GUID is in upper case, so the local one is converted before the comparison;
    // otherwise the same GUID in lower case would not match.
    return local && local->callGuid().toUpper() == wbPresenterCallGuid();
}

bool KrSessionOptions::isSessionLocked() { return sharing() && sharing()->isSessionLocked(); }
bool KrSessionOptions::isGuestParticipantListAllowed()
{
    return sceneCallHost() && sceneCallHost()->isGuestParticipantListAllowed();
}

bool KrSessionOptions::isCurrentSessionOpen()
{
    if (!sharing() || !m_roomList)
        return false;
    // Finds the active meeting's row by its pin, which may differ from the list's current row. A
    // meeting that is not among the user's rooms counts as not open, and the range test keeps
    // itemAt from being called with an invalid index.
    const int row = m_roomList->indexOfAccessCode(sharing()->activeSession().pin);
    if (row < 0 || row >= m_roomList->rowCount())
        return false;
    return m_roomList->itemAt(row).isOpen;
}

QString KrSessionOptions::currentAccessCode() { return sharing() ? sharing()->activeSession().pin : QString(); }
QString KrSessionOptions::currentSessionName() { return sharing() ? sharing()->activeSession().title : QString(); }
QString KrSessionOptions::currentPresenterName() { return m_participants ? m_participants->currentPresenter() : QString(); }
QString KrSessionOptions::lastDialedNumber()
{
    return sceneCallHost() ? sceneCallHost()->lastDialedNumber() : QString();
}

bool KrSessionOptions::GetRecLimitControls()
{
    // False until SlotConnectedCall has set m_inProgress, even if the link already holds session
    // data.
    return m_inProgress && sharing() && sharing()->activeSession().recLimitControl;
}

// --- Joining and leaving --------------------------------------------------------------------------

bool KrSessionOptions::askDisconnectAndDial()
{
    // Called only during a call and after the caller has checked for a call host; the window and
    // account hosts are used without a test. On a refusal the current call stays up and the login
    // inputs are enabled again, so the user can make another choice.
    if (Kr::confirmYesNo(tr("Disconnect and dial the selected room?"), sceneHost()->window()))
        return true;
    sceneAccountHost()->enableLoginInputs();
    return false;
}

void KrSessionOptions::startSession(const QString &code)
{
    if (!sceneCallHost())
        return;
    // With no call up the code is dialled at once, without a question. During a call the user must
    // agree first, and the old call is hung up before the new one is dialled.
    if (!sceneInCall()) {
        sceneCallHost()->dial(code, true, true, true);
        return;
    }
    if (!askDisconnectAndDial())
        return;
    sceneCallHost()->hangUp(-1, false);
    sceneCallHost()->dial(code, true, true, true);
    sceneCallHost()->refreshWebView();
}

void KrSessionOptions::startGuestSession(const QString &code, const QString &name, const QString &email,
                                         const QString &)
{
    // The fourth argument is ignored; this overload only accepts callers that pass one.
    startGuestSession(code, name, email);
}

void KrSessionOptions::startGuestSession(const QString &code, const QString &name, const QString &email)
{
    if (!sceneCallHost())
        return;
    QString dial = code;
    // Splits off a suffix that starts with "rs", but only from index 6 on. "123456rs" has it at 6,
    // so "123456" is dialled and auto remote is enabled for it; "12345rs" has it at 5 and is
    // dialled whole. A code without "rs" gives -1 and is also left whole.
    const int rs = code.indexOf(QLatin1String("rs"));
    if (rs > 5) {
        dial = code.left(rs);
        sceneCallHost()->enableAutoRemote(dial);
    }
    if (sceneInCall()) {
        if (!askDisconnectAndDial())
            return;
        sceneCallHost()->hangUp(-1, false);
    }
    // The code, alias and email must all be stored before dialNow, which is given no arguments.
    // They are written only after the question above, so a refusal leaves the previous values in
    // place.
    sceneCallHost()->setPendingDial(dial);
    KrState::setAccountAlias(name);
    KrState::setAccountEmail(email);
    sceneCallHost()->dialNow();
}

void KrSessionOptions::leaveSession()
{
    if (sceneCallHost())
        sceneCallHost()->actionDisconnect();
}

void KrSessionOptions::endSession(bool end)
{
    if (sceneCallHost())
        sceneCallHost()->actionDisconnectAll(end);
}

void KrSessionOptions::endSession() { endSession(true); }

void KrSessionOptions::leaveSessionPromptForEnd()
{
    if (sceneCallHost())
        sceneCallHost()->leavePromptForEnd();
}

// --- Presenter, controller, moderators ------------------------------------------------------------

void KrSessionOptions::makePresenter(const QString &callGuid)
{
    // Only a result of 0 counts as success. A failure, or a missing participant list (-1), also
    // clears the GUID remembered from an earlier presenter.
    const long hr = m_participants ? m_participants->makePresenter(callGuid, true) : -1;
    m_lastPresenterCallGuid = hr == 0 ? callGuid : QString();
}

void KrSessionOptions::stopCurrentPresenter()
{
    if (sceneCallHost())
        sceneCallHost()->actionStopPresentation();
    if (m_participants)
        m_participants->stopCurrentPresenter();
    // Uses the remembered GUID, so the right is withdrawn even when the grant has already ended.
    // It is converted here because SlotPresentationGranted and makePresenter store it as received.
    if (KrSharingLink *s = sharing())
        s->grantPresentation(m_lastPresenterCallGuid.toUpper(), false);
}

void KrSessionOptions::makeController(const QString &callGuid)
{
    m_controllerCallGuid = callGuid.toUpper();
    KrSharingLink *s = sharing();
    if (!s)
        return;
    // Only the presenter's client can hand over control: anybody else asks it to.
    if (isPresenter())
        s->grantControl(m_controllerCallGuid, true);
    else
        s->sendClientCommand(s->grantedPresenterCallGuid(), QStringLiteral("remotecontrol"), m_controllerCallGuid);
}

void KrSessionOptions::stopCurrentController()
{
    // Names the controller that the link reports, not m_controllerCallGuid, so control that was
    // not given through makeController can be revoked too. The command goes to the granted
    // presenter.
    if (KrSharingLink *s = sharing())
        s->sendClientCommand(s->grantedPresenterCallGuid(), QStringLiteral("revokecontrol"), s->controllerCallGuid());
    hideRemoteSupportBar();
}

void KrSessionOptions::hideRemoteSupportBar()
{
    // Hidden, not deleted: this also runs from the click of the bar's own button, and the next
    // grant shows the same widget again.
    if (m_remoteSupportBar)
        m_remoteSupportBar->hide();
}

void KrSessionOptions::SlotControlGranted(bool granted)
{
    // The bar belongs to the presenter whose screen is being controlled. A withdrawn grant, or a
    // grant seen by anyone else, hides it.
    if (!sceneHost() || !isPresenter() || !granted) {
        hideRemoteSupportBar();
        return;
    }
    if (!m_remoteSupportBar) {
        // Made at the first grant and kept. It has no parent, so it is a window of its own and
        // m_remoteSupportBar owns it; the layout and button are its children and go with it.
        auto *bar = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                             Qt::CustomizeWindowHint);
        m_remoteSupportBar.reset(bar);
        bar->setFixedSize(176, 26);
        bar->setAttribute(Qt::WA_TranslucentBackground);
        auto *layout = new QVBoxLayout(bar);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *button = new QPushButton(QIcon(QStringLiteral(":/Images/Resources/media_stop_red.png")),
                                       tr("Stop Remote Support"), bar);
        button->setToolTip(tr("Click to Stop Remote Support"));
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this] {
            // Control is revoked first, while there is still a granted presenter to address the
            // command to; the next call takes that grant away.
            stopCurrentController();
            stopCurrentPresenter();
        });
    }
    m_remoteSupportBar->move(2, 1);
    m_remoteSupportBar->show();
}

void KrSessionOptions::grantModeratorRights(const QString &clientGuid)
{
    KrSharingLink *s = sharing();
    // The right is checked here too, so a page that offers the action to a user without it has no
    // effect.
    if (s && localUserMay(MeetingCapabilities::Action::GrantModerator))
        s->addModerator(clientGuid);
}

void KrSessionOptions::removeModeratorRights(const QString &clientGuid)
{
    KrSharingLink *s = sharing();
    if (s && localUserMay(MeetingCapabilities::Action::GrantModerator))
        s->removeModerator(clientGuid);
}

// --- Hand raising and voice -----------------------------------------------------------------------

void KrSessionOptions::raiseHand()
{
    // The flag changes before the link is looked up, so the hand shows as raised at once, without
    // waiting for an answer.
    m_handRaised = true;
    emit raiseHandChanged();
    KrSharingLink *s = sharing();
    if (!s)
        return;
    // Clears what an earlier raise left behind before asking again: the media grant, then the
    // accepted attribute in the local roster, then a "hand"/"done" command. Without this,
    // isHandRaiseGranted could still answer true for the old grant while the new request waits.
    // The request itself must come last.
    s->grantMedia(s->localCallGuid(), KrSharingLink::MediaHand, false);
    if (MeetingRoster *r = roster())
        r->setParticipantAttribute(r->localParticipant(), HandRaiseAccepted, false);
    s->sendClientCommand(QString(), QStringLiteral("hand"), QStringLiteral("done"));
    s->requestMedia(KrSharingLink::MediaHand, true);
}

void KrSessionOptions::lowerHand()
{
    m_handRaised = false;
    emit raiseHandChanged();
    if (KrSharingLink *s = sharing())
        s->requestMedia(KrSharingLink::MediaHand, false);
}

void KrSessionOptions::setHandRaiseListShown(bool shown)
{
    if (shown == m_handRaiseListShown)
        return;
    m_handRaiseListShown = shown;
    emit handRaiseListShownChanged();
}

void KrSessionOptions::SlotLocalParticipantHandRaised(bool raised)
{
    // Only records the announced state. Unlike raiseHand and lowerHand it sends no request, so an
    // announcement does not start another round.
    m_handRaised = raised;
    emit raiseHandChanged();
}

// The moderator's grant reached this client already; granting the right to one's own call again
// would make the data server ask for the hand once more, and an automatic accept would answer it
// for ever. The buttons only show the accepted state.
void KrSessionOptions::SlotLocalParticipantHandGrandted(bool granted)
{
    Q_UNUSED(granted);
    emit raiseHandGrantedChanged();
}

void KrSessionOptions::muteMyVoip()
{
    // Leaves m_myVoipMuted alone; the flag follows when the scene announces the change to
    // SlotLocalMutedChanged.
    if (sceneAudioHost())
        sceneAudioHost()->setLocalParticipantMuted(true);
}

void KrSessionOptions::unmuteMyVoip()
{
    if (sceneAudioHost())
        sceneAudioHost()->setLocalParticipantMuted(false);
}

void KrSessionOptions::muteSpeakers(bool mute)
{
    // Telephony's ringer; without telephony there is nothing to silence.
    if (KrAudioControl *audio = sceneAudioHost() ? sceneAudioHost()->audio() : nullptr)
        audio->setRingerMuted(mute);
}

void KrSessionOptions::SlotLocalMutedChanged(bool muted)
{
    // An announcement of the known state stops here, so the signal is emitted only for a real
    // change.
    if (muted == m_myVoipMuted)
        return;
    m_myVoipMuted = muted;
    emit myVoipMuteChanged();
}

// --- Meeting lock ---------------------------------------------------------------------------------

void KrSessionOptions::lockSession()
{
    const int answer = Kr::confirmDialog(tr("Are you sure you want to lock this meeting?  Anyone that gets "
                                            "disconnected will not be able to re-enter once the meeting is locked."),
                                         sceneHost() ? sceneHost()->window() : nullptr, true,
                                         QMessageBox::Yes | QMessageBox::No);
    KrServiceLink *x = sceneAccountHost() ? sceneAccountHost()->service() : nullptr;
    if (answer == QMessageBox::Yes && x)
        x->lock();
    else if (answer != QMessageBox::Yes)
        emit unlockSessionComplete(); // the scene resets its lock button
}

void KrSessionOptions::unlockSession()
{
    if (KrServiceLink *x = sceneAccountHost() ? sceneAccountHost()->service() : nullptr)
        x->unlock();
}

void KrSessionOptions::toggleLockSession()
{
    // Locking asks for confirmation and unlocking does not. The state comes from the sharing link,
    // not from a flag kept here.
    if (isSessionLocked())
        unlockSession();
    else
        lockSession();
}

void KrSessionOptions::SlotXpsLockChanged(bool, const QString &)
{
    // The arguments are not used: the first signal makes the scene read isSessionLocked again, the
    // second tells it that the request was answered.
    emit sessionLockedChanged();
    emit lockSessionComplete();
}

void KrSessionOptions::SlotXpsUnlockChanged(bool, const QString &)
{
    emit sessionLockedChanged();
    emit unlockSessionComplete();
}

// --- Screen sharing -------------------------------------------------------------------------------

void KrSessionOptions::startSharing(bool)
{
    // Runs in two passes when no call is up. The first dials the current room, or the first one if
    // none is chosen, and connects this method to inCallChanged; the second is started by that
    // signal, finds the call up and presents. The bool only makes the signature fit the signal.
    MeetingSession *session = sceneSession();
    if (!sceneCallHost() || !session)
        return;
    if (session->isInCall()) {
        // The host is looked up again after the 300 ms, since it may have gone by then. With this
        // object as context, the timer does not fire once the object is destroyed.
        QTimer::singleShot(300, this, [this] {
            if (IKrSceneCallHost *h = sceneCallHost())
                h->actionStartPresentation();
        });
        // Ends the wait made by the first pass; otherwise every later change of the call would
        // start sharing again. It does nothing when no such connection exists.
        disconnect(session, &MeetingSession::inCallChanged, this, qOverload<bool>(&KrSessionOptions::startSharing));
        return;
    }
    if (!m_roomList || m_roomList->rowCount() == 0)
        return;
    if (!m_roomList->currentItem())
        m_roomList->setCurrentIndex(0);
    if (const KrSessionItem *room = m_roomList->currentItem())
        startSession(room->accessCode);
    // Once, however often the button is pressed before the call is up.
    connect(session, &MeetingSession::inCallChanged, this, qOverload<bool>(&KrSessionOptions::startSharing),
            Qt::UniqueConnection);
}

void KrSessionOptions::startSharing() { startSharing(false); }

void KrSessionOptions::pauseSharing(bool)
{
    MeetingSession *session = sceneSession();
    if (!sceneCallHost() || !session)
        return;
    // A toggle during a call: it pauses if the presentation is granted and running, and starts it
    // otherwise. The resume methods below lead here too, so calling one while presenting pauses.
    // Outside a call it dials the current room and waits for the signal as startSharing does, but
    // does not pick a room itself.
    if (session->isInCall()) {
        KrSharingLink *s = sharing();
        if (m_presentationGranted && s && s->queryIsPresenting()) {
            sceneCallHost()->actionPausePresentation();
            emit presentationPaused();
        } else {
            sceneCallHost()->actionStartPresentation();
            emit presentationResume();
        }
        disconnect(session, &MeetingSession::inCallChanged, this, qOverload<bool>(&KrSessionOptions::pauseSharing));
        return;
    }
    if (!m_roomList || !m_roomList->currentItem())
        return;
    startSession(m_roomList->currentItem()->accessCode);
    connect(session, &MeetingSession::inCallChanged, this, qOverload<bool>(&KrSessionOptions::pauseSharing),
            Qt::UniqueConnection);
}

void KrSessionOptions::pauseSharing() { pauseSharing(false); }
void KrSessionOptions::resumeSharing(bool) { pauseSharing(false); }
void KrSessionOptions::resumeSharing() { pauseSharing(false); }

void KrSessionOptions::stopSharing(bool)
{
    if (sceneCallHost())
        sceneCallHost()->actionStopPresentation();
}

void KrSessionOptions::stopSharing() { stopSharing(false); }

void KrSessionOptions::showSharingDialog(bool)
{
    MeetingSession *session = sceneSession();
    if (!session || !session->isInCall())
        return;
    disconnect(session, &MeetingSession::inCallChanged, this, qOverload<bool>(&KrSessionOptions::showSharingDialog));
    if (KrSharingLink *s = sharing()) {
        s->justShowShareDialog(true);
        s->justShowShareDialog(false);
    }
}

void KrSessionOptions::showSharingDialog() { showSharingDialog(false); }

void KrSessionOptions::sendFloater(int kind) { emit showFloaterBox(kind); }

void KrSessionOptions::emitConnectedChanged()
{
    // SlotConnectedCall can emit connectedChanged once more, so listeners must accept it twice in
    // a row.
    emit connectedChanged();
    SlotConnectedCall(false);
}

void KrSessionOptions::emitEnableJoinButton(bool enabled)
{
    // The flag is the inverse of the argument: enabled true means offline false.
    m_offlineMode = !enabled;
    emit offlineModeChanged();
}

// --- Events ---------------------------------------------------------------------------------------

void KrSessionOptions::SlotConnectedCall(bool)
{
    if (!sceneHost())
        return;
    sceneAccountHost()->enableLoginInputs();
    KrSharingLink *s = sharing();
    // The signal's argument is ignored and the link is asked, so emitConnectedChanged can pass
    // false during a call and still get the right state. A true result also means that s is not
    // null, which the later use of it relies on.
    m_inProgress = s && s->isInCall();
    if (m_inProgress) {
        // Each call starts without a grant, so one from the previous meeting cannot carry over.
        m_presentationGranted = false;
        emit presenterChanged();
        sceneAccountHost()->hideLoginAfterLoginIfRequested();
        sceneAccountHost()->closeSplashScreen();
    }
    sceneHost()->showAllWindows();
    // While the audio tuner is visible this announcement is held back; the rest of the method
    // still runs.
    if (!sceneAudioHost()->isAudioTunerVisible())
        emit connectedChanged();
    if (m_inProgress) {
        const CActiveSession session = s->activeSession();
        // A participant who is not the host takes over the session's moj as mute state: with moj
        // true and the flag false, the flag becomes true and is announced. A host keeps the
        // present state.
        if (!session.host && session.moj != m_myVoipMuted) {
            m_myVoipMuted = session.moj;
            emit myVoipMuteChanged();
        }
    } else {
        m_wbShowing = false;
        // The call is over, so the whiteboard state is cleared here without waiting for the
        // whiteboard to report it. A later report of "not present" then matches the flag and is
        // ignored.
        if (m_wbSharing) {
            m_wbSharing = false;
            m_wbPresenterName.clear();
            m_wbPresenterCallGuid.clear();
            sceneHost()->highlightParticipant(nullptr);
            emit wbSharingChanged();
            emit sharedScreenSplitChanged();
        }
        m_presentationGranted = false;
        emit presenterChanged();
        m_handRaised = false;
        emit raiseHandChanged();
    }
    emit sessionLockedChanged();
    hideRemoteSupportBar();
}

void KrSessionOptions::SlotDisplayChanged(quint32, quint32, quint32) { emit presentationResume(); }
void KrSessionOptions::SlotPresentationPaused() { emit presentationPaused(); }
void KrSessionOptions::SlotLocalIsModeratorChanged()
{
    // A change of the local user's rights is shown during a meeting; joining one reads them.
    if (m_inProgress)
        emit isModeratorChanged();
}
void KrSessionOptions::SlotControlRejected() { emit remoteControlRejected(); }
void KrSessionOptions::SlotControlAccepted() { emit remoteControlAccepted(); }

void KrSessionOptions::SlotPresentationGranted(const QString &callGuid, bool granted)
{
    if (granted) {
        // Stored only on a grant. A withdrawal keeps the old GUID, which stopCurrentPresenter
        // still needs.
        m_lastPresenterCallGuid = callGuid;
        if (sceneHost() && !isPresenter())
            sceneHost()->switchToNormalWindowMode();
    }
    m_presentationGranted = granted;
    emit presenterChanged();
}

void KrSessionOptions::SlotRequestedPresentation(bool requested)
{
    // Only a withdrawn request from a user who is not presenting matters: the scene then refreshes
    // its presenter display. A new request changes nothing yet.
    if (!requested && (!sceneHost() || !isPresenter()))
        emit presenterChanged();
}

void KrSessionOptions::SlotMyStatusPresenter(bool presenter, bool presenting, bool presentingDesktop)
{
    if (!presenter)
        return;
    if (presenting || presentingDesktop)
        emit presentationResume();
    else
        emit presentationPaused();
}

void KrSessionOptions::SlotWbPresenterChanged(bool present)
{
    // Comes before the test for a change, so the showing flag drops even when sharing was already
    // recorded as ended.
    if (!present)
        m_wbShowing = false;
    if (present == m_wbSharing)
        return;
    m_wbSharing = present;
    MeetingRoster *r = roster();
    if (present) {
        CParticipant *p = nullptr;
        if (r)
            r->findParticipantByCallGuid(wbPresenterCallGuid(), &p);
        // A presenter who is not in the roster leaves the name and GUID as they were, but sharing
        // is still announced below. Finding p means there is a roster and therefore a host, so
        // sceneHost() needs no test here. The window changes mode only for somebody else's
        // whiteboard.
        if (p) {
            m_wbPresenterName = p->displayName();
            m_wbPresenterCallGuid = p->callGuid();
            sceneHost()->highlightParticipant(p);
            if (p != r->localParticipant())
                sceneHost()->switchToNormalWindowMode();
        }
    } else {
        m_wbPresenterName.clear();
        m_wbPresenterCallGuid.clear();
        if (sceneHost())
            sceneHost()->highlightParticipant(nullptr);
    }
    emit wbSharingChanged();
    emit sharedScreenSplitChanged();
}

void KrSessionOptions::SlotWbPresentationStarted(bool started)
{
    // Showing is set first because the call below may return early when sharing is already known.
    m_wbShowing = started;
    SlotWbPresenterChanged(started);
}

void KrSessionOptions::SlotConnectFail(int code, const QString &message)
{
    if (sceneAccountHost())
        sceneAccountHost()->enableLoginInputs();
    // The signals carry no arguments, so the code and text must be stored before connectError;
    // listeners fetch them with errorCode and errorMessage.
    m_errorCode = code;
    m_errorMessage = message;
    emit connectError();
    emit connectedChanged();
}

} // namespace KR

#include "moc_krsessionoptions.cpp"
