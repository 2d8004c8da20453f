#pragma once
// ToolBarAction: an action of a tool bar's drop-down menu that carries the variant it stands for
// (an item style id); its text is also its tool tip.

#include <QtWidgets/QAction>

namespace KR {

class ToolBarAction : public QAction
{
    Q_OBJECT
public:
    ToolBarAction(const QIcon &icon, const QString &text, int toolId, QObject *parent, bool checkable);

    // The Item::EItemStyle value the entry chooses.
    int itemStyle() const { return m_toolId; }
    // The diagram tool bar's name for the same value.
    int toolId() const { return m_toolId; }

private:
    int m_toolId;
};

} // namespace KR
