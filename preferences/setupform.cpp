#include "preferences/setupform.h"

void SetupForm::setupUi(QDialog *dialog)
{
    Ui::SetupClass::setupUi(dialog);
    // Filled by the service's list of data servers; "Automatic" always comes first.
    cmbDataServer->addItem(tr("Automatic"));
}

void SetupForm::retranslateUi(QDialog *dialog)
{
    const QString accountType = txtAccountType->text();
    Ui::SetupClass::retranslateUi(dialog);
    if (!accountType.isEmpty())
        txtAccountType->setText(accountType);
    if (cmbDataServer->count() > 0)
        cmbDataServer->setItemText(0, tr("Automatic"));
}
