#include "qmlui/data/krscene.h"

#include <QtQml/QQmlEngine>
#include <QtWidgets/QMenu>

#include "qmlui/data/krrecordingoptions.h"
#include "qmlui/data/krsessionoptions.h"

namespace KR {

namespace {
// The engine's property that holds its scene.
constexpr const char *sceneProperty = "_kr_scene";
} // namespace

KrScene::KrScene(QObject *parent) : QObject(parent)
{
}

KrScene *KrScene::instance()
{
    static KrScene scene;
    return &scene;
}

void KrScene::attach(QQmlEngine *engine, KrScene *scene)
{
    if (engine)
        engine->setProperty(sceneProperty, QVariant::fromValue<QObject *>(scene));
}

KrScene *KrScene::of(const QObject *made)
{
    QQmlEngine *engine = made ? qmlEngine(made) : nullptr;
    if (!engine)
        return nullptr;
    if (auto *scene = qobject_cast<KrScene *>(engine->property(sceneProperty).value<QObject *>()))
        return scene;
    // An engine that nobody gave a scene (a document loaded on its own, as tests and benchmarks
    // do): its objects belong to the program's scene.
    return instance();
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
