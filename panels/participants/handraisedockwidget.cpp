#include "panels/participants/handraisedockwidget.h"

#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>

#include "app/core/kr.h"
#include "meeting/cparticipant.h"
#include "panels/participants/iparticipantdockhost.h"
#include "panels/participants/krlistmodel.h"
#include "panels/participants/participantlistdockwidget.h"
#include "panels/participants/participantlistview.h"
#include "platform/krresult.h"

namespace {
// Each row also keeps who it stands for, so that resolving a row never depends on parsing its
// text (a remote participant may well be called "Bob (me)").
constexpr int kCallGuidRole = Qt::UserRole + 1;
constexpr int kDisplayNameRole = Qt::UserRole + 2;
} // namespace

HandRaiseDockWidget::HandRaiseDockWidget(QWidget *parent)
    : KrDockWidget(parent, QStringLiteral("hand"))
    , m_model(new KrListModel(2, Qt::ItemIsEnabled, this))
{
    connect(this, &QDockWidget::topLevelChanged, this, &HandRaiseDockWidget::SlotDockFloat);
}

void HandRaiseDockWidget::setView(ParticipantListView *view, QCheckBox *autoAccept)
{
    m_view = view;
    m_autoAcceptBox = autoAccept;
    if (autoAccept) {
        autoAccept->setChecked(false);
        autoAccept->setChecked(m_autoAccept);
        connect(autoAccept, &QCheckBox::stateChanged, this, &HandRaiseDockWidget::SlotAutoAcceptStateChange);
    }
    if (!view)
        return;
    view->setParticipantList(this);
    view->setAutoScroll(false);
    view->setIconSize(QSize(12, 12));
    view->setModel(m_model);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->horizontalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setDefaultSectionSize(14);
    view->setColumnWidth(0, 20);
    view->setColumnWidth(1, view->width() - 23);
}

void HandRaiseDockWidget::resizeEvent(QResizeEvent *event)
{
    KrDockWidget::resizeEvent(event);
    if (m_view) {
        m_view->setColumnWidth(0, 20);
        m_view->setColumnWidth(1, m_view->width() - 23);
    }
}

void HandRaiseDockWidget::SlotDockFloat(bool floating)
{
    if (m_view)
        m_view->setFloating(floating);
}

void HandRaiseDockWidget::setAutoAcceptEnabled(bool on)
{
    if (m_autoAcceptBox)
        m_autoAcceptBox->setEnabled(on);
}

void HandRaiseDockWidget::setAutoAcceptChecked(bool on)
{
    if (m_autoAcceptBox)
        m_autoAcceptBox->setChecked(on);
}

bool HandRaiseDockWidget::isAutoAcceptChecked() const { return m_autoAcceptBox && m_autoAcceptBox->isChecked(); }

QString HandRaiseDockWidget::rowText(CParticipant *p) const
{
    const bool local = m_participants && p == m_participants->localParticipant();
    return local ? p->displayName() + QStringLiteral(" (me)") : p->displayName();
}

long HandRaiseDockWidget::addParticipant(CParticipant *p)
{
    if (!p || !m_participants)
        return KR_E_FAIL;
    const int row = m_model->rowCount();
    m_model->insertRow(row);
    auto *name = new QStandardItem(rowText(p));
    name->setData(p->callGuid(), kCallGuidRole);
    name->setData(p->displayName(), kDisplayNameRole);
    m_model->setItem(row, 1, name);
    m_model->setItem(row, 0, new QStandardItem(QIcon(QStringLiteral(":/Images/Resources/hand_stop.png")), QString()));
    emit SignalParticipantAdded(p);
    return 0;
}

int HandRaiseDockWidget::findRow(CParticipant *p) const
{
    const QString text = rowText(p);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *item = m_model->item(row, 1);
        if (item && item->text() == text && item->data(kCallGuidRole).toString() == p->callGuid())
            return row;
    }
    return -1;
}

long HandRaiseDockWidget::removeParticipant(CParticipant *p)
{
    if (!m_model || !m_participants || !p)
        return KR_E_FAIL;
    const int row = findRow(p);
    if (row >= 0)
        m_model->removeRow(row);
    emit SignalParticipantRemoved(p);
    return 0;
}

long HandRaiseDockWidget::getCount(int *count)
{
    *count = m_model ? m_model->rowCount() : 0;
    return m_model ? 0 : KR_E_FAIL;
}

long HandRaiseDockWidget::getParticipantAt(int row, CParticipant **out)
{
    *out = nullptr;
    if (!m_model || !m_participants)
        return KR_E_FAIL;
    const QStandardItem *item = m_model->item(row, 1);
    if (!item)
        return KR_E_FAIL;
    const QString callGuid = item->data(kCallGuidRole).toString();
    const QString name = item->data(kDisplayNameRole).toString();
    if (!QUuid(callGuid).isNull()) {
        const long hr = m_participants->findParticipantByCallGuid(callGuid, out);
        // The call GUID lookup also matches texts that merely contain the local one: insist on it.
        if (hr >= 0 && *out && (*out)->callGuid().compare(callGuid, Qt::CaseInsensitive) == 0)
            return hr;
        *out = nullptr;
    }
    return m_participants->findParticipantByName(name, out);
}

void HandRaiseDockWidget::SlotAutoAcceptStateChange(int state)
{
    if (!m_autoAcceptBox || !m_autoAcceptBox->isEnabled())
        return;
    if (state == Qt::Unchecked) {
        m_autoAccept = false;
    } else if (state == Qt::Checked) {
        m_autoAccept = true;
        IParticipantDockHost *host = m_participants ? m_participants->mainWindow() : nullptr;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            CParticipant *p = nullptr;
            if (getParticipantAt(row, &p) >= 0 && p && host)
                host->muteParticipant(p, false);
        }
    }
    Kr::setSetting(QStringLiteral("mem_handRaise_autoAccept"), m_autoAccept);
}

void HandRaiseDockWidget::SlotConnectedCall(bool)
{
    if (m_autoAcceptBox)
        m_autoAcceptBox->setChecked(false);
    if (m_model)
        m_model->removeRows(0, m_model->rowCount());
}

#include "moc_handraisedockwidget.cpp"
