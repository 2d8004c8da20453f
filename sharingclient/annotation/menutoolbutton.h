#pragma once
// Annotation::MenuToolButton: a tool button split in two: a press on its lower right corner asks
// for a menu, a press anywhere else is the button's main action. It paints its own picture and
// corner arrow over the plain tool-button frame.

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QToolButton>

namespace Annotation {

class MenuToolButton : public QToolButton
{
    Q_OBJECT
public:
    MenuToolButton(QWidget *parent, const QString &iconPath);

    void setMenuArrowEnabled(bool enabled);

    // The corner: presses right of x and below y ask for the menu.
    static constexpr int CornerX = 14;
    static constexpr int CornerY = 16;

signals:
    void triggered();
    void signalMenuDropdownPressed(QPoint globalPos);
    void signalMenuButtonPressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QIcon m_icon;
    QPixmap m_normal;
    QPixmap m_disabled;
    QSize m_pictureSize{20, 20};
    bool m_menuArrowEnabled = false;
};

} // namespace Annotation
