#pragma once
// WebViewBridgeObject: the object "webviewbridgeobject" that the service's pages call. Its owner (a
// web view, the splash screen) adds it to its page's main frame only while that frame shows a
// trusted page (krwebtrust.h), and every slot checks the frame's origin again when it is called: a
// page of another origin, or a call that outlived a navigation, does nothing. Page text is never
// run as script; commands for the scene must be one JSON object.
// Every public slot and signal is callable from page scripts. GUI thread only.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

class IKrPageBridgeHost;
class QJsonObject;
class QTimer;

class WebViewBridgeObject : public QObject
{
    Q_OBJECT
public:
    explicit WebViewBridgeObject(QObject *parent = nullptr);
    ~WebViewBridgeObject() override;

    // The main window's side of every bridge; null while there is none (calls then do nothing).
    static void setHost(IKrPageBridgeHost *host);
    static IKrPageBridgeHost *host();

    // The owning view's re-submit timer (null for the splash screen's bridge).
    void setTimer(QTimer *timer) { m_timer = timer; }
    // Adds this object as "webviewbridgeobject" to frame (a page's main frame: see
    // IKrWebEngine::mainFrame) when the frame shows a trusted page; returns whether it did.
    // The frame is the one every later call is checked against.
    bool attachTo(QObject *frame);
    // The frame this bridge serves shows a trusted page now.
    bool pageTrusted() const;

signals:
    void SignalRefresh();
    void SignalDialCode(const QString &accessCode);
    // A page's command, emitted by the page itself; nothing in the program listens to it.
    void SignalGenericCmd(const QString &cmd);

public slots:
    void doRefresh();
    void doRevalidate();
    void dialAccessCode(const QString &accessCode);
    void enterRoom(const QString &accessCode, const QString &name);
    void openUrl(const QString &url);
    void copyToClipboard(const QString &text);
    void confirmDeleteRoom(const QString &accessCode);
    void showCallInfo();
    void showAudioTuningWizard();
    void genericCmd(const QString &cmd);

protected:
    // A page can call deleteLater() like any slot; the owner alone ends this object.
    bool event(QEvent *event) override;

private:
    // The call comes from a trusted page and a host is installed; logs the refusal otherwise.
    bool admit(const char *call) const;
    void answerError(const QString &call, const QString &error);

    QPointer<QTimer> m_timer;
    QPointer<QObject> m_frame;
};
