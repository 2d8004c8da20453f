#pragma once
// ISupportService: what the About and support dialogs ask of the web service, the log window and
// the window: support uploads, the support request, the request types, the addresses a capture
// filters on. XpsSupportService answers it in the program; tests answer it with a recorder.
//
// Threads: GUI thread only.

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <QtNetwork/QHostAddress>

class IProgressUpdate;
class QObject;
class QPixmap;

class ISupportService
{
public:
    virtual ~ISupportService() = default;

    // Uploads a file into a support folder of the configured web service; not negative when the
    // request was issued. The progress receiver sees the transfer and its end.
    virtual long uploadForSupport(const QString &fileName, const QString &folder, const QString &description,
                                  const QString &localFile, IProgressUpdate *progress) = 0;
    virtual long uploadPictureForSupport(const QString &fileName, const QString &folder,
                                         const QString &description, const QPixmap &picture,
                                         IProgressUpdate *progress) = 0;
    // The log window uploads its current log; progress is a KrProgressBar.
    virtual void uploadLogs(const QString &folder, const QString &fileName, const QString &description,
                            QObject *progress) = 0;
    virtual void supportRequest(int type, const QString &email, const QString &subject, const QString &details,
                                bool logs, bool screenshot, const QString &logName, const QString &screenName) = 0;
    // Id to text; always holds 0, "Please respond to me by email."
    virtual QMap<int, QString> supportRequestTypes() = 0;
    // Scheme, host and (when not the default) port of the web server.
    virtual QString webServerBaseUrl() = 0;
    // The server addresses the service listed; a capture records the traffic with them.
    virtual QStringList serverAddresses() = 0;
    // The local address of the latest connection to the service; null when there was none.
    virtual QHostAddress lastLocalAddress() = 0;
    virtual void reportClientEvent(const QVariantMap &details) = 0;
    virtual void refreshLogInfoLater() = 0;
};
