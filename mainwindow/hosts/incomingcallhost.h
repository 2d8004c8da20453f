#pragma once
// InComingCallHost: the incoming-call dialog's outside (IInComingCallHost): directory lookups
// through the web-service client it is given, the web server's address from the preferences, pages opened
// with the desktop's handler (never a shell string), Reject and Ignore to the telephony
// controller it is given (either may be missing: lookups fail, Reject and Ignore do nothing).
// Stateless; GUI thread only.

#include "telephony/ui/iincomingcallhost.h"

#include <QtCore/QPointer>

class Xps;
class tqphone;

class InComingCallHost : public IInComingCallHost
{
public:
    InComingCallHost(Xps *service, tqphone *phone);
    long four11Lookup(const QString &number, bool quick, const QString &context, QObject *receiver) override;
    QString webServerUrl() override;
    void openUrl(const QUrl &url) override;
    void rejectCall(int call) override;
    void ignoreCall(int call) override;

private:
    QPointer<Xps> m_service;
    QPointer<tqphone> m_phone;
};
