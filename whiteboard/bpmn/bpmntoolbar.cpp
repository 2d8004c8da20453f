/*
 * Turns clicks on tool buttons and picks in their menus into one signal that carries a tool and a
 * style. A click on a button runs through the button group to slotCurrentToolChanged, which looks
 * up the style in the button's menu. A pick in a menu runs through that menu's action group to
 * slotMenuActionsPressed, which also updates the button. The checked action of each group is the
 * only record of the chosen variant, so both paths agree on it.
 */
#include "bpmntoolbar.h"

#include "whiteboard/tools/toolbaraction.h"
#include "whiteboard/tools/toolbarbutton.h"

#include <QtWidgets/QActionGroup>
#include <QtWidgets/QButtonGroup>

namespace KR {

BpmnToolBar::BpmnToolBar(QWidget *parent)
    : QToolBar(tr("Diagrams"), parent)
    , m_toolButtons(new QButtonGroup(this))
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(24, 24));
    // Not translated, unlike the title, so the name stays the same in every language.
    setObjectName(QStringLiteral("Diagrams"));

    // The order of the addTool calls is the order of the buttons on the bar. Each addMenu call
    // needs its button to exist already.
    m_selectButton = addTool(":/wb/Resources/select.png", QT_TR_NOOP("Select"), Item::SelectTool);
    m_eventsButton = addTool(":/wb/Resources/ellipse-outline.png", QT_TR_NOOP("Events"), Item::EventCircleItem);
    m_eventActions = addMenu(m_eventsButton, {
                                                 {":/wb/Resources/ellipse-outline.png", QT_TR_NOOP("Start Event"),
                                                  Item::StartEventStyle},
                                                 {":/wb/Resources/ellipse-filled.png",
                                                  QT_TR_NOOP("Intermediate Event"), Item::IntermediateEventStyle},
                                                 {":/wb/Resources/ellipse-solid.png", QT_TR_NOOP("End Event"),
                                                  Item::EndEventStyle},
                                             });
    m_activitiesButton =
        addTool(":/wb/Resources/rectangle-outline.png", QT_TR_NOOP("Activities"), Item::ActivityRectItem);
    m_activityActions = addMenu(m_activitiesButton, {
                                                        {":/wb/Resources/rectangle-outline.png",
                                                         QT_TR_NOOP("Task Activity"), Item::TaskActivityStyle},
                                                        {":/wb/Resources/rectangle-solid.png",
                                                         QT_TR_NOOP("Sub Process Activity"),
                                                         Item::SubProcessActivityStyle},
                                                    });
    m_gatewayButton = addTool(":/wb/Resources/square-outline.png", QT_TR_NOOP("Gateway"), Item::GatewayDiamondItem);
    m_connectorsButton = addTool(":/wb/Resources/arrow.png", QT_TR_NOOP("Connectors"), Item::ConnectorShapeItem);
    m_connectorActions = addMenu(m_connectorsButton, {
                                                         {":/wb/Resources/arrow.png", QT_TR_NOOP("Sequence Flow"),
                                                          Item::SequenceFlowStyle},
                                                         {":/wb/Resources/arrow.png", QT_TR_NOOP("Message Flow"),
                                                          Item::MessageFlowStyle},
                                                         {":/wb/Resources/arrow.png", QT_TR_NOOP("Association Flow"),
                                                          Item::AssociationFlowStyle},
                                                         {":/wb/Resources/arrow.png", QT_TR_NOOP("Annotation"),
                                                          Item::ConnectorAnnotationStyle},
                                                     });
    m_artifactsButton = addTool(":/wb/Resources/octagon-outline.png", QT_TR_NOOP("Artifacts"), Item::ArtefactItem);
    m_artifactActions = addMenu(m_artifactsButton, {
                                                       {":/wb/Resources/octagon-outline.png",
                                                        QT_TR_NOOP("Data Object"), Item::DataObjectStyle},
                                                       {":/wb/Resources/octagon-filled.png", QT_TR_NOOP("Group"),
                                                        Item::GroupStyle},
                                                       {":/wb/Resources/octagon-solid.png", QT_TR_NOOP("Annotation"),
                                                        Item::ArtifactAnnotationStyle},
                                                   });

    // The shared group makes the tools exclude one another. Its own button ids are left to Qt,
    // because the slots tell tools apart by toolId(); the order of this list does not affect the
    // bar.
    for (ToolBarButton *b : {m_selectButton, m_connectorsButton, m_eventsButton, m_activitiesButton, m_gatewayButton,
                             m_artifactsButton})
        m_toolButtons->addButton(b);
    connect(m_toolButtons, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &BpmnToolBar::slotCurrentToolChanged);
    // Checking a button in code raises no buttonClicked, so this initial choice is not signalled.
    m_selectButton->setChecked(true);
}

// The loop runs over a copy of the group's button list, because deleting a button also takes it
// out of the group. The action groups have no parent and would leak without the deletes that
// follow.
BpmnToolBar::~BpmnToolBar()
{
    // The buttons go before the groups whose actions their menus show.
    for (QAbstractButton *b : m_toolButtons->buttons())
        delete b;
    delete m_artifactActions;
    delete m_activityActions;
    delete m_eventActions;
    delete m_connectorActions;
}

// The text arrives as a literal marked with QT_TR_NOOP and is translated only here. The tool id
// stored in the button is what button() and both slots read later.
ToolBarButton *BpmnToolBar::addTool(const char *iconPath, const char *text, Item::EItem tool)
{
    auto *button = new ToolBarButton(QIcon(QString::fromLatin1(iconPath)), tr(text), tool, this);
    addWidget(button);
    return button;
}

// Gives a button its variants as one exclusive group. The same actions are added to the button
// itself, which is how slotCurrentToolChanged gets from a button to its group and how variants()
// lists them in menu order.
QActionGroup *BpmnToolBar::addMenu(ToolBarButton *button, std::initializer_list<Variant> variants)
{
    // Keeps the two gestures apart: the arrow opens the menu, while the rest of the button is an
    // ordinary click.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    // Not a child of the bar: the bar deletes its groups itself, after the buttons.
    auto *group = new QActionGroup(nullptr);
    group->setExclusive(true);
    bool first = true;
    for (const Variant &v : variants) {
        auto *action = new ToolBarAction(QIcon(QString::fromLatin1(v.iconPath)), tr(v.text), v.style, this, true);
        // The first variant starts checked, so a click on the button has a style to report before
        // any menu pick: StartEventStyle for Events, for example.
        action->setChecked(first);
        first = false;
        group->addAction(action);
    }
    connect(group, &QActionGroup::triggered, this, &BpmnToolBar::slotMenuActionsPressed);
    button->addActions(group->actions());
    return group;
}

ToolBarButton *BpmnToolBar::button(int toolId) const
{
    for (QAbstractButton *b : m_toolButtons->buttons()) {
        auto *tool = qobject_cast<ToolBarButton *>(b);
        if (tool && tool->toolId() == toolId)
            return tool;
    }
    return nullptr;
}

// The parameter is a tool id, but toolId() of the returned actions holds a style.
QList<ToolBarAction *> BpmnToolBar::variants(int toolId) const
{
    QList<ToolBarAction *> out;
    if (ToolBarButton *b = button(toolId)) {
        for (QAction *a : b->actions()) {
            if (auto *variant = qobject_cast<ToolBarAction *>(a))
                out << variant;
        }
    }
    return out;
}

// Picking End Event, for example, gives the Events button that entry's icon, checks it and emits
// EventCircleItem with EndEventStyle.
void BpmnToolBar::slotMenuActionsPressed(QAction *action)
{
    const QList<QWidget *> widgets = action->associatedWidgets();
    // An action shown only in its button (no menu open) chooses nothing.
    if (widgets.size() <= 1)
        return;
    // With the menu open the action belongs to both the button and the menu; the cast lets the
    // button through and skips the menu.
    for (QWidget *w : widgets) {
        auto *button = qobject_cast<ToolBarButton *>(w);
        if (!button)
            continue;
        button->setIcon(action->icon());
        // This raises no buttonClicked, so slotCurrentToolChanged does not run as well and the
        // pick is reported once, by the emit below.
        button->setChecked(true);
        if (auto *variant = qobject_cast<ToolBarAction *>(action))
            emit signalCurrentToolChanged(Item::EItem(button->toolId()), Item::EItemStyle(variant->toolId()));
    }
}

// Reports the variant last chosen for the clicked tool. Select and Gateway have no menu, so they
// go out with style -1, which listeners must accept.
void BpmnToolBar::slotCurrentToolChanged(QAbstractButton *button)
{
    auto *tool = qobject_cast<ToolBarButton *>(button);
    if (!tool)
        return;
    int style = -1;
    const QList<QAction *> actions = tool->actions();
    // Looking at the first action is enough, since addMenu puts all the variants of a button into
    // one group.
    if (!actions.isEmpty() && actions.first()->actionGroup()) {
        if (auto *checked = qobject_cast<ToolBarAction *>(actions.first()->actionGroup()->checkedAction()))
            style = checked->toolId();
    }
    emit signalCurrentToolChanged(Item::EItem(tool->toolId()), Item::EItemStyle(style));
}

} // namespace KR

#include "moc_bpmntoolbar.cpp"
