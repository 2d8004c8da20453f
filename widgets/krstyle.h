#pragma once
// KrStyle: the client's application style.

#include <QtWidgets/QProxyStyle>

class KrStyle : public QProxyStyle
{
    Q_OBJECT
public:
    KrStyle();
};
