// Feeds arbitrary bytes, as what a later start sends on the single-instance channel, to the
// running instance's receiver (readPending) through its real local socket: the bytes arrive in
// writes of a size the first input byte picks, then the sender closes. Each input is one
// connection of its own; the next starts once the receiver has let go of this one.

#include "app/instance/qtlocalpeer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QLocalSocket>

#include <cstdint>

namespace {

QtLocalPeer *peer()
{
    static int argc = 1;
    static char name[] = "fuzz_instance";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // The socket and lock file go to a private runtime folder.
    static QTemporaryDir runtime;
    static QtLocalPeer *receiver = [] {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        auto *p = new QtLocalPeer(nullptr, QStringLiteral("fuzz-instance"));
        if (p->isSecondInstance())
            __builtin_trap();
        QObject::connect(p, &QtLocalPeer::messageReceived, [](const QString &text) { text.toUtf8(); });
        return p;
    }();
    return receiver;
}

// The write size: 1 to 64 bytes one by one, then multiples of 64 up to 12 KiB.
int writeSize(uint8_t pick)
{
    return pick < 64 ? pick + 1 : (pick - 63) * 64;
}

// The receiver's sockets are children of its server; none is left once it is done with one.
bool receiverBusy(QtLocalPeer *receiver)
{
    return !receiver->findChildren<QLocalSocket *>().isEmpty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QtLocalPeer *receiver = peer();
    if (size < 1)
        return 0;
    const int step = writeSize(data[0]);
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, int(size - 1));

    QLocalSocket sender;
    sender.connectToServer(receiver->socketName());
    if (!sender.waitForConnected(5000))
        __builtin_trap();
    QCoreApplication::processEvents();
    for (int at = 0; at < bytes.size() && sender.state() == QLocalSocket::ConnectedState; at += step) {
        sender.write(bytes.mid(at, step));
        while (sender.bytesToWrite() > 0 && sender.waitForBytesWritten(1000)) {
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    sender.disconnectFromServer();
    QElapsedTimer clock;
    clock.start();
    while (receiverBusy(receiver) && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (receiverBusy(receiver))
        __builtin_trap();
    return 0;
}
