// Feeds arbitrary bytes through the downloader's parsing of an information reply (token, repeated
// percent-decoding, the stream map and its entries) and, as text, through the video id search.

#include <QtCore/QCoreApplication>

#include <cstddef>
#include <cstdint>

#include "whiteboard/media/wbyoutubedownloader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_videoinfo";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    Q_UNUSED(app)
    const QByteArray body(reinterpret_cast<const char *>(data), int(size));
    const KR::WbYoutubeDownloader::VideoInfo info = KR::WbYoutubeDownloader::parseVideoInfo(body);
    Q_UNUSED(info)
    KR::WbYoutubeDownloader::videoIdOf(QString::fromUtf8(body));
    return 0;
}
