/*
 * Binds the dialogs' interface to the running program. The class has no data members: its
 * overrides find the client and the windows at the time of the call, so an object of it may be
 * made before them and outlive them.
 */
#pragma once
// XpsSupportService: ISupportService over the web-service client (Xps), the log window and the
// window's client-event report.
//
// Threads: GUI thread only.

#include "mainwindow/dialogs/isupportservice.h"

class XpsSupportService : public ISupportService
{
public:
    // Both uploads return a failure code when there is no web-service client; the progress
    // receiver is then not called from here.
    long uploadForSupport(const QString &fileName, const QString &folder, const QString &description,
                          const QString &localFile, IProgressUpdate *progress) override;
    long uploadPictureForSupport(const QString &fileName, const QString &folder, const QString &description,
                                 const QPixmap &picture, IProgressUpdate *progress) override;
    void uploadLogs(const QString &folder, const QString &fileName, const QString &description,
                    QObject *progress) override;
    void supportRequest(int type, const QString &email, const QString &subject, const QString &details, bool logs,
                        bool screenshot, const QString &logName, const QString &screenName) override;
    QMap<int, QString> supportRequestTypes() override;
    // Empty while there is no web-service client, as is the list from serverAddresses.
    QString webServerBaseUrl() override;
    QStringList serverAddresses() override;
    QHostAddress lastLocalAddress() override;
    void reportClientEvent(const QVariantMap &details) override;
    void refreshLogInfoLater() override;
};
