/*
 * Feeds one table of recordings from the web service's signals. The host and the table may arrive
 * in either order: setHost and setTableView each hand the host to the table when both are there.
 * Once the host gives a service, its replies come in through queued connections; an account reply
 * empties the table and picks the hint, a list reply refills it, and update and delete replies
 * change single recordings.
 */
#include "sessions/recordingsdockbase.h"

#include <QtWidgets/QBoxLayout>

#include "app/core/kr.h"
#include "panels/participants/krlistmodel.h"
#include "platform/krhresult.h"
#include "service/xps.h"
#include "sessions/isessionshost.h"

RecordingsDockBase::RecordingsDockBase(QWidget *parent, ISessionsHost *, const QString &name)
    : KrDockWidget(parent, name)
    , m_model(new KrListModel(1, Qt::ItemIsSelectable | Qt::ItemIsEnabled, this))
{
    // Queued connections copy their arguments through Qt's metatype system, so these types must be
    // registered before a queued signal carries them.
    qRegisterMetaType<CRecordedSession>();
    qRegisterMetaType<CRecordedSessionVector>();
    m_model->setRowCount(0);
    connect(this, &QDockWidget::topLevelChanged, this, &RecordingsDockBase::SlotDockFloat, Qt::QueuedConnection);
}

RecordingsDockBase::~RecordingsDockBase() = default;

Xps *RecordingsDockBase::xps() const { return m_host ? m_host->xps() : nullptr; }

QStandardItemModel *RecordingsDockBase::model() const { return m_model; }

// Takes the first non-null host and ignores others until clearHost. The account is copied at once,
// because the signal connected below brings only later replies.
void RecordingsDockBase::setHost(ISessionsHost *host)
{
    if (m_host || !host)
        return;
    m_host = host;
    if (m_table)
        m_table->setHost(host);
    Xps *x = host->xps();
    if (!x)
        return;
    m_account = x->account();
    connect(x, &Xps::SignalXpsAccountInfo, this, &RecordingsDockBase::SlotXpsAccountInfo, Qt::QueuedConnection);
    connectList(x);
    connect(x, &Xps::SignalXpsUpdateRecording, this, &RecordingsDockBase::SlotXpsUpdateRecording, Qt::QueuedConnection);
    connect(x, &Xps::SignalXpsUpdateRecordingDurations, this, &RecordingsDockBase::SlotXpsUpdateRecordingDurations,
            Qt::QueuedConnection);
    connect(x, &Xps::SignalXpsDeleteRecording, this, &RecordingsDockBase::SlotXpsDeleteRecording, Qt::QueuedConnection);
}

void RecordingsDockBase::clearHost()
{
    // Must run while m_host is still set, since xps() reaches the service through it.
    if (Xps *x = xps())
        x->disconnect(this);
    m_host = nullptr;
    if (m_table)
        m_table->setHost(nullptr);
}

void RecordingsDockBase::setTableView(RecordedTableView *table)
{
    m_table = table;
    if (!table)
        return;
    table->setOwner(this);
    table->setHost(m_host);
    table->setupColumns(m_model, false);
    // Runs after setupColumns so that an override finds the columns in place.
    tableAttached(table);
    // The hint goes above the table, in the form's box layout when it prepared one.
    QWidget *container = widget();
    auto *layout = container ? qobject_cast<QBoxLayout *>(container->layout()) : nullptr;
    if (!layout) {
        container = new QWidget(this);
        layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        setWidget(container);
    }
    auto *help = new QWidget(container);
    layout->insertWidget(0, help);
    if (layout->indexOf(table) < 0)
        layout->addWidget(table);
    setHelpPanelWidget(help);
}

long RecordingsDockBase::editRecording(const CRecordedSession &) { return KR_E_FAIL; }

// Returns 1 when the user declines. KR_S_OK does not mean the recording is gone: its row stays
// until SlotXpsDeleteRecording receives a successful reply.
long RecordingsDockBase::removeRecording(const CRecordedSession &recording)
{
    if (!Kr::confirmYesNo(tr("Are you sure you want to delete recording %1?").arg(RecordedTableView::displayText(recording)),
                          this))
        return 1;
    if (Xps *x = xps())
        x->deleteRecording(recording, nullptr);
    return KR_S_OK;
}

void RecordingsDockBase::SlotXpsAccountInfo(const CAccountInfo &account)
{
    if (m_table)
        m_table->clearRecordings();
    m_account = account;
    if (account.validated) {
        setHelpPanel(HelpPanelNone, QString(), QString());
        // Comes after m_account is stored, so an override can read the new account through
        // account().
        accountValidated();
    } else if (m_host && m_host->isHostInstall()) {
        setHelpPanel(HelpPanelAccountSetup, setupHint(), QString());
    } else {
        setHelpPanel(HelpPanelNone, QString(), QString());
    }
}

void RecordingsDockBase::takeList(bool ok, const CRecordedSessionVector &list)
{
    if (!m_table)
        return;
    // Clearing comes before the test of ok, so a failed reply leaves an empty table instead of old
    // rows.
    m_table->clearRecordings();
    if (ok)
        m_table->setRecordings(list);
}

void RecordingsDockBase::SlotXpsUpdateRecording(bool ok, const CRecordedSession &recording)
{
    if (ok && m_table)
        m_table->updateRecording(recording);
}

void RecordingsDockBase::SlotXpsUpdateRecordingDurations(bool, bool) {}

void RecordingsDockBase::SlotXpsDeleteRecording(bool ok, const CRecordedSession &recording)
{
    if (ok && m_table)
        m_table->removeRecording(recording);
}

void RecordingsDockBase::SlotDockFloat(bool floating)
{
    if (m_table)
        m_table->setHeaderVisible(floating && helpPanelId() == HelpPanelNone);
}
