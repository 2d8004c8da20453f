// The file manager: fills its table with 1,250, 5,000 and 20,000 files (the list reply arriving),
// in a window just opened (its columns fitted to the files) and in one open before, sorts it by
// name and back by date as the user's header clicks do, clears it (an empty list arriving), fills
// it again, and fills it with files named in a script the table's font does not hold (their rows
// measured one by one). Each step is timed until the table is painted and every row sized (rows
// are sized in parts with the window live), in wall time and in the window thread's processor
// time, with the longest stretch the window thread was held; the bench prints how each grows from
// 1x to 16x the files. Then it downloads a 100 MB file through it (the service's two-step
// download, the file streamed to disk) and with curl from the same web-service simulator, in
// turns, and prints the best of each and the ratio of their speeds manager/curl. The last line
// sets the longest block at 20,000 files against 100 ms and each step's growth against linear.
// Needs curl.

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include "sessions/filestablemodel.h"
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "../support/benchhome.h"
#include "../support/loopbackdownload.h"
#include "../../tests/sessions/fakesessionshost.h"
#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "service/krconnection.h"
#include "service/krproxylist.h"
#include "service/xps.h"
#include "sessions/dialogfiles.h"
#include "tests/support/webservicesim.h"

namespace {

// 1x, 4x and 16x.
constexpr int kSizes[] = {1250, 5000, 20000};
constexpr double kBlockGoalMs = 100;
constexpr qint64 kDownloadBytes = 100 * 1000 * 1000;
constexpr int kRounds = 3;

CArchiveList manyFiles(int count, bool otherScript = false)
{
    CArchiveList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        CArchive f;
        f.id = quint64(i + 1);
        f.h = QStringLiteral("h%1").arg(i);
        f.oid = 7;
        f.on = QStringLiteral("ann");
        f.of = QStringLiteral("Ann Lee");
        f.ou = QStringLiteral("ann@example.org");
        f.n = QStringLiteral("Quarterly report %1").arg(i);
        if (otherScript) {
            // "Quarterly report" and a name in Japanese.
            f.n = QString::fromUtf8("\xe5\x9b\x9b\xe5\x8d\x8a\xe6\x9c\x9f\xe5\xa0\xb1\xe5\x91\x8a %1").arg(i);
            f.of = QString::fromUtf8("\xe6\x9d\x8e \xe5\xae\x89");
        }
        f.fn = QStringLiteral("report-%1.pdf").arg(i);
        f.s = 1000 + i * 37;
        f.desc = QStringLiteral("Numbers of the quarter %1").arg(i % 4);
        f.date = QStringLiteral("2026-%1-%2 10:00:00").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        list.append(f);
    }
    return list;
}

// The calling thread's processor time in milliseconds.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// One step on the table, until it is painted and every row is sized, in wall time and in
// processor time, and the longest stretch the window thread was held: the step's call with the
// paint, or one turn of the event loop after it (the rows sized in parts).
struct Step
{
    double ms = -1, cpuMs = -1, longestMs = -1, longestCpuMs = -1;
};

template<typename Act>
Step timed(DialogFiles &dialog, Act act)
{
    QElapsedTimer clock;
    clock.start();
    const double cpu = threadMs();
    act();
    dialog.tableHidden->viewport()->repaint();
    QApplication::processEvents();
    Step step;
    step.longestMs = clock.nsecsElapsed() / 1e6;
    step.longestCpuMs = threadMs() - cpu;
    while (dialog.isSizingRows() && clock.elapsed() < 600000) {
        QElapsedTimer turnClock;
        turnClock.start();
        const double turnCpu = threadMs();
        QApplication::processEvents();
        step.longestMs = std::max(step.longestMs, turnClock.nsecsElapsed() / 1e6);
        step.longestCpuMs = std::max(step.longestCpuMs, threadMs() - turnCpu);
    }
    step.ms = clock.nsecsElapsed() / 1e6;
    step.cpuMs = threadMs() - cpu;
    return dialog.isSizingRows() ? Step() : step;
}

// A list's arrival.
Step arrive(DialogFiles &dialog, const CArchiveList &list)
{
    const Step step = timed(dialog, [&] { dialog.SlotXpsListMyFiles(true, list); });
    return dialog.model()->rowCount() == list.size() ? step : Step();
}

// A click on a column's header.
Step sortBy(DialogFiles &dialog, int column, Qt::SortOrder order)
{
    return timed(dialog, [&] { dialog.tableHidden->sortByColumn(column, order); });
}

// Each figure's median over the rounds.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Seconds one download through the dialog takes (save dialog answered at once), or -1.
double throughManager(DialogFiles &dialog, const QString &target)
{
    QFile::remove(target);
    dialog.tableHidden->selectRow(0);
    QElapsedTimer clock;
    clock.start();
    dialog.btnDownload->click();
    while ((dialog.isBusy() || !dialog.btnDownload->isEnabled()) && clock.elapsed() < 300000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double seconds = clock.nsecsElapsed() / 1e9;
    KrConnection::deleteRetired();
    return QFileInfo(target).size() == kDownloadBytes ? seconds : -1;
}

} // namespace

int main(int argc, char **argv)
{
    BenchSupport::BenchHome home(BenchSupport::BenchHome::NoProxy);
    // The simulators are started from the source tree.
    if (qEnvironmentVariableIsEmpty("KR_SOURCE_DIR"))
        qputenv("KR_SOURCE_DIR", KR_SOURCE_DIR);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (KR_FAILED(Kr::initSettings()))
        return 1;
    KrProxyList::clear();
    RecordingDialogs dialogs;
    Kr::setDialogSeam(&dialogs);

    // The file the simulator serves: written once, read by the server for each request.
    const QString served = home.filePath(QStringLiteral("served.bin"));
    {
        QFile f(served);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (int i = 0; i < block.size(); ++i)
            block[i] = char((i * 131) ^ (i >> 11));
        for (qint64 left = kDownloadBytes; left > 0; left -= block.size())
            f.write(block.constData(), qMin<qint64>(left, block.size()));
    }
    WebServiceSim sim;
    if (!sim.start()) {
        std::printf("the web-service simulator did not start\n");
        return 1;
    }
    const auto command = [](const char *name, const QString &body) {
        return QJsonObject{{"match", QJsonObject{{"query", QJsonObject{{"command", name}}}}},
                           {"reply", QJsonObject{{"body", QStringLiteral("<corvaview>%1</corvaview>").arg(body)}}}};
    };
    sim.setRules({
        command("file.getDownloadKey", QStringLiteral("<status>ok</status><fsDns>127.0.0.1</fsDns><fsPort>%1</fsPort>"
                                                      "<did>${query.did}</did><h>${query.h}</h><key>k</key>")
                                           .arg(sim.port())),
        QJsonObject{{"match", QJsonObject{{"path_prefix", "/file/"}}},
                    {"reply", QJsonObject{{"body_file", served}, {"content_type", "application/octet-stream"}}}},
    });
    Xps *xps = Xps::instance();
    xps->setLocationKey(QStringLiteral("LK"));
    xps->setWebServerUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(sim.port())));

    FakeSessionsHost host;
    host.xpsClient = xps;
    const QString target = home.filePath(QStringLiteral("download.bin"));
    DialogFiles::setFileChoosers(nullptr, [&](QWidget *, const QString &, const QString &, const QString &) {
        return target;
    });
    DialogFiles dialog(nullptr, &host);
    dialog.chkArchiveDownload->setChecked(false);
    dialog.SlotSyncGuiState();
    dialog.showDialog();

    // Fill, sort, clear, fill again; the sizes in turns, so that a loaded machine's slow stretches
    // fall on every size, and each figure's median taken.
    constexpr int kSizeCount = int(sizeof kSizes / sizeof kSizes[0]);
    enum Figure { FirstFill, Fill, SortByName, SortByDate, Clear, Refill, OtherScript, FigureCount };
    const char *const names[FigureCount] = {"first fill in a new window", "fill", "sort by name", "sort by date",
                                            "clear", "fill again", "fill in another script"};
    std::vector<double> wall[FigureCount][kSizeCount], cpu[FigureCount][kSizeCount], held[FigureCount][kSizeCount];
    double longestCpu = 0, longest = 0;
    const char *longestStep = "";
    for (int r = 0; r < kRounds; ++r) {
        for (int k = 0; k < kSizeCount; ++k) {
            const CArchiveList list = manyFiles(kSizes[k]);
            const CArchiveList other = manyFiles(kSizes[k], true);
            Step steps[FigureCount];
            {
                DialogFiles opened(nullptr, &host);
                opened.showDialog();
                steps[FirstFill] = arrive(opened, list);
            }
            steps[Fill] = arrive(dialog, list);
            steps[SortByName] = sortBy(dialog, DialogFiles::ColumnName, Qt::AscendingOrder);
            steps[SortByDate] = sortBy(dialog, DialogFiles::ColumnDate, Qt::DescendingOrder);
            steps[Clear] = arrive(dialog, {});
            steps[Refill] = arrive(dialog, list);
            // Left empty for the next step: each fill starts as the first did.
            const Step emptied = arrive(dialog, {});
            steps[OtherScript] = arrive(dialog, other);
            const Step emptiedAgain = arrive(dialog, {});
            bool failed = emptied.ms < 0 || emptiedAgain.ms < 0;
            for (const Step &s : steps)
                failed = failed || s.ms < 0;
            if (failed) {
                std::printf("a step failed at %d files\n", kSizes[k]);
                return 1;
            }
            for (int f = 0; f < FigureCount; ++f) {
                wall[f][k].push_back(steps[f].ms);
                cpu[f][k].push_back(steps[f].cpuMs);
                held[f][k].push_back(steps[f].longestCpuMs);
            }
            if (k == kSizeCount - 1) {
                for (int f = 0; f < FigureCount; ++f) {
                    longest = std::max(longest, steps[f].longestMs);
                    if (steps[f].longestCpuMs > longestCpu) {
                        longestCpu = steps[f].longestCpuMs;
                        longestStep = names[f];
                    }
                }
                longest = std::max({longest, emptied.longestMs, emptiedAgain.longestMs});
                longestCpu = std::max({longestCpu, emptied.longestCpuMs, emptiedAgain.longestCpuMs});
            }
        }
    }
    for (int k = 0; k < kSizeCount; ++k) {
        std::printf("%d files (median of %d rounds), to a painted table, every row sized:", kSizes[k], kRounds);
        for (int f = 0; f < FigureCount; ++f)
            std::printf("%s %s %.1f ms (%.1f ms of processor time, at most %.1f ms at once)", f ? "," : "", names[f],
                        median(wall[f][k]), median(cpu[f][k]), median(held[f][k]));
        std::printf("\n");
    }
    const double linear = double(kSizes[kSizeCount - 1]) / kSizes[0];
    double growthCpu[FigureCount], growthWall[FigureCount];
    for (int f = 0; f < FigureCount; ++f) {
        const auto growth = [&](const std::vector<double> *of) {
            const double small = median(of[0]);
            return small > 0 ? median(of[kSizeCount - 1]) / small : 0.0;
        };
        growthCpu[f] = growth(cpu[f]);
        growthWall[f] = growth(wall[f]);
    }
    std::printf("growth from %d to %d files (%.0fx the files), in processor time (wall time):", kSizes[0],
                kSizes[kSizeCount - 1], linear);
    for (int f = 0; f < FigureCount; ++f)
        std::printf("%s %s %.2fx (%.2fx)", f ? "," : "", names[f], growthCpu[f], growthWall[f]);
    std::printf("\n");

    CArchive big;
    big.id = 1;
    big.h = QStringLiteral("big");
    big.fn = QStringLiteral("big.bin");
    big.s = kDownloadBytes;
    dialog.SlotXpsListMyFiles(true, {big});
    const quint16 port = sim.port();
    double bestOwn = 1e9, bestCurl = 1e9;
    for (int r = 0; r < kRounds; ++r) {
        const double own = throughManager(dialog, target);
        const double other = BenchDownload::curl(port, target, kDownloadBytes, QStringLiteral("/file/big?k&id=1"));
        if (own <= 0 || other <= 0) {
            std::printf("download failed (manager %.3f s, curl %.3f s)\n", own, other);
            return 1;
        }
        bestOwn = qMin(bestOwn, own);
        bestCurl = qMin(bestCurl, other);
    }
    QFile::remove(target);
    const double mb = kDownloadBytes / 1e6;
    std::printf("download: %.0f MB, best of %d rounds\n", mb, kRounds);
    std::printf("manager: %.1f MB/s (%.1f ms)\n", mb / bestOwn, bestOwn * 1e3);
    std::printf("curl: %.1f MB/s (%.1f ms)\n", mb / bestCurl, bestCurl * 1e3);
    std::printf("ratio manager/curl: %.2f\n", bestCurl / bestOwn);
    std::printf("file list ratios at %d files: longest block/goal %.2f (%s; goal %.0f ms; in wall time %.2f), "
                "growth/linear clear %.2f, first fill %.2f, fill %.2f, fill again %.2f, fill in another script %.2f, "
                "sort by name %.2f, sort by date %.2f; download manager/curl %.2f\n",
                kSizes[kSizeCount - 1], longestCpu / kBlockGoalMs, longestStep, kBlockGoalMs, longest / kBlockGoalMs,
                growthCpu[Clear] / linear, growthCpu[FirstFill] / linear, growthCpu[Fill] / linear,
                growthCpu[Refill] / linear,
                growthCpu[OtherScript] / linear, growthCpu[SortByName] / linear, growthCpu[SortByDate] / linear,
                bestCurl / bestOwn);
    DialogFiles::setFileChoosers(nullptr, nullptr);
    Kr::setDialogSeam(nullptr);
    return 0;
}
