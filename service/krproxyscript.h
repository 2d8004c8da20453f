#pragma once
// KrProxyScript: evaluates a proxy auto-config script ("FindProxyForURL") in a sandbox: a script
// engine of its own on a worker thread, offered only the standard ECMAScript objects and the
// standard auto-config helper functions, interrupted from the calling thread when its time limit
// runs out. Scripts are fetched from http(s) or file URLs with a size cap.

#include <QtCore/QByteArray>
#include <QtCore/QString>

class KrProxyScript
{
public:
    // Downloads the script at 'scriptUrl'; false with 'error' set when it cannot be had.
    static bool fetch(const QString &scriptUrl, QByteArray *script, QString *error, int timeoutMs = 10000);
    // Runs FindProxyForURL(url, host) of 'script'; false with 'error' set on a script error, a
    // result that is not a text, or when the time limit ran out.
    static bool evaluate(const QByteArray &script, const QString &url, const QString &host, QString *answer,
                         QString *error, int timeLimitMs = 5000);

    // Answers dnsResolve (and myIpAddress's look-up of this machine's name) for names that are not
    // address literals: an IPv4 address as text, or an empty text. Null (the default) asks the
    // system's resolver; tests and fuzzing install one that never leaves the machine.
    using Resolver = QString (*)(const QString &host);
    static void setResolver(Resolver resolver);

    static constexpr qint64 MaxScriptSize = 1024 * 1024;
};
