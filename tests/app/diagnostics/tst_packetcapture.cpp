#include <QtTest/QtTest>
#include "app/diagnostics/packetcapture.h"
#include "tests/support/webservicesim.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

#include <dlfcn.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// What the diagnostics dialog receives from a capture.
class CaptureReceiver : public QObject, public IPacketCaptureReceiver
{
    Q_OBJECT
public:
    QList<kruint32> starts;
    QList<QPair<kruint32, kruint32>> stops;
    QList<kruint32> progress;

    QObject *packetCaptureContext() override { return this; }
    void SlotPacketCaptureStart(const kruint32 limit) override { starts << limit; }
    void SlotPacketCaptureStop(const kruint32 limit, const kruint32 count) override { stops << qMakePair(limit, count); }
    void SlotPacketCaptureProgress(const kruint32 count) override { progress << count; }
};

namespace {

// Raises or lowers CAP_NET_RAW and CAP_NET_ADMIN in this thread's effective set; threads started
// afterwards inherit it.
bool setCaptureCapabilities(bool on)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    const quint32 bits = (1u << CAP_NET_RAW) | (1u << CAP_NET_ADMIN);
    data[0].effective = on ? (data[0].effective | (bits & data[0].permitted)) : (data[0].effective & ~bits);
    return syscall(SYS_capset, &header, data) == 0;
}

bool privileged()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    return syscall(SYS_capget, &header, data) == 0 && (data[0].effective & (1u << CAP_NET_RAW));
}

// Lines tcpdump reads from a capture file; -1 when it cannot read it.
int tcpdumpCount(const QString &file)
{
    QProcess tcpdump;
    tcpdump.start(QStringLiteral("tcpdump"), {QStringLiteral("-n"), QStringLiteral("-r"), file});
    if (!tcpdump.waitForFinished(30000) || tcpdump.exitCode() != 0)
        return -1;
    return QString::fromLocal8Bit(tcpdump.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();
}

} // namespace

// Capture files whose mode was changed while others could read them. Qt changes modes through
// chmod, which this program's own definition stands in for.
QStringList g_wideBeforeChmod;

extern "C" __attribute__((visibility("default"))) int chmod(const char *path, mode_t mode)
{
    using Real = int (*)(const char *, mode_t);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "chmod"));
    struct stat st;
    if (QByteArray(path).endsWith(".cap") && ::stat(path, &st) == 0 && (st.st_mode & 077))
        g_wideBeforeChmod << QString::fromLocal8Bit(path);
    return real(path, mode);
}

// Packet capture on the loopback device while the client talks to a local web service.
class TestPacketCapture : public QObject
{
    Q_OBJECT

    WebServiceSim m_sim;
    QNetworkAccessManager m_net;
    QTemporaryDir m_dir;
    int m_requests = 0;

    QString filter() const { return QStringLiteral("tcp port %1").arg(m_sim.port()); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    // Keeps requests going to the web service until done() holds or the time runs out.
    bool exchangeUntil(const std::function<bool()> &done, int timeoutMs = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < timeoutMs) {
            QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/Control?cmdseq=%2&command=ping")
                                             .arg(m_sim.port())
                                             .arg(++m_requests)));
            QNetworkReply *reply = m_net.get(request);
            QSignalSpy finished(reply, &QNetworkReply::finished);
            finished.wait(5000);
            reply->deleteLater();
            QCoreApplication::processEvents();
        }
        return done();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_sim.start());
    }

    void withoutStartNothingToUnload()
    {
        PacketCapture capture;
        QCOMPARE(capture.unloadLibrary(), 1L);
        QCOMPARE(capture.loadLibrary(), 0L);
        QVERIFY(capture.isLoaded());
        QCOMPARE(capture.loadLibrary(), 1L);
        QCOMPARE(capture.unloadLibrary(), 0L);
        QVERIFY(!capture.isLoaded());
    }

    // The default limit: the capture ends by itself after 500 packets, one progress signal each,
    // into a file tcpdump reads; a second start finds the library loaded.
    void captureEndsAtItsLimitWithAReadableFile()
    {
        if (!privileged())
            QSKIP("capturing needs root or CAP_NET_RAW");
        PacketCapture capture;
        CaptureReceiver receiver;
        const QString path = file(QStringLiteral("limit.cap"));
        // Created for its owner alone, whatever the umask: never narrowed after the fact.
        const mode_t umaskBefore = ::umask(0);
        QCOMPARE(capture.start(QHostAddress::LocalHost, filter(), path, 500, &receiver), 0L);
        QTRY_VERIFY_WITH_TIMEOUT(!receiver.starts.isEmpty() || !receiver.stops.isEmpty(), 20000);
        ::umask(umaskBefore);
        QCOMPARE(g_wideBeforeChmod, QStringList());
        QVERIFY(exchangeUntil([&] { return !receiver.stops.isEmpty(); }));
        QVERIFY(capture.wait(10000));
        QCOMPARE(receiver.starts, QList<kruint32>{500});
        QCOMPARE(receiver.stops, (QList<QPair<kruint32, kruint32>>{qMakePair(500u, 500u)}));
        QCOMPARE(receiver.progress.size(), 500);
        QCOMPARE(receiver.progress.first(), 1u);
        QCOMPARE(receiver.progress.last(), 500u);
        QVERIFY(capture.lastError().isEmpty());
        QCOMPARE(tcpdumpCount(path), 500);
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        // A filter the library refuses: no file, no signal, a reason; the library was loaded already.
        CaptureReceiver other;
        const QString refused = file(QStringLiteral("refused.cap"));
        QCOMPARE(capture.start(QHostAddress::LocalHost, QStringLiteral("tcp port nonsense"), refused, 500, &other), 1L);
        QVERIFY(capture.wait(10000));
        QVERIFY(!QFileInfo::exists(refused));
        QVERIFY(other.starts.isEmpty() && other.progress.isEmpty() && other.stops.isEmpty());
        QVERIFY2(capture.lastError().contains(QStringLiteral("filter")), qPrintable(capture.lastError()));
        QCOMPARE(capture.unloadLibrary(), 0L);
    }

    // A limit of 0 captures until stopped; stopping closes the file.
    void unlimitedCaptureRunsUntilStopped()
    {
        if (!privileged())
            QSKIP("capturing needs root or CAP_NET_RAW");
        PacketCapture capture;
        CaptureReceiver receiver;
        const QString path = file(QStringLiteral("unlimited.cap"));
        QCOMPARE(capture.start(QHostAddress::LocalHost, filter(), path, 0, &receiver), 0L);
        QVERIFY(exchangeUntil([&] { return receiver.progress.size() >= 600; }));
        QVERIFY(receiver.stops.isEmpty());
        QCOMPARE(capture.unloadLibrary(), 0L);
        QTRY_COMPARE(receiver.stops.size(), 1);
        QCOMPARE(receiver.stops.first().first, 0u);
        QVERIFY(receiver.stops.first().second >= 600);
        QCOMPARE(tcpdumpCount(path), int(receiver.stops.first().second));
    }

    void noDeviceForTheAddressEndsAtOnce()
    {
        PacketCapture capture;
        CaptureReceiver receiver;
        const QString path = file(QStringLiteral("nodevice.cap"));
        QCOMPARE(capture.start(QHostAddress(QStringLiteral("192.0.2.77")), QString(), path, 500, &receiver), 0L);
        QVERIFY(capture.wait(10000));
        QVERIFY(receiver.starts.isEmpty() && receiver.stops.isEmpty());
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY2(capture.lastError().contains(QStringLiteral("192.0.2.77")), qPrintable(capture.lastError()));
    }

    // Without the capability the device does not open: a clear reason, no file, no signal, and
    // the client goes on.
    void withoutPrivilegeAClearError()
    {
        const bool restore = privileged();
        QVERIFY(setCaptureCapabilities(false));
        PacketCapture capture;
        CaptureReceiver receiver;
        const QString path = file(QStringLiteral("denied.cap"));
        QCOMPARE(capture.start(QHostAddress::LocalHost, filter(), path, 500, &receiver), 0L);
        QVERIFY(capture.wait(10000));
        if (restore)
            QVERIFY(setCaptureCapabilities(true));
        QVERIFY(receiver.starts.isEmpty() && receiver.stops.isEmpty() && receiver.progress.isEmpty());
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY2(capture.lastError().contains(QStringLiteral("CAP_NET_RAW")), qPrintable(capture.lastError()));
        QCOMPARE(capture.unloadLibrary(), 0L);
    }
};

QTEST_MAIN(TestPacketCapture)
#include "tst_packetcapture.moc"
