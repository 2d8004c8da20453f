// Times a page's command through the page bridge (the page calls the bridge, the slot passes the
// command on, the answer goes back as "Ext.app.onCmd(...)") against a plain round trip in the same
// page (the page's request code run by evaluateJavaScript, its command text returned, and the
// answer delivered by a second evaluateJavaScript). Both run the same page code and JSON checks.
// Prints microseconds per round trip of both (best of several rounds, taken in turns); the last
// line is the ratio bridge / plain (goal: at most 2).
// Runs offscreen with its own settings folder; the page's origin is the configured service.

#include <QtCore/QElapsedTimer>
#include <QtWebKitWidgets/QWebFrame>
#include <QtWebKitWidgets/QWebPage>
#include <QtWidgets/QApplication>

#include <cstdio>

#include "../support/benchhome.h"

#include "app/core/kr.h"
#include "qmlui/web/ikrpagebridgehost.h"
#include "qmlui/web/krpagescript.h"
#include "qmlui/web/webviewbridgeobject.h"
#include "service/cplannedsession.h"

namespace {

const char *Page = R"(<html><head><script>
var answers = 0;
var Ext = { app: { onCmd: function (o) { if (o.action === 'pong') answers++; } } };
function request(n) { return JSON.stringify({action: 'ping', n: n}); }
function viaBridge(n) { webviewbridgeobject.genericCmd(request(n)); }
</script></head><body></body></html>)";

// Answers every command as the scene would answer the page: one JSON object back.
class EchoHost : public IKrPageBridgeHost
{
public:
    QWebFrame *frame = nullptr;
    bool isConnectedCall() override { return false; }
    bool leaveMeetingAsking() override { return false; }
    void browserDial(const QString &) override {}
    void enterRoom(const QString &) override {}
    bool askYesNo(const QString &, const QString &) override { return false; }
    bool plannedSession(const QString &, CPlannedSession *) override { return false; }
    void removeMeeting(const CPlannedSession &) override {}
    void revalidateAccount() override {}
    void showCallInfo() override {}
    void showAudioTuningWizard() override {}
    void openUrl(const QUrl &) override {}
    void genericCmd(const QString &cmd) override { answer(cmd); }
    void answer(const QString &cmd)
    {
        QJsonObject in;
        if (!KrPageScript::isJsonObject(cmd, &in))
            return;
        frame->evaluateJavaScript(KrPageScript::onCmd(
            QJsonObject{{QStringLiteral("action"), QStringLiteral("pong")}, {QStringLiteral("n"), in.value("n")}}));
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchSupport::BenchHome home;
    QApplication app(argc, argv);
    Kr::initSettings();
    const QString origin = QStringLiteral("https://127.0.0.1:4443");
    Kr::setSettingString(QStringLiteral("custom_webserver_url"), origin);

    QWebPage page;
    QWebFrame *frame = page.mainFrame();
    EchoHost host;
    host.frame = frame;
    WebViewBridgeObject bridge;
    WebViewBridgeObject::setHost(&host);
    QObject::connect(frame, &QWebFrame::javaScriptWindowObjectCleared, &bridge, [&] { bridge.attachTo(frame); });
    frame->setHtml(QString::fromLatin1(Page), QUrl(origin + QStringLiteral("/bench")));
    if (frame->evaluateJavaScript(QStringLiteral("typeof webviewbridgeobject")).toString() != QLatin1String("object")) {
        std::fprintf(stderr, "page_bridge: the page has no bridge\n");
        return 1;
    }

    const int perRound = 2000;
    auto viaBridge = [&] {
        for (int i = 0; i < perRound; ++i)
            frame->evaluateJavaScript(QStringLiteral("viaBridge(%1)").arg(i));
    };
    auto plain = [&] {
        for (int i = 0; i < perRound; ++i)
            host.answer(frame->evaluateJavaScript(QStringLiteral("request(%1)").arg(i)).toString());
    };
    auto time = [](const std::function<void()> &run) {
        QElapsedTimer t;
        t.start();
        run();
        return double(t.nsecsElapsed()) / 1000.0;
    };
    viaBridge();
    plain(); // warm-up
    double bestBridge = 1e300, bestPlain = 1e300;
    for (int round = 0; round < 7; ++round) {
        bestBridge = std::min(bestBridge, time(viaBridge) / perRound);
        bestPlain = std::min(bestPlain, time(plain) / perRound);
    }
    const int answers = frame->evaluateJavaScript(QStringLiteral("answers")).toInt();
    WebViewBridgeObject::setHost(nullptr);
    std::printf("answers received: %d (expected %d)\n", answers, perRound * 16);
    std::printf("bridge round trip: %.2f us\n", bestBridge);
    std::printf("plain round trip: %.2f us\n", bestPlain);
    std::printf("ratio bridge/plain %.2f\n", bestBridge / bestPlain);
    return answers == perRound * 16 ? 0 : 1;
}
