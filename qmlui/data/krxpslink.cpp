#include "qmlui/data/krxpslink.h"

#include "app/core/skin.h"
#include "service/xps.h"

namespace KR {

KrXpsLink::KrXpsLink(QObject *parent) : KrServiceLink(parent)
{
    Xps *xps = Xps::instance();
    connect(xps, &Xps::SignalXpsLock, this, &KrServiceLink::SignalXpsLock);
    connect(xps, &Xps::SignalXpsUnLock, this, &KrServiceLink::SignalXpsUnLock);
    connect(xps, &Xps::SignalXpsGetSessions, this, &KrServiceLink::SignalXpsGetSessions);
    connect(xps, &Xps::SignalXpsStartRecording, this, &KrServiceLink::SignalXpsStartRecording);
    connect(xps, &Xps::SignalXpsStopRecording, this, &KrServiceLink::SignalXpsStopRecording);
}

CAccountInfo KrXpsLink::account() const { return Xps::instance()->account(); }
long KrXpsLink::lock() { return Xps::instance()->lock(nullptr); }
long KrXpsLink::unlock() { return Xps::instance()->unlock(nullptr); }
long KrXpsLink::getMeetings() { return Xps::instance()->getMeetings(nullptr); }
QString KrXpsLink::createdMeetingName() const { return Xps::instance()->lastMeetingName(); }
void KrXpsLink::setCreatedMeetingName(const QString &name) { Xps::instance()->setLastMeetingName(name); }
long KrXpsLink::deleteRecording(const CRecordedSession &r) { return Xps::instance()->deleteRecording(r, nullptr); }
long KrXpsLink::undeleteRecording(const CRecordedSession &r) { return Xps::instance()->undeleteRecording(r); }

long KrXpsLink::shareRecording(const QString &accessCode, const QString &key, bool share)
{
    return Xps::instance()->shareRecording(accessCode, key, share);
}

long KrXpsLink::getRecordings(const QString &) { return Xps::instance()->getRecordings(nullptr); }

QString KrXpsLink::webHost() const
{
    Skin *skin = Skin::existing();
    return skin && !skin->current().webHost.isEmpty() ? skin->current().webHost : Skin::serviceWebHost();
}

} // namespace KR

#include "moc_krxpslink.cpp"
