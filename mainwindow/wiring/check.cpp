/*
 * Tells the caller whether a signal connection was made; a failed one is counted and logged by
 * name.
 */
#include "mainwindow/wiring/wiring.h"

#include "app/core/krlog.h"
#include "mainwindow/mainwindowparts.h"

bool HubWiring::check(MainWindowParts &parts, const QMetaObject::Connection &connection, const char *name)
{
    if (connection)
        return true;
    parts.countFailedConnection();
    KrLog::log(QStringLiteral("tq4: connection failed: %1").arg(QLatin1String(name)), 0);
    return false;
}
