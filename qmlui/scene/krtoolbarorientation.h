#pragma once
// The "orientation" text of the scene's tool-bar items: containing "hor" (any case) makes the bar
// horizontal and stores "hor"; else containing "ver" makes it vertical and stores "ver"; any other
// text changes nothing.

#include <QtCore/QString>

class QToolBar;

namespace KrToolBarOrientation {
// Applies text to bar (which may be null) and updates *stored; false when the text was refused.
bool apply(QToolBar *bar, const QString &text, QString *stored);
}
