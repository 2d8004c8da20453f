#pragma once
// KrNotifications: the hub through which the client tells the main scene about meeting events and
// passes it JSON commands (an object with an "action" field). The scene declares one instance.

#include <QtCore/QObject>
#include <QtCore/QString>

namespace KR {

class KrNotifications : public QObject
{
    Q_OBJECT
public:
    explicit KrNotifications(QObject *parent = nullptr) : QObject(parent) {}

    void emitParticipantJoined() { emit participantJoined(); }
    void emitParticipantDisconnected() { emit participantDisconnected(); }
    void emitParticipantRaisedHand() { emit participantRaisedHand(); }
    void emitParticipantLoweredHand() { emit participantLoweredHand(); }
    void emitTextChatReceived() { emit textChatReceived(); }
    void emitTextChatReceivedWhileNotVisible() { emit textChatReceivedWhileNotVisible(); }
    void emitGenericCmd(const QString &cmd) { emit genericCmd(cmd); }

    // The commands the main window sends; access code and room name are JSON-escaped.
    static QString loadPresentationCmd();
    static QString hideListCmd(const QString &accessCode, const QString &name);
    static QString unhideListCmd(const QString &accessCode, const QString &name);
    static QString showOfflineCmd();

signals:
    void participantJoined();
    void participantDisconnected();
    void participantRaisedHand();
    void participantLoweredHand();
    void textChatReceived();
    void textChatReceivedWhileNotVisible();
    void genericCmd(const QString &cmd);
};

} // namespace KR
