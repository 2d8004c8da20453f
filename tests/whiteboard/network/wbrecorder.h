/*
 * Turns a stream of receiver callbacks into plain data. The callbacks append to one list in
 * arrival order, so a test compares the order of operations as well as their arguments. It can
 * also look at the operation names alone, and hexBytes builds byte arrays to feed in or compare
 * with.
 */
#pragma once
// Test receiver: records every call as [operation, arguments...] so that streams can be compared.

#include "whiteboard/network/ikr_whiteboardnetworkcallback.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayList>
#include <QtCore/QVariantList>

struct WbRecorder : KR::IKR_WhiteboardNetworkCallback
{
    // Nothing here empties this list, so a recorder used for a second stream still holds the first
    // one's entries unless the test clears it.
    QList<QVariantList> calls;

    void onCallState(quint32 state) override { calls << QVariantList{"callState", state}; }
    void onHello(const QVariantMap &map) override { calls << QVariantList{"hello", map}; }
    // QVariant has no constructor for 8-bit or 16-bit integers, so wb and slide are stored as int,
    // while the quint32 of onCallState stays unsigned.
    void onCommand(quint16 wb, quint16 slide, qint32 item, qint32 pos, const QVariantMap &map) override
    {
        calls << QVariantList{"command", wb, slide, item, pos, map};
    }
    void onPointer(quint16 wb, quint16 slide, quint8 n, bool visible, const QVariantMap &map) override
    {
        calls << QVariantList{"pointer", wb, slide, n, visible, map};
    }
    void onLiveText(quint16 wb, quint16 slide, quint8 n, bool visible, const QVariantMap &map) override
    {
        calls << QVariantList{"liveText", wb, slide, n, visible, map};
    }
    void onCurrentSlide(quint16 wb, quint16 slide, bool flag) override
    {
        calls << QVariantList{"currentSlide", wb, slide, flag};
    }
    void onRemove(quint16 wb, quint16 slide) override { calls << QVariantList{"remove", wb, slide}; }
    void onUndoIndex(quint16 wb, quint16 slide, qint32 index, bool flag) override
    {
        calls << QVariantList{"undoIndex", wb, slide, index, flag};
    }
    void onImageData(quint16 wb, quint16 image, const QString &name, const QByteArray &bytes) override
    {
        calls << QVariantList{"imageData", wb, image, name, bytes};
    }
    void onInfo(quint16 wb, quint16 slide, const QVariantMap &map) override
    {
        calls << QVariantList{"info", wb, slide, map};
    }
    void onGeneric(const QVariantMap &map) override { calls << QVariantList{"generic", map}; }
    void onImageLink(quint16 wb, quint16 slide, quint16 image, bool linked) override
    {
        calls << QVariantList{"imageLink", wb, slide, image, linked};
    }
    void onHold(quint16 wb, quint16 slide, bool hold) override { calls << QVariantList{"hold", wb, slide, hold}; }

    // Relies on each handler putting its operation name first: onHello followed by onRemove(1, 2)
    // gives "hello", "remove".
    QStringList names() const
    {
        QStringList out;
        for (const QVariantList &c : calls)
            out << c.first().toString();
        return out;
    }
};

// Golden bytes are written as hex text; blanks are only for reading.
inline QByteArray hexBytes(const char *text)
{
    // fromHex skips characters that are not hex digits: "01 ff" gives the two bytes 0x01 and 0xff.
    return QByteArray::fromHex(QByteArray(text));
}
