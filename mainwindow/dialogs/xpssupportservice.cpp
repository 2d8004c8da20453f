/*
 * Passes each request from the dialogs on to the web-service client, the log window, the socket
 * class or the main window. The client and the windows are looked up anew on every call and never
 * kept, so a request follows whatever exists at that moment. When the one needed is absent, a call
 * with a result returns a fallback and one without does nothing.
 */
#include "mainwindow/dialogs/xpssupportservice.h"

#include "app/core/logwindow.h"
#include "platform/krhresult.h"
#include "mainwindow/tq4.h"
#include "service/krsocket.h"
#include "service/xps.h"

#include <QtGui/QPixmap>

long XpsSupportService::uploadForSupport(const QString &fileName, const QString &folder, const QString &description,
                                         const QString &localFile, IProgressUpdate *progress)
{
    Xps *xps = Xps::instance();
    // With no client nothing was issued, and the failure code tells the caller so.
    return xps ? xps->uploadForSupport(fileName, folder, description, localFile, progress) : KR_E_FAIL;
}

// Works as uploadForSupport does, but hands over the pixmap itself, so the caller needs no file on
// disk.
long XpsSupportService::uploadPictureForSupport(const QString &fileName, const QString &folder,
                                                const QString &description, const QPixmap &picture,
                                                IProgressUpdate *progress)
{
    Xps *xps = Xps::instance();
    return xps ? xps->uploadPixmapForSupport(fileName, folder, description, picture, progress) : KR_E_FAIL;
}

void XpsSupportService::uploadLogs(const QString &folder, const QString &fileName, const QString &description,
                                   QObject *progress)
{
    if (LogWindow *window = LogWindow::existing())
        window->uploadLogs(folder, fileName, description, progress);
}

void XpsSupportService::supportRequest(int type, const QString &email, const QString &subject, const QString &details,
                                       bool logs, bool screenshot, const QString &logName, const QString &screenName)
{
    if (Xps *xps = Xps::instance())
        xps->supportRequest(type, email, subject, details, logs, screenshot, logName, screenName);
}

QMap<int, QString> XpsSupportService::supportRequestTypes()
{
    Xps *xps = Xps::instance();
    return xps ? xps->supportOptions() : QMap<int, QString>();
}

QString XpsSupportService::webServerBaseUrl()
{
    // The client fills the string by reference; with no client it stays empty.
    QString base;
    if (Xps *xps = Xps::instance())
        xps->getWebServerBaseUrl(base);
    return base;
}

QStringList XpsSupportService::serverAddresses()
{
    Xps *xps = Xps::instance();
    return xps ? xps->serverAddresses() : QStringList();
}

QHostAddress XpsSupportService::lastLocalAddress()
{
    QHostAddress address;
    // A negative result means there is no address to report, so a fresh null address is returned
    // and not whatever the call may have left in the variable.
    if (KrSocket::lastLocalAddress(&address) < 0)
        return QHostAddress();
    return address;
}

void XpsSupportService::reportClientEvent(const QVariantMap &details)
{
    // Events go out through the main window; one reported while there is none is dropped.
    if (tq4 *window = tq4::existing())
        window->ReportClientEvent(details);
}

void XpsSupportService::refreshLogInfoLater() { LogWindow::refreshInfoLater(); }
