#pragma once
// The preferences dialog's form: four tab pages and the button box, laid out in setupform.ui.
// Every widget carries the object name the dialog's slots ("on_<name>_<signal>", connected by
// name when the form is set up) and the preference bindings refer to.

#include <QtCore/QCoreApplication>

#include "ui_setupform.h"

class QDialog;

class SetupForm : public Ui::SetupClass
{
    Q_DECLARE_TR_FUNCTIONS(SetupClass)
public:
    void setupUi(QDialog *dialog);
    // Also keeps what the dialog filled in since: the account type once known, and the data
    // servers of the service listed after "Automatic".
    void retranslateUi(QDialog *dialog);
};
