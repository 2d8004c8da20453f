/*
 * Runs a dialog around one code field, with a completer that lasts for that run only, and keeps
 * the accepted code in the settings, from where it can be put back.
 */
#include "sessions/accesscodefield.h"

#include <QtWidgets/QCompleter>
#include <QtWidgets/QDialog>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "sessions/dialogguestprompt.h"

namespace {
const QString kLastKey = QStringLiteral("pref_cvLastnumber");
} // namespace

KrLineEdit *AccessCodeField::create(QWidget *dialog)
{
    auto *field = new KrLineEdit(dialog);
    field->setObjectName(QStringLiteral("editAccessCode"));
    return field;
}

bool AccessCodeField::run(QDialog *dialog, QLineEdit *field, const std::function<void()> &shown,
                          const std::function<void()> &cancelled)
{
    QCompleter *completer = DialogGuestPrompt::attachCompleter(field);
    dialog->show();
    dialog->activateWindow();
    field->setFocus();
    if (shown)
        shown();
    // Done again because shown() may have moved the focus; with the text selected, typing replaces
    // the old code.
    field->setFocus();
    field->selectAll();
    const bool accepted = Kr::dialogSeam()->execDialog(dialog) == QDialog::Accepted;
    // Covers each way out except acceptance, so Escape counts as a cancel too.
    if (!accepted && cancelled)
        cancelled();
    field->setCompleter(nullptr);
    delete completer;
    return accepted;
}

void AccessCodeField::remember(const QString &code)
{
    Kr::setSettingString(kLastKey, code);
    DialogGuestPrompt::addRecentNumber(code);
}

QString AccessCodeField::lastCode() { return Kr::settingString(kLastKey, QString()); }
