/*
 * Creates the ringer inside the new thread and publishes it through an atomic pointer that other
 * threads read. The ringer outlives the event loop, so its buffers remain until the next run or
 * the destructor.
 */
#include "telephony/cringerthread.h"

#include "app/core/kr.h"
#include "app/core/krwin.h"
#include "telephony/voip.h"

CRingerThread::CRingerThread(voip *owner) : m_owner(owner)
{
    setObjectName(QStringLiteral("QThread: CRingerThread"));
}

CRingerThread::~CRingerThread()
{
    quit();
    wait();
    delete m_ringer.fetchAndStoreOrdered(nullptr);
}

void CRingerThread::startRinger()
{
    if (isRunning())
        return;
    // Read before start(), so run() finds the finished string without a lock.
    m_ringTune = Kr::settingString(QStringLiteral("custom_ringTone"), CRinger::defaultRingTune(), true);
    start(QThread::InheritPriority);
}

const CToneBuffer *CRingerThread::tone(ETone t)
{
    CRinger *r = m_ringer.loadAcquire();
    return r ? r->tone(t) : nullptr;
}

void CRingerThread::stopSpeaker()
{
    if (CRinger *r = m_ringer.loadAcquire())
        r->stopSpeaker();
}

void CRingerThread::run()
{
    setPriority(QThread::HighPriority);
    // A ringer of an earlier run is no longer playing (the engine stops sound before it stops the
    // thread), so it can go.
    delete m_ringer.fetchAndStoreOrdered(nullptr);
    // Created here, not in the constructor, so that the ringer belongs to this thread and its
    // queued slot runs here. It is published only once connected.
    CRinger *ringer = new CRinger(m_ringTune);
    connect(m_owner, &voip::SignalRingThreadStart, ringer, &CRinger::SlotRingThreadStart, Qt::QueuedConnection);
    m_ringer.storeRelease(ringer);
    KrWin::setThreadName("KR TQ5 Ringer Thread");
    exec();
    disconnect(m_owner, &voip::SignalRingThreadStart, ringer, &CRinger::SlotRingThreadStart);
}

#include "moc_cringerthread.cpp"
