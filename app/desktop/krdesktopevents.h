#pragma once
// KrDesktopEvents: the desktop's process-wide events that the application object answers:
// SIGTERM (the session or the system ends the process), logind's PrepareForSleep, and the
// kernel's notices of sound devices that come and go.

#include <QtCore/QObject>

class QSocketNotifier;

class KrDesktopEvents : public QObject
{
    Q_OBJECT
public:
    explicit KrDesktopEvents(QObject *parent = nullptr);
    ~KrDesktopEvents() override;

    // One kernel uevent datagram ("action@devpath" and NUL-separated KEY=VALUE fields): true when
    // a sound device was added or removed.
    static bool isSoundDeviceChange(const QByteArray &datagram);

signals:
    void terminateRequested();
    void prepareForSleep(bool sleeping);
    void soundDeviceChanged();

private slots:
    void onPrepareForSleep(bool sleeping);

private:
    void watchTermination();
    void watchSleep();
    void watchDevices();
    void readTermination();
    void readDevices();

    QSocketNotifier *m_termNotifier = nullptr;
    QSocketNotifier *m_deviceNotifier = nullptr;
    int m_ueventFd = -1;
};
