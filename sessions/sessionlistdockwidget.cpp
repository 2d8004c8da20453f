/*
 * Carries meetings between the web service and the table. User requests run a dialog or a question
 * and then go out to the service; the rows change later, when its answer arrives in the matching
 * slot. New account data empties the table, and a validated account leads to a request for the
 * list that fills it again. The hint panel follows the same events. Host and view are attached
 * separately and either may be absent, so the code tests them before use.
 */
#include "sessions/sessionlistdockwidget.h"

#include <QtGui/QResizeEvent>
#include <QtWidgets/QVBoxLayout>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "panels/participants/krlistmodel.h"
#include "platform/krhresult.h"
#include "service/xps.h"
#include "sessions/isessionshost.h"
#include "sessions/session.h"
#include "sessions/sessiontableview.h"

// Modal runs go through the client's dialog seam, so tests answer them without blocking.
int SessionListDockWidget::runDialog(QDialog *dialog) { return Kr::dialogSeam()->execDialog(dialog); }

// The host starts as null and goes through setHost, which returns at once when one is already
// stored and would then skip the connections.
SessionListDockWidget::SessionListDockWidget(QWidget *parent, ISessionsHost *host)
    : KrDockWidget(parent, QStringLiteral("sessions"))
    , m_host(nullptr)
    , m_model(new KrListModel(1, Qt::ItemIsSelectable | Qt::ItemIsEnabled, this))
{
    setHost(host);
    connect(this, &QDockWidget::topLevelChanged, this, &SessionListDockWidget::SlotDockFloat);
    m_model->setRowCount(0);
}

SessionListDockWidget::~SessionListDockWidget()
{
    // The rows go in the table's own fast way, not one by one with the model.
    if (m_view)
        m_view->clear();
}

void SessionListDockWidget::setHost(ISessionsHost *host)
{
    // The first non-null host stays until clearHost; a repeated call changes nothing, so no signal
    // is connected twice.
    if (m_host || !host)
        return;
    m_host = host;
    if (Xps *xps = m_host ? m_host->xps() : nullptr) {
        m_account = xps->account();
        // Queued delivery runs the slots from the event loop, after the service's emitting code
        // has returned.
        connect(xps, &Xps::SignalXpsAccountInfo, this, &SessionListDockWidget::SlotXpsAccountInfo, Qt::QueuedConnection);
        connect(xps, &Xps::SignalXpsGetSessions, this, &SessionListDockWidget::SlotXpsGetSessions, Qt::QueuedConnection);
        connect(xps, &Xps::SignalXpsAddSession, this, &SessionListDockWidget::SlotXpsAddSession, Qt::QueuedConnection);
        connect(xps, &Xps::SignalXpsUpdateSession, this, &SessionListDockWidget::SlotXpsUpdateSession,
                Qt::QueuedConnection);
        connect(xps, &Xps::SignalXpsRemoveSession, this, &SessionListDockWidget::SlotXpsRemoveSession,
                Qt::QueuedConnection);
    }
    if (m_view)
        m_view->setHost(host);
}

void SessionListDockWidget::clearHost()
{
    // This must precede clearing m_host, through which the service is reached; disconnect(this)
    // drops every connection from the service to this dock.
    if (m_host && m_host->xps())
        m_host->xps()->disconnect(this);
    m_host = nullptr;
    if (m_view)
        m_view->setHost(nullptr);
}

QStandardItemModel *SessionListDockWidget::model() const { return m_model; }

void SessionListDockWidget::setTableView(SessionTableView *view)
{
    m_view = view;
    if (!view)
        return;
    // The owner goes in before setUp because the view takes its collapsed width from the dock. The
    // host may still be null here; setHost passes it on later.
    view->setOwner(this);
    view->setHost(m_host);
    view->setUp(m_model, false);
    if (!m_container && widget() && qobject_cast<QBoxLayout *>(widget()->layout())) {
        // The form prepared the dock's widget: the hint goes above the view there.
        m_container = widget();
        auto *layout = static_cast<QBoxLayout *>(m_container->layout());
        auto *help = new QWidget(m_container);
        layout->insertWidget(0, help);
        // The form may have placed the view in this layout already; indexOf gives -1 when it has
        // not.
        if (layout->indexOf(view) < 0)
            layout->addWidget(view);
        setHelpPanelWidget(help);
    } else if (!m_container) {
        m_container = new QWidget(this);
        auto *layout = new QVBoxLayout(m_container);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *help = new QWidget(m_container);
        layout->addWidget(help);
        layout->addWidget(view);
        setHelpPanelWidget(help);
        setWidget(m_container);
    } else {
        m_container->layout()->addWidget(view);
    }
}

int SessionListDockWidget::sessionCount() const { return m_view ? m_view->sessionCount() : 0; }

// The records come out sorted by access code, the key of the view's map, not in screen order.
// Without a view, out is left untouched.
long SessionListDockWidget::sessions(QList<CPlannedSession> &out) const
{
    if (!m_view)
        return KR_E_FAIL;
    out = m_view->sessions();
    return KR_S_OK;
}

long SessionListDockWidget::sessionByAccessCode(const QString &code, CPlannedSession *out) const
{
    return m_view ? m_view->sessionByAccessCode(code, out) : KR_E_FAIL;
}

long SessionListDockWidget::sessionAt(int row, CPlannedSession *out) const
{
    return m_view ? m_view->sessionAt(row, out) : KR_E_FAIL;
}

// The accepted dialog fills the local record. The result covers the request alone, as the row
// appears later in SlotXpsAddSession. Cancelling gives KR_E_FAIL here, but 1 in editSession.
long SessionListDockWidget::addSession(QWidget *parent)
{
    CPlannedSession record(Session::defaultName(), true, true);
    const CAccountInfo account = m_host ? m_host->currentAccount() : CAccountInfo();
    Session dialog(parent, &record, true, account);
    dialog.showWithParent(nullptr);
    if (runDialog(&dialog) != QDialog::Accepted)
        return KR_E_FAIL;
    Xps *xps = m_host ? m_host->xps() : nullptr;
    return xps ? xps->addMeeting(record, nullptr) : KR_E_FAIL;
}

long SessionListDockWidget::editSession(CPlannedSession *record, QWidget *parent)
{
    if (!record || record->p.isEmpty())
        return KR_E_FAIL;
    const CAccountInfo account = m_host ? m_host->currentAccount() : CAccountInfo();
    Session dialog(parent, record, false, account);
    if (runDialog(&dialog) != QDialog::Accepted)
        return 1;
    // This runs after the dialog has written its changes back, so the texts sent to the service
    // belong to the edited record.
    CPlannedSession::updateDialInText(*record, account);
    Xps *xps = m_host ? m_host->xps() : nullptr;
    return xps ? xps->updateMeeting(*record, nullptr) : KR_E_FAIL;
}

// Returns 1 whether the user agrees or not and with or without a service, so callers cannot tell
// if a request went out. The row stays until SlotXpsRemoveSession reports success.
long SessionListDockWidget::removeSession(const CPlannedSession &record)
{
    if (Kr::confirmYesNo(tr("Are you sure you want to delete %1?").arg(record.n), m_host ? m_host->mainWindow() : nullptr)) {
        if (Xps *xps = m_host ? m_host->xps() : nullptr)
            xps->removeMeeting(record, nullptr);
    }
    return 1;
}

void SessionListDockWidget::SlotXpsAccountInfo(const CAccountInfo &account)
{
    if (m_view)
        m_view->clear();
    m_account = account;
    if (account.validated) {
        setHelpPanel(HelpPanelNone, QString(), QString());
        if (Xps *xps = m_host ? m_host->xps() : nullptr)
            xps->getMeetings(nullptr);
    } else if (m_host && m_host->isHostInstall()) {
        setHelpPanel(HelpPanelAccountSetup, tr("Please finish Account Setup to see your Sessions."), QString());
    } else {
        setHelpPanel(HelpPanelNone, QString(), QString());
    }
}

void SessionListDockWidget::showCreateHint()
{
    setHelpPanel(HelpPanelCreateSession, tr("Please create your first Session."), QString());
}

void SessionListDockWidget::SlotXpsGetSessions(bool ok, const CPlannedSessionVector &list)
{
    if (m_view) {
        m_view->clear();
        if (ok && !list.isEmpty()) {
            setHelpPanel(HelpPanelNone, QString(), QString());
            // The dial-in texts depend on the account's numbers, which the list itself lacks.
            const CAccountInfo account = m_host ? m_host->currentAccount() : m_account;
            // The received list is const, so the texts go into a copy, and they must be ready
            // before setSessions because the view stores its own records.
            CPlannedSessionVector meetings = list;
            for (CPlannedSession &s : meetings)
                CPlannedSession::updateDialInText(s, account);
            m_view->setSessions(meetings);
        } else if (m_account.validated) {
            showCreateHint();
        } else if (m_host && m_host->isHostInstall()) {
            setHelpPanel(HelpPanelAccountSetup, tr("Please finish Account Setup to see your Sessions."), QString());
        } else {
            setHelpPanel(HelpPanelNone, QString(), QString());
        }
    }
    // Sent after a failed request and without a view too, so listeners learn in either case that
    // an answer came.
    emit SignalUpdateSessions();
    if (m_host)
        m_host->firstSessionListLoaded(true);
}

void SessionListDockWidget::SlotXpsAddSession(bool ok, const CPlannedSession &session)
{
    if (!ok)
        return;
    // The create hint may still be up when the first meeting arrives, so it is taken down here.
    setHelpPanel(HelpPanelNone, QString(), QString());
    if (m_view)
        m_view->addSession(session);
    emit SignalUpdateSessions();
}

void SessionListDockWidget::SlotXpsUpdateSession(bool ok, const CPlannedSession &session)
{
    if (!ok)
        return;
    if (m_view)
        m_view->updateSession(session);
    emit SignalUpdateSessions();
}

void SessionListDockWidget::SlotXpsRemoveSession(bool ok, const CPlannedSession &session)
{
    if (!ok)
        return;
    if (m_view) {
        m_view->removeSession(session);
        if (m_view->sessionCount() == 0) {
            m_view->clear();
            showCreateHint();
        }
    }
    emit SignalUpdateSessions();
}

void SessionListDockWidget::SlotDockFloat(bool floating)
{
    // The header appears just for a floating dock with no hint showing; docked, the list goes
    // without it.
    if (m_view)
        m_view->setHeaderShown(floating && helpPanelId() == HelpPanelNone);
}

void SessionListDockWidget::resizeEvent(QResizeEvent *event)
{
    KrDockWidget::resizeEvent(event);
    event->accept();
}
