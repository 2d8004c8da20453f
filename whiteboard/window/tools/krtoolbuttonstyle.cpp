/*
 * Answers one style hint itself and leaves the others to the wrapped style.
 */
#include "krtoolbuttonstyle.h"

#include <QtWidgets/QApplication>

namespace KR {

// Passing the name builds a separate style; a proxy given the application's own style pointer
// would take ownership of it.
KrToolButtonStyle::KrToolButtonStyle()
    : QProxyStyle(QApplication::style() ? QApplication::style()->objectName() : QString())
{
}

int KrToolButtonStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                 QStyleHintReturn *returnData) const
{
    if (hint == QStyle::SH_ToolButton_PopupDelay)
        return PopupDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace KR

#include "moc_krtoolbuttonstyle.cpp"
