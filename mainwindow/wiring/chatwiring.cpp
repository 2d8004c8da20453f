#include "mainwindow/wiring/wiring.h"

#include "mainwindow/hosts/chatcommandwindowhost.h"
#include "mainwindow/hosts/meetingcallwindowhost.h"
#include "mainwindow/controllers/chatcommandcontroller.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "meeting/meetingconversations.h"
#include "meeting/meetingroster.h"
#include "panels/chat/chatdockwidget.h"
#include "qmlui/data/krnotifications.h"
#include "sharingclient/corvaviewclient.h"

// The text channel. What arrives is taken directly: the sharing client hands its events to this
// thread once, in the library's order (CorvaViewEventBridge), so a line or a command never
// overtakes the entry of its sender, which the data-call controller takes the same way
// (wiring/meetingwiring.cpp). A chat line takes one road: the
// conversations sort it; a command line goes to the controller, any other line to the window's
// attention (first, so the window is back before the line shows) and the chat panel, which tells
// the conversations whether it showed it, and they the scene.
void HubWiring::chat(const ChatWiring &chat)
{
    ChatCommandController *commands = chat.commands;
    if (!commands)
        return;
    MeetingConversations *conversations = chat.conversations;
    if (conversations) {
        QObject::connect(conversations, &MeetingConversations::commandReceived, commands,
                         &ChatCommandController::SlotCVChatReceived);
        if (chat.host)
            QObject::connect(conversations, &MeetingConversations::lineReceived, chat.host,
                             &ChatCommandWindowHost::drawAttention);
        if (chat.dock)
            chat.dock->setConversations(conversations);
        if (KR::KrNotifications *notifier = chat.notifications) {
            QObject::connect(conversations, &MeetingConversations::textChatReceived, notifier,
                             &KR::KrNotifications::emitTextChatReceived);
            QObject::connect(conversations, &MeetingConversations::textChatReceivedWhileNotVisible, notifier,
                             &KR::KrNotifications::emitTextChatReceivedWhileNotVisible);
        }
    }
    if (CorvaViewClient *client = chat.client) {
        if (conversations) {
            QObject::connect(client, &CorvaViewClient::SignalChatReceived, conversations, &MeetingConversations::receive);
            QObject::connect(conversations, &MeetingConversations::lineSent, client->presentation(),
                             &CorvaViewPresentation::SlotSendChat);
        }
        QObject::connect(client, &CorvaViewClient::SignalClientCommandReceived, commands,
                         &ChatCommandController::SlotCVClientCommandReceived);
        QObject::connect(client, &CorvaViewClient::SignalServerCommandReceived, commands,
                         &ChatCommandController::SlotCVServerCommandReceived);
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
