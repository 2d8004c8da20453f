#pragma once
// InComingCallHost: the incoming-call dialog's outside (IInComingCallHost): directory lookups
// through the web-service client, the web server's address from the preferences, pages opened
// with the desktop's handler (never a shell string), Reject and Ignore to the telephony
// controller. Stateless; GUI thread only.

#include "telephony/ui/iincomingcallhost.h"

class InComingCallHost : public IInComingCallHost
{
public:
    long four11Lookup(const QString &number, bool quick, const QString &context, QObject *receiver) override;
    QString webServerUrl() override;
    void openUrl(const QUrl &url) override;
    void rejectCall(int call) override;
    void ignoreCall(int call) override;
};
