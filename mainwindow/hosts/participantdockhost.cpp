/*
 * Answers the participant docks, the participant menu and the roster by delegating: roles come
 * from the session and the rights controller, muting goes to the moderation controller, and
 * commands go to the sharing client's presentation. The client, dock and whiteboard arrive later
 * through setters and may be missing or destroyed at any time, so they are held as guarded
 * pointers and tested before use. The dock and the whiteboard are also wired to each other here,
 * and that wiring is rebuilt whenever either is set.
 */
#include "mainwindow/hosts/participantdockhost.h"

#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"
#include "mainwindow/controllers/moderationcontroller.h"
#include "mainwindow/controllers/rightscontroller.h"
#include "mainwindow/tq4.h"
#include "panels/participants/participantlistdockwidget.h"
#include "service/xps.h"
#include "sharingclient/corvaviewclient.h"
#include "whiteboard/window/whiteboardwindow.h"

ParticipantDockHost::ParticipantDockHost(tq4 &window, MeetingSession &session, MeetingRoster &roster,
                                         ModerationController &moderation, RightsController &rights, Xps *service)
    : m_window(window)
    , m_session(session)
    , m_roster(roster)
    , m_moderation(moderation)
    , m_rights(rights)
    , m_service(service)
{
}

CActiveSession ParticipantDockHost::activeSession() const { return m_session.activeSession(); }
bool ParticipantDockHost::isLocalModerator() const { return m_session.isLocalModerator(); }
bool ParticipantDockHost::isLocalHost() const { return m_session.isLocalHost(); }
// Whether the local user presents comes from the rights controller, while presenterCallGuid reads
// the granted presenter from the session.
bool ParticipantDockHost::isLocalPresenter() const { return m_rights.isLocalPresenter(); }
bool ParticipantDockHost::isPresentationGranted() const { return m_rights.hasPresenter(); }
// Without a sharing client nobody can present, so the answer is false.
bool ParticipantDockHost::canPresent() const { return m_client && m_client->CanPresent(); }
QString ParticipantDockHost::localCallGuid() const { return m_session.localCallGuid(); }
QString ParticipantDockHost::presenterCallGuid() const { return m_session.grantedPresenterCallGuid(); }

bool ParticipantDockHost::isMicMuted() const { return m_session.isMicMuted(); }
void ParticipantDockHost::setPhoneMuted(bool muted) { m_moderation.SetPhoneMuted(muted); }

// The roster writes the local participant's flags into state, and a negative result means there is
// nothing to send. The client is tested first, so the roster is not even asked without one.
void ParticipantDockHost::sendStatus(const QString &targetCallGuid)
{
    QString state;
    if (m_client && m_roster.getLocalParticipantFlags(&state) >= 0)
        m_client->presentation()->SendStatusCommand(targetCallGuid, state);
}

void ParticipantDockHost::sendChat(const QString &callGuid, const QString &text)
{
    if (m_client)
        m_client->presentation()->SlotSendChat(callGuid, text);
}

void ParticipantDockHost::muteParticipant(CParticipant *participant, bool muted)
{
    m_moderation.MuteRemoteParticipant(participant, muted);
}

void ParticipantDockHost::setParticipantMuted(CParticipant *participant, bool muted)
{
    m_moderation.SetParticipantMuted(participant, muted);
}

void ParticipantDockHost::startPresentation() { m_rights.SlotActionStartPresentation(); }
void ParticipantDockHost::stopPresentation() { m_rights.SlotActionStopPresentation(); }

void ParticipantDockHost::grantControl(const QString &callGuid, bool grant)
{
    if (m_client)
        m_client->presentation()->GrantControl(callGuid, grant);
}

void ParticipantDockHost::grantPresentation(const QString &callGuid, bool grant)
{
    if (m_client)
        m_client->presentation()->SlotGrantPresentation(callGuid, grant);
}

// The media code picks the route. HAND is handled by the moderation controller alone and returns
// early; SUPT is first reported to the rights controller and then still sent through the client;
// other codes go straight to the client.
void ParticipantDockHost::grantMedia(const QString &callGuid, quint32 mediaCode, bool grant)
{
    if (mediaCode == RightsController::HAND) {
        m_moderation.GrantHand(callGuid, grant);
        return;
    }
    // This stands outside the client check, so the rights controller hears of the support offer
    // even when no client is there to send it.
    if (mediaCode == RightsController::SUPT)
        m_rights.SupportOffered(callGuid, grant);
    if (m_client)
        m_client->presentation()->GrantMedia(callGuid, mediaCode, grant);
}

void ParticipantDockHost::setShareClipboard(bool share)
{
    if (m_client)
        m_client->SetShareClipboard(share);
}

void ParticipantDockHost::sendClientCommand(const QString &targetCallGuid, const QString &command, const QString &value)
{
    if (m_client)
        m_client->presentation()->SendClientCommand(targetCallGuid, command, value);
}

void ParticipantDockHost::addModerator(const QString &clientGuid)
{
    if (m_client)
        m_client->presentation()->AddModerator(clientGuid);
}

void ParticipantDockHost::removeModerator(const QString &clientGuid)
{
    if (m_client)
        m_client->presentation()->RemoveModerator(clientGuid);
}

void ParticipantDockHost::zap(const QString &callGuidOrChannel)
{
    if (m_service)
        m_service->zap(callGuidOrChannel, nullptr);
}

void ParticipantDockHost::setWhiteboard(KR::WhiteBoardWindow *whiteboard)
{
    // The pointer is stored before joining, because joinSharingList reads the member. Passing null
    // therefore just drops the old connections.
    m_whiteboard = whiteboard;
    joinSharingList();
}

// The whiteboard's sharing menu lists the dock's participants: each one added or removed there, and
// none once the dock was emptied at once.
void ParticipantDockHost::joinSharingList()
{
    // Old connections go first. Otherwise setting the same dock or whiteboard again would connect
    // the signals twice, and each participant would be announced twice to the sharing menu.
    for (const QMetaObject::Connection &connection : qAsConst(m_sharingList))
        QObject::disconnect(connection);
    m_sharingList.clear();
    // Both ends are needed, and they may be set in either order. If setDock comes first, this
    // returns with an empty list, and the later setWhiteboard call makes the three connections.
    if (!m_dock || !m_whiteboard)
        return;
    using KR::WhiteBoardWindow;
    // Each connection handle is kept so that the next call can undo exactly these links and leave
    // other connections between the two windows alone.
    m_sharingList << QObject::connect(m_dock, &ParticipantListDockWidget::SignalParticipantAddedToList, m_whiteboard,
                                      &WhiteBoardWindow::SlotAddParticipantToSharingList);
    m_sharingList << QObject::connect(m_dock, &ParticipantListDockWidget::SignalParticipantRemovedFromList,
                                      m_whiteboard, &WhiteBoardWindow::SlotRemoveParticipant);
    m_sharingList << QObject::connect(m_dock, &ParticipantListDockWidget::SignalListCleared, m_whiteboard,
                                      &WhiteBoardWindow::SlotClearParticipants);
}

void ParticipantDockHost::setWhiteboardLocalUser(const QString &displayName, const QString &callGuid)
{
    if (m_whiteboard)
        m_whiteboard->setLocalUserName(displayName, callGuid);
}

void ParticipantDockHost::flagWhiteboard(bool flag)
{
    // Only a participant who may moderate marks the highlighted participant for the whiteboard.
    if (m_whiteboard && (m_session.isLocalModerator() || m_session.activeSession().modLim))
        m_whiteboard->setParticipantHighlighted(flag);
}

void ParticipantDockHost::removeRemotePointer(const QString &callGuid)
{
    if (m_whiteboard)
        m_whiteboard->removeRemotePointer(callGuid);
}

long ParticipantDockHost::four11Lookup(const QString &number, bool quick, const QString &context, QObject *receiver)
{
    // A result of -1 means no lookup was started because the service is gone. The context is
    // wrapped in a QVariant for the service.
    return m_service ? m_service->four11Lookup(number, quick, QVariant(context), receiver) : -1;
}

QWidget *ParticipantDockHost::menuParent() { return &m_window; }

// An empty target stands for everybody, so this is sendStatus without a single recipient.
void ParticipantDockHost::sendLocalStatus() { sendStatus(QString()); }

void ParticipantDockHost::directoryLookup(const QString &number, const QString &context)
{
    // The dock is the receiver of the answer, so without a dock no lookup is started. The returned
    // value is not used here.
    if (m_dock)
        four11Lookup(number, false, context, m_dock);
}

// Until a client is set, and again once it is destroyed, the sending methods do nothing and
// canPresent answers false.
void ParticipantDockHost::setClient(CorvaViewClient *client) { m_client = client; }

void ParticipantDockHost::setDock(ParticipantListDockWidget *dock)
{
    m_dock = dock;
    joinSharingList();
}
