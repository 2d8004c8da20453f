#pragma once
// Keys of the command message maps, as the participants read them.

#include <QtCore/QString>

namespace KR {
namespace CommandKey {

inline QString commandId() { return QStringLiteral("commandId"); }
inline QString urlLink() { return QStringLiteral("urlLink"); }
inline QString oldTextImage() { return QStringLiteral("oldTextImage"); }
inline QString newTextImage() { return QStringLiteral("newTextImage"); }
inline QString oldHtml() { return QStringLiteral("oldHtml"); }
inline QString newHtml() { return QStringLiteral("newHtml"); }
inline QString oldLine() { return QStringLiteral("oldLine"); }
inline QString newLine() { return QStringLiteral("newLine"); }
inline QString oldRect() { return QStringLiteral("oldRect"); }
inline QString newRect() { return QStringLiteral("newRect"); }
inline QString oldOpacity() { return QStringLiteral("oldOpacity"); }
inline QString newOpacity() { return QStringLiteral("newOpacity"); }
inline QString oldPoly() { return QStringLiteral("oldPoly"); }
inline QString newPoly() { return QStringLiteral("newPoly"); }
// Image store id of the background picture (-1 none).
inline QString backgroundImageId() { return QStringLiteral("ck"); }
inline QString oldStyle() { return QStringLiteral("oldStyle"); }
inline QString newStyle() { return QStringLiteral("newStyle"); }
inline QString oldAngle() { return QStringLiteral("oldAngle"); }
inline QString newAngle() { return QStringLiteral("newAngle"); }
inline QString oldPos() { return QStringLiteral("oldPos"); }
inline QString newPos() { return QStringLiteral("newPos"); }
inline QString oldZValue() { return QStringLiteral("oldZValue"); }
inline QString newZValue() { return QStringLiteral("newZValue"); }
inline QString newClosed() { return QStringLiteral("newClosed"); }
inline QString oldWidth() { return QStringLiteral("oldWidth"); }
inline QString newWidth() { return QStringLiteral("newWidth"); }
inline QString oldColor() { return QStringLiteral("oldColor"); }
inline QString newColor() { return QStringLiteral("newColor"); }
inline QString undoIndex() { return QStringLiteral("undoIndex"); }
// Cloud address of the background picture and its expiry text.
inline QString imageUrl() { return QStringLiteral("iurl"); }
inline QString imageExpiry() { return QStringLiteral("iex"); }

} // namespace CommandKey
} // namespace KR
