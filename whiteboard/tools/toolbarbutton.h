#pragma once
// ToolBarButton: a checkable tool button of a whiteboard tool bar. It shows only its icon, uses
// its text as tool tip, and carries the tool it stands for: an Item::EItem value on the drawing
// tool bar, the diagram tool id on the diagram tool bar.

#include <QtWidgets/QToolButton>

namespace KR {

class ToolBarButton : public QToolButton
{
    Q_OBJECT
public:
    ToolBarButton(const QIcon &icon, const QString &text, int toolId, QWidget *parent);

    int itemType() const { return m_toolId; }
    // The diagram tool bar's name for the same value.
    int toolId() const { return m_toolId; }

private:
    int m_toolId;
};

} // namespace KR
