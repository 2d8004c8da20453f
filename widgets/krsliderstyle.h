#pragma once
// KrSliderStyle: the style of KrSlider. Over the Fusion base it draws the audio-level meter under
// the groove of an enabled KrSlider; the base then draws the control itself.

#include <QtGui/QColor>
#include <QtWidgets/QProxyStyle>

class KrSliderStyle : public QProxyStyle
{
    Q_OBJECT
public:
    KrSliderStyle();

    QColor meterColor() const { return m_meterColor; }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

private:
    QColor m_meterColor{102, 238, 102, 255};
};
