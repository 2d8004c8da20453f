// Downloads 100 MB from the local web-service simulator through the project's transport
// (KrConnection into a file) with a visible progress window observing it (offscreen), and the same
// download without an observer, in turns in one run. Prints the throughput of both (median of the
// rounds), how many blocks the window observed against how often it redrew, and on its last line
// the ratio observed/unobserved throughput (of the medians).

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <vector>

#include "../support/benchhome.h"
#include "../support/benchstats.h"

#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "service/krconnection.h"
#include "service/krproxylist.h"
#include "tests/support/webservicesim.h"
#include "widgets/krprogressbar.h"

namespace {

// Decimal megabytes: dividing by 1e6 in main gives exactly 100 MB. Each download must also leave a
// file of exactly this size.
constexpr qint64 kFileSize = 100 * 1000 * 1000;
constexpr int kRounds = 7;

class Owner : public QObject
{
    Q_OBJECT
public slots:
    // A failed response sets done too, so the wait loop in download() ends on either outcome, and
    // ok tells them apart. The body compared is a short status text, since the file's bytes go to
    // the target.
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

// The progress window, counting what the transport hands it.
class CountingProgressBar : public KrProgressBar
{
public:
    bool transferMore(qint64 bytes) override
    {
        // Counted before the base class sees the block, whose return value goes back to the
        // transport unchanged.
        ++blocks;
        return KrProgressBar::transferMore(bytes);
    }
    qint64 blocks = 0;
};

struct Round
{
    // Stays negative unless every check in download() passes; main takes any value <= 0 as a
    // failed round.
    double seconds = -1;
    qint64 blocks = 0;
    int redraws = 0;
};

Round download(quint16 port, const QString &target, bool observed)
{
    // Without this, the previous round's complete file could satisfy the size check below.
    QFile::remove(target);
    Round round;
    CountingProgressBar bar;
    int redraws = 0;
    // Redraws are counted through title changes, so a refresh that leaves the title as it was does
    // not show up here.
    QObject::connect(&bar, &QWidget::windowTitleChanged, [&redraws] { ++redraws; });
    bool complete = false;
    QObject::connect(&bar, &KrProgressBar::SignalFileComplete,
                     [&complete](bool ok, const QString &, const QString &, bool) { complete = ok; });
    if (observed)
        bar.startTransfer(QStringLiteral("Downloading file.bin"), target, false, nullptr);
    // Events from opening the window are handled before the clock starts, and the title changes
    // they caused are dropped from the count.
    QCoreApplication::processEvents();
    redraws = 0;

    Owner owner;
    QElapsedTimer clock;
    clock.start();
    KrConnection *c = KrConnection::create(&owner, QStringLiteral("127.0.0.1"), port, false, false, nullptr, QVariant());
    if (!c || c->downloadFile(QStringLiteral("/file.bin"), KrConnection::CommandDownload, target,
                              observed ? &bar : nullptr, nullptr, QVariant()) != KR_S_OK)
        return round;
    while (!owner.done && clock.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Read before the clean-up and the file check, so neither is charged to the transfer. Setting
    // up the connection is included.
    const double seconds = clock.nsecsElapsed() / 1e9;
    KrConnection::deleteRetired();
    // The completion signal is demanded only of observed rounds; in the others the bar is never
    // started and complete stays false.
    if (!owner.ok || QFileInfo(target).size() != kFileSize || (observed && !complete))
        return round;
    round.seconds = seconds;
    round.blocks = bar.blocks;
    round.redraws = redraws;
    return round;
}

} // namespace

int main(int argc, char **argv)
{
    // Settings of its own, no proxy, and a window that needs no display.
    BenchSupport::BenchHome home(BenchSupport::BenchHome::NoProxy);
    if (qEnvironmentVariableIsEmpty("KR_SOURCE_DIR"))
        qputenv("KR_SOURCE_DIR", KR_SOURCE_DIR);
    // Must come before QApplication, which picks its platform plugin when constructed. A value
    // already set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (KR_FAILED(Kr::initSettings()))
        return 1;
    KrProxyList::clear();

    const QString source = home.filePath(QStringLiteral("source.bin"));
    {
        // The enclosing block closes and flushes the file before the simulator is told to serve
        // it.
        QFile f(source);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QByteArray block(1 << 20, Qt::Uninitialized);
        // The first term alone would repeat every 256 bytes; the second changes it every 2048.
        // Byte 0 is 0, byte 1 is 131, and byte 2048 is 0 ^ 1 = 1.
        for (int i = 0; i < block.size(); ++i)
            block[i] = char((i * 131) ^ (i >> 11));
        // 95 full blocks make 99,614,720 bytes, so the 96th write is cut to 385,280; left then
        // turns negative and ends the loop.
        for (qint64 left = kFileSize; left > 0; left -= block.size())
            f.write(block.constData(), qMin<qint64>(left, block.size()));
    }
    WebServiceSim sim;
    if (!sim.start(QJsonArray{QJsonObject{
            {QStringLiteral("match"), QJsonObject{{QStringLiteral("path"), QStringLiteral("/file.bin")}}},
            {QStringLiteral("reply"), QJsonObject{{QStringLiteral("body_file"), source},
                                                  {QStringLiteral("content_type"),
                                                   QStringLiteral("application/octet-stream")}}}}})) {
        std::printf("the web-service simulator did not start\n");
        return 1;
    }
    KrConnection::setTimeouts(30000, 30000, 300000);

    const QString target = home.filePath(QStringLiteral("file.bin"));
    std::vector<double> observedSeconds, plainSeconds;
    Round lastObserved;
    for (int r = 0; r < kRounds; ++r) {
        // Which goes first alternates, so neither always meets a warm or cold page cache.
        const bool observedFirst = r % 2 == 0;
        const Round a = download(sim.port(), target, observedFirst);
        const Round b = download(sim.port(), target, !observedFirst);
        // Maps run order back to role: in odd rounds a is the unobserved download.
        const Round &observed = observedFirst ? a : b;
        const Round &plain = observedFirst ? b : a;
        if (observed.seconds <= 0 || plain.seconds <= 0) {
            std::printf("download failed (observed %.3f s, unobserved %.3f s)\n", observed.seconds, plain.seconds);
            return 1;
        }
        observedSeconds.push_back(observed.seconds);
        plainSeconds.push_back(plain.seconds);
        lastObserved = observed;
    }
    const double mb = kFileSize / 1e6;
    const double observed = BenchStats::median(observedSeconds), plain = BenchStats::median(plainSeconds);
    std::printf("file: %.0f MB, median of %d rounds each, in turns\n", mb, kRounds);
    // Times are medians, but the block and refresh counts come from the last round alone.
    std::printf("observed: %.1f MB/s (%.1f ms), last round %lld blocks, %d window refreshes\n", mb / observed,
                observed * 1e3, static_cast<long long>(lastObserved.blocks), lastObserved.redraws);
    std::printf("unobserved: %.1f MB/s (%.1f ms)\n", mb / plain, plain * 1e3);
    // Throughput is size over time, so the size cancels and the times swap places: 0.50 s plain
    // against 0.625 s observed gives 0.80. Below 1 means the window slows the download.
    std::printf("ratio observed/unobserved throughput: %.2f\n", plain / observed);
    return 0;
}

#include "main.moc"
