/*
 * Captures the packets of one network adapter into a pcap file on a thread of its own. start
 * stores the request, loads libpcap and starts the thread; run then does the capture and closes
 * it, while libpcap calls onPacket for each packet. Signals queued to the receiver's context
 * report progress. m_lock guards the error text and the handing over of the capture handle, and
 * unloadLibrary stops the thread before it lets the library go.
 */
#include "app/diagnostics/packetcapture.h"
#include "app/core/krlog.h"
#include "app/core/krwin.h"
#include "platform/krhresult.h"

#include <QtCore/QFile>
#include <QtNetwork/QNetworkInterface>

#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <netinet/in.h>

namespace {

// A device may list addresses of other families, or an entry without one; both give a null
// address, which findDevice skips.
QHostAddress addressOf(const struct sockaddr *a)
{
    if (!a)
        return QHostAddress();
    if (a->sa_family == AF_INET || a->sa_family == AF_INET6)
        return QHostAddress(a);
    return QHostAddress();
}

} // namespace

PacketCapture::PacketCapture(QObject *parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("QThread: PacketCapture"));
    qRegisterMetaType<kruint32>("kruint32");
}

// A QThread must not be destroyed while it runs; unloadLibrary also waits for the thread.
PacketCapture::~PacketCapture() { unloadLibrary(); }

// Answers 0 for a fresh load and 1 when already loaded; start takes both as success, as only a
// negative result is a failure.
long PacketCapture::loadLibrary()
{
    if (m_loaded)
        return 1;
    if (!Load(libraryName()))
        return KR_E_FAIL;
    m_loaded = true;
    return 0;
}

long PacketCapture::start(const QHostAddress &localAddress, const QString &filter, const QString &captureFile,
                          kruint32 packetLimit, IPacketCaptureReceiver *receiver)
{
    // Must come before the fields below are written: the running thread reads them without a lock.
    if (isRunning()) {
        fail(QStringLiteral("a capture is already running"));
        return KR_E_FAIL;
    }
    m_adapterAddress = localAddress;
    m_filter = filter;
    m_captureFile = captureFile;
    m_limit = packetLimit;
    m_receiver = receiver;
    m_receiverContext = receiver ? receiver->packetCaptureContext() : nullptr;
    const long result = loadLibrary();
    if (result >= 0)
        QThread::start();
    return result;
}

long PacketCapture::unloadLibrary()
{
    {
        QMutexLocker guard(&m_lock);
        m_stopRequested = true;
        // Done under the lock because closeCapture clears m_capture under the same lock before
        // closing it, so a closed handle is never told to stop.
        if (m_capture && m_pcap_breakloop)
            m_pcap_breakloop(m_capture);
    }
    // Waits without the lock, which the thread itself needs in fail and closeCapture; holding it
    // here would deadlock. Unload must follow the wait, since the thread runs the library's code.
    wait();
    if (!m_loaded)
        return 1;
    Unload();
    m_loaded = false;
    return 0;
}

QString PacketCapture::lastError() const
{
    QMutexLocker guard(&m_lock);
    return m_lastError;
}

void PacketCapture::fail(const QString &text)
{
    {
        QMutexLocker guard(&m_lock);
        m_lastError = text;
    }
    KrLog::log(QStringLiteral("PacketCapture: %1").arg(text), 0);
}

void PacketCapture::run()
{
    setPriority(QThread::HighPriority);
    KrWin::setThreadName("KR Packet Capture Thread");
    // Keeps terminate() from killing the thread while it holds the mutex or the open file. It acts
    // on the calling thread, so it has to be called from run.
    QThread::setTerminationEnabled(false);
    {
        QMutexLocker guard(&m_lock);
        m_lastError.clear();
    }
    if (capture() >= 0)
        closeCapture();
}

// Drops the old connections first, so that a second capture does not report everything twice. With
// no receiver or context nothing is connected, and the capture runs unreported.
void PacketCapture::connectReceiver(bool on)
{
    for (const QMetaObject::Connection &c : qAsConst(m_receiverConnections))
        disconnect(c);
    m_receiverConnections.clear();
    QObject *context = m_receiverContext.data();
    if (!on || !context || !m_receiver)
        return;
    IPacketCaptureReceiver *r = m_receiver;
    m_receiverConnections << connect(
        this, &PacketCapture::SignalPacketCaptureStart, context, [r](kruint32 limit) { r->SlotPacketCaptureStart(limit); },
        Qt::QueuedConnection);
    m_receiverConnections << connect(
        this, &PacketCapture::SignalPacketCaptureStop, context,
        [r](kruint32 limit, kruint32 count) { r->SlotPacketCaptureStop(limit, count); }, Qt::QueuedConnection);
    m_receiverConnections << connect(
        this, &PacketCapture::SignalPacketCaptureProgress, context,
        [r](kruint32 count) { r->SlotPacketCaptureProgress(count); }, Qt::QueuedConnection);
}

// Returns a failure only while nothing is open. Once m_capture is set, errors must return 0 as
// well, because run calls closeCapture only for a result that is not negative; the error itself is
// kept by fail.
long PacketCapture::capture()
{
    connectReceiver(true);
    m_stopRequested = false;
    m_count = 0;
    if (findDevice() < 0) {
        fail(QStringLiteral("no capture device holds the address %1").arg(m_adapterAddress.toString()));
        connectReceiver(false);
        return KR_E_FAIL;
    }
    if (!m_pcap_open_live || !m_pcap_dump_fopen || !m_pcap_loop || !m_pcap_dump || !m_pcap_dump_close || !m_pcap_close) {
        fail(QStringLiteral("the capture library lacks an entry point"));
        connectReceiver(false);
        return 0;
    }

    char error[PCAP_ERRBUF_SIZE] = {};
    pcap_t *device = openDevice(error);
    {
        QMutexLocker guard(&m_lock);
        m_capture = device;
    }
    if (!device) {
        fail(QStringLiteral("cannot open the capture device %1: %2 (capturing needs root or the CAP_NET_RAW capability)")
                 .arg(m_deviceName, QString::fromLocal8Bit(error)));
        connectReceiver(false);
        return 0;
    }

    if (!m_filter.isEmpty()) {
        struct bpf_program program = {};
        // libpcap wants the mask in network byte order, while toIPv4Address gives host order. An
        // adapter without an IPv4 mask compiles with the mask unknown.
        const bpf_u_int32 mask = m_netmask.protocol() == QAbstractSocket::IPv4Protocol
            ? htonl(m_netmask.toIPv4Address())
            : PCAP_NETMASK_UNKNOWN;
        bool ok = m_pcap_compile && m_pcap_setfilter
            && m_pcap_compile(device, &program, m_filter.toLocal8Bit().constData(), 1, mask) == 0;
        if (ok)
            ok = m_pcap_setfilter(device, &program) == 0;
        // The program started zeroed, so bf_insns is null if nothing was compiled. The device
        // keeps its own copy of a filter once set.
        if (m_pcap_freecode && program.bf_insns)
            m_pcap_freecode(&program);
        if (!ok) {
            fail(QStringLiteral("the capture filter \"%1\" was refused: %2")
                     .arg(m_filter, m_pcap_geterr ? QString::fromLocal8Bit(m_pcap_geterr(device)) : QString()));
            connectReceiver(false);
            return 0;
        }
    }

    QFile::remove(m_captureFile); // an earlier capture, or a link left in its place
    // Captured traffic is for its owner only, from the moment the file exists.
    pcap_dumper_t *dump = nullptr;
    // O_EXCL refuses a name already taken, so the removal above has to come first. If the name is
    // taken again in between, the open fails and the capture ends with the write error.
    const int fd = ::open(QFile::encodeName(m_captureFile).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        if (FILE *out = ::fdopen(fd, "wb")) {
            // The stream passes to the dumper here, and pcap_dump_close later closes both.
            dump = m_pcap_dump_fopen(device, out);
            if (!dump)
                ::fclose(out);
        } else {
            ::close(fd);
        }
        if (!dump)
            QFile::remove(m_captureFile);
    }
    {
        QMutexLocker guard(&m_lock);
        m_dump = dump;
    }
    if (dump) {
        emit SignalPacketCaptureStart(m_limit);
        // Blocks until the limit is reached, the loop is broken or an error occurs; a limit of 0
        // sets no end.
        m_pcap_loop(device, int(m_limit), &PacketCapture::onPacket, reinterpret_cast<u_char *>(this));
        emit SignalPacketCaptureStop(m_limit, m_count);
    } else {
        fail(QStringLiteral("cannot write the capture file %1").arg(m_captureFile));
    }
    // Calls already queued are still delivered after the disconnect, so the receiver gets the stop
    // signal.
    connectReceiver(false);
    return 0;
}

void PacketCapture::onPacket(u_char *user, const struct pcap_pkthdr *header, const u_char *data)
{
    auto *self = reinterpret_cast<PacketCapture *>(user);
    if (!self || !self->m_dump || !header || !data)
        return;
    const kruint32 count = ++self->m_count;
    emit self->SignalPacketCaptureProgress(count);
    self->m_pcap_dump(reinterpret_cast<u_char *>(self->m_dump), header, data);
    // Tested after the packet is written: with a limit of 100 the hundredth packet is still in the
    // file.
    if (self->m_limit && count >= self->m_limit)
        self->m_stopRequested = true;
    if (self->m_stopRequested)
        self->m_pcap_breakloop(self->m_capture);
}

// In immediate mode each packet reaches the file as it comes: otherwise the kernel hands them over
// in blocks once a second, and a stop drops the block not yet handed over (the last moments, which
// are often what the capture was for).
pcap_t *PacketCapture::openDevice(char *error)
{
    const QByteArray name = m_deviceName.toLocal8Bit();
    // Without the newer calls the device is opened the older way, with the same 65536-byte
    // snapshot length and 1000 ms timeout, but without immediate mode.
    if (!m_pcap_create || !m_pcap_set_snaplen || !m_pcap_set_timeout || !m_pcap_set_immediate_mode || !m_pcap_activate)
        return m_pcap_open_live(name.constData(), 65536, 0, 1000, error);
    pcap_t *device = m_pcap_create(name.constData(), error);
    if (!device)
        return nullptr;
    // A positive result of pcap_activate is a warning and the device works; only a negative one is
    // an error.
    if (m_pcap_set_snaplen(device, 65536) == 0 && m_pcap_set_timeout(device, 1000) == 0
        && m_pcap_set_immediate_mode(device, 1) == 0 && m_pcap_activate(device) >= 0)
        return device;
    // The message lives in the device's handle, so it is copied before the handle is closed.
    if (m_pcap_geterr)
        qstrncpy(error, m_pcap_geterr(device), PCAP_ERRBUF_SIZE);
    m_pcap_close(device);
    return nullptr;
}

long PacketCapture::findDevice()
{
    pcap_if_t *devices = nullptr;
    char error[PCAP_ERRBUF_SIZE] = {};
    if (!m_pcap_findalldevs || m_pcap_findalldevs(&devices, error) != 0)
        return KR_E_FAIL;
    bool found = false;
    for (pcap_if_t *device = devices; device && !found; device = device->next) {
        for (pcap_addr_t *entry = device->addresses; entry && !found; entry = entry->next) {
            const QHostAddress address = addressOf(entry->addr);
            if (address.isNull() || address != m_adapterAddress)
                continue;
            found = true;
            m_adapterAddress = address;
            m_deviceName = QString::fromLocal8Bit(device->name);
            m_deviceDescription = device->description ? QString::fromLocal8Bit(device->description) : QString();
            // Stays a single-host mask unless one of Qt's interfaces lists the same address.
            m_netmask = QHostAddress(QStringLiteral("255.255.255.255"));
            const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
            for (const QNetworkInterface &iface : interfaces) {
                for (const QNetworkAddressEntry &e : iface.addressEntries()) {
                    if (e.ip() == address)
                        m_netmask = e.netmask();
                }
            }
        }
    }
    // The list owns the names and addresses, so it is freed only after they were copied.
    if (m_pcap_freealldevs)
        m_pcap_freealldevs(devices);
    return found ? 0 : KR_E_FAIL;
}

// Answers 0 when a capture file was closed, otherwise 1. The dumper is closed before the device,
// which writes out what is still buffered.
long PacketCapture::closeCapture()
{
    QMutexLocker guard(&m_lock);
    pcap_t *device = m_capture;
    pcap_dumper_t *dump = m_dump;
    m_capture = nullptr;
    m_dump = nullptr;
    if (!device)
        return 1;
    if (dump) {
        m_stopRequested = true;
        m_pcap_breakloop(device);
        m_pcap_dump_close(dump);
    }
    m_pcap_close(device);
    return dump ? 0 : 1;
}

#include "moc_packetcapture.cpp"
