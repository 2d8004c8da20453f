#pragma once
// ClientXpsHost: the web-service client's XpsHost. The versions the service names decide whether
// an update is required. Installed with Xps::setHost from the web-service client's creation to its
// deletion, so the program owns it, not the window.

#include "service/xpshost.h"

class ClientXpsHost : public XpsHost
{
public:
    void setServerVersions(const QString &minimum, const QString &recommended) override;
};
