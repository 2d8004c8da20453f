#include "qmlui/data/krscene.h"

#include <QtWidgets/QMenu>

#include "qmlui/data/krrecordingoptions.h"
#include "qmlui/data/krsessionoptions.h"

namespace KR {

KrScene *KrScene::instance()
{
    static KrScene scene;
    return &scene;
}

KrSessionOptions *KrScene::sessionOptions() const
{
    return m_sessionOptions;
}

KrRecordingOptions *KrScene::recordingOptions() const
{
    return m_recordingOptions;
}

bool KrScene::registerSessionOptions(KrSessionOptions *facade)
{
    if (m_sessionOptions)
        return false;
    m_sessionOptions = facade;
    return true;
}

bool KrScene::registerRecordingOptions(KrRecordingOptions *facade)
{
    if (m_recordingOptions)
        return false;
    m_recordingOptions = facade;
    return true;
}

void KrScene::setWindowManager(QObject *manager)
{
    if (!m_windowManager || !manager)
        m_windowManager = manager;
}

QAction *KrScene::execMenu(QMenu *menu, const QPoint &at)
{
    if (m_menuRunner)
        return m_menuRunner(menu, at);
    return menu->exec(at);
}

} // namespace KR

#include "moc_krscene.cpp"
