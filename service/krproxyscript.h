#pragma once
// KrProxyScript: evaluates a proxy auto-config script ("FindProxyForURL") in a sandbox: a script
// engine of its own on a worker thread, offered only the standard ECMAScript objects and the
// standard auto-config helper functions, stopped after a time limit. Scripts are fetched from
// http(s) or file URLs with a size cap.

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

    static constexpr qint64 MaxScriptSize = 1024 * 1024;
};
