/*
 * Asks for one access code in a small modal dialog. The constructor builds the form and fills in
 * the last accepted code; askAccessCode() then hands the run to AccessCodeField, with callbacks
 * for the first check and for a cancel. OK stores the code, and a cancel puts the stored one back.
 */
#include "sessions/dialogbeguest.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "sessions/accesscodefield.h"
#include "sessions/dialogguestprompt.h"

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
    editAccessCode = AccessCodeField::create(this);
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
    editAccessCode->setText(AccessCodeField::lastCode());
    connect(btnOk, &QPushButton::clicked, this, &DialogBeGuest::on_btnOk_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &DialogBeGuest::on_btnCancel_clicked);
    AccessCodeField::connectTo(editAccessCode, this);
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
    // setText() does not emit textEdited, so a code filled in by the constructor or setNumber() is
    // first checked here, once the dialog is shown.
    return AccessCodeField::run(
        this, editAccessCode, [this] { SlotTextEdited(); }, [this] { on_btnCancel_clicked(); });
}

QString DialogBeGuest::accessCode() const { return editAccessCode->text().trimmed(); }
void DialogBeGuest::setNumber(const QString &text) { editAccessCode->setText(text); }

void DialogBeGuest::on_btnOk_clicked()
{
    // Read before accept(), so that the code stored is the text as it stood when OK was pressed.
    const QString code = accessCode();
    accept();
    AccessCodeField::remember(code);
}

void DialogBeGuest::on_btnCancel_clicked()
{
    // After the Cancel button this runs twice, from the click and from run(), and ends in the same
    // state. After Escape only run() calls it.
    reject();
    editAccessCode->setText(AccessCodeField::lastCode());
    hide();
}

void DialogBeGuest::SlotDownArrow() { DialogGuestPrompt::openCompleter(editAccessCode, false); }
void DialogBeGuest::SlotFilterAutoCompletion() { DialogGuestPrompt::openCompleter(editAccessCode, true); }

void DialogBeGuest::SlotTextEdited()
{
    // accessCode() trims, so a field holding only blanks counts as empty and keeps OK disabled.
    const bool ok = !accessCode().isEmpty();
    btnOk->setEnabled(ok);
    if (ok)
        btnOk->setAutoDefault(true);
}
