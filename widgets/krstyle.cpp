#include "widgets/krstyle.h"

#include <QtWidgets/QStyleFactory>

KrStyle::KrStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

#include "moc_krstyle.cpp"
