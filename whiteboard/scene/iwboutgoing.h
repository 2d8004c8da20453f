#pragma once
// IWbOutgoing: the ways out to the participants. Each call goes to the active sender while it is
// connected, or into the slide's pause queue while the presentation is paused; only the presenter
// sends. GUI thread only.

#include <QtCore/QVariantMap>

class QByteArray;
class QString;

namespace KR {

class WbNetworkImpl;

class IWbOutgoing
{
public:
    // The sender in use: the meeting sender while connected, else the peer sender, else null.
    virtual WbNetworkImpl *activeNetwork() const = 0;
    // A slide's command; an undo-index message (stackPos, true) follows when truncated.
    virtual void sendCommand(int workbookId, int slideId, int itemId, int stackPos, const QVariantMap &map,
                             bool truncated) = 0;
    // A generic map (kind 7) from the presenter.
    virtual void sendGenericCommand(const QVariantMap &map) = 0;
    // Kind 5 and kind 8: true exactly when handed to a sender or to a pause queue.
    virtual bool sendImageData(quint16 workbookId, quint16 imageId, const QString &name, const QByteArray &bytes) = 0;
    virtual bool sendImageLink(quint16 workbookId, quint16 slideId, quint16 imageId, bool linked) = 0;
    // Kind 3; (-2, -2, flag) carries whether guests may show pointers.
    virtual void sendCurrentSlide(int workbookId, int slideId, bool flag) = 0;

protected:
    ~IWbOutgoing() = default;
};

} // namespace KR
