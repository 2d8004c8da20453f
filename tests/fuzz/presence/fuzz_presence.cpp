// Feeds arbitrary bytes, as the body of a good presence reply, through the presence client's reply
// handling: the size and depth checks, the XML parse and the event processing (sequence numbers,
// new login location, polling interval, queue list).

#include <QtCore/QCoreApplication>

#include <cstddef>
#include <cstdint>

#include "telephony/presence.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_presence";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    Q_UNUSED(app)
    Presence presence;
    presence.handleReplyBody(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}
