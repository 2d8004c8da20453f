/*
 * Answers the scene's whiteboard questions from a window that may not exist yet, may be replaced
 * and may be destroyed first. Questions read the guarded pointer m_window and fall back to false
 * or an empty string, while the guest marker and generic commands go through madeWindow, which can
 * have the window built. setWindow is the one place where the pointer, the remembered paste switch
 * and the signal connections change together, so a maker has to end there for the pending request
 * to reach its window.
 */
#include "mainwindow/hosts/scenewhiteboardlink.h"

#include "whiteboard/document/document.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/hiddenundoitemslistmodel.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/window/whiteboardwindow.h"
#include "whiteboard/window/workbookbar.h"
#include "whiteboard/workbook/workbook.h"

SceneWhiteboardLink::SceneWhiteboardLink(Maker make, QObject *parent)
    : KR::KrWhiteboardLink(parent), m_make(std::move(make))
{
}

void SceneWhiteboardLink::setWindow(KR::WhiteBoardWindow *window)
{
    if (m_window == window)
        return;
    // Cuts just the connections from the old window to this link; a replaced window that lives on
    // would otherwise keep announcing its presenter to the scene.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (!window)
        return;
    // Tests whether a value was stored, not what it is: a stored false is applied too, and an
    // unset one leaves the window's own setting alone.
    if (m_pasteEnabled)
        window->setPasteEnabled(*m_pasteEnabled);
    using KR::WhiteBoardWindow;
    connect(window, &WhiteBoardWindow::SignalPresenterChanged, this, &KrWhiteboardLink::SignalPresenterChanged);
    connect(window, &WhiteBoardWindow::SignalWhiteboardPresentationStarted, this,
            &KrWhiteboardLink::SignalWhiteboardPresentationStarted);
    connect(window, &WhiteBoardWindow::SignalPresentationPausedChanged, this,
            &KrWhiteboardLink::SignalPresentationPausedChanged);
}

KR::WhiteBoardWindow *SceneWhiteboardLink::madeWindow()
{
    // The maker's return value is not used. If it never calls setWindow, m_window stays null and
    // the callers drop their request.
    if (!m_window && m_make)
        m_make(); // hands the window over by setWindow
    return m_window;
}

bool SceneWhiteboardLink::isPresentationPaused() const
{
    return m_window && m_window->isPresentationPaused();
}

QString SceneWhiteboardLink::whiteboardPresenterCallGuid() const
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
    if (KR::WhiteBoardWindow *window = madeWindow())
        window->setPresentationHandedOver(on);
}

void SceneWhiteboardLink::sendGenericCommand(const QVariantMap &map)
{
    if (KR::WhiteBoardWindow *window = madeWindow())
        window->sendGenericCommand(map);
}

void SceneWhiteboardLink::setPasteEnabled(bool enabled)
{
    // The scene says this as its centre changes, also while it loads: that alone does not make
    // the window, which takes the last word when it comes.
    m_pasteEnabled = enabled;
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
    // On false both outputs are left untouched. On true, either pointer may still be null when the
    // caller does not want that name.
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
    // Losing one's own right is no hand-back by a guest: "AB1" against a local "ab1" compares as 0
    // and stops here, "CD2" goes on.
    if (callGuid.isEmpty() || callGuid.compare(localCallGuid, Qt::CaseInsensitive) == 0)
        return;
    m_window->saveSharedSlideToMarkups();
    m_window->setPresenterName(QString());
    // With the flag cleared, a repeated revocation stops at the first test and does not save the
    // slide twice.
    m_window->setPresentationHandedOver(false);
}
