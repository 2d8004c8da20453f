#pragma once
// KrHoveringNotifyPushButton: a push button that reports every mouse move over it.

#include <QtWidgets/QPushButton>

namespace KR {

class KrHoveringNotifyPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit KrHoveringNotifyPushButton(QWidget *parent = nullptr);

signals:
    void mouseHover();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
};

} // namespace KR
