#include "mainwindow/hosts/scenesharinglink.h"

#include "meeting/meetingsession.h"
#include "sharingclient/corvaviewcall.h"
#include "sharingclient/corvaviewclient.h"
#include "sharingclient/corvaviewpresentation.h"

namespace {
constexpr long kFail = long(0x80004005);
}

SceneSharingLink::SceneSharingLink(CorvaViewClient &client, MeetingSession &session, QObject *parent)
    : KR::KrSharingLink(parent), m_client(&client), m_session(session)
{
    CorvaViewPresentation *presentation = client.presentation();
    connect(client.call(), &CorvaViewCall::SignalLockStatus, this, [this](bool locked) { m_locked = locked; });
    connect(presentation, &CorvaViewPresentation::SignalDisplayChanged, this,
            &KrSharingLink::SignalDisplayChanged);
    connect(presentation, &CorvaViewPresentation::SignalPresentationInformation, this,
            [this](bool, bool, bool, bool presenting) { m_presenting = presenting; });
    connect(presentation, &CorvaViewPresentation::SignalPausePresentation, this, &KrSharingLink::SignalPausePresentation);
    // The meeting learns who presents before the scene hears of the grant, so that the scene's
    // reaction (the mini tool bar's sharing buttons, among others) finds the local user presenting.
    connect(presentation, &CorvaViewPresentation::SignalPresentationGranted, this,
            [this](const QString &callGuid, bool granted) {
                const QString local = m_client ? m_client->call()->localCallGuid() : QString();
                m_session.setGrantedPresenterCallGuid(granted ? callGuid : QString());
                m_session.setLocalPresenter(granted && !callGuid.isEmpty() && callGuid == local);
                emit SignalPresentationGranted(callGuid, granted);
            });
    connect(presentation, &CorvaViewPresentation::SignalMyStatusPresenter, this,
            [this](bool presenter, bool presenting, bool desktop) {
                m_presenting = presenting;
                emit SignalMyStatusPresenter(presenter, presenting, desktop);
            });
}

void SceneSharingLink::callEnded()
{
    // What the client announced belongs to the call that ended: the next meeting starts with
    // nobody presenting, as the first did.
    m_presenting = false;
    m_locked = false;
    m_session.setLocalPresenter(false);
    m_session.setGrantedPresenterCallGuid(QString());
}

// Asked of the sharing client, which forgets the display itself when the presentation or the call
// ends (no display event says so): a display still "known" after either would leave the scene's
// Share Screen button without an action.
bool SceneSharingLink::remoteDisplayUnknown() const
{
    return !m_client || !m_client->presentation()->remoteDisplayKnown();
}

bool SceneSharingLink::isInCall() const { return m_session.isInCall() || (m_client && m_client->call()->isInCall()); }

CActiveSession SceneSharingLink::activeSession() const
{
    return m_client ? m_client->call()->session() : CActiveSession();
}

QString SceneSharingLink::sessionAccessCode() const { return activeSession().accessCode; }
QString SceneSharingLink::localCallGuid() const { return m_client ? m_client->call()->localCallGuid() : QString(); }
QString SceneSharingLink::localClientGuid() const { return activeSession().clientGuid; }
QString SceneSharingLink::grantedPresenterCallGuid() const { return m_session.grantedPresenterCallGuid(); }
QString SceneSharingLink::controllerCallGuid() const
{
    return m_client ? m_client->presentation()->controlCallGuid() : QString();
}

bool SceneSharingLink::hasView() const { return m_client && m_client->view(); }

long SceneSharingLink::grantPresentation(const QString &callGuid, bool grant)
{
    return m_client ? m_client->presentation()->SlotGrantPresentation(callGuid, grant) : kFail;
}

long SceneSharingLink::grantControl(const QString &callGuid, bool grant)
{
    return m_client ? m_client->presentation()->GrantControl(callGuid, grant) : kFail;
}

bool SceneSharingLink::queryIsPresenting()
{
    // The last answer the client announced. Asking it anew would announce the presentation state
    // to every listener on each question the scene's bindings ask.
    return m_presenting;
}

void SceneSharingLink::justShowShareDialog(bool show)
{
    if (m_client)
        m_client->presentation()->JustShowShareDialog(show);
}

long SceneSharingLink::sendClientCommand(const QString &callGuid, const QString &name, const QString &value)
{
    return m_client ? m_client->presentation()->SendClientCommand(callGuid, name, value) : kFail;
}

long SceneSharingLink::addModerator(const QString &clientGuid)
{
    return m_client ? m_client->presentation()->AddModerator(clientGuid) : kFail;
}

long SceneSharingLink::removeModerator(const QString &clientGuid)
{
    return m_client ? m_client->presentation()->RemoveModerator(clientGuid) : kFail;
}

long SceneSharingLink::grantMedia(const QString &callGuid, quint32 media, bool grant)
{
    return m_client ? m_client->presentation()->GrantMedia(callGuid, media, grant) : kFail;
}

long SceneSharingLink::requestMedia(quint32 media, bool request)
{
    return m_client ? m_client->presentation()->RequestMedia(media, request) : kFail;
}

// The scene's playback controls command the recorder terminal through the sharing client.
void SceneSharingLink::recorderPause(bool pause)
{
    if (m_client)
        m_client->RecorderPause(pause);
}

void SceneSharingLink::recorderPlay(bool play)
{
    if (m_client)
        m_client->RecorderPlay(play);
}

void SceneSharingLink::recorderJumpTo(int position)
{
    if (m_client)
        m_client->RecorderJumpTo(position);
}
