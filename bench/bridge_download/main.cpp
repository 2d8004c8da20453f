// Downloads a 50 MB file through the learning platform's file bridge (into the grading folder, as
// a page's downloadFiles does) and with curl from the same local HTTP/1.0 server, in one run.
// Prints MB/s of both (best of several rounds, taken in turns); the last line is the ratio
// bridge / curl. Needs curl on the PATH.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <unistd.h>

#include <cstdio>

#include "../support/benchhome.h"
#include "../support/loopbackdownload.h"
#include "app/core/kr.h"
#include "platform/krresult.h"
#include "qmlui/web/brevlowapi.h"
#include "service/krproxylist.h"

namespace {

constexpr int kFileSize = 50 * 1000 * 1000;
constexpr int kRounds = 5;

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

} // namespace

int main(int argc, char **argv)
{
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

    QByteArray body(kFileSize, Qt::Uninitialized);
    for (int i = 0; i < body.size(); ++i)
        body[i] = char((i * 131) ^ (i >> 11));
    BenchDownload::FileServer server(body);
    const quint16 port = server.start();
    if (!port) {
        std::printf("no local server\n");
        return 1;
    }
    const QString curlTarget = api.gradingFolder() + QStringLiteral("/curl.bin");
    double bestOwn = 1e9, bestCurl = 1e9;
    for (int r = 0; r < kRounds; ++r) {
        const double own = bridge(api, port, QStringLiteral("bridge%1.bin").arg(r));
        const double other = BenchDownload::curl(port, curlTarget, kFileSize);
        if (own <= 0 || other <= 0) {
            std::printf("download failed (bridge %.3f s, curl %.3f s)\n", own, other);
            return 1;
        }
        bestOwn = qMin(bestOwn, own);
        bestCurl = qMin(bestCurl, other);
    }
    const double mb = kFileSize / 1e6;
    std::printf("file: %.1f MB, best of %d rounds\n", mb, kRounds);
    std::printf("bridge: %.1f MB/s (%.1f ms)\n", mb / bestOwn, bestOwn * 1e3);
    std::printf("curl: %.1f MB/s (%.1f ms)\n", mb / bestCurl, bestCurl * 1e3);
    std::printf("ratio bridge/curl: %.2f\n", bestCurl / bestOwn);
    return 0;
}
