#include "widgets/krsliderstyle.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOptionSlider>

#include "widgets/krslider.h"

KrSliderStyle::KrSliderStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void KrSliderStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                       const QWidget *widget) const
{
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    const auto *owner = qobject_cast<const KrSlider *>(widget);
    if (control == CC_Slider && slider && slider->subControls.testFlag(SC_SliderGroove) && painter && owner
        && owner->isEnabled()) {
        // Upper bar: the level scaled by the slider's value; lower bar: the level itself.
        const int width = owner->width() * owner->level() / 100;
        const int y = owner->height() / 2;
        // Filled, not outlined: an outline would make each bar a pixel longer than the level.
        painter->fillRect(QRect(0, y - 7, width * owner->value() / 100, 3), m_meterColor);
        painter->fillRect(QRect(0, y + 2, width, 3), m_meterColor);
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

#include "moc_krsliderstyle.cpp"
