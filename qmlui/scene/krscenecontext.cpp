/*
 * Holds the scene's single shared context, which is made on the first instance() call, and runs
 * its menus through the replaceable runner if one is set.
 */
#include "qmlui/scene/krscenecontext.h"

#include <QtWidgets/QMenu>

#include "qmlui/scene/ikrscenemainwindow.h"
#include "qmlui/scene/krwindowmanager.h"

KrSceneContext *KrSceneContext::instance()
{
    static KrSceneContext context;
    return &context;
}

QWidget *KrSceneContext::mainWidget() const
{
    return m_mainWindow ? m_mainWindow->window() : nullptr;
}

void KrSceneContext::setWindowManager(KrWindowManager *manager)
{
    // Null clears the entry; a destroyed manager also frees it through the QPointer.
    if (!m_windowManager || !manager)
        m_windowManager = manager;
}

KrWindowManager *KrSceneContext::windowManager() const
{
    return static_cast<KrWindowManager *>(m_windowManager.data());
}

QAction *KrSceneContext::execMenu(QMenu *menu, const QPoint &at)
{
    if (m_menuRunner)
        return m_menuRunner(menu, at);
    return menu->exec(at);
}
