#pragma once
// Keys of the item message maps that the item classes share, as the participants read them.

#include <QtCore/QString>

namespace KR {
namespace ItemKey {

inline QString type()
{
    return QStringLiteral("type");
}
inline QString opacity()
{
    return QStringLiteral("o");
}
inline QString penWidth()
{
    return QStringLiteral("w");
}
inline QString penColor()
{
    return QStringLiteral("c");
}
inline QString brushColor()
{
    return QStringLiteral("bc");
}
inline QString brushStyle()
{
    return QStringLiteral("bs");
}
inline QString pos()
{
    return QStringLiteral("p");
}
inline QString rotation()
{
    return QStringLiteral("ro");
}
inline QString zValue()
{
    return QStringLiteral("z");
}
inline QString style()
{
    return QStringLiteral("st");
}
inline QString rect()
{
    return QStringLiteral("r");
}
inline QString line()
{
    return QStringLiteral("l");
}
inline QString closed()
{
    return QStringLiteral("cl");
}
inline QString points()
{
    return QStringLiteral("ph");
}
// Pictures: image store id, cloud address, its expiry and the PNG size.
inline QString imageId()
{
    return QStringLiteral("ck");
}
inline QString imageUrl()
{
    return QStringLiteral("iurl");
}
inline QString imageExpiry()
{
    return QStringLiteral("iex");
}
inline QString imageSize()
{
    return QStringLiteral("isize");
}

} // namespace ItemKey
} // namespace KR
