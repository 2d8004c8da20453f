/*
 * Runs a blocking menu in place of the combo box's list and maps the chosen text back to an index.
 */
#include "wbcombobox.h"

#include <QtGui/QCursor>

namespace KR {

WbComboBox::WbComboBox(QWidget *parent)
    : QComboBox(parent)
{
    m_menu.setWindowFlags(m_menu.windowFlags() | Qt::BypassGraphicsProxyWidget);
}

QPoint WbComboBox::menuPosition(const QPoint &cursor) const
{
    // With a box 100 wide, a cursor at (200, 50) gives (115, 57).
    return cursor + QPoint(15 - width(), 7);
}

void WbComboBox::showPopup()
{
    if (m_menu.actions().isEmpty()) {
        for (int i = 0; i < count(); ++i)
            m_menu.addAction(itemText(i));
    }
    const QAction *chosen = m_menu.exec(menuPosition(QCursor::pos()));
    if (!chosen)
        return;
    // Matching is by text, so of two equal entries the first is selected.
    const int index = findText(chosen->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        setCurrentIndex(index);
}

void WbComboBox::hidePopup()
{
    m_menu.hide();
}

} // namespace KR

#include "moc_wbcombobox.cpp"
