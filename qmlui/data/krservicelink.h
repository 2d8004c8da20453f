#pragma once
// KrServiceLink: the web-service requests and answers the scene's data uses. KrXpsLink forwards to
// the client's one web-service client; tests use a fake.

#include <QtCore/QObject>
#include <QtCore/QString>

#include "service/caccountinfo.h"
#include "service/cplannedsession.h"
#include "service/crecordedsession.h"

namespace KR {

class KrServiceLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual CAccountInfo account() const = 0;
    virtual long lock() = 0;
    virtual long unlock() = 0;
    virtual long getMeetings() = 0;
    // The name of the meeting last created by this client, until the room list takes it.
    virtual QString createdMeetingName() const = 0;
    virtual void setCreatedMeetingName(const QString &name) = 0;
    virtual long deleteRecording(const CRecordedSession &recording) = 0;
    virtual long undeleteRecording(const CRecordedSession &recording) = 0;
    virtual long shareRecording(const QString &accessCode, const QString &key, bool share) = 0;
    virtual long getRecordings(const QString &accessCode) = 0;
    // The brand's web host, for the play link of a recording.
    virtual QString webHost() const = 0;

signals:
    void SignalXpsLock(bool ok, const QString &text);
    void SignalXpsUnLock(bool ok, const QString &text);
    void SignalXpsGetSessions(bool ok, const CPlannedSessionVector &sessions);
    void SignalXpsStartRecording(bool ok, const CRecordedSession &session);
    void SignalXpsStopRecording(bool ok, const CRecordedSession &session);
};

} // namespace KR
