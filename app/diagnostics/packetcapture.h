#pragma once
// PacketCapture: records the traffic of the network device that holds the client's local address
// into a capture file, on its own thread, through the packet-capture library loaded at run time.
// Start, progress and stop reach the receiver (IPacketCaptureReceiver), queued to its thread.
// Capturing needs root or CAP_NET_RAW; without it the device does not open and lastError() says so.

#include "app/diagnostics/ipacketcapturereceiver.h"
#include "app/diagnostics/libpcap.h"

#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtNetwork/QHostAddress>

#include <atomic>

class PacketCapture : public QThread, public LibPCap
{
    Q_OBJECT
public:
    explicit PacketCapture(QObject *parent = nullptr);
    // Stops a running capture and unloads the library.
    ~PacketCapture() override;

    // 0 loaded now, 1 already loaded, E_FAIL when the library cannot be loaded.
    long loadLibrary();
    // Stores the arguments, loads the library and starts the capture thread; answers what
    // loadLibrary answered (E_FAIL also while a capture still runs). A limit of 0 captures until stopped.
    long start(const QHostAddress &localAddress, const QString &filter, const QString &captureFile,
               kruint32 packetLimit, IPacketCaptureReceiver *receiver);
    // Stops a running capture, waits for its thread and unloads the library: 0 when it was
    // unloaded, 1 when it was not loaded.
    long unloadLibrary();

    // Why the last capture did not run (no device, no privilege, a rejected filter, ...); empty
    // when it ran.
    QString lastError() const;
    kruint32 packetCount() const { return m_count.load(); }

signals:
    void SignalPacketCaptureStart(kruint32 limit);
    void SignalPacketCaptureStop(kruint32 limit, kruint32 count);
    void SignalPacketCaptureProgress(kruint32 count);

protected:
    void run() override;

private:
    long capture();
    long findDevice();
    pcap_t *openDevice(char *error);
    long closeCapture();
    void connectReceiver(bool on);
    void fail(const QString &text);
    static void onPacket(u_char *user, const struct pcap_pkthdr *header, const u_char *data);

    bool m_loaded = false;
    std::atomic<bool> m_stopRequested{false};
    QHostAddress m_adapterAddress;
    QHostAddress m_netmask;
    QString m_deviceName;
    QString m_deviceDescription;
    QString m_filter;
    QString m_captureFile;
    std::atomic<kruint32> m_count{0};
    kruint32 m_limit = 500;
    // Set by start() before the thread runs; used by the capture thread only.
    IPacketCaptureReceiver *m_receiver = nullptr;
    QPointer<QObject> m_receiverContext;
    QList<QMetaObject::Connection> m_receiverConnections;
    mutable QMutex m_lock; // guards the two handles against a stop from another thread, and the error
    pcap_t *m_capture = nullptr;
    pcap_dumper_t *m_dump = nullptr;
    QString m_lastError;
};
