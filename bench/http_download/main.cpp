// Downloads a 5 MiB file through the web-service transport (KrConnection into a file, as the
// service client's downloads do) and with curl from the same local HTTP/1.0 server, in one run.
// The server is a process of its own, as it is to curl. Each round downloads through the
// transport, then with curl, back to back, so both meet about the same load of the machine; one
// untimed round of each comes first. Prints each round's times and processor times and the best
// of each; the last line is the median of the rounds' ratios transport / curl. Needs curl on the
// PATH.

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QVariant>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <cstring>

#include "../support/benchhome.h"
#include "../support/loopbackdownload.h"
#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "service/krconnection.h"
#include "service/krproxylist.h"

namespace {

constexpr int kFileSize = 5 * 1024 * 1024;
constexpr int kRounds = 7;

class Owner : public QObject
{
    Q_OBJECT
public slots:
    void SlotConnectionResponse(const KrConnection *, const QString &, const int status, const QString &body,
                                const int, QObject *, const QVariant &)
    {
        done = true;
        ok = status == 200 && body == QLatin1String("<status>ok</status>");
    }

public:
    bool done = false;
    bool ok = false;
};

// Seconds one download through the transport takes, or -1.
double transport(quint16 port, const QString &target, const QByteArray &expected)
{
    QFile::remove(target);
    Owner owner;
    QElapsedTimer clock;
    clock.start();
    KrConnection *c = KrConnection::create(&owner, QStringLiteral("127.0.0.1"), port, false, false, nullptr, QVariant());
    if (!c || c->downloadFile(QStringLiteral("/file.bin"), KrConnection::CommandDownload, target, nullptr, nullptr,
                              QVariant()) != KR_S_OK)
        return -1;
    while (!owner.done && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double seconds = clock.nsecsElapsed() / 1e9;
    KrConnection::deleteRetired();
    QFile f(target);
    if (!owner.ok || !f.open(QIODevice::ReadOnly) || f.readAll() != expected)
        return -1;
    return seconds;
}

// Processor seconds (user and system) of this process or of its waited-for children.
double cpuSeconds(int who)
{
    rusage usage{};
    ::getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    // The peer first, in a process of its own, before this process starts any thread.
    QByteArray body(kFileSize, Qt::Uninitialized);
    for (int i = 0; i < body.size(); ++i)
        body[i] = char((i * 131) ^ (i >> 11));
    BenchDownload::FileServer server(body);
    const quint16 port = server.startProcess();
    if (!port) {
        std::printf("no local server\n");
        return 1;
    }
    // The transport reads its settings; a benchmark never touches the user's own.
    BenchSupport::BenchHome home(BenchSupport::BenchHome::NoProxy);
    QCoreApplication app(argc, argv);
    if (KR_FAILED(Kr::initSettings()))
        return 1;
    KrProxyList::clear();

    const QString target = home.filePath(QStringLiteral("file.bin"));
    const QString curlTarget = home.filePath(QStringLiteral("curl.bin"));
    if (transport(port, target, body) <= 0 || BenchDownload::curl(port, curlTarget, kFileSize) <= 0) {
        std::printf("download failed\n");
        return 1;
    }
    const double mb = kFileSize / 1e6;
    std::vector<double> ratios;
    double bestOwn = 1e9, bestCurl = 1e9;
    for (int r = 0; r < kRounds; ++r) {
        const double ownCpu0 = cpuSeconds(RUSAGE_SELF);
        const double own = transport(port, target, body);
        const double ownCpu = cpuSeconds(RUSAGE_SELF) - ownCpu0;
        const double curlCpu0 = cpuSeconds(RUSAGE_CHILDREN);
        const double other = BenchDownload::curl(port, curlTarget, kFileSize);
        const double curlCpu = cpuSeconds(RUSAGE_CHILDREN) - curlCpu0;
        if (own <= 0 || other <= 0) {
            std::printf("download failed (transport %.3f s, curl %.3f s)\n", own, other);
            return 1;
        }
        std::printf("round %d: transport %.1f ms (processor %.1f ms), curl %.1f ms (processor %.1f ms), ratio %.2f\n",
                    r + 1, own * 1e3, ownCpu * 1e3, other * 1e3, curlCpu * 1e3, other / own);
        ratios.push_back(other / own);
        bestOwn = qMin(bestOwn, own);
        bestCurl = qMin(bestCurl, other);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("file: %.1f MB, %d rounds\n", mb, kRounds);
    std::printf("best: transport %.1f MB/s (%.1f ms), curl %.1f MB/s (%.1f ms), ratio %.2f\n", mb / bestOwn,
                bestOwn * 1e3, mb / bestCurl, bestCurl * 1e3, bestCurl / bestOwn);
    std::printf("ratio transport/curl: %.2f\n", ratios[ratios.size() / 2]);
    return 0;
}

#include "main.moc"
