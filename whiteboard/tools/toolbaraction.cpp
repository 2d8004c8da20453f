/*
 * Sets up a menu action whose id stays fixed and which is checkable only on request.
 */
#include "toolbaraction.h"

namespace KR {

ToolBarAction::ToolBarAction(const QIcon &icon, const QString &text, int toolId, QObject *parent, bool checkable)
    : QAction(icon, text, parent)
    , m_toolId(toolId)
{
    setCheckable(checkable);
    setToolTip(text);
}

} // namespace KR

#include "moc_toolbaraction.cpp"
