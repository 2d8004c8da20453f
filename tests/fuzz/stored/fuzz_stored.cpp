// Feeds arbitrary bytes as the settings file the client finds at start (anyone who can write the
// user's files, or a file damaged on disk): the stored proxy entries are loaded (KrProxyList::load,
// the first byte picks the proxy mode) and used, the remembered proxy credentials are read, and
// every stored value is read back as a scrambled text (Kr::unscramble). Scrambling any of those
// texts and reading it back must give the text again (see checkRoundTrip).

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QSettings>

#include <cstdint>

#include "service/krproxyinfo.h"
#include "service/krproxylist.h"
#include "tests/fuzz/support/fuzzsettings.h"

namespace {

FuzzSettings *g_settings = nullptr;
QString g_file;

void setUp()
{
    static int argc = 1;
    static char name[] = "fuzz_stored";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static FuzzSettings settings(QStringLiteral("fuzz_stored"));
    g_settings = &settings;
    g_file = Kr::settingsStore()->fileName();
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

// A text without a zero character (no one types one) comes back as it was, less outer blanks.
void checkRoundTrip(const QString &text)
{
    if (text.contains(QChar(0)))
        return;
    if (Kr::unscramble(Kr::scramble(text)) != text.trimmed())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!g_settings)
        setUp();
    if (size < 1)
        return 0;
    const QByteArray contents(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    g_settings->startFresh([&contents] {
        QFile file(g_file);
        if (QDir().mkpath(QFileInfo(g_file).path()) && file.open(QIODevice::WriteOnly))
            file.write(contents);
    });
    KrProxyList::clear();
    KrProxyInfo::resetRemembered();

    KrProxyList::load(data[0] % 3);
    for (int i = 0; i < KrProxyList::candidateCount(); ++i)
        useEntry(KrProxyList::candidate(i));
    for (bool https : {false, true}) {
        KrProxyInfo *entry = nullptr;
        KrProxyList::specificProxy(https, &entry);
        useEntry(entry);
        KrProxyList::proxyFor(https, &entry);
        useEntry(entry);
        for (int i = 0; i < 3; ++i) {
            KrProxyList::nextProxyFor(https, &entry);
            useEntry(entry);
        }
    }
    KrProxyInfo::rememberedUserName(QStringLiteral("proxy.example:3128"));
    KrProxyInfo::rememberedPassword(QStringLiteral("proxy.example:3128"));

    if (QSettings *store = Kr::settingsStore()) {
        const QStringList keys = store->allKeys();
        for (const QString &key : keys) {
            const QString text = Kr::scrambledSettingString(key);
            checkRoundTrip(text);
            checkRoundTrip(Kr::settingString(key));
        }
    }
    const QString raw = QString::fromUtf8(contents);
    checkRoundTrip(Kr::unscramble(raw));
    checkRoundTrip(raw);
    KrProxyList::clear();
    return 0;
}
