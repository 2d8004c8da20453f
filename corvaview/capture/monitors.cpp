/*
 * Rebuilds the list of screens offered for sharing from the screens Qt reports. Refresh empties
 * the list, passes the geometries through SharableScreens and makes one Monitor for each index
 * returned. The list owns its Monitor objects, so pointers taken from List() dangle after the next
 * Refresh or Clear.
 */
#include "corvaview/capture/monitors.h"
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace KR {

Monitors::Monitors(CaptureConfig *config) : DebugObject(QStringLiteral("Monitors")) {}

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
    QList<QRect> rects;
    for (QScreen *screen : screens)
        rects << screen->geometry();
    for (int i : SharableScreens(rects, int(screens.indexOf(primary)))) {
        QScreen *screen = screens.at(i);
        auto *monitor = new Monitor;
        // The number is the position among all screens, so leaving out the second of three gives
        // Monitor #1 and Monitor #3.
        monitor->Name = QStringLiteral("Monitor #%1").arg(i + 1);
        monitor->ScreenRect = rects.at(i);
        monitor->WorkRect = screen->availableGeometry();
        monitor->Primary = screen == primary;
        monitor->Shared = true;
        m_monitors << monitor;
    }
    return KR_S_OK;
}

QList<int> Monitors::SharableScreens(const QList<QRect> &screens, int primary)
{
    QList<int> out;
    if (primary < 0 || primary >= screens.size())
        return out;
    for (int i = 0; i < screens.size(); ++i) {
        // The primary meets itself, hence its own test.
        if (i == primary || !screens.at(i).intersects(screens.at(primary)))
            out << i;
    }
    return out;
}

} // namespace KR
