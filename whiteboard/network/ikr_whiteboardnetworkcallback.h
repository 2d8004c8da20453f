#pragma once
// Receiver of decoded whiteboard messages and of the call state: one operation per message kind.

#include <QtCore/QVariant>

namespace KR {

class IKR_WhiteboardNetworkCallback
{
public:
    // Call-state flags packed one a byte: connected, moderator, presenter, someone presents
    // (from the lowest byte).
    virtual void onCallState(quint32 state) = 0;
    virtual void onHello(const QVariantMap &map) = 0;
    virtual void onCommand(quint16 workbookId, quint16 slideId, qint32 itemId, qint32 stackPos,
                           const QVariantMap &map) = 0;
    // A command whose map's bytes, as its sender encoded them, lie at hand: encodedMap views
    // encodedLength bytes of the message, valid during the call only. For a receiver that keeps
    // received maps to tell them again later: their bytes are far smaller to keep, and quicker to
    // compare, than the decoded maps. Others take it as onCommand.
    virtual void onEncodedCommand(quint16 workbookId, quint16 slideId, qint32 itemId, qint32 stackPos,
                                  const QVariantMap &map, const char *encodedMap, int encodedLength)
    {
        Q_UNUSED(encodedMap);
        Q_UNUSED(encodedLength);
        onCommand(workbookId, slideId, itemId, stackPos, map);
    }
    virtual void onPointer(quint16 workbookId, quint16 slideId, quint8 number, bool visible,
                           const QVariantMap &map) = 0;
    virtual void onLiveText(quint16 workbookId, quint16 slideId, quint8 number, bool visible,
                            const QVariantMap &map) = 0;
    virtual void onCurrentSlide(quint16 workbookId, quint16 slideId, bool flag) = 0;
    virtual void onRemove(quint16 workbookId, quint16 slideId) = 0;
    virtual void onUndoIndex(quint16 workbookId, quint16 slideId, qint32 index, bool flag) = 0;
    virtual void onImageData(quint16 workbookId, quint16 imageId, const QString &name, const QByteArray &bytes) = 0;
    virtual void onInfo(quint16 workbookId, quint16 slideId, const QVariantMap &map) = 0;
    virtual void onGeneric(const QVariantMap &map) = 0;
    virtual void onImageLink(quint16 workbookId, quint16 slideId, quint16 imageId, bool linked) = 0;
    virtual void onHold(quint16 workbookId, quint16 slideId, bool hold) = 0;
    // The call id of the participant whose packet the messages that follow come from; empty where
    // there is no participant (a file, a paste, a copy). Receivers that do not care ignore it.
    virtual void setSender(const QString &callId) { Q_UNUSED(callId); }

protected:
    ~IKR_WhiteboardNetworkCallback() = default;
};

} // namespace KR
