#include "mainwindow/hosts/sessionswindowhost.h"

#include "sharingclient/corvaviewcall.h"
#include "sharingclient/corvaviewclient.h"

#include "app/core/skin.h"
#include "mainwindow/meeting/dialcontroller.h"
#include "mainwindow/meeting/meetingsession.h"
#include "mainwindow/tq4.h"
#include "mainwindow/tq4class.h"
#include "preferences/setup.h"
#include "qmlui/data/krsessiontablelink.h"
#include "service/xps.h"
#include "sessions/dialogbeguest.h"
#include "sessions/dialogguestprompt.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"
#include "sessions/wizardhostsession.h"
#include "sessions/wizardinvite.h"

SessionsWindowHost::SessionsWindowHost(tq4 &window, MeetingSession &session, DialController &dial)
    : m_window(window), m_session(session), m_dial(dial), m_link(new KR::KrSessionTableLink(this))
{
    m_beGuest = new DialogBeGuest(&m_window);
    m_guestPrompt = new DialogGuestPrompt(&m_window);
    m_recorder = new DialogRecord(*this, nullptr, this);
    SessionListDockWidget *dock = sessionList();
    SessionTableView *view = tableView();
    if (!dock || !view)
        return;
    dock->setHost(this);
    dock->setTableView(view);
    view->enableSorting(true);
    connect(view, &SessionTableView::SignalSessionAdded, m_link, &KR::KrSessionTableLink::SignalSessionAdded);
    connect(view, &SessionTableView::SignalSessionUpdated, m_link, &KR::KrSessionTableLink::SignalSessionUpdated);
    connect(view, &SessionTableView::SignalSessionRemoved, m_link, &KR::KrSessionTableLink::SignalSessionRemoved);
    connect(view, &SessionTableView::SignalListLoadingFinished, m_link,
            &KR::KrSessionTableLink::SignalListLoadingFinished);
    connect(view, &SessionTableView::SignalSelectSession, &m_dial, &DialController::SlotSelectPlannedSession);
    connect(view, qOverload<const CPlannedSession &>(&SessionTableView::SignalJoinSession), &m_dial,
            &DialController::SlotJoinPlannedSession);
    // The dock's help panel is answered by the diagnostics controller (diagnosticswiring.cpp).
}

SessionsWindowHost::~SessionsWindowHost()
{
    if (SessionListDockWidget *dock = sessionList())
        dock->clearHost();
    delete m_hostWizard.data();
    delete m_invite.data();
}

SessionTableView *SessionsWindowHost::tableView() const
{
    return m_window.form().listSessions ? qobject_cast<SessionTableView *>(m_window.form().listSessions) : nullptr;
}

QString SessionsWindowHost::askJoinAccessCode()
{
    if (!m_beGuest || !m_beGuest->askAccessCode())
        return QString();
    return m_beGuest->accessCode();
}

Xps *SessionsWindowHost::xps() { return Xps::instance(); }

SessionListDockWidget *SessionsWindowHost::sessionList()
{
    return qobject_cast<SessionListDockWidget *>(m_window.form().dockSessions);
}

CAccountInfo SessionsWindowHost::currentAccount() { return Setup::currentAccount(); }
CAccountInfo SessionsWindowHost::serviceAccount() { return Xps::instance()->account(); }
bool SessionsWindowHost::isAccountSet() { return Xps::instance()->isAccountSet(); }
bool SessionsWindowHost::isPhoneEnabled() { return Setup::isPhoneEnabled(); }
bool SessionsWindowHost::isHostInstall() { return Skin::isHostInstall(); }
bool SessionsWindowHost::isInCall() { return m_session.isInCall(); }
CActiveSession SessionsWindowHost::activeSession() { return m_session.activeSession(); }
QString SessionsWindowHost::currentAccessCode() { return m_session.activeSession().accessCode; }

QString SessionsWindowHost::webServerAddress()
{
    QString url = Xps::instance()->webServerUrl().toString();
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QString SessionsWindowHost::publicWebAddress() { return QStringLiteral("https://") + Skin::serviceWebHost(); }

QWidget *SessionsWindowHost::mainWindow() { return &m_window; }

void SessionsWindowHost::dial(const QString &accessCode, bool voice, bool data, bool remember)
{
    if (!accessCode.trimmed().isEmpty())
        m_dial.Dial(accessCode.trimmed(), voice, data, remember);
}

void SessionsWindowHost::showInviteWizard(const QString &accessCode, const QString &text)
{
    delete m_invite.data();
    m_invite = new WizardInvite(this, &m_window, accessCode, text);
}

void SessionsWindowHost::actionHostSession()
{
    delete m_hostWizard.data();
    m_hostWizard = new WizardHostSession(this, &m_window);
}

void SessionsWindowHost::actionJoinSession() { m_dial.SlotActionJoinSession(); }

void SessionsWindowHost::actionAddSession()
{
    if (SessionListDockWidget *dock = sessionList())
        dock->addSession(&m_window);
}

void SessionsWindowHost::attachRecorder(CorvaViewClient *client)
{
    if (!client || !m_recorder)
        return;
    m_recorder->setClient(client);
    connect(client->call(), &CorvaViewCall::SignalConnected, m_recorder, &DialogRecord::SlotCVConnected);
    connect(client->call(), &CorvaViewCall::SignalDisconnected, m_recorder, &DialogRecord::SlotCVDisconnected);
}
