#pragma once
// WbReadAhead: reads a message stream from a device with the decoding on a worker thread, while
// the calling thread hands the decoded messages to the receiver in their order. Opening a large
// workbook then builds its slides while the rest of the file is being decoded, instead of after
// each message in turn.

#include <QtCore/QtGlobal>

#include <functional>

class QByteArray;
class QIODevice;

namespace KR {

class IKR_WhiteboardNetworkCallback;

namespace WbReadAhead {

// Sees each picture on the decoding thread as soon as it is decoded, well before the receiver
// gets it: a chance to start work on it.
using PictureTap = std::function<void(quint16 imageId, const QByteArray &bytes)>;

// Delivers every whole message the device holds from its current position, as the stream reader
// would, and returns once all of them were delivered. The device must not be touched by anyone
// else until then; the receiver is called on the calling thread only.
void read(QIODevice *device, IKR_WhiteboardNetworkCallback *receiver, const PictureTap &tap = PictureTap());

} // namespace WbReadAhead
} // namespace KR
