#include "widgets/krslider.h"

#include "widgets/krsliderstyle.h"

KrSlider::KrSlider(QWidget *parent)
    : QSlider(parent)
    , m_style(new KrSliderStyle)
{
    setStyle(m_style.get());
}

KrSlider::~KrSlider()
{
    // The slider must not paint or ask metrics of a style that is already gone.
    setStyle(nullptr);
}

void KrSlider::SlotVolume(int level)
{
    const int value = level < 1 ? 0 : level;
    if (value == m_level)
        return;
    m_level = value;
    update();
}

#include "moc_krslider.cpp"
