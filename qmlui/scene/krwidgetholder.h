#pragma once
// KrWidgetHolder: a place that can show an embeddable widget (a host item of the scene, or a dialog
// that takes its slider back). The registry hands widgets between holders.

class QWidget;

class KrWidgetHolder
{
public:
    virtual ~KrWidgetHolder() = default;
    // The holder now shows the widget (it becomes the current holder).
    virtual void embedWidget(QWidget *widget) = 0;
    // The holder gives the widget up: a newer holder claimed it, or it is going away.
    virtual void releaseWidget(QWidget *widget) = 0;
};
