// Downloads a 50 MB file through the learning platform's file bridge (into the grading folder, as
// a page's downloadFiles does) and with curl from the same local HTTP/1.0 server, in one run.
// The server is a process of its own, as it is to curl. Prints each round's times and processor
// times, the best of each; the last line is the median of the rounds' ratios bridge / curl. One
// untimed round of each comes first.
// Needs curl on the PATH.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QVector>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include <cstdio>

#include "../support/benchhome.h"
#include "../support/loopbackdownload.h"
#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "qmlui/web/brevlowapi.h"
#include "service/krproxylist.h"

namespace {

constexpr int kFileSize = 50 * 1000 * 1000;
constexpr int kRounds = 7;

// Seconds one download through the bridge takes, or -1.
double bridge(KR::BrevlowApi &api, quint16 port, const QString &name)
{
    const QJsonArray items{QJsonObject{{QStringLiteral("url"), QStringLiteral("http://127.0.0.1:%1/file.bin").arg(port)},
                                       {QStringLiteral("filename"), name},
                                       {QStringLiteral("size"), kFileSize}}};
    const QString json = QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("urls"), QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact))}})
            .toJson(QJsonDocument::Compact));
    QString answer;
    QMetaObject::Connection c = QObject::connect(&api, &KR::BrevlowApi::SignalDownloadFinished,
                                                 [&answer](const QString &script) { answer = script; });
    QElapsedTimer clock;
    clock.start();
    api.downloadFiles(json);
    while (answer.isEmpty() && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double seconds = clock.nsecsElapsed() / 1e9;
    QObject::disconnect(c);
    const QString path = api.gradingFolder() + QLatin1Char('/') + name;
    const bool ok = answer.contains(QLatin1String("\"result\":\"0\"")) && QFileInfo(path).size() == kFileSize;
    QFile::remove(path);
    return ok ? seconds : -1;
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
    // A benchmark never touches the user's own settings or documents.
    BenchSupport::BenchHome home(BenchSupport::BenchHome::NoProxy);
    QCoreApplication app(argc, argv);
    if (KR_FAILED(Kr::initSettings()))
        return 1;
    KrProxyList::clear();
    const QString base = home.filePath(QStringLiteral("grading"));
    QDir().mkpath(base);
    Kr::setSetting(QStringLiteral("pref_gradingFolder"), base);
    KR::BrevlowApi api;
    api.setAccount(QStringLiteral("bench@example.org"), QString(), QStringLiteral("bench"), QStringLiteral("bench"));

    const QString curlTarget = api.gradingFolder() + QStringLiteral("/curl.bin");
    // Each round downloads through the bridge, then with curl, back to back, so both meet about
    // the same load of the machine; their ratio is taken per round and the median of the rounds
    // reported. The processor time each side spent (this process for the bridge, the child for
    // curl) shows what a download costs whatever the load.
    const double mb = kFileSize / 1e6;
    // One untimed download each first: the first one also pays for the process's first large
    // allocations, the file system's first blocks and the libraries' lazy set-up.
    if (bridge(api, port, QStringLiteral("warmup.bin")) <= 0 || BenchDownload::curl(port, curlTarget, kFileSize) <= 0) {
        std::printf("download failed in the warm-up round\n");
        return 1;
    }
    QVector<double> ratios;
    double bestOwn = 1e9, bestCurl = 1e9;
    for (int r = 0; r < kRounds; ++r) {
        const double ownCpu0 = cpuSeconds(RUSAGE_SELF);
        const double own = bridge(api, port, QStringLiteral("bridge%1.bin").arg(r));
        const double ownCpu = cpuSeconds(RUSAGE_SELF) - ownCpu0;
        const double curlCpu0 = cpuSeconds(RUSAGE_CHILDREN);
        const double other = BenchDownload::curl(port, curlTarget, kFileSize);
        const double curlCpu = cpuSeconds(RUSAGE_CHILDREN) - curlCpu0;
        if (own <= 0 || other <= 0) {
            std::printf("download failed (bridge %.3f s, curl %.3f s)\n", own, other);
            return 1;
        }
        std::printf("round %d: bridge %.1f ms (processor %.1f ms), curl %.1f ms (processor %.1f ms), ratio %.2f\n", r + 1,
                    own * 1e3, ownCpu * 1e3, other * 1e3, curlCpu * 1e3, other / own);
        ratios << other / own;
        bestOwn = qMin(bestOwn, own);
        bestCurl = qMin(bestCurl, other);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("file: %.1f MB, %d rounds\n", mb, kRounds);
    std::printf("best: bridge %.1f MB/s (%.1f ms), curl %.1f MB/s (%.1f ms), ratio %.2f\n", mb / bestOwn, bestOwn * 1e3,
                mb / bestCurl, bestCurl * 1e3, bestCurl / bestOwn);
    std::printf("ratio bridge/curl: %.2f\n", ratios.at(ratios.size() / 2));
    return 0;
}
