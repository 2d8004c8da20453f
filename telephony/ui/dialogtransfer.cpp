/*
 * Asks for a transfer number in a modal dialog and remembers the confirmed one. Each run gets its
 * own completer, built from the stored recent numbers, and then drives a nested event loop, which
 * a test can replace. Confirming stores the trimmed number as the last one and offers it to the
 * recent list; any other ending puts the last stored number back in the field. The settings store
 * is shared with static helpers, which work without a dialog and tolerate a missing store.
 */
#include "telephony/ui/dialogtransfer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QStringListModel>
#include <QtGui/QIcon>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "widgets/krlineedit.h"

namespace {
const QString kLastKey = QStringLiteral("pref_cvLastTransferNumber");
const QString kRecentKey = QStringLiteral("dialogTransferRecentDialList");
DialogTransfer::Exec g_exec = nullptr;
} // namespace

// Passing null brings back the real exec() in runDialog().
void DialogTransfer::setExecForTest(Exec exec) { g_exec = exec; }

DialogTransfer::DialogTransfer(QWidget *parent) : QDialog(parent)
{
    setupUi();
    m_edit->setText(Kr::settingString(kLastKey));
    // Queued, so the popup opens from the event loop once the code that emitted the signal has
    // returned.
    connect(m_edit, &KrLineEdit::SignalDownArrow, this, &DialogTransfer::SlotDownArrow, Qt::QueuedConnection);
    connect(m_edit, &KrLineEdit::SignalFilterAutoCompletion, this, &DialogTransfer::SlotFilterAutoCompletion,
            Qt::QueuedConnection);
    hide();
}

// The completer is created without a parent, so it is deleted here in case the dialog dies during
// a run; outside a run the pointer is null and the delete does nothing.
DialogTransfer::~DialogTransfer() { delete m_edit->completer(); }

void DialogTransfer::setupUi()
{
    setObjectName(QStringLiteral("DialogTransferClass"));
    resize(243, 96);
    setModal(true);
    setWindowIcon(QIcon(QStringLiteral(":/Images/Resources/quillmark-new-logo.png")));
    m_vboxLayout = new QVBoxLayout(this);
    m_vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    m_vboxLayout->setSpacing(6);
    m_vboxLayout->setContentsMargins(9, 9, 9, 9);
    m_hboxLayout = new QHBoxLayout();
    m_hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    m_hboxLayout->setSpacing(6);
    m_hboxLayout->setContentsMargins(0, 0, 0, 0);
    m_lbl = new QLabel(this);
    m_lbl->setObjectName(QStringLiteral("lbl"));
    m_hboxLayout->addWidget(m_lbl);
    m_edit = new KrLineEdit(this);
    m_edit->setObjectName(QStringLiteral("editTransferNumber"));
    m_hboxLayout->addWidget(m_edit);
    m_lbl->setBuddy(m_edit);
    m_vboxLayout->addLayout(m_hboxLayout);
    m_hboxLayout1 = new QHBoxLayout();
    m_hboxLayout1->setObjectName(QStringLiteral("hboxLayout1"));
    m_hboxLayout1->setSpacing(6);
    m_hboxLayout1->setContentsMargins(0, 0, 0, 0);
    m_hboxLayout1->addItem(new QSpacerItem(131, 31, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnOk = new QPushButton(this);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_hboxLayout1->addWidget(m_btnOk);
    m_btnCancel = new QPushButton(this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_hboxLayout1->addWidget(m_btnCancel);
    m_vboxLayout->addLayout(m_hboxLayout1);
    setTabOrder(m_edit, m_btnOk);
    setTabOrder(m_btnOk, m_btnCancel);
    retranslateUi();
    // The form's own connections run first, the named slots after them.
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Binds on_btnOk_clicked and on_btnCancel_clicked through the object names set above; renaming
    // an object unbinds its slot without a compile error.
    QMetaObject::connectSlotsByName(this);
}

void DialogTransfer::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("DialogTransferClass", "Transfer Call"));
    m_lbl->setText(QCoreApplication::translate("DialogTransferClass", "Number"));
    m_btnOk->setText(QCoreApplication::translate("DialogTransferClass", "OK"));
    m_btnCancel->setText(QCoreApplication::translate("DialogTransferClass", "Cancel"));
}

QString DialogTransfer::transferNumber() const { return m_edit->text().trimmed(); }

QCompleter *DialogTransfer::completer() const { return m_edit->completer(); }

QStringList DialogTransfer::recentNumbers()
{
    QSettings *store = Kr::settingsStore();
    return store ? store->value(kRecentKey).toStringList() : QStringList();
}

int DialogTransfer::addRecentNumber(const QString &number)
{
    QSettings *store = Kr::settingsStore();
    if (!store)
        return KR_E_FAIL;
    QStringList list = store->value(kRecentKey).toStringList();
    // The exact lower-case word is a command, so it is not stored as a number itself.
    if (number == QLatin1String("clear")) {
        list.clear();
        store->setValue(kRecentKey, list);
        Kr::syncSettings();
        return 1;
    }
    // A repeat keeps its old place: with "bob" in the list, "BOB" returns 1 and nothing moves to
    // the front.
    if (list.contains(number, Qt::CaseInsensitive))
        return 1;
    list.prepend(number);
    store->setValue(kRecentKey, list);
    Kr::syncSettings();
    return 0;
}

bool DialogTransfer::runDialog()
{
    auto *completer = new QCompleter(recentNumbers());
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    m_edit->setCompleter(completer);
    // Changing window flags hides a widget, so this has to come before show().
    if (windowModality() == Qt::ApplicationModal)
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    show();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    m_edit->setFocus(Qt::OtherFocusReason);
    m_edit->selectAll();
    const int result = g_exec ? g_exec(*this) : exec();
    const bool accepted = result == QDialog::Accepted;
    // Escape or closing the window ends the loop without the Cancel slot, so the typed text is
    // rolled back here; after a click on Cancel the second pass changes nothing.
    if (!accepted)
        on_btnCancel_clicked();
    // Detached before the delete, so the field holds no completer between runs.
    m_edit->setCompleter(nullptr);
    delete completer;
    return accepted;
}

void DialogTransfer::on_btnOk_clicked()
{
    const QString number = transferNumber();
    if (number.isEmpty())
        return;
    // A click has already accepted through the form's own connection; this call matters when the
    // slot is invoked directly.
    accept();
    Kr::setSettingString(kLastKey, number);
    addRecentNumber(number);
}

void DialogTransfer::on_btnCancel_clicked()
{
    reject();
    m_edit->setText(Kr::settingString(kLastKey));
    hide();
}

// A queued request can arrive after runDialog() has removed the completer, hence the null check.
void DialogTransfer::openCompleter(int mode)
{
    QCompleter *completer = m_edit->completer();
    if (!completer)
        return;
    completer->setCompletionMode(QCompleter::CompletionMode(mode));
    completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    completer->complete();
}

void DialogTransfer::SlotDownArrow() { openCompleter(QCompleter::UnfilteredPopupCompletion); }

void DialogTransfer::SlotFilterAutoCompletion() { openCompleter(QCompleter::PopupCompletion); }
