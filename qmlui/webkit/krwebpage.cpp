/*
 * Adapts a QtWebKit page to the client: load errors go to the log and a signal, console lines go
 * to the log, and long scripts keep running. WebKit calls these overrides itself.
 */
#include "qmlui/webkit/krwebpage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>

#include "app/core/krlog.h"

KrWebPage::KrWebPage(QObject *parent) : QWebPage(parent) {}

bool KrWebPage::supportsExtension(Extension extension) const { return extension == ErrorPageExtension; }

bool KrWebPage::extension(Extension extension, const ExtensionOption *option, ExtensionReturn *output)
{
    // Output stays unfilled and every path returns false, so no replacement error page is
    // supplied.
    Q_UNUSED(output)
    if (extension != ErrorPageExtension || !option)
        return false;
    const auto *error = static_cast<const ErrorPageExtensionOption *>(option);
    // RemoveUserInfo keeps a user name or password in the URL out of the log.
    KrLog::log(QStringLiteral("Error loading web page:  %1").arg(error->url.toDisplayString(QUrl::RemoveUserInfo)), 3);
    QString head;
    switch (error->domain) {
    case QtNetwork:
        head = QStringLiteral("Network error (%1):").arg(error->error);
        // This branch returns early, so it writes its own log line before the signal goes out.
        KrLog::log(head + QLatin1Char(' ') + error->errorString, 3);
        emit SignalNetworkError203();
        return false;
    case Http:
        head = QStringLiteral("HTTP error (%1):").arg(error->error);
        break;
    case WebKit:
        head = QStringLiteral("Webkit error (%1):").arg(error->error);
        break;
    }
    KrLog::log(head + QLatin1Char(' ') + error->errorString, 3);
    return false;
}

bool KrWebPage::shouldInterruptJavaScript()
{
    // Handles pending events for up to 42 ms so the window stays responsive; their handlers run
    // while the script is still on the stack.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 42);
    return false;
}

void KrWebPage::javaScriptConsoleMessage(const QString &message, int lineNumber, const QString &sourceID)
{
    KrLog::log(QStringLiteral("js console msg: (sourceID:%1) line: %2: %3").arg(sourceID).arg(lineNumber).arg(message), 99);
}
