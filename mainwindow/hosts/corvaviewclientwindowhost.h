#pragma once
// CorvaViewClientWindowHost: the sharing client's host (CorvaViewClientHost). Its telephony
// section goes to the telephony controller it is given (none: no call); the mini tool bar request goes to
// the scene's window manager; the other sections keep the defaults until the hub adapts them.
// Stateless; GUI thread only.

#include "sharingclient/corvaviewclienthost.h"

#include <QtCore/QPointer>

class MainScene;
class tqphone;

class CorvaViewClientWindowHost : public CorvaViewClientHost
{
public:
    explicit CorvaViewClientWindowHost(tqphone *phone);
    // The scene is built after the sharing client; until then the mini tool bar request does nothing.
    void setScene(MainScene *scene) { m_scene = scene; }
    long dial(const QString &id, const QString &number, const QString &server, int speed, bool mute) override;
    bool isCallActive(int call) override;
    // An incoming voice call rings or runs.
    bool isCallInProgress() override;
    void switchToMiniToolbarMode() override;

private:
    QPointer<tqphone> m_phone;
    MainScene *m_scene = nullptr;
};
