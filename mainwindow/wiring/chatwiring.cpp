#include "mainwindow/wiring/wiring.h"

#include "mainwindow/hosts/chatcommandwindowhost.h"
#include "mainwindow/hosts/meetingcallwindowhost.h"
#include "mainwindow/controllers/chatcommandcontroller.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "meeting/meetingroster.h"
#include "sharingclient/corvaviewclient.h"

// The text channel: what arrives is interpreted on the GUI thread after the library's event has
// returned (queued, in the library's order); chat lines go out directly.
void HubWiring::chat(const ChatWiring &chat)
{
    ChatCommandController *commands = chat.commands;
    if (!commands)
        return;
    const auto queued = Qt::QueuedConnection;
    if (CorvaViewClient *client = chat.client) {
        QObject::connect(client, &CorvaViewClient::SignalChatReceived, commands, &ChatCommandController::SlotCVChatReceived,
                         queued);
        QObject::connect(client, &CorvaViewClient::SignalClientCommandReceived, commands,
                         &ChatCommandController::SlotCVClientCommandReceived, queued);
        QObject::connect(client, &CorvaViewClient::SignalServerCommandReceived, commands,
                         &ChatCommandController::SlotCVServerCommandReceived, queued);
        if (chat.host)
            QObject::connect(chat.host, &ChatCommandWindowHost::SignalCVSendChat, client->presentation(),
                             &CorvaViewPresentation::SlotSendChat);
    }
    if (chat.calls)
        QObject::connect(chat.calls, &DataCallController::SignalSendVersion, commands,
                         &ChatCommandController::SlotSendVersion);
    if (chat.callHost) {
        MeetingRoster *roster = chat.roster;
        QObject::connect(chat.callHost, &MeetingCallWindowHost::SignalBroadcastLocalStatus, commands,
                         [commands, roster](const QString &callGuid) {
                             QString status;
                             if (roster && roster->getLocalParticipantFlags(&status) >= 0)
                                 commands->SlotSendStatus(callGuid, status);
                         });
    }
    if (chat.host && chat.dial)
        QObject::connect(chat.host, &ChatCommandWindowHost::SignalReDial, chat.dial, &DialController::SlotReDial);
}
