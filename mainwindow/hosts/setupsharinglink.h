#pragma once
// SetupSharingLink: the preferences dialog's ISetupSharing, answered by the sharing client: the
// capture options go to it, and a call counts as busy from its set-up to its end.

#include "preferences/isetupsharing.h"

class CorvaViewClient;
class MeetingSession;

class SetupSharingLink : public ISetupSharing
{
public:
    SetupSharingLink(CorvaViewClient &client, const MeetingSession &session) : m_client(client), m_session(session) {}

    void SetUseGip(bool on) override;
    void SetUseJp2k(bool on) override;
    void SetUseDriver(bool on) override;
    void SetScaled(bool on) override;
    bool isCallBusy() override;

private:
    CorvaViewClient &m_client;
    const MeetingSession &m_session;
};
