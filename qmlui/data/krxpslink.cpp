/*
 * Carries the scene's web-service requests to the one Xps client and that client's signals back to
 * the scene. The overrides return the client's own result and keep nothing here, so the link holds
 * no state beyond the client and the skin.
 */
#include "qmlui/data/krxpslink.h"

#include "app/core/skin.h"
#include "service/xps.h"

namespace KR {

KrXpsLink::KrXpsLink(Xps &service, const Skin *skin, QObject *parent)
    : KrServiceLink(parent), m_xps(service), m_skin(skin)
{
    Xps *xps = &service;
    // Signal to signal, so a receiver connects to the link alone and needs no knowledge of the
    // client.
    connect(xps, &Xps::SignalXpsLock, this, &KrServiceLink::SignalXpsLock);
    connect(xps, &Xps::SignalXpsUnLock, this, &KrServiceLink::SignalXpsUnLock);
    connect(xps, &Xps::SignalXpsGetSessions, this, &KrServiceLink::SignalXpsGetSessions);
    connect(xps, &Xps::SignalXpsStartRecording, this, &KrServiceLink::SignalXpsStartRecording);
    connect(xps, &Xps::SignalXpsStopRecording, this, &KrServiceLink::SignalXpsStopRecording);
}

CAccountInfo KrXpsLink::account() const { return m_xps.account(); }
long KrXpsLink::lock() { return m_xps.lock(nullptr); }
long KrXpsLink::unlock() { return m_xps.unlock(nullptr); }
long KrXpsLink::getMeetings() { return m_xps.getMeetings(nullptr); }
QString KrXpsLink::createdMeetingName() const { return m_xps.lastMeetingName(); }
void KrXpsLink::setCreatedMeetingName(const QString &name) { m_xps.setLastMeetingName(name); }
long KrXpsLink::deleteRecording(const CRecordedSession &r) { return m_xps.deleteRecording(r, nullptr); }
long KrXpsLink::undeleteRecording(const CRecordedSession &r) { return m_xps.undeleteRecording(r); }

long KrXpsLink::shareRecording(const QString &accessCode, const QString &key, bool share)
{
    return m_xps.shareRecording(accessCode, key, share);
}

// The access code is ignored: the request is the same whichever code the caller passes.
long KrXpsLink::getRecordings(const QString &) { return m_xps.getRecordings(nullptr); }

QString KrXpsLink::webHost() const
{
    // A brand with an empty web host falls back to the service's host, just as a missing skin
    // does; the QPointer turns null when the skin is destroyed.
    return m_skin && !m_skin->current().webHost.isEmpty() ? m_skin->current().webHost : Skin::serviceWebHost();
}

} // namespace KR

#include "moc_krxpslink.cpp"
