#pragma once
// ChatCommandController: what the main window does with the data call's text channel. The
// sharing client sorts each text into a chat line, a client command from a participant ("zap",
// "end", "recorder:duration:", "s:", "v:", "c:<name>:<value>") or a server command ("enter:",
// "state:", "leave:", "muteall:", "cmd:"); this controller interprets them and sends the chat
// lines, the status, the version and the answers of this client.
//
// Client commands act only for a sender entitled to them, judged by the roles the service vouches
// for (MeetingRoles: the meeting's host and the moderators the service confirmed; a participant's
// own status marks never count) and the call roles this client knows (recorder, playback,
// presenter, controller, support partner), never by the text itself. The host also has every
// moderator's right when its own status says it moderates:
//   moderator                        from a host
//   mute, zap, end                   from a host or moderator
//   remotecontrol <call>             from a host or moderator, or a participant for itself;
//                                    "reject" also from the presenter that was asked
//   revokecontrol <call>             from a host or moderator, or the controller for itself
//   remotesupport <call>             from a moderator naming its own call
//   remotesupport reject, remotepin <call>   from the participant this client offers support to
//                                    (the PIN goes back to that participant only)
//   remotepin PIN=…                  from the pending supporter while the PIN box is open; the
//                                    first PIN answers the box, right or wrong
//   recorder:duration:               from the recorder or playback call
// A refused command changes nothing and is never answered; it is logged once per sender and
// call. "##dbg"/"###dbg" lines from a host or moderator and the server's "cmd:" run only the
// words that report the version; from anybody else they are dropped.
//
// Threads: GUI thread only; the sharing client's signals arrive queued. The PIN entry runs a
// nested event loop, so another command can arrive while it is open.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>

#include "service/cvoiceparticipant.h"

class IChatCommandHost;
class LocalCommandInterpreter;
class MeetingRoles;
class ParticipantListDockWidget;

class ChatCommandController : public QObject
{
    Q_OBJECT
public:
    // The media code of remote support: the letters S, U, P, T from the lowest byte up.
    static constexpr quint32 kSupportCode = 0x54505553u;
    // The PIN entry's result when a "remotesupport" "reject" closed it.
    static constexpr int kPinEntryClosedByReject = 999;

    ChatCommandController(IChatCommandHost &host, LocalCommandInterpreter &interpreter,
                          ParticipantListDockWidget *participants, QObject *parent = nullptr);
    ~ChatCommandController() override;
    void setParticipantDock(ParticipantListDockWidget *participants);
    // Without roles no other participant holds one.
    void setRoles(MeetingRoles *roles);

    // --- Outgoing ---
    // An empty identifier addresses everybody.
    void SendChat(const QString &callGuid, const QString &text);
    // The answer to a client command: the command "r:<name>" with the value.
    long SendCommandReply(const QString &callGuid, const QString &name, const QString &value);
    // A local command's output: shown locally for an empty identifier, a chat line to a call
    // that parses as a UUID, dropped otherwise. Always 0.
    long SendCommandOutput(const QString &callGuid, const QString &text);

    long HandleClientCommand(const QString &callGuid, const QString &name, const QString &value, bool isPrivate);

    // --- Parsing, exposed for tests and the fuzz target ---
    // The value of a server command's field: after a line break, the name and a colon, up to the
    // next line break, trimmed; empty when missing.
    static QString serverCommandField(const QString &text, const QString &name);
    static CVoiceParticipant voiceParticipantFrom(const QString &text);
    // Splits "<name>:<value>" (a text without a colon is both).
    static void splitClientCommand(const QString &text, QString *name, QString *value);

    // The call ended: the senders refused so far may be logged again in the next call.
    void callEnded();

public slots:
    void SlotCVChatReceived(const QString &callGuid, const QString &text, bool isPrivate);
    void SlotCVClientCommandReceived(const QString &callGuid, const QString &text, bool isPrivate);
    void SlotCVServerCommandReceived(const QString &text, bool isPrivate);
    void SlotSendStatus(const QString &callGuid, const QString &status);
    void SlotSendVersion(const QString &callGuid);

private:
    struct Sender
    {
        bool known = false;
        bool host = false;
        bool moderator = false;
        QString displayName;
    };
    Sender sender(const QString &callGuid) const;
    bool sameCall(const QString &a, const QString &b) const;
    bool entitled(const QString &callGuid, const QString &name, const QString &value) const;
    // Logs a refusal once per sender.
    void refuse(const QString &callGuid, const QString &what);
    QString callLabel(const QString &callGuid) const;
    void logDetail(const QString &text) const;

    void remoteSupport(const QString &callGuid, const QString &value);
    long remotePin(const QString &callGuid, const QString &value);
    long remoteControl(const QString &callGuid, const QString &value);
    void setVersion(const QString &callGuid, const QString &rest);
    void voiceCommand(const QString &text, bool isPrivate);
    void applyStatus(const QString &callGuid, const QString &status);

    IChatCommandHost &m_host;
    LocalCommandInterpreter &m_interpreter;
    QPointer<ParticipantListDockWidget> m_participants;
    MeetingRoles *m_roles = nullptr;
    QSet<QString> m_refusedSenders;
    QString m_pinRequester;
    bool m_pinEntryOpen = false;
};
