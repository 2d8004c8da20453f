#pragma once
// ISystemTrayHost: what the system tray asks of the main window. The main window implements it;
// its signals SignalIsMinimized(bool), SignalConnectedCall(bool),
// SignalMyStatusPresenter(bool,bool,bool) and SignalAccountValidation(bool,bool) keep the tray's
// menu in step (KrSystemTray::attach connects them, checked against the window's class).

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>

class ISystemTrayHost
{
public:
    virtual ~ISystemTrayHost() = default;

    virtual bool isMinimizedToTray() const = 0;
    virtual bool IsConnectedCall() const = 0;
    virtual bool isLocalModerator() const = 0;
    virtual bool isLocalPresenter() const = 0;
    virtual bool isPresenting() const = 0;
    // The planned meetings, as (name, number) in the order the service listed them.
    virtual QList<QPair<QString, QString>> plannedSessions() const = 0;
    // The web-service client's last server error code.
    virtual int lastServerErrorCode() const = 0;

    virtual void CloseOrHide(bool closing) = 0;
    virtual void SlotRestoreWindow() = 0;
    virtual void SlotActionJoinSession() = 0;
    virtual void SlotActionDisconnect() = 0;
    virtual void SlotActionDisconnectAll(bool all) = 0;
    virtual void SlotActionAnnotate(bool checked) = 0;
    virtual void SlotActionStartPresentation() = 0;
    virtual void SlotActionPausePresentation() = 0;
    virtual void Dial(const QString &number, bool voice, bool data, bool remember) = 0;
    virtual void SlotActionExit() = 0;
    // The updater shows the update a balloon announced.
    virtual void showNewUpdate() = 0;
};

#define ISystemTrayHost_iid "com.quillmark.tq4.ISystemTrayHost"
Q_DECLARE_INTERFACE(ISystemTrayHost, ISystemTrayHost_iid)
