/*
 * Supplies fixed, mostly empty answers; no call is recorded and no progress object is told of an
 * end, so a dialog that waits for an upload to finish would go on waiting.
 */
#pragma once
// A support service that answers every request at once and sends nothing: for dialogs shown in
// tests that only look at them.

#include "mainwindow/dialogs/isupportservice.h"

#include <QtNetwork/QHostAddress>

struct QuietService : ISupportService
{
    long uploadForSupport(const QString &, const QString &, const QString &, const QString &, IProgressUpdate *) override
    {
        return 0;
    }
    long uploadPictureForSupport(const QString &, const QString &, const QString &, const QPixmap &,
                                 IProgressUpdate *) override
    {
        return 0;
    }
    void uploadLogs(const QString &, const QString &, const QString &, QObject *) override {}
    void supportRequest(int, const QString &, const QString &, const QString &, bool, bool, const QString &,
                        const QString &) override
    {
    }
    // A single type with the number 0, so that a list of request types has one entry to show.
    QMap<int, QString> supportRequestTypes() override { return {{0, QStringLiteral("Please respond to me by email.")}}; }
    QString webServerBaseUrl() override { return QStringLiteral("https://localhost"); }
    QStringList serverAddresses() override { return {}; }
    // A null address, with which the About dialog reports that a capture cannot start.
    QHostAddress lastLocalAddress() override { return QHostAddress(); }
    void reportClientEvent(const QVariantMap &) override {}
    void refreshLogInfoLater() override {}
};
