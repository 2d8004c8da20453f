#pragma once
// IDialogInfoHost: what the call-information dialog asks of the main window: the current
// meeting's record as the sharing client holds it, the account's emergency backup number, and
// adding voice to the call.

#include "service/cactivesession.h"

class IDialogInfoHost
{
public:
    virtual ~IDialogInfoHost() = default;
    virtual CActiveSession currentSession() const = 0;
    // Empty when the account has none.
    virtual QString emergencyBackupNumber() const = 0;
    virtual void addVoiceToCall() = 0;
};
