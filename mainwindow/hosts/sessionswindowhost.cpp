/*
 * Ties the session list, the recordings docks and the meeting dialogs to the window's dialler,
 * service and recorder. The constructor makes the join dialogs and the recorder; attachDocks has
 * to follow once the form has its docks and tables, and routes the tables' choices to the dialler
 * and recorder and their room changes to m_link. Both join questions share m_keptAccessCode, which
 * keepJoinAccessCode fills and an accepted dialog clears. The host and invite wizards are built
 * anew on each request, replacing the one before.
 */
#include "mainwindow/hosts/sessionswindowhost.h"

#include "sharingclient/corvaviewclient.h"

#include "app/core/skin.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "meeting/meetingsession.h"
#include "mainwindow/tq4.h"
#include "mainwindow/tq4class.h"
#include "platform/krhresult.h"
#include "preferences/setup.h"
#include "service/cplannedsession.h"
#include "qmlui/data/krsessiontablelink.h"
#include "service/xps.h"
#include "sessions/dialogbeguest.h"
#include "sessions/dialogfiles.h"
#include "sessions/dialogguestprompt.h"
#include "sessions/recordeddockwidget.h"
#include "sessions/recordedtableview.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"
#include "sessions/videodockwidget.h"
#include "sessions/wizardhostsession.h"
#include "sessions/wizardinvite.h"

SessionsWindowHost::SessionsWindowHost(tq4 &window, MeetingSession &session, DialController &dial, Setup *setup,
                                       Xps *service)
    : m_window(window), m_session(session), m_dial(dial), m_setup(setup), m_service(service), m_link(new KR::KrSessionTableLink(this))
{
    // Both join dialogs are children of the window, which deletes them. The guarded pointers turn
    // null when that happens, hence the tests before later uses.
    m_beGuest = new DialogBeGuest(&m_window);
    m_guestPrompt = new DialogGuestPrompt(&m_window);
    // The prompt is the window's child and may end after this host is gone.
    m_guestPrompt->setOnDone([self = QPointer<SessionsWindowHost>(this)] {
        if (self)
            self->hideForModalDialog(false);
    });
    m_recorder = new DialogRecord(*this, nullptr, this);
}

// The form is built after this host: the docks take their tables once it exists.
void SessionsWindowHost::attachDocks()
{
    if (m_docksAttached)
        return;
    // A second pass would double the connections, and one join would then dial twice. The flag is
    // set before the docks are looked up, so calling this before the form exists uses up the only
    // chance to attach them.
    m_docksAttached = true;
    // Comes before the session list is checked, so the recordings docks are attached even when
    // that list or its table is absent.
    attachRecordingDocks();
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
    // The signal is overloaded; qOverload picks the variant that carries the planned meeting, as a
    // bare member pointer would be ambiguous.
    connect(view, qOverload<const CPlannedSession &>(&SessionTableView::SignalJoinSession), &m_dial,
            &DialController::SlotJoinPlannedSession);
    // The dock's help panel is answered by the diagnostics controller (diagnosticswiring.cpp).
}

// Both recordings docks take their tables. A selected recording's number goes into the join
// fields, then to the recorder; playback, renaming and deleting go to the recorder, which asks
// "Recording Info" or for a confirmation first. Queued: a table's press or menu finishes first.
void SessionsWindowHost::attachRecordingDocks()
{
    const struct {
        RecordingsDockBase *dock;
        QTableView *table;
        bool sorting;
    } docks[] = {{recordingsDock(), m_window.form().listRecordings, true},
                 {videosDock(), m_window.form().listVideos, false}};
    for (const auto &d : docks) {
        // The cast gives null for a missing table and for one of another class. That pair is
        // skipped and the loop still attaches the other dock.
        auto *table = qobject_cast<RecordedTableView *>(d.table);
        if (!d.dock || !table)
            continue;
        d.dock->setHost(this);
        table->enableSorting(d.sorting);
        d.dock->setTableView(table);
        // Local copies let the lambda below capture plain pointers instead of this host. The
        // recorder is also the connection's context object, so the lambda stops running once the
        // recorder is destroyed.
        DialogRecord *recorder = m_recorder;
        DialController *dial = &m_dial;
        connect(table, &RecordedTableView::SignalSelectSession, recorder,
                [dial, recorder](const CRecordedSession &r) {
                    dial->setNumberText(r.h);
                    recorder->SlotSelectSession(r);
                }, Qt::QueuedConnection);
        connect(table, qOverload<const CRecordedSession &>(&RecordedTableView::SignalJoinSession), recorder,
                &DialogRecord::SlotJoinSession, Qt::QueuedConnection);
        connect(table, &RecordedTableView::SignalEditSession, recorder, &DialogRecord::SlotEditSession,
                Qt::QueuedConnection);
        connect(table, &RecordedTableView::SignalRemoveSession, recorder, &DialogRecord::SlotRemoveSession,
                Qt::QueuedConnection);
    }
}

RecordedDockWidget *SessionsWindowHost::recordingsDock() const
{
    return qobject_cast<RecordedDockWidget *>(m_window.form().dockRecordings);
}

VideoDockWidget *SessionsWindowHost::videosDock() const
{
    return qobject_cast<VideoDockWidget *>(m_window.form().dockVideos);
}

void SessionsWindowHost::showFileManager()
{
    // Asked on each request, so a manager made earlier does not open for an account that is no
    // longer a host. No service counts as no host.
    if (!m_service || !m_service->account().isHost)
        return;
    // The manager is reused between requests; the guarded pointer makes a new one only if the old
    // one was destroyed.
    if (!m_files)
        m_files = new DialogFiles(&m_window, this);
    m_files->showDialog();
}

SessionsWindowHost::~SessionsWindowHost()
{
    // The docks belong to the form and still exist here, so they must drop their pointer to this
    // host before it goes. The casts give both entries the one base type that the braced list
    // needs.
    for (RecordingsDockBase *dock : {static_cast<RecordingsDockBase *>(recordingsDock()),
                                     static_cast<RecordingsDockBase *>(videosDock())})
        if (dock)
            dock->clearHost();
    if (SessionListDockWidget *dock = sessionList())
        dock->clearHost();
    // The wizards hold a pointer to this host but are children of the window, so they would
    // outlive it if not deleted here. For a wizard already gone the pointer is null, and deleting
    // null does nothing.
    delete m_hostWizard.data();
    delete m_invite.data();
}

SessionTableView *SessionsWindowHost::tableView() const
{
    return m_window.form().listSessions ? qobject_cast<SessionTableView *>(m_window.form().listSessions) : nullptr;
}

QString SessionsWindowHost::askJoinAccessCode()
{
    if (!m_beGuest)
        return QString();
    // A cancel put the last accepted code back in the field; a kept one comes first.
    if (!m_keptAccessCode.isEmpty())
        m_beGuest->setNumber(m_keptAccessCode);
    // A cancel returns before the kept code is cleared, so the next question offers it again.
    if (!m_beGuest->askAccessCode())
        return QString();
    m_keptAccessCode.clear();
    return m_beGuest->accessCode();
}

void SessionsWindowHost::keepJoinAccessCode(const QString &accessCode)
{
    // A blank code becomes empty here and so wipes the one kept before, while the dialogs' fields
    // stay as they are. " 123 " is kept as "123".
    m_keptAccessCode = accessCode.trimmed();
    if (m_keptAccessCode.isEmpty())
        return;
    // A dialog open now shows it at once.
    if (m_beGuest)
        m_beGuest->setNumber(m_keptAccessCode);
    if (m_guestPrompt)
        m_guestPrompt->setNumber(m_keptAccessCode);
}

void SessionsWindowHost::hideForModalDialog(bool hide) { m_window.HideForModalDialog(hide); }

Xps *SessionsWindowHost::xps() { return m_service; }

SessionListDockWidget *SessionsWindowHost::sessionList()
{
    return qobject_cast<SessionListDockWidget *>(m_window.form().dockSessions);
}

// The setup's account and the service's account are separate answers. Without a service the second
// is a default-constructed CAccountInfo, and isAccountSet returns false.
CAccountInfo SessionsWindowHost::currentAccount() { return Setup::currentAccount(); }
CAccountInfo SessionsWindowHost::serviceAccount() { return m_service ? m_service->account() : CAccountInfo(); }
bool SessionsWindowHost::isAccountSet() { return m_service && m_service->isAccountSet(); }
bool SessionsWindowHost::isPhoneEnabled() { return Setup::isPhoneEnabled(); }
bool SessionsWindowHost::isHostInstall() { return Skin::isHostInstall(); }
bool SessionsWindowHost::isInCall() { return m_session.isInCall(); }
CActiveSession SessionsWindowHost::activeSession() { return m_session.activeSession(); }
QString SessionsWindowHost::currentAccessCode() { return m_session.activeSession().accessCode; }

QString SessionsWindowHost::webServerAddress()
{
    QString url = m_service ? m_service->webServerUrl().toString() : QString();
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QString SessionsWindowHost::publicWebAddress() { return QStringLiteral("https://") + Skin::serviceWebHost(); }

QWidget *SessionsWindowHost::mainWindow() { return &m_window; }

void SessionsWindowHost::dial(const QString &accessCode, bool voice, bool data, bool remember)
{
    // A code of blanks is dropped silently; any other is dialled without its outer spaces.
    if (!accessCode.trimmed().isEmpty())
        m_dial.Dial(accessCode.trimmed(), voice, data, remember);
}

void SessionsWindowHost::showInviteWizard(const QString &accessCode, const QString &text)
{
    // Replaces a wizard that is still open, so at most one exists. The old one is destroyed at
    // once, so this must not be called from inside that wizard's own code.
    delete m_invite.data();
    m_invite = new WizardInvite(this, &m_window, accessCode, text);
}

void SessionsWindowHost::actionHostSession()
{
    // The same replacement as for the invite wizard: after two requests in a row only the second
    // wizard is left, and what was entered in the first is lost.
    delete m_hostWizard.data();
    m_hostWizard = new WizardHostSession(this, &m_window);
}

void SessionsWindowHost::actionJoinSession() { m_dial.SlotActionJoinSession(); }

void SessionsWindowHost::actionAddSession()
{
    if (SessionListDockWidget *dock = sessionList())
        dock->addSession(&m_window);
}

void SessionsWindowHost::actionInvite()
{
    QString code;
    QString text;
    if (isInCall()) {
        code = currentAccessCode();
        CPlannedSession planned;
        SessionListDockWidget *dock = sessionList();
        // Zero counts as found, so the test is >= 0 and not a plain truth test. The planned
        // meeting's text is read only after a match, and otherwise stays empty.
        if (dock && !code.isEmpty() && dock->sessionByAccessCode(code, &planned) >= 0)
            text = planned.displayText();
    }
    // Also reached outside a call, where both strings are empty and the wizard opens without a
    // meeting.
    showInviteWizard(code, text);
}

long SessionsWindowHost::editPlannedSession(CPlannedSession &session, QWidget *parent)
{
    SessionListDockWidget *dock = sessionList();
    // The meeting is passed on by address, so the dock can change the caller's object in place.
    // Without a dock it is untouched and the result is KR_E_FAIL.
    return dock ? dock->editSession(&session, parent) : KR_E_FAIL;
}

void SessionsWindowHost::runGuestPrompt()
{
    if (!m_guestPrompt)
        return;
    const bool accepted = m_guestPrompt->prompt(m_keptAccessCode);
    // Hidden after a cancel as well as after an acceptance, which is why the answer is stored
    // first. A cancel then leaves the kept code for the next prompt.
    m_guestPrompt->hide();
    if (!accepted)
        return;
    m_keptAccessCode.clear();
    if (m_guestPrompt->addShortcuts()) {
        if (m_setup)
            m_setup->setDefaultShortcutLinks();
    }
    // The fields are read after the dialog was hidden, so hiding it must not reset them.
    m_dial.SlotGuestPromptAccepted(m_guestPrompt->accessCode(), m_guestPrompt->displayName(), m_guestPrompt->email());
}

void SessionsWindowHost::actionRecordings()
{
    if (!m_recorder)
        return;
    // Starting is tried first, then stopping; set-up is reached only when the recorder allows
    // neither.
    if (m_recorder->canStartRecording())
        m_recorder->startRecording(false);
    else if (m_recorder->canStopRecording())
        m_recorder->requestStopRecording();
    else
        m_recorder->initialize();
}

void SessionsWindowHost::retranslate()
{
    if (m_beGuest)
        m_beGuest->retranslate();
    if (m_guestPrompt)
        m_guestPrompt->retranslate();
    if (m_recorder)
        m_recorder->retranslate();
    if (m_hostWizard)
        m_hostWizard->retranslate();
    if (m_invite)
        m_invite->retranslate();
}

// These three answer false while there is no recorder.
bool SessionsWindowHost::canRecord() { return m_recorder && m_recorder->isRecordingAllowed(); }
bool SessionsWindowHost::canStartRecording() { return m_recorder && m_recorder->canStartRecording(); }
bool SessionsWindowHost::canStopRecording() { return m_recorder && m_recorder->canStopRecording(); }

void SessionsWindowHost::startRecording()
{
    // Passes true where actionRecordings passes false, so the two ways of starting are not
    // interchangeable.
    if (m_recorder)
        m_recorder->startRecording(true);
}

void SessionsWindowHost::stopRecording()
{
    if (m_recorder)
        m_recorder->requestStopRecording();
}

void SessionsWindowHost::initialize()
{
    if (m_recorder)
        m_recorder->initialize();
}

void SessionsWindowHost::manageMyLibrary()
{
    if (m_recorder)
        m_recorder->manageMyLibrary();
}

void SessionsWindowHost::attachRecorder(CorvaViewClient *client)
{
    // A null client is ignored: it does not detach the client set earlier.
    if (!client || !m_recorder)
        return;
    m_recorder->setClient(client);
}
