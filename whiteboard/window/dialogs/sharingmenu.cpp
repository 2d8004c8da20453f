/*
 * Builds a frameless window with a participant list and three exclusive mode buttons, and keeps
 * list, tick box and Ok in step with each other. Rows carry the call id as item data beside the
 * shown name, so the selection itself is the state that the getters read back. Clicking a mode
 * sets how many rows may be chosen, and a selection change then updates the tick box and Ok. Ok,
 * Cancel and loss of activation all just hide the window, so rows, mode and selection are still
 * there at the next opening.
 */
#include "sharingmenu.h"

#include <QtCore/QEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include "app/core/krbidi.h"

// Qt::Dialog makes this a window of its own although it has a parent; the parent still owns it.
SharingMenu::SharingMenu(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SharingMenu"));
    resize(208, 316);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 4, 1, 1);
    m_group = new QGroupBox(this);
    m_group->setCheckable(false);
    outer->addWidget(m_group);
    auto *inner = new QVBoxLayout(m_group);
    m_modes = new QButtonGroup(this);
    m_shareCopy = new QRadioButton(m_group);
    m_shareCopy->setChecked(true);
    m_shareAndPresent = new QRadioButton(m_group);
    m_changePresenter = new QRadioButton(m_group);
    for (QRadioButton *button : {m_shareCopy, m_shareAndPresent, m_changePresenter}) {
        m_modes->addButton(button);
        inner->addWidget(button);
    }
    m_list = new QListWidget(m_group);
    inner->addWidget(m_list);
    auto *frame = new QFrame(m_group);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    inner->addWidget(frame);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    m_selectAll = new QCheckBox(frame);
    row->addWidget(m_selectAll);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_cancel = new QPushButton(frame);
    m_cancel->setMaximumWidth(50);
    row->addWidget(m_cancel);
    m_ok = new QPushButton(frame);
    m_ok->setMaximumWidth(50);
    row->addWidget(m_ok);
    retranslate();

    connect(m_ok, &QPushButton::clicked, this, &SharingMenu::SlotAccepted);
    connect(m_cancel, &QPushButton::clicked, this, &SharingMenu::SlotRejected);
    // Listens to clicked, not toggled: SlotSelectionChanged sets the box from code, which emits
    // toggled but not clicked, so the selection is not changed back in a loop.
    connect(m_selectAll, &QCheckBox::clicked, this, &SharingMenu::SlotSelectAll);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &SharingMenu::SlotSelectionChanged);
    // The group reports clicks only. Checking a mode button from code leaves the list's selection
    // mode as it was.
    connect(m_modes, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
            &SharingMenu::SlotRadioButtonClicked);
    // Matches the mode checked at the start, ShareCopy, which allows several participants.
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
}

SharingMenu::~SharingMenu() = default;

void SharingMenu::retranslate()
{
    setWindowTitle(tr("Whiteboard Sharing Options"));
    m_group->setTitle(tr("Whiteboard Sharing Options"));
    m_shareCopy->setText(tr("Share Copy of Current Slide"));
    m_shareAndPresent->setText(tr("Share and Present Copy of Slide"));
    m_changePresenter->setText(tr("Change Whiteboard Presenter"));
    m_selectAll->setText(tr("Select All"));
    m_cancel->setText(tr("Cancel"));
    m_ok->setText(tr("Ok"));
}

QRadioButton *SharingMenu::modeButton(int mode) const
{
    switch (mode) {
    case ShareCopy:
        return m_shareCopy;
    case ShareCopyAndPresent:
        return m_shareAndPresent;
    case ChangePresenter:
        return m_changePresenter;
    default:
        return nullptr;
    }
}

// Walks the rows instead of using selectedItems(), which does not promise list order.
QStringList SharingMenu::selectedCallGuids() const
{
    QStringList guids;
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->isSelected())
            guids << m_list->item(i)->data(Qt::UserRole).toString();
    }
    return guids;
}

int SharingMenu::sharingMode() const
{
    if (m_changePresenter->isChecked())
        return ChangePresenter;
    if (m_shareAndPresent->isChecked())
        return ShareCopyAndPresent;
    return ShareCopy;
}

// Does not look for an existing row, so adding the same call id twice gives two rows, of which
// removeParticipant takes one per call.
void SharingMenu::addParticipant(const QString &callGuid, const QString &displayName)
{
    // Constructed with the list as parent, the item appends itself and belongs to the list.
    auto *item = new QListWidgetItem(KrBidi::isolated(displayName), m_list);
    item->setData(Qt::UserRole, callGuid.toUpper());
}

void SharingMenu::removeParticipant(const QString &callGuid)
{
    const QString wanted = callGuid.toUpper();
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->data(Qt::UserRole).toString() == wanted) {
            // takeItem gives up the list's ownership, so the item must be deleted here.
            delete m_list->takeItem(i);
            return;
        }
    }
}

void SharingMenu::clearParticipants() { m_list->clear(); }

void SharingMenu::SlotAccepted()
{
    // Emitted before hiding, so directly connected receivers run while the menu is still open.
    emit SignalAccepted();
    hide();
}

void SharingMenu::SlotRejected()
{
    hide();
}

void SharingMenu::SlotRadioButtonClicked(QAbstractButton *button)
{
    if (button == m_changePresenter || button == m_shareAndPresent) {
        // These modes address exactly one participant.
        if (m_list->selectedItems().size() > 1)
            m_list->clearSelection();
        // The mode alone does not trim a selection already made, hence the clearing above. With
        // three rows chosen none stays and Ok goes grey; a single chosen row is kept.
        m_list->setSelectionMode(QAbstractItemView::SingleSelection);
        m_selectAll->setEnabled(false);
    } else {
        m_list->setSelectionMode(QAbstractItemView::MultiSelection);
        m_selectAll->setEnabled(true);
    }
    m_list->setFocus();
}

void SharingMenu::SlotSelectAll(bool select)
{
    if (select)
        m_list->selectAll();
    else
        m_list->clearSelection();
    m_list->setFocus();
}

void SharingMenu::SlotSelectionChanged()
{
    const int selected = m_list->selectedItems().size();
    // With 3 of 4 rows chosen the box is clear; choosing the fourth by hand ticks it.
    m_selectAll->setChecked(selected == m_list->count());
    m_ok->setEnabled(selected > 0);
}

void SharingMenu::changeEvent(QEvent *event)
{
    // A click elsewhere deactivates the window and closes it like Cancel, with no signal.
    if (isVisible() && event->type() == QEvent::ActivationChange && !isActiveWindow())
        hide();
    QWidget::changeEvent(event);
}

void SharingMenu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_list->setFocus();
}
