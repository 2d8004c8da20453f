#pragma once
// WbDialogSeam: the one place where the whiteboard's tools run a modal dialog or the colour
// chooser. Tests install their own, answering at once, so that nothing blocks an offscreen run.

#include <QtGui/QColor>

class QDialog;
class QWidget;

namespace KR {

class WbDialogSeam
{
public:
    virtual ~WbDialogSeam() = default;
    // Runs the dialog to completion and returns its result (QDialog::exec).
    virtual int exec(QDialog *dialog);
    // The colour chooser; an invalid colour when cancelled.
    virtual QColor getColor(const QColor &initial, QWidget *parent);

    static WbDialogSeam *instance();
    // Not owned; null goes back to the real dialogs.
    static void setInstance(WbDialogSeam *seam);
};

} // namespace KR
