#pragma once
// ISetupPhone: what the preferences ask of the telephony controller. The composition root hands
// the dialog an implementation over the controller; without one, nothing reaches a voice engine.

#include <QtCore/QString>
#include <QtCore/QStringList>

class KrModule;

class ISetupPhone
{
public:
    virtual ~ISetupPhone() = default;

    // (Re)creates the voice engine for the configured voice server.
    virtual void resetVoipServer(int reason) = 0;
    // The library the voice engine comes from, to be loaded before the engine is made; null when
    // the engine needs none loaded.
    virtual KrModule *engineLibrary() = 0;
    virtual QStringList micDevices() = 0;
    virtual QStringList speakerDevices() = 0;
    virtual void rescanDevices(bool force) = 0;
    // The devices the engine uses now.
    virtual void currentDevices(QString &mic, QString &speaker, QString &ringer) = 0;
    virtual void setDeviceNames(const QString &mic, const QString &speaker, const QString &ringer) = 0;
    virtual void applyDevices(const QString &mic, const QString &speaker, const QString &ringer) = 0;
    virtual void setSpeakerLatency(int ms) = 0;
    // 0: a random source port.
    virtual void setSourcePort(int port) = 0;
    virtual void setNoRegister(bool noRegister) = 0;
    virtual void setDebugLogging(bool on) = 0;
    virtual void setRegistered(bool registered, bool force) = 0;
    // Speed class 0 slow, 1 medium, 2 fast.
    virtual void setNetSpeed(int speedClass) = 0;
    // Line -1: any line.
    virtual bool isCallActive(int line) = 0;
};
