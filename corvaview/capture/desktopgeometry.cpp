/*
 * Works out the shared area from the screens Qt reports and the configured regions, then publishes
 * it in two globals. UpdateDesktopGeometry gathers the new values in locals and takes the lock
 * only to store them, so readers wait no longer than a copy. The getters return parts of the
 * cached rectangle, which is empty until the first successful update.
 */
#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/capture/captureconfig.h"
#include "platform/krhresult.h"
#include <QtCore/QMutex>
#include <QtCore/QStringList>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace KR {

namespace {

QMutex g_lock;
QRect g_desktopRect;
QRegion g_desktopRegion;

// Returns a copy, so no caller touches the global outside the lock. Each getter locks anew; values
// that must belong together should come from one GetDesktopRect call.
QRect cachedRect()
{
    QMutexLocker locker(&g_lock);
    return g_desktopRect;
}

bool screensAvailable()
{
    // The cast gives null without an application object or with one that is not a GUI application,
    // and then there are no screens to ask.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) && QGuiApplication::primaryScreen();
}

} // namespace

int DesktopGeometry::GetDesktopLeft() { return cachedRect().left(); }
int DesktopGeometry::GetDesktopTop() { return cachedRect().top(); }
int DesktopGeometry::GetDesktopWidth() { return cachedRect().width(); }
int DesktopGeometry::GetDesktopHeight() { return cachedRect().height(); }

long DesktopGeometry::GetDesktopRect(QRect *out)
{
    if (out)
        *out = cachedRect();
    return KR_S_OK;
}

long DesktopGeometry::GetDesktopGeometry(QRect *rect, QRegion *region, bool allScreens)
{
    rect->setSize(QSize(0, 0));
    *region = QRegion();
    if (!screensAvailable())
        return KR_E_FAIL;
    QScreen *primary = QGuiApplication::primaryScreen();
    *rect = primary->geometry();
    *region = *rect;
    // The rectangle is the bounding box, while the region keeps the gaps. Screens of 1920x1080 at
    // 0,0 and 1280x1024 at 1920,0 give a 3200x1080 rectangle, but the region lacks the strip under
    // the second screen.
    if (allScreens) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (QScreen *screen : screens) {
            if (screen == primary)
                continue;
            *rect = rect->united(screen->geometry());
            *region += screen->geometry();
        }
    }
    return KR_S_OK;
}

long DesktopGeometry::GetScreenGeometry(QRect *rect, QRegion *region, int index)
{
    rect->setSize(QSize(0, 0));
    *region = QRegion();
    if (!screensAvailable())
        return KR_E_FAIL;
    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *screen = index >= 0 && index < screens.size() ? screens.at(index) : QGuiApplication::primaryScreen();
    *rect = screen->geometry();
    *region = *rect;
    return KR_S_OK;
}

QRect DesktopGeometry::RegionFromKey(const QString &key)
{
    // Blanks around the numbers are accepted. The empty rectangle returned for a bad entry adds
    // nothing to a region and removes nothing from it.
    const QStringList parts = key.split(QLatin1Char(','));
    if (parts.size() != 4)
        return QRect();
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return QRect();
    }
    return QRect(values[0], values[1], values[2], values[3]);
}

long DesktopGeometry::UpdateDesktopGeometry(int index, CaptureConfig *config)
{
    QRect rect;
    QRegion region;
    const long hr = index < 0 ? GetDesktopGeometry(&rect, &region, true) : GetScreenGeometry(&rect, &region, index);
    if (hr < 0)
        return hr;
    // A result of 0 from HasRegions selects the configured regions. Shared ones replace the
    // screens; without them the hidden ones are cut from the screens. Sharing "0,0,800,600" and
    // hiding "400,0,400,600" leaves a bounding rectangle of 400x600 at 0,0.
    if (config && config->HasRegions() == 0) {
        CaptureConfig::RegionSet shared, hidden;
        config->GetSharedRegions(&shared);
        config->GetHiddenRegions(&hidden);
        if (!shared.isEmpty()) {
            region = QRegion();
            for (const QString &key : qAsConst(shared))
                region += RegionFromKey(key);
        }
        for (const QString &key : qAsConst(hidden))
            region -= RegionFromKey(key);
        rect = region.boundingRect();
    }
    QMutexLocker locker(&g_lock);
    if (!config && rect == g_desktopRect)
        return 1;
    g_desktopRect = rect;
    g_desktopRegion = region;
    return KR_S_OK;
}

QString DesktopGeometry::RectToString(const QRect &rect)
{
    return QStringLiteral("[%1, %2] to [%3, %4]").arg(rect.left()).arg(rect.top()).arg(rect.right()).arg(rect.bottom());
}

} // namespace KR
