#pragma once
// PhoneDockWidget: the dock that holds the main window's phone panel. Its own part is the
// keyboard: typed digits, "#" and "*", and the numeric keypad's keys (with Num Lock off too: the
// keypad's Home types 7) press the dial pad's keys and play them here. Any other key goes on to
// the standard handling and from there to the parent.
//
// Threads: GUI thread only.

#include "widgets/krdockwidget.h"

class IPhoneDockHost;
class QKeyEvent;

class PhoneDockWidget : public KrDockWidget
{
    Q_OBJECT
public:
    explicit PhoneDockWidget(QWidget *parent = nullptr);
    ~PhoneDockWidget() override;

    // The dial pad the keys press; without one no key is taken.
    void setHost(IPhoneDockHost *host) { m_host = host; }

    // The dial-pad key an event stands for, or 0.
    static char dialKey(const QKeyEvent *event);
    // Presses the key of the event; false when it is not a dial-pad key.
    bool handleDialKey(const QKeyEvent *event);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    IPhoneDockHost *m_host = nullptr;
};
