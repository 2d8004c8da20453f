#pragma once
// KrStyle: the client's application style. It stands over Fusion and changes no drawing; being one
// class of its own, it is the place where the client's look would change for every window. It
// gives a group's title the room its letters take (see subControlRect).

#include <QtWidgets/QProxyStyle>

class KrStyle : public QProxyStyle
{
    Q_OBJECT
public:
    KrStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget = nullptr) const override;
};
