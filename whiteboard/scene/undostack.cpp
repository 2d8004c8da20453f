#include "undostack.h"

#include "whiteboard/commands/abstractcommand.h"
#include "graphicsscene.h"
#include "hiddenundoitemslistmodel.h"
#include "iwbundohistory.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QUndoGroup>

namespace KR {

UndoStack::UndoStack(QUndoGroup *group)
    : m_group(group)
{
    if (m_group)
        m_group->addStack(&m_stack);
}

UndoStack::~UndoStack()
{
    if (m_group)
        m_group->removeStack(&m_stack);
    // The hidden model is a child and goes with this object; it must not hear the commands go.
    if (m_hiddenModel)
        m_hiddenModel->setUndoStack(nullptr);
}

void UndoStack::push(std::unique_ptr<AbstractCommand> command)
{
    m_pushing = true;
    int p = command->stackPos();
    const int idx = m_stack.index();
    const int cnt = m_stack.count();
    if (p == -1)
        p = command->setStackPos(idx + 1);
    if (p > idx + 1 && p < cnt)
        m_stack.setIndex(p - 1);
    m_stack.push(command.release());
    m_pushing = false;
    emit SignalAddedCommandToStack(p);
}

void UndoStack::setActive()
{
    if (m_group)
        m_group->setActiveStack(&m_stack);
}

void UndoStack::setScene(GraphicsScene *scene)
{
    m_scene = scene;
    IWbUndoHistory *owner = scene ? scene->undoHistory() : nullptr;
    if (QAbstractItemView *view = owner ? owner->historyView() : nullptr) {
        m_standardModel = view->model();
        m_standardSelection = view->selectionModel();
    }
}

void UndoStack::setHistoryMode(int n)
{
    m_historyMode = n;
    IWbUndoHistory *owner = m_scene ? m_scene->undoHistory() : nullptr;
    if (n > -1) {
        m_currentView = owner ? owner->customHistoryView() : nullptr;
        if (!m_hiddenModel)
            m_hiddenModel = new HiddenUndoItemsListModel(this);
        m_hiddenModel->setUndoStack(this);
        m_hiddenModel->setView(m_currentView);
    } else {
        m_currentView = owner ? owner->historyView() : nullptr;
        if (m_currentView) {
            if (m_hiddenModel)
                m_hiddenModel->setView(nullptr);
            m_currentView->setModel(m_standardModel);
            m_currentView->setSelectionModel(m_standardSelection);
        }
    }
}

} // namespace KR

#include "moc_undostack.cpp"
