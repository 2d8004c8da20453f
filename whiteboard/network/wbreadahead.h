#pragma once
// WbReadAhead: reads a message stream from a device with the decoding on a thread of its own,
// while the calling thread hands the decoded messages to the receiver in their order; a helper
// may have work done on them as they are decoded, on the decoding thread. Opening a large
// workbook then builds its slides while the rest of the file is being decoded, instead of after
// each message in turn.

#include <QtCore/QVariant>

#include <memory>

class QIODevice;

namespace KR {

class IKR_WhiteboardNetworkCallback;

namespace WbReadAhead {

// Work the reader's decoding thread may do for the receiver, ahead of it.
class Helper
{
public:
    virtual ~Helper() = default;
    // Decoding thread: each picture as soon as it is decoded, well before the receiver gets it.
    virtual void pictureRead(quint16 imageId, const QByteArray &bytes);
    // Decoding thread, as each command is decoded: what can be made of it ahead; null for
    // nothing. A helper whose deliverPrepared needs nothing of the map beyond what was made may
    // clear it: the map is then freed at once, while this thread still has it in its cache,
    // rather than after the receiving thread has had it (several times the cost).
    virtual std::shared_ptr<void> prepareCommand(quint16 workbookId, quint16 slideId, qint32 itemId,
                                                 qint32 stackPos, QVariantMap &map);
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
