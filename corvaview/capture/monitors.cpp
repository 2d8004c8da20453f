#include "corvaview/capture/monitors.h"
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace KR {

Monitors::Monitors(CaptureConfig *config) : DebugObject(QStringLiteral("Monitors")), m_config(config) {}

Monitors::~Monitors() { Clear(); }

long Monitors::Clear()
{
    qDeleteAll(m_monitors);
    m_monitors.clear();
    return KR_S_OK;
}

long Monitors::Refresh()
{
    Clear();
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return KR_S_OK;
    QScreen *primary = QGuiApplication::primaryScreen();
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (!primary || screens.isEmpty())
        return KR_S_OK;
    const QRect primaryRect = primary->geometry();
    for (int i = 0; i < screens.size(); ++i) {
        QScreen *screen = screens.at(i);
        const QRect rect = screen->geometry();
        if (screen != primary && rect.intersects(primaryRect))
            continue;
        auto *monitor = new Monitor;
        monitor->Name = QStringLiteral("Monitor #%1").arg(i + 1);
        monitor->ScreenRect = rect;
        monitor->WorkRect = screen->availableGeometry();
        monitor->Primary = screen == primary;
        monitor->Shared = true;
        m_monitors << monitor;
    }
    return KR_S_OK;
}

} // namespace KR
