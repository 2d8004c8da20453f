#pragma once
// KrSlider: a volume slider that shows the audio level as a meter under its groove.

#include <QtWidgets/QSlider>

#include <memory>

class KrSliderStyle;

class KrSlider : public QSlider
{
    Q_OBJECT
public:
    explicit KrSlider(QWidget *parent = nullptr);
    ~KrSlider() override;

    int level() const { return m_level; }

public slots:
    // The level in percent; anything below 1 counts as silence.
    void SlotVolume(int level);

private:
    int m_level = 0;
    std::unique_ptr<KrSliderStyle> m_style;
};
