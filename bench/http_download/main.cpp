// Downloads a 5 MiB file through the web-service transport (KrConnection into a file, as the
// service client's downloads do) and with curl from the same local HTTP/1.0 server, in one run.
// Prints MB/s of both (best of several rounds, taken in turns); the last line is the ratio
// transport / curl. Needs curl on the PATH.

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QVariant>

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "../support/benchhome.h"
#include "../support/loopbackdownload.h"
#include "app/core/kr.h"
#include "platform/krresult.h"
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

} // namespace

int main(int argc, char **argv)
{
    // The transport reads its settings; a benchmark never touches the user's own.
    BenchSupport::BenchHome home(BenchSupport::BenchHome::NoProxy);
    QCoreApplication app(argc, argv);
    if (KR_FAILED(Kr::initSettings()))
        return 1;
    KrProxyList::clear();

    QByteArray body(kFileSize, Qt::Uninitialized);
    for (int i = 0; i < body.size(); ++i)
        body[i] = char((i * 131) ^ (i >> 11));
    BenchDownload::FileServer server(body);
    const quint16 port = server.start();
    if (!port) {
        std::printf("no local server\n");
        return 1;
    }
    const QString target = home.filePath(QStringLiteral("file.bin"));
    double bestOwn = 1e9, bestCurl = 1e9;
    for (int r = 0; r < kRounds; ++r) {
        const double own = transport(port, target, body);
        const double other = BenchDownload::curl(port, target, kFileSize);
        if (own <= 0 || other <= 0) {
            std::printf("download failed (transport %.3f s, curl %.3f s)\n", own, other);
            return 1;
        }
        bestOwn = qMin(bestOwn, own);
        bestCurl = qMin(bestCurl, other);
    }
    const double mb = kFileSize / 1e6;
    std::printf("file: %.1f MB, best of %d rounds\n", mb, kRounds);
    std::printf("transport: %.1f MB/s (%.1f ms)\n", mb / bestOwn, bestOwn * 1e3);
    std::printf("curl: %.1f MB/s (%.1f ms)\n", mb / bestCurl, bestCurl * 1e3);
    std::printf("ratio transport/curl: %.2f\n", bestCurl / bestOwn);
    return 0;
}

#include "main.moc"
