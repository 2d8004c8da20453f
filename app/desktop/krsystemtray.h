#pragma once
// KrSystemTray: the client's icon in the system tray with its context menu and balloon messages.
// It only mirrors the main window's state (learnt from its signals) and hands every action to it.
// Without a tray host, balloons become message boxes.

#include <QtWidgets/QSystemTrayIcon>
#include <QtWidgets/QWidget>

#include <QtCore/QVector>

#include <type_traits>
#include <utility>

#include "app/desktop/isystemtrayhost.h"

class QAction;
class QMenu;

class KrSystemTray : public QWidget
{
    Q_OBJECT
public:
    explicit KrSystemTray(QWidget *mainWindow);
    ~KrSystemTray() override;

    // The main window: a QObject implementing ISystemTrayHost, whose class declares the signals
    // SignalIsMinimized(bool), SignalConnectedCall(bool), SignalMyStatusPresenter(bool, bool, bool)
    // and SignalAccountValidation(bool, bool). The caller knows that class, so the compiler checks
    // the connections. Answers 0, or -1 without a window.
    template<class Window>
    int attach(Window *mainWindow);
    void detach();

    int showMessage(QSystemTrayIcon::MessageIcon icon, int seconds, const QString &title, const QString &text);
    int showInfo(const QString &title, const QString &text);
    int showUpdateInfo(const QString &title, const QString &text);
    int showError(const QString &title, const QString &text);
    QString lastServerErrorText() const;
    static QString serverErrorText(int code);

    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    QMenu *menu() const { return m_menu; }
    QMenu *hostMenu() const { return m_hostMenu; }

public slots:
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void messageClicked();
    void slotTq4IsMinimized(bool minimized);
    void slotTq4ConnectedCall(bool connected);
    void slotTq4AccountValidation(bool first, bool second);
    void slotTq4MyStatusPresenter(bool presenter, bool presenting, bool third);
    void slotTq4MyStatusPresenter(bool presenter, bool presenting);
    void slotActionShow();
    void slotActionHide();
    void slotActionExit();
    void slotActionJoin();
    void slotActionHostMenu();
    void slotActionHostSession();
    void slotActionDisconnectSelf();
    void slotActionDisconnectAll();
    void slotActionAnnotate();
    void slotActionPresentationStart();
    void slotActionPresentationPause();
    void slotActionPresentationResume();

protected:
    void changeEvent(QEvent *event) override;

private:
    int attachTo(QObject *mainObject, ISystemTrayHost *mainWindow);
    QAction *addEntry(const char *text, void (KrSystemTray::*slot)());

    QObject *m_mainObject = nullptr;
    ISystemTrayHost *m_mainWindow = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_menu = nullptr;
    QMenu *m_hostMenu = nullptr;
    bool m_updateBalloon = false;
    QAction *m_join = nullptr;
    QAction *m_disconnectSelf = nullptr;
    QAction *m_disconnectAll = nullptr;
    QAction *m_annotate = nullptr;
    QAction *m_show = nullptr;
    QAction *m_hide = nullptr;
    QAction *m_presentationStart = nullptr;
    QAction *m_presentationPause = nullptr;
    QAction *m_presentationResume = nullptr;
    QAction *m_exit = nullptr;
    // The menu's entries with their source texts.
    QVector<std::pair<QAction *, const char *>> m_entrySources;
};

template<class Window>
int KrSystemTray::attach(Window *mainWindow)
{
    static_assert(std::is_base_of<QObject, Window>::value && std::is_base_of<ISystemTrayHost, Window>::value,
                  "the tray's main window is a QObject implementing ISystemTrayHost");
    if (!mainWindow)
        return -1;
    connect(mainWindow, &Window::SignalIsMinimized, this, &KrSystemTray::slotTq4IsMinimized);
    connect(mainWindow, &Window::SignalConnectedCall, this, &KrSystemTray::slotTq4ConnectedCall);
    connect(mainWindow, &Window::SignalMyStatusPresenter, this,
            QOverload<bool, bool, bool>::of(&KrSystemTray::slotTq4MyStatusPresenter));
    connect(mainWindow, &Window::SignalAccountValidation, this, &KrSystemTray::slotTq4AccountValidation);
    return attachTo(mainWindow, mainWindow);
}
