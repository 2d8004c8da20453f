#pragma once
// TileEncoderPool: encodes the tiles of one frame on a few threads. The tiles of a frame do not
// depend on each other, so each thread takes the next tile not yet taken with its own
// TileEncoder and copies the result into that tile's job; the caller joins in and returns once
// every job is done, so the order in which the tiles are sent stays the caller's.
//
// Thread contract: Encode is called by one thread at a time (the capture thread); the worker
// threads ("KR CV Encoder Thread") touch only the jobs of the running call and their encoders.

#include "corvaview/capture/bytebuffer.h"
#include "corvaview/capture/tileencoder.h"
#include "corvaview/capture/tileimage.h"
#include <QtCore/QMutex>
#include <QtCore/QWaitCondition>
#include <atomic>
#include <memory>
#include <vector>

class QThread;

namespace KR {

class CaptureConfig;

class TileEncoderPool
{
public:
    struct Job {
        TileImage image;
        quint32 budget = 0;
        // Results: the encoder's code and, on success, the codec and a copy of the bytes.
        long result = KR_E_FAIL;
        int codec = 0;
        ByteBuffer output;
    };

    // workers: threads besides the caller; -1 picks a few by the machine's processors.
    explicit TileEncoderPool(CaptureConfig *config, int workers = -1);
    ~TileEncoderPool();

    int Workers() const { return int(m_threads.size()); }
    // Grows every encoder's buffers for tiles of up to that many bytes.
    long Prepare(quint32 maxTileBytes);
    // Encodes jobs [0, count) with the settings given; small batches stay on the caller.
    void Encode(const TileEncoder::Settings &settings, Job *jobs, int count);

    TileEncoderPool(const TileEncoderPool &) = delete;
    TileEncoderPool &operator=(const TileEncoderPool &) = delete;

private:
    void work(TileEncoder &encoder);
    void run(int worker);

    std::vector<std::unique_ptr<TileEncoder>> m_encoders; // [0] is the caller's
    std::vector<std::unique_ptr<QThread>> m_threads;
    QMutex m_lock;
    QWaitCondition m_wake;
    QWaitCondition m_finished;
    // Guarded by m_lock: the batch's generation, the workers still in it, shutting down.
    quint64 m_generation = 0;
    int m_busy = 0;
    bool m_stopping = false;
    // The running batch; read by the workers after they saw its generation.
    TileEncoder::Settings m_settings;
    Job *m_jobs = nullptr;
    int m_count = 0;
    std::atomic<int> m_next{0};
};

} // namespace KR
