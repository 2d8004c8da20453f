/*
 * Builds a button that starts unchecked and keeps its id for life.
 */
#include "toolbarbutton.h"

namespace KR {

ToolBarButton::ToolBarButton(const QIcon &icon, const QString &text, int toolId, QWidget *parent)
    : QToolButton(parent)
    , m_toolId(toolId)
{
    setIcon(icon);
    setToolTip(text);
    setCheckable(true);
}

} // namespace KR

#include "moc_toolbarbutton.cpp"
