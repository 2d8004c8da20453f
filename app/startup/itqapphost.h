#pragma once
// ITqAppHost: what the application object asks of the main window. The main window derives
// from it; without it the application object answers on its own (confirm yes, exit directly).

#include <QtCore/QString>

class ITqAppHost
{
public:
    virtual ~ITqAppHost() = default;
    // Asks the user whether to leave the call and leaves it on yes (also signing the voice account
    // out when unregister is set); true for yes, also when no call runs.
    virtual bool ConfirmAndDisconnect(const QString &question, bool unregister) = 0;
    // Leaves the client the way its Exit action does.
    virtual void SlotActionExit() = 0;
    // A data or voice call is in progress.
    virtual bool isInCall() const = 0;
    // The client is told to end (SIGTERM) during a call and nobody may be there to answer: leave
    // the call and keep what an autosave would keep, without asking.
    virtual void endCallForExit() {}
};
