#pragma once
// BpmnToolBar: the "Diagrams" tool bar of a diagram slide: six exclusive tool buttons (select,
// events, activities, gateway, connectors, artifacts), four of them with a drop-down menu of
// variants. Picking a tool or a variant reports the tool and its style; the tool bar knows
// nothing of the slide that listens.

#include "whiteboard/items/item.h"

#include <QtWidgets/QToolBar>

class QAbstractButton;
class QActionGroup;
class QButtonGroup;

namespace KR {

class ToolBarAction;
class ToolBarButton;

class BpmnToolBar : public QToolBar
{
    Q_OBJECT
public:
    explicit BpmnToolBar(QWidget *parent);
    ~BpmnToolBar() override;

    QButtonGroup *toolButtons() const { return m_toolButtons; }
    // The button of a tool id; null for an id the bar does not offer.
    ToolBarButton *button(int toolId) const;
    // The variant actions of a tool's menu, in menu order; empty for a tool without one.
    QList<ToolBarAction *> variants(int toolId) const;

signals:
    void signalCurrentToolChanged(KR::Item::EItem tool, KR::Item::EItemStyle style);

public slots:
    void slotMenuActionsPressed(QAction *action);
    void slotCurrentToolChanged(QAbstractButton *button);

private:
    struct Variant {
        const char *iconPath;
        const char *text;
        Item::EItemStyle style;
    };
    ToolBarButton *addTool(const char *iconPath, const char *text, Item::EItem tool);
    QActionGroup *addMenu(ToolBarButton *button, std::initializer_list<Variant> variants);

    QButtonGroup *m_toolButtons;
    ToolBarButton *m_selectButton = nullptr;
    ToolBarButton *m_gatewayButton = nullptr;
    ToolBarButton *m_artifactsButton = nullptr;
    QActionGroup *m_artifactActions = nullptr;
    ToolBarButton *m_activitiesButton = nullptr;
    QActionGroup *m_activityActions = nullptr;
    ToolBarButton *m_eventsButton = nullptr;
    QActionGroup *m_eventActions = nullptr;
    ToolBarButton *m_connectorsButton = nullptr;
    QActionGroup *m_connectorActions = nullptr;
};

} // namespace KR
