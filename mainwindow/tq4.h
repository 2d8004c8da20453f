#pragma once
// tq4: the client's main window and hub. This holds what start-up, the log and the application
// core call; the window's form, docks and meeting logic join later.

#include <QtWidgets/QMainWindow>

#include "app/startup/krmainwindowops.h"

class tqApp;

class tq4 : public QMainWindow, public KrMainWindowOps
{
    Q_OBJECT
public:
    // Creates the main window on first call; null when it cannot be created.
    static tq4 *FactoryCreate(tqApp *app);
    static tq4 *existing();
    ~tq4() override;

    // Second stage of set-up: dial message, argument list, restarted (runAsAdmin or runAsUser).
    void Initialize(const QString &message, const QStringList &arguments, bool restarted);

    // The multi-line system-information text that heads every log.
    static QString SystemInformationText(const QString &lineEnd);

    // KrMainWindowOps: the call state comes from the state store.
    bool confirmDisconnect(const QString &question, bool closing) override;
    bool isInCall() const override;
    void endCallForExit() override;

public slots:
    void SlotBrowserDial(const QString &text);
    void SlotActionExit() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit tq4(tqApp *app);
    void updateTitle();

    tqApp *m_app;
    QString m_initialMessage;
    bool m_restarted = false;
};
