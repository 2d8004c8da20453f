/*
 * Encodes a batch of tiles on the calling thread and the workers together. Encode publishes the
 * settings, the job array and its length, then raises the generation under m_lock to wake the
 * workers and starts encoding itself. Everyone draws indices from one atomic counter, so no tile
 * is taken twice. Encode returns only after the last worker has counted itself out. Prepare takes
 * no lock, so it must not overlap a running batch.
 */
#include "corvaview/capture/tileencoderpool.h"
#include <QtCore/QThread>
#include <cstring>

namespace KR {

namespace {

// Fewer tiles than this (a small change) are encoded on the caller alone: waking the threads
// would cost more processor time than it saves in wall time.
constexpr int kSmallBatch = 32;

int defaultWorkers()
{
    // With 8 processors 8 - 1 = 7 is capped to 3 workers; with one processor the result is 0 and
    // the caller encodes alone.
    return qBound(0, QThread::idealThreadCount() - 1, 3);
}

} // namespace

TileEncoderPool::TileEncoderPool(CaptureConfig *config, int workers)
{
    if (workers < 0)
        workers = defaultWorkers();
    for (int i = 0; i <= workers; ++i)
        m_encoders.push_back(std::make_unique<TileEncoder>(config));
    for (int i = 1; i <= workers; ++i) {
        std::unique_ptr<QThread> thread(QThread::create([this, i] { run(i); }));
        thread->setObjectName(QStringLiteral("KR CV Encoder Thread"));
        thread->start();
        m_threads.push_back(std::move(thread));
    }
}

TileEncoderPool::~TileEncoderPool()
{
    {
        // Set under the lock, so that a worker cannot test m_stopping, miss the wake-up and then
        // sleep for good.
        QMutexLocker locker(&m_lock);
        m_stopping = true;
        m_wake.wakeAll();
    }
    for (auto &thread : m_threads)
        thread->wait();
}

long TileEncoderPool::Prepare(quint32 maxTileBytes)
{
    for (auto &encoder : m_encoders) {
        const long hr = encoder->Prepare(maxTileBytes);
        if (KR_FAILED(hr))
            return hr;
    }
    return KR_S_OK;
}

void TileEncoderPool::work(TileEncoder &encoder)
{
    for (;;) {
        // Relaxed order is enough because the counter only hands out indices; the batch itself is
        // published through m_lock. Each thread stops at its first index past the end.
        const int i = m_next.fetch_add(1, std::memory_order_relaxed);
        if (i >= m_count)
            return;
        Job &job = m_jobs[i];
        quint32 size = 0;
        const uchar *data = nullptr;
        job.codec = 0;
        job.output.Reset();
        job.result = encoder.EncodeTile(m_settings, job.image, job.budget, &job.codec, &size, &data);
        if (KR_SUCCEEDED(job.result)) {
            job.result = job.output.Reserve(size);
            if (KR_SUCCEEDED(job.result))
                job.result = job.output.Append(data, size);
        }
    }
}

void TileEncoderPool::run(int worker)
{
    quint64 seen = 0;
    for (;;) {
        {
            QMutexLocker locker(&m_lock);
            // Comparing generations covers spurious wake-ups and also a worker that was not yet
            // waiting when the batch was announced.
            while (!m_stopping && m_generation == seen)
                m_wake.wait(&m_lock);
            if (m_stopping)
                return;
            seen = m_generation;
        }
        work(*m_encoders[size_t(worker)]);
        QMutexLocker locker(&m_lock);
        if (--m_busy == 0)
            m_finished.wakeAll();
    }
}

void TileEncoderPool::Encode(const TileEncoder::Settings &settings, Job *jobs, int count)
{
    if (!jobs || count <= 0)
        return;
    m_settings = settings;
    m_jobs = jobs;
    m_count = count;
    m_next.store(0);
    const bool spread = !m_threads.empty() && count >= kSmallBatch;
    if (spread) {
        QMutexLocker locker(&m_lock);
        // Counts every worker, even one that wakes to find no tile left, since it still reads the
        // batch fields.
        m_busy = int(m_threads.size());
        ++m_generation;
        m_wake.wakeAll();
    }
    work(*m_encoders[0]);
    if (spread) {
        QMutexLocker locker(&m_lock);
        while (m_busy > 0)
            m_finished.wait(&m_lock);
    }
    m_jobs = nullptr;
    m_count = 0;
}

} // namespace KR
