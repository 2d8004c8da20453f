// Feeds arbitrary bytes through what the learning platform's page hands the file bridge: the JSON
// texts of downloadFiles and uploadFiles (a member holding the text of an array), the answer
// conversion, and the input as a file name checked against a grading folder. Nothing is fetched.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "qmlui/web/brevlowapi.h"
#include "qmlui/web/brevlowfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_brevlow";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    static QTemporaryDir *root = new QTemporaryDir;
    static const QString folder = [] {
        const QString f = root->filePath(QStringLiteral("grading"));
        QDir().mkpath(f + QStringLiteral("/sub"));
        return f;
    }();
    Q_UNUSED(app)
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    int count = 0;
    const auto downloads = KR::BrevlowApi::parseDownloads(text, &count);
    const auto uploads = KR::BrevlowApi::parseUploads(text, &count);
    // Every name the page could hand over goes through the folder check.
    for (const auto &item : downloads)
        (void)KR::BrevlowFiles::resolve(folder, item.fileName);
    for (const auto &item : uploads) {
        (void)KR::BrevlowFiles::resolve(folder, item.fileName);
        (void)KR::BrevlowFiles::latin1(item.extra);
    }
    (void)KR::BrevlowFiles::resolve(folder, text);
    (void)KR::BrevlowApi::variantMapToJson(KR::BrevlowApi::jsonToVariantMap(text));
    return 0;
}
