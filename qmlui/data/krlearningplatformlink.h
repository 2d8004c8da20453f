#pragma once
// KrLearningPlatformLink: the learning platform's file bridge as the session facade sees it. The
// facade owns one (made by the page-API factory it is given) and forwards the room page's file
// commands to it; every answer comes back as a complete script text in one of the signals, which
// the facade hands to the room page. GUI thread only.

#include <QtCore/QObject>
#include <QtCore/QString>

namespace KR {

class KrLearningPlatformLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void downloadFiles(const QString &json) = 0;
    // The answer's script text, at once.
    virtual QString getItem(const QString &fileName) = 0;
    virtual bool updateItem(const QString &fileName, const QString &text) = 0;
    virtual void openFile(const QString &fileName) = 0;
    virtual void revealFile(const QString &fileName) = 0;
    virtual void changeDirectory() = 0;
    virtual bool uploadFiles(const QString &url, const QString &json) = 0;
    virtual void listFiles() = 0;
    virtual void deleteFile(const QString &fileName) = 0;
    virtual void checkIfOnline(const QString &id) = 0;
    virtual void setAccount(const QString &user, const QString &password, const QString &userAgent,
                            const QString &accountName) = 0;

signals:
    void SignalDownloadFinished(const QString &script);
    void SignalUploadFinished(const QString &script);
    void SignalMethodResult(const QString &script);
    void SignalOnlineMode(const QString &script);
    void SignalOfflineMode(const QString &script);
};

} // namespace KR
