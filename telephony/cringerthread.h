#pragma once
// CRingerThread: the thread "KR TQ5 Ringer Thread" that owns the engine's CRinger and runs its own
// event loop. Embedded in every voice engine; started when the engine prepares, stopped (quit, then
// wait) when it releases.

#include <QtCore/QAtomicPointer>
#include <QtCore/QThread>

#include "telephony/cringer.h"

class voip;

class CRingerThread : public QThread
{
    Q_OBJECT
public:
    explicit CRingerThread(voip *owner);
    // Reads the ring tune (with write-back) on the calling thread, then starts the thread.
    void startRinger();
    ~CRingerThread() override;

    // The tone of the thread's ringer; null until the thread has created it.
    const CToneBuffer *tone(ETone tone);
    void stopSpeaker();
    CRinger *ringer() const { return m_ringer.loadAcquire(); }

protected:
    void run() override;

private:
    voip *m_owner;
    QString m_ringTune;
    QAtomicPointer<CRinger> m_ringer;
};
