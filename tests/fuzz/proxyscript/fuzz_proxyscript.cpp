// Feeds arbitrary proxy scripts to the script engine through the client's own entry point
// (KrProxyScript::evaluate), with the standard helpers in place. The input is cut at bytes 0x01:
//   1  the script's text
//   2  the URL and 3  the host handed to FindProxyForURL
// Every run gets a fresh engine on its worker thread and a short time limit, so that scripts that
// loop for ever cost a fifth of a second each. Names resolve through a stand-in that never leaves
// the machine: "*.corp.example" is 10.0.0.1, anything else cannot be resolved.

#include <QtCore/QCoreApplication>
#include <QtCore/QList>

#include <cstdint>

#include "service/krproxyscript.h"

namespace {

QString standInResolver(const QString &host)
{
    return host.endsWith(QLatin1String(".corp.example")) ? QStringLiteral("10.0.0.1") : QString();
}

void setUp()
{
    static int argc = 1;
    static char name[] = "fuzz_proxyscript";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    KrProxyScript::setResolver(&standInResolver);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!QCoreApplication::instance())
        setUp();
    QList<QByteArray> fields = QByteArray(reinterpret_cast<const char *>(data), int(size)).split('\x01');
    while (fields.size() < 3)
        fields << QByteArray();
    QString answer, error;
    const bool ok = KrProxyScript::evaluate(fields.at(0), QString::fromUtf8(fields.at(1)), QString::fromUtf8(fields.at(2)),
                                            &answer, &error, 200);
    // An answer is a text of a bounded length; a failure always says why.
    if (ok ? answer.size() > 1023 : (error.isEmpty() || !answer.isEmpty()))
        __builtin_trap();
    // The finished worker threads delete themselves through the event queue.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
