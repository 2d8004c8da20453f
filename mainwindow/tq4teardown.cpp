// The window's teardown, in two halves (see tq4.h): its own objects, then the scene and the form
// widgets the scene hosted.
#include "mainwindow/tq4.h"

#include "app/core/kr.h"
#include "app/startup/tqapp.h"
#include "mainwindow/tq4actionbuttons.h"
#include "service/netmonitor.h"
#include "sharingclient/annotation/annotationtoolbar.h"

#include <QtCore/QSettings>
#include <QtWidgets/QLabel>

void tq4::tearDownOwnObjects()
{
    if (m_ownObjectsGone)
        return;
    m_ownObjectsGone = true;
    // A move that had not settled yet still gets its geometry stored.
    if (m_geometryTimer.isActive())
        writeGeometry();
    if (Kr::isSettingsOpen()) {
        QSettings *store = Kr::settingsStore();
        store->setValue(QStringLiteral("pref_mic_gain"), m_micGain);
        store->setValue(QStringLiteral("pref_speaker_gain"), m_speakerGain);
        store->setValue(QStringLiteral("tq5_has_run_only_once"), false);
        store->setValue(QStringLiteral("pref_startMaximized"), isMaximized());
        Kr::syncSettings();
    }
    trace(QStringLiteral("~settings"));
    if (m_app)
        m_app->clearMainWindow();
    trace(QStringLiteral("~application"));
    stopNetMonitor();
    trace(QStringLiteral("~network monitor"));
    m_userIdleTimer.stop();
    delete m_annotation.data();
    m_buttons.reset();
    delete m_statusLabel.data();
    trace(QStringLiteral("~own objects"));
}

void tq4::tearDownScene()
{
    if (m_sceneGone)
        return;
    m_sceneGone = true;
    // The scene's views go first and give their hosted widgets back; then the widgets themselves.
    if (m_hooks.tearDownScene)
        m_hooks.tearDownScene();
    trace(QStringLiteral("~scene"));
    for (int i = m_detached.size() - 1; i >= 0; --i)
        delete m_detached.at(i).data();
    m_detached.clear();
    trace(QStringLiteral("~form widgets"));
}

void tq4::stopNetMonitor()
{
    NetMonitor *monitor = m_netMonitor;
    m_netMonitor = nullptr;
    if (!monitor)
        return;
    monitor->stopMonitor();
    // The window's reference was the only one: releasing it waits for the thread and deletes it.
    monitor->Release();
}
