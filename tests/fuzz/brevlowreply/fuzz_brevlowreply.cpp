// Feeds arbitrary bytes as what a server answers the learning platform's downloads and uploads:
// the HTTP status (first two bytes), then, split at NUL bytes, the redirect address, the reason
// phrase and the name of the file. The redirect check must never hand on anything but an https
// web address, and the answer script the page runs must call the page's one function with exactly
// the texts given, whatever they hold. Nothing is fetched.

#include <QtCore/QCoreApplication>
#include <QtNetwork/QNetworkReply>
#include <QtQml/QJSEngine>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "qmlui/web/brevlowapi.h"
#include "qmlui/web/brevlownetwork.h"

namespace {

class ServerReply : public QNetworkReply
{
public:
    ServerReply(int status, const QString &location, const QString &reason)
    {
        setUrl(QUrl(QStringLiteral("https://lms.example.org/files/a.pdf")));
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        if (!location.isNull())
            setAttribute(QNetworkRequest::RedirectionTargetAttribute, QUrl(location));
        setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, reason.toUtf8());
        if (status >= 400)
            setError(QNetworkReply::ContentNotFoundError, reason);
        open(QIODevice::ReadOnly);
    }
    void abort() override {}

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

void fail(const char *what, const QString &detail)
{
    fprintf(stderr, "%s: %s\n", what, qPrintable(detail));
    abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_brevlowreply";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    Q_UNUSED(app)
    if (size < 2)
        return 0;
    const int status = (data[0] << 8 | data[1]) % 1000;
    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char *>(data) + 2, int(size) - 2).split('\0');
    const QString location = parts.size() > 1 ? QString::fromUtf8(parts.at(0)) : QString();
    const QString reason = QString::fromUtf8(parts.value(parts.size() > 1 ? 1 : 0));
    const QString fileName = QString::fromUtf8(parts.value(2));

    ServerReply reply(status, location, reason);
    bool refused = false;
    const QUrl next = KR::BrevlowNetwork::redirectTarget(&reply, &refused);
    if (next.isValid() && (refused || next.scheme() != QLatin1String("https") || !KR::BrevlowNetwork::isWebUrl(next)))
        fail("redirect handed on", next.toString());
    if (refused && next.isValid())
        fail("refused and handed on", next.toString());

    // The answer as the page receives it: one call of its function with the texts unchanged.
    const QVariantMap answer{{QStringLiteral("action"), QStringLiteral("onGbDownloadFinished")},
                             {QStringLiteral("filename"), fileName},
                             {QStringLiteral("reason"), reason},
                             {QStringLiteral("result"), QString::number(status)}};
    // An engine of its own per input: one kept across inputs holds its heap outside what the
    // leak check can see.
    QJSEngine engine;
    engine.evaluate(QStringLiteral("var calls = 0; var got = null;"
                                    "var Ext = {app: {onCmd: function(a) { calls++; got = a; }}};"));
    const QJSValue result = engine.evaluate(KR::BrevlowApi::script(answer));
    if (result.isError())
        fail("answer script fails", result.toString());
    const QJSValue global = engine.globalObject();
    if (global.property(QStringLiteral("calls")).toInt() != 1)
        fail("answer script calls", QString::number(global.property(QStringLiteral("calls")).toInt()));
    const QJSValue got = global.property(QStringLiteral("got"));
    for (const QString &key : answer.keys()) {
        if (got.property(key).toString() != answer.value(key).toString())
            fail("answer changed", key);
    }
    return 0;
}
