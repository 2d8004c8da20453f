#pragma once
// The whiteboard fuzz targets' dialog seam: every question box is answered at once, taking its
// buttons in turn so that each answer is reached.

#include "app/core/krdialogseam.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>

struct AnswerInTurn : KrDialogSeam
{
    int exec(QMessageBox *box) override
    {
        const auto buttons = box->buttons();
        if (!buttons.isEmpty())
            buttons.at(int(++count % uint(buttons.size())))->click();
        return 0;
    }
    void show(QMessageBox *) override {}
    unsigned count = 0;
};
