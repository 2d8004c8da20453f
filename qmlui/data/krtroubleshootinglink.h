#pragma once
// KrTroubleShootingLink: the troubleshooting page's actions as the session facade sees them. Every
// call carries the page's id; the answer ("promiseResult" for that id) comes later as a complete
// script text in SignalCallbackResult, which the facade hands to the room page. GUI thread only.

#include <QtCore/QObject>
#include <QtCore/QString>

namespace KR {

class KrTroubleShootingLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void dialAccessCode(const QString &id, const QString &accessCode) = 0;
    virtual void hangUpCall(const QString &id) = 0;
    virtual void muteMic(const QString &id) = 0;
    virtual void unmuteMic(const QString &id) = 0;
    virtual void installPacketCaptureDriver(const QString &id) = 0;
    virtual void startPacketCapture(const QString &id) = 0;
    virtual void stopPacketCapture(const QString &id) = 0;
    virtual void uploadLastCapture(const QString &id) = 0;
    virtual void getInfo(const QString &id) = 0;
    virtual void downloadUpdate(const QString &id) = 0;

signals:
    void SignalCallbackResult(const QString &script);
};

} // namespace KR
