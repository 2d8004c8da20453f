#pragma once
// AccessCodeField: the access-code field of the two join dialogs (DialogBeGuest and
// DialogGuestPrompt) and what both do with it: its completion from the recent codes, the modal
// run with the completer attached, the bookkeeping of an accepted code ("pref_cvLastnumber" and
// the recent codes) and the last code put back after a cancel.
//
// Threads: GUI thread only.

#include <QtCore/QString>
#include <functional>

#include "widgets/krlineedit.h"

class QDialog;
class QLineEdit;
class QWidget;

class AccessCodeField
{
public:
    // The field, on the dialog, named "editAccessCode".
    static KrLineEdit *create(QWidget *dialog);

    // The field's down arrow and typed prefix open the dialog's completion (queued, so that the
    // key has been handled first); an edit re-checks the dialog's OK.
    template <typename Dialog>
    static void connectTo(KrLineEdit *field, Dialog *dialog)
    {
        QObject::connect(field, &KrLineEdit::SignalDownArrow, dialog, &Dialog::SlotDownArrow, Qt::QueuedConnection);
        QObject::connect(field, &KrLineEdit::SignalFilterAutoCompletion, dialog, &Dialog::SlotFilterAutoCompletion,
                         Qt::QueuedConnection);
        QObject::connect(field, &QLineEdit::textEdited, dialog, &Dialog::SlotTextEdited);
    }

    // Runs the dialog modally with the recent codes completing the field: shown, active, the field
    // focused, then shown() (the dialog's own first checks), then the field's text selected. A
    // run that is not accepted calls cancelled(). True when accepted.
    static bool run(QDialog *dialog, QLineEdit *field, const std::function<void()> &shown,
                    const std::function<void()> &cancelled);

    // An accepted code: the last code, and the front of the recent codes when new.
    static void remember(const QString &code);
    // The last accepted code ("" before any).
    static QString lastCode();
};
