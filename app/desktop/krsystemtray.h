#pragma once
// KrSystemTray: the client's icon in the system tray with its context menu and balloon messages.
// It only mirrors the main window's state (learnt from its signals) and hands every action to it.
// Without a tray host, balloons become message boxes.

#include <QtWidgets/QSystemTrayIcon>
#include <QtWidgets/QWidget>

class KrTrayMainWindow;
class QAction;
class QMenu;

class KrSystemTray : public QWidget
{
    Q_OBJECT
public:
    explicit KrSystemTray(QWidget *mainWindow);
    ~KrSystemTray() override;

    // mainWindow implements KrTrayMainWindow; answers 0, or -1 when it does not.
    int attach(QObject *mainWindow);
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

private:
    QAction *addEntry(const char *text, void (KrSystemTray::*slot)());

    QObject *m_mainObject = nullptr;
    KrTrayMainWindow *m_mainWindow = nullptr;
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
};
