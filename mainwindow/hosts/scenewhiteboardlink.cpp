#include "mainwindow/hosts/scenewhiteboardlink.h"

#include "whiteboard/document/document.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/hiddenundoitemslistmodel.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/window/whiteboardwindow.h"
#include "whiteboard/window/workbookbar.h"
#include "whiteboard/workbook/workbook.h"

SceneWhiteboardLink::SceneWhiteboardLink(KR::WhiteBoardWindow &window, QObject *parent)
    : KR::KrWhiteboardLink(parent), m_window(&window)
{
    using KR::WhiteBoardWindow;
    connect(&window, &WhiteBoardWindow::SignalPresenterChanged, this, &KrWhiteboardLink::SignalPresenterChanged);
    connect(&window, &WhiteBoardWindow::SignalWhiteboardPresentationStarted, this,
            &KrWhiteboardLink::SignalWhiteboardPresentationStarted);
    connect(&window, &WhiteBoardWindow::SignalPresentationPausedChanged, this,
            &KrWhiteboardLink::SignalPresentationPausedChanged);
}

bool SceneWhiteboardLink::isPresentationPaused() const
{
    return m_window && m_window->isPresentationPaused();
}

QString SceneWhiteboardLink::presenterCallGuid() const
{
    return m_window ? m_window->whiteboardPresenter().toUpper() : QString();
}

void SceneWhiteboardLink::rebuildCustomHistory()
{
    KR::Document *slide = m_window ? m_window->currentDocument() : nullptr;
    KR::UndoStack *stack = slide ? slide->getUndoStack() : nullptr;
    if (KR::HiddenUndoItemsListModel *model = stack ? stack->hiddenModel() : nullptr)
        model->setUndoStack(stack); // the rows again, from the start
}

void SceneWhiteboardLink::pausePresentation()
{
    if (m_window)
        m_window->pausePresentation();
}

void SceneWhiteboardLink::setGuestCopyMarker(bool on)
{
    if (m_window)
        m_window->setPresentationHandedOver(on);
}

void SceneWhiteboardLink::sendGenericCommand(const QVariantMap &map)
{
    if (m_window)
        m_window->sendGenericCommand(map);
}

void SceneWhiteboardLink::setPasteEnabled(bool enabled)
{
    if (m_window)
        m_window->setPasteEnabled(enabled);
}

bool SceneWhiteboardLink::isCurrentWorkbookShared() const
{
    KR::WorkbookBar *bar = m_window ? m_window->workbookBar() : nullptr;
    KR::Workbook *book = bar ? bar->currentWorkbook() : nullptr;
    return book && book->isSharedWorkbook();
}

bool SceneWhiteboardLink::currentSlide(QString *slideName, QString *workbookName) const
{
    KR::Document *slide = m_window ? m_window->currentDocument() : nullptr;
    if (!slide)
        return false;
    // The slide's name is its tab's text, which its view keeps.
    if (slideName)
        *slideName = slide->firstView() ? slide->firstView()->name() : QString();
    if (workbookName)
        *workbookName = m_window->currentWorkbookName();
    return true;
}

void SceneWhiteboardLink::whiteboardRightChanged(const QString &callGuid, bool granted, const QString &localCallGuid,
                                                 bool localModerates)
{
    if (granted || !m_window || !localModerates || !m_window->isPresentationHandedOver())
        return;
    if (callGuid.isEmpty() || callGuid.compare(localCallGuid, Qt::CaseInsensitive) == 0)
        return;
    m_window->saveSharedSlideToMarkups();
    m_window->setPresenterName(QString());
    m_window->setPresentationHandedOver(false);
}
