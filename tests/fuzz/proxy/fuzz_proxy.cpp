// Feeds arbitrary texts to proxy discovery (KrProxyList::detectProxies), to the reader of a proxy
// script's answer and to the proxy entries they make (KrProxyInfo). The input is cut at bytes 0x01:
//   1  what the proxy script's FindProxyForURL answers ("PROXY a:1; SOCKS b; DIRECT")
//   2  the desktop's settings: the contents of KDE's kioslaverc
//   3, 4, 5  http_proxy, https_proxy and no_proxy of the environment
// The answer goes to its reader directly: the scripts themselves have a target of their own
// (proxyscript), and GNOME's settings program costs a quarter of a second a start. Each input
// starts with no proxy entries, an empty settings store and nothing else set.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QUrl>

#include <cstdint>

#include "platform/krhresult.h"
#include "service/krproxyinfo.h"
#include "service/krproxylist.h"
#include "tests/fuzz/support/fuzzsettings.h"

namespace {

FuzzSettings *g_settings = nullptr;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

void setUp()
{
    static int argc = 1;
    static char name[] = "fuzz_proxy";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static FuzzSettings settings(QStringLiteral("fuzz_proxy"));
    g_settings = &settings;
    // No desktop program on the path: the desktop's settings are KDE's file.
    const QString bin = settings.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    qputenv("PATH", QFile::encodeName(bin));
}

void setEnvironment(const char *name, const QByteArray &value)
{
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}

void useEntry(KrProxyInfo *entry)
{
    if (!entry)
        return;
    int type = 0;
    QString host, user, password;
    quint16 port = 0;
    entry->fields(&type, &host, &port, &user, &password);
    entry->key();
    entry->logKey();
    entry->effectiveType();
    entry->effectiveHost();
    entry->effectivePort();
    entry->address();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!g_settings)
        setUp();
    QList<QByteArray> fields = QByteArray(reinterpret_cast<const char *>(data), int(size)).split('\x01');
    while (fields.size() < 5)
        fields << QByteArray();
    const QString answer = QString::fromUtf8(fields.at(0));

    g_settings->startFresh();
    KrProxyList::clear();
    KrProxyInfo::resetRemembered();
    QDir(g_settings->configPath()).mkpath(QStringLiteral("."));
    writeFile(g_settings->configPath() + QStringLiteral("/kioslaverc"), fields.at(1));
    setEnvironment("http_proxy", fields.at(2));
    setEnvironment("https_proxy", fields.at(3));
    setEnvironment("no_proxy", fields.at(4));
    // The client's own script location comes before the desktop's, so a script location among the
    // desktop's values is read but never fetched: nothing leaves the machine.
    Kr::setSetting(QStringLiteral("custom_proxyAutoConfigUrl"),
                   QUrl::fromLocalFile(g_settings->filePath(QStringLiteral("none.pac"))).toString());

    KrProxyList::detectProxies(QStringLiteral("service.example"));
    KrProxyList::addScriptAnswer(answer, false);
    KrProxyList::addScriptAnswer(answer, true);
    for (int i = 0; i < KrProxyList::candidateCount(); ++i)
        useEntry(KrProxyList::candidate(i));
    // Credentials typed after a 407 of the first proxy found (each stores three settings).
    for (int i = 0; i < KrProxyList::candidateCount(); ++i) {
        KrProxyInfo *entry = KrProxyList::candidate(i);
        if (entry->setCredentialsFor(entry->address(), QStringLiteral("user"), QStringLiteral("secret")))
            break;
    }
    for (bool https : {false, true}) {
        KrProxyInfo *entry = nullptr;
        KrProxyList::proxyFor(https, &entry);
        useEntry(entry);
        for (int i = 0; i < 3; ++i) {
            KrProxyList::nextProxyFor(https, &entry);
            useEntry(entry);
        }
    }
    // The texts as a user types them for a proxy of his own.
    for (const QByteArray &text : qAsConst(fields)) {
        KrProxyInfo typed(KrProxyInfo::Http, QString::fromUtf8(text), false);
        useEntry(&typed);
    }
    KrProxyList::clear();
    return 0;
}
