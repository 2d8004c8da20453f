#pragma once
// KrSplashScreen: the start page of the service in a small window of its own, with "Show At Start"
// and a close button. Its page may dial through its own page bridge (the window then hides and the
// main window dials the page's text as text from outside); only the service's own https pages get
// the bridge and the signed-in account's credentials. The window can be dragged by its body and
// appears over the main window, or in the middle of the desktop when the main window is elsewhere.
// GUI thread only.

#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

#include <memory>

#include "qmlui/web/krwebcredentials.h"

class KrNetworkManager;
class QAuthenticator;
class QCheckBox;
class QGridLayout;
class QNetworkReply;
class QPushButton;
class QWebView;
class WebViewBridgeObject;
class IKrWebEngine;

class KrSplashScreen : public QWidget
{
    Q_OBJECT
public:
    explicit KrSplashScreen(QWidget *mainWindow);
    ~KrSplashScreen() override;

    void setUrl(const QString &address);
    QString currentUrl() const { return m_currentUrl; }
    void setContentSize(int width, int height);
    // Hides the show-at-start box and the close button.
    void hideControls();
    bool isShowAtStart() const;
    // The stored "Show At Start" choice, read without making the window (and so its web engine).
    static bool showsAtStart();
    bool wasShown() const { return m_shownOnce; }

    // The page's view; null when the web engine cannot be loaded.
    QWebView *webView() const;
    WebViewBridgeObject *bridge() const { return m_bridge.get(); }

public slots:
    void SlotCheckShowAtStart(bool on);
    void SlotAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void SlotJavaScriptWindowObjectCleared();
    void SlotDialNowCalled(const QString &code);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct BrowserEvents;

    QGridLayout *m_layout;
    IKrWebEngine *m_web;
    // Before the browser, which reports to them until it goes.
    std::unique_ptr<BrowserEvents> m_events;
    QWidget *m_view;
    QCheckBox *m_showAtStart;
    QPushButton *m_close;
    std::unique_ptr<WebViewBridgeObject> m_bridge;
    KrNetworkManager *m_network;
    KrWebCredentials m_credentials;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_shownOnce = false;
    QString m_currentUrl;
};
