#pragma once
// tqApp: the client's application object. A single-instance application ("CorvaView Client") and
// an application bar; registers the shared types, loads the translation, owns the global hot keys
// and maps the desktop's session, power, device and exit events onto the client.

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>

#include <memory>

#include "app/desktop/cappbar.h"
#include "app/instance/qtsingleapplication.h"

class HotKeyMgr;
class KrDesktopEvents;
class ITqAppHost;
class QSessionManager;

class tqApp : public QtSingleApplication, public CAppBar
{
    Q_OBJECT
public:
    static constexpr int DeviceChangeDelayMs = 2000;
    // What a refused suspend answers (kept from the desktop message it stands for).
    static constexpr long BroadcastQueryDeny = 0x424D5144;

    tqApp(int &argc, char **argv);
    ~tqApp() override;

    // The main window may implement ITqAppHost; it is asked for confirmations and exit.
    long setMainWindow(QWidget *mainWindow);
    int clearMainWindow();
    QWidget *mainWindow() const;
    HotKeyMgr *hotKeyManager() const { return m_hotKeys; }

    long dockAppBar(QWidget *widget, int edge, QRect &rect);
    long undockAppBar();

    bool loadTranslation(const QString &code = QString());
    static QString language();
    static QString appDirWithSlash();

    // Desktop events (also driven by tests): each returns what the desktop is answered.
    bool querySessionEnd();   // true: the session may end
    void sessionEnded(const QString &reason);
    void terminate();         // SIGTERM: ends the client, a call included, without a question
    long querySuspend();      // 1 or BroadcastQueryDeny
    bool isInCall() const;
    QWidget *titleWindow() const { return m_titleWindow.get(); }

    bool eventFilter(QObject *watched, QEvent *event) override;
    int dockPositionChanged(const QRect &rect) override;

signals:
    void SignalMediaDeviceChanged();
    void SignalHotKey(int index);
    void SignalDockPosition(const QRect &rect);
    void SignalTq4Restore();
    void SignalTq4Exit();
    void SignalTq4Initialized();

public:
    // The client's language code for a system locale's name ("de_DE" stays; "zh_CN" is "cn").
    static QString languageOfLocale(const QString &localeName);

public slots:
    void SlotHotKey(int index);
    void MediaDeviceChanged();
    void MediaDeviceChangedFire();

protected slots:
    void handleMessage(const QString &message) override;

private:
    void registerMetaTypes();
    void exitApplication(const QString &reason);
    // The name Qt's own translation files give the language of a client language code.
    static QString qtLanguageName(const QString &code);
    void commitData(QSessionManager &manager);
    ITqAppHost *mainWindowOps() const;

    QTimer m_deviceChangeTimer;
    QPointer<QWidget> m_mainWindow;
    HotKeyMgr *m_hotKeys = nullptr;
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    std::unique_ptr<QWidget> m_titleWindow;
    KrDesktopEvents *m_desktopEvents = nullptr;
};
