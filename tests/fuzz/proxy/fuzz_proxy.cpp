// Feeds arbitrary texts to proxy discovery (KrProxyList::detectProxies) and to the proxy entries
// it makes (KrProxyInfo). After the first byte the input is cut at bytes 0x01 into:
//   1  what the proxy script's FindProxyForURL answers ("PROXY a:1; SOCKS b; DIRECT")
//   2  the desktop's settings: the GNOME values one a line (mode, autoconfig-url, http host,
//      http port, https host, https port) that a stand-in gsettings prints, or the contents of
//      KDE's kioslaverc
//   3, 4, 5  http_proxy, https_proxy and no_proxy of the environment
// The first byte picks: 1 GNOME, 2 a script that discovery fetches and runs for the answer, 3 both;
// any other value KDE, and the answer goes to its reader directly. The stand-in program is started
// ten times for an input and a script engine twice, a quarter of a second each, so those inputs
// are kept rare.
// Each input starts with no proxy entries, an empty settings store and nothing else set.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QUrl>

#include <cstdint>

#include "platform/krresult.h"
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
    // A stand-in gsettings that prints the values of this input; it is on the path (the only
    // program there) for GNOME inputs alone, as starting it takes long.
    const QString bin = settings.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    QDir().mkpath(settings.filePath(QStringLiteral("nobin")));
    const QString gsettings = bin + QStringLiteral("/gsettings");
    writeFile(gsettings, "#!/bin/sh\nf=\"" + QFile::encodeName(settings.filePath(QStringLiteral("gnome")))
                             + "/$2.$3\"\n[ -f \"$f\" ] && exec /bin/cat \"$f\"\nexit 1\n");
    QFile::setPermissions(gsettings, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void setEnvironment(const char *name, const QByteArray &value)
{
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}

// A script whose FindProxyForURL answers 'answer' whatever it is asked.
QByteArray scriptAnswering(const QString &answer)
{
    QByteArray literal;
    for (const QChar c : answer)
        literal += "\\u" + QByteArray::number(c.unicode() + 0x10000, 16).mid(1);
    return "function FindProxyForURL(url, host) { return \"" + literal + "\"; }\n";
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
    if (size < 1)
        return 0;
    const bool gnome = data[0] == 1 || data[0] == 3;
    const bool script = data[0] == 2 || data[0] == 3;
    QList<QByteArray> fields = QByteArray(reinterpret_cast<const char *>(data) + 1, int(size - 1)).split('\x01');
    while (fields.size() < 5)
        fields << QByteArray();
    const QString answer = QString::fromUtf8(fields.at(0));

    g_settings->startFresh();
    KrProxyList::clear();
    KrProxyInfo::resetRemembered();
    const QString gnomeDir = g_settings->filePath(QStringLiteral("gnome"));
    QDir(gnomeDir).removeRecursively();
    QDir(g_settings->configPath()).mkpath(QStringLiteral("."));
    qputenv("PATH", QFile::encodeName(g_settings->filePath(gnome ? QStringLiteral("bin") : QStringLiteral("nobin"))));
    if (gnome) {
        QDir().mkpath(gnomeDir);
        static const char *const keys[] = {"org.gnome.system.proxy.mode",      "org.gnome.system.proxy.autoconfig-url",
                                           "org.gnome.system.proxy.http.host", "org.gnome.system.proxy.http.port",
                                           "org.gnome.system.proxy.https.host", "org.gnome.system.proxy.https.port"};
        const QList<QByteArray> values = fields.at(1).split('\n');
        for (int i = 0; i < values.size() && i < 6; ++i)
            writeFile(gnomeDir + QLatin1Char('/') + QLatin1String(keys[i]), values.at(i));
    } else {
        writeFile(g_settings->configPath() + QStringLiteral("/kioslaverc"), fields.at(1));
    }
    setEnvironment("http_proxy", fields.at(2));
    setEnvironment("https_proxy", fields.at(3));
    setEnvironment("no_proxy", fields.at(4));
    // The client's own script location comes before the desktop's, so a script location among the
    // desktop's values is read but never fetched: nothing leaves the machine.
    const QString pac = g_settings->filePath(QStringLiteral("proxy.pac"));
    QFile::remove(pac);
    if (script)
        writeFile(pac, scriptAnswering(answer));
    Kr::setSetting(QStringLiteral("custom_proxyAutoConfigUrl"), QUrl::fromLocalFile(pac).toString());

    KrProxyList::detectProxies(QStringLiteral("service.example"));
    if (!script) {
        KrProxyList::addScriptAnswer(answer, false);
        KrProxyList::addScriptAnswer(answer, true);
    }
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
