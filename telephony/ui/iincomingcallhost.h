#pragma once
// IInComingCallHost: what the incoming-call dialog needs from outside the telephony library: the
// caller's directory entry from the web service, the web server's address, a page opened in the
// browser, and the telephony controller's answers to Reject and Ignore. The hub answers it
// (mainwindow/hosts/incomingcallhost.h); tests answer it with a recorder.
//
// Threads: GUI thread only.

#include <QtCore/QString>
#include <QtCore/QUrl>

class QObject;

class IInComingCallHost
{
public:
    virtual ~IInComingCallHost() = default;
    // Asks the directory for an entry of the number; the reply reaches receiver's
    // SlotXpsFour11(bool, QString, CFour11) with context as its key. Negative when refused.
    virtual long four11Lookup(const QString &number, bool quick, const QString &context, QObject *receiver) = 0;
    // The web server's address (scheme and host), for the default caller-id page.
    virtual QString webServerUrl() = 0;
    // Opens a checked http or https address with the desktop's handler.
    virtual void openUrl(const QUrl &url) = 0;
    virtual void rejectCall(int call) = 0;
    virtual void ignoreCall(int call) = 0;
};
