#pragma once
// Kr_SoundIodevice: 16-bit samples offered to Qt's audio output in pull mode, either borrowed from
// a buffer whose owner keeps it alive for the whole playback or loaded from a sample file.

#include <QtCore/QIODevice>

class Kr_SoundIodevice : public QIODevice
{
    Q_OBJECT
public:
    // Borrows 'count' samples; they are neither copied nor freed.
    Kr_SoundIodevice(const qint16 *samples, qint64 count, QObject *parent = nullptr);
    // Loads the file through the sample cache, scaled by the volume percent.
    Kr_SoundIodevice(const QString &path, int volumePercent, QObject *parent = nullptr);
    ~Kr_SoundIodevice() override;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    qint64 size() const override { return m_size; }
    bool isLoaded() const { return m_samples != nullptr; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QString m_path;
    qint64 m_size = 0;
    const qint16 *m_samples = nullptr;
    qint64 m_position = 0;
};
