#pragma once
// ScreenHighlightFrame: a frameless stay-on-top window that draws a 10-pixel blue frame; put
// over a screen to point at it.

#include <QtWidgets/QWidget>

namespace KR {

class ScreenHighlightFrame : public QWidget
{
public:
    explicit ScreenHighlightFrame(QWidget *parent = nullptr);
    // Gives widget the geometry of a screen: an index above 9 is reduced by 10; a negative one
    // takes the screen that holds the widget.
    static long FitWidgetToScreen(QWidget *widget, int index);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace KR
