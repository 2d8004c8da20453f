#pragma once
// KrDialogSeam: the one place where Kr runs a modal message box. Tests install their own
// (answering at once) so that nothing blocks an offscreen run.

#include <QtCore/QString>

class QDialog;
class QMessageBox;

class KrDialogSeam
{
public:
    virtual ~KrDialogSeam() = default;
    // Runs the prepared box to completion and returns the pressed QMessageBox::StandardButton.
    virtual int exec(QMessageBox *box) = 0;
    // Shows a non-blocking box (already set up and tracked).
    virtual void show(QMessageBox *box) = 0;
    // Shows a non-blocking box that came by itself rather than in answer to the user: it does not
    // take the keyboard from the window being typed in (a Return meant for a chat line must not
    // answer it); the user clicks it to answer. Marks the box, then shows it as show() does.
    virtual void notify(QMessageBox *box);
    // Runs one of the client's own dialogs (a message box of its own look, a notice) modally and
    // returns its QDialog::DialogCode. Without a screen nobody could answer: it is not run and
    // answers Rejected.
    virtual int execDialog(QDialog *dialog);
};
