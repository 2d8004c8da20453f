#pragma once
// KrToolButtonStyle: the tool buttons' style: as the style under it, except that a tool button's
// menu pops up after 200 ms of pressing instead of the style's own delay.

#include <QtWidgets/QProxyStyle>

namespace KR {

class KrToolButtonStyle : public QProxyStyle
{
    Q_OBJECT
public:
    static constexpr int PopupDelayMs = 200;

    // Wraps the application's style (a fresh one of its kind; the proxy owns it).
    KrToolButtonStyle();

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};

} // namespace KR
