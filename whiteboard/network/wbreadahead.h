#pragma once
// WbReadAhead: reads a message stream from a device with the decoding on a thread of its own,
// while the calling thread hands the decoded messages to the receiver in their order; a helper
// may have work done on them as they are decoded, on the decoding thread. Opening a large
// workbook then builds its slides while the rest of the file is being decoded, instead of after
// each message in turn.

#include <QtCore/QVariant>

#include <atomic>
#include <functional>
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

// A read under way: the decoding runs on a thread of its own from start() on, and the receiving
// thread takes the decoded calls when it will, a part at a time, so that a large file is
// built between the other work of that thread.
class Stream
{
public:
    // Runs on the decoding thread: hands every message it decodes to the recorder it is given, and
    // may end early once stopped is set (the reader went away: the rest is not wanted).
    using Decode = std::function<void(IKR_WhiteboardNetworkCallback *recorder, const std::atomic<bool> &stopped)>;
    // ready is called on the decoding thread when calls wait to be taken (or the decoding ended)
    // after deliver last answered Waiting; it must only post a call to the receiving thread.
    Stream(Decode decode, Helper *helper, std::function<void()> ready = {});
    // Stops the decoding and waits for its thread.
    ~Stream();
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;
    // False when no thread could be had (nothing is decoded then).
    bool start();
    enum Progress { More, Waiting, Over };
    // Receiving thread: hands decoded calls to the receiver in their order until budgetNs have
    // passed (More), none is decoded yet (Waiting; with wait it waits instead) or every one was
    // handed over (Over).
    Progress deliver(IKR_WhiteboardNetworkCallback *receiver, qint64 budgetNs, bool wait);

private:
    struct Private;
    std::unique_ptr<Private> d;
    Helper *m_helper;
};

// Delivers every whole message the device holds from its current position, as the stream reader
// would, and returns once all of them were delivered. The device must not be touched by anyone
// else until then; the receiver is called on the calling thread only.
void read(QIODevice *device, IKR_WhiteboardNetworkCallback *receiver, Helper *helper = nullptr);

} // namespace WbReadAhead
} // namespace KR
