#pragma once
// WhiteboardCallClient: what the whiteboard window is bound to for the call (setClient). The
// client reports the call state, the presenter answer and each participant's packet; the window
// asks it to send its packets and to request or force the presenter right. The main window's
// relay answers it in the program, a small stand-in in tests and in the two-process harness.
//
// Threads: GUI thread only.

#include <QtCore/QObject>

class QByteArray;

namespace KR {

class WhiteboardCallClient : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // In the order connected, moderator, someone presents, the local user presents.
    void SignalWhiteboardCallState(bool connected, bool moderator, bool presenterPresent, bool presenter);
    void SignalWhiteboardRequestPresenterResponse(bool granted);
    // A participant's packet: channel, bytes and the sender's call id.
    void SignalWhiteboardPacketReceived(quint32 channel, const QByteArray &data, const QString &senderCallGuid);

public slots:
    // hello: the packet announces the window (it carries no slide).
    virtual void SlotWhiteboardPacketSend(const QByteArray &data, bool hello) = 0;
    virtual void SlotWhiteboardRequestPresenter(bool request) = 0;
    virtual void SlotWhiteboardForceGrantPresenter() = 0;
};

} // namespace KR
