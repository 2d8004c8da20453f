/*
 * Streams a block of samples as bytes, counting size and position in bytes, two per sample.
 * Missing samples give size zero, so the first read reports the end.
 */
#include "telephony/krsoundiodevice.h"

#include <cstring>

#include "app/core/kr.h"

Kr_SoundIodevice::Kr_SoundIodevice(const qint16 *samples, qint64 count, QObject *parent)
    : QIODevice(parent), m_size(samples && count > 0 ? count * 2 : 0), m_samples(samples)
{
}

Kr_SoundIodevice::Kr_SoundIodevice(const QString &path, int volumePercent, QObject *parent)
    : QIODevice(parent), m_path(path)
{
    qint64 count = 0;
    m_samples = Kr::loadSampleFile(path, count, volumePercent);
    m_size = m_samples ? count * 2 : 0;
}

Kr_SoundIodevice::~Kr_SoundIodevice()
{
    // Only the file constructor sets m_path, so borrowed samples are never unloaded here.
    if (!m_path.isEmpty() && m_samples)
        Kr::unloadSampleFile(m_path);
}

qint64 Kr_SoundIodevice::bytesAvailable() const { return m_size - m_position + QIODevice::bytesAvailable(); }

qint64 Kr_SoundIodevice::readData(char *data, qint64 maxSize)
{
    if (m_position >= m_size)
        return -1;
    // Hands out at most 16384 bytes per call; the caller reads again for the rest.
    const qint64 n = qMin(qMin(maxSize, qint64(16384)), m_size - m_position);
    std::memcpy(data, reinterpret_cast<const char *>(m_samples) + m_position, size_t(n));
    m_position += n;
    return n;
}

qint64 Kr_SoundIodevice::writeData(const char *, qint64) { return 0; }

#include "moc_krsoundiodevice.cpp"
