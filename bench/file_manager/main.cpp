// The file manager: fills its table with 10,000 files (the list reply arriving) until painted and
// prints the time; then downloads a 100 MB file through it (the service's two-step download, the
// file streamed to disk) and with curl from the same web-service simulator, in turns. Prints the
// best of each and, on its last line, the ratio of their speeds manager/curl. Needs curl.

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include <cstdio>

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

constexpr int kFiles = 10000;
constexpr qint64 kDownloadBytes = 100 * 1000 * 1000;
constexpr int kRounds = 3;

CArchiveList manyFiles()
{
    CArchiveList list;
    list.reserve(kFiles);
    for (int i = 0; i < kFiles; ++i) {
        CArchive f;
        f.id = quint64(i + 1);
        f.h = QStringLiteral("h%1").arg(i);
        f.oid = 7;
        f.on = QStringLiteral("ann");
        f.of = QStringLiteral("Ann Lee");
        f.ou = QStringLiteral("ann@example.org");
        f.n = QStringLiteral("Quarterly report %1").arg(i);
        f.fn = QStringLiteral("report-%1.pdf").arg(i);
        f.s = 1000 + i * 37;
        f.desc = QStringLiteral("Numbers of the quarter %1").arg(i % 4);
        f.date = QStringLiteral("2026-%1-%2 10:00:00").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        list.append(f);
    }
    return list;
}

// Milliseconds from the list's arrival to a painted table.
double fill(DialogFiles &dialog, const CArchiveList &list)
{
    dialog.SlotXpsListMyFiles(true, {});
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    dialog.SlotXpsListMyFiles(true, list);
    dialog.tableHidden->viewport()->repaint();
    QApplication::processEvents();
    const double ms = clock.nsecsElapsed() / 1e6;
    return dialog.model()->rowCount() == list.size() ? ms : -1;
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

    const CArchiveList list = manyFiles();
    double bestFill = 1e9;
    for (int r = 0; r < kRounds; ++r) {
        const double ms = fill(dialog, list);
        if (ms < 0) {
            std::printf("fill failed\n");
            return 1;
        }
        bestFill = qMin(bestFill, ms);
    }
    std::printf("fill: %d files to a painted table in %.1f ms (best of %d)\n", kFiles, bestFill, kRounds);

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
    DialogFiles::setFileChoosers(nullptr, nullptr);
    Kr::setDialogSeam(nullptr);
    return 0;
}
