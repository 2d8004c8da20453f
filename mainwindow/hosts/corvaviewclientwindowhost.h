#pragma once
// CorvaViewClientWindowHost: the sharing client's host (CorvaViewClientHost). Its telephony
// section goes to the telephony controller, reached when asked; the other sections keep the
// defaults until the hub adapts them. Stateless; GUI thread only.

#include "sharingclient/corvaviewclienthost.h"

class CorvaViewClientWindowHost : public CorvaViewClientHost
{
public:
    long dial(const QString &id, const QString &number, const QString &server, int speed, bool mute) override;
    bool isCallActive(int call) override;
    // An incoming voice call rings or runs.
    bool isCallInProgress() override;
};
