/*
 * Carries the state of one transfer as a copyable value; the constructors set the starting details
 * and the other fields keep their defaults.
 */
#pragma once
// One file transfer: the local file, the file-server handle and the observer that follows it.

#include <QtCore/QMetaType>
#include <QtCore/QString>

class IProgressUpdate;

class CProgressInfo
{
public:
    CProgressInfo() = default;
    CProgressInfo(const QString &localFile, IProgressUpdate *progress)
        : localFile(localFile), progress(progress) {}
    CProgressInfo(const QString &localFile, const QString &text3, const QString &text4, qint64 size,
                  IProgressUpdate *progress)
        : localFile(localFile), text3(text3), text4(text4), size(size), progress(progress) {}

    bool firstFlag = true;
    QString localFile;
    QString handle;
    QString text3;
    QString text4;
    qint64 size = 0;
    // Not deleted here and shared by copies, so the observer must outlive its use; null means
    // there is none.
    IProgressUpdate *progress = nullptr;
    qint64 startTime = 0;
    qint64 endTime = 0;
    bool deleteAfter = false;
};

Q_DECLARE_METATYPE(CProgressInfo)
