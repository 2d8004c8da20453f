#pragma once
// WbNetworkImpl: the base of every whiteboard message sender. It builds one message per send
// operation, holds messages of a workbook/slide pair between an opening and a closing hold
// message so that a whole slide leaves as one block (several in a row, when it is larger than the
// sink's packets), hands blocks to its sink, and turns one decoded payload into one call on the
// receiver.

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QVariant>

#include <limits>

class QIODevice;

namespace KR {

class IKR_WhiteboardNetworkCallback;
class SharedWhiteBoard;
class WbMessage;

class WbNetworkImpl
{
public:
    explicit WbNetworkImpl(SharedWhiteBoard *owner);
    virtual ~WbNetworkImpl();
    WbNetworkImpl(const WbNetworkImpl &) = delete;
    WbNetworkImpl &operator=(const WbNetworkImpl &) = delete;

    virtual bool setCallback(IKR_WhiteboardNetworkCallback *callback);
    virtual bool isConnected() const;
    virtual bool setReadCallback(IKR_WhiteboardNetworkCallback *callback);
    virtual bool sendCommand(quint16 workbookId, quint16 slideId, qint32 itemId, qint32 stackPos,
                             const QVariantMap &map);
    virtual void sendHello(const QString &version);
    virtual bool sendPointer(quint16 workbookId, quint16 slideId, quint8 number, bool visible,
                             const QVariantMap &map);
    virtual bool sendLiveText(quint16 workbookId, quint16 slideId, quint8 number, bool visible,
                              const QVariantMap &map);
    virtual bool sendCurrentSlide(quint16 workbookId, quint16 slideId, bool flag);
    virtual bool sendRemove(quint16 workbookId, quint16 slideId);
    virtual bool sendUndoIndex(quint16 workbookId, quint16 slideId, qint32 index, bool flag);
    virtual bool sendImageData(quint16 workbookId, quint16 imageId, const QString &name, const QByteArray &bytes);
    virtual bool sendImageLink(quint16 workbookId, quint16 slideId, quint16 imageId, bool linked);
    virtual bool sendInfo(quint16 workbookId, quint16 slideId, const QVariantMap &map);
    virtual bool sendGeneric(const QVariantMap &map);
    virtual bool sendHold(quint16 workbookId, quint16 slideId, bool hold);
    virtual bool callbackSet();
    virtual bool readCallbackSet();
    // Takes one finished message or one released hold buffer; answers whether it was taken.
    virtual bool sink(const QByteArray &block) = 0;
    // The most bytes a block handed to the sink should hold: a released hold larger than this goes
    // as several blocks, one after the other, each of whole messages (see HeldBlock). Unbounded
    // unless the sink's transport caps what it carries.
    virtual qint64 packetBytes() const;

    static QString holdKey(quint16 workbookId, quint16 slideId);
    void sendOrHold(quint16 workbookId, quint16 slideId, const QByteArray &block);
    // Whether messages for this workbook/slide pair are being held now.
    bool isHolding(quint16 workbookId, quint16 slideId) const;
    // Messages encoded earlier, end to end, as the send operations write them: held like the
    // next message for this pair (shared, not copied), or handed to the sink when nothing holds it.
    void sendEncoded(quint16 workbookId, quint16 slideId, const QByteArray &messages);
    // While a slide goes out whole in parts (it is held meanwhile), the messages that would go
    // ahead of it (everything sendOrHold or sendParkable is given: the slides' traffic) are parked
    // instead and follow it, in their order; pointers, live text and generic messages go on as
    // usual. Holds begun or ended while parking change nothing: their messages are parked as
    // they are. takeParked answers what was parked, end to end, and parks no more.
    void setParking(bool on) { m_parking = on; }
    bool isParking() const { return m_parking; }
    QByteArray takeParked();
    void sendParkable(const QByteArray &block);
    // The messages held for this pair are dropped unsent, and the hold ends.
    void dropHold(quint16 workbookId, quint16 slideId);
    // Ends the hold of this pair as sendHold(false) does, parking or not, its closing message held
    // with the rest; the messages are not joined nor handed to the sink but answered as they were
    // kept, for the caller to join (HeldBlock) and hand on. Nothing when the pair is not held.
    QList<QByteArray> endHoldUnjoined(quint16 workbookId, quint16 slideId);

    // A hold's messages joined into the block it sends, a part at a time: a slide held for a
    // participant who joins runs to tens of megabytes, whose one copy (into memory the process
    // never touched before) held the window up for a tenth of a second.
    // With a packet size, the block is joined into packets of at most that many bytes instead,
    // each of whole messages in their order, which end to end are the block byte for byte: the
    // meeting's transport refuses a message of more than some tens of megabytes, and a joining
    // participant would get nothing of a larger slide. A single message larger than that goes
    // whole as a packet of its own (it cannot be cut).
    class HeldBlock
    {
    public:
        static constexpr qint64 Unbounded = std::numeric_limits<qint64>::max();
        explicit HeldBlock(QList<QByteArray> parts = {}, qint64 packetBytes = Unbounded);
        // Copies on for about budgetNs (one part at least); true once the block is whole.
        bool joinPart(qint64 budgetNs);
        bool isWhole() const { return m_parts.isEmpty() && m_openParts == 0; }
        // The whole block (empty while parts are left), joined again when it came in packets.
        QByteArray block() const;
        // The packets, in their order (none while parts are left): one, the block, unless it is
        // larger than the packet size.
        QList<QByteArray> packets() const { return isWhole() ? m_packets : QList<QByteArray>(); }

    private:
        // Takes the next packet's parts: shared when it is one part, cut at its messages when that
        // part is larger than a packet, else a packet reserved for the parts copied into it next.
        void beginPacket();

        QList<QByteArray> m_parts;
        QList<QByteArray> m_packets;
        qint64 m_packetBytes = Unbounded;
        // Parts still to be copied into the last packet.
        int m_openParts = 0;
    };
    // The spans (offset, length) of whole messages, end to end, that cut block into runs of at
    // most packetBytes each (a message larger than that is a run of its own). One span, the whole
    // block, when it fits or its framing cannot be followed to its end.
    static QList<QPair<qint64, qint64>> messageRuns(const QByteArray &block, qint64 packetBytes);
    // Reads the kind and its fields from a whole decoded payload and calls the receiver.
    // False for a kind outside 0 to 11 or a malformed map (nothing is called; the log names the
    // sender, the participant's call id, when there is one).
    bool dispatch(WbMessage &message, const QString &sender = QString());

    SharedWhiteBoard *owner() const { return m_owner; }
    IKR_WhiteboardNetworkCallback *callback() const { return m_callback; }

protected:
    // Feeds the decoder from the device while a whole header or payload is available and
    // dispatches every whole message. A broken header ends the read.
    void readStream(WbMessage &decoder, QIODevice *device);
    // The same over bytes in memory, which the decoder reads in place; a partial message at the
    // end is left unread.
    void readArray(WbMessage &decoder, const QByteArray &bytes);
    // The same from offset, for at most `messages` whole messages: where the next read goes on
    // from, or -1 once a header was refused (nothing after it is read).
    qint64 readArray(WbMessage &decoder, const QByteArray &bytes, qint64 offset, int messages);

private:
    IKR_WhiteboardNetworkCallback *m_callback = nullptr;
    SharedWhiteBoard *m_owner = nullptr;
    // The messages held for each key, kept apart and joined once when the hold ends: a held
    // slide is thousands of messages, and one growing block would be copied again and again.
    QHash<QString, QList<QByteArray>> m_holds;
    bool m_parking = false;
    QList<QByteArray> m_parked;
};

} // namespace KR
