/*
 * Turns orientation text into a tool bar's direction and the short word its caller keeps.
 */
#include "qmlui/scene/krtoolbarorientation.h"

#include <QtWidgets/QToolBar>

bool KrToolBarOrientation::apply(QToolBar *bar, const QString &text, QString *stored)
{
    Qt::Orientation orientation;
    // text may be the same string as *stored, so it is read only before the store.
    if (text.contains(QLatin1String("hor"), Qt::CaseInsensitive)) {
        orientation = Qt::Horizontal;
        *stored = QStringLiteral("hor");
    } else if (text.contains(QLatin1String("ver"), Qt::CaseInsensitive)) {
        orientation = Qt::Vertical;
        *stored = QStringLiteral("ver");
    } else {
        return false;
    }
    if (bar)
        bar->setOrientation(orientation);
    return true;
}
