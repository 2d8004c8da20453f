// Feeds arbitrary bytes to the start-up inputs: the first byte picks the input, the rest is a dial
// argument, a start option or the contents of "mod.ini". Settings go to a private folder that
// starts empty for every input, with the start-up state reset, so a run depends on its input only.

#include "app/core/kr.h"
#include "app/startup/krstate.h"
#include "app/startup/options.h"
#include "tests/fuzz/support/fuzzsettings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <cstdint>

namespace {
FuzzSettings *g_settings = nullptr;

void setUp()
{
    static int argc = 1;
    static char name[] = "fuzz_startargs";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static FuzzSettings settings(QStringLiteral("fuzz_startargs"));
    g_settings = &settings;
}

// An empty settings store, no "mod.ini" and the start-up state of a fresh process.
void startFresh()
{
    g_settings->startFresh([] {
        QFile::remove(g_settings->filePath(QStringLiteral("mod.ini")));
        QFile::remove(g_settings->filePath(QStringLiteral("mod.ini.done")));
        KrState::resetForTest();
        KrState::hooks().showMessage = [](const QString &) {};
    });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!g_settings)
        setUp();
    if (size == 0)
        return 0;
    startFresh();
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    const QString text = QString::fromLocal8Bit(rest);
    switch (data[0] % 4) {
    case 0:
        KrState::parseDialString(text, data[0] & 0x10);
        for (QChar c : QStringLiteral("vsmdrnc"))
            Options::value(c);
        break;
    case 1:
        // Options with side effects beyond settings (install, uninstall, dump, crash) have no hooks here.
        KrState::handleOption(text);
        break;
    case 2: {
        QFile ini(g_settings->filePath(QStringLiteral("mod.ini")));
        if (ini.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            ini.write(rest);
            ini.close();
        }
        KrState::preStart({g_settings->filePath(QStringLiteral("tq4"))});
        break;
    }
    default:
        KrState::preStart(QStringList{g_settings->filePath(QStringLiteral("tq4"))} + text.split(QLatin1Char('\n')));
        break;
    }
    return 0;
}
