#pragma once
// IProgressUpdate: the observer of one file transfer (upload or download), implemented by the
// transfer progress window, the preferences dialog and the updater.

#include <QtCore/QtGlobal>

class QString;

class IProgressUpdate
{
public:
    virtual ~IProgressUpdate() = default;
    virtual void transferStarted(qint64 total, const QString *source, const QString *target) = 0;
    // The reply's Content-Length.
    virtual void transferProgress(qint64 total) = 0;
    // 1: the exchange failed; -1: the upload was refused before it started.
    virtual void transferStatus(int status) = 0;
    // Bytes just moved; false asks the transport to cancel.
    virtual bool transferMore(qint64 bytes) = 0;
    virtual void transferFinished(const QString *result) = 0;
};
