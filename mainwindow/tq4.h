#pragma once
// tq4: the client's main window: its form, actions, menus and window states, and what start-up,
// the log and the application core call. The meeting's state and logic live in meeting/, the
// adaptors for other libraries in hosts/, the connects in wiring/; MainWindowParts builds them.

#include <QtCore/QPointer>
#include <QtWidgets/QMainWindow>

#include "app/startup/itqapphost.h"

class tqApp;
class DialController;

class tq4 : public QMainWindow, public ITqAppHost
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

    // ITqAppHost: the call state comes from the state store.
    bool ConfirmAndDisconnect(const QString &question, bool unregister) override;
    bool isInCall() const override;
    void endCallForExit() override;

public slots:
    void SlotBrowserDial(const QString &text);
    void SlotActionExit() override;

    // --- dialling ---
    // The meeting's dial controller (MainWindowParts) answers the dialling and leaving operations;
    // without it the window keeps its own answers.
    void setDialController(DialController *dial);
    DialController *dialController() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit tq4(tqApp *app);
    void updateTitle();

    tqApp *m_app;
    QString m_initialMessage;
    bool m_restarted = false;
    // --- dialling ---
    QPointer<DialController> m_dial;
};
