#pragma once
// A dialog seam that answers No to every question and records the texts it was shown, so a test
// of the window's start and teardown never blocks on a box.
#include "app/core/krdialogseam.h"

#include <QtCore/QStringList>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMessageBox>

class SilentSeam : public KrDialogSeam
{
public:
    QStringList asked;
    int exec(QMessageBox *box) override
    {
        asked << box->text();
        return QMessageBox::No;
    }
    void show(QMessageBox *box) override
    {
        asked << box->text();
        if (box->testAttribute(Qt::WA_ShowWithoutActivating))
            unactivated << box->windowTitle();
    }
    // The titles of the non-blocking boxes shown without taking the keyboard.
    QStringList unactivated;
    // Modal dialogs are closed at once; their classes are recorded.
    QStringList dialogs;
    int execDialog(QDialog *dialog) override
    {
        dialogs << QString::fromLatin1(dialog->metaObject()->className());
        return QDialog::Rejected;
    }
};
