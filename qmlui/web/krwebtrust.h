#pragma once
// KrWebTrust: which pages the client trusts. Only pages of the service's web server and of the
// learning platform the server names, both over https, get the page bridge and the account's
// credentials; every other page is just a page. An origin is scheme, host and port.
// GUI thread only.

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace KrWebTrust {

// The service's web server as the settings name it (custom_webserver_url, pref_acctServer, ...).
QUrl serviceUrl();
// The learning platform's address as the server named it; an empty URL forgets it.
QUrl learningPlatformUrl();

// Same scheme, host (letter case ignored) and port (the scheme's default when none is written).
bool sameOrigin(const QUrl &a, const QUrl &b);
// url is an https page of the service's web server.
bool isServicePage(const QUrl &url);
// url is an https page of the service's web server or of the learning platform.
bool isTrustedPage(const QUrl &url);

} // namespace KrWebTrust
