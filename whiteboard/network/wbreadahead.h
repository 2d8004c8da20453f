#pragma once
// WbReadAhead: reads a message stream from a device with the decoding on a thread of its own,
// while the calling thread hands the decoded messages to the receiver in their order; a helper
// may have work done on them in between, on a third thread. Opening a large workbook then builds
// its slides while the rest of the file is being decoded, instead of after each message in turn.

#include <QtCore/QVariant>

#include <memory>

class QIODevice;

namespace KR {

class IKR_WhiteboardNetworkCallback;

namespace WbReadAhead {

// Work the reader's own threads may do for the receiver, ahead of it. pictureRead and
// prepareCommand are called on two different threads, at the same time.
class Helper
{
public:
    virtual ~Helper() = default;
    // Decoding thread: each picture as soon as it is decoded, well before the receiver gets it.
    virtual void pictureRead(quint16 imageId, const QByteArray &bytes);
    // Preparing thread, between the decoder and the receiver: what can be made of a command
    // ahead; null for nothing.
    virtual std::shared_ptr<void> prepareCommand(quint16 workbookId, quint16 slideId, qint32 itemId,
                                                 qint32 stackPos, const QVariantMap &map);
    // Receiving thread, in place of the receiver's onCommand for a command that something was
    // made for: made is what prepareCommand answered.
    virtual void deliverPrepared(std::shared_ptr<void> made, quint16 workbookId, quint16 slideId, qint32 itemId,
                                 qint32 stackPos, const QVariantMap &map) = 0;
};

// Delivers every whole message the device holds from its current position, as the stream reader
// would, and returns once all of them were delivered. The device must not be touched by anyone
// else until then; the receiver is called on the calling thread only.
void read(QIODevice *device, IKR_WhiteboardNetworkCallback *receiver, Helper *helper = nullptr);

} // namespace WbReadAhead
} // namespace KR
