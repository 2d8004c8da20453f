#pragma once
// SetupSharingLink: the preferences dialog's ISetupSharing, answered by the sharing client: the
// capture options go to it, and a call counts as busy from its set-up to its end.

#include "preferences/isetupsharing.h"

class CorvaViewClient;
class KrStateEngine;

class SetupSharingLink : public ISetupSharing
{
public:
    SetupSharingLink(CorvaViewClient &client, KrStateEngine *store) : m_client(client), m_store(store) {}

    void SetUseGip(bool on) override;
    void SetUseJp2k(bool on) override;
    void SetUseDriver(bool on) override;
    void SetScaled(bool on) override;
    bool isCallBusy() override;

private:
    CorvaViewClient &m_client;
    KrStateEngine *m_store; // start-up deletes it after the window
};
