/*
 * Forwards dialog calls to Qt and hands out either the installed object or a built-in default.
 */
#include "wbdialogseam.h"

#include <QtWidgets/QColorDialog>
#include <QtWidgets/QDialog>

namespace KR {

namespace {
WbDialogSeam *g_installed = nullptr;
} // namespace

int WbDialogSeam::exec(QDialog *dialog)
{
    return dialog->exec();
}

QColor WbDialogSeam::getColor(const QColor &initial, QWidget *parent)
{
    return QColorDialog::getColor(initial, parent);
}

WbDialogSeam *WbDialogSeam::instance()
{
    // Built on the first call and kept until the program ends, so callers never get null.
    static WbDialogSeam real;
    return g_installed ? g_installed : &real;
}

void WbDialogSeam::setInstance(WbDialogSeam *seam)
{
    g_installed = seam;
}

} // namespace KR
