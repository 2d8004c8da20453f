#pragma once
// WbComboBox: a combo box whose list opens as a plain top-level menu at the mouse cursor. The
// window's tool bars are often shown inside the client's scene through graphics proxy widgets,
// where a combo box's own pop-up would open inside the proxy; the menu bypasses the proxy.

#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>

namespace KR {

class WbComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit WbComboBox(QWidget *parent = nullptr);

    // The menu is filled with the entry texts at its first pop-up and kept as it is after that.
    void showPopup() override;
    void hidePopup() override;

    QMenu *popupMenu() { return &m_menu; }
    // Where the menu's top-left corner goes for a cursor position: 7 pixels below it and the
    // box's width less 15 to its left.
    QPoint menuPosition(const QPoint &cursor) const;

private:
    QMenu m_menu;
};

} // namespace KR
