#include "sessions/dialogbeguest.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "sessions/dialogguestprompt.h"
#include "widgets/krlineedit.h"

namespace {
const QString kLastKey = QStringLiteral("pref_cvLastnumber");
} // namespace

DialogBeGuest::DialogBeGuest(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setObjectName(QStringLiteral("DialogBeGuestClass"));
    resize(245, 87);
    setWindowIcon(QIcon(QStringLiteral(":/Images/Resources/quillmark-new-logo.png")));
    auto *top = new QVBoxLayout(this);
    top->setObjectName(QStringLiteral("vboxLayout"));
    top->setSpacing(6);
    top->setContentsMargins(9, 9, 9, 9);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->setContentsMargins(0, 0, 0, 0);
    m_lbl = new QLabel(this);
    editAccessCode = new KrLineEdit(this);
    editAccessCode->setObjectName(QStringLiteral("editAccessCode"));
    m_lbl->setBuddy(editAccessCode);
    row->addWidget(m_lbl);
    row->addWidget(editAccessCode);
    top->addLayout(row);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    top->addLayout(buttons);
    setTabOrder(editAccessCode, btnOk);
    setTabOrder(btnOk, btnCancel);
    retranslate();
    editAccessCode->setText(Kr::settingString(kLastKey, QString()));
    connect(btnOk, &QPushButton::clicked, this, &DialogBeGuest::on_btnOk_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &DialogBeGuest::on_btnCancel_clicked);
    connect(editAccessCode, &KrLineEdit::SignalDownArrow, this, &DialogBeGuest::SlotDownArrow, Qt::QueuedConnection);
    connect(editAccessCode, &KrLineEdit::SignalFilterAutoCompletion, this, &DialogBeGuest::SlotFilterAutoCompletion,
            Qt::QueuedConnection);
    connect(editAccessCode, &QLineEdit::textEdited, this, &DialogBeGuest::SlotTextEdited);
    hide();
}

void DialogBeGuest::retranslate()
{
    setWindowTitle(QCoreApplication::translate("DialogBeGuestClass", "Join a Meeting"));
    m_lbl->setText(QCoreApplication::translate("DialogBeGuestClass", "Access Code"));
    btnOk->setText(QCoreApplication::translate("DialogBeGuestClass", "OK"));
    btnCancel->setText(QCoreApplication::translate("DialogBeGuestClass", "Cancel"));
}

bool DialogBeGuest::askAccessCode()
{
    QCompleter *completer = DialogGuestPrompt::attachCompleter(editAccessCode);
    show();
    activateWindow();
    editAccessCode->setFocus();
    editAccessCode->selectAll();
    SlotTextEdited();
    const bool accepted = Kr::dialogSeam()->execDialog(this) == QDialog::Accepted;
    if (!accepted)
        on_btnCancel_clicked();
    editAccessCode->setCompleter(nullptr);
    delete completer;
    return accepted;
}

QString DialogBeGuest::accessCode() const { return editAccessCode->text().trimmed(); }
void DialogBeGuest::setNumber(const QString &text) { editAccessCode->setText(text); }

void DialogBeGuest::on_btnOk_clicked()
{
    const QString code = accessCode();
    accept();
    Kr::setSettingString(kLastKey, code);
    DialogGuestPrompt::addRecentNumber(code);
}

void DialogBeGuest::on_btnCancel_clicked()
{
    reject();
    editAccessCode->setText(Kr::settingString(kLastKey, QString()));
    hide();
}

void DialogBeGuest::SlotDownArrow() { DialogGuestPrompt::openCompleter(editAccessCode, false); }
void DialogBeGuest::SlotFilterAutoCompletion() { DialogGuestPrompt::openCompleter(editAccessCode, true); }

void DialogBeGuest::SlotTextEdited()
{
    const bool ok = !accessCode().isEmpty();
    btnOk->setEnabled(ok);
    if (ok)
        btnOk->setAutoDefault(true);
}
