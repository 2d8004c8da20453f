// Feeds arbitrary bytes, as the body of a web-service reply, through the client's reply handler
// (SlotConnectionResponse): the first byte picks the command the reply answers, the second its
// HTTP status, the rest is the body. The handler's dispatch, its handlers (sign-in and its
// redirect, server lists, file-server values, download key, upload handle, …) and every record
// reader run as they do for a real reply. Each input starts from an empty settings store and a
// new client; every connection a handler opens goes to a proxy on loopback that refuses it.

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtWidgets/QApplication>

#include <cstddef>
#include <cstdint>

#include "service/ccredentials.h"
#include "service/cprogressinfo.h"
#include "service/krproxylist.h"
#include "service/xps.h"
#include "service/xpshost.h"
#include "service/xpsreader.h"
#include "tests/fuzz/support/fuzzsettings.h"

namespace {

// No dialog, no browser.
class Host : public XpsHost
{
public:
    void setCustomWebServerUrl(const QString &) override {}
    void setTestServer(const QString &, const QString &, quint16) override {}
    void setFileServer(const QString &, const QString &, quint16) override {}
    void errorDialog(const QString &) override {}
    void errorDialogOnce(const QString &) override {}
    void importantNotice(const QString &) override {}
    void openUrl(const QString &) override {}
};

FuzzSettings *g_settings = nullptr;

void setUp()
{
    static int argc = 1;
    static char name[] = "fuzz_xps";
    static char *argv[] = {name, nullptr};
    // The transport's own notices are message boxes: without a screen they are not run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    static FuzzSettings settings(QStringLiteral("fuzz_xps"));
    static Host host;
    g_settings = &settings;
    Xps::setHost(&host);
}

void startFresh()
{
    g_settings->startFresh();
    // Port 9 on loopback: nothing listens, every connection is refused at once.
    Kr::setSetting(QStringLiteral("custom_webserver_url"), QStringLiteral("https://127.0.0.1:9"));
    Kr::setSetting(QStringLiteral("custom_fileserver_dns"), QStringLiteral("127.0.0.1"));
    Kr::setSetting(QStringLiteral("custom_fileserver_port"), 9);
    KrProxyList::clear();
    KrProxyList::setSpecific(2, QStringLiteral("127.0.0.1"), 9, QStringLiteral("127.0.0.1"), 9);
    KrProxyList::accept(true);
}

// The commands the handler knows, and the value each request carries to its answer.
const int kCommands[] = {1,  4,  5,  6,  7,  8,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 26, 27,
                         28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 49, 50};
const int kStatuses[] = {200, 0, -1, 404, 500, 407};

QVariant requestData(int command)
{
    switch (command) {
    case 1: return QVariant::fromValue(CCredentials(QStringLiteral("ann@example.com"), QStringLiteral("pw"), QStringLiteral("ctx")));
    case 6: return QVariant::fromValue(CFileInfo());
    case 21: case 22: case 23: return QVariant::fromValue(CPlannedSession());
    case 27: case 28: case 29: case 30: case 31:
        return QVariant::fromValue(CProgressInfo(g_settings->filePath(QStringLiteral("transfer.bin")), nullptr));
    case 37: return QVariant::fromValue(CArchive());
    case 40: case 41: case 42: case 43: return QVariant::fromValue(CRecordedSession());
    case 14: case 15: case 44: return QVariant(true);
    case 50: return QVariantMap{{QStringLiteral("guid"), QStringLiteral("g")}};
    default: return QVariant(QStringLiteral("123456"));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!g_settings)
        setUp();
    if (size < 2)
        return 0;
    startFresh();
    const int command = kCommands[data[0] % (sizeof kCommands / sizeof *kCommands)];
    const int status = kStatuses[data[1] % (sizeof kStatuses / sizeof *kStatuses)];
    const QString body = QString::fromUtf8(reinterpret_cast<const char *>(data) + 2, int(size - 2));

    Xps *xps = Xps::instance();
    QObject requester;
    xps->SlotConnectionResponse(nullptr, QStringLiteral("https://127.0.0.1:9/xps"), status, body, command, &requester,
                                requestData(command));
    CVoipQueueList queues;
    xps->readVoiceQueues(body, queues);
    QCoreApplication::processEvents();
    delete xps;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The record readers on their own, and the text helpers.
    Xps::readMeetings(body);
    Xps::readRecordings(body);
    Xps::readArchives(body);
    Xps::readVoiceParticipants(body);
    Xps::readFour11(body);
    XpsReader::decodeHtml(body);
    QString text = body;
    while (!Xps::takeText(QStringLiteral("r"), text).isEmpty()) {
    }
    return 0;
}
