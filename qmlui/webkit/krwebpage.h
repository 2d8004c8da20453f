#pragma once
// KrWebPage: the page object of the embedded views: network errors reported (and announced, so the
// room page can go offline), script console lines logged, long scripts never interrupted.

#include <QtWebKitWidgets/QWebPage>

class KrWebPage : public QWebPage
{
    Q_OBJECT
public:
    explicit KrWebPage(QObject *parent = nullptr);

    bool supportsExtension(Extension extension) const override;
    bool extension(Extension extension, const ExtensionOption *option, ExtensionReturn *output) override;

signals:
    // A network-domain error of any code ended a load.
    void SignalNetworkError203();

public slots:
    bool shouldInterruptJavaScript() override;

protected:
    void javaScriptConsoleMessage(const QString &message, int lineNumber, const QString &sourceID) override;
};
